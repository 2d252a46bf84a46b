// The medical records' writes beyond the list: a new record of a date
// ("savemedical" with page number 0) and a section stored in its record's
// column. Without a medical table the media store keeps sections as before.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <string>

namespace devserver {

namespace {

// The section columns by page; a column name is never taken from a request.
const char* const kMedicalSectionColumns[] = {"Described", "Checked", "Special", "Physiological", "Diagnose", "Adviced"};

bool medicalColumnExists(const DemoDatabase& db, const std::string& column)
{
    return !db.query("select name from pragma_table_info('tbAthlete_Medical') where name = ?1", {column}).empty();
}

Reply addMedicalRecord(const DemoDatabase& db, const RecordedRequest& req)
{
    const std::string org = req.value("orgid"), athlete = req.value("athleteid"), date = req.value("trainingdate");
    if (athlete.empty() || date.empty())
        return Reply::error(-1, "请先选择运动员和医疗日期！");
    if (!db.query("select AthleteID from tbAthlete_Medical where OrgID = ?1 and AthleteID = ?2 and TrainingDate = ?3",
                  {org, athlete, date})
             .empty())
        return Reply::error(-1, "该运动员这一天的医疗记录已经存在！");
    db.query("insert into tbAthlete_Medical (OrgID, SchoolID, AthleteID, TrainingDate, Details) values (?1, "
             "coalesce((select Schoolid from tbAthlete_Info where OrgID = ?1 and fGlid = ?2), ''), ?2, ?3, '')",
             {org, athlete, date});
    return Reply();
}

// The session's organisation narrows the record when the request names one.
Reply saveMedicalSection(const DemoDatabase& db, const RecordedRequest& req, const std::string& column)
{
    const Params keys{req.value("athleteid"), req.value("testdate"), req.value("orgid")};
    const auto found = db.query("select rowid as Row from tbAthlete_Medical where AthleteID = ?1 and TrainingDate = ?2 "
                                "and (?3 = '' or OrgID = ?3)",
                                keys);
    if (found.empty())
        return Reply::error(-1, "没有找到该日期的医疗记录！");
    db.query("update tbAthlete_Medical set " + column + " = ?1 where rowid = ?2",
             {req.bodyExtra.value_or(""), at(found.front(), "Row")});
    return Reply();
}

}  // namespace

bool athleteMedicalAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    if (req.value("functitle") != "savemedical" || database.empty())
        return false;
    const DemoDatabase db(database, true);
    if (!medicalColumnExists(db, "TrainingDate"))
        return false;
    if (req.value("pageno") == "0" && !(req.json && req.json->find("page"))) {
        out = addMedicalRecord(db, req);
        return true;
    }
    const std::string page = req.value("page");
    const int number = page.size() == 1 ? page[0] - '0' : 0;
    if (number < 1 || number > 6) {
        out = Reply::error(-1, "医疗记录的页码不正确！");
        return true;
    }
    const std::string column = kMedicalSectionColumns[number - 1];
    if (!medicalColumnExists(db, column))
        return false;
    out = saveMedicalSection(db, req, column);
    return true;
}

}  // namespace devserver
