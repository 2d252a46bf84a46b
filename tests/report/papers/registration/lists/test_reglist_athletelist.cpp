// The standard athlete list on a report window against the stand-in: the
// registration-kind selector, the filter rules, every layout's columns and
// order, the list's own computed columns, the grouping and sort modes, and
// the year that completes the declaration table's name.
#include "RegListTestSupport.h"

#include "DeploySettings.h"
#include "RVEFrame.h"

#include <QTextDocument>

#include <set>

// An organisation of its own (RGRL), so DEMO01's counts stay as they are.
class AthleteList : public RegListTest {
protected:
    // Seeds nine athletes and four declarations that the tests count on by name and number. A
    // tenth athlete or a changed type, status or unit shifts the expected sets, the table counts
    // and the figure of eight listed names, so rows for one test alone belong in that test.
    void SetUp() override
    {
        RegListTest::SetUp();
        // NonLocal_Title is left unset here; the first pass of LayoutTable relies on that to see
        // the default title 外地户籍.
        runSql("insert into Info_Org (OrgID, OrgName) values ('RGRL', '列表测试局');");
        athlete("L01", "甲", "一队", "田径", 0, 2);
        athlete("L02", "乙", "一队", "游泳", 1, 4);
        // L03 and L08 are both of type 3 with a bone age and differ in Have_IDCard, 1 against 0.
        // That single flag is what lets selector 12 take 丙 and leave 辛.
        athlete("L03", "丙", "二队", "田径", 3, 0, "Have_BoneAge=1, Have_IDCard=1");
        athlete("L04", "丁", "二队", "田径", 6, 4);
        athlete("L05", "戊", "二队", "游泳", 8, 1);
        athlete("L06", "己", "三队", "田径", 9, 3);
        // The apostrophe in the unit exercises quoting in the filter, and the former unit 一队 makes
        // this athlete appear under 一队 in the layouts that test fYDBDW, although the current unit
        // is another.
        athlete("L07", "庚", "O'Neil队", "田径", 1, 4, "fYDBDW='一队'");
        athlete("L08", "辛", "三队", "田径", 3, 0, "Have_BoneAge=1, Have_IDCard=0");
        // AthleteType 14 overrides the 11 that athlete() inserts, so 壬 falls outside (11,12,13)
        // and must be missing from every list, even though unit, sport, type and status equal
        // those of 甲.
        athlete("L09", "壬", "一队", "田径", 0, 2, "AthleteType=14");
        // Collection number 3 in group 1, while L04 below gets number 2 in the same group. The
        // numbers run against the order of insertion, so a list that really sorts by BoneAgeNo
        // shows 丁 before 甲.
        declared("L01", "OP_Flag, fDeclared, spjg, BoneAgeNo, BoneAgeGroup, BoneAgeTime", "1, 1, '', 3, 1, '2024-05-01'");
        declared("L02", "OP_Flag, fOK, spjg, BoneAgeNo, BoneAgeGroup, BoneAgeTime", "11, 1, '合格', 5, 0, '2024-05-02'");
        // Number 0 with group 1: the row has a group title but no collection mark, and the
        // condition BoneAgeNo>0 keeps it out of layouts 32 and 33.
        declared("L03", "BoneAgeNo, BoneAgeGroup", "0, 1");
        declared("L04", "BoneAgeNo, BoneAgeGroup", "2, 1");
    }
    // Inserts one athlete with fixed defaults (AthleteType 11, registered 2024-03-01, empty
    // IDCardNo, born 2010-01), then applies `more` as the SET part of an update, so it can
    // override any of them. That update matches on fGlid alone, so an id has to be unique across
    // organisations. Apart from the unit, the texts go into the SQL as they are.
    void athlete(const std::string& id, const std::string& name, const std::string& unit, const std::string& sport,
                 int ftype, int status, const std::string& more = "", const std::string& org = "RGRL")
    {
        // Doubles each apostrophe so the unit can stand inside an SQL literal: O'Neil队 becomes
        // O''Neil队. Going byte by byte does not split Chinese characters, because no byte of a
        // multi-byte UTF-8 sequence equals an apostrophe.
        std::string quotedUnit;
        for (char ch : unit)
            quotedUnit += ch == '\'' ? std::string("''") : std::string(1, ch);
        // The registration number is the id with a Z in front, so L01 gets ZL01.
        runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, AthleteType, fType, Status, fzch, "
               "fzcsj, IDCardNo, fCSLY) values ('"
               + org + "', '" + id + "', '" + name + "', '男', '" + quotedUnit + "', '" + sport + "', 11, "
               + std::to_string(ftype) + ", " + std::to_string(status) + ", 'Z" + id
               + "', '2024-03-01', '', '2010-01');");
        // Skipped when `more` is empty, since an update with an empty SET part is not valid SQL.
        if (!more.empty())
            runSql("update tbAthlete_Info set " + more + " where fGlid='" + id + "';");
    }
    // Adds a declaration for an RGRL athlete. `columns` and `values` are parallel comma lists in
    // SQL form, so text values bring their own quotes. The year picks the table and also fills
    // EnrollYear; without a row here, the left join gives the athlete null declaration columns.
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
        // Drops the requests of earlier runs, so that what is read afterwards belongs to this run.
        // Without it, a run that sends no query would be judged by its predecessor's.
        server().clearRequests();
        window->RunStandardAthleteList(org, unit, sport, extra, year, "运动员名单", selector, layout);
    }
    // Runs the list with the group fields and default sort given by the caller. Organisation, year
    // and selector are fixed and unit and sport are empty, so all eight listed athletes take part
    // and table counts depend on the grouping alone.
    void perUnit(const QString& groups, int defaultSort, int layout = 21, const QString& extra = "")
    {
        server().clearRequests();
        window->BuildAthleteListPerUnit("RGRL", "", "", extra, "2024", "运动员名单", -1, layout, groups, defaultSort);
    }
    // Holds the list query only while that is the last SQL sent. column() and byName() run this
    // same text again, so several of them can follow one run.
    std::string listSql() { return lastSql(); }
    // Takes the field list from the newest APP_Open_Sql request, or gives an empty string when
    // there is none. Read it straight after the run, before anything else opens a query.
    std::string listTitles()
    {
        const auto sent = server().requests("APP_Open_Sql");
        return sent.empty() ? std::string() : sent.back().value("titles");
    }
    // A field of every row of the list query, run again.
    QStringList column(const QString& field)
    {
        QStringList out;
        // A missing or non-array result yields an empty list instead of an error, so a test that
        // compares two results has to check that they are not empty. Rows keep the order of the
        // query.
        const JsonValue* rows = window->myRVE->OpenSqlRows(field, QString::fromStdString(listSql()));
        if (rows && rows->isArray())
            for (std::size_t r = 0; r < rows->size(); ++r)
                out << window->myRVE->RowText(rows, static_cast<int>(r), field);
        return out;
    }
    // Maps each athlete's name to one field of the list query, run again with fxm added. Names
    // must differ within a test: of two rows with the same name the later one wins. Looking up an
    // absent name with [] gives an empty string, which fails a comparison with any real value.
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
    // Reads row 0 of one table, whose first cell is the running number's header 序号. If the
    // document has fewer tables the result is empty, so the comparison fails instead of indexing
    // past the end.
    QStringList headerRow(int table = 0) const
    {
        QStringList out;
        const auto t = tables();
        if (static_cast<int>(t.size()) > table)
            for (int c = 0; c < t[table]->columns(); ++c)
                out << cellText(t[table], 0, c);
        return out;
    }
    // Puts the columns of the engine's table definition into the form width/align/merge. It must
    // be read before another run replaces the definition.
    QStringList writtenSpec()
    {
        QStringList out;
        const TTableDefinition& d = window->myRVE->TableDefinition;
        for (int c = 0; c < d.ColumnCount; ++c)
            out << QStringLiteral("%1/%2/%3").arg(d.Columns[c].Width).arg(d.Columns[c].Align).arg(d.Columns[c].Merge);
        return out;
    }
    // Sends the expected spec through the engine's own entry parser and prints it in the same form
    // as writtenSpec(). Entries are thus compared by meaning: a short one such as "140" brings
    // whatever alignment and merge the parser gives it.
    static QStringList parsedSpec(const QString& spec)
    {
        QStringList out;
        for (const QString& entry : spec.split(';')) {
            const TSpecEntry e = ParseColumnSpecEntry(entry, TSpecParser::DataTable);
            out << QStringLiteral("%1/%2/%3").arg(e.Width).arg(e.Align).arg(e.Merge);
        }
        return out;
    }
    // Cuts from the first " where " to the end, ORDER BY included. A sub-query inside the filter
    // has its own where, but the outer one comes first, so the whole outer condition is kept.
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
    // Ends in a blank, and the conditions below begin with one, so the expected text has two
    // blanks at the join. The comparison is exact, blanks included.
    const std::string head = " where a.OrgID='RGRL' and a.AthleteType in (11,12,13) ";
    const std::string order = " order by a.fDBDW,a.fCSXM,a.fXM";
    const struct {
        int selector;
        // The SQL text the selector adds, with its leading and trailing blanks. It is empty for -1
        // and for 5 and 13, which therefore list all eight athletes.
        const char* condition;
        // A set, because row order is already settled by the ORDER BY text.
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
    // Text and rows are checked together. For selector 12, 乙 and 庚 come in by type 1 and 丙 by type
    // 3 with both flags set, while 辛 has no identity card and stays out. For selector 2, 甲 has
    // type 0 but Status 2, so only 乙, 丁 and 庚 remain.
    for (const auto& c : cases) {
        standard(c.selector, 21);
        EXPECT_EQ(whereOf(listSql()), head + c.condition + order) << c.selector;
        const QStringList names = column("fxm");
        EXPECT_EQ(std::set<QString>(names.begin(), names.end()), c.names) << c.selector;
        EXPECT_FALSE(tables().empty()) << c.selector;
    }
}

// The unit, sport and extra condition in their order; the selector only
// when the filter has no ftype test of its own.
TEST_F(AthleteList, FilterRules)
{
    const std::string head = " where a.OrgID='RGRL' and a.AthleteType in (11,12,13) ";
    const struct {
        const char* unit;
        const char* sport;
        const char* extra;
        // The layout decides which column the unit is compared with: fYDBDW in 42, either column
        // in 27, fDBDW in 41 and 21.
        int layout;
        // Expected text between the fixed head and the ORDER BY. The extra condition is trimmed
        // and set between single blanks, so "  AND A.FTYPE=1  " becomes " AND A.FTYPE=1 ", and one
        // made of blanks adds nothing.
        const char* filter;
        // The ">=3" row shows the limit of the ftype test: "=" and "in" in any case switch the
        // selector off, ">=" does not. Types 3, 6, 8 and 9 meet the extra condition, selector 4
        // allows 0, 1 and 6, and only 丁 of type 6 meets both.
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
        // Names the failing row in the message, since the cases have no label of their own.
        const std::string where = c.unit + std::string("|") + c.sport + "|" + c.extra + "|" + std::to_string(c.layout);
        // Selector 4 in every row, so its condition in the text shows whether the filter left room
        // for it.
        standard(4, c.layout, c.unit, c.sport, c.extra);
        const std::string w = whereOf(listSql());
        // The ORDER BY is cut off because layouts 41 and 42 sort differently from the others.
        EXPECT_EQ(w.substr(0, w.find(" order by")), head + c.filter) << where;
        const QStringList names = column("fxm");
        EXPECT_EQ(std::set<QString>(names.begin(), names.end()), c.names) << where;
        // The row that asks O'Neil队 for the sport 田'径 matches nobody. The paper must then say that
        // there is no data.
        if (c.names.empty()) {
            EXPECT_TRUE(documentParagraphs(document()).join('|').contains("无查询数据")) << where;
        }
    }
    // Athletes named by id, directly or through a sub-query, keep to the
    // youth register's kinds too: 壬 is of none of them.
    for (const char* named : {" and a.fGlid in ('L01','L09' )",
                              " and a.fGlid in (select fGlid from tbAthlete_Info where fGlid in ('L01','L09'))"}) {
        // Selector -1 adds no condition of its own, so L09 can only be kept out by the AthleteType
        // bound in the head.
        standard(-1, 24, "", "", named);
        const std::string w = whereOf(listSql());
        EXPECT_EQ(w.substr(0, w.find(" order by")), head + named + " ") << named;
        const QStringList names = column("fxm");
        EXPECT_EQ(std::set<QString>(names.begin(), names.end()), std::set<QString>({"甲"})) << named;
    }
}

// The sub-title and the document title, and one table per unit and sport.
TEST_F(AthleteList, SubTitleAndTablesPerUnitAndSport)
{
    // Of the athletes of 一队, 乙 swims and 壬 is outside the listed types, so 甲 alone is left and one
    // table is expected.
    standard(-1, 21, "一队", "田径");
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_EQ(window->myRVE->ReportTitle, "运动员名单_一队_田径_");  // blanks become "_" in the file name
    // The same unit and sport stand on both sides of the tab, as the filter and the only group are
    // the same pair here.
    EXPECT_TRUE(documentParagraphs(document()).contains("一队 田径\t一队 田径")) << documentParagraphs(document()).join('|').toStdString();

    standard(-1, 21);
    EXPECT_EQ(window->myRVE->ReportTitle, "运动员名单");
    QStringList groupLines;
    // Group lines are recognised by the blank between unit and sport; paragraphs with a "|" and
    // the title itself are passed over.
    for (const QString& p : documentParagraphs(document()))
        if (p.contains(QLatin1Char(' ')) && !p.contains(QLatin1Char('|')) && p != "运动员名单")
            groupLines << p;
    // The order follows the code points of the characters, not pinyin or number: 一 (4E00), 三
    // (4E09), 二 (4E8C), and within a unit 游 (6E38) before 田 (7530). The Latin O comes before them
    // all.
    EXPECT_EQ(groupLines, QStringList({"O'Neil队 田径", "一队 游泳", "一队 田径", "三队 田径", "二队 游泳", "二队 田径"}));
    // The eight athletes form six pairs of unit and sport, because 丙 and 丁 share one and 己 and 辛
    // another.
    EXPECT_EQ(tables().size(), static_cast<std::size_t>(groupLines.size()));
}

// Every layout: the field list sent, the headers and column spec written,
// the FROM and the ORDER BY; the non-local title where the layout has one
// ("#" below), from the organisation's own title when it sets one.
TEST_F(AthleteList, LayoutTable)
{
    // Left joins keep athletes who have no declaration or identity-card row. The text ends in
    // "where ", so the organisation condition can be appended directly.
    const std::string declared =
        " from tbAthlete_Info a left outer join tbAthlete_Declared_2024 b on a.OrgID=b.OrgID and a.fGLID=b.fGLID "
        "left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid where ";
    // Used by layout 38 alone. It has no table named after a year and no alias b, so that layout
    // cannot select any declaration column.
    const std::string school =
        " from tbAthlete_Info a left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid left outer join "
        "(tbAthlete_Info_School d left outer join School..Info_Class e on d.schoolID=e.SchoolID and "
        "d.ClassID=e.ClassID) on a.OrgID=d.OrgID and a.fGlid=d.AthleteID where ";
    const struct {
        // Layout numbers that share one expectation; each is run separately.
        std::vector<int> types;
        // Spelled with mixed case for reading; the comparison lowers it first.
        const char* fields;
        // "\r" is a line break inside a header cell, and "#" is replaced by the non-local title of
        // the current pass.
        const char* headers;
        const char* spec;
        // Must be the very end of the statement. For 32 and 33 it begins with the condition on
        // BoneAgeNo, which those layouts add after the filter.
        const char* order;
    } layouts[] = {
        {{22}, "fxm;fdbdw;fcsxm;fxb;fGlid;zcsj;fcsny;bz_xp;bz_zw;residence;schoolcard;bz_kh;idcardno;fsfswhj;yxdbz;zclb;clzt;fxtxmc",
         "姓名;单位;项目;性别;管理号;注册\r时间;出生年月;相片;指纹;注册协议;学籍卡;注册证;身份证号;#;优秀队;类别;状态;就读学校",
         "56;48QKC;64QKC;32C;106C;32C;64C;32C;32C;32C;32C;32C;140C;32BC;32C;32C;60C;140", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{23, 48}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;spjg",
         "姓名;单位;项目;性别;注册号;注册\r时间;出生年月;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;#;优秀队;申报审核状态",
         "56;48QKC;64QKC;32C;96C;32C;56C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;140", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{24}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;zclb;fxtxmc",
         "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;#;优秀队;类别;就读学校",
         "56;48QKC;64QKC;32C;96C;32C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;32C;180", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{26}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fQG;fgl;bz_xp;bz_zw;bz_kh;idcardno;QX;fsfswhj;yxdbz;zclb;spjg",
         "姓名;单位;项目;性别;注册号;注册\r时间;籍贯;参赛\r年龄;相片;指纹;注册证;身份证号;身份证\r到期;#;优秀队;类别;申报审核状态",
         "56;48QKC;64QKC;32C;96C;32C;72C;56C;32C;32C;32C;140C;60C;32BC;32C;32C;110", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{27}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fYDBDW;fJLSJ;zclb;spjg",
         "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;原单位;交流时间;类别;申报审核状态",
         "56;48QKC;64QKC;32C;96C;32C;56C;140C;48C;96C;32C;120", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{41, 42}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fYDBDW;fJLSJ;zclb;spjg",
         "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;原单位;交流时间;类别;申报审核状态",
         "56;48QKC;64QKC;32C;96C;32C;56C;140C;48C;96C;32C;120", " order by a.fCSXM,a.fXM"},
        {{28}, "fxm;fdbdw;fcsxm;fxb;fGlid;fcsny;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;clzt;fxtxmc",
         "姓名;单位;项目;性别;管理号;出生年月;相片;指纹;注册协议;学籍卡;身份证号;有效期;#;优秀队;状态;就读学校",
         "56;48QKC;64QKC;32C;106C;64C;32C;32C;32C;32C;140C;56C;32BC;32C;60C;160", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{29}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fCXSJ;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;bz_kh;fsfswhj;yxdbz;clzt;fxtxmc",
         "姓名;单位;项目;性别;注册号;注册\r时间;从训\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;有效期;注册证;#;优秀队;状态;就读学校",
         "56;48QKC;64QKC;32C;106C;32C;56C;40C;28C;28C;28C;28C;140C;56C;32C;28BC;28C;60C;140", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{30, 31}, "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark",
         "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;#;优秀队;类别;状态;备注",
         "56;48QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{32}, "GroupTitle;BoneAgeNo;fdbdw;fcsxm;fxb;fcsny;fgl;BoneAgeTime", "小组;采集序号;单位;项目;性别;出生年月;参赛年龄;采集时间",
         "64KC;54C;48C;64C;32C;56C;56C;100C", " and b.BoneAgeNo>0 order by b.BoneAgeGroup,b.BoneAgeNo"},
        {{33}, "GroupTitle;BoneAgeNo;fxm;zch;fdbdw;fcsxm;fxb;fcsny;fgl;BoneAgeTime",
         "小组;采集序号;姓名;注册号;单位;项目;性别;出生年月;参赛年龄;采集时间", "64KC;48C;56C;96C;48C;64C;32C;56C;56C;100C",
         " and b.BoneAgeNo>0 order by b.BoneAgeGroup,b.BoneAgeNo"},
        {{34}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl_bz;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;spjg",
         "姓名;单位;项目;性别;注册号;注册\r时间;出生年月;采集\r序号;相片;指纹;注册证;注册协议;学籍卡;身份证号;#;优秀队;申报审核状态",
         "56;48QKC;64QKC;32QKC;96C;32C;56C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;140", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{36}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fXYJFDW;fXYQX;ScoreType;fJFBL;spjg",
         "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;双计分单位;截止时间;计分类别;计分比例\r(%);申报审核状态",
         "56;48QKC;64QKC;32C;96C;32C;56C;120C;48C;96C;80C;32C;90", " order by a.fDBDW,a.fCSXM,a.ScoreType,a.fXM"},
        {{43}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fXYJFDW;fXYQX;ScoreType;fJFBL;spjg",
         "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;双计分单位;截止时间;计分类别;计分比例\r(%);申报审核状态",
         "56;48QKC;64QKC;32C;96C;32C;56C;120C;48C;96C;80C;32C;90", " order by a.ScoreType,a.fDBDW,a.fCSXM,a.fXM"},
        {{37}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;bz_xp;bz_sfz1;bz_sfz2;bz_xjk;idcardno;fJZSJ;fxtxmc",
         "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;相片;身份证1;身份证2;学籍卡;身份证号;家长电话;就读学校",
         "48;48QKC;64QKC;32C;96C;32C;56C;36C;36C;36C;36C;140C;100C;180", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{38}, "fxm;fcsxm;ClassName;fxb;fXRXSJ;fCXSJ;photo;finger;Residence;schoolcard;HaveSchoolCardNo;idcardno;fJZXM;fJZSJ;fromUnit;fKSH",
         "姓名;项目;班次;性别;入校\r时间;从训\r时间;相片;指纹;注册协议;学籍卡;校园\r卡号;身份证;家长姓名;家长电话;选送单位;备注",
         "48;48KC;56C;32C;48C;48C;32C;32C;36C;36C;32C;120C;48C;72C;100C;64C", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{39}, "fxm;fxb;fCSXMOld;fCSXMNew;ChangeStatus;zcsj;fgl;bz_xp;bz_zw;bz_kh;Residence;SchoolCard;IDCardNo;qx;fSFSWHJ;YXDBZ;fXTXMC",
         "姓名;性别;原项目;申请转项;审核;注册\r时间;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;身份证\r有效期;#;优秀队;就读学校",
         "56;32C;56C;56C;32C;56C;32C;32C;32C;32C;32C;32C;120C;50C;32BC;32C;160", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{47}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fmz;fQG;fsfswhj;yxdbz;height;weight;ScoreType;fxtxmc",
         "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;民族;籍贯;#;优秀队;身高;体重;计分模式;就读学校",
         "56;48QKC;64QKC;32C;96C;32C;40C;140C;32C;40C;32BC;32C;32C;32C;110C;180", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{49}, "fdbdw;fcsxm;fxm;fxb;fgl;fQG;fFKBCS;idcardno;qx;fsfswhj;yxdbz;clzt;fxtxmc",
         "单位;项目;姓名;性别;参赛年龄;籍贯;户口地;身份证号;有效期;#;优秀队;状态;就读学校",
         "48QKC;64QKC;56C;32C;48C;64C;240C;140C;56C;32BC;32C;60C;180", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{50}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fZJZCH;N_Start;N_End;fsfswhj;yxdbz;zclb;fxtxmc",
         "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;全国注册号;协议起\r始时间;协议截\r止时间;#;优秀队;类别;就读学校",
         "56;48QKC;64QKC;32C;96C;32C;56C;140C;80C;64C;64C;32BC;32C;32C;180", " order by a.fDBDW,a.fCSXM,a.fXM"},
        {{21, 0, 100, 25, 35, 40, 44}, "fdbdw;fcsxm;fxm;fxb;zch;zcsj;fQG;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;zclb;spjg",
         "单位;项目;姓名;性别;注册号;注册\r时间;籍贯;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;#;优秀队;类别;申报审核状态",
         "48QKC;64QKC;56C;32QKC;96C;32C;72C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;32C;120", " order by a.fDBDW,a.fCSXM,a.fXM"},
    };
    // The default title has to come first: the second pass writes NonLocal_Title into the
    // organisation, and the value stays for the rest of the test.
    for (const char* nonLocal : {"外地户籍", "省外户籍"}) {
        // Compared as QString, because == on two char pointers would compare addresses and not
        // text.
        if (QString::fromUtf8(nonLocal) == "省外户籍")
            runSql("update Info_Org set NonLocal_Title='省外户籍' where OrgID='RGRL';");
        for (const auto& l : layouts)
            for (int type : l.types) {
                standard(-1, type);
                const std::string sql = listSql();
                EXPECT_EQ(sql.find(" select OrgName,NonLocal_Title from Info_Org a where a.OrgID='RGRL'"),
                          std::string::npos) << type;  // the look-up went out before the list
                const std::string from = type == 38 ? school : declared;
                // With selector -1 and no filter, the head follows the FROM clause at once, so
                // both are looked for as one piece.
                EXPECT_NE(sql.find(from + "a.OrgID='RGRL' and a.AthleteType in (11,12,13) "), std::string::npos)
                    << type << " " << sql;
                // An "ends with" check. The length is tested first because size() is unsigned, and
                // the subtraction would wrap round for a shorter statement.
                EXPECT_TRUE(sql.size() >= strlen(l.order) && sql.compare(sql.size() - strlen(l.order), strlen(l.order), l.order) == 0)
                    << type << " " << sql;
                QStringList sentFields = QString::fromUtf8(l.fields).toLower().split(';');
                // Layout 39 has neither group field, as fCSXMOld and fCSXMNew are other names, so
                // ";fdbdw;fcsxm" is expected at its end. Layout 38 has fcsxm and gains only fdbdw.
                // Layouts 32 and 33 group by the collection group and gain nothing.
                for (const QString group : {"fdbdw", "fcsxm"})  // the engine asks for group fields it lacks
                    if (type != 32 && type != 33 && !sentFields.contains(group))
                        sentFields << group;
                EXPECT_EQ(listTitles(), sentFields.join(';').toStdString()) << type;
                // Stops the test here, with the document's text as the reason, when a layout
                // produced no table to read headers from.
                ASSERT_FALSE(tables().empty()) << type << " " << documentParagraphs(document()).join('|').toStdString();
                // The list puts 序号 in front of the layout's own headers, so each table has one
                // column more than the header text names.
                EXPECT_EQ(headerRow(), QStringList{"序号"} + QString::fromUtf8(l.headers).replace("#", nonLocal).split(';'))
                    << type;
                EXPECT_EQ(writtenSpec(), parsedSpec(QString::fromUtf8(l.spec))) << type;
            }
    }
    // Requests are cleared at each run, so this holds the statements of the last layout only: the
    // organisation look-up second to last, the list itself last.
    const auto sent = sqlSent();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2], " select OrgName,NonLocal_Title from Info_Org a where a.OrgID='RGRL'");
}

// The list's own computed columns on fixture rows, by the layouts that
// select them.
TEST_F(AthleteList, OwnComputedColumns)
{
    // Keeps the athletes of SetUp out, so the maps below hold only the T rows.
    const QString onlyT = " and a.fGlid like 'T%'";
    // The state: the athlete's type first, then its progress.
    athlete("T1", "过期者", "四队", "田径", 3, 4);
    // The first three have Status 4 and would read 审核通过 if the status were looked at before the
    // type.
    athlete("T2", "备案者", "四队", "田径", 8, 4);
    athlete("T3", "退役者", "四队", "田径", 9, 4);
    athlete("T4", "状态零", "四队", "田径", 0, 0);
    athlete("T5", "状态一", "四队", "田径", 0, 1);
    athlete("T6", "状态二", "四队", "田径", 1, 2);
    athlete("T7", "状态三", "四队", "田径", 1, 3);
    athlete("T8", "状态四", "四队", "田径", 1, 4);
    athlete("T9", "状态五", "四队", "田径", 1, 5);
    // Status 3 shows the review text of the declaration, so T7 needs one. Its value must come back
    // unchanged as the state.
    declared("T7", "OP_Flag, fOK, spjg", "11, 0, '照片不合格'");
    standard(-1, 22, "", "", onlyT);
    // Status 5 has no branch of its own and ends in the empty ELSE text.
    EXPECT_EQ(byName("clzt"), (std::map<QString, QString>{{"过期者", "过期类别"},
                                                          {"备案者", "备案类别"},
                                                          {"退役者", "已退役"},
                                                          {"状态零", "待申报"},
                                                          {"状态一", "不申报"},
                                                          {"状态二", "待审核"},
                                                          {"状态三", "照片不合格"},
                                                          {"状态四", "审核通过"},
                                                          {"状态五", ""}}));

    // Layout 37: the household pages and school card marks, the stored identity number.
    runSql("update tbAthlete_Info set Have_Residence_1=1, Have_Residence_2=0, Have_SchollCard=2, "
           "fSFZ='110101201001011111', IDCardNo='999' where fGlid='T4';"
           "update tbAthlete_Info set Have_Residence_1=0, Have_Residence_2=1, Have_SchollCard=0 where fGlid='T5';");
    standard(-1, 37, "", "", " and a.fGlid in ('T4','T5')");
    // An unset mark is one blank, not an empty string, in all three columns.
    EXPECT_EQ(byName("bz_sfz1"), (std::map<QString, QString>{{"状态零", "√"}, {"状态一", " "}}));
    EXPECT_EQ(byName("bz_sfz2"), (std::map<QString, QString>{{"状态零", " "}, {"状态一", "√"}}));
    // The mark asks for a value above 0, so Have_SchollCard=2 counts as well as 1 would.
    EXPECT_EQ(byName("bz_xjk"), (std::map<QString, QString>{{"状态零", "√"}, {"状态一", " "}}));
    // This layout sends fSFZ under the name IDCardNo; the 999 stored in the real IDCardNo column
    // must not appear.
    EXPECT_EQ(byName("IDCardNo")["状态零"], "110101201001011111");

    // Layout 34: the collection group and mark of the year's declaration.
    standard(-1, 34, "", "", " and a.fGlid in ('L01','L02','L03','L05')");
    // The title depends on the group alone. 乙 is in group 0 and 戊 has no declaration, where null>0
    // is not true, so both get an empty text.
    EXPECT_EQ(byName("GroupTitle"), (std::map<QString, QString>{{"甲", "第1组"}, {"乙", ""}, {"丙", "第1组"}, {"戊", ""}}));
    // The mark depends on the number alone: 丙 has group 1 but number 0, so it carries a title
    // above and no mark here.
    EXPECT_EQ(byName("fgl_bz"), (std::map<QString, QString>{{"甲", "√"}, {"乙", "√"}, {"丙", " "}, {"戊", " "}}));

    // Layout 50: the national registration and the agreement's months.
    runSql("update tbAthlete_Info set fzjzch='N-01', fZJZCSJ='2023-01-15', fdwfz='2026-12-31 00:00' where fGlid='T4';");
    standard(-1, 50, "", "", " and a.fGlid='T4'");
    EXPECT_EQ(byName("fZJZCH")["状态零"], "N-01");
    // Both months are the first seven characters of a stored date: 2023-01-15 gives 2023-01, and
    // 2026-12-31 00:00 gives 2026-12 whatever follows the day.
    EXPECT_EQ(byName("N_Start")["状态零"], "2023-01");
    EXPECT_EQ(byName("N_End")["状态零"], "2026-12");

    // Layout 39: the sport change by its declaration state.
    declared("T4", "fChangeDeclared, fCSXMOld, fCSXMNew", "4, '田径', '跳高'");
    // One athlete for each state from 4 down to 1, so that both sides of the limits at 4, 3 and 2
    // are covered.
    declared("T5", "fChangeDeclared, fCSXMOld, fCSXMNew", "3, '田径', '跳远'");
    declared("T6", "fChangeDeclared, fCSXMOld, fCSXMNew", "2, '田径', '竞走'");
    declared("T8", "fChangeDeclared, fCSXMOld, fCSXMNew", "1, '田径', '投掷'");
    standard(-1, 39, "", "", " and a.fGlid in ('T4','T5','T6','T8')");
    // √ from state 4 up and ※ for exactly 3; states 2 and 1 look alike here and are told apart
    // only by EventNew.
    EXPECT_EQ(byName("ChangeStatus"),
              (std::map<QString, QString>{{"状态零", "√"}, {"状态一", "※"}, {"状态二", " "}, {"状态四", " "}}));
    // From state 4 the old sport is shown in brackets, for 3 and 2 the new one, below that a
    // blank.
    EXPECT_EQ(byName("EventNew"),
              (std::map<QString, QString>{{"状态零", "(田径)"}, {"状态一", "跳远"}, {"状态二", "竞走"}, {"状态四", " "}}));
    // The plain column still carries the new sport in state 4, where EventNew has gone over to the
    // old one.
    EXPECT_EQ(byName("fCSXMNew")["状态零"], "跳高");

    // Layout 38: the school-card number, the class and the sending unit.
    runSql("update tbAthlete_Info set SchoolCardNo='C-1' where fGlid='T4';"
           "update tbAthlete_Info set SchoolCardNo='' where fGlid='T5';"
           "insert into School_Info_Class (schoolid, ClassID, ClassName) values ('RLT', 'K1', '测试班');"
           "insert into tbAthlete_Info_School (OrgID, AthleteID, SchoolID, ClassID, FromCounty, fromUnitMaster, "
           "BoardFeeType, BoardStandard, DormBuildingNo, DormRoomNo) values "
           "('RGRL', 'T4', 'RLT', 'K1', '东区', '李校长', '全额', '900', 'A', '101');");
    standard(-1, 38, "", "", " and a.fGlid in ('T4','T5','T6')");
    // Here a missing mark is an empty string, unlike the blank of the other marks. An empty number
    // and one never entered are treated alike.
    EXPECT_EQ(byName("HaveSchoolCardNo"), (std::map<QString, QString>{{"状态零", "√"}, {"状态一", ""}, {"状态二", ""}}));
    EXPECT_EQ(byName("ClassName")["状态零"], "测试班");
    // Taken from FromCounty; fromUnitMaster was filled with a different text, so a mix-up of the
    // two would show.
    EXPECT_EQ(byName("fromUnit")["状态零"], "东区");
    // The fee type and the standard joined by a slash.
    EXPECT_EQ(byName("BoardFee")["状态零"], "全额/900");
    // Building A and room 101 joined without a separator.
    EXPECT_EQ(byName("Dorm")["状态零"], "A101");
}

// Both forms of the scoring label for every scoring type; type 4 from the
// deployment's setting, "地区双计" without it.
TEST_F(AthleteList, ScoringLabels)
{
    // Types 6 and 8 are included because they have no label of their own and must fall to 未知类别.
    // Every athlete gets a partner unit, an end date and a share, so a label without brackets is
    // due to its type and not to missing data.
    for (int t = 0; t <= 8; ++t)
        athlete("S" + std::to_string(t), "计分" + std::to_string(t), "五队", "田径", 1, 4,
                "ScoreType=" + std::to_string(t) + ", fXYJFDW='协作队', fXYQX='2025-12', fJFBL=40");
    const std::map<QString, QString> plain{{"计分0", "正常计分"},    {"计分1", "省队市办"}, {"计分2", "项目示范基地"},
                                           {"计分3", "交流双计"},    {"计分4", "地区双计"}, {"计分5", "协议计分"},
                                           {"计分6", "未知类别"},    {"计分7", "联合培养计分"}, {"计分8", "未知类别"}};
    // Partner unit and end date follow the label in brackets, and type 5 adds the share: 协作队,
    // 2025-12 and 40 give 协议计分(协作队2025-12[40%]). Types 2 and 7 also use a shorter name than in the
    // plain form.
    const std::map<QString, QString> withUnit{{"计分0", "正常计分"},
                                              {"计分1", "省队市办(协作队2025-12)"},
                                              {"计分2", "示范基地(协作队2025-12)"},
                                              {"计分3", "交流双计(协作队2025-12)"},
                                              {"计分4", "地区双计"},
                                              {"计分5", "协议计分(协作队2025-12[40%])"},
                                              {"计分6", "未知类别"},
                                              {"计分7", "联合培养(协作队2025-12)"},
                                              {"计分8", "未知类别"}};
    for (int layout : {36, 43}) {
        // The unit filter leaves just the nine S athletes, so the whole map can be compared.
        standard(-1, layout, "五队");
        EXPECT_EQ(byName("ScoreType"), plain) << layout;
    }
    standard(-1, 47, "五队");
    EXPECT_EQ(byName("ScoreType"), withUnit);
    // The raw number travels beside the label under a name of its own.
    EXPECT_EQ(byName("ScoreType1")["计分5"], "5");

    // Set only after the checks that expect the default 地区双计. The apostrophe tests that the label
    // is quoted when it is put into the SQL text.
    DeploySettings::Override("Report", "RegionalScoreLabel", "苏'州双计");
    // The label is part of the query text, so a new run is needed before the changed setting can
    // be seen.
    standard(-1, 36, "五队");
    EXPECT_EQ(byName("ScoreType")["计分4"], "苏'州双计");
    standard(-1, 47, "五队");
    EXPECT_EQ(byName("ScoreType")["计分4"], "苏'州双计");
}

// Only four decimal digits complete the declaration table's name; any other
// year text lists the same athletes with empty declaration columns, and
// layout 38 joins no declaration table at all.
TEST_F(AthleteList, YearTextCompletesTheTableNameOnlyAsFourDigits)
{
    // No fixture declares anything for 2023, so this run joins a table without matching rows. It
    // is the model for a list with empty declaration columns.
    standard(-1, 21, "", "", "", "2023");
    const QStringList declared = column("fxm");
    // An empty model would let the comparisons below pass without proving anything.
    ASSERT_FALSE(declared.isEmpty());
    // Covers too few and too many digits, blanks at either end, a quote, a semicolon, a sign,
    // letters and full-width digits. The last are digits in Unicode but not the characters 0 to 9
    // used in the table name.
    for (const char* year : {"", "24", "20245", "abcd", "2024 ", " 2024", "2024;x", "2024'", "２０２４", "-1"}) {
        standard(-1, 21, "", "", "", year);
        EXPECT_EQ(listSql().find("tbAthlete_Declared"), std::string::npos) << year;
        // Compares the order as well as the names, so leaving out the join must not disturb the
        // sorting.
        EXPECT_EQ(column("fxm"), declared) << year;
        // Needed because the loop below would have nothing to check in an empty map.
        EXPECT_FALSE(byName("spjg").empty()) << year;
        // With no declaration the review text starts empty. An athlete of Status 4 without a bone
        // age then reads (无参赛年龄), one without an identity card (无身份证), and the others 未申报.
        for (const auto& [name, review] : byName("spjg"))
            EXPECT_TRUE(review.startsWith(QStringLiteral("未申报")) || review.contains(QStringLiteral("(无"))) << year;
    }
    // The entry that groups by the caller's fields takes the same road.
    server().clearRequests();
    // The fifth argument is the year, here a text that is not four digits.
    window->RunAthleteListPaged("RGRL", "", "", "", "x", "运动员名单", -1, 21, "");
    EXPECT_EQ(listSql().find("tbAthlete_Declared"), std::string::npos);
    EXPECT_FALSE(tables().empty());

    // Four digits without a declaration table: the engine's failure paper.
    standard(-1, 21, "", "", "", "2019");
    // 2019 has the right form, so it goes into the query as it is. The form of the year is
    // checked, not whether its table exists.
    EXPECT_NE(listSql().find("tbAthlete_Declared_2019 b"), std::string::npos);
    EXPECT_TRUE(documentParagraphs(document()).join('|').contains("获取数据失败! "));

    // The same window must list normally again after the failed query.
    standard(-1, 21, "", "", "", "2023");
    EXPECT_NE(listSql().find(" left outer join tbAthlete_Declared_2023 b on "), std::string::npos);
    EXPECT_FALSE(tables().empty());

    QStringList first;
    for (const char* year : {"2024", "", "abc", "2024'"}) {
        standard(-1, 38, "", "", "", year);
        EXPECT_EQ(listSql().find("tbAthlete_Declared"), std::string::npos) << year;
        const QStringList names = column("fxm");
        // The nine athletes of SetUp less 壬, whose type is not listed.
        EXPECT_EQ(names.size(), 8) << year;
        // The first year, 2024, sets the model for the others. Since layout 38 never reads the
        // year's table, a valid year and a useless one must give the same rows.
        if (first.isEmpty())
            first = names;
        EXPECT_EQ(names, first) << year;
        // Position 0 is 序号, so the layout's own headers start at 1.
        EXPECT_EQ(headerRow().mid(1, 3), QStringList({"姓名", "项目", "班次"})) << year;
    }
}

// The sort mode from the head of the group field list, the tables per group,
// and layouts 32 and 33 grouped by collection group whatever is passed.
TEST_F(AthleteList, GroupingAndSortModes)
{
    const std::string bySport = " order by a.fCSXM,a.fDBDW,a.fXM";
    const std::string byUnit = " order by a.fDBDW,a.fCSXM,a.fXM";
    const struct {
        // Only the head of this text decides the sort mode, in any case: fCSXM sorts by sport,
        // fDBDW by unit, and even "fcsxmX" counts as the former. Otherwise defaultSort applies.
        const char* groups;
        // 1 sorts by sport, 0 and -1 by unit, and a group list that begins with one of the two
        // fields overrules it. So "fDBDW" with 1 still sorts by unit, while "fxm" with 1 sorts by
        // sport.
        int defaultSort;
        // A reference to one of the two strings above, which outlive the table.
        const std::string& order;
        // 0 means that the number of tables is not checked. The others follow from the fixtures:
        // two sports, four units, six pairs of both, and a single table without group fields.
        std::size_t tables;
    } cases[] = {
        {"fCSXM", -1, bySport, 2},    {"FCSXM;fdbdw", 0, bySport, 6}, {"fcsxmX", -1, bySport, 0},
        {"fDBDW", 1, byUnit, 4},      {"fdbdw;fcsxm", 1, byUnit, 6},  {"", 1, bySport, 1},
        {"", -1, byUnit, 1},          {"fxm", 1, bySport, 0},         {"fxm", 0, byUnit, 0},
        {"fcsx", 1, bySport, 0},
    };
    for (const auto& c : cases) {
        perUnit(c.groups, c.defaultSort);
        const std::string sql = listSql();
        // Compares the tail of the statement, so nothing may follow the expected order.
        EXPECT_EQ(sql.substr(sql.size() - c.order.size()), c.order) << c.groups << " " << c.defaultSort;
        if (c.tables) {
            EXPECT_EQ(tables().size(), c.tables) << c.groups;
        }
    }
    // The paged entry: sort mode -1 unless the group fields say otherwise.
    for (const auto& [groups, order] : {std::pair<QString, std::string>{"", byUnit}, {"fcsxm", bySport}, {"fxm", byUnit}}) {
        server().clearRequests();
        // This entry takes no sort argument. "fxm" therefore falls back to the unit order, as with
        // -1 above.
        window->RunAthleteListPaged("RGRL", "", "", "", "2024", "运动员名单", -1, 21, groups);
        const std::string sql = listSql();
        EXPECT_EQ(sql.substr(sql.size() - order.size()), order) << groups.toStdString();
    }
    // Layouts with an order of their own ignore the sort mode.
    perUnit("fcsxm", 1, 36);
    // Both arguments ask for the sport order, yet ScoreType keeps its place in the layout's own.
    EXPECT_NE(listSql().find(" order by a.fDBDW,a.fCSXM,a.ScoreType,a.fXM"), std::string::npos);

    for (int layout : {32, 33}) {
        // Grouping by unit is asked for and must have no effect. The cells checked below, not the
        // number of tables, show which grouping was used.
        perUnit("fdbdw", 1, layout);
        EXPECT_NE(listSql().find(" and b.BoneAgeNo>0 order by b.BoneAgeGroup,b.BoneAgeNo"), std::string::npos);
        // Stops before tables()[1] is read when the second table is missing.
        ASSERT_EQ(tables().size(), 2u) << layout;
        // Row 0 is the header, column 0 the running number and column 1 the group, so column 2
        // holds the collection number.
        EXPECT_EQ(cellText(tables()[0], 1, 2), "5") << layout;  // group 0: 乙
        // The header and 乙 alone; 丙 with number 0 must not have slipped in.
        EXPECT_EQ(tables()[0]->rows(), 2) << layout;
        EXPECT_EQ(cellText(tables()[1], 1, 2), "2") << layout;  // group 1 by number: 丁, 甲
        EXPECT_EQ(cellText(tables()[1], 2, 2), "3") << layout;
        const QStringList paragraphs = documentParagraphs(document());
        // Group 0 first, its line without a group name.
        EXPECT_EQ(paragraphs.mid(0, 4), QStringList({"运动员名单", "", "运动员名单", "第1组"})) << layout;
    }
}

// The list query word for word: the default layout whole, then each
// variant's own columns around the columns every layout but 38 shares.
TEST_F(AthleteList, ListQueryText)
{
    // The reference for the whole test: the variants below are checked against pieces cut from it.
    // A column added to every layout is changed here once, and `shared` follows if it lies in the
    // second part.
    const std::string standardSql =
        "select a.fGlid,a.fxm,a.fdbdw,a.fcsxm,c.fmz,a.fQG,a.fFKBCS,a.fJZSJ,a.Approve_Back,a.fJZXM,a.fCXSJ,a.fKSH,' ' as"
        " SpaceField,case when rtrim(isnull(a.fxb,''))<>'' then a.fxb when rtrim(isnull(c.fxb,''))<>'' then c.fxb else "
        "'X' end as fxb,a.fzch as zch,left(a.fzcsj,4) as zcsj,a.fcsly,a.fgl,a.fCXSJ,case when a.Have_Photo>0 then '√' e"
        "lse ' ' end as bz_xp,a.bz_zw,a.bz_kh,a.IDCardNo,a.fSFSWHJ,a.fxtxmc,a.fSFJL,a.fYDBDW,a.fJLKSSJ+'~'+a.fJLJZSJ as"
        " fJLSJ,case when a.Have_Photo>0 then '√' else ' ' end as photo,case when a.Have_FingerPrint>0 then '√' else ' "
        "' end as finger,case when a.Have_Residence_1>0 then '√' else ' ' end as Residence1,case when a.Have_Residence_"
        "2>0 then '√' else ' ' end as Residence2,case when a.fType=3 then '过期类别' when a.fType=8 then '备案类别' when a.fTyp"
        "e=9 then '已退役' when a.Status=0 then '待申报' when a.Status=1 then '不申报' when a.Status=2 then '待审核' when a.Status="
        "3 then b.spjg when a.Status=4 then '审核通过' else '' end as clzt,case when a.Status=4 and a.Have_BoneAge=0 then i"
        "snull(b.spjg,'')+'(无参赛年龄)' when a.Status=4 and a.Have_IDCard=0 then isnull(b.spjg,'')+'(无身份证)' when rtrim(isnu"
        "ll(b.spjg,''))='' then '未申报' else b.spjg end as spjg,case when b.fType is null then (case a.fType when 0 then "
        "'首注' when 1 then '确认' when 3 then '过期' when 8 then '备案' when 9 then '退役' else '未知' end) else (case b.fType whe"
        "n 0 then '首注' when 1 then '确认' else '未知' end) end as zclb,case when rtrim(isnull(a.IDCardNo,''))<>'' then subs"
        "tring(a.IDCardNo,7,4)+'-'+substring(a.IDCardNo,11,2) else a.fcsly end as fcsny,case when a.Have_Agreement1>0 t"
        "hen '√' else ' ' end as Residence,case when a.Have_SchollCard>0 then '√' else ' ' end as SchoolCard,case a.fSF"
        "YXD when 1 then '★' when 2 then '☆' when 3 then '◎' else ' ' end as YXDBZ,case when a.fyxqx is null then ' ' w"
        "hen charindex('.',a.fyxqx)>0 then (case when charindex('-',a.fyxqx)>0 then substring(a.fyxqx,charindex('-',a.f"
        "yxqx)+1,7) else left(a.fyxqx,7) end) when charindex('-',a.fyxqx)>0 then substring(a.fyxqx,charindex('-',a.fyxq"
        "x)+1,4)+'.'+substring(a.fyxqx,charindex('-',a.fyxqx)+5,2) else substring(a.fyxqx,1,4)+'.'+substring(a.fyxqx,5,"
        "2) end as qx from tbAthlete_Info a left outer join tbAthlete_Declared_2024 b on a.OrgID=b.OrgID and a.fGLID=b."
        "fGLID left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid where a.OrgID='RGRL' and a.AthleteType in (11,12,1"
        "3)  and a.fDBDW='一队' and a.fCSXM='田径' and a.ftype in (0,1,6)   order by a.fDBDW,a.fCSXM,a.fXM";
    // Unit, sport and selector are all given, so the three conditions and the blanks between them
    // are part of the compared text.
    standard(4, 21, "一队", "田径");
    EXPECT_EQ(listSql(), standardSql);

    // Returns what lies between the first `from` and the first `to`, or an empty string when
    // either is absent. Both are searched from the start of the text, so `to` must not occur
    // before `from`.
    const auto cut = [](const std::string& sql, const std::string& from, const std::string& to) {
        const auto a = sql.find(from);
        const auto b = sql.find(to);
        return a == std::string::npos || b == std::string::npos ? std::string() : sql.substr(a + from.size(), b - a - from.size());
    };
    // The run from the clzt column to the qx column. " from " with its blanks finds the FROM
    // clause, because the select list has no such word standing alone.
    const std::string shared = cut(standardSql, "as Residence2,", " from ");
    // Already part of the shared run; layout 39 selects it a second time at its end, and the
    // expected text says so.
    const std::string yxdbz = "case a.fSFYXD when 1 then '★' when 2 then '☆' when 3 then '◎' else ' ' end as YXDBZ";
    // Each part goes through isnull, since in SQL Server a null in a + chain would make the whole
    // label null.
    const std::string unitEnd = "isnull(a.fXYJFDW,'')+isnull(a.fXYQX,'')";
    const struct {
        int layout;
        // Columns placed ahead of the shared run and behind it. The commas belong to these texts:
        // `before` ends in one and `after` starts with one. Both are empty for layout 22, whose
        // select list is that of layout 21.
        std::string before, after;
    } variants[] = {
        {34,
         "b.BoneAgeNo,b.BoneAgeTime,b.BoneAgeUser,b.BoneAgeGroup,case when b.BoneAgeGroup>0 then "
         "'第'+convert(varchar(10),b.BoneAgeGroup)+'组' else '' end as GroupTitle,case when b.BoneAgeNo>0 then '√' "
         "else ' ' end as fgl_bz,",
         ""},
        {32, "b.BoneAgeNo,b.BoneAgeTime,b.BoneAgeUser,b.BoneAgeGroup,case when b.BoneAgeGroup>0 then "
             "'第'+convert(varchar(10),b.BoneAgeGroup)+'组' else '' end as GroupTitle,case when b.BoneAgeNo>0 then '√' "
             "else ' ' end as fgl_bz,",
         ""},
        {50, "a.fZJZCH,left(a.fZJZCSJ,7) as N_Start,left(a.fDWFZ,7) as N_End,", ""},
        {36, "",
         ",a.ScoreType as ScoreType1,a.fXYJFDW,a.fXYQX,case a.ScoreType when 0 then '正常计分' when 1 then '省队市办' "
         "when 2 then '项目示范基地' when 3 then '交流双计' when 4 then '地区双计' when 5 then '协议计分' when 7 then "
         "'联合培养计分' else '未知类别' end as ScoreType,a.fJFBL"},
        {47, "",
         ",a.fSG as height,a.fTZ as weight,a.ScoreType as ScoreType1,a.fXYJFDW,a.fXYQX,case a.ScoreType when 0 then "
         "'正常计分' when 1 then '省队市办('+" + unitEnd + "+')' when 2 then '示范基地('+" + unitEnd +
             "+')' when 3 then '交流双计('+" + unitEnd + "+')' when 4 then '地区双计' when 5 then '协议计分('+" + unitEnd +
             "+'['+isnull(convert(varchar(20),a.fJFBL),'')+'%])' when 7 then '联合培养('+" + unitEnd +
             "+')' else '未知类别' end as ScoreType,a.fJFBL"},
        {39, "",
         ",b.fCSXMOld,b.fCSXMNew,case when b.fChangeDeclared>=4 then '('+b.fCSXMOld+')' when b.fChangeDeclared in (2,3) "
         "then b.fCSXMNew else ' ' end as EventNew,case when b.fChangeDeclared>=4 then '√' when b.fChangeDeclared=3 "
         "then '※' else ' ' end as ChangeStatus," + yxdbz},
        {22, "", ""},
    };
    for (const auto& v : variants) {
        standard(4, v.layout, "一队", "田径");
        EXPECT_EQ(cut(listSql(), "as Residence2,", " from "), v.before + shared + v.after) << v.layout;
        // The columns up to Residence2 must not change with the layout either. Together with the
        // check above this covers the whole select list.
        EXPECT_EQ(listSql().substr(0, standardSql.find("as Residence2,")), standardSql.substr(0, standardSql.find("as Residence2,")))
            << v.layout;
    }

    // Layout 37: the identity-card pages in place of the shared second run.
    standard(4, 37, "一队", "田径");
    // The end marker is spelled out as far as "as photo", because the same CASE expression occurs
    // earlier under the name bz_xp and would end the cut too soon.
    EXPECT_EQ(cut(listSql(), "as zcsj,", "case when a.Have_Photo>0 then '√' else ' ' end as photo"),
              "a.fcsly,a.fgl,case when a.Have_Photo>0 then '√' else ' ' end as bz_xp,case when a.Have_Residence_1>0 "
              "then '√' else ' ' end as bz_sfz1,case when a.Have_Residence_2>0 then '√' else ' ' end as bz_sfz2,case "
              "when a.Have_SchollCard>0 then '√' else ' ' end as bz_xjk,a.fsfz as IDCardNo,a.fxtxmc,a.fJZSJ,");
    // Only the middle run is replaced; the later one stays the same as in the default layout.
    EXPECT_EQ(cut(listSql(), "as Residence2,", " from "), shared);

    // Layout 38: no state, review or kind column; the school's columns.
    standard(4, 38, "一队", "田径");
    // Starts the shared run at fcsny. The three columns before it, clzt, spjg and zclb, read from
    // alias b, which this layout's FROM clause does not have.
    EXPECT_EQ(cut(listSql(), "as Residence2,", " from "),
              shared.substr(shared.find("case when rtrim(isnull(a.IDCardNo")) +
                  ",case when isnull(a.SchoolCardNo,'')<>'' then '√' else '' end as HaveSchoolCardNo,a.fXRXSJ,"
                  "d.BoardFeeType+'/'+d.BoardStandard as BoardFee,d.DormBuildingNo+d.DormRoomNo as Dorm,e.ClassName,"
                  "d.FromCounty as fromUnit,d.fromUnitMaster,d.FromCounty");
    EXPECT_EQ(listSql().find("clzt"), std::string::npos);
}

// "Have_Residence_Card=0" in the filter, in any case, adds the permit term to
// the remarks of layouts 30 and 31 where the later-than-2013 rule applies.
TEST_F(AthleteList, ResidencePermitTermFromTheFilter)
{
    // Sets the other documents as present and the athlete as non-local, so that the residence
    // permit is what is missing.
    const std::string docs = "Have_Photo=1, Have_FingerPrint=1, Have_IDCard=1, Have_Agreement1=1, Have_SchollCard=1, "
                             "Have_Residence_1=1, Have_Residence_2=1, fSFSWHJ=1, Have_Residence_Card=0";
    athlete("P1", "首注外地", "六队", "田径", 0, 2, docs);
    // The date in `more` replaces the 2024 date of athlete(). For type 1 the year of registration
    // decides: 2013 gives no term, 2014 in the next row does.
    athlete("P2", "确认十三", "六队", "田径", 1, 2, docs + ", fzcsj='2013-05-01'");
    athlete("P3", "确认十四", "六队", "田径", 1, 2, docs + ", fzcsj='2014-05-01'");
    // A local athlete: the permit flag is 0 as well, but fSFSWHJ=0 means that no term is expected.
    athlete("P4", "本地", "六队", "田径", 0, 2, "Have_Residence_Card=0, fSFSWHJ=0");
    // Whether the term is due when the filter asks for it. All four have Have_Residence_Card=0, so
    // the filter itself removes nobody and all four names stay in each list.
    const std::map<QString, bool> expected{{"首注外地", true}, {"确认十三", false}, {"确认十四", true}, {"本地", false}};
    for (int layout : {30, 31})
        for (const char* extra : {" and a.Have_Residence_Card=0", " AND A.HAVE_RESIDENCE_CARD=0 ", " and a.fxm<>'x'"}) {
            // True for the two filters on the permit. The third contains x' and is the
            // counter-check: it lists the same athletes, but the term must be missing for all of
            // them.
            const bool withTerm = std::string(extra).find("x'") == std::string::npos;
            standard(-1, layout, "六队", "", extra);
            const auto remarks = byName("Remark");
            for (const auto& [name, term] : expected) {
                // Checked before at(), which would throw for an absent name instead of reporting
                // it.
                ASSERT_TRUE(remarks.count(name)) << layout << extra << name.toStdString();
                EXPECT_EQ(remarks.at(name).contains("缺居住证 "), withTerm && term) << layout << extra << name.toStdString();
            }
        }
}
