// Demo answers of the competition-entry page: the games open for entry and
// the sports of a game with their entry parameters. Client texts are only
// ever bound as parameters.
#include "DemoMethods.h"

#include "DemoPeopleScope.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace devserver {

namespace {

// Which of the organisation's games (those switched on, Status 1) each
// entry-list mode offers: entry and the athlete page's competition athletes
// take the games open for entry (EntryStatus 1); the test data set those and
// the games open for test entry only (2); the results query the games whose
// information is published; the entry queries and reports ("9", and the
// unit-game scopes "4" and "5") every game of the organisation, closed ones
// too.
std::string entryListCondition(const std::string& listMode)
{
    // The returned text is one of a few literals and is appended to a where clause that already
    // exists, hence the leading " and". A mode not named here gives "", which leaves the list at
    // the games switched on.
    if (listMode == "1" || listMode == "8")
        return " and EntryStatus = 1";
    if (listMode == "10")
        return " and EntryStatus in (1, 2)";
    if (listMode == "2")
        return " and InfoStatus = 1";
    return "";
}

Reply entryGameList(const std::string& db, const RecordedRequest& req)
{
    const std::string listMode = req.value("listmode");
    // The condition goes between the fixed where clause and the order by, and needs no parameter
    // beyond the organisation. A game without a web address gives '' instead of null.
    const auto rows = demoQuery(db,
                                "select GameID, GameName, GameType, EnrollYear, ifnull(Info_Web_Address, '') as Web "
                                "from Info_Games where OrgID = ?1 and Status = 1" +
                                    entryListCondition(listMode) + " order by GameID",
                                {req.value("orgid")});
    // The athlete page lists the competition athletes of the game.
    const char* athleteType = listMode == "8" ? "28" : "0";
    JsonValue out = JsonValue::array();
    for (const DemoRow& row : rows) {
        JsonValue item = JsonValue::object();
        item.add("gameid", JsonValue::string(row.at("GameID")));
        item.add("gamename", JsonValue::string(row.at("GameName")));
        item.add("enrollathletetype", JsonValue::string(athleteType));
        item.add("gamelevel", JsonValue::string(row.at("GameType")));
        item.add("orgid", JsonValue::string(req.value("orgid")));
        item.add("webaddress", JsonValue::string(row.at("Web")));
        out.append(std::move(item));
    }
    return Reply::rows(std::move(out), 8);
}

Reply sportList(const std::string& db, const RecordedRequest& req)
{
    // Judge recommendation and assignment list the officiating games of
    // every sport, each with the sport of the demo game its judges come from.
    const bool judgeWork = req.value("testmode") == "10" || req.value("testmode") == "11";
    // Both queries name their columns alike, so one loop below can read either. In judge work
    // GameID holds the JudgeGameID and the request's gameid is not used. The judge query has no
    // FeeFlag column, which the loop must allow for.
    const auto rows =
        judgeWork
            ? demoQuery(db,
                        "select j.JudgeGameID as GameID, ifnull((select s.SportID from Info_Game_Sports s "
                        "  where s.OrgID = j.OrgID and s.SportEnroll = j.SportEnroll order by s.GameID limit 1), '') "
                        "  as SportID, j.GameName as SportName, j.SportEnroll, j.EntryStartTime as EntryStartDate, "
                        "j.EntryEndTime as EntryEndDate, '' as NonQuotaTitle "
                        "from Info_Games_Judge j where j.OrgID = ?1 and j.Status <> 9 order by j.JudgeGameID",
                        {req.value("orgid")})
            : demoQuery(db,
                        "select s.GameID, s.SportID, s.SportName, s.SportEnroll, s.EntryStartDate, s.EntryEndDate, "
                        "s.NonQuotaTitle, case when g.FeeFlag > 0 and ifnull(s.DisableFeeFlag, 0) = 0 then '1' "
                        "  else '0' end as FeeFlag "
                        "from Info_Game_Sports s left join Info_Games g on g.OrgID = s.OrgID and g.GameID = s.GameID "
                        "where s.OrgID = ?1 and s.GameID = ?2 order by s.SportID",
                        {req.value("orgid"), req.value("gameid")});
    // An empty result has two meanings, and the second query tells them apart: a game that exists
    // without sports gives an empty list, an unknown game gives the error. Judge work may be empty
    // without this check, as it does not ask for a particular game.
    if (!judgeWork && rows.empty() &&
        demoQuery(db, "select GameID from Info_Games where OrgID = ?1 and GameID = ?2",
                  {req.value("orgid"), req.value("gameid")})
            .empty())
        return Reply::error(-1, "没有找到该比赛！");
    const std::string now = demoToday();
    JsonValue out = JsonValue::array();
    for (const DemoRow& row : rows) {
        // The dates are compared as text, which gives calendar order as long as both sides are
        // written year first with the same width. Both end days count as open. An empty end date
        // reads as closed, since no date sorts before "".
        const bool open = row.at("EntryStartDate") <= now && now <= row.at("EntryEndDate");
        const bool nonQuota = !row.at("NonQuotaTitle").empty();
        // The client gets the full set of keys for each sport, most of them fixed in the demo.
        // Those that vary come from the row, the entry dates and the non-quota title. feeflag asks
        // count first, because at would throw for the column the judge query lacks.
        const std::pair<const char*, std::string> values[] = {
            {"gameid", row.at("GameID")},
            {"sportid", row.at("SportID")},
            {"gameclassid", "0"},
            {"sportname", row.at("SportName")},
            {"sportenroll", row.at("SportEnroll")},
            {"enablenonquota", nonQuota ? "1" : "0"},
            {"nonquotatitle", row.at("NonQuotaTitle")},
            {"enablespecial", "0"},
            {"specialtitle", ""},
            {"enableprepare", "0"},
            {"teams", "0"},
            {"needschoolgrade", "0"},
            {"needschool", "0"},
            {"needshirtno", "0"},
            {"needboatno", "0"},
            {"needweight", "0"},
            {"needgoalkeeper", "0"},
            {"needgeneralno", "0"},
            {"needrank", "0"},
            {"needbibid", "0"},
            {"needresult", "1"},
            {"needposition", "0"},
            {"needleftright", "0"},
            {"needhitno", "0"},
            {"needhandletype", "0"},
            {"feeflag", row.count("FeeFlag") ? row.at("FeeFlag") : "0"},
            {"inentrytime", open ? "1" : "0"},
            {"enablenationalrank", "0"},
            {"entrystartdate", row.at("EntryStartDate")},
            {"entryenddate", row.at("EntryEndDate")},
            {"sportlogo", "0"},
        };
        JsonValue item = JsonValue::object();
        for (const auto& [key, value] : values)
            item.add(key, JsonValue::string(value));
        out.append(std::move(item));
    }
    return Reply::rows(std::move(out), 8);
}

// The entry tables of a data set, from a closed set of names.
std::string athletesTable(const RecordedRequest& req)
{
    // Any testmode other than "1" means the regular table. entriesTable makes the same test, and
    // the two must agree: an entry has its row in one table and its athletes in the other.
    return req.value("testmode") == "1" ? "Entry_Game_Event_Athletes_Test" : "Entry_Game_Event_Athletes";
}

// "M" or "F" for a gender code of the seeds, empty for a mixed or open one.
std::string entrySexOf(const std::string& code)
{
    // The codes must match exactly. Callers treat the empty result as "unknown or open" and do not
    // filter on it.
    if (code == "M" || code == "男" || code == "男子")
        return "M";
    if (code == "F" || code == "女" || code == "女子")
        return "F";
    return std::string();
}

// The list's 男 or 女 for an athlete's gender, whichever code the seeds keep it in.
std::string entryGenderText(const std::string& code)
{
    const std::string sex = entrySexOf(code);
    return sex == "M" ? "男" : sex == "F" ? "女" : std::string();
}

Reply entryAthleteList(const std::string& db, const RecordedRequest& req)
{
    // Team and group come from subqueries with limit 1 because an athlete may be entered in
    // several events; a plain join would list the athlete once per event. An athlete without an
    // entry stays in the list with these columns unfilled.
    const std::string sql =
        "select a.AthleteID, a.Name, a.Gender, "
        "(select d.DelegationName from Entry_Game_Event_Athletes e join Info_Game_Delegations d "
        "  on d.OrgID = e.OrgID and d.GameID = e.GameID and d.DelegationID = e.DelegationID "
        "  where e.OrgID = a.OrgID and e.GameID = a.GameID and e.AthleteID = a.AthleteID limit 1) as Unit, "
        "(select e.DelegationID from Entry_Game_Event_Athletes e "
        "  where e.OrgID = a.OrgID and e.GameID = a.GameID and e.AthleteID = a.AthleteID limit 1) as DelegationID, "
        "(select g.GroupName from Entry_Game_Event_Athletes e join Info_Game_Sport_Groups g "
        "  on g.OrgID = e.OrgID and g.GameID = e.GameID and g.SportID = e.SportID and g.GroupID = e.GroupID "
        "  where e.OrgID = a.OrgID and e.GameID = a.GameID and e.AthleteID = a.AthleteID limit 1) as GroupName, "
        "(select e.GroupID from Entry_Game_Event_Athletes e "
        "  where e.OrgID = a.OrgID and e.GameID = a.GameID and e.AthleteID = a.AthleteID limit 1) as GroupID, "
        "s.SportName from Entry_Game_AthleteInfo a join Info_Game_Sports s "
        "  on s.OrgID = a.OrgID and s.GameID = a.GameID and s.SportID = a.SportID "
        "where a.OrgID = ?1 and a.GameID = ?2 and a.SportID = ?3 ";
    // The three fixed values must come first, as the text above calls them ?1 to ?3. The vector is
    // then handed to demoPeopleCondition, and the query binds it afterwards, so the condition has
    // to be built before the query runs.
    std::vector<std::string> params{req.value("orgid"), req.value("gameid"), req.value("sportid")};
    const std::string own = demoPeopleCondition(demoPeopleScope(db, req), "a.UnitEnroll", params);
    std::vector<DemoRow> rows = demoQuery(db, sql + own + " order by a.AthleteID", params);
    const std::string unit = req.value("delegationname");
    JsonValue out = JsonValue::array();
    for (const DemoRow& row : rows) {
        // The team name is matched as a part of the unit's name, so "市" finds every unit
        // containing it. Once a name is given, athletes without a team drop out.
        if (!unit.empty() && row.at("Unit").find(unit) == std::string::npos)
            continue;
        const std::pair<const char*, std::string> values[] = {
            {"athleteid", row.at("AthleteID")}, {"name", row.at("Name")},        {"athletetype", "11"},
            {"unit", row.at("Unit")},           {"sport", row.at("SportName")}, {"idcard", ""},
            {"birthyear", "2008"},              {"gender", entryGenderText(row.at("Gender"))},
            {"coach", ""},                      {"statusint", "4"},              {"groupid", row.at("GroupID")},
            {"groupname", row.at("GroupName")}, {"delegationid", row.at("DelegationID")},
        };
        JsonValue item = JsonValue::object();
        for (const auto& [key, value] : values)
            item.add(key, JsonValue::string(value));
        out.append(std::move(item));
    }
    return Reply::rows(std::move(out), 8);
}

// The athlete's events of the sport with the entry state of each; one event
// when eventid is given. A group of one sex is offered to athletes of that
// sex only; an entry made all the same stays listed, so it can be undone.
Reply eventRows(const std::string& db, const RecordedRequest& req, bool oneEvent)
{
    // The table name is spliced in, while the request's values are bound. The tests on x stand in
    // the join and not in the where clause: an event the athlete has not entered must still come
    // back, with its entry columns unfilled.
    const std::string table = athletesTable(req);
    std::string sql =
        "select v.EventID, v.GroupID, v.EventName, v.EventClassNo, g.GroupName, g.Gender, s.NonQuotaTitle, "
        "x.EntryID, x.EntryNo, x.IsReserved, x.IsTeamMember, x.IsNonQuota, "
        "ifnull((select a.Gender from Entry_Game_AthleteInfo a where a.OrgID = v.OrgID and a.GameID = v.GameID "
        "  and a.SportID = v.SportID and a.AthleteID = ?4), '') as AthleteGender "
        "from Info_Game_Sport_Events v "
        "join Info_Game_Sports s on s.OrgID = v.OrgID and s.GameID = v.GameID and s.SportID = v.SportID "
        "left join Info_Game_Sport_Groups g on g.OrgID = v.OrgID and g.GameID = v.GameID and g.SportID = v.SportID "
        "  and g.GroupID = v.GroupID "
        "left join " + table + " x on x.OrgID = v.OrgID and x.GameID = v.GameID and x.SportID = v.SportID "
        "  and x.EventID = v.EventID and x.AthleteID = ?4 "
        "where v.OrgID = ?1 and v.GameID = ?2 and v.SportID = ?3";
    std::vector<std::string> params = {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("athleteid")};
    // eventid is the fifth parameter and exists only for the single event, so text and vector are
    // extended together.
    if (oneEvent) {
        sql += " and v.EventID = ?5";
        params.push_back(req.value("eventid"));
    }
    const std::vector<DemoRow> rows = demoQuery(db, sql + " order by v.EventID", params);
    // For a list, no rows is a valid answer; for one named event it means that the event does not
    // exist.
    if (oneEvent && rows.empty())
        return Reply::error(-1, "没有找到该项目！");
    JsonValue out = JsonValue::array();
    for (const DemoRow& row : rows) {
        const bool entered = !row.at("EntryID").empty();
        const std::string groupSex = entrySexOf(row.at("Gender"));
        const std::string athleteSex = entrySexOf(row.at("AthleteGender"));
        // A group coded "F" and an athlete coded "男" compare as "F" and "M", so the event is left
        // out. If either sex is unknown or open, the event is offered. The single-event request
        // skips this test and is answered whatever the sexes are.
        if (!oneEvent && !entered && !groupSex.empty() && !athleteSex.empty() && groupSex != athleteSex)
            continue;
        // EventClassNo "2" sets both eventtype "2" and teamflag "1". The title joins sex, group
        // and event: Gender "M", group 甲组 and event 100米 give 男子甲组100米, while a group with neither
        // "M" nor "F" gets no prefix.
        const std::pair<const char*, std::string> values[] = {
            {"athleteid", req.value("athleteid")},
            {"eventid", row.at("EventID")},
            {"groupid", row.at("GroupID")},
            {"eventtype", row.at("EventClassNo") == "2" ? "2" : "1"},
            {"resulttype", "1"},
            {"eventtitle", (row.at("Gender") == "M" ? "男子" : row.at("Gender") == "F" ? "女子" : "") + row.at("GroupName") +
                               row.at("EventName")},
            {"statustitle", entered ? "已报名" : "未报名"},
            {"teamflag", row.at("EventClassNo") == "2" ? "1" : "0"},
            {"enablenonquota", row.at("NonQuotaTitle").empty() ? "0" : "1"},
            {"specialflag", "0"},
            {"enableprepare", "0"},
            {"reserveflag", "0"},
            {"unitedflag", "0"},
            {"substituteflag", "0"},
            {"entryflag", entered ? "1" : "0"},
            {"entryid", row.at("EntryID")},
            {"entryno", row.at("EntryNo")},
            {"isreserved", row.at("IsReserved")},
            {"isnonquota", row.at("IsNonQuota")},
            {"isteammember", row.at("IsTeamMember")},
            {"impowerflag", "1"},
        };
        JsonValue item = JsonValue::object();
        for (const auto& [key, value] : values)
            item.add(key, JsonValue::string(value));
        out.append(std::move(item));
    }
    return Reply::rows(std::move(out), 8);
}

Reply groupList(const std::string& db, const RecordedRequest& req)
{
    // The order follows GroupShowOrder, so the list can differ from the order of the group ids.
    const auto rows = demoQuery(db,
                                "select GroupName, Gender from Info_Game_Sport_Groups where OrgID = ?1 and GameID = ?2 "
                                "and SportID = ?3 order by GroupShowOrder",
                                {req.value("orgid"), req.value("gameid"), req.value("sportid")});
    JsonValue out = JsonValue::array();
    for (const DemoRow& row : rows) {
        JsonValue item = JsonValue::object();
        // The same prefix rule as the event title in eventRows, so a group reads alike in both
        // answers.
        const std::string gender = row.at("Gender") == "M" ? "男子" : row.at("Gender") == "F" ? "女子" : "";
        item.add("grouptitle", JsonValue::string(gender + row.at("GroupName")));
        out.append(std::move(item));
    }
    return Reply::rows(std::move(out), 8);
}

std::string entriesTable(const RecordedRequest& req)
{
    // Holds one row per entry, while athletesTable holds one per athlete in it: a pair is one row
    // here and two there.
    return req.value("testmode") == "1" ? "Entry_Game_Event_Entries_Test" : "Entry_Game_Event_Entries";
}

// An amount as the server writes it: no trailing ".0".
std::string feeAmountText(const std::string& amount)
{
    // "120.0" becomes "120", "12.50" becomes "12.5" and an empty amount "0".
    if (amount.empty())
        return "0";
    const std::size_t dot = amount.find('.');
    // Whole numbers must leave here, or the loop below would strip "100" down to "1".
    if (dot == std::string::npos)
        return amount;
    std::string out = amount;
    // The loop ends at the point at the latest, so it cannot empty the text; "0.0" stops at "0."
    // and then loses the point.
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out.pop_back();
    return out;
}

// The athlete's entry fee after an entry or its undo, as the server keeps it:
// each event's fee by its kind (one athlete, a pair, more), added up or the
// highest one by the game's fee mode; nothing where the game or the sport
// takes no fee. The reply's fee keys.
TextRow entryFeeKeys(const std::string& db, const RecordedRequest& req, const std::string& athletes)
{
    // The four values fit ?1 to ?4 of both the update and the read after it. The first query takes
    // three of them, as it does not concern one athlete.
    const std::vector<std::string> key = {req.value("orgid"), req.value("gameid"), req.value("sportid"),
                                          req.value("athleteid")};
    const auto game = demoQuery(db,
                                "select case when g.FeeFlag > 0 and ifnull(s.DisableFeeFlag, 0) = 0 then 1 else 0 end "
                                "as Charged, g.FeeMode from Info_Games g join Info_Game_Sports s on s.OrgID = g.OrgID "
                                "and s.GameID = g.GameID where g.OrgID = ?1 and g.GameID = ?2 and s.SportID = ?3",
                                {key[0], key[1], key[2]});
    // Where no fee is taken the function returns before the update, so a FeeRequired stored
    // earlier stays as it is.
    if (game.empty() || game[0].at("Charged") != "1")
        return {{"feeflag", "0"}, {"feerequired", "0"}, {"feepaid", "0"}};
    // Follows from the table name the caller passes, which keeps fee and entries in one data set.
    // The argument must therefore be a result of athletesTable.
    const std::string info = athletes == "Entry_Game_Event_Athletes" ? "Entry_Game_AthleteInfo"
                                                                     : "Entry_Game_AthleteInfo_Test";
    // The + 0 turns the chosen fee into a number. Were the fees kept as text, max would otherwise
    // rank "90" above "120".
    const std::string fee = "case when cast(v.EventTypeNo as integer) <= 1 then g.FeeSolo "
                            "when cast(v.EventTypeNo as integer) = 2 then g.FeeDuet else g.FeeMulti end + 0";
    // The fee is computed afresh from the entries present, not adjusted by a difference, so this
    // must run after the insert or delete. With a solo event at 50 and a pair event at 80, FeeMode
    // "1" gives 130 and any other mode 80. ifnull gives 0 once the last entry is gone. FeePaid is
    // not changed.
    demoQuery(db,
              "update " + info + " set FeeRequired = (select ifnull(" +
                  (game[0].at("FeeMode") == "1" ? std::string("sum(") : std::string("max(")) + fee +
                  "), 0) from " + athletes + " e join Info_Game_Sport_Events v on v.OrgID = e.OrgID and "
                  "v.GameID = e.GameID and v.SportID = e.SportID and v.EventID = e.EventID join Info_Games g on "
                  "g.OrgID = e.OrgID and g.GameID = e.GameID where e.OrgID = ?1 and e.GameID = ?2 and e.SportID = ?3 "
                  "and e.AthleteID = ?4) where OrgID = ?1 and GameID = ?2 and SportID = ?3 and AthleteID = ?4",
              key, true);
    const auto owed = demoQuery(db,
                                "select ifnull(FeeRequired, 0) as FeeRequired, ifnull(FeePaid, 0) as FeePaid from " +
                                    info + " where OrgID = ?1 and GameID = ?2 and SportID = ?3 and AthleteID = ?4",
                                key);
    // The update matched no row either, so the game charges but nothing is recorded for this
    // athlete.
    if (owed.empty())
        return {{"feeflag", "1"}, {"feerequired", "0"}, {"feepaid", "0"}};
    return {{"feeflag", "1"},
            {"feerequired", feeAmountText(owed[0].at("FeeRequired"))},
            {"feepaid", feeAmountText(owed[0].at("FeePaid"))}};
}

Reply entryAthlete(const std::string& db, const RecordedRequest& req)
{
    const std::string athletes = athletesTable(req);
    const std::string entries = entriesTable(req);
    // Names the event and is extended below by one value at a time; each query's ?5 is whatever
    // was added to its own copy.
    const std::vector<std::string> event = {req.value("orgid"), req.value("gameid"), req.value("sportid"),
                                            req.value("eventid")};
    // The group is taken from the event itself, not from the request, so an entry cannot be filed
    // under another group.
    const auto found = demoQuery(db,
                                 "select GroupID from Info_Game_Sport_Events where OrgID = ?1 and GameID = ?2 and "
                                 "SportID = ?3 and EventID = ?4",
                                 event);
    if (found.empty())
        return Reply::error(-1, "没有找到该项目！");
    // The athlete must be registered for this sport of the game. The name read here becomes the
    // name of a new entry.
    const auto athlete = demoQuery(db,
                                   "select Name from Entry_Game_AthleteInfo where OrgID = ?1 and GameID = ?2 and "
                                   "SportID = ?3 and AthleteID = ?4",
                                   {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("athleteid")});
    if (athlete.empty())
        return Reply::error(-1, "该运动员不能报名该项目！");
    std::vector<std::string> withAthlete = event;
    withAthlete.push_back(req.value("athleteid"));
    // This stands before both ways of entering, so neither joining nor a new entry can list an
    // athlete twice in one event.
    if (!demoQuery(db,
                   "select EntryID from " + athletes + " where OrgID = ?1 and GameID = ?2 and SportID = ?3 and "
                   "EventID = ?4 and AthleteID = ?5",
                   withAthlete)
             .empty())
        return Reply::error(-1, "该运动员已报名该项目！");
    const std::string join = req.value("entryid");
    // An entryid other than "-1" asks to join an existing entry, for instance as the second of a
    // pair; empty or "-1" asks for a new one.
    if (!join.empty() && join != "-1") {
        std::vector<std::string> entry = event;
        entry.push_back(join);
        // count gives a row even when nothing matches, so an unknown entry shows as "0".
        const auto members = demoQuery(db,
                                       "select count(*) as n from " + athletes + " where OrgID = ?1 and GameID = ?2 and "
                                       "SportID = ?3 and EventID = ?4 and EntryID = ?5",
                                       entry);
        if (members.empty() || members[0].at("n") == "0")
            return Reply::error(-1, "没有找到该报名！");
        // The new member takes the next position: an entry with two athletes gives the third the
        // number "3".
        const std::string number = std::to_string(std::stoi(members[0].at("n")) + 1);
        // Joining adds an athlete row only. The entry keeps its name, team and results from the
        // time it was created.
        demoQuery(db,
                  "insert into " + athletes + " (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, "
                  "DelegationID, EntryNo, IsReserved, IsTeamMember, IsNonQuota, CrossDelegationName) "
                  "values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, '', 0, '')",
                  {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("eventid"), join,
                   req.value("athleteid"), found[0].at("GroupID"), req.value("delegationid"), number,
                   req.value("isreserved") == "1" ? "1" : ""},
                  true);
        // The fee keys are fetched after the insert, so they already include this event.
        TextRow reply = {{"entryid", join}, {"entryno", number}};
        for (const auto& pair : entryFeeKeys(db, req, athletes))
            reply.push_back(pair);
        return textRowsOf({reply});
    }
    // Numbers run through the whole game, not through one event. The cast is needed for the
    // maximum, since as text "999" would beat "1000". The floor of 1000 makes the first entry of a
    // game 1001.
    const auto last = demoQuery(db,
                                "select max(1000, coalesce(max(cast(EntryID as integer)), 0)) as n from " + entries +
                                    " where OrgID = ?1 and GameID = ?2",
                                {req.value("orgid"), req.value("gameid")});
    const std::string entryId = std::to_string(std::stoi(last.empty() ? "1000" : last[0].at("n")) + 1);
    // Converting to a number and back leaves plain digits in the column; an empty or non-numeric
    // value becomes "0".
    const std::string quota = std::to_string(std::atoi(req.value("isnonquota").c_str()));
    // The entry's own row, named after its first athlete and carrying the results sent with the
    // request. The athlete's row below refers to it through entryId, so the number had to be fixed
    // before either insert.
    demoQuery(db,
              "insert into " + entries + " (OrgID, GameID, SportID, EventID, EntryID, DelegationID, EntryName, "
              "EntryNoDelegation, RankNo, Result, Result2, Result3, Result4, Result5) "
              "values (?1, ?2, ?3, ?4, ?5, ?6, ?7, 1, ?8, ?9, ?10, ?11, ?12, ?13)",
              {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("eventid"), entryId,
               req.value("delegationid"), athlete[0].at("Name"), req.value("rankno"), req.value("result"),
               req.value("result2"), req.value("result3"), req.value("result4"), req.value("result5")},
              true);
    // The first athlete of an entry has the position '1'. The flags are stored as "1" or empty,
    // whatever else the request sent.
    demoQuery(db,
              "insert into " + athletes + " (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID, "
              "EntryNo, IsReserved, IsTeamMember, IsNonQuota, CrossDelegationName) "
              "values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, '1', ?9, ?10, ?11, '')",
              {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("eventid"), entryId,
               req.value("athleteid"), found[0].at("GroupID"), req.value("delegationid"),
               req.value("isreserved") == "1" ? "1" : "", req.value("isteammember") == "1" ? "1" : "", quota},
              true);
    TextRow reply = {{"entryid", entryId}, {"entryno", "1"}};
    for (const auto& pair : entryFeeKeys(db, req, athletes))
        reply.push_back(pair);
    return textRowsOf({reply});
}

Reply entryUndo(const std::string& db, const RecordedRequest& req)
{
    const std::string athletes = athletesTable(req);
    const std::vector<std::string> key = {req.value("orgid"), req.value("gameid"), req.value("sportid"),
                                          req.value("eventid"), req.value("athleteid")};
    // The entry's id must be read before the delete, as the clean-up of the entries table needs it
    // and the athlete's row is gone by then.
    const auto rows = demoQuery(db,
                                "select EntryID from " + athletes + " where OrgID = ?1 and GameID = ?2 and SportID = ?3 "
                                "and EventID = ?4 and AthleteID = ?5",
                                key);
    if (rows.empty())
        return Reply::error(-1, "该运动员没有报名该项目！");
    demoQuery(db,
              "delete from " + athletes + " where OrgID = ?1 and GameID = ?2 and SportID = ?3 and EventID = ?4 and "
              "AthleteID = ?5",
              key, true);
    // The entry goes only when no athlete is left in it, which is why the athlete's row had to be
    // deleted first. When one of a pair withdraws, the entry stays for the partner; when the
    // partner withdraws too, it is removed.
    demoQuery(db,
              "delete from " + entriesTable(req) + " where OrgID = ?1 and GameID = ?2 and SportID = ?3 and EventID = ?4 "
              "and EntryID = ?5 and not exists (select 1 from " + athletes + " a where a.OrgID = ?1 and a.GameID = ?2 "
              "and a.SportID = ?3 and a.EventID = ?4 and a.EntryID = ?5)",
              {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("eventid"), rows[0].at("EntryID")},
              true);
    // Called for its update of the stored fee; the keys it returns are not part of this reply.
    entryFeeKeys(db, req, athletes);
    return rowsOf({{"result", "1"}});
}

// The entries of the team in the event that the athlete is not part of.
Reply pairingList(const std::string& db, const RecordedRequest& req)
{
    const std::string athletes = athletesTable(req);
    // group_concat puts the names of an entry's athletes into one text joined by 、. The not exists
    // part drops entries that already contain the asking athlete. The list stays within one team
    // and event, and an entryid from it is what entryAthlete takes to join that entry.
    const auto rows = demoQuery(db,
                                "select n.EntryID, n.EntryName, (select group_concat(i.Name, '、') from " + athletes +
                                    " a join Entry_Game_AthleteInfo i on i.OrgID = a.OrgID and i.GameID = a.GameID and "
                                    "i.SportID = a.SportID and i.AthleteID = a.AthleteID where a.OrgID = n.OrgID and "
                                    "a.GameID = n.GameID and a.SportID = n.SportID and a.EventID = n.EventID and "
                                    "a.EntryID = n.EntryID) as Athletes "
                                    "from " + entriesTable(req) + " n where n.OrgID = ?1 and n.GameID = ?2 and "
                                    "n.SportID = ?3 and n.EventID = ?4 and n.DelegationID = ?5 and not exists (select 1 "
                                    "from " + athletes + " x where x.OrgID = n.OrgID and x.GameID = n.GameID and "
                                    "x.SportID = n.SportID and x.EventID = n.EventID and x.EntryID = n.EntryID and "
                                    "x.AthleteID = ?6) order by n.EntryID",
                                {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("eventid"),
                                 req.value("delegationid"), req.value("athleteid")});
    JsonValue out = JsonValue::array();
    for (const DemoRow& row : rows) {
        JsonValue item = JsonValue::object();
        item.add("entryid", JsonValue::string(row.at("EntryID")));
        item.add("entryname", JsonValue::string(row.at("EntryName")));
        item.add("athletes", JsonValue::string(row.at("Athletes")));
        out.append(std::move(item));
    }
    return Reply::rows(std::move(out), 8);
}

// The details an entry screen may save, a closed set.
const char* const kDetailTitles[] = {"boatno", "shirtno", "position", "height", "weight", "school",
                                     "leftright", "handletype", "unit2", "schoolgrade", "isgoalkeeper"};

// The teams of the game, offered to a person who has none yet.
JsonValue gameTeams(const std::string& db, const RecordedRequest& req)
{
    JsonValue teams = JsonValue::array();
    // Read from the delegations of the game as a whole; no sport is asked for, so the choice is
    // the same on each of its screens.
    for (const DemoRow& d : demoQuery(db,
                                      "select DelegationID, DelegationName from Info_Game_Delegations where OrgID = ?1 "
                                      "and GameID = ?2 order by DelegationID",
                                      {req.value("orgid"), req.value("gameid")})) {
        JsonValue team = JsonValue::object();
        team.add("delegationid", JsonValue::string(d.at("DelegationID")));
        team.add("delegationname", JsonValue::string(d.at("DelegationName")));
        teams.append(std::move(team));
    }
    return teams;
}

Reply entryAthleteInfo(const std::string& db, const RecordedRequest& req)
{
    // Kept apart from scoped: the details query further down binds exactly these four values,
    // while the scope condition may need more.
    const std::vector<std::string> key = {req.value("orgid"), req.value("gameid"), req.value("sportid"),
                                          req.value("athleteid")};
    // Another unit's athlete is no athlete of the asker's list.
    std::vector<std::string> scoped = key;
    // The condition is appended to the where clause below and bound from the same vector, so it
    // must be built before the query.
    const std::string own = demoPeopleCondition(demoPeopleScope(db, req), "a.UnitEnroll", scoped);
    const auto rows = demoQuery(db,
                                "select a.Name, a.Gender, "
                                "(select e.DelegationID from Entry_Game_Event_Athletes e where e.OrgID = a.OrgID and "
                                "  e.GameID = a.GameID and e.AthleteID = a.AthleteID limit 1) as DelegationID, "
                                "(select e.GroupID from Entry_Game_Event_Athletes e where e.OrgID = a.OrgID and "
                                "  e.GameID = a.GameID and e.AthleteID = a.AthleteID limit 1) as GroupID, "
                                "(select d.DelegationName from Entry_Game_Event_Athletes e join Info_Game_Delegations d "
                                "  on d.OrgID = e.OrgID and d.GameID = e.GameID and d.DelegationID = e.DelegationID "
                                "  where e.OrgID = a.OrgID and e.GameID = a.GameID and e.AthleteID = a.AthleteID "
                                "  limit 1) as Unit, ifnull(a.FeeRequired, 0) as FeeRequired, "
                                "ifnull(a.FeePaid, 0) as FeePaid "
                                "from Entry_Game_AthleteInfo a where a.OrgID = ?1 and a.GameID = ?2 and a.SportID = ?3 "
                                "and a.AthleteID = ?4" + own,
                                scoped);
    // An athlete outside the asker's scope gets the same answer as one that does not exist.
    if (rows.empty())
        return Reply::error(-1, "没有找到该运动员！");
    const DemoRow& row = rows[0];
    JsonValue item = JsonValue::object();
    // A person without an entry has no team yet. "XX" then stands in place of both the unit and
    // the team id, and the list of teams is added so that the client can offer a choice.
    const bool noTeam = row.at("DelegationID").empty();
    const std::pair<const char*, std::string> values[] = {
        {"name", row.at("Name")},
        {"gender", entryGenderText(row.at("Gender"))},
        {"unit", noTeam ? "XX" : row.at("Unit")},
        {"unitenroll", "示范市体育局"},
        {"birthyear", "2008"},
        {"delegationid", noTeam ? "XX" : row.at("DelegationID")},
        {"groupid", row.at("GroupID")},
        {"enableunit2", "0"},
        {"feerequired", feeAmountText(row.at("FeeRequired"))},
        {"feepaid", feeAmountText(row.at("FeePaid"))},
    };
    for (const auto& [k, v] : values)
        item.add(k, JsonValue::string(v));
    // Each stored detail becomes a key of the reply named by its title. The titles come from
    // kDetailTitles, and none of them repeats a key set above; a title added there must keep to
    // that.
    for (const DemoRow& detail : demoQuery(db,
                                           "select InfoTitle, Info from Entry_Game_AthleteDetails where OrgID = ?1 and "
                                           "GameID = ?2 and SportID = ?3 and AthleteID = ?4",
                                           key))
        item.add(detail.at("InfoTitle"), JsonValue::string(detail.at("Info")));
    if (noTeam)
        item.add("delegations", gameTeams(db, req));
    JsonValue out = JsonValue::array();
    out.append(std::move(item));
    return Reply::rows(std::move(out), 8);
}

Reply entryInfo(const std::string& db, const RecordedRequest& req)
{
    const std::string title = req.value("infotitle");
    // The title is checked because it is stored and later returned as a key of the athlete's
    // record. A title outside the list is refused before anything is read or written.
    if (std::find(std::begin(kDetailTitles), std::end(kDetailTitles), title) == std::end(kDetailTitles))
        return Reply::error(-1, "不能修改该信息！");
    if (demoQuery(db,
                  "select AthleteID from Entry_Game_AthleteInfo where OrgID = ?1 and GameID = ?2 and SportID = ?3 and "
                  "AthleteID = ?4",
                  {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("athleteid")})
            .empty())
        return Reply::error(-1, "没有找到该运动员！");
    // Overwriting an earlier value depends on a unique key over the athlete and the title; without
    // one, this would add a second row.
    demoQuery(db,
              "insert or replace into Entry_Game_AthleteDetails (OrgID, GameID, SportID, AthleteID, InfoTitle, Info) "
              "values (?1, ?2, ?3, ?4, ?5, ?6)",
              {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("athleteid"), title,
               req.value("info")},
              true);
    return rowsOf({{"result", "1"}});
}

// The result columns of an entry by result id, a closed set.
const char* resultColumn(const std::string& resultId)
{
    // A column name cannot be bound, so the request's id selects one of these literals. The id "9"
    // leads to the rank, which lets a rank be saved by the same command as a result.
    static const std::pair<const char*, const char*> columns[] = {
        {"1", "Result"}, {"2", "Result2"}, {"3", "Result3"}, {"4", "Result4"}, {"5", "Result5"}, {"9", "RankNo"}};
    for (const auto& [id, column] : columns)
        if (resultId == id)
            return column;
    // Callers must test for null before they build SQL from the result.
    return nullptr;
}

// The result slots of an event: the entry result, and for relays also the
// team's national rank.
Reply resultInfo(const std::string& db, const RecordedRequest& req)
{
    const auto events = demoQuery(db,
                                  "select EventClassNo from Info_Game_Sport_Events where OrgID = ?1 and "
                                  "GameID = ?2 and SportID = ?3 and EventID = ?4",
                                  {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("eventid")});
    if (events.empty())
        return Reply::error(-1, "没有找到该项目！");
    // Stays empty when the entry has no row, and the slots are then answered with empty results
    // instead of an error.
    DemoRow stored;
    const auto rows = demoQuery(db,
                                "select Result, Result2, Result3, Result4, Result5, RankNo from " + entriesTable(req) +
                                    " where OrgID = ?1 and GameID = ?2 and SportID = ?3 and EventID = ?4 and EntryID = ?5",
                                {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("eventid"),
                                 req.value("entryid")});
    if (!rows.empty())
        stored = rows[0];
    // The entry-result format code of the event rule decides how a result is typed.
    const std::string resultClass = events[0].at("EventClassNo");
    // The hint follows the event's class: "4" and "7" are typed as metres, "2" and "6" as minutes
    // and seconds, the rest as seconds.
    const std::string hint = resultClass == "4" || resultClass == "7"   ? "米.厘米，如 5.62"
                             : resultClass == "2" || resultClass == "6" ? "分:秒.百分秒，如 0:48.50"
                                                                        : "秒.百分秒，如 12.85";
    // One input field for the client. id must be a key of resultColumn, as it comes back as
    // resultid when the value is saved, and column must name the same column there.
    struct Slot {
        const char* title;
        std::string format;
        const char* id;
        const char* column;
    };
    std::vector<Slot> fields = {{"报名成绩", hint, "1", "Result"}};
    // A relay gets two slots, for the result and for the rank; other events get one.
    if (events[0].at("EventClassNo") == "2")
        fields.push_back({"全国名次", "名次数字", "9", "RankNo"});
    JsonValue out = JsonValue::array();
    for (const Slot& slot : fields) {
        // find is used because stored may have no columns at all.
        const auto value = stored.find(slot.column);
        JsonValue item = JsonValue::object();
        item.add("resulttitle", JsonValue::string(slot.title));
        item.add("resultformat", JsonValue::string(slot.format));
        item.add("result", JsonValue::string(value == stored.end() ? "" : value->second));
        item.add("resulttype", JsonValue::string(resultClass));
        item.add("eventid", JsonValue::string(req.value("eventid")));
        item.add("entryid", JsonValue::string(req.value("entryid")));
        item.add("resultid", JsonValue::string(slot.id));
        out.append(std::move(item));
    }
    return Reply::rows(std::move(out), 8);
}

Reply entryResult(const std::string& db, const RecordedRequest& req)
{
    // Settled first, since the column becomes part of the update's text.
    const char* column = resultColumn(req.value("resultid"));
    if (!column)
        return Reply::error(-1, "没有该项成绩！");
    // The athlete is the sixth value here, for the membership test. The update below has its own
    // list, in which ?6 is the result.
    const std::vector<std::string> entry = {req.value("orgid"), req.value("gameid"), req.value("sportid"),
                                            req.value("eventid"), req.value("entryid"), req.value("athleteid")};
    // The asking athlete must belong to the entry, so a result cannot be written through another
    // entry's id.
    if (demoQuery(db,
                  "select EntryID from " + athletesTable(req) + " where OrgID = ?1 and GameID = ?2 and SportID = ?3 "
                  "and EventID = ?4 and EntryID = ?5 and AthleteID = ?6",
                  entry)
            .empty())
        return Reply::error(-1, "该运动员没有报名该项目！");
    // The value is stored with the entry, not with the athlete, so the members of a relay or pair
    // share it and the last one saved stands.
    demoQuery(db,
              "update " + entriesTable(req) + " set " + column + " = ?6 where OrgID = ?1 and GameID = ?2 and "
              "SportID = ?3 and EventID = ?4 and EntryID = ?5",
              {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("eventid"), req.value("entryid"),
               req.value("result")},
              true);
    return rowsOf({{"result", "1"}});
}

// ---- staff, judges and entry photos -------------------------------------------

std::string staffTable(const RecordedRequest& req)
{
    // The same test of testmode as for the athletes' tables, so staff entries made in a test stay
    // out of the regular list.
    return req.value("testmode") == "1" ? "Entry_Game_Staff_Test" : "Entry_Game_Staff";
}

std::string judgeTable(const RecordedRequest& req)
{
    return req.value("testmode") == "1" ? "Entry_Game_Judge_Test" : "Entry_Game_Judge";
}

std::string staffTypeLabel(const std::string& code)
{
    // The codes are texts, not numbers, so "02" is not found and reads as 其他人员 like other unknown
    // codes.
    static const std::map<std::string, std::string> labels = {
        {"1", "领队"},     {"2", "教练"},       {"3", "医生"},     {"4", "联系人"},   {"5", "男队领队"},
        {"6", "女队领队"}, {"7", "男队教练"},   {"8", "女队教练"}, {"9", "工作人员"}, {"10", "男女队教练"},
        {"11", "团长"},    {"12", "副团长"},    {"13", "团部官员"}, {"14", "机械员"},  {"15", "超编人员"},
        {"16", "联络员"}};
    const auto it = labels.find(code);
    return it == labels.end() ? "其他人员" : it->second;
}

std::string staffStatus(const std::string& type)
{
    // Used for the list and for the reply to an entry, so both word the state alike: "2" gives
    // 已报名（教练）, while "0" or nothing gives 未报名.
    return type.empty() || type == "0" ? "未报名" : "已报名（" + staffTypeLabel(type) + "）";
}

Reply judgeDutyList(const std::string& db, const RecordedRequest& req)
{
    // Duties belong to a registration sport; the request's sport is compared with SportEnroll, not
    // with a game's SportID.
    const auto rows = demoQuery(db,
                                "select DutyID, DutyName from Info_Judge_Duty where OrgID = ?1 and SportEnroll = ?2 "
                                "order by DutyID",
                                {req.value("orgid"), req.value("sport")});
    JsonValue out = JsonValue::array();
    for (const DemoRow& row : rows) {
        JsonValue item = JsonValue::object();
        item.add("dutyid", JsonValue::string(row.at("DutyID")));
        item.add("dutyname", JsonValue::string(row.at("DutyName")));
        out.append(std::move(item));
    }
    return Reply::rows(std::move(out), 8);
}

Reply entryStaffList(const std::string& db, const RecordedRequest& req)
{
    // Any judgeflag that is neither empty nor "0" asks for judges. The result is bound as ?4 in
    // the form "1" or "0", whatever the request wrote.
    const bool judges = req.value("judgeflag") != "0" && !req.value("judgeflag").empty();
    std::vector<std::string> params{req.value("orgid"), req.value("gameid"), req.value("sportid"), judges ? "1" : "0"};
    // Judges and staff are limited by the same scope as athletes, here through the person's Unit.
    // The vector already holds ?1 to ?4, and the condition joins the query's where clause.
    const std::string own = demoPeopleCondition(demoPeopleScope(db, req), "i.Unit", params);
    // The left join keeps people whose SportID matches no sport of the game; they are shown as
    // 团部人员 below. Entry state and duty come from subqueries, so a person who has neither is still
    // listed.
    const auto rows = demoQuery(db,
                                "select i.StaffID, i.Name, i.Gender, i.Unit, i.DelegationID, i.JudgeClass, s.SportName, "
                                "(select StaffType from Entry_Game_Staff e where e.OrgID = i.OrgID and e.GameID = i.GameID "
                                "  and e.SportID = i.SportID and e.StaffID = i.StaffID) as StaffType, "
                                "(select DutyName from Entry_Game_Judge j where j.OrgID = i.OrgID and j.GameID = i.GameID "
                                "  and j.StaffID = i.StaffID) as DutyName "
                                "from Entry_Game_StaffInfo i left join Info_Game_Sports s on s.OrgID = i.OrgID and "
                                "s.GameID = i.GameID and s.SportID = i.SportID where i.OrgID = ?1 and i.GameID = ?2 and "
                                "i.SportID = ?3 and i.IsJudge = ?4" + own + " order by i.StaffID",
                                params);
    JsonValue out = JsonValue::array();
    for (const DemoRow& row : rows) {
        const std::string type = row.at("StaffType");
        // The status of a judge is the duty held, or 未推荐 without one; that of other staff is
        // derived from the entered type.
        const std::string status = judges ? (row.at("DutyName").empty() ? "未推荐" : row.at("DutyName"))
                                          : staffStatus(type);
        // entrystafftype reports the entered type for both lists, while stafftype is fixed at "27"
        // for judges.
        const std::pair<const char*, std::string> values[] = {
            {"staffid", row.at("StaffID")},
            {"name", row.at("Name")},
            {"status", status},
            {"unit", row.at("Unit")},
            {"sport", row.at("SportName").empty() ? "团部人员" : row.at("SportName")},
            {"gender", row.at("Gender")},
            {"judgeclass", row.at("JudgeClass")},
            {"entrystafftype", type.empty() ? "0" : type},
            {"stafftype", judges ? "27" : (type.empty() ? "0" : type)},
        };
        JsonValue item = JsonValue::object();
        for (const auto& [key, value] : values)
            item.add(key, JsonValue::string(value));
        out.append(std::move(item));
    }
    return Reply::rows(std::move(out), 8);
}

Reply entryStaffInfo(const std::string& db, const RecordedRequest& req)
{
    // Everything about the person comes in one row, with the entry and the judge's duty unfilled
    // where there is none. The scope is tested on the row's Unit after the query, and the test for
    // no rows must come first because rows[0] is read next to it.
    const auto rows = demoQuery(db,
                                "select i.*, (select StaffType from Entry_Game_Staff e where e.OrgID = i.OrgID and "
                                "  e.GameID = i.GameID and e.SportID = i.SportID and e.StaffID = i.StaffID) as Entered, "
                                "(select DelegationID from Entry_Game_Staff e where e.OrgID = i.OrgID and "
                                "  e.GameID = i.GameID and e.SportID = i.SportID and e.StaffID = i.StaffID) as EnteredTeam, "
                                "(select DutyID from Entry_Game_Judge j where j.OrgID = i.OrgID and j.GameID = i.GameID "
                                "  and j.StaffID = i.StaffID) as DutyID "
                                "from Entry_Game_StaffInfo i where i.OrgID = ?1 and i.GameID = ?2 and i.SportID = ?3 and "
                                "i.StaffID = ?4",
                                {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("staffid")});
    // Another unit's person is no person of the asker's list.
    if (rows.empty() || !demoPeopleInScope(demoPeopleScope(db, req), rows[0].at("Unit")))
        return Reply::error(-1, "没有找到该人员！");
    const DemoRow& row = rows[0];
    // The team a person was entered for takes precedence over the one in the person's own data, so
    // a changed team shows again when the page is reopened.
    const std::string team = !row.at("EnteredTeam").empty() ? row.at("EnteredTeam") : row.at("DelegationID");
    // Missing states get fixed values: "0" for a person not entered and "-1" for a judge without a
    // duty.
    const std::pair<const char*, std::string> values[] = {
        {"delegationid", team},          {"name", row.at("Name")},        {"gender", row.at("Gender")},
        {"unit", row.at("Unit")},        {"birthday", row.at("Birthday")}, {"idcard", row.at("IDCard")},
        {"duty", row.at("Duty")},        {"telephone", row.at("Telephone")}, {"address", row.at("Address")},
        {"postcode", row.at("PostCode")}, {"stafftype", row.at("Entered").empty() ? "0" : row.at("Entered")},
        {"dutyid", row.at("DutyID").empty() ? "-1" : row.at("DutyID")},
    };
    JsonValue item = JsonValue::object();
    for (const auto& [key, value] : values)
        item.add(key, JsonValue::string(value));
    // "XX" marks a person without a team, for whom the client needs the teams to choose from.
    // entryStaff refuses that value, so one has to be picked before the entry is saved.
    if (team == "XX")
        item.add("delegations", gameTeams(db, req));
    JsonValue out = JsonValue::array();
    out.append(std::move(item));
    return Reply::rows(std::move(out), 8);
}

Reply entryStaff(const std::string& db, const RecordedRequest& req)
{
    const std::string team = req.value("delegationid");
    if (team.empty() || team == "XX")
        return Reply::error(-1, "请先选择报名队伍！");
    // The person must be known for this sport of the game before an entry row may refer to them.
    if (demoQuery(db, "select StaffID from Entry_Game_StaffInfo where OrgID = ?1 and GameID = ?2 and SportID = ?3 and StaffID = ?4",
                  {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("staffid")})
            .empty())
        return Reply::error(-1, "没有找到该人员！");
    // One command serves both the first entry and a change of type or team. Replacing the old row
    // relies on a unique key over the person in the sport.
    demoQuery(db,
              "insert or replace into " + staffTable(req) +
                  " (OrgID, GameID, SportID, StaffID, DelegationID, StaffType) values (?1, ?2, ?3, ?4, ?5, ?6)",
              {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("staffid"), team,
               req.value("stafftype")},
              true);
    return rowsOf({{"status", staffStatus(req.value("stafftype"))}});
}

Reply entryStaffUndo(const std::string& db, const RecordedRequest& req)
{
    // No check is made for an existing row: undoing twice gives the same answer, as the person is
    // not entered in either case.
    demoQuery(db,
              "delete from " + staffTable(req) + " where OrgID = ?1 and GameID = ?2 and SportID = ?3 and StaffID = ?4",
              {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("staffid")}, true);
    return rowsOf({{"status", "未报名"}});
}

// The state a server gives a judge the entry page enters, as the judge lists
// read it: the judge's own entry 2, a manager's assignment 6 (waiting for the
// judge's confirmation), a competing unit's (association's) recommendation 5,
// any other unit's 4.
std::string enteredJudgeStatus(const std::string& db, const RecordedRequest& req)
{
    // The person's own entry is recognised before the account is looked at, so a manager entering
    // himself gets "2" and not "6". The first test keeps two empty ids from counting as the same
    // person.
    if (!req.value("mstaffid").empty() && req.value("mstaffid") == req.value("staffid"))
        return "2";
    const auto users = demoQuery(db, "select UserFlag from Info_User_Pass where UserID = ?1", {req.value("userid")});
    // An unknown user has an empty flag and falls through to "4".
    const std::string flag = users.empty() ? std::string() : users[0].at("UserFlag");
    return flag == "22" ? "6" : flag == "24" ? "5" : "4";
}

Reply entryJudge(const std::string& db, const RecordedRequest& req)
{
    const std::string duty = req.value("dutyname");
    const std::vector<std::string> judge = {req.value("orgid"), req.value("gameid"), req.value("staffid")};
    // The duty text doubles as the command: 取消 removes the judge from the game. It is handled
    // first because it is not looked up as a duty.
    if (duty == "取消") {
        demoQuery(db, "delete from " + judgeTable(req) + " where OrgID = ?1 and GameID = ?2 and StaffID = ?3", judge,
                  true);
        return rowsOf({{"status", "已取消"}});
    }
    // The officiating game's registration sport: its duties and the judge lists' key.
    const auto games = demoQuery(db, "select SportEnroll from Info_Games_Judge where OrgID = ?1 and JudgeGameID = ?2",
                                 {req.value("orgid"), req.value("gameid")});
    // Empty when the game is not among the officiating games; the duty is then looked up without a
    // preferred sport.
    const std::string sport = games.empty() ? std::string() : games[0].at("SportEnroll");
    // A comparison is 1 or 0 in SQLite, so sorting it in descending order puts the duty of this
    // sport first. The same duty of another sport serves when this one has none, and only the
    // first row is used.
    const auto ids = demoQuery(db,
                               "select DutyID from Info_Judge_Duty where OrgID = ?1 and DutyName = ?2 "
                               "order by SportEnroll = ?3 desc, DutyID",
                               {req.value("orgid"), duty, sport});
    if (ids.empty())
        return Reply::error(-1, "没有该裁判职务！");
    // The order is the numbering: organisation, game and person are ?1 to ?3, then follow duty id,
    // duty name, sport and state as ?4 to ?7. The insert uses ?2 twice, for GameID and for
    // JudgeGameID.
    std::vector<std::string> row = judge;
    for (const std::string& value : {ids[0].at("DutyID"), duty, sport, enteredJudgeStatus(db, req)})
        row.push_back(value);
    demoQuery(db,
              "insert or replace into " + judgeTable(req) +
                  " (OrgID, GameID, StaffID, DutyID, DutyName, JudgeGameID, SportEnroll, Status, ApproveStatus) "
                  "values (?1, ?2, ?3, ?4, ?5, ?2, ?6, ?7, 0)",
              row, true);
    return rowsOf({{"status", duty}});
}

Reply athletePhoto(const std::string& db, const RecordedRequest& req)
{
    // The two titles that lead here, "schoolcard" and "athletephoto", are also the values of Kind,
    // so the command itself selects the picture.
    const auto rows = demoQuery(db,
                                "select Photo from Entry_Game_AthletePhotos where OrgID = ?1 and GameID = ?2 and "
                                "AthleteID = ?3 and Kind = ?4",
                                {req.value("orgid"), req.value("gameid"), req.value("athleteid"), req.value("functitle")});
    // An athlete without a picture gets an empty photo, not an error.
    return rowsOf({{"photo", rows.empty() ? std::string() : rows[0].at("Photo")}});
}

// The athlete-details table of a report's data set (its `testmode`), from a
// closed set of names.
std::string reportDetailsTable(const std::string& dataSet)
{
    // Unlike the entry commands, which treat "1" as the special case, this names "0", "8" and "9"
    // and takes any other value, an empty one included, as the test data.
    if (dataSet == "0")
        return "Entry_Game_AthleteInfo";
    if (dataSet == "8")
        return "VRS_Entry_Game_AthleteInfo";
    if (dataSet == "9")
        return "Entry_Game_AthleteInfo_IRS";
    return "Entry_Game_AthleteInfo_Test";
}

bool tableExists(const std::string& db, const std::string& table)
{
    // SQLite does not distinguish case in table names, but the comparison with the stored name
    // would, hence nocase.
    return !demoQuery(db, "select name from sqlite_master where type = 'table' and name = ?1 collate nocase", {table})
                .empty();
}

// Missing bib numbers: the sport's athletes whose BibID is 0 take the numbers
// after the highest, by delegation order and name.
Reply setBibIds(const std::string& db, const RecordedRequest& req)
{
    const std::string table = reportDetailsTable(req.value("testmode"));
    // Tested first because a query on a table that does not exist would fail instead of returning
    // no rows.
    if (!tableExists(db, table))
        return Reply::error(-1, "报名数据不存在！");
    const std::vector<std::string> key{req.value("orgid"), req.value("gameid"), req.value("sportid")};
    if (demoQuery(db, "select SportID from Info_Game_Sports where OrgID = ?1 and GameID = ?2 and SportID = ?3", key)
            .empty())
        return Reply::error(-1, "没有找到该项目！");
    // The cast compares the numbers as numbers, so "100" counts as higher than "99". ifnull covers
    // a sport without athletes, where max is null.
    const auto highest = demoQuery(db,
                                   "select ifnull(max(cast(BibID as integer)), 0) as Highest from " + table +
                                       " where OrgID = ?1 and GameID = ?2 and SportID = ?3",
                                   key);
    // With a highest number of 17 and three athletes at 0, they get 18, 19 and 20. Numbers already
    // given are not changed, and gaps below the highest are not filled.
    long next = std::stol(highest.at(0).at("Highest")) + 1;
    // The left join keeps athletes whose team is not found; they sort with show order 0 and an
    // empty name. AthleteID closes the order, so that two athletes of the same name in a team
    // still get their numbers in a fixed order.
    const auto missing = demoQuery(db,
                                   "select a.AthleteID from " + table +
                                       " a left join Info_Game_Delegations d on d.OrgID = a.OrgID and d.GameID = "
                                       "a.GameID and d.DelegationID = a.DelegationID where a.OrgID = ?1 and a.GameID "
                                       "= ?2 and a.SportID = ?3 and a.BibID = 0 order by ifnull(d.ShowOrder, 0), "
                                       "ifnull(d.DelegationName, ''), a.Name, a.AthleteID",
                                   key);
    // The list was read in full before the first update, so changing BibID does not disturb it.
    // Each pass uses one number and moves on.
    for (const DemoRow& row : missing) {
        demoQuery(db,
                  "update " + table +
                      " set BibID = ?5 where OrgID = ?1 and GameID = ?2 and SportID = ?3 and AthleteID = ?4",
                  {key[0], key[1], key[2], row.at("AthleteID"), std::to_string(next++)}, true);
    }
    // A second call finds nobody at 0 and reports "0".
    return rowsOf({{"counts", std::to_string(missing.size())}});
}

// The entry rules: the demo's swimming sport breaks one, every other sport
// passes.
Reply entryCheck(const std::string& db, const RecordedRequest& req)
{
    // An unknown sport must be refused here, since the name of the first row is read next.
    const auto sport = demoQuery(db,
                                 "select SportName from Info_Game_Sports where OrgID = ?1 and GameID = ?2 and "
                                 "SportID = ?3",
                                 {req.value("orgid"), req.value("gameid"), req.value("sportid")});
    if (sport.empty())
        return Reply::error(-1, "没有找到该项目！");
    if (sport[0].at("SportName") == "游泳")
        return Reply::error(-1, "报名规则检查未通过：游泳每个代表队每个小项限报2人，请核对报名数据！");
    return rowsOf({{"status", "报名规则检查通过"}});
}

bool hasRequestKey(const RecordedRequest& req, const std::string& key)
{
    const std::vector<std::string> keys = req.keys();
    // Looks for the key alone: a key sent with an empty value counts as present. The copy in keys
    // is needed so that begin and end belong to the same vector.
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

Reply demoGameList(const std::string& db, const RecordedRequest& req)
{
    // Three titles go to lists defined elsewhere, and any title other than "entrygamelist" is then
    // turned away before the entry list is built.
    const std::string title = req.value("functitle");
    if (title == "resultgamelist")
        return onsiteGameList(db, req);
    if (title == "empower_gamelist")
        return staffGameList(db, req);
    if (title == "verifygamelist")
        return verifyGameList(db, req);
    if (title != "entrygamelist")
        return unknownTitle(req);
    return entryGameList(db, req);
}

void registerEntryMethods(Server& server)
{
    server.handle(Role::Org, "Interface_Get_GameList", [&server](const RecordedRequest& req) {
        return demoGameList(server.config().sqliteDatabase, req);
    });
    // Each title leads to one function, which checks its own input and returns the finished reply.
    // The server is held by reference and must outlive the handler.
    server.handle(Role::Org, "Interface_Entry_Function", [&server](const RecordedRequest& req) {
        const std::string& db = server.config().sqliteDatabase;
        const std::string title = req.value("functitle");
        if (title == "sportlist")
            return sportList(db, req);
        if (title == "athletelist")
            return entryAthleteList(db, req);
        // The list and the single event share eventRows; the flag selects the error for a missing
        // event and lifts the filter by sex.
        if (title == "eventlist")
            return eventRows(db, req, false);
        if (title == "eventinfo")
            return eventRows(db, req, true);
        if (title == "grouplist")
            return groupList(db, req);
        if (title == "entryathlete")
            return entryAthlete(db, req);
        if (title == "entryundo")
            return entryUndo(db, req);
        if (title == "paringlist")
            return pairingList(db, req);
        if (title == "athleteinfo")
            return entryAthleteInfo(db, req);
        if (title == "entryinfo")
            return entryInfo(db, req);
        if (title == "resultinfo")
            return resultInfo(db, req);
        if (title == "entryresult")
            return entryResult(db, req);
        if (title == "judgedutylist")
            return judgeDutyList(db, req);
        if (title == "stafflist")
            return entryStaffList(db, req);
        if (title == "staffinfo")
            return entryStaffInfo(db, req);
        if (title == "entrystaff")
            return entryStaff(db, req);
        if (title == "entrystaffundo")
            return entryStaffUndo(db, req);
        if (title == "entryjudge")
            return entryJudge(db, req);
        if (title == "schoolcard" || title == "athletephoto")
            return athletePhoto(db, req);
        if (title == "setbibid")
            return setBibIds(db, req);
        if (title == "entrycheck")
            return entryCheck(db, req);
        // This test must stand before the next one, which accepts the same title without looking
        // at the keys. A request with delegationid, even an empty one, gets the totals by
        // delegation; without the key it gets the summary.
        if (title == "entrytotal_delegation" && hasRequestKey(req, "delegationid"))
            return delegationEntryTotals(db, req);
        if (title == "entrytotal_delegation" || title == "entrytotal_Staff" || title == "entrytotal_judge")
            return summaryEntryTotals(db, req);
        return unknownTitle(req);
    });
}

}  // namespace devserver
