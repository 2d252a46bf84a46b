#pragma once
// The server methods the demo answers from its own logic and database.

#include "DemoConnections.h"

#include <map>
#include <string>
#include <vector>

class JsonValue;
struct sqlite3;

namespace devserver {
class Server;
struct RecordedRequest;
struct Reply;

void registerDemoMethods(Server& server);

// The demo runs in the registration year of the day it runs ("yyyy"); its
// seed holds the declarations of fixed years. This year's declaration table,
// when the seed has none, is made as a copy of the newest one, and then
// follows the athletes' registration states.
std::string demoEnrollYear();
bool seedDemoEnrollYear(const std::string& database, std::string* error);
// The year's declarations of the registration athletes that the condition
// (on tbAthlete_Info a, with its parameters) selects, as their registration
// states have them: states 2 to 4 declared (waiting, returned with its
// reason, passed), every other state not.
void alignDemoDeclarations(const std::string& database, const std::string& year, const std::string& athletes,
                           const std::vector<std::string>& params);

// Methods by area, registered by registerDemoMethods.
void registerTreesMethods(Server& server);     // the entry, rule, score-type and age-band trees
void registerPersonalMethods(Server& server);  // the user centre
void registerMediaMethods(Server& server);     // photos, pictures, logos, documents, identity cards
void registerListsMethods(Server& server);     // schedule, documents, awards, coaches, staff, lookups
void registerVrsMethods(Server& server);       // the on-site results interface
void registerParaMethods(Server& server);      // the parameter page's lookups
void registerEntryMethods(Server& server);     // the competition-entry page
void registerAthleteMethods(Server& server);   // the athlete page's code lists
void registerAthleteGunMethods(Server& server); // the athlete page's gun register writes
void registerResultIrsMethods(Server& server); // the result publishing page's APP_ procedures
void registerStaffMethods(Server& server);     // the staff register
void registerNoticeMethods(Server& server);    // notices and common documents
void registerCoachPlanMethods(Server& server); // coach plan documents and their remarks
void registerVerifyMethods(Server& server);    // the bone-age collection's numbered checks

// The server's day, "yyyy-MM-dd".
std::string demoToday();

// Rows of one statement over the demo database with bound text parameters;
// nothing when the database cannot be opened. write opens it for changes.
using DemoRow = std::map<std::string, std::string>;
std::vector<DemoRow> demoQuery(const std::string& database, const std::string& sql,
                               const std::vector<std::string>& params, bool write = false);
// One connection for the several statements of one answer: the database's
// schema is read once.
class DemoDatabase {
public:
    explicit DemoDatabase(const std::string& database, bool write = false);
    DemoDatabase(const DemoDatabase&) = delete;
    DemoDatabase& operator=(const DemoDatabase&) = delete;
    std::vector<DemoRow> query(const std::string& sql, const std::vector<std::string>& params) const;

private:
    ConnectionLease Db;
};
// The choice lists that records hold a value of (titles, coach classes,
// powers), from the tables the records' values come from; false for
// another list.
bool demoRecordListAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// The parameter page's titles of Interface_Game_Para_Function and
// Interface_Org_Para_Function; false for a title it does not answer.
bool paraAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// The rule files of Interface_Report_Function (reports 851 and 801); false
// for another report.
bool ruleFileAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// The athlete area's titles of Interface_Athlete_Info_Function (list,
// record); false for a title it does not answer.
bool athleteAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// The registration workflow of Interface_Athlete_Enroll_Function (declare,
// review and their undoing); false for another title.
bool enrollAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// The record's single-field commands of Interface_Athlete_Flags_Function;
// false for another command.
bool athleteFlagAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// The athlete area's titles of Interface_School_Athlete_Function (the
// medical records); false for a title it does not answer.
bool schoolAthleteAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// The athlete page's related-record tabs, by topic: the writes of
// Interface_School_Athlete_Function and the lists of Interface_School_Function;
// each false for a title it does not answer.
bool athleteResultsAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
bool athleteBatchAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
bool athleteSubjectsAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
bool athleteLevelsAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
bool athleteMedicalAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
bool athleteTeamPlansAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// Interface_School_Function "trainingplan": the seeded plans of a type and year (the planned games).
Reply schoolPlannedGames(const std::string& database, const RecordedRequest& req);
bool athleteLineUpAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
bool athleteTrainingAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// The first of the topics above that answers the title.
bool athleteRecordTabsAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// Interface_School_Function "plancoachlist" and "planlist": the coach plan
// tree and one leaf's documents; false for another title.
bool coachPlanListAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// Interface_CoachPlan_Function's document titles (rule check, upload, view,
// delete) and remark titles (saves and clears); each false for another title.
bool coachPlanFileAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
bool coachPlanRemarkAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// The identity check's lookup (Interface_Athlete_Info_Function "verifyinfo"),
// its game list (Interface_Get_GameList "verifygamelist") and the staff
// member's bone-age group (Interface_Staff_Function "groupno").
bool verifyInfoAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
Reply verifyGameList(const std::string& database, const RecordedRequest& req);
Reply staffGroupNo(const std::string& database, const RecordedRequest& req);
// The run's media store as the identity check reads it: a picture by its
// store key, an athlete's stored card (name, gender, nation, birthday,
// idcard, term, org, address, photostr; empty when none) and the names of
// the fingers taken, in upload order.
std::string demoStoredPicture(const std::string& key);
DemoRow demoStoredCard(const std::string& athleteId);
std::vector<std::string> demoStoredFingerNames(const std::string& athleteId);
// The record's fingerprint keys from what the run holds of the athlete:
// "fingerstatus" (empty without a finger, holding "无图片" while a finger
// has no picture), "fingercounts" and the "fingerlist" of finger names.
void addStoredFingerKeys(const std::string& athleteId, JsonValue& record);
// A "fingerlist" array: one row of "fingername" a finger.
JsonValue demoFingerListRows(const std::vector<std::string>& names);
// The check reports of Interface_Athlete_Flags_Function ("verifyok",
// "verifyfail"); false for another title.
bool verifyFlagAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// The sports-school parameter page's titles of Interface_School_Function:
// the schools ("schoollist", "schoolnew"), asked first, then the catalogues
// ("paralist", "setpara", "sportnew", "setgradeclass", "testitemnew",
// "outlineitemnew"); each false for another title.
bool schoolParaAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
bool schoolCatalogueAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// School business requests
// The sports school's business requests of Interface_School_Function (new,
// vacation, display, reviews) and the return to training of
// Interface_School_Athlete_Function ("setstatus"); false for another title.
bool schoolRequestAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
bool schoolStatusAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// Interface_Get_GameList: the games each page's list (functitle, listmode)
// offers. The home page's game counters count these same lists.
Reply demoGameList(const std::string& database, const RecordedRequest& req);
// The result publishing page's document download (Interface_Game_Info_Func
// "resultdoc"); false for another title.
bool resultIrsAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// The message parser's daily and weekly game summaries ("日赛况#G-…", "周赛况#G-…").
bool gameSummaryAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// The staff page's titles of Interface_Coach_Function (coach and judge saves,
// the judge games); false for a title it does not answer.
bool staffCoachAnswer(const std::string& database, const RecordedRequest& req, Reply& out);
// What the staff register's review lists hold for the asker (mstaffid), in
// the scope the staff list gives it: the user accounts waiting for review,
// and the registrations of a staff type (23 coaches, 27 judges) waiting.
std::string demoWaitingAccounts(const std::string& database, const RecordedRequest& req);
std::string demoWaitingRegistrations(const std::string& database, const RecordedRequest& req, int staffType);
// A register record whose sex, birth year or identity number is missing: the
// demo keeps no photo or fingerprint state, so these are what a record lacks.
inline constexpr const char* demoIncompleteRecord =
    "(ifnull(fXB, '') = '' or ifnull(fGL, '') = '' or ifnull(IDCardNo, '') = '')";
// How many athletes the register list holds for a request with the keys the
// athlete page sends: the home page's counters count what the lists they open hold.
std::string demoAthleteListCount(const std::string& database, const RecordedRequest& req);
// The organisation's own notices (kind 0) as the notices page lists them for
// a user: all of them, or the ones the user has not read.
std::string demoNoticeCount(const std::string& database, const std::string& orgId, const std::string& userId,
                            bool onlyUnread);
// Interface_Get_GameList "empower_gamelist": the games a user may be given.
Reply staffGameList(const std::string& database, const RecordedRequest& req);

// The entry totals of Interface_Entry_Function: "entrytotal_delegation"
// with a delegationid (one delegation's head counts, "9" the totals), and the
// game summaries ("entrytotal_delegation" without delegationid,
// "entrytotal_Staff", "entrytotal_judge").
Reply delegationEntryTotals(const std::string& database, const RecordedRequest& req);
Reply summaryEntryTotals(const std::string& database, const RecordedRequest& req);

// Enrolment business requests: Interface_Athlete_Request_Function, the
// request keys of an athlete's record, and the review list's condition.
void registerEnrollRequestMethods(Server& server);
void addEnrollRequestKeys(const std::string& database, const RecordedRequest& req, JsonValue& record);
std::string enrollRequestCondition(const RecordedRequest& req, std::vector<std::string>& params);

}  // namespace devserver
