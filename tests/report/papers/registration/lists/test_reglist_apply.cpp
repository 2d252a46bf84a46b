// The application lists on a report window against the stand-in: each
// list's query word for word for every kind, its columns, the application
// states and change columns, the scoring labels and the year rules.
#include "RegListTestSupport.h"

#include "DeploySettings.h"
#include "RegListFrame.h"

// An organisation of its own: 2024 is its current year, 2023 a disabled one.
class RegApplyLists : public RegListTest {
protected:
    using Builder = void (TReportForm::*)(const QString&, int, const QString&, const QString&, const QString&,
                                          const QString&);

    void SetUp() override
    {
        RegListTest::SetUp();
        runSql("insert into Info_Org (OrgID, OrgName, NonLocal_Title) values ('RGRA', '申请测试局', '');"
               "insert into Info_EnrollPara (EnrollYear, Enabled, OrgID) values ('2024', 1, 'RGRA'), "
               "('2023', 0, 'RGRA');");
    }
    // Inserts one athlete row whose fixed values the cell checks read back: fXYJFDW 原双计单位, fXYQX
    // 2025-12-31, fJLJZSJ 2025-06-30 and fJFBL 50. The default type 11 is inside the lists' filter
    // (11,12,13).
    void athlete(const std::string& id, const std::string& name, const std::string& unit,
                 const std::string& sport = "田径", int type = 11)
    {
        // Unit and sport pass through sq(), so they may hold a quote; id and name go in as they
        // are and must not.
        runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, AthleteType, Status, fType, "
               "fXYJFDW, fXYQX, fJLJZSJ, fJFBL) values ('RGRA', '"
               + id + "', '" + name + "', '女', '" + sq(unit) + "', '" + sq(sport) + "', " + std::to_string(type)
               + ", 4, 0, '原双计单位', '2025-12-31', '2025-06-30', '50');");
    }
    // A declaration of the year with a change application.
    void apply(const std::string& id, int changeType, int state, const std::string& oldValue,
               const std::string& newValue, int ftype = 0, const std::string& year = "2024")
    {
        // The year picks the table as well as filling EnrollYear, so "2023" lands in
        // tbAthlete_Declared_2023. OP_Flag 11 and fDeclared 1 meet the list filter, which leaves
        // the state to decide: fChangeDeclared must be at least 2. fCSXMOld and fCSXMNew carry
        // sports for change type 0 and units for types 1 and 7.
        runSql("insert into tbAthlete_Declared_" + year + " (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, "
               "fOK, fChangeType, fChangeDeclared, fCSXMOld, fCSXMNew) values ('RGRA', '" + id + "', '" + year
               + "', " + std::to_string(ftype) + ", 11, 1, 1, " + std::to_string(changeType) + ", "
               + std::to_string(state) + ", '" + sq(oldValue) + "', '" + sq(newValue) + "');");
    }
    void build(Builder builder, int kind, const QString& year = "", const QString& unit = "",
               const QString& sport = "", const QString& extra = "", const QString& org = "RGRA")
    {
        // Requests of earlier builds must go first: listSql() returns the first match, so a second
        // build in the same test would otherwise be checked against the first one's query.
        server().clearRequests();
        // The organisation comes last here so that it can default, but the builder takes it first.
        window->RunReportBuilder([&] { (window.get()->*builder)(org, kind, year, unit, sport, extra); });
    }

    // Gives an empty string when no list query was sent, so a find() on it fails the check instead
    // of reading out of range.
    std::string listSql() { return firstSqlStartingWith("select a.fGlid"); }
    // Zips three parallel semicolon lists into the form definedColumns() gives, one column per
    // line: fxm, 姓名 and 56 become "fxm|姓名|56". The letters after a width must keep that function's
    // order, Q, K, B and then C or R, as in 64QKC or 32BC.
    static QString expectedColumns(const QString& fields, const QString& headers, const QString& widths)
    {
        const QStringList f = fields.split(';'), h = headers.split(';'), s = widths.split(';');
        EXPECT_EQ(f.size(), h.size()) << fields.toStdString();
        EXPECT_EQ(f.size(), s.size()) << fields.toStdString();
        QStringList out;
        // value() yields an empty string past the end, so a list that is too short shows up as a
        // failed comparison and not as a bad index.
        for (int i = 0; i < f.size(); ++i)
            out << f[i] + "|" + h.value(i) + "|" + s.value(i);
        return out.join('\n');
    }
    // Takes the leading columns from TRegListBuild itself, so the word for word comparison pins
    // the text that the application lists add after them. Both parts are trimmed because the query
    // joins them with a bare comma.
    QString frameSelect()
    {
        TRegListBuild b(*window, "RGRA", "", "", "", "");
        return "select " + TRegListBuild::CommonColumns().trimmed() + "," + b.ComputedColumns().trimmed();
    }
};

// Starts with a comma because it is appended straight to frameSelect(). For 田径 to 游泳, EventNew is
// "(田径)" at state 4 and "游泳" at states 2 and 3. State 3 reads as rejected, 4 and above as
// approved, and the rest as waiting.
const char* const kRegApplyChangeColumns =
    ",b.fCSXMOld,b.fCSXMNew,case when b.fChangeDeclared>=4 then '('+b.fCSXMOld+')' when b.fChangeDeclared in "
    "(2,3) then b.fCSXMNew else ' ' end as EventNew,case when b.fChangeDeclared>=4 then '审核通过' when "
    "b.fChangeDeclared=3 then '审核否决' else '待审核' end as ChangeStatus,case a.fSFYXD when 1 then '★' when 2 "
    "then '☆' when 3 then '◎' else ' ' end as YXDBZ";
// Unit and end date depend on state and change type together: an approved 7 reads fXYJFDW and
// fXYQX, an approved 1 reads fDBDW and fJLJZSJ, and an undecided or rejected one shows the
// requested unit with no date. The alias ScoreType holds the label, so the raw code is kept as
// ScoreType1.
const char* const kRegApplyScoringColumns =
    ",a.ScoreType as ScoreType1,case when b.fChangeDeclared>=4 and b.fChangeType=7 then a.fXYJFDW when "
    "b.fChangeDeclared>=4 and b.fChangeType=1 then a.fDBDW when b.fChangeType in (7,1) then b.fCSXMNew else "
    "a.fXYJFDW end as fXYJFDW,case when b.fChangeDeclared>=4 and b.fChangeType=7 then a.fXYQX when "
    "b.fChangeDeclared>=4 and b.fChangeType=1 then a.fJLJZSJ else '' end as fXYQX,case a.ScoreType when 0 then "
    "'正常计分' when 1 then '省队市办' when 2 then '项目示范基地' when 3 then '交流双计' when 4 then '地区双计' when 5 "
    "then '协议计分' when 7 then '联合培养计分' else '未知类别' end as ScoreType,a.fJFBL";

// Every kind lists both registration kinds: 112 and 156 (2 and -1) give one
// list, and so do the kinds the dispatch never passes.
TEST_F(RegApplyLists, EachListSendsOneQueryForEveryKindWithItsColumns)
{
    // The label for score type 4 inside the query comes from this setting, so it has to be fixed
    // before the text can be compared.
    DeploySettings::Override("Report", "RegionalScoreLabel", "");
    athlete("RA01", "申请A", "申请一队");
    apply("RA01", 0, 2, "田径", "游泳");
    // The doubled blanks are part of the compared text. The conditions on b drop athletes without
    // a declaration although the join is a left one. %1 takes the change type.
    const QString tail = " from tbAthlete_Info a left outer join tbAthlete_Declared_2024 b on (a.OrgID=b.OrgID and "
                         "a.fGLID=b.fGLID) left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid "
                         " where a.OrgID='RGRA' and a.AthleteType in (11,12,13) "
                         " and b.OP_Flag>=1 and b.fDeclared=1  and b.fChangeDeclared>=2  and b.fChangeType=%1"
                         " and b.ftype in (0,1)  order by a.fDBDW,a.fCSXM,a.fXM";
    struct Case {
        Builder builder;
        int changeType;
        bool scoring;
        const char* title;
        QString columns;
    } cases[] = {
        {&TReportForm::BuildTransferApplicationList, 0, false, "青少年运动员申请转项名单",
         expectedColumns("fxm;fxb;fDBDW;fCSXMOld;fCSXMNew;ChangeStatus;zcsj;fgl;IDCardNo;qx;fSFSWHJ;YXDBZ;fXTXMC",
                         "姓名;性别;单位;原项目;申请转项;审核状态;注册\r时间;参赛\r年龄;身份证号;身份证\r有效期;外地户籍;"
                         "优秀队;就读学校",
                         "56;32C;64QKC;64C;56C;60C;56C;32C;120C;50C;32BC;32C;160")},
        {&TReportForm::BuildExchangeApplicationList, 1, true, "青少年运动员申请交流名单",
         expectedColumns(
             "fxm;fxb;fCSXM;fCSXMOld;fXYJFDW;fXYQX;ChangeStatus;zcsj;fgl;IDCardNo;qx;fSFSWHJ;YXDBZ;fXTXMC",
             "姓名;性别;项目;原单位;交流单位;截止时间;审核状态;注册\r时间;参赛\r年龄;身份证号;身份证\r有效期;外地户籍;"
             "优秀队;就读学校",
             "56;32C;64QKC;64C;80C;48C;60C;56C;32C;120C;50C;32BC;32C;160")},
        {&TReportForm::BuildDoubleScoringApplicationList, 7, true, "青少年运动员申请双计分名单",
         expectedColumns("fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fXYJFDW;fXYQX;ScoreType;fJFBL;ChangeStatus;"
                         "fSFSWHJ;YXDBZ;fXTXMC",
                         "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;双计分单位;截止时间;计分类别;计分比例\r(%);"
                         "审核状态;外地户籍;优秀队;就读学校",
                         "56;64QKC;64QKC;32C;96C;32C;56C;140C;80C;48C;80C;32C;60C;32BC;32C;160")},
    };
    for (const Case& c : cases) {
        // arg() applies to the tail alone, so a percent sign in the select columns would be left
        // as it is.
        const QString golden = frameSelect() + kRegApplyChangeColumns
                               + (c.scoring ? kRegApplyScoringColumns : "") + tail.arg(c.changeType);
        for (int kind : {2, -1, 0, 1}) {
            const std::string label = std::string(c.title) + " kind " + std::to_string(kind);
            build(c.builder, kind);
            EXPECT_EQ(QString::fromStdString(listSql()), golden) << label;
            // The title is the year, the organisation's name and the list's own title run
            // together, as in 2024年度申请测试局青少年运动员申请转项名单.
            EXPECT_EQ(window->myRVE->TableDefinition.Title, QString("2024年度申请测试局") + c.title) << label;
            EXPECT_EQ(definedColumns().join('\n'), c.columns) << label;
            EXPECT_EQ(window->myRVE->TableDefinition.GroupFieldCount, 0) << label;
            // No size guard: the list query is the only one after the year.
            for (const std::string& sql : sqlSent())
                EXPECT_EQ(sql.find("Count(*)"), std::string::npos) << label << sql;
        }
    }
}

TEST_F(RegApplyLists, StatesAndChangeColumnsOfEachList)
{
    athlete("RA01", "申请A", "申请一队");
    apply("RA01", 0, 2, "田径", "游泳");
    athlete("RA02", "申请B", "申请一队");
    apply("RA02", 0, 3, "田径", "篮球");
    // Registration type 1, unlike the other rows, so the transfer list has to show both types
    // together.
    athlete("RA03", "申请C", "申请一队");
    apply("RA03", 0, 4, "田径", "游泳", 1);
    athlete("RA04", "申请D", "申请一队");  // no application declared
    apply("RA04", 0, 1, "田径", "游泳");
    athlete("RA05", "申请E", "申请一队", "田径", 14);  // not a youth type
    apply("RA05", 0, 2, "田径", "游泳");
    athlete("RA06", "申请F", "申请二队");
    apply("RA06", 1, 4, "申请一队", "申请二队");
    athlete("RA07", "申请G", "申请一队");
    apply("RA07", 1, 2, "申请一队", "申请三队");
    athlete("RA08", "申请H", "申请一队");
    apply("RA08", 7, 4, "", "新双计单位");
    athlete("RA09", "申请I", "申请一队");
    apply("RA09", 7, 3, "", "新双计单位");

    build(&TReportForm::BuildTransferApplicationList, 2);
    // The unit and sport are equal here, so the name decides the order. D is missing because its
    // state 1 is below 2, E because type 14 is outside the filter, and the rest because of their
    // change type.
    EXPECT_EQ(names(), QStringList({"申请A", "申请B", "申请C"}));
    EXPECT_EQ(cellOf("申请A", "ChangeStatus"), "待审核");
    EXPECT_EQ(cellOf("申请B", "ChangeStatus"), "审核否决");
    EXPECT_EQ(cellOf("申请C", "ChangeStatus"), "审核通过");
    EXPECT_EQ(cellOf("申请B", "fCSXMNew"), "篮球");

    // An approved exchange shows the present unit and the exchange's end;
    // one waiting shows the unit applied for and no end.
    build(&TReportForm::BuildExchangeApplicationList, -1);
    // G comes before F because the unit sorts ahead of the name: G is still in 申请一队, F in 申请二队.
    EXPECT_EQ(names(), QStringList({"申请G", "申请F"}));
    EXPECT_EQ(cellOf("申请F", "fXYJFDW"), "申请二队");
    EXPECT_EQ(cellOf("申请F", "fXYQX"), "2025-06-30");
    EXPECT_EQ(cellOf("申请G", "fXYJFDW"), "申请三队");
    EXPECT_EQ(cellOf("申请G", "fXYQX"), "");

    build(&TReportForm::BuildDoubleScoringApplicationList, 2);
    EXPECT_EQ(names(), QStringList({"申请H", "申请I"}));
    EXPECT_EQ(cellOf("申请H", "fXYJFDW"), "原双计单位");
    EXPECT_EQ(cellOf("申请H", "fXYQX"), "2025-12-31");
    EXPECT_EQ(cellOf("申请I", "fXYJFDW"), "新双计单位");
    EXPECT_EQ(cellOf("申请I", "fXYQX"), "");
    EXPECT_EQ(cellOf("申请I", "ChangeStatus"), "审核否决");
    EXPECT_EQ(cellOf("申请H", "fJFBL"), "50");

    // The extra condition heads the filter (codes 158 and 159).
    runSql("update tbAthlete_Declared_2024 set fCSXMNew = '田径项目示范基地' where OrgID = 'RGRA' and fGLID = 'RA09';");
    // The condition is SQL text with its own leading " and ". It lands between the athlete type
    // filter and the declaration filter, which the search below pins.
    build(&TReportForm::BuildDoubleScoringApplicationList, -1, "", "", "", " and b.fCSXMNew like '%项目示范%'");
    EXPECT_EQ(names(), QStringList({"申请I"}));
    EXPECT_NE(listSql().find("(11,12,13)  and b.fCSXMNew like '%项目示范%' and b.OP_Flag>=1"), std::string::npos)
        << listSql();
    // The opposite condition gives the other half: H's new value does not contain 项目示范.
    build(&TReportForm::BuildDoubleScoringApplicationList, -1, "", "", "", " and b.fCSXMNew not like '%项目示范%'");
    EXPECT_EQ(names(), QStringList({"申请H"}));
}

TEST_F(RegApplyLists, ScoringLabelsOfEveryType)
{
    // The score is text because it goes unquoted into the update, which lets "null" become SQL
    // NULL. NULL matches no branch of the case, so it gets the same label as 6 and 8.
    struct Case {
        const char* score;  // as stored
        const char* label;
    } cases[] = {
        {"0", "正常计分"}, {"1", "省队市办"},     {"2", "项目示范基地"}, {"3", "交流双计"},
        {"4", "地区双计"}, {"5", "协议计分"},     {"6", "未知类别"},     {"7", "联合培养计分"},
        {"8", "未知类别"}, {"null", "未知类别"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Ids run from RA10 to RA19 in case order, so score 4 is RA14 and score 5 is RA15.
        const std::string id = "RA" + std::to_string(10 + n++);
        athlete(id, "计分" + id, "申请一队");
        runSql("update tbAthlete_Info set ScoreType = " + std::string(c.score) + " where OrgID = 'RGRA' and fGlid = '"
               + id + "';");
        // Change type 7 with state 2 puts the athlete on the double scoring list.
        apply(id, 7, 2, "", "新双计单位");
    }
    DeploySettings::Override("Report", "RegionalScoreLabel", "");
    build(&TReportForm::BuildDoubleScoringApplicationList, 2);
    // Counting starts again so that the names are rebuilt in the order in which they were seeded.
    n = 0;
    for (const Case& c : cases) {
        const QString name = QString::fromStdString("计分RA" + std::to_string(10 + n++));
        EXPECT_EQ(cellOf(name, "ScoreType"), c.label) << c.score;
    }
    // A deployment names its own region; the text is quoted into the SQL.
    DeploySettings::Override("Report", "RegionalScoreLabel", "示范'市双计");
    // The label is written into the query, so a changed setting shows after a new build. Type 4
    // takes the new text with its quote intact, while type 5 keeps its own.
    build(&TReportForm::BuildDoubleScoringApplicationList, 2);
    EXPECT_EQ(cellOf("计分RA14", "ScoreType"), "示范'市双计");
    EXPECT_EQ(cellOf("计分RA15", "ScoreType"), "协议计分");
}

TEST_F(RegApplyLists, ConfiguredYearRules)
{
    athlete("RA01", "申请A", "申请一队");
    apply("RA01", 0, 2, "田径", "游泳", 0, "2023");
    // This organisation has a year but none enabled, so a build without a given year finds no
    // current one.
    runSql("insert into Info_EnrollPara (EnrollYear, Enabled, OrgID) values ('2024', 0, 'RGRN');");
    // A null table marks a case that must be refused with the text in stop; otherwise the query
    // must name the table.
    struct Case {
        QString year;
        QString org;
        QString stop;
        const char* table;
    } cases[] = {
        {"2023", "RGRA", "", "tbAthlete_Declared_2023"},  // configured, not enabled
        {"-1", "RGRA", "", "tbAthlete_Declared_2023"},
        {"1999", "RGRA", "", "tbAthlete_Declared_2024"},
        {"2019", "RGRA", "系统中无此注册年度设置！", nullptr},
        {"", "RGRN", "系统中尚未设置注册年度！", nullptr},
    };
    // With 2024 current, -1 reads the year before it and 1999 reads the current one. 2019 is
    // refused because it is not configured, while 2023 is accepted though disabled.
    for (const Case& c : cases) {
        const std::string label = c.year.toStdString() + " " + c.org.toStdString();
        for (Builder builder : {&TReportForm::BuildTransferApplicationList, &TReportForm::BuildExchangeApplicationList,
                                &TReportForm::BuildDoubleScoringApplicationList}) {
            build(builder, 2, c.year, "", "", "", c.org);
            if (c.table)
                EXPECT_NE(listSql().find(c.table), std::string::npos) << label;
            else
                expectStop(c.stop, label);
        }
    }
    // The athlete's one declaration is in the 2023 table, so finding the name shows that the rows
    // come from there too.
    build(&TReportForm::BuildTransferApplicationList, 2, "2023");
    EXPECT_EQ(names(), QStringList({"申请A"}));
}

TEST_F(RegApplyLists, UnitAndSportWithQuotesNarrowTheList)
{
    athlete("RA01", "申请A", "申请'一队", "田'径");
    apply("RA01", 0, 2, "田'径", "游泳");
    athlete("RA02", "申请B", "申请二队");
    apply("RA02", 0, 2, "田径", "游泳");
    // The second athlete differs in both unit and sport and must drop out.
    build(&TReportForm::BuildTransferApplicationList, 2, "", "申请'一队", "田'径");
    // Both values are doubled at the quote in the query and follow the registration type filter,
    // unit first.
    EXPECT_NE(listSql().find(" and b.ftype in (0,1)  and a.fDBDW='申请''一队' and a.fCSXM='田''径' order by"),
              std::string::npos)
        << listSql();
    EXPECT_EQ(names(), QStringList({"申请A"}));
    // The subtitle shows the values with single quotes, as passed in, and each part ends in two
    // blanks.
    EXPECT_EQ(window->myRVE->TableDefinition.Subtitle, "单位：申请'一队  项目：田'径  ");
}
