// The identity check's reports: the verification logs, the bone-age number
// tables and the verification statistics.
#include "UForm_Result.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "LocalClock.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

// Turns a text value into an SQL literal through the shared quoting function. The queries here are
// built by joining strings, so the ids, years, dates and sport names go through this helper
// instead of being appended bare.
QString verifyReportText(const QString& value)
{
    return TInterfaceFunc::QuotedSql(value);
}

// Numbers go into the SQL as plain decimal digits without quotes, so 30 gives a.VerifyType=30.
QString verifyReportNumber(int value)
{
    return QString::number(value);
}

// The log row is the base of each query. Both outer joins keep a row whose athlete or staff member
// is not found and leave those columns null. The aliases a, b and c are used by the column lists
// and conditions below, and the leading space lets the text follow a column list directly.
const char* const VerifyReportJoins =
    " from tbAthlete_VerifyLog a"
    " left outer join tbAthlete_info b on a.OrgID=b.OrgID and a.AthleteID=b.fGlid"
    " left outer join Info_Staff c on a.OrgID=c.OrgID and a.StaffID=c.StaffID";

// The time is cut to 19 characters, the length of a yyyy-MM-dd HH:mm:ss text. Result becomes a
// word for the reader: 0 reads as 失败, other values as 成功.
const char* const VerifyReportLogColumns =
    "b.fXM,b.fDBDW,b.fCSXM,b.fXB,left(a.VerifyTime,19) as VerifyTime,a.finger,"
    "case when a.Result=0 then '失败' else '成功' end as Result,c.Name as StaffName,a.Remark";

// Starts with a comma because it is appended straight after the log columns. In bone-age rows
// a.GameID holds the group number: 3 gives 第3组, and 0 gives an empty title.
const char* const VerifyReportGroupColumns =
    ",a.GameID as BoneAgeGroup,"
    "case when  a.GameID>0 then '第'+Convert(varchar(10),a.GameID)+'组' else '' end as GroupTitle";

// Three parallel lists separated by semicolons: the entry at one position in fields, titles and
// specs describes the same column. The venue log has eight entries in each. Adding, moving or
// removing a column means changing all three at the same position.
struct VerifyReportLayout {
    const char* fields;
    const char* titles;
    const char* specs;
};

// A venue log covers a single sport, so it has no sport column; the sport stands in the report
// title. The remarks are shown here at every level.
const VerifyReportLayout VerifyReportVenueLog{"StaffName;VerifyTime;fxm;fxb;fDBDW;finger;Result;Remark",
                                     "操作员;时间;运动员;性别;单位;验证类别;结果;备注",
                                     "60KC;120C;80C;30C;80C;120C;30C;240"};
// Same as the full layout below but without the remark column. The query still selects Remark, so
// the choice of layout alone decides whether it is displayed.
const VerifyReportLayout VerifyReportBoneAgeLog{"GroupTitle;StaffName;VerifyTime;fxm;fxb;fDBDW;fCSXM;finger;Result",
                                       "小组;操作员;时间;运动员;性别;单位;项目;验证类别;结果",
                                       "60KC;60C;120C;80C;30C;56C;56C;120C;30C"};
// Level 9 and above read the remarks too.
const VerifyReportLayout VerifyReportBoneAgeLogFull{
    "GroupTitle;StaffName;VerifyTime;fxm;fxb;fDBDW;fCSXM;finger;Result;Remark",
    "小组;操作员;时间;运动员;性别;单位;项目;验证类别;结果;备注", "60KC;60C;120C;80C;30C;56C;56C;120C;30C;200"};

// The field names must match the aliases in VerifyReportTotalColumns, apart from letter case. The
// query also returns AthleteID, which it groups by, but the table does not show it.
const VerifyReportLayout VerifyReportTotals{
    "fCSXM;fDBDW;fxm;fxb;Counts_Days;Counts;Counts_Finger;Counts_IDCard;Counts_Photo;Counts_OK;Counts_Fail",
    "项目;单位;运动员;性别;参赛天数;验证总次数;指纹验证次数;身份证人脸验证次数;注册照片人脸验证次数;验证成功次数;验证失败次数",
    "60QKC;60QKC;60C;30C;60C;60TC;60TC;60TC;60TC;60TC;60TC"};

// An identity-card face check is logged as "人脸识别※" by the server's older
// texts and as "身份证人脸识别" by the text this page reports.
const char* const VerifyReportTotalColumns =
    "b.fCSXM,b.fDBDW,a.AthleteID,min(b.fXM) as fXM,min(b.fXB) as fXB,"
    "COUNT(distinct left(a.VerifyTime,10)) as Counts_Days,"
    "Count(*) as Counts,"
    "sum(case when a.Finger like '%指纹%' then 1 else 0 end ) as Counts_Finger,"
    "sum(case when a.Finger in ('人脸识别※','身份证人脸识别') then 1 else 0 end ) as Counts_IDCard,"
    "sum(case when a.Finger='人脸识别' then 1 else 0 end ) as Counts_Photo,"
    "sum(case when a.Result>0 then 1 else 0 end ) as Counts_OK,"
    "sum(case when a.Result=0 then 1 else 0 end ) as Counts_Fail";

// Stores the new action in the form's own field through the reference and returns it too, so the
// caller can connect it in the same statement.
QAction* addVerifyReportItem(QMenu* menu, QAction*& member, const char* name, const char* caption)
{
    member = menu->addAction(QString::fromUtf8(caption));
    member->setObjectName(QString::fromLatin1(name));
    return member;
}

}  // namespace

// Without the left panel no menu is built and pmVerify_Report is not assigned here. The menu is a
// child of the panel, so Qt deletes it along with the panel.
void TFrmResult::createVerifyReportMenu()
{
    if (!plVerify_Left)
        return;
    pmVerify_Report = new QMenu(plVerify_Left);
    pmVerify_Report->setObjectName(QStringLiteral("pmVerify_Report"));
    connect(addVerifyReportItem(pmVerify_Report, mVerifyLog_Today, "mVerifyLog_Today", "当日验证流水清单"),
            &QAction::triggered, this, [this] { mVerifyLog_TodayClick(); });
    connect(addVerifyReportItem(pmVerify_Report, mVerifyLog_All, "mVerifyLog_All", "全部验证流水清单"),
            &QAction::triggered, this, [this] { mVerifyLog_AllClick(); });
    connect(addVerifyReportItem(pmVerify_Report, mBoneageNoToday, "mBoneageNoToday", "当日骨龄采集序号对照表"),
            &QAction::triggered, this, [this] { mBoneageNoTodayClick(); });
    connect(addVerifyReportItem(pmVerify_Report, mBoneageNo, "mBoneageNo", "骨龄采集序号对照表"),
            &QAction::triggered, this, [this] { mBoneageNoClick(); });
    connect(addVerifyReportItem(pmVerify_Report, mVerifyTotalSport, "mVerifyTotalSport", "本项目验证统计汇总表"),
            &QAction::triggered, this, [this] { mVerifyTotalSportClick(); });
    // A line of its own that does nothing, as the menu has always shown it.
    addVerifyReportItem(pmVerify_Report, MenuItem27, "MenuItem27", "==================");
    connect(addVerifyReportItem(pmVerify_Report, mVerifyTotal, "mVerifyTotal", "全赛事验证统计汇总表"),
            &QAction::triggered, this, [this] { mVerifyTotalClick(); });
    // Visibility is worked out just before the menu shows, because the check type and the login
    // can change after the menu was built.
    connect(pmVerify_Report, &QMenu::aboutToShow, this, [this] { pmVerify_ReportPopup(); });

    // With this policy Qt sends a signal instead of opening a menu itself. The signal's point is
    // relative to the panel, while popup needs screen coordinates, hence the mapping.
    plVerify_Left->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plVerify_Left, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmVerify_Report->popup(plVerify_Left->mapToGlobal(at)); });
}

void TFrmResult::pmVerify_ReportPopup()
{
    if (!pmVerify_Report)
        return;
    // Without the data module the level counts as 0, which hides both restricted items.
    const int power = DM ? DM->Login.userpower : 0;
    // The full bone-age list belongs to check type 38 and the whole-event totals to type 30, both
    // from level 9 up. The other items are not touched here and stay visible.
    mBoneageNo->setVisible(CheckVerifyType == 38 && power > 8);
    mVerifyTotal->setVisible(CheckVerifyType == 30 && power > 8);
}

namespace {

// The report of the logs and statistics, landscape with a first column of 40.
void showVerifyReportTable(const QString& sql, const VerifyReportLayout& layout, const QString& groupField,
                           const QString& title, const QString& dateLine)
{
    // DM is used without a test, so a caller has to check it first, as the click handlers below
    // do.
    DM->ShowCommonTable(sql, QString::fromUtf8(layout.fields), QString::fromUtf8(layout.titles),
                        QString::fromUtf8(layout.specs), groupField, title, dateLine, QString(), 0, 1, 40);
}

// Staff below level 9 with a group see only their own group's rows.
QString verifyReportGroupCondition(int groupNo, int power)
{
    // Group 3 at level 5 gives " and a.GameID=3", while group 3 at level 9, or group 0 at any
    // level, gives an empty text and so no restriction. The text is meant to follow an existing
    // where clause.
    if (groupNo > 0 && power < 9)
        return QStringLiteral(" and a.GameID=") + verifyReportNumber(groupNo);
    return QString();
}

QString verifyReportVenueTitle(const QString& gameName, const QString& sport)
{
    return gameName + QStringLiteral("运动员参赛资格验证记录") + QStringLiteral("【") + sport + QStringLiteral("】");
}

QString verifyReportBoneAgeTitle()
{
    return DM->Login.enrollyear + QStringLiteral("年度") + DM->Login.orgname + QStringLiteral("运动员骨龄采集验证记录");
}

}  // namespace

// Runs one of two queries by check type: 30 lists one sport of the current game, 38 lists the
// bone-age checks by group. Both are limited to the login's organisation and to today's rows.
void TFrmResult::mVerifyLog_TodayClick()
{
    if (!DM)
        return;
    // Today comes from the server, with dashes because it is compared with the first ten
    // characters of VerifyTime. It also serves as the report's date line.
    const QString today = DM->ServerDateText(QLatin1Char('-'));
    // The venue query filters on the sport, so one must be chosen first. Bone-age logs are not
    // tied to a sport and pass this test.
    if (CheckVerifyType == 30 && CheckSport.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择验证项目！"));
        return;
    }
    const LoginRecord& login = DM->Login;
    const QString from = QString::fromUtf8(VerifyReportLogColumns);
    const QString where = QStringLiteral(" where a.orgid=") + verifyReportText(login.orgid);
    if (CheckVerifyType == 30) {
        // The condition on b.fCSXM also drops log rows that found no athlete, although the join
        // itself would keep them, since a null sport equals nothing.
        const QString sql = QStringLiteral("select ") + from + QString::fromUtf8(VerifyReportJoins) + where +
                            QStringLiteral(" and a.GameID=") + verifyReportNumber(CheckGameId) +
                            QStringLiteral(" and a.VerifyType=30 and b.fCSXM=") + verifyReportText(CheckSport) +
                            QStringLiteral(" and left(a.VerifyTime,10)=") + verifyReportText(today) +
                            QStringLiteral(" order by ID DESC");
        showVerifyReportTable(sql, VerifyReportVenueLog, QString(), verifyReportVenueTitle(CheckGameName, CheckSport), today);
        return;
    }
    // Other check types have no log report, so the menu item does nothing for them.
    if (CheckVerifyType != 38)
        return;
    // Here a.GameID is a group number, so CheckGameId is not used. Sorting by it first keeps the
    // rows of one group together for the report's grouping on GroupTitle.
    const QString sql = QStringLiteral("select ") + from + QString::fromUtf8(VerifyReportGroupColumns) +
                        QString::fromUtf8(VerifyReportJoins) + where + QStringLiteral(" and a.VerifyType=38") +
                        QStringLiteral(" and left(a.VerifyTime,10)=") + verifyReportText(today) +
                        verifyReportGroupCondition(CheckGroupNo, login.userpower) +
                        QStringLiteral(" order by a.GameID,ID DESC");
    showVerifyReportTable(sql, login.userpower < 9 ? VerifyReportBoneAgeLog : VerifyReportBoneAgeLogFull, QStringLiteral("GroupTitle"),
                    verifyReportBoneAgeTitle(), today);
}

// Works like the log of today, but without the day condition and date line; the rows are grouped
// by day instead.
void TFrmResult::mVerifyLog_AllClick()
{
    if (!DM)
        return;
    if (CheckVerifyType == 30 && CheckSport.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择验证项目！"));
        return;
    }
    const LoginRecord& login = DM->Login;
    // CurDate is the day part of the time. It is in neither layout and is selected because the
    // report groups on it.
    const QString from = QStringLiteral("left(a.VerifyTime,10) as CurDate,") + QString::fromUtf8(VerifyReportLogColumns);
    const QString where = QStringLiteral(" where a.orgid=") + verifyReportText(login.orgid);
    if (CheckVerifyType == 30) {
        // The day leads the sort so that each CurDate group stays in one piece. Venue logs run
        // from the newest day back; the bone-age log further down runs from the oldest day
        // forward.
        const QString sql = QStringLiteral("select ") + from + QString::fromUtf8(VerifyReportJoins) + where +
                            QStringLiteral(" and a.GameID=") + verifyReportNumber(CheckGameId) +
                            QStringLiteral(" and a.VerifyType=30 and b.fCSXM=") + verifyReportText(CheckSport) +
                            QStringLiteral(" order by left(a.VerifyTime,10) DESC,ID DESC");
        showVerifyReportTable(sql, VerifyReportVenueLog, QStringLiteral("CurDate"), verifyReportVenueTitle(CheckGameName, CheckSport),
                        QString());
        return;
    }
    if (CheckVerifyType != 38)
        return;
    // Without a day condition, the enrolment year of the login is what bounds this log.
    const QString sql = QStringLiteral("select ") + from + QString::fromUtf8(VerifyReportGroupColumns) +
                        QString::fromUtf8(VerifyReportJoins) + where + QStringLiteral(" and a.VerifyType=38") +
                        QStringLiteral(" and a.EnrollYear=") + verifyReportText(login.enrollyear) +
                        verifyReportGroupCondition(CheckGroupNo, login.userpower) +
                        QStringLiteral(" order by left(a.VerifyTime,10),a.GameID,ID DESC");
    showVerifyReportTable(sql, login.userpower < 9 ? VerifyReportBoneAgeLog : VerifyReportBoneAgeLogFull, QStringLiteral("CurDate"),
                    verifyReportBoneAgeTitle(), QString());
}

namespace {

// The bone-age collection numbers, in the report library's own athlete list;
// the condition uses that query's aliases a and b.
void showVerifyReportBoneAgeNumbers(int verifyType, bool today)
{
    if (!DM)
        return;
    const LoginRecord& login = DM->Login;
    // Tested again here because the item for today's numbers is not hidden by
    // pmVerify_ReportPopup, so lower levels can still click it.
    if (verifyType == 38 && login.userpower < 9) {
        DialogService::ShowMessage(QStringLiteral("无此报表权限！"));
        return;
    }
    const QString title = login.enrollyear + QStringLiteral("年度") + login.orgname +
                          QStringLiteral("青少年运动员参赛年龄采集序号对照表");
    // The text starts with " and" because it extends the where clause of the report library's
    // query. Rows with a negative status are left out.
    QString condition = QStringLiteral(" and a.Status>=0  ");
    // The collection day is the computer's, not the server's.
    if (today)
        condition += QStringLiteral(" and left(b.BoneAgeTime,10)=") +
                     verifyReportText(LocalClock::Today().toString(QStringLiteral("yyyy-MM-dd"))) + QStringLiteral(" ");
    // Levels 3, 4 and 6 with user flag 22 see just the athletes collected under their own user id.
    // For check type 38 they have already been turned away above, so this narrowing takes effect
    // for other check types.
    const int power = login.userpower;
    if (login.userflag == 22 && (power == 6 || power == 4 || power == 3))
        condition += QStringLiteral(" and b.BoneAgeUser=") + verifyReportText(login.userid) + QStringLiteral(" ");
    DM->ShowAthleteListReport(login.orgid, QString(), QString(), condition, login.enrollyear, title, 4, 33,
                              QString());
}

}  // namespace

void TFrmResult::mBoneageNoTodayClick()
{
    showVerifyReportBoneAgeNumbers(CheckVerifyType, true);
}

void TFrmResult::mBoneageNoClick()
{
    showVerifyReportBoneAgeNumbers(CheckVerifyType, false);
}

namespace {

// A null sport means the whole event. Otherwise the pointer adds a sport condition and puts the
// sport's name in brackets on the date line.
void showVerifyReportTotals(int verifyType, int gameId, const QString& gameName, const QString* sport)
{
    // One row per athlete within sport and unit. Name and sex are not in the group by, so the
    // column list wraps them in min(). Three checks of one athlete spread over two dates give
    // Counts 3 and Counts_Days 2.
    const QString sql = QStringLiteral("select ") + QString::fromUtf8(VerifyReportTotalColumns) +
                        QString::fromUtf8(VerifyReportJoins) + QStringLiteral(" where a.orgid=") +
                        verifyReportText(DM->Login.orgid) + QStringLiteral(" and a.GameID=") + verifyReportNumber(gameId) +
                        QStringLiteral(" and a.VerifyType=") + verifyReportNumber(verifyType) +
                        (sport ? QStringLiteral(" and b.fCSXM=") + verifyReportText(*sport) : QString()) +
                        QStringLiteral(" group by b.fCSXM,b.fDBDW,a.AthleteID order by b.fCSXM,b.fDBDW,min(b.fXM)");
    const QString dateLine = sport ? QStringLiteral("【") + *sport + QStringLiteral("】") : QString();
    showVerifyReportTable(sql, VerifyReportTotals, QString(), gameName + QStringLiteral("运动员参赛资格验证统计表"),
                    dateLine);
}

}  // namespace

void TFrmResult::mVerifyTotalSportClick()
{
    if (!DM)
        return;
    if (CheckVerifyType == 30 && CheckSport.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择验证项目！"));
        return;
    }
    showVerifyReportTotals(CheckVerifyType, CheckGameId, CheckGameName, &CheckSport);
}

// Passes no sport, so unlike the single-sport totals it needs none to be chosen.
void TFrmResult::mVerifyTotalClick()
{
    if (!DM)
        return;
    showVerifyReportTotals(CheckVerifyType, CheckGameId, CheckGameName, nullptr);
}
