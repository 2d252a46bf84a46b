// The standard athlete list on a report window against the stand-in: the
// registration-kind selector, the filter rules, every layout's columns and
// order, the list's own computed columns, the grouping and sort modes, and
// the year that completes the declaration table's name.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "DeploySettings.h"
#include "RVEFrame.h"

#include <QTextDocument>

#include <set>

// An organisation of its own (RGRL), so DEMO01's counts stay as they are.
class AthleteList : public ReportWindowTest {
protected:
    // The rows are chosen so that near misses show. L09 has AthleteType 14, outside the 11, 12, 13
    // that the list accepts, so 壬 must not turn up in any result. L03 and L08 are both type 3, but
    // only L03 has bone age and identity card set. L07 sits in a unit whose name holds a quote and
    // has 一队 in fYDBDW. A changed row changes the expected name sets of the tests below.
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        std::string ignored;  // TEMP until the frame's column lands
        devserver::Server::seedDatabase(databasePath, "alter table tbAthlete_Info add column fyxqx text;", &ignored);
        runSql("insert into Info_Org (OrgID, OrgName) values ('RGRL', '列表测试局');");
        athlete("L01", "甲", "一队", "田径", 0, 2);
        athlete("L02", "乙", "一队", "游泳", 1, 4);
        athlete("L03", "丙", "二队", "田径", 3, 0, "Have_BoneAge=1, Have_IDCard=1");
        athlete("L04", "丁", "二队", "田径", 6, 4);
        athlete("L05", "戊", "二队", "游泳", 8, 1);
        athlete("L06", "己", "三队", "田径", 9, 3);
        athlete("L07", "庚", "O'Neil队", "田径", 1, 4, "fYDBDW='一队'");
        athlete("L08", "辛", "三队", "田径", 3, 0, "Have_BoneAge=1, Have_IDCard=0");
        athlete("L09", "壬", "一队", "田径", 0, 2, "AthleteType=14");
        declared("L01", "OP_Flag, fDeclared, spjg, BoneAgeNo, BoneAgeGroup, BoneAgeTime", "1, 1, '', 3, 1, '2024-05-01'");
        declared("L02", "OP_Flag, fOK, spjg, BoneAgeNo, BoneAgeGroup, BoneAgeTime", "11, 1, '合格', 5, 0, '2024-05-02'");
        declared("L03", "BoneAgeNo, BoneAgeGroup", "0, 1");
        declared("L04", "BoneAgeNo, BoneAgeGroup", "2, 1");
    }
    // Inserts one athlete with AthleteType 11. Anything the insert fixes or leaves out goes in
    // more, an SQL assignment list that a second statement applies. That update matches on fGlid
    // alone, so an id must be unique across organisations, not just within RGRL.
    void athlete(const std::string& id, const std::string& name, const std::string& unit, const std::string& sport,
                 int ftype, int status, const std::string& more = "", const std::string& org = "RGRL")
    {
        std::string quotedUnit;
        // Doubles each quote so the name survives inside an SQL literal: O'Neil队 is sent as
        // O''Neil队. Going byte by byte is fine for UTF-8, where the quote byte never occurs inside
        // a longer character. Only the unit is treated this way; the other arguments go into the
        // statement as given.
        for (char ch : unit)
            quotedUnit += ch == '\'' ? std::string("''") : std::string(1, ch);
        runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, AthleteType, fType, Status, fzch, "
               "fzcsj, IDCardNo, fCSLY) values ('"
               + org + "', '" + id + "', '" + name + "', '男', '" + quotedUnit + "', '" + sport + "', 11, "
               + std::to_string(ftype) + ", " + std::to_string(status) + ", 'Z" + id
               + "', '2024-03-01', '', '2010-01');");
        if (!more.empty())
            runSql("update tbAthlete_Info set " + more + " where fGlid='" + id + "';");
    }
    // columns and values are raw SQL lists that must agree in number and order, with text values
    // already quoted by the caller. The year goes both into the table's name and into EnrollYear,
    // so a table for that year must exist.
    void declared(const std::string& id, const std::string& columns, const std::string& values,
                  const std::string& year = "2024")
    {
        runSql("insert into tbAthlete_Declared_" + year + " (OrgID, fGLID, EnrollYear, " + columns + ") values ('RGRL', '"
               + id + "', '" + year + "', " + values + ");");
    }
    // The standard list through its entry.
    void standard(int selector, int layout, const QString& unit = "", const QString& sport = "",
                  const QString& extra = "", const QString& year = "2024", const QString& org = "RGRL")
    {
        // Without this, statements of an earlier build would stay in the log, and listSql() could
        // return one of them when the new build sends nothing.
        server().clearRequests();
        window->RunStandardAthleteList(org, unit, sport, extra, year, "运动员名单", selector, layout);
    }
    // Passes selector -1 and no unit or sport, so what varies is the grouping, the default sort,
    // the layout and the extra condition.
    void perUnit(const QString& groups, int defaultSort, int layout = 21, const QString& extra = "")
    {
        server().clearRequests();
        window->BuildAthleteListPerUnit("RGRL", "", "", extra, "2024", "运动员名单", -1, layout, groups, defaultSort);
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    std::vector<QTextTable*> tables() const { return documentTables(document()); }
    // Takes the last statement sent as the list query, so a build has to come first. Returns an
    // empty string if nothing was sent.
    std::string listSql()
    {
        const auto sent = sqlSent();
        return sent.empty() ? std::string() : sent.back();
    }
    std::string listTitles()
    {
        const auto sent = server().requests("APP_Open_Sql");
        return sent.empty() ? std::string() : sent.back().value("titles");
    }
    // A field of every row of the list query, run again.
    QStringList column(const QString& field)
    {
        // Stays empty when the answer is missing or is not an array, so a failed query looks the
        // same as one without rows.
        QStringList out;
        const JsonValue* rows = window->myRVE->OpenSqlRows(field, QString::fromStdString(listSql()));
        if (rows && rows->isArray())
            for (std::size_t r = 0; r < rows->size(); ++r)
                out << window->myRVE->RowText(rows, static_cast<int>(r), field);
        return out;
    }
    // Maps each athlete's name to the field's value, which makes checks independent of row order.
    // Two athletes with the same name would collapse into one entry, the later row winning; the
    // seeded names all differ.
    std::map<QString, QString> byName(const QString& field)
    {
        std::map<QString, QString> out;
        const JsonValue* rows =
            window->myRVE->OpenSqlRows("fxm;" + field, QString::fromStdString(listSql()));
        if (rows && rows->isArray())
            for (std::size_t r = 0; r < rows->size(); ++r)
                out[window->myRVE->RowText(rows, static_cast<int>(r), "fxm")] =
                    window->myRVE->RowText(rows, static_cast<int>(r), field);
        return out;
    }
    // Reads row 0 of the table at the given index. An index past the last table gives an empty
    // list instead of reading out of range.
    QStringList headerRow(int table = 0) const
    {
        QStringList out;
        const auto t = tables();
        if (static_cast<int>(t.size()) > table)
            for (int c = 0; c < t[table]->columns(); ++c)
                out << cellText(t[table], 0, c);
        return out;
    }
    // Renders the frame's current table definition as width/align/merge, the same form
    // parsedSpec() gives a specification string, so the two lists can be compared directly.
    QStringList writtenSpec()
    {
        QStringList out;
        const TTableDefinition& d = window->myRVE->TableDefinition;
        for (int c = 0; c < d.ColumnCount; ++c)
            out << QStringLiteral("%1/%2/%3").arg(d.Columns[c].Width).arg(d.Columns[c].Align).arg(d.Columns[c].Merge);
        return out;
    }
    static QStringList parsedSpec(const QString& spec)
    {
        QStringList out;
        for (const QString& entry : spec.split(';')) {
            const TSpecEntry e = ParseColumnSpecEntry(entry, TSpecParser::DataTable);
            out << QStringLiteral("%1/%2/%3").arg(e.Width).arg(e.Align).arg(e.Merge);
        }
        return out;
    }
    // Returns everything from the first lower-case " where " to the end, including the order
    // clause; empty if there is none.
    static std::string whereOf(const std::string& sql)
    {
        const auto at = sql.find(" where ");
        return at == std::string::npos ? std::string() : sql.substr(at);
    }
};

// Every row of the selector table, with the athletes each one lists: types
// 0, 1, 3, 6, 8, 9 and the bone-age/identity-card bound of selector 12.
TEST_F(AthleteList, SelectorTable)
{
    // The trailing blank matters: the conditions below begin with a blank of their own, so the
    // compared text has two blanks in a row there. The comparison is exact, blanks included.
    const std::string head = " where a.OrgID='RGRL' and a.AthleteType in (11,12,13) ";
    const std::string order = " order by a.fDBDW,a.fCSXM,a.fXM";
    // Selector 2 wants types 0, 1 and 6 with status 4: 乙, 丁 and 庚 qualify, while 甲 has type 0 but
    // status 2. Selector 12 takes 丙 and leaves out 辛, whose Have_IDCard is 0. Selectors -1, 5 and
    // 13 add no condition and list all eight.
    const struct {
        int selector;
        const char* condition;
        std::set<QString> names;
    } cases[] = {
        {0, " and a.ftype=0 ", {"甲"}},
        {1, " and a.ftype=1 ", {"乙", "庚"}},
        {2, " and a.ftype in (0,1,6) and a.Status=4 ", {"乙", "丁", "庚"}},
        {3, " and a.ftype=3 ", {"丙", "辛"}},
        {4, " and a.ftype in (0,1,6)  ", {"甲", "乙", "丁", "庚"}},
        {8, " and a.ftype=8 ", {"戊"}},
        {9, " and a.ftype=9 ", {"己"}},
        {10, " and a.ftype>=3 ", {"丙", "丁", "戊", "己", "辛"}},
        {11, " and ( a.ftype=0 or a.ftype=8 )", {"甲", "戊"}},
        {12, " and ( a.ftype=1 or ( a.ftype=3 and Have_BoneAge>0 and Have_IDCard>0 ) ) ", {"乙", "丙", "庚"}},
        {-1, "", {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛"}},
        {5, "", {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛"}},
        {13, "", {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛"}},
    };
    for (const auto& c : cases) {
        standard(c.selector, 21);
        EXPECT_EQ(whereOf(listSql()), head + c.condition + order) << c.selector;
        const QStringList names = column("fxm");
        // A set ignores order and repeated rows; the order is covered by the clause compared
        // above.
        EXPECT_EQ(std::set<QString>(names.begin(), names.end()), c.names) << c.selector;
        EXPECT_FALSE(tables().empty()) << c.selector;
    }
}

// The unit, sport and extra condition in their order; the selector only
// when the filter has no ftype test of its own.
TEST_F(AthleteList, FilterRules)
{
    const std::string head = " where a.OrgID='RGRL' and a.AthleteType in (11,12,13) ";
    // All rows use selector 4. An extra condition with "ftype in" or "ftype=" replaces it in
    // either letter case, but "ftype>=3" does not, so both apply and only 丁, type 6, passes. Outer
    // blanks of the extra shrink to one on each side, and a blank extra counts as none. For unit
    // 一队, layout 42 matches fYDBDW only (庚), layout 41 fDBDW only (甲, 乙), and layout 27 either
    // one.
    const struct {
        const char* unit;
        const char* sport;
        const char* extra;
        int layout;
        const char* filter;
        std::set<QString> names;
    } cases[] = {
        {"", "", " and a.fType in (0,1,3)", 21, " and a.fType in (0,1,3) ", {"甲", "乙", "丙", "庚", "辛"}},
        {"", "", " and a.ftype>=3 ", 21, " and a.ftype>=3  and a.ftype in (0,1,6)  ", {"丁"}},
        {"", "", "  AND A.FTYPE=1  ", 21, " AND A.FTYPE=1 ", {"乙", "庚"}},
        {"", "", " and a.FType IN (9)", 21, " and a.FType IN (9) ", {"己"}},
        {"", "", "   ", 21, " and a.ftype in (0,1,6)  ", {"甲", "乙", "丁", "庚"}},
        {"一队", "", "", 42, " and a.fYDBDW='一队' and a.ftype in (0,1,6)  ", {"庚"}},
        {"一队", "", "", 27, " and (a.fDBDW='一队' or a.fYDBDW='一队') and a.ftype in (0,1,6)  ", {"甲", "乙", "庚"}},
        {"一队", "", "", 41, " and a.fDBDW='一队' and a.ftype in (0,1,6)  ", {"甲", "乙"}},
        {"一队", "田径", " and a.Status=2 ", 21, " and a.fDBDW='一队' and a.fCSXM='田径' and a.Status=2  and a.ftype in (0,1,6)  ",
         {"甲"}},
        {"O'Neil队", "田'径", "", 21, " and a.fDBDW='O''Neil队' and a.fCSXM='田''径' and a.ftype in (0,1,6)  ", {}},
        {"O'Neil队", "", "", 27, " and (a.fDBDW='O''Neil队' or a.fYDBDW='O''Neil队') and a.ftype in (0,1,6)  ",
         {"庚"}},
    };
    for (const auto& c : cases) {
        const std::string where = c.unit + std::string("|") + c.sport + "|" + c.extra + "|" + std::to_string(c.layout);
        standard(4, c.layout, c.unit, c.sport, c.extra);
        const std::string w = whereOf(listSql());
        // The order clause is cut off so that rows with different layouts can share one
        // comparison. The blank before the cut belongs to the filter and stays.
        EXPECT_EQ(w.substr(0, w.find(" order by")), head + c.filter) << where;
        const QStringList names = column("fxm");
        EXPECT_EQ(std::set<QString>(names.begin(), names.end()), c.names) << where;
        if (c.names.empty())
            EXPECT_TRUE(documentParagraphs(document()).join('|').contains("无查询数据")) << where;
    }
}

// The sub-title and the document title, and one table per unit and sport.
TEST_F(AthleteList, SubTitleAndTablesPerUnitAndSport)
{
    // Of the three athletes in 一队, 乙 does swimming and 壬 has the wrong AthleteType, which leaves 甲
    // and a single table.
    standard(-1, 21, "一队", "田径");
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_EQ(window->myRVE->ReportTitle, "运动员名单_一队_田径_");  // blanks become "_" in the file name
    EXPECT_TRUE(documentParagraphs(document()).contains("一队 田径\t一队 田径")) << documentParagraphs(document()).join('|').toStdString();

    standard(-1, 21);
    EXPECT_EQ(window->myRVE->ReportTitle, "运动员名单");
    QStringList groupLines;
    // Group lines are recognised by the blank between unit and sport; the title and lines
    // containing a bar are skipped.
    for (const QString& p : documentParagraphs(document()))
        if (p.contains(QLatin1Char(' ')) && !p.contains(QLatin1Char('|')) && p != "运动员名单")
            groupLines << p;
    // Eight athletes fall into six groups, as 丙 and 丁 share one and 己 and 辛 another. The order
    // follows character codes: the Latin O first, then 一 (4E00), 三 (4E09), 二 (4E8C), and 游 (6E38)
    // before 田 (7530).
    EXPECT_EQ(groupLines, QStringList({"O'Neil队 田径", "一队 游泳", "一队 田径", "三队 田径", "二队 游泳", "二队 田径"}));
    EXPECT_EQ(tables().size(), static_cast<std::size_t>(groupLines.size()));
}
