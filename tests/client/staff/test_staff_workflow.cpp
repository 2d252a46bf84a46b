// The workflow buttons and the account operations of a shown record.
#include "StaffTestSupport.h"
#include "DuringHeldCall.h"
#include "UForm_Staff_Layout.h"

#include "LocalClock.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

// Adds two things to StaffTest for the tests below: the return to the real clock after each test,
// and a shortcut that opens a filtered coach list.
class StaffWorkflowTest : public StaffTest {
protected:
    void TearDown() override
    {
        // A time fixed through LocalClock is set by a static call and does not go away with the
        // page, so it would carry over into later tests. Undoing it here also covers a test that
        // an ASSERT ends early.
        LocalClock::UseRealClock();
        StaffTest::TearDown();
    }

    // Opens type 23 in the given mode, sets both filters and only then runs the query, so the
    // query sees them. The fourth argument of open follows the mode: -2 for mode 7, -1 for any
    // other.
    void listCoaches(int mode = 7)
    {
        open(23, mode, false, mode == 7 ? -2 : -1);
        page->chkOnlyToDo->setChecked(false);
        page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
        page->RunStaffQuery();
    }
};

TEST_F(StaffWorkflowTest, RequestsByModeAndButton)
{
    // The member pointers let one loop press a different button for each row; a null one stands
    // for btnDeclare. The title is the functitle the click has to send, and the method is the
    // interface that has to receive it.
    const struct {
        int mode, type;
        const char* staffId;
        QPushButton* TFrmStaff::*button;
        const char* title;
        const char* method;
    } cases[] = {
        {7, 23, "S0002", &TFrmStaff::btnApproveOK, "approveok", "Interface_Coach_Enroll_Function"},
        {1, 23, "S0203", &TFrmStaff::btnApproveUndo, "approveundo", "Interface_Coach_Enroll_Function"},
        {1, 23, "S0303", nullptr, "declareok", "Interface_Coach_Enroll_Function"},
        {0, -40, "S0502", &TFrmStaff::btnApproveFail, "approvefail", "Interface_Staff_Function"},
        {9, 30, "S0504", &TFrmStaff::btnSchoolCancel, "unlinkschool", "Interface_Staff_Function"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        open(c.type, c.mode, false);
        page->ShowStaff(QString::fromLatin1(c.staffId));
        QPushButton* button = c.button ? page.get()->*c.button : page->btnDeclare;
        ASSERT_FALSE(button->isHidden());
        // Cleared after the record is shown, so that the checks below see the click's requests
        // alone. The APP_Open_Sql check at the end of the loop depends on this.
        server().clearRequests();
        // Queued before the click, because a question raised by the click has to be answered while
        // the click is still being handled.
        DialogService::PushAnswer(DialogService::Yes);
        PageDrive::click(button);
        const auto sent = titled(c.method, c.title);
        ASSERT_EQ(sent.size(), 1u);
        // The whole key list is compared, so a parameter that is added, dropped or moved fails
        // here just as a renamed one does.
        EXPECT_EQ(keysOf(sent[0]), "orgid userid mstaffid staffid functionpass functitle");
        EXPECT_EQ(sent[0].value("staffid"), c.staffId);
        // Read again: the decision taken is no longer offered.
        EXPECT_EQ(page->ShownStaffId, QLatin1String(c.staffId));
        EXPECT_TRUE(button->isHidden());
        // Only the release reads the pass again.
        EXPECT_EQ(server().requests("APP_Open_Sql").empty(), QLatin1String(c.title) != QLatin1String("unlinkschool"));
    }
}

TEST_F(StaffWorkflowTest, TheRelaidBarKeepsTheRecordInView)
{
    // A record column narrower than the record's two columns: it folds them
    // into one and runs the bar on in rows, never scrolling sideways.
    page->resize(1100, 950);
    open(23, 1, false);
    page->ShowStaff(QStringLiteral("S0101"));
    QWidget* view = page->ScrollCoach_Info->viewport();
    // The page width alone does not prove that the record folds. Without this check a wider column
    // would let the test pass with the two-column layout it is not about.
    ASSERT_LT(view->width(), StaffLayout::kTwoColumnWidth);
    // Maps the widget's left edge into the viewport and checks the horizontal extent only.
    // QRect::right() is left + width - 1, so in a viewport 400 wide a widget may end at 399 and
    // still counts as in view.
    auto inView = [&](QWidget* w) {
        const QRect at(w->mapTo(view, QPoint()), w->size());
        return at.left() >= 0 && at.right() < view->width();
    };
    EXPECT_TRUE(inView(page->edtDuty_Staff));
    EXPECT_TRUE(inView(page->btnDeclare));
    QTest::mouseClick(page->btnDeclare, Qt::LeftButton);
    ASSERT_EQ(titled("Interface_Coach_Enroll_Function", "declareok").size(), 1u);
    EXPECT_TRUE(page->btnDeclare->isHidden());
    // The declaration changes which buttons are offered, so the visible ones are looked up afresh
    // instead of being named. isHidden() reports a button's own hidden state, not that of its
    // parents.
    for (QPushButton* b : page->plFunc_Athlete->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!b->isHidden())
            EXPECT_TRUE(inView(b)) << b->objectName().toStdString();
    // Viewport coordinates move with scrolling, so a bar scrolled sideways could still pass
    // inView. Position 0 rules that out.
    EXPECT_EQ(page->ScrollCoach_Info->horizontalScrollBar()->value(), 0);
}

TEST_F(StaffWorkflowTest, RefusalKeepsTheButtonsAndUnknownOutcomeHidesThem)
{
    listCoaches();
    page->ShowStaff("S0002");
    // Replaces the server's answer to the next approveok call only. The refusal's text must reach
    // the user unchanged, and the button must stay because the record's state has not moved.
    server().answerOnce(devserver::Role::Org, "Interface_Coach_Enroll_Function",
                        devserver::Reply::error(-4, "当前状态不能进行该审核操作！"), "approveok");
    PageDrive::click(page->btnApproveOK);
    EXPECT_EQ(DialogService::ShownTexts().back(), u8("当前状态不能进行该审核操作！"));
    EXPECT_FALSE(page->btnApproveOK->isHidden());
    devserver::Reply lost;
    // The reply comes after 1500 ms but the client gives up after 300, so the page cannot know
    // whether the decision was taken. The longer timeout is set again right after the click,
    // before the record is read once more.
    lost.delayMs = 1500;
    server().answerOnce(devserver::Role::Org, "Interface_Coach_Enroll_Function", lost, "approveok");
    DM->InterfaceClient->SetRequestTimeout(300);
    PageDrive::click(page->btnApproveOK);
    DM->InterfaceClient->SetRequestTimeout(5000);
    // With the outcome unknown, every one of these decisions could be wrong for the record's real
    // state, so none may be offered.
    for (QPushButton* b : {page->btnDeclare, page->btnDeclareCancel, page->btnApproveOK, page->btnApproveFail,
                           page->btnApproveUndo, page->btnSchoolCancel})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    // Reading the record again settles its state: it is still undecided, so approval is offered
    // once more.
    page->ShowStaff("S0002");
    EXPECT_FALSE(page->btnApproveOK->isHidden());
}

TEST_F(StaffWorkflowTest, AHeldBackSecondClickNeverReachesTheRelaidBar)
{
    listCoaches();
    page->ShowStaff("S0002");
    devserver::Reply slow;
    // The held reply keeps the first call open long enough for another click to arrive during it.
    slow.held = true;
    server().answerOnce(devserver::Role::Org, "Interface_Coach_Enroll_Function", slow, "approveok");
    server().clearRequests();
    // Has to be set up before the first click and stay alive through it, since the second click is
    // made from inside that call.
    const TDuringHeldCall second(server(), [this] { QTest::mouseClick(page->btnApproveOK, Qt::LeftButton); });
    PageDrive::click(page->btnApproveOK);
    // Lets a click that was held back during the call be delivered now. Without this the counts
    // below would be taken before such a click could hit the button that has moved into its place.
    QCoreApplication::processEvents();
    EXPECT_TRUE(second.ran());
    EXPECT_EQ(titled("Interface_Coach_Enroll_Function", "approveok").size(), 1u);
    EXPECT_TRUE(titled("Interface_Coach_Enroll_Function", "approveundo").empty());
}

TEST_F(StaffWorkflowTest, ReleaseAnsweredNoSendsNothing)
{
    open(30, 9, false);
    page->ShowStaff("S0504");
    server().clearRequests();
    DialogService::PushAnswer(DialogService::No);
    PageDrive::click(page->btnSchoolCancel);
    // Asked for without a method name, so a request of any kind after the No fails the test.
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(StaffWorkflowTest, RightsPeriodByDoubleClickAndEnter)
{
    // The late hour is chosen so that the end time crosses midnight: 21:30 on 1 March plus four
    // hours is 01:30 on 2 March, which also tests the change of date.
    LocalClock::SetFixed(QDateTime(QDate(2025, 3, 1), QTime(21, 30, 0)));
    open(-40, 0, false);
    page->ShowStaff("S0502");
    ASSERT_TRUE(page->edtEndTime_Impower->isEnabled());
    server().clearRequests();
    QTest::mouseDClick(page->edtEndTime_Impower, Qt::LeftButton);
    EXPECT_EQ(page->edtEndTime_Impower->text(), "2025-03-02 01:30:00");
    auto sent = titled("Interface_Staff_Function", "infomodify");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(keysOf(sent[0]), "orgid userid mstaffid staffid functionpass impowerstarttime impowerendtime functitle");
    // The end's double-click sends the pair, with the start as the record already had it.
    EXPECT_EQ(sent[0].value("impowerstarttime"), "2024-05-01 08:00:00");
    EXPECT_EQ(sent[0].value("impowerendtime"), "2025-03-02 01:30:00");
    // The start's double-click saves the end field as it stands.
    QTest::mouseDClick(page->edtStartTime_Impower, Qt::LeftButton);
    sent = titled("Interface_Staff_Function", "infomodify");
    // The request log is not cleared between the two double-clicks, so the count runs on and the
    // new request is at index 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].value("impowerstarttime"), "2025-03-01 21:30:00");
    EXPECT_EQ(sent[1].value("impowerendtime"), "2025-03-02 01:30:00");

    // Two empty fields are a valid period. The third row fails for its unpadded, shortened form,
    // the fourth has the right form but names a day that does not exist, and the last is refused
    // for its order.
    const struct {
        const char* start;
        const char* end;
        const char* message;  // "" saved
    } cases[] = {
        {"", "", ""},
        {"2025-01-01 08:00:00", "2025-01-01 09:00:00", ""},
        {"2025-1-1 8:00", "", "授权时间格式不正确！\r\r请按 yyyy-mm-dd hh:nn:ss 输入！"},
        {"2025-02-30 08:00:00", "", "授权时间格式不正确！\r\r请按 yyyy-mm-dd hh:nn:ss 输入！"},
        {"2025-01-02 08:00:00", "2025-01-01 08:00:00", "授权操作开始时间不能晚于截止时间！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        page->edtStartTime_Impower->setText(QString::fromLatin1(c.start));
        page->edtEndTime_Impower->setText(QString::fromLatin1(c.end));
        // Requests pile up over the whole test, so each case compares with its own starting count:
        // the first begins at 2 and must reach 3.
        const size_t before = titled("Interface_Staff_Function", "infomodify").size();
        DialogService::ClearShownTexts();
        PageDrive::pressEnter(page->edtEndTime_Impower);
        const bool saved = titled("Interface_Staff_Function", "infomodify").size() == before + 1;
        // An empty message marks a case that must be saved. The comparison works both ways: a
        // refused period that is sent fails, and so does a valid one that is not.
        EXPECT_EQ(saved, *c.message == 0);
        EXPECT_EQ(DialogService::ShownTexts(), *c.message ? QStringList{u8(c.message)} : QStringList());
    }
}

TEST_F(StaffWorkflowTest, PeriodFieldsOnlyForQualifyingRecords)
{
    signIn(20, 9, "S0501");
    DM->Login.unit = u8("示范市第一中学");
    open(-35, 0, false);
    page->ShowStaff("S0505");  // type 34, power 2, the session's unit
    EXPECT_TRUE(page->edtStartTime_Impower->isEnabled());
    // Shown on the same page straight after a qualifying record, so the fields must also be
    // switched off again, not just left off.
    page->ShowStaff("S0502");  // type 20, power 2, another unit
    EXPECT_FALSE(page->edtStartTime_Impower->isEnabled());
}

TEST_F(StaffWorkflowTest, PasswordResetAndLoginType)
{
    open(-35, 0, false);
    page->ShowStaff("S0501");
    server().clearRequests();
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::click(page->btnInitPassword);
    const auto reset = titled("Interface_User_Function", "passwordinit");
    ASSERT_EQ(reset.size(), 1u);
    // Here userid is the login id of the account being reset, not the operator's; the operator
    // goes in mstaffid and the admin fields.
    EXPECT_EQ(keysOf(reset[0]), "orgid mstaffid staffid userid usermobile username adminuserid adminpassword "
                                "randpassword functionpass functitle");
    EXPECT_EQ(reset[0].value("userid"), "13800000501");
    EXPECT_EQ(reset[0].value("mstaffid"), "S0001");
    EXPECT_EQ(reset[0].value("randpassword"), "1");
    // The new password stands between the two compared parts and is not pinned.
    const QString shown = DialogService::ShownTexts().back();
    EXPECT_TRUE(shown.startsWith(u8("【13800000501】密码已重置为:"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u8("\r该用户下次登录必须修改密码！")));

    // A reply without the new password is a failed reset, not an empty password.
    JsonValue noPassword = JsonValue::array();
    // One row without any columns: the reply itself is a success, so the page has to look inside
    // the row to notice that the password is missing.
    noPassword.append(JsonValue::object());
    server().answerOnce(devserver::Role::Org, "Interface_User_Function", devserver::Reply::rows(noPassword, 8),
                        "passwordinit");
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::click(page->btnInitPassword);
    EXPECT_EQ(DialogService::ShownTexts().back(), u8("【13800000501】密码重置失败！"));

    // The login type: the update with quoted ids and a numeric type.
    page->ShownUserId = QStringLiteral("13800000'501");
    server().clearRequests();
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::click(page->btnLoginType);
    const auto sql = server().requests("APP_Open_Sql");
    ASSERT_EQ(sql.size(), 1u);
    // The login type is written on the Central server, while the password reset above goes to the
    // Org server.
    EXPECT_EQ(sql[0].role, devserver::Role::Central);
    EXPECT_EQ(sql[0].sqlText,
              "update Info_User_Pass set UserFlag = 20, AthleteID = 'S0501' where UserID = '13800000''501'");
    // Below power 9 it is not offered; a record without a login id takes nothing.
    signIn(22, 8);
    open(-35, 0, false);
    page->ShowStaff("S0501");
    EXPECT_TRUE(page->btnLoginType->isHidden());
    EXPECT_TRUE(page->btnInitPassword->isHidden());
    page->ShownUserId.clear();
    server().clearRequests();
    // Called directly because hidden buttons cannot be clicked; the handlers themselves must stop
    // before anything is sent.
    page->btnInitPasswordClick();
    page->btnLoginTypeClick();
    EXPECT_TRUE(server().requests().empty());
}

// A decision leaves the list as it was but for the decided record's item,
// whose state text is the list's own for the record's new state.
TEST_F(StaffWorkflowTest, ADecisionRewritesOnlyTheDecidedItem)
{
    // The texts are whole list items, name and state parted by a tab. In the last row the
    // bracketed suffix has to survive the rewrite.
    const struct {
        int mode, type;
        const char* staffId;
        QPushButton* TFrmStaff::*button;
        const char* before;
        const char* after;
    } cases[] = {
        {7, 23, "S0002", &TFrmStaff::btnApproveOK, "李卫东\t待审核", "李卫东\t审核通过"},
        {2, 27, "S0303", &TFrmStaff::btnDeclare, "林国栋\t未申报", "林国栋\t待审核"},
        {0, -40, "S0502", &TFrmStaff::btnApproveFail, "东城区体育局\t待审核【注册单位用户】",
         "东城区体育局\t审核否决【注册单位用户】"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.staffId);
        open(c.type, c.mode, false);
        if (c.mode == 7) {
            PageDrive::clickTick(page->chkOnlyToDo);
            PageDrive::chooseItem(page->cmbSport, page->cmbSport->findText(u8("田径")));
        }
        PageDrive::click(page->btnQuery);
        // Taken before the decision: the count, its label and the text of each other item,
        // recognised by staffid and not by position.
        const int count = page->ListAthletes->count();
        const QString countText = page->lbAthleteCounts->text();
        QStringList others;
        for (int i = 0; i < count; ++i)
            if (TDM::ListItemData(page->ListAthletes->item(i), "staffid") != QLatin1String(c.staffId))
                others << page->ListAthletes->item(i)->text();
        show(c.staffId);
        ASSERT_EQ(listed(c.staffId)->text(), u8(c.before));
        QPushButton* button = page.get()->*c.button;
        ASSERT_FALSE(button->isHidden());
        PageDrive::click(button);
        EXPECT_EQ(listed(c.staffId)->text(), u8(c.after));
        EXPECT_EQ(page->ListAthletes->count(), count);
        EXPECT_EQ(page->lbAthleteCounts->text(), countText);
        QStringList after;
        for (int i = 0; i < count; ++i)
            if (TDM::ListItemData(page->ListAthletes->item(i), "staffid") != QLatin1String(c.staffId))
                after << page->ListAthletes->item(i)->text();
        // The lists are compared in order, so items that merely swap places are caught too.
        EXPECT_EQ(after, others);
        EXPECT_EQ(page->ShownStaffId, QLatin1String(c.staffId));
    }
}

// The account writes of the bar: a second click while the call runs sends
// nothing, even with a Yes waiting for its question.
TEST_F(StaffWorkflowTest, AccountWritesTakeNoClickWhileTheirCallRuns)
{
    const struct {
        QPushButton* TFrmStaff::*button;
        devserver::Role role;
        const char* method;
        const char* functitle;
    } cases[] = {
        {&TFrmStaff::btnInitPassword, devserver::Role::Org, "Interface_User_Function", "passwordinit"},
        {&TFrmStaff::btnLoginType, devserver::Role::Central, "APP_Open_Sql", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        open(-35, 0, false);
        page->ShowStaff("S0501");
        QPushButton* button = page.get()->*c.button;
        ASSERT_FALSE(button->isHidden());
        devserver::Reply slow;
        slow.held = true;
        server().answerOnce(c.role, c.method, slow, c.functitle);
        server().clearRequests();
        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::Yes);
        // The first Yes serves the real click. The second is there so that a click that got
        // through would find its answer, send again and raise the count to 2.
        DialogService::PushAnswer(DialogService::Yes);
        const TDuringHeldCall second(server(), [button] { QTest::mouseClick(button, Qt::LeftButton); });
        PageDrive::click(button);
        QCoreApplication::processEvents();
        EXPECT_TRUE(second.ran());
        std::size_t sent = 0;
        for (const auto& r : server().requests(c.method))
            if (r.role == c.role && r.value("functitle") == c.functitle)
                ++sent;
        EXPECT_EQ(sent, 1u);
        // The held-back click asked nothing and met no running call.
        EXPECT_EQ(DialogService::ShownTexts().filter(u8("是否")).size(), 1);
        EXPECT_TRUE(DialogService::ShownTexts().filter(u8("尚未完成")).isEmpty());
        // When the test holds, the second Yes is still unused at this point, so the script is set
        // up again before the next case.
        DialogService::UseScript(true);
    }
}
