#include "ComboEdit.h"

#include "FormHelpers.h"

#include <QEvent>
#include <QLineEdit>

TComboEdit::TComboEdit(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Typed text is the box's value; it does not grow the list.
    setInsertPolicy(QComboBox::NoInsert);
    // The text part takes the mouse of an editable box: its double-click is the box's.
    lineEdit()->installEventFilter(this);
    ComboEvents events;
    events.entered = [this] { emit focusEntered(); };
    events.opened = [this] { emit popupOpened(); };
    events.closedPopup = [this] { emit popupClosed(); };
    new ComboRelay(this, std::move(events));
}

void TComboEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked();
    QComboBox::mouseDoubleClickEvent(event);
}

bool TComboEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick)
        emit doubleClicked();
    return QComboBox::eventFilter(watched, event);
}
