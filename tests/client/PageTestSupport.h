#pragma once
// What the page tests share: a page's controls found by name and driven as a
// user drives them, through the real events the pages' field relays listen
// to (focus in and out, Enter, a popup or picker closing, a click on a tick).
// The free functions work on any widget tree; PageTest gives them to a test
// over a data module pointed at the stand-in.

#include "DataModuleTestSupport.h"
#include "WaitUntil.h"

#include "OptionalDateEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

inline QString utf8Text(const char* text)
{
    return QString::fromUtf8(text);
}

namespace PageDrive {

template <typename T>
T* control(const QWidget* root, const char* name)
{
    T* found = root ? root->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Waits until the widget's place holds still over several passes of the
// events. A tab just shown lays out in steps, and under load a step can
// come after the first pass: a point taken before it moves with the widget.
inline void settle(QWidget* widget)
{
    QRect last = widget->geometry();
    int still = 0;
    waitUntil([&] {
        const QRect now = widget->geometry();
        still = now == last ? still + 1 : 0;
        last = now;
        return still >= 5;
    }, 2000);
}

// A mouse click where the user can reach the button; the panels that no
// operation shows are driven through the button's own click.
inline void click(QAbstractButton* button)
{
    if (!button)
        return;
    if (button->isVisible())
        QTest::mouseClick(button, Qt::LeftButton);
    else
        button->click();
}

// A check box takes clicks on its mark and caption only: the click goes to the mark.
inline void clickTick(QAbstractButton* box)
{
    if (!box)
        return;
    if (box->isVisible())
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    else
        box->click();
}

// Replaces the edit's text key by key, as typing does.
inline void type(QLineEdit* edit, const QString& text)
{
    if (!edit)
        return;
    edit->clear();
    // QTest types only ASCII keys; other characters go as key text.
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(edit, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
    }
}

// Replaces the edit's text by what the clipboard holds, as Ctrl+V pastes it.
inline void paste(QLineEdit* edit, const QString& text)
{
    if (!edit)
        return;
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

inline void pressEnter(QWidget* field)
{
    if (field)
        QTest::keyClick(field, Qt::Key_Return);
}

// The focus comes into the field as a click gives it. The offscreen platform
// can leave a closed popup the active window: the field's window is made
// active first.
inline void enterField(QWidget* field)
{
    if (!field)
        return;
    QWidget* window = field->window();
    if (QApplication::activeWindow() != window) {
        window->show();
        QApplication::setActiveWindow(window);
    }
    field->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(field->hasFocus()) << field->objectName().toStdString();
}

// The focus leaves the field for no other field.
inline void leaveField(QWidget* field)
{
    if (field)
        field->clearFocus();
}

// Opens the popup, moves to the row and takes it with Enter, then lets the
// box report its closed popup.
inline void chooseItem(QComboBox* combo, int row)
{
    if (!combo)
        return;
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    EXPECT_TRUE(waitUntil([&] { return view->isVisible(); }, 2000)) << combo->objectName().toStdString();
    view->setCurrentIndex(combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex()));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !view->isVisible(); }, 2000));
    QCoreApplication::processEvents();
}

// Opens the picker, moves to the date and takes it with Enter.
inline void pickDate(TOptionalDateEdit* edit, const QDate& date)
{
    if (!edit)
        return;
    edit->showPicker();
    EXPECT_TRUE(edit->isPickerVisible()) << edit->objectName().toStdString();
    if (!edit->isPickerVisible())
        return;
    QCalendarWidget* calendar = edit->calendar();
    calendar->setSelectedDate(date);
    QTest::keyClick(calendar->findChild<QAbstractItemView*>(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !edit->isPickerVisible(); }, 2000));
}

}  // namespace PageDrive

// A page test over the stand-in: the derived fixture makes its page and says
// where its controls are.
class PageTest : public DataModuleTest {
protected:
    virtual QWidget* pageRoot() const = 0;

    // The reviewing organisation user of ORG1 signed in on the stand-in.
    void signInAsReviewer()
    {
        LoginRecord& login = DM->Login;
        login.orgid = "ORG1";
        login.userid = "13800000001";
        login.staffid = "5001";
        login.functionpass = "FP";
        login.userflag = 22;
        login.userpower = 9;
        login.orgfunctype = 0;
        DM->InterfaceClient->SetServer(login.serverip, login.serverporttext);
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
    }

    template <typename T>
    T* control(const char* name) const
    {
        return PageDrive::control<T>(pageRoot(), name);
    }

    void click(const char* name) { PageDrive::click(control<QAbstractButton>(name)); }
    void clickTick(const char* name) { PageDrive::clickTick(control<QAbstractButton>(name)); }
    void type(const char* name, const QString& text) { PageDrive::type(control<QLineEdit>(name), text); }
    void paste(const char* name, const QString& text) { PageDrive::paste(control<QLineEdit>(name), text); }
    void pressEnter(const char* name) { PageDrive::pressEnter(control<QWidget>(name)); }
    void enterField(const char* name) { PageDrive::enterField(control<QWidget>(name)); }
    void leaveField(const char* name) { PageDrive::leaveField(control<QWidget>(name)); }
    void chooseItem(const char* name, int row) { PageDrive::chooseItem(control<QComboBox>(name), row); }
    void pickDate(const char* name, const QDate& date)
    {
        PageDrive::pickDate(control<TOptionalDateEdit>(name), date);
    }
};
