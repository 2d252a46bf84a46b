// The sports-school parameter page's schools: the list and the new school.
#include "DemoMethods.h"
#include "DemoReplies.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Codes outside the three, such as the 44 that schoolTypeCode gives for unknown text, share the
// last name.
std::string schoolTypeDisplay(int type)
{
    switch (type) {
    case 11: return "省级体校";
    case 22: return "市级体校";
    case 33: return "县区体校";
    default: return "未知类别体校";
    }
}

// The add panel sends the type item's text; the table keeps its code.
int schoolTypeCode(const std::string& text)
{
    // The panel's text for code 33 is not the one schoolTypeDisplay returns, so the two functions
    // are no inverses: the displayed name read back here would give 44.
    if (text == "省级体校")
        return 11;
    if (text == "市级体校")
        return 22;
    if (text == "县区级体校")
        return 33;
    return 44;
}

// The two demo schools, for a database seeded without the schools' table
// (the pages that only choose a school still find them).
Reply demoSchools(const std::string& name)
{
    // The name must stay the second pair of each row, as the filter below reads it by position. An
    // empty search name is found in every string and keeps both schools.
    const std::vector<TextRow> schools = {
        {{"schoolid", "SCH01"}, {"schoolname", "示范市体育运动学校"}, {"schooltype", "22"}, {"adminmode", "1"},
         {"unit", "示范市体育运动学校"}},
        {{"schoolid", "SCH02"}, {"schoolname", "示范市第一中学"}, {"schooltype", "33"}, {"adminmode", "0"},
         {"unit", "示范市第一中学"}},
    };
    std::vector<TextRow> rows;
    for (const TextRow& school : schools)
        if (school[1].second.find(name) != std::string::npos)
            rows.push_back(school);
    return textRowsOf(rows);
}

// Every school of the organisation by id; a name narrows to the schools
// whose name holds it. Seeds without the type, unit or admin columns list
// them as empty.
Reply schoolList(const std::string& db, const RecordedRequest& req)
{
    // Asks the schema first, so that the main query is not run against a table that does not
    // exist. SQLite table names ignore case, hence the nocase comparison.
    if (demoQuery(db, "select name from sqlite_master where type = 'table' and name = 'School_Info_School' "
                      "collate nocase",
                  {})
            .empty())
        return demoSchools(req.value("name"));
    std::string sql = "select * from School_Info_School where OrgID = ?1";
    Params params{req.value("orgid")};
    // The condition and its value are added together, so ?2 never stands unbound. With instr a %
    // or _ in the name is an ordinary character, which it would not be with like.
    if (!req.value("name").empty()) {
        sql += " and instr(SchoolName, ?2) > 0";
        params.push_back(req.value("name"));
    }
    JsonValue rows = JsonValue::array();
    for (const DemoRow& r : demoQuery(db, sql + " order by SchoolID", params)) {
        JsonValue row = JsonValue::object();
        row.add("schoolid", JsonValue::string(at(r, "SchoolID")));
        row.add("schoolname", JsonValue::string(at(r, "SchoolName")));
        row.add("schooltype", JsonValue::string(at(r, "SchoolType")));
        row.add("adminmode", JsonValue::string(at(r, "AdminMode")));
        row.add("unit", JsonValue::string(at(r, "Unit")));
        rows.append(std::move(row));
    }
    return listReply(std::move(rows));
}

// Checks the name, picks the id, inserts and reads the row back. Names are unique within an
// organisation, while ids are numbered across all organisations.
Reply newSchool(const std::string& db, const RecordedRequest& req)
{
    const std::string org = req.value("orgid");
    const std::string name = req.value("schoolname");
    if (name.empty())
        return Reply::error(-1, "学校名称不能为空！");
    if (!demoQuery(db, "select SchoolID from School_Info_School where OrgID = ?1 and SchoolName = ?2", {org, name})
             .empty())
        return Reply::error(-1, "该学校名称已存在！");
    int last = 0;
    // Takes the highest number, not the highest text, since SCH100 sorts before SCH99. With SCH01
    // and SCH02 present the new id is SCH03; ids with another prefix are passed over.
    for (const DemoRow& r : demoQuery(db, "select SchoolID from School_Info_School", {})) {
        const std::string id = at(r, "SchoolID");
        if (id.rfind("SCH", 0) == 0)
            last = std::max(last, number(id.substr(3)));
    }
    char id[16];
    // Two digits are a minimum width, so SCH99 is followed by SCH100, and the buffer has room for
    // the longest int.
    std::snprintf(id, sizeof id, "SCH%02d", last + 1);
    const int type = schoolTypeCode(req.value("schooltype"));
    demoQuery(db,
              "insert into School_Info_School (SchoolID, SchoolName, OrgID, SchoolType, Unit, AdminMode) "
              "values (?1, ?2, ?3, ?4, ?5, 0)",
              {id, name, org, std::to_string(type), req.value("unit")}, true);
    // The insert's own result is not looked at, so the row is read back; if it is missing, the
    // reply is an error instead of an id that was never stored.
    if (demoQuery(db, "select SchoolID from School_Info_School where SchoolID = ?1", {id}).empty())
        return Reply::error(-1, "学校添加失败！");
    // The reply carries the type's name, while schoolList returns its code.
    return rowsOf({{"schoolname", name}, {"schoolid", id}, {"school_type", schoolTypeDisplay(type)},
                   {"unit", req.value("unit")}});
}

}  // namespace

// Titles other than these two go on to the catalogues, whose false then means that neither knows
// the title.
bool schoolParaAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    const std::string title = req.value("functitle");
    if (title == "schoollist")
        out = schoolList(database, req);
    else if (title == "schoolnew")
        out = newSchool(database, req);
    else
        return schoolCatalogueAnswer(database, req, out);
    return true;
}

}  // namespace devserver
