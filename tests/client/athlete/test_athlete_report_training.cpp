// The team menu's print items: this year's team plans of the school and the
// national-team training list, with the coach's gate and scopes; the calls the
// report library gets, the server's year in the texts, quotes doubled, and
// every text run on the stand-in.
#include "AthleteReportTestSupport.h"

#include <map>

using devserver::Reply;
using devserver::Role;

namespace {

const char* const kPlanOutTrainingSelect =
    "select  [PlanYear],[GroupSport],a.[TeamName],a.[Address],a.[StartDate],a.[EndDate],[Counts1],[Counts2],"
    "[Counts3],a.[Remark],[IsFinished] from Info_School_Plans a ";
const char* const kNationalAthletePart =
    "select  '运动员' as Type,b.fXM as Name,b.fXB as Gender,left(b.fcsly,4) as Birthyear, [TrainingType] ,"
    "[GroupSport],a.[TeamName],a.[Address],a.[StartDate],a.[EndDate],a.[Remark],[IsFinished]  from "
    "Info_School_Training a left outer join tbAthlete_info b on a.OrgID=b.OrgID and a.athleteID=b.fGlid ";
const char* const kNationalCoachPart =
    " union   select '教练员' as Type, b.Name,b.Gender,left(b.BirthDay,4) as Birthyear, [TrainingType] ,"
    "[GroupSport],a.[TeamName],a.[Address],a.[StartDate],a.[EndDate],a.[Remark],[IsFinished]  from "
    "Info_School_Training a left outer join Info_staff b on a.OrgID=b.OrgID and a.athleteID=b.StaffID and "
    "b.StaffType=23  ";
const char* const kNationalFields = "GroupSport;Name;Type;Gender;TeamName;StartDate;EndDate;Address;Remark";

}  // namespace

class AthleteReportTrainingTest : public AthleteReportTest {
protected:
    void SetUp() override
    {
        AthleteReportTest::SetUp();
        logInAsSchoolUser(6);
        // The team side of the sports school's page.
        page->SetAthleteContext(30, DM->Login.staffid, 12, 0, QString(), false, true, false, 9, -1);
        page->SetViewKind(2);
        page->OpenAthletePage(nullptr);
        ASSERT_EQ(page->PageSchoolId, "SCH01");
        ASSERT_EQ(page->PageSchoolName, u8("示范市体育运动学校"));
        calls();
    }

    // The platform's date, for every format the page asks it in.
    void serverDate(const char* ymd)
    {
        const QDate d = QDate::fromString(QString::fromLatin1(ymd), Qt::ISODate);
        server().handle(Role::Central, "Interface_Common_Function_Portal", [d](const devserver::RecordedRequest& r) {
            const std::map<std::string, QString> formats{{"yyyy", d.toString("yyyy")},
                                                         {"yyyy-mm-dd", d.toString("yyyy-MM-dd")},
                                                         {"yyyymmdd", d.toString("yyyyMMdd")}};
            const auto it = formats.find(r.value("format"));
            if (r.value("functitle") != "datetime" || it == formats.end())
                return Reply::error(-1, "unexpected");
            return Reply::rows(parsedJson("[{\"datetimestr\":\"" + it->second.toStdString() + "\"}]"));
        });
    }

    void as(int flag, int power, const char* group = "", const char* sportGroup = "")
    {
        LoginRecord& l = DM->Login;
        l.userflag = flag;
        l.userpower = power;
        l.coachgroup = u8(group);
        l.coachsportgroup = u8(sportGroup);
    }

    // The one table and its print title an item prints; empty when it prints nothing.
    std::vector<RecordedCall> report(const char* item)
    {
        trigger(item);
        const auto list = calls();
        if (!list.empty()) {
            EXPECT_EQ(list.size(), 2u) << item;
            EXPECT_EQ(list.front().name, "StandardCommonTable") << item;
            EXPECT_EQ(list.back().name, "ReportSetPrnTitle") << item;
        }
        return list;
    }

    static QString thisYear() { return QString::number(QDate::currentDate().year()); }
};

TEST_F(AthleteReportTrainingTest, PlanReportsOfTheServerYearThroughTheTeamMenu)
{
    serverDate("2031-01-02");
    // As the user chooses the item from the team menu.
    click("btnTeamManage");
    clickMenuItem(page->pmTeamManage, "mTotalTraining_Out");
    auto list = calls();
    ASSERT_EQ(list.size(), 2u);
    const QString title = u8("示范市体育运动学校2031年度队伍外训计划及情况记录表");
    EXPECT_EQ(list[0].name, "StandardCommonTable");
    EXPECT_EQ(list[0].args,
              (QStringList{u8(kPlanOutTrainingSelect) + " where a.OrgID='DEMO01' and a.PlanType=1    and "
                                                    "a.SchoolID='SCH01'   and PlanYear='2031'  order by "
                                                    "[GroupSport],PlanYear DESC,[StartDate] DESC",
                           "GroupSport;TeamName;Address;StartDate;EndDate;Counts1;Counts2;Counts3;Remark",
                           u8("项目;队伍;训练地点;起始日期;截止日期;运动员\r人数;教练员\r人数;工作人\r员人数;备注"),
                           "60KC;60C;80C;60C;60C;40C;40C;40C;100C", QString(), title, QString(), QString(), "0", "0",
                           "32"}));
    EXPECT_EQ(list[1].name, "ReportSetPrnTitle");
    EXPECT_EQ(list[1].args, QStringList{title + "-20310102"});

    struct Row {
        const char* item;
        const char* word;
        const char* select;  // the columns after "select  [PlanYear],[GroupSport],a.[TeamName],"
        int type;
        const char* fields;
        const char* headings;
        const char* specs;
    };
    const Row rows[] = {
        {"mTotalGame_Out", "年度队伍外赛计划表", "a.[GameName],a.[Address],", 2,
         "GroupSport;TeamName;GameName;Address;StartDate;EndDate;Counts1;Counts2;Counts3",
         "项目;队伍;赛事;比赛地点;起始日期;截止日期;运动员\r人数;教练员\r人数;工作人\r员人数",
         "60KC;60C;120C;60C;60C;60C;40C;40C;40C"},
        {"mTotal_TrainingFrom", "年度外单位来训情况", "a.[GameName],a.[Address],", 3,
         "GroupSport;GameName;TeamName;StartDate;EndDate;Counts1;Counts2;Counts3;Remark",
         "项目(中心);单位名称;队伍;起始日期;截止日期;运动员\r人数;教练员\r人数;工作人\r员人数;备注",
         "60KC;80C;60C;60C;60C;40C;40C;40C;80C"},
    };
    for (const Row& r : rows) {
        list = report(r.item);
        ASSERT_EQ(list.size(), 2u) << r.item;
        const QString sql = list[0].args.value(0);
        EXPECT_TRUE(sql.startsWith(u8("select  [PlanYear],[GroupSport],a.[TeamName],") + r.select)) << r.item;
        EXPECT_TRUE(sql.contains(QStringLiteral(" from Info_School_Plans a  where a.OrgID='DEMO01' and a.PlanType=%1   ")
                                     .arg(r.type)));
        EXPECT_TRUE(sql.contains(" and PlanYear='2031' "));
        EXPECT_EQ(list[0].args.mid(1, 3), (QStringList{r.fields, u8(r.headings), r.specs}));
        EXPECT_EQ(list[0].args.value(5), u8("示范市体育运动学校2031") + u8(r.word));
        EXPECT_EQ(list[1].args.value(0), list[0].args.value(5) + "-20310102");
    }

    // The national list reads the trainings ending in the server's year or later.
    list = report("mAthleteTotal_Training");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].args.value(0).count(" and left(EndDate,4)>='2031' "), 2);
    EXPECT_EQ(list[0].args.value(5), u8("示范市体育运动学校2031年度在国家队集训人员名单"));
    EXPECT_EQ(list[1].args, QStringList{list[0].args.value(5) + "-20310102"});
}

TEST_F(AthleteReportTrainingTest, PlanReportsListOnlyThisYearsPlans)
{
    // A plan of next year never shows.
    std::string error;
    ASSERT_TRUE(devserver::Server::seedDatabase(
        database,
        "insert into Info_School_Plans (OrgID, SchoolID, PlanID, PlanType, PlanYear, GroupSport, TeamName) values "
        "('DEMO01', 'SCH01', 90, 1, strftime('%Y', 'now', '+1 year'), '田径训练中心', '田径短跨组');",
        &error))
        << error;
    const std::pair<const char*, int> items[] = {{"mTotalTraining_Out", 2}, {"mTotalGame_Out", 2},
                                                 {"mTotal_TrainingFrom", 2}};
    for (const auto& [item, count] : items) {
        const auto list = report(item);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_TRUE(list[0].args.value(0).contains(" and PlanYear='" + thisYear() + "' "));
        EXPECT_EQ(rowsOn(list[0].args.value(0), "GroupSport;TeamName;StartDate"), count) << item;
    }
}

TEST_F(AthleteReportTrainingTest, CoachGateAndScopesByClassPowerAndGroup)
{
    const QString group = u8(" and  b.fCSXM in ( select  distinct g.TeamName from School..Info_Master_Group_Team  g left "
                             "outer join School..Info_Master_Group  h on g.SchoolID=h.SchoolID and g.GroupID=h.GroupID "
                             "where g.SchoolID='SCH01' and h.GroupName='田径训练中心'  ) ");
    const QString sports = u8(" and b.fCSXM in ( select SportName from Info_Staff_Sports  where OrgID='DEMO01'  and "
                              "StaffID='S0002'  union select '游泳' as SportName ) ");
    const QString duty = " and b.fGlid in ( select AthleteID from Info_Athlete_Staff where OrgID='DEMO01'  and "
                         "StaffID='S0002' and IsInDuty<>0 ) ";
    struct Row {
        int flag, power;
        const char* group;
        const char* sportGroup;
        bool plans;           // the plan reports print
        int planRows;         // this year's out-training plans they list
        const QString* scope;  // the athlete part's restriction, none for a non-coach
        bool coachPart;
        int rows;  // the national list's rows on the stand-in
    };
    const Row rows[] = {
        {22, 9, "", "", true, 2, nullptr, true, 4},
        {30, 0, "", "", true, 2, nullptr, true, 4},
        {23, 3, "田径训练中心", "田径训练中心", true, 1, &group, true, 3},
        {23, 3, "", "", true, 0, &sports, true, 4},
        {23, 1, "田径训练中心", "田径训练中心", false, 0, &duty, false, 2},
        {23, 0, "", "", false, 0, &duty, false, 2},
        {23, 9, "", "", false, 0, &duty, false, 2},
    };
    // The coach S0002 trains two of the athletes in national-team training now (A00012, A00036).
    DM->Login.sport = u8("游泳");
    const QString since = " and left(EndDate,4)>='" + thisYear() + "' ";
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.flag << "/" << r.power << "/" << r.group);
        as(r.flag, r.power, r.group, r.sportGroup);
        auto list = report("mTotalTraining_Out");
        ASSERT_EQ(list.empty(), !r.plans);
        if (r.plans) {
            const QString sql = list[0].args.value(0);
            const bool coach = r.flag == 23;
            EXPECT_EQ(sql.contains(" and GroupSport='" + u8(r.sportGroup) + "'  order by"), coach);
            EXPECT_EQ(rowsOn(sql, "GroupSport;TeamName"), r.planRows);
        }

        list = report("mAthleteTotal_Training");
        ASSERT_EQ(list.size(), 2u);
        const QString sql = list[0].args.value(0);
        QString athletes = u8(kNationalAthletePart) + " where a.OrgID='DEMO01' and a.Type=0    and a.SchoolID='SCH01'  " + since;
        if (r.scope)
            athletes += *r.scope;
        const QString coaches = u8(kNationalCoachPart) + " where a.OrgID='DEMO01' and a.Type=1   and a.SchoolID='SCH01' " + since
                                + " order by Type DESC,[GroupSport],name";
        EXPECT_EQ(sql, r.coachPart ? athletes + coaches : athletes);
        EXPECT_EQ(list[0].args.mid(1), (QStringList{kNationalFields, u8("项目;人员;身份;性别;国家队;起始日期;截止日期;训练地点;备注"),
                                                    "60C;60C;40C;40C;60C;72C;72C;60C;100C", QString(),
                                                    u8("示范市体育运动学校") + thisYear() + u8("年度在国家队集训人员名单"),
                                                    QString(), QString(), "0", "0", "32"}));
        EXPECT_EQ(rowsOn(sql, kNationalFields), r.rows);
    }
}

TEST_F(AthleteReportTrainingTest, NationalListLeavesOutEndedAndUndatedTrainings)
{
    // This year's and later ones show (three athletes, then the coach); ended ones and one without an end date do not.
    std::string error;
    ASSERT_TRUE(devserver::Server::seedDatabase(
        database,
        "insert into Info_School_Training (OrgID, SchoolID, Type, athleteID, GroupSport, TeamName, StartDate, EndDate) "
        "values ('DEMO01', 'SCH01', 0, 'A00060', '田径', '国家青年田径队', '2020-01-01', ''), "
        "('DEMO01', 'SCH01', 1, 'S0103', '水上训练中心', '国家青年游泳队', '2020-01-01', '');",
        &error))
        << error;
    const auto list = report("mAthleteTotal_Training");
    ASSERT_EQ(list.size(), 2u);
    const JsonValue* rows = DM->QuerySql(kNationalFields, list[0].args.value(0));
    ASSERT_TRUE(rows);
    QStringList people;
    for (int i = 0; i < DM->RowCount(rows); ++i)
        people << DM->ValueText(rows, i, "Type") + DM->ValueText(rows, i, "Name");
    ASSERT_EQ(people.size(), 4) << people.join(',').toStdString();
    EXPECT_EQ(people.filter(u8("运动员")).size(), 3);
    EXPECT_EQ(people.last(), u8("教练员周文斌"));
}

TEST_F(AthleteReportTrainingTest, QuotesAreDoubledInTheTextsAndKeptInTheTitle)
{
    LoginRecord& l = DM->Login;
    l.orgid = "DE'MO";
    l.staffid = "S'1";
    l.sport = "S'P";
    page->PageSchoolId = "SC'H";
    page->PageSchoolName = u8("示范'体校");
    as(23, 3, "G'1", "T'X");
    auto list = report("mTotalGame_Out");
    ASSERT_EQ(list.size(), 2u);
    QString sql = list[0].args.value(0);
    for (const char* doubled : {"a.OrgID='DE''MO' and", "a.SchoolID='SC''H'  ", " and GroupSport='T''X' "})
        EXPECT_TRUE(sql.contains(doubled)) << doubled;
    EXPECT_TRUE(list[0].args.value(5).startsWith(u8("示范'体校")));
    EXPECT_EQ(rowsOn(sql, "GroupSport"), 0);

    list = report("mAthleteTotal_Training");
    ASSERT_EQ(list.size(), 2u);
    sql = list[0].args.value(0);
    for (const char* doubled : {"g.SchoolID='SC''H'", "h.GroupName='G''1'", "a.OrgID='DE''MO' and a.Type=1"})
        EXPECT_TRUE(sql.contains(doubled)) << doubled;
    EXPECT_EQ(rowsOn(sql, kNationalFields), 0);
    as(23, 3);
    sql = report("mAthleteTotal_Training").at(0).args.value(0);
    for (const char* doubled : {"StaffID='S''1'", "union select 'S''P' as SportName"})
        EXPECT_TRUE(sql.contains(doubled)) << doubled;
    EXPECT_EQ(rowsOn(sql, kNationalFields), 0);
    as(23, 1);
    sql = report("mAthleteTotal_Training").at(0).args.value(0);
    EXPECT_TRUE(sql.contains("where OrgID='DE''MO'  and StaffID='S''1' and IsInDuty<>0 )"));
    EXPECT_EQ(rowsOn(sql, kNationalFields), 0);
}
