// Culture-test, course, physical-test and outline results: the batch writes
// of Interface_School_Athlete_Function (culturenew, cultureenroll, testnew,
// outlinenew) and the result and item lists of Interface_School_Function.
// The course, test-type and outline-type lists are the athlete area's.
#include "DemoMethods.h"

#include "DemoReplies.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Keeps empty pieces, because the position ties a result to its course: "80||90" gives "80", ""
// and "90". An empty text gives one empty piece, never an empty list.
std::vector<std::string> subjectSplitAtBar(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        out.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    out.push_back(text.substr(start));
    return out;
}

// "！", "!" or nothing: the value is missing and what is stored stays.
bool subjectMissingValue(const std::string& value)
{
    // Both the full-width and the ASCII exclamation mark count, as does an empty text. A "0" is a
    // real value and is stored.
    return value.empty() || value == "！" || value == "!";
}

// The athlete a batch cell names: "name|id" by the id, a name alone by the
// name among the school's athletes (the organisation's without a school).
// An error reply when there is none or more than one.
bool subjectBatchAthlete(const std::string& db, const RecordedRequest& req, DemoRow& athlete, Reply& refusal)
{
    // athlete is filled only on true and refusal only on false. Callers read fGlid from the row,
    // and subjectTestResults also reads fCSXM.
    const std::string cell = req.value("athleteid");
    const std::size_t bar = cell.rfind('|');
    // The conditions are appended together with their values, so the placeholder numbers must
    // follow the order of params: ?1 is the organisation, ?2 the id or name, ?3 the school.
    std::string sql = "select fGlid, fXM, fCSXM from tbAthlete_Info where OrgID = ?1";
    Params params{req.value("orgid")};
    if (bar != std::string::npos) {
        sql += " and fGlid = ?2";
        params.push_back(cell.substr(bar + 1));
    } else {
        sql += " and fXM = ?2";
        params.push_back(cell);
        // The school narrows only a search by name. An id is looked up in the whole organisation,
        // whatever schoolid the request carries.
        if (!req.value("schoolid").empty()) {
            sql += " and Schoolid = ?3";
            params.push_back(req.value("schoolid"));
        }
    }
    const auto rows = demoQuery(db, sql, params);
    // Exactly one match is needed. With two athletes of the same name nothing is guessed; the
    // message asks for a choice from the list, which supplies the id.
    if (rows.size() == 1) {
        athlete = rows.front();
        return true;
    }
    refusal = Reply::error(-1, rows.empty() ? "没有找到该运动员：" + cell
                                            : "有多名同名运动员，请从运动员列表双击加入：" + cell);
    return false;
}

// The course (or item) and result pairs of the request.
bool subjectResultPairs(const RecordedRequest& req, std::vector<std::pair<std::string, std::string>>& pairs, Reply& refusal)
{
    const auto courses = subjectSplitAtBar(req.value("course"));
    const auto results = subjectSplitAtBar(req.value("result"));
    // The empty course needs its own test: splitting "" gives one piece, so an empty course and an
    // empty result would otherwise count as one matching pair. "语文|数学" with "80" is refused as two
    // against one, while "80|" fits, its second value being missing.
    if (req.value("course").empty() || courses.size() != results.size()) {
        refusal = Reply::error(-1, "成绩个数与标题的项目数不一致！");
        return false;
    }
    for (std::size_t i = 0; i < courses.size(); ++i)
        pairs.emplace_back(courses[i], results[i]);
    return true;
}

// The whole text must be consumed by strtod: "85.5" passes, "85分" stops at the character after the
// number, and a text without a number leaves end at the start.
bool subjectIsScore(const std::string& value)
{
    char* end = nullptr;
    std::strtod(value.c_str(), &end);
    return end && end != value.c_str() && *end == '\0';
}

// The school's courses by title, as its course list gives them.
const std::map<std::string, std::string>& subjectCourseFields()
{
    // The keys decide which titles are accepted and the values are column names that go into SQL
    // text, so each value must be an existing column of School_Result_Achievement.
    static const std::map<std::string, std::string> fields = {
        {"语文", "Course01"}, {"数学", "Course02"}, {"英语", "Course03"}};
    return fields;
}

// Runs in three steps: resolve the athlete and the pairs, check every course, then make sure the
// row exists and update it course by course.
Reply subjectCourseResults(const std::string& db, const RecordedRequest& req)
{
    DemoRow athlete;
    Reply refusal;
    std::vector<std::pair<std::string, std::string>> pairs;
    // The || stops at the first failure, so refusal holds the message of the check that failed.
    if (!subjectBatchAthlete(db, req, athlete, refusal) || !subjectResultPairs(req, pairs, refusal))
        return refusal;
    // A separate pass before any write, so an unknown course in third place doesn't leave the
    // first two stored. It also guarantees that the at() below finds its key.
    for (const auto& [course, value] : pairs)
        if (!subjectCourseFields().count(course))
            return Reply::error(-1, "没有该课目：" + course);
    const Params key{req.value("schoolid"), athlete.at("fGlid"), req.value("resultyear"), req.value("term")};
    // The updates below change nothing without a row, so one is put in first. "or ignore" skips
    // the insert when it would break a uniqueness rule of the table, which keeps the scores
    // already stored there.
    demoQuery(db, "insert or ignore into School_Result_Achievement (SchoolID, AthleteID, CourseYear, Term, Type) "
                  "values (?1, ?2, ?3, ?4, 0)",
              key, true);
    for (const auto& [course, value] : pairs) {
        if (subjectMissingValue(value))
            continue;
        // The copy keeps key at four values; the score becomes ?5, after the ?1 to ?4 of the where
        // clause.
        Params values = key;
        values.push_back(value);
        // The column comes from the course table above, never from the request.
        demoQuery(db, "update School_Result_Achievement set " + subjectCourseFields().at(course) +
                          " = ?5 where SchoolID = ?1 and AthleteID = ?2 and CourseYear = ?3 and Term = ?4",
                  values, true);
    }
    return Reply();
}

// The culture-test subjects by title; a make-up score replaces a lower first score.
const std::map<std::string, std::string>& subjectCultureColumns()
{
    // First and make-up scores have separate columns, so entering a make-up doesn't overwrite the
    // first score; the two are weighed only when the total is computed.
    static const std::map<std::string, std::string> columns = {
        {"语文", "Score_Chinese"},          {"数学", "Score_Maths"},          {"英语", "Score_English"},
        {"语文补考", "Score_Chinese_Makeup"}, {"数学补考", "Score_Maths_Makeup"}, {"英语补考", "Score_English_Makeup"}};
    return columns;
}

Reply subjectCultureTestResults(const std::string& db, const RecordedRequest& req)
{
    // The game must exist in the organisation with this type. Its EnrollYear becomes part of the
    // row's key, so the year is taken from the game and not from the request.
    const auto games = demoQuery(db, "select EnrollYear from Info_Games where OrgID = ?1 and GameID = ?2 and "
                                     "GameType = '48'",
                                 {req.value("orgid"), req.value("gameid")});
    if (games.empty())
        return Reply::error(-1, "没有该文化测试赛事！");
    DemoRow athlete;
    Reply refusal;
    std::vector<std::pair<std::string, std::string>> pairs;
    if (!subjectBatchAthlete(db, req, athlete, refusal) || !subjectResultPairs(req, pairs, refusal))
        return refusal;
    // Titles and values are all checked before the first write. A missing value passes here and is
    // skipped later.
    for (const auto& [subject, value] : pairs) {
        if (!subjectCultureColumns().count(subject))
            return Reply::error(-1, "没有该课目：" + subject);
        if (!subjectMissingValue(value) && !subjectIsScore(value))
            return Reply::error(-1, subject + "的成绩不是数字：" + value);
    }
    // This order serves the insert and all the updates below, as ?1 to ?4.
    const Params key{req.value("orgid"), athlete.at("fGlid"), games.front().at("EnrollYear"), req.value("gameid")};
    demoQuery(db, "insert or ignore into tbAthlete_Culture_Results (OrgID, AthleteID, EnrollYear, GameID) values "
                  "(?1, ?2, ?3, ?4)",
              key, true);
    for (const auto& [subject, value] : pairs) {
        if (subjectMissingValue(value))
            continue;
        Params values = key;
        values.push_back(value);
        // A column name can't be a bound value, so it comes from the fixed map and only the score
        // is bound. The cast turns the bound text into a number before it is stored.
        demoQuery(db, "update tbAthlete_Culture_Results set " + subjectCultureColumns().at(subject) +
                          " = cast(?5 as real) where OrgID = ?1 and AthleteID = ?2 and EnrollYear = ?3 and GameID = ?4",
                  values, true);
    }
    // Runs after the single scores and reads the stored columns, so subjects from earlier requests
    // count too. With Chinese 55 and make-up 70, maths 80 and 0, English 40 and 50, the total is
    // 70 + 80 + 50 = 200. The evaluation is 合格, as it tests only Chinese and maths against 60.
    demoQuery(db, "update tbAthlete_Culture_Results set Score_Total = max(Score_Chinese, Score_Chinese_Makeup) + "
                  "max(Score_Maths, Score_Maths_Makeup) + max(Score_English, Score_English_Makeup), Evaluation = case "
                  "when max(Score_Chinese, Score_Chinese_Makeup) >= 60 and max(Score_Maths, Score_Maths_Makeup) >= 60 "
                  "then '合格' else '不合格' end where OrgID = ?1 and AthleteID = ?2 and EnrollYear = ?3 and GameID = ?4",
              key, true);
    return Reply();
}

// Tests and outline assessments keep one row per test and one per item value.
struct SubjectTestStore {
    // One row per school, athlete, type and date.
    const char* table;
    // One row per item of such a test, under the same four columns plus ItemName.
    const char* items;
    const char* itemList;  // the school's items of each type, with their field names
    // Turns on what only outlines have: the general score and evaluation columns, and their own
    // type names. It also turns off the slash restoring in item names.
    bool outline;
};
const SubjectTestStore kSubjectTests{"School_Result_Test", "School_Result_Test_Item", "School_Info_TestItem", false};
const SubjectTestStore kSubjectOutlines{"School_Result_Outline", "School_Result_Outline_Item", "School_Info_OutlineItem",
                                        true};

// The server's tables keep a value in the column its item's field name
// names: the value goes there too where the demo's table has that column.
void subjectMirrorColumn(const std::string& db, const SubjectTestStore& store, const Params& key,
                         const std::string& item, const std::string& value)
{
    // The key is in the order school, athlete, type, date, so key[0] and key[2] pick the school
    // and the type. An item that is unknown or has no field name is not an error; its value then
    // stays in the item table only.
    const auto field = demoQuery(db, std::string("select FieldName from ") + store.itemList +
                                         " where SchoolID = ?1 and TypeNo = ?2 and ItemName = ?3 and FieldName <> ''",
                                 {key[0], key[2], item});
    if (field.empty())
        return;
    const std::string column = field.front().at("FieldName");
    // The name comes from a table and is put into the SQL text, so it may hold only letters,
    // digits and underscores, and it must be a column the results table has. Otherwise nothing is
    // mirrored.
    if (column.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos
        || demoQuery(db, "select name from pragma_table_info(?1) where name = ?2", {store.table, column}).empty())
        return;
    Params values = key;
    values.push_back(value);
    demoQuery(db, std::string("update ") + store.table + " set " + column +
                      " = ?5 where SchoolID = ?1 and AthleteID = ?2 and TypeNo = ?3 and TestDate = ?4",
              values, true);
}

// Item names arrive with "~^~" in place of a slash: "400~^~800" becomes "400/800". The search goes
// on behind the slash just put in.
std::string subjectRestoredSlashes(std::string name)
{
    for (std::size_t at = name.find("~^~"); at != std::string::npos; at = name.find("~^~", at + 1))
        name.replace(at, 3, "/");
    return name;
}

// Serves both tests and outlines; the store decides the tables and the special cases. The test's
// own row is written first, then each value that isn't missing.
Reply subjectTestResults(const std::string& db, const RecordedRequest& req, const SubjectTestStore& store)
{
    if (req.value("testdate").empty() || req.value("typeno").empty())
        return Reply::error(-1, "测试类别和测试日期不能为空！");
    DemoRow athlete;
    Reply refusal;
    std::vector<std::pair<std::string, std::string>> pairs;
    if (!subjectBatchAthlete(db, req, athlete, refusal) || !subjectResultPairs(req, pairs, refusal))
        return refusal;
    const Params key{req.value("schoolid"), athlete.at("fGlid"), req.value("typeno"), req.value("testdate")};
    // Without a sport in the request the athlete's fCSXM is used, which is why subjectBatchAthlete
    // selects that column.
    const std::string sport = req.value("sportname").empty() ? athlete.at("fCSXM") : req.value("sportname");
    demoQuery(db, std::string("insert or ignore into ") + store.table +
                      " (SchoolID, AthleteID, TypeNo, TestDate, Sport) values (?1, ?2, ?3, ?4, ?5)",
              {key[0], key[1], key[2], key[3], sport}, true);
    const std::string where = " where SchoolID = ?1 and AthleteID = ?2 and TypeNo = ?3 and TestDate = ?4";
    int order = 0;
    for (const auto& [name, value] : pairs) {
        // Counted before missing values are skipped, so an item keeps its place in the heading:
        // "80||90" stores the orders 1 and 3.
        ++order;
        if (subjectMissingValue(value))
            continue;
        Params values = key;
        values.push_back(value);
        // These two outline entries describe the assessment as a whole and go into columns of its
        // own row. The continue below keeps them out of the item table.
        if (store.outline && (name == "综合评分" || name == "评价")) {
            demoQuery(db, std::string("update ") + store.table + " set " +
                              (name == "评价" ? "Evaluation" : "GeneralScore") + " = ?5" + where,
                      values, true);
            // The records show the evaluation as the assessment's result.
            if (name == "评价"
                && !demoQuery(db, "select name from pragma_table_info(?1) where name = 'Result'", {store.table}).empty())
                demoQuery(db, std::string("update ") + store.table + " set Result = ?5" + where, values, true);
            continue;
        }
        const std::string item = store.outline ? name : subjectRestoredSlashes(name);
        // Delete and insert together replace the item: sending 80 and later 85 for the same test
        // leaves one row with 85 and the latest order.
        demoQuery(db, std::string("delete from ") + store.items + where + " and ItemName = ?5",
                  {key[0], key[1], key[2], key[3], item}, true);
        // After the item row is written, the same value is passed on to subjectMirrorColumn, which
        // relies on the test's row having been put in above.
        demoQuery(db, std::string("insert into ") + store.items +
                          " (SchoolID, AthleteID, TypeNo, TestDate, ItemName, ItemValue, ItemOrder) values "
                          "(?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                  {key[0], key[1], key[2], key[3], item, value, std::to_string(order)}, true);        subjectMirrorColumn(db, store, key, item, value);
    }
    return Reply();
}

// The type names the school's type lists give.
std::string subjectTypeName(bool outline, const std::string& typeNo)
{
    // Tests and outlines number their types separately: "1" is 身体素质测试 for a test and 专项技术考核 for an
    // outline. An unlisted number such as "4" becomes "类别4" instead of failing.
    static const std::map<std::string, std::string> tests = {
        {"1", "身体素质测试"}, {"2", "专项素质测试"}, {"3", "身体形态测试"}, {"5", "专项技术测试"}};
    static const std::map<std::string, std::string> outlines = {{"1", "专项技术考核"}, {"2", "身体素质考核"}};
    const auto& names = outline ? outlines : tests;
    const auto it = names.find(typeNo);
    return it == names.end() ? "类别" + typeNo : it->second;
}

Reply subjectTestResultList(const std::string& db, const RecordedRequest& req, const SubjectTestStore& store)
{
    std::string sql = std::string("select * from ") + store.table + " where SchoolID = ?1 and AthleteID = ?2";
    Params params{req.value("schoolid"), req.value("athleteid")};
    // "-1" stands for all types and leaves the condition out. Any other text is compared with
    // TypeNo as it is, so an unknown type gives an empty list.
    if (req.value("testtype") != "-1") {
        sql += " and TypeNo = ?3";
        params.push_back(req.value("testtype"));
    }
    JsonValue rows = JsonValue::array();
    for (const DemoRow& r : demoQuery(db, sql + " order by TestDate desc, TypeNo", params)) {
        std::string details;
        // One further query per test collects its items in the stored order and joins them with
        // two spaces, as in "100米:12.5  跳远:5.1". A test without items gets empty details.
        for (const DemoRow& item :
             demoQuery(db, std::string("select ItemName, ItemValue from ") + store.items +
                               " where SchoolID = ?1 and AthleteID = ?2 and TypeNo = ?3 and TestDate = ?4 order by "
                               "ItemOrder",
                       {at(r, "SchoolID"), at(r, "AthleteID"), at(r, "TypeNo"), at(r, "TestDate")}))
            details += (details.empty() ? "" : "  ") + item.at("ItemName") + ":" + item.at("ItemValue");
        JsonValue row = JsonValue::object();
        // The lambda holds row by reference, so it may be used only until the row is moved into
        // the list.
        auto add = [&row](const char* key, const std::string& value) { row.add(key, JsonValue::string(value)); };
        add("title", "");
        add("typename", subjectTypeName(store.outline, at(r, "TypeNo")));
        add("sport", at(r, "Sport"));
        add("testdate", at(r, "TestDate"));
        // Rows of tests leave these two keys out altogether instead of sending them empty.
        if (store.outline) {
            add("generalscore", at(r, "GeneralScore"));
            add("evaluation", at(r, "Evaluation"));
        }
        add("details", details);
        add("athleteid", at(r, "AthleteID"));
        add("typeno", at(r, "TypeNo"));
        add("schoolid", at(r, "SchoolID"));
        rows.append(std::move(row));
    }
    return listReply(std::move(rows));
}

// The items of a type: the sport's own and those of every sport.
Reply subjectItemList(const std::string& db, const RecordedRequest& req, const SubjectTestStore& store)
{
    const std::string typeName = subjectTypeName(store.outline, req.value("testtype"));
    JsonValue rows = JsonValue::array();
    // Items with an empty Sport apply to every sport, so a request without a sport gets just
    // those. The type name is the same for all rows and is therefore worked out once, before the
    // query.
    for (const DemoRow& r : demoQuery(db, std::string("select ItemName, FieldName from ") + store.itemList +
                                              " where SchoolID = ?1 and TypeNo = ?2 and (Sport = '' or Sport = ?3) "
                                              "order by ShowOrder",
                                      {req.value("schoolid"), req.value("testtype"), req.value("sport")}))
        rows.append(textRow({{"testitemname", at(r, "ItemName")}, {"fieldname", at(r, "FieldName")},
                             {"typename", typeName}}));
    return Reply::rows(std::move(rows), 8);
}

}  // namespace

// The functitle alone decides; the request's method isn't checked. Tests and outlines share their
// handlers and differ only in the store passed on. True means that out was set, also for a
// refusal, and an unknown title leaves it unchanged.
bool athleteSubjectsAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    const std::string title = req.value("functitle");
    if (title == "culturenew")
        out = subjectCourseResults(database, req);
    else if (title == "cultureenroll")
        out = subjectCultureTestResults(database, req);
    else if (title == "testnew")
        out = subjectTestResults(database, req, kSubjectTests);
    else if (title == "outlinenew")
        out = subjectTestResults(database, req, kSubjectOutlines);
    else if (title == "testresultlist")
        out = subjectTestResultList(database, req, kSubjectTests);
    else if (title == "outlineresultlist")
        out = subjectTestResultList(database, req, kSubjectOutlines);
    else if (title == "testitemlist")
        out = subjectItemList(database, req, kSubjectTests);
    else if (title == "outlineitemlist")
        out = subjectItemList(database, req, kSubjectOutlines);
    else
        return false;
    return true;
}

}  // namespace devserver
