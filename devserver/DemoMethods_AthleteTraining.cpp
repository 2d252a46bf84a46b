// The national-team trainings of the athlete page: the list of a school,
// person kind and sport, the save, the end of a training and the delete, on
// Info_School_Training with every value the client sends bound.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <string>
#include <vector>

namespace devserver {

namespace {

// The record's person: an athlete's name, or a coach's.
const char* const kNationalTrainingPersonName =
    "coalesce(case when t.Type = 0 then (select a.fXM from tbAthlete_Info a where a.OrgID = t.OrgID and "
    "a.fGlid = t.athleteID) else (select s.Name from Info_Staff s where s.OrgID = t.OrgID and s.StaffID = "
    "t.athleteID) end, '')";

// A sport matches its own records, those of the sports of a training group
// it names, and those of the group it belongs to (coaches are kept under
// their group, as the coach tree names it).
const char* const kNationalTrainingSportMatch =
    "(t.GroupSport = ?4 or t.GroupSport in (select d.TeamName from School_Info_Master_Group_Team d join "
    "School_Info_Master_Group e on d.schoolid = e.schoolid and d.GroupID = e.GroupID where d.schoolid = ?2 and "
    "e.groupname = ?4) or ?4 in (select d.TeamName from School_Info_Master_Group_Team d join "
    "School_Info_Master_Group e on d.schoolid = e.schoolid and d.GroupID = e.GroupID where d.schoolid = ?2 and "
    "e.groupname = t.GroupSport))";

// Both shared SQL fragments are written for this query: they need the alias t, the school as ?2
// and the sport as ?4, so the order of the bound values can't change without them.
Reply nationalTrainingList(const std::string& db, const RecordedRequest& req)
{
    const std::string mode = req.value("mode");
    if (mode != "0" && mode != "1")
        return Reply::error(-1, "集训人员类别不正确！");
    // The cast makes the kind compare as a number. A blank year switches its filter off through ?5
    // = ''; otherwise either end of the period may match, so a training from 2023-11-01 to
    // 2024-02-28 is listed under both 2023 and 2024. Those still running come first, then the
    // latest start.
    const std::string sql = std::string("select t.*, ") + kNationalTrainingPersonName
                            + " as PersonName from Info_School_Training t where t.OrgID = ?1 and t.SchoolID = ?2 "
                              "and t.Type = cast(?3 as integer) and "
                            + kNationalTrainingSportMatch
                            + " and (?5 = '' or substr(t.StartDate, 1, 4) = ?5 or substr(t.EndDate, 1, 4) = ?5) "
                              "order by t.IsFinished, t.StartDate desc, t.TrainingID";
    JsonValue rows = JsonValue::array();
    for (const DemoRow& r : demoQuery(db, sql, {req.value("orgid"), req.value("schoolid"), mode, req.value("sport"),
                                                req.value("resultyear")})) {
        // Everything but "0" counts as finished, the same test endNationalTraining makes. The
        // reply sends this reading as "1" or "0" instead of the stored value.
        const bool finished = at(r, "IsFinished") != "0";
        const std::string period = at(r, "StartDate") + " 至 " + at(r, "EndDate");
        const std::string category = at(r, "TrainingType");
        JsonValue row = JsonValue::object();
        // A blank category stays blank so that no empty "【】" gets into the title. The training
        // year is cut from StartDate; substr from position 0 is valid on an empty text too and
        // then gives an empty year.
        for (const auto& [key, value] : std::vector<std::pair<const char*, std::string>>{
                 {"title", joinedLine({at(r, "PersonName"), category.empty() ? category : "【" + category + "】",
                                                at(r, "TeamName")})},
                 {"details", joinedLine({period, at(r, "Address"), finished ? "已结束返回" : "集训中", at(r, "Remark")})},
                 {"schoolid", at(r, "SchoolID")}, {"trainingid", at(r, "TrainingID")}, {"type", at(r, "Type")},
                 {"trainingtype", at(r, "TrainingType")}, {"groupsport", at(r, "GroupSport")},
                 {"trainingyear", at(r, "StartDate").substr(0, 4)}, {"teamname", at(r, "TeamName")},
                 {"athleteid", at(r, "athleteID")}, {"name", at(r, "PersonName")}, {"address", at(r, "Address")},
                 {"startdate", at(r, "StartDate")}, {"enddate", at(r, "EndDate")}, {"remark", at(r, "Remark")},
                 {"isfinished", finished ? "1" : "0"}})
            row.add(key, JsonValue::string(value));
        rows.append(std::move(row));
    }
    return listReply(std::move(rows));
}

// One statement on its own connection; the number of rows it changed.
int nationalTrainingChanges(const std::string& db, const std::string& sql, const Params& params)
{
    // changes() belongs to a connection, so the statement and the count have to share this one. A
    // statement that matches no row gives 0, which the callers that test the count treat as a
    // refusal.
    DemoDatabase write(db, true);
    write.query(sql, params);
    const auto rows = write.query("select changes() as n", {});
    return rows.empty() ? 0 : number(at(rows.front(), "n"));
}

// The person's school and the sport (a coach: the training group) the record is kept under.
bool nationalTrainingPersonOf(const std::string& db, const RecordedRequest& req, std::string& school, std::string& sport)
{
    // Both queries name their columns SchoolID and Sport, so the code after them needn't know
    // which one ran. A coach must have StaffType 23, and his sport is replaced by the name of the
    // group that lists it as a team: sport S listed under group G gives G. Without such a group
    // his own sport is kept, or '' if he has none.
    const std::vector<DemoRow> rows =
        req.value("mode") == "0"
            ? demoQuery(db, "select coalesce(Schoolid, '') as SchoolID, coalesce(fCSXM, '') as Sport from "
                            "tbAthlete_Info where OrgID = ?1 and fGlid = ?2",
                        {req.value("orgid"), req.value("athleteid")})
            : demoQuery(db, "select coalesce(s.OrgSchoolID, '') as SchoolID, coalesce((select e.groupname from "
                            "School_Info_Master_Group_Team d join School_Info_Master_Group e on d.schoolid = "
                            "e.schoolid and d.GroupID = e.GroupID where d.schoolid = s.OrgSchoolID and d.TeamName = "
                            "s.Sport), s.Sport, '') as Sport from Info_Staff s where s.OrgID = ?1 and s.StaffID = ?2 "
                            "and s.StaffType = 23",
                        {req.value("orgid"), req.value("athleteid")});
    // A person without a school is treated like one who doesn't exist, as the record could not be
    // placed under any school. The two outputs are set only on success.
    if (rows.empty() || at(rows.front(), "SchoolID").empty())
        return false;
    school = at(rows.front(), "SchoolID");
    sport = at(rows.front(), "Sport");
    return true;
}

// Serves both a new training and a change to one. The person is looked up in either case, so a
// change is also refused when the athlete or coach is no longer found.
Reply saveNationalTraining(const std::string& db, const RecordedRequest& req)
{
    const std::string mode = req.value("mode");
    if (mode != "0" && mode != "1")
        return Reply::error(-1, "集训人员类别不正确！");
    // School and sport come from the person's own record, not from the request, so what the client
    // sends for them has no effect.
    std::string school, sport;
    if (!nationalTrainingPersonOf(db, req, school, sport))
        return Reply::error(-1, mode == "0" ? "没有找到该运动员！" : "没有找到该教练员！");
    if (req.value("teamname").empty())
        return Reply::error(-1, "集训队名称不能为空！");
    const std::string id = req.value("trainingid");
    // Only "-1" creates a record. Any other id goes to the update further down, which sets the
    // descriptive fields and dates but leaves SchoolID, GroupSport and IsFinished alone: a
    // finished training stays finished when edited, and a person's later move to another school
    // doesn't carry it along.
    if (id == "-1") {
        // The insert names no TrainingID and leaves the id to the table. A new record starts with
        // IsFinished 0, so it is listed as still running until endNationalTraining sets the flag.
        if (nationalTrainingChanges(db,
                            "insert into Info_School_Training (OrgID, SchoolID, Type, athleteID, TrainingType, "
                            "GroupSport, TeamName, Address, StartDate, EndDate, Remark, IsFinished) values (?1, ?2, "
                            "cast(?3 as integer), ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, 0)",
                            {req.value("orgid"), school, mode, req.value("athleteid"), req.value("trainingtype"), sport,
                             req.value("teamname"), req.value("address"), req.value("startdate"),
                             req.value("enddate"), req.value("remark")})
            != 1)
            return Reply::error(-1, "保存集训资料失败！");
        // Success is a plain reply without the new id; a client that needs the id has to read the
        // list again.
        return Reply();
    }
    // A record changes only under its own person.
    if (nationalTrainingChanges(db,
                        "update Info_School_Training set TrainingType = ?4, TeamName = ?5, Address = ?6, "
                        "StartDate = ?7, EndDate = ?8, Remark = ?9 where OrgID = ?1 and cast(TrainingID as text) = ?2 "
                        "and athleteID = ?3 and Type = cast(?10 as integer)",
                        {req.value("orgid"), id, req.value("athleteid"), req.value("trainingtype"),
                         req.value("teamname"), req.value("address"), req.value("startdate"), req.value("enddate"),
                         req.value("remark"), mode})
        != 1)
        return Reply::error(-1, "没有找到该集训记录！");
    // Reaching this point means one row matched id, person and kind together. The id of someone
    // else's record matches none and has been refused above.
    return Reply();
}

Reply endNationalTraining(const std::string& db, const RecordedRequest& req)
{
    // The select and the update share this key and so address the same record. TrainingID is
    // compared as text, which means the id must be sent just as it prints: "7" finds record 7,
    // "07" doesn't.
    const Params key{req.value("orgid"), req.value("schoolid"), req.value("resultid")};
    const auto rows = demoQuery(db, "select IsFinished from Info_School_Training where OrgID = ?1 and SchoolID = ?2 "
                                    "and cast(TrainingID as text) = ?3",
                                key);
    // The record is read before the update so that an unknown id and a training already ended get
    // different messages; a count of changed rows alone could not tell them apart.
    if (rows.empty())
        return Reply::error(-1, "没有找到该集训记录！");
    if (at(rows.front(), "IsFinished") != "0")
        return Reply::error(-1, "该项集训已经结束！");
    // Only the flag changes. EndDate keeps the date that was entered, even if the training is
    // ended on another day.
    nationalTrainingChanges(db, "update Info_School_Training set IsFinished = 1 where OrgID = ?1 and SchoolID = ?2 and "
                        "cast(TrainingID as text) = ?3",
                    key);
    return Reply();
}

Reply deleteNationalTraining(const std::string& db, const RecordedRequest& req)
{
    // The state is not asked about, so a running training can be deleted as well as a finished
    // one. Organisation and school must match along with the id, otherwise no row changes and the
    // request is refused.
    if (nationalTrainingChanges(db, "delete from Info_School_Training where OrgID = ?1 and SchoolID = ?2 and "
                            "cast(TrainingID as text) = ?3",
                        {req.value("orgid"), req.value("schoolid"), req.value("resultid")})
        != 1)
        return Reply::error(-1, "没有找到该集训记录！");
    return Reply();
}

}  // namespace

bool athleteTrainingAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    // The method name is shared with athleteTeamPlansAnswer, so the title decides which of the two
    // answers; a title missing from the table below returns false and leaves out untouched.
    if (req.method != "Interface_School_Athlete_Function")
        return false;
    using Answer = Reply (*)(const std::string&, const RecordedRequest&);
    // The table pairs each title with its function. All of them have the same signature, so a
    // further title needs only a function of that form and a line here.
    static const std::pair<const char*, Answer> titles[] = {
        {"traininglist", &nationalTrainingList},
        {"settraining", &saveNationalTraining},
        {"endtraining", &endNationalTraining},
        {"deletetraining", &deleteNationalTraining},
    };
    const std::string title = req.value("functitle");
    for (const auto& [functitle, answer] : titles)
        if (title == functitle) {
            out = answer(database, req);
            return true;
        }
    return false;
}

}  // namespace devserver
