// The registration list frame on a report window against the stand-in: the
// year texts and the two year rules, the operator, the organisation's title,
// the permit check, unit and sport, the size guard, the list query and the
// computed columns on athletes of a list organisation of the test's own.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "RegListFrame.h"

#include <QTextDocument>

#include <map>

// Drives TRegListBuild straight on a report window and judges it by what leaves it: the SQL the
// server receives, the builder's own fields, and the paragraphs and tables of the resulting
// document. A builder first settles its year, then takes in organisation title, permit, unit and
// sport, then gets its columns and layout, and only then writes the list; the year comes early
// because the declaration table carries it in its name. Tests clear the recorded requests just
// before the call they measure, so setup queries don't count. A refusal shows up as a
// two-paragraph paper in place of the previous document.
class RegListFrame : public ReportWindowTest {
protected:
    // The base SetUp has to run first, since the lines after it already use the window and the
    // database.
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // The third value is the staff id: CheckOperator looks up StaffID='RFS01' for it.
        window->SetUserIdentity("RGFT", "13800000001", "RFS01", "F0001");
        // The three years cover different cases: 2024 is the newest enabled one, 2022 is enabled
        // but older, and 2000 is configured but disabled. Years such as 2019 and 2023 must stay
        // absent, because tests count on them not being configured. The empty NonLocal_Title makes
        // the builder fall back to its default header.
        runSql("insert into Info_Org (OrgID, OrgName, NonLocal_Title) values ('RGFT', '框架市体育局', '');"
               "insert into Info_EnrollPara (OrgID, EnrollYear, Enabled) values ('RGFT', '2024', 1), "
               "('RGFT', '2022', 1), ('RGFT', '2000', 0);");
    }
    // With no arguments this gives a builder for RGFT without year, unit, sport or extra
    // condition, which settles on 2024. The organisation comes last here, though the constructor
    // takes it right after the window, because few tests change it.
    std::unique_ptr<TRegListBuild> build(const QString& year = "", const QString& unit = "", const QString& sport = "",
                                         const QString& extra = "", const QString& org = "RGFT")
    {
        return std::make_unique<TRegListBuild>(*window, org, year, unit, sport, extra);
    }
    // An athlete of RGFT with every document, then the test's own values.
    void addAthlete(const std::string& id, const std::string& assignments = "")
    {
        runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, fCSLY, IDCardNo, AthleteType, "
               "Status, fType, fzcsj, Approve_Back, fSFSWHJ, fSFYXD, Have_Photo, Have_FingerPrint, Have_IDCard, "
               "Have_BoneAge, Have_Agreement1, Have_SchollCard, Have_Residence_1, Have_Residence_2, "
               "Have_Residence_Card) values ('RGFT', '"
               + id + "', '" + id + "', '男', '框架一队', '田径', '2008-01', '', 11, 2, 0, '2024-03-01', 0, 0, 0, "
               "1, 1, 1, 1, 1, 1, 1, 1, 1);");
        // The assignments go into the SQL as they are, so a quote within a value must already be
        // doubled by the caller. Running them as an update after the full insert lets a test name
        // just the columns it cares about.
        if (!assignments.empty())
            runSql("update tbAthlete_Info set " + assignments + " where OrgID = 'RGFT' and fGlid = '" + id + "';");
    }
    // Rows go into the 2024 table, so only a builder whose settled year is 2024 joins them. An
    // athlete without such a row gets nulls for the b columns, which several computed columns
    // treat as a case of their own.
    void declare(const std::string& id, int type, int opFlag, int declared, int ok, const std::string& review)
    {
        runSql("insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK, spjg) "
               "values ('RGFT', '"
               + id + "', '2024', " + std::to_string(type) + ", " + std::to_string(opFlag) + ", "
               + std::to_string(declared) + ", " + std::to_string(ok) + ", '" + review + "');");
    }
    // The list of the year's athletes with the given result fields, one row
    // per athlete id (the row-number column left out).
    std::map<QString, QStringList> list(TRegListBuild& b, const QStringList& fields,
                                        TRegRemarkForm remark = TRegRemarkForm::MissingDocuments)
    {
        // The caller must have settled the year before this point, as WriteList refuses to query
        // without a usable one. Select, Fields, Headers, Spec and Order are overwritten; Filter
        // and GroupFields stay as the caller left them.
        b.Select = TRegListBuild::CommonColumns() + "," + b.ComputedColumns(remark);
        // The id goes first so that it lands in table column 1, right after the row number, where
        // the loop below picks it up as the key.
        b.Fields = "fGlid;" + fields.join(';');
        b.Headers = "编号;" + fields.join(';');
        // One width entry per column, the id included: two fields give 40C;40C;40C.
        b.Spec = QStringList(fields.size() + 1, "40C").join(';');
        b.Order = " order by a.fGlid";
        b.SetListTitle("框架名单");
        server().clearRequests();
        b.WriteList();
        std::map<QString, QStringList> rows;
        const auto tables = documentTables(document());
        // A refused or empty result may leave no table at all; the caller then sees an empty map
        // instead of an access past the end.
        if (tables.empty())
            return rows;
        // Row 0 holds the headers. Only the first table is read, so a grouped list with several
        // sections would lose the later ones here.
        for (int r = 1; r < tables[0]->rows(); ++r) {
            QStringList cells;
            // Column 0 is the row number and column 1 the id, so the requested fields start at 2
            // and keep the order of the fields argument.
            for (int c = 2; c < tables[0]->columns(); ++c)
                cells << cellText(tables[0], r, c);
            rows[cellText(tables[0], r, 1)] = cells;
        }
        return rows;
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    // Two paragraphs are enough to tell the outcomes apart: a refusal has its heading and its
    // message there, an untouched document its old title. mid copes with a shorter document.
    QStringList paper() const { return documentParagraphs(document()).mid(0, 2); }
    std::string lastSql()
    {
        // With no request recorded this yields an empty string, so a comparison fails normally
        // instead of calling back() on an empty vector.
        const auto sent = sqlSent();
        return sent.empty() ? std::string() : sent.back();
    }
};

// A text is either a year, an offset from the newest enabled year, or neither. 2000 is the lowest
// year taken as given, while 1999 falls back to 2024. Offsets reach down to -20, so -20 gives 2024
// - 20 = 2004 and -21 falls back to 2024. Text that is no number, 0 and empty text also end at the
// newest year.
TEST_F(RegListFrame, YearTextsGiveTheGivenTheOffsetOrTheNewestYear)
{
    const std::string newest =
        "select top 1 OrgID,EnrollYear from Info_EnrollPara where OrgID='RGFT' and Enabled>0 order by EnrollYear desc";
    struct Case {
        const char* text;
        const char* year;
        std::string query;
    } cases[] = {
        {"2000", "2000", "select top 1 OrgID,EnrollYear from Info_EnrollPara where OrgID='RGFT' and EnrollYear='2000'"},
        {"1999", "2024", newest},
        {"0", "2024", newest},
        {"-20", "2004", newest},
        {"-21", "2024", newest},
        {"abc", "2024", newest},
        {"", "2024", newest},
        // 2023 is not configured for RGFT: an offset is never looked up.
        {"-1", "2023", newest},
    };
    for (const Case& c : cases) {
        auto b = build(c.text);
        server().clearRequests();
        ASSERT_TRUE(b->SettleYear(TRegYearRule::Configured)) << c.text;
        EXPECT_EQ(b->Year, c.year) << c.text;
        // Comparing the whole vector also proves that a single query was sent, which lastSql could
        // not show.
        EXPECT_EQ(sqlSent(), std::vector<std::string>{c.query}) << c.text;
        // The settled year must reach the name of the joined declaration table, for an offset
        // result such as 2004 as well.
        EXPECT_TRUE(b->FromClause().contains(QStringLiteral("tbAthlete_Declared_%1 b").arg(c.year))) << c.text;
    }
}

// NewestEnabled accepts a given year only if it is the newest enabled one, so 2022 is refused
// although it is configured. Configured asks just for a row with that year. RGFN has a single,
// disabled year: it is found when named under Configured, but an empty text finds no enabled year
// under either rule. Under NewestEnabled the lack of any enabled year is reported ahead of the
// mismatch with the given one.
TEST_F(RegListFrame, YearRulesAcceptOrRefuseAGivenYear)
{
    runSql("insert into Info_EnrollPara (OrgID, EnrollYear, Enabled) values ('RGFN', '2021', 0);");
    struct Case {
        const char* org;
        const char* text;
        TRegYearRule rule;
        const char* year;     // settled year, or empty
        const char* refusal;  // else the paper's message
    } cases[] = {
        {"RGFT", "2024", TRegYearRule::NewestEnabled, "2024", ""},
        {"RGFT", "2024", TRegYearRule::Configured, "2024", ""},
        {"RGFT", "2022", TRegYearRule::NewestEnabled, "", "该类报表只能用于当前注册年度！"},
        {"RGFT", "2022", TRegYearRule::Configured, "2022", ""},
        {"RGFT", "2019", TRegYearRule::Configured, "", "系统中无此注册年度设置！"},
        {"RGFN", "", TRegYearRule::NewestEnabled, "", "系统中尚未设置注册年度！"},
        {"RGFN", "", TRegYearRule::Configured, "", "系统中尚未设置注册年度！"},
        {"RGFN", "2024", TRegYearRule::NewestEnabled, "", "系统中尚未设置注册年度！"},
        // A configured year need not be enabled.
        {"RGFN", "2021", TRegYearRule::Configured, "2021", ""},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(c.org) + " " + c.text + " " + std::to_string(int(c.rule));
        // A document with a known title is put up first, so the checks can tell a success that
        // leaves the window alone from a refusal that replaces it.
        window->NewTextPaperPage("旧文档", "旧");
        auto b = build(c.text, "", "", "", c.org);
        const bool ok = b->SettleYear(c.rule);
        // An empty refusal text, whose first character is the terminating zero, marks a case that
        // should succeed.
        EXPECT_EQ(ok, *c.refusal == 0) << where;
        if (ok) {
            EXPECT_EQ(b->Year, c.year) << where;
            EXPECT_EQ(paper().value(0), "旧文档") << where;
        } else {
            EXPECT_EQ(paper(), QStringList({"无法生成报表", c.refusal})) << where;
        }
    }
}

// The stored year is data too, and it would end up in a table name, so it has to be a number
// before use. One value has trailing text after the digits, the other is all digits but larger
// than a 32-bit int can hold. Both count as no year set, and Year stays empty. The text -1 makes
// the builder start from the stored value to work out its offset.
TEST_F(RegListFrame, NewestYearThatIsNoNumberIsNoYear)
{
    for (const char* stored : {"2024;drop", "99999999999"}) {
        runSql("delete from Info_EnrollPara where OrgID = 'RGFB';"
               "insert into Info_EnrollPara (OrgID, EnrollYear, Enabled) values ('RGFB', '"
               + std::string(stored) + "', 1);");
        auto b = build("-1", "", "", "", "RGFB");
        EXPECT_FALSE(b->SettleYear(TRegYearRule::NewestEnabled)) << stored;
        EXPECT_EQ(paper(), QStringList({"无法生成报表", "系统中尚未设置注册年度！"})) << stored;
        EXPECT_TRUE(b->Year.isEmpty()) << stored;
    }
}

// The role must be a whole number: 34 and 20 pass, while text, 2.5, null and an empty string are
// refused with the same message as a missing staff row. The values are pasted into the insert,
// hence the inner quotes on the textual ones.
TEST_F(RegListFrame, OperatorNeedsARowWithAWholeRole)
{
    struct Case {
        const char* staffType;  // SQL value; nullptr: no staff row
        bool passes;
        int role;
    } cases[] = {
        {"34", true, 34}, {"20", true, 20}, {nullptr, false, 0}, {"'abc'", false, 0}, {"'2.5'", false, 0},
        {"null", false, 0}, {"''", false, 0},
    };
    for (const Case& c : cases) {
        const std::string where = c.staffType ? c.staffType : "no row";
        // Removes the row of the previous case; otherwise the no-row case would still find an
        // operator.
        runSql("delete from Info_Staff where OrgID = 'RGFT';");
        if (c.staffType)
            runSql(std::string("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, "
                               "OrgSchoolID, OrgUserPower) values ('RGFT', 'RFS01', '框架操作员', ")
                   + c.staffType + ", '框架一队', '框架二级', '', 0);");
        window->NewTextPaperPage("旧文档", "旧");
        auto b = build();
        server().clearRequests();
        EXPECT_EQ(b->CheckOperator(), c.passes) << where;
        // The column list is compared as text, including StaffType standing in it twice.
        EXPECT_EQ(sqlSent(), std::vector<std::string>{
                                 "select a.Name,a.OrgSchoolID,a.StaffType,a.OrgUserPower,a.StaffType,a.Unit,"
                                 "a.UnitDeclare from Info_Staff a where a.OrgID='RGFT' and a.StaffID='RFS01'"})
            << where;
        if (c.passes) {
            EXPECT_EQ(b->StaffType, c.role) << where;
            EXPECT_EQ(b->OperatorUnit, "框架一队") << where;
            EXPECT_EQ(b->OperatorUnitDeclare, "框架二级") << where;
            EXPECT_EQ(paper().value(0), "旧文档") << where;
        } else {
            EXPECT_EQ(paper(), QStringList({"无法生成报表", "操作人员信息不明确！"})) << where;
        }
    }
}

// The id RF'S must reach the query as RF''S. Finding the row proves the literal still means the
// same value, and the text check proves how it was written.
TEST_F(RegListFrame, StaffIdWithAQuoteStaysALiteral)
{
    runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare) values "
           "('RGFT', 'RF''S', '框架操作员', 20, '框架一队', '');");
    window->SetUserIdentity("RGFT", "13800000001", "RF'S", "F0001");
    auto b = build();
    server().clearRequests();
    EXPECT_TRUE(b->CheckOperator());
    EXPECT_EQ(b->StaffType, 20);
    EXPECT_EQ(lastSql(), "select a.Name,a.OrgSchoolID,a.StaffType,a.OrgUserPower,a.StaffType,a.Unit,a.UnitDeclare "
                         "from Info_Staff a where a.OrgID='RGFT' and a.StaffID='RF''S'");
}

// The title is put together from the settled year, the organisation's name and the list's own
// title, so LoadOrgTitle and SettleYear both precede SetListTitle. With no Info_Org row the name
// is empty and the title closes up to 2024年度框架名单. An empty stored NonLocal_Title and a missing row
// both give 外地户籍.
TEST_F(RegListFrame, OrganisationTitleAndNonLocalHeader)
{
    runSql("insert into Info_Org (OrgID, OrgName, NonLocal_Title) values ('RGFL', '框架区体育局', '非本区户籍');"
           "insert into Info_EnrollPara (OrgID, EnrollYear, Enabled) values ('RGFL', '2024', 1), "
           "('RGF0', '2024', 1);");
    struct Case {
        const char* org;
        const char* name;
        const char* nonLocal;
        const char* title;
    } cases[] = {
        {"RGFT", "框架市体育局", "外地户籍", "2024年度框架市体育局框架名单"},
        {"RGFL", "框架区体育局", "非本区户籍", "2024年度框架区体育局框架名单"},
        {"RGF0", "", "外地户籍", "2024年度框架名单"},  // no Info_Org row
    };
    for (const Case& c : cases) {
        auto b = build("", "", "", "", c.org);
        server().clearRequests();
        b->LoadOrgTitle();
        // Checked before SettleYear, which sends a query of its own and would become the last one.
        EXPECT_EQ(lastSql(), "select OrgName,NonLocal_Title from Info_Org a where a.OrgID='" + std::string(c.org) + "'");
        ASSERT_TRUE(b->SettleYear(TRegYearRule::NewestEnabled)) << c.org;
        b->SetListTitle("框架名单");
        EXPECT_EQ(b->OrgName, c.name) << c.org;
        EXPECT_EQ(b->NonLocalTitle, c.nonLocal) << c.org;
        EXPECT_EQ(b->Title, c.title) << c.org;
    }
}

// The permit counts when the organisation has a title row for athlete type 11, 12 or 13 whose
// title matches regardless of case. Each failing row breaks one condition: type 14, another title,
// or another organisation.
TEST_F(RegListFrame, ResidencePermitFromTheOrganisationsTitles)
{
    struct Case {
        const char* rows;  // title rows of RGFT
        bool permit;
    } cases[] = {
        {"", false},
        {"('RGFT', 12, 'Have_Residence_Card')", true},
        {"('RGFT', 13, 'have_residence_card')", true},
        {"('RGFT', 14, 'have_residence_card')", false},
        {"('RGFT', 11, 'Have_Residence_1')", false},
        {"('RGFL', 11, 'have_residence_card')", false},
    };
    for (const Case& c : cases) {
        // The pattern also clears the RGFL row that one case inserts, so no case sees rows of
        // another.
        runSql("delete from Info_Athlete_Photo_Titles where OrgID like 'RGF%';");
        // The first case has no rows, and an insert without values would not be valid SQL.
        if (*c.rows)
            runSql(std::string("insert into Info_Athlete_Photo_Titles (OrgID, athletetype, PhotoTitle) values ") + c.rows
                   + ";");
        auto b = build();
        server().clearRequests();
        b->CheckResidencePermit();
        EXPECT_EQ(b->ResidencePermit, c.permit) << c.rows;
        EXPECT_EQ(lastSql(), "select Count(*) as Counts from Info_Athlete_Photo_Titles where orgid='RGFT' and "
                             "AthleteType in (11,12,13) and lower(PhotoTitle)='have_residence_card'");
    }
}

// FQ01 matches unit and sport, FQ02 only the unit, FQ03 neither, so a single row proves that both
// conditions take part. Quotes are doubled in the filter but appear once in the subtitle, which is
// text for the reader. The extra condition keeps its place in front, and its trailing space
// explains the double space before the unit condition.
TEST_F(RegListFrame, UnitAndSportWithQuotesFilterAndTitle)
{
    addAthlete("FQ01", "fDBDW = '框''架队', fCSXM = '田''径'");
    addAthlete("FQ02", "fDBDW = '框''架队', fCSXM = '游泳'");
    addAthlete("FQ03");
    auto b = build("", "框'架队", "田'径", " and a.Status>=2 ");
    ASSERT_TRUE(b->SettleYear(TRegYearRule::NewestEnabled));
    b->ApplyUnit();
    b->ApplySport();
    EXPECT_EQ(b->Filter, " and a.Status>=2  and a.fDBDW='框''架队' and a.fCSXM='田''径'");
    EXPECT_EQ(b->SubTitle, "单位：框'架队  项目：田'径  ");
    const auto rows = list(*b, {"fxm"});
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.count("FQ01"), 1u);

    // An empty unit adds neither condition nor subtitle text. The sport part brings its own
    // leading spaces, which is why this subtitle starts with two.
    auto sportOnly = build("", "", "游泳");
    sportOnly->ApplyUnit();
    sportOnly->ApplySport();
    EXPECT_EQ(sportOnly->Filter, " and a.fCSXM='游泳'");
    EXPECT_EQ(sportOnly->SubTitle, "  项目：游泳  ");
}

// Both the condition and the searched text are compared without regard to case. The equals sign
// belongs to the pattern and ties the match to the whole column name before it.
TEST_F(RegListFrame, ExtraConditionIsTestedLowerCased)
{
    auto b = build("", "", "", " and a.fDBDW='x' ");
    EXPECT_TRUE(b->ExtraContains("fdbdw="));
    EXPECT_TRUE(b->ExtraContains("FDBDW="));
    EXPECT_FALSE(b->ExtraContains("fdbdw2="));
}

TEST_F(RegListFrame, SizeGuardAtTheLimitAndOneAbove)
{
    // 5000 athletes of the list types and one of type 14 that is not counted.
    runSql("with recursive n(i) as (select 1 union all select i + 1 from n where i < 5000) "
           "insert into tbAthlete_Info (OrgID, fGlid, fXM, fDBDW, fCSXM, AthleteType, Status) "
           "select 'RGFT', 'FS' || i, 'FS' || i, '框架一队', '田径', 11 + i % 3, 2 from n;");
    // Type 14 falls outside the list's types, so the count stays at exactly 5000, the highest
    // number that passes by default.
    addAthlete("FX14", "AthleteType = 14");
    const std::string count = " select Count(*) as Counts  from tbAthlete_Info a left outer join tbAthlete_Declared_2024 "
                              "b on a.OrgID=b.OrgID and a.fGLID=b.fGLID left outer join tbAthlete_IDCard c on "
                              "a.fGLID=c.fGlid  where a.OrgID='RGFT' and a.AthleteType in (11,12,13) ";
    {
        auto b = build();
        ASSERT_TRUE(b->SettleYear(TRegYearRule::NewestEnabled));
        server().clearRequests();
        EXPECT_TRUE(b->GuardSize());
        EXPECT_EQ(sqlSent(), std::vector<std::string>{count});
    }
    // Type 11 by default, so this one is counted and raises the total to 5001.
    addAthlete("FX5001");
    // Unit or sport lifts the limit by being given, not by shrinking the result: all 5001 athletes
    // share 田径, yet that case passes. The extra condition has no such effect and passes only
    // because it leaves out FS1, which brings the count back to 5000.
    struct Case {
        const char* unit;
        const char* sport;
        const char* extra;
        bool passes;
    } cases[] = {
        {"", "", "", false},
        {"框架一队", "", "", true},
        {"", "田径", "", true},
        // the filter text is counted too
        {"", "", " and a.fGlid<>'FS1'", true},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(c.unit) + "/" + c.sport + "/" + c.extra;
        window->NewTextPaperPage("旧文档", "旧");
        auto b = build("", c.unit, c.sport, c.extra);
        ASSERT_TRUE(b->SettleYear(TRegYearRule::NewestEnabled));
        b->ApplySport();  // the count holds the filter; the unit alone lifts the limit
        server().clearRequests();
        EXPECT_EQ(b->GuardSize(), c.passes) << where;
        // The count is sent even when a unit or sport has already lifted the limit.
        EXPECT_EQ(lastSql(), count + b->Filter.toStdString()) << where;
        if (!c.passes)
            EXPECT_EQ(paper(), QStringList({"无法生成报表", "数据量太大，请选择单位或项目查询！"}));
        else
            EXPECT_EQ(paper().value(0), "旧文档") << where;
    }
    // The limit is the caller's.
    auto special = build();
    // 5001 athletes again, now under a limit of 10000.
    ASSERT_TRUE(special->SettleYear(TRegYearRule::NewestEnabled));
    EXPECT_TRUE(special->GuardSize(10000));
}

// Runs the steps in the order a report would and pins the complete SQL text, so a changed column,
// alias or space shows up here. The empty sport adds nothing to the filter.
TEST_F(RegListFrame, ListQueryAndTable)
{
    addAthlete("FL01");
    addAthlete("FL02", "fDBDW = '框架二队'");
    auto b = build("2024", "", "", " and a.Status>=2 ");
    b->LoadOrgTitle();
    ASSERT_TRUE(b->SettleYear(TRegYearRule::NewestEnabled));
    b->CheckResidencePermit();
    b->ApplySport();
    // The argument of CommonColumns shows up as a column after fJZSJ. ComputedColumns without a
    // remark form produces no Remark column.
    b->Select = TRegListBuild::CommonColumns("a.FBKDD") + "," + b->ComputedColumns();
    b->Fields = "fxm;fdbdw";
    b->Headers = "姓名;单位";
    b->Spec = "60C;80C";
    // A new section with its own table begins when this field changes, so the order clause sorts
    // by unit first to keep each unit's rows together.
    b->GroupFields = "fDBDW";
    b->Order = " order by a.fDBDW,a.fCSXM,a.fXM";
    b->SetListTitle("框架名单");
    server().clearRequests();
    b->WriteList();
    // The parts bring their own spaces: the type condition ends with one and the extra condition
    // has one on each side, which gives the double spaces before a.Status and before order by.
    const std::string expected =
        "select a.fGlid,a.fxm,a.fdbdw,a.fcsxm,c.fmz,a.fQG,a.fJZSJ,a.FBKDD,a.Approve_Back,a.fJZXM,a.fCXSJ,a.fKSH,"
        "' ' as SpaceField,case when isnull(rtrim(a.fxb),'')<>'' then a.fxb when isnull(rtrim(c.fxb),'')<>'' then "
        "c.fxb else 'X' end as fxb,a.fzch as zch,left(a.fzcsj,4) as zcsj,a.fcsly,a.fgl,a.fCXSJ,case when "
        "a.Have_Photo>0 then '√' else ' ' end as bz_xp,a.bz_zw,a.bz_kh,a.IDCardNo,a.fSFSWHJ,a.fxtxmc,a.fSFJL,"
        "a.fYDBDW,a.fJLKSSJ+'~'+a.fJLJZSJ as fJLSJ,"
        "case when a.Have_Photo>0 then '√' else ' ' end as photo,"
        "case when a.Have_FingerPrint>0 then '√' else ' ' end as finger,"
        "case when a.Have_Residence_1>0 then '√' else ' ' end as Residence1,"
        "case when a.Have_Residence_2>0 then '√' else ' ' end as Residence2,"
        "case when b.OP_Flag=1 and b.fDeclared=1 then '待审核' when b.OP_Flag=11 and b.fOK=0 then b.spjg when "
        "b.OP_Flag=11 and b.fOK<>0 then '审核通过' else '未知状态' end as clzt,"
        "case when a.Status=4 and a.Have_BoneAge=0 then isnull(b.spjg,'')+'(无参赛年龄)' when a.Status=4 and "
        "a.Have_IDCard=0 then isnull(b.spjg,'')+'(无身份证)' when isnull(rtrim(b.spjg),'')='' then '未申报' else "
        "b.spjg end as spjg,"
        "case when b.fType is null then (case a.fType when 0 then '首注' when 1 then '确认' when 3 then '过期' when "
        "8 then '备案' when 9 then '退役' else '未知' end) else (case b.fType when 0 then '首注' when 1 then '确认' "
        "else '未知' end) end as zclb,"
        "case when isnull(rtrim(a.IDCardNo),'')<>'' then substring(a.IDCardNo,7,4)+'-'+substring(a.IDCardNo,11,2) "
        "else a.fcsly end as fcsny,"
        "case when a.Have_Agreement1>0 then '√' else ' ' end as Residence,"
        "case when a.Have_SchollCard>0 then '√' else ' ' end as SchoolCard,"
        "case a.fSFYXD when 1 then '★' when 2 then '☆' when 3 then '◎' else ' ' end as YXDBZ,"
        "case when a.fyxqx is null then ' ' when charindex('.',a.fyxqx)>0 and charindex('-',a.fyxqx)>0 then "
        "substring(a.fyxqx,charindex('-',a.fyxqx)+1,7) when charindex('.',a.fyxqx)>0 then left(a.fyxqx,7) when "
        "charindex('-',a.fyxqx)>0 then substring(a.fyxqx,charindex('-',a.fyxqx)+1,4)+'.'+"
        "substring(a.fyxqx,charindex('-',a.fyxqx)+5,2) else substring(a.fyxqx,1,4)+'.'+substring(a.fyxqx,5,2) end "
        "as qx"
        " from tbAthlete_Info a left outer join tbAthlete_Declared_2024 b on a.OrgID=b.OrgID and a.fGLID=b.fGLID "
        "left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid  where a.OrgID='RGFT' and a.AthleteType in "
        "(11,12,13)  and a.Status>=2  order by a.fDBDW,a.fCSXM,a.fXM";
    EXPECT_EQ(b->ListSql().toStdString(), expected);
    ASSERT_FALSE(sqlSent().empty());
    // The list query must be the first request; further ones after it are not ruled out.
    EXPECT_EQ(sqlSent().front(), expected);
    const QStringList paragraphs = documentParagraphs(document());
    EXPECT_EQ(paragraphs.value(0), "2024年度框架市体育局框架名单");
    EXPECT_TRUE(paragraphs.join('\n').contains("框架二队"));
    const auto tables = documentTables(document());
    ASSERT_EQ(tables.size(), 2u);  // one section per unit
    // Row 0 is the header row and column 0 the row number, so the name is in column 1. The name
    // equals the id, since addAthlete stores the id in both.
    EXPECT_EQ(cellText(tables[0], 0, 0), "序号");
    EXPECT_EQ(cellText(tables[0], 1, 1), "FL01");
    EXPECT_EQ(cellText(tables[1], 1, 1), "FL02");
}

// Year can be set without going through SettleYear, so the digits are checked again where the
// table name is built. The text begins with a valid year, so a test of the first four characters
// alone would not do. Neither GuardSize nor WriteList may send anything, and the paper names the
// year parameter as the reason.
TEST_F(RegListFrame, YearOfNoDigitsNeverCompletesATableName)
{
    auto b = build();
    b->Year = "2024 b; drop table x";  // a builder that sets the year itself
    b->Select = "a.fGlid";
    EXPECT_FALSE(b->FromClause().contains("drop"));
    server().clearRequests();
    EXPECT_FALSE(b->GuardSize());
    b->WriteList();
    EXPECT_TRUE(sqlSent().empty());
    EXPECT_EQ(paper(), QStringList({"无法生成报表", "注册年度参数错误！"}));
}

TEST_F(RegListFrame, ComputedColumnsOnFixtureRows)
{
    // The ID card record supplies the sex when the athlete's own is blank: FC02 gets 女 from here.
    // FC04 is blank in both places and ends as X, as does FC03, which has no card record.
    runSql("insert into tbAthlete_IDCard (OrgID, fglid, fxb) values ('RGFT', 'FC02', '女'), ('RGFT', 'FC04', ' ');");
    // The birth month is cut from the ID number: characters 7 to 10 give 2008 and 11 to 12 give
    // 05, so 2008-05 wins over the stored 2008-01. The validity range has dots and a dash, so the
    // seven characters after the dash give 2025.03.
    addAthlete("FC01", "IDCardNo = '110101200805021233', fyxqx = '2015.03.01-2025.03.01', fSFYXD = 1");
    // A range without dots: the year comes from the four characters after the dash and the month
    // from the next two, again 2025.03. With no ID number the birth month is the stored fCSLY.
    addAthlete("FC02", "fXB = '', fCSLY = '2009-05', fyxqx = '20150301-20250301', fSFYXD = 2, Have_Photo = 0, "
                       "Have_FingerPrint = 0, fType = 1");
    // A single date without dot or dash is cut at fixed positions, 2025 and 03. There is no
    // declaration, so type 8 of the athlete row decides the registration type.
    addAthlete("FC03", "fXB = null, IDCardNo = null, fCSLY = '2010-07', fyxqx = '20250301', fSFYXD = 3, "
                       "Have_Residence_1 = 0, fType = 8");
    // An empty validity text is not null: both substrings are empty and just the dot between them
    // remains. A null, as for FC06, gives a blank instead.
    addAthlete("FC04", "fXB = ' ', IDCardNo = ' ', fyxqx = '', Status = 4, Have_BoneAge = 0, Have_Residence_2 = 0");
    // A single dotted date gives its first seven characters, 2015.03. Status 4 adds a reason in
    // brackets to the review text; the missing bone age is tested before the missing ID card, so
    // the latter shows here only because Have_BoneAge is still 1.
    addAthlete("FC05", "fyxqx = '2015.03.01', Status = 4, Have_IDCard = 0, Have_Agreement1 = 0, "
                       "Have_SchollCard = 0");
    addAthlete("FC06", "fType = 3");
    addAthlete("FC07", "fType = 9");
    addAthlete("FC08", "fType = 5");
    // Declared and waiting gives 待审核, yet the empty review text still reads 未申报 in the spjg
    // column.
    declare("FC01", 0, 1, 1, 0, "");
    // A finished review with fOK 0 shows the review text itself as the state.
    declare("FC02", 1, 11, 1, 0, "照片不清晰");
    // The declaration's type takes precedence over the athlete's: type 1 here gives 确认 although
    // the athlete row says 0.
    declare("FC04", 1, 11, 1, 1, "合格");
    // Type 3 means 过期 only in the athlete row; from a declaration it is 未知. An open operation that
    // is not declared fits no state and gives 未知状态.
    declare("FC05", 3, 1, 0, 0, "待补");
    auto b = build();
    ASSERT_TRUE(b->SettleYear(TRegYearRule::NewestEnabled));
    // The names are matched regardless of case, as residence finds the column Residence. That
    // column is filled from Have_Agreement1, not from one of the Have_Residence fields, so FC05 is
    // blank there.
    const QStringList fields{"fxb", "fcsny", "qx", "clzt", "spjg", "zclb", "YXDBZ", "bz_xp", "photo",
                             "finger", "Residence1", "Residence2", "residence", "SchoolCard"};
    const auto rows = list(*b, fields);
    const std::map<QString, QStringList> expected{
        {"FC01", {"男", "2008-05", "2025.03", "待审核", "未申报", "首注", "★", "√", "√", "√", "√", "√", "√", "√"}},
        {"FC02", {"女", "2009-05", "2025.03", "照片不清晰", "照片不清晰", "确认", "☆", " ", " ", " ", "√", "√", "√",
                  "√"}},
        {"FC03", {"X", "2010-07", "2025.03", "未知状态", "未申报", "备案", "◎", "√", "√", "√", " ", "√", "√", "√"}},
        {"FC04", {"X", "2008-01", ".", "审核通过", "合格(无参赛年龄)", "确认", " ", "√", "√", "√", "√", " ", "√",
                  "√"}},
        {"FC05", {"男", "2008-01", "2015.03", "未知状态", "待补(无身份证)", "未知", " ", "√", "√", "√", "√", "√", " ",
                  " "}},
        {"FC06", {"男", "2008-01", " ", "未知状态", "未申报", "过期", " ", "√", "√", "√", "√", "√", "√", "√"}},
        {"FC07", {"男", "2008-01", " ", "未知状态", "未申报", "退役", " ", "√", "√", "√", "√", "√", "√", "√"}},
        {"FC08", {"男", "2008-01", " ", "未知状态", "未申报", "未知", " ", "√", "√", "√", "√", "√", "√", "√"}},
    };
    // An athlete missing from the list compares as an empty row, so the failure names the id and
    // the remaining rows are still checked.
    for (const auto& [id, cells] : expected)
        EXPECT_EQ(rows.count(id) ? rows.at(id) : QStringList(), cells) << id.toStdString();
}

TEST_F(RegListFrame, RemarkFormsAndTheLaterThan2013Rule)
{
    // FR-ALL misses every document and carries every review bit; FR-BIT has
    // every document and every bit; FR-OK nothing to remark.
    const std::string missing = "Have_Photo = 0, Have_FingerPrint = 0, Have_IDCard = 0, Have_Agreement1 = 0, "
                                "Have_SchollCard = 0, Have_Residence_1 = 0, Have_Residence_2 = 0, "
                                "Have_Residence_Card = 0, fSFSWHJ = 1";
    // 63 is 1+2+4+8+16+32, so all six review bits are set. Where a document is missing altogether,
    // its missing remark replaces the one asking to redo it: 缺相片 instead of 修改照片.
    addAthlete("FR-ALL", missing + ", Approve_Back = 63");
    addAthlete("FR-BIT", "Approve_Back = 63");
    addAthlete("FR-OK");
    // The household pages, a ruled school card and the permit by registration type and year.
    const std::string pages = "Have_SchollCard = 0, Have_Residence_1 = 0, Have_Residence_2 = 0, "
                              "Have_Residence_Card = 0, fSFSWHJ = 1";
    // For type 1 the household pages, the ruled school card and the permit count only when the
    // registration year is later than 2013, so the last day of 2013 yields no remark and
    // 2014-01-02 yields them all.
    addAthlete("FR-C2013", pages + ", fType = 1, fzcsj = '2013-12-31'");
    addAthlete("FR-C2014", pages + ", fType = 1, fzcsj = '2014-01-02'");
    // Type 0 needs these documents whatever the year, so 2010 still gives the full remark.
    addAthlete("FR-F2010", pages + ", fType = 0, fzcsj = '2010-05-01'");
    // Type 3 is exempt even with a year after 2013; only the plain school card of the other two
    // forms still counts.
    addAthlete("FR-T3", pages + ", fType = 3, fzcsj = '2020-05-01'");
    // The permit is asked only of athletes with fSFSWHJ 1, so a local one without it has nothing
    // to remark.
    addAthlete("FR-LOCAL", "Have_Residence_Card = 0, fSFSWHJ = 0");

    using F = TRegRemarkForm;
    // Each remark ends with a space, the last one too, and the comparison is exact.
    const QString household = "缺户口户主页 缺户口本人页 缺学籍卡 ";
    struct Case {
        F form;
        bool permit;
        const char* id;
        QString remark;
    } cases[] = {
        {F::ReviewWithHousehold, true, "FR-ALL",
         "资料退回修改 身份证过期 缺相片 缺指纹 缺身份证 补充户籍资料 缺户口户主页 缺户口本人页 缺学籍卡 缺居住证 "},
        {F::ReviewWithHousehold, false, "FR-ALL",
         "资料退回修改 身份证过期 缺相片 缺指纹 缺身份证 补充户籍资料 缺户口户主页 缺户口本人页 缺学籍卡 "},
        {F::ReviewWithAgreement, true, "FR-ALL",
         "资料退回修改 身份证过期 缺相片 缺指纹 缺身份证 补充户籍资料 缺注册协议 缺学籍卡 缺居住证 "},
        {F::MissingDocuments, true, "FR-ALL", "缺相片 缺指纹 缺身份证 缺注册协议 缺学籍卡 缺居住证 "},
        {F::MissingDocuments, false, "FR-ALL", "缺相片 缺指纹 缺身份证 缺注册协议 缺学籍卡 "},
        {F::ReviewWithHousehold, true, "FR-BIT", "资料退回修改 身份证过期 修改照片 重录指纹 重录身份证 补充户籍资料 "},
        {F::ReviewWithAgreement, true, "FR-BIT", "资料退回修改 身份证过期 修改照片 重录指纹 重录身份证 补充户籍资料 "},
        {F::MissingDocuments, true, "FR-BIT", ""},
        {F::ReviewWithHousehold, true, "FR-OK", ""},
        {F::ReviewWithAgreement, true, "FR-OK", ""},
        {F::MissingDocuments, true, "FR-OK", ""},
        {F::ReviewWithHousehold, true, "FR-C2013", ""},
        {F::ReviewWithHousehold, true, "FR-C2014", household + "缺居住证 "},
        {F::ReviewWithHousehold, true, "FR-F2010", household + "缺居住证 "},
        {F::ReviewWithHousehold, true, "FR-T3", ""},
        // the plain school card counts for every athlete, the permit stays ruled
        {F::ReviewWithAgreement, true, "FR-C2013", "缺学籍卡 "},
        {F::MissingDocuments, true, "FR-C2014", "缺学籍卡 缺居住证 "},
        {F::MissingDocuments, true, "FR-T3", "缺学籍卡 "},
        {F::MissingDocuments, true, "FR-LOCAL", ""},
    };
    // The title row decides whether the permit is asked for, so each round sets the table to its
    // own state before a builder reads it.
    for (const bool permit : {false, true}) {
        runSql(permit ? "insert into Info_Athlete_Photo_Titles (OrgID, athletetype, PhotoTitle) values "
                        "('RGFT', 11, 'have_residence_card');"
                      : "delete from Info_Athlete_Photo_Titles where OrgID = 'RGFT';");
        for (const F form : {F::ReviewWithHousehold, F::ReviewWithAgreement, F::MissingDocuments}) {
            auto b = build();
            ASSERT_TRUE(b->SettleYear(TRegYearRule::NewestEnabled));
            // Has to come before the list is written, as the permit remark depends on its result.
            b->CheckResidencePermit();
            ASSERT_EQ(b->ResidencePermit, permit);
            // One list per form and permit setting serves all the cases that match both; the
            // others are skipped below.
            const auto rows = list(*b, {"Remark"}, form);
            for (const Case& c : cases) {
                if (c.form != form || c.permit != permit)
                    continue;
                const std::string where = std::string(c.id) + " form " + std::to_string(int(form))
                                          + (permit ? " permit" : "");
                // Stops before the lookup, since at() throws for an id the list does not hold.
                ASSERT_EQ(rows.count(c.id), 1u) << where;
                EXPECT_EQ(rows.at(c.id).value(0), c.remark) << where;
            }
        }
    }
}
