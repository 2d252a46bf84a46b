// A sports school's team side: the team menu's items and opening rule, the
// side buttons that mirror it, and the coach tree's clicks and double-clicks
// (current sport, chosen coach, plan reload, query, tab), on the demo
// database as the training-base school's manager.
#include "AthleteDemoSupport.h"

#include "DataModule_TreeBuild.h"
#include "Interface_Function.h"

#include <QContextMenuEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdlib>

using devserver::Role;

namespace {

// The helpers drive the real page with mouse events and read the outcome from two places: the
// page's own fields and the server's request log. A test calls openTeamPage first, since the tree
// helpers need an expanded tree and the counts need an empty log. Several helpers use ASSERT
// macros, which leave the helper alone and not the calling test.
class AthleteTeamMenuTest : public AthleteSchoolDemoFixture {
protected:
    // As the main window opens a training-base school's function.
    void openTeamPage(int code, int orgFunction = 6)
    {
        logInAsSchoolUser(orgFunction);
        page->SetAthleteContext(30, "S0002", 12, 0, QString(), false, true, false, code, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(6);
        page->OpenAthletePage(nullptr);
        // Rows under a collapsed parent have no rectangle, so clickTree could not aim at a group
        // or a coach without this.
        page->treeCoachs->expandAll();
        // Opening the page sends requests of its own. Emptying the log and the shown texts last
        // means later counts hold just what the test's own actions caused; a test that reopens the
        // page in a loop starts from zero on each pass.
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    // The tree's item whose text begins so.
    QTreeWidgetItem* treeItem(const char* text) const
    {
        // The iterator walks the tree from the top down, parents before children, so the first
        // match wins when several items begin with the same text.
        for (QTreeWidgetItemIterator it(page->treeCoachs); *it; ++it)
            if ((*it)->text(0).startsWith(u8(text)))
                return *it;
        // ASSERT macros need a void function, so the failure is recorded by hand. The null
        // returned then stops clickTree at its first assertion.
        ADD_FAILURE() << text << " is not in the tree";
        return nullptr;
    }

    // Gives the first item of that level in tree order, for tests where the item's text does not
    // matter.
    QTreeWidgetItem* treeLevel(int level) const
    {
        for (QTreeWidgetItemIterator it(page->treeCoachs); *it; ++it)
            if (TreeBuild::ItemLevel(*it) == level)
                return *it;
        ADD_FAILURE() << "no item at level " << level;
        return nullptr;
    }

    void clickTree(QTreeWidgetItem* item, bool twice)
    {
        ASSERT_TRUE(item);
        QTreeWidget* tree = page->treeCoachs;
        // The item's rectangle is in viewport coordinates and moves with scrolling, so it is read
        // after the scroll. The other way round, the click could land on another row or outside
        // the viewport.
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        // The plain click is sent for a double-click too, so the page has already handled a click
        // on the item when the double-click arrives. A test that must see the double-click alone
        // cannot use this helper.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }

    // Copies the matching requests in the log's order, so front() is the earliest and back() the
    // latest since the log was last cleared.
    std::vector<devserver::RecordedRequest> titledIn(const char* method, const char* functitle)
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : server().requests(method))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    // A running total since the last clearRequests, not the loads of the latest click.
    std::size_t planLoads() { return titledIn("Interface_School_Athlete_Function", "trainingplan").size(); }

    // btnTeamManage shown at the first place of its row, alone there.
    bool teamButtonFirst() const
    {
        QPushButton* team = page->btnTeamManage;
        // isVisibleTo asks whether the button would show if its parent did. isVisible would be
        // false whenever another tab is in front, as after a double-click that opens the tests or
        // the plans.
        if (!team->isVisibleTo(team->parentWidget()) || team->x() != 4)
            return false;
        // Only siblings are compared, because their geometry shares the team button's coordinates.
        // A hidden button may keep the same place; a shown one that overlaps makes the answer
        // false.
        for (QAbstractButton* b :
             team->parentWidget()->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (b != team && b->isVisibleTo(team->parentWidget()) && b->geometry().intersects(team->geometry()))
                return false;
        return true;
    }

    // Leaves the menu open: the caller has to close it or choose an item. The team button must
    // already be offered, which in these tests follows from choosing a group or a coach in the
    // tree.
    void openTeamMenu()
    {
        page->TabControl1->setCurrentWidget(page->tbEntry);
        ASSERT_TRUE(page->btnTeamManage->isVisible());
        click("btnTeamManage");
        ASSERT_TRUE(waitUntil([&] { return page->pmTeamManage->isVisible(); }, 2000));
    }
};

// The seven items before the menu's first separator, whose visibility the tests compare with the
// organisation's function type.
const char* const kEntryItems[] = {"mSportLevel",    "mTraining_Nation", "mTraining_Out",      "mGame_Out",
                                   "mTraining_From", "mVactionRequest",  "mAthlete_GameResult"};

TEST_F(AthleteTeamMenuTest, TheTeamMenuHoldsItsItemsInTheFormsOrder)
{
    QStringList items;
    // Separators are written as "-" beside their object name, so a moved separator breaks the
    // comparison just as a moved item does.
    for (QAction* a : page->pmTeamManage->actions())
        items << a->objectName() + u'=' + (a->isSeparator() ? QStringLiteral("-") : a->text());
    const QStringList expected {"mSportLevel=" + u8("运动等级申报"),
                                "mTraining_Nation=" + u8("国家队集训登记"),
                                "mTraining_Out=" + u8("外训计划登记"),
                                "mGame_Out=" + u8("年度赛事计划登记"),
                                "mTraining_From=" + u8("外来训练单位登记"),
                                "mVactionRequest=" + u8("赛后调整休假安排"),
                                "mAthlete_GameResult=" + u8("运动员参赛成绩登记"),
                                "MenuItem31=-",
                                "mAthleteTotal_Training=" + u8("打印国家队集训人员名单"),
                                "mList_GameTraining=" + u8("打印年度备战阵容汇总表"),
                                "mTotalGame_Out=" + u8("打印年度赛事计划汇总表"),
                                "mTotalTraining_Out=" + u8("打印年度外训计划汇总表"),
                                "mTotal_TrainingFrom=" + u8("打印外来训练单位登记清单"),
                                "MenuItem35=-",
                                "mResultCert=" + u8("打印运动员成绩证明"),
                                "MenuItem34=-",
                                "mLevelTotal_This=" + u8("打印本年度等级申请汇总表"),
                                "mResultTotal_This=" + u8("打印本年度成绩汇总表"),
                                "MenuItem32=-",
                                "mLevelTotal_Last=" + u8("打印上年度等级申请汇总表"),
                                "mResultTotal_Last=" + u8("打印上年度成绩汇总表")};
    EXPECT_EQ(items, expected);
}

// The entry items by the organisation's function type, the page's function
// code, its edit mode and the user's power; the print items stay as they are.
TEST_F(AthleteTeamMenuTest, TheEntryItemsFollowTheOrganisationTheFunctionAndTheMode)
{
    struct Case {
        int orgFunction;
        int code;
        int editMode;
        int power;
        bool shown;
        bool enabled;
    };
    // The rows differ in one or two values to isolate the rule. Power counts in edit mode 4, where
    // 8 leaves the items shown but disabled and 9 enables them; in mode 3 even power 0 is enough.
    // Function code 35 or organisation type 2 hides the items although power is 9.
    const Case cases[] = {
        {6, 12, 3, 9, true, true}, {6, 12, 3, 0, true, true},  {6, 12, 4, 8, true, false},
        {6, 12, 4, 9, true, true}, {6, 35, 3, 9, false, true}, {2, 12, 3, 9, false, true},
    };
    openTeamPage(12);
    // With the school itself chosen the team button is not offered, so a group is clicked before
    // the menu can be opened.
    clickTree(treeItem("水上训练中心"), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "orgfunctype " << c.orgFunction << ", code " << c.code << ", edit mode "
                                        << c.editMode << ", power " << c.power);
        // All four values are set on every pass, before the menu opens, so nothing carries over
        // from the previous row and the opening sees the new state.
        DM->Login.orgfunctype = c.orgFunction;
        DM->Login.userpower = c.power;
        page->PageFunctionCode = c.code;
        page->PageEditMode = c.editMode;
        openTeamMenu();
        for (const char* name : kEntryItems) {
            QAction* item = page->pmTeamManage->findChild<QAction*>(name);
            EXPECT_EQ(item->isVisible(), c.shown) << name;
            // Qt reports a hidden action disabled.
            if (c.shown)
                EXPECT_EQ(item->isEnabled(), c.enabled) << name;
        }
        // One item from each of three print sections stands for the rest. They are checked in the
        // hidden and disabled cases too, where a rule applied to the whole menu would show up.
        for (const char* name : {"mAthleteTotal_Training", "mResultCert", "mResultTotal_Last"}) {
            QAction* item = page->pmTeamManage->findChild<QAction*>(name);
            EXPECT_TRUE(item->isVisible() && item->isEnabled()) << name;
        }
        page->pmTeamManage->close();
    }
}

// The result tree's menu sets the team menu's items by the same rule.
TEST_F(AthleteTeamMenuTest, TheResultTreesMenuSetsTheTeamMenuToo)
{
    openTeamPage(31);
    DM->Login.userpower = 9;
    // Type 2 comes first so that the items are hidden and then have to come back for type 6; a
    // rule that could only hide them would fail on the second pass.
    for (int orgFunction : {2, 6}) {
        SCOPED_TRACE(orgFunction);
        DM->Login.orgfunctype = orgFunction;
        QTreeWidget* tree = page->treeCoachs;
        const QPoint at(20, 10);
        // The event carries the position twice, in the viewport's coordinates and on the screen.
        // sendEvent delivers it at once, with no mouse press before it.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &menu);
        ASSERT_TRUE(waitUntil([&] { return page->pmReport_School_GameResult->isVisible(); }, 2000));
        // The team menu is never opened here. An action keeps its own visible flag, so the flag
        // can be read while its menu is closed.
        for (const char* name : kEntryItems)
            EXPECT_EQ(page->pmTeamManage->findChild<QAction*>(name)->isVisible(), orgFunction == 6) << name;
        page->pmReport_School_GameResult->close();
    }
}

TEST_F(AthleteTeamMenuTest, TheSideButtonsStandInOneColumnAboveTheDropBox)
{
    openTeamPage(35);
    ASSERT_TRUE(page->plTeamButtons->isVisible());
    const std::pair<const char*, const char*> buttons[]
        = {{"gbtnTraining", "国家集训登记"}, {"Button1", "外训计划登记"},         {"Button2", "年度赛事计划"},
           {"Button3", "外来训练登记"},      {"btnGameTraining", "备战阵容申报"}, {"Button5", "赛后休假安排"},
           {"Button6", "运动等级申报"},      {"Button7", "参赛成绩登记"}};
    // Marks that no button has been measured yet: the first one has no neighbour above it to
    // compare with.
    int top = -1;
    for (auto [name, text] : buttons) {
        SCOPED_TRACE(name);
        auto* b = control<QPushButton>(name);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(b->text(), u8(text));
        EXPECT_EQ(b->size(), QSize(100, 45));
        EXPECT_GE(b->width(), b->sizeHint().width()) << "the caption is clipped";
        // Positions are taken relative to the panel, so they stay comparable whatever widget
        // directly holds a button.
        const QPoint at = b->mapTo(page->plTeamButtons, QPoint(0, 0));
        // The step equals the button height checked above, so the column has neither gaps nor
        // overlaps: a first button at y 10 puts the second at 55 and the third at 100.
        if (top >= 0)
            EXPECT_EQ(at.y(), top + 45);
        top = at.y();
    }
    // The drop box the imports put on the panel stays below, uncovered.
    QWidget* grid = page->GridLayout1;
    EXPECT_TRUE(page->DropTarget2->isVisible());
    // QRect::bottom() is top + height - 1: a grid at 0 with height 360 ends at 359, and a box
    // starting at 360 passes.
    EXPECT_GE(page->DropTarget2->y(), grid->geometry().bottom());
    // Pictures are saved only when the variable is set; its value is the path of the window's
    // picture. The second name is appended to the whole path, so "team.png" gives
    // "team.png-menu.png".
    if (const char* shot = std::getenv("TEAM_MENU_SHOT")) {
        clickTree(treeItem("水上训练中心"), true);
        openTeamMenu();
        page->window()->grab().save(QString::fromLocal8Bit(shot));
        page->pmTeamManage->close();
        // The other functions of the school offer the entry items too.
        page->PageFunctionCode = 12;
        // The menu was closed and is opened again because its items follow the function code at
        // opening; with 35 the entry items were hidden.
        openTeamMenu();
        page->pmTeamManage->grab().save(QString::fromLocal8Bit(shot) + "-menu.png");
    }
}

// A side button does what its team-menu item does.
TEST_F(AthleteTeamMenuTest, EachSideButtonOpensWhatItsMenuItemOpens)
{
    struct Case {
        const char* button;
        const char* item;  // none: the button alone
        // A pointer to member, since the table is built without naming a page object; it is
        // applied to the open page when the result is compared.
        QWidget* TFrmAthlete::*tab;
        // 0 means the plan type is not checked for this row.
        int planType;
        // Null means that no dialog text may appear at all.
        const char* message;
    };
    const Case cases[] = {
        {"gbtnTraining", "mTraining_Nation", &TFrmAthlete::tabTraining, 0, nullptr},
        {"Button1", "mTraining_Out", &TFrmAthlete::tabTrainingGame, 1, nullptr},
        {"Button2", "mGame_Out", &TFrmAthlete::tabTrainingGame, 2, nullptr},
        {"Button3", "mTraining_From", &TFrmAthlete::tabTrainingGame, 3, nullptr},
        {"btnGameTraining", nullptr, &TFrmAthlete::tabGameTraining, 0, nullptr},
        {"Button5", "mVactionRequest", &TFrmAthlete::tbEntry, 0, "暂未提供"},
        {"Button6", "mSportLevel", &TFrmAthlete::tabLevel, 0, nullptr},
        {"Button7", "mAthlete_GameResult", &TFrmAthlete::tabGameResult, 0, nullptr},
    };
    openTeamPage(35);
    // A coach's athletes listed, the first one shown; the team menu offers its entry items
    // outside function 35, so the page goes on as a school's team work.
    clickTree(treeItem("周文斌"), true);
    // Both conditions are preconditions of the loop: without a listed and chosen athlete, the
    // buttons would be tried in a different state from the one meant here.
    ASSERT_GT(page->ListAthletes->count(), 0);
    ASSERT_FALSE(page->CurrentAthlete.athleteid.isEmpty());
    page->PageFunctionCode = 12;
    for (const Case& c : cases) {
        // Seven of the eight rows run twice, by button and by menu item, and btnGameTraining once,
        // which makes 15 passes.
        for (bool fromMenu : {false, true}) {
            if (fromMenu && !c.item)
                continue;
            SCOPED_TRACE(testing::Message() << (fromMenu ? c.item : c.button));
            // Tab, plan type and texts are reset before each action. Button1 leaves the plan tab
            // open with type 1, so without the reset its menu item would pass even if it did
            // nothing.
            page->TabControl1->setCurrentWidget(page->tbEntry);
            page->TeamPlanType = 0;
            DialogService::ClearShownTexts();
            if (fromMenu) {
                openTeamMenu();
                clickMenuItem(page->pmTeamManage, c.item);
            } else {
                click(c.button);
            }
            EXPECT_EQ(page->TabControl1->currentWidget(), page.get()->*c.tab);
            if (c.planType)
                EXPECT_EQ(page->TeamPlanType, c.planType);
            EXPECT_EQ(DialogService::ShownTexts(), c.message ? QStringList {u8(c.message)} : QStringList());
        }
    }
}

// Click and double-click on each level: the current sport, the chosen coach,
// the plan reload while the plan tab is active, the athlete query, the tab and
// the team button.
TEST_F(AthleteTeamMenuTest, TheCoachTreeNarrowsThePageToAGroupOrACoach)
{
    struct Case {
        const char* why;
        int code;
        const char* item;  // the text the tree item begins with; none: the school
        bool twice;
        bool onPlans;     // the plan tab active before
        bool noAthletes;  // the query answers no athlete
        const char* sport;
        // The expected CoachFilter. A double-clicked group gives "XX" with an empty name, while a
        // single click on it leaves both empty.
        const char* coach;
        const char* coachName;
        std::size_t plans;
        bool queried;
        QWidget* TFrmAthlete::*tab;
        bool teamButton;
        const char* opened;  // the opener's load, by its functitle
    };
    // A single click sets the sport and the coach but sends no athlete query and keeps the tab. A
    // double-click queries, and reloads the plans if their tab was active. Function 37 then stays
    // on the plans, while 35 goes to the entry tab and offers the team button.
    const Case cases[] = {
        {"a click on the school", 35, nullptr, false, false, false, "", "", "", 0, false, &TFrmAthlete::tbEntry, false,
         nullptr},
        {"a click on a group", 35, "水上训练中心", false, true, false, "水上训练中心", "", "", 0, false,
         &TFrmAthlete::tabTrainingGame, true, nullptr},
        {"a click on a coach, no athlete listed", 35, "吴建峰", false, false, false, "水上训练中心", "S0102", "吴建峰",
         0, false, &TFrmAthlete::tbEntry, true, nullptr},
        {"a double-click on a group on the plan tab", 35, "水上训练中心", true, true, false, "水上训练中心", "XX", "",
         1, true, &TFrmAthlete::tbEntry, true, nullptr},
        {"a double-click on a group elsewhere", 35, "田径训练中心", true, false, false, "田径训练中心", "XX", "", 0,
         true, &TFrmAthlete::tbEntry, true, nullptr},
        {"a double-click on a coach on the plan tab", 37, "吴建峰", true, true, false, "水上训练中心", "S0102",
         "吴建峰", 1, true, &TFrmAthlete::tabTrainingGame, false, nullptr},
        {"a double-click on a coach with no athletes", 35, "吴建峰", true, false, true, "水上训练中心", "S0102",
         "吴建峰", 0, true, &TFrmAthlete::tbEntry, true, nullptr},
        {"code 33 opens the tests", 33, "周文斌", true, false, false, "田径训练中心", "S0101", "周文斌", 0, true,
         &TFrmAthlete::tabTestResult, false, "testresultlist"},
        {"code 34 opens the medical records", 34, "周文斌", true, false, false, "田径训练中心", "S0101", "周文斌", 0,
         true, &TFrmAthlete::tabMedical, false, "medicallist"},
        {"code 32 opens the courses", 32, "周文斌", true, false, false, "田径训练中心", "S0101", "周文斌", 0, true,
         &TFrmAthlete::tabCultrueResult, false, nullptr},
        {"code 26 opens the culture tests", 26, "周文斌", true, false, false, "田径训练中心", "S0101", "周文斌", 0,
         true, &TFrmAthlete::tabCultureResult_Enroll, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case reopens the page, so the sport, the coach and the request log of the previous
        // case do not leak into it.
        openTeamPage(c.code);
        ASSERT_TRUE(page->treeCoachs->isVisible());
        page->TabControl1->setCurrentWidget(c.onPlans ? page->tabTrainingGame : page->tbEntry);
        // A value other than 0, so that the reload's "mode" below can be seen to come from the
        // page's plan type.
        page->TeamPlanType = 2;
        // The empty answer serves one request, so it is queued after the page has opened and
        // directly before the click whose query it is meant for.
        if (c.noAthletes)
            server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "athletelist");
        clickTree(c.item ? treeItem(c.item) : page->treeCoachs->topLevelItem(0), c.twice);
        EXPECT_EQ(page->GroupSport, u8(c.sport));
        EXPECT_EQ(page->CoachFilter, u8(c.coach));
        EXPECT_EQ(page->CoachName, u8(c.coachName));
        const auto plans = titledIn("Interface_School_Athlete_Function", "trainingplan");
        // Zero is checked as strictly as one: a click on a group with the plan tab active must not
        // reload. The loop below then has nothing to run over.
        ASSERT_EQ(plans.size(), c.plans);
        for (const auto& r : plans) {
            EXPECT_EQ(r.value("mode"), "2");
            EXPECT_EQ(r.value("sport"), c.sport);
            EXPECT_EQ(r.value("resultyear"), "");
        }
        const auto queries = titledIn("Interface_Athlete_Info_Function", "athletelist");
        EXPECT_EQ(queries.size(), c.queried ? 1u : 0u);
        // "XX" stands for no single coach, so there is no staff number to look for in a group's
        // query; the group's own condition is checked in the next test.
        if (c.queried && std::string(c.coach) != "XX")
            EXPECT_NE(queries.front().value("queryaddon").find(std::string("StaffID='") + c.coach + "'"),
                      std::string::npos);
        EXPECT_EQ(page->TabControl1->currentWidget(), page.get()->*c.tab);
        EXPECT_EQ(teamButtonFirst(), c.teamButton);
        // The medical list is loaded through the athlete interface and the test results through
        // the school interface, so the method depends on the code.
        if (c.opened)
            EXPECT_FALSE(
                titledIn(c.code == 34 ? "Interface_School_Athlete_Function" : "Interface_School_Function", c.opened)
                    .empty());
    }
}

// The school's manager coaches no group: a group double-clicked in the
// school's tree lists that group's athletes of the school all the same.
TEST_F(AthleteTeamMenuTest, AGroupDoubleClickedByTheSchoolsManagerListsItsAthletes)
{
    openTeamPage(35);
    // States the situation under test: a login that is a school coach would not exercise the
    // manager's path.
    ASSERT_FALSE(DM->Login.isschoolcoach);
    clickTree(treeItem("田径训练中心"), true);
    const auto queries = titledIn("Interface_Athlete_Info_Function", "athletelist");
    ASSERT_EQ(queries.size(), 1u);
    const std::string addon = queries[0].value("queryaddon");
    // "1=2" is never true, so a query holding it would list nobody.
    EXPECT_EQ(addon.find("1=2"), std::string::npos) << addon;
    // The group name must be tied to the school in the same condition, and the athletes themselves
    // to the school as well; the name alone would not limit the list to this school.
    EXPECT_NE(addon.find("d.schoolid='SCH01' and e.GroupName='田径训练中心'"), std::string::npos) << addon;
    EXPECT_NE(addon.find("a.Schoolid='SCH01'"), std::string::npos) << addon;
    ASSERT_GT(page->ListAthletes->count(), 0) << page->lbAthleteCounts->text().toStdString();
    for (int i = 0; i < page->ListAthletes->count(); ++i)
        EXPECT_TRUE(TDM::ListItemDetail(page->ListAthletes->item(i)).startsWith(u8("田径")))
            << TDM::ListItemDetail(page->ListAthletes->item(i)).toStdString();
    EXPECT_FALSE(page->CurrentAthlete.athleteid.isEmpty());
}

// The last double-clicked sport is "XX" after a load: the first double-click
// reloads even for the sport already current; a second coach of the same
// group does not reload again.
TEST_F(AthleteTeamMenuTest, ThePlansFollowAChangedGroupSportOnly)
{
    openTeamPage(37);
    page->TeamPlanType = 1;
    // The page already holds the sport of the first coach's group, so a reload on the first
    // double-click shows that the comparison is not made with this field.
    page->GroupSport = u8("水上训练中心");
    page->TabControl1->setCurrentWidget(page->tabTrainingGame);
    clickTree(treeItem("吴建峰"), true);
    // The counts are cumulative: 1 after the first coach, still 1 after the second of the same
    // group, 2 once the coach of another group is chosen.
    EXPECT_EQ(planLoads(), 1u);
    clickTree(treeItem("郑光明"), true);
    EXPECT_EQ(planLoads(), 1u);
    clickTree(treeItem("周文斌"), true);
    EXPECT_EQ(planLoads(), 2u);
    // The latest load must carry the new group, not the one that was current before the
    // double-click.
    EXPECT_EQ(titledIn("Interface_School_Athlete_Function", "trainingplan").back().value("sport"), "田径训练中心");
}

TEST_F(AthleteTeamMenuTest, TheCoachTreeOffersTheCoachTrainingAndSaysHowToUseIt)
{
    openTeamPage(12);
    EXPECT_EQ(page->lbLeft_Coach->text(), u8(" 双击教练员姓名查询该教练员带训的运动员名单"));
    QTreeWidgetItem* coach = treeItem("吴建峰");
    // The context menu event below is sent by itself and selects nothing through a mouse press, so
    // the coach is chosen with a real click beforehand.
    clickTree(coach, false);
    QTreeWidget* tree = page->treeCoachs;
    const QPoint at = tree->visualItemRect(coach).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &menu);
    clickMenuItem(page->pmReport_School_Coach, "mTraining_Coach");
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabTraining);
    EXPECT_EQ(page->TrainingPersonKind, 1);
}

// Function code 31: the tree lists a school's results by year, class and game.
TEST_F(AthleteTeamMenuTest, TheResultTreeListsAGameOnAClickAndChoosesItOnADoubleClick)
{
    openTeamPage(31, 2);
    // Recognises the listing of a game by its SQL condition. It scans the whole log since the last
    // clearing, so its answer stays true once a game has been listed.
    auto listed = [&] {
        for (const auto& r : server().requests("APP_Open_Sql"))
            if (r.sqlText.find("GameName=") != std::string::npos)
                return true;
        return false;
    };
    // A level above the games: the click must neither query a game nor leave a game name behind.
    clickTree(treeLevel(2), false);
    EXPECT_FALSE(listed());
    EXPECT_TRUE(page->ResultTreeGameName.isEmpty());

    // The page keeps the level of the game nodes in CoachTreeKind, so the test does not fix the
    // tree's depth itself.
    QTreeWidgetItem* game = treeLevel(page->CoachTreeKind);
    ASSERT_TRUE(game);
    const QString name = TreeBuild::NodeText(game, "gamename");
    clickTree(game, false);
    EXPECT_TRUE(listed());
    EXPECT_EQ(page->ResultTreeGameName, name);
    // One matching request is enough. The year is read from the page after the click and quoted by
    // the program's own function, so the text matches the form in which the query was built.
    bool byYear = false;
    for (const auto& r : server().requests("APP_Open_Sql"))
        byYear = byYear
            || r.sqlText.find(" and left(GameDate,4)=" + TInterfaceFunc::QuotedSql(page->ResultTreeYear).toStdString())
                != std::string::npos;
    EXPECT_TRUE(byYear);

    // The click has already set the name and logged a listing; both are wiped so that what follows
    // can come from the double-click alone.
    server().clearRequests();
    page->ResultTreeGameName.clear();
    // Sent directly instead of through clickTree, whose plain click would list the game and make
    // the last check fail.
    QTest::mouseDClick(page->treeCoachs->viewport(), Qt::LeftButton, {},
                       page->treeCoachs->visualItemRect(game).center());
    EXPECT_EQ(page->ResultTreeGameName, name);
    EXPECT_FALSE(listed());
}

}  // namespace
