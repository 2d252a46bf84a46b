// Interface_Entry_Function "entrytotal_delegation" for one delegation (or
// "9", the totals): head counts counted from the data set's entry tables.
#include "DemoMethods.h"
#include "DemoReplies.h"
#include "DevServer.h"

#include <string>
#include <vector>

namespace devserver {

namespace {

// The data set's athlete details and staff tables, from a closed set of names.
std::string unitTotalsAthleteTable(const std::string& testMode)
{
    if (testMode == "0")
        return "Entry_Game_AthleteInfo";
    if (testMode == "8")
        return "VRS_Entry_Game_AthleteInfo";
    if (testMode == "9")
        return "Entry_Game_AthleteInfo_IRS";
    return "Entry_Game_AthleteInfo_Test";
}

std::string unitTotalsEventTable(const std::string& testMode)
{
    if (testMode == "0")
        return "Entry_Game_Event_Athletes";
    if (testMode == "8")
        return "VRS_Entry_Game_Event_Athletes";
    if (testMode == "9")
        return "Entry_Game_Event_Athletes_IRS";
    return "Entry_Game_Event_Athletes_Test";
}

// The staff table has no on-site form.
std::string unitTotalsStaffTable(const std::string& testMode)
{
    if (testMode == "0")
        return "Entry_Game_Staff";
    if (testMode == "9")
        return "Entry_Game_Staff_IRS";
    return "Entry_Game_Staff_Test";
}

// "total|men|women" of the first row's Total, Men and Women.
std::string unitTotalsText(const std::vector<DemoRow>& rows)
{
    if (rows.empty())
        return "0|0|0";
    return std::to_string(number(at(rows[0], "Total"))) + "|" + std::to_string(number(at(rows[0], "Men"))) + "|" +
           std::to_string(number(at(rows[0], "Women")));
}

const char* const kUnitTotalsGenderSums =
    "count(*) as Total, sum(case when Gender in ('男', 'M', 'm') then 1 else 0 end) as Men, "
    "sum(case when Gender in ('女', 'F', 'f') then 1 else 0 end) as Women";

}  // namespace

Reply delegationEntryTotals(const std::string& database, const RecordedRequest& req)
{
    const std::string mode = req.value("testmode");
    const std::string athletes = unitTotalsAthleteTable(mode);
    const std::string staff = unitTotalsStaffTable(mode);
    const std::string events = unitTotalsEventTable(mode);
    const std::string delegationId = req.value("delegationid");
    const bool totals = delegationId == "9";
    // ?4 is the delegation; the totals row takes every delegation.
    const std::string delegationClause = totals ? "" : " and DelegationID = ?4";
    const Params key{req.value("orgid"), req.value("gameid"), req.value("sportid"), delegationId};
    const DemoDatabase db(database);

    const auto named = db.query("select trim(DelegationName) as Name from Info_Game_Delegations where OrgID = ?1 and "
                                "GameID = ?2 and DelegationID = ?4",
                                key);
    if (!totals && named.empty())
        return Reply::error(-1, "代表队不存在！");
    auto staffOf = [&](const std::string& types) {
        return unitTotalsText(db.query(std::string("select ") + kUnitTotalsGenderSums + " from " + staff
                                           + " where OrgID = ?1 and GameID = ?2 and SportID = ?3" + delegationClause
                                           + " and StaffType in (" + types + ")",
                                       key));
    };
    JsonValue counts = JsonValue::object();
    counts.add("领队", JsonValue::string(staffOf("1,5,6")));
    counts.add("教练", JsonValue::string(staffOf("2,7,8")));
    counts.add("其他人员", JsonValue::string(staffOf("3,4,9,10,14,15,16,17")));
    counts.add("工作人员", JsonValue::string(staffOf("1,2,3,4,5,6,7,8,9,10,14,15,16,17")));

    // Athletes count once they are entered in an event of the same data set.
    // One read of the unit's entered athletes with their groups serves the
    // total and every group; the events are read for the unit's athletes
    // only, not the whole sport's entries once a figure.
    const std::string unitAthletes = "select y.AthleteID from " + athletes
                                     + " y where y.OrgID = ?1 and y.GameID = ?2 and y.SportID = ?3"
                                     + (totals ? "" : " and y.DelegationID = ?4");
    const auto entered = db.query(
        "select a.Gender as Gender, g.GroupName is not null as Grouped, trim(g.GroupName) as GroupName from "
            + athletes
            + " a left outer join Info_Game_Sport_Groups g on g.OrgID = a.OrgID and g.GameID = a.GameID and "
              "g.SportID = a.SportID and g.GroupID = a.GroupID where a.OrgID = ?1 and a.GameID = ?2 and "
              "a.SportID = ?3"
            + (totals ? "" : " and a.DelegationID = ?4") + " and a.AthleteID in (select x.AthleteID from " + events
            + " x where x.OrgID = ?1 and x.GameID = ?2 and x.SportID = ?3 and x.AthleteID in (" + unitAthletes + "))",
        key);
    // As the SQL sums count them: exact texts, an unset gender neither.
    auto athletesText = [&](const std::string* group) {
        int total = 0, men = 0, women = 0;
        for (const DemoRow& row : entered) {
            if (group && (at(row, "Grouped") != "1" || at(row, "GroupName") != *group))
                continue;
            const std::string& gender = at(row, "Gender");
            ++total;
            men += gender == "男" || gender == "M" || gender == "m";
            women += gender == "女" || gender == "F" || gender == "f";
        }
        return std::to_string(total) + "|" + std::to_string(men) + "|" + std::to_string(women);
    };
    counts.add("运动员总数", JsonValue::string(athletesText(nullptr)));

    const std::string prefix = totals ? std::string() : at(named.at(0), "Name");
    const auto groups = db.query("select trim(GroupName) as GroupName from Info_Game_Sport_Groups where OrgID = ?1 "
                                 "and GameID = ?2 and SportID = ?3 group by GroupName",
                                 key);
    for (const DemoRow& group : groups) {
        const std::string name = at(group, "GroupName");
        counts.add(prefix + name, JsonValue::string(athletesText(&name)));
    }
    JsonValue rows = JsonValue::array();
    rows.append(std::move(counts));
    return listReply(std::move(rows));
}

}  // namespace devserver
