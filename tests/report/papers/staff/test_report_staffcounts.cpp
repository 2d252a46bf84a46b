// The coach and judge head counts on a report window against the demo seed:
// the district SC47 holds coaches and judges of every class in three units.
// Titles by kind, the state, year, sport and unit conditions, the class
// columns and what they count, the sport-by-unit tables and their unit cap,
// and the messages.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QTextDocument>

#include <algorithm>
#include <functional>

using StaffCountBuild = void (TReportForm::*)(const QString&, int, const QString&, const QString&, const QString&,
                                              const QString&);

class StaffCounts : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        window->SetUserIdentity("SC47", "13800000001", "S0001", "F0001");
    }
    void build(StaffCountBuild builder, int kind, const QString& year = QString(), const QString& unit = QString(),
               const QString& sport = QString(), const QString& extra = QString(), const QString& org = "SC47")
    {
        server().clearRequests();
        (window.get()->*builder)(org, kind, year, unit, sport, extra);
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    QTextTable* table() const
    {
        const auto tables = documentTables(document());
        return tables.empty() ? nullptr : tables[0];
    }
    // A table row without its row number; -1 is the last (total) row.
    QStringList row(int r) const
    {
        QStringList out;
        QTextTable* t = table();
        if (!t)
            return out;
        if (r < 0)
            r += t->rows();
        // A zero shows as a blank.
        for (int c = 1; c < t->columns(); ++c)
            out << cellText(t, r, c).trimmed();
        return out;
    }
    int rows() const { return table() ? table()->rows() : 0; }
    QStringList paragraphs() const { return documentParagraphs(document()); }
    QStringList message() const
    {
        if (table())
            return {"<table>"};
        QStringList lines = paragraphs();
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // The last query that reads the staff table and groups it: the counting query.
    std::string countingSql()
    {
        std::string sql = "<none>";
        for (const std::string& s : sqlSent())
            if (s.find("group by") != std::string::npos)
                sql = s;
        return sql;
    }
    bool sentYearQuery()
    {
        for (const std::string& s : sqlSent())
            if (s.find("Info_EnrollPara") != std::string::npos)
                return true;
        return false;
    }
    static QStringList stop(const char* text) { return {QStringLiteral("无法生成报表"), QString::fromUtf8(text)}; }
};

// Every grade and every education class of the classification tables once;
// "其他" has no column, "大专" counts as 专科.
TEST_F(StaffCounts, CoachHeadCountsHaveAColumnPerGradeAndEducationClass)
{
    build(&TReportForm::BuildCoachHeadCountStats, 1, "2024");
    ASSERT_NE(table(), nullptr) << paragraphs().join('|').toStdString();
    EXPECT_EQ(row(0), QStringList({"项目\r人数", "男子\r人数", "女子\r人数", "国家级教练", "高级教练", "一级教练", "二级教练",
                                   "三级教练", "四级教练", "博士", "硕士", "本科", "专科", "总计"}));
    // C06 (state 0) is not declared. 中级教练 and an empty grade count only in
    // the total; 中专 is no class.
    EXPECT_EQ(row(1), QStringList({"游泳", "1", "1", "", "", "", "1", "1", "", "", "", "", "2", "2"}));
    EXPECT_EQ(row(2), QStringList({"田径", "2", "2", "1", "1", "1", "", "", "", "1", "1", "1", "", "4"}));
    EXPECT_EQ(row(3), QStringList({"篮球", "1", "", "", "", "", "", "", "", "", "", "1", "", "1"}));
    EXPECT_EQ(row(-1), QStringList({"总计", "4", "3", "1", "1", "1", "1", "1", "", "1", "1", "2", "2", "7"}));
    EXPECT_EQ(rows(), 5);
    EXPECT_EQ(window->myRVE->ReportTitle, "2024年度截止示范区体育局教练员注册申报人数统计表");
    const std::string sql = countingSql();
    EXPECT_NE(sql.find("from Info_Staff a where a.OrgID='SC47' and a.StaffType=23 and a.EnrollStatus>=2 "
                       "and a.Enrollyear<='2024' group by a.Sport order by a.Sport"),
              std::string::npos)
        << sql;
    // Education columns follow the grade columns without a gap.
    EXPECT_NE(sql.find("as SumField6,"), std::string::npos);
    EXPECT_NE(sql.find("as SumField10 "), std::string::npos);
    EXPECT_EQ(sql.find("SumField11"), std::string::npos);
}

TEST_F(StaffCounts, JudgeHeadCountsHaveAColumnPerClassAndCountWhatTheClassNamed)
{
    // Kind 2 up to 2024: the approved sport registrations.
    build(&TReportForm::BuildJudgeHeadCountStats, 2, "2024");
    EXPECT_EQ(row(0), QStringList({"项目\r人数", "男子\r人数", "女子\r人数", "国际级裁判", "国家级裁判", "一级裁判", "二级裁判",
                                   "三级裁判", "总计"}));
    EXPECT_EQ(row(1), QStringList({"田径", "2", "1", "1", "1", "", "", "1", "3"}));
    EXPECT_EQ(row(2), QStringList({"篮球", "", "1", "", "", "", "", "", "1"}));
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(window->myRVE->ReportTitle, "2024年度截止示范区体育局裁判员注册人数（审核通过）统计表");
    EXPECT_NE(countingSql().find("from Info_Staff a left outer join Info_Judge_Sports f on a.OrgID=f.OrgID and "
                                 "a.StaffID=f.StaffID where a.OrgID='SC47' and a.StaffType=27 and f.EnrollStatus=4 "
                                 "and a.Enrollyear<='2024' group by f.Sport order by f.Sport"),
              std::string::npos)
        << countingSql();

    // A sport given: rows are units, and only that sport's registration of
    // 冯一 counts; his "国家一级" is a 国家级裁判.
    build(&TReportForm::BuildJudgeHeadCountStats, 0, "", "", "游泳");
    EXPECT_EQ(row(0).value(0), "单位\r人数");
    EXPECT_EQ(row(1), QStringList({"示范区一中", "1", "", "", "1", "", "", "", "1"}));
    EXPECT_EQ(row(2), QStringList({"示范区体校", "1", "", "", "", "1", "", "", "1"}));
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(window->myRVE->ReportTitle, "示范区体育局裁判员登记人数统计表_项目：游泳");
}

// Only the catch-all class loses its column; with two real classes both
// stay, and the education columns start right after the grades.
TEST_F(StaffCounts, OnlyTheCatchAllClassHasNoColumn)
{
    runSql("delete from Info_Judge_Sports where OrgID = 'SC47' and JudgeClass not in ('国家一级', '一级');");
    build(&TReportForm::BuildJudgeHeadCountStats, 0, "", "示范区一中");
    EXPECT_EQ(row(0), QStringList({"项目\r人数", "男子\r人数", "女子\r人数", "国家级裁判", "一级裁判", "总计"}));

    runSql("update Info_Staff set Professional = case StaffID when 'C01' then '国家级教练' when 'C02' then '一级教练' "
           "else '助理' end, Education = case StaffID when 'C01' then '本科' when 'C02' then '大专' else '' end "
           "where OrgID = 'SC47' and StaffType = 23;");
    build(&TReportForm::BuildCoachHeadCountStats, 0, "", "示范区一中");
    EXPECT_EQ(row(0), QStringList({"项目\r人数", "男子\r人数", "女子\r人数", "国家级教练", "一级教练", "本科", "专科", "总计"}));
    EXPECT_EQ(row(1), QStringList({"田径", "1", "1", "1", "1", "1", "1", "2"}));
    const std::string sql = countingSql();
    EXPECT_NE(sql.find("as SumField4 from"), std::string::npos) << sql;

    // Only the catch-all: no class column at all.
    runSql("update Info_Staff set Professional = '助理', Education = '中专' where OrgID = 'SC47';");
    build(&TReportForm::BuildCoachHeadCountStats, 0, "", "示范区一中");
    EXPECT_EQ(row(0), QStringList({"项目\r人数", "男子\r人数", "女子\r人数", "总计"}));
}

// The titles of the kinds, the state and year conditions, per builder.
TEST_F(StaffCounts, KindsGiveTheirTitlesAndConditions)
{
    struct Row {
        StaffCountBuild builder;
        int kind;
        const char* title;
        const char* conditions;  // after the staff type
    } rows[] = {
        {&TReportForm::BuildCoachHeadCountStats, 0, "示范区体育局教练员登记人数统计表", ""},
        {&TReportForm::BuildCoachHeadCountStats, 1, "2023年度截止示范区体育局教练员注册申报人数统计表",
         " and a.EnrollStatus>=2 and a.Enrollyear<='2023'"},
        {&TReportForm::BuildCoachHeadCountStats, 2, "2023年度截止示范区体育局教练员注册人数（审核通过）统计表",
         " and a.EnrollStatus=4 and a.Enrollyear<='2023'"},
        {&TReportForm::BuildCoachHeadCountStats, 3, "2023年度新增示范区体育局教练员注册申报人数统计表",
         " and a.EnrollStatus>=2 and a.Enrollyear='2023'"},
        {&TReportForm::BuildCoachHeadCountStats, 4, "2023年度新增示范区体育局教练员注册人数（审核通过）统计表",
         " and a.EnrollStatus=4 and a.Enrollyear='2023'"},
        {&TReportForm::BuildCoachDeclaredStats, 0, "示范区体育局教练员登记人数统计表", ""},
        {&TReportForm::BuildCoachDeclaredStats, 1, "2023年度截止示范区体育局教练员申报注册人数统计表",
         " and a.EnrollStatus>=2 and a.Enrollyear<='2023'"},
        {&TReportForm::BuildCoachDeclaredStats, 2, "2023年度截止示范区体育局教练员成功注册人数统计表",
         " and a.EnrollStatus=4 and a.Enrollyear<='2023'"},
        {&TReportForm::BuildCoachDeclaredStats, 3, "2023年度新增示范区体育局教练员注册申报人数统计表",
         " and a.EnrollStatus>=2 and a.Enrollyear='2023'"},
        {&TReportForm::BuildCoachDeclaredStats, 4, "2023年度新增示范区体育局教练员注册人数（审核通过）统计表",
         " and a.EnrollStatus=4 and a.Enrollyear='2023'"},
        {&TReportForm::BuildJudgeHeadCountStats, 0, "示范区体育局裁判员登记人数统计表", ""},
        {&TReportForm::BuildJudgeHeadCountStats, 1, "2023年度截止示范区体育局裁判员注册申报人数统计表",
         " and f.EnrollStatus>=2 and a.Enrollyear<='2023'"},
        {&TReportForm::BuildJudgeHeadCountStats, 2, "2023年度截止示范区体育局裁判员注册人数（审核通过）统计表",
         " and f.EnrollStatus=4 and a.Enrollyear<='2023'"},
        {&TReportForm::BuildJudgeHeadCountStats, 3, "2023年度新增示范区体育局裁判员注册申报人数统计表",
         " and f.EnrollStatus>=2 and a.Enrollyear='2023'"},
        {&TReportForm::BuildJudgeHeadCountStats, 4, "2023年度新增示范区体育局裁判员注册人数（审核通过）统计表",
         " and f.EnrollStatus=4 and a.Enrollyear='2023'"},
        {&TReportForm::BuildJudgeDeclaredStats, 0, "示范区体育局裁判员登记人数统计表", ""},
        {&TReportForm::BuildJudgeDeclaredStats, 1, "2023年度截止示范区体育局裁判员注册申报人数统计表",
         " and f.EnrollStatus>=2 and a.Enrollyear<='2023'"},
        {&TReportForm::BuildJudgeDeclaredStats, 2, "2023年度截止示范区体育局裁判员注册人数（审核通过）统计表",
         " and f.EnrollStatus=4 and a.Enrollyear<='2023'"},
        {&TReportForm::BuildJudgeDeclaredStats, 3, "2023年度新增示范区体育局裁判员注册申报人数统计表",
         " and f.EnrollStatus>=2 and a.Enrollyear='2023'"},
        {&TReportForm::BuildJudgeDeclaredStats, 4, "2023年度新增示范区体育局裁判员注册人数（审核通过）统计表",
         " and f.EnrollStatus=4 and a.Enrollyear='2023'"},
    };
    for (const Row& r : rows) {
        // Kind 0 reads no year, whatever the text.
        build(r.builder, r.kind, r.kind == 0 ? "abc" : "2023");
        EXPECT_EQ(window->myRVE->ReportTitle, QString::fromUtf8(r.title)) << r.title;
        EXPECT_EQ(sentYearQuery(), r.kind > 0) << r.title;
        const std::string sql = countingSql();
        const std::string type = r.builder == &TReportForm::BuildCoachHeadCountStats
                                         || r.builder == &TReportForm::BuildCoachDeclaredStats
                                     ? "a.StaffType=23"
                                     : "a.StaffType=27";
        EXPECT_NE(sql.find(type + r.conditions + " group by"), std::string::npos) << r.title << "\n" << sql;
    }
}

TEST_F(StaffCounts, YearsAndKindsOutOfRangeStopWithTheirMessage)
{
    struct Row {
        StaffCountBuild builder;
        int kind;
        const char* year;
        const char* message;  // nullptr: a table
        const char* title;
    } rows[] = {
        // Years: the newest enabled one, an offset from it, a disabled but
        // configured one, one not configured.
        {&TReportForm::BuildCoachHeadCountStats, 1, "", nullptr, "2024年度截止示范区体育局教练员注册申报人数统计表"},
        {&TReportForm::BuildCoachHeadCountStats, 1, "-1", nullptr, "2023年度截止示范区体育局教练员注册申报人数统计表"},
        {&TReportForm::BuildJudgeHeadCountStats, 1, "2022", nullptr, "2022年度截止示范区体育局裁判员注册申报人数统计表"},
        {&TReportForm::BuildCoachHeadCountStats, 1, "2021", "系统中无此注册年度设置！", nullptr},
        {&TReportForm::BuildJudgeDeclaredStats, 3, "2021", "系统中无此注册年度设置！", nullptr},
        // A kind above 4 reads the year first, and its failure speaks first.
        {&TReportForm::BuildCoachHeadCountStats, 5, "2021", "系统中无此注册年度设置！", nullptr},
        {&TReportForm::BuildCoachDeclaredStats, 5, "2024", "无效的教练注册统计表类别！", nullptr},
        {&TReportForm::BuildJudgeHeadCountStats, 5, "2024", "无效的裁判注册统计表类别！", nullptr},
        {&TReportForm::BuildJudgeDeclaredStats, -1, "2021", "无效的裁判注册统计表类别！", nullptr},
        {&TReportForm::BuildCoachHeadCountStats, -1, "2021", "无效的教练注册统计表类别！", nullptr},
    };
    for (const Row& r : rows) {
        build(r.builder, r.kind, QString::fromUtf8(r.year));
        if (r.message) {
            EXPECT_EQ(message(), stop(r.message)) << r.kind << " " << r.year;
        } else {
            EXPECT_NE(table(), nullptr) << r.title;
            EXPECT_EQ(window->myRVE->ReportTitle, QString::fromUtf8(r.title));
        }
        EXPECT_EQ(sentYearQuery(), r.kind > 0) << r.kind << " " << r.year;
    }
    // No enabled year at all.
    runSql("update Info_EnrollPara_Judge set Enabled = 0 where OrgID = 'SC47';");
    build(&TReportForm::BuildJudgeHeadCountStats, 2, "");
    EXPECT_EQ(message(), stop("系统中尚未设置注册年度！"));
}

TEST_F(StaffCounts, SportAndUnitFiltersFollowTheHostsConditionAndNameTheSubTitle)
{
    const QString extra = " and a.Sport in (select SportName from Info_Staff_Sports where OrgID='SC47')";
    runSql("insert into Info_Staff_Sports (OrgID, StaffID, SportName) values ('SC47', 'C01', '田径');");
    build(&TReportForm::BuildCoachHeadCountStats, 2, "2024", "示范区一中", "田径", extra);
    EXPECT_NE(countingSql().find("a.StaffType=23" + extra.toStdString()
                                 + " and a.EnrollStatus=4 and a.Enrollyear<='2024' and a.Sport='田径' "
                                   "and a.Unit='示范区一中' group by a.Unit order by a.Unit"),
              std::string::npos)
        << countingSql();
    EXPECT_EQ(row(0).value(0), "单位\r人数");
    EXPECT_EQ(row(1).mid(0, 3), QStringList({"示范区一中", "1", "1"}));
    EXPECT_EQ(rows(), 3);
    EXPECT_TRUE(paragraphs().contains("项目：田径  单位：示范区一中  ")) << paragraphs().join('|').toStdString();
    EXPECT_EQ(window->myRVE->ReportTitle, "2024年度截止示范区体育局教练员注册人数（审核通过）统计表_项目：田径__单位：示范区一中__");

    // A unit alone: rows stay sports, the sub-title names only the unit.
    build(&TReportForm::BuildJudgeHeadCountStats, 0, "", "示范区二中");
    EXPECT_EQ(row(0).value(0), "项目\r人数");
    EXPECT_TRUE(paragraphs().contains("  单位：示范区二中  "));
    EXPECT_NE(countingSql().find("a.StaffType=27 and a.Unit='示范区二中' group by f.Sport"), std::string::npos);

    // The sport-by-unit table keeps sports as rows when a sport is given.
    build(&TReportForm::BuildJudgeDeclaredStats, 1, "2024", "", "田径");
    EXPECT_NE(countingSql().find("and f.Sport='田径' group by f.Sport"), std::string::npos) << countingSql();
    EXPECT_EQ(row(1).value(0), "田径");
}

// Values holding quotes and comment marks stay literals, and no request
// asks for whole staff rows.
TEST_F(StaffCounts, QuotedValuesAndNoWholeStaffRows)
{
    runSql("update Info_Staff set Unit = '示范''区--一中', Sport = '田''径--' where OrgID = 'SC47' and StaffID = 'C01';"
           "update Info_Judge_Sports set Sport = '田''径--' where OrgID = 'SC47' and StaffID = 'J01' and Sport = '田径';"
           "update Info_Staff set Unit = '示范''区--一中' where OrgID = 'SC47' and StaffID = 'J01';");
    std::vector<std::string> all;
    build(&TReportForm::BuildCoachHeadCountStats, 0, "", "示范'区--一中", "田'径--");
    EXPECT_NE(countingSql().find("and a.Sport='田''径--' and a.Unit='示范''区--一中' group by"), std::string::npos)
        << countingSql();
    EXPECT_EQ(row(1).value(0), "示范'区--一中");
    EXPECT_EQ(row(1).value(3), "1");  // 国家级教练
    for (const auto& s : sqlSent())
        all.push_back(s);
    build(&TReportForm::BuildJudgeDeclaredStats, 0);
    EXPECT_EQ(row(0).value(1), "示范'区--一中");
    EXPECT_NE(countingSql().find("sum(case when a.Unit='示范''区--一中' then 1 else 0 end) as SumField1"),
              std::string::npos);
    EXPECT_EQ(row(1), QStringList({"", "", "", "", "1", "1"}));  // 韩七 without a judge sport
    for (const auto& s : sqlSent())
        all.push_back(s);
    for (StaffCountBuild b : {&TReportForm::BuildCoachDeclaredStats, &TReportForm::BuildJudgeHeadCountStats}) {
        build(b, 1, "2024");
        for (const auto& s : sqlSent())
            all.push_back(s);
    }
    ASSERT_GE(all.size(), 8u);
    for (const std::string& s : all) {
        EXPECT_EQ(s.find("a.*"), std::string::npos) << s;
        EXPECT_EQ(s.find("FunctionPass"), std::string::npos) << s;
    }
}

TEST_F(StaffCounts, DeclaredTablesHaveAColumnPerUnit)
{
    build(&TReportForm::BuildCoachDeclaredStats, 1, "2024");
    EXPECT_EQ(row(0), QStringList({"项目\r人数", "示范区一中", "示范区二中", "示范区体校", "总计"}));
    EXPECT_EQ(row(1), QStringList({"游泳", "", "1", "1", "2"}));
    EXPECT_EQ(row(2), QStringList({"田径", "2", "1", "1", "4"}));
    EXPECT_EQ(row(3), QStringList({"篮球", "1", "", "", "1"}));
    EXPECT_EQ(row(-1), QStringList({"总计", "3", "2", "2", "7"}));

    // Judges: a unit needs a declared sport registration; 冯一 counts in both sports.
    build(&TReportForm::BuildJudgeDeclaredStats, 1, "2024");
    EXPECT_EQ(row(0), QStringList({"项目\r人数", "示范区一中", "示范区二中", "示范区体校", "总计"}));
    EXPECT_EQ(row(1), QStringList({"游泳", "1", "", "1", "2"}));
    EXPECT_EQ(row(2), QStringList({"田径", "1", "2", "", "3"}));
    EXPECT_EQ(row(3), QStringList({"篮球", "", "", "1", "1"}));
    runSql("update Info_Judge_Sports set EnrollStatus = 0 where OrgID = 'SC47' and StaffID in ('J03', 'J06');");
    build(&TReportForm::BuildJudgeDeclaredStats, 4, "2024");
    EXPECT_EQ(row(0), QStringList({"项目\r人数", "示范区一中", "示范区二中", "总计"}));

    // The unit columns do not follow the year: 示范区体校's coaches of 2023 and
    // 2022 leave its column empty in the 2024 additions.
    build(&TReportForm::BuildCoachDeclaredStats, 3, "2024");
    EXPECT_EQ(row(0), QStringList({"项目\r人数", "示范区一中", "示范区二中", "示范区体校", "总计"}));
    EXPECT_EQ(row(-1), QStringList({"总计", "1", "2", "", "3"}));

    // Kind 1 without a declared coach, although coaches exist; kind 0 lists them.
    runSql("update Info_Staff set EnrollStatus = 0 where OrgID = 'SC47' and StaffType = 23;");
    build(&TReportForm::BuildCoachDeclaredStats, 1, "2024");
    EXPECT_EQ(message(), stop("系统中无注册单位设置！"));
    build(&TReportForm::BuildCoachDeclaredStats, 0);
    EXPECT_EQ(row(-1).value(4), "8");
    runSql("update Info_Judge_Sports set EnrollStatus = 0 where OrgID = 'SC47';");
    build(&TReportForm::BuildJudgeDeclaredStats, 2, "2024");
    EXPECT_EQ(message(), stop("系统中无注册单位设置！"));
}

// A ";" in a unit's name would end its title early and put every later
// count under its neighbour's title: the title shows a full-width "；", the
// counting keeps the name as stored.
TEST_F(StaffCounts, DeclaredTablesKeepAUnitWithASemicolonUnderItsOwnTitle)
{
    runSql("update Info_Staff set Unit = '示范区;一中' where OrgID = 'SC47' and Unit = '示范区一中';");
    build(&TReportForm::BuildCoachDeclaredStats, 1, "2024");
    EXPECT_EQ(row(0), QStringList({"项目\r人数", "示范区；一中", "示范区二中", "示范区体校", "总计"}));
    EXPECT_EQ(row(2), QStringList({"田径", "2", "1", "1", "4"}));
    EXPECT_EQ(row(-1), QStringList({"总计", "3", "2", "2", "7"}));
    EXPECT_NE(countingSql().find("sum(case when a.Unit='示范区;一中' then 1 else 0 end) as SumField1,"),
              std::string::npos)
        << countingSql();
}

// A registration at state 1 is not declared: a unit whose coaches and judges
// are all at state 1 gets no column.
TEST_F(StaffCounts, DeclaredTablesLeaveOutAUnitWithoutADeclaredRegistration)
{
    runSql("insert into Info_Staff (OrgID, StaffID, StaffType, Gender, Unit, Sport, EnrollStatus, EnrollYear) values "
           "('SC47', 'C09', 23, '男', '示范区三中', '田径', 1, '2024'), "
           "('SC47', 'J08', 27, '女', '示范区三中', '田径', 1, '2024');"
           "insert into Info_Judge_Sports (OrgID, StaffID, Sport, JudgeClass, EnrollStatus) values "
           "('SC47', 'J08', '田径', '一级', 1);");
    for (StaffCountBuild builder : {&TReportForm::BuildCoachDeclaredStats, &TReportForm::BuildJudgeDeclaredStats}) {
        build(builder, 1, "2024");
        EXPECT_EQ(row(0), QStringList({"项目\r人数", "示范区一中", "示范区二中", "示范区体校", "总计"}));
    }
}

// 15 and 16 units change the key column; beyond 30 units only the first 30
// get a column, the total still counts every coach, and the note says so.
TEST_F(StaffCounts, DeclaredTablesWidenTheKeyAndSayWhenUnitsAreCut)
{
    auto unitsOf = [this](int n) {
        std::string values;
        for (int i = 1; i <= n; ++i)
            values += std::string(i > 1 ? "," : "") + "('SC48', 'U" + std::to_string(i) + "', 23, '男', '单位"
                      + (i < 10 ? "0" : "") + std::to_string(i) + "', '田径', 4, 2024)";
        runSql("delete from Info_Staff where OrgID = 'SC48';"
               "insert into Info_Staff (OrgID, StaffID, StaffType, Gender, Unit, Sport, EnrollStatus, EnrollYear) "
               "values " + values + ";");
    };
    struct Row {
        int units;
        int columns;
        int keyWidth;
        bool note;
    } rows[] = {{15, 15, 80, false}, {16, 16, 100, false}, {30, 30, 100, false}, {31, 30, 100, true}};
    const QString note = "注：单位超过30个，仅列出前30个单位，其余单位只计入总计。";
    for (const Row& r : rows) {
        unitsOf(r.units);
        build(&TReportForm::BuildCoachDeclaredStats, 0, "", "", "", "", "SC48");
        ASSERT_NE(table(), nullptr) << r.units;
        const QStringList header = row(0);
        EXPECT_EQ(header.size(), r.columns + 2) << r.units;
        EXPECT_EQ(header.value(r.columns), QStringLiteral("单位%1").arg(r.columns, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(row(-1).last(), QString::number(r.units)) << r.units;
        EXPECT_EQ(row(-1).value(1), "1");
        // Widths are shares of the table: the key against a unit column of 60.
        const auto widths = table()->format().columnWidthConstraints();
        EXPECT_EQ(qRound(widths.value(1).rawValue() * 60 / widths.value(2).rawValue()), r.keyWidth) << r.units;
        const QStringList lines = paragraphs();
        EXPECT_EQ(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.trimmed() == note; }), r.note)
            << r.units;
    }
}


// Class queries without an answer give no class columns and no message;
// the counts still come.
TEST_F(StaffCounts, UnansweredClassQueriesLeaveOnlyTheFixedColumns)
{
    server().answerSql(devserver::Role::Org, "as no,", devserver::Reply::error(-1, "busy"));
    build(&TReportForm::BuildJudgeHeadCountStats, 0);
    EXPECT_EQ(row(0), QStringList({"项目\r人数", "男子\r人数", "女子\r人数", "总计"}));
    EXPECT_EQ(row(-1), QStringList({"总计", "5", "3", "8"}));
}
