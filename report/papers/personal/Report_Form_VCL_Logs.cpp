// The operation log: statistics with drill-down, the list of one
// category, and the archive of one person.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "LocalClock.h"
#include "RVEFrame.h"
#include "SessionScope.h"
#include "Tabulon_Text.h"

#include <QDate>

namespace {

// Each lookup in these reports passes this test before row 0 is read, so a null result, a
// non-array and an empty array all lead to the same branch.
bool LogHasRow(const JsonValue* rows)
{
    return rows && rows->isArray() && !rows->empty();
}

// A text of exactly four characters that reads as an integer: a
// registration year.
bool LogIsYearText(const QString& text)
{
    // The length test keeps full dates out: "2024" is a year, "2024-01-05" is too long, and "20a4"
    // has the length but does not read as a number.
    if (text.size() != 4)
        return false;
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// The period of a log report: its condition on the log rows (each piece
// beginning with " and ") and its piece of the second title line.
struct LogPeriod {
    // Never empty, since a missing period falls back to today. It uses the alias a, so it fits any
    // statement that reads the log table under that name.
    QString Condition;
    // Ends with a space, so that it can follow the unit piece and close the subtitle.
    QString TitlePiece;
};

// Chooses between two kinds of period. A four-digit start filters on the registration year; any
// other start, an empty one included, filters on the day of the operation. The title piece is put
// together separately from the trimmed texts.
LogPeriod LogPeriodOf(const QString& start, const QString& end)
{
    LogPeriod p;
    const QString from = start.trimmed();
    const QString to = end.trimmed();
    // Written in the same form as the SQL day below, because it is both shown in the title and
    // compared with that day as text.
    const QString today = LocalClock::Today().toString(QStringLiteral("yyyy-MM-dd"));
    if (!from.isEmpty() && !to.isEmpty())
        p.TitlePiece = QStringLiteral("起始日期:") + from + QStringLiteral(" 截止日期:") + to + QLatin1Char(' ');
    else
        p.TitlePiece = QStringLiteral("操作日期:") + (!from.isEmpty() ? from : !to.isEmpty() ? to : today)
                       + QLatin1Char(' ');

    // "2023" with "2024" takes both years and the ones between them; "2023" with an end that is no
    // year takes 2023 alone. The return inside keeps the day condition from replacing this one.
    if (LogIsYearText(start)) {
        const QString year = TInterfaceFunc::QuotedSql(start);
        if (LogIsYearText(end))
            p.Condition = QStringLiteral(" and a.EnrollYear>=%1 and a.EnrollYear<=%2")
                              .arg(year, TInterfaceFunc::QuotedSql(end));
        else
            p.Condition = QStringLiteral(" and a.EnrollYear=") + year;
        return p;
    }
    // The operation day: the first ten characters of the time.
    const QString day = QStringLiteral("convert(varchar(10),a.ModifyTime,23)");
    // Both bounds are inclusive. With one date given, the report covers that single day, and with
    // neither it covers today.
    if (!from.isEmpty() && !to.isEmpty())
        p.Condition = QStringLiteral(" and %1>=%2 and %1<=%3")
                          .arg(day, TInterfaceFunc::QuotedSql(from), TInterfaceFunc::QuotedSql(to));
    else
        p.Condition = QStringLiteral(" and %1=%2")
                          .arg(day, TInterfaceFunc::QuotedSql(!from.isEmpty() ? from
                                                               : !to.isEmpty() ? to
                                                                               : today));
    return p;
}

QString LogUnitPiece(const QString& unit)
{
    return unit.isEmpty() ? QString() : QStringLiteral("注册单位:") + unit + QLatin1Char(' ');
}

// Needs the log's info table joined under the alias c. An empty or blank unit gives no condition,
// which the statistics also take as the sign to add the overall totals.
QString LogUnitCondition(const QString& unit)
{
    const QString trimmed = unit.trimmed();
    return trimmed.isEmpty() ? QString() : QStringLiteral(" and c.userunit=") + TInterfaceFunc::QuotedSql(trimmed);
}

// The organisation's name with its system name, as the log reports title it.
QString LogOrgSystemName(TRVE_Frame& frame, const QString& orgId)
{
    // isnull guards the sum: in SQL Server a null system name would otherwise turn the whole title
    // name into null.
    const QString sql = QStringLiteral("select OrgName+isnull(OrgSystemName,'') as OrgName,NonLocal_Title from "
                                       "Info_Org a where a.OrgID=")
                        + TInterfaceFunc::QuotedSql(orgId);
    const JsonValue* rows = frame.OpenSqlRows(QStringLiteral("OrgName;NonLocal_Title"), sql);
    // An unknown organisation gives an empty text, and the report title then begins with its fixed
    // wording.
    return LogHasRow(rows) ? frame.RowText(rows, 0, QStringLiteral("OrgName")) : QString();
}

// Run before every log report; what it answers does not matter.
void LogPrepare(TRVE_Frame& frame, const QString& orgId)
{
    // The three report methods call this after their lookups and before the log itself is queried,
    // so a report stopped by an invalid category or person never runs it.
    frame.ExecuteSqlText(QStringLiteral("exec dbo.ProcessLog_Format ") + TInterfaceFunc::QuotedSql(orgId));
}

// The result columns of the log lists and where each comes from. Whole log
// rows are not selected: a list selects the columns its field list names.
struct LogColumn {
    // Compared exactly, case included, with the names in a field list.
    const char* name;
    // Has to yield a result column called by the name beside it, hence the alias wherever the
    // source column is called otherwise.
    const char* expression;
};

// FuncUser shows "u7(Ann)" for user id u7 with the name Ann, and just the id where both are equal
// or the name is null. FuncTime cuts the time off after the minutes, while ModifyTime passes the
// stored value through.
const LogColumn kLogColumns[] = {
    {"FuncUser", "case when a.UserID<>a.UserName then a.UserID+'('+a.UserName+')' else a.UserID end as FuncUser"},
    {"FuncTime", "convert(varchar(16),a.ModifyTime,120) as FuncTime"},
    {"ModifyTime", "a.ModifyTime"},
    {"Name", "c.Name"},
    {"Unit", "c.Unit"},
    {"Sport", "c.Sport"},
    {"fDBDW", "c.Unit as fDBDW"},
    {"fCSXM", "c.Sport as fCSXM"},
    {"FuncName", "b.FuncName"},
    {"FieldName", "a.FieldName"},
    {"OldValue", "a.OldValue"},
    {"NewValue", "a.NewValue"},
    {"LocalIP", "a.LocalIP"},
    {"Remark", "a.Remark"},
};

// Turns "Name;Unit" into "c.Name,c.Unit", in the order asked for. A name not found in kLogColumns
// is left out without a message, so a new list column needs its entry there first.
QString LogSelectList(const QString& fields)
{
    QStringList list;
    for (const QString& field : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        for (const LogColumn& column : kLogColumns)
            if (field == QLatin1String(column.name))
                list << QString::fromUtf8(column.expression);
    return list.join(QLatin1Char(','));
}

// Outer joins keep log rows whose function or info row is missing; their columns from b or c are
// then null.
const char* const kLogJoins = " from tbAthlete_ProcessLog a left outer join Info_Function b on a.funcid=b.funcid "
                              "left outer join tbAthlete_ProcessLog_info c on a.ID=c.ID";

// The statistics' tables: the log, its functions with their classes.
const char* const kLogStatsJoins =
    " from tbAthlete_ProcessLog a left outer join (Info_Function b left outer join Info_Function_Type d on "
    "b.functypeid=d.TypeID) on a.funcid=b.funcid";

// Shared by both halves of the statistics' union, which must have matching columns. The names are
// wrapped in min because the grouping is by id and SQL Server accepts no plain column outside the
// group by.
const char* const kLogStatsColumns =
    "a.FuncID,min(b.FuncName) as FuncName,FieldName,count(*) as Counts,b.functypeid as type,"
    "min(d.TypeName) as TypeName";

// The three fixed operation categories of the log list.
struct LogCategory {
    const char* name;
    // Starts with " and " like the period's condition, so the pieces can be joined in any order
    // behind a where clause.
    const char* condition;
};

// The first and the last category both take IsSchool 1, so such an operation appears in either
// list.
const LogCategory kLogCategories[] = {
    {"注册类", " and a.Isschool in (0,1)"},
    {"赛事类", " and a.IsSchool=3"},
    {"体校类", " and a.IsSchool in (2,1)"},
};

// The archive's kinds: the person, the document title, the lookup's
// message and the label before the name.
struct LogArchiveKind {
    const char* title;
    const char* message;
    const char* nameLabel;
};

// Indexed by the kind as BuildPersonArchive narrows it, 0 to 4, so the order is fixed. The last
// entry serves every kind outside 0 to 3.
const LogArchiveKind kLogArchiveKinds[] = {
    {"青少年运动员个人注册档案", "无效的运动员代码！", "运动员:"},
    {"教练员个人注册档案", "无效的教练员代码！", "教练员:"},
    {"裁判员个人注册档案", "-无效的裁判员代码！", "裁判员:"},
    {"用户操作流水", "无效的操作人员代码！", "姓名:"},
    {"用户资料档案", "无效的操作人员代码！", "姓名:"},
};

struct LogUserCategory {
    // Matches the staff type of the person's staff row; 23 and 27 are also the numbers by which
    // the archive looks up coaches and judges.
    int staffType;
    const char* name;
};

const LogUserCategory kLogUserCategories[] = {
    {20, "申报单位用户"}, {34, "二级申报用户"}, {24, "参赛单位用户"}, {22, "审核管理用户"}, {23, "教练用户"},
    {27, "裁判用户"},     {30, "体校管理用户"}, {29, "家长用户"},
};

// A type without an entry is shown as "其他用户" rather than left blank.
QString LogUserCategoryName(int staffType)
{
    for (const LogUserCategory& c : kLogUserCategories)
        if (c.staffType == staffType)
            return QString::fromUtf8(c.name);
    return QStringLiteral("其他用户");
}

// The archive's columns, in the order they are chosen: kind 3, the full
// log, otherwise.
struct LogArchiveLayout {
    // Fields, headers and widths are parallel lists: entry n of each describes the same column, so
    // a column is added to or removed from all three.
    const char* fields;
    const char* headers;
    const char* spec;
};

// The first layout has no user column, as its log belongs to one user. The third is the second
// without the operation's source, LocalIP.
const LogArchiveLayout kLogArchiveLayouts[] = {
    {"FuncTime;Name;Unit;Sport;FuncName;FieldName;OldValue;NewValue;LocalIP;Remark",
     "操作时间;姓名;单位;项目;操作类别;操作内容;原值;新值;操作来源;备注",
     "160C;80C;100C;70C;120C;120C;70C;70C;160C;160C"},
    {"FuncUser;FuncTime;Name;Unit;Sport;FuncName;FieldName;OldValue;NewValue;LocalIP;Remark",
     "操作用户;操作时间;姓名;单位;项目;操作类别;操作内容;原值;新值;操作来源;备注",
     "100C;110C;80C;100C;70C;110C;100C;70C;70C;160C;140C"},
    {"FuncUser;FuncTime;Name;Unit;Sport;FuncName;FieldName;OldValue;NewValue;Remark",
     "操作用户;操作时间;姓名;单位;项目;操作类别;操作内容;原值;新值;备注",
     "100C;110C;80C;100C;70C;110C;100C;70C;70C;140C"},
};

}  // namespace

// Produces the table of counts and then the details behind it. Both use the same where text and
// unit condition, which keeps a count equal to the number of operations listed for it.
void TReportForm::BuildOperationStatistics(const QString& orgId, const QString& unit, const QString& start,
                                           const QString& end)
{
    TRVE_Frame& frame = *myRVE;
    const QString orgName = LogOrgSystemName(frame, orgId);
    const LogPeriod period = LogPeriodOf(start, end);
    const QString title = orgName + QStringLiteral("用户操作统计表");
    const QString subtitle = LogUnitPiece(unit) + period.TitlePiece;
    LogPrepare(frame, orgId);

    const QString org = TInterfaceFunc::QuotedSql(orgId);
    const QString unitCondition = LogUnitCondition(unit);
    // Function 27 is left out here as in the details, so that every count
    // drills down to its operations.
    const QString where = QStringLiteral(" where a.OrgID=") + org + QStringLiteral(" and a.funcid<>27") + period.Condition;
    // pos is 1 for the rows of a unit and 0 for the period totals added below; sorting by pos
    // first puts the totals on top.
    QString sql = QStringLiteral("select 1 as pos,isnull(c.UserUnit,'(无匹配单位)') as UserUnit,")
                  + QLatin1String(kLogStatsColumns) + QLatin1String(kLogStatsJoins)
                  + QStringLiteral(" left outer join tbAthlete_ProcessLog_info c on a.ID=c.ID") + where + unitCondition
                  + QStringLiteral(" group by c.UserUnit,b.functypeid,a.FuncID,FieldName");
    // The totals are added when no unit was asked for. This half of the union does not join the
    // info table, so a condition on c.userunit could not stand in it.
    if (unitCondition.isEmpty())
        sql += QStringLiteral(" union select 0 as pos,'期间总计' as UserUnit,") + QLatin1String(kLogStatsColumns)
               + QLatin1String(kLogStatsJoins) + where + QStringLiteral(" group by b.functypeid,a.FuncID,FieldName");
    sql += QStringLiteral(" order by pos,UserUnit,b.functypeid,a.FuncID,FieldName");

    // A null unit is counted under "(无匹配单位)"; its drill-down compares
    // the same text.
    ShowJumpTable(sql, QStringLiteral("UserUnit;TypeName;FuncName;FieldName;Counts"),
                  QStringLiteral("用户单位;操作大类;操作小类;操作内容;操作数量"),
                  QStringLiteral("100GKC;100GKC;100GKC;100GC;100HXC"), QString(), title, subtitle, QString(), 0, 1, 36,
                  34, QStringLiteral("isnull(c.UserUnit,'(无匹配单位)')=%UserUnit%;a.FuncID=@FuncID@;FieldName"));

    const QString detailsFields = QStringLiteral("FuncUser;ModifyTime;Name;fDBDW;fCSXM;FuncName;FieldName;OldValue;"
                                                 "NewValue;Remark");
    // The statement ends with its where clause; the sort order goes to ShowDetailsPaper as an
    // argument of its own.
    const QString detailsSql = QStringLiteral("select ") + LogSelectList(detailsFields) + QLatin1String(kLogJoins)
                               + where + unitCondition;
    ShowDetailsPaper(detailsFields, QStringLiteral("操作用户;操作时间;姓名;单位;项目;操作类别;修改内容;原值;新值;备注"),
                     QStringLiteral("150C;110C;80C;100C;80C;120C;80C;80C;80C;200C"), detailsSql,
                     QStringLiteral(" order by a.ID DESC"), QStringLiteral("该类操作明细清单"), QString());
    frame.StoreDetailsOrientation(1);
}

// Lists the operations of one category. The name is first looked up among the fixed categories;
// failing that it is taken as a function type, whose functions become the filter. An unknown type
// or one without functions ends in a message instead of a list.
void TReportForm::BuildOperationLogList(const QString& orgId, const QString& category, const QString& unit,
                                        const QString& start, const QString& end)
{
    TRVE_Frame& frame = *myRVE;
    const QString orgName = LogOrgSystemName(frame, orgId);
    const LogPeriod period = LogPeriodOf(start, end);

    QString categoryCondition;
    const QString trimmed = category.trimmed();
    for (const LogCategory& c : kLogCategories)
        if (trimmed == QString::fromUtf8(c.name))
            categoryCondition = QString::fromUtf8(c.condition);
    // Still empty means that no fixed category matched, which is why each entry of kLogCategories
    // must carry a condition.
    if (categoryCondition.isEmpty()) {
        const JsonValue* types = frame.OpenSqlRows(
            QStringLiteral("TypeID;TypeName"),
            QStringLiteral("select TypeID,TypeName from Info_Function_Type a where a.TypeName=")
                + TInterfaceFunc::QuotedSql(category));
        if (!LogHasRow(types)) {
            ShowReportStop(QStringLiteral("无效的操作类别！"));
            return;
        }
        const int typeId = frame.RowInt(types, 0, QStringLiteral("TypeID"));
        const JsonValue* functions = frame.OpenSqlRows(
            QStringLiteral("FuncID;FuncTypeID;FuncName"),
            QStringLiteral("select FuncID,FuncTypeID,FuncName from Info_Function a where a.FuncTypeID=%1 order by FuncID")
                .arg(typeId));
        // Without this stop the id list would be empty, and "in ()" is not valid SQL.
        if (!LogHasRow(functions)) {
            ShowReportStop(QStringLiteral("没有此类操作记录！"));
            return;
        }
        // Functions 3 and 5 give " and a.FuncID in (3,5)"; the ids are read as integers and need
        // no quoting.
        QStringList ids;
        for (int i = 0; i < static_cast<int>(functions->size()); ++i)
            ids << QString::number(frame.RowInt(functions, i, QStringLiteral("FuncID")));
        categoryCondition = QStringLiteral(" and a.FuncID in (") + ids.join(QLatin1Char(',')) + QLatin1Char(')');
    }

    const QString title = orgName + QStringLiteral("用户操作流水清单【") + category + QStringLiteral("】");
    const QString subtitle = LogUnitPiece(unit) + period.TitlePiece;
    LogPrepare(frame, orgId);

    const QString fields = QStringLiteral("FuncUser;FuncTime;Name;Unit;Sport;FuncName;FieldName;OldValue;NewValue;"
                                          "LocalIP;Remark");
    // Sorting by descending id makes the limit keep the 2000 newest rows. The test on function 27
    // also drops rows whose function id is null, as a comparison with null is not true in SQL.
    const QString sql = QStringLiteral("select top 2000 ") + LogSelectList(fields) + QLatin1String(kLogJoins)
                        + QStringLiteral(" where a.OrgID=") + TInterfaceFunc::QuotedSql(orgId)
                        + QStringLiteral(" and a.funcid<>27") + categoryCondition + period.Condition
                        + LogUnitCondition(unit) + QStringLiteral(" order by a.id desc");
    ShowStandardTable(sql, fields, QStringLiteral("操作用户;操作时间;姓名;单位;项目;操作类别;操作内容;原值;新值;操作来源;备注"),
                      QStringLiteral("140C;120C;60C;60C;60C;100C;120C;70C;90C;100C;160C"), QString(), title,
                      subtitle, QString(), 0, 1, 36);
}

// Looks the person up, builds the heading from that row and lists the log rows belonging to the
// person. Kinds 0 to 2 and 4 select by fGLID, the record operated on; kind 3 selects by StaffID.
void TReportForm::BuildPersonArchive(const QString& orgId, int kind, const QString& personId, bool fullLog)
{
    TRVE_Frame& frame = *myRVE;
    // Any kind outside 0 to 3, negative ones included, becomes 4, which also keeps the index into
    // kLogArchiveKinds in range.
    const int k = kind >= 0 && kind <= 3 ? kind : 4;
    const LogArchiveKind& archive = kLogArchiveKinds[k];
    const QString orgName = ReportOrgTitle(orgId).Name;
    const QString org = TInterfaceFunc::QuotedSql(orgId);

    QString person = personId;
    QString sql;
    // Each branch selects the same six columns under the same names, so one field list and one
    // reading of the row serve all of them.
    switch (k) {
    case 0:
        sql = QStringLiteral("select a.OrgID,a.fXM as Name,a.fDBDW as Unit,a.fCSXM as Sport,a.AthleteType as "
                             "StaffType,b.SchoolName from tbAthlete_Info a left outer join School..Info_School b on "
                             "a.SchoolID=b.SchoolID where a.OrgID=%1 and a.fGlid=%2")
                  .arg(org, TInterfaceFunc::QuotedSql(person));
        break;
    case 1:
    case 2:
        // A judge arrives as a text with parts joined by "_"; field 0 is used as the staff id here
        // and in the log query further down.
        if (k == 2)
            person = GetSeparatedField(personId, QStringLiteral("_"), 0);
        sql = QStringLiteral("select OrgID,Name,Unit,Sport,StaffType,'' as SchoolName from Info_Staff where OrgID=%1 "
                             "and StaffType=%2 and Staffid=%3")
                  .arg(org, k == 1 ? QStringLiteral("23") : QStringLiteral("27"), TInterfaceFunc::QuotedSql(person));
        break;
    default:
        sql = QStringLiteral("select a.OrgID,a.Name,a.Unit,a.Sport,a.StaffType,b.SchoolName from Info_Staff a left "
                             "outer join School..Info_School b on a.OrgSchoolID=b.SchoolID where a.OrgID=%1 and "
                             "a.Staffid=%2")
                  .arg(org, TInterfaceFunc::QuotedSql(person));
        break;
    }
    const JsonValue* rows = frame.OpenSqlRows(QStringLiteral("OrgID;Name;Unit;Sport;StaffType;SchoolName"), sql);
    if (!LogHasRow(rows)) {
        // For a judge the text as passed in comes first, and the message's leading hyphen joins
        // on: "1024_x-无效的裁判员代码！".
        ShowReportStop((k == 2 ? personId : QString()) + QString::fromUtf8(archive.message));
        return;
    }
    const QString name = frame.RowText(rows, 0, QStringLiteral("Name"));
    const QString school = frame.RowText(rows, 0, QStringLiteral("SchoolName"));
    // Coaches and judges show the unit of their staff row. The other kinds show the school's name
    // where there is one and fall back to the unit.
    const QString unit = k == 1 || k == 2 || school.isEmpty() ? frame.RowText(rows, 0, QStringLiteral("Unit")) : school;

    const QString title = orgName + QString::fromUtf8(archive.title);
    QString subtitle;
    if (k <= 2)
        subtitle = QStringLiteral("注册单位:") + unit + QStringLiteral(" 注册项目:")
                   + frame.RowText(rows, 0, QStringLiteral("Sport")) + QLatin1Char(' ')
                   + QString::fromUtf8(archive.nameLabel) + name + QLatin1Char(' ');
    else
        subtitle = QStringLiteral("类别:") + LogUserCategoryName(frame.RowInt(rows, 0, QStringLiteral("StaffType")))
                   + QStringLiteral(" 单位:") + unit + QStringLiteral(" 姓名:") + name + QLatin1Char(' ');
    LogPrepare(frame, orgId);

    // A user's operations may touch records of other units; a unit reading
    // its user's log sees only the rows of its own unit's records.
    QString ownUnit;
    // The condition is on the joined info row, so a log row without one is dropped for such a user
    // as well: null never equals the unit.
    if (k == 3 && SessionScope::SeesOwnUnitOnly(SessionUserFlag) && !SessionUnit.trimmed().isEmpty())
        ownUnit = QStringLiteral(" and c.Unit=") + TInterfaceFunc::QuotedSql(SessionUnit.trimmed());

    // Kind 3 has its own columns whatever fullLog says; for the other kinds the flag decides
    // whether the source column is shown.
    const LogArchiveLayout& layout = kLogArchiveLayouts[k == 3 ? 0 : fullLog ? 1 : 2];
    const QString fields = QString::fromUtf8(layout.fields);
    // fullLog lifts the exclusion of function 27 for every kind. Kind 3 is capped at its 20000
    // newest rows; the other archives have no limit.
    const QString logSql =
        QStringLiteral("select ") + (k == 3 ? QStringLiteral("top 20000 ") : QString()) + LogSelectList(fields)
        + QLatin1String(kLogJoins) + QStringLiteral(" where a.OrgID=") + org
        + (k == 3 ? QStringLiteral(" and a.StaffID=") : QStringLiteral(" and a.fGLID="))
        + TInterfaceFunc::QuotedSql(person) + (fullLog ? QString() : QStringLiteral(" and a.funcid<>27")) + ownUnit
        + QStringLiteral(" order by a.id desc");
    ShowStandardTable(logSql, fields, QString::fromUtf8(layout.headers), QString::fromUtf8(layout.spec), QString(),
                      title, subtitle, QString(), 0, 1, 36);
}
