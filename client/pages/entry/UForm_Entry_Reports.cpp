// Builds the report menus and the reports by number.
#include "UForm_Entry.h"

#include "FormHelpers.h"

#include "DialogService.h"
#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace entry_menus {

// EndSubMenu produces no menu entry; it only sends the rows after it back to the top level.
enum class Row { Item, Separator, SubMenu, EndSubMenu };

// One item of a menu in form order; a report item's Tag is its report number.
struct MenuRow {
    Row kind;
    const char* name;
    const char* text;
    // Stored as the action's data and read back when the item is clicked. Rows that are no reports
    // carry 0.
    int tag;
    // At most one of the two handler pointers is set: item() fills `plain`, report() fills
    // `tagged`, and separators and submenus leave both null. addMenuRows chooses the kind of
    // connection by testing them.
    void (TFrmEntry::*plain)();
    void (TFrmEntry::*tagged)(QAction*);
};

constexpr MenuRow item(const char* name, const char* text, void (TFrmEntry::*handler)())
{
    return {Row::Item, name, text, 0, handler, nullptr};
}
// The handler receives the clicked action and finds the report number in it, so several rows can
// share one handler and differ in their tag alone.
constexpr MenuRow report(const char* name, const char* text, int tag, void (TFrmEntry::*handler)(QAction*))
{
    return {Row::Item, name, text, tag, nullptr, handler};
}
constexpr MenuRow separator(const char* name) { return {Row::Separator, name, "-", 0, nullptr, nullptr}; }
constexpr MenuRow subMenu(const char* name, const char* text) { return {Row::SubMenu, name, text, 0, nullptr, nullptr}; }
constexpr MenuRow endSubMenu() { return {Row::EndSubMenu, "", "", 0, nullptr, nullptr}; }

// pmSport after its two staff switches.
const MenuRow sportRows[] = {
    separator("mBreak1"),
    report("mEntrySheet", "打印单项报名上报表", 1, &TFrmEntry::mEntrySheetClick),
    report("mGameStaff", "打印队部工作人员报名表", 3, &TFrmEntry::mGameStaffClick),
    report("mGameDelegationStaff", "打印团部人员报名表", 4, &TFrmEntry::mGameDelegationStaffClick),
    report("mEntryList", "打印单项报名秩序单", 2, &TFrmEntry::mEntryListClick),
    separator("mBreak3"),
    subMenu("mSheet_EntryAthleteList1", "Excel报名表导出"),
    report("mSheet_EntryAthleteList", "导出本项已报名运动员汇总清单XLS", 12, &TFrmEntry::mSheet_EntryAthleteListClick),
    report("mSheet_EntryList_Event", "导出本项报名汇总清单XLS(单位姓名项目竖排)", 13, &TFrmEntry::mSheet_EntryList_EventClick),
    report("mSheet_EntryList_Event1", "导出本项报名汇总清单XLS(项目单位姓名竖排)", 14, &TFrmEntry::mSheet_EntryList_Event1Click),
    report("mSheet_EntryList_Event2", "导出本项报名汇总清单XLS(比赛项目横排)", 15, &TFrmEntry::mSheet_EntryList_Event2Click),
    report("MenuItem14", "导出本项报名统计表（小项统计）", 16, &TFrmEntry::mSheet_EntryList_Event2Click),
    report("MenuItem15", "导出本项报名统计表（队伍统计）", 17, &TFrmEntry::mSheet_EntryList_Event2Click),
    report("mSheet_SumEvent_Sport", "导出本项报名统计表（小项综合组别统计）", 18, &TFrmEntry::mSheet_EntryList_Event2Click),
    report("mSheet_SumDelegation_Sport", "导出本项报名统计表（队伍综合组别统计）", 19, &TFrmEntry::mSheet_EntryList_Event2Click),
    separator("MenuItem16"),
    item("mSheet_EntryList_Delegation", "导出所有项目参赛运动员汇总名单(申报单位汇总)", &TFrmEntry::mSheet_EntryList_DelegationClick),
    item("mSheet_EntryList_Local", "导出所有项目参赛运动员汇总名单(仅本地户籍)", &TFrmEntry::mSheet_EntryList_LocalClick),
    item("mSheet_EntryList_NonLocal", "导出所有项目参赛运动员汇总名单(仅外地户籍)", &TFrmEntry::mSheet_EntryList_NonLocalClick),
    item("mSheet_EntryList_Double", "导出所有项目参赛运动员汇总名单(仅双计分协议计分)", &TFrmEntry::mSheet_EntryList_DoubleClick),
    item("mSheet_EntryList_Exchange", "导出所有项目参赛运动员汇总名单(仅交流运动员)", &TFrmEntry::mSheet_EntryList_ExchangeClick),
    item("mSheet_SumEvent", "导出所有项目报名小项统计表（小项汇总）", &TFrmEntry::mSheet_SumEventClick),
    item("mSheet_SumDelegation", "导出所有项目报名小项统计表（队伍统计）", &TFrmEntry::mSheet_SumDelegationClick),
    item("mSheet_SumGeneral", "导出所有项目报名小项统计表（注册单位综合汇总）", &TFrmEntry::mSheet_SumGeneralClick),
    item("mSheet_SumGroup", "导出所有项目报名小项统计表（注册单位综合组别）", &TFrmEntry::mSheet_SumGroupClick),
    endSubMenu(),
    separator("mBreak4"),
    subMenu("mSportTotal1", "报名统计表打印"),
    report("mSportTotal", "打印单项报名统计表", 0, &TFrmEntry::mSportTotalClick),
    report("mGameTotal", "打印赛事报名统计表", 6, &TFrmEntry::mGameTotalClick),
    report("mEntryTotalSimple", "打印赛事报名统计表（简表）", 5, &TFrmEntry::mEntryTotalSimpleClick),
    report("mGameTotalEnd", "打印赛事截止项目统计表", 8, &TFrmEntry::mGameTotalEndClick),
    report("mGameTotalSimple", "打印赛事截止项目统计表（简表）", 7, &TFrmEntry::mGameTotalSimpleClick),
    report("mGameTotalStaff", "打印工作人员报名统计表", 9, &TFrmEntry::mGameTotalStaffClick),
    report("mGameTotalJudge", "打印裁判指派统计表", 10, &TFrmEntry::mGameTotalJudgeClick),
    endSubMenu(),
    separator("mBreak5"),
    subMenu("mCardInfo_Athlete1", "制证信息导出"),
    item("mCardInfo_Athlete", "导出本项运动员制证信息表", &TFrmEntry::mCardInfo_AthleteClick),
    item("mPhoto_Athelte", "导出本项运动员制证照片", &TFrmEntry::mPhoto_AthelteClick),
    item("mCardInfo_Staff", "导出本项工作人员制证信息表", &TFrmEntry::mCardInfo_StaffClick),
    item("mPhoto_Staff", "导出本项工作人员制证照片", &TFrmEntry::mPhoto_StaffClick),
    item("mCardInfo_Delegation", "导出团部人员制证信息表", &TFrmEntry::mCardInfo_DelegationClick),
    item("mPhoto_Delegation", "导出团部人员制证照片", &TFrmEntry::mPhoto_DelegationClick),
    item("mCardInfo_Judge", "导出本项已推荐裁判员制证信息表", &TFrmEntry::mCardInfo_JudgeClick),
    item("mPhoto_Judge", "导出本项已推荐裁判员制证照片", &TFrmEntry::mPhoto_JudgeClick),
    item("mCardInfo_Wechat", "公众号登记的参赛人员制证信息表", &TFrmEntry::mCardInfo_WechatClick),
    item("mPhoto_Wechat", "公众号登记的参赛人员制证照片", &TFrmEntry::mPhoto_WechatClick),
    endSubMenu(),
    separator("MenuItem1"),
    item("mListSports2", "导出处列赛参赛2站以上人员名单", &TFrmEntry::mListSports2Click),
    separator("MenuItem3"),
    item("mTotalGrade", "文化考试学籍年级统计表", &TFrmEntry::mTotalGradeClick),
    separator("MenuItem4"),
    item("mListPayment", "报名费支付订单对照表", &TFrmEntry::mListPaymentClick),
    separator("MenuItem6"),
    item("mCardInfo_Position", "按考点导出运动员照片", &TFrmEntry::mCardInfo_PositionClick),
    separator("MenuItem12"),
    item("mGame_AthleteList_Sport", "本单项已报运动员名单(文化成绩、体能测试)", &TFrmEntry::mGame_AthleteList_SportClick),
    item("mGame_AthleteList", "全赛事已报运动员大名单(文化成绩、体能测试)", &TFrmEntry::mGame_AthleteListClick),
};

// The first five rows share one handler and the last two another; only the tag tells them apart.
// pmReport_GamePopup looks up mReport_GameTotal by its name, so that text must stay the same in
// both places.
const MenuRow gameRows[] = {
    report("mReport_GameList", "打印运动员报名表", 1, &TFrmEntry::mReport_GameListClick),
    report("mReport_StartList", "打印单项秩序单", 2, &TFrmEntry::mReport_GameListClick),
    report("mReport_StaffList", "打印工作人员报名表", 3, &TFrmEntry::mReport_GameListClick),
    report("mReport_Delegation", "打印团部人员报名表", 4, &TFrmEntry::mReport_GameListClick),
    report("mReport_GameTotal", "打印赛事报名统计表", 5, &TFrmEntry::mReport_GameListClick),
    report("mExportAthleteList", "导出本项已报名运动员汇总清单XLS", 12, &TFrmEntry::mExportAthleteListClick),
    report("MenuItem17", "导出本项运动员报项汇总清单XLS", 14, &TFrmEntry::mExportAthleteListClick),
};

// mJudgeEntryTotal carries report number 10 like mGameTotalJudge in the sport menu, but its
// handler counts the judge sport's game instead of the page's current one.
const MenuRow judgeRows[] = {
    item("mListJudges", "打印本项已推荐裁判员名单", &TFrmEntry::mListJudgesClick),
    separator("MenuItem2"),
    item("mListJudges_None", "打印本项未推荐裁判员名单", &TFrmEntry::mListJudges_NoneClick),
    item("mListJudges_Approved", "打印本项已批准指派裁判员名单", &TFrmEntry::mListJudges_ApprovedClick),
    item("mListJudges_Reg", "打印本项所有注册裁判员名单", &TFrmEntry::mListJudges_RegClick),
    separator("MenuItem5"),
    item("mListJudgesPublic", "打印本项已推荐裁判员公示名单", &TFrmEntry::mListJudgesPublicClick),
    item("mListJudgesPublic_Game", "打印同赛事项目汇总裁判员推荐名单", &TFrmEntry::mListJudgesPublic_GameClick),
    separator("MenuItem7"),
    report("mJudgeEntryTotal", "打印裁判推荐及指派统计表", 10, &TFrmEntry::mJudgeEntryTotalClick),
    separator("MenuItem13"),
    item("mCardJudgeInfo", "导出本项已推荐裁判员制证信息表", &TFrmEntry::mCardJudgeInfoClick),
    item("mCardJudgePhoto", "导出本项已推荐裁判员制证照片", &TFrmEntry::mCardJudgePhotoClick),
};

// Taking the table by reference keeps its length in the type, so rows can be added to a table
// without adjusting a count.
template <size_t N>
void addMenuRows(TFrmEntry* page, QMenu* menu, const MenuRow (&rows)[N])
{
    // Points at the menu that receives the next rows. Submenus are created on `menu` itself, so
    // there is one level of nesting: a SubMenu row that comes before an EndSubMenu starts a
    // sibling, not a deeper level.
    QMenu* into = menu;
    for (const MenuRow& row : rows) {
        QAction* action = nullptr;
        switch (row.kind) {
        case Row::EndSubMenu:
            // No action exists for this row, so the naming at the end of the loop is skipped.
            into = menu;
            continue;
        case Row::SubMenu:
            // The submenu and its entry in the parent menu get the same object name. A search
            // typed to QAction finds the entry, so a whole submenu can be addressed like a single
            // item.
            into = menu->addMenu(QString::fromUtf8(row.text));
            into->setObjectName(QString::fromLatin1(row.name));
            action = into->menuAction();
            break;
        case Row::Separator:
            action = into->addSeparator();
            break;
        case Row::Item:
            action = into->addAction(QString::fromUtf8(row.text));
            // The lambda for tagged rows copies the action and the handler pointer, because it
            // runs on a click, long after the loop's variables are gone.
            if (row.plain)
                QObject::connect(action, &QAction::triggered, page, row.plain);
            else if (row.tagged)
                QObject::connect(action, &QAction::triggered, page,
                                 [page, action, handler = row.tagged] { (page->*handler)(action); });
            break;
        }
        // The name is the key by which the popup rules find an item, and the data is the number
        // the report handlers read. Separators are named too, which lets a rule hide a break
        // together with its group.
        action->setObjectName(QString::fromLatin1(row.name));
        action->setData(row.tag);
    }
}

// The visibility that pmSport's rule gives its managed items.
struct SportMenuRule {
    bool staffTeam = false;        // mStaffEntryGo, mGameStaff
    bool staffDelegation = false;  // mDelegationEntryGo, mGameDelegationStaff
    // Separators have flags of their own, so that a hidden group does not leave its dividing line
    // behind.
    bool entryList = false, break3 = false, sheets = false, summary = false, break4 = false;
    bool sportTotal = false, statistics = false, gameTotalJudge = false, break5 = false;
    bool cards = false, delegationCards = false, totalGrade = false, position = false, payment = false;
};

// role, user power, data set, report mode flag, game type.
SportMenuRule sportMenuRule(int role, int power, int dataSet, int flag, int gameType)
{
    // Everything starts hidden and the branches only switch items on. A role that matches no
    // branch, such as 23, therefore sees none of the managed items.
    SportMenuRule r;
    const bool regionalGames = gameType == 8 || gameType == 11 || gameType == 21;
    // This test must come first, because role 20 also appears in the next branch and flag 1 moves
    // it here. For role 22 with data set 0, flag 0 and game type 8, all groups set in this branch
    // are on except totalGrade and position, which need type 48. Role 20 with flag 1 gets the
    // summaries and statistics on data set 0, but not the judge total or the card exports.
    if (role == 22 || (flag == 1 && role == 20)) {
        r.staffTeam = r.staffDelegation = dataSet == 0 || dataSet == 1;
        r.entryList = r.break3 = r.sheets = true;
        if (dataSet == 0) {
            // Summaries, statistics and card exports are offered here on data set 0 only. The
            // sheets, the entry list and the payment list stay available on the other data sets.
            r.summary = r.break4 = r.statistics = true;
            if (flag != 1) {
                r.gameTotalJudge = r.break5 = r.cards = true;
                r.delegationCards = regionalGames;
            }
        }
        r.totalGrade = r.position = gameType == 48;
        r.payment = true;
    } else if (role == 20 || role == 24 || role == 34 || role == 30) {
        // These roles get the summaries on any data set, but no statistics and no payment list.
        r.staffTeam = r.staffDelegation = dataSet == 0 || dataSet == 1;
        r.entryList = r.break3 = r.sheets = r.summary = true;
        // Card exports and the position export exclude each other here. Role 20 with power 9 and
        // game type 48 gets the position export; with power 8, or as role 24, it stays hidden. The
        // types counted as regional get the card exports instead.
        if (regionalGames)
            r.break5 = r.cards = r.delegationCards = true;
        else
            r.position = role == 20 && power >= 9 && gameType == 48;
        r.totalGrade = gameType == 48;
    } else if (role != 23 && dataSet != 1 && dataSet != 9) {
        // The remaining roles see just the team staff items and the entry list, and on data sets 1
        // and 9 not even those.
        r.staffTeam = r.entryList = true;
    }
    return r;
}

// Links each managed object name to the flag that decides it, so one flag can drive several items.
// The names must be spelled exactly as in the menu rows, mPhoto_Athelte included, since an
// unmatched name is passed over without notice. Items not listed, such as mListSports2 or
// mSheet_EntryList_Double, are left by the rule as they are.
const struct {
    const char* name;
    bool SportMenuRule::*shown;
} sportMenuManaged[] = {
    {"mStaffEntryGo", &SportMenuRule::staffTeam},
    {"mGameStaff", &SportMenuRule::staffTeam},
    {"mDelegationEntryGo", &SportMenuRule::staffDelegation},
    {"mGameDelegationStaff", &SportMenuRule::staffDelegation},
    {"mSheet_EntryAthleteList", &SportMenuRule::sheets},
    {"mSheet_EntryList_Event", &SportMenuRule::sheets},
    {"mSheet_EntryList_Event1", &SportMenuRule::sheets},
    {"mSheet_EntryList_Event2", &SportMenuRule::sheets},
    {"mSheet_EntryList_Delegation", &SportMenuRule::summary},
    {"mSheet_EntryList_Local", &SportMenuRule::summary},
    {"mSheet_EntryList_NonLocal", &SportMenuRule::summary},
    {"mSportTotal", &SportMenuRule::sportTotal},
    {"mGameTotal", &SportMenuRule::statistics},
    {"mGameTotalEnd", &SportMenuRule::statistics},
    {"mEntryTotalSimple", &SportMenuRule::statistics},
    {"mGameTotalSimple", &SportMenuRule::statistics},
    {"mGameTotalStaff", &SportMenuRule::statistics},
    {"mGameTotalJudge", &SportMenuRule::gameTotalJudge},
    {"mCardInfo_Athlete", &SportMenuRule::cards},
    {"mCardInfo_Staff", &SportMenuRule::cards},
    {"mPhoto_Athelte", &SportMenuRule::cards},
    {"mPhoto_Staff", &SportMenuRule::cards},
    {"mCardInfo_Judge", &SportMenuRule::cards},
    {"mPhoto_Judge", &SportMenuRule::cards},
    {"mCardInfo_Delegation", &SportMenuRule::delegationCards},
    {"mPhoto_Delegation", &SportMenuRule::delegationCards},
    {"mEntryList", &SportMenuRule::entryList},
    {"mBreak3", &SportMenuRule::break3},
    {"mBreak4", &SportMenuRule::break4},
    {"mBreak5", &SportMenuRule::break5},
    {"mTotalGrade", &SportMenuRule::totalGrade},
    {"mCardInfo_Position", &SportMenuRule::position},
    {"mListPayment", &SportMenuRule::payment},
};

// The search goes through all levels, so an item inside a submenu is found from the top menu. The
// result is null when nothing has that name, and callers test for it.
QAction* menuItemNamed(QMenu* menu, const char* name)
{
    return menu->findChild<QAction*>(QString::fromLatin1(name));
}

// A ready-made game report of the item's report number for the page's game.
void showEntryGameReport(TFrmEntry* page, QAction* item, bool ofSport, bool sheet)
{
    // The report number comes from the clicked item, or is 0 without one. Reports about the whole
    // game pass an empty sport id, even if a sport is chosen on the page.
    DM->ShowGameReport(item ? item->data().toInt() : 0, DM->Login.orgid, page->CurGameId,
                       ofSport ? page->CurSportId : QString(), page->EntryDataSet);
    // The export takes no argument and works on the report just requested, so it has to come after
    // that call.
    if (sheet)
        DM->SaveReportToExcel();
}

}  // namespace entry_menus

// The sport menu's report items after its staff switches, the title's and
// the athlete list's game menu, the judge work's menu, and the hooks that
// pop on each control the menu LoadGameList named for it.
void TFrmEntry::createSportReportItems(QMenu* menu)
{
    using namespace entry_menus;
    // The rows are appended to whatever the menu already holds, and the items must exist before
    // they can be looked up by name below.
    addMenuRows(this, menu, sportRows);
    // The item starts out hidden and disabled. pmSportPopup later decides its visibility alone and
    // does not enable it.
    if (QAction* judgeTotal = menuItemNamed(menu, "mGameTotalJudge")) {
        judgeTotal->setEnabled(false);
        judgeTotal->setVisible(false);
    }
    // The rule is worked out again at each opening, as role, data set, judge mode and game type
    // may have changed since the last one.
    connect(menu, &QMenu::aboutToShow, this, &TFrmEntry::pmSportPopup);

    pmReport_Game = new QMenu(this);
    pmReport_Game->setObjectName(QStringLiteral("pmReport_Game"));
    addMenuRows(this, pmReport_Game, gameRows);
    connect(pmReport_Game, &QMenu::aboutToShow, this, &TFrmEntry::pmReport_GamePopup);

    pmSport_Judge = new QMenu(this);
    pmSport_Judge->setObjectName(QStringLiteral("pmSport_Judge"));
    addMenuRows(this, pmSport_Judge, judgeRows);
    connect(pmSport_Judge, &QMenu::aboutToShow, this, &TFrmEntry::pmSport_JudgePopup);

    // Turns a stored menu name into one of the three menus; an empty or unknown name gives null,
    // and then no menu opens. The menu pointers are read through `this` at the time of the click,
    // not copied when the hooks are set up.
    auto menuNamed = [this](const QString& name) -> QMenu* {
        for (QMenu* m : {pmSport, pmReport_Game, pmSport_Judge})
            if (m && !name.isEmpty() && m->objectName() == name)
                return m;
        return nullptr;
    };
    // Qt emits customContextMenuRequested only under this policy; without it the handler below
    // would not run. TitleMenu is read on each right-click, so a changed name takes effect at
    // once.
    lbFormTitle->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lbFormTitle, &QWidget::customContextMenuRequested, this, [this, menuNamed](const QPoint& at) {
        if (QMenu* m = menuNamed(TitleMenu))
            m->popup(lbFormTitle->mapToGlobal(at));
    });
    ListAthletes->setContextMenuPolicy(Qt::CustomContextMenu);
    new RightClickPicksItem(ListAthletes);
    // Scrolling views report the position relative to their viewport, so the viewport has to
    // convert it to screen coordinates. The title label above converts with its own mapToGlobal.
    // This list always opens the game menu and consults no stored name.
    connect(ListAthletes, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmReport_Game->popup(ListAthletes->viewport()->mapToGlobal(at)); });
    ListSports->setContextMenuPolicy(Qt::CustomContextMenu);
    // The roles the page names no sport menu for get no pick from a right-click either.
    const auto sportsMenu = [this, menuNamed] { return menuNamed(SportsMenu); };
    // The condition is passed as a function and not as a value, so it follows SportsMenu when the
    // page later names another menu or none.
    new RightClickPicksItem(ListSports, [sportsMenu] { return sportsMenu() != nullptr; });
    connect(ListSports, &QWidget::customContextMenuRequested, this, [this, sportsMenu](const QPoint& at) {
        if (QMenu* m = sportsMenu())
            m->popup(ListSports->viewport()->mapToGlobal(at));
    });
}

void TFrmEntry::pmSportPopup()
{
    using namespace entry_menus;
    // JudgeMode is handed over as the rule's `flag`, whose value 1 puts role 20 into the same
    // branch as role 22.
    const SportMenuRule rule =
        sportMenuRule(DM->Login.userflag, DM->Login.userpower, EntryDataSet, JudgeMode, CurGameType);
    // Hidden items are also switched back on here, so nothing lingers from an earlier opening
    // under another game or data set.
    for (const auto& managed : sportMenuManaged)
        if (QAction* a = menuItemNamed(pmSport, managed.name))
            a->setVisible(rule.*managed.shown);
}

void TFrmEntry::pmReport_GamePopup()
{
    // The game total is for role 22 only; the other items of this menu are not restricted here.
    if (QAction* total = entry_menus::menuItemNamed(pmReport_Game, "mReport_GameTotal"))
        total->setVisible(DM->Login.userflag == 22);
}

void TFrmEntry::pmSport_JudgePopup() {}

// The report handlers differ only in two flags: the first limits the report to the chosen sport,
// the second also saves it to Excel. Which report is shown depends on the tag of the clicked item.
void TFrmEntry::mEntrySheetClick(QAction* Sender) { entry_menus::showEntryGameReport(this, Sender, true, false); }
void TFrmEntry::mEntryListClick(QAction* Sender) { entry_menus::showEntryGameReport(this, Sender, true, false); }
void TFrmEntry::mGameStaffClick(QAction* Sender) { entry_menus::showEntryGameReport(this, Sender, true, false); }
void TFrmEntry::mGameDelegationStaffClick(QAction* Sender)
{
    // Delegation staff belong to the whole game, so no sport is passed, unlike for the team staff
    // above.
    entry_menus::showEntryGameReport(this, Sender, false, false);
}
void TFrmEntry::mEntryTotalSimpleClick(QAction* Sender) { entry_menus::showEntryGameReport(this, Sender, false, false); }
void TFrmEntry::mGameTotalClick(QAction* Sender) { entry_menus::showEntryGameReport(this, Sender, false, false); }
void TFrmEntry::mGameTotalSimpleClick(QAction* Sender) { entry_menus::showEntryGameReport(this, Sender, false, false); }
void TFrmEntry::mGameTotalEndClick(QAction* Sender) { entry_menus::showEntryGameReport(this, Sender, false, false); }
void TFrmEntry::mGameTotalStaffClick(QAction* Sender) { entry_menus::showEntryGameReport(this, Sender, false, false); }
void TFrmEntry::mGameTotalJudgeClick(QAction* Sender) { entry_menus::showEntryGameReport(this, Sender, false, false); }
void TFrmEntry::mSheet_EntryAthleteListClick(QAction* Sender)
{
    entry_menus::showEntryGameReport(this, Sender, true, true);
}
void TFrmEntry::mSheet_EntryList_EventClick(QAction* Sender)
{
    entry_menus::showEntryGameReport(this, Sender, true, true);
}
void TFrmEntry::mSheet_EntryList_Event1Click(QAction* Sender)
{
    entry_menus::showEntryGameReport(this, Sender, true, true);
}
void TFrmEntry::mSheet_EntryList_Event2Click(QAction* Sender)
{
    // Five menu items lead here, with report numbers 15 to 19. A new variant of this sheet needs
    // only another row with its own tag.
    entry_menus::showEntryGameReport(this, Sender, true, true);
}
// Serves the title menu's report numbers 1 to 5 and passes the chosen sport for each of them.
void TFrmEntry::mReport_GameListClick(QAction* Sender) { entry_menus::showEntryGameReport(this, Sender, true, false); }

// The judge statistics belong to the officiating game of the chosen judge
// sport, always on the normal tables.
void TFrmEntry::mJudgeEntryTotalClick(QAction* Sender)
{
    // Before a judge sport is chosen there is no game to count: say so.
    if (JudgeGameId <= 0) {
        DialogService::ShowMessage(QStringLiteral("请先选择执裁项目！"));
        return;
    }
    DM->ShowGameReport(Sender ? Sender->data().toInt() : 0, DM->Login.orgid, JudgeGameId, QString(), 0);
}

void TFrmEntry::mSportTotalClick(QAction*) {}

void TFrmEntry::mExportAthleteListClick(QAction* Sender)
{
    // The request names both a game and a sport; if either is missing, the click ends without a
    // message.
    if (CurSportId.isEmpty() || CurGameId <= 0)
        return;
    // Must run before the request is filled, since functionpass is read from the login record
    // further down and should be the renewed one. `login` is a reference, so it shows the record's
    // current content.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    // 12 or 14, depending on the item clicked. Numbers are sent as text, like the rest of the
    // request.
    request.add("reporttype", QString::number(Sender ? Sender->data().toInt() : 0));
    request.add("doctype", "2");
    request.add("orgid", login.orgid);
    request.add("gameid", QString::number(CurGameId));
    request.add("sportid", CurSportId);
    request.add("mstaffid", login.staffid);
    request.add("staffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("returndoc", "1");
    request.add("testmode", QString::number(EntryDataSet));
    // This export asks the report service directly instead of going through ShowGameReport. A null
    // reply means the call failed; the user then sees the call's error text and no document is
    // opened.
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Report_Function"), QString(), &request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    DM->OpenReportDocument(reply);
}
