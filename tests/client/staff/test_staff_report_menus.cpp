// The report menus: every item of the seven menus, the menu each button
// opens by function mode, the rights test on opening, and the items that
// print nothing.
#include "StaffReportTestSupport.h"

#include "../RightClickTestSupport.h"

#include <QApplication>

namespace {

// "name:tag:text" of every item in order; dashes for the plain rows.
QStringList itemsOf(QMenu* menu)
{
    // The middle part stays empty for an item without data: mStaffPaper::打印资料登记表 against
    // mCoachListSport:210:注册教练员资料清单(已申报).
    QStringList out;
    for (QAction* a : menu->actions())
        out << a->objectName() + QLatin1Char(':') + (a->data().isValid() ? a->data().toString() : QString())
                + QLatin1Char(':') + a->text();
    return out;
}

// Reads the literals as UTF-8, so the Chinese texts compare with those of the menu.
QStringList expected(std::initializer_list<const char*> rows)
{
    QStringList out;
    for (const char* r : rows)
        out << QString::fromUtf8(r);
    return out;
}

// The full text of a separator row. These rows are ordinary actions with names and texts, so they
// count in the order like the others.
const char* const D = "----------------";

}  // namespace

// Adds a way to see which menu a button opens without leaving it open for the next check.
class StaffReportMenuTest : public StaffReportTest {
protected:
    // The menu a click on the button opens, closed again; null when none.
    QMenu* opened(QPushButton* button)
    {
        button->show();
        // click() has to return while the menu is still up. A menu run with exec() would hold the
        // test here until somebody closed it.
        button->click();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // An open menu would be found again by the next call and taken for that button's.
        if (menu)
            menu->close();
        return menu;
    }
};

// Compares whole lists, so a missing, extra, renamed or moved item fails, and so does a changed
// tag.
TEST_F(StaffReportMenuTest, EveryMenuHoldsItsItemsInOrder)
{
    const QString d = QString::fromUtf8(D);
    // The tables write a separator as two dashes, and this lambda widens them to the full row. No
    // other text in the tables may hold two dashes, or it would be widened too.
    auto rows = [&](std::initializer_list<const char*> r) {
        QStringList out = expected(r);
        for (QString& s : out)
            s.replace(QStringLiteral("--"), d);
        return out;
    };
    EXPECT_EQ(itemsOf(page->pmReport), rows({"mStaffPaper::打印资料登记表", "MenuItem39::打印该用户资料档案",
                                             "MenuItem34::--", "mStaffList::列表中人员资料清单"}));
    EXPECT_EQ(itemsOf(page->pmReport_Coach),
              rows({"mCoachPaper::打印资料登记表", "mCoachTrainingList::教练员进修培训记录",
                    "mCoachPublishList::教练员学术交流记录", "mCoachAwardList::教练员奖惩记录",
                    "mCoachExamine::教练员任职考核记录", "mDeclareList_Confirm::带训运动员参赛成绩汇总表",
                    "mCoachAthleteList::带训运动员资料清单", "mAthleteFeedList::输送运动员名单", "MenuItem4::--",
                    "mCoachList::列表中教练员资料清单", "MenuItem33::--", "mCoachLog::打印教练员注册档案"}));
    EXPECT_EQ(itemsOf(page->pmReport_Judge),
              rows({"MenuItem28::打印资料登记表", "MenuItem29::列表中人员资料清单", "MenuItem30::--",
                    "mJudgeResume_Indiv::裁判员个人执裁简历清单", "MenuItem35::--", "mLog_Judge::打印裁判员注册档案"}));
    EXPECT_EQ(itemsOf(page->pmReport_User),
              rows({"mLog_Staff::打印该用户资料档案", "mListStaffLog::打印用户操作记录明细", "MenuItem45::--",
                    "mUserList::打印列表中用户清单", "MenuItem46::--", "mStaffList_Power::该类用户权限分类名单"}));
    // These items carry a number as data besides their name, so the two must stay paired when
    // items are moved.
    EXPECT_EQ(itemsOf(page->pmReport_Coach_Total),
              rows({"MenuItem48::--", "mCoachListSport:210:注册教练员资料清单(已申报)",
                    "mCoachListUnit:211:注册教练员资料清单(已审核通过)", "MenuItem51::--",
                    "mCoachTotalList1:221:注册教练统计表（已申报）", "mCoachTotalList2:222:注册教练统计表（已审核通过）",
                    "MenuItem5::--", "MenuItem31:223:注册教练统计表（本年新增已申报）",
                    "MenuItem32:224:注册教练统计表（本年新增已审核通过）"}));
    EXPECT_EQ(itemsOf(page->pmReport_Judge_Total),
              rows({"MenuItem38::--", "mListJudge_Sport:310:注册裁判员汇总名单（已申报）",
                    "mListJudge_Unit:311:注册裁判员汇总名单（已审核合格）",
                    "mListJudge_Class:312:注册裁判员汇总名单（等级分类，已审核合格）", "MenuItem43::--",
                    "mJudgeResume_Sport::本项目裁判员执裁简历汇总清单", "mJudgeScore_Sport::本项目裁判员汇总名单（按积分排序）",
                    "MenuItem47::--", "mJudgeResume_ThisYear::本项目裁判员执裁简历汇总清单（本年度）",
                    "mJudgeResume_LastYear::本项目裁判员执裁简历汇总清单（上年度）",
                    "mJudgeScore1_Sport::本项目裁判员积分排行榜（不包含无积分者）", "MenuItem53::--",
                    "MenuItem37:321:注册裁判统计表（已申报）", "MenuItem40:322:注册裁判统计表（已审核合格）",
                    "MenuItem41:326:注册裁判等级统计表（已审核合格）", "MenuItem42:323:注册裁判统计表（本年度新增申报）",
                    "MenuItem44:324:注册裁判统计表（本年度新增审核合格）"}));
    EXPECT_EQ(itemsOf(page->pmReport_UserManage),
              rows({"mProcessLog_Enroll::当日系统重要操作清单（注册类）", "mProcessLog_Games::当日系统重要操作清单（赛事类）",
                    "mProcessLog_School::当日系统重要操作清单（体校类）", "MenuItem36::--",
                    "mProcessTotal_Today::当日系统用户重要操作统计表", "mProcessTotal_Lastday::昨日系统用户重要操作统计表",
                    "mProcessTotal_Month::本月系统用户重要操作统计表", "mProcessTotal_LastMonth::上月系统用户重要操作统计表",
                    "mProcessTotal_Year::本年度系统用户重要操作统计表", "mProcessTotal_Lastyear::上年度系统用户重要操作统计表",
                    "mProcessTotal_fouryears::近四年系统用户重要操作统计表(注册类)", "MenuItem49::--",
                    "mLoginToday::当日用户登录日志清单", "mLoginMonth::近期用户登录日志清单"}));
}

// Sets only FunctionMode before the clicks, so the choice of menu must be made at the click and
// not when the page is opened.
TEST_F(StaffReportMenuTest, EachButtonOpensTheMenuOfTheMode)
{
    struct Row {
        int mode;
        QMenu* record;
        QMenu* total;
    };
    // A null stands for no menu. Modes 3 and 10 have only the record menu, and mode 23 has
    // neither, though its list has a menu of its own.
    const Row rows[] = {
        {0, page->pmReport_User, page->pmReport_UserManage},  {9, page->pmReport_User, page->pmReport_UserManage},
        {1, page->pmReport_Coach, page->pmReport_Coach_Total}, {7, page->pmReport_Coach, page->pmReport_Coach_Total},
        {3, page->pmReport_Coach, nullptr},                    {2, page->pmReport_Judge, page->pmReport_Judge_Total},
        {8, page->pmReport_Judge, page->pmReport_Judge_Total}, {10, page->pmReport, nullptr},
        {23, nullptr, nullptr},
    };
    for (const Row& r : rows) {
        page->FunctionMode = r.mode;
        EXPECT_EQ(opened(page->btnReport), r.record) << "record button, mode " << r.mode;
        EXPECT_EQ(opened(page->btnReportTotal), r.total) << "statistics button, mode " << r.mode;
    }
}

// opened() is no help here, since it closes the menu before the position can be read.
TEST_F(StaffReportMenuTest, TheMenuOpensBesideTheButton)
{
    page->FunctionMode = 1;
    page->btnReportTotal->show();
    page->btnReportTotal->click();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // ASSERT, because the lines below use the pointer and would crash on a null.
    ASSERT_EQ(menu, page->pmReport_Coach_Total);
    // The point is 40 right of and 20 below the button's top left corner, turned into screen
    // coordinates.
    EXPECT_EQ(menu->pos(), page->btnReportTotal->mapToGlobal(QPoint(40, 20)));
    menu->close();
}

// Goes through three roles and four powers on one page, so items must reappear as well as
// disappear: role 20 with power 9 shows them, and role 22 with power 5 right after hides them
// again.
TEST_F(StaffReportMenuTest, RightsBoundItemsFollowRoleAndPowerAtEachOpening)
{
    const char* const coach[] = {"mCoachListSport", "mCoachListUnit"};
    const char* const judge[] = {"mListJudge_Sport",      "mListJudge_Unit",       "mListJudge_Class",
                                 "mJudgeResume_Sport",    "mJudgeScore_Sport",     "mJudgeResume_ThisYear",
                                 "mJudgeResume_LastYear", "mJudgeScore1_Sport"};
    // Statistics items that stay visible under each role and power tried here.
    const char* const always[] = {"mCoachTotalList1", "mCoachTotalList2", "MenuItem31", "MenuItem32", "MenuItem37",
                                  "MenuItem40",       "MenuItem41",       "MenuItem42", "MenuItem44"};
    for (int role : {20, 22, 27}) {
        for (int power : {5, 6, 7, 9}) {
            DM->Login.userflag = role;
            DM->Login.userpower = power;
            // The limit lies between 5 and 6. Role 22 with power 6 sees the items, with power 5 it
            // does not, and role 27 does not even with 9.
            const bool shown = role != 27 && power >= 6;
            // Opening the record menus runs the test on the statistics menus' items.
            page->FunctionMode = 1;
            opened(page->btnReport);
            page->FunctionMode = 2;
            opened(page->btnReport);
            for (const char* n : coach)
                EXPECT_EQ(action(n)->isVisible(), shown) << n << " role " << role << " power " << power;
            for (const char* n : judge)
                EXPECT_EQ(action(n)->isVisible(), shown) << n << " role " << role << " power " << power;
            for (const char* n : always)
                EXPECT_TRUE(action(n)->isVisible()) << n;
        }
    }
    // The record menus' own items are never touched.
    for (QMenu* m : {page->pmReport_Coach, page->pmReport_Judge})
        for (QAction* a : m->actions())
            EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
}

// The dashes cannot be chosen; the two items without a paper say so.
TEST_F(StaffReportMenuTest, PlainItemsPrintNothing)
{
    // A coach with a sport is shown and listed, so the silence of these items cannot come from a
    // missing choice.
    state(1, 23, {"S0201"}, "S0201", "孙国强", "篮球");
    QStringList said;
    for (QMenu* m : {page->pmReport, page->pmReport_Coach, page->pmReport_Judge, page->pmReport_User,
                     page->pmReport_Coach_Total, page->pmReport_Judge_Total, page->pmReport_UserManage})
        for (QAction* a : m->actions()) {
            // Separators are known by their text, not by their name, since names like MenuItem31
            // belong to real items too.
            const bool dashes = a->text().startsWith(QStringLiteral("--"));
            EXPECT_EQ(a->isEnabled(), !dashes) << a->objectName().toStdString();
            if (dashes || a->objectName() == "mCoachAwardList" || a->objectName() == "mCoachExamine") {
                a->trigger();
                // Collects the expected message once for each item without a paper, so the
                // comparison at the end also proves that the separators said nothing.
                if (!dashes)
                    said << u8("该报表暂未提供！");
            }
        }
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(DialogService::ShownTexts(), said);
}

// In the judges' resume mode the list's menu acts on the row right-clicked,
// not on the one shown before. In the other modes the list has no menu, and a
// right-click there changes nothing: no row picked, no record shown, no
// refusal of an unsaved new record.
TEST_F(StaffReportMenuTest, TheListMenuOfTheJudgeModeActsOnTheRowRightClicked)
{
    // The lambdas reach the page through this at each call, so they still work after the page is
    // replaced further down.
    auto row = [this](int r) { return page->ListAthletes->model()->index(r, 0); };
    auto staffOf = [this](int r) { return TDM::ListItemData(page->ListAthletes->item(r), "staffid"); };
    // Rows 0 and 1 are both needed, one shown and one to right-click, so fewer than two results
    // stop the test.
    auto query = [this] {
        PageDrive::click(page->btnQuery);
        return page->ListAthletes->count() >= 2;
    };

    // open() takes the staff type first and the mode second, the reverse of state().
    open(27, 23, false);
    ASSERT_TRUE(query());
    leftClickItem(page->ListAthletes, row(0));
    ASSERT_EQ(page->ShownStaffId, staffOf(0));
    // Throws away what was recorded so far, so that the count below covers the chosen item alone.
    calls();
    rightClickItem(page->ListAthletes, row(1));
    QMenu* menu = openedMenu();
    ASSERT_EQ(menu, page->pmReport_Judge);
    // The record has to change with the right-click itself, before an item is chosen, because the
    // report prints the shown person.
    EXPECT_EQ(page->ShownStaffId, staffOf(1));
    ASSERT_TRUE(chooseMenuItem(menu, action("MenuItem28")));
    const auto made = calls();
    ASSERT_EQ(made.size(), 1u);
    // The staff id is the third argument of this report; row 1 proves that the earlier row 0 was
    // not printed.
    EXPECT_EQ(made[0].args.value(2), staffOf(1));

    struct NoMenu {
        int staffType;
        int mode;
        bool adds;  // the mode's 添加人员资料 opens a new record
    };
    // One mode with an add button and one without. The second ends after the plain right-click.
    for (const NoMenu& c : {NoMenu{27, 2, true}, NoMenu{-40, 0, false}}) {
        SCOPED_TRACE(c.mode);
        // A fresh page for each mode, so neither the open menu nor the shown record of the
        // previous one can affect the result.
        page = std::make_unique<TFrmStaff>();
        page->resize(1500, 950);
        page->show();
        open(c.staffType, c.mode, true);
        ASSERT_TRUE(query());
        leftClickItem(page->ListAthletes, row(0));
        ASSERT_EQ(page->ShownStaffId, staffOf(0));
        // Query and left click have already asked the server; after clearing, a single request
        // would mean that the right-click loaded something.
        server().clearRequests();
        DialogService::ClearShownTexts();
        rightClickItem(page->ListAthletes, row(1));
        EXPECT_EQ(openedMenu(), nullptr);
        EXPECT_EQ(page->ListAthletes->currentRow(), 0);
        EXPECT_EQ(page->ShownStaffId, staffOf(0));
        EXPECT_TRUE(server().requests().empty());

        if (!c.adds)
            continue;
        // A new record being typed: the right-click is no attempt to leave it.
        PageDrive::click(page->btnAddStaff);
        ASSERT_TRUE(page->EditState->NewRecord());
        // Remembers whichever row is current after adding, instead of assuming row 0.
        const int marked = page->ListAthletes->currentRow();
        rightClickItem(page->ListAthletes, row(1));
        EXPECT_EQ(openedMenu(), nullptr);
        EXPECT_EQ(page->ListAthletes->currentRow(), marked);
        EXPECT_TRUE(page->EditState->NewRecord());
        // A refusal would show up as a text here; the texts found are printed on failure.
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    }
}
