#pragma once
// A column that scrolls only downwards: its content is as wide as the room
// beside the scroll bar, and the column asks its layout for the content's
// least width plus that bar, so no field stands cut at the right edge.

#include <QScrollArea>

class TDownScrollBox : public QScrollArea {
public:
    explicit TDownScrollBox(QWidget* parent = nullptr);

    // The least width of the content, the bar and the frame together.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    int leastWidth() const;
};
