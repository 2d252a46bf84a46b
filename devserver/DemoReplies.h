#pragma once
// Reply and row helpers shared by the demo's areas, and the titles one area
// answers for a method whose single handler another area registers.

#include "DemoMethods.h"
#include "DevServer.h"

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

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

// Rows of text fields, each row's fields in the order given.
using TextRow = std::vector<std::pair<std::string, std::string>>;
inline Reply textRowsOf(const std::vector<TextRow>& rows)
{
    JsonValue out = JsonValue::array();
    for (const TextRow& row : rows) {
        JsonValue object = JsonValue::object();
        for (const auto& [key, value] : row)
            object.add(key, JsonValue::string(value));
        out.append(std::move(object));
    }
    return Reply::rows(std::move(out), 8);
}

// The query's rows with the given reply keys, each read from its column
// ("" for a column the row lacks).
using ColumnKeys = std::vector<std::pair<const char*, const char*>>;
inline Reply columnRowsOf(const std::vector<DemoRow>& rows, const ColumnKeys& keys)
{
    JsonValue out = JsonValue::array();
    for (const DemoRow& row : rows) {
        JsonValue object = JsonValue::object();
        for (const auto& [key, column] : keys) {
            const auto it = row.find(column);
            object.add(key, JsonValue::string(it == row.end() ? std::string() : it->second));
        }
        out.append(std::move(object));
    }
    return Reply::rows(std::move(out), 8);
}

// Rows already built, as they are.
inline Reply listReply(JsonValue rows)
{
    return Reply::rows(std::move(rows), 8);
}

// The bound text parameters of a demo statement.
using Params = std::vector<std::string>;

// The row's value of a column, "" when the row has no such column.
inline std::string at(const DemoRow& row, const char* column)
{
    const auto it = row.find(column);
    return it == row.end() ? std::string() : it->second;
}

// A column's integer text as a number, 0 when it is none.
// The values of a path segment that the client joined with a separator.
inline std::vector<std::string> splitAt(const std::string& text, char separator)
{
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The parts that are not empty, joined by two blanks (a row's display line).
inline std::string joinedLine(std::initializer_list<std::string> parts)
{
    std::string out;
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        if (!out.empty())
            out += "  ";
        out += part;
    }
    return out;
}

inline int number(const std::string& text)
{
    return std::atoi(text.c_str());
}

inline Reply unknownTitle(const RecordedRequest& req)
{
    return Reply::error(-1, "未实现的功能：" + req.method + "/" + req.value("functitle"));
}

// The SQL string literal after the name in a condition, quotes undoubled;
// "" when absent.
inline std::string literalAfter(const std::string& condition, const std::string& name)
{
    // The fragment's name is matched as written: its "." is no wildcard.
    const std::regex pattern(std::regex_replace(name, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)")
                             + "'((?:[^']|'')*)'");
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
