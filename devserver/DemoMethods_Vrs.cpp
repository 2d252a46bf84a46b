// Demo answers of the on-site results interface (Interface_VRS_Info_Func and
// Interface_VRS_Arrange_Func): the schedule and its lists from the demo
// database, the result documents known by file name, and every write, whose
// Base64 row data is decoded and checked before it is accepted.
#include "DemoMethods.h"

#include "DemoConnections.h"
#include "DemoReplies.h"
#include "DevServer.h"
#include "DevServer_Private.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Runs one statement with bound text parameters; the rows (keys in lower
// case) go into rows when given. False when the database cannot be used.
bool runStatement(const std::string& database, const std::string& sql, const Params& params, JsonValue* rows)
{
    // The lease is declared before the statement's owner, so on leaving the function the statement
    // is finalised first and the connection given up after it.
    const ConnectionLease db(database, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3* const raw = db.get();
    if (!raw)
        return false;
    sqlite3_stmt* statement = nullptr;
    // Preparing also fails when a table or column is missing, so false covers a database without
    // the expected schema.
    if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return false;
    // Finalises the statement on each way out from here.
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owned(statement, &sqlite3_finalize);
    // SQLite counts parameters from 1, so params[0] is ?1. A number used several times in the SQL
    // is still one parameter and needs one value. SQLITE_TRANSIENT makes SQLite copy the text, so
    // it need not outlive the call.
    for (std::size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(statement, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        // Without a target the rows are stepped over, and the statement still runs to its end.
        if (!rows)
            continue;
        JsonValue row = JsonValue::object();
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            // SQL NULL comes back as a null pointer and is turned into an empty text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            // The key is the column's name in the result, so the lower-case aliases in the queries
            // are the reply's keys and must be kept.
            row.add(sqlite3_column_name(statement, c), JsonValue::string(std::string(text ? text : "")));
        }
        rows->append(std::move(row));
    }
    // Any end other than SQLITE_DONE, such as a busy database, counts as failure; rows read until
    // then remain in the array.
    return rc == SQLITE_DONE;
}

// The success flag is dropped: a query that cannot run gives an empty array, just like one that
// finds nothing. Callers thus see a missing table as "no rows".
JsonValue selectRows(const std::string& database, const std::string& sql, const Params& params)
{
    JsonValue rows = JsonValue::array();
    runStatement(database, sql, params, &rows);
    return rows;
}

Reply oneRow(std::initializer_list<std::pair<const char*, std::string>> pairs)
{
    return rowsOf(pairs);
}

// The rows of a write: the Base64 text of a JSON array of row objects, empty
// for no rows. Anything else is refused, as the server does.
bool decodeRows(const std::string& base64, JsonValue& rows, std::string& failure)
{
    // Starts as an empty array, so rows is valid JSON after a refusal as well.
    rows = JsonValue::array();
    if (base64.empty())
        return true;
    const auto text = detail::base64Decode(base64);
    if (!text) {
        failure = "数据不是有效的Base64文本！";
        return false;
    }
    auto parsed = JsonValue::parse(std::string_view(*text));
    if (!parsed || !parsed->isArray()) {
        failure = "数据格式错误！";
        return false;
    }
    // One element that is not an object refuses the whole write; [{}, 1] is not accepted as one
    // row.
    for (std::size_t i = 0; i < parsed->size(); ++i) {
        if (!parsed->at(i).isObject()) {
            failure = "数据格式错误！";
            return false;
        }
    }
    // Assigned only after all checks, so the caller does not see half-checked rows.
    rows = std::move(*parsed);
    return true;
}

// A write of rows: accepted with the number of rows it held.
Reply rowsWrite(const RecordedRequest& req, const char* dataKey)
{
    // The rows are decoded just to be checked and counted; none is stored. The Base64 of [{},{}]
    // answers rowcounts "2", an empty text "0".
    JsonValue rows;
    std::string failure;
    if (!decodeRows(req.value(dataKey), rows, failure))
        return Reply::error(-1, failure);
    return oneRow({{"rowcounts", std::to_string(rows.size())}});
}

// Nearly all queries below filter by these two values, so registerVrsMethods tests them before it
// looks at the title.
bool sessionBound(const RecordedRequest& req)
{
    return !req.value("orgid").empty() && !req.value("gameid").empty();
}

void put(JsonValue& row, const char* key, const std::string& value)
{
    row.add(key, JsonValue::string(value));
}

// Compares as text, which follows the clock only for times with two-digit hours. "09:30" gives 1,
// "12:00" already 2 and "18:00" 3; an empty time sorts first and gives 1.
std::string matchSession(const std::string& startTime)
{
    if (startTime < "12:00")
        return "1";
    return startTime < "18:00" ? "2" : "3";
}

// Everything but "1" and "2" is named as evening, which fits the three values matchSession
// returns.
std::string sessionName(const std::string& session)
{
    return session == "1" ? "上午" : session == "2" ? "下午" : "晚上";
}

// The left joins keep a schedule whose event or group is not entered; its event name is then the
// event id and the group fields are empty. The group is reached through the event's GroupID. An
// empty ?3 switches the sport filter off. The order by date and time is needed by
// arrangeSchedulesList, which numbers matches by comparing neighbouring rows.
const char* kScheduleSql =
    "select a.Arrange_No as scheduleid, a.GameDate as gamedate, a.StartTime as starttime, a.SportID as sportid, "
    "a.EventID as eventid, ifnull(e.EventName, a.EventID) as eventname, ifnull(e.EventClassNo, '') as eventclass, "
    "ifnull(e.EventTypeNo, '') as eventtype, ifnull(g.GroupID, '') as groupid, ifnull(g.GroupName, '') as groupname, "
    "ifnull(g.Gender, '') as gender, a.Round as round, a.Matchno as matchno, a.ResultFlag as resultstatus "
    "from IRS_Arrange_Event a "
    "left join Info_Game_Sport_Events e on e.OrgID = a.OrgID and e.GameID = a.GameID and e.SportID = a.SportID "
    "and e.EventID = a.EventID "
    "left join Info_Game_Sport_Groups g on g.OrgID = e.OrgID and g.GameID = e.GameID and g.SportID = e.SportID "
    "and g.GroupID = e.GroupID "
    "where a.OrgID = ?1 and a.GameID = ?2 and (?3 = '' or a.SportID = ?3) "
    "order by a.GameDate, a.StartTime, a.Arrange_No";

// Numbers the matches while walking through the sorted schedule; a match is one date together with
// one session. arrangeMatchesList builds on the rows made here.
Reply arrangeSchedulesList(const std::string& database, const RecordedRequest& req)
{
    const JsonValue items = selectRows(database, kScheduleSql, {req.value("orgid"), req.value("gameid"), req.value("sportid")});
    JsonValue rows = JsonValue::array();
    std::string lastMatch;
    int matchId = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const JsonValue& item = items.at(i);
        // A key the row does not have reads as an empty text.
        auto text = [&](const char* key) { return item.find(key) ? item.find(key)->valueText() : std::string(); };
        const std::string session = matchSession(text("starttime"));
        const std::string match = text("gamedate") + sessionName(session);
        // A change of date or session starts the next match. Starts on one day at 09:00, 10:00 and
        // 14:00 and on the next at 09:00 get the matchids 1, 1, 2 and 3.
        if (match != lastMatch) {
            lastMatch = match;
            ++matchId;
        }
        // Skipped only after the numbering, so a match keeps its number when the list is narrowed
        // to it. The sport filter works earlier, in the SQL, so the numbers count within the
        // chosen sport.
        if (!req.value("match").empty() && req.value("match") != std::to_string(matchId))
            continue;
        JsonValue row = JsonValue::object();
        put(row, "scheduleid", text("scheduleid"));
        put(row, "matchid", std::to_string(matchId));
        put(row, "matchname", match);
        put(row, "session", session);
        for (const char* key : {"gamedate", "starttime"})
            put(row, key, text(key));
        put(row, "venue", "示范市体育中心");
        for (const char* key : {"sportid", "eventid", "eventname"})
            put(row, key, text(key));
        // Group, event and round are joined without separators; missing parts simply drop out.
        put(row, "eventtitle", text("groupname") + text("eventname") + text("round"));
        for (const char* key : {"eventclass", "eventtype", "groupid", "groupname", "gender", "round"})
            put(row, key, text(key));
        // The final is round 2 and any other round 1, whatever its text.
        put(row, "roundno", text("round") == "决赛" ? "2" : "1");
        put(row, "heatcounts", "1");
        // Event type "2" sets the distance flag; the height flag is fixed at 0.
        const bool distance = text("eventtype") == "2";
        put(row, "isheight", "0");
        put(row, "isdistance", distance ? "1" : "0");
        put(row, "arrangestatus", "1");
        put(row, "resultstatus", text("resultstatus"));
        // Fixed at 0, since the publish commands in arrangeTitles change nothing; statusRow
        // answers the same values.
        for (const char* key : {"arrangepublished", "startlistpublished", "resultpublished", "resultlistpublished",
                                "rankpublished", "ranklistpublished"})
            put(row, key, "0");
        rows.append(std::move(row));
    }
    return listReply(std::move(rows));
}

// Built from the schedule's rows rather than by a query of its own, so the request's sport and
// match filters apply here too and the division into matches is the same.
Reply arrangeMatchesList(const std::string& database, const RecordedRequest& req)
{
    const Reply schedule = arrangeSchedulesList(database, req);
    JsonValue rows = JsonValue::array();
    std::string last;
    // Refers into schedule, which must therefore live until the loop ends. The dereference needs
    // listReply to have set data, also for an empty schedule.
    const JsonValue& items = *schedule.data;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const JsonValue& item = items.at(i);
        // The keys read in this loop are put into each row by arrangeSchedulesList, so find is
        // used without a null test. Renaming one there would break this code.
        const std::string matchId = item.find("matchid")->valueText();
        // Rows of one match are neighbours, so comparing with the last number is enough to list
        // each match once, with the date of its first schedule.
        if (matchId == last)
            continue;
        last = matchId;
        JsonValue row = JsonValue::object();
        put(row, "matchname", item.find("matchname")->valueText());
        put(row, "venue", item.find("venue")->valueText());
        put(row, "gamedate", item.find("gamedate")->valueText());
        put(row, "matchsession", item.find("session")->valueText());
        rows.append(std::move(row));
    }
    return listReply(std::move(rows));
}

bool scheduleExists(const std::string& database, const RecordedRequest& req)
{
    return !selectRows(database,
                       "select Arrange_No from IRS_Arrange_Event where OrgID = ?1 and GameID = ?2 and Arrange_No = ?3",
                       {req.value("orgid"), req.value("gameid"), req.value("scheduleid")})
                .empty();
}

Reply deleteSchedule(const std::string& database, const RecordedRequest& req)
{
    // Tested beforehand because a delete that matches no row is no error in SQLite and would look
    // like success.
    if (!scheduleExists(database, req))
        return Reply::error(-1, "日程不存在！");
    runStatement(database, "delete from IRS_Arrange_Event where OrgID = ?1 and GameID = ?2 and Arrange_No = ?3",
                 {req.value("orgid"), req.value("gameid"), req.value("scheduleid")}, nullptr);
    return Reply();
}

Reply setMatchResult(const std::string& database, const RecordedRequest& req)
{
    if (!scheduleExists(database, req))
        return Reply::error(-1, "日程不存在！");
    // The result is ?4 although it comes first in the SQL; the numbers tie the values to their
    // places, so ?1 to ?3 stay the same as in the delete.
    runStatement(database,
                 "update IRS_Arrange_Event set MatchResult = ?4 where OrgID = ?1 and GameID = ?2 and Arrange_No = ?3",
                 {req.value("orgid"), req.value("gameid"), req.value("scheduleid"), req.value("result")}, nullptr);
    return Reply();
}

// The name is matched exactly within the organisation and game; an unknown name gives an empty
// list and not an error.
JsonValue resultFile(const std::string& database, const RecordedRequest& req)
{
    return selectRows(database,
                      "select ScheduleID as scheduleid, DocType as doctype, SportID as sportid, DocStatus as docstatus "
                      "from VRS_Result_Files where OrgID = ?1 and GameID = ?2 and FileName = ?3",
                      {req.value("orgid"), req.value("gameid"), req.value("filename")});
}

Reply uploadResultFile(const RecordedRequest& req)
{
    // The document travels in bodyExtra, beside the named values; a missing one is treated as
    // empty.
    const std::string content = req.bodyExtra.value_or("");
    // A file name without content is refused, while a request with neither passes. The content is
    // only checked to be Base64 and is not kept.
    if (!req.value("filename").empty() && content.empty())
        return Reply::error(-1, "没有文档内容！");
    if (!content.empty() && !detail::base64Decode(content))
        return Reply::error(-1, "文档内容不是有效的Base64文本！");
    return Reply();
}

// Empty both for an unknown organisation and for one without an address; the report address then
// starts directly with /reports/.
std::string webAddress(const std::string& database, const std::string& orgId)
{
    const JsonValue rows = selectRows(database, "select ifnull(Info_Web_Address, '') as web from Info_Org where OrgID = ?1", {orgId});
    return rows.empty() ? std::string() : rows.at(0).find("web")->valueText();
}

Reply reportAddress(const std::string& database, const RecordedRequest& req)
{
    // The address is put together from the request alone, with no look at whether such a document
    // exists. Game 5, schedule 12 and functype 3 give /reports/5/12-3.pdf behind the
    // organisation's address.
    return oneRow({{"docurl", webAddress(database, req.value("orgid")) + "/reports/" + req.value("gameid") + "/"
                                  + req.value("scheduleid") + "-" + req.value("functype") + ".pdf"}});
}

Reply staffTypeJudgePower(const std::string& database, const RecordedRequest& req)
{
    const JsonValue rows = selectRows(database, "select StaffType as stafftype from Info_Staff where OrgID = ?1 and StaffID = ?2",
                                      {req.value("orgid"), req.value("mstaffid")});
    // An unknown staff member gets power 0, while a known one gets at least 1.
    if (rows.empty())
        return oneRow({{"jusgepower", "0"}});
    const std::string type = rows.at(0).find("stafftype")->valueText();
    // Type 22 gives 9, type 27 gives 6 and any other type 1. The key is spelled this way in both
    // replies and must stay the same in the two.
    return oneRow({{"jusgepower", type == "22" ? "9" : type == "27" ? "6" : "1"}});
}

Reply groupNames(const std::string& database, const RecordedRequest& req)
{
    // The sport must be given, as an empty one matches only rows with an empty SportID; an empty
    // gender takes in all. A name used for several genders is listed once when the selected rows
    // do not differ.
    return listReply(selectRows(database,
                                "select distinct GroupName as groupname from Info_Game_Sport_Groups where OrgID = ?1 "
                                "and GameID = ?2 and SportID = ?3 and (?4 = '' or Gender = ?4) order by GroupShowOrder",
                                {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("gender")}));
}

Reply eventNames(const std::string& database, const RecordedRequest& req)
{
    // The group is joined for the gender and group name filters, both off when empty. As an inner
    // join it also leaves out events without an entered group, unlike the schedule's query.
    return listReply(selectRows(database,
                                "select distinct e.EventName as eventname from Info_Game_Sport_Events e "
                                "join Info_Game_Sport_Groups g on g.OrgID = e.OrgID and g.GameID = e.GameID "
                                "and g.SportID = e.SportID and g.GroupID = e.GroupID where e.OrgID = ?1 and e.GameID = ?2 "
                                "and e.SportID = ?3 and (?4 = '' or g.Gender = ?4) and (?5 = '' or g.GroupName = ?5)",
                                {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("gender"),
                                 req.value("groupname")}));
}

Reply statusRow()
{
    return oneRow({{"arrangepublished", "0"}, {"startlistpublished", "0"}, {"resultpublished", "0"},
                   {"resultlistpublished", "0"}, {"rankpublished", "0"}, {"ranklistpublished", "0"}});
}

// The sub-commands both methods answer alike: the row writes.
void addRowWrites(TitleAnswers& titles)
{
    // The title only selects the answer: these share one check and store nothing, so adding a row
    // write of this kind takes just its name here.
    for (const char* title : {"add_schedule_data", "add_athleteinfo_data", "entry_delete_data",
                              "athleteinfo_schoolgrade_data", "athleteinfo_position_data", "add_resultlist_data",
                              "add_startlist_data", "add_recordlist_data"})
        titles[title] = [](const RecordedRequest& req) { return rowsWrite(req, "resultdata"); };
    // Kept apart from the loop because its rows arrive under rankdata instead of resultdata.
    titles["add_ranklist_data"] = [](const RecordedRequest& req) { return rowsWrite(req, "rankdata"); };
}

TitleAnswers infoTitles(const std::string& database)
{
    TitleAnswers titles;
    addRowWrites(titles);
    // The path is captured by value, here and below, because the answers are called long after the
    // reference passed to this function has ended.
    titles["prepare_result_filename"] = [database](const RecordedRequest& req) {
        JsonValue rows = resultFile(database, req);
        return listReply(std::move(rows));
    };
    // Copies the entry made just above, so it has to come after it; both titles run the same
    // look-up.
    titles["check_result_filename"] = titles["prepare_result_filename"];
    titles["upload_result_file"] = [](const RecordedRequest& req) { return uploadResultFile(req); };
    titles["delete_vrs_schedule"] = [database](const RecordedRequest& req) { return deleteSchedule(database, req); };
    titles["set_match_result"] = [database](const RecordedRequest& req) { return setMatchResult(database, req); };
    addResultIrsTitles(titles, database);
    return titles;
}

TitleAnswers arrangeTitles(const std::string& database)
{
    TitleAnswers titles;
    addRowWrites(titles);
    // Row writes that only the arrange method accepts, checked and counted like the shared ones.
    for (const char* title : {"add_result_heat", "add_check_heat", "add_result_heat_laps", "add_result_height",
                              "add_result_distance", "modify_startlist_lane", "add_qualify_Plan_data"})
        titles[title] = [](const RecordedRequest& req) { return rowsWrite(req, "resultdata"); };
    // Accepted without any effect: neither the request nor the database is looked at, so a later
    // get_schedule_status still reports everything as unpublished.
    for (const char* title : {"add_arrange_event", "create_startlist_lane", "create_result_height", "set_wind_heat",
                              "sum_result_round", "publish_event_startlist", "publish_undo_startlist",
                              "publish_event_resultlist", "publish_undo_resultlist", "publish_event_ranklist",
                              "publish_undo_ranklist", "publish_undo_game_report"})
        titles[title] = [](const RecordedRequest&) { return Reply(); };
    // Lists the demo holds no rows for answer an empty list.
    for (const char* title : {"get_plan_list_track", "get_event_startlist", "get_event_startlist_arrange",
                              "get_event_checklist", "get_event_startlist_height", "get_event_startlist_distance",
                              "get_event_resultlist_lap", "get_allround_resultlist", "get_event_resultlist",
                              "get_event_ranklist", "get_event_entrylist"})
        titles[title] = [](const RecordedRequest&) { return listReply(JsonValue::array()); };
    // The same removal as delete_vrs_schedule of the info method, including the error for an
    // unknown schedule.
    titles["delete_arrange_event"] = [database](const RecordedRequest& req) { return deleteSchedule(database, req); };
    titles["get_matches_list"] = [database](const RecordedRequest& req) { return arrangeMatchesList(database, req); };
    titles["get_schedules_list"] = [database](const RecordedRequest& req) { return arrangeSchedulesList(database, req); };
    titles["get_schedule_status"] = [](const RecordedRequest&) { return statusRow(); };
    titles["get_judge_power"] = [database](const RecordedRequest& req) { return staffTypeJudgePower(database, req); };
    titles["get_sport_groupnames"] = [database](const RecordedRequest& req) { return groupNames(database, req); };
    titles["get_sport_eventnames"] = [database](const RecordedRequest& req) { return eventNames(database, req); };
    titles["publish_game_report"] = [database](const RecordedRequest& req) { return reportAddress(database, req); };
    // Asking for a published report gives the same address as publishing it, since no state is
    // kept between the two. The entry copied must already be set.
    titles["get_published_report"] = titles["publish_game_report"];
    addOnsiteTitles(titles, database);
    return titles;
}

}  // namespace

void registerVrsMethods(Server& server)
{
    registerOnsiteFiles(server);
    // The path is read once, at registration; a later change of the configuration does not reach
    // these answers.
    const std::string database = server.config().sqliteDatabase;
    TitleAnswers info = infoTitles(database);
    TitleAnswers arrange = arrangeTitles(database);
    // Has to run before the tables are moved into the list below, because the handlers keep the
    // tables as they are at that point.
    addReportTitles(info, arrange, database);
    // Both pairs must have the same type for the list to be deduced. Its elements are const, so
    // the tables are moved in here but can only be copied out again.
    const auto methods = {std::make_pair("Interface_VRS_Info_Func", std::move(info)),
                          std::make_pair("Interface_VRS_Arrange_Func", std::move(arrange))};
    for (const auto& [method, titles] : methods) {
        // The list ends with this function, so each handler captures its own copy of its table.
        server.handle(Role::Org, method, [titles](const RecordedRequest& req) {
            // Stands before the choice of the title, so commands with a fixed answer are also
            // refused without an organisation and a game.
            if (!sessionBound(req))
                return Reply::error(-1, "赛事未设置！");
            return answerByTitle(titles, req);
        });
    }
}

}  // namespace devserver
