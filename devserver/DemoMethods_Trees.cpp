// Demo answers of the tree, list and lookup builders: the competition rules
// and the age bands of a game, built from the demo database.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace devserver {
namespace {

using Row = DemoRow;

JsonValue objectOf(const Row& row, std::initializer_list<std::pair<const char*, const char*>> keys)
{
    JsonValue out = JsonValue::object();
    for (const auto& [key, column] : keys) {
        const auto it = row.find(column);
        out.add(key, JsonValue::string(it == row.end() ? std::string() : it->second));
    }
    return out;
}

Reply ruleList(const std::string& database, const RecordedRequest& req)
{
    const std::string org = req.value("orgid");
    const std::string game = req.value("gameid");
    const auto games = demoQuery(database,
                                 "select OrgID, GameID, GameType, GameName, GameAddress, GameCode, EnrollYear "
                                 "from Info_Games where OrgID = ?1 and GameID = ?2",
                                 {org, game});
    if (games.empty())
        return Reply::error(-1, "没有找到该比赛！");
    const auto sports = demoQuery(database,
                                  "select * from Info_Game_Sports where OrgID = ?1 and GameID = ?2 order by SportID",
                                  {org, game});
    JsonValue gameRow = objectOf(games[0], {{"orgid", "OrgID"}, {"gameid", "GameID"}, {"gametype", "GameType"},
                                            {"gamename", "GameName"}, {"gameaddress", "GameAddress"},
                                            {"gamecode", "GameCode"}, {"enrollyear", "EnrollYear"}});
    gameRow.add("sportcounts", JsonValue::string(std::to_string(sports.size())));
    JsonValue sportArray = JsonValue::array();
    for (const Row& sport : sports) {
        JsonValue sportRow = objectOf(sport, {{"sportid", "SportID"}, {"sportname", "SportName"},
                                              {"sportenroll", "SportEnroll"}, {"entrystartdate", "EntryStartDate"},
                                              {"entryenddate", "EntryEndDate"}});
        const auto groups = demoQuery(database,
                                      "select * from Info_Game_Sport_Groups where OrgID = ?1 and GameID = ?2 "
                                      "and SportID = ?3 order by GroupShowOrder, GroupID",
                                      {org, game, sport.at("SportID")});
        sportRow.add("groupcounts", JsonValue::number(static_cast<long long>(groups.size())));
        JsonValue groupArray = JsonValue::array();
        for (const Row& group : groups) {
            JsonValue groupRow = objectOf(group, {{"groupid", "GroupID"}, {"groupname", "GroupName"},
                                                  {"gender", "Gender"}, {"startbirthyear", "StartBirthYear"},
                                                  {"endbirthyear", "EndBirthYear"}, {"startdate", "StartDate"},
                                                  {"enddate", "EndDate"}, {"athleteslimited", "AthletesLimited"},
                                                  {"substitutelimited", "SubstituteLimited"}});
            const auto events = demoQuery(database,
                                          "select e.*, f.GroupName, f.Gender from Info_Game_Sport_Events e "
                                          "left join Info_Game_Sport_Groups f on e.OrgID = f.OrgID "
                                          "and e.GameID = f.GameID and e.SportID = f.SportID and e.GroupID = f.GroupID "
                                          "where e.OrgID = ?1 and e.GameID = ?2 and e.SportID = ?3 and e.GroupID = ?4 "
                                          "order by e.EventID",
                                          {org, game, sport.at("SportID"), group.at("GroupID")});
            groupRow.add("eventcounts", JsonValue::number(static_cast<long long>(events.size())));
            JsonValue eventArray = JsonValue::array();
            for (const Row& event : events)
                eventArray.append(objectOf(event, {{"eventid", "EventID"}, {"eventname", "EventName"},
                                                   {"eventtypeno", "EventTypeNo"}, {"scoretypeno", "ScoreTypeNo"},
                                                   {"eventclassno", "EventClassNo"}, {"groupname", "GroupName"},
                                                   {"gender", "Gender"}}));
            groupRow.add("events", std::move(eventArray));
            groupArray.append(std::move(groupRow));
        }
        sportRow.add("groups", std::move(groupArray));
        sportArray.append(std::move(sportRow));
    }
    gameRow.add("sports", std::move(sportArray));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(gameRow));
    return Reply::rows(std::move(rows), 8);
}

// Each age group of the sport with its own birth years as one segment.
Reply groupAgeTree(const std::string& database, const RecordedRequest& req)
{
    const auto groups = demoQuery(database,
                                  "select * from Info_Game_Sport_Groups where OrgID = ?1 and GameID = ?2 "
                                  "and SportID = ?3 order by GroupShowOrder, GroupID",
                                  {req.value("orgid"), req.value("gameid"), req.value("sportid")});
    JsonValue rows = JsonValue::array();
    for (const Row& group : groups) {
        const std::string& gender = group.at("Gender");
        const std::string genderTitle = gender == "M" ? "男子" : gender == "F" ? "女子" : "混合";
        JsonValue row = objectOf(group, {{"orgid", "OrgID"}, {"gameid", "GameID"}, {"sportid", "SportID"},
                                         {"groupid", "GroupID"}, {"groupname", "GroupName"}});
        row.add("grouptitle", JsonValue::string(genderTitle + group.at("GroupName")));
        row.add("groupgender", JsonValue::string(gender));
        row.add("gendertitle", JsonValue::string(genderTitle));
        row.add("groupagecounts", JsonValue::number(1LL));
        JsonValue segment = objectOf(group, {{"startbirthyear", "StartBirthYear"}, {"endbirthyear", "EndBirthYear"},
                                             {"athleteslimited", "AthletesLimited"}});
        segment.add("groupagetitle",
                    JsonValue::string(group.at("StartBirthYear") + "~" + group.at("EndBirthYear")));
        segment.add("delegationcounts", JsonValue::number(0LL));
        segment.add("gender", JsonValue::string(gender));
        JsonValue segments = JsonValue::array();
        segments.append(std::move(segment));
        row.add("groupages", std::move(segments));
        rows.append(std::move(row));
    }
    return Reply::rows(std::move(rows), 8);
}

}  // namespace

void registerTreesMethods(Server& server)
{
    server.handle(Role::Org, "Interface_Game_Para_Function", [&server](const RecordedRequest& req) {
        const std::string& database = server.config().sqliteDatabase;
        const std::string title = req.value("functitle");
        if (title == "rulelist")
            return ruleList(database, req);
        if (title == "groupagetree")
            return groupAgeTree(database, req);
        Reply para;
        if (paraAnswer(database, req, para))
            return para;
        return answerByTitle(mediaTitles(req.method), req);
    });
}

}  // namespace devserver
