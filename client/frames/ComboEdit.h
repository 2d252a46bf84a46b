#pragma once
// TComboEdit: a choice box whose text may also be typed. It reports its popup
// opening and closing, a double-click (pages clear the box with it) and the
// focus coming in, which a plain combo box does not.

#include <QComboBox>

class TComboEdit : public QComboBox {
    Q_OBJECT

public:
    explicit TComboEdit(QWidget* parent = nullptr);

signals:
    void popupOpened();
    // Once the choice the popup made is set.
    void popupClosed();
    void doubleClicked();
    void focusEntered();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
