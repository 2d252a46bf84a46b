// The coach plan tree and lists of Interface_School_Function, and the
// remarks of Interface_CoachPlan_Function.
#include "DemoMethods.h"
#include "DemoReplies.h"

#include "DevServer.h"

namespace devserver {
namespace {

// The plans of an owner: a school's by its id (funcmode "0"), a unit's by
// its name, its coaches' plans included (funcmode "1").
std::string planOwnerCondition(bool unit)
{
    // Expects a statement that calls Info_Coach_Plans p and binds the organisation as ?1 and the
    // owner as ?2. The numbered parameters let the same text stand more than once in one
    // statement, as the tree query needs. The unit form also takes plans filed under another owner
    // when their coach's Unit is this unit.
    return unit ? "(p.SchoolID = ?2 or p.StaffID in (select StaffID from Info_Staff where OrgID = ?1 and Unit = ?2))"
                : "p.SchoolID = ?2";
}

const ColumnKeys kPlanTreeKeys = {
    {"groupname", "groupname"}, {"doctype", "doctype"},     {"doctypeint", "doctypeint"}, {"name", "name"},
    {"staffid", "staffid"},     {"planyear", "planyear"},   {"planmonth", "planmonth"},   {"counts", "counts"},
    {"docclass", "docclass"},   {"schoolid", "schoolid"},
};

// The tree's rows, sorted as the client opens its nodes: group, document
// type, then coach and month (listtype "1") or month and coach ("0"); a
// project centre's plan, which has no coach, goes under the centre's name. With
// onlyhave "0" every coach of the owner without a document comes as a row
// of no documents under his sport's group.
Reply coachPlanTreeRows(const std::string& database, const RecordedRequest& req)
{
    const bool unit = req.value("funcmode") == "1";
    // Grouping gives one row per coach, document type and month, with the number of documents in
    // counts. The left join keeps plans whose StaffID has no staff row; their name becomes ''. The
    // outer select is needed because SQLite lets the order by of a compound select use result
    // columns only, and the sort below contains a cast.
    std::string sql =
        "select groupname, doctype, doctypeint, name, staffid, planyear, planmonth, counts, docclass, schoolid from ("
        " select p.GroupName as groupname, p.DocType as doctype, p.DocTypeInt as doctypeint,"
        " case when p.DocClass = 2 then p.GroupName else ifnull(s.Name, '') end as name, p.StaffID as staffid, p.PlanYear as planyear, p.PlanMonth as planmonth,"
        " count(*) as counts, p.DocClass as docclass, p.SchoolID as schoolid"
        " from Info_Coach_Plans p left join Info_Staff s on s.OrgID = p.OrgID and s.StaffID = p.StaffID"
        " where p.OrgID = ?1 and " + planOwnerCondition(unit) +
        " group by p.GroupName, p.DocType, p.DocTypeInt, p.StaffID, s.Name, p.PlanYear, p.PlanMonth, p.DocClass,"
        " p.SchoolID";
    if (req.value("onlyhave") == "0") {
        // union all matches columns by position, so this list must keep the order of the select
        // above. The group is that of the lowest DocID written by a coach of the same sport, else
        // the sport's own name, else ''.
        sql += " union all"
               " select coalesce((select q.GroupName from Info_Coach_Plans q join Info_Staff t"
               "   on t.OrgID = q.OrgID and t.StaffID = q.StaffID where q.OrgID = c.OrgID and t.Sport = c.Sport"
               "   order by q.DocID limit 1), c.Sport, ''),"
               " '年度计划', 101, c.Name, c.StaffID, strftime('%Y', 'now', 'localtime'), '', 0, 1, ?2"
               " from Info_Staff c where c.OrgID = ?1 and c.StaffType = 23 and ";
        sql += unit ? "c.Unit = ?2" : "c.OrgSchoolID = ?2";
        // The inner table must be called p, since planOwnerCondition writes that alias. In the
        // school form a coach whose documents all belong to another school still gets a row here,
        // because those do not count for this owner.
        sql += " and not exists (select 1 from Info_Coach_Plans p where p.OrgID = c.OrgID and p.StaffID = c.StaffID"
               " and " + planOwnerCondition(unit) + ")";
    }
    // The cast sorts types as numbers; as text, "101" would come before "11".
    sql += ") order by groupname, cast(doctypeint as integer), ";
    // staffid follows name so that two coaches sharing a name keep their months apart instead of
    // mixing them. Any listtype other than "0" puts the coach first.
    sql += req.value("listtype") == "0" ? "planyear, planmonth, name, staffid" : "name, staffid, planyear, planmonth";
    return columnRowsOf(demoQuery(database, sql, {req.value("orgid"), req.value("schoolid")}), kPlanTreeKeys);
}

// The left half is the reply's key, the right half the table's column. The writers' _StaffID
// columns, which clearing a remark compares, are not among them, so a leaf names its writers
// without their ids.
const ColumnKeys kPlanRowKeys = {
    {"docid", "DocID"},
    {"docname", "DocName"},
    {"filename", "FileName"},
    {"docstatus", "DocStatus"},
    {"doctype", "DocType"},
    {"doctypeint", "DocTypeInt"},
    {"plandate", "PlanDate"},
    {"doctime", "DocTime"},
    {"docsize", "DocSize"},
    {"staffid", "StaffID"},
    {"schoolid", "SchoolID"},
    {"technical_remark", "Technical_Remark"},
    {"medical_remark", "Medical_Remark"},
    {"manage_remark", "Manage_Remark"},
    {"technical_staff", "Technical_Staff"},
    {"medical_staff", "Medical_Staff"},
    {"manage_staff", "Manage_Staff"},
    {"technical_time", "Technical_Time"},
    {"medical_time", "Medical_Time"},
    {"manage_time", "Manage_Time"},
};

// One leaf's documents. The request names the owner but not its kind, so a
// school's and a unit's plans are both looked for.
Reply coachPlanRows(const std::string& database, const RecordedRequest& req)
{
    // The request's doctype is compared with the number in DocTypeInt, not with the text in
    // DocType.
    const std::string sql =
        "select p.* from Info_Coach_Plans p where p.OrgID = ?1 and (p.SchoolID = ?2 or p.StaffID in"
        " (select StaffID from Info_Staff where OrgID = ?1 and Unit = ?2)) and p.StaffID = ?3 and p.PlanYear = ?4"
        " and p.PlanMonth = ?5 and p.DocClass = ?6 and p.DocTypeInt = ?7 order by p.PlanDate, p.DocID";
    return columnRowsOf(demoQuery(database, sql,
                                  {req.value("orgid"), req.value("schoolid"), req.value("staffid"),
                                   req.value("planyear"), req.value("planmonth"), req.value("docclass"),
                                   req.value("doctype")}),
                        kPlanRowKeys);
}

// The columns of a remark kind: "Technical", "Medical" or "Manage".
struct RemarkColumns {
    const char* save;
    // Empty for a kind without a clear command of its own; such a remark goes through "undo"
    // alone.
    const char* clear;
    // Joined with _Remark, _Staff, _StaffID and _Time to form column names. Names cannot be bound
    // as parameters, so this text enters the SQL itself and must stay a literal from the code.
    const char* prefix;
};
constexpr RemarkColumns kRemarkColumns[] = {
    {"approvetech", "undotech", "Technical"},
    {"approvedoctor", "undodoctor", "Medical"},
    {"approveteam", "", "Manage"},
};

// The document the request names, of the plan owner it names.
bool findRemarkedPlan(const DemoDatabase& db, const RecordedRequest& req, DemoRow& plan, Reply& refusal)
{
    // The document is found by organisation and id, then checked against the coach. plan is filled
    // only when the result is true, refusal only when it is false, so callers must test the result
    // before reading either.
    const auto rows = db.query("select * from Info_Coach_Plans where OrgID = ?1 and DocID = ?2",
                               {req.value("orgid"), req.value("docid")});
    if (rows.empty()) {
        refusal = Reply::error(-1, "计划或总结文档不存在或已删除！");
        return false;
    }
    if (at(rows.front(), "StaffID") != req.value("staffid")) {
        refusal = Reply::error(-1, "计划或总结文档不属于该教练！");
        return false;
    }
    plan = rows.front();
    return true;
}

// A remark is stored once with its writer; a new one needs the old cleared.
Reply saveCoachPlanRemark(const std::string& database, const RecordedRequest& req, const RemarkColumns& kind)
{
    const DemoDatabase db(database, true);
    DemoRow plan;
    Reply refusal;
    if (!findRemarkedPlan(db, req, plan, refusal))
        return refusal;
    // A request without the extra body part counts as an empty remark and is refused below.
    const std::string remark = req.bodyExtra.value_or("");
    if (remark.empty())
        return Reply::error(-1, "工作意见内容为空！");
    const std::string prefix = kind.prefix;
    if (!at(plan, (prefix + "_Remark").c_str()).empty())
        return Reply::error(-1, "该工作意见已有批注，请先清除后再批注！");
    // The writer's name is stored beside the id, so lists need no join to show it. Looking it up
    // within the organisation also refuses an id from elsewhere.
    const auto writer = db.query("select Name from Info_Staff where OrgID = ?1 and StaffID = ?2",
                                 {req.value("orgid"), req.value("mstaffid")});
    if (writer.empty())
        return Reply::error(-1, "批注人员不存在！");
    db.query("update Info_Coach_Plans set " + prefix + "_Remark = ?3, " + prefix + "_Staff = ?4, " + prefix +
                 "_StaffID = ?5, " + prefix + "_Time = datetime('now', 'localtime') where OrgID = ?1 and DocID = ?2",
             {req.value("orgid"), req.value("docid"), remark, at(writer.front(), "Name"), req.value("mstaffid")});
    return rowsOf({{"docid", req.value("docid")}});
}

// Clears the kinds named that the requesting staff member wrote, none of another's.
Reply clearCoachPlanRemarks(const std::string& database, const RecordedRequest& req,
                            const std::vector<std::string>& prefixes)
{
    const DemoDatabase db(database, true);
    DemoRow plan;
    Reply refusal;
    if (!findRemarkedPlan(db, req, plan, refusal))
        return refusal;
    bool cleared = false;
    for (const std::string& prefix : prefixes) {
        // plan was read before the loop, which is enough because each pass changes the columns of
        // its own prefix alone. With a technical remark by A and a medical one by B, an "undo"
        // from A clears the first and skips the second.
        if (at(plan, (prefix + "_Remark").c_str()).empty() ||
            at(plan, (prefix + "_StaffID").c_str()) != req.value("mstaffid"))
            continue;
        // All four columns go back to '', and the empty _Remark is what lets saveCoachPlanRemark
        // accept a new one.
        db.query("update Info_Coach_Plans set " + prefix + "_Remark = '', " + prefix + "_Staff = '', " + prefix +
                     "_StaffID = '', " + prefix + "_Time = '' where OrgID = ?1 and DocID = ?2",
                 {req.value("orgid"), req.value("docid")});
        cleared = true;
    }
    if (!cleared)
        return Reply::error(-1, "没有本人已批注的工作意见！");
    return rowsOf({{"docid", req.value("docid")}});
}

}  // namespace

bool coachPlanListAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    // On false, out is left untouched and the caller may try another answer.
    const std::string title = req.value("functitle");
    if (title == "plancoachlist")
        out = coachPlanTreeRows(database, req);
    else if (title == "planlist")
        out = coachPlanRows(database, req);
    else
        return false;
    return true;
}

bool coachPlanRemarkAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    const std::string title = req.value("functitle");
    for (const RemarkColumns& kind : kRemarkColumns) {
        if (title == kind.save) {
            out = saveCoachPlanRemark(database, req, kind);
            return true;
        }
        // The first test keeps the empty clear text of "Manage" from matching a request whose
        // functitle is empty.
        if (*kind.clear && title == kind.clear) {
            out = clearCoachPlanRemarks(database, req, {kind.prefix});
            return true;
        }
    }
    if (title == "undo") {
        out = clearCoachPlanRemarks(database, req, {"Technical", "Medical", "Manage"});
        return true;
    }
    return false;
}

void registerCoachPlanMethods(Server& server)
{
    // The handler holds the server by reference, so the server must outlive it. Each answer
    // function reports whether the title was its own, and unknownTitle is reached when both
    // decline.
    server.handle(Role::Org, "Interface_CoachPlan_Function", [&server](const RecordedRequest& req) {
        Reply out;
        if (coachPlanFileAnswer(server.config().sqliteDatabase, req, out))
            return out;
        if (coachPlanRemarkAnswer(server.config().sqliteDatabase, req, out))
            return out;
        return unknownTitle(req);
    });
}

}  // namespace devserver
