// The staff page's SQL list reports: the listed staff and coaches, the
// athletes a coach passed on, the user lists, the login logs and the judge
// lists of one sport. Every value placed into the SQL is a quoted literal or a
// checked number: the server runs the text as it comes.
#include "UForm_Staff.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "ItemListView.h"
#include "LocalClock.h"
#include "SessionScope.h"

#include <QListWidgetItem>

namespace {

// One report table's columns as three parallel semicolon lists: the nth field name, title and spec
// describe the same column. Adding or dropping a column means editing all three at the same
// position, or the titles and widths after it shift onto other data. kF, for instance, has eight
// entries in each list. A field name has to match a column or alias of the query the set is shown
// with, such as birthMonth from kComputed.
struct ColumnSet {
    const char* fields;
    const char* titles;
    const char* specs;
};

const ColumnSet kC1 = {"sport;unit;name;gender;birthmonth;masteryear;duty;Professional;Education;Major;GraduateYear;"
                       "Mobile;School",
                       "队伍;单位;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;毕业学校",
                       "60QKC;60QKC;50C;30C;50C;40C;60C;50C;50C;60C;50C;80C;100L"};
const ColumnSet kC2 = {"Sport;Name;gender;birthMonth;masterYear;Duty;Professional;Education;Major;GraduateYear;Mobile;"
                       "School",
                       "队伍;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;毕业学校",
                       "60QKC;50C;30C;50C;40C;60C;50C;50C;60C;50C;80C;120L"};
const ColumnSet kS1 = {"SchoolName;Name;gender;birthMonth;Duty;Department;Mobile;IDCard;PowerName;StatusStr",
                       "所属体校;姓名;性别;出生年月;岗位/职务;工作单位;手机/电话号码;身份证号;用户权限;状态",
                       "100KC;50C;30C;50C;80C;120C;80C;100C;80C;60C"};
const ColumnSet kS2 = {"Unit;Name;gender;birthMonth;Duty;Department;Mobile;IDCard;PowerName;StatusStr",
                       "单位;姓名;性别;出生年月;岗位/职务;工作单位;手机/电话号码;身份证号;用户权限;状态",
                       "60KC;50C;30C;50C;80C;120C;80C;100C;80C;60C"};
const ColumnSet kS3 = {"SchoolName;Name;gender;birthMonth;masterYear;Duty;Professional;Education;Major;GraduateYear;"
                       "Mobile;School",
                       "所属体校;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;毕业学校",
                       "100KC;50C;30C;50C;40C;60C;50C;50C;60C;50C;80C;120L"};
const ColumnSet kS4 = {"Unit;Name;gender;birthMonth;JudgeClass;masterYear;Duty;Professional;Education;Major;"
                       "GraduateYear;Mobile;School",
                       "单位;姓名;性别;出生年月;裁判级别;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;毕业学校",
                       "50KC;50C;30C;50C;50C;40C;60C;50C;50C;60C;50C;80C;120L"};
const ColumnSet kF = {"Name;Gender;Birthday;TrainingTime;TeamName;feedtime;feedunit;Remark",
                      "姓名;性别;出生日期;带训起止时间;输送项目;输送时间;输送单位;备注",
                      "50C;30C;60C;140C;50C;60C;80C;80"};
// Copies the three pointers of kS1, so an edit to kS1 also changes the school user list and the
// power list of staff type 30.
const ColumnSet kA = kS1;
// Differs from kS2 in its first column: UserUnit exists only in a query that adds kUserUnit to its
// select list.
const ColumnSet kB = {"UserUnit;Name;gender;birthMonth;Duty;Department;Mobile;IDCard;PowerName;StatusStr",
                      "单位;姓名;性别;出生年月;岗位/职务;工作单位;手机/电话号码;身份证号;用户权限;状态",
                      "60KC;50C;30C;50C;80C;120C;80C;100C;80C;60C"};
// Same columns as kS2. The power list uses it for the types other than 30, and an edit to kS2
// reaches that list too.
const ColumnSet kC = kS2;
const ColumnSet kD = {"UserID;ModifyTime;FieldName;LocalIP;Remark", "操作用户;操作时间;操作内容;用户IP及客户端版本;备注",
                      "100C;120C;80C;180C;120C"};
const ColumnSet kR = {"Unit;Name;TotalScore;EnrollYear;TScoreYear;GameName;DutyName;DutyTime;DutyDays;DutyScore;Score",
                      "单位;姓名;个人\r总分;年度;年度\r积分;赛事名称;执裁岗位;执裁时间;执裁\r天数;每天\r计分;合计\r积分",
                      "40KC;48KQC;32KC;32KC;32KC;160C;48C;100C;32C0;32C1;32C1"};
const ColumnSet kS = {"Unit;Name;gender;birthMonth;JudgeClass;Department;DutyDays;Score",
                      "单位;姓名;性别;出生年月;裁判等级;工作单位;执裁\r天数;个人\r积分",
                      "40KC;48C;24C;40C;60C;140C;32C;32C1"};

// The list reports are landscape tables.
void showTable(const QString& sql, const ColumnSet& set, const QString& title, const QString& subtitle = QString())
{
    // The literals in a ColumnSet are UTF-8 with Chinese titles, so they are converted with
    // fromUtf8; a Latin-1 conversion would garble the headings.
    DM->ShowCommonTableShort(sql, QString::fromUtf8(set.fields), QString::fromUtf8(set.titles),
                             QString::fromUtf8(set.specs), title, subtitle, 1);
}

// Starts with a comma and reads alias a, so it must follow a first select item over Info_Staff a.
// SQL substring counts from 1: a birthday of '1985-03-12' gives '1985-03' as birthMonth, and a
// GraduateTime of '2007-07-01' gives '2007' as graduateYear. Despite its alias, masterYear keeps
// seven characters, year and month.
const char* const kComputed = ",substring(a.birthday,1,7) as birthMonth,substring(a.GraduateTime,1,4) as graduateYear,"
                              "substring(a.TeacherAge,1,7) as masterYear";
// Turns the status number into the text of the StatusStr column. There is no else branch, so a
// null status or one above 4 gives null. The text holds Chinese characters and is therefore
// appended with fromUtf8, while the plain ASCII parts go through QLatin1String.
const char* const kStatusStr = ",case when a.Status<2 then '未提交' when a.Status=2 then '待审核' when a.Status=3 then "
                               "'审核否决' when a.Status=4 then '正常用户' end as StatusStr";
// The unit shown for a user depends on the staff type: 30 takes the school's name from join b, 22
// stays blank, 34 joins Unit and UnitDeclare with a hyphen, and the rest show Unit. Needs
// kUserJoins in the same query for alias b.
const char* const kUserUnit = ",case a.StaffType when 30 then b.SchoolName when 22 then '' when 34 then "
                              "a.Unit+'-'+a.UnitDeclare else a.Unit end as UserUnit";
// Outer joins keep a staff record that has no school or no matching power row; its SchoolName or
// PowerName is then null. The power row is matched on staff type as well as on PowerID, so the
// same PowerID under another staff type does not bring a wrong name or a second row.
const char* const kUserJoins = " from Info_Staff a left outer join School..Info_School b on a.OrgSchoolID=b.SchoolID"
                               " left outer join Info_Staff_Power c on a.StaffType=c.StaffType and "
                               "a.OrgUserpower=c.PowerID";

// " and a.StaffType=n" for a staff type above 0; "" for the account modes'
// negative types, which no record carries. False: not a number.
bool staffTypeCondition(const QString& type, QString& out)
{
    QString number;
    if (!TDM::SqlIntegerText(type, number))
        return false;
    // "30" becomes " and a.StaffType=30" and "-1" becomes an empty text. Both return true, so a
    // caller must test the return value and not the text: an empty condition means no filter by
    // type, not a failure.
    out = number.toLongLong() > 0 ? QStringLiteral(" and a.StaffType=") + number : QString();
    return true;
}

// The staff list's kind text by function mode (and staff type in the account modes).
QString staffListKind(int mode, int staffType)
{
    // In modes 0 and 9 the staff type names the list, with 20 and 34 sharing one text. The other
    // modes ignore the type, and a mode without a case of its own gets the general title.
    if (mode == 0 || mode == 9) {
        switch (staffType) {
        case 23:
            return QString::fromUtf8("教练用户资料清单");
        case 20:
        case 34:
            return QString::fromUtf8("申报用户资料清单");
        case 22:
            return QString::fromUtf8("机构管理用户资料清单");
        case 30:
            return QString::fromUtf8("体校管理用户资料清单");
        case 27:
            return QString::fromUtf8("裁判用户资料清单");
        default:
            return QString::fromUtf8("用户资料清单");
        }
    }
    switch (mode) {
    case 1:
        return QString::fromUtf8("注册教练员清单");
    case 2:
        return QString::fromUtf8("注册裁判员清单");
    case 3:
        return QString::fromUtf8("教练员资料清单");
    case 10:
        return QString::fromUtf8("参赛工作人员清单");
    default:
        return QString::fromUtf8("人员资料清单");
    }
}

QString powerListKind(int staffType)
{
    // Close to staffListKind's account texts but not the same: types 20, 34, 22 and 30 get wording
    // about power classes here, because mStaffList_PowerClick sorts by power.
    switch (staffType) {
    case 23:
        return QString::fromUtf8("教练用户资料清单");
    case 20:
    case 34:
        return QString::fromUtf8("申报用户权限分类名单");
    case 22:
        return QString::fromUtf8("机构管理用户权限分类名单");
    case 30:
        return QString::fromUtf8("体校管理用户权限分类清单");
    case 27:
        return QString::fromUtf8("裁判用户资料清单");
    default:
        return QString::fromUtf8("用户资料清单");
    }
}

}  // namespace

// ---- the shared steps -----------------------------------------------------------------------------

QString TFrmStaff::ReportTitlePrefix() const
{
    // The first match wins: a school coach's own school, then the chosen school, then the
    // organisation. ReportSchoolCondition tests in the same order, so the title names the scope
    // the rows are filtered to; change both together.
    const LoginRecord& l = DM->Login;
    if (l.isschoolcoach)
        return l.schoolname;
    if (!SchoolId.isEmpty())
        return SchoolName;
    return l.orgname;
}

QString TFrmStaff::ListedStaffIdCondition() const
{
    // Builds the filter from the rows now in ListAthletes, so a report covers the people on
    // screen. Staff ids 12 and 15 give " and a.Staffid in ('12','15' )". With no rows the brackets
    // stay empty, which SQL rejects, so the list must hold at least one item; the callers run
    // reportSelectionReady first.
    const int count = ListAthletes->count();
    QString out;
    // A size estimate to save reallocations: 32 characters for the fixed text and 12 for an id.
    // Longer ids still fit, as QString grows by itself.
    out.reserve(32 + count * 12);
    out += QStringLiteral(" and a.Staffid in (");
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        out += TInterfaceFunc::QuotedSql(TDM::ListItemData(ListAthletes->item(i), "staffid"));
    }
    out += QStringLiteral(" )");
    return out;
}

QString TFrmStaff::ReportSchoolCondition() const
{
    // A school coach is held to the login's school whatever SchoolId says. With neither a coach
    // login nor a chosen school the text is empty and the report spans the organisation. It names
    // alias a, so Info_Staff must carry that alias in the query.
    const LoginRecord& l = DM->Login;
    if (l.isschoolcoach)
        return QStringLiteral(" and a.Orgschoolid=") + TInterfaceFunc::QuotedSql(l.schoolid);
    if (!SchoolId.isEmpty())
        return QStringLiteral(" and a.Orgschoolid=") + TInterfaceFunc::QuotedSql(SchoolId);
    return QString();
}

QString TFrmStaff::JudgeUnitCondition() const
{
    // A user who sees only the own unit gets the login's unit, and the unit box is not read at
    // all. Others filter by the box, where a blank text means every unit. The condition names
    // alias b, which is info_staff in each judge query, unlike the staff reports where it is a.
    const LoginRecord& l = DM->Login;
    if (SessionScope::SeesOwnUnitOnly(l.userflag))
        return QStringLiteral(" and b.Unit=") + TInterfaceFunc::QuotedSql(l.unit);
    const QString unit = cmbUnit->currentText().trimmed();
    return unit.isEmpty() ? QString() : QStringLiteral(" and b.Unit=") + TInterfaceFunc::QuotedSql(unit);
}

// ---- the listed staff ---------------------------------------------------------------------------------

void TFrmStaff::mCoachListClick(QObject* /*Sender*/)
{
    if (!reportSelectionReady(false, true))
        return;
    QString type;
    if (!staffTypeCondition(QString::number(StaffType), type))
        return;
    const LoginRecord& l = DM->Login;
    // Mode 3 drops the unit from both the column set and the sort order. The two choices belong
    // together: kC1 leads with sport, unit and name and is sorted that way, kC2 with sport and
    // name.
    const bool school = FunctionMode == 3;
    // Only the sports-school coaches are titled as such when no school names them.
    const bool ownSchool = l.isschoolcoach || !SchoolId.isEmpty();
    const QString title =
        ReportTitlePrefix()
        + (school && !ownSchool ? QString::fromUtf8("业余体校教练员名单") : QString::fromUtf8("教练员名单"));
    // The organisation, school, type and id conditions are all joined with "and", so an id from
    // the list still has to belong to the login's organisation and school scope to appear.
    const QString sql = QStringLiteral("select a.*") + QLatin1String(kComputed)
        + QStringLiteral(" from Info_Staff a where a.OrgID=") + TInterfaceFunc::QuotedSql(l.orgid) + ReportSchoolCondition() + type
        + ListedStaffIdCondition()
        + (school ? QStringLiteral(" order by a.Sport,a.Name") : QStringLiteral(" order by a.Sport,a.Unit,a.Name"));
    showTable(sql, school ? kC2 : kC1, title);
}

void TFrmStaff::mStaffListClick(QObject* /*Sender*/)
{
    if (!reportSelectionReady(false, true))
        return;
    QString type;
    if (!staffTypeCondition(QString::number(StaffType), type))
        return;
    const LoginRecord& l = DM->Login;
    const bool accounts = FunctionMode == 0 || FunctionMode == 9;
    QString title = ReportTitlePrefix();
    // Inserted only when ReportTitlePrefix returned the organisation's name. With a school in the
    // prefix the words would repeat what the title already says.
    if (FunctionMode == 3 && SchoolId.isEmpty() && !l.isschoolcoach)
        title += QString::fromUtf8("业余体校");
    title += staffListKind(FunctionMode, StaffType);
    // Mode 9 with staff type 30 gives kS1, mode 0 with type 27 gives kS2, mode 3 gives kS3 and
    // mode 2 gives kS4. bySchool below is true in exactly the cases that choose kS1 or kS3, the
    // sets that start with SchoolName, so the rows are sorted by their first column.
    const ColumnSet& set = accounts ? (StaffType == 30 ? kS1 : kS2) : (FunctionMode == 3 ? kS3 : kS4);
    const bool bySchool = FunctionMode == 3 || (accounts && StaffType == 30);
    const QString sql = QStringLiteral("select a.*,b.SchoolName,c.PowerName") + QLatin1String(kComputed)
        + QString::fromUtf8(kStatusStr) + QLatin1String(kUserJoins) + QStringLiteral(" where a.OrgID=") + TInterfaceFunc::QuotedSql(l.orgid)
        + ReportSchoolCondition() + type + ListedStaffIdCondition()
        + (bySchool ? QStringLiteral(" order by b.SchoolName,a.Name") : QStringLiteral(" order by a.Unit,a.Name"));
    showTable(sql, set, title);
}

void TFrmStaff::mAthleteFeedListClick(QObject* /*Sender*/)
{
    // The athletes are the shown coach's: without a shown record there is no coach.
    if (!reportSelectionReady(true, true))
        return;
    const LoginRecord& l = DM->Login;
    // The chosen school comes first and the login's school is the fallback. The where clause
    // always filters by a school, unlike ReportSchoolCondition, which may be empty.
    const QString school = SchoolId.isEmpty() ? l.schoolid : SchoolId;
    // The coach's id stands in the join on d, and d.IsInDuty<>0 in the where clause then drops
    // athletes without a link to this coach, since null fails that test. Join b stays a true outer
    // join, so an athlete without a feed record is listed with blank feed columns. The isnull
    // calls keep one missing date from turning the whole training period null; the two dates are
    // joined with "**".
    const QString sql =
        QStringLiteral("select a.fGlid as AthleteID,a.fxm as name,a.fxb as gender,"
                       "isnull(d.Startdate,' ')+'**'+isnull(d.Enddate,' ') as trainingtime,a.fCSLY as birthday,"
                       "a.fCSXM as teamname,b.feedtime,b.feedunit,b.FeedType as Remark"
                       " from tbathlete_info a left outer join tbAthlete_Info_School b on a.OrgID=b.OrgID and "
                       "a.fGlid=b.AthleteID left outer join Info_Athlete_Staff d on a.OrgID=d.orgid and "
                       "a.fGLID=d.athleteID and d.staffid=")
        + TInterfaceFunc::QuotedSql(ShownStaffId) + QStringLiteral(" where a.SchoolStatus in (8,10) and d.IsInDuty<>0 and a.schoolid=")
        + TInterfaceFunc::QuotedSql(school) + QStringLiteral(" order by a.fxm");
    showTable(sql, kF, ReportTitlePrefix() + QString::fromUtf8("教练历年输送运动员名册"),
              QString::fromUtf8("教练员:") + ShownName + QLatin1Char(' '));
}

// ---- the user lists -----------------------------------------------------------------------------------

void TFrmStaff::mUserListClick(QObject* /*Sender*/)
{
    if (!reportSelectionReady(false, true))
        return;
    QString type;
    if (!staffTypeCondition(QString::number(StaffType), type))
        return;
    const LoginRecord& l = DM->Login;
    // Staff type 30 switches title, column set and sort order together: kA starts with SchoolName,
    // kB with UserUnit.
    const bool school = StaffType == 30;
    const QString title =
        ReportTitlePrefix() + (school ? QString::fromUtf8("体校管理用户资料清单") : QString::fromUtf8("用户资料清单"));
    // kUserUnit is added here because kB shows UserUnit. The order by may use that alias directly,
    // since SQL Server resolves select aliases when sorting; a where clause could not.
    const QString sql = QStringLiteral("select a.*,b.SchoolName,c.PowerName") + QLatin1String(kComputed)
        + QString::fromUtf8(kStatusStr) + QString::fromUtf8(kUserUnit) + QLatin1String(kUserJoins)
        + QStringLiteral(" where a.OrgID=") + TInterfaceFunc::QuotedSql(l.orgid) + ReportSchoolCondition() + type + ListedStaffIdCondition()
        + (school ? QStringLiteral(" order by b.SchoolName,a.Name") : QStringLiteral(" order by UserUnit,a.Name"));
    showTable(sql, school ? kA : kB, title);
}

void TFrmStaff::mStaffList_PowerClick(QObject* /*Sender*/)
{
    // This list follows the user type box and not the rows on screen: there is no id condition,
    // and Status=4 limits it to the users kStatusStr calls 正常用户. The box's index is also the index
    // into UserTypeCodeList, so both must keep the same order. The range test covers -1 for no
    // choice and a code list shorter than the box.
    const int chosen = cmbUserType->currentIndex();
    if (chosen < 0 || chosen >= UserTypeCodeList.size()) {
        DialogService::ShowMessage(QString::fromUtf8("请先选择用户类别！"));
        return;
    }
    QString number;
    if (!TDM::SqlIntegerText(UserTypeCodeList.at(chosen), number))
        return;
    // The checked text goes into the SQL, while the integer picks the sort order, column set and
    // title. Types 20 and 34 sort by unit first, 30 by school first, and the others by power
    // straight away, highest first.
    const int type = number.toInt();
    const LoginRecord& l = DM->Login;
    QString order;
    if (type == 20 || type == 34)
        order = QStringLiteral(" order by a.unit,a.OrgUserPower desc,a.Name");
    else if (type == 30)
        order = QStringLiteral(" order by b.SchoolName,a.OrgUserPower desc,a.Name");
    else
        order = QStringLiteral(" order by a.OrgUserPower desc,a.Name");
    const QString sql = QStringLiteral("select a.*,b.SchoolName,c.PowerName") + QLatin1String(kComputed)
        + QString::fromUtf8(kStatusStr) + QLatin1String(kUserJoins) + QStringLiteral(" where a.OrgID=") + TInterfaceFunc::QuotedSql(l.orgid)
        + ReportSchoolCondition() + QStringLiteral(" and a.StaffType=") + number + QStringLiteral(" and a.Status=4")
        + order;
    showTable(sql, type == 30 ? kA : kC, ReportTitlePrefix() + powerListKind(type));
}

// ---- the login logs -------------------------------------------------------------------------------------

// The platform's log knows users by their login number only: a unit's user
// gets the numbers of its own unit's people from the organisation's register
// first. False when there is none to list.
bool TFrmStaff::loginLogUsers(QString& condition) const
{
    // True with an empty condition means no limit on users, false means nobody to list. A caller
    // that looked at the condition alone would show an own-unit user the whole organisation's log.
    const LoginRecord& l = DM->Login;
    condition.clear();
    if (!SessionScope::SeesOwnUnitOnly(l.userflag))
        return true;
    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("Mobile"), QStringLiteral("select distinct a.Mobile from Info_Staff a where a.OrgID=")
                                      + TInterfaceFunc::QuotedSql(l.orgid) + QStringLiteral(" and a.Unit=")
                                      + TInterfaceFunc::QuotedSql(l.unit));
    // A null or non-array answer ends the loop before its first turn. Blank numbers are skipped,
    // so an answer with blanks alone also counts as no users and cannot lead to an empty "in ()".
    QStringList numbers;
    for (int i = 0; rows && rows->isArray() && i < static_cast<int>(rows->size()); ++i)
        if (const QString number = TDM::ArrayText(rows, i, QStringLiteral("Mobile")).trimmed(); !number.isEmpty())
            numbers << TInterfaceFunc::QuotedSql(number);
    if (numbers.isEmpty())
        return false;
    condition = QStringLiteral(" and a.UserID in (") + numbers.join(QLatin1Char(',')) + QStringLiteral(")");
    return true;
}

void TFrmStaff::showLoginLog(bool recent)
{
    const LoginRecord& l = DM->Login;
    // The system's title is the one the login names the program by.
    const QString title =
        l.orgname + l.AppTitle
        + (recent ? QString::fromUtf8("用户近期登录日志记录") : QString::fromUtf8("用户登录日志记录"));
    const QString subtitle = QString::fromUtf8("操作日期:") + DM->ServerDateText(QLatin1Char('-')) + QLatin1Char(' ');
    // Style 23 formats a date as yyyy-mm-dd, so comparing the texts compares the days. With the
    // server at 2024-03-31 the recent log starts on 2024-03-01, and the other log covers that day
    // alone. Both take the day from the database clock, not from this computer.
    const QString day = recent ? QStringLiteral("convert(varchar(10),getdate()-30,23)")
                               : QStringLiteral("convert(varchar(10),getdate(),23)");
    QString users;
    if (!loginLogUsers(users)) {
        // No user of the unit (or no answer): an empty log, never the organisation's.
        DM->ExportTableToPdf(nullptr, QString::fromUtf8(kD.fields), QString::fromUtf8(kD.titles),
                             QString::fromUtf8(kD.specs), QString(), title, subtitle, QString(), 0, 1, 40);
        return;
    }
    const QString sql = QStringLiteral("select * from Info_User_ProcessLog a where convert(varchar(10),a.ModifyTime,23)>=")
        + day + QStringLiteral(" and convert(varchar(10),a.ModifyTime,23)<=convert(varchar(10),getdate(),23)")
        + QStringLiteral(" and a.OrgID=") + TInterfaceFunc::QuotedSql(l.orgid) + users
        + QStringLiteral(" and a.FuncID=131 order by a.ID desc");
    // select * returns the table's own column names, so kD.fields must use those. The export below
    // takes the same layout arguments as the empty log above, which keeps the two looking alike;
    // change them together.
    const JsonValue* rows = DM->QueryPlatformSql(QString::fromUtf8(kD.fields), sql);
    DM->ExportTableToPdf(rows, QString::fromUtf8(kD.fields), QString::fromUtf8(kD.titles), QString::fromUtf8(kD.specs),
                         QString(), title, subtitle, QString(), 0, 1, 40);
}

void TFrmStaff::mLoginTodayClick(QObject*) { showLoginLog(false); }
void TFrmStaff::mLoginMonthClick(QObject*) { showLoginLog(true); }

// ---- the judge lists of one sport -----------------------------------------------------------------------

namespace {

// Passed to showJudgeSportList as an int. The first three share the resume query and differ only
// in the year filter; the last two share the score columns.
enum JudgeList { ResumeAll, ResumeThisYear, ResumeLastYear, ScoreAll, ScoreRanking };

QString judgeYearText(int kind)
{
    // The computer's clock: on 1 January "本年度" is the new year.
    const int year = LocalClock::Today().year();
    if (kind == ResumeThisYear)
        return QString::number(year);
    // In 2025 ResumeThisYear gives "2025" and ResumeLastYear "2024". Any other kind gives an empty
    // text, which the caller reads as no year filter and no year in the subtitle.
    if (kind == ResumeLastYear)
        return QString::number(year - 1);
    return QString();
}

}  // namespace

void TFrmStaff::showJudgeSportList(int kind)
{
    // The sport box wins; the shown record's sport stands in when it is blank. Each query below
    // filters by sport, so without either the report stops with a message.
    QString sport = cmbSport->currentText().trimmed();
    if (sport.isEmpty())
        sport = ShownSport;
    if (sport.isEmpty()) {
        DialogService::ShowMessage(QString::fromUtf8("需要选择项目查询！"));
        return;
    }
    const LoginRecord& l = DM->Login;
    const QString unit = JudgeUnitCondition();
    // The subtitle names the sport of the rows.
    const QString year = judgeYearText(kind);
    // For ResumeLastYear in 2025 the subtitle is the sport, a tab and "2024年度". The ranking has
    // neither tab nor year.
    QString subtitle = sport;
    if (kind != ScoreRanking)
        subtitle += QLatin1Char('\t');
    if (!year.isEmpty())
        subtitle += year + QString::fromUtf8("年度");

    if (kind == ResumeAll || kind == ResumeThisYear || kind == ResumeLastYear) {
        // One row for each resume entry, with the judge's total for the sport from e and for the
        // entry's year from f, so those two repeat on a judge's rows. Casting a numeric score to
        // int first cuts its decimals: 12.5 prints as 12. The sort has StaffID after the name, so
        // two judges of one unit with the same name keep their entries apart.
        const QString sql =
            QStringLiteral("select b.Unit,b.Name,cast(cast(e.Score as int) as varchar(10)) as TotalScore,a.EnrollYear,"
                           "cast(cast(f.Score as int) as varchar(10)) as TScoreYear,"
                           "a.GameName+'【'+c.GameClass+'】' as GameName,d.DutyName,"
                           "a.DutyStartDate+'至'+a.DutyEndDate as DutyTime,a.DutyDays,a.DutyScore,a.Score"
                           " from Info_Judge_Resume a"
                           " left outer join info_staff b on a.OrgID=b.OrgID and a.StaffID=b.StaffID"
                           " left outer join Info_GamesClass_Judge c on a.GameClassID=c.ID"
                           " left outer join Info_Judge_Duty d on a.OrgID=d.OrgID and a.SportEnroll=d.SportEnroll and "
                           "a.DutyID=d.DutyID"
                           " left outer join Info_Judge_Score e on a.OrgID=e.OrgID and a.SportEnroll=e.SportEnroll and "
                           "a.StaffID=e.StaffID"
                           " left outer join Info_Judge_Score_EnrollYear f on a.OrgID=f.OrgID and "
                           "a.SportEnroll=f.SportEnroll and a.StaffID=f.StaffID and a.EnrollYear=f.EnrollYear"
                           " where a.orgID=")
            + TInterfaceFunc::QuotedSql(l.orgid) + QStringLiteral(" and a.SportEnroll=") + TInterfaceFunc::QuotedSql(sport)
            + (year.isEmpty() ? QString() : QStringLiteral(" and a.EnrollYear=") + TInterfaceFunc::QuotedSql(year)) + unit
            + QStringLiteral(" order by b.Unit,b.Name,a.StaffID,a.EnrollYear desc,a.REsumeID desc");
        showTable(sql, kR, l.orgname + QString::fromUtf8("注册裁判员执裁简历汇总表"), subtitle);
        return;
    }
    // Shared by both score lists, which must therefore call info_staff b and Info_Judge_Score e. A
    // judge without a score row shows 0 days and 0 points.
    const QString columns =
        QStringLiteral("select b.Unit,b.name,b.Gender,substring(b.birthday,1,7) as birthMonth,b.JudgeClass,"
                       "b.Department,isnull(e.DutyDays,0) as DutyDays,isnull(e.Score,0) as Score");
    // Sorts by the same isnull expression that is shown, so judges without a score row rank as 0
    // beside real zeros, then by unit and name.
    const QString order = QStringLiteral(" order by isnull(e.Score,0) desc,b.Unit,b.Name");
    // A judge's score row is the one of this sport: one row a judge.
    QString sql;
    // ScoreAll starts from the judges and keeps the sport test inside the join; moved to the where
    // clause it would drop judges without a score. The ranking starts from the scores and asks for
    // Score>0. With three judges at 12 points, 0 points and no score row, ScoreAll lists all three
    // and the ranking just the first.
    if (kind == ScoreAll)
        sql = columns
            + QStringLiteral(" from info_staff b left outer join Info_Judge_Score e on b.OrgID=e.OrgID and "
                             "b.StaffID=e.StaffID and e.SportEnroll=")
            + TInterfaceFunc::QuotedSql(sport) + QStringLiteral(" where b.orgID=") + TInterfaceFunc::QuotedSql(l.orgid) + QStringLiteral(" and b.Sport=") + TInterfaceFunc::QuotedSql(sport)
            + QStringLiteral(" and b.StaffType=27") + unit + order;
    else
        sql = columns
            + QStringLiteral(" from Info_Judge_Score e left outer join info_staff b on e.OrgID=b.OrgID and "
                             "e.StaffID=b.StaffID where b.orgID=")
            + TInterfaceFunc::QuotedSql(l.orgid) + QStringLiteral(" and b.Sport=") + TInterfaceFunc::QuotedSql(sport) + QStringLiteral(" and e.SportEnroll=")
            + TInterfaceFunc::QuotedSql(sport) + QStringLiteral(" and e.Score>0") + unit + order;
    showTable(sql, kS,
              l.orgname
                  + (kind == ScoreAll ? QString::fromUtf8("注册裁判员执裁积分汇总表")
                                      : QString::fromUtf8("注册裁判员执裁积分排行表")),
              subtitle);
}

void TFrmStaff::mJudgeResume_SportClick(QObject*) { showJudgeSportList(ResumeAll); }
void TFrmStaff::mJudgeResume_ThisYearClick(QObject*) { showJudgeSportList(ResumeThisYear); }
void TFrmStaff::mJudgeResume_LastYearClick(QObject*) { showJudgeSportList(ResumeLastYear); }
void TFrmStaff::mJudgeScore_SportClick(QObject*) { showJudgeSportList(ScoreAll); }
void TFrmStaff::mJudgeScore1_SportClick(QObject*) { showJudgeSportList(ScoreRanking); }
