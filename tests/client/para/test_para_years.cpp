// Registration years: the three loaders, the athlete year's add, delete and
// initialise with their gates, and the coach and judge year operations.
#include "ParaTestSupport.h"

#include "ItemListView.h"
#include "OptionalDateEdit.h"

#include <algorithm>

namespace {

using devserver::Reply;
using devserver::Role;

// Loads the registration years of athletes, coaches and judges from scripted rows and checks the
// tabs, the buttons gated by InitFlag and the requests for adding, deleting, initialising and
// saving a date. The sports answers and command successes are scripted once per test, while each
// test supplies its own year row. A test that clears the script must put both back before it loads
// again. Athlete requests are told from the others by enrolltype, and also differ in which keys
// they carry.
const char* kAthleteYear = R"([{"EnrollYear":"2024","EndBirthYear":"2016","InitFlag":"0","Enabled":"1",
 "SBStartDate":"2024-03-01","SBEndDate":"2024-06-30","SPStartDate":"2024-03-15","SPEndDate":"",
 "YSStartDate":"2024-04-01","DeclareGameEndDate":"2024-05-01","SBEndDateAdd":"2024-07-10"}])";

}  // namespace

// Its helpers script a year row, read a date box as text and count how often a year table was
// read.
class ParaYearsTest : public ParaTest {
protected:
    void SetUp() override
    {
        ParaTest::SetUp();
        answerStanding();
    }

    // Kept apart from SetUp because clearScript also drops these answers, and the loader still
    // asks for both sports lists afterwards.
    void answerStanding()
    {
        server().answer(Role::Org, "Interface_Org_Para_Function",
                        rowsJson(R"([{"sportname":"田径"},{"sportname":"游泳"}])"), "sportslist");
        server().answer(Role::Org, "Interface_Org_Para_Function",
                        rowsJson(R"([{"sportname":"射击","enddate":"2024-08-01","enrollyear":"2024"}])"), "sportsaddon");
        for (const char* title : {"newenrollyear", "setenrollyear", "initenrollyear"})
            server().answer(Role::Org, "Interface_Org_Para_Function", Reply(), title);
    }

    // The double blanks are part of the page's SQL text. The "where" after the name keeps this
    // from also matching the coach and judge tables, whose names start the same way.
    void athleteYear(const char* rows) { server().answerSql(Role::Org, "from  Info_EnrollPara  where", rowsJson(rows)); }

    // An unset date reads as an empty string, which is how the tests recognise a cleared box.
    QString date(const char* name) const { return control<TOptionalDateEdit>(name)->dateText(); }

    // Uses the same blanks and "where" as athleteYear, so counting Info_EnrollPara leaves out the
    // coach and judge queries.
    int yearQueries(const char* table)
    {
        int n = 0;
        for (const std::string& sql : SqlTexts(server()))
            n += Contains(sql, std::string("from  ") + table + "  where") ? 1 : 0;
        return n;
    }
};

TEST_F(ParaYearsTest, AthleteYearFillsTheTabAndItsLists)
{
    athleteYear(kAthleteYear);
    DM->Login.orgid = "O'1";
    page->LoadAthleteEnrollYear();
    EXPECT_EQ(page->edtEnrollYear->text(), "2024");
    EXPECT_EQ(date("edtDeclare_Start"), "2024-03-01");
    // The column is present but empty, and the box must then stay unset and not fall back to some
    // default date.
    EXPECT_EQ(date("edtApprove_End"), "");
    EXPECT_EQ(date("edtTake_Start"), "2024-04-01");
    EXPECT_EQ(date("edtDeclareGame_End"), "2024-05-01");
    EXPECT_EQ(date("edtSBEndDateAdd"), "2024-07-10");
    EXPECT_EQ(page->edtMinBirthYear->text(), "2016");
    // Flag 0 means not yet initialised, which is what lets the delete and initialise buttons show.
    EXPECT_EQ(page->AthleteYearInitFlag, 0);
    EXPECT_FALSE(page->btnEnrollYear_Delete->isHidden());
    EXPECT_FALSE(page->btnEnrollYear_Init->isHidden());
    EXPECT_FALSE(page->plEnrollYear_Info2->isHidden());
    EXPECT_EQ(page->cmbEnrollSports->count(), 2);
    // The sports are offered but none is preselected.
    EXPECT_EQ(page->cmbEnrollSports->currentIndex(), -1);
    ASSERT_EQ(page->ListSports->count(), 1);
    EXPECT_EQ(page->ListSports->item(0)->text(), u8("补充申报项目：射击"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListSports->item(0)), u8("申报截止日期：2024-08-01"));
    EXPECT_EQ(TDM::ListItemData(page->ListSports->item(0), "sportname"), u8("射击"));
    EXPECT_EQ(titled("Interface_Org_Para_Function", "sportsaddon")[0].value("enrollyear"), "2024");
    // The loader must leave this flag down on its way out.
    EXPECT_FALSE(page->LoadingFlag);
    bool quoted = false;
    for (const std::string& sql : SqlTexts(server()))
        quoted = quoted || Contains(sql, "where OrgID='O''1' and Enabled<>0  order by EnrollYear DESC");
    EXPECT_TRUE(quoted);
    // The loader sent no save.
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "setenrollyear").empty());
}

TEST_F(ParaYearsTest, EveryAthleteDateSavesItsColumnAndTitleFromThePicker)
{
    athleteYear(kAthleteYear);
    page->btnDeclareTimeClick();
    // One row per date box with its column and the title sent along. Boxes and columns do not
    // share names: edtTake_Start writes YSStartDate and edtDeclare_Start writes SBStartDate.
    const struct {
        const char* control;
        const char* column;
        const char* title;
    } cases[] = {
        {"edtDeclare_Start", "SBStartDate", "申报开始日期"},
        {"edtDeclare_End", "SBEndDate", "申报截止日期"},
        {"edtApprove_Start", "SPStartDate", "审批开始日期"},
        {"edtApprove_End", "SPEndDate", "审批截止日期"},
        {"edtDeclareGame_Start", "DeclareGameStartDate", "学校申报开始日期"},
        {"edtDeclareGame_End", "DeclareGameEndDate", "学校申报截止日期"},
        {"edtSBEndDateAdd", "SBEndDateAdd", "补充申报截止日期"},
        {"edtTake_Start", "YSStartDate", "集中采集开始日期"},
        {"edtTake_End", "YSEndDate", "集中采集截止日期"},
        {"edtBoneage_Start", "BoneAgeStartDate", "骨龄采集开始日期"},
        {"edtBoneage_End", "BoneAgeEndDate", "骨龄采集截止日期"},
        {"edtFitness_Start", "FitnessStartDate", "体能测试开始日期"},
        {"edtFitness_End", "FitnessEndDate", "体能测试截止日期"},
        {"edtCulture_Start", "CultureStartDate", "文化测试开始日期"},
        {"edtCulture_End", "CultureEndDate", "文化测试截止日期"},
        {"edtReconfirm_Start", "ConfirmStartDate", "确认补申报开始日期"},
        {"edtReconfirm_End", "ConfirmEndDate", "确认补申报截止日期"},
        {"edtPublic_Start", "PublicStartDate", "公示查询开始日期"},
        {"edtPublic_End", "PublicEndDate", "公示查询截止日期"},
    };
    // Each box gets its own day, from 2025-01-01 to 2025-01-19 over the 19 rows, so a value
    // carried over from another box would be noticed.
    int day = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // Cleared per box, so exactly one save is expected for each pick.
        server().clearRequests();
        DialogService::ClearShownTexts();
        const QDate picked(2025, 1, day++);
        pickDate(c.control, picked);
        const auto saves = titled("Interface_Org_Para_Function", "setenrollyear");
        ASSERT_EQ(saves.size(), 1u);
        const auto& r = saves[0];
        std::vector<std::string> keys = r.keys();
        // Sorted first, so the check covers which keys are sent and not their order.
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, (std::vector<std::string>{"enrolltype", "enrollyear", "fieldname", "fieldtitle", "fieldvalue",
                                                  "functionpass", "functitle", "functype", "mstaffid", "orgid"}));
        EXPECT_EQ(r.value("orgid"), "ORG1");
        EXPECT_EQ(r.value("mstaffid"), "5001");
        EXPECT_EQ(r.value("enrollyear"), "2024");
        EXPECT_EQ(r.value("enrolltype"), "0");
        EXPECT_EQ(r.value("fieldname"), c.column);
        EXPECT_EQ(r.value("fieldvalue"), picked.toString("yyyy-MM-dd").toStdString());
        EXPECT_EQ(r.value("fieldtitle"), c.title);
        EXPECT_EQ(r.value("functype"), "22");
        EXPECT_EQ(date(c.control), picked.toString("yyyy-MM-dd"));
        // A successful save is silent; a message here would come up at each date picked.
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    }
}

TEST_F(ParaYearsTest, GunOrganisationFillsOnlyTheFirstWindows)
{
    athleteYear(kAthleteYear);
    // With this function type the tab shows the first windows alone. The row does hold a take
    // start of 2024-04-01 and a birth year of 2016, so the empty boxes below prove that they were
    // skipped and not just missing.
    DM->Login.orgfunctype = 10;
    page->LoadAthleteEnrollYear();
    EXPECT_TRUE(page->plEnrollYear_Info2->isHidden());
    EXPECT_EQ(date("edtDeclare_Start"), "2024-03-01");
    EXPECT_EQ(date("edtTake_Start"), "");
    EXPECT_EQ(date("edtSBEndDateAdd"), "");
    EXPECT_EQ(page->edtMinBirthYear->text(), "");
    EXPECT_FALSE(page->btnEnrollYear_Delete->isHidden());
    // The initialise button is hidden although InitFlag is 0; the organisation's kind overrides
    // the flag.
    EXPECT_TRUE(page->btnEnrollYear_Init->isHidden());
}

TEST_F(ParaYearsTest, NoYearEmptiesTheTab)
{
    athleteYear(kAthleteYear);
    // The tab is filled first, so that the empty boxes below show that the second load cleared
    // them.
    page->LoadAthleteEnrollYear();
    server().clearScript();
    answerStanding();
    athleteYear("[]");
    page->LoadAthleteEnrollYear();
    EXPECT_EQ(page->edtEnrollYear->text(), "");
    EXPECT_EQ(date("edtDeclare_Start"), "");
    EXPECT_EQ(date("edtTake_Start"), "");
    EXPECT_EQ(page->edtMinBirthYear->text(), "");
    // -1 stands for no year at all, kept apart from 0, which would allow a delete.
    EXPECT_EQ(page->AthleteYearInitFlag, -1);
    EXPECT_TRUE(page->btnEnrollYear_Delete->isHidden());
    EXPECT_TRUE(page->btnEnrollYear_Init->isHidden());
}

TEST_F(ParaYearsTest, AddingAYearSendsItAndReloads)
{
    athleteYear(kAthleteYear);
    page->LoadAthleteEnrollYear();
    // With no new year typed the click sends nothing.
    page->btnEnrollYear_AddClick();
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "newenrollyear").empty());

    page->edtEnrollYear_New->setText("2025");
    page->btnEnrollYear_AddClick();
    const auto adds = titled("Interface_Org_Para_Function", "newenrollyear");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].value("enrollyear"), "2025");
    EXPECT_EQ(adds[0].value("enrolltype"), "0");
    EXPECT_EQ(adds[0].value("functype"), "21");
    EXPECT_FALSE(hasKey(adds[0], "userid"));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("注册年度已添加！")});
    // One read from the first load and one after the add.
    EXPECT_EQ(yearQueries("Info_EnrollPara"), 2);

    // The same add is now refused, and the last text must be the server's message and not the
    // success text.
    server().answer(Role::Org, "Interface_Org_Para_Function", Reply::error(-1, "该注册年度已存在！"), "newenrollyear");
    page->edtEnrollYear_New->setText("2025");
    page->btnEnrollYear_AddClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("该注册年度已存在！"));
}

TEST_F(ParaYearsTest, DeleteAsksOnlyForAYearNotInitialised)
{
    // Flag 1 marks the year as initialised, so the delete click must end without even a question.
    athleteYear(R"([{"EnrollYear":"2024","InitFlag":"1","Enabled":"1"}])");
    page->LoadAthleteEnrollYear();
    page->btnEnrollYear_DeleteClick();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // The script is emptied and rebuilt so that the year with flag 0 replaces the initialised one.
    server().clearScript();
    answerStanding();
    athleteYear(kAthleteYear);
    page->LoadAthleteEnrollYear();
    DialogService::PushAnswer(DialogService::No);
    page->btnEnrollYear_DeleteClick();
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "setenrollyear").empty());
    DialogService::PushAnswer(DialogService::Yes);
    page->btnEnrollYear_DeleteClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("是否确实要删除当前申报年度？\r\r该操作具有风险，请谨慎操作！"));
    const auto deletes = titled("Interface_Org_Para_Function", "setenrollyear");
    ASSERT_EQ(deletes.size(), 1u);
    // A delete travels as a field save whose name and value are both "Delete" and whose title is
    // empty; it shares functype 22 with the date saves.
    EXPECT_EQ(deletes[0].value("fieldname"), "Delete");
    EXPECT_EQ(deletes[0].value("fieldvalue"), "Delete");
    EXPECT_EQ(deletes[0].value("fieldtitle"), "");
    EXPECT_EQ(deletes[0].value("functype"), "22");
    EXPECT_EQ(deletes[0].value("enrollyear"), "2024");
}

TEST_F(ParaYearsTest, InitialiseHidesTheButtonsWithoutReloading)
{
    athleteYear(kAthleteYear);
    page->LoadAthleteEnrollYear();
    // Remembered before initialising, to show afterwards that the year was not read again.
    const int queries = yearQueries("Info_EnrollPara");
    DialogService::PushAnswer(DialogService::Yes);
    page->btnEnrollYear_InitClick();
    const auto inits = titled("Interface_Org_Para_Function", "initenrollyear");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].value("functype"), "23");
    EXPECT_EQ(inits[0].value("functionpass"), "FP");
    // Since nothing is reloaded, the handler itself must hide both buttons; otherwise an
    // initialised year could still be deleted from the page.
    EXPECT_TRUE(page->btnEnrollYear_Init->isHidden());
    EXPECT_TRUE(page->btnEnrollYear_Delete->isHidden());
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("注册年度初始化已正常完成！"));
    EXPECT_EQ(yearQueries("Info_EnrollPara"), queries);
}

TEST_F(ParaYearsTest, CoachAndJudgeYearsLoadAndTheirOperationsCarryTheirKind)
{
    server().answerSql(Role::Org, "Info_EnrollPara_Coach",
                       rowsJson(R"([{"EnrollYear":"2024","InitFlag":"0","Enabled":"1","SBStartDate":"2024-03-01"}])"));
    // Flag 2 checks that a value other than 1 also counts as initialised and hides both buttons.
    server().answerSql(Role::Org, "Info_EnrollPara_Judge",
                       rowsJson(R"([{"EnrollYear":"2023","InitFlag":"2","Enabled":"1","SPEndDate":"2023-09-30"}])"));
    page->btnDeclareTime_CoachClick();
    EXPECT_EQ(page->lbFormTitle->text(), u8("教练员注册年度设置"));
    EXPECT_EQ(page->Control_OrgInfo->currentWidget(), page->tabEnrollYear_Coach);
    EXPECT_EQ(page->edtEnrollYear_Coach->text(), "2024");
    EXPECT_EQ(date("edtDeclare_Start_Coach"), "2024-03-01");
    EXPECT_EQ(page->CoachYearInitFlag, 0);
    EXPECT_FALSE(page->btnDeleteEnrollYearCoach->isHidden());
    page->btnDeclareTime_JudgeClick();
    EXPECT_EQ(page->lbFormTitle->text(), u8("裁判员注册年度设置"));
    EXPECT_EQ(date("edtApprove_End_Judge"), "2023-09-30");
    EXPECT_EQ(page->JudgeYearInitFlag, 2);
    EXPECT_TRUE(page->btnDeleteEnrollYearJudge->isHidden());
    EXPECT_TRUE(page->btnInitEnrollYearJudge->isHidden());

    // An initialised judge year is not deleted and nothing is asked.
    page->btnDeleteEnrollYearJudgeClick();
    // The judge year has flag 2, so its delete stops before asking. That also keeps the single
    // setenrollyear expected below a coach request.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    page->edtNewEnrollYearCoach->setText("2025");
    page->btnNewEnrollYearCoachClick();
    // One Yes for each of the two questions, queued right before its click; the add before them
    // needs none.
    DialogService::PushAnswer(DialogService::Yes);
    page->btnDeleteEnrollYearCoachClick();
    DialogService::PushAnswer(DialogService::Yes);
    page->btnInitEnrollYearCoachClick();
    for (const char* title : {"newenrollyear", "setenrollyear", "initenrollyear"}) {
        SCOPED_TRACE(title);
        const auto sent = titled("Interface_Org_Para_Function", title);
        ASSERT_EQ(sent.size(), 1u);
        // Kind 1 is the coach; athlete requests send 0. Coach requests carry userid and no
        // functype, the reverse of the athlete add.
        EXPECT_EQ(sent[0].value("enrolltype"), "1");
        EXPECT_TRUE(hasKey(sent[0], "userid"));
        EXPECT_FALSE(hasKey(sent[0], "functype"));
    }
    EXPECT_EQ(titled("Interface_Org_Para_Function", "newenrollyear")[0].value("enrollyear"), "2025");
    // Initialising does not read the year again.
    EXPECT_EQ(yearQueries("Info_EnrollPara_Coach"), 3);
}
