// The returned, review-result and approved lists on a report window against
// the stand-in: each list's query word for word, its columns, the rows each
// state lets through, the year rules and the returned list's size guard.
#include "RegListTestSupport.h"

#include "RegListFrame.h"

#include <functional>

// An organisation of its own: 2024 is its current year, 2023 a disabled one.
class RegReviewLists : public RegListTest {
protected:
    using Builder = void (TReportForm::*)(const QString&, int, const QString&, const QString&, const QString&,
                                          const QString&);

    // The base fixture is set up first and the rows of RGRR go on top of it. NonLocal_Title is the
    // text both header constants below expect over the non-local column, so the two have to change
    // together. RGRR gets exactly two years, which leaves 2022 as a year without any setting for
    // YearRulesOfEachBuilder.
    void SetUp() override
    {
        RegListTest::SetUp();
        runSql("insert into Info_Org (OrgID, OrgName, NonLocal_Title) values ('RGRR', '审核测试局', '市外户籍');"
               "insert into Info_EnrollPara (EnrollYear, Enabled, OrgID) values ('2024', 1, 'RGRR'), "
               "('2023', 0, 'RGRR');");
    }
    // An athlete of RGRR with every document; a test clears the flags it needs.
    void athlete(const std::string& id, const std::string& name, const std::string& unit, int type, int status,
                 int ftype, int approveBack = 0, const std::string& sport = "田径")
    {
        // Only unit and sport pass through sq(), so id and name must not hold a quote. The ID
        // number takes what follows the first two characters of id: RR01 adds 01, and an id
        // shorter than two characters makes substr throw. Have_Residence_Card is not among the
        // columns, so a test that depends on it sets it through update().
        runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, AthleteType, Status, "
               "fType, Approve_Back, Have_Photo, Have_FingerPrint, Have_IDCard, Have_BoneAge, Have_Agreement1, "
               "Have_SchollCard, Have_Residence_1, Have_Residence_2, fzcsj, fzch) values ('RGRR', '"
               + id + "', '" + name + "', '男', '" + sq(unit) + "', '" + sq(sport) + "', '11010120080115" + id.substr(2)
               + "', " + std::to_string(type) + ", " + std::to_string(status) + ", " + std::to_string(ftype) + ", "
               + std::to_string(approveBack) + ", 1, 1, 1, 1, 1, 1, 1, 1, '2020-03-01', 'Z" + id + "');");
    }
    void update(const std::string& id, const std::string& assignments)
    {
        // The assignments go into the statement as raw SQL, so text values need their own quotes.
        // The WHERE keeps the change to one athlete of RGRR.
        runSql("update tbAthlete_Info set " + assignments + " where OrgID = 'RGRR' and fGlid = '" + id + "';");
    }
    void declare(const std::string& id, int ftype, int opFlag, int declared, int ok, const std::string& spjg = "",
                 const std::string& year = "2024")
    {
        // The year picks the table as well as the EnrollYear value, so a declaration table of that
        // name has to exist. The lists join on OrgID and fGLID alone; a second row for the same
        // athlete in one year's table would list that athlete twice.
        runSql("insert into tbAthlete_Declared_" + year + " (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, "
               "fOK, spjg) values ('RGRR', '" + id + "', '" + year + "', " + std::to_string(ftype) + ", "
               + std::to_string(opFlag) + ", " + std::to_string(declared) + ", " + std::to_string(ok) + ", '" + spjg
               + "');");
    }
    void build(Builder builder, int kind, const QString& year = "", const QString& unit = "",
               const QString& sport = "", const QString& extra = "", const QString& org = "RGRR")
    {
        // Clearing the recorded requests first makes listSql() and countSql() see this run only;
        // otherwise the query of an earlier build in the same test could be found instead. An
        // empty year leaves the choice to the builder, which then reads 2024 for RGRR.
        server().clearRequests();
        window->RunReportBuilder([&] { (window.get()->*builder)(org, kind, year, unit, sport, extra); });
    }

    // The list query is recognised by the start of its select list. The count query starts with a
    // blank and Count(*), so it cannot be taken for it.
    std::string listSql() { return firstSqlStartingWith("select a.fGlid"); }
    std::string countSql()
    {
        // rfind with position 0 tests for a prefix only. The double blank before "from" is part of
        // the text: the count head ends in a blank and the FROM clause starts with one.
        for (const std::string& sql : sqlSent())
            if (sql.rfind(" select Count(*) as Counts  from tbAthlete_Info", 0) == 0)
                return sql;
        // Without a count query the result is empty, so a comparison with the expected text fails
        // and shows that none was sent.
        return {};
    }
    static QStringList expectedColumns(const QString& fields, const QString& headers, const QString& widths)
    {
        // The three texts are parallel lists and the fields decide the length. A header or width
        // missing at the end becomes an empty part through value(), which shows up as a difference
        // instead of reading past the list. The first returned column, for example, becomes
        // "fxm|姓名|56".
        const QStringList f = fields.split(';'), h = headers.split(';'), s = widths.split(';');
        QStringList out;
        for (int i = 0; i < f.size(); ++i)
            out << f[i] + "|" + h.value(i) + "|" + s.value(i);
        return out;
    }
    // The select list the frame composes for these lists.
    QString frameSelect(bool returned, bool permit = false)
    {
        // The expected select list comes from the same frame class the builders use. These tests
        // therefore check that a builder asks for the right set of columns and the right remark,
        // not the SQL text of each column.
        TRegListBuild b(*window, "RGRR", "", "", "", "");
        b.ResidencePermit = permit;
        const QString computed = returned ? b.ComputedColumns(TRegRemarkForm::ReviewWithAgreement)
                                          : b.ComputedColumns();
        return "select " + TRegListBuild::CommonColumns().trimmed() + "," + computed.trimmed();
    }
};

// Seventeen headers in the order of the returned list's fields. The \r inside a header is part of
// the expected text and has to stay.
const char* const kRegReviewReturnedHeaders =
    "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;市外户籍;优秀队;类别;状态;备注";
// Sixteen headers with a closing semicolon, so that each list can append its own last one: the
// review state for the result set, the registration kind for the annual set.
const char* const kRegReviewResultHeadersHead =
    "姓名;单位;项目;性别;注册号;注册\r时间;出生年月;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;市外户籍;优秀队;";

TEST_F(RegReviewLists, EachVariantSendsItsQueryTitleAndColumns)
{
    // RR01 has no declaration and an Approve_Back of 0, so none of the variants below lists it.
    // The title, the columns and the grouping are expected all the same, which shows that they do
    // not depend on rows being found.
    athlete("RR01", "审核A", "审核一队", 11, 4, 0);
    const QString from = " from tbAthlete_Info a left outer join tbAthlete_Declared_2024 b on a.OrgID=b.OrgID and "
                         "a.fGLID=b.fGLID left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid ";
    const QString where = " where a.OrgID='RGRR' and a.AthleteType in (11,12,13) ";
    const QString order = " order by a.fDBDW,a.fCSXM,a.fXM";
    const QString returnedSet = expectedColumns(
        "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark",
        kRegReviewReturnedHeaders, "56;48QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160")
        .join('\n');
    const QString resultSet =
        expectedColumns("fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;"
                        "fsfswhj;yxdbz;spjg",
                        QString(kRegReviewResultHeadersHead) + "申报审核状态",
                        "56;48QKC;64QKC;32C;96C;32C;56C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;140")
            .join('\n');
    const QString annualSet =
        expectedColumns("fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;"
                        "fsfswhj;yxdbz;zclb",
                        QString(kRegReviewResultHeadersHead) + "注册类别",
                        "56;48QKC;64QKC;32C;96C;32C;56C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;40C")
            .join('\n');
    // The columns member is a reference to one of the three strings above, so those strings must
    // stay alive for as long as the table is used.
    struct Case {
        Builder builder;
        int kind;
        const char* title;
        // The returned list tests the athlete record, so it also holds athletes without a
        // declaration. The other two test columns of b, which are null when the left join finds no
        // row, and so drop such athletes.
        const char* conditions;
        const QString& columns;
    } cases[] = {
        {&TReportForm::BuildReturnedList, 0, "青少年运动员首次注册审核退回名单",
         " and a.Status>=2 and Approve_Back>0  and a.ftype=0 ", returnedSet},
        {&TReportForm::BuildReturnedList, 1, "青少年运动员年度确认审核退回名单",
         " and a.Status>=2 and Approve_Back>0  and a.ftype=1 ", returnedSet},
        {&TReportForm::BuildReturnedList, -1, "青少年运动员年度确认审核退回名单",
         " and a.Status>=2 and Approve_Back>0  and a.ftype=1 ", returnedSet},
        {&TReportForm::BuildReviewResultList, 0, "青少年运动员首次注册审核结果清单",
         " and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 ", resultSet},
        {&TReportForm::BuildReviewResultList, 1, "青少年运动员年度确认审核结果清单",
         " and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=1 ", resultSet},
        // A kind the dispatch never passes reads as annual confirmation.
        {&TReportForm::BuildReviewResultList, 2, "青少年运动员年度确认审核结果清单",
         " and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=1 ", resultSet},
        {&TReportForm::BuildApprovedList, 0, "青少年运动员首次注册审核通过名单",
         " and b.OP_Flag=11 and b.fOK<>0  and b.ftype=0 ", resultSet},
        {&TReportForm::BuildApprovedList, 1, "青少年运动员年度确认审核通过名单",
         " and b.OP_Flag=11 and b.fOK<>0  and b.ftype=1 ", resultSet},
        {&TReportForm::BuildApprovedList, 2, "青少年运动员年度注册合格名单",
         " and b.OP_Flag=11 and b.fOK<>0  and b.ftype in (0,1) ", annualSet},
        {&TReportForm::BuildApprovedList, -1, "青少年运动员年度注册合格名单",
         " and b.OP_Flag=11 and b.fOK<>0  and b.ftype in (0,1) ", annualSet},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.title) + " kind " + std::to_string(c.kind);
        build(c.builder, c.kind);
        // The returned list is the one with a remark column here, so it alone expects the frame's
        // review remark in its select list.
        const bool returned = c.builder == &TReportForm::BuildReturnedList;
        // The comparison covers the whole query, blanks included. The doubled blanks in the
        // conditions are therefore significant, and a change of spacing in a builder has to be
        // repeated here.
        EXPECT_EQ(QString::fromStdString(listSql()), frameSelect(returned) + from + where + c.conditions + order)
            << label;
        // Every count, the returned list's included, has the list's own WHERE.
        EXPECT_EQ(QString::fromStdString(countSql()), " select Count(*) as Counts " + from + where + c.conditions)
            << label;
        // The title is put together from the year, "年度", the organisation's name and the list's
        // own text.
        EXPECT_EQ(window->myRVE->TableDefinition.Title, QString("2024年度审核测试局") + c.title) << label;
        EXPECT_EQ(definedColumns().join('\n'), c.columns) << label;
        // With neither unit nor sport chosen the list is divided by unit, in line with the leading
        // a.fDBDW of the sort order.
        EXPECT_EQ(window->myRVE->TableDefinition.GroupFieldCount, 1) << label;
        EXPECT_EQ(window->myRVE->TableDefinition.GroupFields[0], "fDBDW") << label;
    }
}

TEST_F(RegReviewLists, EachListHoldsTheStatesItNames)
{
    athlete("RR01", "审核A", "审核一队", 11, 2, 0, 1);   // returned, no declaration
    athlete("RR02", "审核B", "审核一队", 14, 2, 0, 1);   // not a youth type
    athlete("RR03", "审核C", "审核一队", 12, 1, 0, 1);   // not yet declared
    athlete("RR04", "审核D", "审核一队", 11, 4, 1);      // confirmation passed
    declare("RR04", 1, 11, 1, 1, "审核通过");
    athlete("RR05", "审核E", "审核一队", 11, 3, 0);      // first registration failed
    declare("RR05", 0, 11, 1, 0, "照片不清");
    athlete("RR06", "审核F", "审核一队", 13, 2, 0);      // declared, not reviewed
    declare("RR06", 0, 1, 1, 0);
    athlete("RR07", "审核G", "审核一队", 11, 4, 0);      // first registration passed
    declare("RR07", 0, 11, 1, 1, "审核通过");
    athlete("RR08", "审核H", "审核二队", 12, 4, 0);
    declare("RR08", 0, 11, 1, 1, "审核通过");
    athlete("RR09", "审核I", "审核一队", 11, 2, 1, 4);   // returned confirmation with a declaration
    declare("RR09", 1, 11, 1, 0, "重录指纹");

    struct Case {
        Builder builder;
        int kind;
        QStringList names;
    } cases[] = {
        {&TReportForm::BuildReturnedList, 0, {"审核A"}},
        {&TReportForm::BuildReturnedList, 1, {"审核I"}},
        {&TReportForm::BuildReviewResultList, 0, {"审核E", "审核F", "审核G", "审核H"}},
        {&TReportForm::BuildReviewResultList, 1, {"审核D", "审核I"}},
        {&TReportForm::BuildApprovedList, 0, {"审核G", "审核H"}},
        {&TReportForm::BuildApprovedList, 1, {"审核D"}},
        {&TReportForm::BuildApprovedList, 2, {"审核D", "审核G", "审核H"}},
    };
    // The names are compared in sequence, so the sort order is checked too: 审核H comes last because
    // its unit 审核二队 sorts after 审核一队. The failed 审核E and the unreviewed 审核F appear among the
    // results but not among the approved, since those need OP_Flag=11 and a nonzero fOK.
    for (const Case& c : cases) {
        build(c.builder, c.kind);
        EXPECT_EQ(column(1), c.names) << "kind " << c.kind << " " << listSql();
    }

    // One section per unit under its unit line.
    build(&TReportForm::BuildApprovedList, 0);
    // Of the two approved first registrations 审核G belongs to 审核一队 and 审核H to 审核二队, hence two
    // tables.
    ASSERT_EQ(tables().size(), 2u);
    EXPECT_TRUE(documentParagraphs(document()).contains("审核一队"));
    EXPECT_TRUE(documentParagraphs(document()).contains("审核二队"));

    // Without a declaration row of the year the state is unknown and the
    // kind follows the athlete record.
    build(&TReportForm::BuildReturnedList, 0);
    EXPECT_EQ(cellOf("审核A", "clzt"), "未知状态");
    EXPECT_EQ(cellOf("审核A", "zclb"), "首注");
    build(&TReportForm::BuildReviewResultList, 0);
    EXPECT_EQ(cellOf("审核E", "spjg"), "照片不清");
    build(&TReportForm::BuildApprovedList, 2);
    EXPECT_EQ(cellOf("审核D", "zclb"), "确认");
    EXPECT_EQ(cellOf("审核G", "zclb"), "首注");
}

// The column headed "注册协议" shows the registration agreement in the
// review-result and the approved lists alike, whatever the household pages.
TEST_F(RegReviewLists, AgreementColumnShowsTheAgreementInEveryResultList)
{
    athlete("RR01", "审核A", "审核一队", 11, 4, 0);
    // The two athletes have opposite flags: the first has the agreement and no household page or
    // permit, the second the reverse. A column that read one of the residence flags would get both
    // cells wrong.
    update("RR01", "Have_Agreement1 = 1, Have_Residence_1 = 0, Have_Residence_2 = 0, Have_Residence_Card = 0");
    declare("RR01", 0, 11, 1, 1);
    athlete("RR02", "审核B", "审核一队", 11, 4, 0);
    update("RR02", "Have_Agreement1 = 0, Have_Residence_1 = 1, Have_Residence_2 = 1, Have_Residence_Card = 1");
    declare("RR02", 0, 11, 1, 1);
    struct Case {
        Builder builder;
        int kind;
    } cases[] = {{&TReportForm::BuildReviewResultList, 0}, {&TReportForm::BuildApprovedList, 0},
                 {&TReportForm::BuildApprovedList, 2}};
    for (const Case& c : cases) {
        build(c.builder, c.kind);
        EXPECT_EQ(cellOf("审核A", "residence"), "√") << c.kind;
        // A missing document is written as a blank rather than as nothing, so the cell is trimmed
        // before the comparison.
        EXPECT_EQ(cellOf("审核B", "residence").trimmed(), "") << c.kind;
    }
}

// The review remark with the agreement: a missing photo takes the place of
// the photo-change text, and the household pages are not asked for.
TEST_F(RegReviewLists, ReturnedRemarkNamesTheMissingDocuments)
{
    // An Approve_Back of 2 asks for a changed photo. The remark tests the missing photo first, so
    // with Have_Photo at 0 only "缺相片 " appears. Each part of the remark ends in a blank, which is
    // why the expected text does too.
    athlete("RR01", "审核A", "审核一队", 11, 2, 0, 2);
    update("RR01", "Have_Photo = 0, Have_Agreement1 = 0, Have_Residence_1 = 0, Have_Residence_2 = 0");
    build(&TReportForm::BuildReturnedList, 0);
    EXPECT_EQ(cellOf("审核A", "remark"), "缺相片 缺注册协议 ");

    // An organisation that collects residence permits asks a non-local
    // athlete for one.
    update("RR01", "fSFSWHJ = 1, Have_Residence_Card = 0");
    // The athlete is now non-local without a permit, yet the remark stays the same, because RGRR
    // has no permit title so far.
    build(&TReportForm::BuildReturnedList, 0);
    EXPECT_EQ(cellOf("审核A", "remark"), "缺相片 缺注册协议 ");
    // The row is for athlete type 12 while the athlete has type 11, so the setting counts for the
    // organisation and not for one type.
    runSql("insert into Info_Athlete_Photo_Titles (OrgID, athletetype, photoid, PhotoTitle) values "
           "('RGRR', 12, 9, 'Have_Residence_Card');");
    build(&TReportForm::BuildReturnedList, 0);
    EXPECT_EQ(cellOf("审核A", "remark"), "缺相片 缺注册协议 缺居住证 ");
}

TEST_F(RegReviewLists, YearRulesOfEachBuilder)
{
    // RGRN has a year but no enabled one, so an empty year finds no current year to fall back on.
    runSql("insert into Info_EnrollPara (EnrollYear, Enabled, OrgID) values ('2024', 0, 'RGRN');");
    struct Case {
        Builder builder;
        QString year;
        QString org;
        QString stop;         // the refusal, or empty
        const char* table;    // the declaration table read
    } cases[] = {
        {&TReportForm::BuildReturnedList, "2024", "RGRR", "", "tbAthlete_Declared_2024"},
        {&TReportForm::BuildReturnedList, "2023", "RGRR", "该类报表只能用于当前注册年度！", nullptr},
        {&TReportForm::BuildReturnedList, "", "RGRN", "系统中尚未设置注册年度！", nullptr},
        {&TReportForm::BuildReviewResultList, "2023", "RGRR", "", "tbAthlete_Declared_2023"},
        {&TReportForm::BuildReviewResultList, "2022", "RGRR", "系统中无此注册年度设置！", nullptr},
        {&TReportForm::BuildReviewResultList, "", "RGRN", "系统中尚未设置注册年度！", nullptr},
        {&TReportForm::BuildApprovedList, "2023", "RGRR", "", "tbAthlete_Declared_2023"},
        {&TReportForm::BuildApprovedList, "2022", "RGRR", "系统中无此注册年度设置！", nullptr},
        {&TReportForm::BuildApprovedList, "", "RGRN", "系统中尚未设置注册年度！", nullptr},
    };
    // The returned list accepts the current year only. The other two accept a disabled year such
    // as 2023 as long as it is set up, and refuse 2022, which has no row. A null table marks the
    // rows that expect a refusal.
    for (const Case& c : cases) {
        const std::string label = c.year.toStdString() + " " + c.org.toStdString() + " " + c.stop.toStdString();
        build(c.builder, 1, c.year, "", "", "", c.org);
        if (c.table) {
            EXPECT_NE(listSql().find(c.table), std::string::npos) << label;
            EXPECT_NE(documentParagraphs(document()).value(0), "无法生成报表") << label;
        } else {
            expectStop(c.stop, label);
        }
    }
}

// The count holds the list's own athlete types: athletes of other types
// never make the returned list refuse.
TEST_F(RegReviewLists, ReturnedListGuardCountsTheListedAthletes)
{
    // The recursive query counts from 1 to n and makes one athlete per number, with ids such as
    // RRA00001. Status 2, fType 0 and Approve_Back 1 put each one of a youth type on the returned
    // list of kind 0. The prefix becomes part of a printf format, so it must not hold a percent
    // sign.
    auto many = [&](const std::string& prefix, int n, int type) {
        runSql("with recursive n(i) as (select 1 union all select i + 1 from n where i < " + std::to_string(n)
               + ") insert into tbAthlete_Info (OrgID, fGlid, fXM, fDBDW, fCSXM, AthleteType, Status, fType, "
                 "Approve_Back) select 'RGRR', printf('" + prefix + "%05d', i), printf('量%05d', i), '审核一队', "
                 "'田径', " + std::to_string(type) + ", 2, 0, 1 from n;");
    };
    many("RRA", 5000, 11);
    // These 50 would bring the total to 5050, so a count without the type condition would refuse
    // the list.
    many("RRX", 50, 14);
    build(&TReportForm::BuildReturnedList, 0);
    ASSERT_EQ(tables().size(), 1u) << documentParagraphs(document()).join('|').toStdString();
    // The 5000 athletes and one header row.
    EXPECT_EQ(tables()[0]->rows(), 5001);

    // One athlete more gives 5001, the first number refused. Its type is 12, so the types of the
    // list are counted together.
    many("RRB", 1, 12);
    build(&TReportForm::BuildReturnedList, 0);
    expectStop("数据量太大，请选择单位或项目查询！", "5001");
    // The sport still matches all 5001 athletes. It is the presence of a unit or a sport that
    // lifts the guard, not a smaller result.
    build(&TReportForm::BuildReturnedList, 0, "", "", "田径");
    EXPECT_EQ(tables().size(), 1u) << "with a sport";
    build(&TReportForm::BuildReturnedList, 0, "", "审核一队");
    EXPECT_EQ(tables().size(), 1u) << "with a unit";
}

TEST_F(RegReviewLists, UnitAndSportWithQuotesNarrowTheList)
{
    athlete("RR01", "审核A", "审核'一队", 11, 4, 0, 0, "田'径");
    declare("RR01", 0, 11, 1, 1);
    athlete("RR02", "审核B", "审核二队", 11, 4, 0);
    declare("RR02", 0, 11, 1, 1);
    build(&TReportForm::BuildApprovedList, 0, "", "审核'一队", "田'径", " and a.fXB='男'");
    // The caller's condition comes straight after the type condition, then the state and the kind,
    // and unit and sport last. In the literals each quote is doubled, so 审核'一队 is sent as 审核''一队.
    EXPECT_NE(listSql().find(" where a.OrgID='RGRR' and a.AthleteType in (11,12,13)  and a.fXB='男' and "
                             "b.OP_Flag=11 and b.fOK<>0  and b.ftype=0  and a.fDBDW='审核''一队' and "
                             "a.fCSXM='田''径' order by a.fDBDW,a.fCSXM,a.fXM"),
              std::string::npos)
        << listSql();
    EXPECT_EQ(column(1), QStringList({"审核A"}));
    // The sub-title is text for the reader and shows the quotes undoubled.
    EXPECT_EQ(window->myRVE->TableDefinition.Subtitle, "单位：审核'一队  项目：田'径  ");
    // With both a unit and a sport chosen there is nothing left to divide the list by.
    EXPECT_EQ(window->myRVE->TableDefinition.GroupFieldCount, 0);
}
