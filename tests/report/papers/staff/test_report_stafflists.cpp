// The coach and judge lists on a report window against the stand-in: the
// layouts with their fields, headers and computed columns, the class pages,
// the year and school checks, the order of the condition pieces and the
// sub-titles, and values that must not change what the SQL does.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QDate>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTextDocument>

#include <map>

// A list organisation of its own, so the demo's page tests keep their counts.
class StaffLists : public ReportWindowTest {
protected:
    // The base SetUp runs first because the lines after it use the window it leaves ready. The
    // rows added here are the ground for each test: one organisation, one enabled year (2024) for
    // judges and one for coaches, and one school whose team 田径 belongs to the group 田径中心.
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        window->SetUserIdentity("DEMO01", "13800000001", "S0001", "F0001");
        // The 2024 rows are what an empty year argument resolves to, hence titles such as
        // 2024年度列表市体育局注册裁判员名单. Tests of the stop messages set Enabled to 0 on these same rows, so
        // a second enabled year added here would change their outcome.
        runSql("insert into Info_Org (OrgID, OrgName, APP_Server_Address, APP_Server_Port, ParentOrgID) values "
               "('SLT01', '列表市体育局', '127.0.0.1', '6819', 'DEMO01');"
               "insert into Info_EnrollPara_Judge (EnrollYear, Enabled, OrgID) values ('2024', 1, 'SLT01');"
               "insert into Info_EnrollPara_Coach (EnrollYear, Enabled, OrgID) values ('2024', 1, 'SLT01');"
               "insert into School_Info_School (SchoolID, SchoolName, OrgID) values ('SLS01', '列表体校', 'SLT01');"
               "insert into School_Info_Master_Group (schoolid, GroupID, groupname) values ('SLS01', 'G1', '田径中心');"
               "insert into School_Info_Master_Group_Team (schoolid, GroupID, TeamName) values ('SLS01', 'G1', '田径');");
    }
    // A judge of SLT01 with one sports row per (sport, class, state).
    void addJudge(const std::string& id, const std::string& name, const std::string& unit,
                  std::initializer_list<std::tuple<const char*, const char*, int>> sports,
                  const std::string& staffClass = "一级")
    {
        // Values are pasted straight into the SQL, so a caller must double any quote itself. The
        // dates differ on purpose in year and precision: SavedTime 2023-04-12 gives InfoYear 2023
        // while EnrollYear is 2024, so a column reading the wrong field shows. StaffType 27 is
        // what the judge lists filter on. The class stored here belongs to the person and is
        // separate from the class of each sport below.
        runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, Gender, birthday, IDCard, GraduateTime, "
               "TeacherAge, SavedTime, JudgeClass, EnrollYear, Department, Height, Weight, ShirtSize, PantsSize, "
               "ShoeSize, Mobile, FunctionPass) values ('SLT01', '"
               + id + "', '" + name + "', 27, '" + unit
               + "', '男', '1983-06-15', '110101198306150014', '2005-07-01', '2006-09-01 00:00:00', "
                 "'2023-04-12 15:10:00', '"
               + staffClass + "', '2024', '一中', '176', '70', 'L', 'XL', '42', '13900000001', 'SECRET-PASS');");
        // An empty list adds no sports row at all. The card number is built from the id alone, so
        // a judge's sports all carry the same one, such as C-J1.
        for (const auto& [sport, cls, state] : sports)
            runSql("insert into Info_Judge_Sports (OrgID, StaffID, Sport, JudgeClass, EnrollStatus, JudgeCardNo, "
                   "JudgeCardDate) values ('SLT01', '"
                   + id + "', '" + sport + "', '" + cls + "', " + std::to_string(state) + ", 'C-" + id
                   + "', '2019-05-01');");
    }
    // Sport, school and state sit on the staff row itself here, so one coach gives one list row,
    // while a judge gives one for each sport. The year goes into EnrollYear only.
    void addCoach(const std::string& id, const std::string& name, const std::string& unit, const std::string& sport,
                  int state, const std::string& school = "", const std::string& year = "2024")
    {
        // SavedTime is fixed in 2024, so InfoYear reads 2024 even for a coach added with year
        // 2022. IDCard is blank to show that the masked number then stays blank too. Quotes in the
        // arguments must arrive doubled, as for judges.
        runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, Sport, OrgSchoolID, Gender, birthday, "
               "IDCard, GraduateTime, TeacherAge, SavedTime, EnrollYear, EnrollStatus, Duty, Professional, Education, "
               "Major, School, Mobile, FunctionPass) values ('SLT01', '"
               + id + "', '" + name + "', 23, '" + unit + "', '" + sport + "', '" + school
               + "', '女', '1990-09-09', '', '2012-07-01', '2012-09-01', '2024-01-05 10:00:00', '" + year + "', "
               + std::to_string(state) + ", '教练', '中级教练', '大学本科', '运动训练', '体育学院', '13900000002', "
               "'SECRET-PASS');");
    }
    // Runs one judge list and leaves its document and its requests for the checks. Kinds run from
    // 0 to 4; an empty year lets kinds 1 to 3 take the enabled one, and kind 4 stops unless a
    // sport is given.
    void judgeList(int kind, const QString& year = "", const QString& unit = "", const QString& sport = "",
                   const QString& extra = "", const QString& org = "SLT01")
    {
        // The recorded requests are dropped before the run, so listSql, askedYearTable and sqlSent
        // speak of this list alone. A test that wants the SQL of several lists must copy it after
        // each run.
        server().clearRequests();
        window->RunReportBuilder([&] { window->BuildJudgeLists(org, kind, year, unit, sport, extra); });
    }
    // The coach counterpart, with kinds 0 to 2 and a school as well. A given school is looked up
    // before the year, and it replaces the unit as a condition.
    void coachList(int kind, const QString& year = "", const QString& unit = "", const QString& sport = "",
                   const QString& school = "", const QString& extra = "", const QString& org = "SLT01")
    {
        server().clearRequests();
        window->RunReportBuilder([&] { window->BuildCoachLists(org, kind, year, unit, sport, school, extra); });
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    std::vector<QTextTable*> tables() const { return documentTables(document()); }
    // A row of the first table (the row-number column left out), joined by "|".
    QString row(int r, int table = 0) const
    {
        const auto t = tables();
        // A table that is not there gives an empty string, so a check on it fails with a plain
        // comparison instead of reading past the end.
        if (static_cast<int>(t.size()) <= table)
            return {};
        QStringList cells;
        for (int c = 1; c < t[table]->columns(); ++c)
            cells << cellText(t[table], r, c);
        return cells.join(QLatin1Char('|'));
    }
    // The header row is taken off, so 0 means a table with headers only and -1 means no such
    // table. Data rows are therefore numbered from 1 when passed to row.
    int dataRows(int table = 0) const
    {
        const auto t = tables();
        return static_cast<int>(t.size()) > table ? t[table]->rows() - 1 : -1;
    }
    // The list query: the last query sent.
    const devserver::RecordedRequest* listRequest()
    {
        // Static, because the local list of requests dies with this call while the returned
        // pointer must live on. The next call overwrites it, so a pointer kept from before then
        // shows the newer request.
        static devserver::RecordedRequest last;
        const auto sent = server().requests("APP_Open_Sql");
        if (sent.empty())
            return nullptr;
        last = sent.back();
        return &last;
    }
    std::string listSql()
    {
        const auto* r = listRequest();
        return r ? r->sqlText : std::string();
    }
    // A plain text search through every statement of the last run, used to prove that the year was
    // or was not looked up.
    bool askedYearTable(const char* table)
    {
        for (const std::string& sql : sqlSent())
            if (sql.find(table) != std::string::npos)
                return true;
        return false;
    }
    // A stopped report has no table and opens with the fixed heading followed by the reason. Only
    // the first two paragraphs are compared, and a shorter document simply fails the comparison.
    void expectStop(const QString& message, const std::string& where)
    {
        EXPECT_TRUE(tables().empty()) << where;
        EXPECT_EQ(documentParagraphs(document()).mid(0, 2), QStringList({"无法生成报表", message})) << where;
    }
    // The list query run again for columns no layout shows.
    JsonValue rerun(const QString& fields)
    {
        // The list's own SQL is fetched while the arguments are evaluated, before the new query
        // goes out. Only the field list changes, so this shows what the statement selects beyond
        // the columns of the layout.
        const JsonValue* rows = window->myRVE->OpenSqlRows(fields, QString::fromStdString(listSql()));
        return rows ? *rows : JsonValue();
    }
};

// Runs each of the five judge layouts once and compares the fields asked for, the visible headers,
// the row count and the titles.
TEST_F(StaffLists, JudgeLayoutsSendTheirFieldsAndShowTheirHeaders)
{
    // One sport is at state 4 and one at state 2, which explains the expected counts: kinds 0 and
    // 1 show both rows, kinds 2 and 3 only the one at state 4.
    addJudge("J1", "甲裁判", "一中", {{"田径", "国家级", 4}, {"游泳", "一级", 2}});
    // Kind 4 lists duties instead of sports, so it needs a resume row and a score for the year. No
    // Info_Judge_Score row is added, and the duty is still expected to be listed.
    runSql("insert into Info_Judge_Resume (OrgID, StaffID, GameName, SportEnroll, DutyDays, DutyScore, Score, "
           "EnrollYear, GameClassID, DutyID, DutyStartDate, DutyEndDate) values "
           "('SLT01', 'J1', '列表赛', '田径', '2', '3', '6', '2024', 1, 1, '2024-05-01', '2024-05-02');"
           "insert into Info_Judge_Score_EnrollYear (OrgID, SportEnroll, StaffID, EnrollYear, Score, Sport, "
           "EnrollStatus) values ('SLT01', '田径', 'J1', '2024', '6', '田径', 4);");
    // For kind 3 the sent fields are one longer than the headers: ClassJudge is fetched to split
    // the list into tables and has no column of its own.
    struct Case {
        int kind;
        const char* title;
        const char* titles;  // the field list as sent, group fields added
        const char* headers;
        int rows;
    } cases[] = {
        {0, "列表市体育局裁判员名单",
         "JudgeSport;unit;EnrollYear;InfoYear;Name;gender;birthMonth;ClassJudge;JudgeCardNo1;JudgeCardDate1;Height;"
         "Weight;ShirtSize;PantsSize;ShoeSize;Mobile;StatusRemark",
         "项目;单位;注册年份;资料年份;姓名;性别;出生年月;裁判等级;裁判证书;证书时间;身高;体重;上衣;裤子;鞋子;电话;备注", 2},
        {1, "2024年度列表市体育局注册裁判员名单",
         "JudgeSport;unit;EnrollYear;InfoYear;Name;gender;birthMonth;ClassJudge;JudgeCardNo1;JudgeCardDate1;Height;"
         "Weight;ShirtSize;PantsSize;ShoeSize;Mobile;StatusRemark",
         "项目;单位;注册年份;资料年份;姓名;性别;出生年月;裁判等级;裁判证书;证书时间;身高;体重;上衣;裤子;鞋子;电话;备注", 2},
        {2, "2024年度列表市体育局注册裁判员名单",
         "JudgeSport;unit;EnrollYear;Name;gender;birthMonth;ClassJudge;JudgeCardNo1;JudgeCardMonth;Department;"
         "ShirtSize;PantsSize;ShoeSize;Mobile;IDCard",
         "项目;单位;注册\r年份;姓名;性别;出生\r年月;裁判等级;裁判证书;证书\r时间;工作单位;上衣;裤子;鞋子;电话;身份证号", 1},
        {3, "列表市体育局裁判员登记分类名单",
         "JudgeSport;unit;EnrollYear;Name;gender;birthMonth;JudgeCardNo1;JudgeCardMonth;Department;Height;Weight;"
         "ShirtSize;PantsSize;ShoeSize;Mobile;ClassJudge",
         "项目;单位;注册\r年份;姓名;性别;出生\r年月;裁判证书;证书\r时间;工作单位;身高\r(CM);体重\r(KG);上衣;裤子;鞋子;电话",
         1},
        {4, "列表市体育局裁判员执裁简历清单",
         "Unit;Name;TotalScore;EnrollYear;TScoreYear;GameName;DutyName;DutyTime;DutyDays;DutyScore;Score",
         "单位;姓名;个人\r总分;年度;年度\r积分;赛事名称;执裁岗位;执裁时间;执裁\r天数;每天\r计分;合计\r积分", 1},
    };
    for (const Case& c : cases) {
        judgeList(c.kind, "", "", c.kind == 4 ? "田径" : "");
        const auto* request = listRequest();
        ASSERT_TRUE(request) << c.kind;
        // The field list goes out in lower case, so the expected one is lowered before comparing.
        EXPECT_EQ(request->value("titles"), QString::fromUtf8(c.titles).toLower().toStdString()) << c.kind;
        const auto t = tables();
        ASSERT_FALSE(t.empty()) << c.kind << " " << listSql();
        QStringList headers;
        // Column 0 holds the row number and is checked by itself below, so the headers are
        // gathered from column 1.
        for (int col = 1; col < t[0]->columns(); ++col)
            headers << cellText(t[0], 0, col);
        EXPECT_EQ(headers.join(';'), QString::fromUtf8(c.headers)) << c.kind;
        EXPECT_EQ(cellText(t[0], 0, 0), "序号") << c.kind;
        EXPECT_EQ(dataRows(), c.rows) << c.kind;
        EXPECT_EQ(documentParagraphs(document()).value(0), QString::fromUtf8(c.title)) << c.kind;
        // The report title takes the sport from the sub-title, while the first paragraph stays the
        // bare title. Only kind 4 is run with a sport here, so only it gets the suffix.
        EXPECT_EQ(window->myRVE->ReportTitle, QString::fromUtf8(c.title) + (c.kind == 4 ? "_项目：田径" : ""))
            << c.kind;
        EXPECT_EQ(window->myRVE->PageOrientation, 1) << c.kind;
    }
}

// Checks the values derived in the SQL, using one sport for each state from 0 to 5. States 1 and 5
// have no wording of their own and must read 未知状态.
TEST_F(StaffLists, JudgeComputedColumns)
{
    addJudge("J1", "甲裁判", "一中",
             {{"田径", "国家级", 0}, {"游泳", "一级", 2}, {"射击", "二级", 3}, {"篮球", "三级", 4}, {"足球", "", 1},
              {"排球", "", 5}});
    // This judge has no sports row, yet kind 0 must still list him, with an empty sport and the
    // unknown state. His blank IDCard serves the masking check further down.
    runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, IDCard, JudgeClass) values "
           "('SLT01', 'J2', '乙裁判', 27, '二中', '', '一级');");
    judgeList(0);
    // Sport order: 射击 排球 田径 游泳 篮球 足球 in code-point order; J2 without a sport comes first.
    std::map<QString, QString> remarkBySport;
    for (int r = 1; r <= dataRows(); ++r) {
        const QStringList cells = row(r).split('|');
        // Sports are distinct in this data, so the sport can be the key; J2 lands under the empty
        // string. Indexes count from the first column after the row number, which makes 0 the
        // sport and 16 the remark.
        remarkBySport[cells.value(0)] = cells.value(16);
        if (cells.value(4) == "甲裁判") {
            EXPECT_EQ(cells.value(1), "一中");
            EXPECT_EQ(cells.value(2), "2024");        // EnrollYear
            EXPECT_EQ(cells.value(3), "2023");        // InfoYear
            EXPECT_EQ(cells.value(6), "1983-06");     // birthMonth
            EXPECT_EQ(cells.value(8), "C-J1");        // JudgeCardNo1
            EXPECT_EQ(cells.value(9), "2019-05-01");  // JudgeCardDate1
            EXPECT_EQ(cells.value(15), "13900000001");
        }
    }
    const std::map<QString, QString> remarks{{"田径", "未申报"},  {"游泳", "申报待审"}, {"射击", "审核驳回"},
                                             {"篮球", "注册成功"}, {"足球", "未知状态"}, {"排球", "未知状态"},
                                             {"", "未知状态"}};
    // Comparing whole maps also catches a sport that is missing or one too many, which checks on
    // single keys would not.
    EXPECT_EQ(remarkBySport, remarks);

    // The columns no layout shows are still selected.
    const JsonValue rows = rerun("Name;IDCardNo1;graduateYear;masterYear;JudgeEnrollStatus");
    std::map<std::string, std::string> masked;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString name = window->myRVE->RowText(&rows, static_cast<int>(i), "Name");
        masked[name.toStdString()] = window->myRVE->RowText(&rows, static_cast<int>(i), "IDCardNo1").toStdString();
        if (name == "甲裁判") {
            // Each derived date keeps a different part: 2005-07-01 becomes 2005 and 2006-09-01
            // becomes 2006-09.
            EXPECT_EQ(window->myRVE->RowText(&rows, static_cast<int>(i), "graduateYear"), "2005");
            EXPECT_EQ(window->myRVE->RowText(&rows, static_cast<int>(i), "masterYear"), "2006-09");
        }
    }
    // The first ten characters stay and the last eight become asterisks, so 110101198306150014
    // turns into 1101011983********. A blank number must not turn into asterisks.
    EXPECT_EQ(masked["甲裁判"], "1101011983********");
    EXPECT_EQ(masked["乙裁判"], "");

    // Layout B: the card's year and the full identity number.
    judgeList(2);
    // Of the six sports only 篮球 is at state 4, so kind 2 shows a single row.
    ASSERT_EQ(dataRows(), 1);
    const QStringList cells = row(1).split('|');
    EXPECT_EQ(cells.value(0), "篮球");
    // Despite its name, JudgeCardMonth gives the year alone here: 2019-05-01 becomes 2019.
    EXPECT_EQ(cells.value(8), "2019");
    EXPECT_EQ(cells.value(9), "一中");
    EXPECT_EQ(cells.value(14), "110101198306150014");
}

TEST_F(StaffLists, JudgeStatesByKind)
{
    addJudge("J1", "甲裁判", "一中", {{"田径", "一级", 0}, {"游泳", "一级", 2}, {"射击", "一级", 3}, {"篮球", "一级", 4}});
    // Pairs of kind and expected rows for states 0, 2, 3 and 4. Kind 0 takes all four, kind 1
    // those from 2 upwards, and kinds 2 and 3 only state 4.
    const std::pair<int, int> cases[] = {{0, 4}, {1, 3}, {2, 1}, {3, 1}};
    for (const auto& [kind, rows] : cases) {
        judgeList(kind);
        EXPECT_EQ(dataRows(), rows) << kind;
    }
}

TEST_F(StaffLists, ClassRankGivesOneTablePerClassOnItsOwnPage)
{
    // Names run against the ranks, so the order shows the rank decides.
    addJudge("J1", "甲", "一中", {{"田径", "三级裁判", 4}});
    // This judge appears in two tables, because the tables follow the class of the sport and not
    // that of the person.
    addJudge("J2", "乙", "一中", {{"田径", "国家一级", 4}, {"游泳", "国际级", 4}});
    addJudge("J3", "丙", "一中", {{"田径", "未评级", 4}, {"游泳", "二级", 4}});
    // The 国际级 entry is at state 2 and must be filtered out; otherwise the first table would hold
    // two rows instead of one.
    addJudge("J4", "丁", "一中", {{"田径", "一级", 4}, {"游泳", "国际级", 2}});
    // The filter looks at the trimmed class on the staff row, so two blanks count as none. The
    // sport's own class 国家级 does not save the row, and no seventh table with that heading may
    // appear.
    addJudge("J5", "戊", "一中", {{"田径", "国家级", 4}}, "  ");  // no class on the record: left out
    judgeList(3, "", "一中");
    const auto t = tables();
    ASSERT_EQ(t.size(), 6u) << listSql();
    QStringList headings;
    const QStringList paragraphs = documentParagraphs(document());
    // Headings are known by the tab between class and unit. The bare 国际级 is accepted as well, so a
    // heading that lost its unit part is collected and then fails the comparison.
    for (const QString& p : paragraphs)
        if (p.contains('\t') || p == "国际级")
            headings << p;
    const QStringList classes{"国际级", "国家一级", "一级", "二级", "三级裁判", "未评级"};
    QStringList expected;
    for (const QString& c : classes)
        expected << c + "\t单位：一中";
    EXPECT_EQ(headings, expected);
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_EQ(dataRows(static_cast<int>(i)), 1) << i;
    EXPECT_EQ(row(1, 0).split('|').value(3), "乙");
    EXPECT_EQ(row(1, 5).split('|').value(3), "丙");
    int breaks = 0;
    for (const QTextBlock& block : documentBlocks(document()))
        breaks += (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ? 1 : 0;
    // Six tables need five breaks: the first stays on the page of the title and each later one
    // starts a new page.
    EXPECT_EQ(breaks, 5);
    EXPECT_NE(listSql().find("ltrim(rtrim(a.JudgeClass))<>''"), std::string::npos);

    // Exported, each class stands on a page of its own under the title.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The export writes to a temporary folder that is removed when the test ends, so no files are
    // left behind.
    window->myRVE->WorkFolder = folder.path();
    window->myRVE->ExportPdfFile();
    ASSERT_EQ(window->myRVE->ExportStatus, 9);
    EXPECT_TRUE(window->myRVE->ResultFilePath.startsWith(folder.path() + "/"));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(window->myRVE->ResultFilePath), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 6);
    for (int p = 0; p < 6; ++p) {
        // Line ends are removed because text wrapped in the PDF would otherwise be split and a
        // title or class not found.
        const QString text = pdf.getAllText(p).text().remove('\r').remove('\n');
        EXPECT_TRUE(text.contains("列表市体育局裁判员登记分类名单")) << p;
        EXPECT_TRUE(text.contains(classes[p])) << p << text.toStdString();
    }
}

TEST_F(StaffLists, JudgeYearOnlyForKindsOneToThree)
{
    // Disabling the only year row leaves nothing to fall back on, so an empty year has to stop the
    // kinds that need one.
    runSql("update Info_EnrollPara_Judge set Enabled = 0 where OrgID = 'SLT01';");
    addJudge("J1", "甲裁判", "一中", {{"田径", "一级", 4}});
    struct Case {
        int kind;
        const char* year;
        // Two messages are told apart: empty or malformed years (abc, -1) report that no year is
        // set, while a well-formed year without a row (2023) reports that this year is unknown.
        // Kinds 0 and 4 ignore the year, so even abc gives the list.
        const char* stop;  // nullptr: the list
    } cases[] = {
        {0, "abc", nullptr},
        {0, "1999", nullptr},
        {4, "2023", nullptr},
        {1, "abc", "系统中尚未设置注册年度！"},
        {2, "", "系统中尚未设置注册年度！"},
        {3, "-1", "系统中尚未设置注册年度！"},
        {2, "2023", "系统中无此注册年度设置！"},
        {3, "2023", "系统中无此注册年度设置！"},
    };
    for (const Case& c : cases) {
        // Kind 4 gets a sport, since without one it would stop for a reason that has nothing to do
        // with the year.
        judgeList(c.kind, c.year, "", c.kind == 4 ? "田径" : "");
        const std::string where = std::to_string(c.kind) + " " + c.year;
        // The year table must be asked for kinds 1 to 3 even when the given year is malformed, and
        // never for the other two.
        EXPECT_EQ(askedYearTable("Info_EnrollPara_Judge"), c.kind >= 1 && c.kind <= 3) << where;
        if (c.stop)
            expectStop(QString::fromUtf8(c.stop), where);
        else
            EXPECT_NE(documentParagraphs(document()).value(0), "无法生成报表") << where;
    }
    // A given year's row counts enabled or not; kind 3 keeps it out of its title.
    runSql("insert into Info_EnrollPara_Judge (EnrollYear, Enabled, OrgID) values ('2023', 0, 'SLT01');");
    judgeList(2, "2023");
    EXPECT_EQ(window->myRVE->ReportTitle, "2023年度列表市体育局注册裁判员名单");
    // The year is still checked for this kind, but the title is the same as without one.
    judgeList(3, "2023");
    EXPECT_EQ(window->myRVE->ReportTitle, "列表市体育局裁判员登记分类名单");
}

TEST_F(StaffLists, DutyResumeNeedsOneSportAndReadsTheScores)
{
    judgeList(4, "", "一中", "", "", "DEMO01");
    expectStop("只能查询单一项目的执裁简历！", "no sport");
    // Exactly one statement may have gone out, the one for the organisation, so the missing sport
    // stops the report before any list query.
    ASSERT_EQ(sqlSent().size(), 1u);
    EXPECT_NE(sqlSent()[0].find("Info_Org"), std::string::npos);

    // The demo judge's two duties, the newer year first.
    judgeList(4, "", "", "田径", "", "DEMO01");
    ASSERT_EQ(dataRows(), 2) << listSql();
    // The figures hang together: 3 days at 4.0 give 12.0, the second duty's 3 days at 2.0 give
    // 6.0, and the total is 18. In the next row unit, name and total are blank because it is the
    // same judge.
    EXPECT_EQ(row(1), "示范市第一中学|罗志刚|18|2024|12|示范市第一届运动会田径比赛【市级比赛】|裁判长|2024-06-01至2024-06-03|3|4.0|12.0");
    EXPECT_EQ(row(2), "|||2023|6|示范市中学生运动会【市级比赛】|裁判长|2023-05-10至2023-05-12|3|2.0|6.0");
    EXPECT_EQ(documentParagraphs(document()).value(1), "项目：田径");

    // Scores with decimals turn into whole numbers.
    runSql("update Info_Judge_Score set Score = '18.7' where OrgID = 'DEMO01' and StaffID = 'S0301' and "
           "SportEnroll = '田径'; update Info_Judge_Score_EnrollYear set Score = '12.0' where OrgID = 'DEMO01' and "
           "StaffID = 'S0301' and EnrollYear = '2024';");
    judgeList(4, "", "", "田径", "", "DEMO01");
    // Decimals are cut off and not rounded: 18.7 shows as 18, and 12.0 as 12. The three cells
    // taken are the total, the year and the year's score.
    EXPECT_EQ(row(1).split('|').mid(2, 3).join('|'), "18|2024|12");
}

TEST_F(StaffLists, JudgeConditionPiecesAndSubtitles)
{
    // The blanks at both ends matter, since the pieces are joined as they are with nothing put
    // between them.
    const std::string extra = " and a.Name<>'无名' ";
    // The place of the state condition depends on the kind: first for 1 and 2, last for 3 and 4,
    // absent for 0. A unit of one blank counts as given and is not trimmed. Blanks in the
    // sub-titles are part of the comparison. No staff are added, as only the SQL text and the
    // sub-title are checked.
    struct Case {
        int kind;
        const char* unit;
        const char* sport;
        std::vector<const char*> pieces;  // after the fixed conditions, in order
        const char* subtitle;
    } cases[] = {
        {0, "一中", "田径", {" and f.Sport='田径' ", " and a.Unit='一中' "}, "项目：田径  单位：一中  "},
        {0, "一中", "", {" and a.Unit='一中' "}, "  单位：一中  "},
        {0, " ", "", {" and a.Unit=' ' "}, "  单位：   "},
        {1, "一中", "田径", {" and f.EnrollStatus>=2 ", " and f.Sport='田径' ", " and a.Unit='一中' "},
         "项目：田径  单位：一中  "},
        {2, "", "田径", {" and f.EnrollStatus=4 ", " and f.Sport='田径' "}, "项目：田径"},
        {3, "一中", "田径", {" and f.Sport='田径' ", " and a.Unit='一中' ", " and f.EnrollStatus=4 "},
         "项目：田径  单位：一中  "},
        {4, "一中", "田径", {" and f.Sport='田径' ", " and a.Unit='一中' ", " and f.EnrollStatus=4 "},
         "项目：田径  单位：一中  "},
        {4, "", "田径", {" and f.Sport='田径' ", " and f.EnrollStatus=4 "}, "项目：田径"},
    };
    for (const Case& c : cases) {
        judgeList(c.kind, "", c.unit, c.sport, QString::fromStdString(extra));
        const std::string sql = listSql();
        const std::string where = std::to_string(c.kind) + " " + c.unit + " " + c.sport + ": " + sql;
        // Kind 4 starts from the resume side, so its sport appears twice, here and again among the
        // pieces. Kind 3 adds the test that drops judges without a class.
        const std::string fixed = c.kind == 4 ? "where b.orgID='SLT01' and b.SportEnroll='田径' "
                                  : c.kind == 3
                                      ? "where a.OrgID='SLT01' and ltrim(rtrim(a.JudgeClass))<>'' and a.StaffType=27 "
                                      : "where a.OrgID='SLT01' and a.StaffType=27 ";
        std::string expected = fixed + extra;
        for (const char* p : c.pieces)
            expected += p;
        // Ending the search text with the order clause proves that no further condition follows
        // the last piece.
        EXPECT_NE(sql.find(expected + " order by "), std::string::npos) << where;
        EXPECT_EQ(window->myRVE->TableDefinition.Subtitle, QString::fromUtf8(c.subtitle)) << where;
    }
}

TEST_F(StaffLists, CoachLayoutsTitlesAndConditions)
{
    // The three coaches differ in state, unit, school and year: kind 0 counts all three, kind 1
    // the two at state 2 or higher. C2 is of 2022 and is still counted under a 2024 title.
    addCoach("C1", "甲教练", "一中", "田径", 2, "SLS01");
    addCoach("C2", "乙教练", "二中", "游泳", 4, "", "2022");
    addCoach("C3", "丙教练", "一中", "田径", 0);
    // Three layouts are expected: this one for kinds 1 and 2, the school one for kind 0 with a
    // school, and the organisation one for kind 0 without. The school layout has no unit column.
    const char* const registration =
        "Sport;unit;EnrollYear;InfoYear;Name;gender;birthMonth;masterYear;Duty;Professional;Education;Major;"
        "GraduateYear;Mobile;School;StatusRemark";
    const char* const school =
        "Sport;Name;gender;birthMonth;masterYear;Duty;Professional;Education;Major;GraduateYear;Mobile;School";
    const char* const organisation =
        "Sport;unit;Name;gender;birthMonth;masterYear;Duty;Professional;Education;Major;GraduateYear;Mobile;School";
    const std::string extra = " and a.Name<>'无名' ";
    // Where a school is given, the unit passed along must leave no condition. The third case asks
    // for 二中 with SLS01 and still finds C1 of 一中. The last case finds nobody, as the only coach of
    // 游泳 has no school.
    struct Case {
        int kind;
        const char* unit;
        const char* sport;
        const char* school;
        const char* title;
        const char* fields;
        const char* headers;
        std::vector<const char*> pieces;
        const char* subtitle;
        int rows;
    } cases[] = {
        {0, "", "", "", "列表市体育局教练员名单", organisation,
         "队伍;单位;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;毕业学校", {}, "", 3},
        {0, "一中", "田径", "", "列表市体育局教练员名单", organisation,
         "队伍;单位;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;毕业学校",
         {" and a.Sport='田径' ", " and a.Unit='一中' "}, "  项目：田径  单位：一中", 2},
        {0, "二中", "", "SLS01", "列表体校教练员名单", school,
         "队伍;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;毕业学校",
         {" and a.OrgSchoolID='SLS01' "}, "", 1},
        {1, "", "", "", "2024年度列表市体育局注册教练员名单", registration,
         "注册项目;注册单位;注册年份;资料年份;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;"
         "毕业学校;注册状态",
         {" and a.EnrollStatus>=2 "}, "", 2},
        {2, "二中", "游泳", "SLS01", "2024年度列表体校注册教练员名单", registration,
         "注册项目;注册单位;注册年份;资料年份;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;"
         "毕业学校;注册状态",
         {" and a.EnrollStatus=4 ", " and a.OrgSchoolID='SLS01' ", " and a.Sport='游泳' "}, "  项目：游泳  ", 0},
    };
    for (const Case& c : cases) {
        coachList(c.kind, "", c.unit, c.sport, c.school, QString::fromStdString(extra));
        const std::string sql = listSql();
        const std::string where = std::to_string(c.kind) + " " + c.unit + " " + c.school + ": " + sql;
        std::string expected = "where a.OrgID='SLT01' and a.StaffType=23 " + extra;
        for (const char* p : c.pieces)
            expected += p;
        EXPECT_NE(sql.find(expected + " order by a.Sport,a.unit,a.Name"), std::string::npos) << where;
        EXPECT_EQ(listRequest()->value("titles"), QString::fromUtf8(c.fields).toLower().toStdString()) << where;
        EXPECT_EQ(window->myRVE->TableDefinition.Subtitle, QString::fromUtf8(c.subtitle)) << where;
        EXPECT_EQ(window->myRVE->TableDefinition.Title, QString::fromUtf8(c.title)) << where;
        // The header checks below read the first table, so an empty result is checked by its
        // message and the rest is skipped.
        if (c.rows == 0) {
            EXPECT_TRUE(documentParagraphs(document()).contains("无查询数据! ")) << where;
            continue;
        }
        // This has to be an ASSERT: without a table the count is -1, and the test must end before
        // tables()[0] is read.
        ASSERT_EQ(dataRows(), c.rows) << where;
        QStringList headers;
        for (int col = 1; col < tables()[0]->columns(); ++col)
            headers << cellText(tables()[0], 0, col);
        EXPECT_EQ(headers.join(';'), QString::fromUtf8(c.headers)) << where;
    }

    // The registration list: every year's declared coaches, their states and dates.
    coachList(1);
    // 甲教练 is in row 2 because the list is sorted by sport and 游泳 comes before 田径 here.
    EXPECT_EQ(row(2), "田径|一中|2024|2024|甲教练|女|1990-09|2012-09|教练|中级教练|大学本科|运动训练|2012|13900000002|"
                      "体育学院|申报待审");
    EXPECT_EQ(row(1).split('|').value(2), "2022");
    EXPECT_EQ(row(1).split('|').value(15), "注册成功");
    const JsonValue rows = rerun("Name;IDCardNo1;SchoolName;groupname;graduateYear");
    ASSERT_EQ(rows.size(), 2u);
    // Result rows count from 0, without a header, so index 1 is the coach shown in table row 2.
    EXPECT_EQ(window->myRVE->RowText(&rows, 1, "SchoolName"), "列表体校");
    // The group comes from the school's team of the same name as the sport. The coach without a
    // school falls back to the sport itself, 游泳.
    EXPECT_EQ(window->myRVE->RowText(&rows, 1, "groupname"), "田径中心");
    EXPECT_EQ(window->myRVE->RowText(&rows, 0, "groupname"), "游泳");
    EXPECT_EQ(window->myRVE->RowText(&rows, 0, "IDCardNo1"), "");
}

TEST_F(StaffLists, CoachSchoolCheckComesBeforeTheYear)
{
    // With no enabled year, a kind 1 list has two reasons to stop when the school is unknown too,
    // so the message shows which check runs first.
    runSql("update Info_EnrollPara_Coach set Enabled = 0 where OrgID = 'SLT01';");
    struct Case {
        int kind;
        const char* year;
        const char* school;
        const char* stop;
        // False for the unknown school even with kind 1, because the report stops before it
        // reaches the year table. Kind 0 never asks for the year.
        bool yearAsked;
    } cases[] = {
        {1, "", "NOPE", "传入的体校参数未设置！", false},
        {0, "", "NOPE", "传入的体校参数未设置！", false},
        {1, "", "SLS01", "系统中尚未设置注册年度！", true},
        {2, "", "", "系统中尚未设置注册年度！", true},
        {1, "2023", "", "系统中无此注册年度设置！", true},
        {0, "2023", "", nullptr, false},
    };
    for (const Case& c : cases) {
        coachList(c.kind, c.year, "", "", c.school);
        const std::string where = std::to_string(c.kind) + " " + c.year + " " + c.school;
        EXPECT_EQ(askedYearTable("Info_EnrollPara_Coach"), c.yearAsked) << where;
        if (c.stop)
            expectStop(QString::fromUtf8(c.stop), where);
        else
            EXPECT_NE(documentParagraphs(document()).value(0), "无法生成报表") << where;
    }
    coachList(0, "", "", "", "SLS01");
    // The school lookup is the second statement sent. It is compared as text, so a changed column
    // list or order shows up here.
    EXPECT_NE(sqlSent()[1].find("select SchoolName,Unit,RegStartDate,RegEndDate,ApproveFlag as AdminMode from "
                                "School..Info_School a where a.OrgID='SLT01' and a.SchoolID='SLS01'"),
              std::string::npos)
        << sqlSent()[1];
    // A given year titles the list but filters nothing.
    runSql("insert into Info_EnrollPara_Coach (EnrollYear, Enabled, OrgID) values ('2023', 1, 'SLT01');");
    // The coach is of 2021 and the list is asked for 2023; the one row expected shows that the
    // year touches only the title.
    addCoach("C1", "甲教练", "一中", "田径", 2, "", "2021");
    coachList(1, "2023");
    EXPECT_EQ(window->myRVE->ReportTitle, "2023年度列表市体育局注册教练员名单");
    EXPECT_EQ(dataRows(), 1);
}

TEST_F(StaffLists, ValuesStayLiteralsAndNoWholeStaffRowIsAsked)
{
    // The quotes are doubled here because the helpers paste them into SQL, so the stored unit is
    // 一中'-- with one quote. The lists below receive that same single-quoted form.
    addJudge("J1", "甲裁判", "一中''--", {{"田''--径", "一级", 4}});
    addCoach("C1", "甲教练", "一中''--", "田''--径", 4);
    judgeList(2, "", "一中'--", "田'--径");
    // The quote must come out doubled in the statement. Otherwise it would end the literal and the
    // two dashes would turn the rest of the line into a comment. The row found next shows that the
    // value still matches what is stored.
    EXPECT_NE(listSql().find(" and f.Sport='田''--径'  and a.Unit='一中''--' "), std::string::npos) << listSql();
    EXPECT_EQ(dataRows(), 1);
    coachList(2, "", "一中'--", "田'--径");
    EXPECT_NE(listSql().find(" and a.Sport='田''--径'  and a.Unit='一中''--' "), std::string::npos) << listSql();
    EXPECT_EQ(dataRows(), 1);
    coachList(0, "", "", "", "x'--");
    expectStop("传入的体校参数未设置！", "school");
    // The lookup with the doubled quote is the last statement sent, so no list query follows a
    // school that is not found.
    EXPECT_NE(sqlSent().back().find("a.SchoolID='x''--'"), std::string::npos);

    // A unit holding a path gives a bare document title.
    judgeList(0, "", "a/../b");
    EXPECT_FALSE(window->myRVE->ReportTitle.contains('/')) << window->myRVE->ReportTitle.toStdString();

    // Gathers the SQL of eleven runs: five judge kinds and three coach kinds, the latter with and
    // without a school. The copy is taken after each run because the next one clears the record.
    std::vector<std::string> sent;
    for (int kind = 0; kind <= 4; ++kind) {
        judgeList(kind, "", "", "田径");
        for (const auto& s : sqlSent())
            sent.push_back(s);
    }
    for (int kind = 0; kind <= 2; ++kind)
        for (const char* school : {"", "SLS01"}) {
            coachList(kind, "", "", "", school);
            for (const auto& s : sqlSent())
                sent.push_back(s);
        }
    for (const std::string& sql : sent) {
        // Selecting a.* would bring along every staff column, FunctionPass included, so both the
        // wildcard and the name in any letter case are ruled out.
        EXPECT_EQ(sql.find("a.*"), std::string::npos) << sql;
        EXPECT_EQ(QString::fromStdString(sql).indexOf("FunctionPass", 0, Qt::CaseInsensitive), -1) << sql;
    }
}

// Every list of the demo organisation runs on the demo seed and exports.
TEST_F(StaffLists, DemoListsExportAsPdf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    window->myRVE->WorkFolder = folder.path();
    // Each case gives one list, its title and a value to look for. For coach lists only the school
    // is passed on; the sport is used by judge lists.
    struct Case {
        bool judge;
        int kind;
        const char* sport;
        const char* school;
        const char* title;
        const char* cell;  // a value the demo rows put on the first page
    } cases[] = {
        {true, 0, "", "", "示范市体育局裁判员名单", "未知状态"},
        {true, 1, "", "", "年度示范市体育局注册裁判员名单", "申报待审"},
        {true, 2, "", "", "年度示范市体育局注册裁判员名单", "110101198306150014"},
        {true, 3, "", "", "示范市体育局裁判员登记分类名单", "国家级"},
        {true, 4, "田径", "", "示范市体育局裁判员执裁简历清单", "示范市第一届运动会田径比赛【市级比赛】"},
        {false, 0, "", "", "示范市体育局教练员名单", "北京体育大学"},
        {false, 0, "", "SCH01", "示范市体育运动学校教练员名单", "国家教练"},
        {false, 1, "", "", "年度示范市体育局注册教练员名单", "审核驳回"},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(c.judge ? "judge " : "coach ") + std::to_string(c.kind);
        if (c.judge)
            judgeList(c.kind, "", "", c.sport, "", "DEMO01");
        else
            coachList(c.kind, "", "", "", c.school, "", "DEMO01");
        // Stops here with the SQL in the message when a list came out without a table, before
        // anything is exported.
        ASSERT_FALSE(tables().empty()) << where << " " << listSql();
        window->myRVE->ExportPdfFile();
        ASSERT_EQ(window->myRVE->ExportStatus, 9) << where;
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(window->myRVE->ResultFilePath), QPdfDocument::Error::None) << where;
        // Only the first page is read, so title and value must both stand there. Line ends are
        // removed so that wrapped text is still found.
        const QString page = pdf.getAllText(0).text().remove('\r').remove('\n');
        // The registered lists are of the demo's year, the year of the day.
        const QString title = QString::fromUtf8(c.title);
        // Titles in the table that begin with 年度 lack their year, which is put in front at run
        // time; the others are compared as they stand.
        EXPECT_TRUE(page.contains(title.startsWith(QString::fromUtf8("年度")) ? QDate::currentDate().toString("yyyy") + title : title))
            << where;
        EXPECT_TRUE(page.contains(QString::fromUtf8(c.cell))) << where << " " << page.toStdString();
    }
}
