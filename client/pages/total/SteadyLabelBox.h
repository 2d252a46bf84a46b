#pragma once
// TSteadyLabelBox: holds one word-wrapped label in a layout. A label that
// changes its text asks the whole page to lay itself out again, even when the
// text still takes as many lines as before; a counter set on every row of a
// batch then costs a re-layout per row. The box takes those requests itself
// and passes one on only when the text's height changes.

#include <QWidget>

class QLabel;

class TSteadyLabelBox : public QWidget {
public:
    // Takes the label as its child; the box shows and hides with it.
    explicit TSteadyLabelBox(QLabel* label, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int labelHeight(int width) const;
    void measure();

    QLabel* Label;
    int TextHeight = 0;
};
