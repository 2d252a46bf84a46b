// The sports school's business requests of the demo: a new request, the
// vacation it may refer to, the pending request's display and its reviews,
// and the return to training. Every write changes the demo database; the
// athlete record reads its open request back as "currentrequestid".
#include "DemoMethods.h"
#include "DemoReplies.h"

#include <set>

namespace devserver {

namespace {

// Answers the school's business requests out of School_Athlete_Request and the athlete's own
// record. The two functions outside the unnamed namespace choose by functitle: schoolRequestAnswer
// hands on to one of four workers, while schoolStatusAnswer does its single update itself. A
// request starts in state 0 through requestNew, and review then moves it from state to state,
// changing the athlete where an approval or recall calls for it. The states in pending, in
// review's from sets and in requestInfo's enable flags must agree with each other. Refusals are
// returned before the first write.
const char* typeText(int type)
{
    // The position is the stored RequestType, so new texts belong at the end, and the bound of 8
    // here and in requestNew has to grow with them.
    static const char* texts[] = {"资料修改申请", "离校申请",   "集训申请",     "集训返校申请", "集训转正申请",
                                  "输送申请",     "骨龄拍摄申请", "假期留校申请", "转项申请"};
    return type >= 0 && type <= 8 ? texts[type] : "";
}

// The review states: pending, approved, returned for review, returned for
// change, withdrawn, recalled for review.
const char* stateText(int state)
{
    static const char* texts[] = {"待审核", "审核通过", "退回重审", "退回修改", "已撤销", "追回重审"};
    return state >= 0 && state <= 5 ? texts[state] : "";
}

// These states keep a request open: it blocks another one in requestNew and may still be
// withdrawn. Approved (1) and withdrawn (4) are closed.
bool pending(int state)
{
    return state == 0 || state == 2 || state == 3 || state == 5;
}

// Anything but digits and minus signs gives the fallback, so "12a" is refused rather than read as
// 12. A lone "-" or a number too large for int passes that test, makes stoi throw and ends in the
// fallback as well.
int wholeNumber(const std::string& text, int fallback)
{
    if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos)
        return fallback;
    try {
        return std::stoi(text);
    } catch (...) {
        return fallback;
    }
}

// Deletes before inserting, so the athlete keeps one currentrequestid row however often this runs.
void storeCurrentRequest(const std::string& db, const std::string& org, const std::string& athlete,
                         const std::string& requestId)
{
    demoQuery(db, "delete from tbAthlete_Info_Extra where OrgID = ?1 and fGlid = ?2 and InfoKey = 'currentrequestid'",
              {org, athlete}, true);
    demoQuery(db, "insert into tbAthlete_Info_Extra (OrgID, fGlid, InfoKey, InfoValue) values (?1, ?2, "
                  "'currentrequestid', ?3)",
              {org, athlete, requestId}, true);
}

Reply requestNew(const std::string& db, const RecordedRequest& req)
{
    const std::string org = req.value("orgid"), athlete = req.value("athleteid");
    if (demoQuery(db, "select fGlid from tbAthlete_Info where OrgID = ?1 and fGlid = ?2", {org, athlete}).empty())
        return Reply::error(-1, "没有该运动员的资料！");
    const int type = wholeNumber(req.value("requesttype"), -1);
    if (type < 0 || type > 8)
        return Reply::error(-1, "申请类别不正确！");
    // One open request per athlete is the rule. A status that cannot be read counts as 0, which is
    // pending, and so blocks the new request too.
    for (const DemoRow& r : demoQuery(db, "select ApproveStatus from School_Athlete_Request where OrgID = ?1 and "
                                          "AthleteID = ?2",
                                      {org, athlete}))
        if (pending(wholeNumber(r.at("ApproveStatus"), 0)))
            return Reply::error(-1, "该运动员已有尚未审核完成的体校业务申请！");
    const auto staff = demoQuery(db, "select Name from Info_Staff where OrgID = ?1 and StaffID = ?2",
                                 {org, req.value("mstaffid")});
    // The request keeps the asking person's name; the userid stands in when mstaffid finds no
    // staff record.
    const std::string user = staff.empty() ? req.value("userid") : staff.front().at("Name");
    // Numbers run across all organisations: with 17 as the highest the new request is 18, and an
    // empty table gives 1.
    const auto next = demoQuery(db, "select ifnull(max(RequestID), 0) + 1 as ID from School_Athlete_Request", {});
    const std::string id = next.empty() ? "1" : next.front().at("ID");
    demoQuery(db, "insert into School_Athlete_Request (RequestID, OrgID, AthleteID, RequestType, RequestFlag, "
                  "StartTime, EndTime, RequestRemark, Remark, RequestUser, ApproveStatus, RequestTime) values "
                  "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, 0, datetime('now'))",
              {id, org, athlete, std::to_string(type), req.value("requestflag"), req.value("starttime"),
               req.value("endtime"), req.value("requestremark"), req.value("remark"), user},
              true);
    storeCurrentRequest(db, org, athlete, id);
    return Reply();
}

Reply vacationList(const std::string& db, const RecordedRequest& req)
{
    // Newest start date first with a limit of one, so earlier vacations of the school are never
    // answered.
    const auto rows = demoQuery(db, "select ID, VacationName, StartDate, EndDate from School_Info_Vacation where "
                                    "OrgID = ?1 and SchoolID = ?2 order by StartDate desc limit 1",
                                {req.value("orgid"), req.value("schoolid")});
    if (rows.empty())
        return Reply::error(-1, "该学校没有设置假期！");
    const DemoRow& r = rows.front();
    return rowsOf({{"id", r.at("ID")}, {"startdate", r.at("StartDate")}, {"enddate", r.at("EndDate")},
                   {"vacationname", r.at("VacationName")}});
}

std::vector<DemoRow> requestRow(const std::string& db, const RecordedRequest& req)
{
    return demoQuery(db, "select * from School_Athlete_Request where OrgID = ?1 and RequestID = ?2",
                     {req.value("orgid"), req.value("requestid")});
}

Reply requestInfo(const std::string& db, const RecordedRequest& req)
{
    const auto rows = requestRow(db, req);
    if (rows.empty())
        return Reply::error(-1, "没有该申请的记录！");
    const DemoRow& r = rows.front();
    // An unreadable type becomes -1 and shows an empty text; an unreadable state is treated as
    // pending review.
    const int type = wholeNumber(r.at("RequestType"), -1), state = wholeNumber(r.at("ApproveStatus"), 0);
    // A training camp keeps its place and its team in one text.
    std::string remark = r.at("RequestRemark");
    // For type 2, "A" in RequestRemark and "B" in Remark are answered as "A|B". An empty Remark
    // adds no bar.
    if (type == 2 && !r.at("Remark").empty())
        remark += "|" + r.at("Remark");
    auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    return rowsOf({{"approvetype", r.at("RequestType")}, {"approvetypetext", typeText(type)},
                   {"requestuser", r.at("RequestUser")}, {"starttime", r.at("StartTime")},
                   {"endtime", r.at("EndTime")}, {"requestflag", r.at("RequestFlag")}, {"remark", remark},
                   {"approvestatustext", stateText(state)}, {"enableapprove", flag(state == 0 || state == 2 || state == 5)},
                   {"enableapprovereturn", flag(state == 1 || state == 3)},
                   {"enableapprovecancel", flag(pending(state))}});
}

// The reviews: the states each may start from and the state it writes.
Reply review(const std::string& db, const RecordedRequest& req)
{
    struct Step {
        int state;
        std::set<int> from;
    };
    // No step starts from 4, so a withdrawn request is final. One returned for change (3) cannot
    // be approved directly: approveagain first takes it to 5, from where approveok leads to 1.
    static const std::map<std::string, Step> steps = {
        {"approveok", {1, {0, 2, 5}}},     {"approveback", {2, {0, 5}}},     {"approvefail", {3, {0, 2, 5}}},
        {"approveagain", {5, {1, 3}}},     {"requestcancel", {4, {0, 2, 3, 5}}}};
    // at throws for a title outside the table, so schoolRequestAnswer must pass on just these
    // five.
    const Step& step = steps.at(req.value("functitle"));
    const auto rows = requestRow(db, req);
    // The athlete named must be the one the request belongs to; a mismatch is answered like a
    // missing request.
    if (rows.empty() || rows.front().at("AthleteID") != req.value("athleteid"))
        return Reply::error(-1, "没有该申请的记录！");
    const DemoRow& r = rows.front();
    const int state = wholeNumber(r.at("ApproveStatus"), 0), type = wholeNumber(r.at("RequestType"), -1);
    if (!step.from.count(state))
        return Reply::error(-1, std::string("该申请当前状态为“") + stateText(state) + "”，不能执行该操作！");
    const std::string org = req.value("orgid"), athlete = r.at("AthleteID");
    demoQuery(db, "update School_Athlete_Request set ApproveStatus = ?3 where OrgID = ?1 and RequestID = ?2",
              {org, r.at("RequestID"), std::to_string(step.state)}, true);
    // An approved leave or delivery takes the athlete out of training; a recall puts it back.
    const bool leaves = type == 1 || type == 5;
    // Type 1 stores SchoolStatus 8 and type 5 stores 9; approving the other types leaves
    // SchoolStatus alone.
    if (step.state == 1 && leaves)
        demoQuery(db, "update tbAthlete_Info set SchoolStatus = ?3 where OrgID = ?1 and fGlid = ?2",
                  {org, athlete, type == 1 ? "8" : "9"}, true);
    // state still holds the value read before the update. Only a recall from approved (1) resets
    // SchoolStatus; one from 3 has nothing to undo, as that request was not in force.
    if (step.state == 5 && state == 1 && leaves)
        demoQuery(db, "update tbAthlete_Info set SchoolStatus = 0 where OrgID = ?1 and fGlid = ?2", {org, athlete},
                  true);
    // For type 8 the request's remark becomes the athlete's fCSXM; an empty remark keeps the
    // present value.
    if (step.state == 1 && type == 8 && !r.at("RequestRemark").empty())
        demoQuery(db, "update tbAthlete_Info set fCSXM = ?3 where OrgID = ?1 and fGlid = ?2",
                  {org, athlete, r.at("RequestRemark")}, true);
    // A withdrawn request is no longer the current one, so the athlete's entry is set to "0".
    if (step.state == 4)
        storeCurrentRequest(db, org, athlete, "0");
    return Reply();
}

}  // namespace

// False means the title is not handled here and out is untouched. True means out is filled, be it
// with a result or a refusal.
bool schoolRequestAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    const std::string title = req.value("functitle");
    if (title == "requestnew")
        out = requestNew(database, req);
    else if (title == "vacationlist")
        out = vacationList(database, req);
    else if (title == "requestinfo")
        out = requestInfo(database, req);
    else if (title == "approveok" || title == "approveback" || title == "approvefail" || title == "approveagain"
             || title == "requestcancel")
        out = review(database, req);
    else
        return false;
    return true;
}

bool schoolStatusAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    if (req.value("functitle") != "setstatus")
        return false;
    const int status = wholeNumber(req.value("flagvalue"), -1);
    const std::string org = req.value("orgid"), athlete = req.value("athleteid");
    // A negative or unreadable flagvalue gets the same refusal as an unknown athlete, and the
    // database is not queried for it.
    if (status < 0 || demoQuery(database, "select fGlid from tbAthlete_Info where OrgID = ?1 and fGlid = ?2",
                                {org, athlete}).empty()) {
        out = Reply::error(-1, "没有该运动员的资料！");
        return true;
    }
    demoQuery(database, "update tbAthlete_Info set SchoolStatus = ?3 where OrgID = ?1 and fGlid = ?2",
              {org, athlete, std::to_string(status)}, true);
    out = Reply();
    return true;
}

}  // namespace devserver
