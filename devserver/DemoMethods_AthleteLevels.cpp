// Sports grades, training history and family rows: their writes, lists and
// the grade delete.
// Every value the client sends is bound; a record goes to the school of the
// athlete's own register row.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <string>
#include <vector>

namespace devserver {

namespace {

// The athlete's school, or nothing when the organisation has no such athlete.
bool dossierSchoolOf(const std::string& db, const RecordedRequest& req, std::string& school)
{
    // A null Schoolid is read as an empty text, so an athlete who is registered without a school
    // still counts as found and yields "". Only a missing pair of OrgID and fGlid makes the
    // function return false, and then the caller's school is left untouched.
    const auto rows = demoQuery(db, "select coalesce(Schoolid, '') as SchoolID from tbAthlete_Info where OrgID = ?1 "
                                    "and fGlid = ?2",
                                {req.value("orgid"), req.value("athleteid")});
    if (rows.empty())
        return false;
    school = at(rows.front(), "SchoolID");
    return true;
}

// An empty value gives an empty text instead of a bare label: "9.8" under "成绩：" becomes "成绩：9.8",
// while "" stays "".
std::string labelled(const char* label, const std::string& value)
{
    return value.empty() ? std::string() : label + value;
}

// The insert, after the delete of the row it replaces, as one change: false,
// and nothing changed, when the insert stored no row.
bool storeDossierRow(const std::string& db, const char* replaced, const Params& key, const char* insert,
                     const Params& values)
{
    // All statements below must run on this one connection, because the transaction and the change
    // counter both belong to it.
    DemoDatabase write(db, true);
    // total_changes() counts the rows inserted, updated and deleted since the connection was
    // opened, so only the difference between two readings says anything. An answer without rows
    // becomes -1, which no real count can be.
    auto changes = [&write] {
        const auto rows = write.query("select total_changes() as n", {});
        return rows.empty() ? -1 : number(at(rows.front(), "n"));
    };
    write.query("begin", {});
    // A null statement means that nothing is replaced; the key is then not used, and callers pass
    // an empty one.
    if (replaced)
        write.query(replaced, key);
    // Read after the delete, so that the replaced row is not taken for the new one. If the delete
    // removed one row, this is 1 and a successful insert brings the counter to 2.
    const int before = changes();
    write.query(insert, values);
    // The test for a negative count matters: after a failed first reading of -1, a later reading
    // of 0 would otherwise equal -1 + 1 and pass as a stored row.
    const bool stored = before >= 0 && changes() == before + 1;
    // The rollback also brings back the row that the delete had removed, so a refused insert
    // doesn't cost the athlete the earlier record.
    write.query(stored ? "commit" : "rollback", {});
    return stored;
}

// Turns the outcome of storeDossierRow into the client's answer: a default Reply for success, code
// -1 with a message otherwise.
Reply dossierStored(bool stored)
{
    return stored ? Reply() : Reply::error(-1, "保存资料失败！");
}

// A grade of the same name and event replaces the earlier one.
Reply saveLevel(const std::string& db, const RecordedRequest& req)
{
    // The school comes from the register and not from a schoolid in the request. It is needed
    // before the write because it is part of the key of both the delete and the insert.
    std::string school;
    if (!dossierSchoolOf(db, req, school))
        return Reply::error(-1, "没有找到该运动员！");
    if (req.value("levelname").empty() || req.value("levelevent").empty())
        return Reply::error(-1, "运动等级类别和申报等级项目不能为空！");
    // Only "9" is kept; an empty or any other status is stored as "0". levelList shows "9" as 评定
    // and everything else as 申报.
    const std::string approve = req.value("approvestatus") == "9" ? "9" : "0";
    // The four key values of the delete are also the first four values of the insert and must stay
    // the same in both, or the old grade would remain beside the new one. Approve and
    // ApproveStatus are different columns: the first takes levelorg as ?8, the second the status
    // from above as ?11.
    return dossierStored(storeDossierRow(
        db,
        "delete from School_Result_Level where SchoolID = ?1 and AthleteID = ?2 and Level = ?3 and LevelEvent = ?4",
        {school, req.value("athleteid"), req.value("levelname"), req.value("levelevent")},
        "insert into School_Result_Level (SchoolID, AthleteID, Level, LevelEvent, LevelDate, GameName, "
                "LevelResult, Approve, LevelRank, Remark, ApproveStatus, RequestTime) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, "
                "?8, ?9, ?10, ?11, datetime('now', 'localtime'))",
                {school, req.value("athleteid"), req.value("levelname"), req.value("levelevent"),
                 req.value("leveldate"), req.value("levelgame"), req.value("levelresult"), req.value("levelorg"),
                 req.value("levelrank"), req.value("remark"), approve}));
}

// The athlete's grade of that name and event goes; none found is an error.
Reply deleteLevel(const std::string& db, const RecordedRequest& req)
{
    // The key is built as in saveLevel, from the register's school, so a grade is found under the
    // same values it was stored with.
    std::string school;
    if (!dossierSchoolOf(db, req, school))
        return Reply::error(-1, "没有找到该运动员！");
    DemoDatabase write(db, true);
    // The same counter as in storeDossierRow, here on the connection that runs the delete. No
    // explicit transaction is opened, as a single statement takes effect as a whole or not at all.
    auto changes = [&write] {
        const auto rows = write.query("select total_changes() as n", {});
        return rows.empty() ? -1 : number(at(rows.front(), "n"));
    };
    const int before = changes();
    write.query("delete from School_Result_Level where SchoolID = ?1 and AthleteID = ?2 and Level = ?3 and "
                "LevelEvent = ?4",
                {school, req.value("athleteid"), req.value("levelname"), req.value("levelevent")});
    // Any rise of the counter is a success, so several matching rows may go at once. An unchanged
    // counter means that no row had this key, and a first reading of -1 is reported the same way.
    if (before < 0 || changes() == before)
        return Reply::error(-1, "没有找到该运动等级记录！");
    return Reply();
}

// Reads by the schoolid and athleteid of the request and doesn't consult the register. An athlete
// without grades gets an empty list, not an error.
Reply levelList(const std::string& db, const RecordedRequest& req)
{
    JsonValue rows = JsonValue::array();
    for (const DemoRow& r : demoQuery(db, "select * from School_Result_Level where SchoolID = ?1 and AthleteID = ?2 "
                                          "order by LevelDate, Level",
                                      {req.value("schoolid"), req.value("athleteid")})) {
        const std::string approve = at(r, "ApproveStatus");
        JsonValue row = JsonValue::object();
        // The title joins name, event and state, as in "一级（100米）评定". Besides the two display
        // texts, the row carries the raw athleteid, levelname and levelevent, which are the fields
        // deleteLevel reads to find the grade again.
        for (const auto& [key, value] : std::vector<std::pair<const char*, std::string>>{
                 {"title", at(r, "Level") + "（" + at(r, "LevelEvent") + "）" + (approve == "9" ? "评定" : "申报")},
                 {"details", joinedLine({at(r, "LevelDate"), at(r, "GameName"), labelled("成绩：", at(r, "LevelResult")),
                                          at(r, "LevelRank"), labelled("批准单位：", at(r, "Approve")),
                                          at(r, "Remark")})},
                 {"schoolid", at(r, "SchoolID")}, {"athleteid", at(r, "AthleteID")}, {"levelname", at(r, "Level")},
                 {"levelevent", at(r, "LevelEvent")}, {"approvestatus", approve}})
            row.add(key, JsonValue::string(value));
        // The finished row is moved into the list, so it must not be used after this line; each
        // pass builds a fresh one.
        rows.append(std::move(row));
    }
    return listReply(std::move(rows));
}

// Every entry is a new one: the history keeps what was entered.
Reply saveResume(const std::string& db, const RecordedRequest& req)
{
    // The lookup refuses an unknown athlete before anything is written and supplies the SchoolID
    // that is stored with the entry.
    std::string school;
    if (!dossierSchoolOf(db, req, school))
        return Reply::error(-1, "没有找到该运动员！");
    if (req.value("trainingevent").empty() || req.value("trainingunit").empty())
        return Reply::error(-1, "训练项目和训练单位不能为空！");
    // With no delete statement, storeDossierRow only inserts. ResumeID is worked out inside the
    // insert as the highest number in the whole table plus one, across all athletes: 41 gives 42,
    // and an empty table gives 1 through the coalesce.
    return dossierStored(storeDossierRow(
        db, nullptr, {},
        "insert into tbAthlete_Resume (OrgID, SchoolID, athleteID, ResumeID, StartTime, EndTime, TrainingEvent, "
                "TrainingUnit, TrainingPlace, TeacherName, Result, Remark) values (?1, ?2, ?3, (select "
                "coalesce(max(ResumeID), 0) + 1 from tbAthlete_Resume), ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                {req.value("orgid"), school, req.value("athleteid"), req.value("starttime"), req.value("endtime"),
                 req.value("trainingevent"), req.value("trainingunit"), req.value("trainingplace"),
                 req.value("teachername"), req.value("result"), req.value("remark")}));
}

// The athlete's whole history in the organisation, at whichever school.
Reply resumeList(const std::string& db, const RecordedRequest& req)
{
    JsonValue rows = JsonValue::array();
    // ResumeID settles the order of entries with the same StartTime, so they appear in the order
    // of their numbers.
    for (const DemoRow& r : demoQuery(db, "select * from tbAthlete_Resume where OrgID = ?1 and athleteID = ?2 "
                                          "order by StartTime, ResumeID",
                                      {req.value("orgid"), req.value("athleteid")})) {
        JsonValue row = JsonValue::object();
        for (const auto& [key, value] : std::vector<std::pair<const char*, std::string>>{
                 {"title", joinedLine({at(r, "StartTime") + " 至 " + at(r, "EndTime"), at(r, "TrainingUnit")})},
                 {"details", joinedLine({at(r, "TrainingEvent"), at(r, "TrainingPlace"),
                                          labelled("教练：", at(r, "TeacherName")), labelled("成绩：", at(r, "Result")),
                                          at(r, "Remark")})},
                 {"orgid", at(r, "OrgID")}, {"athleteid", at(r, "athleteID")}, {"resumeid", at(r, "ResumeID")}})
            row.add(key, JsonValue::string(value));
        rows.append(std::move(row));
    }
    return listReply(std::move(rows));
}

// One row per appellation: a second father replaces the first.
Reply saveFamily(const std::string& db, const RecordedRequest& req)
{
    std::string school;
    if (!dossierSchoolOf(db, req, school))
        return Reply::error(-1, "没有找到该运动员！");
    if (req.value("appellation").empty() || req.value("name").empty())
        return Reply::error(-1, "称呼和姓名不能为空！");
    // The replacement is a whole new row and not a merge: a field of the earlier row, such as the
    // telephone, isn't carried over when the request leaves it out.
    return dossierStored(storeDossierRow(
        db, "delete from School_Info_Family where SchoolID = ?1 and athleteID = ?2 and Appellation = ?3",
        {school, req.value("athleteid"), req.value("appellation")},
        "insert into School_Info_Family (SchoolID, athleteID, Appellation, Name, BirthDay, WorkFor, Telephone, "
                "Profession, Height, Weight, Healthy) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                {school, req.value("athleteid"), req.value("appellation"), req.value("name"), req.value("birthday"),
                 req.value("unit"), req.value("telephone"), req.value("duty"), req.value("height"),
                 req.value("weight"), req.value("healthy")}));
}

Reply familyList(const std::string& db, const RecordedRequest& req)
{
    JsonValue rows = JsonValue::array();
    // New rows normally get the highest rowid, so the list follows the order of entry. A replaced
    // row moves to the end: with father 1 and mother 2, saving the father again gives him 3 and
    // lists him after the mother.
    for (const DemoRow& r : demoQuery(db, "select * from School_Info_Family where SchoolID = ?1 and athleteID = ?2 "
                                          "order by rowid",
                                      {req.value("schoolid"), req.value("athleteid")})) {
        JsonValue row = JsonValue::object();
        for (const auto& [key, value] : std::vector<std::pair<const char*, std::string>>{
                 {"title", joinedLine({at(r, "Appellation"), at(r, "Name")})},
                 {"details", joinedLine({labelled("生日：", at(r, "BirthDay")), at(r, "WorkFor"), at(r, "Profession"),
                                          labelled("电话：", at(r, "Telephone")), labelled("身高：", at(r, "Height")),
                                          labelled("体重：", at(r, "Weight")), at(r, "Healthy")})},
                 {"schoolid", at(r, "SchoolID")}, {"athleteid", at(r, "athleteID")},
                 {"appellation", at(r, "Appellation")}})
            row.add(key, JsonValue::string(value));
        rows.append(std::move(row));
    }
    return listReply(std::move(rows));
}

}  // namespace

// Returns whether the request belongs here, not whether it succeeded: a refused write also returns
// true, with the error in out. On false, out is unchanged.
bool athleteLevelsAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    using Answer = Reply (*)(const std::string&, const RecordedRequest&);
    struct Title {
        const char* method;
        const char* functitle;
        Answer answer;
    };
    // A new function needs only a handler of the Answer signature and a row here. The writes and
    // the lists are reached through different method names, so each row gives both.
    static const Title titles[] = {
        {"Interface_School_Athlete_Function", "setlevel", &saveLevel},
        {"Interface_School_Athlete_Function", "deletelevel", &deleteLevel},
        {"Interface_School_Athlete_Function", "setresume", &saveResume},
        {"Interface_School_Athlete_Function", "setfamily", &saveFamily},
        {"Interface_School_Function", "levellist", &levelList},
        {"Interface_School_Function", "resumelist", &resumeList},
        {"Interface_School_Function", "familylist", &familyList},
    };
    const std::string title = req.value("functitle");
    for (const Title& t : titles) {
        // Both parts must match exactly, including case; "setlevel" under
        // Interface_School_Function is not answered here.
        if (req.method == t.method && title == t.functitle) {
            out = t.answer(database, req);
            return true;
        }
    }
    return false;
}

}  // namespace devserver
