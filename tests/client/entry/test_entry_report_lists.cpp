// The entry summary lists and the culture and fitness lists: the recorded
// table-report call with every argument, the SQL texts by role and data set
// with quote-bearing values, and the texts run on the stand-in against the
// demo seed to see the rows the lists must find.
#include "EntryTestSupport.h"
#include "ReportRecorderTest.h"

#include <QAction>

// Decodes the literal as UTF-8, which the Chinese names and titles need: QLatin1String would turn
// each of their bytes into a character of its own. The plain ASCII names further down, such as
// menu items and column names, go through fromLatin1 instead.
inline QString lists8(const char* text)
{
    return QString::fromUtf8(text);
}

// A test sets the state with login() and context(), then table() triggers the menu item, and the
// page builds its SQL from that state at that moment; a change made after the trigger no longer
// reaches the recorded text. rowsOf() runs the recorded text, and rowWith() and cell() read the
// answer. Tests call table() many times and expect one call each time, so they rely on calls()
// giving just what was recorded since it was last read.
class EntryReportListTest : public ReportRecorderTest<EntryTest> {
protected:
    // The page as a game and a sport choice leave it.
    void context(int gameId, const char* gameName, int gameType, bool traditional, int dataSet,
                 const char* sportId = "", const char* sportName = "", const char* year = "2024")
    {
        // Written straight into the page's fields, so no menu or game query runs here. An omitted
        // sport stays empty, which is the state before a sport is chosen, and the default year
        // 2024 ends up in the table name tbAthlete_Declared_2024 of the culture lists.
        page->CurGameId = gameId;
        page->CurGameName = lists8(gameName);
        page->CurGameType = gameType;
        page->TraditionalSchool = traditional;
        page->EntryDataSet = dataSet;
        page->CurSportId = lists8(sportId);
        page->CurSportName = lists8(sportName);
        page->GameEnrollYear = lists8(year);
    }

    void login(int role, const char* unit, const char* org = "DEMO01")
    {
        // The role decides the unit restriction: in this file's cases 22 gets none, while 20, 24
        // and 30 are held to Login.unit through DelegationEnroll. Roles 20 and 30 also get the
        // unit in the subtitle of the summary lists, role 24 does not.
        DM->Login.userflag = role;
        DM->Login.unit = lists8(unit);
        DM->Login.orgid = lists8(org);
    }

    // The item chosen from its menu, as the user chooses it.
    void choose(const char* item)
    {
        auto* a = page->findChild<QAction*>(QString::fromLatin1(item));
        // A failed ASSERT leaves choose() but not its caller. table() then goes on, finds no
        // recorded call and reports that as well.
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
    }

    // The one table report the item shows.
    RecordedCall table(const char* item)
    {
        choose(item);
        const auto list = calls();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns
        // void.
        EXPECT_EQ(list.size(), 1u) << item;
        // front() on an empty list is undefined. The empty call returned here does no harm to the
        // callers, since args.value(i) gives an empty string for an index out of range.
        if (list.empty())
            return {};
        EXPECT_EQ(list.front().name, "StandardCommonTable") << item;
        // Argument order: 0 the SQL, 1 the field list, 2 the titles, 3 the column spec, 4 empty, 5
        // the title, 6 the subtitle, 7 empty, 8 to 10 three numbers recorded as text.
        const QStringList& a = list.front().args;
        EXPECT_EQ(a.size(), 11) << item;
        // Field list, titles and spec: one entry per column.
        const auto count = [&](int i) { return a.value(i).split(QLatin1Char(';')).size(); };
        // The three lists are matched by position, so one entry too few would shift each later
        // column under the wrong title. split() keeps empty parts, so a trailing semicolon counts
        // as one more column. The summary list gives 13 in each of the three.
        EXPECT_EQ(count(1), count(2)) << item;
        EXPECT_EQ(count(1), count(3)) << item;
        return list.front();
    }

    // The rows a recorded text finds on the stand-in; fails when it does not run.
    const JsonValue* rowsOf(const RecordedCall& c)
    {
        // QuerySql takes the field list first and the SQL second, the reverse of their order in
        // the recorded call.
        const JsonValue* rows = DM->QuerySql(c.args.value(1), c.args.value(0));
        // Reports the failed text with the server's error but still returns the null pointer, so a
        // test has to assert on the result before it reads rows->size().
        EXPECT_NE(rows, nullptr) << c.args.value(0).toStdString() << " " << DM->CallErrorText().toStdString();
        return rows;
    }

    // The row whose column holds the text, or -1.
    static int rowWith(const JsonValue* rows, const char* column, const char* text)
    {
        // The null test stands in the loop condition, so a failed query simply finds no row. The
        // first match wins: an athlete entered in several sports has several rows, and the later
        // ones are not looked at.
        for (int i = 0; rows && i < static_cast<int>(rows->size()); ++i)
            if (TDM::ArrayText(rows, i, QString::fromLatin1(column)) == lists8(text))
                return i;
        return -1;
    }

    static std::string cell(const JsonValue* rows, int row, const char* column)
    {
        // Converted to std::string so that gtest prints a mismatch as readable text.
        return TDM::ArrayText(rows, row, QString::fromLatin1(column)).toStdString();
    }
};

// Ends in a comma because the EnrollID column follows, and that one differs: a.EnrollID from the
// entry, or h.fZJZCH as EnrollID from the register when the game has the traditional-school flag.
const char* const kEntrySummaryColumns =
    "select distinct b.AthleteID,b.SportID,b.DelegationID,b.GroupID,j.SportName,e.DelegationName,e.ShowOrder,a.Name,"
    "a.Gender,a.Bone,a.SchoolGrade,a.Height,a.Weight,a.IsNonLocal,a.IsFirstClass,h.IDCardNo,";
const char* const kEntryNameMarks =
    "a.Name+(case when a.IsFirstClass=1 then '☆' when a.IsFirstClass=2 then '★' when a.IsFirstClass=3 then '◎' "
    "else '' end)+(case when a.IsNonLocal=1 then '*' else '' end)+(case when a.IsNonQuota=2 then '※' when "
    "a.IsNonQuota=6 then '□' when a.IsFetchin<>0 then 'Θ' else '' end)+(case when %1=2 then '#' when %1 in (5,7) "
    "then '&' else '' end) as Name1";
// Opens with a comma as it follows Name1. The isnull() calls keep one empty field from making the
// whole concatenated Remark null. Shirt number, batting order and goalkeeper each leave one blank
// when they are not set, so an athlete with none of the fields has a Remark of three blanks, not
// an empty one.
const char* const kEntryGroupAndRemark =
    ",(case when f.gender='M' then '男子' when f.gender='F' then '女子' else '混合' end)+f.GroupName as GroupName1,"
    "(case when ltrim(rtrim(isnull(a.ShirtNo,'')))='' then ' ' else '号码:'+a.ShirtNo end)"
    "+ltrim(rtrim(isnull(a.Position,'')))+ltrim(rtrim(isnull(a.LeftRight,'')))+ltrim(rtrim(isnull(a.HandleType,'')))"
    "+(case when ltrim(rtrim(isnull(a.HitNo,'')))='' then ' ' else '击球顺序:'+a.HitNo end)"
    "+(case when isnull(a.IsGoalKeeper,0)=0 then ' ' else '(守门员)' end) as Remark";
// Joined on the keys of b, the event entry, whereas the grouped lists join on a. Outer joins keep
// an entry whose group, sport or register row is missing. The leading blank matters, because the
// text is appended directly to the join condition before it.
const char* const kEntryJoinsOnB =
    " left outer join Info_Game_Delegations e on b.OrgID=e.OrgID and b.GameID=e.GameID and b.DelegationID=e.DelegationID"
    " left outer join Info_Game_Sport_Groups f on b.OrgID=f.OrgID and b.GameID=f.GameID and b.SportID=f.SportID and "
    "b.GroupID=f.GroupID left outer join Info_Games g on b.OrgID=g.OrgID and b.GameID=g.GameID"
    " left outer join tbAthlete_Info h on b.OrgID=h.OrgID and b.AthleteID=h.fglid"
    " left outer join Info_Game_Sports j on b.OrgID=j.OrgID and b.GameID=j.GameID and b.SportID=j.SportID";
const char* const kEntrySummaryFields =
    "DelegationName;SportName;GroupName1;Name1;Gender;SchoolGrade;Bone;EnrollID;IDCardNo;Height;Weight;IsNonLocal;Remark";
// The \r belongs to the single title of IsNonLocal. It is no separator, so the titles still split
// into 13.
const char* const kEntrySummaryTitles =
    "单位;项目;参赛组别;姓名;性别;学籍年级;参赛年龄;注册号;身份证号;身高;体重;外地\r户籍;备注";
const char* const kEntrySummarySpec = "60QKC;60QKC;80QKC;60C;40C;80C;60C;80C;120C;40C;40C;40BC;80C";
// The names must be the aliases of the SQL: the gender column is AthleteGender here, not Gender,
// and the last two are the case expressions Culture_Result and Fitness_Result.
const char* const kEntryCultureFields =
    "DelegationName;SportName;Name1;AthleteGender;SchoolGrade;Bone;EnrollID;IDCardNo;Culture_Result;Fitness_Result";
const char* const kEntryCultureTitles = "代表单位;参赛大项;姓名;性别;学籍年级;参赛年龄;注册号;身份证号;文化成绩;体测结果";
const char* const kEntryCultureSpec = "60QKC;80QKC;60C;32C;80C;60C;80C;120C;90C;90C";

// Compares the complete SQL, so a changed blank or column order shows as well. Data set 1 selects
// the _Test tables, the traditional flag takes the number from h.fZJZCH, and game type 48 sorts by
// school grade instead of by sport and group.
TEST_F(EntryReportListTest, SummaryListOfADeclaringUnitInTheTestDataSet)
{
    // Unit, organisation and game name each hold a quote. In the SQL it must come out doubled,
    // '示范''市' and 'DE''MO', while the title and subtitle, which are plain text, keep the single
    // one.
    login(20, "示范'市", "DE'MO");
    context(7, "示范'赛", 48, true, 1);
    const RecordedCall c = table("mSheet_EntryList_Delegation");
    // arg() is applied to the name marks before the pieces are joined, so it touches no other part
    // of the statement.
    EXPECT_EQ(c.args.value(0).toStdString(),
              (lists8(kEntrySummaryColumns) + "h.fZJZCH as EnrollID," + lists8(kEntryNameMarks).arg("h.ScoreType")
               + lists8(kEntryGroupAndRemark)
               + " from Entry_Game_Event_Athletes_Test b left outer join Entry_Game_AthleteInfo_Test a on "
                 "b.OrgID=a.OrgID and b.GameID=a.GameID and b.AthleteID=a.AthleteID and a.SportID=b.SportID"
               + lists8(kEntryJoinsOnB)
               + lists8(" where b.OrgID='DE''MO' and b.GameID=7 and e.DelegationEnroll='示范''市' "
                        " order by e.ShowOrder,b.DelegationID,a.SchoolGrade,a.Name"))
                  .toStdString());
    // mid(1) leaves the ten arguments after the SQL, so the two empty ones and the three numbers
    // are compared too.
    EXPECT_EQ(c.args.mid(1), (QStringList{lists8(kEntrySummaryFields), lists8(kEntrySummaryTitles),
                                          lists8(kEntrySummarySpec), "", lists8("示范'赛各项目报名运动员汇总清单"),
                                          lists8("单位：示范'市"), "", "0", "1", "40"}));
}

// The first matching branch of the culture case counts: the sport's exemption, then the birth
// window, then the grade, then a missing declaration, then the result. Birth months are compared
// as yyyy-MM text, which sorts like the dates. With 2012-01 to 2014-12 a birthday in 2011-12 is
// too old, one in 2015-01 too young, and both border months lie inside.
TEST_F(EntryReportListTest, CultureListOfASportsSchoolWithTheGamesWindow)
{
    login(30, "示范'校");
    // The window is not set here: it comes from the settings of game 4512, so this test depends on
    // the seed keeping them. The quotes in the sport id and sport name check the SQL filter and
    // the subtitle separately.
    context(4512, "示范市中小学生文化测试赛", 48, false, 1, "C'1", "足'球");
    const RecordedCall c = table("mGame_AthleteList_Sport");
    // The year appears twice, as part of the table name tbAthlete_Declared_2024 and as the quoted
    // value of k.EnrollYear. The doubled blanks before some of the keywords belong to the expected
    // text; tidying them here makes the comparison fail.
    EXPECT_EQ(c.args.value(0).toStdString(),
              (lists8("select distinct a.AthleteID,a.Gender as AthleteGender,a.EnrollID,a.BibID,a.Name,a.DelegationID,"
                      "e.DelegationName,e.ShowOrder,a.Bone,a.SchoolGrade,a.Height,a.Weight,e.ShowOrder,a.GroupID,"
                      "a.FeeRequired,a.Feepaid,d.SportEnroll,d.SportName,")
               + lists8(kEntryNameMarks).arg("a.ScoreType")
               + lists8(",a.IsNonLocal,a.IsFirstClass,a.IDCardNo,case when d.DisableCultureResult<>0 then '本项不需要' "
                        "when left(a.Birthday,7)<'2012-01' then '超出年龄免考'  when left(a.Birthday,7)>'2014-12' then "
                        "'未到年龄免考'  when SchoolGrade not in ('小学四年级','小学五年级','小学六年级','初中一年级',"
                        "'初中二年级','初中三年级') then '年级免考'  when k.fGLID is null then '无申报记录' when "
                        "Culture_OK=2 then '文化合格' when Culture_OK=0 then  '文化未考' else '文化不合格' end as "
                        "Culture_Result,case when d.DisableFitnessResult<>0 then '本项不需要' when k.fGLID is null then "
                        "'无申报记录' when FITNESS_OK=2 then '体测已完成' when FITNESS_OK=0 then  '体测未参加' else "
                        "'体测未完成' end as Fitness_Result from Entry_Game_AthleteInfo_Test a left outer join "
                        "tbAthlete_Declared_2024 k on a.OrgID=k.OrgID and a.AthleteID=k.fGLID and k.EnrollYear='2024' "
                        "left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                        "a.DelegationID=e.DelegationID left outer join Info_Game_Sports d on a.OrgID=d.OrgID and "
                        "a.GameID=d.GameID and a.SportID=d.SportID where a.OrgID='DEMO01' and a.GameID=4512 and "
                        "a.SportID='C''1' and e.DelegationEnroll='示范''校'  order by d.SportEnroll,d.SportName,"
                        "e.ShowOrder,a.DelegationID,a.Name "))
                  .toStdString());
    // A sports school's title carries its unit between the game name and the fixed words. The
    // sport stands in the subtitle.
    EXPECT_EQ(c.args.mid(1),
              (QStringList{lists8(kEntryCultureFields), lists8(kEntryCultureTitles), lists8(kEntryCultureSpec), "",
                           lists8("示范市中小学生文化测试赛示范'校已报名运动员汇总清单(文化成绩及体测结果)"),
                           lists8("项目：足'球"), "", "0", "1", "32"}));
}

// One row per menu item, role and data set. The arguments after the SQL are compared in full, the
// SQL by fragments that must or must not occur, so a row shows just what its role or data set
// changes. Data set 0 reads the plain tables, 1 those ending in _Test, 8 those beginning with VRS_
// and 9 those ending in _IRS.
TEST_F(EntryReportListTest, EveryListByRoleAndDataSet)
{
    struct Row {
        const char* item;
        // The rows are filled by position, so these integers must stay in the order role, data
        // set, game type; swapped values would still compile.
        int role, dataSet, gameType;
        bool traditional;
        const char* title;     // after the game name
        const char* subtitle;  // "U" is "单位：" and the unit
        const char* fields;    // "" is the summary lists' own
        const char* titles;
        const char* spec;
        const char* ints;
        // Each fragment is searched on its own from the start of the SQL, so the order of
        // fragments in a row proves nothing about their order in the statement. Where order
        // matters, one fragment has to span both parts.
        std::vector<const char*> has;
        std::vector<const char*> hasNot;
    };
    // The alias right after the table name makes this specific: "Entry_Game_Event_Athletes b" is
    // not found in "Entry_Game_Event_Athletes_Test b".
    const char* const plain = " from Entry_Game_Event_Athletes b left outer join Entry_Game_AthleteInfo a ";
    // The unit 示'范 as it must stand in SQL, with its quote doubled.
    const char* const unitFilter = " and e.DelegationEnroll='示''范' ";
    const char* const cultureTitle = "已报名运动员汇总清单(文化成绩及体测结果)";
    // Thirteen columns as in the summary list, but ScoreType and ScoreUnit take the place of
    // Height and Weight.
    const char* const dbl = "DelegationName;SportName;GroupName1;ScoreType;ScoreUnit;Name1;Gender;SchoolGrade;Bone;"
                            "EnrollID;IDCardNo;IsNonLocal;Remark";
    const char* const dblTitles =
        "单位;项目;参赛组别;计分类别;双计单位;姓名;性别;学籍年级;参赛年龄;注册号;身份证号;外地\r户籍;备注";
    const char* const dblSpec = "60KC;60QKC;80QKC;60C;40C;60C;40C;80C;60C;80C;120C;40BC;80C";
    // The columns of the double-scoring list plus fJLJZSJ, the end date of the exchange, which
    // makes 14.
    const char* const exc = "DelegationName;SportName;GroupName1;ScoreType;fJLJZSJ;ScoreUnit;Name1;Gender;SchoolGrade;"
                            "Bone;EnrollID;IDCardNo;IsNonLocal;Remark";
    const char* const excTitles = "代表单位;项目;参赛组别;类别;截止时间;交流单位;姓名;性别;学籍年级;参赛年龄;注册号;"
                                  "身份证号;外地\r户籍;备注";
    const char* const excSpec = "60KC;60QKC;80QKC;60C;60C;60C;60C;40C;80C;60C;80C;120C;40BC;80C";
    // GroupName and Name without the 1: this list is grouped by athlete and selects min() of the
    // bare columns, so the decorated texts GroupName1 and Name1 do not exist in it.
    const char* const ser = "DelegationName;SportName;GroupName;Name;Gender;Bone;EnrollID;IDCardNo;Height;Weight;Counts";
    const char* const serTitles = "单位;项目;参赛组别;姓名;性别;参赛年龄;注册号;身份证号;身高;体重;站数";
    const char* const serSpec = "60QKC;60QKC;80QKC;60C;40C;60C;80C;120C;40C;40C;40C";
    // Counts_Grade1 to Counts_Grade6 are the primary grades, Counts_Grade7 and Counts_Grade8 the
    // first two of middle school. The SQL aliases, these names and the titles must keep the same
    // order.
    const char* const grd = "DelegationName;Counts;Counts_Grade1;Counts_Grade2;Counts_Grade3;Counts_Grade4;"
                            "Counts_Grade5;Counts_Grade6;Counts_Grade7;Counts_Grade8";
    const char* const grdTitles = "单位;报名总人数;小学一年级;小学二年级;小学三年级;小学四年级;小学五年级;小学六年级;"
                                  "初中一年级;初中二年级";
    const char* const grdSpec = "80KC;80TC;80TC;80TC;80TC;80TC;80TC;80TC;80TC;80TC";
    const char* const pay = "PaymentID;WorkDate;Amount;Status;Name;DelegationEnroll;GroupName";
    const char* const payTitles = "订单号;支付日期;支付金额;支付结果;运动员;单位;参赛组别";
    const char* const paySpec = "90C;60C;40C;60C;60C;60C;40C";
    // The order expected for game type 21: sport, group and gender before the name. Type 48 sorts
    // by school grade and name within the delegation instead.
    const char* const sumOrder = " order by e.ShowOrder,b.DelegationID,b.SportID,b.GroupID,a.Gender,a.Name";
    // The joins of the two grouped lists, keyed on a, the athlete's entry, not on b.
    const char* const joinsOnA = " left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                                 "a.DelegationID=e.DelegationID left outer join Info_Game_Sport_Groups f on "
                                 "a.OrgID=f.OrgID and a.GameID=f.GameID and a.SportID=f.SportID and a.GroupID=f.GroupID";
    // Several rows use data set 1 on purpose: the filtered lists must still read the plain tables
    // there, which "_Test" among the forbidden fragments proves, while the grade totals must
    // follow the data set. Role 22 rows forbid "DelegationEnroll='" with its quote, because the
    // bare column name occurs legitimately elsewhere in some statements.
    const Row rows[] = {
        // The full list follows the data set, a manager sees every unit.
        {"mSheet_EntryList_Delegation", 22, 0, 21, false, "各项目报名运动员汇总清单", "", "", "", "", "0 1 40",
         {plain, ",a.EnrollID,", " where b.OrgID='DEMO01' and b.GameID=4511 order by e.ShowOrder", sumOrder},
         {"DelegationEnroll='", "h.fZJZCH"}},
        {"mSheet_EntryList_Delegation", 24, 8, 21, false, "各项目报名运动员汇总清单", "", "", "", "", "0 1 40",
         {" from VRS_Entry_Game_Event_Athletes b left outer join VRS_Entry_Game_AthleteInfo a ", unitFilter},
         {}},
        {"mSheet_EntryList_Delegation", 30, 9, 30, true, "各项目报名运动员汇总清单", "U", "", "", "", "0 1 40",
         {" from Entry_Game_Event_Athletes_IRS b left outer join Entry_Game_AthleteInfo_IRS a ", unitFilter,
          "h.fZJZCH as EnrollID"},
         {}},
        // The filtered lists read the plain tables whatever the data set.
        {"mSheet_EntryList_Local", 20, 1, 21, false, "各项目报名运动员汇总清单（仅本地户籍）", "U", "", "", "",
         "0 1 40", {plain, " and b.GameID=4511 and a.IsNonLocal=0 and e.DelegationEnroll='示''范' "}, {"_Test"}},
        {"mSheet_EntryList_NonLocal", 24, 1, 48, false, "各项目报名运动员汇总清单（仅外地户籍）", "", "", "", "",
         "0 1 40",
         {plain, " and a.IsNonLocal<>0 and e.DelegationEnroll='示''范'  order by e.ShowOrder,b.DelegationID,"
                 "a.SchoolGrade,a.Name"},
         {"_Test"}},
        {"mSheet_EntryList_Double", 30, 1, 21, false, "各项目报名运动员汇总清单（双计分及协议计分）", "U", dbl,
         dblTitles, dblSpec, "0 1 40",
         {plain, " and (e.AutoDoubleScore>0  or h.ScoreType in (2,5,7) ) and e.DelegationEnroll='示''范' ",
          ",case when e.AutoDoubleScore>0 then '自动双计' when h.ScoreType=2 then '示范基地' when h.ScoreType=5 then "
          "'交流协议' when h.ScoreType=7 then '联合培养' else '' end as ScoreType",
          ",case when e.DelegationEnroll=h.fDBDW then (case when e.AutoDoubleScore>0 then h.fYDBDW when h.ScoreType "
          "in (2,5,7) then h.fXYJFDW else '' end) else (case when e.AutoDoubleScore>0 then h.fYDBDW when h.ScoreType "
          "in (2,5,7) then h.fDBDW else '' end) end as ScoreUnit",
          ",case when isnull(a.DoubleDelegationID,'')<>'' then m.DelegationEnroll when "
          "isnull(a.AgreementDelegationID,'')<>'' then k.DelegationEnroll else '' end as DoubleUnit",
          " left outer join Info_Game_Delegations k on a.OrgID=k.OrgID and a.GameID=k.GameID and "
          "a.AgreementDelegationID=k.DelegationID left outer join Info_Game_Delegations m on a.OrgID=m.OrgID and "
          "a.GameID=m.GameID and a.DoubleDelegationID=m.DelegationID left outer join Info_Game_Delegations e "},
         {"_Test"}},
        // A declaring unit also sees its own athletes exchanged elsewhere.
        {"mSheet_EntryList_Exchange", 20, 1, 21, false, "各项目报名运动员汇总清单（仅已交流运动员）", "U", exc,
         excTitles, excSpec, "0 1 40",
         {plain, ",h.fJLJZSJ,case when h.fSFJL>0 and e.DelegationEnroll=h.fYDBDW then h.FDBDW when h.fSFJL>0 then "
                 "h.fYDBDW else '' end as ScoreUnit,case when h.fSFJL>0 then '交流协议' else '' end as ScoreType",
          " and h.fSFJL>0 and  ( e.DelegationEnroll='示''范'  or h.fYDBDW='示''范' ) "},
         {"_Test"}},
        {"mSheet_EntryList_Exchange", 24, 0, 21, false, "各项目报名运动员汇总清单（仅已交流运动员）", "", exc,
         excTitles, excSpec, "0 1 40", {" and h.fSFJL>0 and e.DelegationEnroll='示''范' "}, {"h.fYDBDW='"}},
        {"mSheet_EntryList_Exchange", 22, 0, 21, false, "各项目报名运动员汇总清单（仅已交流运动员）", "", exc,
         excTitles, excSpec, "0 1 40", {" and h.fSFJL>0 order by"}, {"DelegationEnroll='"}},
        {"mListSports2", 20, 1, 21, false, "系列赛参赛2站以上运动员汇总清单", "U", ser, serTitles, serSpec, "0 1 40",
         {"select a.AthleteID,Count(distinct a.SportID) as Counts,min(a.EnrollID) as EnrollID,min(j.SportEnroll) as "
          "SportName,min(a.Name) as Name,min(e.DelegationName) as DelegationName,min(a.Gender) as Gender,min(a.Bone) "
          "as Bone,min(a.Height) as Height,min(a.Weight) as Weight,min(a.IDCardNo) as IDCardNo,min(f.GroupName) as "
          "GroupName from Entry_Game_Event_Athletes b left outer join Entry_Game_AthleteInfo a ",
          joinsOnA,
          " where a.OrgID='DEMO01' and a.GameID=4511 and e.DelegationEnroll='示''范'  group by a.AthleteID having "
          "Count(distinct a.SportID)>=2 order by min(e.DelegationName),min(a.Name)"},
         {"_Test"}},
        {"mTotalGrade", 24, 1, 48, false, "报名运动员统计表", "", grd, grdTitles, grdSpec, "0 1 40",
         {" select a.DelegationID,min(e.DelegationName) as DelegationName,Count(distinct a.AthleteID) as Counts ,"
          "Count(distinct case when a.SchoolGrade='小学一年级' then a.AthleteID end) as Counts_Grade1",
          "Count(distinct case when a.SchoolGrade='初中二年级' then a.AthleteID end) as Counts_Grade8 from "
          "Entry_Game_Event_Athletes_Test b left outer join Entry_Game_AthleteInfo_Test a ",
          joinsOnA,
          " where a.OrgID='DEMO01' and a.GameID=4511 and e.DelegationEnroll='示''范'  group by a.DelegationID order "
          "by Counts DESC, a.DelegationID"},
         {"Count(*)"}},
        {"mTotalGrade", 22, 0, 48, false, "报名运动员统计表", "", grd, grdTitles, grdSpec, "0 1 40",
         {plain, " and a.GameID=4511 group by a.DelegationID"}, {"DelegationEnroll='"}},
        // The payments of the chosen sport; a unit user sees its own unit's only.
        {"mListPayment", 20, 1, 21, false, "示'范运动员报名清单", "项目：第'一站", pay, payTitles, paySpec, "0 0 30",
         {" select a.WorkDate,a.PaymentID,a.Amount,b.Name,d.DelegationEnroll,c.GroupName,case when a.Status=0 then "
          "'结果待查' when a.Status=4 then '支付成功' when a.Status=3 then '支付失败' else '异常状态' end as Status from "
          "Entry_Game_Payments a left outer join Entry_Game_AthleteInfo b on a.OrgID=b.OrgID and a.GameID=b.GameID and "
          "a.AthleteID=b.AthleteID and a.SportID=b.SportID left outer join Info_Game_Sport_Groups c on b.OrgID=c.OrgID "
          "and b.GameID=c.GameID and b.SportID=c.SportID and b.GroupID=c.GroupID left outer join Info_Game_Delegations "
          "d on b.OrgID=d.OrgID and b.GameID=d.GameID and b.DelegationID=d.DelegationID where a.OrgID='DEMO01' and "
          "a.GameID=4511 and a.SportID='S''1' and d.DelegationEnroll='示''范'  order by a.PaymentID"},
         {}},
        {"mListPayment", 24, 0, 21, false, "各单位运动员报名清单", "项目：第'一站", pay, payTitles, paySpec, "0 0 30",
         {" and a.SportID='S''1' and d.DelegationEnroll='示''范'  order by a.PaymentID"}, {}},
        {"mListPayment", 22, 0, 21, false, "各单位运动员报名清单", "项目：第'一站", pay, payTitles, paySpec, "0 0 30",
         {" and a.SportID='S''1' order by a.PaymentID"}, {"DelegationEnroll='"}},
        // The culture lists: data set tables, the unit's restriction and title.
        {"mGame_AthleteList", 24, 0, 48, false, cultureTitle, "", kEntryCultureFields, kEntryCultureTitles,
         kEntryCultureSpec, "0 1 32",
         {" from Entry_Game_AthleteInfo a left outer join tbAthlete_Declared_2024 k ",
          " where a.OrgID='DEMO01' and a.GameID=4511 and e.DelegationEnroll='示''范'  order by"},
         {"a.SportID='", " h "}},
        {"mGame_AthleteList", 20, 8, 30, true, "示'范已报名运动员汇总清单(文化成绩及体测结果)", "", kEntryCultureFields,
         kEntryCultureTitles, kEntryCultureSpec, "0 1 32",
         {" from VRS_Entry_Game_AthleteInfo a ", "h.fZJZCH as EnrollID",
          " left outer join tbAthlete_Info h on a.OrgID=h.OrgID and a.AthleteID=h.fglid where"},
         {}},
        {"mGame_AthleteList_Sport", 22, 9, 48, false, cultureTitle, "项目：第'一站", kEntryCultureFields,
         kEntryCultureTitles, kEntryCultureSpec, "0 1 32",
         {" from Entry_Game_AthleteInfo_IRS a ", " and a.SportID='S''1' order by"}, {"DelegationEnroll='"}},
    };
    for (const Row& r : rows) {
        // All rows fail at the same source lines, so the trace is what tells which one it was.
        SCOPED_TRACE(testing::Message() << r.item << " role " << r.role << " data set " << r.dataSet);
        login(r.role, "示'范");
        // A sport is set for every row, also for lists that must not filter by it. That is why
        // mGame_AthleteList can forbid "a.SportID='": with no sport chosen the check would prove
        // nothing.
        context(4511, "示范", r.gameType, r.traditional, r.dataSet, "S'1", "第'一站");
        const RecordedCall c = table(r.item);
        // An empty field list in the row stands for the 13 columns of the summary lists; titles
        // and spec then come from the same constants.
        const bool summary = *r.fields == 0;
        // qstrcmp compares the characters; == on two const char* would compare addresses.
        const QString subtitle = qstrcmp(r.subtitle, "U") == 0 ? lists8("单位：示'范") : lists8(r.subtitle);
        const QStringList ints = QString::fromLatin1(r.ints).split(QLatin1Char(' '));
        const QString title = lists8(r.title);
        // The page puts the game name before the title, so the row 各单位运动员报名清单 is expected as
        // 示范各单位运动员报名清单. The three numbers come from splitting "0 1 40" at its blanks.
        EXPECT_EQ(c.args.mid(1),
                  (QStringList{lists8(summary ? kEntrySummaryFields : r.fields),
                               lists8(summary ? kEntrySummaryTitles : r.titles),
                               lists8(summary ? kEntrySummarySpec : r.spec), "",
                               lists8("示范") + title, subtitle, ""}
                   + ints));
        const std::string sql = c.args.value(0).toStdString();
        // Both sides are UTF-8 bytes, so find() works on Chinese fragments without conversion. The
        // whole SQL is printed on failure, as the fragment alone would not show what stands in its
        // place.
        for (const char* part : r.has)
            EXPECT_NE(sql.find(part), std::string::npos) << part << "\n in " << sql;
        for (const char* part : r.hasNot)
            EXPECT_EQ(sql.find(part), std::string::npos) << part << "\n in " << sql;
    }
}

// Two kinds of refusal: a missing game or sport is passed over silently, a malformed year brings a
// warning. In both cases no report may be recorded.
TEST_F(EntryReportListTest, ListsThatNeedAGameASportOrAYearShowNothing)
{
    struct Row {
        const char* item;
        int gameId;
        const char* sportId;
        const char* year;
        bool message;
    };
    // Game ids 0 and -1 both count as no game. A year cannot be protected by doubling quotes,
    // since it becomes part of the table name, so it has to be refused unless it has the form of a
    // year. 20'4 has the right length and shows that counting characters is not enough.
    const Row rows[] = {
        {"mListPayment", 4511, "", "2024", false},
        {"mGame_AthleteList", 0, "S1", "2024", false},
        {"mGame_AthleteList_Sport", 4511, "", "2024", false},
        {"mGame_AthleteList_Sport", -1, "S1", "2024", false},
        // The year is part of a table name.
        {"mGame_AthleteList", 4511, "", "", true},
        {"mGame_AthleteList", 4511, "", "24", true},
        {"mGame_AthleteList_Sport", 4511, "S1", "2024 k,tbAthlete_Info", true},
        {"mGame_AthleteList_Sport", 4511, "S1", "20'4", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.item << " " << r.gameId << " '" << r.sportId << "' '" << r.year << "'");
        // Without this a warning left by the previous row would be read together with the next
        // one, or would pass for it.
        DialogService::ClearShownTexts();
        context(r.gameId, "示范", 21, false, 0, r.sportId, "第一站", r.year);
        // choose() and not table(), because table() expects exactly one report and here there must
        // be none.
        choose(r.item);
        EXPECT_TRUE(calls().empty());
        EXPECT_EQ(shown(), r.message ? "注册年度未正确设置！" : "");
    }
    // The payment list needs only the sport; the game id 0 is asked for as it is.
    context(0, "", 21, false, 0, "S1", "第一站", "");
    EXPECT_NE(table("mListPayment").args.value(0).indexOf(" and a.GameID=0 and a.SportID='S1'"), -1);
}

// Replaces the answer for game 4512 with made-up settings, row by row, and looks at the culture
// column the page builds from them. Either of the two need flags set to 1 asks for a result; the
// window matters only then.
TEST_F(EntryReportListTest, CultureColumnByTheGamesSettings)
{
    struct Row {
        const char* needResult;
        const char* needResultOk;
        const char* start;
        const char* end;
        const char* culture;  // the culture column's opening, "" for no requirement
        // Whether age limits are expected in the SQL. One given month is enough for a window; the
        // other end gets a default.
        bool window;
    };
    // The server's current month, such as 2024-09 of 2024-09-15. It is the default for an empty
    // end month, so it has to come from the server's date as the page's does, not from the local
    // clock.
    const QString month = TDM::SubText(DM->ServerDateText(QLatin1Char('-')), 1, 7);
    const std::string now = month.toStdString();
    // In order: only a start, only an end, required without a window, and twice not required
    // although a window is given. The last row has empty flags, which must count the same as 0.
    const Row rows[] = {
        {"1", "0", "2012-01", "", "", true},
        {"0", "1", "", "2014-12", "", true},
        {"1", "", "", "", "", false},
        {"0", "0", "2012-01", "2014-12", "", false},
        {"", "", "2012-01", "2014-12", "", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.needResult << "/" << r.needResultOk << " " << r.start << "-" << r.end);
        JsonValue game = JsonValue::object();
        game.add("GameID", QStringLiteral("4512"));
        game.add("NeedCultureResult", lists8(r.needResult));
        game.add("NeedCultureResultOK", lists8(r.needResultOk));
        game.add("NeedCultureStart", lists8(r.start));
        game.add("NeedCultureEnd", lists8(r.end));
        JsonValue list = JsonValue::array();
        list.append(game);
        // Drops the previous row's answer, which matches the same query and could otherwise be
        // given again.
        server().clearScript();
        // The query is a pattern, so the star of "select *" is escaped to be taken literally.
        server().answerSql(devserver::Role::Org, "select \\* from Info_Games where OrgID='DEMO01' and GameID=4512",
                           devserver::Reply::rows(list, 8));
        context(4512, "示范", 48, false, 0);
        const std::string sql = table("mGame_AthleteList").args.value(0).toStdString();
        // Looks at the first character; for an empty string that is the terminating zero, so it
        // counts as not required.
        const bool required = *r.needResult == '1' || *r.needResultOk == '1';
        // Cuts the SQL after "a.IDCardNo,", which is 11 characters long, so that the text begins
        // with the culture column. The prefix checks below depend on that.
        const std::string culture = sql.substr(sql.find("a.IDCardNo,") + 11);
        if (!required) {
            // rfind(text, 0) can match at position 0 only, so it tests for a prefix. Without a
            // requirement the column is a constant, with no exemption or age check left, and the
            // fitness column follows unchanged.
            EXPECT_EQ(culture.rfind("'不需要' as Culture_Result,case when d.DisableFitnessResult", 0), 0u) << culture;
        } else if (r.window) {
            // The defaults for an open window: 2000-01 at the start, the current month at the end.
            // The first row therefore expects 2012-01 to the current month, the second 2000-01 to
            // 2014-12.
            const std::string start = *r.start ? r.start : "2000-01";
            const std::string end = *r.end ? r.end : now;
            EXPECT_NE(culture.find("when left(a.Birthday,7)<'" + start + "' then '超出年龄免考'  when "
                                   "left(a.Birthday,7)>'" + end + "' then '未到年龄免考' "),
                      std::string::npos)
                << culture;
        } else {
            // No window: still the sport's exemption, and no declaration is no result.
            EXPECT_EQ(culture.rfind("case when d.DisableCultureResult<>0 then '本项不需要' when k.fGLID is null then "
                                    "'无申报记录' when Culture_OK=2 then '文化合格' when Culture_OK=0 then  '文化未考' "
                                    "else '文化不合格' end as Culture_Result,",
                                    0),
                      0u)
                << culture;
        }
    }
    // Takes the last row's made-up settings off the server again.
    server().clearScript();
}

// Runs the recorded texts on the seed's game 4511. Role 22 sees every unit, so the counts are
// those of the whole game; the later logins as a school narrow them. The counts and names are tied
// to the seed and change with it.
TEST_F(EntryReportListTest, DemoSeedRowsOfTheSeriesGame)
{
    login(22, "示范市体育局");
    context(4511, "示范市传统项目学校田径系列赛", 30, true, 0, "S1", "第一站");

    // Every name mark, in its order; the register's number of a traditional-school game.
    const JsonValue* rows = rowsOf(table("mSheet_EntryList_Delegation"));
    ASSERT_NE(rows, nullptr);
    // The list is distinct and selects sport and group but no event, so an athlete has one row per
    // station: 林一 2, 马三 3, and 何二, 罗四 and ZC4505 one each, 8 in all. The two events of 何二 fall
    // together into one row.
    EXPECT_EQ(rows->size(), 8u);
    for (const auto& [id, name] : std::vector<std::pair<const char*, const char*>>{
             {"ZC4501", "林一★*□&"}, {"ZC4502", "何二☆※"}, {"ZC4503", "马三◎Θ#"}, {"ZC4504", "罗四"}}) {
        const int row = rowWith(rows, "EnrollID", id);
        ASSERT_GE(row, 0) << id;
        EXPECT_EQ(cell(rows, row, "Name1"), name);
    }
    const int song = rowWith(rows, "EnrollID", "ZC4505");
    ASSERT_GE(song, 0);
    // The parts follow each other without a separator: 号码:9, the position 前锋, 击球顺序:3, (守门员). No
    // blank is left, because shirt number, batting order and goalkeeper are all set.
    EXPECT_EQ(cell(rows, song, "Remark"), "号码:9前锋击球顺序:3(守门员)");
    EXPECT_EQ(cell(rows, song, "GroupName1"), "男子甲组");
    EXPECT_EQ(cell(rows, rowWith(rows, "EnrollID", "ZC4502"), "GroupName1"), "女子甲组");
    // One blank each for the missing shirt number, batting order and goalkeeper.
    EXPECT_EQ(cell(rows, rowWith(rows, "EnrollID", "ZC4502"), "Remark"), "   ");

    // The test data set holds one entry of the game.
    page->EntryDataSet = 1;
    rows = rowsOf(table("mSheet_EntryList_Delegation"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(cell(rows, 0, "Name"), "林一");
    page->EntryDataSet = 0;

    // Two stations or more: 何二's two events of one station leave her out.
    rows = rowsOf(table("mListSports2"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(cell(rows, rowWith(rows, "Name", "林一"), "Counts"), "2");
    EXPECT_EQ(cell(rows, rowWith(rows, "Name", "马三"), "Counts"), "3");

    // Double scoring: the sports school's delegation and the register's score types.
    rows = rowsOf(table("mSheet_EntryList_Double"));
    ASSERT_NE(rows, nullptr);
    const int lin = rowWith(rows, "Name", "林一");
    ASSERT_GE(lin, 0);
    EXPECT_EQ(cell(rows, lin, "ScoreType"), "交流协议");
    // As the delegation's unit equals h.fDBDW, the case takes the other party, h.fXYJFDW. For a
    // different delegation it would show h.fDBDW itself.
    EXPECT_EQ(cell(rows, lin, "ScoreUnit"), "示范市体育局");  // its delegation is the register's unit
    const int ma = rowWith(rows, "Name", "马三");
    ASSERT_GE(ma, 0);
    // 马三 carries the mark #, so the register's score type is 2, which alone would read 示范基地. The
    // delegation's AutoDoubleScore is tested first and wins, and the unit then comes from
    // h.fYDBDW.
    EXPECT_EQ(cell(rows, ma, "ScoreType"), "自动双计");
    EXPECT_EQ(cell(rows, ma, "ScoreUnit"), "示范市第一中学");
    // No # or & in the name mark means no score type 2, 5 or 7, and the delegation does not score
    // double automatically.
    EXPECT_EQ(rowWith(rows, "Name", "何二"), -1);

    // A declaring unit's exchange list holds its athlete competing for another delegation.
    login(20, "示范市第一中学");
    rows = rowsOf(table("mSheet_EntryList_Exchange"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 1u);
    // Found through the second half of the condition, h.fYDBDW equal to the user's unit, since the
    // delegation is another one. For the same reason ScoreUnit shows h.fYDBDW, the unit of the
    // user.
    EXPECT_EQ(cell(rows, 0, "Name"), "罗四");
    EXPECT_EQ(cell(rows, 0, "DelegationName"), "示范县代表队");
    EXPECT_EQ(cell(rows, 0, "ScoreUnit"), "示范市第一中学");
    EXPECT_EQ(cell(rows, 0, "fJLJZSJ"), "2025-12-31");

    // The payments of the unit's own athletes only.
    rows = rowsOf(table("mListPayment"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    // The list is sorted by PaymentID, so fixed row numbers can be used. Row 0 has status 4, row 1
    // status 3.
    EXPECT_EQ(cell(rows, 0, "PaymentID"), "P2024090101");
    EXPECT_EQ(cell(rows, 0, "Status"), "支付成功");
    EXPECT_EQ(cell(rows, 1, "Status"), "支付失败");
    login(22, "示范市体育局");
    rows = rowsOf(table("mListPayment"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 4u);
    EXPECT_EQ(cell(rows, 2, "Status"), "结果待查");
    // Any status other than 0, 3 and 4 falls to the else branch.
    EXPECT_EQ(cell(rows, 3, "Status"), "异常状态");
    EXPECT_EQ(cell(rows, 3, "DelegationEnroll"), "示范市体育运动学校");
}

// Game 4512 without the traditional flag. The culture texts come from the window stored with the
// game in the seed, not from scripted settings.
TEST_F(EntryReportListTest, DemoSeedRowsOfTheCultureTestGame)
{
    login(22, "示范市体育局");
    context(4512, "示范市中小学生文化测试赛", 48, false, 0);

    // Grades count athletes: 陈六's two events count once.
    const JsonValue* rows = rowsOf(table("mTotalGrade"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    const int first = rowWith(rows, "DelegationName", "示范市第一中学");
    ASSERT_GE(first, 0);
    // The total is the sum of the grades: 2 in Counts_Grade7 and 1 in Counts_Grade8.
    EXPECT_EQ(cell(rows, first, "Counts"), "3");
    EXPECT_EQ(cell(rows, first, "Counts_Grade7"), "2");
    EXPECT_EQ(cell(rows, first, "Counts_Grade8"), "1");
    const int primary = rowWith(rows, "DelegationName", "示范市实验小学");
    ASSERT_GE(primary, 0);
    EXPECT_EQ(cell(rows, primary, "Counts"), "3");
    EXPECT_EQ(cell(rows, primary, "Counts_Grade3"), "1");
    EXPECT_EQ(cell(rows, primary, "Counts_Grade5"), "1");
    EXPECT_EQ(cell(rows, primary, "Counts_Grade6"), "1");
    // A grade without athletes gives 0, not an empty cell: the case yields null for other grades,
    // and Count skips nulls.
    EXPECT_EQ(cell(rows, primary, "Counts_Grade7"), "0");

    // The game's window 2012-01 to 2014-12, the six grades, the sports' exemptions.
    rows = rowsOf(table("mGame_AthleteList"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 6u);
    struct Expect {
        const char* name;
        const char* culture;
        const char* fitness;
    };
    // The rows check the order of the branches. 郑一 has no declaration, as the fitness column
    // shows, yet culture reads 本项不需要 because the sport's exemption is tested first. 杨七 and 吴十 are
    // caught by the window before their results are looked at, while fitness knows no age limit
    // and still reports theirs. 周九 is inside the window but outside the six grades.
    const Expect expected[] = {
        {"陈六", "文化合格", "体测已完成"},   {"杨七", "超出年龄免考", "体测未参加"},
        {"黄八", "无申报记录", "无申报记录"}, {"周九", "年级免考", "本项不需要"},
        {"吴十", "未到年龄免考", "体测未完成"}, {"郑一", "本项不需要", "无申报记录"},
    };
    for (const Expect& e : expected) {
        const int row = rowWith(rows, "Name", e.name);
        ASSERT_GE(row, 0) << e.name;
        EXPECT_EQ(cell(rows, row, "Culture_Result"), e.culture) << e.name;
        EXPECT_EQ(cell(rows, row, "Fitness_Result"), e.fitness) << e.name;
    }

    // One sport, one unit: a sports school sees its own team of the sport.
    login(30, "示范市实验小学");
    page->CurSportId = "C1";
    page->CurSportName = lists8("足球");
    rows = rowsOf(table("mGame_AthleteList_Sport"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_GE(rowWith(rows, "Name", "黄八"), 0);
    EXPECT_GE(rowWith(rows, "Name", "吴十"), 0);
}
