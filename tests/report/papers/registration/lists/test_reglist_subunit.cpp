// The second-level unit lists on a report window against the stand-in: the
// list query of each list, the role rules with the operator's own unit and
// second-level unit, the refusals in their order, the size guard, the year
// that only names the list, and the rows each list takes.
#include "RegListTestSupport.h"

#include <QTextDocument>

#include <array>
#include <string>
#include <vector>

// An organisation of its own: 2024 and 2023 enabled, 2021 set up but
// disabled; one county of its own with two second-level units, and the
// staff of every role the lists tell apart.
class RegSubUnitLists : public RegListTest {
protected:
    void SetUp() override
    {
        RegListTest::SetUp();
        runSql("insert into Info_Org (OrgID, OrgName, NonLocal_Title) values ('RGRU', '二级市体育局', '市外户籍'),"
               " ('RGRW', '无年度体育局', '');"
               "insert into Info_EnrollPara (EnrollYear, Enabled, OrgID) values ('2024', 1, 'RGRU'),"
               " ('2023', 1, 'RGRU'), ('2021', 0, 'RGRU'), ('2020', 0, 'RGRW');"
               "insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare) values"
               " ('RGRU', 'U22', '审核员', 22, '', ''),"
               " ('RGRU', 'U20', '申报员', 20, '甲县''体育局', ''),"
               " ('RGRU', 'U20D', '申报员二', 20, '甲县''体育局', '甲县''一中'),"
               " ('RGRU', 'U34', '二级员', 34, '甲县''体育局', '甲县''一中'),"
               " ('RGRU', 'U34N', '二级员二', 34, '甲县''体育局', ''),"
               " ('RGRU', 'U23', '教练员', 23, '甲县''体育局', ''),"
               " ('RGRU', 'U24', '参赛员', 24, '甲县''体育局', ''),"
               " ('RGRU', 'UABC', '无类型', 'abc', '甲县''体育局', ''),"
               " ('RGRU', 'UHALF', '半类型', 20.5, '甲县''体育局', ''),"
               " ('RGRW', 'W22', '审核员', 22, '', ''),"
               " ('RGRW', 'W23', '教练员', 23, '', '');");
    }

    // One athlete of RGRU, documents complete unless more says otherwise.
    void athlete(const std::string& id, const std::string& name, const std::string& unit, const std::string& unit2,
                 const std::string& sport, int status2, int ftype, const std::string& more = "", int athleteType = 11)
    {
        runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fDBDW2, fCSXM, fCSLY, IDCardNo, "
               "AthleteType, Status, status2, fType, fSFSWHJ, fXTXMC, fBKDD, fzcsj, Have_Photo, Have_FingerPrint, "
               "Have_IDCard, Have_Agreement1, Have_SchollCard, Have_Residence_1, Have_Residence_2, "
               "Have_Residence_Card) values ('RGRU', '"
               + id + "', '" + name + "', '男', '" + unit + "', '" + unit2 + "', '" + sport
               + "', '2011-05', '', " + std::to_string(athleteType) + ", 4, " + std::to_string(status2) + ", "
               + std::to_string(ftype) + ", 0, '一中', '初二', '2024-03-01', 1, 1, 1, 1, 1, 1, 1, 0);");
        if (!more.empty())
            runSql("update tbAthlete_Info set " + more + " where OrgID = 'RGRU' and fGlid = '" + id + "';");
    }
    // The county's athletes: every state and category, and the rows no list
    // may take (blank second-level unit, type 14, not declared, retired).
    void county()
    {
        athlete("RU101", "甲一", "甲县''体育局", "甲县''一中", "田径", 4, 0);
        athlete("RU102", "甲二", "甲县''体育局", "甲县''一中", "田径", 2, 1);
        athlete("RU103", "甲三", "甲县''体育局", "甲县二中", "田径", 3, 3, "fSFSWHJ = 1");
        athlete("RU104", "甲四", "甲县''体育局", "甲县二中", "田径", 4, 8, "Have_Photo = 0");
        athlete("RU105", "甲五", "甲县''体育局", "  ", "田径", 4, 0);
        athlete("RU106", "甲六", "甲县''体育局", "甲县''一中", "田径", 4, 0, "", 14);
        athlete("RU107", "甲七", "甲县''体育局", "甲县''一中", "田径", 1, 0);
        athlete("RU108", "甲八", "甲县''体育局", "甲县''一中", "田径", 4, 9);
        athlete("RU110", "甲十", "甲县''体育局", "甲县''一中", "田径", 5, 0);
        athlete("RU111", "甲十一", "甲县''体育局", "甲县''一中", "游泳", 2, 0);
        athlete("RU112", "甲十二", "甲县''体育局", "甲县''一中", "田径", 2, 0, "fSFSWHJ = 1");
        athlete("RU109", "乙九", "乙县体育局", "乙县一中", "田径", 4, 2);
    }

    void build(int code, const QString& staff, const QString& unit = "", const QString& sport = "",
               const QString& extra = "", const QString& year = "", const QString& org = "RGRU")
    {
        window->SetUserIdentity(org, "13900000000", staff, "F0001");
        server().clearRequests();
        window->RunReportBuilder([&] {
            switch (code) {
            case 190:
                window->BuildSubUnitDeclaredList(org, year, unit, sport, extra);
                break;
            case 191:
                window->BuildSubUnitIncompleteList(org, year, unit, sport, extra);
                break;
            case 192:
                window->BuildSubUnitEligibleList(org, year, unit, sport, extra);
                break;
            default:
                window->BuildSubUnitNonLocalList(org, year, unit, sport, extra);
                break;
            }
        });
    }

    QStringList paragraphs() const { return documentParagraphs(document()); }
    std::string listSql() { return lastSql(); }
    // The conditions after the fixed part of the WHERE clause.
    std::string filterOf(const std::string& sql)
    {
        const std::string head = "rtrim(a.fDBDW2)<>'' ";
        const std::size_t from = sql.find(head);
        const std::size_t to = sql.find(" order by");
        if (from == std::string::npos || to == std::string::npos || to < from)
            return "<no list query>";
        return sql.substr(from + head.size(), to - from - head.size());
    }
    bool refused(const QString& message)
    {
        return tables().empty() && paragraphs().mid(0, 2) == QStringList({"无法生成报表", message});
    }
};

// Every role against unit, sport, second-level unit and extra condition.
// Bound operators (20, 34) keep their own unit and second-level unit
// whatever the extra condition names; the sub-title follows the lists' own
// rule for it.
TEST_F(RegSubUnitLists, RoleRulesDecideWhatIsListed)
{
    county();
    const std::string status = " and a.status2>=2 and a.ftype in (0,1,2,3,8) ";
    struct Case {
        const char* staff;
        const char* unit;
        const char* sport;
        const char* extra;
        const char* refusal;  // empty: listed
        std::string filter;
        const char* heading;  // the line under the title (sub-title or group line); empty: no rows
        bool otherCounty;     // 乙县 rows listed
    } cases[] = {
        {"U22", "", "", "", "需要明确查询单位或查询项目！", "", "", false},
        {"U22", "  ", "", "", "需要明确查询单位或查询项目！", "", "", false},
        {"U22", "", "  ", "", "需要明确查询单位或查询项目！", "", "", false},
        {"U22", "", "田径", "", "", status + " and a.fCSXM='田径'", "  项目：田径  ", true},
        {"U22", "乙县体育局", "", "", "", status + " and a.fDBDW='乙县体育局'", "单位：乙县体育局", true},
        {"U23", "甲县'体育局", "", "", "用户无此操作权限！", "", "", false},
        {"U24", "", "田径", "", "用户无此操作权限！", "", "", false},
        {"U20", "乙县体育局", "", "", "用户无此操作权限！", "", "", false},
        {"U34", " 乙县体育局 ", "", "", "用户无此操作权限！", "", "", false},
        {"U20", "", "", "", "", status + " and a.fDBDW='甲县''体育局'", "游泳\t单位：甲县'体育局", false},
        // The stand-in keeps trailing blanks in "=": no rows there.
        {"U20", "甲县'体育局  ", "", "", "",
         status + " and a.fDBDW='甲县''体育局  ' and a.fDBDW='甲县''体育局'", "", false},
        {"U20", "", "", " and (fdbdw='乙县体育局' or fdbdw=fdbdw)", "",
         " and (fdbdw='乙县体育局' or fdbdw=fdbdw)" + status + " and a.fDBDW='甲县''体育局'",
         "游泳\t单位：甲县'体育局", false},
        {"U20D", "", "", "", "", status + " and a.fDBDW='甲县''体育局' and a.fDBDW2='甲县''一中'",
         "游泳\t单位：甲县'体育局-甲县'一中", false},
        {"U34", "", "", " and a.FDBDW2='甲县''一中'", "",
         " and a.FDBDW2='甲县''一中'" + status + " and a.fDBDW='甲县''体育局' and a.fDBDW2='甲县''一中'",
         "游泳\t单位：甲县'体育局", false},
        {"U34", "", "", " and a.FDBDW2='甲县二中'", "",
         " and a.FDBDW2='甲县二中'" + status + " and a.fDBDW='甲县''体育局' and a.fDBDW2='甲县''一中'", "", false},
        {"U34", "甲县'体育局", "", " and a.fdbdw2='甲县''一中'", "",
         " and a.fdbdw2='甲县''一中'" + status + " and a.fDBDW='甲县''体育局' and a.fDBDW2='甲县''一中'",
         "单位：甲县'体育局-甲县'一中", false},
        {"U34", "甲县'体育局", "", " and a.fDBDW2='甲县二中'", "",
         " and a.fDBDW2='甲县二中'" + status + " and a.fDBDW='甲县''体育局' and a.fDBDW2='甲县''一中'", "", false},
        {"U34", "", "田径", "", "",
         status + " and a.fDBDW='甲县''体育局' and a.fDBDW2='甲县''一中' and a.fCSXM='田径'",
         "田径\t单位：甲县'体育局-甲县'一中  项目：田径", false},
        {"U34N", "", "", "", "", status + " and a.fDBDW='甲县''体育局'", "游泳\t单位：甲县'体育局", false},
        {"NOPE", "", "田径", "", "操作人员信息不明确！", "", "", false},
        {"UABC", "", "田径", "", "操作人员信息不明确！", "", "", false},
        {"UHALF", "", "田径", "", "操作人员信息不明确！", "", "", false},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(c.staff) + " unit [" + c.unit + "] sport [" + c.sport + "] extra ["
                                  + c.extra + "]";
        build(190, c.staff, c.unit, c.sport, c.extra);
        if (*c.refusal) {
            EXPECT_TRUE(refused(c.refusal)) << where << ": " << paragraphs().join("|").toStdString();
            continue;
        }
        EXPECT_EQ(filterOf(listSql()), c.filter) << where;
        const QStringList lines = paragraphs();
        if (*c.heading)
            EXPECT_EQ(lines.value(1), QString(c.heading)) << where << ": " << lines.join("|").toStdString();
        else
            EXPECT_EQ(lines.value(0), "无查询数据! ") << where;
        EXPECT_EQ(column(2).contains("乙县体育局"), c.otherCounty) << where;
    }
}

// The refusals in their order: the operator, the role rules, the year, the
// size guard; each ends the build before the next step asks the server.
TEST_F(RegSubUnitLists, RefusalsComeInTheirOrder)
{
    runSql("with recursive n(i) as (select 1 union all select i + 1 from n where i < 5001) "
           "insert into tbAthlete_Info (OrgID, fGlid, fXM, fDBDW, fDBDW2, fCSXM, AthleteType, status2, fType) "
           "select 'RGRU', printf('RUG%05d', i), '批量', '甲县''体育局', '甲县''一中', '田径', 11, 2, 0 from n;");
    struct Case {
        const char* org;
        const char* staff;
        const char* unit;
        const char* sport;
        const char* year;
        const char* message;
        std::size_t queries;  // sent before the refusal
    } cases[] = {
        {"RGRW", "NOPE", "", "", "2019", "操作人员信息不明确！", 1},
        {"RGRW", "W23", "", "", "2019", "用户无此操作权限！", 1},
        {"RGRW", "W22", "", "", "2019", "需要明确查询单位或查询项目！", 1},
        {"RGRW", "W22", "甲县'体育局", "", "", "系统中尚未设置注册年度！", 3},
        {"RGRU", "U20", "", "", "2019", "系统中无此注册年度设置！", 3},
        {"RGRU", "U20", "", "", "2021", "数据量太大，请选择单位或项目查询！", 4},
    };
    for (const Case& c : cases) {
        build(190, c.staff, c.unit, c.sport, "", c.year, c.org);
        EXPECT_TRUE(refused(c.message)) << c.staff << " " << c.year << ": " << paragraphs().join("|").toStdString();
        EXPECT_EQ(sqlSent().size(), c.queries) << c.staff << " " << c.year;
    }
    // The disabled year 2020 is set up for RGRW: the configured year passes.
    build(190, "W22", "甲县'体育局", "", "", "2020", "RGRW");
    EXPECT_TRUE(paragraphs().value(0).startsWith("无查询数据")) << paragraphs().join("|").toStdString();
}

// The guard counts the list's own rows after the role rules: a bound
// operator without unit and sport weighs the own unit only, and a sport
// lifts the limit.
TEST_F(RegSubUnitLists, SizeGuardCountsTheOwnUnitAboveFiveThousand)
{
    const auto fill = [this](const char* prefix, const char* unit, int n) {
        runSql("with recursive n(i) as (select 1 union all select i + 1 from n where i < " + std::to_string(n)
               + ") insert into tbAthlete_Info (OrgID, fGlid, fXM, fDBDW, fDBDW2, fCSXM, AthleteType, status2, "
                 "fType, fSFSWHJ) select 'RGRU', printf('"
               + prefix + "%05d', i), '批量', '" + unit + "', '二级', '田径', 11, 4, 0, 1 from n;");
    };
    fill("RUG", "甲县''体育局", 5000);
    fill("RUH", "乙县体育局", 20);
    build(191, "U20");
    EXPECT_FALSE(refused("数据量太大，请选择单位或项目查询！"));
    EXPECT_EQ(column(1).size(), 5000);

    fill("RUI", "甲县''体育局", 1);
    for (int code : {190, 191, 192, 193}) {
        build(code, "U20");
        EXPECT_TRUE(refused("数据量太大，请选择单位或项目查询！")) << code;
    }
    build(192, "U20", "", "田径");
    EXPECT_EQ(column(1).size(), 5001);
}

// The year names the list only: an offset, a past or a disabled year list
// the same rows, and no query after the year's names it.
TEST_F(RegSubUnitLists, YearNamesTheListOnly)
{
    county();
    build(192, "U22", "甲县'体育局");
    const QStringList current = column(1);
    EXPECT_EQ(current, QStringList({"甲一", "甲四"}));
    const struct {
        const char* year;
        const char* title;
    } cases[] = {
        {"", "2024年度二级市体育局二级单位可参赛运动员名单"},
        {"abc", "2024年度二级市体育局二级单位可参赛运动员名单"},
        {"-1", "2023年度二级市体育局二级单位可参赛运动员名单"},
        {"-3", "2021年度二级市体育局二级单位可参赛运动员名单"},
        {"2023", "2023年度二级市体育局二级单位可参赛运动员名单"},
        {"2021", "2021年度二级市体育局二级单位可参赛运动员名单"},
    };
    for (const auto& c : cases) {
        build(192, "U22", "甲县'体育局", "", "", c.year);
        EXPECT_EQ(paragraphs().value(0), c.title) << c.year;
        EXPECT_EQ(column(1), current) << c.year;
        const auto sent = sqlSent();
        ASSERT_GE(sent.size(), 5u) << c.year;
        for (std::size_t i = 3; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].find("202"), std::string::npos) << c.year << ": " << sent[i];
            EXPECT_EQ(sent[i].find("Declared"), std::string::npos) << c.year;
        }
    }
}

// Which athletes each list takes and the state columns of the athlete
// record: never a blank second-level unit, type 14, an undeclared or a
// retired athlete.
TEST_F(RegSubUnitLists, EachListTakesItsRows)
{
    county();
    using Rows = std::vector<std::array<const char*, 4>>;  // name, 类别, 状态, last column
    const struct {
        int code;
        bool permit;
        Rows rows;
    } cases[] = {
        {190, false,
         {{"甲十一", "省注册", "待审核", "一中"},
          {"甲一", "省注册", "可参赛", "一中"},
          {"甲二", "省确认", "待审核", "一中"},
          {"甲十", "省注册", "未知状态", "一中"},
          {"甲十二", "省注册", "待审核", "一中"},
          {"甲三", "省过期", "审核否决", "一中"},
          {"甲四", "省备案", "可参赛", "一中"}}},
        {191, false, {{"甲四", "省备案", "可参赛", "缺相片 "}}},
        {191, true,
         {{"甲十二", "省注册", "待审核", "缺居住证 "}, {"甲三", "省过期", "审核否决", ""},
          {"甲四", "省备案", "可参赛", "缺相片 "}}},
        {192, false, {{"甲一", "省注册", "可参赛", "一中"}, {"甲四", "省备案", "可参赛", "一中"}}},
        {193, false, {{"甲十二", "省注册", "待审核", "一中"}, {"甲三", "省过期", "审核否决", "一中"}}},
    };
    for (const auto& c : cases) {
        if (c.permit)
            runSql("insert into Info_Athlete_Photo_Titles (orgid, AthleteType, PhotoTitle) values "
                   "('RGRU', 12, 'Have_Residence_Card');");
        build(c.code, "U22", "甲县'体育局");
        Rows got;
        const QStringList names = column(1), kinds = column(14), states = column(15), last = column(17);
        std::vector<std::string> text;
        for (int i = 0; i < names.size(); ++i)
            text.push_back(names[i].toStdString() + "|" + kinds[i].toStdString() + "|" + states[i].toStdString()
                           + "|" + last[i].toStdString());
        std::vector<std::string> want;
        for (const auto& r : c.rows)
            want.push_back(std::string(r[0]) + "|" + r[1] + "|" + r[2] + "|" + r[3]);
        EXPECT_EQ(text, want) << c.code << (c.permit ? " with permits" : "");
        EXPECT_EQ(tables().size(), 1u) << c.code;
    }
    build(190, "U22", "乙县体育局");
    EXPECT_EQ(column(14), QStringList({"省未注册"}));
}

// Each list's count and list query word for word, with a unit holding a
// quote and an extra condition, and its title, sub-title and headers.
TEST_F(RegSubUnitLists, EachListSendsItsQueries)
{
    county();
    const std::string select =
        "a.fGlid,a.fxm,a.fdbdw,a.fdbdw2,a.fcsxm,c.fmz,a.fQG,a.fJZSJ,a.FBKDD,a.Approve_Back,a.fJZXM,"
        "a.fCXSJ,a.fKSH,' ' as SpaceField,case when isnull(rtrim(a.fxb),'')<>'' then a.fxb"
        " when isnull(rtrim(c.fxb),'')<>'' then c.fxb else 'X' end as fxb,a.fzch as zch,left(a.fzcsj,"
        "4) as zcsj,a.fcsly,a.fgl,a.fCXSJ,case when a.Have_Photo>0 then '√' else ' ' end as bz_xp,"
        "a.bz_zw,a.bz_kh,a.IDCardNo,a.fSFSWHJ,a.fxtxmc,a.fSFJL,a.fYDBDW,a.fJLKSSJ+'~'+a.fJLJZSJ as fJLSJ,"
        "case when a.Have_Photo>0 then '√' else ' ' end as photo,case when a.Have_FingerPrint>0 then '√'"
        " else ' ' end as finger,case when a.Have_Residence_1>0 then '√' else ' ' end as Residence1,case"
        " when a.Have_Residence_2>0 then '√' else ' ' end as Residence2,case a.status2 when 2 then '待审核'"
        " when 3 then '审核否决' when 4 then '可参赛' else '未知状态' end as clzt,case a.fType when 0 then '省注册'"
        " when 1 then '省确认' when 3 then '省过期' when 8 then '省备案' when 9 then '已退役'"
        " else '省未注册' end as zclb,case when isnull(rtrim(a.IDCardNo),'')<>'' then substring(a.IDCardNo,7,"
        "4)+'-'+substring(a.IDCardNo,11,2) else a.fcsly end as fcsny,case when a.Have_Agreement1>0"
        " then '√' else ' ' end as Residence,case when a.Have_SchollCard>0 then '√'"
        " else ' ' end as SchoolCard,case a.fSFYXD when 1 then '★' when 2 then '☆' when 3 then '◎'"
        " else ' ' end as YXDBZ,case when a.fyxqx is null then ' ' when charindex('.',"
        "a.fyxqx)>0 and charindex('-',a.fyxqx)>0 then substring(a.fyxqx,charindex('-',a.fyxqx)+1,7)"
        " when charindex('.',a.fyxqx)>0 then left(a.fyxqx,7) when charindex('-',a.fyxqx)>0"
        " then substring(a.fyxqx,charindex('-',a.fyxqx)+1,4)+'.'+substring(a.fyxqx,charindex('-',"
        "a.fyxqx)+5,2) else substring(a.fyxqx,1,4)+'.'+substring(a.fyxqx,5,2) end as qx";
    const std::string remark =
        ",(case when a.Have_Photo=0 then '缺相片 ' else '' end+case when a.Have_FingerPrint=0 then '缺指纹 '"
        " else '' end+case when a.Have_IDCard=0 then '缺身份证 ' else '' end+case when a.Have_Agreement1=0"
        " then '缺注册协议 ' else '' end+case when a.Have_SchollCard=0 then '缺学籍卡 ' else '' end) as Remark";
    const std::string permitTerm = "+case when (a.ftype=0 or (a.ftype=1 and left(a.fzcsj,4)>'2013')) and "
                                   "a.fSFSWHJ>0 and a.Have_Residence_Card=0 then '缺居住证 ' else '' end";
    const std::string from = " from  (tbAthlete_Info a left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid ) "
                             " left outer join Info_Unit h on a.OrgID=h.OrgID and a.fDBDW=h.fUnitName ";
    const std::string athletesOnly = " from  tbAthlete_Info a left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid  ";
    const std::string where =
        " where a.OrgID='RGRU' and a.AthleteType in (11,12,13) and rtrim(a.fDBDW2)<>''  and a.fSFJL>=0 ";
    const std::string chosen = " and a.fDBDW='甲县''体育局' and a.fCSXM='田径'";
    const std::string incomplete = " and (  Have_Photo=0  or Have_FingerPrint=0  or Have_IDCard=0  "
                                   "or Have_Agreement1=0  or Have_SchollCard=0 ";
    const std::string headerRow = "姓名|单位|二级单位|项目|性别|出生年月|相片|指纹|注册协议|学籍卡|身份证号|有效期|市外户籍|"
                                "类别|状态|学籍年级|";
    const struct {
        int code;
        bool permit;
        const char* title;
        std::string count, list;
        std::string lastHeader;
    } cases[] = {
        {190, false, "二级单位运动员注册汇总表",
         " select Count(*) as Counts " + athletesOnly + where + " and a.status2>=2 and a.ftype in (0,1,2,3,8) " + chosen,
         "select " + select + from + where + " and a.status2>=2 and a.ftype in (0,1,2,3,8) " + chosen
             + " order by a.fDBDW,a.fDBDW2,a.fCSXM,a.fXM",
         "就读学校"},
        {191, false, "二级单位运动员资料不全名单",
         " select Count(*) as Counts " + from + where + " and status2>=2 and a.ftype in (0,1,2,3,8) " + incomplete
             + " )" + chosen,
         "select " + select + remark + from + where + " and status2>=2 and a.ftype in (0,1,2,3,8) " + incomplete
             + " )" + chosen + " order by a.fDBDW,a.fDBDW2,a.fCSXM,a.fXM",
         "备注"},
        {191, true, "二级单位运动员资料不全名单",
         " select Count(*) as Counts " + from + where + " and status2>=2 and a.ftype in (0,1,2,3,8) " + incomplete
             + " or ( a.fSFSWHJ<>0 and Have_Residence_Card=0 ) )" + chosen,
         "select " + select + remark.substr(0, remark.size() - 11) + permitTerm + ") as Remark" + from + where
             + " and status2>=2 and a.ftype in (0,1,2,3,8) " + incomplete
             + " or ( a.fSFSWHJ<>0 and Have_Residence_Card=0 ) )" + chosen + " order by a.fDBDW,a.fDBDW2,a.fCSXM,a.fXM",
         "备注"},
        {192, false, "二级单位可参赛运动员名单",
         " select Count(*) as Counts " + from + where + " and a.status2=4 and a.ftype in (0,1,2,3,8) " + chosen,
         "select " + select + from + where + " and a.status2=4 and a.ftype in (0,1,2,3,8) " + chosen
             + " order by a.fDBDW,a.fDBDW2,a.fCSXM,a.fXM",
         "就读学校"},
        {193, false, "二级单位省外户籍运动员名单",
         " select Count(*) as Counts " + from + where + " and a.status2>=2 and a.ftype in (0,1,2,3,8)  and a.fSFSWHJ>0 "
             + chosen,
         "select " + select + from + where + " and a.status2>=2 and a.ftype in (0,1,2,3,8)  and a.fSFSWHJ>0 " + chosen
             + " order by a.fDBDW,a.fDBDW2,a.fCSXM,a.fXM",
         "就读学校"},
    };
    for (const auto& c : cases) {
        if (c.permit)
            runSql("insert into Info_Athlete_Photo_Titles (orgid, AthleteType, PhotoTitle) values "
                   "('RGRU', 13, 'have_residence_card');");
        build(c.code, "U22", "甲县'体育局", "田径", " and a.fSFJL>=0 ");
        const auto sent = sqlSent();
        const bool permitAsked = c.code == 191;
        ASSERT_EQ(sent.size(), permitAsked ? 6u : 5u) << c.code;
        EXPECT_EQ(sent[3].find("Info_Athlete_Photo_Titles") != std::string::npos, permitAsked) << c.code;
        EXPECT_EQ(sent[sent.size() - 2], c.count) << c.code << (c.permit ? " with permits" : "");
        EXPECT_EQ(sent.back(), c.list) << c.code << (c.permit ? " with permits" : "");
        const QStringList lines = paragraphs();
        EXPECT_EQ(lines.value(0), QStringLiteral("2024年度二级市体育局") + c.title) << c.code;
        EXPECT_EQ(lines.value(1), "单位：甲县'体育局  项目：田径  ") << c.code;
        EXPECT_EQ(headers().join('|').toStdString(), headerRow + c.lastHeader) << c.code;
    }
}
