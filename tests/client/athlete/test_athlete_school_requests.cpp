// The sports school's business requests on the record tab: the request
// menu and its forms, the new request's keys, the reviews, the return to
// training, and the display of the pending request.
#include "AthleteDemoSupport.h"
#include "AthleteRecordSupport.h"

#include "LocalClock.h"
#include "OptionalDateEdit.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

using devserver::Reply;
using devserver::Role;

namespace {

using Keys = std::vector<std::string>;
// The keys every expected list below starts with. Key lists are compared whole, so both the order
// here and the order of the keys added behind these count.
const Keys kHead = {"orgid", "userid", "mstaffid", "functionpass", "functitle"};

// Copies the common keys and appends the request's own, leaving kHead unchanged:
// withHead({"schoolid"}) gives six keys, with schoolid last.
Keys withHead(std::initializer_list<const char*> keys)
{
    Keys out = kHead;
    out.insert(out.end(), keys.begin(), keys.end());
    return out;
}

}  // namespace

// Drives the record page against scripted server replies. A test registers its replies, shows an
// athlete, clears the recorded requests, acts, and then reads what was sent and what the page
// shows. Replies must be registered before the step that asks for them, and clearing just before
// the action keeps the requests of the set-up out of the counts.
class AthleteSchoolRequestsTest : public AthleteRecordTest {
protected:
    // The two lists use separate id ranges, 11 and 12 for training and 21 and 22 for delivery, so
    // an expected flag shows both which list was used and that the id was sent, not the position.
    // The fixed clock makes the start date of a new request predictable as 2024-05-06.
    void SetUp() override
    {
        AthleteRecordTest::SetUp();
        const char* portal = "Interface_Common_Function_Portal";
        server().answer(Role::Org, portal,
                        replyRows(R"([{"id":"11","traintype":"常年集训"},{"id":"12","traintype":"短期集训"}])"),
                        "traintypes");
        server().answer(Role::Org, portal,
                        replyRows(R"([{"id":"21","feedtype":"输送省队"},{"id":"22","feedtype":"输送国家队"}])"),
                        "feedtypes");
        LoginRecord& login = DM->Login;
        login.userflag = 30;
        login.userpower = 9;
        login.userpowertext = "9";
        login.schooladminmode = 1;
        login.isschoolcoach = true;
        // Deliberately unlike the athlete row's schoolid, XJ000003. The vacation lookup is
        // expected to send this one and the request lookup the row's, so giving both the same
        // value would hide a mix-up.
        login.schoolid = "SCH01";
        LocalClock::SetFixed(QDateTime(QDate(2024, 5, 6), QTime(9, 0)));
    }

    // The clock is shared beyond this fixture, so the real one is put back here; otherwise later
    // tests in the same process would still run on 2024-05-06.
    void TearDown() override
    {
        LocalClock::UseRealClock();
        AthleteRecordTest::TearDown();
    }

    // A sports-school athlete on the school's page (view kind 2), with its open request when one is given.
    void showSchoolAthlete(const char* requestId = "0", KeyValues more = {}, int code = 3)
    {
        // The page is opened anew on each call, which also drops any request in preparation. Tests
        // that loop over cases rely on this to start each pass from a clean form.
        open(30, 12, code, false, -1, 2);
        JsonValue row = recordRow({{"athletetype", "12"}, {"enablerequest", "1"}, {"currentrequestid", requestId},
                                   {"schoolid", "XJ000003"}});
        // Extra fields go in after the standard ones, as strings like the rest of the row. This is
        // how a test adds, for instance, schoolstatusint 8.
        for (const auto& [k, v] : more)
            row.set(k, JsonValue::string(v));
        JsonValue rows = JsonValue::array();
        rows.append(std::move(row));
        server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(std::move(rows), 8), "athleteinfo");
        // Comes last because showing the athlete asks for athleteinfo at once, and for requestinfo
        // too when the request id is not "0". A test that passes an id such as "77" should have
        // called answerRequestInfo beforehand.
        page->ShowAthlete("A1");
    }

    // The pending request as requestinfo gives it.
    void answerRequestInfo(const std::string& rowJson)
    {
        server().answer(Role::Org, "Interface_School_Function", replyRows(("[" + rowJson + "]").c_str()),
                        "requestinfo");
    }

    // Several operations share this interface and differ only in functitle, so counting its
    // requests without the filter would mix lookups, submissions and reviews.
    std::vector<devserver::RecordedRequest> school(const std::string& functitle)
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : server().requests("Interface_School_Function"))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    QLabel* label(const char* name) const { return control<QLabel>(name); }
    TOptionalDateEdit* date(const char* name) const { return control<TOptionalDateEdit>(name); }
    QComboBox* combo(const char* name) const { return control<QComboBox>(name); }
    // Uses isHidden, not isVisible: it reports whether the widget itself was hidden, and stays
    // false for a shown widget whose parent happens to be off screen.
    bool hidden(const char* name) const { return control<QWidget>(name)->isHidden(); }
    // Looks the action up by object name among the menu's children. findChild gives null for an
    // unknown name and the callers dereference the result directly, so a renamed action crashes
    // these tests instead of failing an expectation.
    QAction* item(const char* name) const { return page->pmRequest->findChild<QAction*>(QString::fromLatin1(name)); }
};

TEST_F(AthleteSchoolRequestsTest, TheMenuListsItsItemsInOrderAndOpensFromTheCommand)
{
    showSchoolAthlete();
    ASSERT_FALSE(hidden("btnRequest_School"));
    EXPECT_EQ(button("btnRequest_School")->text(), u8("体校业务申请"));
    QStringList names, texts;
    // Names and texts are collected in the menu's own order, so moving an item fails the test just
    // as renaming it does.
    for (QAction* a : page->pmRequest->actions()) {
        names << a->objectName();
        texts << a->text();
    }
    EXPECT_EQ(names, (QStringList{"mLeaveSchool", "mTrainning", "mTrainingBack", "mTrainFormal", "mFeed", "mStaySchool",
                                  "mChangeSport", "mBoneAge"}));
    EXPECT_EQ(texts, (QStringList{u8("离校申请"), u8("集训申请"), u8("集训返校申请"), u8("集训转正申请"), u8("输送申请"),
                                  u8("假期留校申请"), u8("转项申请"), u8("骨龄拍摄申请")}));
    // The menu may become visible only after events have run, hence the wait of up to two seconds
    // in place of a direct check. It is hidden again before the next item is triggered.
    click("btnRequest_School");
    EXPECT_TRUE(waitUntil([&] { return page->pmRequest->isVisible(); }, 2000));
    page->pmRequest->hide();
    // The bone-age item has no command: the panel stays as it was.
    item("mBoneAge")->trigger();
    EXPECT_TRUE(page->plRequest->isHidden());
}

TEST_F(AthleteSchoolRequestsTest, ThePopupOffersStayAndBoneAgeOnlyToSchoolAdministration)
{
    struct Case {
        int orgfunctype, view, adminMode;
        bool offered;
    };
    // The first row meets all three conditions: orgfunctype 0, view 2 and administration mode 1.
    // Each later row breaks exactly one of them, so a condition that is dropped from the page
    // shows up as one failing row.
    const Case cases[] = {{0, 2, 1, true}, {6, 2, 1, false}, {0, 6, 1, false}, {0, 2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orgfunctype << "/" << c.view << "/" << c.adminMode);
        DM->Login.orgfunctype = c.orgfunctype;
        DM->Login.schooladminmode = c.adminMode;
        page->SetViewKind(c.view);
        // Emitting the signal runs the page's preparation of the menu without opening a popup. The
        // login fields and the view must be set first, as the items' visibility is decided at this
        // moment.
        emit page->pmRequest->aboutToShow();
        EXPECT_EQ(item("mStaySchool")->isVisible(), c.offered);
        EXPECT_EQ(item("mBoneAge")->isVisible(), c.offered);
        // The other six items must stay visible and enabled in all four cases, so that a rule for
        // the two restricted items cannot spread to them.
        for (const char* other : {"mLeaveSchool", "mTrainning", "mTrainingBack", "mTrainFormal", "mFeed", "mChangeSport"})
            EXPECT_TRUE(item(other)->isVisible() && item(other)->isEnabled()) << other;
    }
}

TEST_F(AthleteSchoolRequestsTest, TheRequestInPreparationIsForgottenAtEverySetUp)
{
    showSchoolAthlete();
    item("mFeed")->trigger();
    // Confirms that a delivery request, kind 5, really is in preparation; without this the -1
    // checked after the reopening would prove nothing. -1 stands for no request in preparation.
    ASSERT_EQ(page->SchoolRequestKind, 5);
    open(30, 12, 3, false, -1, 2);
    EXPECT_EQ(page->SchoolRequestKind, -1);
    item("mLeaveSchool")->trigger();
    // Resetting the context is a second way to set the page up, apart from open, and has to forget
    // the prepared request as well.
    page->ResetAthleteContext(30, DM->Login.staffid);
    EXPECT_EQ(page->SchoolRequestKind, -1);
}

// Every request type: the form its item prepares, then the keys its submission sends.
TEST_F(AthleteSchoolRequestsTest, EveryRequestTypePreparesItsFormAndSendsItsKeys)
{
    // One row holds both halves of a request: the form as the menu item lays it out, and the
    // values that submitting it must send. A null label means the row is hidden, which the checks
    // turn into a bool with !label.
    struct Case {
        const char* item;
        const char* title;
        const char* startLabel;  // null: the row hidden
        const char* endLabel;    // null: the row hidden
        const char* kindLabel;   // null: the row hidden
        QStringList kinds;
        int chosen;  // the kind list's item chosen, -1 none
        const char* remarkLabel;
        const char* typed;  // typed into the text field, null to keep what the form shows
        const char* requesttype;
        const char* requestflag;
        const char* requestremark;
        const char* starttime;
        const char* endtime;
    };
    const QStringList training{u8("常年集训"), u8("短期集训")}, delivery{u8("输送省队"), u8("输送国家队")};
    // Some rows carry a rule of their own. The leave reason is typed with blanks around it and
    // sent trimmed. Training appears twice: item 1 chosen sends its id 12, and nothing chosen
    // sends "0". The stay request's flag 12 is the id of the vacation, not a training type, and
    // its remark and dates come from the vacation too. A hidden date row sends an empty date.
    const Case cases[] = {
        {"mLeaveSchool", "离校申请", "离校时间", nullptr, nullptr, {}, -1, "离校原因", "  家庭搬迁 ", "1", "0", "家庭搬迁",
         "2024-05-06", ""},
        {"mTrainning", "集训申请", "集训时间", "截止时间", "集训类别", training, 1, "集训单位/地点", "省训练中心", "2", "12",
         "省训练中心", "2024-05-06", "2024-08-31"},
        {"mTrainning", "集训申请", "集训时间", "截止时间", "集训类别", training, -1, "集训单位/地点", "省训练中心", "2", "0",
         "省训练中心", "2024-05-06", "2024-08-31"},
        {"mTrainingBack", "集训返校申请", "返校时间", nullptr, "集训类别", training, 0, "集训单位/地点", "省训练中心", "3",
         "11", "省训练中心", "2024-05-06", ""},
        {"mTrainFormal", "集训转正申请", "转正时间", nullptr, "集训类别", training, 1, "集训单位/地点", "省田径队", "4", "12",
         "省田径队", "2024-05-06", ""},
        {"mFeed", "输送申请", "输送时间", nullptr, "输送类别", delivery, 1, "输送单位", "省游泳队", "5", "22", "省游泳队",
         "2024-05-06", ""},
        {"mStaySchool", "假期留校申请", "起始时间", "截止时间", nullptr, {}, -1, "假期名称", nullptr, "7", "12", "2024年暑假",
         "2024-07-10", "2024-08-25"},
        {"mChangeSport", "运动员转项申请", nullptr, nullptr, nullptr, {}, -1, "转训项目", "游泳", "8", "0", "游泳", "", ""},
    };
    // Only the stay item asks for this list. Its one row supplies everything that request sends:
    // id 12 as the flag, the name as the remark and the two dates.
    server().answer(Role::Org, "Interface_School_Function",
                    replyRows(R"([{"id":"12","startdate":"2024-07-10","enddate":"2024-08-25","vacationname":"2024年暑假"}])"),
                    "vacationlist");
    server().answer(Role::Org, "Interface_School_Function", Reply(), "requestnew");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        showSchoolAthlete();
        // It also tests the forms without an end date: they must send an empty endtime although
        // this date was put into the field just before.
        page->edtEndTime->setDate(QDate(2024, 8, 31));  // the training request keeps the end date shown
        item(c.item)->trigger();
        EXPECT_FALSE(page->plRequest->isHidden());
        EXPECT_TRUE(page->plRequestInfo->isEnabled());
        EXPECT_FALSE(hidden("btnRequestGo"));
        EXPECT_EQ(label("lbRequestTitle")->text(), u8(c.title));
        EXPECT_TRUE(label("lbRequestStatus")->text().isEmpty());
        EXPECT_EQ(hidden("edtStartTime"), !c.startLabel);
        EXPECT_EQ(hidden("lbStartTime"), !c.startLabel);
        if (c.startLabel) {
            EXPECT_EQ(label("lbStartTime")->text(), u8(c.startLabel));
        }
        EXPECT_EQ(hidden("edtEndTime"), !c.endLabel);
        if (c.endLabel) {
            EXPECT_EQ(label("lbEndTime")->text(), u8(c.endLabel));
        }
        EXPECT_EQ(hidden("cmbRequestType"), !c.kindLabel);
        EXPECT_EQ(hidden("lbRequestType"), !c.kindLabel);
        if (c.kindLabel) {
            EXPECT_EQ(label("lbRequestType")->text(), u8(c.kindLabel));
        }
        QStringList listed;
        for (int i = 0; i < combo("cmbRequestType")->count(); ++i)
            listed << combo("cmbRequestType")->itemText(i);
        EXPECT_EQ(listed, c.kinds);
        // The list is filled but nothing is preselected, so the user has to choose. That is why
        // the training row without a choice can reach the server with flag "0".
        EXPECT_EQ(combo("cmbRequestType")->currentIndex(), -1);
        EXPECT_EQ(label("lbRequestRemark")->text(), u8(c.remarkLabel));
        EXPECT_FALSE(hidden("edtRequestRemark"));
        EXPECT_TRUE(hidden("edtRequestTeam"));
        // The kind kept on the page is the same number that is sent as requesttype, so one column
        // of the table serves both checks.
        EXPECT_EQ(page->SchoolRequestKind, QString::fromLatin1(c.requesttype).toInt());

        if (c.chosen >= 0)
            chooseItem("cmbRequestType", c.chosen);
        // Skipped for the stay request alone, whose text is the vacation name the form already
        // shows; typing here would hide a failure to fill it in.
        if (c.typed)
            type("edtRequestRemark", u8(c.typed));
        // Drops the requests made while showing the athlete and preparing the form. Without it the
        // count of athleteinfo below would include the first display, not just the reload after
        // submission.
        server().clearRequests();
        click("btnRequestGo");
        const auto sent = school("requestnew");
        // ASSERT stops the test here when nothing was sent, because the lines below read sent[0].
        // The same pattern guards the other tests.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].keys(), withHead({"athleteid", "requesttype", "requestunit", "requestsport", "requestflag",
                                            "requestremark", "starttime", "endtime"}));
        EXPECT_EQ(sent[0].value("athleteid"), "A1");
        EXPECT_EQ(sent[0].value("requesttype"), c.requesttype);
        // requestunit and requestsport are sent empty for every type, even for the change of
        // sport, whose new sport travels in requestremark. The keys must still be present, as the
        // key list above shows.
        EXPECT_EQ(sent[0].value("requestunit"), "");
        EXPECT_EQ(sent[0].value("requestsport"), "");
        EXPECT_EQ(sent[0].value("requestflag"), c.requestflag);
        EXPECT_EQ(sent[0].value("requestremark"), c.requestremark);
        EXPECT_EQ(sent[0].value("starttime"), c.starttime);
        EXPECT_EQ(sent[0].value("endtime"), c.endtime);
        // A taken request shows the record again from the server.
        EXPECT_EQ(titled("athleteinfo").size(), 1u);
    }
}

TEST_F(AthleteSchoolRequestsTest, ARefusedRequestKeepsTheFormAsTyped)
{
    showSchoolAthlete();
    item("mLeaveSchool")->trigger();
    type("edtRequestRemark", u8("转学"));
    // A one-time error reply. The server's text must reach the user inside the dialog, while the
    // typed reason and the submit button stay so that the user can correct and send again.
    server().answerOnce(Role::Org, "Interface_School_Function", Reply::error(-1, "该运动员已有申请"), "requestnew");
    server().clearRequests();
    click("btnRequestGo");
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts()[0].contains(u8("该运动员已有申请")));
    EXPECT_EQ(edit("edtRequestRemark")->text(), u8("转学"));
    EXPECT_FALSE(hidden("btnRequestGo"));
    // No reload may follow a refusal: showing the record again would throw away what was typed.
    EXPECT_TRUE(titled("athleteinfo").empty());
}

TEST_F(AthleteSchoolRequestsTest, TheVacationLookupPreparesNothingWithoutAUsableVacation)
{
    struct Case {
        const char* name;
        Reply reply;
        const char* message;
    };
    // Two failures with two messages. An error or an empty list means there is no suitable
    // vacation; a row whose id is missing or not a whole number means the reply cannot be
    // understood. "12a" must not be read as 12, since the id would be sent as the request's flag.
    const Case cases[] = {
        {"no answer", Reply::error(-1, "没有假期"), "没有合适的假期设置，无法操作！"},
        {"no row", replyRows("[]"), "没有合适的假期设置，无法操作！"},
        {"an id that is no whole number", replyRows(R"([{"id":"12a","startdate":"2024-07-10"}])"),
         "假期设置的结果无法识别，无法操作！"},
        {"no id", replyRows(R"([{"startdate":"2024-07-10"}])"), "假期设置的结果无法识别，无法操作！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showSchoolAthlete();
        // The dialog texts are compared as a whole list below, so those of the previous case have
        // to go first.
        DialogService::ClearShownTexts();
        server().clearRequests();
        server().answerOnce(Role::Org, "Interface_School_Function", c.reply, "vacationlist");
        item("mStaySchool")->trigger();
        const auto sent = school("vacationlist");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].keys(), withHead({"schoolid"}));
        EXPECT_EQ(sent[0].value("schoolid"), "SCH01");
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.message)});
        // The form must not open and no kind may be set, otherwise a stay request could be
        // submitted without a vacation behind it.
        EXPECT_TRUE(page->plRequest->isHidden());
        EXPECT_EQ(page->SchoolRequestKind, -1);
    }
}

TEST_F(AthleteSchoolRequestsTest, TheFiveReviewsSendTheirTitleForThePendingRequest)
{
    struct Case {
        const char* button;
        const char* text;
        const char* functitle;
    };
    // The title does not always follow the button's name: the modify button sends approvefail, the
    // return button approveagain and the cancel button requestcancel.
    const Case cases[] = {{"btnRequestApproveOK", "审核通过", "approveok"},
                          {"btnRequestApproveBack", "退回重审", "approveback"},
                          {"btnRequestApproveModify", "退回修改", "approvefail"},
                          {"btnRequestApproveReturn", "追回重审", "approveagain"},
                          {"btnRequestApproveCancel", "撤销申请", "requestcancel"}};
    // All three rights are set to 1 so that each of the five buttons can be clicked in turn on the
    // same pending request.
    answerRequestInfo(R"({"approvetype":"1","approvetypetext":"离校申请","requestuser":"李卫东","starttime":"2024-05-06",
                         "remark":"转学","approvestatustext":"待审核","enableapprove":"1","enableapprovereturn":"1",
                         "enableapprovecancel":"1"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        showSchoolAthlete("77");
        EXPECT_EQ(button(c.button)->text(), u8(c.text));
        server().answer(Role::Org, "Interface_School_Function", Reply(), c.functitle);
        server().clearRequests();
        click(c.button);
        const auto sent = school(c.functitle);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].keys(), withHead({"athleteid", "requestid", "remark"}));
        EXPECT_EQ(sent[0].value("athleteid"), "A1");
        EXPECT_EQ(sent[0].value("requestid"), "77");
        // The remark key is sent although it is empty; the reviews never pick up the pending
        // request's own remark, 转学, from the reply above.
        EXPECT_EQ(sent[0].value("remark"), "");
        EXPECT_EQ(titled("athleteinfo").size(), 1u);
    }
    // A refused review says why and leaves the record as shown.
    showSchoolAthlete("77");
    // The loop left a standing success reply for approveok. The one-time error is used up first,
    // so only the next click is refused.
    server().answerOnce(Role::Org, "Interface_School_Function", Reply::error(-1, "无权审核"), "approveok");
    server().clearRequests();
    DialogService::ClearShownTexts();
    click("btnRequestApproveOK");
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts()[0].contains(u8("无权审核")));
    EXPECT_TRUE(titled("athleteinfo").empty());
}

TEST_F(AthleteSchoolRequestsTest, WithNoAthleteOnDisplayNothingIsSent)
{
    showSchoolAthlete("77");
    // The athlete was shown with request 77 first, so ids for a review did exist on the page.
    // Clearing the panel must make them unusable.
    page->ClearAthletePanel();
    server().clearRequests();
    // The handlers are called directly, so the result rests on their own check for an athlete and
    // not on the buttons being hidden or disabled.
    page->btnRequestGoClick();
    page->btnRequestApproveOKClick();
    page->btnRequestApproveBackClick();
    page->btnRequestApproveModifyClick();
    page->btnRequestApproveReturnClick();
    page->btnRequestApproveCancelClick();
    EXPECT_TRUE(server().requests("Interface_School_Function").empty());
}

TEST_F(AthleteSchoolRequestsTest, TheReturnToTrainingAsksFirst)
{
    // The return command is expected for an athlete whose schoolstatusint is 8; confirming sends
    // flagvalue 0.
    showSchoolAthlete("0", {{"schoolstatusint", "8"}});
    ASSERT_FALSE(hidden("btnReturnSchool"));
    server().answer(Role::Org, "Interface_School_Athlete_Function", Reply(), "setstatus");
    // The answer is queued before the click because the dialog is opened and answered within it.
    DialogService::PushAnswer(DialogService::No);
    server().clearRequests();
    click("btnReturnSchool");
    // value(0) gives an empty string when no dialog was shown, so the comparison fails cleanly
    // where an index would be out of range.
    EXPECT_EQ(DialogService::ShownTexts().value(0),
              u8("该操作将运动员置为在训状态！\r\r状态改变以后不可恢复，请谨慎操作！\r\r是否继续操作？"));
    EXPECT_TRUE(server().requests("Interface_School_Athlete_Function").empty());
    DialogService::PushAnswer(DialogService::Yes);
    click("btnReturnSchool");
    const auto sent = server().requests("Interface_School_Athlete_Function");
    // The requests are not cleared between the two clicks, so exactly one here means that No sent
    // nothing and Yes sent a single change.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), withHead({"athleteid", "flagvalue"}));
    EXPECT_EQ(sent[0].value("functitle"), "setstatus");
    EXPECT_EQ(sent[0].value("athleteid"), "A1");
    EXPECT_EQ(sent[0].value("flagvalue"), "0");
    EXPECT_EQ(titled("athleteinfo").size(), 1u);
}

// The pending request of each approval type, shown read-only.
TEST_F(AthleteSchoolRequestsTest, TheDisplayShowsEachApprovalType)
{
    struct Case {
        const char* approvetype;
        const char* remark;
        const char* title;       // "" when none is set
        const char* startLabel;  // null: the row hidden
        const char* start;
        bool endShown;
        const char* kindLabel;  // null: the row hidden
        const char* kindChosen;
        const char* remarkLabel;  // null: the row hidden
        const char* remarkShown;
        const char* team;  // null: the team row hidden
        const char* status;
    };
    const char* title = "集训申请          申请人：李卫东";
    // For type 2 the remark is cut at the first bar: "省训练中心|省青年队|二组" shows 省训练中心 as the place and
    // "省青年队|二组" as the team. A bar with nothing behind it still shows an empty team row, while no
    // bar hides the row. Types 0 and 6 set a title but no fields, and 6 leaves the status empty; 9
    // and an empty type set neither title nor status.
    const Case cases[] = {
        {"0", "更正", title, nullptr, "", false, nullptr, "", nullptr, "", nullptr, "待审核"},
        {"1", "转学", title, "离校时间", "2024-05-06", false, nullptr, "", "离校原因", "转学", nullptr, "待审核"},
        {"2", "省训练中心", title, "集训时间", "2024-05-06", true, "集训类别", "短期集训", "集训单位/地点", "省训练中心", nullptr,
         "待审核"},
        {"2", "省训练中心|省青年队|二组", title, "集训时间", "2024-05-06", true, "集训类别", "短期集训", "集训单位/地点",
         "省训练中心", "省青年队|二组", "待审核"},
        {"2", "省训练中心|", title, "集训时间", "2024-05-06", true, "集训类别", "短期集训", "集训单位/地点", "省训练中心", "",
         "待审核"},
        {"3", "基地", title, "返校时间", "2024-05-06", false, "集训类别", "短期集训", "集训单位/地点", "基地", nullptr, "待审核"},
        {"4", "省队", title, "转正时间", "2024-05-06", false, "集训类别", "短期集训", "集训单位/地点", "省队", nullptr, "待审核"},
        {"5", "省游泳队", title, "输送时间", "2024-05-06", false, "输送类别", "", "输送单位", "省游泳队", nullptr, "待审核"},
        {"6", "x", title, nullptr, "", false, nullptr, "", nullptr, "", nullptr, ""},
        {"7", "暑假", title, "起始时间", "2024-05-06", true, nullptr, "", "假期名称", "暑假", nullptr, "待审核"},
        {"8", "游泳", title, nullptr, "", false, nullptr, "", "转训项目", "游泳", nullptr, "待审核"},
        {"9", "x", "", nullptr, "", false, nullptr, "", nullptr, "", nullptr, ""},
        {"", "x", "", nullptr, "", false, nullptr, "", nullptr, "", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.approvetype << " " << c.remark);
        // The training type id 12 is the second training type; no delivery type has it.
        answerRequestInfo(std::string(R"({"approvetype":")") + c.approvetype
                          + R"(","approvetypetext":"集训申请","requestuser":"李卫东","starttime":"2024-05-06",
                              "endtime":"2024-08-31","requestflag":"12","remark":")" + c.remark
                          + R"(","approvestatustext":"待审核"})");
        // Cleared before the athlete is shown, not after, because the request under test is the
        // one that showing the athlete sends.
        server().clearRequests();
        showSchoolAthlete("77");
        const auto sent = school("requestinfo");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].keys(), withHead({"schoolid", "requestid"}));
        // The school comes from the athlete's row, not from the login, whose school is SCH01.
        EXPECT_EQ(sent[0].value("schoolid"), "XJ000003");
        EXPECT_EQ(sent[0].value("requestid"), "77");
        EXPECT_FALSE(page->plRequest->isHidden());
        EXPECT_EQ(label("lbRequestTitle")->text(), u8(c.title));
        EXPECT_EQ(hidden("edtStartTime"), !c.startLabel);
        EXPECT_EQ(hidden("lbStartTime"), !c.startLabel);
        if (c.startLabel) {
            EXPECT_EQ(label("lbStartTime")->text(), u8(c.startLabel));
            EXPECT_EQ(date("edtStartTime")->text(), QString::fromLatin1(c.start));
        }
        EXPECT_EQ(hidden("edtEndTime"), !c.endShown);
        if (c.endShown) {
            EXPECT_EQ(label("lbEndTime")->text(), u8("截止时间"));
            EXPECT_EQ(date("edtEndTime")->text(), QStringLiteral("2024-08-31"));
        }
        EXPECT_EQ(hidden("cmbRequestType"), !c.kindLabel);
        if (c.kindLabel) {
            EXPECT_EQ(label("lbRequestType")->text(), u8(c.kindLabel));
            EXPECT_EQ(combo("cmbRequestType")->currentText(), u8(c.kindChosen));
        }
        EXPECT_EQ(hidden("edtRequestRemark"), !c.remarkLabel);
        EXPECT_EQ(hidden("lbRequestRemark"), !c.remarkLabel);
        if (c.remarkLabel) {
            EXPECT_EQ(label("lbRequestRemark")->text(), u8(c.remarkLabel));
            EXPECT_EQ(edit("edtRequestRemark")->text(), u8(c.remarkShown));
        }
        EXPECT_EQ(hidden("edtRequestTeam"), !c.team);
        EXPECT_EQ(hidden("lbRequestTeam"), !c.team);
        if (c.team) {
            EXPECT_EQ(edit("edtRequestTeam")->text(), u8(c.team));
        }
        EXPECT_EQ(label("lbRequestStatus")->text(), u8(c.status));
        EXPECT_TRUE(hidden("btnRequestGo"));
        // Read-only holds for every type, including the unknown ones: the panel is shown with its
        // fields disabled and without the submit button.
        EXPECT_FALSE(page->plRequestInfo->isEnabled());
    }
}

TEST_F(AthleteSchoolRequestsTest, TheTeamOfATrainingCampIsCutAtOneHundredCharacters)
{
    // Only the part behind the bar is measured: 120 letters arrive and the first 100 are shown.
    const std::string team(120, 'T');
    answerRequestInfo(R"({"approvetype":"2","remark":"基地|)" + team + R"("})");
    showSchoolAthlete("77");
    EXPECT_EQ(edit("edtRequestTeam")->text(), QString(100, QLatin1Char('T')));
}

TEST_F(AthleteSchoolRequestsTest, TheDecisionCommandsFollowTheServersRights)
{
    struct Case {
        const char* approve;
        const char* recall;
        const char* cancel;
        bool ok, recallOn, cancelOn;
    };
    // The rights arrive as text. "1" and "2" both switch a command on, while "0", an empty value
    // and the unreadable "x" leave it off. The approve right governs three buttons together;
    // recall and cancel have one each.
    const Case cases[] = {{"1", "0", "0", true, false, false}, {"0", "2", "", false, true, false},
                          {"", "", "1", false, false, true}, {"x", "0", "0", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.approve << "/" << c.recall << "/" << c.cancel);
        // An unknown type still shows the panel with its commands.
        answerRequestInfo(std::string(R"({"approvetype":"9","enableapprove":")") + c.approve
                          + R"(","enableapprovereturn":")" + c.recall + R"(","enableapprovecancel":")" + c.cancel
                          + R"("})");
        showSchoolAthlete("77");
        EXPECT_FALSE(page->plRequest->isHidden());
        for (const char* name : {"btnRequestApproveOK", "btnRequestApproveBack", "btnRequestApproveModify"})
            EXPECT_EQ(button(name)->isEnabled(), c.ok) << name;
        EXPECT_EQ(button("btnRequestApproveReturn")->isEnabled(), c.recallOn);
        EXPECT_EQ(button("btnRequestApproveCancel")->isEnabled(), c.cancelOn);
    }
}

TEST_F(AthleteSchoolRequestsTest, TheRequestIsReadOnlyForTheSchoolsViewsAndRoles)
{
    struct Case {
        const char* name;
        int userClass, code, view;
        const char* requestId;
        bool sent;
    };
    // The first two rows are the combinations that load the request. The rest change the request
    // id, the view, the user class or the function code of the first row, and each change alone
    // must stop the lookup.
    const Case cases[] = {
        {"school view", 30, 3, 2, "77", true},       {"training team view", 23, 3, 6, "77", true},
        {"no open request", 30, 3, 2, "0", false},  {"registration view", 30, 3, 1, "77", false},
        {"reviewer", 22, 3, 2, "77", false},        {"function 1", 30, 1, 2, "77", false},
        {"function 2", 30, 2, 2, "77", false},      {"function 8", 30, 8, 2, "77", false},
        {"function 35", 30, 35, 2, "77", false},
    };
    answerRequestInfo(R"({"approvetype":"1","approvetypetext":"离校申请"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened by hand because showSchoolAthlete fixes the user class at 30 and the view at 2,
        // which are the very values varied here.
        open(c.userClass, 12, c.code, false, -1, c.view);
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        recordReply({{"athletetype", "12"}, {"currentrequestid", c.requestId}}), "athleteinfo");
        server().clearRequests();
        page->ShowAthlete("A1");
        EXPECT_EQ(school("requestinfo").size(), c.sent ? 1u : 0u);
        EXPECT_EQ(page->plRequest->isHidden(), !c.sent);
    }
    // No answer hides the panel and says nothing.
    showSchoolAthlete("77");
    server().answerOnce(Role::Org, "Interface_School_Function", Reply::error(-1, "断开"), "requestinfo");
    DialogService::ClearShownTexts();
    page->ShowAthlete("A1");
    EXPECT_TRUE(page->plRequest->isHidden());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// Levels 4 and 5 of a school may change a record whose open request is of type 0.
TEST_F(AthleteSchoolRequestsTest, AnOpenRequestOfTypeZeroOffersTheModifyCommand)
{
    struct Case {
        const char* approvetype;
        const char* level;
        bool offered;
    };
    // Both conditions are needed: type 0 with level 9 and type 1 with level 4 are each refused. An
    // empty type must not be taken for 0, or the command would be offered wrongly.
    const Case cases[] = {{"0", "4", true}, {"0", "5", true}, {"0", "9", false}, {"1", "4", false}, {"", "4", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.approvetype << "/" << c.level);
        // The level is held twice in the login, as a number and as text, and both are set so that
        // they agree whichever the page reads.
        DM->Login.userpower = QString::fromLatin1(c.level).toInt();
        DM->Login.userpowertext = QString::fromLatin1(c.level);
        answerRequestInfo(std::string(R"({"approvetype":")") + c.approvetype + R"("})");
        // enablemodify is "0", so the record itself does not grant the change and an offered
        // command can only come from the open request's type.
        showSchoolAthlete("77", {{"enablemodify", "0"}}, 33);
        EXPECT_EQ(offered("btnModify_Athlete"), c.offered);
        // Cleared, the record forgets the request's type.
        page->ClearAthletePanel();
        EXPECT_EQ(page->SchoolRequestApprovalType, -1);
    }
}

// A new request never carries the training team of the request shown before.
TEST_F(AthleteSchoolRequestsTest, ANewRequestLeavesTheShownTrainingTeamBehind)
{
    answerRequestInfo(R"({"approvetype":"2","approvetypetext":"集训申请","remark":"基地|省青年队"})");
    showSchoolAthlete("77");
    // Makes sure that the team row really was shown, otherwise finding it hidden afterwards would
    // prove nothing.
    ASSERT_FALSE(hidden("edtRequestTeam"));
    server().answer(Role::Org, "Interface_School_Function", Reply(), "requestnew");
    // The items are triggered one after another without submitting, so each form is also prepared
    // on top of the previous one.
    for (const char* kind : {"mLeaveSchool", "mTrainning", "mFeed", "mChangeSport"}) {
        SCOPED_TRACE(kind);
        item(kind)->trigger();
        EXPECT_TRUE(hidden("edtRequestTeam"));
        EXPECT_TRUE(hidden("lbRequestTeam"));
        EXPECT_TRUE(edit("edtRequestTeam")->text().isEmpty());
    }
    item("mLeaveSchool")->trigger();
    server().clearRequests();
    click("btnRequestGo");
    const auto sent = school("requestnew");
    ASSERT_EQ(sent.size(), 1u);
    // A new request carries its text under requestremark; the plain remark key belongs to the
    // reviews and must not appear here.
    for (const std::string& key : sent[0].keys())
        EXPECT_NE(key, "remark");
}

// Against the demo database, as the school's manager who coaches there: a
// pending request is shown, approved and recalled, a new one filed and withdrawn.
class AthleteDemoSchoolRequestsTest : public AthleteDemoFixture {
protected:
    // Adds the pending requests this test needs to the demo data. The base runs first, and a
    // failed seed reports the database error at once.
    void configure(devserver::Config& config) override
    {
        AthleteDemoFixture::configure(config);
        std::string error;
        ASSERT_TRUE(SeedDemoDatabase(database, error, {"demo_athlete_school_requests.sql"})) << error;
    }

    void SetUp() override
    {
        AthleteDemoFixture::SetUp();
        LoginRecord& login = DM->Login;
        login.userflag = 30;
        login.userpower = 9;
        login.isschoolcoach = true;
        login.schooladminmode = 1;
        login.schoolid = "SCH01";
        login.staffid = "S0002";
        // Passes the changed login on to the client. It has to follow the assignments above, since
        // it hands over the values as they are at this moment, staffid included.
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
        open(30, 12, 3, false, -1, 2);
    }

    // Reads one column of the first row, or an empty string when no row matches. The column has to
    // be named as the query returns it, which is why the joined values below are given the alias
    // R.
    std::string stored(const char* sql, const char* column) const
    {
        const auto rows = devserver::demoQuery(database, sql, {});
        return rows.empty() ? std::string() : rows.front().at(column);
    }

    QString shown(const char* name) const { return control<QLabel>(name)->text(); }
};

TEST_F(AthleteDemoSchoolRequestsTest, ARequestIsShownReviewedFiledAndWithdrawn)
{
    page->ShowAthlete("A00003");
    ASSERT_FALSE(page->plRequest->isHidden());
    EXPECT_EQ(shown("lbRequestTitle"), u8("离校申请          申请人：李卫东"));
    EXPECT_EQ(shown("lbRequestStatus"), u8("待审核"));
    EXPECT_EQ(control<QLineEdit>("edtRequestRemark")->text(), u8("家庭搬迁，转学外地"));
    click("btnRequestApproveOK");
    EXPECT_EQ(shown("lbRequestStatus"), u8("审核通过"));
    // Looks into the database as well as at the page: approving the leave request sets the
    // athlete's status to 8, and the recall below sets it back to 0.
    EXPECT_EQ(stored("select SchoolStatus from tbAthlete_Info where fGlid = 'A00003'", "SchoolStatus"), "8");
    EXPECT_FALSE(control<QPushButton>("btnRequestApproveOK")->isEnabled());
    ASSERT_TRUE(control<QPushButton>("btnRequestApproveReturn")->isEnabled());
    click("btnRequestApproveReturn");
    EXPECT_EQ(shown("lbRequestStatus"), u8("追回重审"));
    EXPECT_EQ(stored("select SchoolStatus from tbAthlete_Info where fGlid = 'A00003'", "SchoolStatus"), "0");

    // A training camp shows its team apart from its place.
    page->ShowAthlete("A00006");
    EXPECT_EQ(control<QLineEdit>("edtRequestRemark")->text(), u8("省体育训练中心"));
    EXPECT_EQ(control<QLineEdit>("edtRequestTeam")->text(), u8("省青年篮球集训队"));
    EXPECT_EQ(page->cmbRequestType->currentText(), u8("常年集训"));

    page->ShowAthlete("A00030");
    EXPECT_TRUE(page->plRequest->isHidden());
    ASSERT_FALSE(control<QPushButton>("btnRequest_School")->isHidden());
    page->mFeed->trigger();
    chooseItem("cmbRequestType", 0);
    type("edtRequestRemark", u8("省田径队"));
    click("btnRequestGo");
    // Joins three columns so that one comparison covers them: type 5, flag 1 for the first
    // delivery type, and the typed unit.
    EXPECT_EQ(stored("select RequestType || '/' || RequestFlag || '/' || RequestRemark as R from "
                     "School_Athlete_Request where AthleteID = 'A00030'",
                     "R"),
              "5/1/省田径队");
    // The page has reloaded after filing, so the new request is now displayed as pending and
    // read-only, with its type found again from the stored flag.
    EXPECT_EQ(shown("lbRequestTitle"), u8("输送申请          申请人：李卫东"));
    EXPECT_EQ(page->cmbRequestType->currentText(), u8("输送省队"));
    EXPECT_FALSE(page->plRequestInfo->isEnabled());
    click("btnRequestApproveCancel");
    EXPECT_TRUE(page->plRequest->isHidden());

    // The stay request refers to the school's latest vacation.
    page->mStaySchool->trigger();
    // The vacation lookup reports every failure in a dialog, so an empty list shows that it found
    // a usable vacation.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(page->edtStartTime->text(), QStringLiteral("2024-07-10"));
    EXPECT_EQ(page->edtEndTime->text(), QStringLiteral("2024-08-25"));
    click("btnRequestGo");
    // Limited to type 7, as the same athlete filed a delivery request earlier in this test and
    // only the first row found is read.
    EXPECT_EQ(stored("select RequestFlag || '/' || StartTime || '/' || EndTime as R from School_Athlete_Request "
                     "where AthleteID = 'A00030' and RequestType = 7",
                     "R"),
              "12/2024-07-10/2024-08-25");
    EXPECT_EQ(shown("lbRequestStatus"), u8("待审核"));
}
