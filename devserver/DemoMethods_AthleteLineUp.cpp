// The line-ups of the athlete page: "gamenew" with datatype "9" stores a
// line-up row (type 9 of IRS_GameResult_Athlete) of the server's
// registration year. Every client text is a bound value.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <string>

namespace devserver {

namespace {

// Checks the request, resolves the athlete within the organisation and then inserts; every refusal
// before the insert leaves the table as it was.
Reply saveLineUpRow(const std::string& database, const RecordedRequest& req)
{
    const std::string org = req.value("orgid"), athleteText = req.value("athleteid");
    if (athleteText.empty())
        return Reply::error(-1, "运动员不能为空！");
    if (req.value("gamename").empty())
        return Reply::error(-1, "备战赛事不能为空！");
    // The client sends the athlete as name "|" id.
    const std::size_t bar = athleteText.rfind('|');
    // The last bar separates the id, so a name that itself contains a bar still works: "张三|1024"
    // gives "1024". A text without a bar is taken as the id.
    const std::string athlete = bar == std::string::npos ? athleteText : athleteText.substr(bar + 1);
    DemoDatabase db(database, true);
    if (db.query("select fGlid from tbAthlete_Info where OrgID = ?1 and fGlid = ?2", {org, athlete}).empty())
        return Reply::error(-1, "未找到运动员：" + athleteText);
    // Row changes on this connection so far, or -1 when the counter can't be read.
    auto changes = [&db] {
        const auto rows = db.query("select total_changes() as n", {});
        return rows.empty() ? -1 : number(at(rows.front(), "n"));
    };
    const int before = changes();
    // The aggregate select yields exactly one row even from an empty table, where ResultID becomes
    // 1. The number continues from the highest of the whole table, whatever the row's type. The
    // year is the first four characters of demoToday().
    db.query("insert into IRS_GameResult_Athlete (OrgID, SchoolID, AthleteID, ResultID, Type, EnrollYear, SportName, "
             "gameName, gameClass, gameAddr, GameGroup, EventName, gameDate, gameResult, gameRank, RecordType, Ismain, "
             "Coaches, Remark) select ?1, ?2, ?3, coalesce(max(ResultID), 0) + 1, 9, ?4, ?5, ?6, ?7, ?8, '', ?9, '', "
             "?10, '', ?11, '', ?12, ?13 from IRS_GameResult_Athlete",
             {org, req.value("schoolid"), athlete, demoToday().substr(0, 4), req.value("sportname"),
              req.value("gamename"), req.value("gameclass"), req.value("gameaddress"), req.value("eventname"),
              req.value("result"), req.value("place"), req.value("coach"), req.value("remark")});
    // Exactly one more change is required; the negative check keeps a failed first reading from
    // passing.
    if (before < 0 || changes() != before + 1)
        return Reply::error(-1, "保存备战名单失败！");
    return Reply();
}

}  // namespace

bool athleteLineUpAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    // The request's method isn't looked at. A "gamenew" with another datatype returns false with
    // out untouched.
    if (req.value("functitle") != "gamenew" || req.value("datatype") != "9")
        return false;
    out = saveLineUpRow(database, req);
    return true;
}

}  // namespace devserver
