// Selection and dispatch: the refusals while a record is unsaved, what each
// tab's click sets, ticking all, and the item menu by organisation and code.
#include "AthleteTestSupport.h"

#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>

#include <algorithm>

using devserver::Reply;
using devserver::Role;

// A fixture that fills the page's athlete list from canned server answers, then checks what
// selecting, ticking and menu handling do to the page and which requests leave it. Each test
// starts with two athletes listed, A1 with an id card and A2 without one, and an empty request
// log. The tests set login and page fields directly, call a handler or click, and then read
// widgets, CurrentAthlete or the recorded requests. Since page and server carry state from step to
// step within a test, the order of steps matters, above all where requests are counted or cleared.
class AthleteListsTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        // All three answers belong to one function and differ only in the title passed last. They
        // are registered before the page opens, because the list is expected to be filled as soon
        // as open returns.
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
        // Dropping the requests made while opening lets a test treat an empty log as proof that
        // its own click sent nothing.
        server().clearRequests();
    }

    QListWidgetItem* item(int row) const { return page->ListAthletes->item(row); }
    void clickItem(int row)
    {
        // visualItemRect gives viewport coordinates, so the click has to go to the viewport and
        // not to the list widget itself.
        const QRect r = page->ListAthletes->visualItemRect(item(row));
        QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(AthleteListsTest, UnsavedRecordsHoldTheListBack)
{
    // The two guards are raised one at a time, so each blocked click accounts for exactly one of
    // the two messages. Neither may ask for the record.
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
    // EditingFlag is still true here; only ChangedFlag was cleared. The click now goes through and
    // reads A2, the athlete of row 1.
    clickItem(1);
    ASSERT_EQ(titled("athleteinfo").size(), 1u);
    EXPECT_EQ(titled("athleteinfo")[0].value("athleteid"), "A2");
    EXPECT_EQ(page->CurrentAthlete.athleteid, "A2");
}

TEST_F(AthleteListsTest, EachTabTakesTheAthleteItsWay)
{
    struct Case {
        // A pointer to member lets the table name tabs without a page object; the loop applies it
        // to the page of this test.
        QWidget* TFrmAthlete::*tab;
        bool idCard;
    };
    // idCard tells whether a click on that tab also copies the row's id card into CurrentAthlete.
    // The id and name are copied on all nine tabs.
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
        // The marker shows whether the handler wrote the field: after clicking A1 it reads "110"
        // on tabGameResult but is still "old" on tabTestResult.
        page->CurrentAthlete.idcard = "old";
        page->TabControl1->setCurrentWidget(tab);
        page->ListAthletesItemClick(page->ListAthletes, item(0));
        EXPECT_EQ(page->CurrentAthlete.athleteid, "A1");
        EXPECT_EQ(page->CurrentAthlete.name, u8("张三"));
        EXPECT_EQ(page->CurrentAthlete.idcard, c.idCard ? "110" : "old");
        EXPECT_EQ(page->TabControl1->currentWidget(), tab);
        // A null item leaves the athlete alone on these tabs, unlike on tbEntry, where the last
        // step of this test expects it to clear the id.
        page->ListAthletesItemClick(page->ListAthletes, nullptr);
        EXPECT_EQ(page->CurrentAthlete.athleteid, "A1");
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
    EXPECT_TRUE(page->CurrentAthlete.athleteid.isEmpty());
}

TEST_F(AthleteListsTest, TheRegisterSearchShowsOnlyForAnIdNumberOfAResultsOrganisation)
{
    page->TabControl1->setCurrentWidget(page->tabGameResult);
    struct Case {
        int kind, row;
        bool shown;
    };
    // Row 0 has the id number 110 and row 1 has an empty one. With the number present, kinds 2 and
    // 8 show the button while 6, 1 and 9 hide it; the last case uses the empty number and hides it
    // too.
    for (const Case c : {Case{2, 0, true}, Case{8, 0, true}, Case{6, 0, false}, Case{1, 0, false}, Case{9, 0, false},
                         Case{3, 1, false}}) {
        DM->Login.orgfunctype = c.kind;
        page->ListAthletesItemClick(page->ListAthletes, item(c.row));
        // isHidden reads the button's own flag, so the result does not depend on whether its
        // parents are on screen.
        EXPECT_EQ(!page->btnReadResultByID->isHidden(), c.shown) << c.kind << " row " << c.row;
    }
}

TEST_F(AthleteListsTest, TickingAllAndTheBackButton)
{
    page->ConfigureAthletePage(22, 11);
    page->PageFunctionCode = 2;
    page->ConfigureAthletePage(22, 11);
    // This answer takes the place of the fixture's list for the query below; its rows carry ids
    // only.
    server().answer(Role::Org, "Interface_Athlete_Info_Function",
                    Reply::rows(parsedJson(R"([{"athleteid":"A1"},{"athleteid":"A2"}])"), 8), "athletelist");
    page->FirstListLoaded = true;
    page->QueryAthletes();
    // Without tick boxes the counts below would say nothing, so the test stops here if the mode is
    // off.
    ASSERT_TRUE(page->ListAthletes->checkMode());
    page->chkAllAthletes->setChecked(true);
    EXPECT_EQ(page->ListAthletes->checkedItems().size(), 2);
    page->chkAllAthletes->setChecked(false);
    EXPECT_TRUE(page->ListAthletes->checkedItems().isEmpty());
    EXPECT_TRUE(page->ListAthletes->isEnabled());

    page->TemplateChoiceMode = true;
    page->TabControl1->setCurrentWidget(page->tabTestResult);
    page->ListAthletes->setCurrentRow(1);
    // Cleared after the tab and row are set, so the single request counted below can only come
    // from the back button.
    server().clearRequests();
    page->btnToEntryClick(page->btnToEntry4);
    EXPECT_FALSE(page->TemplateChoiceMode);
    EXPECT_FALSE(page->ListAthletes->checkMode());
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tbEntry);
    // Going back leaves both the choice mode and the tick boxes, and reads the record of the
    // current row, 1, which is A2.
    ASSERT_EQ(titled("athleteinfo").size(), 1u);
    EXPECT_EQ(titled("athleteinfo")[0].value("athleteid"), "A2");
}

TEST_F(AthleteListsTest, TheItemMenuByOrganisationAndCode)
{
    struct Case {
        int kind, flag, power, code;
        const char* menu;  // "" = none
    };
    // For kind 6 power alone does not decide: power 2 gives pmInfoEntry_School with flag 23 but
    // pmReport_Training with flag 30, and code 35 gives pmTeamManage where code 9 gives
    // pmReport_Training for the same flag and power. The kind 0 rows share flag and power, so
    // there only the code picks the menu; 31 and 38 lead to the same one.
    const Case cases[] = {
        {6, 22, 9, 35, "pmTeamManage"},       {6, 30, 6, 9, "pmTeamManage"},        {6, 23, 3, 9, "pmTeamManage"},
        {6, 30, 0, 9, "pmInfoEntry_School"},  {6, 30, 1, 9, "pmInfoEntry_School"},  {6, 23, 2, 9, "pmInfoEntry_School"},
        {6, 30, 2, 9, "pmReport_Training"},   {6, 30, 5, 9, "pmReport_Training"},   {6, 22, 9, 9, "pmReport_Training"},
        {0, 22, 9, 31, "pmReport_School_GameResult"}, {0, 22, 9, 38, "pmReport_School_GameResult"},
        {0, 22, 9, 33, "pmReport_Test"},      {0, 22, 9, 36, "pmReport_Outline"},   {0, 22, 9, 37, "pmReport_Training"},
        {0, 22, 9, 34, "pmReport_Medical"},   {0, 22, 9, 9, "pmReport_School"},
    };
    page->ListAthletes->setCheckMode(false);
    // The menu depends on the list's button having a text; clearing it further down must yield a
    // null menu.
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
    const auto items = page->pmTeamManage->actions();
    // Separators are actions too. They are left out of this count but would be included in the
    // next one, which takes the plain size.
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](QAction* a) { return !a->isSeparator(); }), 17);
    EXPECT_EQ(page->pmReport_School->actions().size(), 16);

    // It opens at the pointer over the list, 10 below it.
    page->ListAthletes->setButtonText(u8("操作"));
    // These values match the last row of the table, so the button opens pmReport_School.
    DM->Login.orgfunctype = 0, page->PageFunctionCode = 9;
    // The button handler is given no position, so it relies on the pointer coordinates stored by
    // this move.
    QTest::mouseMove(page->ListAthletes->viewport(), QPoint(30, 20));
    EXPECT_EQ(page->AthleteListMouseX, 30);
    EXPECT_EQ(page->AthleteListMouseY, 20);
    page->ListAthletesButtonClick(page->ListAthletes, item(0));
    EXPECT_TRUE(waitUntil([&] { return page->pmReport_School->isVisible(); }, 2000));
    // From (30, 20) the menu keeps x and adds 10 to y, giving (30, 30) in the viewport. A popup's
    // position is in screen coordinates, hence the mapping.
    EXPECT_EQ(page->pmReport_School->pos(), page->ListAthletes->viewport()->mapToGlobal(QPoint(30, 30)));
    page->pmReport_School->close();
}

TEST_F(AthleteListsTest, TheTeamMenuOffersItsEntriesToASchool)
{
    struct Case {
        int kind, code, editMode, power;
        bool visible, enabled;
    };
    // The entries show only for kind 6 with code 9. Edit mode 3 enables them at power 2, while
    // mode 4 disables them at power 8 and enables them at power 9.
    const Case cases[] = {
        {6, 9, 3, 2, true, true},   {6, 9, 4, 8, true, false}, {6, 9, 4, 9, true, true},
        {6, 35, 3, 9, false, true}, {2, 9, 3, 9, false, true}, {2, 9, 4, 1, false, false},
    };
    const char* entries[] = {"mSportLevel", "mTraining_Nation", "mTraining_Out", "mTraining_From",
                             "mVactionRequest", "mGame_Out", "mAthlete_GameResult"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.code << "/" << c.editMode << "/" << c.power);
        DM->Login.orgfunctype = c.kind, DM->Login.userpower = c.power;
        page->PageFunctionCode = c.code, page->PageEditMode = c.editMode;
        // The same menu serves all cases, so the handler must also undo earlier results: the third
        // case needs enabled what the second disabled.
        page->pmTeamManagePopup(page->pmTeamManage);
        for (const char* name : entries) {
            QAction* a = page->pmTeamManage->findChild<QAction*>(name);
            ASSERT_NE(a, nullptr) << name;
            EXPECT_EQ(a->isVisible(), c.visible) << name;
            // Qt keeps a hidden action disabled.
            EXPECT_EQ(a->isEnabled(), c.visible && c.enabled) << name;
        }
        // The print items stay as they are.
        EXPECT_TRUE(page->pmTeamManage->findChild<QAction*>("mResultCert")->isVisible());
    }
    // The last case left the entries hidden and disabled, so a state that offers them is restored
    // before one is triggered.
    DM->Login.orgfunctype = 6, page->PageFunctionCode = 9, page->PageEditMode = 3;
    page->pmTeamManagePopup(page->pmTeamManage);
    page->pmTeamManage->findChild<QAction*>("mVactionRequest")->trigger();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("暂未提供")});
}

TEST_F(AthleteListsTest, TheSchoolMenuByOrganisationClassAndPower)
{
    const QStringList records{"mInfo_ResultTest",    "mInfo_ResultLevel",   "mInfo_ResultCulture",  "mInfo_ResultGame",
                              "mInfo_AthleteLevel",  "mRequest_AthleteLevel", "mInfo_AthleteResume", "mInfo_AthleteFamily",
                              "mInfo_AthleteMedical", "mAthleteFitness_School"};
    struct Case {
        int kind, userClass, power;
        QStringList enabled;  // "*" = all ten
    };
    // For kind 2 with class 30 the power picks the items. For kind 6 the class outweighs it in
    // these rows: class 23 enables the items at power 0, class 22 none at power 9.
    const Case cases[] = {
        {2, 30, 4, {"mInfo_ResultCulture"}},
        {2, 30, 5, {"mInfo_ResultCulture"}},
        {2, 30, 0, {"mInfo_ResultTest", "mAthleteFitness_School"}},
        {2, 30, 1, {"mInfo_AthleteMedical"}},
        {2, 30, 9, {"*"}},
        {6, 23, 0, {"*"}},
        {6, 22, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.userClass << "/" << c.power);
        DM->Login.orgfunctype = c.kind, DM->Login.userpower = c.power;
        page->PageUserClass = c.userClass;
        page->pmInfoEntry_SchoolPopup(page->pmInfoEntry_School);
        // A school declares levels; the other organisations keep the test and record items.
        const bool school = c.kind == 6;
        const QStringList schoolHides{"mInfo_ResultTest", "mInfo_ResultLevel", "mInfo_ResultCulture",
                                      "mInfo_AthleteLevel", "mAthleteFitness_School"};
        for (const QString& name : records) {
            QAction* a = page->pmInfoEntry_School->findChild<QAction*>(name);
            ASSERT_NE(a, nullptr) << name.toStdString();
            // Qt keeps a hidden action disabled.
            // The medical item's visibility is the configuration's.
            const bool visible = name == "mRequest_AthleteLevel" ? school
                                 : name == "mInfo_AthleteMedical" ? a->isVisible()
                                                                  : !(school && schoolHides.contains(name));
            // Even "*" cannot enable a hidden item: in case 6/23/0 mInfo_ResultTest must read
            // disabled, while mInfo_ResultGame is visible and enabled.
            EXPECT_EQ(a->isEnabled(), visible && (c.enabled.contains("*") || c.enabled.contains(name)))
                << name.toStdString();
        }
        for (const char* name : {"mInfo_ResultTest", "mInfo_ResultLevel", "mInfo_ResultCulture", "mInfo_AthleteLevel",
                                 "mAthleteFitness_School"})
            EXPECT_EQ(page->pmInfoEntry_School->findChild<QAction*>(name)->isVisible(), !school) << name;
        EXPECT_EQ(page->pmInfoEntry_School->findChild<QAction*>("mRequest_AthleteLevel")->isVisible(), school);
        // The import item stays enabled in every case, including 6/22/9 where none of the ten
        // records is.
        EXPECT_TRUE(page->pmInfoEntry_School->findChild<QAction*>("mAthleteImport")->isEnabled());
    }
}

TEST_F(AthleteListsTest, AReasonFailsTheReviewOfTheShownOrTheTickedAthletes)
{
    server().answer(Role::Org, "Interface_Athlete_Enroll_Function", Reply::rows(parsedJson("[]"), 8), "approvefail");
    // Reasons are taken by position, so the menu needs at least 19 actions. The text set here is
    // what the handler sends as the remark.
    const auto reasons = page->pmApproveFail->actions();
    reasons[0]->setText(u8("缺照片或不清晰，退回重新采集"));
    reasons[18]->setText(u8("其他原因，审核不通过"));
    // The log is read afresh on each call, so the counts grow until the requests are cleared.
    auto fails = [&] { return server().requests("Interface_Athlete_Enroll_Function"); };

    // The shown athlete: one request, the item marked returned, the record read again.
    page->mAgeErrorClick(reasons[0]);
    ASSERT_EQ(fails().size(), 1u);
    // Comparing the whole body as text also fixes the order of the keys and rules out extra ones.
    EXPECT_EQ(fails()[0].json->toJson(),
              R"({"orgid":")" + DM->Login.orgid.toStdString() + R"(","userid":")" + DM->Login.userid.toStdString()
                  + R"(","mstaffid":")" + DM->Login.staffid.toStdString() + R"(","functionpass":")"
                  + DM->Login.functionpass.toStdString()
                  + R"(","functitle":"approvefail","athleteid":"A1","remark":"缺照片或不清晰，退回重新采集"})");
    EXPECT_EQ(item(0)->text(), u8("张三\t\t注册未通过"));
    EXPECT_EQ(TDM::ListItemData(item(0), "statusint"), "3");
    EXPECT_EQ(titled("athleteinfo").size(), 1u);

    // "其他原因" asks for the words; a blank reason sends nothing.
    page->mAgeErrorClick(reasons[18]);
    // The panel opens and the count stays at 1, as nothing is sent until btnApproveBack is clicked
    // with a real reason.
    EXPECT_TRUE(page->plApprove->isVisibleTo(page.get()));
    EXPECT_EQ(fails().size(), 1u);
    page->edtApproveMsg->setText("  ");
    click("btnApproveBack");
    EXPECT_EQ(fails().size(), 1u);
    page->edtApproveMsg->setText(u8(" 证件不全 "));
    click("btnApproveBack");
    ASSERT_EQ(fails().size(), 2u);
    // The typed words are trimmed and joined to the leading part of the menu text with a hyphen.
    EXPECT_EQ(fails()[1].value("remark"), "其他原因-证件不全");
    EXPECT_FALSE(page->plApprove->isVisibleTo(page.get()));

    // The ticked athletes, after a Yes; a refused one is named and the walk goes on.
    server().clearRequests();
    page->ListAthletes->setCheckMode(true);
    page->ListAthletes->setAllChecked(true);
    // The refusal is used up by the first request, for A1; the one for A2 then gets the standing
    // answer set at the top.
    server().answerOnce(Role::Org, "Interface_Athlete_Enroll_Function", Reply::error(-1, "已审核"), "approvefail");
    DialogService::ClearShownTexts();
    // Dialog answers are queued before the click that asks for them. After No, no request may go
    // out.
    DialogService::PushAnswer(DialogService::No);
    page->mAgeErrorClick(reasons[0]);
    EXPECT_TRUE(fails().empty());
    DialogService::PushAnswer(DialogService::Yes);
    page->mAgeErrorClick(reasons[0]);
    ASSERT_EQ(fails().size(), 2u);
    EXPECT_EQ(fails()[1].value("athleteid"), "A2");
    // Two confirmations and one failure message make three, so the failure is at index 2.
    EXPECT_EQ(DialogService::ShownTexts().size(), 3);
    EXPECT_EQ(DialogService::ShownTexts()[2], u8("张三审核不通过未成功！因为：\r\r已审核"));
    EXPECT_EQ(item(1)->text(), u8("李四\t\t注册未通过"));
    // All ticks are gone at the end, including that of the refused A1, and the list is usable
    // again with the progress bar hidden.
    EXPECT_TRUE(page->ListAthletes->checkedItems().isEmpty());
    EXPECT_TRUE(page->ListAthletes->isEnabled());
    EXPECT_TRUE(page->ProgressBar1->isHidden());
}
