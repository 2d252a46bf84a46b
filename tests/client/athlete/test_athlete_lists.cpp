// Selection and dispatch: the refusals while a record is unsaved, what each
// tab's click sets, ticking all, and the item menu by organisation and code.
#include "AthleteTestSupport.h"

#include <QMenu>

using devserver::Reply;
using devserver::Role;

class AthleteListsTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(parsedJson("[]"), 8), "phototitles");
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        Reply::rows(parsedJson(R"([{"athleteid":"A1","name":"张三","idcard":"110"},
                                                   {"athleteid":"A2","name":"李四","idcard":""}])"),
                                    8),
                        "athletelist");
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        Reply::rows(parsedJson(R"([{"name":"记录"}])"), 8), "athleteinfo");
        open(22, 11, 3, true);
        ASSERT_EQ(page->ListAthletes->count(), 2);
        server().clearRequests();
    }

    QListWidgetItem* item(int row) const { return page->ListAthletes->item(row); }
    void clickItem(int row)
    {
        const QRect r = page->ListAthletes->visualItemRect(item(row));
        QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(AthleteListsTest, UnsavedRecordsHoldTheListBack)
{
    page->NewRecordFlag = true;
    clickItem(1);
    page->NewRecordFlag = false;
    page->EditingFlag = page->ChangedFlag = true;
    clickItem(1);
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{u8("未保存新添加的资料，请先保存！"), u8("未保存修改的资料，请先保存或主动放弃！")}));
    EXPECT_TRUE(titled("athleteinfo").empty());

    // Change mode without an edit does not.
    page->ChangedFlag = false;
    clickItem(1);
    ASSERT_EQ(titled("athleteinfo").size(), 1u);
    EXPECT_EQ(titled("athleteinfo")[0].value("athleteid"), "A2");
    EXPECT_EQ(page->CurrentAthlete, "A2");
}

TEST_F(AthleteListsTest, EachTabTakesTheAthleteItsWay)
{
    struct Case {
        QWidget* TFrmAthlete::*tab;
        bool idCard;
    };
    const Case cases[] = {
        {&TFrmAthlete::tabGameResult, true},  {&TFrmAthlete::tabCultrueResult, true},
        {&TFrmAthlete::tabCultureResult_Enroll, true}, {&TFrmAthlete::tabTestResult, false},
        {&TFrmAthlete::tabOutlineResult, false}, {&TFrmAthlete::tabLevel, false},
        {&TFrmAthlete::tabFamily, false},     {&TFrmAthlete::tabResume, false},
        {&TFrmAthlete::tabMedical, false},
    };
    for (const Case& c : cases) {
        QWidget* tab = (*page).*c.tab;
        SCOPED_TRACE(tab->objectName().toStdString());
        page->ShownIdNo = "old";
        page->TabControl1->setCurrentWidget(tab);
        page->ListAthletesItemClick(page->ListAthletes, item(0));
        EXPECT_EQ(page->CurrentAthlete, "A1");
        EXPECT_EQ(page->ShownAthleteName, u8("张三"));
        EXPECT_EQ(page->ShownIdNo, c.idCard ? "110" : "old");
        EXPECT_EQ(page->TabControl1->currentWidget(), tab);
        page->ListAthletesItemClick(page->ListAthletes, nullptr);
        EXPECT_EQ(page->CurrentAthlete, "A1");
    }
    EXPECT_TRUE(titled("athleteinfo").empty());

    // Another tab only switches to the record; the next click shows the athlete.
    page->TabControl1->setCurrentWidget(page->tabTraining);
    page->ListAthletesItemClick(page->ListAthletes, item(1));
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tbEntry);
    EXPECT_TRUE(titled("athleteinfo").empty());
    page->ListAthletesItemClick(page->ListAthletes, item(1));
    EXPECT_EQ(titled("athleteinfo").size(), 1u);
    page->ListAthletesItemClick(page->ListAthletes, nullptr);
    EXPECT_TRUE(page->CurrentAthlete.isEmpty());
}

TEST_F(AthleteListsTest, TheRegisterSearchShowsOnlyForAnIdNumberOfAResultsOrganisation)
{
    page->TabControl1->setCurrentWidget(page->tabGameResult);
    struct Case {
        int kind, row;
        bool shown;
    };
    for (const Case c : {Case{2, 0, true}, Case{8, 0, true}, Case{6, 0, false}, Case{1, 0, false}, Case{9, 0, false},
                         Case{3, 1, false}}) {
        DM->Login.orgfunctype = c.kind;
        page->ListAthletesItemClick(page->ListAthletes, item(c.row));
        EXPECT_EQ(!page->btnReadResultByID->isHidden(), c.shown) << c.kind << " row " << c.row;
    }
}

TEST_F(AthleteListsTest, TickingAllAndTheBackButton)
{
    page->ConfigureAthletePage(22, 11);
    page->PageFunctionCode = 2;
    page->ConfigureAthletePage(22, 11);
    server().answer(Role::Org, "Interface_Athlete_Info_Function",
                    Reply::rows(parsedJson(R"([{"athleteid":"A1"},{"athleteid":"A2"}])"), 8), "athletelist");
    page->FirstListLoaded = true;
    page->QueryAthletes();
    ASSERT_TRUE(page->ListAthletes->checkMode());
    page->chkAllAthletes->setChecked(true);
    EXPECT_EQ(page->ListAthletes->checkedItems().size(), 2);
    page->chkAllAthletes->setChecked(false);
    EXPECT_TRUE(page->ListAthletes->checkedItems().isEmpty());
    EXPECT_TRUE(page->ListAthletes->isEnabled());

    page->TemplateChoiceMode = true;
    page->TabControl1->setCurrentWidget(page->tabTestResult);
    page->ListAthletes->setCurrentRow(1);
    server().clearRequests();
    page->btnToEntryClick(page->btnToEntry4);
    EXPECT_FALSE(page->TemplateChoiceMode);
    EXPECT_FALSE(page->ListAthletes->checkMode());
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tbEntry);
    ASSERT_EQ(titled("athleteinfo").size(), 1u);
    EXPECT_EQ(titled("athleteinfo")[0].value("athleteid"), "A2");
}

TEST_F(AthleteListsTest, TheItemMenuByOrganisationAndCode)
{
    struct Case {
        int kind, flag, power, code;
        const char* menu;  // "" = none
    };
    const Case cases[] = {
        {6, 22, 9, 35, "pmTeamManage"},       {6, 30, 6, 9, "pmTeamManage"},        {6, 23, 3, 9, "pmTeamManage"},
        {6, 30, 0, 9, "pmInfoEntry_School"},  {6, 30, 1, 9, "pmInfoEntry_School"},  {6, 23, 2, 9, "pmInfoEntry_School"},
        {6, 30, 2, 9, "pmReport_Training"},   {6, 30, 5, 9, "pmReport_Training"},   {6, 22, 9, 9, "pmReport_Training"},
        {0, 22, 9, 31, "pmReport_School_GameResult"}, {0, 22, 9, 38, "pmReport_School_GameResult"},
        {0, 22, 9, 33, "pmReport_Test"},      {0, 22, 9, 36, "pmReport_Outline"},   {0, 22, 9, 37, "pmReport_Training"},
        {0, 22, 9, 34, "pmReport_Medical"},   {0, 22, 9, 9, "pmReport_School"},
    };
    page->ListAthletes->setCheckMode(false);
    page->ListAthletes->setButtonText(u8("操作"));
    for (const Case& c : cases) {
        DM->Login.orgfunctype = c.kind, DM->Login.userflag = c.flag, DM->Login.userpower = c.power;
        page->PageFunctionCode = c.code;
        QMenu* menu = page->AthleteItemMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), c.menu) << c.kind << "/" << c.flag << "/" << c.power << " code " << c.code;
    }
    // Hidden button: no menu.
    page->ListAthletes->setButtonText(QString());
    EXPECT_EQ(page->AthleteItemMenu(), nullptr);

    // The two items without an action are not offered.
    for (QAction* a : page->pmTeamManage->actions()) {
        EXPECT_NE(a->text(), u8("备战阵容申报"));
        EXPECT_NE(a->text(), u8("打印赛后调整休假安排表"));
    }
    EXPECT_EQ(page->pmTeamManage->actions().size(), 19);
    EXPECT_EQ(page->pmReport_School->actions().size(), 13);

    // It opens at the pointer over the list, 10 below it.
    page->ListAthletes->setButtonText(u8("操作"));
    DM->Login.orgfunctype = 0, page->PageFunctionCode = 9;
    QTest::mouseMove(page->ListAthletes->viewport(), QPoint(30, 20));
    EXPECT_EQ(page->AthleteListMouseX, 30);
    EXPECT_EQ(page->AthleteListMouseY, 20);
    page->ListAthletesButtonClick(page->ListAthletes, item(0));
    EXPECT_TRUE(waitUntil([&] { return page->pmReport_School->isVisible(); }, 2000));
    EXPECT_EQ(page->pmReport_School->pos(), page->ListAthletes->viewport()->mapToGlobal(QPoint(30, 30)));
    page->pmReport_School->close();
}
