// The team plans of the athlete page: the list of a school's plans of one
// type and sport, the save (a new plan or a changed one) and the delete, and
// the year's planned games the result and line-up entries offer. Every value
// the client sends is bound.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace devserver {

namespace {

// "" or digits only: the server's check of the three counts.
bool planCountText(const std::string& text)
{
    // An empty text passes because all_of holds on an empty range, so a count left blank is
    // accepted; "12" passes too, while "-3" and "1.5" fail. The lambda takes unsigned char because
    // isdigit is undefined for negative char values, which UTF-8 bytes can be.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// "" or "yyyy-MM-dd".
bool planDateText(const std::string& text)
{
    if (text.empty())
        return true;
    // The length test has to come first: it stops the condition before text[4] and text[7] are
    // read from a shorter text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    // These are the positions around the two dashes. Once all eight are digits, the substrings
    // read as month and day below are plain two-digit numbers.
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    const int month = number(text.substr(5, 2)), day = number(text.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Both dates blank give an empty text; one blank date keeps the separator, so a start of
// 2024-03-01 with no end reads "2024-03-01 至 ".
std::string planPeriod(const DemoRow& r)
{
    const std::string start = at(r, "StartDate"), end = at(r, "EndDate");
    if (start.empty() && end.empty())
        return {};
    return start + " 至 " + end;
}

std::string planCounts(const DemoRow& r)
{
    std::string out;
    // The first element spells out std::pair so that the type of the whole list can be deduced;
    // the bare braces after it rely on that. With Counts1 "12", Counts2 blank and Counts3 "3" the
    // result is "运动员12人 工作人员3人": the blank count is skipped, and the space goes in only once
    // something stands before it.
    for (const auto& [column, word] : {std::pair{"Counts1", "运动员"}, {"Counts2", "教练"}, {"Counts3", "工作人员"}}) {
        const std::string count = at(r, column);
        if (count.empty())
            continue;
        if (!out.empty())
            out += " ";
        out += std::string(word) + count + "人";
    }
    return out;
}

// The row's two display texts, as the server composes them by the plan type.
std::pair<std::string, std::string> planTexts(const DemoRow& r)
{
    const std::string type = at(r, "PlanType");
    // Only an exact "0" reads as unfinished; an empty or any other value shows as finished.
    const std::string state = at(r, "IsFinished") == "0" ? "【未完成】" : "【已完成】";
    const std::string head = at(r, "PlanYear") + "年 ";
    // Type 2 is titled by its game, with the class in full-width brackets when there is one: year
    // 2024, game G and class C give "2024年 G（C）". The team and the address go to the details line
    // instead.
    if (type == "2")
        return {head + at(r, "GameName") + (at(r, "GameClass").empty() ? "" : "（" + at(r, "GameClass") + "）"),
                joinedLine({at(r, "TeamName"), at(r, "Address"), planPeriod(r), planCounts(r), at(r, "Remark"), state})};
    // This type leaves the finished state and the address out of its details, so a change of
    // IsFinished doesn't show in its texts.
    if (type == "3")
        return {head + at(r, "GameName") + " 来训",
                joinedLine({at(r, "TeamName"), planPeriod(r), planCounts(r), at(r, "Remark")})};
    // Whatever is neither "2" nor "3" ends here. For rows written by teamPlanSave that means type
    // "1", since it refuses other types.
    return {head + at(r, "TeamName") + (at(r, "Address").empty() ? "" : " 赴" + at(r, "Address")) + " 外训",
            joinedLine({planPeriod(r), planCounts(r), at(r, "Remark"), state})};
}

Reply teamPlanList(const std::string& db, const RecordedRequest& req)
{
    // The ?n numbers follow the order of params, so a new condition has to be added to both at the
    // same place.
    std::string sql = "select * from Info_School_Plans where OrgID = ?1 and SchoolID = ?2 and PlanType = ?3 "
                      "and GroupSport = ?4";
    Params params{req.value("orgid"), req.value("schoolid"), req.value("mode"), req.value("sport")};
    // The year is an optional filter. Its condition and its value are added together, as ?5 may
    // stand in the text only when a fifth value is bound.
    if (!req.value("resultyear").empty()) {
        sql += " and PlanYear = ?5";
        params.push_back(req.value("resultyear"));
    }
    JsonValue rows = JsonValue::array();
    // Newest first. StartDate can be sorted as text because saved dates are blank or yyyy-MM-dd,
    // and PlanID settles the order of plans starting on the same day.
    for (const DemoRow& r : demoQuery(db, sql + " order by PlanYear desc, StartDate desc, PlanID desc", params)) {
        const auto [title, details] = planTexts(r);
        JsonValue row = JsonValue::object();
        // Besides the two composed texts each row carries the stored fields one by one, under
        // lower-case keys.
        for (const auto& [key, value] : std::vector<std::pair<const char*, std::string>>{
                 {"title", title}, {"details", details}, {"schoolid", at(r, "SchoolID")}, {"planid", at(r, "PlanID")},
                 {"plantype", at(r, "PlanType")}, {"groupsport", at(r, "GroupSport")}, {"planyear", at(r, "PlanYear")},
                 {"teamname", at(r, "TeamName")}, {"gamename", at(r, "GameName")}, {"gameclass", at(r, "GameClass")},
                 {"address", at(r, "Address")}, {"startdate", at(r, "StartDate")}, {"enddate", at(r, "EndDate")},
                 {"counts1", at(r, "Counts1")}, {"counts2", at(r, "Counts2")}, {"counts3", at(r, "Counts3")},
                 {"remark", at(r, "Remark")}, {"isfinished", at(r, "IsFinished")}})
            row.add(key, JsonValue::string(value));
        rows.append(std::move(row));
    }
    return listReply(std::move(rows));
}

// The statement's changed rows, or -1 when it could not run.
int planChanges(const DemoDatabase& write, const char* sql, const Params& params)
{
    // changes() reports on the connection it is asked on, so both queries must go through the same
    // DemoDatabase with no other write between them. The callers compare the result with 1, so 0
    // and -1 both count as failure.
    write.query(sql, params);
    const auto rows = write.query("select changes() as n", {});
    return rows.empty() ? -1 : number(at(rows.front(), "n"));
}

// trainingid -1 inserts a plan, any other id changes that plan of the school.
Reply teamPlanSave(const std::string& db, const RecordedRequest& req)
{
    // All checks run before the database is opened for writing, so a refused request leaves the
    // table as it was.
    const std::string type = req.value("mode");
    if (type != "1" && type != "2" && type != "3")
        return Reply::error(-1, "无效的计划类型！");
    if (req.value("sport").empty())
        return Reply::error(-1, "项目(中心)不能为空！");
    for (const char* key : {"athletecounts", "coachcounts", "staffcounts"})
        if (!planCountText(req.value(key)))
            return Reply::error(-1, "人数必须填写整数！");
    const std::string start = req.value("startdate"), end = req.value("enddate");
    if (!planDateText(start) || !planDateText(end))
        return Reply::error(-1, "日期格式不正确，请按yyyy-mm-dd填写！");
    // Comparing as text is enough here because both dates have passed planDateText and have a
    // fixed width: "2024-09-30" sorts before "2024-10-01". Equal dates are allowed, for a plan of
    // one day.
    if (!start.empty() && !end.empty() && end < start)
        return Reply::error(-1, "截止日期不能早于起始日期！");
    // A plan belongs to the year it starts in.
    const std::string year = start.empty() ? demoToday().substr(0, 4) : start.substr(0, 4);
    // Only "1" marks a plan finished. Any other value stores "0", also when an existing plan is
    // changed.
    const std::string isFinished = req.value("isfinished") == "1" ? "1" : "0";
    // The order is that of ?1 to ?17 in both statements below. The plan id must stay last: the
    // insert drops it and binds the first sixteen, while the update needs it as ?17.
    const Params fields{req.value("orgid"),     req.value("schoolid"),      type,
                        year,                   req.value("sport"),         req.value("teamname"),
                        req.value("gamename"),  req.value("gameclass"),     req.value("gameaddress"),
                        start,                  end,                        req.value("athletecounts"),
                        req.value("coachcounts"), req.value("staffcounts"), req.value("remark"),
                        isFinished,             req.value("trainingid")};
    DemoDatabase write(db, true);
    if (req.value("trainingid") == "-1") {
        // The insert picks the new PlanID itself, one above the highest in the table over all
        // schools, or 1 when the table is empty.
        const int stored = planChanges(
            write,
            "insert into Info_School_Plans (OrgID, SchoolID, PlanType, PlanYear, GroupSport, TeamName, GameName, "
            "GameClass, Address, StartDate, EndDate, Counts1, Counts2, Counts3, Remark, IsFinished, PlanID) values "
            "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, "
            "(select coalesce(max(PlanID), 0) + 1 from Info_School_Plans))",
            Params(fields.begin(), fields.end() - 1));
        if (stored != 1)
            return Reply::error(-1, "保存计划失败！");
        // The new row took the highest id plus one, so, with no other insert in between, the
        // table's maximum is the id to hand back.
        const auto id = write.query("select max(PlanID) as PlanID from Info_School_Plans", {});
        return rowsOf({{"planid", id.empty() ? std::string() : at(id.front(), "PlanID")}});
    }
    // Organisation and school are part of the condition, so an id belonging to another school
    // changes nothing and ends in the refusal below. SQLite counts matched rows even when the
    // values stay the same, so saving an unchanged plan still gives 1.
    const int changed = planChanges(
        write,
        "update Info_School_Plans set PlanType = ?3, PlanYear = ?4, GroupSport = ?5, TeamName = ?6, GameName = ?7, "
        "GameClass = ?8, Address = ?9, StartDate = ?10, EndDate = ?11, Counts1 = ?12, Counts2 = ?13, Counts3 = ?14, "
        "Remark = ?15, IsFinished = ?16 where OrgID = ?1 and SchoolID = ?2 and PlanID = ?17",
        fields);
    if (changed != 1)
        return Reply::error(-1, "没有找到要修改的计划！");
    return rowsOf({{"planid", req.value("trainingid")}});
}

Reply teamPlanDelete(const std::string& db, const RecordedRequest& req)
{
    DemoDatabase write(db, true);
    // The plan's id arrives as resultid here, not as trainingid as in the save. Deleting the same
    // plan a second time matches no row and is refused.
    const int deleted = planChanges(write,
                                    "delete from Info_School_Plans where OrgID = ?1 and SchoolID = ?2 and PlanID = ?3",
                                    {req.value("orgid"), req.value("schoolid"), req.value("resultid")});
    return deleted == 1 ? Reply() : Reply::error(-1, "没有找到要删除的计划！");
}

bool planRequestHas(const RecordedRequest& req, const char* key)
{
    // The key itself is looked for, not its value, so a key sent with an empty value still counts
    // as present.
    const auto keys = req.keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

bool athleteTeamPlansAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    // False means the request is not one of these and leaves out untouched, so a caller can go on
    // to another answerer.
    if (req.method != "Interface_School_Athlete_Function")
        return false;
    const std::string title = req.value("functitle");
    // One title serves both the list and the save, and the presence of trainingid decides. An
    // empty trainingid still goes to the save, where it is not "-1" and so is treated as a change.
    if (title == "trainingplan")
        out = planRequestHas(req, "trainingid") ? teamPlanSave(database, req) : teamPlanList(database, req);
    else if (title == "deletetrainingplan")
        out = teamPlanDelete(database, req);
    else
        return false;
    return true;
}

Reply schoolPlannedGames(const std::string& database, const RecordedRequest& req)
{
    // The keys differ from those of the list above: the plan type comes as plantype and the year
    // as planyear, and the year is always part of the condition.
    std::string sql = "select GameName, GameClass, Address from Info_School_Plans where OrgID = ?1 and SchoolID = ?2 "
                      "and PlanType = ?3 and PlanYear = ?4";
    Params params{req.value("orgid"), req.value("schoolid"), req.value("plantype"), req.value("planyear")};
    // The sport is optional here, whereas teamPlanList always filters by it; a blank one gives the
    // games of all sports.
    if (!req.value("sport").empty()) {
        sql += " and GroupSport = ?5";
        params.push_back(req.value("sport"));
    }
    // Earliest start first, the reverse of the plan list. Each pair names the reply's key and then
    // the column it is filled from.
    return columnRowsOf(demoQuery(database, sql + " order by StartDate, PlanID", params),
                        {{"gamename", "GameName"}, {"gameclass", "GameClass"}, {"address", "Address"}});
}

}  // namespace devserver
