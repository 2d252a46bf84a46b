// The competition results the batch entry and the single-result entry write
// ("gamenew"): datatype "1" into the platform's IRS_GameResult_Athlete, "0"
// into the school database's Result_Game, the coaches named in the coach
// cell into the result's coach rows. Every client text is a bound value; a
// column is written only when the table has it, so the seeds decide how wide
// the stored record is.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

namespace {

std::string gameResultLowerAscii(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The table's columns: lower-cased name to the table's own spelling (none for a missing table).
std::map<std::string, std::string> gameResultColumns(const DemoDatabase& db, const std::string& table)
{
    std::map<std::string, std::string> columns;
    for (const DemoRow& column : db.query("select name from pragma_table_info(?1)", {table}))
        columns[gameResultLowerAscii(column.at("name"))] = column.at("name");
    return columns;
}

// Inserts the values whose column the table has, in the order given.
void insertGameResultRow(const DemoDatabase& db, const std::string& table,
                         const std::vector<std::pair<std::string, std::string>>& values)
{
    const auto columns = gameResultColumns(db, table);
    std::string names, marks;
    std::vector<std::string> params;
    for (const auto& [name, value] : values) {
        const auto column = columns.find(gameResultLowerAscii(name));
        if (column == columns.end())
            continue;
        params.push_back(value);
        names += (names.empty() ? "\"" : ", \"") + column->second + "\"";
        marks += (marks.empty() ? "?" : ", ?") + std::to_string(params.size());
    }
    if (!params.empty())
        db.query("insert into " + table + " (" + names + ") values (" + marks + ")", params);
}

struct GameResultAthlete {
    std::string id, idCard, error;
};

// The athlete of the cell: the id after the last "|", else the one athlete of that name.
GameResultAthlete gameResultAthlete(const DemoDatabase& db, const std::string& org, const std::string& cell)
{
    const std::size_t bar = cell.rfind('|');
    const std::string key = bar == std::string::npos ? cell : cell.substr(bar + 1);
    const char* column = bar == std::string::npos ? "fXM" : "fGlid";
    const auto rows = db.query(std::string("select fGlid, ifnull(IDCardNo, '') as IDCardNo from tbAthlete_Info "
                                           "where OrgID = ?1 and ") + column + " = ?2",
                               {org, key});
    if (rows.empty())
        return {{}, {}, "未找到运动员：" + cell};
    if (rows.size() > 1)
        return {{}, {}, "有多名同名运动员，请按“姓名|编号”输入：" + cell};
    return {rows.front().at("fGlid"), rows.front().at("IDCardNo"), {}};
}

// The staff ids of the coaches the cell names (";", "；", ",", "，", "、" or blanks
// between them); a name the organisation has no coach of is left out.
std::vector<std::string> gameResultCoachIds(const DemoDatabase& db, const std::string& org, std::string cell)
{
    for (const char* separator : {"；", "，", "、", ",", " "})
        for (std::size_t at = cell.find(separator); at != std::string::npos; at = cell.find(separator, at))
            cell.replace(at, std::char_traits<char>::length(separator), ";");
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= cell.size()) {
        const std::size_t end = std::min(cell.find(';', start), cell.size());
        const std::string name = cell.substr(start, end - start);
        if (!name.empty())
            for (const DemoRow& r : db.query("select StaffID from Info_Staff where OrgID = ?1 and StaffType = 23 "
                                             "and Name = ?2",
                                             {org, name}))
                ids.push_back(r.at("StaffID"));
        start = end + 1;
    }
    return ids;
}

// The year a result is filed under: the date's own, else this year.
std::string gameResultYear(const std::string& date)
{
    const bool year = date.size() >= 4 && std::isdigit(static_cast<unsigned char>(date[0]))
                      && std::isdigit(static_cast<unsigned char>(date[1]))
                      && std::isdigit(static_cast<unsigned char>(date[2]))
                      && std::isdigit(static_cast<unsigned char>(date[3]));
    return year ? date.substr(0, 4) : demoToday().substr(0, 4);
}

Reply gameNew(const std::string& database, const RecordedRequest& req)
{
    const DemoDatabase db(database, true);
    const std::string org = req.value("orgid"), school = req.value("schoolid");
    if (req.value("athleteid").empty())
        return Reply::error(-1, "运动员不能为空！");
    if (req.value("gamename").empty())
        return Reply::error(-1, "赛事名称不能为空！");
    const GameResultAthlete athlete = gameResultAthlete(db, org, req.value("athleteid"));
    if (!athlete.error.empty())
        return Reply::error(-1, athlete.error);
    const bool platform = req.value("datatype") == "1";
    const std::string table = platform ? "IRS_GameResult_Athlete" : "School_Result_Game";
    const char* key = platform ? "ResultID" : "id";
    std::string id;
    if (gameResultColumns(db, table).count(gameResultLowerAscii(key))) {
        const auto next = db.query(std::string("select coalesce(max(\"") + key + "\"), 0) + 1 as n from " + table, {});
        id = next.empty() ? "1" : next.front().at("n");
    }
    std::string team;
    if (!platform) {
        const auto teams = db.query("select TeamID from School_Info_Team where SchoolID = ?1 and TeamName = ?2",
                                    {school, req.value("sportname")});
        if (!teams.empty())
            team = teams.front().at("TeamID");
    }
    const std::string date = req.value("gamedate");
    std::vector<std::pair<std::string, std::string>> values = {
        {"OrgID", org},
        {"SchoolID", school},
        {"AthleteID", athlete.id},
        {key, id},
        {"Type", "0"},
        {"EnrollYear", gameResultYear(date)},
        {"gameClass", req.value("gameclass")},
        {"gameName", req.value("gamename")},
        {"gameAddr", req.value("gameaddress")},
        {"gameDate", date},
        {"GameGroup", req.value("groupname")},
        {"EventName", req.value("eventname")},
        {"gameResult", req.value("result")},
        {"gameRank", req.value("place")},
        {"RecordType", req.value("recordtype")},
        {"Remark", req.value("remark")},
        {"Gender", req.value("gender")},
        {"Coach", req.value("coach")},
        {"IDCardNo", athlete.idCard},
    };
    values.emplace_back(platform ? "SportName" : "TeamID", platform ? req.value("sportname") : team);
    insertGameResultRow(db, table, values);
    if (id.empty())
        return Reply();
    for (const std::string& staff : gameResultCoachIds(db, org, req.value("coach"))) {
        if (platform)
            insertGameResultRow(db, "IRS_GameResult_Athlete_Coach", {{"OrgID", org}, {"ResultID", id}, {"StaffID", staff}});
        else
            insertGameResultRow(db, "School_Result_Game_Master", {{"SchoolID", school}, {"id", id}, {"masterID", staff}});
    }
    return Reply();
}

}  // namespace

bool athleteBatchAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    if (req.value("functitle") != "gamenew")
        return false;
    const std::string kind = req.value("datatype");
    if (kind != "1" && kind != "0")
        return false;
    out = gameNew(database, req);
    return true;
}

}  // namespace devserver
