// The coach plan documents of Interface_CoachPlan_Function: the naming-rule
// check, the upload, the view and the delete.
#include "DemoMethods.h"
#include "DemoReplies.h"

#include "DevServer_Private.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <tuple>

namespace devserver {
namespace {

// The demo's naming rule: "group-type-coach-date" for a coach's own document
// (class 1), "group-type-date" for a project centre's (class 2). The date is
// a year (yyyy), a month (yyyymm) or a day (yyyymmdd).
struct PlanTypeName {
    // Compared as a whole with the type part of the file name, so it must be spelled just as users
    // write it.
    const char* name;
    // Must not be 0, since a typeNumber of 0 means that no type matched.
    int number;
};
// The number travels to the client as doctype in the check's reply, has to come back with the
// upload, and is stored as DocTypeInt.
constexpr PlanTypeName kPlanTypes[] = {
    {"年度计划", 101}, {"夏训计划", 102}, {"冬训计划", 103}, {"周计划", 104}, {"课时计划", 105},
    {"年度总结", 106}, {"夏训总结", 107}, {"冬训总结", 108}, {"周总结", 109}, {"训科医周例会记录", 110},
};

// Carries the result of a name check over to the later upload. readPlanName fills what the name
// itself tells, checkPlanName adds the people and the school, and storePlan writes it all into the
// new row.
struct CheckedPlan {
    std::string staffId;  // as the check named it, perhaps empty
    std::string ownerId;  // the coach the plan belongs to; "" for a centre's
    std::string schoolId;  // the uploader's school or unit
    std::string groupName;
    std::string typeName;
    int typeNumber = 0;
    // 1 for a name of four parts, 2 for one of three.
    int docClass = 0;
    std::string planYear;
    // Empty when the name gives only a year.
    std::string planMonth;
    // As exact as the name: "2024", "2024-03" or "2024-03-15".
    std::string planDate;
    // The file name without its extension. Together with owner and organisation it finds a
    // document already stored.
    std::string docName;
};

// A rule check names the document its upload stores: the check's reading of
// a new name waits here, by database, organisation and the docid it gave.
using PendingKey = std::tuple<std::string, std::string, int>;
// A static inside a function is built once, on first use, even when several threads arrive
// together.
std::mutex& pendingLock()
{
    static std::mutex lock;
    return lock;
}
// Hands out the shared map itself, so pendingLock must be held for as long as the reference or an
// iterator into it is used. The map lives in memory only: after a restart a new document has to be
// checked again before its upload.
std::map<PendingKey, CheckedPlan>& pendingPlans()
{
    static std::map<PendingKey, CheckedPlan> plans;
    return plans;
}

bool allDigits(const std::string& text)
{
    // An empty text fails here, unlike in planCountText, because the date part of a name may not
    // be missing.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string lowerExtension(const std::string& fileName)
{
    // The last dot counts, so "a.b.PDF" gives "pdf". A name without a dot and one ending in a dot
    // both give "".
    const auto dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string ext = fileName.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// The name read by the rule; "" in error when it holds, else the refusal.
CheckedPlan readPlanName(const std::string& fileName, std::string& error)
{
    // On a refusal the plan comes back partly filled, so the caller has to look at error first.
    // The function sets error only to refuse and never clears it, so it must be passed in empty.
    CheckedPlan plan;
    const std::string ext = lowerExtension(fileName);
    if (ext != "pdf" && ext != "doc" && ext != "docx") {
        error = "只能上传Word或PDF格式的计划或总结：" + fileName;
        return plan;
    }
    // The extension test above has passed, so there is a dot for rfind to find.
    plan.docName = fileName.substr(0, fileName.rfind('.'));
    // The dash separates the parts, so the date must be written without any: a name ending in
    // "-20240315" has four parts, while "-2024-03-15" makes it six and is refused.
    const std::vector<std::string> parts = splitAt(plan.docName, '-');
    if (parts.size() != 3 && parts.size() != 4) {
        error = "文件名不符合命名规则（项目名称-类别标识-教练姓名-年份或日期）：" + fileName;
        return plan;
    }
    for (const std::string& part : parts)
        if (part.empty()) {
            error = "文件名中有空的部分：" + fileName;
            return plan;
        }
    plan.groupName = parts[0];
    plan.typeName = parts[1];
    // The names in the table differ from each other, so at most one matches and the loop needs no
    // early end.
    for (const PlanTypeName& type : kPlanTypes)
        if (plan.typeName == type.name)
            plan.typeNumber = type.number;
    if (plan.typeNumber == 0) {
        error = "无法识别的计划或总结类别：" + plan.typeName;
        return plan;
    }
    plan.docClass = parts.size() == 4 ? 1 : 2;
    const std::string& date = parts.back();
    const bool shaped = allDigits(date) && (date.size() == 4 || date.size() == 6 || date.size() == 8);
    // A part that the date doesn't give counts as 1, so the single range check below fits all
    // three lengths, and substr is reached only when the text is long enough. "202403" yields
    // month 3 and day 1; "202413" is refused for its month, "20243" for its length.
    const int month = shaped && date.size() >= 6 ? number(date.substr(4, 2)) : 1;
    const int day = shaped && date.size() == 8 ? number(date.substr(6, 2)) : 1;
    if (!shaped || month < 1 || month > 12 || day < 1 || day > 31) {
        error = "无法识别的年份或日期：" + date;
        return plan;
    }
    plan.planYear = date.substr(0, 4);
    plan.planMonth = date.size() >= 6 ? date.substr(4, 2) : std::string();
    // The dashes are put in here: "20240315" becomes "2024-03-15", "202403" becomes "2024-03" and
    // "2024" stays as it is.
    plan.planDate = plan.planYear + (plan.planMonth.empty() ? "" : "-" + plan.planMonth) +
                    (date.size() == 8 ? "-" + date.substr(6, 2) : "");
    return plan;
}

Reply checkPlanName(const std::string& database, const RecordedRequest& req)
{
    std::string error;
    CheckedPlan plan = readPlanName(req.value("filename"), error);
    if (!error.empty())
        return Reply::error(-1, error);
    const std::string org = req.value("orgid");
    // staffId keeps what the client sent, because storePlan compares the upload's staffid with it.
    // ownerId starts out the same but may be filled from the coach's name below.
    plan.staffId = req.value("staffid");
    plan.ownerId = plan.staffId;
    const DemoDatabase db(database);
    const auto uploader = db.query("select OrgSchoolID, Unit from Info_Staff where OrgID = ?1 and StaffID = ?2",
                                   {org, req.value("mstaffid")});
    // The school comes first and the unit stands in when it is blank. An uploader who isn't found
    // leaves schoolId empty.
    if (!uploader.empty())
        plan.schoolId = !at(uploader.front(), "OrgSchoolID").empty() ? at(uploader.front(), "OrgSchoolID")
                                                                      : at(uploader.front(), "Unit");
    if (plan.docClass == 1) {
        // Class 1 is given only to names of four parts, so index 2 exists.
        const std::string coach = splitAt(plan.docName, '-')[2];
        if (plan.ownerId.empty()) {
            // No coach named: the coach part of the name names him, the
            // uploader himself first, then a coach of the uploader's school.
            const auto found = db.query("select StaffID from Info_Staff where OrgID = ?1 and Name = ?2 and StaffType = 23 "
                                        "order by StaffID = ?3 desc, coalesce(OrgSchoolID, Unit, '') = ?4 desc, StaffID "
                                        "limit 1",
                                        {org, coach, req.value("mstaffid"), plan.schoolId});
            // The search covers the whole organisation; uploader and school only decide who comes
            // first among coaches of the same name. It is empty only when no coach in the
            // organisation has that name.
            if (found.empty())
                return Reply::error(-1, "文件名中的教练姓名不是本单位的教练：" + coach);
            plan.ownerId = at(found.front(), "StaffID");
        } else {
            // The coach part names the plan's owner.
            const auto staff = db.query("select Name from Info_Staff where OrgID = ?1 and StaffID = ?2", {org, plan.ownerId});
            if (!staff.empty() && at(staff.front(), "Name") != coach)
                return Reply::error(-1, "文件名中的教练姓名与计划所属教练不符：" + coach);
        }
    }
    // A centre's plan of that name is the same document only in its school.
    const auto existing = db.query("select DocID, PageNo from Info_Coach_Plans where OrgID = ?1 and StaffID = ?2 "
                                   "and DocName = ?3 and (?2 <> '' or SchoolID = ?4) order by DocID limit 1",
                                   {org, plan.ownerId, plan.docName, plan.schoolId});
    std::string docId;
    std::string pageNo = "1";
    // A name already stored keeps its id and page number, and its upload replaces the content.
    // Nothing is put among the pending plans for it, since storePlan finds the stored row before
    // it looks there.
    if (!existing.empty()) {
        docId = at(existing.front(), "DocID");
        pageNo = at(existing.front(), "PageNo");
    } else {
        // The id is only offered here; no row is written until the upload. The first document gets
        // 1.
        const auto next = db.query("select coalesce(max(DocID), 0) + 1 as Next from Info_Coach_Plans", {});
        docId = next.empty() ? "1" : at(next.front(), "Next");
        // Held until the end of this block, which covers the write to the shared map. A later
        // check with the same database, organisation and id replaces the earlier entry.
        std::lock_guard<std::mutex> guard(pendingLock());
        pendingPlans()[{database, org, number(docId)}] = plan;
    }
    // docstatus tells the client whether the upload will replace a stored document ("1") or add a
    // new one ("0"). It has to send docid and doctype back for a new document to be accepted.
    return rowsOf({{"plandate", plan.planDate},
                   {"docid", docId},
                   {"doctype", std::to_string(plan.typeNumber)},
                   {"pageno", pageNo},
                   {"docstatus", existing.empty() ? "0" : "1"}});
}

std::string sizeText(std::size_t bytes)
{
    char buffer[32];
    // One decimal in units of 1024 bytes, so 1536 bytes read "1.5KB".
    std::snprintf(buffer, sizeof buffer, "%.1fKB", static_cast<double>(bytes) / 1024.0);
    return buffer;
}

Reply storePlan(const std::string& database, const RecordedRequest& req)
{
    const std::string org = req.value("orgid");
    const std::string staffId = req.value("staffid");
    const std::string docId = req.value("docid");
    const std::string content = req.bodyExtra.value_or("");
    // Decoded only to test the content and to measure its real size; what gets stored is the
    // base64 text as received.
    const auto bytes = detail::base64Decode(content);
    if (content.empty() || !bytes || bytes->empty())
        return Reply::error(-1, "上传的文档内容为空或无效！");
    const DemoDatabase db(database, true);
    // A stored document is replaced in place and needs no pending check. Only content, file name,
    // size, status and time change; owner, type and plan date stay as first stored.
    const auto stored = db.query("select DocID from Info_Coach_Plans where OrgID = ?1 and DocID = ?2", {org, docId});
    if (!stored.empty()) {
        db.query("update Info_Coach_Plans set Content = ?3, FileName = ?4, DocSize = ?5, DocStatus = 1, "
                 "DocTime = datetime('now', 'localtime') where OrgID = ?1 and DocID = ?2",
                 {org, docId, content, req.value("filename"), sizeText(bytes->size())});
        return rowsOf({{"docid", docId}});
    }
    CheckedPlan plan;
    {
        std::lock_guard<std::mutex> guard(pendingLock());
        const auto it = pendingPlans().find({database, org, number(docId)});
        // The upload must repeat the staffid sent with the check and the doctype it answered. A
        // mismatch leaves the entry in place, so a corrected upload can still use it.
        if (it == pendingPlans().end() || it->second.staffId != staffId ||
            std::to_string(it->second.typeNumber) != req.value("doctype"))
            return Reply::error(-1, "请先通过文件名规则检查，再上传计划或总结！");
        // Copied out before the erase, which invalidates the iterator. Each check thus serves one
        // insert, and the lock is released at the end of this block, before the database work that
        // follows.
        plan = it->second;
        pendingPlans().erase(it);
    }
    // The owner of the coach's other documents, else the coach's school or
    // unit; a centre's plan belongs to the uploader's.
    std::string school = plan.schoolId;
    // An empty ownerId marks a centre's plan, which keeps the school found from the uploader
    // during the check.
    if (!plan.ownerId.empty()) {
        const auto others = db.query("select SchoolID from Info_Coach_Plans where OrgID = ?1 and StaffID = ?2 "
                                     "order by DocID desc limit 1",
                                     {org, plan.ownerId});
        const auto staff = db.query("select * from Info_Staff where OrgID = ?1 and StaffID = ?2", {org, plan.ownerId});
        // The coach's newest document decides, so his plans stay together under one school. His
        // staff record is used only when he has no document yet, and if that is missing too, the
        // uploader's school remains.
        if (!others.empty())
            school = at(others.front(), "SchoolID");
        else if (!staff.empty())
            school = !at(staff.front(), "OrgSchoolID").empty() ? at(staff.front(), "OrgSchoolID") : at(staff.front(), "Unit");
    }
    // The descriptive fields come from the checked plan, not from the upload; the request supplies
    // only the id, page number, file name and content. The values must stay in the order of ?1 to
    // ?16, while DocStatus and DocTime are set within the statement.
    db.query("insert into Info_Coach_Plans (DocID, OrgID, SchoolID, StaffID, GroupName, DocType, DocTypeInt, DocClass, "
             "PlanYear, PlanMonth, PlanDate, PageNo, DocName, FileName, DocStatus, DocTime, DocSize, Content) "
             "values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, 1, datetime('now', 'localtime'), "
             "?15, ?16)",
             {docId, org, school, plan.ownerId, plan.groupName,
              plan.typeName, std::to_string(plan.typeNumber), std::to_string(plan.docClass), plan.planYear,
              plan.planMonth, plan.planDate, req.value("pageno"), plan.docName, req.value("filename"),
              sizeText(bytes->size()), content});
    return rowsOf({{"docid", docId}});
}

// 0 PDF, 1 Word, 2 Excel, 3 anything else.
std::string viewDocType(const std::string& fileName)
{
    // Judged by the extension alone, in any letter case; a name without one gives "3".
    const std::string ext = lowerExtension(fileName);
    if (ext == "pdf")
        return "0";
    if (ext == "doc" || ext == "docx")
        return "1";
    if (ext == "xls" || ext == "xlsx")
        return "2";
    return "3";
}

Reply viewPlan(const std::string& database, const RecordedRequest& req)
{
    const auto rows = demoQuery(database,
                                "select DocName, FileName, Content from Info_Coach_Plans where OrgID = ?1 and DocID = ?2",
                                {req.value("orgid"), req.value("docid")});
    // A missing row and a row without content get different messages, as a document can be on
    // record with nothing stored in it.
    if (rows.empty())
        return Reply::error(-1, "计划或总结文档不存在或已删除！");
    if (at(rows.front(), "Content").empty())
        return Reply::error(-1, "该计划或总结没有存储文档内容！");
    // The content goes out as the base64 text that was stored, and docurl stays blank because the
    // document travels in the reply itself.
    return rowsOf({{"returndoc", "1"},
                   {"doctype", viewDocType(at(rows.front(), "FileName"))},
                   {"content", at(rows.front(), "Content")},
                   {"title", at(rows.front(), "DocName")},
                   {"docurl", ""}});
}

Reply deletePlan(const std::string& database, const RecordedRequest& req)
{
    // The owner is part of the key. A centre's plan is stored with an empty StaffID, so it matches
    // only when staffid is empty as well.
    const Params key = {req.value("orgid"), req.value("docid"), req.value("staffid")};
    const DemoDatabase db(database, true);
    // Shared by the select and the delete, so the row whose existence is checked is the one
    // removed.
    const std::string where = " from Info_Coach_Plans where OrgID = ?1 and DocID = ?2 and StaffID = ?3";
    if (db.query("select DocID" + where, key).empty())
        return Reply::error(-1, "计划或总结文档不存在或已删除！");
    db.query("delete" + where, key);
    return rowsOf({{"docid", req.value("docid")}});
}

}  // namespace

bool coachPlanFileAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    // Unlike the two athlete answerers this one doesn't look at req.method, so the caller must
    // pass only requests of the coach plan method. For a new document "newplan" has to come before
    // "uploadplan"; an unknown title returns false and leaves out untouched.
    const std::string title = req.value("functitle");
    if (title == "newplan")
        out = checkPlanName(database, req);
    else if (title == "uploadplan")
        out = storePlan(database, req);
    else if (title == "planpdf")
        out = viewPlan(database, req);
    else if (title == "deleteplan")
        out = deletePlan(database, req);
    else
        return false;
    return true;
}

}  // namespace devserver
