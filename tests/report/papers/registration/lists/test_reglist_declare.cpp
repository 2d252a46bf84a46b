// The pending-review, declaration-summary and incomplete lists on a report
// window against the stand-in: their filters, columns and sections, the
// summary's operator rules, the refusals in their order, the size guard and
// values that must not change what the SQL does.
#include "RegListTestSupport.h"
#include "RegListFrame.h"

#include <QTextDocument>

#include <set>

namespace {
const char* const kRegDeclareOrg = "RGRD";
}  // namespace

// An organisation of its own: the current year 2024, the older enabled year
// 2023 and the configured but disabled 2022, two units and two sports.
class RegDeclareLists : public RegListTest {
protected:
    void SetUp() override
    {
        RegListTest::SetUp();
        runSql("insert into Info_Org (OrgID, OrgName, APP_Server_Address, APP_Server_Port, ParentOrgID, "
               "NonLocal_Title) values ('RGRD', '申报测试市', '127.0.0.1', '6819', 'DEMO01', '市外户籍'),"
               "('RGRD1', '空年度市', '127.0.0.1', '6819', 'DEMO01', '');"
               "insert into Info_EnrollPara (EnrollYear, Enabled, OrgID) values ('2024', 1, 'RGRD'), "
               "('2023', 1, 'RGRD'), ('2022', 0, 'RGRD'), ('2024', 0, 'RGRD1');"
               "insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare) values "
               "('RGRD', 'RD20A', '甲', 20, 'RD一中', ''),"
               "('RGRD', 'RD20B', '乙', 20, 'RD一中', 'RD初中部'),"
               "('RGRD', 'RD34A', '丙', 34, 'RD一中', ''),"
               "('RGRD', 'RD34B', '丁', 34, 'RD一中', 'RD初中部'),"
               "('RGRD', 'RD22', '戊', 22, 'RD二中', ''),"
               "('RGRD', 'RDQ', '己', 20, 'RD''三中', 'RD''部'),"
               "('RGRD', 'RDX', '庚', 'x', 'RD一中', ''),"
               "('RGRD', 'RDF', '辛', '20.5', 'RD一中', ''),"
               "('RGRD1', 'RD22', '壬', 22, '', '');");
        as("RD22");
    }
    void as(const QString& staffId) { window->SetUserIdentity(kRegDeclareOrg, "U1", staffId, "F1"); }

    // One athlete of RGRD: complete documents unless the overrides say otherwise.
    struct Athlete {
        const char* id;
        const char* name;
        const char* unit;
        const char* sport;
        int status = 2;
        int type = 0;
        const char* more = "";  // ", column = value" pieces for the update
    };
    static std::string text(const char* value) { return QString::fromUtf8(value).replace("'", "''").toStdString(); }
    void add(const Athlete& a, const char* unit2 = "''")
    {
        runSql(std::string("insert into tbAthlete_Info (OrgID, fGlid, fXM, fDBDW, fDBDW2, fCSXM, AthleteType, "
                           "Status, fType) values ('RGRD', '")
               + a.id + "', '" + a.name + "', '" + text(a.unit) + "', " + unit2 + ", '" + text(a.sport) + "', 11, "
               + std::to_string(a.status) + ", " + std::to_string(a.type)
               + ");"
                 "update tbAthlete_Info set fzcsj = '2024-03-01', Have_Photo = 1, Have_FingerPrint = 1, "
                 "Have_IDCard = 1, Have_Agreement1 = 1, Have_SchollCard = 1, Have_Residence_1 = 1, "
                 "Have_Residence_2 = 1, Have_Residence_Card = 1, fSFSWHJ = 0"
               + a.more + " where OrgID = 'RGRD' and fGlid = '" + a.id + "';");
    }
    // A declaration of 2024 (or another year's table).
    void declare(const char* id, int type, int opFlag = 1, int declared = 1, const char* year = "2024")
    {
        runSql(std::string("insert into tbAthlete_Declared_") + year
               + " (OrgID, fGLID, fType, OP_Flag, fDeclared, fOK, spjg) values ('RGRD', '" + id + "', "
               + std::to_string(type) + ", " + std::to_string(opFlag) + ", " + std::to_string(declared)
               + ", 0, '');");
    }
    void collectPermits() { runSql("insert into Info_Athlete_Photo_Titles (orgid, AthleteType, PhotoTitle) values "
                                   "('RGRD', 12, 'Have_Residence_Card');"); }

    template <typename Build>
    void run(Build build)
    {
        server().clearRequests();
        window->RunReportBuilder(build);
    }
    void pending(int kind, const QString& year = "", const QString& unit = "", const QString& sport = "",
                 const QString& extra = "", const QString& org = kRegDeclareOrg)
    {
        run([&] { window->BuildPendingReviewList(org, kind, year, unit, sport, extra); });
    }
    void summary(int kind, const QString& year = "", const QString& unit = "", const QString& sport = "",
                 const QString& extra = "", const QString& org = kRegDeclareOrg)
    {
        run([&] { window->BuildDeclaredSummary(org, kind, year, unit, sport, extra); });
    }
    void incomplete(int kind, const QString& year = "", const QString& unit = "", const QString& sport = "",
                    const QString& extra = "", const QString& org = kRegDeclareOrg)
    {
        run([&] { window->BuildIncompleteList(org, kind, year, unit, sport, extra); });
    }

    // The lines outside the tables that are not empty: titles, group lines, papers.
    QStringList lines() const
    {
        QStringList out;
        for (const QString& p : documentParagraphs(document()))
            if (!p.trimmed().isEmpty())
                out << p;
        return out;
    }
    std::string listSql() { return lastSql(); }
    std::string listFields()
    {
        const auto r = server().requests("APP_Open_Sql");
        return r.empty() ? std::string() : r.back().value("titles");
    }
    // The list query after the organisation's athlete types: the filter and the order.
    std::string filterTail()
    {
        const std::string sql = listSql();
        const std::string mark = " and a.AthleteType in (11,12,13) ";
        const std::size_t at = sql.find(mark);
        return at == std::string::npos ? sql : sql.substr(at + mark.size());
    }
    // The column widths, alignments and letters as the table writer holds them.
    QStringList writtenSpec() const
    {
        QStringList out;
        const TTableDefinition& d = window->myRVE->TableDefinition;
        for (int c = 0; c < d.ColumnCount; ++c) {
            const ColumnDef& col = d.Columns[c];
            out << QStringLiteral("%1%2%3%4%5")
                       .arg(col.Width)
                       .arg(col.Break ? "Q" : "")
                       .arg(col.Merge ? "K" : "")
                       .arg(col.CheckMark ? "B" : "")
                       .arg(col.Align == 2 ? "C" : "");
        }
        return out;
    }
    QString groupFields() const
    {
        const TTableDefinition& d = window->myRVE->TableDefinition;
        QStringList out;
        for (int k = 0; k < d.GroupFieldCount; ++k)
            out << d.GroupFields[k];
        return out.join(';');
    }
};

// The Part's spec letters in the order writtenSpec() prints them.
static QStringList RegDeclareSpecSignature(const char* spec)
{
    QStringList out;
    for (const QString& entry : QString::fromUtf8(spec).split(';')) {
        int digits = 0;
        while (digits < entry.size() && entry[digits].isDigit())
            ++digits;
        const QString letters = entry.mid(digits);
        out << entry.left(digits) + (letters.contains('Q') ? "Q" : "") + (letters.contains('K') ? "K" : "")
                   + (letters.contains('B') ? "B" : "") + (letters.contains('C') ? "C" : "");
    }
    return out;
}

TEST_F(RegDeclareLists, KindsGiveTitlesFiltersAndColumns)
{
    add({"RD01", "甲一", "RD一中", "田径", 2, 0, ", Have_Photo = 0"});
    add({"RD02", "乙二", "RD一中", "游泳", 2, 1, ", Have_Photo = 0"});
    declare("RD01", 0);
    declare("RD02", 1);
    const char* const reviewFields =
        "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark";
    const char* const reviewHeaders = "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;"
                                      "身份证\r到期;市外户籍;优秀队;类别;状态;备注";
    const char* const reviewSpec = "56;48QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160";
    const char* const incompleteCondition = " and status>=2  and (  Have_Photo=0  or Have_FingerPrint=0  or "
                                            "Have_IDCard=0  or Have_Agreement1=0  or Have_SchollCard=0  )";
    enum Builder { Pending, Summary, Incomplete };
    struct Case {
        Builder builder;
        int kind;
        const char* title;
        std::string filter;  // the builder's conditions and order
        const char* fields;
        const char* headers;
        const char* spec;
        const char* name;  // the one athlete listed
    } cases[] = {
        {Pending, 0, "青少年运动员首次注册待审核名单",
         " and a.Status=2   and a.ftype=0  order by a.fDBDW,a.fCSXM,a.fXM", reviewFields, reviewHeaders, reviewSpec,
         "甲一"},
        {Pending, 1, "青少年运动员年度确认待审核名单",
         " and a.Status=2   and a.ftype=1  order by a.fDBDW,a.fCSXM,a.fXM", reviewFields, reviewHeaders, reviewSpec,
         "乙二"},
        {Pending, 5, "青少年运动员年度确认待审核名单",
         " and a.Status=2   and a.ftype=1  order by a.fDBDW,a.fCSXM,a.fXM", reviewFields, reviewHeaders, reviewSpec,
         "乙二"},
        {Incomplete, 0, "青少年运动员首次注册资料不全名单",
         std::string(incompleteCondition) + " and a.ftype=0  order by a.fDBDW,a.fCSXM,a.fXM", reviewFields,
         reviewHeaders, reviewSpec, "甲一"},
        {Incomplete, 1, "青少年运动员年度确认资料不全名单",
         std::string(incompleteCondition) + " and a.ftype=1  order by a.fDBDW,a.fCSXM,a.fXM", reviewFields,
         reviewHeaders, reviewSpec, "乙二"},
        {Incomplete, 5, "青少年运动员年度确认资料不全名单",
         std::string(incompleteCondition) + " and a.ftype=1  order by a.fDBDW,a.fCSXM,a.fXM", reviewFields,
         reviewHeaders, reviewSpec, "乙二"},
        {Summary, 0, "青少年运动员首次注册申报汇总表",
         " and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=0  order by a.fCSXM,a.fDBDW,a.fXM",
         "fxm;fdbdw;fcsxm;fxb;fGlid;fcsny;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;FBKDD;clzt;fxtxmc",
         "姓名;单位;项目;性别;管理号;出生年月;相片;指纹;注册协议;学籍卡;身份证号;有效期;市外户籍;优秀队;学籍年级;状态;"
         "就读学校",
         "48;48QKC;48QKC;28C;106C;64C;32C;32C;32C;32C;130C;56C;32BC;32C;70C;60C;130", "甲一"},
        {Summary, 1, "青少年运动员年度确认申报汇总表",
         " and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=1  order by a.fCSXM,a.fDBDW,a.fXM",
         "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fCXSJ;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;bz_kh;fsfswhj;yxdbz;FBKDD;"
         "clzt;fxtxmc",
         "姓名;单位;项目;性别;注册号;注册\r时间;从训\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;有效期;注册证;"
         "市外户籍;优秀队;学籍年级;状态;就读学校",
         "48;48QKC;48QKC;28C;106C;32C;56C;40C;28C;28C;28C;28C;130C;56C;32C;28BC;28C;70C;60C;130", "乙二"},
    };
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.builder) + "/" + std::to_string(c.kind);
        if (c.builder == Pending)
            pending(c.kind);
        else if (c.builder == Summary)
            summary(c.kind);
        else
            incomplete(c.kind);
        EXPECT_EQ(filterTail(), c.filter) << where;
        EXPECT_EQ(listFields(), QString::fromUtf8(c.fields).toLower().toStdString()) << where;
        EXPECT_EQ(names(), QStringList({QString::fromUtf8(c.name)})) << where;
        EXPECT_EQ(lines().value(0), "2024年度申报测试市" + QString::fromUtf8(c.title)) << where;
        EXPECT_EQ(headers().join(';'), QString::fromUtf8(c.headers)) << where;
        EXPECT_EQ(writtenSpec(), RegDeclareSpecSignature(c.spec)) << where;
        EXPECT_EQ(window->myRVE->PageOrientation, 1) << where;
    }
}

// Who waits for review and whose documents are missing, and the remark form
// of each list.
TEST_F(RegDeclareLists, PendingAndIncompleteRowsAndRemarks)
{
    add({"RP1", "待一", "RD一中", "田径", 2, 0, ", Approve_Back = 1, Have_Residence_1 = 0"});
    add({"RP2", "待二", "RD一中", "田径", 1, 0, ", Have_Photo = 0"});
    add({"RP3", "待三", "RD二中", "田径", 3, 0, ", Have_FingerPrint = 0, Approve_Back = 1"});
    add({"RP4", "待四", "RD一中", "游泳", 2, 1,
         ", fzcsj = '2013-05-01', fSFSWHJ = 1, Have_Residence_Card = 0, Have_Residence_1 = 0"});
    add({"RP5", "待五", "RD二中", "游泳", 2, 1, ", fzcsj = '2014-05-01', fSFSWHJ = 1, Have_Residence_Card = 0"});
    add({"RP6", "待六", "RD二中", "田径", 4, 0, ", Have_Agreement1 = 0"});
    add({"RP7", "待七", "RD一中", "田径", 2, 0, ", Have_Photo = 0, AthleteType = 14"});
    const int remark = 17;

    pending(0);
    EXPECT_EQ(names(), QStringList({"待一"}));
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_EQ(cellText(tables()[0], 1, remark), "资料退回修改 缺户口户主页 ");
    pending(1);
    EXPECT_EQ(names(), QStringList({"待四", "待五"}));
    EXPECT_EQ(tables().size(), 2u);  // one section per unit

    incomplete(0);
    EXPECT_EQ(names(), QStringList({"待三", "待六"}));
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_EQ(cellText(tables()[0], 1, remark), "缺指纹 ");
    EXPECT_EQ(cellText(tables()[0], 2, remark), "缺注册协议 ");
    // Without the permit title a missing permit is no gap.
    incomplete(1);
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(lines(), QStringList({"无查询数据! "}));

    collectPermits();
    incomplete(1);
    EXPECT_NE(filterTail().find(" or ( a.fSFSWHJ<>0 and Have_Residence_Card=0 ) )"), std::string::npos)
        << filterTail();
    ASSERT_EQ(names(), QStringList({"待四", "待五"}));
    EXPECT_EQ(cellText(tables()[0], 1, remark), "");  // registered in 2013
    EXPECT_EQ(cellText(tables()[1], 1, remark), "缺居住证 ");
    pending(1);
    EXPECT_EQ(cellText(tables()[0], 1, remark), "");  // 2013: neither household page nor permit asked for
    EXPECT_EQ(cellText(tables()[1], 1, remark), "缺居住证 ");
}

// One section per unit unless a unit is chosen; the unit column shows its
// name once per section.
TEST_F(RegDeclareLists, PendingAndIncompleteSections)
{
    add({"RS1", "段一", "RD一中", "田径", 2, 0, ", Have_Photo = 0"});
    add({"RS2", "段二", "RD一中", "田径", 2, 0, ", Have_Photo = 0"});
    add({"RS3", "段三", "RD二中", "游泳", 2, 0, ", Have_Photo = 0"});
    struct Case {
        const char* unit;
        const char* sport;
        const char* groups;
        QStringList lines;  // after each title
        QStringList names;
        const char* firstUnit;
    } cases[] = {
        {"", "", "fDBDW", {"RD一中", "RD二中"}, {"段一", "段二", "段三"}, "RD一中"},
        {"RD一中", "", "", {"单位：RD一中"}, {"段一", "段二"}, "RD一中"},
        {"", "游泳", "fDBDW", {"RD二中\t项目：游泳"}, {"段三"}, "RD二中"},
        {"RD一中", "田径", "", {"单位：RD一中  项目：田径  "}, {"段一", "段二"}, "RD一中"},
    };
    for (const bool incompleteList : {false, true})
        for (const Case& c : cases) {
            const std::string where = std::string(incompleteList ? "incomplete " : "pending ") + c.unit + "/" + c.sport;
            if (incompleteList)
                incomplete(0, "", c.unit, c.sport);
            else
                pending(0, "", c.unit, c.sport);
            EXPECT_EQ(groupFields(), c.groups) << where;
            EXPECT_EQ(names(), c.names) << where;
            QStringList expected;
            const QString title = incompleteList ? "2024年度申报测试市青少年运动员首次注册资料不全名单"
                                                 : "2024年度申报测试市青少年运动员首次注册待审核名单";
            for (const QString& line : c.lines)
                expected << title << line;
            EXPECT_EQ(lines(), expected) << where;
            const auto t = tables();
            ASSERT_FALSE(t.empty()) << where;
            EXPECT_EQ(cellText(t[0], 1, 2), c.firstUnit) << where;
            if (t[0]->rows() > 2) {
                EXPECT_EQ(cellText(t[0], 2, 2), "") << where;
            }
        }
}

// Operators of roles 20 and 34 see their own unit (role 34 also only its
// second-level unit) whatever the host's condition holds and whichever unit
// they name; the sub-title says what was chosen or implied.
TEST_F(RegDeclareLists, SummaryRolesUnitsAndSections)
{
    add({"RR1", "申一", "RD一中", "田径"});
    add({"RR2", "申二", "RD一中", "田径"}, "'RD初中部'");
    add({"RR3", "申三", "RD一中", "游泳"}, "null");
    add({"RR4", "申四", "RD二中", "田径"});
    add({"RR5", "申五", "RD一中", "田径"});
    add({"RR6", "申六", "RD一中", "田径"});
    declare("RR1", 0);
    declare("RR2", 0);
    declare("RR3", 0);
    declare("RR4", 0);
    declare("RR5", 1);
    declare("RR6", 0, 0);
    const std::string k0 = " and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=0 ";
    const std::string order = " order by a.fCSXM,a.fDBDW,a.fXM";
    auto unit = [](const char* u) { return std::string(" and a.fDBDW='") + u + "'"; };
    auto unit2 = [](const char* u) { return std::string(" and a.fDBDW2='") + u + "'"; };
    auto sport = [](const char* s) { return std::string(" and a.fCSXM='") + s + "'"; };
    struct Case {
        const char* staff;
        const char* unit;
        const char* sport;
        const char* extra;
        std::string conditions;  // after the kind's
        QStringList names;
        const char* subTitle;
        const char* groups;
        int sections;
    } cases[] = {
        {"RD22", "", "", "", "", {"申三", "申一", "申二", "申四"}, "", "fDBDW;fCSXM", 3},
        {"RD22", "RD一中", "", "", unit("RD一中"), {"申三", "申一", "申二"}, "单位：RD一中", "fCSXM", 2},
        {"RD22", "", "田径", "", sport("田径"), {"申一", "申二", "申四"}, "  项目：田径  ", "fDBDW", 2},
        {"RD22", "RD一中", "田径", "", unit("RD一中") + sport("田径"), {"申一", "申二"}, "单位：RD一中  项目：田径  ",
         "fDBDW", 1},
        {"RD22", "", "", " and a.FDBDW='RD二中' ", "", {"申四"}, "", "fDBDW;fCSXM", 1},
        {"RD20A", "", "", "", unit("RD一中"), {"申三", "申一", "申二"}, "单位：RD一中", "fCSXM", 2},
        {"RD20B", "", "", "", unit("RD一中") + unit2("RD初中部"), {"申二"}, "单位：RD一中-RD初中部", "fCSXM", 1},
        {"RD20A", "", "", " and a.FDBDW='RD二中' ", unit("RD一中"), {}, "", "fCSXM", 0},
        {"RD20A", "", "", " and a.fdbdw=a.fdbdw ", unit("RD一中"), {"申三", "申一", "申二"}, "", "fCSXM", 2},
        {"RD20B", "", "", " and a.FDBDW2=a.fDBDW2 ", unit("RD一中") + unit2("RD初中部"), {"申二"},
         "单位：RD一中-RD初中部", "fCSXM", 1},
        {"RD34A", "", "", "", unit("RD一中") + unit2(""), {"申一"}, "单位：RD一中", "fCSXM", 1},
        {"RD34B", "", "", "", unit("RD一中") + unit2("RD初中部"), {"申二"}, "单位：RD一中-RD初中部", "fCSXM", 1},
        {"RD34A", "", "", " and a.fdbdw2=a.fdbdw2 ", unit("RD一中") + unit2(""), {"申一"}, "单位：RD一中", "fCSXM",
         1},
        {"RD34B", "", "", " and FDBDW='RD一中' ", unit("RD一中") + unit2("RD初中部"), {"申二"}, "", "fCSXM", 1},
        {"RD20A", "RD二中", "", "", unit("RD二中") + unit("RD一中"), {}, "单位：RD二中", "fCSXM", 0},
        {"RD20B", "RD一中", "", "", unit("RD一中") + unit("RD一中") + unit2("RD初中部"), {"申二"},
         "单位：RD一中-RD初中部", "fCSXM", 1},
        {"RD34A", "RD一中", "", "", unit("RD一中") + unit("RD一中") + unit2(""), {"申一"}, "单位：RD一中", "fCSXM", 1},
        {"RD20A", "", "游泳", "", unit("RD一中") + sport("游泳"), {"申三"}, "单位：RD一中  项目：游泳  ", "fDBDW", 1},
        {"RD20A", "RD一中", "田径", "", unit("RD一中") + unit("RD一中") + sport("田径"), {"申一", "申二"},
         "单位：RD一中  项目：田径  ", "fDBDW", 1},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(c.staff) + "/" + c.unit + "/" + c.sport + "/" + c.extra;
        as(c.staff);
        summary(0, "", c.unit, c.sport, c.extra);
        EXPECT_EQ(filterTail(), c.extra + k0 + c.conditions + order) << where;
        EXPECT_EQ(names(), c.names) << where;
        EXPECT_EQ(window->myRVE->TableDefinition.Subtitle, c.subTitle) << where;
        EXPECT_EQ(groupFields(), c.groups) << where;
        EXPECT_EQ(static_cast<int>(tables().size()), c.sections) << where;
        if (c.sections == 0) {
            EXPECT_EQ(lines(), QStringList({"无查询数据! "})) << where;
        }
    }
    // The group line names the section's unit and sport, then the sub-title.
    as("RD22");
    summary(0);
    const QString title = "2024年度申报测试市青少年运动员首次注册申报汇总表";
    EXPECT_EQ(lines(), QStringList({title, "RD一中 游泳", title, "RD一中 田径", title, "RD二中 田径"}));
    as("RD20B");
    summary(0, "", "", "田径");
    EXPECT_EQ(lines(), QStringList({title, "RD一中\t单位：RD一中-RD初中部  项目：田径"}));
}

// The summary checks the operator, then the year, then the kind; the two
// lists of the current year the year alone.
TEST_F(RegDeclareLists, RefusalsInTheirOrder)
{
    add({"RF1", "拒一", "RD一中", "田径", 2, 0, ", Have_Photo = 0"});
    declare("RF1", 0);
    declare("RF1", 0, 1, 1, "2023");
    struct SummaryCase {
        const char* staff;
        const char* org;
        const char* year;
        int kind;
        const char* message;
    } summaries[] = {
        {"RDNONE", "RGRD1", "2021", 5, "操作人员信息不明确！"},
        {"RDX", "RGRD", "2021", 5, "操作人员信息不明确！"},
        {"RDF", "RGRD", "", 0, "操作人员信息不明确！"},
        {"RD22", "RGRD1", "", 5, "系统中尚未设置注册年度！"},
        {"RD22", "RGRD", "2021", 5, "系统中无此注册年度设置！"},
        {"RD22", "RGRD", "2022", 5, "统计类别未定义！"},
        {"RD22", "RGRD", "", 5, "统计类别未定义！"},
        {"RD22", "RGRD", "", -1, "统计类别未定义！"},
        {"RD22", "RGRD", "", 2, "统计类别未定义！"},
    };
    for (const SummaryCase& c : summaries) {
        const std::string where = std::string(c.staff) + "/" + c.org + "/" + c.year + "/" + std::to_string(c.kind);
        as(c.staff);
        window->myRVE->rve->document()->setPlainText("前一份报表");
        summary(c.kind, c.year, "", "", "", c.org);
        expectStop(c.message, where);
        EXPECT_FALSE(lines().contains("前一份报表")) << where;
    }
    // An older configured year is listed from its own declarations.
    as("RD22");
    summary(0, "2023");
    EXPECT_EQ(names(), QStringList({"拒一"}));
    EXPECT_EQ(lines().value(0), "2023年度申报测试市青少年运动员首次注册申报汇总表");
    EXPECT_NE(listSql().find(" tbAthlete_Declared_2023 b "), std::string::npos) << listSql();

    struct ListCase {
        const char* org;
        const char* year;
        const char* message;  // empty: listed
    } lists[] = {
        {"RGRD1", "", "系统中尚未设置注册年度！"},
        {"RGRD1", "2024", "系统中尚未设置注册年度！"},
        {"RGRD", "2023", "该类报表只能用于当前注册年度！"},
        {"RGRD", "2022", "该类报表只能用于当前注册年度！"},
        {"RGRD", "2024", ""},
        {"RGRD", "-1", ""},
    };
    for (const bool incompleteList : {false, true})
        for (const ListCase& c : lists) {
            const std::string where =
                std::string(incompleteList ? "incomplete " : "pending ") + c.org + "/" + c.year;
            if (incompleteList)
                incomplete(0, c.year, "", "", "", c.org);
            else
                pending(0, c.year, "", "", "", c.org);
            if (*c.message)
                expectStop(c.message, where);
            else
                EXPECT_EQ(lines().value(0).left(4), c.year == std::string("-1") ? "2023" : "2024") << where;
        }
}

// The incomplete list has no size guard; the other two refuse above 5000
// athletes when neither unit nor sport is chosen, the summary only after its kind.
TEST_F(RegDeclareLists, SixThousandAthletes)
{
    runSql("insert into Info_EnrollPara (EnrollYear, Enabled, OrgID) values ('2024', 1, 'RGRD2');"
           "insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare) values "
           "('RGRD2', 'RD22', '癸', 22, '', '');"
           "with recursive n(i) as (select 1 union all select i + 1 from n where i < 6000) "
           "insert into tbAthlete_Info (OrgID, fGlid, fXM, fDBDW, fCSXM, AthleteType, Status, fType, Have_Photo, "
           "Have_FingerPrint, Have_IDCard, Have_Agreement1, Have_SchollCard) "
           "select 'RGRD2', 'RB' || i, '多' || i, 'RD单位' || (i % 3), '田径', 11, 2, 0, 0, 1, 1, 1, 1 from n;"
           "insert into tbAthlete_Declared_2024 (OrgID, fGLID, fType, OP_Flag, fDeclared, fOK) "
           "select OrgID, fGlid, 0, 1, 1, 0 from tbAthlete_Info where OrgID = 'RGRD2';");
    incomplete(0, "", "", "", "", "RGRD2");
    EXPECT_EQ(names().size(), 6000);
    EXPECT_EQ(tables().size(), 3u);
    for (const std::string& sql : sqlSent())
        EXPECT_NE(sql.rfind(" select Count(*) as Counts  from tbAthlete_Info ", 0), 0u) << sql;

    pending(0, "", "", "", "", "RGRD2");
    expectStop("数据量太大，请选择单位或项目查询！", "pending");
    as("RD22");
    summary(5, "", "", "", "", "RGRD2");
    expectStop("统计类别未定义！", "summary 5");
    summary(0, "", "", "", "", "RGRD2");
    expectStop("数据量太大，请选择单位或项目查询！", "summary");
}

// Units, sports and the operator's units hold quotes: each is one literal.
TEST_F(RegDeclareLists, QuotesStayInsideTheirLiterals)
{
    add({"RQ1", "引一", "RD'三中", "RD'跳", 2, 0, ", Have_Photo = 0"}, "'RD''部'");
    add({"RQ2", "引二", "RD'三中", "RD'跳", 2, 0, ", Have_Photo = 0"});
    declare("RQ1", 0);
    declare("RQ2", 0);
    const std::string unitAndSport = " and a.fDBDW='RD''三中' and a.fCSXM='RD''跳'";
    pending(0, "", "RD'三中", "RD'跳");
    EXPECT_EQ(names(), QStringList({"引一", "引二"}));
    EXPECT_NE(filterTail().find(unitAndSport), std::string::npos) << filterTail();
    incomplete(0, "", "RD'三中", "RD'跳");
    EXPECT_EQ(names(), QStringList({"引一", "引二"}));
    EXPECT_NE(filterTail().find(unitAndSport), std::string::npos) << filterTail();
    as("RDQ");
    summary(0, "", "", "RD'跳");
    EXPECT_EQ(names(), QStringList({"引一"}));
    EXPECT_NE(filterTail().find(" and a.fDBDW='RD''三中' and a.fDBDW2='RD''部' and a.fCSXM='RD''跳'"),
              std::string::npos)
        << filterTail();
    EXPECT_EQ(window->myRVE->TableDefinition.Subtitle, "单位：RD'三中-RD'部  项目：RD'跳  ");
}

// The size count and the list query as sent, one of each builder's forms.
TEST_F(RegDeclareLists, QueriesAsSent)
{
    const std::string from = " from tbAthlete_Info a left outer join tbAthlete_Declared_2024 b on a.OrgID=b.OrgID "
                             "and a.fGLID=b.fGLID left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid ";
    const std::string where = " where a.OrgID='RGRD' and a.AthleteType in (11,12,13)  and fDBDW<>'自由人'";
    TRegListBuild columns(*window, "RGRD", "", "", "", "");
    auto select = [&](const QString& head, const QString& computed) {
        return "select " + (head + ',' + computed).toStdString();
    };
    auto lastTwo = [&] {
        const auto sent = sqlSent();
        return sent.size() < 2 ? std::vector<std::string>() : std::vector<std::string>(sent.end() - 2, sent.end());
    };

    pending(0, "", "RD一中", "田径", " and fDBDW<>'自由人'");
    const std::string pendingWhere =
        where + " and a.Status=2   and a.ftype=0  and a.fDBDW='RD一中' and a.fCSXM='田径'";
    EXPECT_EQ(lastTwo(), std::vector<std::string>(
                             {" select Count(*) as Counts " + from + pendingWhere,
                              select(TRegListBuild::CommonColumns(),
                                     columns.ComputedColumns(TRegRemarkForm::ReviewWithHousehold))
                                  + from + pendingWhere + " order by a.fDBDW,a.fCSXM,a.fXM"}));

    collectPermits();
    columns.ResidencePermit = true;
    incomplete(1, "", "", "", " and fDBDW<>'自由人'");
    EXPECT_EQ(listSql(), select(TRegListBuild::CommonColumns(),
                                columns.ComputedColumns(TRegRemarkForm::MissingDocuments))
                             + from + where
                             + " and status>=2  and (  Have_Photo=0  or Have_FingerPrint=0  or Have_IDCard=0  or "
                               "Have_Agreement1=0  or Have_SchollCard=0  or ( a.fSFSWHJ<>0 and Have_Residence_Card=0 )"
                               " ) and a.ftype=1  order by a.fDBDW,a.fCSXM,a.fXM");

    as("RD20B");
    summary(1, "2024", "", "田径", " and fDBDW<>'自由人'");
    const std::string summaryWhere = where
                                     + " and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=1  and a.fDBDW='RD一中' and "
                                       "a.fDBDW2='RD初中部' and a.fCSXM='田径'";
    EXPECT_EQ(lastTwo(), std::vector<std::string>(
                             {" select Count(*) as Counts " + from + summaryWhere,
                              select(TRegListBuild::CommonColumns("a.FBKDD"), columns.ComputedColumns())
                                  + from + summaryWhere + " order by a.fCSXM,a.fDBDW,a.fXM"}));
    EXPECT_EQ(sqlSent().front(), "select a.Name,a.OrgSchoolID,a.StaffType,a.OrgUserPower,a.StaffType,a.Unit,"
                                 "a.UnitDeclare from Info_Staff a where a.OrgID='RGRD' and a.StaffID='RD20B'");
    for (const std::string& sql : sqlSent())
        EXPECT_EQ(sql.find("Info_Athlete_Photo_Titles"), std::string::npos) << sql;
}
