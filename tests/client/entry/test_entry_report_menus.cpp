// The entry page's report menus against the stand-in and the recording report
// library: every item as the form defines it and what choosing it reaches,
// which menu each control pops, the sport menu's rule, and the server's
// own entry documents.
#include "EntryTestSupport.h"
#include "ReportRecorderTest.h"
#include "../RightClickTestSupport.h"

#include "../../libs/common/ReportCallRecord.h"
#include "ShellOpen.h"
#include "WaitUntil.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QUrl>

class EntryMenusTest : public ReportRecorderTest<EntryTest> {
protected:
    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp, so the base one has to be called by hand
        // here, and likewise TearDown below.
        ReportRecorderTest::SetUp();
        ShellOpen::UseScript(true);
        // The opened list is reached through static calls and so outlives a single test. Without
        // this, an address opened by an earlier test would show up in the exact list comparisons
        // of the document tests.
        ShellOpen::ClearOpened();
        // Documents from the server are expected below this folder, so the tests can read back the
        // written file and look for leftovers without touching the user's own Documents.
        DM->DocumentsFolder = filePath("Documents");
    }

    void TearDown() override
    {
        // Undone in reverse order of SetUp, before the base takes its own parts down.
        ShellOpen::UseScript(false);
        ReportRecorderTest::TearDown();
    }

    // The page opened by the main window's way for this role, mode and data set.
    void open(int role, int mode, int dataSet)
    {
        // The role goes to two places, the login data here and the page's context below. The login
        // is set before the page is made, so code that reads it during construction sees the new
        // role too.
        DM->Login.userflag = role;
        // The new page is built before the old one is destroyed, and pointers to the old page's
        // menus, actions or list items dangle from here on. Fetch them again after each open().
        page = std::make_unique<TFrmEntry>();
        // Modes 2 and 3 are the judge openings and take their own context call; the other modes
        // used here, 0 and 1, take the athlete entry one.
        if (mode == 2 || mode == 3)
            page->SetJudgeEntryContext(role, "S0001", 0, QString(), mode, dataSet, 0);
        else
            page->SetEntryContext(role, "S0001", 0, QString(), mode, dataSet);
        // The context must be in place before the page is opened. By the time this function
        // returns, TitleMenu and SportsMenu are expected to be filled in.
        page->OpenEntryPage(0);
        page->show();
    }

    // A right click on the control; the page's menu that opened, if any.
    QMenu* rightClick(QWidget* target)
    {
        // A menu still showing from an earlier click would be taken for the one this click opened,
        // so they are all hidden first.
        for (QMenu* m : menus())
            m->hide();
        // The event needs the same point twice, in the target's own coordinates and in screen
        // coordinates. (4, 4) lies just inside the corner of the target.
        const QPoint at(4, 4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        // The event is delivered directly and synchronously, with no mouse press before it, so
        // this helper tests which menu pops and not how a press changes the selection.
        QApplication::sendEvent(target, &event);
        QCoreApplication::processEvents();
        // Stays null when the click pops nothing, which the cases with an empty menu name rely on.
        QMenu* opened = nullptr;
        for (QMenu* m : menus())
            if (m->isVisible())
                opened = m;
        // The popup is closed again, but the visible flag of its actions belongs to the actions
        // themselves, so callers can still check which items the menu offered.
        if (opened)
            opened->hide();
        return opened;
    }

    // Read from the current page at each call, because open() replaces the page and its menus with
    // it.
    QList<QMenu*> menus() const { return {page->pmSport, page->pmReport_Game, page->pmSport_Judge}; }

    // The search goes through all descendants, so items inside sub-menus are found by name as
    // well. An unknown name gives null, and most callers use the result without a check.
    QAction* action(const char* name) const { return page->findChild<QAction*>(QString::fromLatin1(name)); }
};

namespace {

// How an item is checked. Handler rows are checked by their connection and not run; Document rows
// by the request the server receives; the rest by the exact list of recorded report calls.
// ReportNoSport expects an empty sport argument, Judge the judge game with data set 0, and Nothing
// an empty list.
enum class Reach { Handler, Report, ReportNoSport, Sheet, Judge, Nothing, Document };

struct ItemRow {
    // The popup the item finally belongs to, even for an item inside a sub-menu. It decides which
    // of the three order lists the row is counted in.
    const char* menu;
    const char* parent;  // the menu or the sub-menu head it belongs to
    // The object name, which is the key for findChild, so it must be unique among the page's
    // actions.
    const char* name;
    const char* text;    // "-" for a separator
    // Compared with the action's data as an integer. Missing data also converts to 0, so a row
    // with 0 matches an action without a Tag.
    int tag;
    Reach reach;
    // Set in the Handler rows, where the connection check needs it, and left null in the others.
    void (TFrmEntry::*handler)() = nullptr;
};

// Every item of the three menus, in form order.
const ItemRow menuItems[] = {
    {"pmSport", "pmSport", "mStaffEntryGo", "切换到队部工作人员报名", 0, Reach::Handler, &TFrmEntry::mStaffEntryGoClick},
    {"pmSport", "pmSport", "mDelegationEntryGo", "切换到团部人员报名", 0, Reach::Handler, &TFrmEntry::mDelegationEntryGoClick},
    {"pmSport", "pmSport", "mBreak1", "-", 0, Reach::Nothing},
    {"pmSport", "pmSport", "mEntrySheet", "打印单项报名上报表", 1, Reach::Report},
    {"pmSport", "pmSport", "mGameStaff", "打印队部工作人员报名表", 3, Reach::Report},
    {"pmSport", "pmSport", "mGameDelegationStaff", "打印团部人员报名表", 4, Reach::ReportNoSport},
    {"pmSport", "pmSport", "mEntryList", "打印单项报名秩序单", 2, Reach::Report},
    {"pmSport", "pmSport", "mBreak3", "-", 0, Reach::Nothing},
    {"pmSport", "pmSport", "mSheet_EntryAthleteList1", "Excel报名表导出", 0, Reach::Nothing},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryAthleteList", "导出本项已报名运动员汇总清单XLS", 12, Reach::Sheet},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Event", "导出本项报名汇总清单XLS(单位姓名项目竖排)", 13, Reach::Sheet},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Event1", "导出本项报名汇总清单XLS(项目单位姓名竖排)", 14, Reach::Sheet},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Event2", "导出本项报名汇总清单XLS(比赛项目横排)", 15, Reach::Sheet},
    {"pmSport", "mSheet_EntryAthleteList1", "MenuItem14", "导出本项报名统计表（小项统计）", 16, Reach::Sheet},
    {"pmSport", "mSheet_EntryAthleteList1", "MenuItem15", "导出本项报名统计表（队伍统计）", 17, Reach::Sheet},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_SumEvent_Sport", "导出本项报名统计表（小项综合组别统计）", 18, Reach::Sheet},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_SumDelegation_Sport", "导出本项报名统计表（队伍综合组别统计）", 19, Reach::Sheet},
    {"pmSport", "mSheet_EntryAthleteList1", "MenuItem16", "-", 0, Reach::Nothing},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Delegation", "导出所有项目参赛运动员汇总名单(申报单位汇总)", 0, Reach::Handler, &TFrmEntry::mSheet_EntryList_DelegationClick},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Local", "导出所有项目参赛运动员汇总名单(仅本地户籍)", 0, Reach::Handler, &TFrmEntry::mSheet_EntryList_LocalClick},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_NonLocal", "导出所有项目参赛运动员汇总名单(仅外地户籍)", 0, Reach::Handler, &TFrmEntry::mSheet_EntryList_NonLocalClick},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Double", "导出所有项目参赛运动员汇总名单(仅双计分协议计分)", 0, Reach::Handler, &TFrmEntry::mSheet_EntryList_DoubleClick},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Exchange", "导出所有项目参赛运动员汇总名单(仅交流运动员)", 0, Reach::Handler, &TFrmEntry::mSheet_EntryList_ExchangeClick},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_SumEvent", "导出所有项目报名小项统计表（小项汇总）", 0, Reach::Handler, &TFrmEntry::mSheet_SumEventClick},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_SumDelegation", "导出所有项目报名小项统计表（队伍统计）", 0, Reach::Handler, &TFrmEntry::mSheet_SumDelegationClick},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_SumGeneral", "导出所有项目报名小项统计表（注册单位综合汇总）", 0, Reach::Handler, &TFrmEntry::mSheet_SumGeneralClick},
    {"pmSport", "mSheet_EntryAthleteList1", "mSheet_SumGroup", "导出所有项目报名小项统计表（注册单位综合组别）", 0, Reach::Handler, &TFrmEntry::mSheet_SumGroupClick},
    {"pmSport", "pmSport", "mBreak4", "-", 0, Reach::Nothing},
    {"pmSport", "pmSport", "mSportTotal1", "报名统计表打印", 0, Reach::Nothing},
    {"pmSport", "mSportTotal1", "mSportTotal", "打印单项报名统计表", 0, Reach::Nothing},
    {"pmSport", "mSportTotal1", "mGameTotal", "打印赛事报名统计表", 6, Reach::ReportNoSport},
    {"pmSport", "mSportTotal1", "mEntryTotalSimple", "打印赛事报名统计表（简表）", 5, Reach::ReportNoSport},
    {"pmSport", "mSportTotal1", "mGameTotalEnd", "打印赛事截止项目统计表", 8, Reach::ReportNoSport},
    {"pmSport", "mSportTotal1", "mGameTotalSimple", "打印赛事截止项目统计表（简表）", 7, Reach::ReportNoSport},
    {"pmSport", "mSportTotal1", "mGameTotalStaff", "打印工作人员报名统计表", 9, Reach::ReportNoSport},
    {"pmSport", "mSportTotal1", "mGameTotalJudge", "打印裁判指派统计表", 10, Reach::ReportNoSport},
    {"pmSport", "pmSport", "mBreak5", "-", 0, Reach::Nothing},
    {"pmSport", "pmSport", "mCardInfo_Athlete1", "制证信息导出", 0, Reach::Nothing},
    {"pmSport", "mCardInfo_Athlete1", "mCardInfo_Athlete", "导出本项运动员制证信息表", 0, Reach::Handler, &TFrmEntry::mCardInfo_AthleteClick},
    {"pmSport", "mCardInfo_Athlete1", "mPhoto_Athelte", "导出本项运动员制证照片", 0, Reach::Handler, &TFrmEntry::mPhoto_AthelteClick},
    {"pmSport", "mCardInfo_Athlete1", "mCardInfo_Staff", "导出本项工作人员制证信息表", 0, Reach::Handler, &TFrmEntry::mCardInfo_StaffClick},
    {"pmSport", "mCardInfo_Athlete1", "mPhoto_Staff", "导出本项工作人员制证照片", 0, Reach::Handler, &TFrmEntry::mPhoto_StaffClick},
    {"pmSport", "mCardInfo_Athlete1", "mCardInfo_Delegation", "导出团部人员制证信息表", 0, Reach::Handler, &TFrmEntry::mCardInfo_DelegationClick},
    {"pmSport", "mCardInfo_Athlete1", "mPhoto_Delegation", "导出团部人员制证照片", 0, Reach::Handler, &TFrmEntry::mPhoto_DelegationClick},
    {"pmSport", "mCardInfo_Athlete1", "mCardInfo_Judge", "导出本项已推荐裁判员制证信息表", 0, Reach::Handler, &TFrmEntry::mCardInfo_JudgeClick},
    {"pmSport", "mCardInfo_Athlete1", "mPhoto_Judge", "导出本项已推荐裁判员制证照片", 0, Reach::Handler, &TFrmEntry::mPhoto_JudgeClick},
    {"pmSport", "mCardInfo_Athlete1", "mCardInfo_Wechat", "公众号登记的参赛人员制证信息表", 0, Reach::Handler, &TFrmEntry::mCardInfo_WechatClick},
    {"pmSport", "mCardInfo_Athlete1", "mPhoto_Wechat", "公众号登记的参赛人员制证照片", 0, Reach::Handler, &TFrmEntry::mPhoto_WechatClick},
    {"pmSport", "pmSport", "MenuItem1", "-", 0, Reach::Nothing},
    {"pmSport", "pmSport", "mListSports2", "导出处列赛参赛2站以上人员名单", 0, Reach::Handler, &TFrmEntry::mListSports2Click},
    {"pmSport", "pmSport", "MenuItem3", "-", 0, Reach::Nothing},
    {"pmSport", "pmSport", "mTotalGrade", "文化考试学籍年级统计表", 0, Reach::Handler, &TFrmEntry::mTotalGradeClick},
    {"pmSport", "pmSport", "MenuItem4", "-", 0, Reach::Nothing},
    {"pmSport", "pmSport", "mListPayment", "报名费支付订单对照表", 0, Reach::Handler, &TFrmEntry::mListPaymentClick},
    {"pmSport", "pmSport", "MenuItem6", "-", 0, Reach::Nothing},
    {"pmSport", "pmSport", "mCardInfo_Position", "按考点导出运动员照片", 0, Reach::Handler, &TFrmEntry::mCardInfo_PositionClick},
    {"pmSport", "pmSport", "MenuItem12", "-", 0, Reach::Nothing},
    {"pmSport", "pmSport", "mGame_AthleteList_Sport", "本单项已报运动员名单(文化成绩、体能测试)", 0, Reach::Handler, &TFrmEntry::mGame_AthleteList_SportClick},
    {"pmSport", "pmSport", "mGame_AthleteList", "全赛事已报运动员大名单(文化成绩、体能测试)", 0, Reach::Handler, &TFrmEntry::mGame_AthleteListClick},

    {"pmReport_Game", "pmReport_Game", "mReport_GameList", "打印运动员报名表", 1, Reach::Report},
    {"pmReport_Game", "pmReport_Game", "mReport_StartList", "打印单项秩序单", 2, Reach::Report},
    {"pmReport_Game", "pmReport_Game", "mReport_StaffList", "打印工作人员报名表", 3, Reach::Report},
    {"pmReport_Game", "pmReport_Game", "mReport_Delegation", "打印团部人员报名表", 4, Reach::Report},
    {"pmReport_Game", "pmReport_Game", "mReport_GameTotal", "打印赛事报名统计表", 5, Reach::Report},
    {"pmReport_Game", "pmReport_Game", "mExportAthleteList", "导出本项已报名运动员汇总清单XLS", 12, Reach::Document},
    {"pmReport_Game", "pmReport_Game", "MenuItem17", "导出本项运动员报项汇总清单XLS", 14, Reach::Document},

    {"pmSport_Judge", "pmSport_Judge", "mListJudges", "打印本项已推荐裁判员名单", 0, Reach::Handler, &TFrmEntry::mListJudgesClick},
    {"pmSport_Judge", "pmSport_Judge", "MenuItem2", "-", 0, Reach::Nothing},
    {"pmSport_Judge", "pmSport_Judge", "mListJudges_None", "打印本项未推荐裁判员名单", 0, Reach::Handler, &TFrmEntry::mListJudges_NoneClick},
    {"pmSport_Judge", "pmSport_Judge", "mListJudges_Approved", "打印本项已批准指派裁判员名单", 0, Reach::Handler, &TFrmEntry::mListJudges_ApprovedClick},
    {"pmSport_Judge", "pmSport_Judge", "mListJudges_Reg", "打印本项所有注册裁判员名单", 0, Reach::Handler, &TFrmEntry::mListJudges_RegClick},
    {"pmSport_Judge", "pmSport_Judge", "MenuItem5", "-", 0, Reach::Nothing},
    {"pmSport_Judge", "pmSport_Judge", "mListJudgesPublic", "打印本项已推荐裁判员公示名单", 0, Reach::Handler, &TFrmEntry::mListJudgesPublicClick},
    {"pmSport_Judge", "pmSport_Judge", "mListJudgesPublic_Game", "打印同赛事项目汇总裁判员推荐名单", 0, Reach::Handler, &TFrmEntry::mListJudgesPublic_GameClick},
    {"pmSport_Judge", "pmSport_Judge", "MenuItem7", "-", 0, Reach::Nothing},
    {"pmSport_Judge", "pmSport_Judge", "mJudgeEntryTotal", "打印裁判推荐及指派统计表", 10, Reach::Judge},
    {"pmSport_Judge", "pmSport_Judge", "MenuItem13", "-", 0, Reach::Nothing},
    {"pmSport_Judge", "pmSport_Judge", "mCardJudgeInfo", "导出本项已推荐裁判员制证信息表", 0, Reach::Handler, &TFrmEntry::mCardJudgeInfoClick},
    {"pmSport_Judge", "pmSport_Judge", "mCardJudgePhoto", "导出本项已推荐裁判员制证照片", 0, Reach::Handler, &TFrmEntry::mCardJudgePhotoClick},
};

// The menu's items in form order, a sub-menu's after its head.
QStringList formOrder(QMenu* menu)
{
    // Walks the menu depth first, so the result can be compared directly with the table. For
    // pmSport it gives mBreak3, then the head mSheet_EntryAthleteList1, then that sub-menu's
    // items, then mBreak4.
    QStringList names;
    for (QAction* a : menu->actions()) {
        names << a->objectName();
        if (a->menu())
            names << formOrder(a->menu());
    }
    return names;
}

// Gives one line per call with the arguments split by a bar, such as
// Standard_Report_Game(6|DEMO01|1||1). An empty argument stays visible as two bars side by side.
QString recorded(const RecordedCall& call) { return call.name + "(" + call.args.join('|') + ")"; }

// Comparing the whole list checks the number and the order of the calls at once, and a failure
// prints them all.
QStringList recorded(const std::vector<RecordedCall>& calls)
{
    QStringList out;
    for (const RecordedCall& c : calls)
        out << recorded(c);
    return out;
}

}  // namespace

// Each item's text, Tag (the action's data), parent and form order, and what
// choosing it reaches: the report of its own Tag with the page's context, the
// workbook after a sheet, or the handler of its list.
TEST_F(EntryMenusTest, EveryItemAndWhatItReaches)
{
    QStringList expectedOrder[3];
    const char* const menuNames[3] = {"pmSport", "pmReport_Game", "pmSport_Judge"};
    // The expected order is taken from the table itself by sorting its rows into their popups, so
    // moving a row in the table changes what the test demands.
    for (const ItemRow& row : menuItems)
        for (int m = 0; m < 3; ++m)
            if (qstrcmp(row.menu, menuNames[m]) == 0)
                expectedOrder[m] << QString::fromLatin1(row.name);
    for (int m = 0; m < 3; ++m) {
        auto* menu = page->findChild<QMenu*>(QString::fromLatin1(menuNames[m]));
        ASSERT_NE(menu, nullptr) << menuNames[m];
        // Comparing complete lists also catches an item the form has but the table lacks, which
        // the row by row checks further down could not see.
        EXPECT_EQ(formOrder(menu), expectedOrder[m]) << menuNames[m];
    }
    // The form's own states: the judge statistics are defined disabled and hidden.
    ASSERT_NE(action("mGameTotalJudge"), nullptr);
    EXPECT_FALSE(action("mGameTotalJudge")->isEnabled());
    EXPECT_FALSE(action("mGameTotalJudge")->isVisible());

    // The context a sport click leaves, with a data set that is not the default.
    DM->Login.orgid = "DEMO01";
    page->CurGameId = 1;
    page->CurSportId = "TJ";
    page->EntryDataSet = 1;
    // Game 5 differs from CurGameId 1, and data set 1 differs from the 0 expected of the judge
    // report, so a handler that takes the wrong field prints a visibly different call.
    page->JudgeGameId = 5;
    // Reading the calls also empties the record. Whatever was recorded up to here is dropped, so
    // the first row compared below sees its own calls alone.
    calls();
    for (const ItemRow& row : menuItems) {
        const std::string label = row.name;
        QAction* a = action(row.name);
        ASSERT_NE(a, nullptr) << label;
        // A separator is recognised by its kind, and its text is not compared. The dash in the
        // table is just a marker.
        if (qstrcmp(row.text, "-") == 0) {
            EXPECT_TRUE(a->isSeparator()) << label;
        } else {
            EXPECT_EQ(a->text(), QString::fromUtf8(row.text)) << label;
        }
        EXPECT_EQ(a->data().toInt(), row.tag) << label;
        // A sub-menu's own menu action is a child of that sub-menu, so for a head the parent is
        // read from the sub-menu instead. An ordinary item's parent carries the head's name:
        // mGameTotal, for example, must sit under mSportTotal1.
        const QObject* parent = a->menu() ? a->menu()->parent() : a->parent();
        EXPECT_EQ(parent->objectName(), QString::fromLatin1(row.parent)) << label;

        // disconnect returns true just when such a connection existed, which proves the wiring
        // without running the handler. The connection is gone afterwards, so choosing these items
        // on this page no longer reaches that handler.
        if (row.reach == Reach::Handler) {
            // The item is connected to exactly the handler of its row.
            EXPECT_TRUE(QObject::disconnect(a, &QAction::triggered, page.get(), row.handler)) << label;
            continue;
        }
        if (row.reach == Reach::Document) {
            // Earlier requests are cleared so that the count of one below belongs to this row. The
            // report type must follow the Tag: 12 for mExportAthleteList and 14 for MenuItem17.
            server().clearRequests();
            a->trigger();
            const auto sent = server().requests("Interface_Report_Function");
            ASSERT_EQ(sent.size(), 1u) << label;
            EXPECT_EQ(sent[0].value("reporttype"), std::to_string(row.tag)) << label;
            continue;
        }
        // Triggering a disabled action emits nothing, so mGameTotalJudge would record no call and
        // miss its expected report with Tag 10.
        if (!a->isEnabled())
            a->setEnabled(true);  // the disabled judge statistics, to show its handler
        a->trigger();
        QStringList expected;
        const QString tag = QString::number(row.tag);
        // Builds the exact calls for the context set above. mEntrySheet with Tag 1 expects
        // Standard_Report_Game(1|DEMO01|1|TJ|1). A Sheet row expects the report first and the save
        // second, because the order of the list counts. Rows marked Nothing reach the default and
        // expect an empty list; Handler and Document rows have already left the loop.
        switch (row.reach) {
        case Reach::Report: expected << "Standard_Report_Game(" + tag + "|DEMO01|1|TJ|1)"; break;
        case Reach::ReportNoSport: expected << "Standard_Report_Game(" + tag + "|DEMO01|1||1)"; break;
        case Reach::Sheet: expected << "Standard_Report_Game(" + tag + "|DEMO01|1|TJ|1)" << "ReportSaveToExcel()"; break;
        case Reach::Judge: expected << "Standard_Report_Game(" + tag + "|DEMO01|5||0)"; break;
        default: break;
        }
        EXPECT_EQ(recorded(calls()), expected) << label;
    }
}

// The menu each control pops on a right click, as LoadGameList named it.
TEST_F(EntryMenusTest, EachControlPopsTheMenuItsContextNames)
{
    struct Case {
        // The pairs show what decides the menu. For role 22 in mode 1, data set 0 gives the sport
        // list pmSport while data set 9 gives pmReport_Game. Role 21 gets a title menu but none on
        // the sport list, and the judge modes 2 and 3 turn this round.
        int role, mode, dataSet;
        const char* title;  // "" none
        const char* sports;
    } cases[] = {
        {22, 1, 0, "pmReport_Game", "pmSport"},
        {22, 0, 1, "pmReport_Game", "pmSport"},
        {20, 1, 0, "pmReport_Game", "pmSport"},
        {23, 1, 0, "pmReport_Game", "pmSport"},
        {22, 1, 9, "pmReport_Game", "pmReport_Game"},
        {21, 1, 0, "pmReport_Game", ""},
        {22, 2, 0, "", "pmSport_Judge"},
        {22, 3, 0, "", "pmSport_Judge"},
    };
    for (const Case& c : cases) {
        open(c.role, c.mode, c.dataSet);
        const std::string label = std::to_string(c.role) + "/" + std::to_string(c.mode) + "/" + std::to_string(c.dataSet);
        // The menu names are checked before any click, so a failure tells a wrongly chosen name
        // apart from a click that pops the wrong menu.
        ASSERT_EQ(page->TitleMenu, c.title) << label;
        ASSERT_EQ(page->SportsMenu, c.sports) << label;
        QMenu* title = rightClick(page->lbFormTitle);
        // A null QString equals an empty one, so a click that opens nothing matches the empty name
        // in the case.
        EXPECT_EQ(title ? title->objectName() : QString(), c.title) << label;
        // The click goes to the viewport, because that is the widget of an item view that receives
        // mouse and context menu events.
        QMenu* sports = rightClick(page->ListSports->viewport());
        EXPECT_EQ(sports ? sports->objectName() : QString(), c.sports) << label;
        // The athlete list pops the game menu in all the cases, including the judge modes where
        // the title has no menu, so it does not depend on TitleMenu or SportsMenu.
        QMenu* athletes = rightClick(page->ListAthletes->viewport());
        EXPECT_EQ(athletes ? athletes->objectName() : QString(), "pmReport_Game") << label;
    }
}

namespace {

// The managed items of the sport menu by group letter.
const std::pair<char, std::vector<const char*>> sportMenuGroups[] = {
    {'a', {"mStaffEntryGo", "mGameStaff"}},
    {'b', {"mDelegationEntryGo", "mGameDelegationStaff"}},
    {'e', {"mEntryList"}},
    {'3', {"mBreak3"}},
    {'s', {"mSheet_EntryAthleteList", "mSheet_EntryList_Event", "mSheet_EntryList_Event1", "mSheet_EntryList_Event2"}},
    {'u', {"mSheet_EntryList_Delegation", "mSheet_EntryList_Local", "mSheet_EntryList_NonLocal"}},
    {'4', {"mBreak4"}},
    {'g', {"mGameTotal", "mGameTotalEnd", "mEntryTotalSimple", "mGameTotalSimple", "mGameTotalStaff"}},
    {'j', {"mGameTotalJudge"}},
    {'5', {"mBreak5"}},
    {'c', {"mCardInfo_Athlete", "mCardInfo_Staff", "mPhoto_Athelte", "mPhoto_Staff", "mCardInfo_Judge", "mPhoto_Judge"}},
    {'d', {"mCardInfo_Delegation", "mPhoto_Delegation"}},
    {'t', {"mTotalGrade"}},
    {'p', {"mCardInfo_Position"}},
    {'$', {"mListPayment"}},
    {'x', {"mSportTotal"}},  // never shown
};

// Items the rule leaves as the form defines them: shown to every role.
const char* const sportMenuUntouched[] = {
    "mEntrySheet", "MenuItem14", "MenuItem15", "mSheet_SumEvent_Sport", "mSheet_SumDelegation_Sport",
    "mSheet_EntryList_Double", "mSheet_EntryList_Exchange", "mSheet_SumEvent", "mSheet_SumDelegation",
    "mSheet_SumGeneral", "mSheet_SumGroup", "mCardInfo_Wechat", "mPhoto_Wechat", "mListSports2",
    "mGame_AthleteList_Sport", "mGame_AthleteList", "mSheet_EntryAthleteList1", "mSportTotal1",
    "mCardInfo_Athlete1", "mBreak1", "MenuItem1", "MenuItem3", "MenuItem4", "MenuItem6", "MenuItem12", "MenuItem16",
};

}  // namespace

// The sport menu's rule by role, user power, data set, report mode flag and
// game type, as the user opens the menu.
TEST_F(EntryMenusTest, SportMenuShowsItsItemsByTheRule)
{
    struct Case {
        // The flag becomes the page's JudgeMode and the power the login's userpower. Rows that
        // differ in a single value show its effect: for role 22, game type 1 in place of 21 loses
        // group d, and for role 20 with game type 48, power 8 in place of 9 loses group p.
        int role, power, dataSet, flag, gameType;
        // Each letter stands for a whole group in sportMenuGroups, and groups not named must be
        // hidden. With "ae", mStaffEntryGo, mGameStaff and mEntryList are visible and the other
        // managed items are not.
        const char* shown;  // group letters of the managed items shown
    } cases[] = {
        // managers, and declaring units in the query-and-report opening
        {22, 9, 0, -1, 21, "abe3su4gj5cd$"},
        {22, 9, 0, -1, 1, "abe3su4gj5c$"},
        {22, 9, 0, 1, 8, "abe3su4g$"},
        {20, 5, 0, 1, 48, "abe3su4gtp$"},
        {22, 9, 1, -1, 21, "abe3s$"},
        {22, 9, 8, -1, 48, "e3stp$"},
        {22, 9, 9, -1, 11, "e3s$"},
        // units and schools
        {20, 9, 0, -1, 21, "abe3su5cd"},
        {20, 9, 0, -1, 48, "abe3sutp"},
        {20, 8, 0, -1, 48, "abe3sut"},
        {24, 9, 8, -1, 48, "e3sut"},
        {24, 9, 0, 1, 11, "abe3su5cd"},
        {30, 0, 1, -1, 11, "abe3su5cd"},
        {34, 0, 0, -1, 1, "abe3su"},
        // coaches see none of the managed items
        {23, 9, 0, -1, 21, ""},
        {23, 9, 0, 1, 48, ""},
        // any other role
        {27, 0, 0, -1, 21, "ae"},
        {21, 0, 8, -1, 48, "ae"},
        {27, 0, 1, -1, 21, ""},
        {27, 0, 9, -1, 21, ""},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.role) + "/" + std::to_string(c.power) + "/" +
                                  std::to_string(c.dataSet) + "/" + std::to_string(c.flag) + "/" +
                                  std::to_string(c.gameType);
        DM->Login.userflag = c.role;
        DM->Login.userpower = c.power;
        // A fresh page for each case, so items hidden by the previous case cannot carry over. This
        // test does not go through open(), and the fields below are set by hand instead.
        page = std::make_unique<TFrmEntry>();
        page->show();
        page->EntryDataSet = c.dataSet;
        page->JudgeMode = c.flag;
        // These values change after the page is built and shown, so the rule has to be worked out
        // as the menu opens. A rule applied once in the constructor would fail here.
        page->CurGameType = c.gameType;
        // Names the menu the sport list is to pop, which must be set here because no game list is
        // loaded through open().
        page->SportsMenu = "pmSport";
        // This click is what applies the rule, so it has to come before the visibility checks.
        ASSERT_EQ(rightClick(page->ListSports->viewport()), page->pmSport) << label;
        // A letter missing from the shown string makes strchr return null, which means hidden.
        // With the empty string of the coach cases every managed item must be hidden, while the
        // untouched ones below must still be visible.
        for (const auto& [letter, names] : sportMenuGroups)
            for (const char* name : names)
                EXPECT_EQ(action(name)->isVisible(), std::strchr(c.shown, letter) != nullptr) << label << " " << name;
        for (const char* name : sportMenuUntouched)
            EXPECT_TRUE(action(name)->isVisible()) << label << " " << name;
        // Group j makes this item visible for some cases, but showing it must not enable it.
        EXPECT_FALSE(action("mGameTotalJudge")->isEnabled()) << label;
    }
}

// The game menu's total is for managers alone; the rest is for every role.
TEST_F(EntryMenusTest, GameMenuTotalForManagersOnly)
{
    for (int role : {22, 20, 23, 24, 30}) {
        open(role, 1, 0);
        // The athlete list is used because it pops this menu for all these roles; the sport list
        // would pop pmSport for managers in data set 0.
        ASSERT_EQ(rightClick(page->ListAthletes->viewport()), page->pmReport_Game) << role;
        EXPECT_EQ(action("mReport_GameTotal")->isVisible(), role == 22) << role;
        for (const char* name : {"mReport_GameList", "mReport_StartList", "mReport_StaffList", "mReport_Delegation",
                                 "mExportAthleteList", "MenuItem17"})
            EXPECT_TRUE(action(name)->isVisible()) << role << " " << name;
    }
    // Role 20 is not a manager, yet the judge menu must show it all of its items, separators
    // included.
    open(20, 2, 0);
    ASSERT_EQ(rightClick(page->ListSports->viewport()), page->pmSport_Judge);
    for (QAction* a : page->pmSport_Judge->actions())
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
}

// The judge statistics print for the officiating game of the chosen judge
// sport, on the normal tables, and nothing without one.
TEST_F(EntryMenusTest, JudgeTotalOnlyForAChosenJudgeSport)
{
    // Adds a sport to the list and calls the page's click handler on it, so the test picks the
    // game id itself. The lambda reaches page through the fixture, so it works on whichever page
    // is current when it is called.
    auto clickSport = [&](const char* gameId) {
        JsonValue data = JsonValue::object();
        data.add("gameid", gameId);
        data.add("sportid", "TJ");
        data.add("sportname", QStringLiteral("田径"));
        data.add("sportenroll", QStringLiteral("田径"));
        QListWidgetItem* sport = page->ListSports->AddItem(QStringLiteral("田径"), QString(), data);
        page->ListSports->setCurrentItem(sport);
        page->ListSportsItemClick(sport);
    };
    // No sport chosen since the page was made.
    open(22, 2, 1);
    calls();
    action("mJudgeEntryTotal")->trigger();
    EXPECT_TRUE(calls().empty());
    // A judge sport chosen: its game, data set 0 whatever the page's.
    clickSport("1");
    // The record was emptied by the check before the sport click, so the single expected call also
    // shows that the click itself prints nothing.
    action("mJudgeEntryTotal")->trigger();
    EXPECT_EQ(recorded(calls()), QStringList{"Standard_Report_Game(10|DEMO01|1||0)"});
    // A sport chosen in athlete entry leaves no judge game.
    open(22, 1, 0);
    ASSERT_GT(page->ListSports->count(), 0);
    page->ListSportsItemClick(page->ListSports->item(0));
    // Drops anything recorded while the page opened and the sport was clicked, so the check below
    // covers the trigger alone.
    calls();
    action("mJudgeEntryTotal")->trigger();
    EXPECT_TRUE(calls().empty());
    // The bound: 0 prints nothing, 1 prints.
    page->JudgeGameId = 0;
    action("mJudgeEntryTotal")->trigger();
    EXPECT_TRUE(calls().empty());
    page->JudgeGameId = 1;
    action("mJudgeEntryTotal")->trigger();
    EXPECT_EQ(recorded(calls()), QStringList{"Standard_Report_Game(10|DEMO01|1||0)"});
}

// The sport menu prints the sport the user right-clicked, whichever sport the
// last left click chose and before any left click; a right-click below the
// sports keeps the sport chosen.
TEST_F(EntryMenusTest, SportMenuPrintsTheRightClickedSport)
{
    // Right-clicks at a point, chooses mGameStaff and returns the sport the report was asked for.
    // That item passes the sport as its fourth argument, hence index 3. Anything other than
    // exactly one report call gives an empty string, which fails the caller's comparison as well.
    auto printedSport = [this](QAbstractItemView* list, const QPoint& at) -> QString {
        calls();
        rightClickAt(list, at);
        // This click leaves the popup open, so its visibility is read here and the menu then
        // hidden by hand before the item is chosen.
        QMenu* shown = page->pmSport->isVisible() ? page->pmSport : nullptr;
        page->pmSport->hide();
        // An ASSERT macro would not compile here, because it expands to a bare return and this
        // lambda returns a QString.
        EXPECT_NE(shown, nullptr);
        action("mGameStaff")->trigger();
        const auto made = calls();
        EXPECT_EQ(made.size(), 1u) << recorded(made).join(' ').toStdString();
        return made.size() == 1 && made[0].name == "Standard_Report_Game" ? made[0].args.value(3) : QString();
    };
    auto sportAt = [this](int row) { return TDM::ListItemData(page->ListSports->item(row), "sportid"); };
    // The centre of the row in viewport coordinates, as visualRect gives them.
    auto centre = [this](int row) {
        return page->ListSports->visualRect(page->ListSports->model()->index(row, 0)).center();
    };

    open(22, 1, 1);
    ASSERT_GE(page->ListSports->count(), 2);
    // With two equal sport ids, a report for the wrong row could not be told from one for the
    // right row.
    ASSERT_NE(sportAt(0), sportAt(1));
    // Before any left click.
    EXPECT_EQ(printedSport(page->ListSports, centre(1)), sportAt(1));

    // A new page, so the right click of the first part leaves no sport chosen before the left
    // click here.
    open(22, 1, 1);
    leftClickItem(page->ListSports, page->ListSports->model()->index(0, 0));
    ASSERT_EQ(page->CurSportId, sportAt(0));
    EXPECT_EQ(printedSport(page->ListSports, centre(1)), sportAt(1));
    // The right click must also move the list's current row, so that the highlighted sport and the
    // printed one agree.
    EXPECT_EQ(page->ListSports->currentRow(), 1);
    const QModelIndex last = page->ListSports->model()->index(page->ListSports->count() - 1, 0);
    // With a list so long that it fills the viewport there would be no empty space to click, and
    // the next check would prove nothing.
    ASSERT_TRUE(page->ListSports->viewport()->rect().contains(belowTheRows(page->ListSports, last)));
    // Row 1 was chosen by the right click before this one, and row 0 by the earlier left click.
    // Getting row 1 shows that the empty space changes nothing and does not fall back to the left
    // click.
    EXPECT_EQ(printedSport(page->ListSports, belowTheRows(page->ListSports, last)), sportAt(1));
    EXPECT_EQ(page->ListSports->currentRow(), 1);
}

// ---- the server's entry documents ------------------------------------------------

namespace {

// Builds a reply holding a single document row. With returndoc "1" the callers pass the file as
// Base64 in content; with "0" they leave content empty and give an address in docurl.
devserver::Reply entryDocument(const std::string& returndoc, const std::string& doctype, const std::string& title,
                               const std::string& content, const std::string& docurl = "")
{
    JsonValue row = JsonValue::object();
    row.add("returndoc", JsonValue::string(returndoc));
    row.add("doctype", JsonValue::string(doctype));
    row.add("title", JsonValue::string(title));
    row.add("content", JsonValue::string(content));
    row.add("docurl", JsonValue::string(docurl));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    return devserver::Reply::rows(std::move(rows), 8);
}

}  // namespace

// Both items send the request of their own Tag, with the function pass read
// again just before and the page's data set; the document comes back whole
// into the program's own folder under Documents and is opened.
TEST_F(EntryMenusTest, ServerDocumentRequestAndFile)
{
    open(22, 1, 1);
    ASSERT_GT(page->ListSports->count(), 0);
    // The sport is made current and clicked as a user would do it. The two assertions after it
    // make sure that the click has filled in the game and sport the request is expected to carry.
    page->ListSports->setCurrentRow(0);
    page->ListSportsItemClick(page->ListSports->item(0));
    ASSERT_EQ(page->CurSportId, "TJ");
    ASSERT_EQ(page->CurGameId, 1);
    // The pass was changed elsewhere since login.
    DM->Login.functionpass = "FP-AT-LOGIN";
    devserver::demoQuery(database, "update Info_Staff set FunctionPass = 'FP-NOW' where OrgID = 'DEMO01' and StaffID = 'S0001'",
                         {}, true);
    // Contains text outside ASCII, so a file that was re-encoded on its way to disk would not
    // match byte for byte.
    const QByteArray workbook("<?xml version=\"1.0\"?><Workbook>报名</Workbook>");
    // Both answers carry the same title, so the second pass meets the file of the first and must
    // still end with the same path and content.
    for (const char* item : {"mExportAthleteList", "MenuItem17"}) {
        server().clearRequests();
        ShellOpen::ClearOpened();
        // The scripted answer serves one request and has to be in place before the item is chosen.
        server().answerOnce(devserver::Role::Org, "Interface_Report_Function",
                            entryDocument("1", "2", "汇总清单", workbook.toBase64().toStdString()));
        action(item)->trigger();
        const auto sent = server().requests("Interface_Report_Function");
        ASSERT_EQ(sent.size(), 1u) << item;
        const std::vector<std::string> keys{"reporttype", "doctype", "orgid",        "gameid",   "sportid",
                                            "mstaffid",   "staffid", "functionpass", "returndoc", "testmode"};
        // The comparison covers the complete key list in order, so an added, missing or moved
        // parameter fails even when all the values are right.
        EXPECT_EQ(sent[0].keys(), keys) << item;
        const std::pair<std::string, std::string> values[] = {
            {"reporttype", std::strcmp(item, "MenuItem17") == 0 ? "14" : "12"},
            {"doctype", "2"}, {"orgid", "DEMO01"}, {"gameid", "1"}, {"sportid", "TJ"}, {"mstaffid", "S0001"},
            {"staffid", "S0001"}, {"functionpass", "FP-NOW"}, {"returndoc", "1"}, {"testmode", "1"},
        };
        for (const auto& [k, v] : values)
            EXPECT_EQ(sent[0].value(k), v) << item << " " << k;
        // The document's title becomes the file name, inside the myDocument folder below the
        // Documents folder set in SetUp.
        const QString path = QDir(filePath("Documents")).filePath(QStringLiteral("myDocument/汇总清单.xls"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << item;
        EXPECT_EQ(file.readAll(), workbook) << item;
        EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)}) << item;
    }
    // Neither pass may have shown the user a message.
    EXPECT_EQ(shown(), "");

    // The stand-in's own answer: a workbook of the sport's entered athletes.
    ShellOpen::ClearOpened();
    action("mExportAthleteList")->trigger();
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    QFile demo(ShellOpen::OpenedUrls()[0].toLocalFile());
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(demo.fileName().endsWith(".xls"));
    EXPECT_TRUE(demo.readAll().contains("urn:schemas-microsoft-com:office:spreadsheet"));
}

// Nothing is asked without a sport or a game; a failed call says why and
// writes nothing; an address is opened only as a web address.
TEST_F(EntryMenusTest, ServerDocumentGuardsAndFailures)
{
    open(22, 1, 0);
    // Game and sport are set directly on the page. The row with -1 shows that the game must be
    // above zero and not merely different from it. The last row does send, which proves that the
    // silence of the others comes from the guard.
    struct Guard {
        int game;
        const char* sport;
        bool sent;
    } guards[] = {{1, "", false}, {0, "TJ", false}, {-1, "TJ", false}, {1, "TJ", true}};
    for (const Guard& g : guards) {
        server().clearRequests();
        page->CurGameId = g.game;
        page->CurSportId = g.sport;
        // An answer is scripted for the sending row alone. One queued for a guarded row would stay
        // unused and answer a later request instead.
        if (g.sent)
            server().answerOnce(devserver::Role::Org, "Interface_Report_Function",
                                entryDocument("0", "2", "x", "", "https://docs.example.org/list.xls"));
        action("MenuItem17")->trigger();
        EXPECT_EQ(server().requests("Interface_Report_Function").size(), g.sent ? 1u : 0u) << g.game << g.sport;
    }
    // The list covers all four rounds together: the guarded ones opened nothing, and the last one
    // opened the address it was given.
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl("https://docs.example.org/list.xls")});

    ShellOpen::ClearOpened();
    // Clears what the rounds above may have shown, so the text compared next comes from the failed
    // call.
    DialogService::ClearShownTexts();
    server().answerOnce(devserver::Role::Org, "Interface_Report_Function",
                        devserver::Reply::error(-30, "报表生成失败"));
    // The request goes out because the last guard row left game 1 and sport TJ on the page.
    // Reordering those rows would stop this part from sending anything.
    action("mExportAthleteList")->trigger();
    // The server's own error text has to reach the user unchanged.
    EXPECT_EQ(shown(), "报表生成失败");
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    EXPECT_TRUE(QDir(filePath("Documents")).entryList(QDir::Files).isEmpty());

    DialogService::ClearShownTexts();
    // The reply has the same shape as the accepted web address above, with a file address in its
    // place. The page must show its own message and open nothing.
    server().answerOnce(devserver::Role::Org, "Interface_Report_Function",
                        entryDocument("0", "2", "x", "", "file:///etc/passwd"));
    action("mExportAthleteList")->trigger();
    EXPECT_EQ(shown(), "文档地址无效，不能打开！");
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
}
