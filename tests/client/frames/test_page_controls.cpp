// The controls and field events the pages share, driven as a user drives them:
// each relay reports once per user action and in the order a page's save needs.
#include "PageTestSupport.h"
#include "PaintCounter.h"
#include "WaitUntil.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_TreeBuild.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "OptionalDateEdit.h"
#include "PacedRepaint.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// A shown, active window holding the controls under test and a spare edit to
// move the focus to.
class PageControlsTest : public ::testing::Test {
protected:
    // The window is built but stays hidden. A test or derived fixture first adds its controls and
    // attaches its relays, then calls show(), so the control under test is wired before the first
    // focus event can reach it.
    void SetUp() override
    {
        // The window owns the layout and the widgets made with it as parent, so the raw pointers
        // of the fixture are borrowed and need no delete.
        window = std::make_unique<QWidget>();
        layout = new QVBoxLayout(window.get());
        other = new QLineEdit(window.get());
        layout->addWidget(other);
    }

    // Putting a widget into the layout makes it a child of the window, which then deletes it. That
    // is why callers pass a bare new. The type is kept on return so that a fixture can store the
    // control in its own field in one statement.
    template <typename T>
    T* add(T* widget)
    {
        layout->addWidget(widget);
        return widget;
    }

    // A widget has the focus only while its window is the active one, so this waits for activation
    // before touching the focus. Starting in the spare edit makes the first move into the control
    // under test a real focus-in. The ASSERT macros leave the enclosing function by a plain
    // return, so this helper and the two below must return void.
    void show()
    {
        window->resize(400, 400);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        other->setFocus(Qt::OtherFocusReason);
    }

    // The focus comes by a mouse click, so the field gets a focus-in with a user's reason. The
    // reasons for popups and window activation are the ones the relays have to ignore.
    static void focus(QWidget* field)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->hasFocus());
    }

    // The counterpart of focus(): a click on the spare edit takes the focus out of whichever
    // control holds it, again with a mouse reason.
    void leave()
    {
        // The offscreen platform leaves a closed popup the active window.
        if (QApplication::activeWindow() != window.get()) {
            // With another window active the click below could not give the spare edit the focus,
            // and the assertion after it would fail.
            QApplication::setActiveWindow(window.get());
            ASSERT_EQ(QApplication::activeWindow(), window.get());
        }
        QTest::mouseClick(other, Qt::LeftButton);
        ASSERT_TRUE(other->hasFocus());
    }

    // Makes a callback that appends one fixed word to the log. The pointer is captured, not the
    // text, so the name must outlive the callback; string literals do. The callback also refers to
    // the fixture through this.
    std::function<void()> logs(const char* name)
    {
        return [this, name] { log.push_back(QString::fromLatin1(name)); };
    }

    std::unique_ptr<QWidget> window;
    QVBoxLayout* layout = nullptr;
    QLineEdit* other = nullptr;
    // Reports in the order they arrive. Most tests compare the whole list, so a repeated, missing
    // or misplaced report fails as much as a wrong one.
    QStringList log;
};

// ---- edits -------------------------------------------------------------------

class EditRelayTest : public PageControlsTest {
protected:
    // Every event of the edit is logged here, so a test sees the full sequence. The base SetUp
    // must run first because add() needs its layout.
    void SetUp() override
    {
        PageControlsTest::SetUp();
        edit = add(new QLineEdit);
        EditEvents events;
        events.entered = logs("entered");
        events.changed = logs("changed");
        events.validating = logs("validating");
        // The cause is written into the entry, which lets one list comparison check both the order
        // and what triggered the confirmation. A cause other than EnterKey is logged as a leave.
        events.validated = [this](CommitCause cause) {
            log.push_back(cause == CommitCause::EnterKey ? QStringLiteral("validated:enter")
                                                         : QStringLiteral("validated:leave"));
        };
        events.left = logs("left");
        new EditRelay(edit, std::move(events));
        show();
    }

    QLineEdit* edit = nullptr;
};

// Two typed characters give two "changed" entries. Enter confirms them, and since the text stays
// the same afterwards, leaving adds just "left" and no second pair of validating and validated.
TEST_F(EditRelayTest, EnterThenLeavingConfirmsOnce)
{
    focus(edit);
    QTest::keyClicks(edit, "ab");
    QTest::keyClick(edit, Qt::Key_Return);
    leave();
    EXPECT_EQ(log, (QStringList{"entered", "changed", "changed", "validating", "validated:enter", "left"}));
}

// Without Enter the leave itself has to confirm, and the confirmation must come before "left", so
// that a page's handler for leaving finds the value already validated.
TEST_F(EditRelayTest, LeavingAfterTypingConfirmsBeforeLeft)
{
    focus(edit);
    QTest::keyClicks(edit, "x");
    leave();
    EXPECT_EQ(log, (QStringList{"entered", "changed", "validating", "validated:leave", "left"}));
}

TEST_F(EditRelayTest, UntouchedFieldOnlyEntersAndLeaves)
{
    focus(edit);
    leave();
    EXPECT_EQ(log, (QStringList{"entered", "left"}));
}

// Nothing is typed here, so a confirmation by key does not depend on a changed text. Key_Enter is
// the keypad key and Key_Return the main one; both have to count.
TEST_F(EditRelayTest, EveryEnterIsAConfirmation)
{
    focus(edit);
    QTest::keyClick(edit, Qt::Key_Enter);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(log.count(QStringLiteral("validated:enter")), 2);
}

// Even Enter gives neither validating nor validated while the field is read-only, but entering and
// leaving are still reported.
TEST_F(EditRelayTest, ReadOnlyFieldConfirmsNothing)
{
    edit->setReadOnly(true);
    focus(edit);
    QTest::keyClick(edit, Qt::Key_Return);
    leave();
    EXPECT_EQ(log, (QStringList{"entered", "left"}));
}

// A text set by code while the user is in the field counts as a change but leaves nothing to
// confirm, so the leave that follows brings no validating. Otherwise loading a record would look
// like an edit and could start a save.
TEST_F(EditRelayTest, LoaderTextIsOnlyAChange)
{
    focus(edit);
    edit->setText(QStringLiteral("loaded"));
    leave();
    EXPECT_EQ(log, (QStringList{"entered", "changed", "left"}));
}

TEST_F(EditRelayTest, AnotherWindowTakingTheFocusIsNotLeaving)
{
    focus(edit);
    QTest::keyClicks(edit, "x");
    // What the field gets while a message box of a save is up, and after.
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        // The events are sent straight to the edit, so the application's focus widget stays the
        // same and the reason in the event is what the relay has to go by.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(edit, &out);
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(edit, &in);
    }
    EXPECT_EQ(log, (QStringList{"entered", "changed"}));
    // The typed "x" must still be waiting for confirmation after both interruptions, so a real
    // leave now validates it. The two entries already checked above are skipped by mid(2).
    leave();
    EXPECT_EQ(log.mid(2), (QStringList{"validating", "validated:leave", "left"}));
}

// The focus-out with a popup reason must not add "left". The real leave after it then gives
// exactly one, which also shows that the ignored event did not use up the report.
TEST_F(PageControlsTest, FocusRelayReportsTheUsersMovesOnly)
{
    auto* field = add(new QLineEdit);
    new FocusRelay(field, logs("entered"), logs("left"));
    show();
    focus(field);
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(field, &out);
    leave();
    EXPECT_EQ(log, (QStringList{"entered", "left"}));
}

// ---- check boxes ---------------------------------------------------------------

class CheckRelayTest : public PageControlsTest {
protected:
    void SetUp() override
    {
        PageControlsTest::SetUp();
        box = add(new QCheckBox(QStringLiteral("box")));
        // The new state goes into the entry, so a test can tell ticking ("changed:1") from
        // unticking ("changed:0").
        new CheckRelay(box, logs("clicked"), [this](bool checked) {
            log.push_back(checked ? QStringLiteral("changed:1") : QStringLiteral("changed:0"));
        });
        show();
    }

    QCheckBox* box = nullptr;
};

// Three ways to click are tried in turn: mouse, space bar and click(). The box starts unticked, so
// the states run 1, 0, 1, and each time "clicked" comes first, so a page can note that the user
// acted before the change arrives.
TEST_F(CheckRelayTest, UsersClickComesBeforeItsChange)
{
    // A check box takes clicks on its mark and caption only.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    box->click();
    EXPECT_EQ(log, (QStringList{"clicked", "changed:1", "clicked", "changed:0", "clicked", "changed:1"}));
}

// setChecked toggles the box without a click, so a handler can tell a loaded value from a user's
// tick by the absence of "clicked".
TEST_F(CheckRelayTest, LoadersTickIsOnlyAChange)
{
    box->setChecked(true);
    EXPECT_EQ(log, (QStringList{"changed:1"}));
}

// Releasing outside the box cancels the click. The press has already been seen by then, so the
// test goes on to check that it leaves no trace.
TEST_F(CheckRelayTest, PressDraggedOffChangesNothingAndArmsNothing)
{
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    const QPoint away(box->width() + 50, box->height() + 50);
    QTest::mouseMove(box, away);
    QTest::mouseRelease(box, Qt::LeftButton, {}, away);
    // If the cancelled press were still remembered, this change made by code would be taken for
    // the user's and logged with a "clicked" before it.
    box->setChecked(true);
    EXPECT_FALSE(log.contains(QStringLiteral("clicked")));
    EXPECT_EQ(log, (QStringList{"changed:1"}));
}

// ---- combo boxes -----------------------------------------------------------------

class ComboRelayTest : public PageControlsTest {
protected:
    void SetUp() override
    {
        PageControlsTest::SetUp();
        combo = add(new QComboBox);
        combo->addItems({QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")});
        // Adding items to an empty combo box selects the first one. Going back to -1 gives the
        // tests a state without a choice, and doing it before the relay exists keeps it out of the
        // log.
        combo->setCurrentIndex(-1);
        ComboEvents events;
        events.entered = logs("entered");
        events.opened = logs("opened");
        // The index is read at the moment of the report. An entry such as "closed:1" therefore
        // proves that the choice was already in place when the popup's closing was reported.
        events.changed = [this] { log.push_back(QStringLiteral("changed:%1").arg(combo->currentIndex())); };
        events.closedPopup = [this] { log.push_back(QStringLiteral("closed:%1").arg(combo->currentIndex())); };
        events.left = logs("left");
        new ComboRelay(combo, std::move(events));
        show();
    }

    // Condition for waitUntil: the newest entry is a closing report. Tests wait for it because the
    // report need not have arrived by the time the key call returns.
    bool closed() const { return !log.isEmpty() && log.last().startsWith(QLatin1String("closed")); }

    QComboBox* combo = nullptr;
};

// The popup opens with no choice made, and one Down then lands on index 1. The change comes before
// the closing, so a page that saves on closing reads the new index.
TEST_F(ComboRelayTest, ClosedPopupReadsTheChoiceItMade)
{
    // A click opens the popup; the choice by keys (a popup ignores a click that comes too soon).
    QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); }, 2000));
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return closed(); }, 2000));
    // One more round of the event loop gives a second, delayed report the chance to appear before
    // the log is compared.
    QCoreApplication::processEvents();
    leave();
    EXPECT_EQ(log, (QStringList{"entered", "opened", "changed:1", "closed:1", "left"}));
}

// The popup is opened from code without the box being entered first, hence no "entered". Closing
// without a choice is still reported, and the index stays at -1.
TEST_F(ComboRelayTest, EscapeClosesWithoutAChoice)
{
    combo->showPopup();
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); }, 2000));
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return closed(); }, 2000));
    EXPECT_EQ(log, (QStringList{"opened", "closed:-1"}));
}

// No popup opens here, and the log holds no "opened", yet the choice ends with a closing report. A
// page that saves on closing thus handles both ways of choosing. On the closed box Down goes from
// -1 to index 0, not to 1 as in the open popup.
TEST_F(ComboRelayTest, ChoiceByKeysOnTheClosedBoxEndsAsAPopupChoice)
{
    PageDrive::enterField(combo);
    QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_TRUE(waitUntil([&] { return closed(); }, 2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (QStringList{"entered", "changed:0", "closed:0"}));
}

TEST_F(ComboRelayTest, PopupChoiceIsReportedOnce)
{
    PageDrive::chooseItem(combo, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(log.filter(QStringLiteral("closed")), (QStringList{"closed:1"}));
}

TEST_F(ComboRelayTest, LoadersChoiceIsOnlyAChange)
{
    combo->setCurrentIndex(2);
    // A closing report that was put off to the event loop would show up here and fail the
    // comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (QStringList{"changed:2"}));
}

// ---- the combo edit ----------------------------------------------------------------

class ComboEditTest : public PageControlsTest {
protected:
    // The signals of TComboEdit are connected directly, without a relay in between, so these tests
    // cover what the control itself emits.
    void SetUp() override
    {
        PageControlsTest::SetUp();
        combo = add(new TComboEdit);
        combo->addItems({QStringLiteral("田径"), QStringLiteral("游泳")});
        QObject::connect(combo, &TComboEdit::focusEntered, logs("focus"));
        QObject::connect(combo, &TComboEdit::popupOpened, logs("opened"));
        QObject::connect(combo, &TComboEdit::popupClosed, logs("closed"));
        QObject::connect(combo, &TComboEdit::doubleClicked, logs("double"));
        show();
    }

    TComboEdit* combo = nullptr;
};

// Opening the popup takes the focus away from the text and closing it gives it back. Neither may
// add another "focus" entry.
TEST_F(ComboEditTest, ReportsPopupAndFocusOncePerAction)
{
    focus(combo->lineEdit());
    combo->showPopup();
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); }, 2000));
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("closed")); }, 2000));
    QCoreApplication::processEvents();
    // The popup handing the focus back is not the focus coming in again.
    EXPECT_EQ(log, (QStringList{"focus", "opened", "closed"}));
}

TEST_F(ComboEditTest, DoubleClickOnTheTextIsReported)
{
    QTest::mouseDClick(combo->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(log.count(QStringLiteral("double")), 1);
}

// Confirming twice, by Return and then by leaving, must give one "closed". "abc" names no item, so
// the text itself is the value, and the count of 2 shows that Return did not append it to the
// list, which an editable QComboBox does by default.
TEST_F(ComboEditTest, TypedTextIsTheValueAndIsConfirmedOnce)
{
    // Keys reach an editable box through the box, which has the focus.
    focus(combo->lineEdit());
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "abc");
    QTest::keyClick(combo, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("closed")); }, 2000));
    leave();
    QCoreApplication::processEvents();
    EXPECT_EQ(combo->currentText(), QStringLiteral("abc"));
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(log, (QStringList{"focus", "closed"}));

    // A typed text that names an item chooses it as well: still one report.
    combo->addItem(QStringLiteral("xyz"));
    // The second half starts from an empty log, with the focus in the spare edit after leave(), so
    // "focus" is expected again. "xyz" is the third item and so ends up as index 2.
    log.clear();
    focus(combo->lineEdit());
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "xyz");
    QTest::keyClick(combo, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("closed")); }, 2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(log, (QStringList{"focus", "closed"}));
}

// Without Return the leave confirms the text. The report is waited for, since it need not have
// arrived when leave() returns.
TEST_F(ComboEditTest, LeavingAfterTypingConfirmsTheText)
{
    focus(combo->lineEdit());
    QTest::keyClicks(combo, "x");
    leave();
    ASSERT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("closed")); }, 2000));
    EXPECT_EQ(log, (QStringList{"focus", "closed"}));
}

// ---- the optional date edit ----------------------------------------------------------

TEST(OptionalDateEditText, ServerAndTypedTextsBecomeTheShownDate)
{
    struct Case {
        const char* format;
        const char* given;
        const char* shown;
    };
    // A time of day is cut off, missing zeros are filled in and several separators are accepted. A
    // text that names no real day leaves the field empty: month 13, or 29 February 2023, which is
    // not a leap year. "2024-05" is too short for the format with a day but complete for the month
    // format, which in turn drops the 17 of "2024-5-17".
    const Case cases[] = {
        {"yyyy-MM-dd", "2024-05-01", "2024-05-01"},
        {"yyyy-MM-dd", "2024-5-1", "2024-05-01"},
        {"yyyy-MM-dd", "2024/05/01 08:30:00", "2024-05-01"},
        {"yyyy-MM-dd", "2024-05-01T08:30:00", "2024-05-01"},
        {"yyyy-MM-dd", "2024.5.1", "2024-05-01"},
        {"yyyy-MM-dd", "20240501", "2024-05-01"},
        {"yyyy-MM-dd", " 2024-05-01 ", "2024-05-01"},
        {"yyyy-MM-dd", "", ""},
        {"yyyy-MM-dd", "   ", ""},
        {"yyyy-MM-dd", "abc", ""},
        {"yyyy-MM-dd", "2024-13-01", ""},
        {"yyyy-MM-dd", "2023-02-29", ""},
        {"yyyy-MM-dd", "2024-05", ""},
        {"yyyy-MM", "2024-05", "2024-05"},
        {"yyyy-MM", "2024-5-17", "2024-05"},
        {"yyyy-MM", "2024/05", "2024-05"},
    };
    for (const Case& c : cases) {
        // A new edit for each row starts without a date, so a text that cannot be read has to end
        // up empty by itself and cannot show the date of the row before.
        TOptionalDateEdit edit;
        edit.setDisplayFormat(QString::fromLatin1(c.format));
        edit.setDateText(QString::fromLatin1(c.given));
        EXPECT_EQ(edit.dateText(), QString::fromLatin1(c.shown)) << c.format << " " << c.given;
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown)) << c.given;
        EXPECT_EQ(edit.isEmpty(), *c.shown == '\0') << c.given;
    }
}

// Two rules are checked together. The date is reported when it differs from the held one, so
// setting 2024-05-01 again by setDate adds nothing. checkChanged is reported when the field turns
// from empty to filled or back, so going from May to June brings a "changed" alone. In both cases
// "changed" comes first.
TEST(OptionalDateEditText, ChangesAndEmptinessAreReportedOnce)
{
    TOptionalDateEdit edit;
    QStringList log;
    QObject::connect(&edit, &TOptionalDateEdit::dateChanged, [&](const QDate& date) {
        log.push_back(QStringLiteral("changed:") + date.toString(Qt::ISODate));
    });
    QObject::connect(&edit, &TOptionalDateEdit::checkChanged, [&](bool hasDate) {
        log.push_back(hasDate ? QStringLiteral("date") : QStringLiteral("empty"));
    });
    edit.setDateText(QStringLiteral("2024-05-01"));
    edit.setDate(QDate(2024, 5, 1));
    edit.setDateText(QStringLiteral("2024-06-01"));
    // A null date prints as no text, so clearing logs "changed:" with nothing after it. The second
    // clear finds the field already empty and is silent.
    edit.clearDate();
    edit.clearDate();
    EXPECT_EQ(log, (QStringList{"changed:2024-05-01", "date", "changed:2024-06-01", "changed:", "empty"}));
    EXPECT_TRUE(edit.date().isNull());
}

// A layout with too little room still leaves the whole date on show, its year included.
TEST(OptionalDateEditText, SqueezedRowKeepsTheWholeDate)
{
    for (const char* format : {"yyyy-MM-dd", "yyyy-MM"}) {
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        auto* caption = new QLabel(QStringLiteral("选择测试日期"), &row);
        auto* edit = new TOptionalDateEdit(&row);
        edit->setDisplayFormat(QString::fromLatin1(format));
        edit->setDate(QDate(2026, 12, 29));
        layout->addWidget(caption);
        layout->addWidget(edit, 1);
        // The row is made too narrow for the caption and the date together, so the edit has to
        // defend its own least width against the layout.
        row.resize(60, 30);
        row.show();
        // Forces the layout to run now instead of waiting for the event loop, so the width read
        // below is the final one.
        layout->activate();
        EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(edit->text()) + 16) << format;
    }
}

// Each entry for a change or a closing carries the date held at that moment, which is how these
// tests prove that the value is set before the picker is reported closed.
class OptionalDateEditTest : public PageControlsTest {
protected:
    void SetUp() override
    {
        PageControlsTest::SetUp();
        edit = add(new TOptionalDateEdit);
        edit->setObjectName(QStringLiteral("edtDate"));
        DateEvents events;
        events.entered = logs("entered");
        events.opened = logs("opened");
        events.changed = [this] { log.push_back(QStringLiteral("changed:") + edit->dateText()); };
        events.checkChanged = logs("check");
        events.closedPicker = [this] { log.push_back(QStringLiteral("closed:") + edit->dateText()); };
        events.left = logs("left");
        new DateRelay(edit, std::move(events));
        show();
    }

    // A QCalendarWidget shows its days in an inner item view, and the keys for moving and picking
    // have to be sent to that view.
    QAbstractItemView* calendarView() const { return edit->calendar()->findChild<QAbstractItemView*>(); }

    bool pickerShown() const { return edit->isPickerVisible(); }

    TOptionalDateEdit* edit = nullptr;
};

// F4 opens the picker on the held date, Right moves one day from 05-01 to 05-02 and Return picks
// it. There is no "check" entry, as the field held a date before and after. The log is cleared
// first to drop the reports of setting the starting date.
TEST_F(OptionalDateEditTest, PickedDateIsSetBeforeThePickerCloses)
{
    edit->setDateText(QStringLiteral("2024-05-01"));
    log.clear();
    focus(edit);
    QTest::keyClick(edit, Qt::Key_F4);
    ASSERT_TRUE(pickerShown());
    QTest::keyClick(calendarView(), Qt::Key_Right);
    QTest::keyClick(calendarView(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !pickerShown(); }, 2000));
    leave();
    EXPECT_EQ(log, (QStringList{"entered", "opened", "changed:2024-05-02", "closed:2024-05-02", "left"}));
}

// Alt+Down opens the picker as well. With no date held, the calendar starts on today, but that is
// a mere starting point: after Escape the field is still empty and the closing report carries no
// date.
TEST_F(OptionalDateEditTest, EscapeClosesThePickerWithoutAChange)
{
    focus(edit);
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(pickerShown());
    EXPECT_EQ(edit->calendar()->selectedDate(), QDate::currentDate());
    QTest::keyClick(calendarView(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !pickerShown(); }, 2000));
    EXPECT_EQ(log, (QStringList{"entered", "opened", "closed:"}));
    EXPECT_TRUE(edit->isEmpty());
}

// Typing by itself does not set the date, so isEmpty stays true until Return. Then "2024-6-3" is
// read, shown as 2024-06-03 and reported with a closing although no picker was open, so a page
// needs one handler for both ways of entry.
TEST_F(OptionalDateEditTest, TypedDateIsConfirmedLikeAPickedOne)
{
    focus(edit);
    QTest::keyClicks(edit, "2024-6-3");
    EXPECT_TRUE(edit->isEmpty());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), QStringLiteral("2024-06-03"));
    EXPECT_EQ(log, (QStringList{"entered", "changed:2024-06-03", "check", "closed:2024-06-03"}));
}

// An emptied text is a valid entry and not an unreadable one: leaving turns it into no date, and
// change, emptiness and closing are all reported before "left".
TEST_F(OptionalDateEditTest, EmptiedTextEmptiesTheDateOnLeaving)
{
    edit->setDateText(QStringLiteral("2024-05-01"));
    log.clear();
    focus(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    leave();
    EXPECT_TRUE(edit->isEmpty());
    EXPECT_EQ(log, (QStringList{"entered", "changed:", "check", "closed:", "left"}));
}

// "2024-99" cannot be read as a date, so the field falls back to the one it holds. Nothing has
// changed for the page, so neither a change nor a closing is reported.
TEST_F(OptionalDateEditTest, UnreadableTypedTextShowsTheHeldDateAgain)
{
    edit->setDateText(QStringLiteral("2024-05-01"));
    log.clear();
    focus(edit);
    edit->selectAll();
    QTest::keyClicks(edit, "2024-99");
    leave();
    EXPECT_EQ(edit->text(), QStringLiteral("2024-05-01"));
    EXPECT_EQ(log, (QStringList{"entered", "left"}));
}

TEST_F(OptionalDateEditTest, ReadOnlyFieldOpensNoPicker)
{
    edit->setReadOnly(true);
    focus(edit);
    QTest::keyClick(edit, Qt::Key_F4);
    EXPECT_FALSE(pickerShown());
    EXPECT_EQ(log, (QStringList{"entered"}));
}

}  // namespace

// ---- the item list view ------------------------------------------------------------

namespace {

class ItemListViewTest : public PageControlsTest {
protected:
    void SetUp() override
    {
        PageControlsTest::SetUp();
        list = add(new TItemListView);
        list->setButtonWidth(40);
        list->setButtonText(QStringLiteral("删除"));
        for (const char* name : {"田径队", "游泳队", "Tennis"})
            list->AddItem(QString::fromUtf8(name), QStringLiteral("detail"),
                          TreeBuild::NodeObject({{"unitname", QString::fromUtf8(name)}}));
        // Done before the signals are connected, so it is not logged. Tests start with row 0
        // current, and the button handler below relies on there being a current item.
        list->setCurrentRow(0);
        QObject::connect(list, &QListWidget::currentItemChanged, [this](QListWidgetItem* item) {
            log.push_back(QStringLiteral("current:") + (item ? item->text() : QStringLiteral("none")));
        });
        QObject::connect(list, &QListWidget::itemClicked, [this](QListWidgetItem* item) {
            log.push_back(QStringLiteral("click:") + item->text());
        });
        // The entry names both the item whose button was pressed and the item current at that
        // moment, so it shows whether the selection had already moved when the report came. The
        // name is read back from the data stored with the item, not from its text.
        QObject::connect(list, &TItemListView::buttonClicked, [this](QListWidgetItem* item) {
            log.push_back(QStringLiteral("button:") + TDM::ListItemData(item, "unitname") + QStringLiteral(":current ")
                          + list->currentItem()->text());
        });
        show();
    }

    QPoint middle(const QRect& rect) const { return rect.center(); }

    // What a window system delivers for a double-click: press, release, double-click, release.
    void doubleClick(const QPoint& at)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    }

    // The centre of the whole row. The button is 40 wide at the right edge, so this point lies on
    // the text.
    QPoint textOf(int row) const { return list->visualItemRect(list->item(row)).center(); }

    TItemListView* list = nullptr;
};

// The current item changes before the button report, so a handler that works on the current row
// gets the right one. There is no "click:" entry: a press on the button is not a click on the
// item. The button ends 2 pixels short of the row's right edge.
TEST_F(ItemListViewTest, ButtonPressMakesItsItemCurrentThenReportsIt)
{
    const QRect button = list->buttonRect(list->item(2));
    ASSERT_EQ(button.width(), 40);
    EXPECT_EQ(list->visualItemRect(list->item(2)).right() - button.right(), 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middle(button));
    EXPECT_EQ(log, (QStringList{"current:Tennis", "button:Tennis:current Tennis"}));
}

// The press and the release fall on the same row but not both on the button. Nothing is logged,
// not even a change of the current item, so a press does not select before it is completed.
TEST_F(ItemListViewTest, PressEndingOffTheButtonReportsNothing)
{
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, middle(list->buttonRect(list->item(1))));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, textOf(1));
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
}

// The second press of a double-click must not report the button again, since that would run the
// button's action twice.
TEST_F(ItemListViewTest, DoubleClickOnTheButtonReportsOnce)
{
    doubleClick(middle(list->buttonRect(list->item(1))));
    EXPECT_EQ(log.filter(QStringLiteral("button:")).size(), 1) << log.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(log.filter(QStringLiteral("click:")).isEmpty());
}

TEST_F(ItemListViewTest, ClickOnTheTextIsAnItemClick)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, textOf(1));
    EXPECT_EQ(log, (QStringList{QString::fromUtf8("current:游泳队"), QString::fromUtf8("click:游泳队")}));
}

// An item's own caption wins over the one of the list, and an item without one takes the list's.
// Check mode and a button width of 0 each remove the button even from an item with its own
// caption.
TEST_F(ItemListViewTest, ButtonCaptionByItemWidthAndMode)
{
    QListWidgetItem* own = list->AddItem(QStringLiteral("own"), QString(), JsonValue(), QStringLiteral("操作"));
    EXPECT_EQ(list->itemButtonText(list->item(0)), QStringLiteral("删除"));
    EXPECT_EQ(list->itemButtonText(own), QStringLiteral("操作"));
    list->setCheckMode(true);
    EXPECT_EQ(list->itemButtonText(own), QString());
    EXPECT_TRUE(list->buttonRect(own).isEmpty());
    list->setCheckMode(false);
    list->setButtonWidth(0);
    EXPECT_EQ(list->itemButtonText(own), QString());
    list->setButtonWidth(40);
    list->setButtonText(QString());
    EXPECT_EQ(list->itemButtonText(list->item(0)), QString());
}

// The mark and the rest of the row act separately: a click on the mark of row 1 ticks it while row
// 0 stays current, and a click on the text of row 2 makes it current without a tick.
TEST_F(ItemListViewTest, TickingDoesNotSelectAndSelectingDoesNotTick)
{
    list->setCheckMode(true);
    log.clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middle(list->checkRect(list->item(1))));
    EXPECT_EQ(list->checkedItems(), (QList<QListWidgetItem*>{list->item(1)}));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, textOf(2));
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);

    // Space ticks the current item, which is row 2 after the click above.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
    // A double-click on the mark counts as two clicks: item 0 is ticked and unticked again. If the
    // second press were dropped, it would end up ticked.
    doubleClick(middle(list->checkRect(list->item(0))));
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
}

TEST_F(ItemListViewTest, CheckModeTicksNewItemsAndAllAtOnce)
{
    list->setCheckMode(true);
    list->item(1)->setCheckState(Qt::Checked);
    QListWidgetItem* added = list->AddItem(QStringLiteral("added"), QString());
    EXPECT_EQ(added->checkState(), Qt::Unchecked);
    int changes = 0;
    // Connected after row 1 is ticked and the fourth item added, so only later changes count. Four
    // items less the one already ticked makes 3 changes, and a second setAllChecked(true) finds
    // nothing left to change.
    QObject::connect(list, &QListWidget::itemChanged, [&] { ++changes; });
    list->setAllChecked(true);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(list->checkedItems().size(), 4);
    list->setAllChecked(true);
    EXPECT_EQ(changes, 3);
    list->setCheckMode(false);
    EXPECT_TRUE(list->checkedItems().isEmpty());
    // Leaving check mode removes the state itself and does not merely untick, so no item keeps
    // check data behind.
    EXPECT_TRUE(list->item(0)->data(Qt::CheckStateRole).isNull());
}

// "ten" finds "Tennis" whatever the case. With the filter still on, "TENT" is added visible and
// "other" hidden, which makes 2. Clearing shows all 5, the three from SetUp and the two new ones.
// A filter of spaces alone counts as no filter.
TEST_F(ItemListViewTest, SearchFieldFiltersByTextAndKeepsFilteringNewItems)
{
    list->setSearchVisible(true);
    QLineEdit* search = list->searchEdit();
    ASSERT_TRUE(search->isVisible());
    EXPECT_LE(search->geometry().bottom(), list->viewport()->geometry().top());
    focus(search);
    QTest::keyClicks(search, "ten");
    EXPECT_EQ(list->shownCount(), 1);
    EXPECT_FALSE(list->isRowHidden(2));
    list->AddItem(QStringLiteral("TENT"), QString());
    list->AddItem(QStringLiteral("other"), QString());
    EXPECT_EQ(list->shownCount(), 2);
    // A hidden row has no button area, so a click cannot hit the button of an item that is not on
    // show.
    EXPECT_TRUE(list->buttonRect(list->item(0)).isEmpty());
    list->clearSearch();
    EXPECT_EQ(list->shownCount(), 5);
    search->setText(QStringLiteral("   "));
    EXPECT_EQ(list->shownCount(), 5);
}

// Every filter edit over rows inserted, removed, renamed, moved and sorted
// shows exactly the rows whose text holds the trimmed filter, ignoring case,
// and keeps the current item, ticks and counts.
TEST_F(ItemListViewTest, SearchAfterEveryRowChangeShowsExactlyTheMatchingRows)
{
    list->setCheckMode(true);
    // Names with letters whose upper and lower case are not a simple pair: sharp s, the two small
    // forms of sigma, the Kelvin and micro signs and the dotted capital I. The emoji takes two
    // UTF-16 units, so a filter that works unit by unit is put to the test too.
    for (const char16_t* text : {u"Straße", u"STRASSE", u"ΣΊΣΥΦΟΣ", u"σίσυφος ς", u"\u212Aelvin", u"\u00B5m",
                                 u"\u0130stanbul", u"😀队员", u"TENNIS club"})
        list->AddItem(QString::fromUtf16(text), QString());
    list->setSearchVisible(true);
    QLineEdit* search = list->searchEdit();
    focus(search);
    list->setCurrentRow(1);
    list->item(1)->setCheckState(Qt::Checked);
    // The item is remembered, not its row, because rows shift: inserting "tent" at 0 moves it from
    // row 1 to row 2, and the Take at row 3 then removes "Tennis" just below it. A new Take step
    // must not hit this item, as Take deletes it.
    QListWidgetItem* current = list->currentItem();

    enum Op { Type, Back, Insert, Take, Rename, Move, Sort, Clear };
    struct Step {
        Op op;
        const char16_t* text;  // typed, inserted or the new name
        int row = 0;
        // Target of a Move, counted before the move as Qt does: the row is put in front of it, so
        // moving row 0 to 5 leaves it at row 4.
        int to = 0;
    };
    // The steps build on each other. Typing t, e, n and one Back leaves "te" in the field when
    // "tent" is inserted, and the next n makes it "ten". Adding or dropping a step therefore
    // changes the filter and the row numbers for the steps after it.
    const std::vector<Step> steps = {
        {Type, u"t"},       {Type, u"e"},          {Type, u"n"},          {Back, nullptr},
        {Insert, u"tent", 0}, {Type, u"n"},        {Back, nullptr},       {Back, nullptr},
        {Take, nullptr, 3}, {Type, u"队"},        {Rename, u"游泳队", 0}, {Back, nullptr},
        {Type, u"Σ"},       {Type, u"ς"},          {Back, nullptr},       {Move, nullptr, 0, 5},
        {Type, u"ί"},       {Sort, nullptr},       {Back, nullptr},       {Back, nullptr},
        {Type, u"ss"},      {Back, nullptr},       {Back, nullptr},       {Type, u"k"},
        {Back, nullptr},    {Type, u"μ"},          {Back, nullptr},       {Type, u"i̇"},
        {Back, nullptr},    {Back, nullptr},       {Type, u"😀"},         {Type, u"队"},
        {Back, nullptr},    {Back, nullptr},       {Type, u" E "},        {Insert, u"ENd", 3},
        {Take, nullptr, 0}, {Back, nullptr},       {Clear, nullptr},      {Insert, u"Eve", 0},
        {Back, nullptr},
    };
    int index = 0;
    for (const Step& step : steps) {
        const QString text = step.text ? QString::fromUtf16(step.text) : QString();
        switch (step.op) {
        case Type:
            // Typed as a keyboard sends a character of any script: a key event with its text.
            QTest::sendKeyEvent(QTest::Click, search, Qt::Key_unknown, text, Qt::NoModifier);
            break;
        case Back: QTest::keyClick(search, Qt::Key_Backspace); break;
        case Insert: list->insertItem(step.row, text); break;
        // takeItem hands the item over to the caller, so it has to be deleted here.
        case Take: delete list->takeItem(step.row); break;
        case Rename: list->item(step.row)->setText(text); break;
        case Move: list->model()->moveRow(QModelIndex(), step.row, QModelIndex(), step.to); break;
        case Sort: list->sortItems(); break;
        // clear() deletes the items, so from here on no current item is expected, also after the
        // later insert.
        case Clear: list->clear(); current = nullptr; break;
        }
        // The expected result is worked out anew after each step from the field's text and
        // QString's own search, independently of how the list keeps its hidden rows. Row changes
        // are checked this way as well as typing.
        const QString filter = search->text().trimmed();
        int shown = 0;
        for (int i = 0; i < list->count(); ++i) {
            const QString name = list->item(i)->text();
            const bool match = filter.isEmpty() || name.contains(filter, Qt::CaseInsensitive);
            EXPECT_EQ(list->isRowHidden(i), !match) << "step " << index << " filter " << filter.toStdString()
                                                    << " row " << name.toStdString();
            shown += match ? 1 : 0;
        }
        EXPECT_EQ(list->shownCount(), shown) << "step " << index;
        EXPECT_EQ(list->currentItem(), current) << "step " << index;
        ++index;
    }
    // Added through Qt's addItem and not the list's AddItem, the other way an item can come in
    // during check mode.
    list->addItem(QStringLiteral("late"));
    EXPECT_EQ(list->item(list->count() - 1)->checkState(), Qt::Unchecked);
}

// The data module's readers must find what AddItem stored: the detail unchanged with its tab, the
// button caption and a field of the data object. An item added without data yields an empty string
// for a field.
TEST_F(ItemListViewTest, ItemsCarryTheDataModulesListRoles)
{
    QListWidgetItem* item = list->AddItem(QStringLiteral("text"), QStringLiteral("unit\tsport"),
                                          TreeBuild::NodeObject({{"athleteid", "17"}, {"name", "n"}}),
                                          QStringLiteral("操作"));
    EXPECT_EQ(TDM::ListItemDetail(item), QStringLiteral("unit\tsport"));
    EXPECT_EQ(TDM::ListItemButtonText(item), QStringLiteral("操作"));
    EXPECT_EQ(TDM::ListItemData(item, "athleteid"), QStringLiteral("17"));
    EXPECT_EQ(TDM::ListItemData(list->AddItem(QStringLiteral("bare"), QString()), "athleteid"), QString());
}

TEST_F(ItemListViewTest, FillRepaintsOnceThoughEventsRunMidway)
{
    // A fill's server call runs a local event loop between its items.
    auto fill = [this](bool guarded) {
        // Held in a pointer so that the guard, when there is one, lives to the end of the whole
        // fill and spans the event loop runs between the parts.
        std::unique_ptr<TItemListView::Fill> guard;
        if (guarded)
            guard = std::make_unique<TItemListView::Fill>(list);
        else
            list->clear();
        for (int part = 0; part < 3; ++part) {
            for (int i = 0; i < 100; ++i)
                list->AddItem(QStringLiteral("item %1").arg(i), QStringLiteral("detail"));
            QCoreApplication::processEvents();
        }
    };
    // Paints still pending from showing the list are done first, so the counter does not see them.
    QCoreApplication::processEvents();
    PaintCounter counter(list->viewport());
    fill(true);
    ASSERT_TRUE(waitUntil([&] { return counter.paints > 0; }, 2000));
    // The wait ends at the first paint. This extra round lets a second one come through, so the
    // count of 1 really means one.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    // Three parts of 100. The three items from SetUp are gone, so the guard has emptied the list
    // itself, as the unguarded branch does with clear().
    EXPECT_EQ(list->count(), 300);

    counter.paints = 0;
    fill(false);
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 1) << "an unguarded fill paints midway: the count above means something";
}

}  // namespace

// ---- the shared page drive -----------------------------------------------------

namespace {

// The page tests' drive reaches every relay once per action, as a user does.
TEST_F(PageControlsTest, PageDriveFiresEachRelayOncePerAction)
{
    // One control of each kind in one window, so moving from one to the next also tests that a
    // step of the drive does not set off the relay of a neighbour. Events left unset here are not
    // logged.
    auto* edit = add(new QLineEdit);
    auto* combo = add(new QComboBox);
    combo->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    auto* date = add(new TOptionalDateEdit);
    auto* box = add(new QCheckBox(QStringLiteral("box")));
    EditEvents editEvents;
    editEvents.entered = logs("edit:entered");
    editEvents.validated = [this](CommitCause) { log.push_back(QStringLiteral("edit:validated")); };
    editEvents.left = logs("edit:left");
    new EditRelay(edit, std::move(editEvents));
    ComboEvents comboEvents;
    comboEvents.closedPopup = [&] { log.push_back(QStringLiteral("combo:closed:%1").arg(combo->currentIndex())); };
    new ComboRelay(combo, std::move(comboEvents));
    DateEvents dateEvents;
    dateEvents.opened = logs("date:opened");
    dateEvents.closedPicker = [&] { log.push_back(QStringLiteral("date:closed:") + date->dateText()); };
    new DateRelay(date, std::move(dateEvents));
    new CheckRelay(box, logs("box:clicked"), [this](bool) { log.push_back(QStringLiteral("box:changed")); });
    show();

    PageDrive::enterField(edit);
    PageDrive::type(edit, utf8Text("滨江a"));
    PageDrive::pressEnter(edit);
    // The text was confirmed by Enter just before, so leaving adds "edit:left" and no second
    // "edit:validated".
    PageDrive::leaveField(edit);
    PageDrive::chooseItem(combo, 2);
    PageDrive::pickDate(date, QDate(2024, 3, 9));
    // Takes the focus out of the date field before the tick, so a late report from it would land
    // ahead of the box's entries and be noticed.
    PageDrive::enterField(other);
    PageDrive::clickTick(box);
    EXPECT_EQ(edit->text(), utf8Text("滨江a"));
    EXPECT_EQ(log, (QStringList{"edit:entered", "edit:validated", "edit:left", "combo:closed:2", "date:opened",
                                "date:closed:2024-03-09", "box:clicked", "box:changed"}));
}

}  // namespace

// A held control is drawn at a pace; one its layout moves is drawn at the
// next row, since the window's repaint of its new place leaves it out.
TEST(PacedRepaintTest, HeldUntilThePaceButDrawnAtTheNextRowOnceMoved)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* above = new QLabel(QStringLiteral("above"), &window);
    auto* counter = new QLabel(QStringLiteral("0"), &window);
    column->addWidget(above);
    column->addWidget(counter);
    // The stretch takes up the spare height, so the counter sits right below the upper label and
    // moves down when that label grows.
    column->addStretch();
    window.resize(300, 200);
    window.show();
    // A window that is not exposed gets no paints, so counting has to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QElapsedTimer rows;
    // Started before the pacing object, so its elapsed time is at least as long as the pace has
    // been running.
    rows.start();
    TPacedRepaint pace({counter});
    PaintCounter paints(counter);
    counter->setText(QStringLiteral("1"));
    // The first row is drawn at once. Afterwards updates are switched off on the control, which is
    // how later texts are held back.
    pace.ProcessEvents();
    const int first = paints.paints;
    EXPECT_GE(first, 1);
    EXPECT_FALSE(counter->updatesEnabled());

    counter->setText(QStringLiteral("2"));
    pace.ProcessEvents();
    // The check applies only if the pace cannot have run out yet. On a slow machine the second row
    // may rightly be drawn, and then nothing is claimed.
    if (rows.elapsed() < TPacedRepaint::kPaceMs) {
        EXPECT_EQ(paints.paints, first);
    }

    // A server call's wait lays the window out between the rows.
    const int y = counter->y();
    // A taller upper label pushes the counter down. The layout does this in the event loop, so the
    // test waits until the position has really changed before it goes on to the next row.
    above->setMinimumHeight(above->height() + 30);
    ASSERT_TRUE(waitUntil([&] { return counter->y() != y; }, 2000));
    counter->setText(QStringLiteral("3"));
    pace.ProcessEvents();
    EXPECT_GT(paints.paints, first);

    // Ending gives the control its updates back; without that it would stay frozen after the work
    // is done.
    pace.End();
    EXPECT_TRUE(counter->updatesEnabled());
}

// A scroll box that gives its content no more than the content's least
// width, and a handler of the content's resizes that sizes a column inside
// it, from the width it finds: each run changes the content's least width,
// the box resizes the content again once the handler has returned, and the
// next run would change it back, deeper on the stack without end.
class ResizeGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        box.setWidgetResizable(true);
        box.resize(120, 120);
        content = new QWidget;
        auto* row = new QHBoxLayout(content);
        column = new QWidget(content);
        row->addWidget(column);
        // The column is far wider than the box of 120, so the content is held at its least width,
        // which is 300 plus the layout's margins, and follows each change of the column.
        column->setFixedWidth(300);
        box.setWidget(content);
        box.show();
        // Lets the first layout settle before a test attaches its relay, so the runs counted are
        // those the test causes.
        QCoreApplication::processEvents();
    }

    QScrollArea box;
    QWidget* content = nullptr;
    QWidget* column = nullptr;
    int runs = 0;
};

TEST_F(ResizeGuardTest, AHandlerIsNotCalledAgainForItsOwnChange)
{
    new ResizeRelay(content, [&] {
        ++runs;
        // The two widths chase each other. With the column at 300 and small margins the content is
        // below 330, so the column becomes 340; that pushes the content above 330, and the next
        // run would set 300 again.
        column->setFixedWidth(content->width() < 330 ? 340 : 300);
    });
    // One pixel is enough to start the first run; what follows comes from the handler's own
    // change.
    content->resize(content->width() + 1, content->height());
    EXPECT_NE(passesUntilSettled([&] { return runs; }), -1);
    // Coming to rest is not enough on its own, so the number of runs is also bounded. A few are
    // allowed, as the box may settle in more than one pass.
    EXPECT_LE(runs, 4);
}

// What the handler's own change is not: a resize from outside, also a
// second one before the event loop comes round, and one back to an earlier
// size once it has.
TEST(ResizeRelayTest, EveryResizeFromOutsideIsHandled)
{
    QWidget control;
    control.resize(100, 50);
    control.show();
    // The control is shown and settled before the relay exists, so the list of handled sizes
    // starts with the resizes made below.
    QCoreApplication::processEvents();
    std::vector<QSize> handled;
    new ResizeRelay(&control, [&] { handled.push_back(control.size()); });
    control.resize(200, 50);
    // Follows without the event loop in between. A guard that ignored everything until the next
    // round would lose this size.
    control.resize(210, 50);
    QCoreApplication::processEvents();
    // Back to a size handled before, which must not be taken for old news. The list is compared
    // without running the event loop again, so the handler has to be called during the resize
    // itself.
    control.resize(200, 50);
    EXPECT_EQ(handled, (std::vector<QSize>{{200, 50}, {210, 50}, {200, 50}}));
}
