// The sports-school parameter page's catalogues: the lists by parameter type
// and the adds.
#include "DemoMethods.h"
#include "DemoReplies.h"

#include <regex>

namespace devserver {
namespace {

// The list conditions the page sends, read out of the text and never run:
// the classes not yet graduated, a test type with an optional team, a team.
struct CatalogueCondition {
    // Stays true for an empty condition, which asks for the full list. It turns false when there
    // is text that fits no accepted form for the code.
    bool known = true;
    bool ungraduated = false;
    bool byType = false;
    bool byTeam = false;
    std::string type;
    std::string team;
};

// Turns the doubled quotes of an SQL literal back into single ones, A''B into A'B. The value is
// then bound as a parameter and needs no escaping.
std::string undoubledQuotes(const std::string& text)
{
    return std::regex_replace(text, std::regex("''"), "'");
}

// Recognises the condition by its exact form for the given code and extracts the values. Text that
// fits a different code is refused like any other unknown text.
CatalogueCondition catalogueCondition(int code, const std::string& addon)
{
    CatalogueCondition c;
    if (addon.empty())
        return c;
    // A quoted value is a run of non-quotes or doubled quotes, so a single quote ends it. The
    // whole text must match, blanks included: with both parts, two blanks stand before "and", one
    // closing the type and one opening the team part.
    static const std::regex typeTeam(R"( b\.TypeName='((?:[^']|'')*)' (?: and c\.TeamName='((?:[^']|'')*)' )?)");
    static const std::regex team(R"( c\.TeamName='((?:[^']|'')*)' )");
    std::smatch m;
    if (code == 7 && addon == " Graduated=0 ") {
        c.ungraduated = true;
    } else if (code == 35 && std::regex_match(addon, m, typeTeam)) {
        c.byType = true;
        c.type = undoubledQuotes(m[1].str());
        // Without the optional part the group is unmatched and its text empty. The flag is what
        // tells "no team asked for" from a team with an empty name.
        c.byTeam = m[2].matched;
        c.team = undoubledQuotes(m[2].str());
    } else if (code == 36 && std::regex_match(addon, m, team)) {
        c.byTeam = true;
        c.team = undoubledQuotes(m[1].str());
    } else {
        c.known = false;
    }
    return c;
}

// An SQL expression over the LevelID column, spliced into the grades query. A level outside 0 to 6
// gives an empty name.
const char* const kGradeLevelName =
    "case LevelID when 0 then '幼儿园' when 1 then '小学' when 2 then '初中' when 3 then '高中' "
    "when 4 then '中专' when 5 then '大专' when 6 then '大学' else '' end";

// Each listed code's query (the school's id is ?1) and the reply keys it gives.
struct CatalogueList {
    int code;
    // Not owned: it must point at a literal or at a string that lives as long as the list, as the
    // static grades string does.
    const char* sql;
    ColumnKeys keys;
};

// Built on the first call and shared from then on, so callers get a reference to a constant list.
const std::vector<CatalogueList>& catalogueLists()
{
    static const ColumnKeys plain{{"schoolid", "schoolid"}, {"paraid", "paraid"}, {"paraname", "paraname"}};
    // Copies the three common keys and appends those special to one list, so plain itself stays
    // unchanged for the next entry.
    auto with = [](std::initializer_list<std::pair<const char*, const char*>> more) {
        ColumnKeys keys = plain;
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    // Static because entry 5 keeps a pointer to its characters; a local string would leave that
    // pointer dangling after the first call.
    static const std::string grades = std::string("select SchoolID as schoolid, GradeID as paraid, GradeName as paraname, ")
                                      + kGradeLevelName
                                      + " as pararemark, LevelID as paraflag from School_Info_Grade where SchoolID = ?1 "
                                        "order by LevelID, GradeID";
    // The aliases in each query must match the names in its keys. ?2 and ?4 are switches, empty
    // for off, and ?3 and ?5 hold the type and team to compare. The left joins keep items without
    // a team, with an empty name, until the team switch is on; then such rows fail the comparison.
    // Groups are listed under 32, although setPara adds them under 31, which has no list here.
    static const std::vector<CatalogueList> lists = {
        {1, "select SchoolID as schoolid, UnitID as paraid, UnitName as paraname from School_info_fromCounty "
            "where SchoolID = ?1 order by rowid",
         plain},
        {2, "select SchoolID as schoolid, UnitID as paraid, UnitName as paraname from School_Info_Unit "
            "where SchoolID = ?1 order by rowid",
         plain},
        {3, "select SchoolID as schoolid, QualityID as paraid, QualityName as paraname from School_Info_Quality "
            "where SchoolID = ?1 order by QualityID",
         plain},
        {4, "select g.schoolid as schoolid, g.GroupID as paraid, g.groupname as paraname, "
            "ifnull((select group_concat(t.TeamName, '、') from School_Info_Master_Group_Team t "
            "where t.schoolid = g.schoolid and t.GroupID = g.GroupID), '') as details "
            "from School_Info_Master_Group g where g.schoolid = ?1 order by g.rowid",
         with({{"details", "details"}})},
        {5, grades.c_str(), with({{"pararemark", "pararemark"}, {"paraflag", "paraflag"}})},
        {6, "select SchoolID as schoolid, CourseID as paraid, CourseName as paraname, Remark as pararemark "
            "from School_Info_Course where SchoolID = ?1 order by CourseID",
         with({{"pararemark", "pararemark"}})},
        {7, "select schoolid, ClassID as paraid, ClassName as paraname, ClassGrade as pararemark, "
            "EnrollYear as paraflag, Graduated as processed from School_Info_Class where schoolid = ?1 "
            "and (?2 = '' or Graduated = 0) order by rowid",
         with({{"pararemark", "pararemark"}, {"paraflag", "paraflag"}, {"processed", "processed"}})},
        {9, "select schoolID as schoolid, TeamID as paraid, TeamName as paraname, IsOlympic as paraflag, "
            "IsNationalGames as processed from School_Info_Team where schoolID = ?1 order by TeamID",
         with({{"paraflag", "paraflag"}, {"processed", "processed"}})},
        {32, "select a.SchoolID as schoolid, a.GroupID as paraid, a.GroupName as paraname, "
             "ifnull(b.TeamName, '') as details, a.TeamID as teamid from School_Info_TeamGroup a "
             "left join School_Info_Team b on b.schoolID = a.SchoolID and b.TeamID = a.TeamID "
             "where a.SchoolID = ?1 order by a.TeamID, a.GroupID",
         with({{"details", "details"}, {"teamid", "teamid"}})},
        {35, "select a.SchoolID as schoolid, a.TestItemID as paraid, a.TestItemName as paraname, a.Unit as oldvalue, "
             "ifnull(b.TypeName, '') as newvalue, a.Remark as pararemark, ifnull(c.TeamName, '') as teamname, "
             "a.TypeNo as paraflag, a.TeamID as teamid from School_Info_TestItems a "
             "left join School_Info_TestType b on b.TypeNo = a.TypeNo "
             "left join School_Info_Team c on c.schoolID = a.SchoolID and c.TeamID = a.TeamID "
             "where a.SchoolID = ?1 and (?2 = '' or b.TypeName = ?3) and (?4 = '' or c.TeamName = ?5) "
             "order by a.TypeNo, a.rowid",
         with({{"oldvalue", "oldvalue"},
               {"newvalue", "newvalue"},
               {"pararemark", "pararemark"},
               {"teamname", "teamname"},
               {"paraflag", "paraflag"},
               {"teamid", "teamid"}})},
        {36, "select a.SchoolID as schoolid, a.TestItemID as paraid, a.TestItemName as paraname, a.Unit as oldvalue, "
             "a.Requirement as newvalue, a.Remark as pararemark, ifnull(c.TeamName, '') as teamname, "
             "a.GroupName as groupname, a.TypeNo as paraflag, a.TeamID as teamid from School_Info_OutlineItems a "
             "left join School_Info_Team c on c.schoolID = a.SchoolID and c.TeamID = a.TeamID "
             "where a.SchoolID = ?1 and (?4 = '' or c.TeamName = ?5) order by a.TeamID, a.rowid",
         with({{"oldvalue", "oldvalue"},
               {"newvalue", "newvalue"},
               {"pararemark", "pararemark"},
               {"teamname", "teamname"},
               {"groupname", "groupname"},
               {"paraflag", "paraflag"},
               {"teamid", "teamid"}})},
        {37, "select SchoolID as schoolid, OfficeID as paraid, OfficeName as paraname, Leader as pararemark, "
             "Telephone as oldvalue from School_Info_School_Office where SchoolID = ?1 order by OfficeID",
         with({{"pararemark", "pararemark"}, {"oldvalue", "oldvalue"}})},
        {38, "select SchoolID as schoolid, AwardID as paraid, AwardContent as paraname, AwardOrg as pararemark, "
             "AwardDate as oldvalue from School_Info_School_Award where SchoolID = ?1 order by AwardID",
         with({{"pararemark", "pararemark"}, {"oldvalue", "oldvalue"}})},
    };
    return lists;
}

// Turns the condition text into switches and values, then runs the fixed query of the code. The
// text itself does not reach the database.
Reply catalogueList(const std::string& db, const RecordedRequest& req, int code)
{
    const CatalogueCondition c = catalogueCondition(code, req.value("addon"));
    if (!c.known)
        return Reply::error(-1, "不支持的查询条件！");
    // For code 35 with " b.TypeName='力量' " the parameters after the school are "1", "力量", "" and
    // "". The type is then compared, and the team half of the condition holds for each row. Codes
    // 7 and 35 can share ?2, since one request has one code.
    for (const CatalogueList& list : catalogueLists()) {
        if (list.code != code)
            continue;
        // Every query takes these five; one that names fewer leaves the rest aside.
        const Params params{req.value("schoolid"), c.ungraduated || c.byType ? "1" : "", c.type,
                            c.byTeam ? "1" : "", c.team};
        return columnRowsOf(demoQuery(db, list.sql, params), list.keys);
    }
    return listReply(JsonValue::array());  // a code without a list has no rows
}

// The next whole-number id of a school's rows (text ids count as 0).
std::string nextCatalogueId(const DemoDatabase& db, const char* table, const char* idColumn,
                            const char* schoolColumn, const std::string& school)
{
    // Adds one to the school's highest id, so 1, 2 and 7 give 8 and gaps are not filled. For a
    // school without rows max is null and the result is 1. Table and column names cannot be bound
    // and come from literals in the callers.
    const auto rows = db.query(std::string("select ifnull(max(cast(") + idColumn + " as integer)), 0) + 1 as n from "
                                   + table + " where " + schoolColumn + " = ?1",
                               {school});
    return rows.empty() ? "1" : at(rows.front(), "n");
}

// The query needs to give just a row, not a value, which is why the callers select 1.
bool catalogueHolds(const DemoDatabase& db, const std::string& sql, const Params& params)
{
    return !db.query(sql, params).empty();
}

// Empty text means that the school has no team of that name. Callers use it both to refuse an
// unknown team and to test that a new one is free.
std::string schoolTeamId(const DemoDatabase& db, const std::string& school, const std::string& team)
{
    const auto rows = db.query("select TeamID from School_Info_Team where schoolID = ?1 and TeamName = ?2",
                               {school, team});
    return rows.empty() ? std::string() : at(rows.front(), "TeamID");
}

// The common reply of the adds: the key paraid with the id that the caller passes.
Reply catalogueAdded(const std::string& id)
{
    return rowsOf({{"paraid", id}});
}

const char* const kNameTaken = "该名称已存在！";

// setpara: one entry of a catalogue by its type; the name must be new there.
Reply setPara(const std::string& database, const RecordedRequest& req)
{
    // One database object serves the checks, the id look-up and the inserts of this request.
    const DemoDatabase db(database, true);
    const std::string school = req.value("schoolid");
    const std::string name = req.value("paraname");
    // Its meaning depends on the type: a team for 4 and 31, a grade for 7, a leader for 37, an
    // awarding body for 38, a plain remark for 6. Types 1, 2, 3 and 5 do not use it.
    const std::string remark = req.value("pararemark");
    const int type = number(req.value("paratype"));
    if (name.empty())
        return Reply::error(-1, "名称不能为空！");
    // Three catalogues differ in nothing but their table and column names. Listing those here lets
    // one piece of code add to all three, with the request's values still bound.
    struct Simple {
        int type;
        const char* table;
        const char* id;
        const char* name;
    };
    const Simple simple[] = {{1, "School_info_fromCounty", "UnitID", "UnitName"},
                             {2, "School_Info_Unit", "UnitID", "UnitName"},
                             {3, "School_Info_Quality", "QualityID", "QualityName"}};
    // A matching type returns from inside the loop, so the switch below is reached by the other
    // types only.
    for (const Simple& s : simple) {
        if (s.type != type)
            continue;
        if (catalogueHolds(db, std::string("select 1 from ") + s.table + " where SchoolID = ?1 and " + s.name + " = ?2",
                           {school, name}))
            return Reply::error(-1, kNameTaken);
        // The id is worked out after the name check, directly before the insert that uses it.
        const std::string id = nextCatalogueId(db, s.table, s.id, "SchoolID", school);
        db.query(std::string("insert into ") + s.table + " (SchoolID, " + s.id + ", " + s.name + ") values (?1, ?2, ?3)",
                 {school, id, name});
        return catalogueAdded(id);
    }
    switch (type) {
    case 4: {
        // A centre named again with a team links that team to it.
        const auto found = db.query("select GroupID from School_Info_Master_Group where schoolid = ?1 and groupname = ?2",
                                    {school, name});
        // An empty id marks a centre that does not exist yet. The same variable then takes the new
        // id, so the link below works for old and new centres alike.
        std::string id = found.empty() ? std::string() : at(found.front(), "GroupID");
        // A new name creates the centre, with or without a team. A known name without a team has
        // nothing left to add and is refused as taken.
        if (id.empty()) {
            id = nextCatalogueId(db, "School_Info_Master_Group", "GroupID", "schoolid", school);
            db.query("insert into School_Info_Master_Group (schoolid, GroupID, groupname) values (?1, ?2, ?3)",
                     {school, id, name});
        } else if (remark.empty()) {
            return Reply::error(-1, kNameTaken);
        }
        // The link holds the team's name, not its id, and the name is not looked up among the
        // school's teams. A team can be linked once to a centre, but it may also belong to another
        // centre.
        if (!remark.empty()) {
            if (catalogueHolds(db, "select 1 from School_Info_Master_Group_Team where schoolid = ?1 and GroupID = ?2 "
                                   "and TeamName = ?3",
                               {school, id, remark}))
                return Reply::error(-1, "该队伍已在此项目中心！");
            db.query("insert into School_Info_Master_Group_Team (schoolid, GroupID, TeamName) values (?1, ?2, ?3)",
                     {school, id, remark});
        }
        return catalogueAdded(id);
    }
    case 5: {
        if (catalogueHolds(db, "select 1 from School_Info_Grade where SchoolID = ?1 and GradeName = ?2", {school, name}))
            return Reply::error(-1, kNameTaken);
        const std::string id = nextCatalogueId(db, "School_Info_Grade", "GradeID", "SchoolID", school);
        // The level is copied from the base grade of the same name. A grade that the base table
        // does not know gets level 0, because ifnull replaces the missing value.
        db.query("insert into School_Info_Grade (SchoolID, GradeID, GradeName, LevelID) values (?1, ?2, ?3, "
                 "ifnull((select LevelID from School_Info_Grade_Base where GradeName = ?3), 0))",
                 {school, id, name});
        return catalogueAdded(id);
    }
    case 6: {
        if (catalogueHolds(db, "select 1 from School_Info_Course where SchoolID = ?1 and CourseName = ?2",
                           {school, name}))
            return Reply::error(-1, kNameTaken);
        const std::string id = nextCatalogueId(db, "School_Info_Course", "CourseID", "SchoolID", school);
        // The remark is stored as sent; only the course name has to be new within the school.
        db.query("insert into School_Info_Course (SchoolID, CourseID, CourseName, Remark) values (?1, ?2, ?3, ?4)",
                 {school, id, name, remark});
        return catalogueAdded(id);
    }
    case 7: {
        if (catalogueHolds(db, "select 1 from School_Info_Class where schoolid = ?1 and ClassName = ?2", {school, name}))
            return Reply::error(-1, kNameTaken);
        const std::string id = nextCatalogueId(db, "School_Info_Class", "ClassID", "schoolid", school);
        // ?4 serves twice, as the grade's name in the row and to find its GradeID in the same
        // school. A grade that is not found leaves GradeID null, and the class is added all the
        // same. The enrolment year is the first four characters of demoToday().
        db.query("insert into School_Info_Class (schoolid, ClassID, ClassName, ClassGrade, GradeID, Graduated, "
                 "EnrollYear) values (?1, ?2, ?3, ?4, (select GradeID from School_Info_Grade where SchoolID = ?1 "
                 "and GradeName = ?4), 0, ?5)",
                 {school, id, name, remark, demoToday().substr(0, 4)});
        return catalogueAdded(id);
    }
    // The group's team arrives by name and must exist. Two teams may each have a group of the same
    // name, but the ids are numbered over the whole school, so they differ between teams.
    case 31: {
        const std::string team = schoolTeamId(db, school, remark);
        if (team.empty())
            return Reply::error(-1, "该队伍不存在！");
        if (catalogueHolds(db, "select 1 from School_Info_TeamGroup where SchoolID = ?1 and TeamID = ?2 "
                               "and GroupName = ?3",
                           {school, team, name}))
            return Reply::error(-1, kNameTaken);
        const std::string id = nextCatalogueId(db, "School_Info_TeamGroup", "GroupID", "SchoolID", school);
        db.query("insert into School_Info_TeamGroup (SchoolID, TeamID, GroupID, GroupName) values (?1, ?2, ?3, ?4)",
                 {school, team, id, name});
        return catalogueAdded(id);
    }
    // Here addon is plain data, the telephone number, and not a list condition as in
    // catalogueList.
    case 37: {
        if (catalogueHolds(db, "select 1 from School_Info_School_Office where SchoolID = ?1 and OfficeName = ?2",
                           {school, name}))
            return Reply::error(-1, kNameTaken);
        const std::string id = nextCatalogueId(db, "School_Info_School_Office", "OfficeID", "SchoolID", school);
        db.query("insert into School_Info_School_Office (SchoolID, OfficeID, OfficeName, Leader, Telephone) "
                 "values (?1, ?2, ?3, ?4, ?5)",
                 {school, id, name, remark, req.value("addon")});
        return catalogueAdded(id);
    }
    // There is no check for an existing entry, so the same award content can be added again and
    // gets a new id.
    case 38: {
        const std::string id = nextCatalogueId(db, "School_Info_School_Award", "AwardID", "SchoolID", school);
        db.query("insert into School_Info_School_Award (SchoolID, AwardID, AwardContent, AwardOrg, AwardDate) "
                 "values (?1, ?2, ?3, ?4, ?5)",
                 {school, id, name, remark, req.value("addon")});
        return catalogueAdded(id);
    }
    // Reached by a type without an add, such as 9 or 32, which can be listed but not added to
    // here.
    default:
        return Reply::error(-1, "不支持的参数类别！");
    }
}

// sportnew: a base team becomes one of the school's teams.
Reply newSchoolTeam(const std::string& database, const RecordedRequest& req)
{
    const DemoDatabase db(database, true);
    const std::string school = req.value("schoolid");
    const std::string sport = req.value("sport");
    if (sport.empty())
        return Reply::error(-1, "请选择队伍！");
    // The name must not yet be among the school's teams; an id coming back means it is.
    if (!schoolTeamId(db, school, sport).empty())
        return Reply::error(-1, "该队伍已存在！");
    // Team ids are a T and a number, so the cast starts at the second character: T07 counts as 7.
    // Ids that begin otherwise are left out by the like condition.
    const auto rows = db.query("select ifnull(max(cast(substr(TeamID, 2) as integer)), 0) + 1 as n from "
                               "School_Info_Team where schoolID = ?1 and TeamID like 'T%'",
                               {school});
    const int next = rows.empty() ? 1 : number(at(rows.front(), "n"));
    // Pads to two digits: 9 becomes T09, 10 becomes T10 and 100 becomes T100.
    const std::string id = (next < 10 ? "T0" : "T") + std::to_string(next);
    db.query("insert into School_Info_Team (schoolID, TeamID, TeamName, IsOlympic, IsNationalGames) "
             "values (?1, ?2, ?3, 0, 0)",
             {school, id, sport});
    return catalogueAdded(id);
}

// setgradeclass: the base grades of a school level, each with its first class.
Reply newLevelGrades(const std::string& database, const RecordedRequest& req)
{
    const DemoDatabase db(database, true);
    const std::string school = req.value("schoolid");
    // The base order decides the order of the new ids, as each grade gets the next free one in
    // turn.
    const auto grades = db.query("select GradeName from School_Info_Grade_Base where LevelID = ?1 order by GradeID",
                                 {req.value("paraid")});
    // Refused before anything is written, for a level that is unknown or has no base grades.
    if (grades.empty())
        return Reply::error(-1, "该学段没有可添加的年级！");
    for (const DemoRow& grade : grades) {
        const std::string name = at(grade, "GradeName");
        // What exists is skipped rather than refused, so a repeated request adds just the missing
        // grades and classes and still succeeds. The next id is asked for anew in each pass and so
        // counts the row inserted before.
        if (!catalogueHolds(db, "select 1 from School_Info_Grade where SchoolID = ?1 and GradeName = ?2", {school, name}))
            db.query("insert into School_Info_Grade (SchoolID, GradeID, GradeName, LevelID) values (?1, ?2, ?3, ?4)",
                     {school, nextCatalogueId(db, "School_Info_Grade", "GradeID", "SchoolID", school), name,
                      req.value("paraid")});
        // The grade 一年级 gets the class 一年级1班. This step must follow the grade's insert, because
        // the class looks up its GradeID by the grade's name.
        const std::string className = name + "1班";
        if (!catalogueHolds(db, "select 1 from School_Info_Class where schoolid = ?1 and ClassName = ?2",
                            {school, className}))
            db.query("insert into School_Info_Class (schoolid, ClassID, ClassName, ClassGrade, GradeID, Graduated, "
                     "EnrollYear) values (?1, ?2, ?3, ?4, (select GradeID from School_Info_Grade where SchoolID = ?1 "
                     "and GradeName = ?4), 0, ?5)",
                     {school, nextCatalogueId(db, "School_Info_Class", "ClassID", "schoolid", school), className, name,
                      demoToday().substr(0, 4)});
    }
    // Returns the level that was asked for, since several grades may have been added and no single
    // new id stands for them.
    return catalogueAdded(req.value("paraid"));
}

// testitemnew: an item of a test type, for all or for one team.
Reply newTestItem(const std::string& database, const RecordedRequest& req)
{
    const DemoDatabase db(database, true);
    const std::string school = req.value("schoolid");
    const std::string name = req.value("paraname");
    if (name.empty())
        return Reply::error(-1, "名称不能为空！");
    // The type arrives as a name and is stored as its number. Types are looked up without a
    // school, so the schools share them.
    const auto types = db.query("select TypeNo from School_Info_TestType where TypeName = ?1", {req.value("paratype")});
    if (types.empty())
        return Reply::error(-1, "该测试类别不存在！");
    // Stays empty for an item that applies to all teams, and is stored that way.
    std::string team;
    // The assignment runs only when a team was named. No team passes with an empty id, while a
    // named team that the school lacks is refused.
    if (!req.value("sport").empty() && (team = schoolTeamId(db, school, req.value("sport"))).empty())
        return Reply::error(-1, "该队伍不存在！");
    const std::string typeNo = at(types.front(), "TypeNo");
    // The name must be new for this type and this team; the same name may stand under another
    // type, or once for all teams and once for a single team.
    if (catalogueHolds(db, "select 1 from School_Info_TestItems where SchoolID = ?1 and TypeNo = ?2 and TeamID = ?3 "
                           "and TestItemName = ?4",
                       {school, typeNo, team, name}))
        return Reply::error(-1, kNameTaken);
    // Ids are numbered over all the school's test items, whatever their type or team.
    const std::string id = nextCatalogueId(db, "School_Info_TestItems", "TestItemID", "SchoolID", school);
    db.query("insert into School_Info_TestItems (SchoolID, TypeNo, TeamID, TestItemID, TestItemName, Unit, Remark) "
             "values (?1, ?2, ?3, ?4, ?5, ?6, '')",
             {school, typeNo, team, id, name, req.value("unit")});
    return catalogueAdded(id);
}

// outlineitemnew: an outline item of a team, of one training group or all.
Reply newOutlineItem(const std::string& database, const RecordedRequest& req)
{
    const DemoDatabase db(database, true);
    const std::string school = req.value("schoolid");
    const std::string name = req.value("paraname");
    if (name.empty())
        return Reply::error(-1, "名称不能为空！");
    // Unlike a test item, an outline item needs a team, so a name that finds none is refused.
    const std::string team = schoolTeamId(db, school, req.value("sport"));
    if (team.empty())
        return Reply::error(-1, "该队伍不存在！");
    // The training group, sent as pararemark, is part of the comparison. The same item may
    // therefore be entered for several groups of a team, and once more with an empty group.
    if (catalogueHolds(db, "select 1 from School_Info_OutlineItems where SchoolID = ?1 and TeamID = ?2 "
                           "and TestItemName = ?3 and GroupName = ?4",
                       {school, team, name, req.value("pararemark")}))
        return Reply::error(-1, kNameTaken);
    const std::string id = nextCatalogueId(db, "School_Info_OutlineItems", "TestItemID", "SchoolID", school);
    // TypeNo is fixed at 1 here, and the remark and requirement start empty. The request's
    // paratype plays no part.
    db.query("insert into School_Info_OutlineItems (SchoolID, TypeNo, TeamID, TestItemID, TestItemName, Unit, "
             "GroupName, Remark, Requirement) values (?1, 1, ?2, ?3, ?4, ?5, ?6, '', '')",
             {school, team, id, name, req.value("unit"), req.value("pararemark")});
    return catalogueAdded(id);
}

}  // namespace

// Chooses by title and returns true whenever one of its functions ran, even if that reply is an
// error. False leaves out untouched.
bool schoolCatalogueAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    const std::string title = req.value("functitle");
    if (title == "paralist") {
        // The code is read as a number before the range test, so codes 41 to 43 are handed back as
        // unanswered without a query. Other codes without a list are answered here, with no rows
        // if they come without a condition.
        const int code = number(req.value("paratype"));
        // The boarding lists stay on the athlete area's parameter table.
        if (code >= 41 && code <= 43)
            return false;
        out = catalogueList(database, req, code);
    } else if (title == "setpara") {
        out = setPara(database, req);
    } else if (title == "sportnew") {
        out = newSchoolTeam(database, req);
    } else if (title == "setgradeclass") {
        out = newLevelGrades(database, req);
    } else if (title == "testitemnew") {
        out = newTestItem(database, req);
    } else if (title == "outlineitemnew") {
        out = newOutlineItem(database, req);
    } else {
        return false;
    }
    return true;
}

}  // namespace devserver
