// The judge lists and the entry statistics cross tables: the call each
// handler hands the report library, and what its SQL finds on the stand-in
// with the demo data.
#include "EntryTestSupport.h"
#include "ReportRecorderTest.h"

#include "ComboEdit.h"
#include "ReportWindowProbe.h"

#include <map>

// Chooses the entry page's judge lists and statistics from the menu and checks the call that would
// reach the report library, which the base fixture records instead of drawing. A test sets the
// session with login, opens a game with openJudgeGame or openGame, triggers the item with
// judgesChoose and takes the recorded call with tableCall. Reading the record empties it, so each
// choice is read before the next one. The derived demo fixture runs the recorded SQL on the seeded
// database through rowsOf and column, and the last fixture lets the real library draw a table.
class EntryReportJudgesTest : public ReportRecorderTest<EntryTest> {
protected:
    // The session of a role and unit.
    void login(int role, const QString& unit = QStringLiteral("示范市第一中学"), int power = 9)
    {
        // The handlers read these values when an item is chosen, not when the page is opened, so a
        // test may switch the session between two lists without reopening the game.
        DM->Login.userflag = role;
        DM->Login.unit = unit;
        DM->Login.userpower = power;
    }

    // Judge recommendation (mode 2) or assignment (mode 3) with the first
    // officiating game (示范市第一届运动会田径比赛, 田径) chosen in the sport list.
    void openJudgeGame(int mode, int row = 0)
    {
        // The role comes from the session, so login has to run before this call.
        page->SetEntryContext(DM->Login.userflag, "S0001", 0, QString(), mode, 0);
        page->OpenEntryPage(0);
        // Checked before item(row) is used, because a row past the end gives a null item.
        ASSERT_GT(page->ListSports->count(), row);
        // The click is what fills JudgeGameId and CurSportId, on which the lists depend.
        page->ListSportsItemClick(page->ListSports->item(row));
        server().clearRequests();
        DialogService::ClearShownTexts();
        // The result is dropped on purpose: reading the record empties it, so the next tableCall
        // sees just the chosen item's call.
        calls();
    }

    // The entry query page with the demo game.
    void openGame(int dataSet)
    {
        page->SetEntryContext(DM->Login.userflag, "S0001", 1, QStringLiteral("示范市第一届运动会"), 0, dataSet);
        // OpenEntryPage is not called here, so the game's id, name and data set are put straight
        // into the page's fields that the statistics read.
        page->CurGameId = 1;
        page->CurGameName = QStringLiteral("示范市第一届运动会");
        page->EntryDataSet = dataSet;
        calls();
    }

    // The one table call the handler made; its arguments.
    QStringList tableCall()
    {
        const auto made = calls();
        // EXPECT and not ASSERT, since a fatal check cannot be used in a function that returns a
        // value. The empty list returned on failure then trips the caller's own size check.
        EXPECT_EQ(made.size(), 1u);
        if (made.size() != 1 || made[0].name != "StandardCommonTable")
            return {};
        // By position: 0 SQL, 1 fields, 2 titles, 3 widths, 4 the field that splits sections, 5
        // title, 6 subtitle, 7 empty in these tests, 8 to 10 three integers as text, of which 9 is
        // the orientation.
        EXPECT_EQ(made[0].args.size(), 11);
        return made[0].args;
    }

    // The first column's team (D03) renamed "一中;二队", its unit of type 0.
    void nameFirstTeamWithSemicolon()
    {
        // The blanks around the name are deliberate: titles have to be trimmed, while the join
        // compares the stored text as it is.
        devserver::demoQuery(
            database, "update Info_Game_Delegations set DelegationEnroll = ' 一中;二队 ' where DelegationID = 'D03'",
            {}, true);
        // Must repeat the team's name exactly, blanks included, because team and unit are joined
        // by name. Type 0 is what earns the team a column.
        devserver::demoQuery(database,
                             "insert into Info_Unit (OrgID, fUnitName, Type) values ('DEMO01', ' 一中;二队 ', 0)", {},
                             true);
    }

    const JsonValue* rowsOf(const QStringList& call)
    {
        // value() gives an empty string for an index that is not there, so a failed tableCall ends
        // in a failed query and not in an access out of range.
        const JsonValue* rows = DM->QuerySql(call.value(1), call.value(0));
        EXPECT_NE(rows, nullptr) << call.value(0).toStdString() << " " << DM->CallErrorText().toStdString();
        return rows;
    }

    // Each row's key column → its column's text.
    static std::multimap<QString, QString> column(const JsonValue* rows, const char* key, const char* value)
    {
        // A multimap, because one key may stand in several rows, such as a sport with two judges.
        // Comparing two of them ignores the order of rows with different keys.
        std::multimap<QString, QString> out;
        // Null rows give an empty map, so a failed query shows up as a plain mismatch in the
        // caller.
        for (int i = 0; rows && i < static_cast<int>(rows->size()); ++i)
            out.emplace(TDM::ArrayText(rows, i, key), TDM::ArrayText(rows, i, value));
        return out;
    }
};

namespace {

// Fourteen titles shared by both field lists below. They are paired by position, so a new column
// needs a field, a title and a width at the same place.
const char* const kJudgeTitles = "项目;单位;类别;姓名;性别;身份证号;裁判等级;身高;体重;电话;上衣尺码;裤子尺码;鞋子尺码;工作单位";
// Field names of the lists built on Entry_Game_Judge, where staff columns carry aliases such as
// StaffHeight.
const char* const kFieldsA =
    "Sport;DelegationName;Type;Name;Gender1;StaffIDCardNo;JudgeClass;StaffHeight;StaffWeight;telephone;ShirtSize;"
    "PantsSize;ShoeSize;Department";
// Field names of the lists that start from Info_Staff and keep its own column names, such as
// Height and IDCard.
const char* const kFieldsB =
    "Sport;Unit;Type;Name;Gender1;IDCard;JudgeClass;Height;Weight;Mobile;ShirtSize;PantsSize;ShoeSize;Department";
// The two width lists differ in the third column alone, the state text: 100 here, 80 below.
const char* const kW100 = "60C;60C;100C;60C;40C;120C;80C;40C;40C;80C;60C;60C;60C;120L";
const char* const kW80 = "60C;60C;80C;60C;40C;120C;80C;40C;40C;80C;60C;60C;60C;120L";

QString judgesText(const char* s) { return QString::fromUtf8(s); }

// A menu item chosen as the user chooses it: the page's item by its name.
void judgesChoose(TFrmEntry& page, const char* item)
{
    // Found by object name among the page's children, so renaming an action in the page breaks the
    // tests that name it. trigger() runs the same connection as a press in the menu.
    auto* action = page.findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

}  // namespace

// Every judge list: fields, titles, column widths, title, subtitle and the three
// integers, for a manager and for the unit roles that see their own unit.
TEST_F(EntryReportJudgesTest, JudgeListsHandTheirTablesToTheReportWindow)
{
    struct Case {
        const char* label;
        const char* item;
        int role;
        const char* fields;
        const char* widths;
        const char* title;
        // A one-letter code: S for the game's subtitle, U for the unit's, empty for none. It is
        // turned into text in the loop.
        const char* subtitle;
        const char* breaks;
        // The last argument of the call, compared as text.
        int width;
        bool unitFilter;  // the user's unit narrows the rows
    };
    // Both subtitles end in a blank that belongs to the expected text.
    const QString sportSub = judgesText("赛事：示范市第一届运动会田径比赛 ");
    const QString unitSub = judgesText("单位：示范市第一中学 ");
    // The row filter and the subtitle are decided separately: role 24 and the public list for role
    // 20 are narrowed to their unit yet carry the game's subtitle. Role 22 is not narrowed in any
    // of these lists.
    const Case cases[] = {
        {"recommended 22", "mListJudges", 22, kFieldsA, kW100, "推荐裁判名单", "S", "", 32, false},
        {"recommended 20", "mListJudges", 20, kFieldsA, kW100, "推荐裁判名单", "U", "", 32, true},
        {"recommended 30", "mListJudges", 30, kFieldsA, kW100, "推荐裁判名单", "U", "", 32, true},
        // A competing unit keeps to its own judges too, under the game's subtitle.
        {"recommended 24", "mListJudges", 24, kFieldsA, kW100, "推荐裁判名单", "S", "", 32, true},
        {"assigned 22", "mListJudges_Approved", 22, kFieldsA, kW80, "裁判指派名单", "S", "", 40, false},
        {"assigned 30", "mListJudges_Approved", 30, kFieldsA, kW80, "裁判指派名单", "U", "", 40, true},
        {"none 22", "mListJudges_None", 22, kFieldsB, kW80, "未推荐裁判员名单", "S", "", 40, false},
        {"none 20", "mListJudges_None", 20, kFieldsB, kW80, "未推荐裁判员名单", "U", "", 40, true},
        {"registered 22", "mListJudges_Reg", 22, kFieldsB, kW80, "注册裁判员名单", "S", "", 40, false},
        {"registered 20", "mListJudges_Reg", 20, kFieldsB, kW80, "注册裁判员名单", "U", "", 40, true},
        // The public lists carry identity numbers and telephones: a unit gets its own part.
        {"public 20", "mListJudgesPublic", 20, kFieldsA, kW100, "推荐裁判公示名单", "S", "", 32, true},
        {"public 22", "mListJudgesPublic", 22, kFieldsA, kW100, "推荐裁判公示名单", "S", "", 32, false},
        {"summary 20", "mListJudgesPublic_Game", 20, kFieldsA, kW100, "推荐裁判公示名单", "", "Sport",
         32, true},
        {"summary 22", "mListJudgesPublic_Game", 22, kFieldsA, kW100, "推荐裁判公示名单", "", "Sport",
         32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        login(c.role);
        openJudgeGame(2);
        // Guards the set-up: without a game and a sport the handlers would return silently, and
        // the failure would look like a wrong call.
        ASSERT_EQ(page->JudgeGameId, 1);
        ASSERT_EQ(page->CurSportId, "TJ");
        judgesChoose(*page, c.item);
        const QStringList call = tableCall();
        ASSERT_EQ(call.size(), 11);
        EXPECT_EQ(call[1], judgesText(c.fields));
        EXPECT_EQ(call[2], judgesText(kJudgeTitles));
        EXPECT_EQ(call[3], judgesText(c.widths));
        // Equal counts keep the columns aligned; one entry too few would put the later columns
        // under the wrong title or width.
        EXPECT_EQ(call[1].split(';').size(), call[2].split(';').size());
        EXPECT_EQ(call[1].split(';').size(), call[3].split(';').size());
        EXPECT_EQ(call[4], judgesText(c.breaks));
        // The summary list is named after the competition the officiating
        // game was made for.
        const QString game = qstrcmp(c.item, "mListJudgesPublic_Game") == 0 ? judgesText("示范市第一届运动会")
                                                                                   : judgesText("示范市第一届运动会田径比赛");
        EXPECT_EQ(call[5], game + judgesText(c.title));
        const QString sub = *c.subtitle == 'S' ? sportSub : *c.subtitle == 'U' ? unitSub : QString();
        EXPECT_EQ(call[6], sub);
        EXPECT_EQ(call[7], QString());
        EXPECT_EQ(call.mid(8), (QStringList{"0", "1", QString::number(c.width)}));
        // The staff table is aliased b in some lists and a in others, so either form counts as the
        // unit filter. The comparison also fails when a filter appears where none is expected.
        EXPECT_EQ(call[0].contains(judgesText(" and b.Unit='示范市第一中学'")) ||
                      call[0].contains(judgesText(" and a.Unit='示范市第一中学'")),
                  c.unitFilter)
            << call[0].toStdString();
    }
}

// The recommended list's whole text.
TEST_F(EntryReportJudgesTest, RecommendedListSqlIsWhole)
{
    // The quote in the unit's name has to be doubled in the SQL but must reach the subtitle as
    // typed, which the last check covers.
    login(30, judgesText("示范市'第一中学"));
    openJudgeGame(3);
    judgesChoose(*page, "mListJudges");
    const QStringList call = tableCall();
    ASSERT_EQ(call.size(), 11);
    // The order of the branches matters. ApproveStatus=9 is tested first, so a confirmed judge
    // shows the duty's name even if Status is still 6. The outer joins keep a judge without a duty
    // or a judge-sport row, and isnull supplies the fallback text for an absent duty.
    EXPECT_EQ(call[0].toStdString(),
              "select a.*,b.Unit as DelegationName,f.Sport,b.Height as StaffHeight,b.Weight as StaffWeight,"
              "b.ShirtSize,b.PantsSize,b.ShoeSize,b.Department,f.JudgeClass,b.Name,b.IDCard as StaffIDCardNo,"
              "b.Mobile as telephone,"
              "case when upper(b.Gender)='F' or upper(b.Gender)='女' then '女子' else '男子' end as Gender1,"
              "case when a.ApproveStatus=9 then isnull(c.DutyName,'已确认指派')  when a.Status=2 then '报名待指派'  "
              "when a.Status=4  then '单位推荐待指派' when a.Status=5  then '协会推荐待指派' when  a.Status=6  then "
              "isnull(c.DutyName,'指派')+'，待确认' else '其他' end as Type"
              " from Entry_Game_Judge a left outer join Info_Staff b on a.OrgID=b.OrgID and a.StaffID=b.StaffID"
              " left outer join Info_Judge_Duty c on a.OrgID=c.OrgID and a.SportEnroll=c.SportEnroll and "
              "a.DutyID=c.DutyID"
              " left outer join Info_Judge_Sports f on a.OrgID=f.OrgID and a.StaffID=f.StaffID and "
              "a.SportEnroll=f.Sport"
              " where a.OrgID='DEMO01' and a.Status in (2,4,5,6,9) and a.JudgeGameID=1 and b.StaffType=27"
              " and b.Unit='示范市''第一中学' order by f.Sport,b.Unit,b.Name");
    EXPECT_EQ(call[6], judgesText("单位：示范市'第一中学 "));
}

// The other lists' own fragments, with quote-bearing session values doubled.
TEST_F(EntryReportJudgesTest, JudgeListsComposeTheirOwnFragments)
{
    login(20, judgesText("示范'中学"), 8);
    openJudgeGame(2);
    // Changed after the page is open, because opening loads the demo's data with the real ids.
    // From here on just the composed text is looked at, and the SQL is not run.
    DM->Login.orgid = "DE'MO";
    DM->Login.staffid = "S'1";
    page->CurSportEnroll = judgesText("田'径");
    // A number the demo's first game does not have, so the fragments prove that the id comes from
    // the page.
    page->JudgeGameId = 5;

    judgesChoose(*page, "mListJudges_Approved");
    QString sql = tableCall().value(0);
    // Unlike the recommended list, this one tests Status before any confirmation, merges the
    // unit's recommendation into 推荐待指派 and takes the sport from the staff row.
    for (const char* fragment :
         {"select a.*,b.Unit as DelegationName,b.Sport,b.Height as StaffHeight",
          "case when a.Status=2 then '报名待指派'  when a.Status=4  then '推荐待指派' when  a.Status=6  then "
          "isnull(c.DutyName,'指派')+'，待确认' when a.Status=9 then isnull(c.DutyName,'已确认指派')  else '其他' end "
          "as Type",
          " where a.OrgID='DE''MO' and ( a.Status=6 or a.ApproveStatus=9 ) and a.JudgeGameID=5 and b.StaffType=27",
          " and b.Unit='示范''中学' order by b.Sport,b.Unit,b.Name"})
        EXPECT_TRUE(sql.contains(judgesText(fragment))) << fragment << "\n" << sql.toStdString();

    judgesChoose(*page, "mListJudges_None");
    sql = tableCall().value(0);
    // A judge with a row for this game is left out whatever the row's status. The sport stands in
    // the join condition and not just in the where clause, so a judge without a matching
    // judge-sport row is still listed, with an empty sport.
    for (const char* fragment :
         {"select f.Sport,Unit,Name,IDCard,Height,Weight,Mobile,ShirtSize,PantsSize,ShoeSize,Department,f.JudgeClass,"
          "'未推荐' as Type,case when upper(a.Gender)='F' or upper(a.Gender)='女' then '女子' else '男子' end as "
          "Gender1 from Info_Staff a left outer join Info_Judge_Sports f on a.OrgID=f.OrgID and a.StaffID=f.StaffID "
          "and f.Sport='田''径'",
          " where a.OrgID='DE''MO' and a.StaffType=27 and a.StaffID not in (select distinct StaffID from "
          "Entry_Game_Judge where OrgID='DE''MO' and JudgeGameID=5) and a.Sport='田''径' and a.Unit='示范''中学' "
          "order by f.Sport,a.Unit,a.Name"})
        EXPECT_TRUE(sql.contains(judgesText(fragment))) << fragment << "\n" << sql.toStdString();

    judgesChoose(*page, "mListJudges_Reg");
    sql = tableCall().value(0);
    // A union of two halves: staff without a row for the game, labelled 未推荐, and staff with one,
    // labelled by state. Each half needs its own unit filter, or a unit would see other units'
    // judges from the other half.
    for (const char* fragment :
         {"select '未推荐' as Type,f.Sport,b.Unit,b.Name,b.IDCard,",
          "case when upper(Gender)='F' or upper(Gender)='女' then '女子' else '男子' end as Gender1 from Info_Staff b",
          "b.StaffID not in (select distinct StaffID from Entry_Game_Judge where OrgID='DE''MO' and JudgeGameID=5) "
          "and b.Sport='田''径' and b.Unit='示范''中学' union select case when a.ApproveStatus=9",
          "when a.Status=4  then '推荐待指派' when a.Status=5  then '协会推荐待指派' when  a.Status=6",
          " and a.Status in (2,4,5,6,9) and a.JudgeGameID=5 and b.StaffType=27 and Unit='示范''中学' order by "
          "f.Sport,Unit,Name"})
        EXPECT_TRUE(sql.contains(judgesText(fragment))) << fragment << "\n" << sql.toStdString();

    // The public list of a unit's user: its own unit's part.
    judgesChoose(*page, "mListJudgesPublic");
    sql = tableCall().value(0);
    EXPECT_TRUE(sql.contains(judgesText(" and a.JudgeGameID=5 and b.StaffType=27 and b.Unit='示范''中学' order by "
                                        "f.Sport,b.Unit,b.Name")))
        << sql.toStdString();
}

// Nothing is chosen yet: no list, no lookup, no message.
TEST_F(EntryReportJudgesTest, JudgeListsNeedAChosenSport)
{
    // The page is opened without a click in the sport list, which leaves the sport empty and the
    // officiating game at zero or below.
    page->SetEntryContext(22, "S0001", 0, QString(), 2, 0);
    page->OpenEntryPage(0);
    server().clearRequests();
    calls();
    ASSERT_TRUE(page->CurSportId.isEmpty());
    ASSERT_LE(page->JudgeGameId, 0);
    for (const char* item : {"mListJudges", "mListJudges_None", "mListJudges_Approved", "mListJudges_Reg",
                             "mListJudgesPublic", "mListJudgesPublic_Game"})
        judgesChoose(*page, item);
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());
    EXPECT_EQ(shown(), "");

    // A sport without an officiating game: the lists by sport go, the two by
    // officiating game do not.
    page->CurSportId = "TJ";
    judgesChoose(*page, "mListJudges");
    judgesChoose(*page, "mListJudgesPublic_Game");
    EXPECT_TRUE(calls().empty());
    judgesChoose(*page, "mListJudges_None");
    EXPECT_EQ(calls().size(), 1u);
}

// The public summary list: the competition's name and every officiating
// game made for it, or the officiating game alone; the own sports of a user
// with a lower power.
TEST_F(EntryReportJudgesTest, PublicSummaryListFollowsTheCompetition)
{
    // Each case rewrites the demo's officiating game and own sports before the list is chosen,
    // since the handler looks both up at that moment.
    struct Case {
        const char* label;
        int fromGame;
        int power;
        const char* ownSport;  // a row of the user's own sports, or none
        const char* title;
        const char* gameFilter;
        bool ownSportsOnly;
        const char* subtitle;
    };
    // Without a usable competition the list falls back to the officiating game's name and id. That
    // holds for 0, for 77, which is looked up and not found, and for -1, the one case here that
    // also shows the game's subtitle. A row 全部项目 does not restrict a user of power 8.
    const Case cases[] = {
        {"made for the demo game", 1, 9, "田径", "示范市第一届运动会", " and h.FromGameID=1", false, ""},
        {"power 8 with a sport", 1, 8, "田径", "示范市第一届运动会", " and h.FromGameID=1", true, ""},
        {"power 8, all sports only", 1, 8, "全部项目", "示范市第一届运动会", " and h.FromGameID=1", false, ""},
        {"no competition", 0, 9, nullptr, "示范市第一届运动会田径比赛", " and a.JudgeGameID=1", false, ""},
        {"competition not found", 77, 9, nullptr, "示范市第一届运动会田径比赛", " and a.JudgeGameID=1", false, ""},
        {"negative", -1, 9, nullptr, "示范市第一届运动会田径比赛", " and a.JudgeGameID=1", false, "赛事：示范市第一届运动会田径比赛 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        login(22, judgesText("示范市体育局"), c.power);
        devserver::demoQuery(database, "update Info_Games_Judge set FromGameID = ?1 where JudgeGameID = 1",
                             {std::to_string(c.fromGame)}, true);
        // Clears the row of the previous round; otherwise the cases without an own sport would
        // inherit one.
        devserver::demoQuery(database, "delete from Info_Staff_Sports where StaffID = 'S0001'", {}, true);
        if (c.ownSport)
            devserver::demoQuery(database, "insert into Info_Staff_Sports values ('DEMO01', 'S0001', ?1)",
                                 {c.ownSport}, true);
        openJudgeGame(2);
        judgesChoose(*page, "mListJudgesPublic_Game");
        const QStringList call = tableCall();
        ASSERT_EQ(call.size(), 11);
        EXPECT_EQ(call[5], judgesText(c.title) + judgesText("推荐裁判公示名单"));
        EXPECT_EQ(call[6], judgesText(c.subtitle));
        EXPECT_EQ(call[4], "Sport");
        // The officiating games are joined as h so that the filter can ask for the competition
        // they were made for. With FromGameID=1 it gathers several officiating games in one list,
        // not just the one that is open.
        EXPECT_TRUE(call[0].contains(" left outer join Info_Games_Judge h on a.OrgID=h.OrgID and "
                                     "a.JudgeGameID=h.JudgeGameID where a.OrgID='DEMO01' and a.Status in "
                                     "(2,4,5,6,9)" +
                                     judgesText(c.gameFilter) + " and b.StaffType=27"))
            << call[0].toStdString();
        EXPECT_EQ(call[0].contains(judgesText(
                      " and h.SportEnroll in (select distinct SportName from Info_Staff_Sports where "
                      "OrgID='DEMO01' and StaffID='S0001' and SportName<>'全部项目')")),
                  c.ownSportsOnly)
            << call[0].toStdString();
        // The lookups: the officiating game, the competition when there is
        // one, the own sports below power 9.
        const auto sqls = server().requests("APP_Open_Sql");
        // For example, FromGameID 1 with power 8 makes three lookups, 77 with power 9 makes two,
        // and 0 or -1 with power 9 makes one.
        EXPECT_EQ(static_cast<int>(sqls.size()), 1 + (c.fromGame >= 1 ? 1 : 0) + (c.power <= 8 ? 1 : 0));
    }

    // An officiating game that cannot be read ends the list silently.
    devserver::demoQuery(database, "delete from Info_Games_Judge where JudgeGameID = 1", {}, true);
    // The page still holds the id of the deleted game, so the handler gets as far as its lookup
    // and stops there.
    judgesChoose(*page, "mListJudgesPublic_Game");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(shown(), "");
}

namespace {

// %1 is the entry table and %2 the athlete table; both depend on the data set and are filled in by
// the test.
const char* const kJoins =
    " from %1 a left outer join %2 b on a.OrgID=b.OrgID and a.GameID=b.GameID and a.AthleteID=b.AthleteID and "
    "a.SportID=b.SportID left outer join Info_Game_Sport_Groups d on a.OrgID=d.OrgID and a.GameID=d.GameID and "
    "a.SportID=d.SportID and a.GroupID=d.GroupID";
// Starts without a blank, because the unit join placed before it ends with one.
const char* const kEventSportJoins =
    "left outer join Info_Game_Sport_Events c on a.OrgID=c.OrgID and a.GameID=c.GameID and a.SportID=c.SportID and "
    "a.EventID=c.EventID left outer join Info_Game_Sports h on a.OrgID=h.OrgID and a.GameID=h.GameID and "
    "a.SportID=h.SportID";
// The parentheses join team and unit first, so an entry whose team has no unit row survives the
// join with a null f.Type.
const char* const kUnitJoin =
    " left outer join (Info_Game_Delegations e left outer join Info_Unit f on e.DelegationEnroll=f.fUnitName ) on "
    "a.OrgID=e.OrgID and a.GameID=e.GameID and a.DelegationID=e.DelegationID ";

}  // namespace

// The by-group cross table's whole text: four bucket selects, one sum per
// team of a type-0 unit, joined by " union ".
TEST_F(EntryReportJudgesTest, ByGroupCrossTableSqlIsWhole)
{
    login(22, judgesText("示范市体育局"));
    openGame(0);
    judgesChoose(*page, "mSheet_SumGroup");
    const QStringList call = tableCall();
    ASSERT_EQ(call.size(), 11);
    // The number in Counts_D0 is the column's position and not the team's id: D03 is shown first
    // and gets 0, D01 gets 1.
    const QString teams = judgesText(",sum(case when a.DelegationID='D03' then 1 else 0 end ) as Counts_D0"
                                     ",sum(case when a.DelegationID='D01' then 1 else 0 end ) as Counts_D1");
    const QString joins = judgesText(kJoins).arg("Entry_Game_Event_Athletes", "Entry_Game_AthleteInfo") +
                          judgesText(kUnitJoin) + judgesText(kEventSportJoins);
    // isnull(f.Type,9)=0 drops a team without a unit as well, since null becomes 9. Result-only
    // events stay out unless their type is 8. The double blank belongs to the exact text compared
    // below.
    const QString filter = judgesText(" where a.OrgID='DEMO01' and a.GameID=1 and ( c.OnlyResultFlag=0 or "
                                      "c.EventTypeNo=8 )  and isnull(f.Type,9)=0 ");
    // The buckets are matched by parts of the group's name and may overlap: a group named 甲组C组
    // counts in both the first and the second select.
    const char* const buckets[][2] = {
        {"1 as OrderType,h.SportName,c.EventName,'甲组'",
         " and ( d.GroupName like '%甲组%' or d.GroupName like '%A组%' or d.GroupName like '%B组%' ) "},
        {"2 as OrderType,h.SportName,c.EventName,'乙组'",
         " and ( d.GroupName like '%乙组%' or d.GroupName like '%C组%' or d.GroupName like '%D组%' or d.GroupName "
         "like '%E组%' ) "},
        {"3 as OrderType,h.SportName,c.EventName,'丙组'",
         " and ( d.GroupName like '%丙组%' or d.GroupName like '%F组%' or d.GroupName like '%G组%' ) "},
        {"4 as OrderType,h.SportName,c.EventName,'丁组'", " and ( d.GroupName like '%丁组%'  or d.GroupName like '%H组%' ) "},
    };
    QStringList parts;
    // union removes equal rows, but OrderType and GroupName differ between the four selects, so
    // two buckets with the same counts both stay.
    for (const auto& b : buckets)
        parts << judgesText(" select ") + judgesText(b[0]) + judgesText(" as GroupName ") + teams + joins + filter +
                     judgesText(b[1]) + judgesText(" group by h.SportName, c.EventName  ");
    EXPECT_EQ(call[0].toStdString(),
              (parts.join(" union ") + " order by SportName ,EventName,OrderType,GroupName  ").toStdString());
    EXPECT_EQ(call[1], "SportName;EventName;GroupName;Counts_D0;Counts_D1");
    EXPECT_EQ(call[2], judgesText("比赛大项;比赛小项;参赛组别;示范市体育运动学校;示范市第一中学"));
    EXPECT_EQ(call[3], "80QKC;90QKC;60C;60C;60C");
    EXPECT_EQ(call[4], QString());
    EXPECT_EQ(call[5], judgesText("示范市第一届运动会各小项报名统计表（队伍组别综合）"));
    EXPECT_EQ(call[6], QString());
    EXPECT_EQ(call.mid(7), (QStringList{QString(), "0", "1", "40"}));
}

// The other statistics: fields, titles, column widths, titles, orientation, the
// entry tables of the data set, the unit's restriction and subtitle.
TEST_F(EntryReportJudgesTest, StatisticsTablesByRoleAndDataSet)
{
    // The fragments are looked up one by one, so they pin the parts that tell the tables apart
    // without repeating the whole text.
    struct Member {
        const char* item;
        const char* fields;
        const char* titles;
        const char* widths;
        const char* title;
        const char* orientation;
        const char* fragments[3];
    };
    // Male and female counts add up to the athlete count: whatever is not 男 or M, an empty gender
    // included, goes to Female_Counts. The two team tables use orientation 1 and have one column
    // per team, while the first two have fixed columns.
    const Member members[] = {
        {"mSheet_SumEvent",
         "SportName;EventName;Delegation_Counts;Athlete_Counts;Male_Counts;Female_Counts;Group1_Counts;Group2_Counts;"
         "Group3_Counts;Group4_Counts",
         "比赛大项;比赛小项;参赛队数;参赛人数;男子人数;女子人数;甲组人数;乙组人数;丙组人数;丁组人数",
         "90KC;120C;50C;50C;50C;50C;50C;50C;50C;50C", "各小项报名统计表", "0",
         {"select h.SportName,c.EventName,Count(*) as Athlete_Counts,Count(distinct a.DelegationID) as "
          "Delegation_Counts ,sum(case when b.Gender='男' or b.Gender='M' then 1 else 0 end ) as Male_Counts,sum(case "
          "when b.Gender='男' or b.Gender='M' then 0 else 1 end ) as Female_Counts,sum(case when d.GroupName like "
          "'%甲组%' or d.GroupName like '%A组%' or d.GroupName like '%B组%' then 1 else 0 end ) as Group1_Counts",
          ",sum(case when d.GroupName like '%丁组%' then 1 else 0 end ) as Group4_Counts from ",
          " group by h.SportName, c.EventName  order by h.SportName ,c.EventName  "}},
        {"mSheet_SumDelegation",
         "SportName;EventName;DelegationEnroll;Athlete_Counts;Male_Counts;Female_Counts;Group1_Counts;Group2_Counts;"
         "Group3_Counts;Group4_Counts",
         "比赛大项;比赛小项;参赛队伍;参赛人数;男子人数;女子人数;甲组人数;乙组人数;丙组人数;丁组人数",
         "80QKC;90QKC;100C;50C;50C;50C;50C;50C;50C;50C", "各小项报名统计表（队伍统计）", "0",
         {" select 1 as OrderType,h.SportName,c.EventName ,e.DelegationEnroll as DelegationEnroll,min(e.ShowOrder) "
          "as ShowOrder,Count(*) as Athlete_Counts,Count(distinct a.DelegationID) as Delegation_Counts ,sum(",
          " left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
          "a.DelegationID=e.DelegationID left outer join Info_Game_Sport_Events c",
          " order by SportName ,EventName,OrderType,ShowOrder,DelegationEnroll  "}},
        {"mSheet_SumGeneral", "SportName;EventName;Counts_D0;Counts_D1",
         "比赛大项;比赛小项;示范市体育运动学校;示范市第一中学", "80KC;90KC;60C;60C", "各小项报名统计表（队伍综合汇总）", "1",
         {" select 0 as OrderType,h.SportName,c.EventName,'汇总' as GroupName ,sum(case when a.DelegationID='D03' "
          "then 1 else 0 end ) as Counts_D0,sum(case when a.DelegationID='D01' then 1 else 0 end ) as Counts_D1 from ",
          " and isnull(f.Type,9)=0 ",
          " group by h.SportName, c.EventName  order by SportName ,EventName  "}},
        {"mSheet_SumGroup", "SportName;EventName;GroupName;Counts_D0;Counts_D1",
         "比赛大项;比赛小项;参赛组别;示范市体育运动学校;示范市第一中学", "80QKC;90QKC;60C;60C;60C",
         "各小项报名统计表（队伍组别综合）", "1", {" union ", " and isnull(f.Type,9)=0 ", "'丁组' as GroupName"}},
    };
    struct Context {
        int role;
        int dataSet;
        const char* athletes;
        const char* info;
        bool unitFilter;
        bool unitSubtitle;
    };
    // The data set picks the pair of tables and the role picks the restriction. Role 24 is
    // restricted to its unit without a subtitle, whereas 20 and 30 get both; 22 and 23 get
    // neither.
    const Context contexts[] = {
        {22, 0, "Entry_Game_Event_Athletes", "Entry_Game_AthleteInfo", false, false},
        {20, 8, "VRS_Entry_Game_Event_Athletes", "VRS_Entry_Game_AthleteInfo", true, true},
        {24, 9, "Entry_Game_Event_Athletes_IRS", "Entry_Game_AthleteInfo_IRS", true, false},
        {30, 1, "Entry_Game_Event_Athletes_Test", "Entry_Game_AthleteInfo_Test", true, true},
        {23, 0, "Entry_Game_Event_Athletes", "Entry_Game_AthleteInfo", false, false},
    };
    // The team list reads the entries of the data set: the demo's lie in the
    // normal tables, so the others get the same teams here.
    for (const char* table : {"VRS_Entry_Game_Event_Athletes", "Entry_Game_Event_Athletes_IRS"})
        devserver::demoQuery(database,
                             std::string("create table if not exists ") + table +
                                 " as select * from Entry_Game_Event_Athletes",
                             {}, true);
    // Inserted and not created, as the test data set's table is already there; the select relies
    // on both tables having the same columns.
    devserver::demoQuery(database, "insert into Entry_Game_Event_Athletes_Test select * from Entry_Game_Event_Athletes",
                         {}, true);
    for (const Context& x : contexts) {
        for (const Member& m : members) {
            SCOPED_TRACE(std::to_string(x.role) + " " + m.title);
            login(x.role, judgesText("示范'单位"));
            openGame(x.dataSet);
            judgesChoose(*page, m.item);
            const QStringList call = tableCall();
            ASSERT_EQ(call.size(), 11);
            EXPECT_EQ(call[1], judgesText(m.fields));
            EXPECT_EQ(call[2], judgesText(m.titles));
            EXPECT_EQ(call[3], judgesText(m.widths));
            EXPECT_EQ(call[4], QString());
            EXPECT_EQ(call[5], judgesText("示范市第一届运动会") + judgesText(m.title));
            // Here the unit's subtitle has no trailing blank, unlike the one of the judge lists.
            EXPECT_EQ(call[6], x.unitSubtitle ? judgesText("单位：示范'单位") : QString());
            EXPECT_EQ(call.mid(7), (QStringList{QString(), "0", judgesText(m.orientation), "40"}));
            const QString& sql = call[0];
            for (const char* fragment : m.fragments)
                EXPECT_TRUE(sql.contains(judgesText(fragment))) << fragment << "\n" << sql.toStdString();
            EXPECT_TRUE(sql.contains(judgesText(" from ") + x.athletes + " a left outer join " + x.info + " b on "))
                << sql.toStdString();
            EXPECT_TRUE(sql.contains(judgesText(" where a.OrgID='DEMO01' and a.GameID=1 and ( c.OnlyResultFlag=0 "
                                                "or c.EventTypeNo=8 ) ")));
            // The by-group table repeats the restriction in its four bucket selects; the others
            // have one select and so one restriction. The quote in the unit's name is doubled.
            EXPECT_EQ(sql.count(judgesText(" and e.DelegationEnroll='示范''单位' ")),
                      x.unitFilter ? (qstrcmp(m.item, "mSheet_SumGroup") == 0 ? 4 : 1) : 0)
                << sql.toStdString();
        }
        // The team list of a unit user is every type-0 team of the game.
        const auto sqls = server().requests("APP_Open_Sql");
        ASSERT_FALSE(sqls.empty());
        // The by-group table comes last in the list, so the last recorded query is its team
        // lookup. A unit user's rows are narrowed, but the columns still name the other teams.
        EXPECT_EQ(sqls.back().sqlText.find("DelegationEnroll='"), std::string::npos);
    }
}

// No team of a type-0 unit, or a failed team list: the message and no table.
TEST_F(EntryReportJudgesTest, CrossTablesWithoutTeamsSayWhy)
{
    login(22, judgesText("示范市体育局"));
    openGame(0);
    // With no unit of type 0 left, neither table has a team column to show.
    devserver::demoQuery(database, "update Info_Unit set Type = 3", {}, true);
    judgesChoose(*page, "mSheet_SumGeneral");
    judgesChoose(*page, "mSheet_SumGroup");
    EXPECT_TRUE(calls().empty());
    // The text after the colon is the error of the team lookup, empty here because the query
    // succeeded without rows. The bar separates the messages of the two presses.
    EXPECT_EQ(shown(), "没有任何报名单位:|没有任何报名单位:");

    DialogService::ClearShownTexts();
    // The query is matched by a pattern, hence the escaped dot. The prepared error stands in for
    // the team lookup, and its text follows the colon.
    server().answerSql(devserver::Role::Org, "select distinct e\\.ShowOrder", devserver::Reply::error(-1, "库表错误"));
    judgesChoose(*page, "mSheet_SumGroup");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(shown(), "没有任何报名单位:库表错误");
}

// The page composes a column for every team; the column limit is the report
// library's own.
TEST_F(EntryReportJudgesTest, CrossTableCarriesEveryTeamColumn)
{
    login(22, judgesText("示范市体育局"));
    openGame(0);
    // Adds T001 to T300 with ShowOrder from 101 on, so that they follow the demo's teams, and with
    // blanks around the names for the trimming check.
    devserver::demoQuery(database,
                         "with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
                         "insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, "
                         "DelegationEnroll, ShowOrder) select 'DEMO01', 1, printf('T%03d', i), printf('队%03d', i), "
                         "printf(' 单位%03d ', i), 100 + i from n",
                         {}, true);
    // Copies the names from the teams just added, so the join by name finds a type-0 unit for
    // each.
    devserver::demoQuery(database,
                         "insert into Info_Unit (OrgID, fUnitName, Type) select OrgID, DelegationEnroll, 0 from "
                         "Info_Game_Delegations where DelegationID like 'T%'",
                         {}, true);
    // A team becomes a column through its entries, so each new one gets an athlete in one event.
    devserver::demoQuery(database,
                         "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, "
                         "GroupID, DelegationID) select OrgID, 1, 'TJ', 'TJ0101', 1000 + rowid, 'X' || DelegationID, "
                         "'TJ01', DelegationID from Info_Game_Delegations where DelegationID like 'T%'",
                         {}, true);
    judgesChoose(*page, "mSheet_SumGeneral");
    const QStringList call = tableCall();
    ASSERT_EQ(call.size(), 11);
    const QStringList fields = call[1].split(';');
    const QStringList titles = call[2].split(';');
    // Two key columns, the demo's two teams and the 300 new ones make 304.
    ASSERT_EQ(fields.size(), 304);
    ASSERT_EQ(titles.size(), 304);
    EXPECT_EQ(call[3].split(';').size(), 304);
    // Team columns start at index 2 and count from 0, so the last index, 303, carries 301.
    EXPECT_EQ(fields[303], "Counts_D301");
    // Display order, then name: the demo's teams first.
    EXPECT_EQ(titles.mid(2, 3), (QStringList{judgesText("示范市体育运动学校"), judgesText("示范市第一中学"),
                                             judgesText("单位001")}));
    EXPECT_EQ(titles[303], judgesText("单位300"));  // trimmed
    // T001 follows the two demo teams as Counts_D2, so T300 has to be Counts_D301: field, title
    // and sum stay in step to the end.
    EXPECT_TRUE(call[0].contains("a.DelegationID='T300' then 1 else 0 end ) as Counts_D301 from "));
}

// A ";" inside a team name would cut the title list one column early, so
// every later team would stand under its neighbour's title.
TEST_F(EntryReportJudgesTest, CrossTableTeamNameWithSemicolonKeepsItsColumn)
{
    login(22, judgesText("示范市体育局"));
    openGame(0);
    nameFirstTeamWithSemicolon();
    // The by-group table has one key column more, the group's name, before its first team.
    const struct {
        const char* item;
        int keyColumns;
    } tables[] = {{"mSheet_SumGeneral", 2}, {"mSheet_SumGroup", 3}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t.item);
        judgesChoose(*page, t.item);
        const QStringList call = tableCall();
        ASSERT_EQ(call.size(), 11);
        const QStringList fields = call[1].split(';');
        const QStringList titles = call[2].split(';');
        EXPECT_EQ(titles.size(), fields.size());
        EXPECT_EQ(call[3].split(';').size(), fields.size());
        // The plain semicolon is replaced by the full-width one and the outer blanks are cut, so
        // the name stays readable and no longer splits the list.
        EXPECT_EQ(titles.mid(t.keyColumns), (QStringList{judgesText("一中；二队"), judgesText("示范市第一中学")}));
        EXPECT_EQ(fields.mid(t.keyColumns), (QStringList{"Counts_D0", "Counts_D1"}));
        // The sums go by team id, so the renamed team still counts under its own column.
        EXPECT_TRUE(call[0].contains("a.DelegationID='D03' then 1 else 0 end ) as Counts_D0"));
    }
}

// The demo seed with every seed of the demo: the texts run on the stand-in.
class EntryReportJudgesDemoTest : public EntryReportJudgesTest {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        // The database is seeded before the server is told to use it. If the seeding fails, the
        // fatal check returns here and the configuration keeps its former database.
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }
};

// The real report library beside the program draws the cross table.
class EntryReportJudgesWindowTest : public EntryReportJudgesDemoTest {
protected:
    void SetUp() override
    {
        EntryReportJudgesDemoTest::SetUp();
        // Set after the base fixture's own set-up, so that this folder is the one in force when
        // the page loads the library.
        LibraryLoader::UseFolder(QCoreApplication::applicationDirPath());
    }
};

TEST_F(EntryReportJudgesWindowTest, CrossTableShowsTheSemicolonTeamUnderItsOwnTitle)
{
    // Leaves the test as skipped, not failed, where the library has not been built.
    if (!RealReportLibraryBuilt())
        GTEST_SKIP() << "libTabulon.so is not built beside the tests";
    login(22, judgesText("示范市体育局"));
    openGame(0);
    nameFirstTeamWithSemicolon();
    judgesChoose(*page, "mSheet_SumGeneral");
    QWidget* window = nullptr;
    // The window may appear after the handler has returned, so it is polled for. The lambda keeps
    // the pointer it finds for the steps below.
    ASSERT_TRUE(waitUntil([&] { return (window = VisibleReportWindow()) != nullptr; }, 5000));
    // A visible window may not be filled yet, so the title text is awaited before the cells are
    // read.
    ASSERT_TRUE(waitUntil([&] { return ReportWindowText(window).contains(judgesText("队伍综合汇总")); }, 5000));
    const QString text = ReportWindowText(window);
    // The header cells, then a row's counts: D03's two 100米 entries under
    // its own name, D01's one under 示范市第一中学.
    EXPECT_TRUE(text.contains(judgesText("比赛大项\n比赛小项\n一中；二队\n示范市第一中学\n1\n"))) << text.toStdString();
    // The two counts follow the order of the titles above: two entries for the renamed team, then
    // one.
    EXPECT_TRUE(text.contains(judgesText("田径\n100米\n2\n1\n"))) << text.toStdString();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(EntryReportJudgesDemoTest, JudgeListsFindTheJudgesInTheirStates)
{
    login(22, judgesText("示范市体育局"));
    openJudgeGame(2);

    judgesChoose(*page, "mListJudges");
    const JsonValue* rows = rowsOf(tableCall());
    // 罗志刚 shows the bare duty through ApproveStatus=9. The other two are recommendations of status
    // 5 and 4, which this list words differently.
    const std::multimap<QString, QString> recommended{{judgesText("罗志刚"), judgesText("裁判长")},
                                                      {judgesText("张丽华"), judgesText("协会推荐待指派")},
                                                      {judgesText("高雅琴"), judgesText("单位推荐待指派")}};
    EXPECT_EQ(column(rows, "Name", "Type"), recommended);
    EXPECT_EQ(column(rows, "Name", "Gender1").find(judgesText("张丽华"))->second, judgesText("女子"));

    judgesChoose(*page, "mListJudges_Approved");
    // The same judge now reads 待确认, because this list takes its text from Status, still 6 in his
    // row, and not from ApproveStatus.
    EXPECT_EQ(column(rowsOf(tableCall()), "Name", "Type"),
              (std::multimap<QString, QString>{{judgesText("罗志刚"), judgesText("裁判长，待确认")}}));

    // 林国栋 has no judge-sport row: still listed, without sport.
    judgesChoose(*page, "mListJudges_None");
    rows = rowsOf(tableCall());
    EXPECT_EQ(column(rows, "Name", "Type"),
              (std::multimap<QString, QString>{{judgesText("林国栋"), judgesText("未推荐")}}));
    EXPECT_EQ(column(rows, "Name", "Sport").begin()->second, QString());

    // The association's recommendation has its own text here too.
    judgesChoose(*page, "mListJudges_Reg");
    // Built from the recommended list: the registered list words status 4 without the unit and
    // adds the judge who has no row for this game.
    std::multimap<QString, QString> registered = recommended;
    registered.find(judgesText("高雅琴"))->second = judgesText("推荐待指派");
    registered.emplace(judgesText("林国栋"), judgesText("未推荐"));
    EXPECT_EQ(column(rowsOf(tableCall()), "Name", "Type"), registered);

    // A unit user sees the own unit's judges only.
    login(20, judgesText("示范市第一中学"));
    judgesChoose(*page, "mListJudges");
    // 高雅琴 belongs to another unit and drops out. The page was not reopened: the new login alone
    // narrows the rows.
    EXPECT_EQ(column(rowsOf(tableCall()), "Name", "Type"),
              (std::multimap<QString, QString>{{judgesText("罗志刚"), judgesText("裁判长")},
                                               {judgesText("张丽华"), judgesText("协会推荐待指派")}}));

    // The second officiating game: confirmed without a duty, entered by the
    // judge, assigned to a duty that has no row.
    login(22, judgesText("示范市体育局"));
    openJudgeGame(2, 1);
    judgesChoose(*page, "mListJudges");
    // The three fallbacks of the state text: confirmed without a duty name, status 2, and status 6
    // whose duty is not found, so that 指派 stands in for the name.
    EXPECT_EQ(column(rowsOf(tableCall()), "Name", "Type"),
              (std::multimap<QString, QString>{{judgesText("张丽华"), judgesText("已确认指派")},
                                               {judgesText("高雅琴"), judgesText("报名待指派")},
                                               {judgesText("罗志刚"), judgesText("指派，待确认")}}));

    // Both officiating games were made for the demo game: one section each.
    judgesChoose(*page, "mListJudgesPublic_Game");
    rows = rowsOf(tableCall());
    // Three judges from each of the two officiating games, although just the second one is open.
    EXPECT_EQ(column(rows, "Sport", "Name").size(), 6u);
    // 高雅琴 has no 田径 judge-sport row: her 田径 recommendation has no sport.
    EXPECT_EQ(column(rows, "Sport", "Name").count(judgesText("田径")), 2u);
    EXPECT_EQ(column(rows, "Sport", "Name").count(judgesText("游泳")), 3u);
}

// A judge entered on the page (林国栋, not yet recommended) is in the lists in
// the state of whoever entered him.
TEST_F(EntryReportJudgesDemoTest, JudgesEnteredOnThePageAreInTheJudgeLists)
{
    // Who enters the judge decides the state: role 22 in mode 3 assigns him and waits for his
    // confirmation, role 20 recommends him for the unit, and role 27 is the judge S0303 entering
    // himself.
    struct Case {
        const char* userid;
        const char* staffid;
        int role;
        int mode;
        const char* type;  // the recommended list's state text
        bool assigned;
    } cases[] = {
        {"13800000001", "S0001", 22, 3, "裁判长，待确认", true},
        {"13800000005", "S0005", 20, 2, "单位推荐待指派", false},
        {"13800000303", "S0303", 27, 2, "报名待指派", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userid);
        // Removes the entry made in the previous round, so each case starts with a judge who has
        // not been entered.
        devserver::demoQuery(database, "delete from Entry_Game_Judge where GameID = 1 and StaffID = 'S0303'", {}, true);
        login(c.role);
        DM->Login.userid = c.userid;
        DM->Login.staffid = c.staffid;
        // Changing DM->Login does not by itself change whom the requests are sent for, so the
        // client gets the same user before the page is opened.
        DM->InterfaceClient->SetSessionUser(DM->Login.orgid, DM->Login.userid, DM->Login.staffid,
                                            DM->Login.functionpass);
        openJudgeGame(c.mode);
        QListWidgetItem* judge = nullptr;
        for (int i = 0; i < page->ListJudges->count(); ++i)
            if (TDM::ListItemData(page->ListJudges->item(i), "staffid") == "S0303")
                judge = page->ListJudges->item(i);
        ASSERT_NE(judge, nullptr);
        page->ListJudges->setCurrentItem(judge);
        page->ListJudgesItemClick(judge);
        // The handlers of the combo box are called by hand in the order of a real choice, popup
        // before close. The judge's line then has to show the chosen duty after a tab.
        page->cmbJudgeEntryType->setCurrentIndex(page->cmbJudgeEntryType->findText(judgesText("裁判长")));
        page->cmbJudgeEntryTypePopup();
        page->cmbJudgeEntryTypeClosePopup();
        EXPECT_EQ(judge->text(), judgesText("林国栋\t裁判长"));

        // The lists as the bureau reads them.
        login(22, judgesText("示范市体育局"));
        // Empties the record, so that tableCall counts just the list chosen next.
        calls();
        judgesChoose(*page, "mListJudges");
        const auto listed = column(rowsOf(tableCall()), "Name", "Type");
        ASSERT_EQ(listed.count(judgesText("林国栋")), 1u);
        EXPECT_EQ(listed.find(judgesText("林国栋"))->second, judgesText(c.type));
        judgesChoose(*page, "mListJudges_Approved");
        EXPECT_EQ(column(rowsOf(tableCall()), "Name", "Type").count(judgesText("林国栋")), c.assigned ? 1u : 0u);
        judgesChoose(*page, "mListJudges_None");
        // Once he has a row for the game, whatever its state, he is no longer among those not
        // recommended.
        EXPECT_EQ(column(rowsOf(tableCall()), "Name", "Type").count(judgesText("林国栋")), 0u);
    }
}

TEST_F(EntryReportJudgesDemoTest, StatisticsCountTheDemoEntries)
{
    login(22, judgesText("示范市体育局"));
    openGame(0);
    // The demo's unit list knows 示范市第一中学 only: the school's unit of type
    // 0 and the second school's club unit join it here.
    devserver::demoQuery(database,
                         "insert into Info_Unit (OrgID, fUnitID, fUnitName, Type) values "
                         "('DEMO01', 902, '示范市体育运动学校', 0), ('DEMO01', 903, '示范市第二中学', 4)",
                         {}, true);
    // A group in two buckets, a result-only event and one of type 8.
    devserver::demoQuery(database, "update Info_Game_Sport_Groups set GroupName = '甲组C组' where GameID = 1 and "
                                   "GroupID = 'TJ02'",
                         {}, true);
    // Both events become result-only; the next statement gives TJ0103 type 8, which keeps it in
    // the counts while TJ0102 drops out.
    devserver::demoQuery(database, "update Info_Game_Sport_Events set OnlyResultFlag = 1 where GameID = 1 and "
                                   "EventID in ('TJ0102', 'TJ0103')",
                         {}, true);
    devserver::demoQuery(database, "update Info_Game_Sport_Events set EventTypeNo = 8 where GameID = 1 and EventID = "
                                   "'TJ0103'",
                         {}, true);
    // Reads the first row that fits the event within 田径. "none" tells an absent row from a count
    // of zero.
    const auto count = [](const JsonValue* rows, const QString& event, const char* key) {
        for (int i = 0; rows && i < static_cast<int>(rows->size()); ++i)
            if (TDM::ArrayText(rows, i, "EventName") == event && TDM::ArrayText(rows, i, "SportName") == "田径")
                return TDM::ArrayText(rows, i, key);
        return QStringLiteral("none");
    };

    judgesChoose(*page, "mSheet_SumEvent");
    const JsonValue* rows = rowsOf(tableCall());
    const QString relay = judgesText("4×100米接力");
    EXPECT_EQ(count(rows, judgesText("跳远"), "Athlete_Counts"), "none");  // result only
    EXPECT_EQ(count(rows, relay, "Athlete_Counts"), "3");                     // type 8 kept
    // 100米 of TJ01 (甲组, three men) and TJ02 (甲组C组, two women) share the event name.
    int hundred = 0;
    // Counted separately, because the lambda stops at the first match and would not notice a
    // second 100米 row.
    for (int i = 0; i < static_cast<int>(rows->size()); ++i)
        if (TDM::ArrayText(rows, i, "EventName") == judgesText("100米"))
            ++hundred;
    // Rows are grouped by sport and event name and not by event id, so the two 100米 events fall
    // into one row.
    EXPECT_EQ(hundred, 1);
    EXPECT_EQ(count(rows, judgesText("100米"), "Athlete_Counts"), "5");
    EXPECT_EQ(count(rows, judgesText("100米"), "Female_Counts"), "2");
    // Both group names contain 甲组, so all five athletes count here. The two of 甲组C组 count again in
    // the second bucket, so the buckets add up to 7 for 5 athletes.
    EXPECT_EQ(count(rows, judgesText("100米"), "Group1_Counts"), "5");
    EXPECT_EQ(count(rows, judgesText("100米"), "Group2_Counts"), "2");
    EXPECT_EQ(count(rows, judgesText("100米"), "Delegation_Counts"), "3");

    // By group: the two-bucket group gives a 甲组 and an 乙组 row; only the
    // teams of type-0 units are columns (示范市第二中学's unit is a club).
    judgesChoose(*page, "mSheet_SumGroup");
    const QStringList call = tableCall();
    ASSERT_EQ(call.size(), 11);
    // The team has entries, but its unit is of type 4, so it gets no column.
    EXPECT_FALSE(call[2].contains(judgesText("示范市第二中学")));
    EXPECT_TRUE(call[2].contains(judgesText("示范市第一中学")));
    EXPECT_TRUE(call[2].contains(judgesText("示范市体育运动学校")));
    rows = rowsOf(call);
    ASSERT_NE(rows, nullptr);
    // The value reads first team/second team. 甲组 covers both 100米 events and gives 2/1, while 乙组
    // covers just the renamed group and gives 1/0. The other two of the five entries belong to the
    // team without a column.
    std::map<QString, QString> hundredByGroup;
    for (int i = 0; i < static_cast<int>(rows->size()); ++i)
        if (TDM::ArrayText(rows, i, "EventName") == judgesText("100米"))
            hundredByGroup[TDM::ArrayText(rows, i, "GroupName")] = TDM::ArrayText(rows, i, "Counts_D0") + "/" +
                                                                   TDM::ArrayText(rows, i, "Counts_D1");
    // D03 (示范市体育运动学校, shown first): A0003 and A0006; D01 (示范市第一中学):
    // A0001; D02 is no column.
    EXPECT_EQ(hundredByGroup, (std::map<QString, QString>{{judgesText("甲组"), "2/1"}, {judgesText("乙组"), "1/0"}}));
}
