// The page against the demo database: the demo manager lists the demo
// athletes, narrows them by unit, sport and name, and the first is shown.
#include "AthleteDemoSupport.h"

#include "ComboEdit.h"
#include "DemoMethods.h"
#include "DemoSeed.h"
#include "FrmMainNew.h"
#include "MainWindowTestSupport.h"
#include "RightClickTestSupport.h"
#include "DataModule_TreeBuild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <QDir>
#include <QTemporaryDir>

// Drives the athlete page over a seeded demo database and compares its lists, filters and messages
// with the seed's counts and names. A typical test opens the page with a function code, sets a
// filter, clicks btnQuery, then reads the rows and the requests the server recorded. Filters and
// login persist through a test, so later steps build on earlier ones. Two tests walk through
// function buttons under four logins, one through the page's context setters and one through a
// hosted main window. The last logs in through the window and checks the list against a direct
// database query.
class AthleteDemoTest : public AthleteDemoFixture {
protected:
    // A demo login as the login answer sets the session.
    struct Login {
        const char* name;
        const char* mobile;
        const char* staff;
        int flag, power;
        const char* unit;
        const char* schoolId;
        bool coach;
    };

    // Fills the session record first and then passes it on, since SetSessionUser reads the ids
    // just written. orgid and functionpass are left as they were, so they must already be set when
    // this is called.
    void logInAs(const Login& login)
    {
        LoginRecord& l = DM->Login;
        l.userid = login.mobile;
        l.staffid = login.staff;
        l.userflag = login.flag;
        l.userpower = login.power;
        l.unit = u8(login.unit);
        l.schoolid = login.schoolId;
        // The first character tells whether the id is empty. A login without a school also clears
        // the name a previous login left behind.
        l.schoolname = *login.schoolId ? u8("示范市体育运动学校") : QString();
        l.isschoolcoach = login.coach;
        l.orgfunctype = 2;
        DM->InterfaceClient->SetSessionUser(l.orgid, l.userid, l.staffid, l.functionpass);
    }

    std::vector<devserver::RecordedRequest> listRequests()
    {
        return titled("athletelist");
    }
    // The item of the tree whose text starts with the given text.
    QTreeWidgetItem* treeItem(const QString& start) const
    {
        // Parents are visited before their children, so the first match in tree order wins. Null
        // when nothing matches, so a caller that goes on to use the item has to test it first.
        for (QTreeWidgetItemIterator it(page->treeCoachs); *it; ++it)
            if ((*it)->text(0).startsWith(start))
                return *it;
        return nullptr;
    }
};

TEST_F(AthleteDemoTest, ManagerListsFiltersAndSelectsTheDemoAthletes)
{
    open(22, 11, 9, true);
    // The sports school's athletes are of type 12.
    ASSERT_EQ(page->ListAthletes->count(), 200);
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：200 人"));
    EXPECT_EQ(page->CurrentAthlete.athleteid, "A00001");
    EXPECT_EQ(page->PhotoTitleIds, (QStringList{"0", "11", "92"}));
    EXPECT_TRUE(page->CodeListsLoaded);
    EXPECT_EQ(page->cmbNationality->count(), 4);
    EXPECT_EQ(page->AthleteFlagIds, (QStringList{"1", "2"}));

    // The filters add up because none is cleared between the queries: 200 athletes become 100 by
    // unit, 25 by unit and sport, and then those with the chosen name.
    page->cmbUnit->setEditText(u8("示范县体育局"));
    click("btnQuery");
    EXPECT_EQ(page->ListAthletes->count(), 100);
    page->cmbSport->setEditText(u8("游泳"));
    click("btnQuery");
    ASSERT_EQ(page->ListAthletes->count(), 25);
    // The detail's fields are separated by tabs, unit first and sport second. The tab at the end
    // of the prefix makes sure the whole sport field matched, not just its beginning.
    for (int i = 0; i < page->ListAthletes->count(); ++i)
        EXPECT_TRUE(TDM::ListItemDetail(page->ListAthletes->item(i)).startsWith(u8("示范县体育局\t游泳\t")));
    // Read from the fourth row instead of written out, so the test does not depend on a seeded
    // name. Others may share it, hence at least one row below, not exactly one.
    const QString name = TDM::ListItemData(page->ListAthletes->item(3), "name");
    page->edtName_Search->setText(name);
    click("btnQuery");
    ASSERT_GE(page->ListAthletes->count(), 1);
    EXPECT_EQ(TDM::ListItemData(page->ListAthletes->item(0), "name"), name);
    EXPECT_EQ(page->CurrentAthlete.name, name);
    EXPECT_EQ(page->CurrentAthlete.unit, u8("示范县体育局"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
}

TEST_F(AthleteDemoTest, DeclaringUnitNarrowsToASecondLevelUnit)
{
    DM->Login.userflag = 20;
    DM->Login.unit = u8("示范市第一中学");
    open(20, 11, 3);
    ASSERT_FALSE(page->plQuery_Unit_Declare->isHidden());
    // Code 3 refuses a list without a sport, even on the first opening.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选择注册项目！")});
    page->cmbUnit->setCurrentIndex(page->cmbUnit->findText(u8("示范市第一中学")));
    // Called by hand, because setting the index in code opens no popup that could close. The
    // second-level units are expected right after it.
    page->cmbUnitClosePopup(page->cmbUnit);
    ASSERT_EQ(page->cmbUnitDeclare_Title->count(), 2);
    EXPECT_EQ(titled("unit2list").back().value("unit"), "示范市第一中学");
    page->cmbUnitDeclare_Title->setCurrentIndex(page->cmbUnitDeclare_Title->findText(u8("示范市第一中学初中部")));
    click("btnQuery");
    EXPECT_EQ(page->ListAthletes->count(), 25);
    // The new choice must replace the old one: 75 rows after 25 could not come from narrowing
    // further.
    page->cmbUnitDeclare_Title->setCurrentIndex(page->cmbUnitDeclare_Title->findText(u8("示范市第一中学高中部")));
    click("btnQuery");
    EXPECT_EQ(page->ListAthletes->count(), 75);
    // Still the single message from the opening, so neither query added one.
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);
}

TEST_F(AthleteDemoTest, ASchoolsListsFillItsFiltersAndNarrowTheList)
{
    open(22, 12, 25, false, -1, 2);
    ASSERT_EQ(page->cmbQuerySchool->count(), 2);
    page->cmbQuerySchool->setCurrentIndex(0);
    // The school's lists checked below are those in place once this handler has run for the chosen
    // school.
    page->cmbQuerySchoolChange(page->cmbQuerySchool);
    EXPECT_EQ(page->QuerySchoolId, "SCH01");
    EXPECT_EQ(page->cmbFromCounty->count(), 3);
    EXPECT_EQ(page->cmbCounty->count(), 3);
    EXPECT_EQ(page->cmbQuality->itemText(0), u8("在训"));
    EXPECT_EQ(page->cmbDormBuildingNo->count(), 2);
    EXPECT_EQ(page->ClassIds, (QStringList{"1", "2", "3"}));
    // Grades are looked up by the class's position: index 1 is class id 2, of grade 初二.
    EXPECT_EQ(page->ClassGrades.value(1), u8("初二"));
    EXPECT_EQ(page->CourseNames, (QStringList{u8("语文"), u8("数学"), u8("英语")}));
    // Three courses take the check boxes 0 to 2; box 3 is the first without a course and has to be
    // hidden.
    EXPECT_FALSE(page->CourseChecks[2]->isHidden());
    EXPECT_TRUE(page->CourseChecks[3]->isHidden());
    EXPECT_EQ(page->TestTypeNos, (QStringList{"1", "2"}));
    EXPECT_EQ(page->cmbSport->count(), 4);

    // Index 1 is class id 2 in ClassIds, and the request must carry that id.
    page->cmbClass->setCurrentIndex(1);
    click("btnQuery");
    EXPECT_EQ(listRequests().back().value("classid"), "2");
    EXPECT_EQ(page->ListAthletes->count(), 34);
    // Lifts the class filter again, so the next count comes from the county without the class.
    page->cmbClass->setCurrentIndex(-1);
    page->cmbFromCounty->setCurrentIndex(page->cmbFromCounty->findText(u8("东湖镇")));
    click("btnQuery");
    EXPECT_EQ(page->ListAthletes->count(), 34);

    // The coach filter offers the school's coaches of the chosen sport.
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("游泳")));
    page->cmbSportChange(page->cmbSport);
    EXPECT_EQ(page->cmbCoach->count(), 2);
    // The box is filled but nothing is chosen, so picking a sport does not narrow the list to some
    // coach.
    EXPECT_EQ(page->cmbCoach->currentIndex(), -1);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
}

TEST_F(AthleteDemoTest, CompetitionAthletesListTheGamesOfTheirType)
{
    open(22, -5, 21, true, -1, 4);
    ASSERT_FALSE(page->plQueryGame->isHidden());
    const auto games = server().requests("Interface_Get_GameList");
    ASSERT_FALSE(games.empty());
    EXPECT_EQ(games.back().value("listmode"), "8");
    // The only game open for entry is chosen (not the past season's game), with its sports and
    // units, and the list follows.
    ASSERT_EQ(page->cmbEntryGame->count(), 1);
    EXPECT_EQ(page->cmbEntryGame->currentIndex(), 0);
    EXPECT_EQ(page->PageGameId, 1);
    // Opened with type -5, the page works with type 28 once the game is chosen.
    EXPECT_EQ(page->EffectiveAthleteType, 28);
    EXPECT_EQ(titled("sportlist").back().value("gameid"), "1");
    EXPECT_EQ(page->ListAthletes->count(), 300);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
}

TEST_F(AthleteDemoTest, TheGunRegisterListsTheGunsOfAChosenUnit)
{
    open(22, 29, 41, false, 1, 5);
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：3 支枪"));
    ASSERT_EQ(page->ListAthletes->count(), 3);
    // The row text holds number, type and state; unit, year and origin are in the detail.
    EXPECT_EQ(page->ListAthletes->item(0)->text(), u8("G2023001\t气步枪\t在用"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListAthletes->item(0)), u8("示范市体育运动学校\t2023\t进口"));
    // The first gun is shown straight after opening, without a click.
    EXPECT_EQ(page->ShownGunId, "G2023001");

    page->cmbUnit->setCurrentIndex(page->cmbUnit->findText(u8("示范县体育局")));
    click("btnQuery");
    EXPECT_EQ(page->ListAthletes->count(), 1);
    // A unit is one field of the path, whatever it holds.
    page->cmbUnit->addItem(u8("示范/县|体育局"));
    page->cmbUnit->setCurrentIndex(page->cmbUnit->count() - 1);
    click("btnQuery");
    const auto calls = server().requests("APP_Gun_Get_List");
    ASSERT_FALSE(calls.empty());
    // A slash that split the path would give a seventh argument. args[1] shows the pipe joining
    // user and staff id, while in args[3] it is plain text that must arrive unchanged.
    ASSERT_EQ(calls.back().args.size(), 6u);
    EXPECT_EQ(calls.back().args[1], "13800000001|S0001");
    EXPECT_EQ(calls.back().args[3], "示范/县|体育局");
    // No gun belongs to the invented unit. The label must follow the empty answer and not keep the
    // previous count.
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：0 支枪"));

    page->TabControl1->setCurrentWidget(page->tabGuns);
    // A null item means that no row was hit; the handler has to accept it and leave the current
    // tab alone.
    page->ListAthletesItemClick(page->ListAthletes, nullptr);
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabGuns);
}

TEST_F(AthleteDemoTest, PurchasePlansTotalPerYearAndUnit)
{
    open(22, 29, 43, false, 1, 5);
    ASSERT_EQ(page->ListAthletes->count(), 2);
    // The expected rows carry the current year, so it is computed here.
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_EQ(page->ListAthletes->item(0)->text(), year + u8("\t示范县体育局"));
    // The total is quantity times unit price: the plan row below has 1 piece at 8600.00, which
    // gives 8600.
    EXPECT_EQ(TDM::ListItemDetail(page->ListAthletes->item(0)), u8("总采购金额：8600 元"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListAthletes->item(1)), u8("总采购金额：66400 元"));
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：2"));
    // Opening the page already lists the plans of the first row.
    ASSERT_EQ(page->ListBuyPlan->count(), 1);
    EXPECT_EQ(page->ListBuyPlan->item(0)->text(), year + u8("\t示范县体育局\t气手枪(国产)"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListBuyPlan->item(0)), u8("神鹰\tQSZ-92\t\t数量：1支\t单价：8600.00元"));

    page->TabControl1->setCurrentWidget(page->tabGunBuyPlan);
    // Clicking the second row replaces the plans shown: one plan before, two after.
    page->ListAthletesItemClick(page->ListAthletes, page->ListAthletes->item(1));
    ASSERT_EQ(page->ListBuyPlan->count(), 2);
    EXPECT_EQ(TDM::ListItemData(page->ListBuyPlan->item(1), "planid"), "2");
}

TEST_F(AthleteDemoTest, TheCoachTreeNarrowsTheListToAGroupOrACoach)
{
    DM->Login.orgfunctype = 6;
    DM->Login.userflag = 30;
    DM->Login.userpower = 9;
    DM->Login.isschoolcoach = true;
    DM->Login.schoolid = "SCH01";
    DM->Login.schoolname = u8("示范市体育运动学校");
    // Context and view kind are set before the opening, which then works with them.
    page->SetAthleteContext(30, DM->Login.staffid, 12, 0, QString(), true, false, false, 9, -1);
    page->SetViewKind(1);
    page->OpenAthletePage(nullptr);
    ASSERT_FALSE(page->plLeft_Coach->isHidden());
    EXPECT_EQ(page->LastGroupSport, "XX");
    QTreeWidgetItem* group = treeItem(u8("田径训练中心"));
    // Asserted because the next line takes the group's first child through this pointer.
    ASSERT_NE(group, nullptr);
    QTreeWidgetItem* coach = group->child(0);
    ASSERT_NE(coach, nullptr);

    // A click on a coach chooses without listing; on its group it forgets the coach.
    server().clearRequests();
    // The handlers receive the tree, not the node, so the current item has to be set before each
    // call.
    page->treeCoachs->setCurrentItem(coach);
    page->treeCoachsClick(page->treeCoachs);
    EXPECT_FALSE(page->CoachFilter.isEmpty());
    EXPECT_EQ(page->GroupSport, u8("田径训练中心"));
    EXPECT_TRUE(listRequests().empty());
    page->treeCoachs->setCurrentItem(group);
    page->treeCoachsClick(page->treeCoachs);
    EXPECT_TRUE(page->CoachFilter.isEmpty());
    EXPECT_FALSE(page->btnTeamManage->isHidden());

    page->treeCoachsDblClick(page->treeCoachs);
    // On a group the coach filter becomes XX instead of a staff id, and the request narrows by
    // GroupName.
    EXPECT_EQ(page->CoachFilter, "XX");
    EXPECT_EQ(page->LastGroupSport, u8("田径训练中心"));
    ASSERT_EQ(listRequests().size(), 1u);
    EXPECT_NE(listRequests()[0].value("queryaddon").find("e.GroupName='田径训练中心'"), std::string::npos);

    page->treeCoachs->setCurrentItem(coach);
    page->treeCoachsDblClick(page->treeCoachs);
    // The record has not been cleared since the group's double click, so entry 0 is the group's
    // request and entry 1 the coach's.
    ASSERT_EQ(listRequests().size(), 2u);
    // For a coach the filter holds the staff id itself, and the query must contain it in quotes.
    EXPECT_NE(listRequests()[1].value("queryaddon").find("StaffID='" + page->CoachFilter.toStdString() + "'"),
              std::string::npos);

    // A coach of the school works on the own school, and gets its tree.
    DM->Login.userflag = 23;
    DM->Login.userpower = 2;
    page->SetAthleteContext(23, "S0002", 11, 0, QString(), true, false, false, 9, -1);
    page->SetViewKind(1);
    page->OpenAthletePage(nullptr);
    // The context passed in names no school; the page has to take it from the login.
    EXPECT_EQ(page->PageSchoolId, DM->Login.schoolid);
    ASSERT_FALSE(page->plLeft_Coach->isHidden());
    EXPECT_NE(treeItem(u8("水上训练中心")), nullptr);

    // A school without coaches hides the panel.
    DM->Login.schoolid = "SCH09";
    page->LoadCoachTree();
    // Login and page each hold a school id. Both are SCH09 for this second load, whose result is
    // the one checked.
    page->PageSchoolId = "SCH09";
    page->LoadCoachTree();
    EXPECT_TRUE(page->plLeft_Coach->isHidden());
}

TEST_F(AthleteDemoTest, ASchoolsManagerFiltersByItsOwnSchoolsLists)
{
    DM->Login.userflag = 30;
    DM->Login.schoolid = "SCH01";
    DM->Login.schoolname = u8("示范市体育运动学校");
    open(30, 12, 9, false, -1, 2);
    // No school to choose, but the own school's lists to filter by.
    EXPECT_TRUE(page->QuerySchoolId.isEmpty());
    EXPECT_EQ(page->cmbClass->count(), 3);
    ASSERT_EQ(page->cmbSport->count(), 4);
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    click("btnQuery");
    // With QuerySchoolId empty, the school in the request has to come from the login.
    EXPECT_EQ(listRequests().back().value("schoolid"), "SCH01");
    EXPECT_EQ(page->ListAthletes->count(), 25);
    // A school athlete shows its class where others show the unit.
    EXPECT_TRUE(TDM::ListItemDetail(page->ListAthletes->item(0)).startsWith(u8("初二(1)班\t田径\t")));
    // Its medical records, newest first.
    page->mInfo_AthleteMedicalClick(nullptr);
    // Found by its object name, so renaming the list breaks this test.
    TItemListView* medical = page->findChild<TItemListView*>("ListMedical");
    ASSERT_EQ(medical->count(), 2);
    // Two records, and the later date has to be at index 0; the injury note at index 1 belongs to
    // the older one.
    EXPECT_EQ(medical->item(0)->text(), u8("医疗日期：2024-05-20"));
    EXPECT_EQ(TDM::ListItemDetail(medical->item(1)), u8("右膝轻度拉伤，休训一周"));
    // Boxes filled from the server start without a choice.
    for (QComboBox* box : {static_cast<QComboBox*>(page->cmbClass), page->cmbClassID, page->cmbTestTypes,
                           page->cmbQuality, page->cmbTrainingType})
        EXPECT_EQ(box->currentIndex(), -1) << box->objectName().toStdString();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
}

// Every function button that opens the page, under the demo's logins, as the main window sets it up:
// no message before the user acts, and no athlete of another unit.
TEST_F(AthleteDemoTest, EveryFunctionButtonOpensQuietlyOnTheUsersOwnAthletes)
{
    // The main window's rows: owner, code, edit, add, query, type, batch, view.
    struct Row {
        // The tag goes into the failure message; the other numbers are handed to the page's
        // setters.
        int tag, owner, code, edit, add, query, type, batch, view;
        // Chooses SetAthleteAccessContext, which takes the owner as yes or no; the other setter
        // takes the number itself.
        bool access;
    };
    struct Case {
        Login login;
        std::vector<Row> rows;
    };
    const Login declaring{"declaring unit", "13800000003", "S0003", 20, 9, "示范市第一中学", "", false};
    const Login school{"sports school", "13800000002", "S0002", 30, 9, "示范市体育运动学校", "SCH01", false};
    // Same mobile, staff id and school as the login above. What differs is flag 23 instead of 30,
    // power 2 instead of 9, and the coach mark.
    const Login coach{"school coach", "13800000002", "S0002", 23, 2, "示范市体育运动学校", "SCH01", true};
    const Login manager{"review manager", "13800000001", "S0001", 22, 9, "示范市体育局", "", false};
    const std::vector<Row> registration = {
        {11, -1, 3, 0, 1, 0, 11, 1, 1, false}, {12, -1, 1, 1, 0, 0, -3, 0, 1, false},
        {16, -2, 4, 0, 0, 1, -3, 1, 1, false}, {13, -1, 10, 0, 0, 0, -3, 1, 1, false},
        {22, -1, 26, 0, 0, 0, -3, 0, 1, false}, {24, -1, 18, 0, 1, 0, 11, 1, 1, false},
        {27, -1, 8, 0, 0, 0, -3, 0, 1, false},  {17, -1, 15, 0, 0, 0, -3, 1, 1, false},
        {70, -1, 3, 0, 1, 0, 16, 1, 4, false}, {71, -1, 9, 0, 1, 0, 28, 1, 4, false}};
    const std::vector<Row> schoolRows = {
        {31, -1, 3, 0, 1, 0, 12, 0, 2, false}, {33, -2, 7, 0, 0, 0, 12, 0, 2, false},
        {41, -1, 33, 0, 0, 0, 12, 0, 2, false}, {42, -1, 32, 0, 0, 0, 12, 0, 2, false},
        {43, -1, 36, 0, 0, 0, 12, 0, 2, false}, {44, -1, 38, 0, 0, 0, 12, 0, 2, false},
        {45, 1, 34, 0, 0, 0, 12, 0, 2, true},   {46, 1, 35, 0, 0, 0, 12, 0, 2, true},
        {35, -1, 9, 1, 0, 0, -3, 0, 1, false},  {32, -1, 1, 1, 0, 0, -3, 0, 1, false}};
    const std::vector<Row> manage = {
        {51, -1, 3, 0, 0, 0, -3, 1, 1, false}, {52, -1, 2, 0, 0, 0, -3, 0, 1, false},
        {53, -2, 6, 0, 0, 1, -3, 1, 1, false}, {58, -1, 18, 0, 0, 0, -3, 1, 1, false},
        {63, -1, 9, 0, 0, 0, 16, 0, 1, false}, {71, -1, 9, 0, 1, 0, 28, 1, 4, false},
        {111, -1, 21, 0, 0, 1, -5, 1, 4, false}};
    // School and coach go through the same rows, so there are 10 + 10 + 10 + 7 = 37 openings. They
    // share one page object, so what one opening leaves behind is there for the next.
    const Case cases[] = {{declaring, registration}, {school, schoolRows}, {coach, schoolRows}, {manager, manage}};
    for (const Case& c : cases) {
        logInAs(c.login);
        const LoginRecord& l = DM->Login;
        for (const Row& r : c.rows) {
            SCOPED_TRACE(testing::Message() << c.login.name << ", button " << r.tag);
            // Cleared for each row, so a message is reported against the button that caused it.
            DialogService::ClearShownTexts();
            if (r.access)
                page->SetAthleteAccessContext(l.userflag, l.staffid, r.type, 0, QString(), r.query, r.add, r.edit,
                                              r.code, r.owner != 0);
            else
                page->SetAthleteContext(l.userflag, l.staffid, r.type, 0, QString(), r.query, r.add, r.edit, r.code,
                                        r.owner);
            page->SetBatchEntryAllowed(r.batch);
            page->SetViewKind(r.view);
            page->OpenAthletePage(nullptr);
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
            // Applies to logins tied to a school or with flag 20. The review manager has flag 22
            // and an empty school id, and may see other units: the first test lists 示范县体育局 under
            // flag 22.
            if (*c.login.schoolId || c.login.flag == 20) {
                for (int i = 0; i < page->ListAthletes->count(); ++i)
                    EXPECT_EQ(TDM::ListItemData(page->ListAthletes->item(i), "unit"), u8(c.login.unit)) << i;
            }
        }
    }
}

// Hosted in the main window at its opening size and at its smallest on a screen that keeps the
// function list (1200 wide): under each demo login, every function button that opens the page keeps
// the query bar's button and the photo column inside the window, and opens at the page's top.
TEST_F(AthleteDemoTest, ThePageFitsTheMainWindowAndOpensAtItsTop)
{
    const Login logins[] = {{"declaring unit", "13800000003", "S0003", 20, 9, "示范市第一中学", "", false},
                            {"sports school", "13800000002", "S0002", 30, 9, "示范市体育运动学校", "SCH01", false},
                            {"school coach", "13800000002", "S0002", 23, 2, "示范市体育运动学校", "SCH01", true},
                            {"review manager", "13800000001", "S0001", 22, 9, "示范市体育局", "", false}};
    auto window = std::make_unique<TNewMainForm>();
    // These globals point at objects the test owns, so they are reset at the end, before the
    // window is destroyed.
    NewMainForm = window.get();
    FrmAthlete = page.get();
    // A maximized window would not keep the sizes set below.
    window->setWindowState(Qt::WindowNoState);
    window->show();
    // Maps the widget's bottom right corner into the window and compares only its x: the page
    // scrolls vertically, so its height may exceed the window's. A hidden widget does not count as
    // inside.
    auto inside = [&](QWidget* w) {
        const QPoint right = w->mapTo(window.get(), QPoint(w->width(), w->height()));
        return right.x() <= window->width() && w->isVisibleTo(window.get());
    };
    int opened = 0;
    for (const Login& login : logins) {
        logInAs(login);
        for (const QSize size : {QSize(1380, 920), QSize(1200, 688)}) {
            SCOPED_TRACE(testing::Message() << login.name << ", " << size.width() << " x " << size.height());
            window->resize(size);
            // A resize may take effect later than the call, and measuring before that would test
            // the previous size.
            ASSERT_TRUE(waitUntil([&] { return window->size() == size; }, 2000));
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                // The buttons the main window opens the athlete page with (client/FrmMainNew.cpp).
                static const QSet<int> athleteTags = {11, 12, 13, 16, 17, 18, 19, 20, 22, 24, 25, 26, 27, 31, 32,
                                                      33, 35, 41, 42, 43, 44, 45, 46, 47, 51, 52, 53, 58, 59, 60,
                                                      61, 62, 63, 70, 71, 111, 131, 132, 133};
                // A button without a Tag property yields 0, which is not in the set, so it is
                // skipped.
                const int tag = button->property("Tag").toInt();
                if (!athleteTags.contains(tag))
                    continue;
                // Scrolled to the bottom on purpose: a value of 0 afterwards then shows that
                // opening moved the view to the top, not that it had never left it.
                window->Viewport3DForm->verticalScrollBar()->setValue(
                    window->Viewport3DForm->verticalScrollBar()->maximum());
                DialogService::ClearShownTexts();
                window->btnTestInterfaceClick(button);
                // The test screen is narrower than 1200, where the window hides the function list; the
                // sizes tested are those of wider screens, which keep it.
                window->VBFuncList->show();
                QCoreApplication::processEvents();
                // Under this login the button did not bring up the athlete page, so there is
                // nothing to measure and it is not counted.
                if (window->CurrentLayout != page->LayoutForm)
                    continue;
                SCOPED_TRACE(testing::Message() << "button " << tag << " " << button->text().toStdString());
                ++opened;
                // The host's scroll box lays the page out in more than one pass (its scroll bars come and
                // go with the page's size): the checks are of the settled layout.
                waitUntil([&] {
                    return page->LayoutForm->width() <= window->Viewport3DForm->viewport()->width();
                }, 2000);
                EXPECT_EQ(window->Viewport3DForm->verticalScrollBar()->value(), 0);
                // A button the page itself hides cannot stick out, so it passes. Visibility is
                // asked relative to the page here, which leaves the window's own state out of it.
                EXPECT_TRUE(inside(page->btnQuery) || !page->btnQuery->isVisibleTo(page.get()));
                EXPECT_TRUE(inside(page->plImage1) || !page->plImage1->isVisibleTo(page.get()));
                // Repeats the condition waited for above, whose result is not used. A layout that
                // never fits therefore fails here after the 2 seconds, with the minimum widths
                // that hold it open.
                EXPECT_LE(page->LayoutForm->width(), window->Viewport3DForm->viewport()->width())
                    << "bar " << page->TopToolBar->minimumSizeHint().width() << ", panels "
                    << page->Layout_Info->minimumSizeHint().width();
            }
        }
    }
    // Keeps the skips above from emptying the test: over four logins and two sizes, more than 20
    // openings must really have been measured.
    EXPECT_GT(opened, 20);
    FrmAthlete = nullptr;
    NewMainForm = nullptr;
    // A Qt parent deletes its children. The layout goes back to the page before the window is
    // destroyed, or it would be deleted with the window while the page still points to it.
    page->LayoutForm->setParent(page.get());
    window.reset();
}

namespace {

// Adds nothing to its base; it gives the test a suite name of its own, while logIn, press, window
// and athlete are inherited.
class CoachTreeLoginTest : public DemoAccountTest {};

// The training base lists, from a coach's node of its coach tree, the
// athletes of that coach's periods in duty, each once: none of another coach's.
TEST_F(CoachTreeLoginTest, ACoachsNodeListsHisOwnAthletesOnly)
{
    logIn("13800000004");
    press("btnSchoolTeam");
    ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
    ASSERT_TRUE(athlete->plLeft_Coach->isVisible());
    // Two coaches in a row, so rows left over from the first would be caught as not belonging to
    // the second.
    for (const char* staffId : {"S0101", "S0002"}) {
        SCOPED_TRACE(staffId);
        QTreeWidgetItem* coach = nullptr;
        // Finds the node by the staff id stored in it rather than by its text. The loop ends at
        // the first match or at the end of the tree.
        for (QTreeWidgetItemIterator it(athlete->treeCoachs); *it && !coach; ++it)
            if (TreeBuild::NodeText(*it, "staffid") == QLatin1String(staffId))
                coach = *it;
        ASSERT_NE(coach, nullptr);
        // The double click goes to the item's position, so the item has to be scrolled into view
        // first.
        athlete->treeCoachs->scrollToItem(coach);
        // Emptied before the double click, so the wait below ends on a request made by that click
        // and not on an older one.
        server().clearRequests();
        doubleClickItem(athlete->treeCoachs, athlete->treeCoachs->indexFromItem(coach));
        ASSERT_TRUE(waitUntil([&] { return !server().requests("Interface_Athlete_Info_Function").empty(); }, 5000));

        // The expected ids come straight from the database, independent of the page. A set folds
        // several periods of one athlete into a single id.
        std::set<QString> his;
        for (const devserver::DemoRow& r : devserver::demoQuery(
                 database,
                 "select AthleteID from Info_Athlete_Staff where OrgID = 'DEMO01' and StaffID = ?1 and IsInDuty <> 0",
                 {staffId}))
            his.insert(QString::fromStdString(r.at("AthleteID")));
        // The page's own filters (the school's athletes of its type) narrow them further.
        std::set<QString> listed;
        for (int i = 0; i < athlete->ListAthletes->count(); ++i) {
            const QString id = TDM::ListItemData(athlete->ListAthletes->item(i), "athleteid");
            // Tests for a subset, not equality, as the page may leave out some of his athletes.
            EXPECT_TRUE(his.count(id)) << id.toStdString() << " is not his";
            // insert reports false in second when the id is already there, which is how an athlete
            // listed twice is caught.
            EXPECT_TRUE(listed.insert(id).second) << id.toStdString() << " twice";
        }
        // An empty list would pass the loop without a single check, so at least one athlete is
        // required.
        EXPECT_FALSE(listed.empty());
    }
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join(u'|').toStdString();
}

}  // namespace
