// The competition results of the athlete page: the coach link ("setcoach").
// The result lists and their coaches are read by the client's own SQL.
#include "DemoMethods.h"

#include <algorithm>
#include <string>
#include <vector>

namespace devserver {

namespace {

// Splits at semicolons and drops empty pieces, so "A;;B;" gives A and B, and an empty text gives
// no names. Spaces around a name are kept.
std::vector<std::string> coachNamesOf(const std::string& text)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further semicolon find returns npos, which min cuts to the text's length. The
        // last piece then ends there, and start moves past the length and ends the loop.
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string name = text.substr(start, end - start);
        if (!name.empty())
            names.push_back(name);
        start = end + 1;
    }
    return names;
}

// Accepts digits only: "12" passes, while "", "-1" and "1.5" don't.
bool wholeNumberText(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The coaches of one result, replaced by the named ones: mode "1" the
// platform's store, "0" the school database's.
Reply setResultCoaches(const std::string& db, const RecordedRequest& req)
{
    const std::string org = req.value("orgid"), result = req.value("resultid"), school = req.value("schoolid");
    const bool platform = req.value("mode") == "1";
    if (!wholeNumberText(result) || (req.value("mode") != "0" && !platform))
        return Reply::error(-1, "参数不完整！");
    // Only the chosen store is asked. The platform's results are keyed by organisation and the
    // school's by school, so the same resultid can mean a different result in each.
    const bool stored = platform ? !demoQuery(db, "select ResultID from IRS_GameResult_Athlete where OrgID = ?1 and "
                                                  "ResultID = ?2",
                                              {org, result})
                                         .empty()
                                 : !demoQuery(db, "select id from School_Result_Game where SchoolID = ?1 and id = ?2",
                                              {school, result})
                                         .empty();
    if (!stored)
        return Reply::error(-1, "没有找到该成绩记录！");
    // Every name is resolved before the first delete, so one unknown coach refuses the request and
    // leaves the existing links as they were.
    std::vector<std::string> staffIds;
    for (const std::string& name : coachNamesOf(req.value("coach"))) {
        const auto staff = demoQuery(db, "select StaffID from Info_Staff where OrgID = ?1 and Name = ?2 and "
                                         "StaffType = 23 order by StaffID",
                                     {org, name});
        if (staff.empty())
            return Reply::error(-1, "没有找到教练员：" + name);
        // When several staff members share the name, the first by StaffID is linked.
        staffIds.push_back(staff.front().at("StaffID"));
    }
    // The old links go first, so the result ends up with the named coaches only. An empty coach
    // text passes the checks above and simply removes all links.
    if (platform) {
        demoQuery(db, "delete from IRS_GameResult_Athlete_Coach where OrgID = ?1 and ResultID = ?2", {org, result}, true);
        for (const std::string& staff : staffIds)
            demoQuery(db, "insert into IRS_GameResult_Athlete_Coach (OrgID, ResultID, StaffID) values (?1, ?2, ?3)",
                      {org, result, staff}, true);
    } else {
        demoQuery(db, "delete from School_Result_Game_Master where schoolid = ?1 and id = ?2", {school, result}, true);
        for (const std::string& staff : staffIds)
            demoQuery(db, "insert into School_Result_Game_Master (schoolid, id, masterid) values (?1, ?2, ?3)",
                      {school, result, staff}, true);
    }
    return Reply();
}

}  // namespace

// Method and title must both match. True means that out holds an answer, which may be an error.
bool athleteResultsAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    if (req.method != "Interface_School_Athlete_Function" || req.value("functitle") != "setcoach")
        return false;
    out = setResultCoaches(database, req);
    return true;
}

}  // namespace devserver
