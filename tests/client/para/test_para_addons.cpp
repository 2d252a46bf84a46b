// Extra registration sports of the athlete year, and the coach and judge year
// operations with their own questions and messages.
#include "ParaTestSupport.h"

#include "ItemListView.h"
#include "OptionalDateEdit.h"

#include <QListWidget>

namespace {

using devserver::Reply;
using devserver::Role;

}  // namespace

// Fixture with the athlete year 2024 loaded and one extra sport, 射击, in the list. The request log
// is emptied after loading, so a test's counts cover what the test itself causes.
class ParaAddonsTest : public ParaTest {
protected:
    void SetUp() override
    {
        ParaTest::SetUp();
        // The last argument is the functitle. Several answers share this method name and are told
        // apart by it, just as titled() picks requests by it later.
        server().answer(Role::Org, "Interface_Org_Para_Function",
                        rowsJson(R"([{"sportname":"田径"},{"sportname":"游泳"}])"), "sportslist");
        // The row's own year, 2023, differs on purpose from the loaded year 2024, so the delete
        // test can tell which of the two a request carries.
        server().answer(Role::Org, "Interface_Org_Para_Function",
                        rowsJson(R"([{"sportname":"射击","enddate":"2024-08-01","enrollyear":"2023"}])"), "sportsaddon");
        for (const char* title : {"newsportaddon", "deletesportaddon", "newenrollyear", "setenrollyear", "initenrollyear"})
            server().answer(Role::Org, "Interface_Org_Para_Function", Reply(), title);
        // Statements are answered by a piece of their text. Ending it with "where" right after the
        // table name keeps it from matching Info_EnrollPara_Coach or Info_EnrollPara_Judge.
        server().answerSql(Role::Org, "from  Info_EnrollPara  where",
                           rowsJson(R"([{"EnrollYear":"2024","InitFlag":"0","Enabled":"1"}])"));
        page->LoadAthleteEnrollYear();
        server().clearRequests();
    }

    // Puts the combo on an index and calls its close handler directly, because no popup is opened
    // here. Index -1 stands for closing the list with nothing chosen.
    void pick(int index)
    {
        page->cmbEnrollSports->setCurrentIndex(index);
        page->cmbEnrollSportsClosePopup();
    }
};

// Walks through the conditions in order: no sport, no deadline, both given, a repeat, a new
// deadline, a refusal. The log is not cleared on the way, so the counts of "newsportaddon" add up
// from step to step.
TEST_F(ParaAddonsTest, AddNeedsASportAndADeadlineAndSendsOnce)
{
    // Closing without a choice is no mistake of the user's, so it neither sends nor shows a
    // message.
    pick(-1);
    EXPECT_TRUE(server().requests("Interface_Org_Para_Function").empty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    pick(1);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("请先选择项目截止日期！"));
    EXPECT_TRUE(server().requests("Interface_Org_Para_Function").empty());

    page->edtSportEndDate->setDateText("2024-09-30");
    page->cmbEnrollSports->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which stands for a choice by the user, so the
    // signal is emitted by hand.
    emit page->cmbEnrollSports->activated(1);
    const auto adds = titled("Interface_Org_Para_Function", "newsportaddon");
    ASSERT_EQ(adds.size(), 1u);
    // The vector comparison fixes the order of the keys as well as their names.
    EXPECT_EQ(adds[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "sportname",
                                                         "enddate", "enrollyear", "functitle"}));
    EXPECT_EQ(adds[0].value("sportname"), "游泳");
    EXPECT_EQ(adds[0].value("enddate"), "2024-09-30");
    EXPECT_EQ(adds[0].value("enrollyear"), "2024");
    // A successful add reads the list of added sports again, once, for the shown year.
    const auto lists = titled("Interface_Org_Para_Function", "sportsaddon");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].value("enrollyear"), "2024");

    // Closing the list again on the sport just added sends nothing more.
    pick(1);
    EXPECT_EQ(titled("Interface_Org_Para_Function", "newsportaddon").size(), 1u);
    // The same sport with another deadline is a new request: moving the date from 09-30 to 10-31
    // takes the count from 1 to 2.
    page->edtSportEndDate->setDateText("2024-10-31");
    pick(1);
    EXPECT_EQ(titled("Interface_Org_Para_Function", "newsportaddon").size(), 2u);

    // Scripting the same method and title again replaces the plain success set in SetUp. The
    // server's own text must reach the user unchanged.
    server().answer(Role::Org, "Interface_Org_Para_Function", Reply::error(-1, "项目不存在！"), "newsportaddon");
    pick(0);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("项目不存在！"));
}

TEST_F(ParaAddonsTest, AddWithoutAnAthleteYearSendsNothing)
{
    // Sport and deadline are both given here, so the empty year is the one thing that can hold the
    // request back.
    page->edtEnrollYear->clear();
    page->edtSportEndDate->setDateText("2024-09-30");
    pick(0);
    EXPECT_TRUE(server().requests("Interface_Org_Para_Function").empty());
}

TEST_F(ParaAddonsTest, DeleteAsksAndReloadsTheShownYear)
{
    ASSERT_EQ(page->ListSports->count(), 1);
    QListWidgetItem* item = page->ListSports->item(0);
    // The answer is queued before the click because the question is asked, and must be answered,
    // while the handler is still running.
    DialogService::PushAnswer(DialogService::No);
    page->ListSportsButtonClick(item);
    EXPECT_EQ(DialogService::ShownTexts().last(),
              u8("继续操作将删除该延长注册项目记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？"));
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "deletesportaddon").empty());
    DialogService::PushAnswer(DialogService::Yes);
    page->ListSportsButtonClick(item);
    const auto deletes = titled("Interface_Org_Para_Function", "deletesportaddon");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "sportname",
                                                            "enrollyear", "functitle"}));
    EXPECT_EQ(deletes[0].value("sportname"), "射击");
    // The delete names the year stored with the row, 2023, while the reload below asks for the
    // year shown on the page, 2024. Mixing them up would delete or list the wrong year.
    EXPECT_EQ(deletes[0].value("enrollyear"), "2023");
    const auto lists = titled("Interface_Org_Para_Function", "sportsaddon");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].value("enrollyear"), "2024");
}

// Runs add, a declined delete and initialise for coaches (kind 1) and judges (kind 2) through the
// same steps, so the two can differ only in wording and in the controls they use.
TEST_F(ParaAddonsTest, StaffYearsAskAndTellInTheirKindsWords)
{
    struct Case {
        int kind;
        const char *added, *deleteQuestion, *initQuestion, *initialised;
    };
    const Case cases[] = {
        {1, "教练注册年度已添加！", "是否确实要删除当前教练注册申报年度？\r\r该操作具有风险，请谨慎操作！",
         "继续操作将执行年度教练注册数据初始化操作！\r\r该操作将重置教练员年度注册申报及审核标志，请谨慎操作！\r\r是否继续执行？",
         "教练注册年度初始化已正常完成！"},
        {2, "裁判注册年度已添加！", "是否确实要删除当前裁判注册申报年度？\r\r该操作具有风险，请谨慎操作！",
         "继续操作将执行年度裁判员注册数据初始化操作！\r\r该操作将重置裁判员年度注册申报及审核标志，请谨慎操作！\r\r是否继续执行？",
         "裁判注册年度初始化已正常完成！"},
    };
    server().answerSql(Role::Org, "Info_EnrollPara_Coach", rowsJson(R"([{"EnrollYear":"2024","InitFlag":"0"}])"));
    server().answerSql(Role::Org, "Info_EnrollPara_Judge", rowsJson(R"([{"EnrollYear":"2024","InitFlag":"0"}])"));
    // The stored pass differs from the one the server would give on a re-read.
    server().answerSql(Role::Org, "from Info_Staff", rowsJson(R"([{"FunctionPass":"NEW"}])"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const bool coach = c.kind == 1;
        coach ? page->btnDeclareTime_CoachClick() : page->btnDeclareTime_JudgeClick();
        // Opening the year panel is set-up and not under test, so its requests and messages are
        // dropped here.
        server().clearRequests();
        DialogService::ClearShownTexts();
        // The login starts with FP while the server would answer NEW. The pass found in a request
        // therefore shows whether it was read again before sending.
        DM->Login.functionpass = "FP";
        (coach ? page->edtNewEnrollYearCoach : page->edtNewEnrollYearJudge)->setText("2025");
        coach ? page->btnNewEnrollYearCoachClick() : page->btnNewEnrollYearJudgeClick();
        DialogService::PushAnswer(DialogService::No);
        coach ? page->btnDeleteEnrollYearCoachClick() : page->btnDeleteEnrollYearJudgeClick();
        // Put back to FP so that a pass read again during the earlier steps cannot pass for the
        // one held by the login.
        DM->Login.functionpass = "FP";
        DialogService::PushAnswer(DialogService::Yes);
        coach ? page->btnInitEnrollYearCoachClick() : page->btnInitEnrollYearJudgeClick();
        // The whole list is compared, so the order counts and an extra message fails too: added,
        // delete question, initialise question, done.
        EXPECT_EQ(DialogService::ShownTexts(),
                  (QStringList{u8(c.added), u8(c.deleteQuestion), u8(c.initQuestion), u8(c.initialised)}));
        const auto adds = titled("Interface_Org_Para_Function", "newenrollyear");
        ASSERT_EQ(adds.size(), 1u);
        EXPECT_EQ(adds[0].keys(), (std::vector<std::string>{"orgid", "mstaffid", "enrollyear", "enrolltype",
                                                             "functionpass", "userid", "functitle"}));
        // Adding a year reads the pass again first, so NEW is sent although the login held FP.
        EXPECT_EQ(adds[0].value("functionpass"), "NEW");
        EXPECT_TRUE(titled("Interface_Org_Para_Function", "setenrollyear").empty());
        const auto inits = titled("Interface_Org_Para_Function", "initenrollyear");
        ASSERT_EQ(inits.size(), 1u);
        // The initialise request goes with the pass as the login holds it.
        EXPECT_EQ(inits[0].value("functionpass"), "FP");
        // isHidden() reads the button's own hidden state; isVisible() would also be false if just
        // a parent were not shown.
        EXPECT_TRUE((coach ? page->btnInitEnrollYearCoach : page->btnInitEnrollYearJudge)->isHidden());
    }
}

// A registration save is addressed by its year, so with no year shown the edit has to end without
// a request. It is tried with a coach date and with the athletes' birth year.
TEST_F(ParaAddonsTest, DateAndBirthYearSavesNeedAShownYear)
{
    server().answerSql(Role::Org, "Info_EnrollPara_Coach", rowsJson("[]"));
    page->btnDeclareTime_CoachClick();
    typeInto("edtDeclare_Start_Coach", "2024-01-01");
    leaveField("edtDeclare_Start_Coach");
    // The script is emptied because SetUp's answer still holds the year 2024, which would fill the
    // year box again.
    server().clearScript();
    server().answerSql(Role::Org, "from  Info_EnrollPara  where", rowsJson("[]"));
    page->btnDeclareTimeClick();
    // Makes sure the precondition holds; with a year in the box the checks below would prove
    // nothing about the gate.
    ASSERT_EQ(page->edtEnrollYear->text(), "");
    typeInto("edtMinBirthYear", "2015");
    // Return and leaving the field are two ways to save, and both are tried on the same edit.
    page->edtMinBirthYearKeyUp(Qt::Key_Return);
    leaveField("edtMinBirthYear");
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "setenrollyear").empty());
    // The change mark must go even though nothing was sent, or the page would still count the edit
    // as unsaved.
    EXPECT_FALSE(page->ModifiedFlag);
}
