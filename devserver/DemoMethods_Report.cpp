// Demo answers of the report library's on-site sub-commands: the event of a
// schedule item for a document's header band, the report logos of a game's
// sport, and the rank list on the information interface as well, there
// also of a whole event.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <string>
#include <utility>
#include <vector>

namespace devserver {
namespace {

// The reply keys in the order the row carries them, with their columns.
const std::vector<std::pair<const char*, const char*>> kScheduleKeys = {
    {"sportenroll", "SportEnroll"},   {"isheight", "IsHeight"},       {"isdistance", "IsDistance"},
    {"needlap", "NeedLap"},           {"isrelay", "IsRelay"},         {"eventdistance", "EventDistance"},
    {"isallround", "IsAllround"},     {"eventtitle", "EventTitle"},   {"eventclass", "EventClass"},
    {"alleventtitle", "AllEventTitle"}, {"round", "Round"},           {"venue", "Venue"},
    {"gamedate", "GameDate"},         {"starttime", "StartTime"},     {"heatno", "HeatNo"},
};

Reply eventSchedule(const std::string& db, const RecordedRequest& req)
{
    // An all-round item's own title names the whole all-round event: the
    // item's event name gives way to its class ("十项全能").
    const auto rows = demoQuery(
        db,
        "select SportEnroll, IsHeight, IsDistance, NeedLap, "
        "case when EventName like '%接力%' then 1 else 0 end as IsRelay, EventDistance, IsAllround, EventTitle, "
        "EventClass, case when IsAllround = 1 and EventClass <> '' then replace(EventTitle, EventName, EventClass) "
        "else EventTitle end as AllEventTitle, Round, Venue, GameDate, StartTime, ?5 as HeatNo "
        "from VRS_Onsite_Schedule where OrgID = ?1 and GameID = ?2 + 0 and SportID = ?3 and ScheduleID = ?4 + 0",
        {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("scheduleid"), req.value("heatno")});
    if (rows.empty())
        return Reply::error(-1, "日程不存在！");
    JsonValue row = JsonValue::object();
    for (const auto& [key, column] : kScheduleKeys)
        row.add(key, JsonValue::string(at(rows.front(), column)));
    JsonValue out = JsonValue::array();
    out.append(std::move(row));
    return Reply::rows(std::move(out), 8);
}

Reply reportLogos(const std::string& db, const RecordedRequest& req)
{
    const auto rows = demoQuery(db,
                                "select LeftLogo, RightLogo from Report_Logo where OrgID = ?1 and GameID = ?2 + 0 "
                                "and SportID = ?3",
                                {req.value("orgid"), req.value("gameid"), req.value("sportid")});
    // A sport without logos answers empty texts, as the server does.
    const DemoRow none;
    const DemoRow& logos = rows.empty() ? none : rows.front();
    return rowsOf({{"leftlogo", at(logos, "LeftLogo")}, {"rightlogo", at(logos, "RightLogo")}});
}

// The combined rank notice asks for the ranks of an event with schedule id
// -1: the event's last round answers.
Reply eventRanks(const std::string& db, const RecordedRequest& req, const Handler& ranks)
{
    if (number(req.value("scheduleid")) != -1 || req.value("eventid").empty() || !req.json)
        return ranks(req);
    const auto rows = demoQuery(db,
                                "select ScheduleID from VRS_Onsite_Schedule where OrgID = ?1 and GameID = ?2 + 0 "
                                "and SportID = ?3 and EventID = ?4 order by RoundNo desc, ScheduleID desc limit 1",
                                {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("eventid")});
    if (rows.empty())
        return Reply::error(-1, "小项不存在！");
    RecordedRequest item = req;
    item.json->set("scheduleid", JsonValue::string(at(rows.front(), "ScheduleID")));
    return ranks(item);
}

}  // namespace

void addReportTitles(TitleAnswers& info, TitleAnswers& arrange, const std::string& database)
{
    arrange["get_event_schedule"] = [database](const RecordedRequest& req) { return eventSchedule(database, req); };
    arrange["get_report_logo"] = [database](const RecordedRequest& req) { return reportLogos(database, req); };
    // The report library may read the rank list through either interface.
    if (arrange.count("get_event_ranklist")) {
        const Handler ranks = arrange["get_event_ranklist"];
        info["get_event_ranklist"] = [database, ranks](const RecordedRequest& req) {
            return eventRanks(database, req, ranks);
        };
    }
}

}  // namespace devserver
