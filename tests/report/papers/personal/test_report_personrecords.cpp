// Game records, duty records and trainee lists on a report window against
// the stand-in: the queries as sent, the computed columns, the titles, the
// stops, values that must not change what the SQL does, and the demo's
// lists as PDFs.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTextDocument>

// An organisation of its own, so the demo's page tests keep their counts.
class PersonRecords : public ReportWindowTest {
protected:
    // The base SetUp runs first, because the window and the database behind runSql are used right
    // after it. The user signs in under DEMO01, while the new organisation PRT01 hangs below
    // DEMO01 with one school, PRS01. The tests work on PRT01, so a count such as one data row
    // depends only on rows the test itself inserts.
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        window->SetUserIdentity("DEMO01", "13800000001", "S0001", "F0001");
        runSql("insert into Info_Org (OrgID, OrgName, APP_Server_Address, APP_Server_Port, ParentOrgID) values "
               "('PRT01', '记录市体育局', '127.0.0.1', '6819', 'DEMO01');"
               "insert into School_Info_School (SchoolID, SchoolName, OrgID) values ('PRS01', '记录体校', 'PRT01');");
    }
    void addAthlete(const std::string& id, const std::string& name, int type, const std::string& school = "",
                    int status = 0, const std::string& org = "PRT01")
    {
        runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, AthleteType, Schoolid, SchoolStatus, "
               "fCSLY, fSG, fTZ, fXRXSJ) values ('"
               + org + "', '" + id + "', '" + name + "', '男', '记录一中', '田径', " + std::to_string(type) + ", '"
               + school + "', " + std::to_string(status) + ", '2010-05', '170', '58', '2021-09-01');");
    }
    // The tests use type 27 for judges and 23 for coaches, and the person queries filter on
    // exactly those numbers. FunctionPass is filled on each staff row, although no list shows it,
    // so that the column holds something while a later test checks that no query names it. As in
    // addAthlete, the arguments must not hold a quote.
    void addStaff(const std::string& id, const std::string& name, int type, const std::string& sport,
                  const std::string& school = "", const std::string& org = "PRT01")
    {
        runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, Sport, OrgSchoolID, FunctionPass) "
               "values ('"
               + org + "', '" + id + "', '" + name + "', " + std::to_string(type) + ", '记录一中', '" + sport + "', '"
               + school + "', 'SECRET-PASS');");
    }
    // Clearing the recorded requests first makes the positions in sqlSent() count from this build
    // alone: 0 is the organisation query, 1 the person query and 2 the list query. A test that
    // builds twice therefore sees only the second build's requests.
    void build(const std::function<void()>& run)
    {
        server().clearRequests();
        window->RunReportBuilder(run);
    }
    // Kind 1 lists entries and kind 2 results. The organisation comes last here so that it can
    // default to PRT01, while the window's method takes it first.
    void gameRecords(int kind, const QString& athlete, const QString& org = "PRT01")
    {
        build([&] { window->BuildAthleteGameRecords(org, kind, athlete); });
    }
    // The person may carry a suffix after an underscore: "J7_X" asks for StaffID='J7', whereas
    // "X_J1" asks for X and stops.
    void dutyRecord(const QString& person, const QString& org = "PRT01")
    {
        build([&] { window->BuildJudgeDutyRecord(org, person); });
    }
    // Kind 1 is the name list of a coach's trainees and kind 3 their results; both go through the
    // same coach query first.
    void trainees(int kind, const QString& staff, const QString& org = "PRT01")
    {
        build([&] { window->BuildCoachTraineeList(org, kind, staff); });
    }
    // The document is asked for on each call and not kept, so checks made after a second build
    // look at what the window holds then. Table pointers from tables() belong to that document and
    // should not be carried over a build.
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    std::vector<QTextTable*> tables() const { return documentTables(document()); }
    // A row of the first table (the row-number column left out), joined by "|".
    QString row(int r) const
    {
        // Row 0 is the header, so data rows start at 1. With no table, or a row past the end, the
        // answer is an empty string instead of a crash, and the comparison then fails with a
        // readable message.
        const auto t = tables();
        if (t.empty() || r >= t[0]->rows())
            return {};
        QStringList cells;
        for (int c = 1; c < t[0]->columns(); ++c)
            cells << cellText(t[0], r, c);
        return cells.join(QLatin1Char('|'));
    }
    // The second argument is a count, not a last row: rowsOf(0, 6) gives the header and five data
    // rows. It does not show whether more rows follow, which is why the callers check dataRows()
    // as well.
    QStringList rowsOf(int first, int count) const
    {
        QStringList out;
        for (int r = first; r < first + count; ++r)
            out << row(r);
        return out;
    }
    // The header is not counted, but a totals row is. The result -1 means there is no table at
    // all, which keeps it apart from 0, a table holding its header alone.
    int dataRows() const
    {
        const auto t = tables();
        return t.empty() ? -1 : t[0]->rows() - 1;
    }
    // This is the last statement sent since build() cleared the record. It is the list query only
    // when the build got that far; after a stop it is the person query, which the quoting test
    // makes use of.
    std::string listSql()
    {
        const auto sent = sqlSent();
        return sent.empty() ? std::string() : sent.back();
    }
    // The field names travel with the request in lower case, so expectations written in mixed case
    // are lowered before they are compared.
    std::string listTitles()
    {
        const auto sent = server().requests("APP_Open_Sql");
        return sent.empty() ? std::string() : sent.back().value("titles");
    }
    // The list query run again for the columns no list shows.
    QStringList rerun(const QString& field)
    {
        // Only the named field is asked for, with the list's own SQL text, so computed columns
        // such as age, gameClass or TypeName can be read although the printed table leaves them
        // out. Sending the same text again also means listSql() still returns the list query
        // afterwards, and rerun can be called more than once.
        const JsonValue* rows = window->myRVE->OpenSqlRows(field, QString::fromStdString(listSql()));
        QStringList out;
        // The answer may be null or something other than an array; both give an empty list, so
        // callers read it with value(0) instead of an index.
        if (rows && rows->isArray())
            for (int i = 0; i < static_cast<int>(rows->size()); ++i)
                out << window->myRVE->RowText(rows, i, field);
        return out;
    }
    QStringList paragraphs() const { return documentParagraphs(document()); }
    // A stop replaces the whole report: no table is left, the first two paragraphs are the fixed
    // heading and the reason, and the window's title becomes the heading too. Callers build a
    // normal report first, so anything left over from it would show up here.
    void expectStop(const QString& message, const std::string& where)
    {
        EXPECT_TRUE(tables().empty()) << where;
        EXPECT_EQ(paragraphs().mid(0, 2), QStringList({"无法生成报表", message})) << where;
        EXPECT_EQ(window->myRVE->ReportTitle, QStringLiteral("无法生成报表")) << where;
    }
};

// The athlete row, both lists' queries word for word, their fields,
// headers, titles and landscape pages.
TEST_F(PersonRecords, GameRecordsSendTheirQueriesAndLists)
{
    addAthlete("PA1", "甲运动员", 11);
    // One entry and one result are enough. No group, event, delegation or entry-athlete row is
    // inserted, so the left outer joins must keep the row and leave those columns blank. SavedTime
    // carries a time of day, which left(a.SavedTime,10) has to cut down to 2024-05-06.
    runSql("insert into Info_Games (OrgID, GameID, GameName, EnrollYear) values ('PRT01', 1, '记录赛', '2024');"
           "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, "
           "DelegationID, SportEnroll, SavedTime) values ('PRT01', 1, 'TJ', 'E1', '1', 'PA1', 'G1', 'D1', '田径', "
           "'2024-05-06 09:30:00');"
           "insert into IRS_Result_RankList (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, Place, Result, "
           "GameDate, GroupID) values ('PRT01', 1, 'TJ', 'E1', 1, 1, 1, '11.20', '2024-06-01', 'G1');"
           "insert into IRS_Result_RankList_Athlete (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, "
           "RegistrationID) values ('PRT01', 1, 'TJ', 'E1', 1, 1, 'PA1');");
    // Both kinds share this statement, since the athlete is looked up before the kind matters. The
    // type decides where the unit comes from: 12 takes the joined school's name, anything else
    // fDBDW. A blank IDCardNo falls back to fsfz.
    const std::string athleteSql =
        "select a.OrgID,a.SchoolID,a.fXM as Name,case when a.AthleteType=12 then b.SchoolName else a.fDBDW end as "
        "Unit,a.fCSXM as Sport,case when rtrim(a.IDCardNo)<>'' then a.IDCardNo else a.fsfz end as IDCardNo,"
        "a.AthleteType from tbAthlete_Info a left outer join School..Info_School b on b.OrgID=a.OrgID and "
        "b.SchoolID=a.SchoolID where a.OrgID='PRT01' and a.fGlid='PA1'";
    // The fields are sent to the server, the headers are printed, and both must keep the same
    // order. The first row is written as row() joins it. In the entry row the trailing two blanks
    // are the remark: one for a null HitNo and one for a null IsGoalKeeper.
    struct Case {
        int kind;
        const char* title;
        const char* fields;
        const char* headers;
        const char* sql;
        const char* firstRow;
    } cases[] = {
        {1, "记录市体育局青少年运动员年度赛事参赛报名记录",
         "EnrollYear;gameName;SportEnroll;DelegationName;GroupName1;eventName1;GameDate;SchoolGrade;Remark",
         "年度|比赛名称|参赛项目|代表单位|参赛组别|参赛项目|报名日期|学籍年级|备注",
         "select g.EnrollYear,g.gameName,a.SportEnroll,left(a.SavedTime,10) as GameDate,a.AthleteID,b.EnrollID,"
         "b.Name,e.DelegationName,b.Bone,b.SchoolGrade,d.eventName+case when a.IsReserved in (1,-1) then '(R)' "
         "else '' end+case when a.IsTeamMember in (1,-1) then '(T)' else '' end as eventname1,f.GroupName,"
         "f.gender,case when f.gender='M' then '男子'+f.GroupName when f.gender='F' then '女子'+f.GroupName else "
         "'男女混合'+f.GroupName end as GroupName1,b.Height,b.Weight,b.IsNonLocal,b.IsFirstClass,d.eventName,"
         "d.EventTypeNo,a.IsReserved,a.IsTeamMember,rtrim(isnull(b.ShirtNo,''))+rtrim(isnull(b.Position,''))"
         "+rtrim(isnull(b.LeftRight,''))+rtrim(isnull(b.HandleType,''))+case when rtrim(isnull(b.HitNo,''))='' "
         "then ' ' else '击球顺序:'+b.HitNo end+case when isnull(b.IsGoalKeeper,0)=0 then ' ' else '(守门员)' end "
         "as Remark from Entry_Game_Event_Athletes a left outer join Entry_Game_AthleteInfo b on a.OrgID=b.OrgID "
         "and a.GameID=b.GameID and a.SportID=b.SportID and a.AthleteID=b.AthleteID left outer join "
         "Info_Game_Sport_Events d on a.OrgID=d.OrgID and a.GameID=d.GameID and a.SportID=d.SportID and "
         "a.EventID=d.EventID left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID "
         "and a.DelegationID=e.DelegationID left outer join Info_Game_Sport_Groups f on a.OrgID=f.OrgID and "
         "a.GameID=f.GameID and a.SportID=f.SportID and a.GroupID=f.GroupID left outer join Info_Games g on "
         "a.OrgID=g.OrgID and a.GameID=g.GameID where a.OrgID='PRT01' and a.AthleteID='PA1' order by "
         "g.EnrollYear desc,a.GameID,a.EventID",
         "2024|记录赛|田径||||2024-05-06||  "},
        {2, "记录市体育局青少年运动员年度赛事参赛成绩汇总",
         "EnrollYear;GameName;GroupName;Gender;EventName;Result;Place;MedalType;RecordType;DelegationName;GameDate",
         "年度|比赛|年龄组|性别|项目|比赛成绩|取得名次|获得奖牌|破纪录|代表单位|比赛日期",
         "select 0 as type,a.Result,g.EnrollYear,g.GameName,'名次分' as TypeName,c.groupID as groupID,a.SportID "
         "as M_EventID,d.Sportname as M_EventName,b.Shortname as DelegationName,a.GameDate,a.EventID as EventID,"
         "e.EventName,a.Arrange_No,a.Place,a.Score,0 as AgreementScore,0 as RecordScore,a.RecordType,a.RankNo,"
         "case when a.MedalType=1 then '金牌' when a.MedalType=2 then '银牌' when a.MedalType=3 then '铜牌' else "
         "' ' end as MedalType,a.Medals,0 as MedalsAdd,c.GroupName,case when upper(c.Gender)='M' then '男子' when "
         "upper(c.Gender)='F' then '女子' when upper(c.Gender)='X' then '混合' else ' ' end as Gender from "
         "IRS_Result_RankList a left outer join Info_Game_Sports d on a.OrgID=d.OrgID and a.GameID=d.GameID and "
         "a.SportID=d.SportID left outer join Info_Game_Sport_Groups c on a.OrgID=c.OrgID and a.GameID=c.GameID "
         "and a.SportID=c.SportID and a.GroupID=c.GroupID left outer join Info_Game_Sport_Events e on "
         "a.OrgID=e.OrgID and a.GameID=e.GameID and a.SportID=e.SportID and a.EventID=e.EventID left outer join "
         "IRS_Result_RankList_Athlete f on a.OrgID=f.OrgID and a.GameID=f.GameID and a.SportID=f.SportID and "
         "a.EventID=f.EventID and a.Arrange_No=f.Arrange_No and a.RankNo=f.RankNo left outer join "
         "Info_Game_Delegations b on a.OrgID=b.OrgID and a.GameID=b.GameID and a.DelegationID=b.DelegationID "
         "left outer join Info_Games g on a.OrgID=g.OrgID and a.GameID=g.GameID where a.OrgID='PRT01' and "
         "f.RegistrationID='PA1' order by g.EnrollYear desc,g.GameID desc,GroupID,EventID,GameDate,Place",
         "2024|记录赛|| ||11.20|1| |||2024-06-01"},
    };
    for (const Case& c : cases) {
        const std::string where = "kind " + std::to_string(c.kind);
        gameRecords(c.kind, "PA1");
        const auto sent = sqlSent();
        // This must be an assertion that ends the test, because the lines below index sent[0] to
        // sent[2] and would read past the end if a query had not been sent.
        ASSERT_EQ(sent.size(), 3u) << where;
        EXPECT_NE(sent[0].find("from Info_Org a where a.OrgID='PRT01'"), std::string::npos) << where;
        EXPECT_EQ(sent[1], athleteSql) << where;
        // Index 1 is the athlete request, the same position as sent[1]; the titles are a separate
        // value of that request and are not part of the SQL.
        EXPECT_EQ(server().requests("APP_Open_Sql")[1].value("titles"),
                  "orgid;name;schoolid;unit;sport;idcardno;athletetype");
        EXPECT_EQ(sent[2], c.sql) << where;
        EXPECT_EQ(listTitles(), QString::fromUtf8(c.fields).toLower().toStdString()) << where;
        // The report title is the heading, an underscore and the sub-title, with each colon and
        // blank of the sub-title turned into an underscore. "运动员:甲运动员 " becomes "运动员_甲运动员_", which
        // is why the title ends in an underscore.
        EXPECT_EQ(window->myRVE->ReportTitle.toStdString(),
                  std::string(c.title) + "_注册单位_记录一中_注册项目_田径_运动员_甲运动员_")
            << where;
        EXPECT_EQ(paragraphs().mid(0, 2),
                  QStringList({c.title, "注册单位:记录一中 注册项目:田径 运动员:甲运动员 "}))
            << where;
        EXPECT_EQ(window->myRVE->PageOrientation, 1) << where;
        ASSERT_EQ(dataRows(), 1) << where;
        // Column 0 is checked here on its own because row() leaves it out.
        EXPECT_EQ(cellText(tables()[0], 0, 0), "序号") << where;
        EXPECT_EQ(row(0), c.headers) << where;
        EXPECT_EQ(row(1), c.firstRow) << where;
    }
}

// Each entry row shows one case of the event, group and remark columns.
TEST_F(PersonRecords, EntryComputedColumns)
{
    addAthlete("PA1", "甲运动员", 11);
    // Each group is stored under one sport only, since the list joins groups on sport as well as
    // group id. GX has an empty gender and GN a null one; both must take the else branch and read
    // 男女混合. The fifth case names GX under S5, where no such group exists, so its group cell stays
    // blank.
    runSql("insert into Info_Games (OrgID, GameID, GameName, EnrollYear) values ('PRT01', 1, '记录赛', '2024');"
           "insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender) values "
           "('PRT01', 1, 'S1', 'GM', '甲组', 'M'), ('PRT01', 1, 'S2', 'GF', '乙组', 'F'), "
           "('PRT01', 1, 'S3', 'GX', '丙组', ''), ('PRT01', 1, 'S4', 'GN', '丁组', null);");
    // The first case traces every piece: reserved -1 adds (R) and team 1 adds (T); "7 ", "前锋 " and
    // "直拍 " lose their trailing blanks; hit number 3 gives 击球顺序:3. Flags of 2 and -2 add nothing
    // to the event, yet a goalkeeper value of 2 still counts, because that test is only against 0.
    // An absent hit number and a non-goalkeeper each leave one blank.
    struct Case {
        const char* sport;  // one sport per case, in the order the list shows them
        const char* group;
        const char* reserved;
        const char* team;
        const char* shirt;
        const char* position;
        const char* leftRight;
        const char* handle;
        const char* hitNo;  // null: no value
        const char* goalKeeper;
        const char* event;
        const char* groupName;
        const char* remark;
    } cases[] = {
        {"S1", "GM", "-1", "1", "7 ", "前锋 ", "左", "直拍 ", "3", "1", "100米(R)(T)", "男子甲组",
         "7前锋左直拍击球顺序:3(守门员)"},
        {"S2", "GF", "1", "0", "", "", "", "", nullptr, "0", "100米(R)", "女子乙组", "  "},
        {"S3", "GX", "0", "-1", "", "", "", "", "  ", "0", "100米(T)", "男女混合丙组", "  "},
        {"S4", "GN", "0", "0", "9", "", "", "", "", "2", "100米", "男女混合丁组", "9 (守门员)"},
        {"S5", "GX", "2", "-2", "", "", "", "", "12", "0", "100米", "", "击球顺序:12 "},
    };
    // Every case gets its own sport, so its event, entry and athlete rows join only with each
    // other. The entries share game 1 and event E1, which makes them equal for the list's sort.
    for (const Case& c : cases) {
        const std::string s = c.sport;
        runSql("insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, EventName) values ('PRT01', 1, '"
               + s + "', 'E1', '100米');"
               "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, "
               "IsReserved, IsTeamMember, SportEnroll) values ('PRT01', 1, '"
               + s + "', 'E1', '1', 'PA1', '" + c.group + "', '" + c.reserved + "', '" + c.team + "', '" + s
               + "');"
                 "insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, ShirtNo, Position, "
                 "LeftRight, HandleType, HitNo, IsGoalKeeper) values ('PRT01', 1, '"
               + s + "', 'PA1', '" + c.shirt + "', '" + c.position + "', '" + c.leftRight + "', '" + c.handle
               + "', " + (c.hitNo ? "'" + std::string(c.hitNo) + "'" : std::string("null")) + ", " + c.goalKeeper
               + ");");
    }
    // An entry without its athlete row: no remark pieces, no goalkeeper.
    runSql("insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, EventName) values "
           "('PRT01', 1, 'S6', 'E1', '跳远');"
           "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, "
           "IsReserved, IsTeamMember, SportEnroll) values ('PRT01', 1, 'S6', 'E1', '1', 'PA1', 'GM', '0', '1', "
           "'S6');");
    // The five cases above plus the S6 entry added last make the six rows expected next.
    gameRecords(1, "PA1");
    // One game and one event: the rows keep the order they were entered in.
    ASSERT_EQ(dataRows(), 6) << listSql();
    // Counting starts at 1 because row 0 is the header.
    int r = 1;
    for (const Case& c : cases) {
        // The year and game are key columns: shown on the first row only.
        const QString lead = r == 1 ? QStringLiteral("2024|记录赛") : QStringLiteral("|");
        // The lead fills two cells, year and game. The doubled bar after the sport is the blank
        // delegation, and the three bars after the event enclose the blank date and school grade,
        // as no SavedTime was stored. Passing all values to one arg call replaces the markers in a
        // single pass, so text from a value is not taken for another marker.
        EXPECT_EQ(row(r), QStringLiteral("%1|%2||%3|%4|||%5")
                              .arg(lead, QString::fromUtf8(c.sport), QString::fromUtf8(c.groupName),
                                   QString::fromUtf8(c.event), QString::fromUtf8(c.remark)))
            << c.sport;
        ++r;
    }
    // Group GM exists for S1 only, so the S6 entry shows no group. The event keeps its (T), which
    // comes from the entry itself, while the absent athlete row leaves just the two blanks of the
    // remark.
    EXPECT_EQ(row(6), QStringLiteral("||S6|||跳远(T)|||  "));
}

// Each result row shows one case of the medal and the group's gender.
TEST_F(PersonRecords, ResultComputedColumns)
{
    addAthlete("PA1", "甲运动员", 11);
    runSql("insert into Info_Games (OrgID, GameID, GameName, EnrollYear) values ('PRT01', 1, '记录赛', '2024');");
    // Lower-case genders must read like upper-case ones, because the query compares
    // upper(c.Gender). An empty or null gender prints one blank, not an empty cell, and so does a
    // medal outside 1 to 3; the cases 0, 4 and -1 lie on both sides of that range.
    struct Case {
        const char* group;
        const char* gender;  // null: no value
        int medal;
        const char* genderText;
        const char* medalText;
    } cases[] = {
        {"G1", "M", 1, "男子", "金牌"}, {"G2", "F", 2, "女子", "银牌"}, {"G3", "X", 3, "混合", "铜牌"},
        {"G4", "m", 0, "男子", " "},   {"G5", "f", 4, "女子", " "},   {"G6", "x", -1, "混合", " "},
        {"G7", "", 1, " ", "金牌"},     {"G8", nullptr, 2, " ", "银牌"},
    };
    // The group id is also built into the event id, G1 with EG1 and so on. Rows are ordered by
    // group and then event within one game, so they come out in the order of the cases and can be
    // checked by position.
    for (const Case& c : cases) {
        const std::string g = c.group;
        runSql("insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender) values "
               "('PRT01', 1, 'TJ', '"
               + g + "', '" + g + "组', " + (c.gender ? "'" + std::string(c.gender) + "'" : std::string("null"))
               + ");"
                 "insert into IRS_Result_RankList (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, Place, "
                 "Result, MedalType, GameDate, GroupID) values ('PRT01', 1, 'TJ', 'E"
               + g + "', 1, 1, 1, '10', " + std::to_string(c.medal) + ", '2024-06-01', '" + g
               + "');"
                 "insert into IRS_Result_RankList_Athlete (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, "
                 "RegistrationID) values ('PRT01', 1, 'TJ', 'E"
               + g + "', 1, 1, 'PA1');");
    }
    // Another athlete's result is not listed.
    runSql("insert into IRS_Result_RankList (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, Place, Result, "
           "GroupID) values ('PRT01', 1, 'TJ', 'EG1', 1, 2, 2, '11', 'G1');"
           "insert into IRS_Result_RankList_Athlete (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, "
           "RegistrationID) values ('PRT01', 1, 'TJ', 'EG1', 1, 2, 'PA2');");
    // The other athlete's result shares event EG1 and arrangement 1 with the first case and
    // differs only in RankNo. Joining athletes without the rank would attach PA1 to that result as
    // well and give a ninth row.
    gameRecords(2, "PA1");
    ASSERT_EQ(dataRows(), static_cast<int>(std::size(cases))) << listSql();
    int r = 1;
    for (const Case& c : cases) {
        // The year and game are key columns: shown on the first row only.
        const QString lead = r == 1 ? QStringLiteral("2024|记录赛") : QStringLiteral("|");
        // Each group in the lead-free rows still prints its own name and gender; only year and
        // game are suppressed. The blank event name comes from having no event rows, and the two
        // blanks before the date are the record type and the delegation.
        EXPECT_EQ(row(r), QStringLiteral("%1|%2组|%3||10|1|%4|||2024-06-01")
                              .arg(lead, QString::fromUtf8(c.group), QString::fromUtf8(c.genderText),
                                   QString::fromUtf8(c.medalText)))
            << c.group;
        ++r;
    }
}

// The sub-title's unit: the school's name for a sports-school athlete,
// empty when his school row is missing; the title without an organisation.
TEST_F(PersonRecords, GameRecordsTitles)
{
    // The four athletes separate the ways a unit is found. PA1 is type 12 with a known school and
    // shows 记录体校. PA2 is type 12 with an unknown school and shows nothing. PA3 has the same school
    // as PA1 but type 11, so fDBDW wins. PA4 belongs to PRT99, which has no organisation row, so
    // the heading loses its prefix.
    addAthlete("PA1", "甲运动员", 12, "PRS01");
    addAthlete("PA2", "乙运动员", 12, "NOSCHOOL");
    addAthlete("PA3", "丙运动员", 11, "PRS01");
    addAthlete("PA4", "丁运动员", 11, "", 0, "PRT99");
    struct Case {
        const char* id;
        const char* org;
        int kind;
        const char* title;
        const char* subtitle;
    } cases[] = {
        {"PA1", "PRT01", 1, "记录市体育局青少年运动员年度赛事参赛报名记录",
         "注册单位:记录体校 注册项目:田径 运动员:甲运动员 "},
        {"PA2", "PRT01", 1, "记录市体育局青少年运动员年度赛事参赛报名记录",
         "注册单位: 注册项目:田径 运动员:乙运动员 "},
        {"PA3", "PRT01", 1, "记录市体育局青少年运动员年度赛事参赛报名记录",
         "注册单位:记录一中 注册项目:田径 运动员:丙运动员 "},
        {"PA4", "PRT99", 1, "青少年运动员年度赛事参赛报名记录", "注册单位:记录一中 注册项目:田径 运动员:丁运动员 "},
    };
    // Selecting from the athlete table gives each athlete of both organisations exactly one entry.
    // The rows matter for the titles too: a list without rows prints only the empty answer, with
    // no heading to compare. No game is stored, and the left join still keeps the entry.
    for (const char* org : {"PRT01", "PRT99"})
        runSql(std::string("insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, "
                           "AthleteID) select OrgID, 1, 'TJ', 'E1', '1', fGlid from tbAthlete_Info where OrgID='")
               + org + "';");
    for (const Case& c : cases) {
        gameRecords(c.kind, c.id, c.org);
        EXPECT_EQ(paragraphs().mid(0, 2), QStringList({c.title, c.subtitle})) << c.id;
        EXPECT_EQ(dataRows(), 1) << c.id;
    }
    // No results: the table writer's empty answer alone.
    gameRecords(2, "PA1");
    // With no rows the first paragraph is the empty answer, not the heading, and no table is made.
    // This differs from a stop, which prints a heading and a reason.
    EXPECT_EQ(paragraphs().mid(0, 1), QStringList({"无查询数据! "}));
    EXPECT_TRUE(tables().empty());
}

// An unknown athlete stops before the kind is looked at; an unsupported
// kind stops after the athlete row.
TEST_F(PersonRecords, GameRecordsStops)
{
    addAthlete("PA1", "甲运动员", 11);
    // PB1 exists, but under PRT02. Asked for under PRT01 it must be as unknown as PX9, which shows
    // that the lookup is bound to the organisation.
    addAthlete("PB1", "乙运动员", 11, "", 0, "PRT02");
    // PX9 with kind 7 is wrong in both respects, and the message about the athlete is the one
    // expected; that fixes the order of the two checks. The kinds 0, 3 and -1 surround the
    // supported 1 and 2.
    struct Case {
        const char* id;
        int kind;
        const char* message;
        std::size_t queries;  // organisation and athlete row only
    } cases[] = {
        {"PX9", 1, "无效的运动员代码！", 2}, {"PX9", 7, "无效的运动员代码！", 2},
        {"PB1", 2, "无效的运动员代码！", 2}, {"PA1", 0, "未定义的运动员报表类别！", 2},
        {"PA1", 3, "未定义的运动员报表类别！", 2}, {"PA1", -1, "未定义的运动员报表类别！", 2},
    };
    for (const Case& c : cases) {
        // An earlier document must not survive the stop.
        gameRecords(1, "PA1");
        gameRecords(c.kind, c.id);
        const std::string where = std::string(c.id) + " " + std::to_string(c.kind);
        expectStop(QString::fromUtf8(c.message), where);
        // Two queries mean that no list query went out. Had the kind been checked before the
        // athlete, PA1 with kind 0 would have sent only the organisation query.
        EXPECT_EQ(sqlSent().size(), c.queries) << where;
    }
}

// The judge query and the duty query word for word, the titles with the
// score, the list of the judge's own sport with its totals.
TEST_F(PersonRecords, DutyRecordQueriesTitlesAndList)
{
    addStaff("J7", "甲裁判", 27, "田径");
    // The judge has three duties in his own sport and one in swimming, which must be filtered out.
    // The yearly scores 8.7 and 3 are stored per sport and year. Both 2024 duties come from one
    // insert, with 丙赛 after 乙赛, so sorting by the resume id downwards puts 丙赛 first.
    runSql("insert into Info_Judge_Score (OrgID, DutyID, GameClassID, Score, SportEnroll, StaffID) values "
           "('PRT01', 0, 0, '12.5', '田径', 'J7');"
           "insert into Info_GamesClass_Judge (ID, GameClass) values (48, '记录级');"
           "insert into Info_Judge_Duty (OrgID, DutyID, DutyName, SportEnroll) values ('PRT01', 4801, '记录裁判', "
           "'田径');"
           "insert into Info_Judge_Resume (OrgID, StaffID, GameName, SportEnroll, DutyDays, DutyScore, Score, "
           "EnrollYear, GameClassID, DutyID, DutyStartDate, DutyEndDate) values "
           "('PRT01', 'J7', '甲赛', '田径', '2', '1.5', '3', '2023', 48, 4801, '2023-05-01', '2023-05-02'),"
           "('PRT01', 'J7', '乙赛', '田径', '3', '2', '6', '2024', 48, 4801, '2024-05-01', '2024-05-03'),"
           "('PRT01', 'J7', '丙赛', '田径', '1', '2', '2', '2024', 48, 4801, '2024-06-01', '2024-06-01'),"
           "('PRT01', 'J7', '游泳赛', '游泳', '5', '2', '10', '2024', 48, 4801, '2024-07-01', '2024-07-05');"
           "insert into Info_Judge_Score_EnrollYear (OrgID, SportEnroll, StaffID, EnrollYear, Score) values "
           "('PRT01', '田径', 'J7', '2024', '8.7'), ('PRT01', '田径', 'J7', '2023', '3');");
    // The suffix after the underscore must not reach the SQL; the queries checked below hold 'J7'
    // alone.
    dutyRecord("J7_X");
    const auto sent = sqlSent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1], "select a.OrgID,a.Name,a.Unit,a.Sport,b.Score from Info_Staff a left outer join "
                       "Info_Judge_Score b on a.OrgID=b.OrgID and a.StaffID=b.StaffID where a.OrgID='PRT01' and "
                       "a.StaffType=27 and a.StaffID='J7'");
    EXPECT_EQ(server().requests("APP_Open_Sql")[1].value("titles"), "orgid;name;unit;sport;score");
    // The sport in the where clause is not an argument of the build. It comes from the judge's own
    // row, read by the query before, so the two queries have to run in this order.
    EXPECT_EQ(sent[2],
              "select b.Unit,b.Name,a.EnrollYear,convert(varchar(10),convert(int,f.Score)) as TScoreYear,"
              "a.GameName+'【'+c.GameClass+'】' as GameName,d.DutyName,a.DutyStartDate+'至'+a.DutyEndDate as "
              "DutyTime,a.DutyDays,a.DutyScore,a.Score from Info_Judge_Resume a left outer join Info_Staff b on "
              "a.OrgID=b.OrgID and a.StaffID=b.StaffID left outer join Info_GamesClass_Judge c on a.GameClassID=c.ID "
              "left outer join Info_Judge_Duty d on a.OrgID=d.OrgID and a.SportEnroll=d.SportEnroll and "
              "a.DutyID=d.DutyID left outer join Info_Judge_Score_EnrollYear f on a.OrgID=f.OrgID and "
              "a.SportEnroll=f.SportEnroll and a.StaffID=f.StaffID and a.EnrollYear=f.EnrollYear where "
              "a.OrgID='PRT01' and a.SportEnroll='田径' and a.StaffID='J7' order by a.EnrollYear desc,"
              "a.REsumeID desc");
    EXPECT_EQ(listTitles(), "name;enrollyear;tscoreyear;gamename;dutyname;dutytime;dutydays;dutyscore;score");
    // The score is stored as 12.5 and printed with two decimals, 12.50.
    EXPECT_EQ(paragraphs().mid(0, 2),
              QStringList({"记录市体育局裁判员执裁简历清单", "注册单位:记录一中 注册项目:田径 裁判员:甲裁判 个人积分:12.50 "}));
    EXPECT_EQ(window->myRVE->PageOrientation, 1);
    // The other sport's duty is left out; newest year first, then the later duty.
    ASSERT_EQ(dataRows(), 4) << listSql();
    // Name, year and yearly score are key columns and stay blank while they repeat, so the 2023
    // row starts with a blank name but shows its year. The yearly score 8.7 is cut to 8 by the
    // conversion to int, not rounded. The total adds the days 1+3+2=6 and the scores 2+6+3=11.0,
    // and leaves the daily score unsummed.
    EXPECT_EQ(rowsOf(0, 5), QStringList({
                                "姓名|年度|年度积分|赛事名称|执裁岗位|执裁时间|执裁天数|每天计分|合计积分",
                                "甲裁判|2024|8|丙赛【记录级】|记录裁判|2024-06-01至2024-06-01|1|2.0|2.0",
                                "|||乙赛【记录级】|记录裁判|2024-05-01至2024-05-03|3|2.0|6.0",
                                "|2023|3|甲赛【记录级】|记录裁判|2023-05-01至2023-05-02|2|1.5|3.0",
                                "总计||||||6||11.0",
                            }));
}

// A score that does not read counts as 0; the judge query's stops.
TEST_F(PersonRecords, DutyRecordScoresAndStops)
{
    // C1 is a coach in the same organisation and J9 a judge in another one; both serve below as
    // ids that exist but must not be found.
    addStaff("J1", "甲裁判", 27, "田径");
    addStaff("J2", "乙裁判", 27, "田径");
    addStaff("C1", "甲教练", 23, "田径");
    addStaff("J9", "丙裁判", 27, "田径", "", "PRT02");
    // The scores cover plain numbers, rounding (0.005 becomes 0.01), a negative value and blanks
    // around a number. Text that is no number as a whole gives 0.00, including "1,5", where the
    // comma neither counts as a decimal point nor leaves a 1 behind.
    struct ScoreCase {
        const char* score;  // null: no score row
        const char* shown;
    } scores[] = {
        {"12.5", "12.50"}, {"3", "3.00"},   {"0.005", "0.01"}, {"-1.25", "-1.25"}, {" 7.1 ", "7.10"},
        {"", "0.00"},      {nullptr, "0.00"}, {"abc", "0.00"},  {"1,5", "0.00"},
    };
    for (const ScoreCase& c : scores) {
        // Old score rows are deleted first. The judge query joins scores only on organisation and
        // staff id, so a second row would give the judge two rows and leave open which score is
        // shown.
        runSql("delete from Info_Judge_Score where OrgID='PRT01';");
        if (c.score)
            runSql(std::string("insert into Info_Judge_Score (OrgID, DutyID, GameClassID, Score, StaffID) values "
                               "('PRT01', 0, 0, '")
                   + c.score + "', 'J1');");
        // An earlier document must not survive.
        dutyRecord("X_J1");
        dutyRecord("J1");
        const QString where = c.score ? QString::fromUtf8(c.score) : QStringLiteral("(no row)");
        // No duties: the empty answer alone, under the score's title.
        EXPECT_EQ(paragraphs().mid(0, 1), QStringList({"无查询数据! "})) << where.toStdString();
        // The judge has no duties, so the page shows only the empty answer. The formatted score
        // can still be checked because the report title is set even when the list has no rows.
        EXPECT_EQ(window->myRVE->ReportTitle,
                  QStringLiteral("记录市体育局裁判员执裁简历清单_注册单位_记录一中_注册项目_田径_裁判员_甲裁判_个人积分_") +
                      QString::fromUtf8(c.shown) + QLatin1Char('_'))
            << where.toStdString();
    }
    // Each id fails for its own reason: an unknown one, a coach, a judge of another organisation,
    // a valid id placed after the underscore instead of before it, and two whose leading part is
    // empty.
    for (const char* person : {"J404", "C1", "J9", "X_J1", "", "_"}) {
        dutyRecord("J1");
        dutyRecord(person);
        expectStop(QStringLiteral("无效的裁判员代码！"), person);
        EXPECT_EQ(sqlSent().size(), 2u) << person;
    }
    // No organisation row: the kind's title alone.
    addStaff("J3", "丁裁判", 27, "田径", "", "PRT98");
    // One duty is needed here, since the heading is printed only when the list has rows. Without
    // an organisation row the heading starts directly with the kind's name, and without a score
    // row the score reads 0.00.
    runSql("insert into Info_Judge_Resume (OrgID, StaffID, GameName, SportEnroll, EnrollYear) values "
           "('PRT98', 'J3', '甲赛', '田径', '2024');");
    dutyRecord("J3", "PRT98");
    EXPECT_EQ(paragraphs().mid(0, 2),
              QStringList({"裁判员执裁简历清单", "注册单位:记录一中 注册项目:田径 裁判员:丁裁判 个人积分:0.00 "}));
}

// A coach of PRT01 with trainees; the relation rows that must not count.
class CoachTrainees : public PersonRecords {
protected:
    // The base SetUp has to come first, as it creates PRT01 and the school PRS01 that these rows
    // refer to.
    void SetUp() override
    {
        PersonRecords::SetUp();
        addStaff("C1", "甲教练", 23, "田径", "PRS01");
        addStaff("C2", "乙教练", 23, "田径", "PRS01");
        // Position i-1 belongs to trainee Ti: T2 gets 7, T3 gets 9, T4 gets 10, T5 gets 11, T8
        // gets 8 and T10 gets 3. The values lie around the limits of the result list's labels,
        // where below 8, 8, 9 and 10 each have their own text.
        const int statuses[] = {0, 7, 9, 10, 11, 0, 0, 8, 0, 3};
        for (int i = 1; i <= 10; ++i)
            addAthlete("T" + std::to_string(i), "学员" + std::to_string(i), 12, "PRS01", statuses[i - 1]);
        // A second T1 exists under PRT02 with another school and another name. A join that
        // compared the athlete id alone would mix 外员1 into the coach's lists.
        addAthlete("T1", "外员1", 12, "PRS02", 0, "PRT02");
        // Only T1 to T5 are trainees of C1 under PRT01. T2 has no end date and T3 no start date,
        // to show how half-open periods print. T8 has relation type 0, T9's row lies under PRT02,
        // and T10 is trained by C2; T6 and T7 have no relation at all.
        runSql("insert into Info_Athlete_Staff (OrgID, AthleteID, StaffID, StartDate, EndDate, RelationType) values "
               "('PRT01', 'T1', 'C1', '2022-09-01', '2025-08-31', 23),"
               "('PRT01', 'T2', 'C1', '2021-03-01', null, 23),"
               "('PRT01', 'T3', 'C1', null, '2024-01-01', 23),"
               "('PRT01', 'T4', 'C1', '2020-01-01', '2021-01-01', 23),"
               "('PRT01', 'T5', 'C1', '2020-01-01', '2021-01-01', 23),"
               // Another relation type, another organisation, another coach.
               "('PRT01', 'T8', 'C1', '2020-01-01', '2021-01-01', 0),"
               "('PRT02', 'T9', 'C1', '2020-01-01', '2021-01-01', 23),"
               "('PRT02', 'T1', 'C1', '2020-01-01', '2021-01-01', 23),"
               "('PRT01', 'T10', 'C2', '2020-01-01', '2021-01-01', 23);"
               "insert into tbAthlete_Info_School (OrgID, AthleteID, boneage, FromCounty, fromUnitMaster) values "
               "('PRT01', 'T1', '13.5', '记录县', '王老师');");
    }
};

TEST_F(CoachTrainees, TraineeListQueryAndRows)
{
    trainees(1, "C1");
    const auto sent = sqlSent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1], "select a.OrgID,a.Name,a.Unit,a.Sport,a.OrgSchoolID,b.SchoolName from Info_Staff a left "
                       "outer join School..Info_School b on a.OrgID=b.OrgID and a.OrgSchoolID=b.SchoolID where "
                       "a.OrgID='PRT01' and a.StaffType=23 and a.StaffID='C1'");
    EXPECT_EQ(server().requests("APP_Open_Sql")[1].value("titles"), "orgid;name;unit;sport;orgschoolid;schoolname");
    // The relation table is used twice. The subselect decides who is listed, and the joined d
    // supplies the training time, so d must be narrowed to the same coach and relation type;
    // otherwise an athlete with several coaches would be listed once for each. The status label is
    // selected as TypeName but not printed.
    EXPECT_EQ(sent[2],
              "select a.fGlid as AthleteID,a.fxm as name,a.fxb as gender,a.fsg as height,fTZ as weight,fXRXSJ as "
              "schooldate,isnull(d.Startdate,' ')+'**'+isnull(d.Enddate,' ') as trainingtime,a.fCSLY as birthday,"
              "a.fCSXM as teamname,b.feedtime,b.boneage,b.FromCounty as fromUnit,b.fromUnitMaster,case when "
              "a.schoolstatus=0 then '在训' when a.schoolstatus=1 then '国家队集训' when a.schoolstatus=2 then "
              "'省队集训' when a.schoolstatus=3 then '市队集训' when a.schoolstatus=4 then '短期集训' when "
              "a.schoolstatus=5 then '省体校集训' else '' end as TypeName from tbathlete_info a left outer join "
              "tbAthlete_Info_School b on a.OrgID=b.OrgID and a.fGlid=b.AthleteID left outer join "
              "Info_Athlete_Staff d on a.OrgID=d.OrgID and a.fGLID=d.athleteID and d.staffid='C1' and "
              "d.RelationType=23 where a.OrgID='PRT01' and a.fGLID in (select distinct athleteID from "
              "Info_Athlete_Staff where OrgID='PRT01' and StaffID='C1' and RelationType=23) order by a.fxm");
    EXPECT_EQ(listTitles(),
              "name;gender;birthday;boneage;height;weight;schooldate;fromunit;fromunitmaster;trainingtime");
    EXPECT_EQ(paragraphs().mid(0, 2),
              QStringList({"记录市体育局教练员带训运动员名单", "注册单位:记录一中 注册项目:田径 教练员:甲教练 "}));
    EXPECT_EQ(window->myRVE->PageOrientation, 1);
    // A null start or end prints as one blank beside the two asterisks, so T2 ends in "** " and T3
    // starts with " **". Without isnull the whole text would be null, since joining text with null
    // gives null. Only T1 has a row with bone age and origin; the others stay listed with those
    // cells blank.
    EXPECT_EQ(rowsOf(0, 6), QStringList({
                                "姓名|性别|出生年月|骨龄|身高|体重|入校时间|选送单位|选送教练|带训时间",
                                "学员1|男|2010-05|13.5|170|58|2021-09-01|记录县|王老师|2022-09-01**2025-08-31",
                                "学员2|男|2010-05||170|58|2021-09-01|||2021-03-01** ",
                                "学员3|男|2010-05||170|58|2021-09-01||| **2024-01-01",
                                "学员4|男|2010-05||170|58|2021-09-01|||2020-01-01**2021-01-01",
                                "学员5|男|2010-05||170|58|2021-09-01|||2020-01-01**2021-01-01",
                            }));
    // The comparison above covers the header and five rows only; this line shows that T6 to T10
    // add no further row.
    EXPECT_EQ(dataRows(), 5);

    // The status labels, every row of the table and values beside them.
    struct Case {
        // The labels run from 0 to 5. The values 6, -1 and 8 fall through to the empty text,
        // unlike in the result list, where -3 and 7 still read 在训.
        int status;
        const char* label;
    } cases[] = {{0, "在训"}, {1, "国家队集训"}, {2, "省队集训"}, {3, "市队集训"}, {4, "短期集训"},
                 {5, "省体校集训"}, {6, ""}, {-1, ""}, {8, ""}};
    // Only T1 of PRT01 is changed. He sorts first by name, so the first value of the rerun is his.
    for (const Case& c : cases) {
        runSql("update tbAthlete_Info set SchoolStatus=" + std::to_string(c.status)
               + " where OrgID='PRT01' and fGlid='T1';");
        trainees(1, "C1");
        EXPECT_EQ(rerun("TypeName").value(0), QString::fromUtf8(c.label)) << c.status;
    }

    // A coach without a school row still gets his list; one without trainees the empty answer.
    addStaff("C3", "丙教练", 23, "田径", "NOSCHOOL");
    // T6 had no relation so far, which makes him this coach's only trainee. The coach's school id
    // matches no school, and the left join in the coach query must still find the coach.
    runSql("insert into Info_Athlete_Staff (OrgID, AthleteID, StaffID, RelationType) values ('PRT01', 'T6', 'C3', 23);");
    trainees(1, "C3");
    EXPECT_EQ(dataRows(), 1);
    trainees(1, "C2");
    // T10 is the one trainee of C2, the counterpart to his absence from the list of C1.
    EXPECT_EQ(dataRows(), 1);
    addStaff("C4", "丁教练", 23, "田径");
    trainees(3, "C4");
    // C4 exists but has no relation rows. That is an empty answer and not a stop, because the
    // coach himself was found.
    EXPECT_EQ(paragraphs().mid(0, 1), QStringList({"无查询数据! "}));
}

TEST_F(CoachTrainees, ResultListUnitesSchoolAndPublishedResults)
{
    // The school results 1 and 2 name C1 as master, 3 belongs to trainee T3 under another master,
    // and 4 has neither link. Of the published results, 11 belongs to a trainee and 12 is credited
    // to C1; 13 has type 0, and 14 is credited to C2 for an athlete C1 does not train. Five rows
    // remain: 11, 1, 12, 3 and 2.
    runSql("insert into School_Result_Game (SchoolID, AthleteID, id, gameDate, gameClass, gameName, eventname, "
           "gameresult, gamerank, GameAddr, RecordType, Ismain, Remark) values "
           "('PRS01', 'T1', 1, '2024-04-20', '市级', '甲赛', '100米', '11.3', '1', '记录市', '破市纪录', '是', ''),"
           "('PRS01', 'T8', 2, '2023-10-08', '市级', '乙赛', '200米', '23.1', '2', '记录市', '', '', ''),"
           "('PRS01', 'T3', 3, '2023-05-01', '市级', '丙赛', '跳远', '6.1', '3', '记录县', '', '', ''),"
           "('PRS01', 'T10', 4, '2023-05-01', '市级', '丁赛', '跳高', '1.8', '1', '记录县', '', '', '');"
           "insert into School_Result_Game_Master (id, masterid) values (1, 'C1'), (2, 'C1'), (3, 'C9'), (4, 'C2');"
           "insert into IRS_GameResult_Athlete (OrgID, SchoolID, AthleteID, Type, gameClass, gameName, ResultID, "
           "GameGroup, EventName, gameDate, gameResult, gameRank, gameAddr, RecordType, Ismain, Remark) values "
           "('PRT01', 'PRS01', 'T1', 1, '省级', '戊赛', 11, '甲组', '100米', '2024-07-12', '11.1', '2', '记录省', "
           "'', '是', ''),"
           "('PRT01', 'PRS01', 'T10', 2, '全国', '己赛', 12, '乙组', '跳高', '2023-08-03', '1.9', '5', '北京', '', "
           "'', ''),"
           "('PRT01', 'PRS01', 'T1', 0, '省级', '庚赛', 13, '甲组', '100米', '2024-08-01', '11.0', '1', '记录省', "
           "'', '', ''),"
           "('PRT01', 'PRS01', 'T10', 1, '省级', '辛赛', 14, '甲组', '跳高', '2024-08-01', '1.7', '3', '记录省', "
           "'', '', '');"
           "insert into IRS_GameResult_Athlete_Coach (OrgID, ResultID, StaffID) values ('PRT01', 12, 'C1'), "
           "('PRT01', 14, 'C2');");
    trainees(3, "C1");
    // The same subselect stands in both halves of the union, so a result counts through the
    // athlete even when another coach, or none, is credited with it.
    const std::string coachAthletes = "(select distinct athleteID from Info_Athlete_Staff where OrgID='PRT01' and "
                                      "StaffID='C1' and RelationType=23)";
    // Both halves start with the same columns, which a union needs to line up. The age is computed
    // only when the first four characters of the birth text are digits; otherwise the case gives
    // null and the subtraction stays null instead of failing in the conversion.
    const std::string head =
        "select case when c.schoolstatus<8 then '在训' when c.schoolstatus=8 then '转正' when c.schoolstatus=9 "
        "then '离校' when c.schoolstatus=10 then '输送' else '' end as TypeName,a.AthleteID,c.fxm as name,c.fxb as "
        "gender,isnull(left(d.Startdate,4),' ')+'-'+isnull(left(d.Enddate,4),' ') as trainingtime,"
        "Year(getdate())-(case when rtrim(left(c.fCSLY,4))<>'' and rtrim(left(c.fCSLY,4)) not like '%[^0-9]%' "
        "then convert(int,rtrim(left(c.fCSLY,4))) end) as age,";
    // The results are matched to athletes by school and athlete id, so the T1 of PRT02, who is at
    // PRS02, does not join. The relation is bound to the coach but not to a relation type, which
    // is why T8, whose relation has type 0, still shows 2020-2021.
    const std::string athleteJoin =
        " left outer join (tbathlete_Info c left outer join Info_Athlete_Staff d on c.OrgID=d.OrgID and "
        "c.fGLID=d.athleteID and d.staffid='C1') on a.schoolid=c.Schoolid and a.athleteID=c.fGLID ";
    // In the published half the brackets around the credit and the trainee test are needed:
    // without them the "or" would let in results of any organisation and type. School results
    // carry their class unchanged, while published ones get a star, as types 1 and 2 both pass the
    // filter.
    EXPECT_EQ(sqlSent().back(),
              head
                  + "a.eventname,a.gamename,a.gameclass,a.gamedate,a.gameresult,a.gamerank,a.GameAddr,a.RecordType,"
                    "a.Ismain,a.Remark from school..result_Game a left outer join school..result_Game_master b on "
                    "a.id=b.id"
                  + athleteJoin + "where b.masterid='C1' or a.AthleteID in " + coachAthletes + " union " + head
                  + "GameGroup+EventName as EventName,gameName,case when Type=0 then gameClass else gameClass+'*' "
                    "end as gameClass,gameDate,gameResult,gameRank,gameAddr,RecordType,a.Ismain,a.Remark from "
                    "IRS_GameResult_Athlete a left outer join IRS_GameResult_Athlete_Coach b on a.OrgID=b.OrgID and "
                    "a.ResultID=b.ResultID"
                  + athleteJoin + "where a.OrgID='PRT01' and a.Type in (1,2) and (b.StaffID='C1' or a.AthleteID in "
                  + coachAthletes + ") order by c.fxm,gamedate desc,gamename,eventname");
    EXPECT_EQ(listTitles(),
              "name;gender;trainingtime;gamedate;gameaddr;gamename;eventname;gameresult;gamerank;recordtype;ismain;"
              "typename");
    EXPECT_EQ(paragraphs().mid(0, 2), QStringList({"记录市体育局教练员带训运动员参赛成绩清单",
                                                   "注册单位:记录一中 注册项目:田径 教练员:甲教练 "}));
    EXPECT_EQ(window->myRVE->PageOrientation, 1);
    // T1's own and published results (not Type 0), T8's by the master alone,
    // T10's published one by the credit alone; not another coach's.
    EXPECT_EQ(rowsOf(0, 6), QStringList({
                                "姓名|性别|带训时间|比赛时间|比赛地点|比赛名称|项目|成绩|名次|破纪录|主力|备注",
                                "学员1|男|2022-2025|2024-07-12|记录省|戊赛|甲组100米|11.1|2||是|在训",
                                "学员1|男|2022-2025|2024-04-20|记录市|甲赛|100米|11.3|1|破市纪录|是|在训",
                                "学员10|男| - |2023-08-03|北京|己赛|乙组跳高|1.9|5|||在训",
                                "学员3|男| -2024|2023-05-01|记录县|丙赛|跳远|6.1|3|||离校",
                                "学员8|男|2020-2021|2023-10-08|记录市|乙赛|200米|23.1|2|||转正",
                            }));
    // The name is no key column in this list, so 学员1 is printed on both of his rows. This count
    // shows that nothing follows the five rows compared above.
    EXPECT_EQ(dataRows(), 5);
    // The values follow the order of the printed rows. The star marks the two published results,
    // 戊赛 and 己赛; the school results have none.
    EXPECT_EQ(rerun("gameClass"), QStringList({"省级*", "市级", "全国*", "市级", "市级"}));

    // The status labels, first match wins.
    struct Case {
        // The first condition is schoolstatus<8, so it also takes negative values and everything
        // up to 7. From there 8, 9 and 10 are compared exactly, and 11 has no label.
        int status;
        const char* label;
    } cases[] = {{-3, "在训"}, {0, "在训"}, {7, "在训"}, {8, "转正"}, {9, "离校"}, {10, "输送"}, {11, ""}};
    for (const Case& c : cases) {
        runSql("update tbAthlete_Info set SchoolStatus=" + std::to_string(c.status)
               + " where OrgID='PRT01' and fGlid='T1';");
        trainees(3, "C1");
        EXPECT_EQ(rerun("TypeName").value(0), QString::fromUtf8(c.label)) << c.status;
    }

    // A birth text beginning with a year gives the age; any other gives none
    // and the list is still made.
    const struct {
        // The expected age is worked out from today's year, as the query does with getdate(), so
        // the check does not grow stale. "abc" has no digits and "" nothing at all; both give an
        // empty age.
        const char* birth;
        QString age;
    } births[] = {{"2010-05", QString::number(QDate::currentDate().year() - 2010)}, {"abc", ""}, {"", ""}};
    for (const auto& b : births) {
        runSql(std::string("update tbAthlete_Info set fCSLY='") + b.birth + "' where OrgID='PRT01' and fGlid='T1';");
        trainees(3, "C1");
        // The row count matters as much as the age: a failed conversion for one athlete would lose
        // the whole list, not just his cell.
        EXPECT_EQ(dataRows(), 5) << b.birth;
        EXPECT_EQ(rerun("age").value(0), b.age) << b.birth;
    }
}

TEST_F(CoachTrainees, Stops)
{
    addStaff("J1", "甲裁判", 27, "田径");
    addStaff("C9", "外教练", 23, "田径", "", "PRT02");
    // C404 does not exist, J1 is a judge, C9 is a coach of another organisation, and the last id
    // is empty. Both kinds must stop on the coach query, so each time only two queries are sent.
    for (const char* staff : {"C404", "J1", "C9", ""})
        for (int kind : {1, 3}) {
            // A list with rows is built first, so the stop has a table and a title to clear away.
            trainees(1, "C1");
            trainees(kind, staff);
            const std::string where = std::string(staff) + " " + std::to_string(kind);
            expectStop(QStringLiteral("无效的教练员代码！"), where);
            EXPECT_EQ(sqlSent().size(), 2u) << where;
        }
}

// Ids holding "'" stay literals and still find their rows; no request
// asks for whole rows or the account column.
TEST_F(PersonRecords, IdsStayLiteralsAndNoWholeRowIsAsked)
{
    runSql("insert into Info_Org (OrgID, OrgName) values ('O''1', '引号市体育局');");
    // The helpers paste ids into SQL unescaped, so Q stands where the quote will be and OQ1 for
    // the organisation. The id A%1 holds a percent sign with a digit, the form of a marker in Qt's
    // text formatting.
    addAthlete("AQ1", "引号运动员", 11, "", 0, "OQ1");
    addAthlete("A%1", "百分运动员", 11, "", 0, "OQ1");
    addStaff("JQ1", "引号裁判", 27, "田径", "", "OQ1");
    addStaff("CQ1", "引号教练", 23, "田径", "", "OQ1");
    // Four quotes in SQL are a literal of one quote, so replace turns AQ1 into A'1, JQ1 into J'1
    // and CQ1 into C'1, while A%1 has no Q and stays. The organisation id changes in the same
    // statements. The rows inserted afterwards write the quote doubled and refer to the changed
    // ids.
    runSql("update tbAthlete_Info set OrgID='O''1', fGlid=replace(fGlid, 'Q', '''') where OrgID='OQ1';"
           "update Info_Staff set OrgID='O''1', StaffID=replace(StaffID, 'Q', '''') where OrgID='OQ1';"
           "insert into Info_Athlete_Staff (OrgID, AthleteID, StaffID, RelationType) values ('O''1', 'A''1', "
           "'C''1', 23), ('O''1', 'A%1', 'C''1', 23);"
           "insert into Info_Judge_Resume (OrgID, StaffID, GameName, SportEnroll, EnrollYear) values "
           "('O''1', 'J''1', '引号赛', '田径', '2024');"
           "insert into Info_Games (OrgID, GameID, GameName, EnrollYear) values ('O''1', 1, '引号赛', '2024');"
           "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID) values "
           "('O''1', 1, 'TJ', 'E1', '1', 'A''1');");
    // Ids are given to the builders with a plain single quote; doubling it is the builders' work.
    // Zero rows stands for the empty answer. The duty list counts two, one duty and its totals,
    // and the trainee list two for A'1 and A%1.
    struct Case {
        const char* where;
        std::function<void()> run;
        const char* title;
        int rows;
    } cases[] = {
        {"entries", [&] { gameRecords(1, "A'1", "O'1"); }, "引号市体育局青少年运动员年度赛事参赛报名记录", 1},
        {"results", [&] { gameRecords(2, "A'1", "O'1"); }, "", 0},
        {"duty", [&] { dutyRecord("J'1_1", "O'1"); }, "引号市体育局裁判员执裁简历清单", 2},  // with its total row
        {"trainees", [&] { trainees(1, "C'1", "O'1"); }, "引号市体育局教练员带训运动员名单", 2},
        {"trainee results", [&] { trainees(3, "C'1", "O'1"); }, "", 0},
    };
    std::vector<std::string> sent;
    for (const Case& c : cases) {
        c.run();
        if (c.rows > 0) {
            EXPECT_EQ(paragraphs().value(0), QString::fromUtf8(c.title)) << c.where;
            EXPECT_EQ(dataRows(), c.rows) << c.where << " " << listSql();
        } else {
            // The query ran: the empty answer, not a failure.
            EXPECT_EQ(paragraphs().value(0), QStringLiteral("无查询数据! ")) << c.where << " " << listSql();
        }
        // Each query of a build is checked, the organisation and person lookups included, and not
        // just the list. The column name is searched for without regard to case, because the SQL
        // spells names in mixed case.
        for (const std::string& sql : sqlSent()) {
            EXPECT_NE(sql.find("'O''1'"), std::string::npos) << c.where << " " << sql;
            EXPECT_EQ(sql.find("a.*"), std::string::npos) << c.where << " " << sql;
            EXPECT_EQ(QString::fromStdString(sql).indexOf("FunctionPass", 0, Qt::CaseInsensitive), -1) << sql;
            sent.push_back(sql);
        }
    }
    // A value ending in a quote and a dash does not end the literal early.
    gameRecords(1, "x'--", "O'1");
    expectStop(QStringLiteral("无效的运动员代码！"), "x'--");
    // The stop leaves the athlete query as the last one sent. In it the quote is doubled and the
    // dashes stay inside the literal, so they do not begin a comment; the id simply finds nobody.
    EXPECT_NE(sqlSent().back().find("a.fGlid='x''--'"), std::string::npos) << sqlSent().back();
    // Each of the five builds sends at least the organisation and the person query. The lower
    // limit shows that the checks inside the loop really had statements to look at.
    EXPECT_GE(sent.size(), 10u);
}

// Every list of the demo persons runs on the demo seed and exports as a PDF.
TEST_F(PersonRecords, DemoRecordsExportAsPdf)
{
    // The folder and the PDFs in it are deleted when this variable goes out of scope at the end of
    // the test.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // This has to be set before the first export, so that the files are written to the temporary
    // folder.
    window->myRVE->WorkFolder = folder.path();
    struct Case {
        const char* where;
        std::function<void()> run;
        const char* title;
        const char* cell;  // a value the demo rows put on the first page
    } cases[] = {
        {"entries", [&] { gameRecords(1, "A00012", "DEMO01"); }, "示范市体育局青少年运动员年度赛事参赛报名记录",
         "4×100米接力(R)(T)"},
        {"results", [&] { gameRecords(2, "A00012", "DEMO01"); }, "示范市体育局青少年运动员年度赛事参赛成绩汇总",
         "破市纪录"},
        {"duty", [&] { dutyRecord("S0301", "DEMO01"); }, "示范市体育局裁判员执裁简历清单", "个人积分:18.00"},
        {"duty of another sport", [&] { dutyRecord("S0302", "DEMO01"); }, "示范市体育局裁判员执裁简历清单",
         "计时裁判"},
        {"trainees", [&] { trainees(1, "S0101", "DEMO01"); }, "示范市体育局教练员带训运动员名单",
         "2020-09-01**2022-08-31"},
        {"trainee results", [&] { trainees(3, "S0101", "DEMO01"); },
         "示范市体育局教练员带训运动员参赛成绩清单", "全国青少年乒乓球锦标赛"},
    };
    for (const Case& c : cases) {
        c.run();
        // An empty answer would also export as a PDF, so the table is asserted before the export.
        ASSERT_FALSE(tables().empty()) << c.where << " " << listSql();
        window->myRVE->ExportPdfFile();
        // The status is checked before ResultFilePath is opened, so an export that did not finish
        // is reported as such and not as an unreadable PDF.
        ASSERT_EQ(window->myRVE->ExportStatus, 9) << c.where;
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(window->myRVE->ResultFilePath), QPdfDocument::Error::None) << c.where;
        // Only the first page is read, so title and cell must both stand there. Line breaks are
        // removed because text wrapped in a narrow column comes back in pieces; "4×100米接力(R)(T)"
        // can then be found as one string.
        const QString page = pdf.getAllText(0).text().remove('\r').remove('\n');
        EXPECT_TRUE(page.contains(QString::fromUtf8(c.title))) << c.where;
        EXPECT_TRUE(page.contains(QString::fromUtf8(c.cell))) << c.where << " " << page.toStdString();
    }
}

// The column specs as the table writer read them: width, key, sum, centre
// and decimals of every column after the row number.
TEST_F(CoachTrainees, ListColumnSpecs)
{
    // Neither person has entries, results or duties here. The column definition is filled in all
    // the same, even when the list comes out empty, so no further rows are needed.
    addAthlete("PA1", "甲运动员", 11);
    addStaff("J1", "甲裁判", 27, "田径");
    // Each column becomes its width followed by letters: K for a key column whose repeats are
    // blanked, T for a summed one, C for alignment 2. Decimals of 0 print nothing and negative
    // ones print 0. The duty days, 40 wide, summed, centred and with negative decimals, read
    // "40TC0"; the score with one decimal reads "40TC1".
    auto specRead = [&] {
        const TTableDefinition& table = window->myRVE->TableDefinition;
        QStringList out;
        for (int c = 0; c < table.ColumnCount; ++c) {
            const ColumnDef& column = table.Columns[static_cast<std::size_t>(c)];
            QString entry = QString::number(column.Width);
            if (column.Merge)
                entry += 'K';
            if (column.Total)
                entry += 'T';
            if (column.Align == 2)
                entry += 'C';
            if (column.Decimals != 0)
                entry += QString::number(column.Decimals < 0 ? 0 : column.Decimals);
            out << entry;
        }
        return out.join(';');
    };
    // The specs have as many entries as the lists have fields, in the same order. The duty list's
    // three K columns are the name, year and yearly score left blank on repeated rows; the trainee
    // lists have none.
    struct Case {
        const char* where;
        std::function<void()> run;
        const char* spec;
    } cases[] = {
        {"entries", [&] { gameRecords(1, "PA1"); }, "40KC;160KC;60C;60C;80C;120C;80C;80KC;60C"},
        {"results", [&] { gameRecords(2, "PA1"); }, "40KC;160KC;60KC;40C;120C;60C;60C;60C;40C;60C;100C"},
        {"duty", [&] { dutyRecord("J1"); }, "48KC;32KC;40KC;140C;48C;100C;40TC0;40C1;40TC1"},
        {"trainees", [&] { trainees(1, "C1"); }, "50C;30C;80C;30C;40C;40C;80C;120C;60C;110C"},
        {"trainee results", [&] { trainees(3, "C1"); }, "56C;32C;60C;52C;52C;120C;48C;48C;20C;32C;20C;20"},
    };
    for (const Case& c : cases) {
        c.run();
        // The definition is read right after its own build, since the next build on the same
        // window fills it anew.
        EXPECT_EQ(specRead().toStdString(), c.spec) << c.where;
    }
}
