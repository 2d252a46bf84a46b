// The staff page's demo answers: the staff register of Interface_Staff_Function
// (list, record, registration, change, delete, function group, sports, games,
// declaring units and athlete links), the coach and judge saves and judge
// games of Interface_Coach_Function, and the games a user may be given.
// The list's condition text is never run: only the fragments the page builds
// are read out of it, anything else is refused.
#include "CoachTypes.h"
#include "DemoMethods.h"
#include "DemoPeopleScope.h"
#include "DemoReplies.h"

#include "DevServer.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Serves the staff register, the record's tabs and the review steps from the demo database.
// registerStaffMethods binds the handlers, while staffCoachAnswer, staffGameList and the two
// waiting counts are called from outside; most answers are chosen by functitle. Registration and
// change are shared between the staff and coach interfaces, and both take their columns from
// writtenColumns. Account and registration are two separate states, Status and EnrollStatus, with
// the same numbers, and workflow moves whichever column it is given. SQL text is put together from
// constants here, with request values bound as numbered parameters whose order must match the
// text.
std::string accountStatusText(int status)
{
    switch (status) {
    case 2: return "待审核";
    case 3: return "审核否决";
    case 4: return "正常用户";
    default: return "未提交";
    }
}

// Shares the numbers of accountStatusText but speaks of the registration. 0 and 1, like unknown
// numbers, read as not declared, which fits workflow accepting declareok below 2.
std::string enrollText(int status)
{
    switch (status) {
    case 2: return "待审核";
    case 3: return "审核未通过";
    case 4: return "审核通过";
    default: return "未申报";
    }
}

// The conditions of the list's condition text, as SQL with bound values;
// false with the fragment it could not read.
bool readQueryAddon(const std::string& addon, std::string& where, std::vector<std::string>& params,
                    std::string& refused)
{
    // Each pattern takes its leading and its trailing space, so two neighbouring fragments are
    // parted by two spaces. An entry with a capture group needs one ? in its condition, and one
    // without a group needs none, or text and parameters drift apart.
    static const std::vector<std::pair<std::regex, std::string>> fragments = {
        {std::regex(R"(^ 1=1 )"), ""},
        {std::regex(R"(^ a\.staffid='((?:[^']|'')*)' )"), "a.StaffID = ?"},
        {std::regex(R"(^ and a\.Status=(\d+) )"), "a.Status = ?"},
        {std::regex(R"(^ and a\.EnrollStatus=(\d+) )"), "a.EnrollStatus = ?"},
        {std::regex(R"(^ and a\.EnrollStatus>=2 )"), "a.EnrollStatus >= 2"},
        {std::regex(R"(^ and OrgUserPower=(\d+) )"), "a.OrgUserPower = ?"},
        {std::regex(R"(^ and a\.OrgSchoolID='((?:[^']|'')*)' )"), "a.OrgSchoolID = ?"},
        {std::regex(R"(^ Status in \(2,4\) )"), "a.Status in (2, 4)"},
    };
    std::string rest = addon;
    // Eats the text from the front. " 1=1  and a.Status=2 " first loses " 1=1 ", then " and
    // a.Status=2 " adds the condition a.Status = ? with the value 2, and the empty rest ends the
    // loop.
    while (!rest.empty()) {
        bool matched = false;
        for (const auto& [pattern, condition] : fragments) {
            std::smatch m;
            if (!std::regex_search(rest, m, pattern))
                continue;
            // The 1=1 fragment is accepted but adds nothing, since the scope condition already
            // opens the where text.
            if (!condition.empty()) {
                where += " and " + condition;
                // The first entry of m is the whole match, so a size above 1 means a value was
                // captured. Doubled quotes are SQL escaping and are undone because the value is
                // bound: a''b becomes a'b.
                if (m.size() > 1)
                    params.push_back(std::regex_replace(m[1].str(), std::regex("''"), "'"));
            }
            rest = rest.substr(static_cast<std::size_t>(m.length(0)));
            matched = true;
            break;
        }
        // One unknown fragment refuses the whole condition; dropping it silently would list more
        // records than were asked for. where and params may already hold earlier fragments, so the
        // caller must not use them after false.
        if (!matched) {
            refused = rest;
            return false;
        }
    }
    return true;
}

// The staff types that have accounts to list. It is pasted into SQL as it stands, and sharing it
// keeps demoWaitingAccounts and the list without a stafftype on the same types.
const char* kAccountTypes = "(20, 22, 23, 24, 27, 28, 29, 30, 34)";

// The staff records the asker may list: a unit's own users see the records
// of their unit, the organisation's managers all.
void staffListScope(const std::string& db, const RecordedRequest& req, std::string& where,
                    std::vector<std::string>& params)
{
    where = "a.OrgID = ?1";
    // The organisation has to be the first value because the text calls it ?1. In SQLite a plain ?
    // takes the number after the highest one so far, so later values must be pushed in the order
    // their conditions are appended.
    params = {req.value("orgid")};
    where += demoPeopleCondition(demoPeopleScope(db, req), "a.Unit", params);
}

// The condition becomes part of the SQL text without a parameter of its own, so callers may build
// it from constants and integers but not from request text.
std::string countInStaffListScope(const std::string& db, const RecordedRequest& req, const std::string& condition)
{
    std::string where;
    std::vector<std::string> params;
    staffListScope(db, req, where, params);
    const auto rows = demoQuery(db, "select count(*) as n from Info_Staff a where " + where + " and " + condition, params);
    return rows.empty() ? "0" : rows.front().at("n");
}

// Narrows step by step: the asker's scope, then the page's condition text, then the single
// filters. Each step appends to where and params together, and the query runs last.
Reply staffRegisterList(const std::string& db, const RecordedRequest& req)
{
    std::string where;
    std::vector<std::string> params;
    staffListScope(db, req, where, params);
    std::string refused;
    if (!readQueryAddon(req.value("queryaddon"), where, params, refused))
        return Reply::error(-1, "不支持的查询条件：" + refused);
    // A positive type selects that type even if it is not among kAccountTypes; otherwise the whole
    // account group is listed.
    const int type = number(req.value("stafftype"));
    if (type > 0) {
        where += " and a.StaffType = ?";
        params.push_back(std::to_string(type));
    } else {
        where += std::string(" and a.StaffType in ") + kAccountTypes;
    }
    // Only the value "2" filters here. Another status in this field has no effect; states are
    // otherwise chosen through the condition text.
    if (req.value("status") == "2")
        where += " and a.Status = 2";
    // The column names come from this list and the values are bound. An empty field means no
    // filter, not a search for empty columns.
    for (const auto& [key, column] : {std::pair<const char*, const char*>{"unit", "a.Unit"}, {"sport", "a.Sport"},
                                      {"schoolid", "a.OrgSchoolID"}})
        if (!req.value(key).empty()) {
            where += std::string(" and ") + column + " = ?";
            params.push_back(req.value(key));
        }
    // One search box serves three columns: part of a name, or a complete card or mobile number.
    // The text has three ?, so three values are pushed, the first with the wildcards.
    if (!req.value("name").empty()) {
        where += " and (a.Name like ? or a.IDCard = ? or a.Mobile = ?)";
        params.push_back("%" + req.value("name") + "%");
        params.push_back(req.value("name"));
        params.push_back(req.value("name"));
    }
    // The left join keeps staff without a school in the list, and ifnull gives them an empty
    // school name.
    auto rows = demoQuery(db,
                          "select a.*, ifnull(s.SchoolName, '') as SchoolName from Info_Staff a left join "
                          "School_Info_School s on s.SchoolID = a.OrgSchoolID where " +
                              where + " order by a.StaffID",
                          params);
    // The review lists state the registration's review, the others the account.
    const bool reviews = req.value("workmode") == "7" || req.value("workmode") == "8";
    JsonValue out = JsonValue::array();
    for (const DemoRow& row : rows) {
        JsonValue item = JsonValue::object();
        auto add = [&](const char* key, const std::string& value) { item.add(key, JsonValue::string(value)); };
        add("staffid", row.at("StaffID"));
        add("name", row.at("Name"));
        add("stafftype", row.at("StaffType"));
        add("unit", row.at("Unit"));
        add("sport", row.at("Sport"));
        add("idcard", row.at("IDCard"));
        // The raw account state goes out beside the text, and stays the account's even when the
        // status text below describes the registration.
        add("statusint", row.at("Status"));
        add("status", reviews ? enrollText(number(row.at("EnrollStatus"))) : accountStatusText(number(row.at("Status"))));
        add("enrollstatus", enrollText(number(row.at("EnrollStatus"))));
        add("schoolname", row.at("SchoolName"));
        add("birthday", row.at("birthday"));
        out.append(std::move(item));
    }
    return Reply::rows(std::move(out), 8);
}

// The requesting user's own record decides what the demo allows.
bool isManager(const std::string& db, const RecordedRequest& req)
{
    // Looks up the asker by mstaffid, not the record being worked on. An asker without a record is
    // no manager; type 22 is one at any power, other types from power 6.
    const auto rows = demoQuery(db, "select StaffType, OrgUserPower from Info_Staff where OrgID = ?1 and StaffID = ?2",
                                {req.value("orgid"), req.value("mstaffid")});
    return !rows.empty() && (rows[0].at("StaffType") == "22" || number(rows[0].at("OrgUserPower")) >= 6);
}

// The ids have meaning only together with the staff type: 22 is the school licence in the first
// list and the work photo in the second. An empty width and height state no size.
JsonValue staffPhotoTitles(int staffType)
{
    struct Kind {
        const char* title;
        const char* id;
        const char* width;
        const char* height;
    };
    std::vector<Kind> kinds;
    if (staffType == 20 || staffType == 24 || staffType == 30 || staffType == 34)
        kinds = {{"单位营业执照", "21", "", ""}, {"办学许可证", "22", "", ""}};
    else
        kinds = {{"证件照", "20", "358", "441"}, {"工作照", "22", "600", "400"}};
    JsonValue out = JsonValue::array();
    for (const Kind& k : kinds) {
        JsonValue item = JsonValue::object();
        item.add("phototitle", JsonValue::string(k.title));
        item.add("photoid", JsonValue::string(k.id));
        item.add("width", JsonValue::string(k.width));
        item.add("height", JsonValue::string(k.height));
        out.append(std::move(item));
    }
    return out;
}

// The page sends its list's position plus one; the record keeps that category's code.
std::string storedCoachType(const RecordedRequest& req)
{
    // A coachtype of 3 asks for the code at position 2. staffRecord goes the opposite way with
    // PositionOf, so the two must stay in step.
    return std::to_string(CoachTypes::CodeAt(number(req.value("coachtype")) - 1));
}

// Builds one row in three parts: the columns copied as they are, the texts and enable flags worked
// out from the state and the asker, and the lists of units, photos and athletes.
Reply staffRecord(const std::string& db, const RecordedRequest& req)
{
    const std::string org = req.value("orgid");
    // The power's name depends on type and level together, so both are in the join; joining on the
    // level alone could find the name of another type. Left joins keep a record that has no school
    // or no named power.
    const auto rows = demoQuery(db,
                                "select a.*, ifnull(s.SchoolName, '') as SchoolName, ifnull(p.PowerName, '') as PowerName "
                                "from Info_Staff a left join School_Info_School s on s.SchoolID = a.OrgSchoolID left join "
                                "Info_Staff_Power p on p.StaffType = a.StaffType and p.PowerID = a.OrgUserPower "
                                "where a.OrgID = ?1 and a.StaffID = ?2",
                                {org, req.value("staffid")});
    // People may read their own record even when their unit scope would not include it.
    const bool own = req.value("staffid") == req.value("mstaffid");
    // Another unit's person is no record of the asker's.
    if (rows.empty() || (!own && !demoPeopleInScope(demoPeopleScope(db, req), rows[0].at("Unit"))))
        return Reply::error(-1, "人员资料不存在！");
    const DemoRow& r = rows[0];
    const bool manager = isManager(db, req);
    const int status = number(r.at("Status")), enroll = number(r.at("EnrollStatus"));
    const int type = number(r.at("StaffType"));
    // A coach's or judge's registration is reviewed in its own pages; the
    // account pages (entryflag 9) review the account itself.
    const bool registration = (type == 23 || type == 27) && req.value("entryflag") != "9";
    // The enable flags below follow this one state. A coach of type 23 with Status 4 and
    // EnrollStatus 2 is open for approval in the registration pages; with entryflag 9 the state is
    // 4, and undoing the approval is offered instead.
    const int state = registration ? enroll : status;
    JsonValue item = JsonValue::object();
    auto add = [&](const char* key, const std::string& value) { item.add(key, JsonValue::string(value)); };
    // Answer key first, column second. These keys are separate from the request keys in
    // writtenColumns: Native is answered as local but written from native.
    const std::pair<const char*, const char*> columns[] = {
        {"staffid", "StaffID"}, {"userid", "UserID"}, {"stafftype", "StaffType"}, {"name", "Name"},
        {"idcard", "IDCard"}, {"address", "Address"}, {"department", "Department"}, {"duty", "Duty"},
        {"mobile", "Mobile"}, {"postalcode", "PostalCode"}, {"unit", "Unit"}, {"sport", "Sport"},
        {"unitdeclare", "UnitDeclare"}, {"userpower", "OrgUserPower"}, {"userpowertext", "PowerName"},
        {"groupno", "GroupNo"}, {"unittime", "UnitTime"}, {"dutytime", "DutyTime"}, {"dutytype", "DutyType"},
        {"dutylevel", "DutyLevel"}, {"isforeign", "IsForeign"}, {"gender", "Gender"}, {"birthday", "birthday"},
        {"nation", "Nation"}, {"politics", "Politics"}, {"education", "Education"},
        {"degree", "Degree"}, {"professional", "Professional"}, {"professionaltime", "ProfessionalTime"},
        {"local", "Native"}, {"major", "Major"}, {"school", "School"}, {"graduatetime", "GraduateTime"},
        {"teacherage", "TeacherAge"}, {"email", "Email"}, {"remark", "Remark"}, {"judgecardno", "JudgeCardNo"},
        {"judgecarddate", "JudgeCardDate"}, {"judgeorg", "JudgeOrg"}, {"height", "Height"}, {"weight", "Weight"},
        {"shirtsize", "ShirtSize"}, {"pantssize", "PantsSize"}, {"shoesize", "ShoeSize"},
        {"impowerstarttime", "ImpowerStartTime"}, {"impowerendtime", "ImpowerEndTime"}, {"creditno", "CreditNo"},
        {"schoolname", "SchoolName"},
    };
    for (const auto& [key, column] : columns)
        add(key, r.at(column));
    // The record stores the category's code; the page's list is chosen by position.
    add("coachtypeint", std::to_string(CoachTypes::PositionOf(number(r.at("coachType")))));
    // Judges (type 27) and coaches keep their class in different columns but answer it under one
    // key.
    add("coachclass", type == 27 ? r.at("JudgeClass") : r.at("CoachClass"));
    add("enrollstatus", "注册状态：" + enrollText(enroll));
    add("approvestatus", "审核状态：" + enrollText(enroll));
    add("status", "账户状态：" + accountStatusText(status));
    // An empty UserID means there is no login account yet, and the text says so instead of showing
    // a blank.
    add("useridpass", r.at("UserID").empty() ? "尚未开通登录账户" : "登录账户：" + r.at("UserID"));
    add("photostatus", "");
    // Only type 24 gets this text. From state 2 on the material counts as submitted, so a rejected
    // account (3) does too.
    add("infostatus", type == 24 ? (status >= 2 ? "资料已提交" : "资料未提交") : "");
    const bool mayChange = manager || own;
    add("enablemodify", mayChange ? "1" : "0");
    add("enabletake", mayChange ? "1" : "0");
    // This flag and the three after it mirror the states workflow accepts: declare below 2, undo a
    // declaration at 2, review at 2, undo a review at 3 or 4. Change both places together, or the
    // page offers steps that are then refused.
    add("enabledeclare", (own || manager) && state < 2 ? "1" : "0");
    add("declareundo", (own || manager) && state == 2 ? "1" : "0");
    // Nobody reviews their own registration or account.
    add("enableapprove", manager && !own && state == 2 ? "1" : "");
    // A refused review flag is empty text, while the four flags before the review pair answer "0".
    add("enableapproveundo", manager && !own && (state == 3 || state == 4) ? "1" : "");
    JsonValue declared = JsonValue::array();
    // The units this record's unit may declare for, looked up by the unit's name rather than by an
    // id.
    for (const DemoRow& d : demoQuery(db,
                                      "select fUnitName_Declare from Info_Unit_Declare where OrgID = ?1 and fUnitName = ?2 "
                                      "order by fUnitName_Declare",
                                      {org, r.at("Unit")})) {
        JsonValue unit = JsonValue::object();
        unit.add("unitname", JsonValue::string(d.at("fUnitName_Declare")));
        declared.append(std::move(unit));
    }
    item.add("unitdeclarelist", std::move(declared));
    item.add("phototitles", staffPhotoTitles(type));
    JsonValue athletes = JsonValue::array();
    // An inner join, so a link whose athlete has no record in the same organisation is left out of
    // the list.
    for (const DemoRow& a : demoQuery(db,
                                      "select l.AthleteID, l.AthleteType, t.fXM, t.IDCardNo, t.fCSXM, t.fDBDW from "
                                      "Info_Staff_Athletes l join tbAthlete_Info t on t.OrgID = l.OrgID and t.fGlid = "
                                      "l.AthleteID where l.OrgID = ?1 and l.StaffID = ?2 order by l.AthleteID",
                                      {org, r.at("StaffID")})) {
        JsonValue athlete = JsonValue::object();
        athlete.add("name", JsonValue::string(a.at("fXM")));
        athlete.add("idcard", JsonValue::string(a.at("IDCardNo")));
        athlete.add("sports", JsonValue::string(a.at("fCSXM")));
        athlete.add("unit", JsonValue::string(a.at("fDBDW")));
        athlete.add("athleteid", JsonValue::string(a.at("AthleteID")));
        athlete.add("athletetype", JsonValue::string(a.at("AthleteType")));
        athletes.append(std::move(athlete));
    }
    item.add("athletelist", std::move(athletes));
    JsonValue out = JsonValue::array();
    out.append(std::move(item));
    return Reply::rows(std::move(out), 8);
}

// The record's columns a registration or change writes, by request key.
const std::vector<std::pair<const char*, const char*>>& writtenColumns()
{
    // Adding a pair here makes both registration and change write the column. Keys are matched
    // exactly as spelled, so Address is filled from adress. The coach type is missing on purpose
    // of form: it needs storedCoachType's conversion and is written by the callers.
    static const std::vector<std::pair<const char*, const char*>> columns = {
        {"unit", "Unit"}, {"sport", "Sport"}, {"name", "Name"}, {"idcard", "IDCard"}, {"adress", "Address"},
        {"department", "Department"}, {"duty", "Duty"}, {"mobile", "Mobile"}, {"postalcode", "PostalCode"},
        {"unittime", "UnitTime"}, {"dutytime", "DutyTime"}, {"dutytype", "DutyType"}, {"dutylevel", "DutyLevel"},
        {"gender", "Gender"}, {"birthday", "birthday"}, {"isforeign", "IsForeign"}, {"remark", "Remark"},
        {"politics", "Politics"}, {"nation", "Nation"}, {"native", "Native"}, {"school", "School"},
        {"major", "Major"}, {"education", "Education"}, {"degree", "Degree"}, {"graduatetime", "GraduateTime"},
        {"teacherage", "TeacherAge"}, {"professional", "Professional"}, {"professionaltime", "ProfessionalTime"},
        {"email", "Email"}, {"judgecardno", "JudgeCardNo"}, {"judgecarddate", "JudgeCardDate"},
        {"judgeorg", "JudgeOrg"}, {"height", "Height"}, {"weight", "Weight"}, {"shirtsize", "ShirtSize"},
        {"pantssize", "PantsSize"}, {"shoesize", "ShoeSize"},
    };
    return columns;
}

// The last value of a key: a request may carry a key twice (the two remarks).
std::string lastValue(const RecordedRequest& req, const char* key)
{
    std::string value;
    bool found = false;
    // A body that is absent or not an object gives an empty text.
    if (req.json && req.json->isObject())
        for (std::size_t i = 0; i < req.json->size(); ++i)
            if (req.json->keyAt(i) == key) {
                // No early exit: each further match overwrites the one before, so a key sent with
                // "a" and then "b" gives "b".
                value = req.json->at(i).valueText();
                found = true;
            }
    return found ? value : std::string();
}

// An empty card number is never taken, so several people may be registered without one. Leaving
// out staffId lets a change send the card the record already has.
bool idCardTaken(const std::string& db, const std::string& org, const std::string& idcard, const std::string& staffId)
{
    return !idcard.empty()
        && !demoQuery(db, "select StaffID from Info_Staff where OrgID = ?1 and IDCard = ?2 and StaffID <> ?3",
                      {org, idcard, staffId})
                .empty();
}

// Checks the name and the card first, then makes the id, inserts the row and answers the new id to
// the caller.
Reply registerStaffRecord(const std::string& db, const RecordedRequest& req)
{
    const std::string org = req.value("orgid");
    if (req.value("name").empty())
        return Reply::error(-1, "请输入姓名！");
    if (idCardTaken(db, org, req.value("idcard"), ""))
        return Reply::error(-1, "该身份证号已注册！");
    // The number behind the S decides: with S0041 as the highest, 41 + 1 gives S0042. Without such
    // ids ifnull supplies 0 and the first one is S0001.
    const auto next = demoQuery(db, "select ifnull(max(cast(substr(StaffID, 2) as integer)), 0) + 1 as n from Info_Staff "
                                    "where OrgID = ?1 and StaffID like 'S%'",
                                {org});
    char id[16];
    // 9000 is used just when the query returns no row at all. %04d pads to four digits and grows
    // beyond them from 10000 on; the buffer holds the S, the longest int and the closing zero.
    std::snprintf(id, sizeof id, "S%04d", next.empty() ? 9000 : number(next[0].at("n")));
    // The column list and the value list grow side by side and must stay in the same order. Status
    // starts at 1 and EnrollStatus at 0; both are below 2, so either can be declared.
    std::string sql = "insert into Info_Staff (OrgID, StaffID, StaffType, Status, EnrollStatus, CoachClass, coachType";
    std::string values = "?1, ?2, ?3, 1, 0, ?4, ?5";
    std::vector<std::string> params{org, id, req.value("stafftype"), req.value("class"),
                                    storedCoachType(req)};
    for (const auto& [key, column] : writtenColumns()) {
        // A key that was not sent leaves its column out, and the table's default applies. A key
        // sent empty is written as empty text.
        if (!req.json || !req.json->find(key))
            continue;
        sql += std::string(", ") + column;
        params.push_back(lastValue(req, key));
        // The number is taken after the push. Five values are already there, so the first optional
        // column gets ?6.
        values += ", ?" + std::to_string(params.size());
    }
    demoQuery(db, sql + ") values (" + values + ")", params, true);
    // A pasted-row import registers into the importing user's school.
    if (req.value("sourcemode") == "EXCEL")
        demoQuery(db, "update Info_Staff set OrgSchoolID = (select ifnull(OrgSchoolID, '') from Info_Staff where "
                      "OrgID = ?1 and StaffID = ?3) where OrgID = ?1 and StaffID = ?2",
                  {org, id, req.value("staffid")}, true);
    JsonValue out = JsonValue::array();
    JsonValue row = JsonValue::object();
    row.add("staffid", JsonValue::string(id));
    out.append(std::move(row));
    return Reply::rows(std::move(out), 8);
}

// A partial update: a column whose key is not in the request keeps its value. The coach type is
// the exception and is written on each change.
Reply modifyStaff(const std::string& db, const RecordedRequest& req)
{
    const std::string org = req.value("orgid"), staffId = req.value("staffid");
    if (demoQuery(db, "select StaffID from Info_Staff where OrgID = ?1 and StaffID = ?2", {org, staffId}).empty())
        return Reply::error(-1, "人员资料不存在！");
    if (idCardTaken(db, org, req.value("idcard"), staffId))
        return Reply::error(-1, "该身份证号已注册！");
    std::string sets = "coachType = ?3";
    std::vector<std::string> params{org, staffId, storedCoachType(req)};
    for (const auto& [key, column] : writtenColumns()) {
        if (!req.json || !req.json->find(key))
            continue;
        // Pushed before the number is read, so with three values in place the first column sent
        // becomes ?4.
        params.push_back(lastValue(req, key));
        sets += std::string(", ") + column + " = ?" + std::to_string(params.size());
    }
    demoQuery(db, "update Info_Staff set " + sets + " where OrgID = ?1 and StaffID = ?2", params, true);
    const std::string impower = req.value("impowertime");
    // The period arrives as one text: "A|B" stores A as start and B as end. Without a bar both
    // stored ends stay as they are, while "|" empties both.
    const auto bar = impower.find('|');
    if (bar != std::string::npos)
        demoQuery(db, "update Info_Staff set ImpowerStartTime = ?3, ImpowerEndTime = ?4 where OrgID = ?1 and StaffID = ?2",
                  {org, staffId, impower.substr(0, bar), impower.substr(bar + 1)}, true);
    JsonValue out = JsonValue::array();
    JsonValue row = JsonValue::object();
    row.add("needrefresh", JsonValue::string("0"));
    out.append(std::move(row));
    return Reply::rows(std::move(out), 8);
}

// Success without data: the answer of the writes that have nothing to report.
Reply done()
{
    return Reply::rows(JsonValue::array(), 8);
}

// One workflow decision on the record's registration (EnrollStatus) or
// account (Status): a decision the state does not allow is refused.
Reply workflow(const std::string& db, const RecordedRequest& req, const char* column)
{
    // column goes into the SQL text, so callers pass the literal Status or EnrollStatus and never
    // request text.
    const std::string title = req.value("functitle"), org = req.value("orgid"), staffId = req.value("staffid");
    const auto rows = demoQuery(db, std::string("select ") + column + " as State from Info_Staff where OrgID = ?1 and "
                                    "StaffID = ?2",
                                {org, staffId});
    if (rows.empty())
        return Reply::error(-1, "人员资料不存在！");
    const int state = number(rows[0].at("State"));
    // A prefix test: approveok, approvefail and approveundo are reviews, the declare titles are
    // not.
    const bool review = title.rfind("approve", 0) == 0;
    // Checked again here although staffRecord already hides the step, since a request can arrive
    // without that page.
    if (review && (!isManager(db, req) || staffId == req.value("mstaffid")))
        return Reply::error(-1, "没有审核权限！");
    // -1 stands for no permitted step. The usual way is 0 or 1, declareok to 2, then approveok to
    // 4 or approvefail to 3; approveundo leads back to 2 and declareundo from 2 to 0.
    int next = -1;
    if (title == "declareok" && state < 2)
        next = 2;
    else if (title == "declareundo" && state == 2)
        next = 0;
    else if (title == "approveok" && state == 2)
        next = 4;
    else if (title == "approvefail" && state == 2)
        next = 3;
    else if (title == "approveundo" && (state == 3 || state == 4))
        next = 2;
    // Reached when the title does not fit the present state, for example approveok on a record
    // already at 4. Nothing has been written by then.
    if (next < 0)
        return Reply::error(-1, review ? "当前状态不能进行该审核操作！" : "当前状态不能进行该申报操作！");
    demoQuery(db, std::string("update Info_Staff set ") + column + " = ?3 where OrgID = ?1 and StaffID = ?2",
              {org, staffId, std::to_string(next)}, true);
    return Reply::rows(JsonValue::array(), 8);
}

// Reading a record comes without a functitle and is told by functype 1 or 2, so that case is
// tested first. The titles after it exclude one another, and what matches none goes to
// unknownTitle.
Reply staffFunction(const std::string& db, const RecordedRequest& req)
{
    const std::string title = req.value("functitle");
    const std::string org = req.value("orgid"), staffId = req.value("staffid");
    if (title.empty() && (req.value("functype") == "1" || req.value("functype") == "2"))
        return staffRecord(db, req);
    if (title == "stafflist")
        return staffRegisterList(db, req);
    if (title == "groupno")
        return staffGroupNo(db, req);
    if (title == "staffreg")
        return registerStaffRecord(db, req);
    if (title == "infomodify")
        return modifyStaff(db, req);
    // Here the reviews move the account; the same titles sent to Interface_Coach_Enroll_Function
    // move the registration.
    if (title == "approveok" || title == "approvefail" || title == "approveundo")
        return workflow(db, req, "Status");
    // Only the tie to the school is emptied; the staff record itself stays.
    if (title == "unlinkschool") {
        demoQuery(db, "update Info_Staff set OrgSchoolID = '' where OrgID = ?1 and StaffID = ?2", {org, staffId}, true);
        return done();
    }
    if (title == "infodelete") {
        demoQuery(db, "delete from Info_Staff where OrgID = ?1 and StaffID = ?2", {org, staffId}, true);
        return done();
    }
    if (title == "setgroupno") {
        demoQuery(db, "update Info_Staff set GroupNo = ?3 where OrgID = ?1 and StaffID = ?2",
                  {org, staffId, req.value("groupno")}, true);
        return done();
    }
    if (title == "staffsports")
        return columnRowsOf(demoQuery(db, "select SportName from Info_Staff_Sports where OrgID = ?1 and StaffID = ?2 "
                                          "order by rowid",
                                      {org, staffId}),
                            {{"sportname", "SportName"}});
    if (title == "sportnew") {
        // The lookup keeps a sport from being listed twice for one person; a second sportnew with
        // the same sport is refused.
        if (!demoQuery(db, "select 1 as x from Info_Staff_Sports where OrgID = ?1 and StaffID = ?2 and SportName = ?3",
                       {org, staffId, req.value("sport")})
                 .empty())
            return Reply::error(-1, "该项目权限已存在！");
        demoQuery(db, "insert into Info_Staff_Sports (OrgID, StaffID, SportName) values (?1, ?2, ?3)",
                  {org, staffId, req.value("sport")}, true);
        return done();
    }
    if (title == "sportdelete") {
        demoQuery(db, "delete from Info_Staff_Sports where OrgID = ?1 and StaffID = ?2 and SportName = ?3",
                  {org, staffId, req.value("sport")}, true);
        return done();
    }
    if (title == "gamenew") {
        const std::string text = req.value("gamename");
        // The game's id follows the last bar, so a name may contain bars itself: "A|B|12" stores
        // 12. Without a bar there is no id to store, and the request is refused.
        const auto bar = text.rfind('|');
        if (bar == std::string::npos)
            return Reply::error(-1, "赛事代码无效！");
        demoQuery(db, "insert into Info_Staff_Games (OrgID, StaffID, GameID) values (?1, ?2, ?3)",
                  {org, staffId, text.substr(bar + 1)}, true);
        return done();
    }
    if (title == "gamedelete") {
        demoQuery(db, "delete from Info_Staff_Games where OrgID = ?1 and StaffID = ?2 and GameID = ?3",
                  {org, staffId, req.value("gameid")}, true);
        return done();
    }
    if (title == "unitdeclare") {
        demoQuery(db, "update Info_Staff set UnitDeclare = ?3 where OrgID = ?1 and StaffID = ?2",
                  {org, staffId, req.value("unitdeclare")}, true);
        return done();
    }
    // The page knows the athlete by card number, but the link stores fGlid. If several athletes
    // share the card, the first row returned is linked.
    if (title == "link") {
        const auto athletes = demoQuery(db, "select fGlid from tbAthlete_Info where OrgID = ?1 and IDCardNo = ?2",
                                        {org, req.value("idcard")});
        if (athletes.empty())
            return Reply::error(-1, "该身份证号的运动员不存在！");
        demoQuery(db, "insert into Info_Staff_Athletes (OrgID, StaffID, AthleteID) values (?1, ?2, ?3)",
                  {org, staffId, athletes[0].at("fGlid")}, true);
        return done();
    }
    // Removes by athleteid, the id staffRecord sends with each entry of athletelist, not by the
    // card number that link takes.
    if (title == "unlink") {
        demoQuery(db, "delete from Info_Staff_Athletes where OrgID = ?1 and StaffID = ?2 and AthleteID = ?3",
                  {org, staffId, req.value("athleteid")}, true);
        return done();
    }
    return unknownTitle(req);
}

// The record tabs' rows: a table, its id column and the request keys by column.
struct TabTable {
    // The title that loads the tab; with "new" or "delete" appended it gives the titles for saving
    // and removing, so training also serves trainingnew and trainingdelete.
    const char* load;
    const char* table;
    const char* idColumn;
    // The key under which a row's id is answered. Removing takes the id from infoid instead.
    const char* idKey;
    std::vector<std::pair<const char*, const char*>> keys;  // request/row key, column
};

// One entry describes a whole tab, and tabAnswer builds its SQL from it. The order of
// judgeresume's keys also fixes the placeholders used in its score calculation, so they may not be
// reordered alone.
const std::vector<TabTable>& tabTables()
{
    static const std::vector<TabTable> tables = {
        {"coachresume", "Info_Coach_Resume", "ResumeID", "resumeid",
         {{"startdate", "StartDate"}, {"enddate", "EndDate"}, {"unit", "Unit"}, {"sport", "Sport"}, {"event", "Event"},
          {"post", "Post"}, {"bestresult", "BestResult"}, {"years", "Years"}}},
        {"training", "Info_Staff_Training", "TrainingID", "trainingid",
         {{"startdate", "StartDate"}, {"enddate", "EndDate"}, {"unit", "Unit"}, {"trainingclass", "TrainingClass"},
          {"trainingtype", "TrainingType"}, {"trainingmode", "TrainingMode"}, {"teacher", "Teacher"},
          {"result", "Result"}, {"place", "Place"}}},
        {"research", "Info_Staff_Research", "PublishID", "publishid",
         {{"publishdate", "PublishDate"}, {"publication", "Publication"}, {"content", "Content"},
          {"researchtype", "ResearchType"}, {"researchlevel", "ResearchLevel"}, {"authorrank", "AuthorRank"}}},
        {"judgeresume", "Info_Judge_Resume", "REsumeID", "resumeid",
         {{"startdate", "StartDate"}, {"enddate", "EndDate"}, {"gamename", "GameName"}, {"address", "Address"},
          {"gameclass", "GameClass"}, {"dutyname", "DutyName"}, {"sport", "SportEnroll"}}},
    };
    return tables;
}

// Returns false for a title that belongs to no tab, leaving out untouched so that staffCoachAnswer
// can go on looking.
bool tabAnswer(const std::string& db, const RecordedRequest& req, Reply& out)
{
    const std::string title = req.value("functitle"), org = req.value("orgid"), staffId = req.value("staffid");
    if (title == "judgescore") {
        // s2 adds up last year's scores, s1 this year's and s all of them. A sum over no matching
        // rows is null in SQL, and ifnull turns it into 0.
        const auto rows = demoQuery(db,
                                    "select ifnull(sum(case when EnrollYear = strftime('%Y', 'now', '-1 year') then "
                                    "cast(Score as integer) end), 0) as s2, ifnull(sum(case when EnrollYear = "
                                    "strftime('%Y', 'now') then cast(Score as integer) end), 0) as s1, "
                                    "ifnull(sum(cast(Score as integer)), 0) as s from Info_Judge_Resume where OrgID = ?1 "
                                    "and StaffID = ?2",
                                    {org, staffId});
        out = columnRowsOf(rows, {{"judgescore2", "s2"}, {"judgescore1", "s1"}, {"judgescore", "s"}});
        return true;
    }
    for (const TabTable& t : tabTables()) {
        const std::string load = t.load;
        if (title == load) {
            // Two lists are built in step: keys names the answer's fields, columns is what the
            // select reads. A column in keys has to be selected too.
            std::vector<std::pair<const char*, const char*>> keys{{"staffid", "StaffID"}, {t.idKey, t.idColumn}};
            std::string columns = std::string("StaffID, ") + t.idColumn;
            for (const auto& [key, column] : t.keys) {
                // This one column has two names: a save sends it as sport, the loaded row answers
                // it as sportenroll.
                const bool judgeSport = std::string(column) == "SportEnroll";
                keys.push_back({judgeSport ? "sportenroll" : key, column});
                columns += std::string(", ") + column;
            }
            // These four are worked out when saving, so they are not among the table's request
            // keys and are added for loading only.
            if (load == "judgeresume") {
                for (const char* c : {"DutyDays", "DutyScore", "Score", "EnrollYear"})
                    columns += std::string(", ") + c;
                keys.insert(keys.end(), {{"dutydays", "DutyDays"}, {"dutyscore", "DutyScore"}, {"score", "Score"},
                                         {"enrollyear", "EnrollYear"}});
            }
            out = columnRowsOf(demoQuery(db, "select " + columns + " from " + t.table + " where OrgID = ?1 and StaffID = ?2 "
                                             "order by " + t.idColumn,
                                         {org, staffId}),
                               keys);
            return true;
        }
        if (title == load + "new") {
            std::string sql = std::string("insert into ") + t.table + " (OrgID, StaffID";
            std::string values = "?1, ?2";
            std::vector<std::string> params{org, staffId};
            for (const auto& [key, column] : t.keys) {
                sql += std::string(", ") + column;
                params.push_back(req.value(key));
                // The organisation and staff id hold ?1 and ?2, so the tab's first key is ?3 and
                // the others follow in list order.
                values += ", ?" + std::to_string(params.size());
            }
            if (load == "judgeresume") {
                // Days on duty, the duty's score per day at the game's level, the entry's score and year, as
                // the platform credits them.
                sql += ", DutyDays, DutyScore, Score, EnrollYear";
                // Both end days count: from the 3rd to the 5th is 2 + 1 = 3 days. A date SQLite
                // cannot read makes the difference null and the result 0, and max stops an end
                // before the start from going negative.
                const std::string days = "max(ifnull(cast(julianday(?4) - julianday(?3) as integer) + 1, 0), 0)";
                // By the list order ?7 is the game class, ?8 the duty name and ?9 the sport.
                // Without a matching score the entry is worth 0 per day and is still saved.
                const std::string perDay =
                    "ifnull((select cast(s.Score as integer) from Info_Judge_Score s join Info_Judge_Duty d on "
                    "d.OrgID = s.OrgID and d.DutyID = s.DutyID join Info_GamesClass_Judge c on c.ID = s.GameClassID "
                    "where s.OrgID = ?1 and d.DutyName = ?8 and d.SportEnroll = ?9 and c.GameClass = ?7 limit 1), 0)";
                // The expressions are repeated because an insert's values cannot refer to the
                // columns being written beside them. 3 days at 4 a day store 3, 4 and 12. The year
                // is the start date's first four characters, the form judgescore compares with.
                values += ", " + days + ", " + perDay + ", " + days + " * " + perDay + ", substr(?3, 1, 4)";
            }
            // Saving a judge entry that carries an id replaces it: the old row goes first, and the
            // insert below writes the new one with its score worked out afresh.
            if (load == "judgeresume" && !req.value("id").empty())
                demoQuery(db, std::string("delete from ") + t.table + " where OrgID = ?1 and StaffID = ?2 and " +
                                  t.idColumn + " = ?3",
                          {org, staffId, req.value("id")}, true);
            demoQuery(db, sql + ") values (" + values + ")", params, true);
            out = done();
            return true;
        }
        // The staff id is part of the condition, so an infoid belonging to another person removes
        // nothing.
        if (title == load + "delete") {
            demoQuery(db, std::string("delete from ") + t.table + " where OrgID = ?1 and StaffID = ?2 and " + t.idColumn +
                              " = ?3",
                      {org, staffId, req.value("infoid")}, true);
            out = done();
            return true;
        }
    }
    return false;
}

}  // namespace

// Counts inside the same scope as the staff list, so an asker is not told of accounts the list
// would not show.
std::string demoWaitingAccounts(const std::string& db, const RecordedRequest& req)
{
    return countInStaffListScope(db, req, std::string("a.Status = 2 and a.StaffType in ") + kAccountTypes);
}

// The type is an int, so writing it straight into the condition cannot bring in foreign text.
std::string demoWaitingRegistrations(const std::string& db, const RecordedRequest& req, int staffType)
{
    return countInStaffListScope(db, req,
                                 "a.EnrollStatus = 2 and a.StaffType = " + std::to_string(staffType));
}

bool staffCoachAnswer(const std::string& db, const RecordedRequest& req, Reply& out)
{
    const std::string title = req.value("functitle");
    if (title == "coachreg") {
        out = registerStaffRecord(db, req);
        return true;
    }
    if (title == "infomodify") {
        out = modifyStaff(db, req);
        return true;
    }
    // Runs after the two record titles and before gamelist; it reports for itself whether the
    // title was one of the tabs'.
    if (tabAnswer(db, req, out))
        return true;
    // The judge games of one sport, in the order of their ids, by name alone. staffGameList reads
    // a different table and answers ids as well.
    if (title == "gamelist") {
        out = columnRowsOf(demoQuery(db, "select GameName from Info_Games_Judge where OrgID = ?1 and SportEnroll = ?2 "
                                         "order by JudgeGameID",
                                     {req.value("orgid"), req.value("sport")}),
                           {{"gamename", "GameName"}});
        return true;
    }
    return false;
}

// Highest id first. The id is answered beside the name because gamenew stores the id that follows
// the name's last bar.
Reply staffGameList(const std::string& db, const RecordedRequest& req)
{
    return columnRowsOf(demoQuery(db, "select GameID, GameName from Info_Games where OrgID = ?1 order by GameID desc",
                                  {req.value("orgid")}),
                        {{"gamename", "GameName"}, {"gameid", "GameID"}});
}

// The handlers keep a reference to server and read the database path at each request, so server
// must outlive them.
void registerStaffMethods(Server& server)
{
    server.handle(Role::Org, "Interface_Staff_Function",
                  [&server](const RecordedRequest& req) { return staffFunction(server.config().sqliteDatabase, req); });
    server.handle(Role::Org, "Interface_Coach_Enroll_Function", [&server](const RecordedRequest& req) {
        // All five titles are listed because a coach's or judge's declaration also passes here.
        // workflow is reached for these titles alone.
        static const char* const titles[] = {"declareok", "declareundo", "approveok", "approvefail", "approveundo"};
        for (const char* title : titles)
            if (req.value("functitle") == title)
                return workflow(server.config().sqliteDatabase, req, "EnrollStatus");
        return unknownTitle(req);
    });
    // The organisation's password reset gives the account a random pass word.
    // The pass words count from this run's start.
    auto resets = std::make_shared<std::atomic<unsigned>>(0);
    server.handle(Role::Org, "Interface_User_Function", [resets](const RecordedRequest& req) {
        if (req.value("functitle") != "passwordinit")
            return unknownTitle(req);
        if (req.value("userid").empty())
            return Reply::error(-1, "用户不存在！");
        if (req.value("randpassword") != "1")
            return Reply::error(-1, "不支持的重置方式！");
        // Room for six digits and the closing zero; the remainder by 1000000 below keeps the
        // number from growing longer.
        char password[8];
        // The first reset of a run gives 7919 + 314159 = 322078, the second 329997. %06u keeps
        // leading zeros, so the text has six digits even for a small remainder.
        std::snprintf(password, sizeof password, "%06u", (++*resets * 7919u + 314159u) % 1000000u);
        JsonValue out = JsonValue::array();
        JsonValue row = JsonValue::object();
        row.add("newpassword", JsonValue::string(password));
        out.append(std::move(row));
        return Reply::rows(std::move(out), 8);
    });
}

}  // namespace devserver
