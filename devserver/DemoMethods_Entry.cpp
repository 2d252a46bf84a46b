// Demo answers of the competition-entry page: the games open for entry and
// the sports of a game with their entry parameters. Client texts are only
// ever bound as parameters.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <ctime>

namespace devserver {

namespace {

std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}


Reply entryGameList(const std::string& db, const RecordedRequest& req)
{
    const auto rows = demoQuery(db,
                                "select GameID, GameName, GameType, EnrollYear from Info_Games "
                                "where OrgID = ?1 and Status = 1 order by GameID",
                                {req.value("orgid")});
    JsonValue out = JsonValue::array();
    for (const DemoRow& row : rows) {
        JsonValue item = JsonValue::object();
        item.add("gameid", JsonValue::string(row.at("GameID")));
        item.add("gamename", JsonValue::string(row.at("GameName")));
        item.add("enrollathletetype", JsonValue::string("0"));
        item.add("gamelevel", JsonValue::string(row.at("GameType")));
        out.append(std::move(item));
    }
    return Reply::rows(std::move(out), 8);
}

Reply sportList(const std::string& db, const RecordedRequest& req)
{
    const auto rows = demoQuery(db,
                                "select SportID, SportName, SportEnroll, EntryStartDate, EntryEndDate, NonQuotaTitle "
                                "from Info_Game_Sports where OrgID = ?1 and GameID = ?2 order by SportID",
                                {req.value("orgid"), req.value("gameid")});
    if (rows.empty() && demoQuery(db, "select GameID from Info_Games where OrgID = ?1 and GameID = ?2",
                                  {req.value("orgid"), req.value("gameid")})
                            .empty())
        return Reply::error(-1, "没有找到该比赛！");
    const std::string now = today();
    JsonValue out = JsonValue::array();
    for (const DemoRow& row : rows) {
        const bool open = row.at("EntryStartDate") <= now && now <= row.at("EntryEndDate");
        const bool nonQuota = !row.at("NonQuotaTitle").empty();
        const std::pair<const char*, std::string> values[] = {
            {"gameid", req.value("gameid")},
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
            {"feeflag", "0"},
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

}  // namespace

void registerEntryMethods(Server& server)
{
    server.handle(Role::Org, "Interface_Get_GameList", [&server](const RecordedRequest& req) {
        if (req.value("functitle") != "entrygamelist")
            return unknownTitle(req);
        return entryGameList(server.config().sqliteDatabase, req);
    });
    server.handle(Role::Org, "Interface_Entry_Function", [&server](const RecordedRequest& req) {
        const std::string& db = server.config().sqliteDatabase;
        if (req.value("functitle") == "sportlist")
            return sportList(db, req);
        return unknownTitle(req);
    });
}

}  // namespace devserver
