// The page's opening by function code: what it shows, its title, its list
// look and photo kinds, and a failed first load retried on the next opening.
#include "AthleteTestSupport.h"

#include <QComboBox>

using devserver::Reply;
using devserver::Role;

namespace {

Reply photoKinds()
{
    return Reply::rows(parsedJson(R"([{"phototitle":"证件照","photoid":"0","width":"358","height":"441"},
                                      {"phototitle":"户口本","photoid":"11","width":"","height":""}])"),
                       8);
}

}  // namespace

class AthleteShellTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        server().answer(Role::Org, "Interface_Athlete_Info_Function", photoKinds(), "phototitles");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(parsedJson("[]"), 8), "athletelist");
    }
};

TEST_F(AthleteShellTest, EachCodeTakesItsTitleListLookAndFilters)
{
    struct Case {
        int loginFlag, userClass, type, code, owner;
        const char* title;
        bool checkMode, selection, allShown, toDoTicked, toDoEnabled, allInfoTicked, allInfoEnabled, failEnabled,
            approvePanel;
        const char* counts;
    };
    const Case cases[] = {
        {22, 22, 11, 1, -1, "运动员注册申报", true, true, true, false, true, false, true, true, true, ""},
        {30, 30, 11, 11, -1, "运动员首次注册申报", true, true, true, false, true, false, true, false, true, ""},
        {22, 22, 11, 12, -1, "运动员年度确认申报", true, true, true, false, true, false, true, true, true, ""},
        {22, 22, 11, 2, -1, "运动员注册审核", true, false, true, true, true, true, true, true, true, "勾选可批量审核"},
        {22, 22, 16, 2, -1, "学校组注册审核", true, false, true, true, true, false, true, true, true, "勾选可批量审核"},
        {22, 22, 11, 13, -2, "运动员首次注册审核", true, false, true, true, true, false, false, true, true, "勾选可批量审核"},
        {22, 22, 16, 14, -1, "学校组年度确认审核", true, false, true, true, true, false, true, true, true, "勾选可批量审核"},
        {22, 22, 11, 16, -1, "首次注册资料不全名单", true, false, true, true, true, false, true, true, true, "勾选可批量审核"},
        {22, 22, 16, 17, -1, "学校组年度确认身份证过期名单", true, false, true, true, true, false, true, true, true, "勾选可批量审核"},
        {22, 22, 11, 17, -1, "年度确认身份证过期名单", true, false, true, true, true, false, true, true, true, "勾选可批量审核"},
        {22, 22, 22, 2, -1, "运动员注册审核", true, false, true, false, false, false, false, false, false, "勾选可批量审核"},
        {22, 22, 11, 6, -1, "业务申请审核", true, false, true, false, true, false, false, false, true, "勾选可批量审核"},
        {22, 22, 11, 7, -1, "体校业务申请审核", false, true, true, true, false, false, false, false, false, ""},
        {22, 22, 11, 3, -1, "运动员资料管理", false, true, false, false, true, false, true, true, true, ""},
        {20, 20, 11, 3, -1, "运动员资料管理", false, true, false, false, false, false, false, false, false, ""},
        {22, 22, 11, 18, -1, "备案运动员名单", false, true, false, false, false, false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " type " << c.type << " flag " << c.loginFlag);
        DM->Login.userflag = c.loginFlag;
        page->SetAthleteContext(c.userClass, "5001", c.type, 0, QString(), true, false, false, c.code, c.owner);
        page->SetViewKind(1);
        page->ConfigureAthletePage(c.userClass, c.type);
        EXPECT_EQ(page->lbFormTitle->text(), u8(c.title));
        EXPECT_EQ(page->ListAthletes->checkMode(), c.checkMode);
        EXPECT_EQ(page->ListAthletes->selectionShown(), c.selection);
        EXPECT_EQ(!page->chkAllAthletes->isHidden(), c.allShown);
        EXPECT_EQ(page->chkOnlyToDo->isChecked(), c.toDoTicked);
        EXPECT_EQ(page->chkOnlyToDo->isEnabled(), c.toDoEnabled);
        EXPECT_EQ(page->chkOnlyAllInfo->isChecked(), c.allInfoTicked);
        EXPECT_EQ(page->chkOnlyAllInfo->isEnabled(), c.allInfoEnabled);
        EXPECT_EQ(page->chkOnlyFail->isEnabled(), c.failEnabled);
        EXPECT_EQ(page->chkOnlyOK->isEnabled(), c.failEnabled);
        EXPECT_EQ(!page->plQuery_ApproveType->isHidden(), c.approvePanel);
        EXPECT_EQ(page->lbAthleteCounts->text(), u8(c.counts));
    }
}

TEST_F(AthleteShellTest, OperationListForTheTrainingTeamAndTheSchoolTitle)
{
    DM->Login.isschoolcoach = true;
    DM->Login.schoolname = u8("示范市体育运动学校");
    open(23, 12, 9, true, -1, 6);
    EXPECT_EQ(page->lbFormTitle->text(), u8("示范市体育运动学校"));
    EXPECT_EQ(page->ListAthletes->buttonText(), u8("操作"));
    EXPECT_EQ(page->ListAthletes->buttonWidth(), 40);
    EXPECT_TRUE(page->chkAllAthletes->isHidden());
    EXPECT_TRUE(page->lbInfoStatus->isHidden());
    EXPECT_TRUE(page->plImage1->isHidden());
    EXPECT_EQ(page->lbQuality->text(), u8("集训状态"));
    EXPECT_EQ(page->edtNationEnrollNo->placeholderText(), u8("已注册无单位填√标记"));
}

TEST_F(AthleteShellTest, PhotoKindsComeWithEverySetUpAndTheBoneAgeKindForTheReviewer)
{
    open(22, 11, 3);
    ASSERT_EQ(titled("phototitles").size(), 1u);
    EXPECT_EQ(titled("phototitles")[0].keys(),
              (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle", "athleteid",
                                        "athletetype"}));
    EXPECT_EQ(titled("phototitles")[0].value("athletetype"), "11");
    EXPECT_EQ(page->PhotoTitleIds, (QStringList{"0", "11", "92"}));
    EXPECT_EQ(page->cmbPhotoTitles->itemText(2), u8("骨龄采集照片"));
    EXPECT_EQ(page->PhotoTitleWidths, (QStringList{"358", "", "0"}));
    EXPECT_EQ(page->cmbPhotoTitles->currentIndex(), -1);
    EXPECT_EQ(page->PhotoTitlesType, 11);

    // The same context again: no reload, no request.
    open(22, 11, 3);
    EXPECT_EQ(titled("phototitles").size(), 1u);

    // Another user: the server's kinds only.
    DM->Login.userflag = 20;
    open(20, 11, 1);
    EXPECT_EQ(titled("phototitles").size(), 2u);
    EXPECT_EQ(page->PhotoTitleIds, (QStringList{"0", "11"}));

    // After a reset the type is 0: the kinds are emptied.
    page->ResetAthleteContext(20, "5001");
    page->ReloadNeeded = true;
    page->OpenAthletePage();
    EXPECT_EQ(page->cmbPhotoTitles->count(), 0);
    EXPECT_EQ(titled("phototitles").size(), 2u);
}

TEST_F(AthleteShellTest, AFailedPhotoKindRequestIsAskedAgain)
{
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-1, "busy"), "phototitles");
    open(22, 11, 3);
    EXPECT_EQ(page->PhotoTitlesType, -1);
    EXPECT_EQ(page->cmbPhotoTitles->count(), 0);
    page->ConfigureAthletePage(22, 11);
    EXPECT_EQ(page->PhotoTitlesType, 11);
    EXPECT_EQ(page->PhotoTitleIds.size(), 3);
}

TEST_F(AthleteShellTest, AFailedFirstListIsLoadedOnTheNextOpening)
{
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-3, "busy"), "athletelist");
    open(22, 11, 3, true);
    EXPECT_EQ(titled("athletelist").size(), 1u);
    EXPECT_TRUE(page->ReloadNeeded);
    EXPECT_FALSE(page->FirstListLoaded);
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);

    open(22, 11, 3, true);
    EXPECT_EQ(titled("athletelist").size(), 2u);
    EXPECT_FALSE(page->ReloadNeeded);
    EXPECT_TRUE(page->FirstListLoaded);
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：0 人"));

    // Unchanged: shown as it was left.
    open(22, 11, 3, true);
    EXPECT_EQ(titled("athletelist").size(), 2u);
}

TEST_F(AthleteShellTest, TheOpeningLoadsByUserClass)
{
    server().answer(Role::Org, "Interface_Athlete_Info_Function",
                    Reply::rows(parsedJson(R"([{"name":"张三","unit":"U1","sport":"田径","gender":"男","statusint":"2"}])"), 8),
                    "athleteinfo");
    open(21, 11, 3);
    ASSERT_EQ(titled("athleteinfo").size(), 1u);
    EXPECT_EQ(titled("athleteinfo")[0].value("athleteid"), "5001");
    EXPECT_EQ(page->CurrentAthlete.athleteid, "5001");
    EXPECT_EQ(page->CurrentAthlete.name, u8("张三"));
    EXPECT_TRUE(page->ListAthletes->isHidden());
    EXPECT_TRUE(titled("athletelist").empty());

    DM->Login.staffid = "5002";
    open(0, 11, 3);
    EXPECT_TRUE(page->NewRecordFlag);
    EXPECT_TRUE(titled("athletelist").empty());
}

TEST_F(AthleteShellTest, ResizingTheInfoAreaSetsThePhotoHeight)
{
    open(22, 11, 3, true);
    struct Case {
        int height, photo;
    };
    for (const Case c : {Case{689, 680}, Case{690, 670}, Case{900, 880}}) {
        page->Layout_Info->setFixedHeight(c.height);
        page->Layout_InfoResize();
        EXPECT_EQ(page->plImage->height(), c.photo) << c.height;
        EXPECT_EQ(page->plImage->minimumHeight(), c.photo) << c.height;
    }
}
