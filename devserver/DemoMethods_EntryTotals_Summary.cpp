// The game summaries of Interface_Entry_Function: "entrytotal_delegation"
// per sport, "entrytotal_Staff" and "entrytotal_judge", counted from the
// data set's entry tables.
#include "DemoMethods.h"
#include "DemoReplies.h"
#include "DevServer.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {

namespace {

// The data set's tables, from a closed set of names.
struct SummaryTotalsTables {
    std::string athletes, info, staff;
};
// Table names cannot be bound as SQL parameters and are joined into the query text, so the
// request's value only picks among these literals and never reaches the SQL itself.
SummaryTotalsTables summaryTotalsTables(const std::string& testmode)
{
    if (testmode == "0")
        return {"Entry_Game_Event_Athletes", "Entry_Game_AthleteInfo", "Entry_Game_Staff"};
    // This data set has athlete tables of its own but shares the staff table of the default case.
    if (testmode == "8")
        return {"VRS_Entry_Game_Event_Athletes", "VRS_Entry_Game_AthleteInfo", "Entry_Game_Staff_Test"};
    if (testmode == "9")
        return {"Entry_Game_Event_Athletes_IRS", "Entry_Game_AthleteInfo_IRS", "Entry_Game_Staff_IRS"};
    // Any other value, an empty one included, lands on the test tables.
    return {"Entry_Game_Event_Athletes_Test", "Entry_Game_AthleteInfo_Test", "Entry_Game_Staff_Test"};
}

// Matches exact texts only. A gender that fits neither this nor summaryTotalsWoman still counts as
// a head, so men and women may add up to less than the total.
bool summaryTotalsMan(const std::string& g)
{
    return g == "M" || g == "m" || g == "男";
}
bool summaryTotalsWoman(const std::string& g)
{
    return g == "F" || g == "f" || g == "女";
}

// Head counts of one cell: all, men, women, and self-paid.
struct SummaryTotalsHeads {
    int all = 0, men = 0, women = 0, extra = 0;
    void add(const std::string& gender, bool selfPaid)
    {
        ++all;
        men += summaryTotalsMan(gender);
        women += summaryTotalsWoman(gender);
        extra += selfPaid;
    }
    // Gives "all|men|women", with the self-paid count appended only when there is one: 12 heads, 7
    // men, 5 women and 2 self-paid read "12|7|5(2)", without self-paid "12|7|5". The self-paid are
    // already part of the 12.
    std::string text() const
    {
        std::string out = std::to_string(all) + "|" + std::to_string(men) + "|" + std::to_string(women);
        if (extra > 0)
            out += "(" + std::to_string(extra) + ")";
        return out;
    }
};

// Staff of one cell by kind: leaders, coaches, others, each with its women.
struct SummaryTotalsStaff {
    // Both arrays are indexed by the kind from summaryTotalsStaffKind. The index is not checked
    // here, so it must stay within 0 to 2.
    int count[3] = {0, 0, 0};
    int women[3] = {0, 0, 0};
    void add(int kind, const std::string& gender)
    {
        ++count[kind];
        women[kind] += summaryTotalsWoman(gender);
    }
    // Five staff with two women read "5(2)", five without women just "5". The women are part of
    // the five, not added to it.
    std::string part(int kind) const
    {
        std::string out = std::to_string(count[kind]);
        if (women[kind] > 0)
            out += "(" + std::to_string(women[kind]) + ")";
        return out;
    }
    std::string text() const { return part(0) + "|" + part(1) + "|" + part(2); }
};

// The staff kinds: 0 leaders, 1 coaches, 2 others; a delegation's own
// officials (sport "XXXX") are its head office.
int summaryTotalsStaffKind(int type)
{
    // Types listed in neither test, including the 0 that the query puts in for a missing type,
    // fall through to the others.
    if (type == 1 || type == 5 || type == 6 || type == 11)
        return 0;
    if (type == 2 || type == 7 || type == 8 || type == 10)
        return 1;
    return 2;
}

// The position is the kind number: the names must stay in the order of summaryTotalsStaffKind,
// because the index of a name is passed straight to part().
const char* const kSummaryTotalsCategories[] = {"领队", "教练", "其他人员"};

// What a delegation's column is built from: its own name, or the shared column when merged is set.
struct SummaryTotalsDelegation {
    std::string name;
    bool merged = false;
};

// Builds one row with a column per judge class and a total. The judge games come from a table of
// their own, so neither the delegations nor the entry tables above play a part.
Reply summaryJudgeTotals(const std::string& db, const RecordedRequest& req)
{
    const std::string org = req.value("orgid");
    const std::string game = req.value("gameid");
    const std::string sport = req.value("sportid");
    std::vector<DemoRow> games;
    // With "XXXX" the row covers the requested judge game and those sharing its positive
    // FromGameID. Otherwise sportid itself carries the id of a single judge game, and gameid is
    // not used.
    if (sport == "XXXX")
        games = demoQuery(db,
                          "select JudgeGameID, GameName, ifnull(EntryEndTime, '') as EntryEndTime from Info_Games_Judge "
                          "where OrgID = ?1 and (JudgeGameID = ?2 or (FromGameID > 0 and FromGameID = (select g.FromGameID "
                          "from Info_Games_Judge g where g.OrgID = ?1 and g.JudgeGameID = ?2)))",
                          {org, game});
    else
        games = demoQuery(db,
                          "select JudgeGameID, GameName, ifnull(EntryEndTime, '') as EntryEndTime from Info_Games_Judge "
                          "where OrgID = ?1 and JudgeGameID = ?2",
                          {org, sport});
    // Past this point games[0] exists, which the row's label relies on. The closed filter comes
    // later, so a game it drops still gives a row, with zero counts.
    if (games.empty())
        return Reply::error(-1, "没有找到该赛事！");
    const bool closedOnly = req.value("endflag") == "1";
    const std::string today = demoToday();
    std::map<std::string, int[3]> byClass;
    int total[3] = {0, 0, 0};
    for (const DemoRow& g : games) {
        // A strict comparison of texts: a judge game whose end equals today's value is not counted
        // yet.
        if (closedOnly && !(at(g, "EntryEndTime") < today))
            continue;
        const auto judges = demoQuery(db,
                                      "select ifnull(s.JudgeClass, '') as JudgeClass, ifnull(j.ApproveStatus, 0) as "
                                      "ApproveStatus, ifnull(j.RecommendKind, 0) as RecommendKind from Entry_Game_Judge j "
                                      "left join Info_Staff s on s.OrgID = j.OrgID and s.StaffID = j.StaffID "
                                      "where j.OrgID = ?1 and j.GameID = ?2",
                                      {org, at(g, "JudgeGameID")});
        for (const DemoRow& j : judges) {
            // The three figures are independent tests, not parts of a whole. A judge with status 9
            // and kind 1 adds 1|1|0, one with status 9 and no kind 1|0|0, and a judge entered in
            // two of the games is counted in both.
            const bool counted[3] = {number(at(j, "ApproveStatus")) == 9, number(at(j, "RecommendKind")) == 1,
                                     number(at(j, "RecommendKind")) == 2};
            // A new map entry starts with zeros. Looking it up before counting also means a class
            // whose judges meet none of the tests still gets its column, as "0|0|0".
            int(&cell)[3] = byClass[at(j, "JudgeClass")];
            for (int i = 0; i < 3; ++i) {
                cell[i] += counted[i];
                total[i] += counted[i];
            }
        }
    }
    auto text = [](const int(&c)[3]) {
        return std::to_string(c[0]) + "|" + std::to_string(c[1]) + "|" + std::to_string(c[2]);
    };
    JsonValue row = JsonValue::object();
    row.add("项目", JsonValue::string(sport == "XXXX" ? std::string("推荐指派总计") : at(games[0], "GameName")));
    // The map yields the classes sorted by their bytes, not by rank. Judges without a class get no
    // column but remain in the total.
    for (const auto& [judgeClass, counts] : byClass)
        if (!judgeClass.empty())
            row.add(judgeClass, JsonValue::string(text(counts)));
    row.add("总人数", JsonValue::string(text(total)));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    return listReply(std::move(rows));
}

}  // namespace

// Answers with a single row: a label, one column per delegation, then the totals. The cells are
// gathered by column name first and written in display order afterwards, while the totals are
// summed separately from the cells.
Reply summaryEntryTotals(const std::string& database, const RecordedRequest& req)
{
    const std::string title = req.value("functitle");
    // Must come before the check of Info_Games, since the judge summary looks its games up in
    // Info_Games_Judge.
    if (title == "entrytotal_judge")
        return summaryJudgeTotals(database, req);
    const std::string org = req.value("orgid");
    const std::string game = req.value("gameid");
    if (demoQuery(database, "select GameID from Info_Games where OrgID = ?1 and GameID = ?2", {org, game}).empty())
        return Reply::error(-1, "没有找到该比赛！");
    const bool staffSummary = title == "entrytotal_Staff";
    const std::string sport = req.value("sportid");
    const bool merge = req.value("emergeflag") == "1";
    const bool closedOnly = req.value("endflag") == "1";
    const SummaryTotalsTables tables = summaryTotalsTables(req.value("testmode"));

    // The delegations with the unit type of their registration, 9 without
    // a unit; merged from type 4 on.
    std::map<std::string, SummaryTotalsDelegation> delegations;
    // The map sorts by id, so the display order of the query is kept here.
    std::vector<std::string> order;
    for (const DemoRow& d : demoQuery(database,
                                      "select d.DelegationID, ifnull(d.DelegationName, '') as DelegationName, "
                                      "ifnull((select u.Type from Info_Unit u where u.OrgID = d.OrgID and u.fUnitName = "
                                      "d.DelegationEnroll limit 1), 9) as Type from Info_Game_Delegations d "
                                      "where d.OrgID = ?1 and d.GameID = ?2 order by d.ShowOrder, d.DelegationID",
                                      {org, game})) {
        const std::string id = at(d, "DelegationID");
        // With merging on, type 3 keeps its own column, while 4 and the 9 given to a delegation
        // without a unit go to the shared one.
        delegations[id] = {at(d, "DelegationName"), merge && number(at(d, "Type")) >= 4};
        order.push_back(id);
    }
    // Every cell is keyed by this text, so delegations with the same name, or merged ones, add up
    // in one cell. An id not in the list gives an empty text; its entries still reach the totals.
    auto columnOf = [&](const std::string& id) {
        const auto it = delegations.find(id);
        if (it == delegations.end())
            return std::string();
        return it->second.merged ? std::string("其他参赛单位") : it->second.name;
    };
    // The head office belongs to no sport: closed entries keep it.
    const std::string closedSports =
        closedOnly ? " and (SportID = 'XXXX' or SportID in (select s.SportID from Info_Game_Sports s where s.OrgID = ?1 "
                     "and s.GameID = ?2 and ifnull(s.EntryEndDate, '') <> '' and s.EntryEndDate < ?3))"
                   : " and ?3 = ?3";
    // Bound as ?3 in both entry queries. Without the closed filter the clause "?3 = ?3" holds for
    // every row, so the same parameter list fits both forms.
    const std::string today = demoToday();

    // The sport field may also name a row of the summary. Such a row covers the staff of all
    // sports and needs no athletes.
    const bool categoryRow = sport == "团部" || sport == "领队" || sport == "教练" || sport == "其他人员";
    const bool oneSport = !sport.empty() && !categoryRow;

    // An id without a sport record keeps the id itself as its label.
    std::string label = sport.empty() ? std::string("总计") : sport;
    if (oneSport) {
        const auto name = demoQuery(database,
                                    "select SportName from Info_Game_Sports where OrgID = ?1 and GameID = ?2 and "
                                    "SportID = ?3",
                                    {org, game, sport});
        if (!name.empty())
            label = at(name[0], "SportName");
    }
    JsonValue row = JsonValue::object();
    row.add("项目", JsonValue::string(label));

    // Athletes: one per sport and delegation.
    std::map<std::string, SummaryTotalsHeads> athleteCells;
    SummaryTotalsHeads athleteTotal;
    // Sets of delegation ids, so a delegation counts once however many athletes or sports it
    // enters, and one without a counted athlete not at all. An id missing from the delegations
    // goes to ownTeams.
    std::set<std::string> ownTeams, otherTeams;
    if (!staffSummary && !categoryRow) {
        // Grouping folds an athlete's events into one row: three events in one sport count once,
        // entries in two sports twice. One non-quota event is enough to make the athlete
        // self-paid. The left join keeps athletes without a detail row, with no gender.
        const auto athletes = demoQuery(
            database,
            "select a.DelegationID, ifnull(i.Gender, '') as Gender, max(ifnull(a.IsNonQuota, 0)) as NonQuota from " +
                tables.athletes + " a left join " + tables.info +
                " i on i.OrgID = a.OrgID and i.GameID = a.GameID and i.SportID = a.SportID and i.AthleteID = a.AthleteID "
                "where a.OrgID = ?1 and a.GameID = ?2 and (?4 = '' or a.SportID = ?4)" +
                std::string(closedOnly ? " and a.SportID in (select s.SportID from Info_Game_Sports s where s.OrgID = ?1 "
                                         "and s.GameID = ?2 and ifnull(s.EntryEndDate, '') <> '' and s.EntryEndDate < ?3)"
                                       : " and ?3 = ?3") +
                " group by a.SportID, a.DelegationID, a.AthleteID",
            {org, game, today, sport});
        for (const DemoRow& a : athletes) {
            const std::string id = at(a, "DelegationID");
            const bool selfPaid = number(at(a, "NonQuota")) != 0;
            athleteCells[columnOf(id)].add(at(a, "Gender"), selfPaid);
            athleteTotal.add(at(a, "Gender"), selfPaid);
            (delegations.count(id) && delegations[id].merged ? otherTeams : ownTeams).insert(id);
        }
    }

    // Team staff by kind; the head office apart.
    std::map<std::string, SummaryTotalsStaff> staffCells;
    std::map<std::string, int> officeCells;
    SummaryTotalsStaff staffTotal;
    int officeTotal = 0;
    // An empty ?4 takes every sport. For a single sport the head office rows are read as well, so
    // its figure is the same whichever sport is asked for.
    const auto staff = demoQuery(database,
                                 "select DelegationID, SportID, ifnull(StaffType, 0) as StaffType, ifnull(Gender, '') "
                                 "as Gender from " + tables.staff +
                                     " where OrgID = ?1 and GameID = ?2 and (?4 = '' or SportID = ?4 or SportID = "
                                     "'XXXX')" + closedSports,
                                 {org, game, today, oneSport ? sport : std::string()});
    for (const DemoRow& s : staff) {
        const std::string column = columnOf(at(s, "DelegationID"));
        // Head office staff are counted whatever their type and must not reach the kind counts
        // below.
        if (at(s, "SportID") == "XXXX") {
            ++officeCells[column];
            ++officeTotal;
            continue;
        }
        const int kind = summaryTotalsStaffKind(number(at(s, "StaffType")));
        staffCells[column].add(kind, at(s, "Gender"));
        staffTotal.add(kind, at(s, "Gender"));
    }

    std::vector<std::string> columns;
    for (const std::string& id : order) {
        const std::string column = columnOf(id);
        // A shared column appears once, at the place of the first delegation that belongs to it.
        if (std::find(columns.begin(), columns.end(), column) == columns.end())
            columns.push_back(column);
    }
    for (const std::string& column : columns) {
        std::string text;
        if (categoryRow) {
            if (sport == "团部")
                text = std::to_string(officeCells[column]);
            else
                for (int k = 0; k < 3; ++k)
                    if (sport == kSummaryTotalsCategories[k])
                        text = staffCells[column].part(k);
        } else {
            // Looking up a column without entries creates an empty cell, so it reads "0|0|0"
            // instead of being left out.
            text = staffSummary ? staffCells[column].text() : athleteCells[column].text();
        }
        row.add(column, JsonValue::string(text));
    }
    if (staffSummary) {
        row.add("总人数", JsonValue::string(staffTotal.text()));
    } else {
        // For a category row the athletes were not read, so these four figures are zero.
        row.add("参赛队数", JsonValue::string(std::to_string(ownTeams.size())));
        row.add("其他参赛队数", JsonValue::string(std::to_string(otherTeams.size())));
        row.add("运动员总数", JsonValue::string(athleteTotal.text()));
        row.add("自费总数", JsonValue::string(std::to_string(athleteTotal.extra)));
    }
    // Follows both kinds of summary; the staff were read in either case.
    for (int k = 0; k < 3; ++k)
        row.add(kSummaryTotalsCategories[k], JsonValue::string(staffTotal.part(k)));
    row.add("团部", JsonValue::string(std::to_string(officeTotal)));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    return listReply(std::move(rows));
}

}  // namespace devserver
