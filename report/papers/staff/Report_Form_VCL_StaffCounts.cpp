// The coach and judge head counts: one opening for the four builders, the
// class columns of the grade, education and judge-class tables, and the
// sport-by-unit tables.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "RVEFrame.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// One row of a classification: the stored text containing word (or word2)
// gets code and label. The catch-all code is kStaffCountCatchAll.
struct StaffCountClassRow {
    // Codes within a table must differ from each other and from the catch-all, because a code ties
    // a column to its sum. They also set the column order.
    int code;
    const char* word;
    const char* word2;
    const char* label;
};

// Staff classified here get no column but still count in the total, so the class columns may add
// up to less than 总计.
constexpr int kStaffCountCatchAll = 9;

// The code, not the place in the array, orders the columns: 国家级教练 has code 1 and comes before 高级教练
// with code 2, although its row stands second.
const StaffCountClassRow kStaffCountGrades[] = {
    {2, "高级教练", nullptr, "高级教练"}, {1, "国家级教练", nullptr, "国家级教练"},
    {3, "一级教练", nullptr, "一级教练"}, {4, "二级教练", nullptr, "二级教练"},
    {5, "三级教练", nullptr, "三级教练"}, {6, "四级教练", nullptr, "四级教练"},
};
// The first matching row wins, so a text holding both 硕士 and 本科 counts as code 2. The last row has
// two words: 专科 and 大专 both give code 4 under one heading.
const StaffCountClassRow kStaffCountEducation[] = {
    {1, "博士", nullptr, "博士"}, {2, "硕士", nullptr, "硕士"}, {3, "本科", nullptr, "本科"}, {4, "专科", "大专", "专科"},
};
// Row order decides here too: a text holding both 国家 and 一级 gets code 2, since that row is tested
// before code 3.
const StaffCountClassRow kStaffCountJudgeClasses[] = {
    {1, "国际", nullptr, "国际级裁判"}, {2, "国家", nullptr, "国家级裁判"}, {3, "一级", nullptr, "一级裁判"},
    {4, "二级", nullptr, "二级裁判"},   {5, "三级", nullptr, "三级裁判"},
};

// Points into one of the static arrays above and owns nothing. otherLabel is the label given to
// the catch-all code.
struct StaffCountClassTable {
    const StaffCountClassRow* rows;
    int count;
    const char* otherLabel;
};

const StaffCountClassTable kStaffCountGradeTable{kStaffCountGrades, int(std::size(kStaffCountGrades)), "其他"};
const StaffCountClassTable kStaffCountEducationTable{kStaffCountEducation, int(std::size(kStaffCountEducation)),
                                                     "其他"};
const StaffCountClassTable kStaffCountJudgeTable{kStaffCountJudgeClasses, int(std::size(kStaffCountJudgeClasses)),
                                                 "未评级"};

// The percent signs are added before quoting so that they end up inside the SQL literal and match
// the word anywhere in the stored text.
QString staffCountLike(const QString& column, const char* word)
{
    const QString pattern = QLatin1Char('%') + QString::fromUtf8(word) + QLatin1Char('%');
    return column + QStringLiteral(" like ") + TInterfaceFunc::QuotedSql(pattern);
}

// The classification as one CASE, giving the code or the label.
QString staffCountCase(const StaffCountClassTable& table, const QString& column, bool label)
{
    // For the education table the code form reads: case when the text is like 博士 then 1, and so on
    // to (like 专科 or like 大专) then 4, else 9 end. A null column matches no test and so falls to
    // the else branch.
    QString text = QStringLiteral("case");
    for (int i = 0; i < table.count; ++i) {
        const StaffCountClassRow& row = table.rows[i];
        QString test = staffCountLike(column, row.word);
        if (row.word2)
            test = QStringLiteral("(%1 or %2)").arg(test, staffCountLike(column, row.word2));
        const QString value = label ? TInterfaceFunc::QuotedSql(QString::fromUtf8(row.label)) : QString::number(row.code);
        text += QStringLiteral(" when %1 then %2").arg(test, value);
    }
    const QString other =
        label ? TInterfaceFunc::QuotedSql(QString::fromUtf8(table.otherLabel)) : QString::number(kStaffCountCatchAll);
    // The arg call applies to the short literal only, not to the text built so far, so percent
    // signs in the LIKE patterns are never taken for place markers.
    return text + QStringLiteral(" else %1 end").arg(other);
}

// One statistic kind: its span word, the two builders' report names, and the
// state and year tests ("" for none).
struct StaffCountKindRow {
    // The row's index is the report kind. The two tests are an SQL operator, for the state with
    // its value, and are appended straight after a column name.
    const char* span;
    const char* headCountName;
    const char* declaredName;
    const char* stateTest;
    const char* yearTest;
};

// Needs exactly the rows for kinds 0 to 4 that staffCountOpening admits. Kinds 1 and 2 count up to
// and including the year, 3 and 4 that year alone; 1 and 3 take states from 2 upward, 2 and 4 only
// state 4.
const StaffCountKindRow kStaffCountCoachKinds[] = {
    {"", "教练员登记人数统计表", "教练员登记人数统计表", "", ""},
    {"年度截止", "教练员注册申报人数统计表", "教练员申报注册人数统计表", ">=2", "<="},
    {"年度截止", "教练员注册人数（审核通过）统计表", "教练员成功注册人数统计表", "=4", "<="},
    {"年度新增", "教练员注册申报人数统计表", "教练员注册申报人数统计表", ">=2", "="},
    {"年度新增", "教练员注册人数（审核通过）统计表", "教练员注册人数（审核通过）统计表", "=4", "="},
};
const StaffCountKindRow kStaffCountJudgeKinds[] = {
    {"", "裁判员登记人数统计表", "裁判员登记人数统计表", "", ""},
    {"年度截止", "裁判员注册申报人数统计表", "裁判员注册申报人数统计表", ">=2", "<="},
    {"年度截止", "裁判员注册人数（审核通过）统计表", "裁判员注册人数（审核通过）统计表", "=4", "<="},
    {"年度新增", "裁判员注册申报人数统计表", "裁判员注册申报人数统计表", ">=2", "="},
    {"年度新增", "裁判员注册人数（审核通过）统计表", "裁判员注册人数（审核通过）统计表", "=4", "="},
};

// What differs between the coach and the judge builders.
struct StaffCountFamily {
    // The column names below carry the aliases set up in from, and the queries use alias a for the
    // staff rows, so a new family has to keep that alias.
    int staffType;
    const char* yearTable;
    const StaffCountKindRow* kinds;
    const char* invalidKind;
    const char* from;        // the staff rows with their alias
    const char* stateColumn;
    const char* sportColumn;
};

const StaffCountFamily kStaffCountCoach{23,          "Info_EnrollPara_Coach", kStaffCountCoachKinds,
                                        "无效的教练注册统计表类别！", "Info_Staff a", "a.EnrollStatus", "a.Sport"};
// The join gives one row per sport entry, so a judge with two sports is counted under each of
// them. A judge without an entry still appears for kind 0, under a null sport; the state test of
// the other kinds drops that row.
const StaffCountFamily kStaffCountJudge{
    27, "Info_EnrollPara_Judge", kStaffCountJudgeKinds, "无效的裁判注册统计表类别！",
    "Info_Staff a left outer join Info_Judge_Sports f on a.OrgID=f.OrgID and a.StaffID=f.StaffID", "f.EnrollStatus",
    "f.Sport"};

struct StaffCountOpening {
    QString title;
    QString subtitle;
    // Placed directly after the staff type test, so it must be empty or start with " and"; that
    // holds for the caller's extraCondition as well.
    QString condition;  // for the counting query only
};

// Limits the generated columns of one table, whether classes or units; the name, gender and total
// columns come on top.
constexpr int kStaffCountMaxColumns = 30;

// Gives both table builders their titles and row conditions. An empty result means the report ends
// here, and the callers return without writing a table.
std::optional<StaffCountOpening> staffCountOpening(TReportForm& form, const StaffCountFamily& family, bool declared,
                                                   const QString& orgId, int reportKind, const QString& yearText,
                                                   const QString& unitName, const QString& sportName,
                                                   const QString& extraCondition)
{
    const QString org = form.ReportOrgTitle(orgId).Name;
    QString year = yearText;
    // Kind 0 has no year test and no year in its title, so it needs no enrolment year and cannot
    // fail for lack of one.
    if (reportKind > 0) {
        const std::optional<QString> resolved =
            form.ResolveEnrollYear(orgId, yearText, QString::fromLatin1(family.yearTable));
        if (!resolved)
            return std::nullopt;
        year = *resolved;
    }
    // Protects the index into the five-row kind array below and must stay ahead of it. For a kind
    // above 4 the year is resolved first, so an unresolved year ends the report before this
    // message.
    if (reportKind < 0 || reportKind > 4) {
        form.ShowReportStop(QString::fromUtf8(family.invalidKind));
        return std::nullopt;
    }
    const StaffCountKindRow& kind = family.kinds[reportKind];
    StaffCountOpening opening;
    opening.condition = extraCondition;
    const QString name = QString::fromUtf8(declared ? kind.declaredName : kind.headCountName);
    if (reportKind == 0) {
        opening.title = org + name;
    } else {
        // For coaches, kind 2 puts 年度截止 after the year in the title and adds " and
        // a.EnrollStatus=4", then a.Enrollyear<= the quoted year.
        opening.title = year + QString::fromUtf8(kind.span) + org + name;
        opening.condition += QStringLiteral(" and %1%2").arg(QString::fromLatin1(family.stateColumn),
                                                              QString::fromLatin1(kind.stateTest));
        // An empty year sets no limit: kinds 1 and 3 would then count the same rows.
        if (!year.isEmpty())
            opening.condition += QStringLiteral(" and a.Enrollyear%1%2")
                                     .arg(QString::fromLatin1(kind.yearTest), TInterfaceFunc::QuotedSql(year));
    }
    if (!sportName.isEmpty()) {
        opening.condition += QStringLiteral(" and %1=%2")
                                 .arg(QString::fromLatin1(family.sportColumn), TInterfaceFunc::QuotedSql(sportName));
        opening.subtitle = QStringLiteral("项目：") + sportName;
    }
    // The unit is appended to the sub-title after the sport, so with both given the sport comes
    // first.
    if (!unitName.isEmpty()) {
        opening.condition += QStringLiteral(" and a.Unit=") + TInterfaceFunc::QuotedSql(unitName);
        opening.subtitle += QStringLiteral("  单位：") + unitName + QStringLiteral("  ");
    }
    return opening;
}

// A class column: its label and the code its rows classify as.
struct StaffCountColumn {
    QString label;
    int code;
};

// The classes found among the organisation's staff, ordered by code; the
// catch-all class gets no column.
std::vector<StaffCountColumn> staffCountClassColumns(TReportForm& form, const StaffCountFamily& family,
                                                     const StaffCountClassTable& table, const QString& column,
                                                     const QString& orgId)
{
    // Only organisation and staff type limit this query, not the kind, year, unit or sport. The
    // columns thus stay the same between such reports, and one may show only zeros. Staff with a
    // blank class are left out here. Each code has one label, so distinct yields one row per
    // class.
    const QString sql = QStringLiteral("select distinct %1 as no,%2 as fUnitName from %3 where a.OrgID=%4 "
                                       "and a.StaffType=%5 and rtrim(%6)<>'' order by no")
                            .arg(staffCountCase(table, column, false), staffCountCase(table, column, true),
                                 QString::fromLatin1(family.from), TInterfaceFunc::QuotedSql(orgId),
                                 QString::number(family.staffType), column);
    const JsonValue* rows = form.myRVE->OpenSqlRows(QStringLiteral("no;fUnitName"), sql);
    std::vector<StaffCountColumn> columns;
    // A missing or non-array result gives no class columns; the table then shows just the gender
    // counts and the total.
    const int count = rows && rows->isArray() ? std::min(int(rows->size()), kStaffCountMaxColumns) : 0;
    for (int i = 0; i < count; ++i) {
        const int code = form.myRVE->RowInt(rows, i, QStringLiteral("no"));
        // The catch-all row is skipped only after the cut to the column limit, so it uses up one
        // of the rows read.
        if (code == kStaffCountCatchAll)
            continue;
        QString label = form.myRVE->RowText(rows, i, QStringLiteral("fUnitName"));
        while (label.endsWith(QLatin1Char(' ')))
            label.chop(1);
        columns.push_back({label, code});
    }
    return columns;
}

QString staffCountClassSum(const StaffCountClassTable& table, const QString& column, const StaffCountColumn& c,
                           const QString& name)
{
    // Uses the same CASE as the column query, so a row is counted under the heading it produced.
    // The leading comma lets the sums follow the fixed columns, or be absent. All arguments go in
    // at once, so inserted text is not searched for markers again.
    return QStringLiteral(",sum(case when %1=%2 then 1 else 0 end) as %3")
        .arg(staffCountCase(table, column, false), QString::number(c.code), name);
}

void staffCountHeadCounts(TReportForm& form, const StaffCountFamily& family,
                          const std::vector<std::pair<const StaffCountClassTable*, QString>>& classes,
                          const QString& orgId, int reportKind, const QString& yearText, const QString& unitName,
                          const QString& sportName, const QString& extraCondition)
{
    const std::optional<StaffCountOpening> opening =
        staffCountOpening(form, family, false, orgId, reportKind, yearText, unitName, sportName, extraCondition);
    if (!opening)
        return;
    // With a sport chosen, rows by sport would shrink to a single line, so the table lists that
    // sport's units instead.
    const bool unitRows = !sportName.isEmpty();
    const QString rowKey = unitRows ? QStringLiteral("a.Unit") : QString::fromLatin1(family.sportColumn);

    // Fields, headers and widths grow in step, and the position links them: three fixed columns,
    // the classes in table order, then the total.
    QString fields = QStringLiteral("DW;Males;Females");
    QString headers = unitRows ? QStringLiteral("单位\r人数;男子\r人数;女子\r人数")
                               : QStringLiteral("项目\r人数;男子\r人数;女子\r人数");
    QString colSpec;
    QString sums;
    int next = 0;
    bool firstList = true;
    for (const auto& [table, column] : classes) {
        const std::vector<StaffCountColumn> columns = staffCountClassColumns(form, family, *table, column, orgId);
        // The first class table sets the widths of the three fixed columns. This has to happen
        // before a class width is appended, since it assigns the whole text.
        if (firstList)
            colSpec = columns.size() >= 16 ? QStringLiteral("100KC;60TC;60TC") : QStringLiteral("80KC;60TC;60TC");
        firstList = false;
        for (const StaffCountColumn& c : columns) {
            // next runs on across the class tables, so the limit is for the whole report and the
            // names from SumFieldName do not start over with the second table.
            if (next >= kStaffCountMaxColumns)
                break;
            // The same name serves as report field and SQL alias; that is what brings the sum into
            // its column.
            const QString name = SumFieldName(next++);
            fields += QLatin1Char(';') + name;
            headers += QLatin1Char(';') + TInterfaceFunc::ColumnTitleText(c.label);
            colSpec += QStringLiteral(";60TC");
            sums += staffCountClassSum(*table, column, c, name);
        }
    }
    fields += QStringLiteral(";fEnroll");
    headers += QStringLiteral(";总计");
    colSpec += QStringLiteral(";80TC");

    // The total is count(*), independent of the other sums: three men, two women and one record
    // with neither gender value give 6.
    const QString sql = QStringLiteral("select %1 as DW,count(*) as fEnroll,"
                                       "sum(case when a.Gender='男' then 1 else 0 end) as Males,"
                                       "sum(case when a.Gender='女' then 1 else 0 end) as Females%2 "
                                       "from %3 where a.OrgID=%4 and a.StaffType=%5%6 group by %1 order by %1")
                            .arg(rowKey, sums, QString::fromLatin1(family.from), TInterfaceFunc::QuotedSql(orgId),
                                 QString::number(family.staffType), opening->condition);
    form.myRVE->WriteStandardTable(sql, fields, headers, colSpec, QString(), opening->title, opening->subtitle, QString(),
                                   0, 1, 36);
}

void staffCountByUnit(TReportForm& form, const StaffCountFamily& family, const QString& orgId, int reportKind,
                      const QString& yearText, const QString& unitName, const QString& sportName,
                      const QString& extraCondition)
{
    const std::optional<StaffCountOpening> opening =
        staffCountOpening(form, family, true, orgId, reportKind, yearText, unitName, sportName, extraCondition);
    if (!opening)
        return;
    // The year, unit, sport and extra condition are not applied to the unit list. With a unit
    // chosen, the other units keep their columns and show zeros.
    QString unitSql = QStringLiteral("select distinct a.Unit as fUnitName from %1 where a.OrgID=%2 and a.StaffType=%3 "
                                     "and rtrim(a.Unit)<>''")
                          .arg(QString::fromLatin1(family.from), TInterfaceFunc::QuotedSql(orgId),
                               QString::number(family.staffType));
    // The test is >=2 even for kinds 2 and 4, which count state 4 alone, so a unit whose staff are
    // all in state 2 has a column of zeros there.
    if (reportKind > 0)
        unitSql += QStringLiteral(" and %1>=2").arg(QString::fromLatin1(family.stateColumn));
    unitSql += QStringLiteral(" order by a.Unit");
    const JsonValue* rows = form.myRVE->OpenSqlRows(QStringLiteral("fUnitName"), unitSql);
    const int found = rows && rows->isArray() ? int(rows->size()) : 0;
    // A failed query and an empty one end alike, with the stop page, as there would be no unit
    // columns to show.
    if (found == 0) {
        form.ShowReportStop(QStringLiteral("系统中无注册单位设置！"));
        return;
    }
    // With 42 units found, 30 get columns and found stays 42, which later brings the note under
    // the table.
    const int units = std::min(found, kStaffCountMaxColumns);
    QString fields = QStringLiteral("DW");
    QString headers = QStringLiteral("项目\r人数");
    // From 16 unit columns on, the name column is widened from 80 to 100.
    QString colSpec = units >= 16 ? QStringLiteral("100KC") : QStringLiteral("80KC");
    QString sums;
    for (int k = 0; k < units; ++k) {
        const QString unit = form.myRVE->RowText(rows, k, QStringLiteral("fUnitName"));
        const QString name = SumFieldName(k);
        fields += QLatin1Char(';') + name;
        headers += QLatin1Char(';') + TInterfaceFunc::ColumnTitleText(unit);
        colSpec += QStringLiteral(";60TC");
        // The unit is compared as read from the query, without trimming; quoting keeps an
        // apostrophe in a name from ending the literal.
        sums += QStringLiteral(",sum(case when a.Unit=%1 then 1 else 0 end) as %2")
                    .arg(TInterfaceFunc::QuotedSql(unit), name);
    }
    fields += QStringLiteral(";fEnroll");
    headers += QStringLiteral(";总计");
    colSpec += QStringLiteral(";80TC");
    // A cut list is said under the table: the total still counts every unit.
    const QString note = found > kStaffCountMaxColumns
                             ? QStringLiteral("注：单位超过30个，仅列出前30个单位，其余单位只计入总计。")
                             : QString();
    const QString sportColumn = QString::fromLatin1(family.sportColumn);
    // Rows are grouped by sport and not restricted to the listed units, so staff of a cut unit, or
    // with a blank one, are in the total but in no column.
    const QString sql = QStringLiteral("select %1 as DW,count(*) as fEnroll%2 from %3 where a.OrgID=%4 "
                                       "and a.StaffType=%5%6 group by %1 order by %1")
                            .arg(sportColumn, sums, QString::fromLatin1(family.from), TInterfaceFunc::QuotedSql(orgId),
                                 QString::number(family.staffType), opening->condition);
    form.myRVE->WriteStandardTable(sql, fields, headers, colSpec, QString(), opening->title, opening->subtitle, note, 0,
                                   1, 36);
}

}  // namespace

void TReportForm::BuildCoachHeadCountStats(const QString& orgId, int reportKind, const QString& yearText,
                                           const QString& unitName, const QString& sportName,
                                           const QString& extraCondition)
{
    // The order of the pairs is the order of the columns: grades first, then education. Each coach
    // can count once in both groups, so the two must not be added together.
    staffCountHeadCounts(*this, kStaffCountCoach,
                         {{&kStaffCountGradeTable, QStringLiteral("a.Professional")},
                          {&kStaffCountEducationTable, QStringLiteral("a.education")}},
                         orgId, reportKind, yearText, unitName, sportName, extraCondition);
}

void TReportForm::BuildCoachDeclaredStats(const QString& orgId, int reportKind, const QString& yearText,
                                          const QString& unitName, const QString& sportName,
                                          const QString& extraCondition)
{
    staffCountByUnit(*this, kStaffCountCoach, orgId, reportKind, yearText, unitName, sportName, extraCondition);
}

void TReportForm::BuildJudgeHeadCountStats(const QString& orgId, int reportKind, const QString& yearText,
                                           const QString& unitName, const QString& sportName,
                                           const QString& extraCondition)
{
    // The class is read from the joined sport entry, so a judge may count as one class in one
    // sport and as another in the next.
    staffCountHeadCounts(*this, kStaffCountJudge, {{&kStaffCountJudgeTable, QStringLiteral("f.JudgeClass")}}, orgId,
                         reportKind, yearText, unitName, sportName, extraCondition);
}

void TReportForm::BuildJudgeDeclaredStats(const QString& orgId, int reportKind, const QString& yearText,
                                          const QString& unitName, const QString& sportName,
                                          const QString& extraCondition)
{
    staffCountByUnit(*this, kStaffCountJudge, orgId, reportKind, yearText, unitName, sportName, extraCondition);
}
