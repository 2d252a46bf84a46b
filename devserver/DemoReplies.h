#pragma once
// Reply helpers shared by the demo's areas, and the titles one area answers
// for a method whose single handler another area registers.

#include "DevServer.h"

#include <initializer_list>
#include <map>
#include <regex>
#include <string>
#include <utility>

namespace devserver {

// One row of text fields, in the order given.
inline Reply rowsOf(std::initializer_list<std::pair<const char*, std::string>> pairs)
{
    JsonValue row = JsonValue::object();
    for (const auto& [k, v] : pairs)
        row.add(k, JsonValue::string(v));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    return Reply::rows(std::move(rows), 8);
}

inline Reply unknownTitle(const RecordedRequest& req)
{
    return Reply::error(-1, "未实现的功能：" + req.method + "/" + req.value("functitle"));
}

// The SQL string literal after the name in a condition, quotes undoubled;
// "" when absent.
inline std::string literalAfter(const std::string& condition, const std::string& name)
{
    const std::regex pattern(name + "'((?:[^']|'')*)'");
    std::smatch match;
    if (!std::regex_search(condition, match, pattern))
        return {};
    return std::regex_replace(match[1].str(), std::regex("''"), "'");
}

using TitleAnswers = std::map<std::string, Handler>;

// The answer of the request's functitle, else the unknown-title error.
inline Reply answerByTitle(const TitleAnswers& titles, const RecordedRequest& req)
{
    const auto it = titles.find(req.value("functitle"));
    return it == titles.end() ? unknownTitle(req) : it->second(req);
}

// The media area's titles of Interface_Game_Info_Func,
// Interface_Athlete_Enroll_Function and Interface_Game_Para_Function (empty
// for other methods).
const TitleAnswers& mediaTitles(const std::string& method);

// The on-site results page's demo game: its titles of the on-site methods
// take over from the given ones for a game with on-site schedule rows.
void addOnsiteTitles(TitleAnswers& titles, const std::string& database);
// The result publishing page's titles of Interface_VRS_Info_Func.
void addResultIrsTitles(TitleAnswers& titles, const std::string& database);
// Interface_Get_GameList "resultgamelist": the games with on-site schedules,
// of whichever organisation holds them.
Reply onsiteGameList(const std::string& database, const RecordedRequest& req);
// The document that the demo's published on-site reports open.
void registerOnsiteFiles(Server& server);
// The report library's titles: the event schedule and the report logos of
// the arrangement interface, its rank list on the information interface.
void addReportTitles(TitleAnswers& info, TitleAnswers& arrange, const std::string& database);

}  // namespace devserver
