// The qualified and declaration cross tables of youth-athlete registration:
// one row per registration sport, one column per registration unit.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "RVEFrame.h"

#include <vector>

namespace {

// The result columns SumField1 to SumField30 bound the table.
constexpr int kRegCrossMaxUnits = 30;

// The limit is written out in this text, so it has to change together with kRegCrossMaxUnits.
const char* const kRegCrossCapNote = "注：单位超过30个，仅列出前30个单位，其余单位只计入总计。";

// The condition is raw SQL that relies on the alias b for the declaration table, so it only fits
// statements that join that table under this name.
struct RegCrossQualifiedKind {
    int kind;
    const char* title;
    const char* condition;
    bool entered;  // also entered in games of the year
};

// Any kind not listed takes the last row.
const RegCrossQualifiedKind kRegCrossQualifiedKinds[] = {
    {0, "青少年运动员首次注册合格人数统计表", "b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0 and b.ftype=0", false},
    {1, "青少年运动员年度确认合格人数统计表", "b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0 and b.ftype=1", false},
    {2, "青少年运动员年度报名参赛人数统计表", "b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0 and b.ftype in (0,1)",
     true},
    {-1, "青少年运动员年度注册合格人数统计表", "b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0 and b.ftype in (0,1)",
     false},
};

// The rows in athlete mode use only alias a, because their statement reads tbAthlete_Info alone;
// the declaration rows need alias b from regCrossDeclaredJoin.
struct RegCrossDeclareKind {
    int kind;
    bool athleteMode;
    const char* title;
    const char* condition;
    const char* yearColumn;  // the year test's column; none in declaration mode
};

// Any kind not listed (the callers pass -1; 5, 6, 7 and 10 up are never
// passed) takes the last row: declaration mode, annual registration.
const RegCrossDeclareKind kRegCrossDeclareKinds[] = {
    {0, false, "青少年运动员首次注册申报及审核统计表", "b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=0", nullptr},
    {1, false, "青少年运动员年度确认申报及审核统计表", "b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=1", nullptr},
    {3, true, "青少年运动员注册过期人数统计表", "a.ftype=3 and ltrim(rtrim(a.fzch))<>''", "a.fzcsj"},
    {4, true, "青少年运动员既有注册登记人数统计表", "a.ftype in (0,1,3) and ltrim(rtrim(a.fzch))<>''", "a.fzcsj"},
    {8, true, "青少年运动员备案人数统计表", "a.ftype=8", "a.fTJSJ"},
    {9, true, "青少年运动员退役人数统计表", "a.ftype=9 and ltrim(rtrim(a.fzch))<>''", "a.fzcsj"},
    {-1, false, "青少年运动员年度注册申报及审核统计表", "b.OP_Flag>=1 and b.fDeclared=1 and b.ftype in (0,1)",
     nullptr},
};

// The loop stops before the last row, which is returned when nothing else matches: declaration
// kind 7 gets the row marked -1. That default row must therefore stay last in its table, and a new
// kind goes above it.
template <typename Row, std::size_t N>
const Row& regCrossKindRow(const Row (&rows)[N], int kind)
{
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (rows[i].kind == kind)
            return rows[i];
    return rows[N - 1];
}

// The leading " and " lets fragments be chained behind a where clause that already holds a
// condition; none of them can stand first.
QString regCrossAnd(const QString& condition)
{
    return QStringLiteral(" and ") + condition;
}

// The unit and sport conditions and the sub-title that names them.
QString regCrossUnitSportCondition(const QString& unitName, const QString& sportName)
{
    QString out;
    // An empty name adds no test, so with both names empty the result is an empty string and the
    // report covers all units and sports.
    if (!unitName.isEmpty())
        out += regCrossAnd(QStringLiteral("a.fDBDW=") + TInterfaceFunc::QuotedSql(unitName));
    if (!sportName.isEmpty())
        out += regCrossAnd(QStringLiteral("a.fCSXM=") + TInterfaceFunc::QuotedSql(sportName));
    return out;
}

QString regCrossSubtitle(const QString& unitName, const QString& sportName)
{
    QString out;
    if (!unitName.isEmpty())
        out += QStringLiteral("单位：") + unitName;
    if (!sportName.isEmpty())
        out += QStringLiteral("  项目：") + sportName + QStringLiteral("  ");
    return out;
}

// The year appears twice: bare as the end of the table name, as in tbAthlete_Declared_2024, and
// quoted in the join test. Callers must have checked that it is a number. The join is an outer
// one, but the callers' where clause tests a.OrgID, which drops declarations without a matching
// athlete.
QString regCrossDeclaredJoin(const QString& year)
{
    return QStringLiteral(" from tbAthlete_Declared_") + year
           + QStringLiteral(" b left outer join tbAthlete_Info a on a.OrgID=b.OrgID and a.fGLID=b.fGLID "
                            "and b.EnrollYear=")
           + TInterfaceFunc::QuotedSql(year);
}

// The declaring units of the year, in name order; the declaration-mode
// list of both tables.
QString regCrossDeclaredUnitsSql(const QString& orgId, const QString& year, bool withoutFreeAthletes)
{
    QString sql = QStringLiteral("select distinct a.fDBDW as fUnitName") + regCrossDeclaredJoin(year)
                  + QStringLiteral(" where a.OrgID=") + TInterfaceFunc::QuotedSql(orgId)
                  + QStringLiteral(" and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype in (0,1) "
                                   "and a.AthleteType in (11,12,13)");
    // Only the qualified table asks for this. Its free athletes get no column of their own but
    // still count in the row total.
    if (withoutFreeAthletes)
        sql += QStringLiteral(" and a.fDBDW<>'自由人'");
    return sql + QStringLiteral(" order by a.fDBDW");
}

// Carries the column units and whether the list was shortened, which decides if the cap note is
// printed.
struct RegCrossUnits {
    QStringList names;
    bool cut = false;
};

// The first 30 units of the list; more units than columns cut the list.
RegCrossUnits regCrossReadUnits(TRVE_Frame& frame, const QString& sql)
{
    RegCrossUnits units;
    const JsonValue* rows = frame.OpenSqlRows(QStringLiteral("fUnitName"), sql);
    // No usable result gives an empty list, which the callers report as having no registration
    // units.
    if (!rows || !rows->isArray())
        return units;
    const int count = static_cast<int>(rows->size());
    for (int i = 0; i < count && i < kRegCrossMaxUnits; ++i)
        units.names << frame.RowText(rows, i, QStringLiteral("fUnitName"));
    // Exactly 30 units fit and leave this false; 31 units give 30 names and set it.
    units.cut = count > kRegCrossMaxUnits;
    return units;
}

// Three semicolon-separated lists that run in parallel: entry n of each describes the same column,
// so a column must be added to all three at the same place.
struct RegCrossColumns {
    QString fields;
    QString headers;
    QString spec;
};

RegCrossColumns regCrossColumns(const QStringList& units, const QString& keyHeader, const char* unitSpec,
                                const char* totalSpec)
{
    RegCrossColumns c;
    c.fields = QStringLiteral("DW");
    c.headers = keyHeader;
    c.spec = units.size() <= 15 ? QStringLiteral("80KC") : QStringLiteral("100KC");
    // For two units the fields become DW, the two SumFieldName names, then fEnroll: four entries.
    // The index k must match the one used for the aliases in the callers' SQL, or counts land
    // under the wrong unit.
    for (int k = 0; k < units.size(); ++k) {
        c.fields += QLatin1Char(';') + SumFieldName(k);
        c.headers += QLatin1Char(';') + TInterfaceFunc::ColumnTitleText(units[k]);
        c.spec += QLatin1Char(';') + QString::fromUtf8(unitSpec);
    }
    c.fields += QStringLiteral(";fEnroll");
    c.headers += QStringLiteral(";总计");
    c.spec += QLatin1Char(';') + QString::fromUtf8(totalSpec);
    return c;
}

// A test that evaluates to NULL falls into the else branch and counts as 0. Over no rows at all
// the sum is NULL rather than 0, unlike count(*).
QString regCrossCount(const QString& test)
{
    return QStringLiteral("sum(case when ") + test + QStringLiteral(" then 1 else 0 end)");
}

// Without the conversion SQL Server would take + between a number and a string as addition and try
// to turn the separators into numbers.
QString regCrossText(const QString& number)
{
    return QStringLiteral("convert(varchar(10),") + number + QLatin1Char(')');
}

// One cell of the declaration table over the rows that pass the test (empty
// for all rows): passed "/(" failed ")/" declared, or head count "/(" women
// ")"; empty where no row passes.
QString regCrossCell(const QString& test, bool athleteMode, bool withWomen)
{
    // An empty test stands for all rows, so the prefix vanishes and count(*) replaces the
    // conditional sum.
    const QString only = test.isEmpty() ? QString() : test + QStringLiteral(" and ");
    const QString all = test.isEmpty() ? QStringLiteral("count(*)") : regCrossCount(test);
    QString text;
    // With 5 declared, 3 passed and 1 failed the cell reads 3/(1)/5; the one still undecided shows
    // only in the last number. In athlete mode 12 people with 5 women read 12/(5), and withWomen
    // has no effect in declaration mode.
    if (!athleteMode)
        text = regCrossText(regCrossCount(only + QStringLiteral("b.OP_Flag=11 and b.fOK<>0")))
               + QStringLiteral("+'/('+")
               + regCrossText(regCrossCount(only + QStringLiteral("b.OP_Flag=11 and b.fOK=0")))
               + QStringLiteral("+')/'+") + regCrossText(all);
    else if (withWomen)
        text = regCrossText(all) + QStringLiteral("+'/('+")
               + regCrossText(regCrossCount(only + QStringLiteral("a.fXB='女'"))) + QStringLiteral("+')'");
    else
        text = regCrossText(all);
    // The blank also covers a total row over no records: a NULL sum is not greater than 0, so the
    // else branch applies.
    return QStringLiteral("case when ") + all + QStringLiteral(">0 then ") + text + QStringLiteral(" else '' end");
}

QString regCrossUnitTest(const QString& unit)
{
    return QStringLiteral("a.fDBDW=") + TInterfaceFunc::QuotedSql(unit);
}

} // namespace

void TReportForm::BuildQualifiedCountStats(const QString& orgId, int reportKind, const QString& yearText,
                                           const QString& unitName, const QString& sportName,
                                           const QString& extraCondition)
{
    const QString orgName = ReportOrgTitle(orgId).Name;
    const std::optional<QString> resolved =
        ResolveEnrollYear(orgId, yearText, QStringLiteral("Info_EnrollPara"));
    if (!resolved)
        return;
    // When neither a year nor an offset was given, this is the column's text as stored and has not
    // been tested for being a number.
    const QString year = *resolved;
    // The year completes a table name.
    if (!TInterfaceFunc::IsSqlNumber(year)) {
        ShowReportStop(QStringLiteral("系统中无此注册年度设置！"));
        return;
    }
    const RegCrossQualifiedKind& kind = regCrossKindRow(kRegCrossQualifiedKinds, reportKind);
    const QString title = year + QStringLiteral("年度") + orgName + QString::fromUtf8(kind.title);

    // The caller's condition comes first and is appended straight after the AthleteType test, so
    // it must be empty or begin with " and ".
    QString condition = extraCondition + regCrossAnd(QString::fromUtf8(kind.condition));
    // Narrows the athletes to those with an entry for the same organisation and year; in (...)
    // keeps an athlete with several entries from being counted more than once.
    if (kind.entered)
        condition += regCrossAnd(QStringLiteral("a.fGlid in (select distinct AthleteID from Entry_Game_Event_Athletes "
                                                "where OrgID=")
                                 + TInterfaceFunc::QuotedSql(orgId) + QStringLiteral(" and EnrollYear=")
                                 + TInterfaceFunc::QuotedSql(year) + QLatin1Char(')'));
    condition += regCrossUnitSportCondition(unitName, sportName);
    const QString subtitle = regCrossSubtitle(unitName, sportName);

    // The columns come from all declaring units of the year, not from the unit filter. Filtering
    // on one unit keeps the other columns, with 0 in them.
    const RegCrossUnits units = regCrossReadUnits(*myRVE, regCrossDeclaredUnitsSql(orgId, year, true));
    if (units.names.isEmpty()) {
        ShowReportStop(QStringLiteral("系统中无注册单位设置！"));
        return;
    }
    const RegCrossColumns columns = regCrossColumns(units.names, QStringLiteral("注册项目\r合格人数"), "60TC", "80TC");

    // The total is counted over the whole group rather than added up from the columns, so units
    // beyond the cap stay included.
    QString sql = QStringLiteral("select a.fCSXM as DW,count(*) as fEnroll");
    for (int k = 0; k < units.names.size(); ++k)
        sql += QLatin1Char(',') + regCrossCount(regCrossUnitTest(units.names[k])) + QStringLiteral(" as ")
               + SumFieldName(k);
    // Info_Unit h serves the host's conditions only.
    sql += QStringLiteral(" from tbAthlete_Declared_") + year
           + QStringLiteral(" b left outer join (tbAthlete_Info a left outer join Info_Unit h on a.OrgID=h.OrgID "
                            "and a.fDBDW=h.fUnitName) on a.OrgID=b.OrgID and a.fGLID=b.fGLID and b.EnrollYear=")
           + TInterfaceFunc::QuotedSql(year);
    // The shared condition follows here, after both the organisation and athlete type tests, and
    // refers to aliases a, b and possibly h from the join above.
    sql += QStringLiteral(" where a.OrgID=") + TInterfaceFunc::QuotedSql(orgId)
           + QStringLiteral(" and a.AthleteType in (11,12,13)") + condition;
    sql += QStringLiteral(" group by a.fCSXM order by a.fCSXM");

    const QString note = units.cut ? QString::fromUtf8(kRegCrossCapNote) : QString();
    myRVE->WriteStandardTable(sql, columns.fields, columns.headers, columns.spec, QString(), title, subtitle, note, 0,
                              1, 36);
}

void TReportForm::BuildDeclareApproveStats(const QString& orgId, int reportKind, const QString& yearText,
                                           const QString& unitName, const QString& sportName,
                                           const QString& extraCondition)
{
    const QString orgName = ReportOrgTitle(orgId).Name;
    const std::optional<QString> resolved =
        ResolveEnrollYear(orgId, yearText, QStringLiteral("Info_EnrollPara"));
    if (!resolved)
        return;
    const QString year = *resolved;
    // The kind is looked up before the year is checked, because only declaration mode builds a
    // table name from the year.
    const RegCrossDeclareKind& kind = regCrossKindRow(kRegCrossDeclareKinds, reportKind);
    // In declaration mode the year completes a table name.
    if (!kind.athleteMode && !TInterfaceFunc::IsSqlNumber(year)) {
        ShowReportStop(QStringLiteral("系统中无此注册年度设置！"));
        return;
    }
    const QString title = year + QStringLiteral("年度") + orgName + QString::fromUtf8(kind.title);

    QString kindCondition = QString::fromUtf8(kind.condition);
    // Compares the first four characters with <=, so the count is cumulative: for 2024 a date
    // starting with 2023 is included and one starting with 2025 is not. Declaration kinds have no
    // column here, since their table already belongs to one year.
    if (kind.yearColumn && !year.isEmpty())
        kindCondition += QStringLiteral(" and left(") + QString::fromUtf8(kind.yearColumn) + QStringLiteral(",4)<=")
                         + TInterfaceFunc::QuotedSql(year);
    const QString condition =
        extraCondition + regCrossAnd(kindCondition) + regCrossUnitSportCondition(unitName, sportName);
    const QString subtitle = regCrossSubtitle(unitName, sportName);

    // In athlete mode units ending in 体育局 and blank ones get no column, yet their athletes remain
    // in the totals because the main where clause does not exclude them.
    const QString unitsSql =
        kind.athleteMode
            ? QStringLiteral("select distinct a.fDBDW as fUnitName from tbAthlete_Info a where a.OrgID=")
                  + TInterfaceFunc::QuotedSql(orgId)
                  + QStringLiteral(" and a.AthleteType in (11,12,13) and a.fDBDW not like '%体育局' "
                                   "and ltrim(rtrim(a.fDBDW))<>'' order by a.fDBDW")
            : regCrossDeclaredUnitsSql(orgId, year, false);
    const RegCrossUnits units = regCrossReadUnits(*myRVE, unitsSql);
    if (units.names.isEmpty()) {
        ShowReportStop(QStringLiteral("系统中无注册单位设置！"));
        return;
    }
    const RegCrossColumns columns = regCrossColumns(units.names, QStringLiteral("项目\r人数"), "60/C", "80/C");

    // Both sources name the athlete table a, which lets the unit, sport and type tests serve
    // either mode.
    const QString from = kind.athleteMode ? QStringLiteral(" from tbAthlete_Info a") : regCrossDeclaredJoin(year);
    const QString where = QStringLiteral(" where a.OrgID=") + TInterfaceFunc::QuotedSql(orgId)
                          + QStringLiteral(" and a.AthleteType in (11,12,13)") + condition;
    // Builds one half of the union. Both halves must yield the same columns in the same order, and
    // the differing mode value keeps the union from merging a sport row with the total row.
    auto part = [&](bool totalRow) {
        QString sql = totalRow ? QStringLiteral("select 1 as mode,'合计' as DW,")
                               : QStringLiteral("select 0 as mode,a.fCSXM as DW,");
        // The total column shows women in both halves, whereas the unit cells show them only in
        // the total row; ordinary athlete-mode cells hold just the head count.
        sql += regCrossCell(QString(), kind.athleteMode, true) + QStringLiteral(" as fEnroll");
        for (int k = 0; k < units.names.size(); ++k)
            sql += QLatin1Char(',') + regCrossCell(regCrossUnitTest(units.names[k]), kind.athleteMode, totalRow)
                   + QStringLiteral(" as ") + SumFieldName(k);
        sql += from + where;
        // Without a group by, the aggregates cover all rows and return exactly one row, even if
        // nothing matches; its cells are then blank.
        if (!totalRow)
            sql += QStringLiteral(" group by a.fCSXM");
        return sql;
    };
    // The total row comes last; a union orders by its own column names.
    const QString sql = part(false) + QStringLiteral(" union ") + part(true) + QStringLiteral(" order by mode,DW");

    // The legend has to follow the order of the numbers that regCrossCell writes for each mode.
    QString note = kind.athleteMode ? QStringLiteral("注：第一个数字总人数，圆括号()内数字为女子人数")
                                    : QStringLiteral("注：第一个数字为审核合格人数，中间圆括号()内数字为审核不合格人数，"
                                                     "第三个数字为申报人数");
    if (units.cut)
        note += QLatin1Char('\r') + QString::fromUtf8(kRegCrossCapNote);
    myRVE->WriteStandardTable(sql, columns.fields, columns.headers, columns.spec, QString(), title, subtitle, note, 0,
                              1, 36);
}
