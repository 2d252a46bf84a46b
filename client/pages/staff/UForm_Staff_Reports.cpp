// The report menus of the staff page: the items, the two buttons that open
// them by function mode, the rights test on opening, and the reports that
// only name a number: papers of one person, operation logs and the
// registration statistics. The list reports are in UForm_Staff_Reports_Lists.cpp.
#include "UForm_Staff.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Interface_Function.h"
#include "ItemListView.h"
#include "LocalClock.h"
#include "SessionScope.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

using Handler = void (TFrmStaff::*)(QObject*);

// One menu item; a null handler leaves the item plain (dashes, or no report).
struct ReportItem {
    // Becomes the action's object name, by which showItems finds it again for the rights test.
    const char* name;
    // The report number that showRegistrationTotal reads back from the action; 0 means that the
    // item carries none and its handler knows the number itself.
    int tag;
    // UTF-8 text of the item; a null pointer makes it a row of dashes.
    const char* text;
    Handler handler;
};

const char* const kDashes = "----------------";

// The staff items a menu's rights test shows only to declaring units and
// organisation managers with power 6 or more.
const char* const kCoachRightsItems[] = {"mCoachListSport", "mCoachListUnit"};
// These names must match the ones given in createReportMenus letter for letter. A name that
// matches no item is skipped without a message, and its item would then stay visible to everyone.
const char* const kJudgeRightsItems[] = {"mListJudge_Sport",      "mListJudge_Unit",       "mListJudge_Class",
                                         "mJudgeResume_Sport",    "mJudgeScore_Sport",     "mJudgeResume_ThisYear",
                                         "mJudgeResume_LastYear", "mJudgeScore1_Sport"};

// Appends the items in list order. Handler and text together decide what an item does: with a
// handler it calls the page, with text alone it shows a notice, and with neither it is a disabled
// divider.
void fill(TFrmStaff* page, QMenu* menu, std::initializer_list<ReportItem> items)
{
    for (const ReportItem& i : items) {
        QAction* a = menu->addAction(QString::fromUtf8(i.text ? i.text : kDashes));
        a->setObjectName(QString::fromLatin1(i.name));
        if (i.tag)
            a->setData(i.tag);
        if (i.handler) {
            // Copied because the list that i refers to is gone by the time the item is clicked.
            // The lambda passes the action on as the sender, which the numbered reports need to
            // read their tag.
            const Handler h = i.handler;
            QObject::connect(a, &QAction::triggered, page, [page, a, h] { (page->*h)(a); });
        } else if (i.text) {
            // A named item without a paper says so rather than doing nothing.
            QObject::connect(a, &QAction::triggered, page,
                             [] { DialogService::ShowMessage(QStringLiteral("该报表暂未提供！")); });
        } else {
            a->setEnabled(false);
        }
    }
}

// Both conditions must hold: userflag 20 with power 6 passes, while userflag 20 with power 5 and
// userflag 30 with power 9 do not.
bool reportRights()
{
    const LoginRecord& l = DM->Login;
    return (l.userflag == 20 || l.userflag == 22) && l.userpower >= 6;
}

void showItems(QMenu* menu, const char* const* names, std::size_t count, bool visible)
{
    for (std::size_t i = 0; i < count; ++i)
        if (QAction* a = menu->findChild<QAction*>(QString::fromLatin1(names[i])))
            a->setVisible(visible);
}

QString yearText(int year)
{
    // Pads to four digits, 987 becoming "0987", so years keep their order when compared as text.
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

QString dateText(const QDate& d)
{
    // Year first and fixed width, so the order of the texts is the order of the dates:
    // "2024-09-30" sorts before "2024-10-01".
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace

// Fills the menus and connects their signals and the two buttons. It is meant to run once, after
// menus and buttons exist: fill appends, so a second run would double the items and the
// connections.
void TFrmStaff::createReportMenus()
{
    using T = TFrmStaff;
    fill(this, pmReport,
         {{"mStaffPaper", 0, "打印资料登记表", &T::mStaffPaperClick},
          {"MenuItem39", 0, "打印该用户资料档案", &T::mLog_StaffClick},
          {"MenuItem34", 0, nullptr, nullptr},
          {"mStaffList", 0, "列表中人员资料清单", &T::mStaffListClick}});
    // The award and examination items have text but no handler, so choosing them brings the notice
    // from fill.
    fill(this, pmReport_Coach,
         {{"mCoachPaper", 0, "打印资料登记表", &T::mCoachPaperClick},
          {"mCoachTrainingList", 0, "教练员进修培训记录", &T::mCoachTrainingListClick},
          {"mCoachPublishList", 0, "教练员学术交流记录", &T::mCoachPublishListClick},
          {"mCoachAwardList", 0, "教练员奖惩记录", nullptr},
          {"mCoachExamine", 0, "教练员任职考核记录", nullptr},
          {"mDeclareList_Confirm", 0, "带训运动员参赛成绩汇总表", &T::mDeclareList_ConfirmClick},
          {"mCoachAthleteList", 0, "带训运动员资料清单", &T::mCoachAthleteListClick},
          {"mAthleteFeedList", 0, "输送运动员名单", &T::mAthleteFeedListClick},
          {"MenuItem4", 0, nullptr, nullptr},
          {"mCoachList", 0, "列表中教练员资料清单", &T::mCoachListClick},
          {"MenuItem33", 0, nullptr, nullptr},
          {"mCoachLog", 0, "打印教练员注册档案", &T::mCoachLogClick}});
    fill(this, pmReport_Judge,
         {{"MenuItem28", 0, "打印资料登记表", &T::mStaffPaperClick},
          {"MenuItem29", 0, "列表中人员资料清单", &T::mStaffListClick},
          {"MenuItem30", 0, nullptr, nullptr},
          {"mJudgeResume_Indiv", 0, "裁判员个人执裁简历清单", &T::mJudgeResume_IndivClick},
          {"MenuItem35", 0, nullptr, nullptr},
          {"mLog_Judge", 0, "打印裁判员注册档案", &T::mLog_JudgeClick}});
    fill(this, pmReport_User,
         {{"mLog_Staff", 0, "打印该用户资料档案", &T::mLog_StaffClick},
          {"mListStaffLog", 0, "打印用户操作记录明细", &T::mListStaffLogClick},
          {"MenuItem45", 0, nullptr, nullptr},
          {"mUserList", 0, "打印列表中用户清单", &T::mUserListClick},
          {"MenuItem46", 0, nullptr, nullptr},
          {"mStaffList_Power", 0, "该类用户权限分类名单", &T::mStaffList_PowerClick}});
    // Items with a number share one handler and differ by tag alone: 210 and 211 are the lists,
    // 221 to 224 the statistics. The rights test covers the two lists; the statistics stay visible
    // to everyone who can open the menu.
    fill(this, pmReport_Coach_Total,
         {{"MenuItem48", 0, nullptr, nullptr},
          {"mCoachListSport", 210, "注册教练员资料清单(已申报)", &T::mCoachListSportClick},
          {"mCoachListUnit", 211, "注册教练员资料清单(已审核通过)", &T::mCoachListSportClick},
          {"MenuItem51", 0, nullptr, nullptr},
          {"mCoachTotalList1", 221, "注册教练统计表（已申报）", &T::mCoachListSportClick},
          {"mCoachTotalList2", 222, "注册教练统计表（已审核通过）", &T::mCoachListSportClick},
          {"MenuItem5", 0, nullptr, nullptr},
          {"MenuItem31", 223, "注册教练统计表（本年新增已申报）", &T::mCoachListSportClick},
          {"MenuItem32", 224, "注册教练统计表（本年新增已审核通过）", &T::mCoachListSportClick}});
    // Two kinds of item are mixed here. Those with a tag go through mListJudge_SportClick, which
    // passes the tag on as the report number; those with 0 have a handler of their own. A new
    // numbered item needs its tag here, or the handler would ask for report 0.
    fill(this, pmReport_Judge_Total,
         {{"MenuItem38", 0, nullptr, nullptr},
          {"mListJudge_Sport", 310, "注册裁判员汇总名单（已申报）", &T::mListJudge_SportClick},
          {"mListJudge_Unit", 311, "注册裁判员汇总名单（已审核合格）", &T::mListJudge_SportClick},
          {"mListJudge_Class", 312, "注册裁判员汇总名单（等级分类，已审核合格）", &T::mListJudge_SportClick},
          {"MenuItem43", 0, nullptr, nullptr},
          {"mJudgeResume_Sport", 0, "本项目裁判员执裁简历汇总清单", &T::mJudgeResume_SportClick},
          {"mJudgeScore_Sport", 0, "本项目裁判员汇总名单（按积分排序）", &T::mJudgeScore_SportClick},
          {"MenuItem47", 0, nullptr, nullptr},
          {"mJudgeResume_ThisYear", 0, "本项目裁判员执裁简历汇总清单（本年度）", &T::mJudgeResume_ThisYearClick},
          {"mJudgeResume_LastYear", 0, "本项目裁判员执裁简历汇总清单（上年度）", &T::mJudgeResume_LastYearClick},
          {"mJudgeScore1_Sport", 0, "本项目裁判员积分排行榜（不包含无积分者）", &T::mJudgeScore1_SportClick},
          {"MenuItem53", 0, nullptr, nullptr},
          {"MenuItem37", 321, "注册裁判统计表（已申报）", &T::mListJudge_SportClick},
          {"MenuItem40", 322, "注册裁判统计表（已审核合格）", &T::mListJudge_SportClick},
          {"MenuItem41", 326, "注册裁判等级统计表（已审核合格）", &T::mListJudge_SportClick},
          {"MenuItem42", 323, "注册裁判统计表（本年度新增申报）", &T::mListJudge_SportClick},
          {"MenuItem44", 324, "注册裁判统计表（本年度新增审核合格）", &T::mListJudge_SportClick}});
    fill(this, pmReport_UserManage,
         {{"mProcessLog_Enroll", 0, "当日系统重要操作清单（注册类）", &T::mProcessLog_EnrollClick},
          {"mProcessLog_Games", 0, "当日系统重要操作清单（赛事类）", &T::mProcessLog_GamesClick},
          {"mProcessLog_School", 0, "当日系统重要操作清单（体校类）", &T::mProcessLog_SchoolClick},
          {"MenuItem36", 0, nullptr, nullptr},
          {"mProcessTotal_Today", 0, "当日系统用户重要操作统计表", &T::mProcessTotal_TodayClick},
          {"mProcessTotal_Lastday", 0, "昨日系统用户重要操作统计表", &T::mProcessTotal_LastdayClick},
          {"mProcessTotal_Month", 0, "本月系统用户重要操作统计表", &T::mProcessTotal_MonthClick},
          {"mProcessTotal_LastMonth", 0, "上月系统用户重要操作统计表", &T::mProcessTotal_LastMonthClick},
          {"mProcessTotal_Year", 0, "本年度系统用户重要操作统计表", &T::mProcessTotal_YearClick},
          {"mProcessTotal_Lastyear", 0, "上年度系统用户重要操作统计表", &T::mProcessTotal_LastyearClick},
          {"mProcessTotal_fouryears", 0, "近四年系统用户重要操作统计表(注册类)", &T::mProcessTotal_fouryearsClick},
          {"MenuItem49", 0, nullptr, nullptr},
          {"mLoginToday", 0, "当日用户登录日志清单", &T::mLoginTodayClick},
          {"mLoginMonth", 0, "近期用户登录日志清单", &T::mLoginMonthClick}});

    // aboutToShow is emitted before the menu appears, so the rights are taken from the login at
    // each opening and not from the time the menus were built.
    for (QMenu* m : {pmReport_Coach, pmReport_Coach_Total})
        connect(m, &QMenu::aboutToShow, this, [this, m] { pmReport_CoachPopup(m); });
    for (QMenu* m : {pmReport_Judge, pmReport_Judge_Total})
        connect(m, &QMenu::aboutToShow, this, [this, m] { pmReport_JudgePopup(m); });
    connect(btnReport, &QPushButton::clicked, this, [this] { btnReportClick(btnReport); });
    connect(btnReportTotal, &QPushButton::clicked, this, [this] { btnReportTotalClick(btnReportTotal); });
}

// ---- the buttons and the rights test ---------------------------------------------------------

QMenu* TFrmStaff::RecordReportMenu() const
{
    // Modes that share a menu are grouped. A mode without a case, such as 23, gives null, and
    // showReportMenu then opens nothing.
    switch (FunctionMode) {
    case 0:
    case 9:
        return pmReport_User;
    case 1:
    case 3:
    case 7:
        return pmReport_Coach;
    case 2:
    case 8:
        return pmReport_Judge;
    case 10:
        return pmReport;
    default:
        return nullptr;
    }
}

QMenu* TFrmStaff::TotalReportMenu() const
{
    // Modes 3 and 10 have a menu for the shown record but none here, so the totals button does
    // nothing in them.
    switch (FunctionMode) {
    case 0:
    case 9:
        return pmReport_UserManage;
    case 1:
    case 7:
        return pmReport_Coach_Total;
    case 2:
    case 8:
        return pmReport_Judge_Total;
    default:
        return nullptr;
    }
}

// Takes a null menu as "no reports in this mode" and returns silently, which is why both choosers
// may give null. popup does not wait for a choice; the chosen item arrives later through its
// triggered signal.
void TFrmStaff::showReportMenu(QMenu* menu, QPushButton* button)
{
    // The point the containers' offsets add up to, plus the menu's own offset;
    // a button at the window's right edge opens it leftwards, inside the window.
    if (menu)
        menu->popup(PopupPointInside(menu, button->mapToGlobal(QPoint(40, 20)), button));
}

void TFrmStaff::btnReportClick(QObject* /*Sender*/)
{
    showReportMenu(RecordReportMenu(), btnReport);
}

void TFrmStaff::btnReportTotalClick(QObject* /*Sender*/)
{
    showReportMenu(TotalReportMenu(), btnReportTotal);
}

void TFrmStaff::pmReport_CoachPopup(QObject* /*Sender*/)
{
    // The items tested here sit in the totals menu, so that menu is adjusted whichever of the two
    // is opening.
    showItems(pmReport_Coach_Total, kCoachRightsItems, std::size(kCoachRightsItems), reportRights());
}

void TFrmStaff::pmReport_JudgePopup(QObject* /*Sender*/)
{
    showItems(pmReport_Judge_Total, kJudgeRightsItems, std::size(kJudgeRightsItems), reportRights());
}

// ---- papers of the shown person ---------------------------------------------------------------

bool TFrmStaff::reportSelectionReady(bool needRecord, bool needList) const
{
    // The list is tested first: with an empty list and nobody shown, the user is told to query
    // before being told to choose a person. One message appears at most, and false means that it
    // has already been shown.
    if (needList && ListAthletes->count() == 0) {
        DialogService::ShowMessage(QStringLiteral("列表中没有人员，请先查询！"));
        return false;
    }
    if (needRecord && ShownStaffId.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先在列表中选择人员！"));
        return false;
    }
    return true;
}

void TFrmStaff::showPaper(int report, bool byList)
{
    // Every paper names the shown person; the two of his trainees need the list too.
    if (!reportSelectionReady(true, byList))
        return;
    // The organisation comes from the login and the person from the shown record. The test above
    // keeps an empty staff id from reaching the report.
    DM->ShowAthleteCoachReport(report, DM->Login.orgid, ShownStaffId);
}

// The paper, training and publication items all open report 201, so a change to that number has to
// be made in all three handlers.
void TFrmStaff::mCoachPaperClick(QObject*) { showPaper(201, false); }
void TFrmStaff::mCoachTrainingListClick(QObject*) { showPaper(201, false); }
void TFrmStaff::mCoachPublishListClick(QObject*) { showPaper(201, false); }
void TFrmStaff::mCoachLogClick(QObject*) { showPaper(202, false); }
void TFrmStaff::mCoachAthleteListClick(QObject*) { showPaper(203, true); }
void TFrmStaff::mDeclareList_ConfirmClick(QObject*) { showPaper(204, true); }
// Serves two menus, the general one and the judges', so a change here affects both.
void TFrmStaff::mStaffPaperClick(QObject*) { showPaper(301, false); }
void TFrmStaff::mLog_JudgeClick(QObject*) { showPaper(302, false); }
void TFrmStaff::mJudgeResume_IndivClick(QObject*) { showPaper(330, false); }
void TFrmStaff::mLog_StaffClick(QObject*) { showPaper(401, false); }
void TFrmStaff::mListStaffLogClick(QObject*) { showPaper(402, false); }

// ---- operation logs and statistics ----------------------------------------------------------

void TFrmStaff::showLogTotal(int report, const QString& kind, const QString& start, const QString& end)
{
    // Common way to the log reports. A login with userflag 22 passes an empty unit and another
    // login its own, so the handlers below need not consider rights. They pass the kind and period
    // as they are, empty where a report takes none.
    const LoginRecord& l = DM->Login;
    const QString unit = l.userflag == 22 ? QString() : l.unit;
    DM->ShowLogTotalReport(report, l.orgid, kind, unit, start, end);
}

// The three operation lists share report 408 and differ by the kind text alone, which therefore
// must not be translated or reworded like a caption.
void TFrmStaff::mProcessLog_EnrollClick(QObject*) { showLogTotal(408, QStringLiteral("注册类"), {}, {}); }
void TFrmStaff::mProcessLog_GamesClick(QObject*) { showLogTotal(408, QStringLiteral("赛事类"), {}, {}); }
void TFrmStaff::mProcessLog_SchoolClick(QObject*) { showLogTotal(408, QStringLiteral("体校类"), {}, {}); }
void TFrmStaff::mProcessTotal_TodayClick(QObject*) { showLogTotal(409, {}, {}, {}); }

// The periods run to the last full day, yesterday; today has its own table.
void TFrmStaff::mProcessTotal_LastdayClick(QObject*)
{
    // Passes yesterday as the start and leaves the end empty; on 1 March 2024 the start is
    // "2024-02-29".
    showLogTotal(409, {}, dateText(LocalClock::Today().addDays(-1)), {});
}

void TFrmStaff::mProcessTotal_MonthClick(QObject*)
{
    // On the first of a month this is the whole month before.
    const QDate yesterday = LocalClock::Today().addDays(-1);
    // On 15 May this gives 1 May to 14 May; on 1 May yesterday is 30 April, which gives 1 April to
    // 30 April. Taking the month from yesterday keeps the start from falling after the end.
    showLogTotal(409, {}, dateText(QDate(yesterday.year(), yesterday.month(), 1)), dateText(yesterday));
}

void TFrmStaff::mProcessTotal_LastMonthClick(QObject*)
{
    // The month's real last day: the library compares the day of an entry
    // with it as text, so it bounds the month as well, and the paper prints
    // a date that exists.
    const QDate month = LocalClock::Now().addMonths(-1).date();
    // addMonths shortens a day that the target month lacks, so 31 March 2024 leads to 29 February
    // and the month is still right. The first day is then 1 February, and adding 29 - 1 days gives
    // 29 February as the end.
    const QDate first(month.year(), month.month(), 1);
    showLogTotal(409, {}, dateText(first), dateText(first.addDays(first.daysInMonth() - 1)));
}

// The year comes from the login record and not from the clock, unlike in the two handlers below.
void TFrmStaff::mProcessTotal_YearClick(QObject*) { showLogTotal(409, {}, DM->Login.enrollyear, {}); }

void TFrmStaff::mProcessTotal_LastyearClick(QObject*)
{
    // Counted from yesterday's year: on 2 January 2025 this gives "2024", but on 1 January 2025
    // yesterday still lies in 2024 and the result is "2023".
    showLogTotal(409, {}, yearText(LocalClock::Today().addDays(-1).year() - 1), {});
}

void TFrmStaff::mProcessTotal_fouryearsClick(QObject*)
{
    // Both ends count, so subtracting 3 spans four years: 2022 to 2025 when yesterday lies in
    // 2025.
    const int year = LocalClock::Today().addDays(-1).year();
    showLogTotal(409, {}, yearText(year - 3), yearText(year));
}

// ---- registration lists and statistics by number ----------------------------------------------

void TFrmStaff::showRegistrationTotal(QObject* Sender, bool coach)
{
    // The report number travels in the action's data, so a sender that is not an action has none
    // and the call ends without a report.
    const auto* item = qobject_cast<QAction*>(Sender);
    if (!item)
        return;
    const LoginRecord& l = DM->Login;
    QString sports;
    // A login with sportsflag set is limited to the sports listed for its staff id. The text
    // begins with " and", so it extends an existing condition, and it counts on the alias a in the
    // query that takes it. Without the flag it stays empty and adds no limit.
    if (l.sportsflag)
        sports = QStringLiteral(" and a.Sport in (select SportName from Info_Staff_Sports where OrgID=")
            + TInterfaceFunc::QuotedSql(l.orgid) + QStringLiteral(" and StaffID=") + TInterfaceFunc::QuotedSql(l.staffid)
            + QStringLiteral(")");
    // A unit's lists name people: they keep to its own unit, as its staff list does.
    const QString unit = SessionScope::SeesOwnUnitOnly(l.userflag) ? l.unit : cmbUnit->currentText().trimmed();
    // The coach reports also pass the login's staff enrol year, the judge reports an empty one.
    // Unit and sport come from the page's filter boxes, trimmed, unless the login is tied to its
    // own unit.
    DM->ShowCoachTotalReport(item->data().toInt(), l.orgid, coach ? l.staffenrollyear : QString(), unit,
                             cmbSport->currentText().trimmed(), QString(), sports);
}

// Serves the numbered coach items; choosing mCoachTotalList1, for example, asks for report 221.
void TFrmStaff::mCoachListSportClick(QObject* Sender) { showRegistrationTotal(Sender, true); }
void TFrmStaff::mListJudge_SportClick(QObject* Sender) { showRegistrationTotal(Sender, false); }
