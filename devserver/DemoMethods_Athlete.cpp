// Demo answers of the athlete register: the list by its own filter keys and
// the literals it knows in the client's condition (the condition itself is
// never run), the least record, and the photo kinds of an athlete type.
#include "DemoMethods.h"
#include "DemoPeopleScope.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace devserver {

// These two are defined further down but called earlier, by athleteAnswer and schoolAthleteAnswer.
// The declarations stand outside the unnamed namespace, as the definitions do; inside it they
// would name different functions that nobody defines.
Reply identityStatus(const std::string& db, const RecordedRequest& req);
bool campusCardAnswer(const std::string& database, const RecordedRequest& req, Reply& out);

namespace {

// A template because it serves two holders of pairs: the initializer list of textRow and the
// vectors that registerAthleteMethods keeps its fixed lists in. Each value becomes a JSON string,
// numbers too.
template <typename Pairs>
JsonValue rowOf(const Pairs& pairs)
{
    JsonValue row = JsonValue::object();
    for (const auto& [k, v] : pairs)
        row.add(k, JsonValue::string(v));
    return row;
}

// A braced list gives a template parameter nothing to deduce from, so rowOf cannot be called with
// one directly. This wrapper names the type and lets the callers write their rows in place.
JsonValue textRow(std::initializer_list<std::pair<const char*, std::string>> pairs)
{
    return rowOf(pairs);
}

// The register list's condition for a request: the account's unit, the filter
// keys, the list's mode (declareflag) and the fragments of addon and
// queryaddon that the pages send. The home page's counters count with it.
std::string registerListCondition(const std::string& db, const RecordedRequest& req, std::vector<std::string>& params)
{
    // The text starts with the organisation as ?1 and grows by " and …" pieces, so a piece can
    // only narrow the list. The columns belong to tbAthlete_Info, which the calling statement must
    // name "a", because some pieces refer to a.OrgID and a.fGlid.
    std::string sql = " where OrgID = ?1";
    params = {req.value("orgid")};
    // Adds one condition for a value the request gives, and nothing for an empty one. The value is
    // pushed first because the size of params then is its parameter number: with two values
    // already held, a sport makes " and fCSXM = ?3". The condition text must therefore end in "?".
    auto filter = [&](const std::string& condition, const std::string& value) {
        if (value.empty())
            return;
        params.push_back(value);
        sql += " and " + condition + std::to_string(params.size());
    };
    // The account's scope goes in ahead of the request's own filters and may push parameters of
    // its own, so the numbers that follow are not fixed. A unit asked for below is joined to the
    // scope by "and" and cannot widen it.
    sql += demoPeopleCondition(demoPeopleScope(db, req), "fDBDW", params);
    filter("fDBDW = ?", req.value("unit"));
    filter("fCSXM = ?", req.value("sport"));
    filter("Schoolid = ?", req.value("schoolid"));
    filter("ClassID = ?", req.value("classid"));
    filter("FromCounty = ?", req.value("fromcounty"));
    filter("Coach = ?", req.value("coach"));
    const std::string name = req.value("name");
    if (!name.empty()) {
        params.push_back(name);
        // One bound value is used twice under one number: as a part of the name, or as the whole
        // identity number. A "%" or "_" typed by the user works as a wildcard in the name half.
        const std::string n = std::to_string(params.size());
        sql += " and (fXM like '%' || ?" + n + " || '%' or IDCardNo = ?" + n + ")";
    }
    // A status that is empty or starts with "-" sets no filter. In mode "6" this function does not
    // filter by it either, since the condition of the request review list takes its place.
    const std::string status = req.value("status");
    const std::string mode = req.value("declareflag");
    // Enrolment business requests: the review list holds the athletes with a request.
    if (mode == "6")
        sql += enrollRequestCondition(req, params);
    else if (!status.empty() && status[0] != '-')
        filter("Status = ?", status);
    // The modes the home page's buttons open: first registrations and yearly
    // confirmations to review, returned first registrations, records with
    // missing data and the requests the user filed.
    if (mode == "13")
        sql += " and fType <> 1";
    else if (mode == "14")
        sql += " and fType = 1";
    else if (mode == "4")
        sql += " and fType <> 1 and Status = 3";
    else if (mode == "5")
        sql += std::string(" and ") + demoIncompleteRecord;
    else if (mode == "20") {
        // The request's user is bound before the text is built, for the number at its end is the
        // size of params. The subselect is tied to the outer row through "a"; being an "exists"
        // and not a join, it lists an athlete with several requests once.
        params.push_back(req.value("userid"));
        sql += " and exists (select 1 from tbAthlete_Change c where c.OrgID = a.OrgID and c.fGlid = a.fGlid and "
               "c.fUserID = ?" + std::to_string(params.size()) + ")";
    }
    // Empty, "0" and a value starting with "-" all stand for every athlete type.
    const std::string type = req.value("athletetype");
    if (!type.empty() && type != "0" && type[0] != '-')
        filter("AthleteType = ?", type);
    // The registration kinds of the home page's filters: " a.fType in (0,8) ",
    // " a.fType=1 ", and a school's " a.SchoolID='…' ". Only their numbers
    // and literal reach the statement.
    const std::string addon = req.value("addon");
    // The matches point into addon, so addon has to be a named string that outlives them. The "in"
    // form is tried first, the "=" form only when that fails; both leave their numbers in group 1.
    std::smatch kinds;
    if (std::regex_search(addon, kinds, std::regex(R"(a\.fType\s*in\s*\(([0-9,\s]*)\))"))
        || std::regex_search(addon, kinds, std::regex(R"(a\.fType\s*=\s*([0-9]+))"))) {
        // Each number becomes a parameter of its own. With three values already bound, " a.fType
        // in (0,8) " pushes "0" and "8" and gives " and fType in (?4, ?5)".
        std::string list;
        const std::string numbers = kinds[1].str();
        // The iterator keeps pointers to the pattern and to the searched text, so both need names
        // and must live as long as the loop. A temporary pattern would not compile here.
        const std::regex number("[0-9]+");
        for (std::sregex_iterator it(numbers.begin(), numbers.end(), number), end; it != end; ++it) {
            params.push_back(it->str());
            list += (list.empty() ? "?" : ", ?") + std::to_string(params.size());
        }
        // Parentheses holding just blanks or commas leave no number. The list is then "null", and
        // "in (null)" is true for no row, so such a condition selects nobody instead of being
        // dropped.
        sql += " and fType in (" + (list.empty() ? std::string("null") : list) + ")";
    }
    // An empty school literal adds no condition here, because filter skips empty values. The
    // search is case-sensitive: addon writes a.SchoolID, while queryaddon below writes a.Schoolid,
    // and neither spelling is found in place of the other.
    if (addon.find("a.SchoolID='") != std::string::npos)
        filter("Schoolid = ?", literalAfter(addon, "a.SchoolID="));
    const std::string condition = req.value("queryaddon");
    // An empty literal keeps its condition: on the server it matches the rows whose column is empty.
    auto literalFilter = [&](const std::string& column, const std::string& name) {
        // The name must be followed directly by an opening quote. Without one there is no literal
        // to take, and the condition is left out.
        if (condition.find(name + "'") == std::string::npos)
            return;
        // Pushed without a test for emptiness, which is why filter is not used: a.fDBDW2='' must
        // select the rows with an empty fDBDW2, not all rows.
        params.push_back(literalAfter(condition, name));
        sql += " and " + column + " = ?" + std::to_string(params.size());
    };
    literalFilter("fDBDW2", "a.fDBDW2=");
    literalFilter("Schoolid", "a.Schoolid=");
    // A training group: its sport, or a sport the school's group names.
    if (condition.find("e.GroupName='") != std::string::npos) {
        // The group name is bound once and used twice, as a sport and as a group name; the school
        // follows it as the next parameter. If they are ?3 and ?4, an athlete matches when fCSXM
        // equals ?3, or is a TeamName of the group called ?3 in school ?4.
        params.push_back(literalAfter(condition, "e.GroupName="));
        const std::string group = std::to_string(params.size());
        params.push_back(literalAfter(condition, "d.schoolid="));
        sql += " and (fCSXM = ?" + group + " or fCSXM in (select d.TeamName from School_Info_Master_Group_Team d join "
               "School_Info_Master_Group e on d.schoolid = e.schoolid and d.GroupID = e.GroupID where d.schoolid = ?"
               + std::to_string(params.size()) + " and e.groupname = ?" + group + "))";
    }
    // A coach's athletes: those of his periods, by default only the periods in duty.
    const std::string coachFragment = "a.fGlid in (select athleteID from Info_Athlete_Staff where Orgid=";
    if (condition.find(coachFragment) != std::string::npos) {
        // Cut to start at the fragment, so that the Orgid and StaffID taken next are the ones of
        // this subselect and not of an earlier part of the condition.
        const std::string inner = condition.substr(condition.find(coachFragment));
        params.push_back(literalAfter(inner, "Orgid="));
        const std::string org = std::to_string(params.size());
        params.push_back(literalAfter(inner, "StaffID="));
        sql += " and fGlid in (select AthleteID from Info_Athlete_Staff where OrgID = ?" + org + " and StaffID = ?"
               + std::to_string(params.size());
        // The duty test counts only inside the subselect, so the search stops at its first closing
        // bracket. When there is none, substr takes the whole rest of the text.
        const std::size_t close = inner.find(')');
        if (inner.substr(0, close).find("IsInDuty<>0") != std::string::npos)
            sql += " and IsInDuty <> 0";
        // Closes the subselect opened above; the duty condition has to be added before this
        // bracket.
        sql += ")";
    }
    // The condition "1=2" asks for an empty list. It is carried over as a constant that is never
    // true, whatever else the request filters by.
    if (condition.find("1=2") != std::string::npos)
        sql += " and 1 = 2";
    return sql;
}

// The server's text of a registration state: one state per athlete, which
// the record, the list and the papers all read.
const char* athleteStatusText(const std::string& status)
{
    // Built once, on the first call. A state without a text here, the empty one included, gives an
    // empty string and not a null pointer.
    static const std::map<std::string, const char*> texts = {
        {"0", "待申报"}, {"1", "被冻结"}, {"2", "待审核"}, {"3", "未通过"}, {"4", "已通过"}};
    const auto it = texts.find(status);
    return it == texts.end() ? "" : it->second;
}

Reply athleteRegisterList(const std::string& db, const RecordedRequest& req)
{
    std::vector<std::string> params;
    // The class name comes from a scalar subselect, so an athlete without a class, or with one the
    // school lacks, stays in the list. A join would drop the row. The call fills params in this
    // statement, before the query reads it.
    std::string sql = "select *, (select ClassName from School_Info_Class c where c.schoolid = a.Schoolid and "
                      "c.ClassID = a.ClassID) as ClassName from tbAthlete_Info a" + registerListCondition(db, req, params);
    // A fixed order, so that the same request gives the same list each time.
    sql += " order by fGlid";
    JsonValue rows = JsonValue::array();
    for (const DemoRow& r : demoQuery(db, sql, params)) {
        // Gives an empty text for a column that the row does not have, so a missing column leaves
        // one key empty and does not stop the whole list.
        auto col = [&](const char* key) {
            const auto it = r.find(key);
            return it == r.end() ? std::string() : it->second;
        };
        // The state goes out twice, as the text of "status" and as the number of "statusint1".
        // Keys the demo has no source for are still sent, with empty values, so every row has the
        // same keys.
        rows.append(textRow({{"athleteid", col("fGlid")}, {"name", col("fXM")}, {"status", athleteStatusText(col("Status"))},
                             {"idcard", col("IDCardNo")}, {"nationality", ""}, {"unit", col("fDBDW")},
                             {"classname", col("ClassName")}, {"sport", col("fCSXM")}, {"gender", col("fXB")},
                             {"birthyear", col("fGL")}, {"coach", col("Coach")}, {"schooltime", ""},
                             {"training", ""}, {"enrollstate", ""}, {"athletetype", col("AthleteType")},
                             {"statusint1", col("Status")}, {"requestid", ""}, {"enrolltype", col("fType")}}));
    }
    return Reply::rows(std::move(rows), 8);
}

// The photo kinds of an athlete type.
JsonValue photoKinds(const std::string& athleteType)
{
    // Shared by the record and by the "phototitles" answer, so both name the same kinds for a
    // type. The first row is given for any type.
    JsonValue rows = JsonValue::array();
    rows.append(textRow({{"phototitle", "证件照"}, {"photoid", "0"}, {"width", "358"}, {"height", "441"}}));
    // Type "28" gets one row; every other value, an empty type included, also gets the first page
    // of the household register.
    if (athleteType != "28")
        rows.append(textRow({{"phototitle", "户口本首页"}, {"photoid", "11"}, {"width", "0"}, {"height", "0"}}));
    return rows;
}

// The record keys a save writes, under the names the record reads them by.
// Name, unit, sport and identity number stand in the athlete's own row.
const std::map<std::string, std::string>& writtenKeys()
{
    // Left is the key a save sends, right the key under which the record shows it. storeExtras
    // walks this table, so a request key that is not listed here is not stored by it. The
    // right-hand names are looked up again in registerColumns: "adress" leads to "birthaddress"
    // and from there to the column fCSDD.
    static const std::map<std::string, std::string> keys = {
        {"adress", "birthaddress"}, {"school", "school"}, {"schoolreg", "schoolreg"},
        {"schooltime", "schoolstarttime"}, {"trainingtime", "trainingtime"}, {"coach", "coach"},
        {"schoolenrollid", "schoolid"}, {"schoolgrade", "schoolgrade"}, {"policestation", "policestation"},
        {"native", "nativeplace"}, {"householdno", "householdno"}, {"familyaddress", "familyaddress"},
        {"parentname", "parentname"}, {"parentunit", "parentunit"}, {"parenttele", "parenttele"},
        {"schoolclass", "classid"}, {"athleteflag", "athleteflag"}, {"fromcounty", "fromcounty"},
        {"quality", "quality"}, {"boardfeetype", "boardfeetype"}, {"boardstandard", "boardstandard"},
        {"dormbuildingno", "dormbuildingno"}, {"dormroomno", "dormroomno"}, {"bedno", "bedno"},
        {"trainingstart", "trainingstart"}, {"trainingend", "trainingend"}, {"addon", "addoninfo"},
        {"remark", "athleteremark"}, {"nation", "nationality"}, {"nenrollid", "enrollid_state"},
        {"nenrollstart", "enrolltime_state"}, {"nenrollend", "enrolltime_state2"}, {"unit2", "unit2"}};
    return keys;
}

// The record keys that are columns of the athlete's own row, where the
// registration papers and lists read them: the record shows and saves the
// column, so one fact has one place.
const std::map<std::string, std::string>& registerColumns()
{
    // Left is the record's key, right the column. "school" and "curschool" share fXTXMC, so the
    // record shows one value under both. "birthday", "curschool" and "enrollid" are not among the
    // names writtenKeys leads to: the record reads these columns, but storeExtras does not write
    // them.
    static const std::map<std::string, std::string> columns = {
        {"birthday", "fCSLY"},         {"birthaddress", "fCSDD"},   {"nativeplace", "fQG"},
        {"school", "fXTXMC"},          {"curschool", "fXTXMC"},     {"schoolstarttime", "fXRXSJ"},
        {"trainingtime", "fcxsj"},     {"schoolid", "fXJDAH"},      {"schoolgrade", "fBKDD"},
        {"policestation", "fFKBCS"},   {"householdno", "fFKBH"},    {"parentname", "fJZXM"},
        {"parenttele", "fJZSJ"},       {"parentunit", "fJZDW"},     {"familyaddress", "fJTDZ"},
        {"enrollid", "fZCH"},          {"fromcounty", "FromCounty"}};
    return columns;
}

// A column of a row by its name in any case, as SQLite names it; null when the table has none.
const std::string* rowColumn(const DemoRow& row, const std::string& name)
{
    // Walks the row because the map's own lookup is case-sensitive. The lengths are compared
    // first; std::equal gets no end for the second text and would otherwise run past it.
    for (const auto& [column, value] : row)
        if (column.size() == name.size()
            && std::equal(column.begin(), column.end(), name.begin(), [](char a, char b) {
                   // tolower is defined for values of unsigned char, so a negative char has to be
                   // converted before the call.
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               }))
            return &value;
    return nullptr;
}


Reply athleteRecord(const std::string& db, const RecordedRequest& req)
{
    // An athlete outside the asker's scope gets the same refusal as one that does not exist.
    const auto rows = demoQuery(db, "select * from tbAthlete_Info where OrgID = ?1 and fGlid = ?2",
                                {req.value("orgid"), req.value("athleteid")});
    // Another unit's athlete is no record of the asker's.
    if (rows.empty() || !demoPeopleInScope(demoPeopleScope(db, req), rows.front().at("fDBDW")))
        return Reply::error(-1, "没有该运动员的资料！");
    const DemoRow& r = rows.front();
    auto col = [&](const char* key) {
        const auto it = r.find(key);
        return it == r.end() ? std::string() : it->second;
    };
    const std::string status = col("Status");
    // An empty state counts as 0. Any other text must start with a number, or stoi throws.
    const int state = status.empty() ? 0 : std::stoi(status);
    // The demo server's verdicts follow the registration state.
    auto right = [](bool on) { return std::string(on ? "1" : "0"); };
    // The rights are worked out from the state. State 3, returned, gives enablemodify 1,
    // enabledeclare 1, enabledeclareundo 0, enableapprove 0 and enableapproveundo 1; state 4,
    // passed, leaves just enableapproveundo of these five.
    JsonValue record = textRow({{"athleteid", col("fGlid")}, {"name", col("fXM")}, {"unit", col("fDBDW")},
                                {"sport", col("fCSXM")}, {"gender", col("fXB")}, {"idcard", col("IDCardNo")},
                                {"birthyear", col("fGL")}, {"unit2", col("fDBDW2")},
                                {"athletetype", col("AthleteType")}, {"statusint", status},
                                {"schoolstatusint", col("SchoolStatus")}, {"status", athleteStatusText(status)},
                                {"enrolltype", col("fType")}, {"hasidcard", col("IDCardNo").empty() ? "0" : "1"},
                                {"enrollid", "ZC" + col("fGlid")}, {"photostatus", ""}, {"fingerstatus", ""},
                                {"fingercounts", "0"}, {"nofingerflag", "0"}, {"enableflag", "1"},
                                {"enablemodify", right(state < 4)}, {"enabledeclare", right(state == 0 || state == 3)},
                                {"enabledeclareundo", right(state == 2)}, {"enableapprove", right(state == 2)},
                                {"enableapproveundo", right(state == 4 || state == 3)}, {"enabletake", "1"},
                                {"enabletakeaddon", "0"}, {"enabletakefinger", "1"}, {"enabletakeidcard", "1"},
                                {"enbalematch", "1"}, {"haveidcard", "0"}, {"needdiploma", "0"},
                                {"coachstaffname", col("Coach")}, {"curcoach", col("Coach")},
                                {"coach", col("Coach")}});
    // The order of the steps decides which value shows. The row built above holds defaults, the
    // stored extras replace them, and the columns set next replace the extras. So the
    // "nofingerflag" of "0" gives way to the "1" that the nofinger command stores.
    for (const DemoRow& extra : demoQuery(db, "select InfoKey, InfoValue from tbAthlete_Info_Extra where OrgID = ?1 "
                                              "and fGlid = ?2 order by rowid",
                                          {req.value("orgid"), req.value("athleteid")}))
        record.set(extra.at("InfoKey"), JsonValue::string(extra.at("InfoValue")));
    // A column that this table lacks is skipped, and the default or extra stays. The "enrollid"
    // default shows this: athlete N00012 gets "ZCN00012", but a row that has the column fZCH shows
    // what fZCH holds.
    for (const auto& [key, column] : registerColumns())
        if (const std::string* value = rowColumn(r, column))
            record.set(key, JsonValue::string(*value));
    // Comes after the extras and columns, so that the finger keys reflect what the run holds of
    // the athlete and not the empty defaults above.
    addStoredFingerKeys(col("fGlid"), record);
    // Enrolment business requests
    addEnrollRequestKeys(db, req, record);
    record.add("phototitles", photoKinds(col("AthleteType")));
    JsonValue coaches = JsonValue::array();
    // Ended periods are listed along with the running ones, and "isduty" tells them apart. The
    // left join keeps a period whose staff member is no longer in Info_Staff.
    for (const DemoRow& c : demoQuery(db, "select s.ID, s.StaffID, s.IsMain, s.IsInDuty, s.StartDate, s.EndDate, f.Name "
                                          "from Info_Athlete_Staff s left join Info_Staff f on f.OrgID = s.OrgID and "
                                          "f.StaffID = s.StaffID where s.OrgID = ?1 and s.AthleteID = ?2 order by s.ID",
                                      {req.value("orgid"), req.value("athleteid")}))
        coaches.append(textRow({{"name", c.at("Name")}, {"ismain", c.at("IsMain")}, {"isduty", c.at("IsInDuty")},
                                {"staffid", c.at("StaffID")}, {"id", c.at("ID")}, {"startdate", c.at("StartDate")},
                                {"enddate", c.at("EndDate")}}));
    record.add("schoolcoachlist", std::move(coaches));
    JsonValue units = JsonValue::array();
    // The second-level units are looked up under the athlete's own unit, so the list offers the
    // values that suit this record.
    for (const DemoRow& u : demoQuery(db, "select fUnitName_Declare from Info_Unit_Declare where OrgID = ?1 and "
                                          "fUnitName = ?2 order by fUnitName_Declare",
                                      {req.value("orgid"), col("fDBDW")}))
        units.append(textRow({{"unitname", u.at("fUnitName_Declare")}}));
    record.add("unitdeclarelist", std::move(units));
    // The answer is a list of one row, the same shape as the other answers of this function.
    JsonValue list = JsonValue::array();
    list.append(std::move(record));
    return Reply::rows(std::move(list), 8);
}

// The saved keys of a record other than those of the athlete's own row; "__" keeps the stored value.
bool hasKey(const RecordedRequest& req, const std::string& key)
{
    // Tells a key that was sent empty from one that was not sent. Saves depend on the difference:
    // an empty value clears a field, an absent key leaves it as it is.
    for (const std::string& k : req.keys())
        if (k == key)
            return true;
    return false;
}

// Must run after the athlete's row has been inserted. With no row to look at, own is empty and
// values that belong in columns would go to the extras table instead.
void storeExtras(const std::string& db, const RecordedRequest& req, const std::string& athleteId)
{
    // Read once, to learn which columns this database's table really has; the values are not used.
    const auto own = demoQuery(db, "select * from tbAthlete_Info where OrgID = ?1 and fGlid = ?2",
                               {req.value("orgid"), athleteId});
    for (const auto& [written, read] : writtenKeys()) {
        if (!hasKey(req, written) || req.value(written) == "__")
            continue;
        // Decides between the two places by the record key. "native" becomes "nativeplace", which
        // has the column fQG and is written there; "remark" becomes "athleteremark", which has no
        // column and goes to the extras.
        const auto column = registerColumns().find(read);
        if (column != registerColumns().end() && !own.empty() && rowColumn(own.front(), column->second)) {
            // The column's name comes from the fixed table above, never from the request.
            demoQuery(db, "update tbAthlete_Info set " + column->second + " = ?3 where OrgID = ?1 and fGlid = ?2",
                      {req.value("orgid"), athleteId, req.value(written)}, true);
            // The school's enrolment row repeats the area: kept the same.
            if (read == "fromcounty")
                demoQuery(db, "update tbAthlete_Info_School set FromCounty = ?3 where OrgID = ?1 and AthleteID = ?2",
                          {req.value("orgid"), athleteId, req.value(written)}, true);
            // The value now stands in its column. An extra row beside it would be a second copy
            // that the record never shows.
            continue;
        }
        // Delete and insert together leave one row for the key, whether or not it was stored
        // before. A plain update would do nothing for a key saved for the first time.
        demoQuery(db, "delete from tbAthlete_Info_Extra where OrgID = ?1 and fGlid = ?2 and InfoKey = ?3",
                  {req.value("orgid"), athleteId, read}, true);
        demoQuery(db, "insert into tbAthlete_Info_Extra (OrgID, fGlid, InfoKey, InfoValue) values (?1, ?2, ?3, ?4)",
                  {req.value("orgid"), athleteId, read, req.value(written)}, true);
    }
}

// The birth date ("yyyy-mm-dd") and the gender an identity number holds, as
// the server takes them for a registration that leaves them out: the 18-digit
// number and the older 15-digit one; nothing from any other text.
std::pair<std::string, std::string> identityBirthAndGender(const std::string& number)
{
    // Any length other than 18 or 15 gives two empty texts, which the caller treats as nothing
    // known.
    const bool longForm = number.size() == 18;
    if (!longForm && number.size() != 15)
        return {};
    // The last place of the long form is a check character that may be an X, so only its first 17
    // places must be digits. The short form has no check character and must be digits throughout.
    const std::size_t digits = longForm ? 17 : 15;
    for (std::size_t i = 0; i < digits; ++i)
        if (!std::isdigit(static_cast<unsigned char>(number[i])))
            return {};
    // In the long form the date takes eight places from index 6: "19900307" gives 1990, 03 and 07.
    // The short form has a two-digit year at the same index, so "900307" gets the century "19" in
    // front, and its month and day start two places earlier.
    const std::string year = longForm ? number.substr(6, 4) : "19" + number.substr(6, 2);
    const std::string month = number.substr(longForm ? 10 : 8, 2), day = number.substr(longForm ? 12 : 10, 2);
    // Neither conversion can throw, since the loop above has let only digits through. Month and
    // day keep their leading zeros because the texts, not these numbers, form the result.
    const int m = std::stoi(month), d = std::stoi(day);
    if (m < 1 || m > 12 || d < 1 || d > 31)
        return {};
    // The digit before the check character, or the last one of the short form, holds the gender:
    // odd is male and even female. A "3" gives 男, a "4" gives 女.
    const int order = number[longForm ? 16 : 14] - '0';
    return {year + "-" + month + "-" + day, order % 2 ? "男" : "女"};
}

// Checks come first, then the athlete's own row is written, then the remaining keys. A refusal by
// either check therefore leaves the database unchanged.
Reply athleteRegister(const std::string& db, const RecordedRequest& req)
{
    // A row of an import may come without a number: birth and gender then come with it.
    if (req.value("name").empty())
        return Reply::error(-1, "姓名不能为空！");
    // The number is compared only when one is given. Without this test the second athlete
    // registered without a number would be refused as a duplicate of the first.
    if (!req.value("idcard").empty()
        && !demoQuery(db, "select fGlid from tbAthlete_Info where OrgID = ?1 and IDCardNo = ?2",
                      {req.value("orgid"), req.value("idcard")})
                .empty())
        return Reply::error(-1, "该身份证号已经登记！");
    const auto last = demoQuery(db, "select count(*) + 1 as n from tbAthlete_Info where OrgID = ?1", {req.value("orgid")});
    char id[16];
    std::snprintf(id, sizeof id, "N%05d", last.empty() ? 1 : std::stoi(last.front().at("n")));
    // A single blank stands for no unit and is stored as an empty text.
    const std::string unit = req.value("unit") == " " ? "" : req.value("unit");
    // What the request gives goes in as given; what it leaves empty the number tells.
    auto [birth, gender] = identityBirthAndGender(req.value("idcard"));
    if (!req.value("birth").empty())
        birth = req.value("birth");
    if (!req.value("gender").empty())
        gender = req.value("gender");
    // ?8 serves twice, as the birth date and, cut to four characters, as the year: "1990-03-07"
    // gives BirthYear "1990", and an empty date an empty year. A new athlete starts in state 0,
    // from which the workflow lets it be declared.
    demoQuery(db, "insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, fCSLY, BirthYear, "
                  "AthleteType, Status, fType) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, substr(?8, 1, 4), ?9, "
                  "0, 0)",
              {req.value("orgid"), id, req.value("name"), gender, unit, req.value("sport"), req.value("idcard"), birth,
               req.value("type")},
              true);
    // Follows the insert, because storeExtras looks at the stored row to find out which keys have
    // a column.
    storeExtras(db, req, id);
    return rowsOf({{"athleteid", id}, {"userflag", "21"}});
}

Reply athleteModify(const std::string& db, const RecordedRequest& req)
{
    const std::string id = req.value("athleteid");
    // One read serves two ends: it shows that the athlete exists, and it holds the old values that
    // keep falls back on.
    const auto rows = demoQuery(db, "select fXM, IDCardNo, fDBDW, fCSXM from tbAthlete_Info where OrgID = ?1 and fGlid = ?2",
                                {req.value("orgid"), id});
    if (rows.empty())
        return Reply::error(-1, "没有该运动员的资料！");
    // Gives the old value when the key is absent or is "__", and otherwise what was sent, even if
    // that is empty. The column must be one of those selected above, since at() throws for any
    // other name.
    auto keep = [&](const char* key, const char* column) {
        const std::string v = req.value(key);
        return v == "__" || !hasKey(req, key) ? rows.front().at(column) : v;
    };
    // The statement writes all four columns each time, so each needs a value; for the ones the
    // request leaves alone, keep gives back what is stored.
    demoQuery(db, "update tbAthlete_Info set fXM = ?3, IDCardNo = ?4, fDBDW = ?5, fCSXM = ?6 where OrgID = ?1 and fGlid = ?2",
              {req.value("orgid"), id, keep("name", "fXM"), keep("idcard", "IDCardNo"), keep("unit", "fDBDW"),
               keep("sport", "fCSXM")},
              true);
    storeExtras(db, req, id);
    return Reply();
}

Reply athleteDelete(const std::string& db, const RecordedRequest& req)
{
    const std::vector<std::string> key{req.value("orgid"), req.value("athleteid")};
    // The delete itself does not tell whether it found a row, so an unknown athlete has to be
    // detected beforehand.
    if (demoQuery(db, "select fGlid from tbAthlete_Info where OrgID = ?1 and fGlid = ?2", key).empty())
        return Reply::error(-1, "没有该运动员的资料！");
    demoQuery(db, "delete from tbAthlete_Info where OrgID = ?1 and fGlid = ?2", key, true);
    // The extras carry the athlete's number as their key. Left behind, they would show up in the
    // record of a later athlete with the same number.
    demoQuery(db, "delete from tbAthlete_Info_Extra where OrgID = ?1 and fGlid = ?2", key, true);
    return Reply();
}

Reply athletePhotoTitles(const RecordedRequest& req)
{
    return Reply::rows(photoKinds(req.value("athletetype")), 8);
}

// The units or sports the organisation's athletes are registered under.
Reply distinctList(const std::string& db, const RecordedRequest& req, const char* column, const char* key)
{
    // column is put into the statement as text and not bound, so it must come from the code.
    // athleteAnswer passes the constants fDBDW and fCSXM.
    JsonValue rows = JsonValue::array();
    const TPeopleScope scope = demoPeopleScope(db, req);
    // A declaring unit registers its one sport.
    if (std::string(column) == "fCSXM" && !scope.sport.empty()) {
        // The one sport is answered from the scope without a query, so it is offered even while no
        // athlete is registered for it. The comparison above makes a std::string first, as
        // comparing two char pointers would compare addresses.
        rows.append(textRow({{key, scope.sport}}));
        return Reply::rows(std::move(rows), 8);
    }
    std::string sql = std::string("select distinct ") + column + " as v from tbAthlete_Info where OrgID = ?1";
    std::vector<std::string> params{req.value("orgid")};
    sql += demoPeopleCondition(scope, "fDBDW", params);
    for (const DemoRow& r : demoQuery(db, sql + " order by v", params))
        rows.append(textRow({{key, r.at("v")}}));
    return Reply::rows(std::move(rows), 8);
}

// The second-level declaring units of one unit.
Reply secondUnits(const std::string& db, const RecordedRequest& req)
{
    return columnRowsOf(demoQuery(db, "select fUnitName_Declare from Info_Unit_Declare where OrgID = ?1 and fUnitName = ?2 "
                                      "order by fUnitName_Declare",
                                  {req.value("orgid"), req.value("unit")}),
                        {{"unitname", "fUnitName_Declare"}});
}

// The sports school's lists the athlete page reads: its parameters and
// classes from the demo database, its courses, test types and plan fixed.
Reply schoolAnswer(const std::string& db, const RecordedRequest& req)
{
    // The helpers are asked before any title is compared here, so a title that one of them answers
    // never reaches the code below. Each Reply lives only within its own if.
    if (Reply powers; demoRecordListAnswer(db, req, powers))
        return powers;
    if (Reply plans; coachPlanListAnswer(db, req, plans))
        return plans;
    if (Reply para; schoolParaAnswer(db, req, para))
        return para;
    const std::string title = req.value("functitle");
    const std::string school = req.value("schoolid");
    if (title == "paralist")
        return columnRowsOf(demoQuery(db, "select ParaName from School_Info_Para where schoolid = ?1 and ParaType = ?2 "
                                          "order by ShowOrder",
                                      {school, req.value("paratype")}),
                            {{"paraname", "ParaName"}});
    if (title == "classlist")
        return columnRowsOf(demoQuery(db, "select ClassID, ClassName, ClassGrade from School_Info_Class where schoolid = ?1 "
                                          "order by ClassID",
                                      {school}),
                            {{"classname", "ClassName"}, {"classid", "ClassID"}, {"classgrade", "ClassGrade"}});
    if (title == "coachlist" || title == "coachlistunit") {
        // The state condition is one of the fragments the server knows, never run as SQL.
        const std::string addon = req.value("addon");
        // The whole text is compared, blanks included. Any other condition is refused rather than
        // ignored, so the caller does not take an unfiltered list for a filtered one.
        if (!addon.empty() && addon != " a.Status in (0,2,4) ")
            return Reply::error(-1, "不支持的查询条件！");
        // "coachlistunit" lists the coaches of the whole organisation, "coachlist" only those of
        // the school.
        std::string sql = "select Name, StaffID from Info_Staff where OrgID = ?1 and StaffType = 23";
        std::vector<std::string> params{req.value("orgid")};
        if (title == "coachlist") {
            params.push_back(school);
            // The number can be fixed as ?2 because only the organisation is bound so far. The
            // sport below may be ?2 or ?3, depending on the title, and so is counted.
            sql += " and OrgSchoolID = ?2";
        }
        // A coach without a sport is listed for every sport.
        if (!req.value("sport").empty()) {
            params.push_back(req.value("sport"));
            sql += " and (Sport = ?" + std::to_string(params.size()) + " or Sport is null)";
        }
        return columnRowsOf(demoQuery(db, sql + " order by Name", params), {{"name", "Name"}, {"staffid", "StaffID"}});
    }
    JsonValue rows = JsonValue::array();
    auto add = [&](std::initializer_list<std::pair<const char*, std::string>> pairs) { rows.append(textRow(pairs)); };
    // The courses belong to the school SCH01. For another school the title matches none of the
    // branches, and the empty rows go out as an empty list, not as an error.
    if (title == "courselist" && school == "SCH01") {
        add({{"coursename", "语文"}, {"fieldname", "Course01"}});
        add({{"coursename", "数学"}, {"fieldname", "Course02"}});
        add({{"coursename", "英语"}, {"fieldname", "Course03"}});
    } else if (title == "outlinetypelist") {
        add({{"typename", "专项技术考核"}, {"typeno", "1"}});
        add({{"typename", "身体素质考核"}, {"typeno", "2"}});
    } else if (title == "testtypelist") {
        add({{"typename", "身体素质测试"}, {"typeno", "1"}});
        add({{"typename", "专项素质测试"}, {"typeno", "2"}});
    } else if (title == "trainingplan") {
        return schoolPlannedGames(db, req);
    } else if (title != "courselist" && title != "trainingplan") {
        // The record tabs and then the school's business requests are tried, and only a title that
        // neither knows is reported as unknown. A new title can be answered in one of those
        // functions without a change here.
        Reply listed;
        if (athleteRecordTabsAnswer(db, req, listed))
            return listed;
        // School business requests
        Reply request;
        if (schoolRequestAnswer(db, req, request))
            return request;
        return unknownTitle(req);
    }
    return Reply::rows(std::move(rows), 8);
}

// The gun register: arguments user|staff, organisation, unit, "", addon.
Reply gunList(const std::string& db, const RecordedRequest& req)
{
    // A missing argument reads as an empty text, so a shorter call lists without the unit filter
    // and does not index past the end.
    auto arg = [&](std::size_t i) { return req.args.size() > i ? req.args[i] : std::string(); };
    std::string sql = "select GunID, GunType, status, UnitName, EnrollYear, Madein from Info_Guns where OrgID = ?1";
    std::vector<std::string> params{arg(2)};
    // The account's own unit ("userid|staffid"), and the unit a manager chose.
    const std::string account = arg(1).substr(0, arg(1).find('|'));
    // Without a "|" the whole argument is the account, since substr up to npos takes everything,
    // and the staff id stays empty.
    const std::string staff = arg(1).find('|') == std::string::npos ? std::string() : arg(1).substr(arg(1).find('|') + 1);
    sql += demoPeopleCondition(demoPeopleScope(db, arg(2), account, staff), "UnitName", params);
    // Added to the scope and not put in its place, so choosing a unit only narrows what the
    // account may see.
    if (!arg(3).empty()) {
        params.push_back(arg(3));
        sql += " and UnitName = ?" + std::to_string(params.size());
    }
    return columnRowsOf(demoQuery(db, sql + " order by GunID", params),
                        {{"gunid", "GunID"}, {"guntype", "GunType"}, {"status", "status"}, {"unit", "UnitName"},
                         {"enrollyear", "EnrollYear"}, {"madein", "Madein"}});
}

// A gun holding starts ("1") or ends ("-1"): arguments organisation,
// staff|pass, athlete, gun, marker. The athlete and the gun may come as the
// client's choice texts, whose id follows the last "|".
Reply gunSetAthlete(const std::string& db, const RecordedRequest& req)
{
    // Counted with the local address and the user in front, so the organisation is args[2] and the
    // marker args[6]. The references below rely on this check.
    if (req.args.size() != 7)
        return Reply::error(-1, "持枪信息格式不正确！");
    // Takes what follows the last "|": "name|N00012" gives "N00012". A bare id passes unchanged,
    // because rfind then returns npos, and npos + 1 wraps round to 0.
    auto id = [](const std::string& text) { return text.substr(text.rfind('|') + 1); };
    const std::string& org = req.args[2];
    const std::string athlete = id(req.args[4]), gun = id(req.args[5]);
    const std::string& marker = req.args[6];
    // A holding is in force while IsInDuty is not blank. A null, an empty text and blanks all
    // count as ended, whichever way the row was written.
    const char* inForce = "select GunID from Info_Athlete_Gun where OrgID = ?1 and AthleteID = ?2 and GunID = ?3 and "
                          "trim(coalesce(IsInDuty, '')) <> ''";
    const bool held = !demoQuery(db, inForce, {org, athlete, gun}).empty();
    if (marker == "-1") {
        if (!held)
            return Reply::error(-1, "没有找到该运动员的持枪记录！");
        // Repeats the in-force test, so that earlier holdings of the same gun, already ended, keep
        // their own end dates.
        demoQuery(db, "update Info_Athlete_Gun set IsInDuty = '', EndDate = date('now') where OrgID = ?1 and "
                      "AthleteID = ?2 and GunID = ?3 and trim(coalesce(IsInDuty, '')) <> ''",
                  {org, athlete, gun}, true);
        return Reply();
    }
    // Tested after the end marker, so from here on the marker is "1" and the call can only start a
    // holding.
    if (marker != "1")
        return Reply::error(-1, "持枪信息格式不正确！");
    if (held)
        return Reply::error(-1, "该运动员已持有该枪支！");
    // A new holding is a new row, even when the athlete held the gun before; the ended rows stay
    // as the history.
    demoQuery(db, "insert into Info_Athlete_Gun (OrgID, GunID, AthleteID, StartDate, EndDate, IsInDuty) values "
                  "(?1, ?2, ?3, date('now'), '', '1')",
              {org, gun, athlete}, true);
    return Reply();
}

// Path: local address, user, organisation, "staff|pass", the plan id (-1 for
// a new plan) and the nine values joined by "|". A new plan takes the
// server's year; the reply names the saved plan's year, unit and id.
Reply gunSaveBuyPlan(const std::string& db, const RecordedRequest& req)
{
    if (req.args.size() != 6 || splitAt(req.args[3], '|').size() != 2)
        return Reply::error(-1, "订购计划格式不正确！");
    // The nine values are, in order: unit, gun type, origin, brand, model, producer, count, price
    // and remark. The two statements below bind them by position, so a change of this order has to
    // be made in both.
    const std::vector<std::string> v = splitAt(req.args[5], '|');
    if (v.size() != 9)
        return Reply::error(-1, "订购计划格式不正确！");
    const std::string& org = req.args[2];
    const std::string& unit = v[0];
    if (unit.empty())
        return Reply::error(-1, "请选择持枪单位！");
    // Ammunition (子弹) is counted in ten thousand rounds and is plan type "2". Every other kind is
    // counted in pieces and is type "1".
    const std::string gunUnit = v[1] == "子弹" ? "万发" : "支";
    const std::string planType = v[1] == "子弹" ? "2" : "1";
    // The amount as the seed writes it: no trailing zeros, no exponent.
    char total[64];
    // Count times price. strtod gives 0 for a text that is not a number, so an empty count or
    // price makes the total 0 and does not stop the save.
    std::snprintf(total, sizeof total, "%.2f", std::strtod(v[6].c_str(), nullptr) * std::strtod(v[7].c_str(), nullptr));
    std::string amount = total;
    // The two decimals are always printed, so the zeros cut here never belong to the whole part.
    // "4.50" becomes "4.5"; "100.00" becomes "100." and then "100"; "0.00" ends as "0".
    amount.erase(amount.find_last_not_of('0') + 1);
    if (amount.back() == '.')
        amount.pop_back();
    std::string id = req.args[4];
    // Plan numbers run separately in each organisation. The maximum over no rows is null, which
    // coalesce turns into 0, so the first plan gets 1.
    if (id == "-1") {
        id = demoQuery(db, "select coalesce(max(PlanID), 0) + 1 as v from Info_Gun_BuyPlan where OrgID = ?1",
                       {org})[0].at("v");
        // A new plan starts with status '0', and the database sets its year. The amount was added
        // as the last value, hence ?14 stands before ?13 in the list.
        demoQuery(db,
                  "insert into Info_Gun_BuyPlan (OrgID, PlanID, EnrollYear, UnitName, PlanType, GunType, Madein, Brand, "
                  "Model, Producer, Counts, GunUnit, Price, Total, Status, Remark) values (?1, ?2, strftime('%Y', 'now'), "
                  "?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?14, '0', ?13)",
                  {org, id, unit, planType, v[1], v[2], v[3], v[4], v[5], v[6], gunUnit, v[7], v[8], amount}, true);
    } else {
        if (demoQuery(db, "select PlanID from Info_Gun_BuyPlan where OrgID = ?1 and PlanID = ?2", {org, id}).empty())
            return Reply::error(-1, "没有找到该订购计划！");
        // The year and the status are not in the list, so editing a plan leaves both as they were.
        demoQuery(db,
                  "update Info_Gun_BuyPlan set UnitName = ?3, PlanType = ?4, GunType = ?5, Madein = ?6, Brand = ?7, "
                  "Model = ?8, Producer = ?9, Counts = ?10, GunUnit = ?11, Price = ?12, "
                  "Total = ?14, Remark = ?13 where OrgID = ?1 and PlanID = ?2",
                  {org, id, unit, planType, v[1], v[2], v[3], v[4], v[5], v[6], gunUnit, v[7], v[8], amount}, true);
    }
    // Read back because the year is not known here: a new plan got it from the database's clock,
    // and an edited one keeps the year it was made in.
    const auto saved = demoQuery(db, "select EnrollYear, UnitName from Info_Gun_BuyPlan where OrgID = ?1 and PlanID = ?2",
                                 {org, id});
    return rowsOf({{"enrollyear", saved[0].at("EnrollYear")}, {"unitname", saved[0].at("UnitName")}, {"planid", id}});
}

// Path: local address, user, organisation, "staff|pass", the plan id.
Reply gunDeleteBuyPlan(const std::string& db, const RecordedRequest& req)
{
    if (req.args.size() != 5)
        return Reply::error(-1, "订购计划格式不正确！");
    const std::string& org = req.args[2];
    // The delete would pass silently over an unknown plan, so the plan is looked up first in order
    // to refuse it.
    if (demoQuery(db, "select PlanID from Info_Gun_BuyPlan where OrgID = ?1 and PlanID = ?2", {org, req.args[4]})
            .empty())
        return Reply::error(-1, "没有找到该订购计划！");
    demoQuery(db, "delete from Info_Gun_BuyPlan where OrgID = ?1 and PlanID = ?2", {org, req.args[4]}, true);
    return Reply();
}

// The medical records of one athlete; of the condition only the year of the
// period prints is read (" and left(trainingdate,4)>='yyyy' "), never run.
Reply medicalList(const std::string& db, const RecordedRequest& req)
{
    const std::string addon = req.value("addon");
    const std::string head = " and left(trainingdate,4)>='", tail = "' ";
    // Years are compared as texts. "0000" sorts before any year of four digits, so without a
    // condition the same statement lists every period.
    std::string fromYear = "0000";
    if (!addon.empty()) {
        // The text must be the two fixed parts with exactly four characters between them, and the
        // first character after the head that is not a digit must be the fifth. " and
        // left(trainingdate,4)>='2024' " passes and gives 2024; a year of three digits already
        // fails on the length.
        const bool period = addon.size() == head.size() + 4 + tail.size() && addon.starts_with(head) &&
                            addon.ends_with(tail) &&
                            addon.find_first_not_of("0123456789", head.size()) == head.size() + 4;
        if (!period)
            return Reply::error(-1, "不支持的查询条件！");
        fromYear = addon.substr(head.size(), 4);
    }
    return columnRowsOf(demoQuery(db, "select OrgID, SchoolID, AthleteID, TrainingDate, Details from tbAthlete_Medical "
                                      "where OrgID = ?1 and AthleteID = ?2 and substr(TrainingDate, 1, 4) >= ?3 "
                                      "order by TrainingDate desc",
                                  {req.value("orgid"), req.value("athleteid"), fromYear}),
                        {{"orgid", "OrgID"}, {"schoolid", "SchoolID"}, {"athleteid", "AthleteID"},
                         {"trainingdate", "TrainingDate"}, {"details", "Details"}});
}

}  // namespace

bool athleteRecordTabsAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    // The topics are asked in this order, and the first to answer ends the search. If two of them
    // knew the same title, the earlier one would win. They can share one array because their
    // signatures are the same.
    for (auto* topic : {&athleteResultsAnswer, &athleteBatchAnswer, &athleteSubjectsAnswer, &athleteLevelsAnswer,
                        &athleteMedicalAnswer, &athleteTeamPlansAnswer, &athleteTrainingAnswer, &athleteLineUpAnswer})
        if (topic(database, req, out))
            return true;
    return false;
}

bool schoolAthleteAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    // The card and school commands come first, then the record tabs, and last the one title
    // answered here. False tells the caller that none of them knows the title; it is not an error.
    if (campusCardAnswer(database, req, out))
        return true;
    if (athleteRecordTabsAnswer(database, req, out))
        return true;
    if (req.value("functitle") != "medicallist")
        return false;
    out = medicalList(database, req);
    return true;
}

// The registration period of the organisation's current year: declaring and
// reviewing open while today lies within their windows.
Reply registrationPeriod(const std::string& db, const RecordedRequest& req)
{
    // If several years are enabled, the newest one counts as the current year.
    const auto rows = demoQuery(db, "select EnrollYear, SBStartDate, SBEndDate, SPStartDate, SPEndDate from "
                                    "Info_EnrollPara where OrgID = ?1 and Enabled = 1 order by EnrollYear desc",
                                {req.value("orgid")});
    if (rows.empty())
        return Reply::error(-1, "注册年度未设置！");
    const DemoRow& r = rows.front();
    const std::string today = demoToday();
    auto open = [&](const char* start, const char* end) {
        // Dates written "yyyy-MM-dd" sort as texts the way they sort as days. Both ends belong to
        // the window: with 03-01 to 03-31 it is "1" on 03-31 and "0" on 04-01. No start date means
        // closed, and no end date means open without limit.
        return !r.at(start).empty() && r.at(start) <= today && (r.at(end).empty() || today <= r.at(end)) ? "1" : "0";
    };
    return rowsOf({{"enrollyear", r.at("EnrollYear")}, {"declare", open("SBStartDate", "SBEndDate")},
                   {"approve", open("SPStartDate", "SPEndDate")}});
}

bool athleteAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    // The title alone picks the function. For an unknown title out is left untouched and false is
    // returned.
    const std::string title = req.value("functitle");
    if (title == "athletelist")
        out = athleteRegisterList(database, req);
    else if (title == "athleteinfo")
        out = athleteRecord(database, req);
    else if (title == "phototitles")
        out = athletePhotoTitles(req);
    else if (title == "delegationlist")
        out = distinctList(database, req, "fDBDW", "delegationname");
    else if (title == "sportlist")
        out = distinctList(database, req, "fCSXM", "sportname");
    else if (title == "unit2list")
        out = secondUnits(database, req);
    else if (title == "athletereg")
        out = athleteRegister(database, req);
    else if (title == "infomodify")
        out = athleteModify(database, req);
    else if (title == "infodelete")
        out = athleteDelete(database, req);
    else if (title == "idcardstatus")
        out = identityStatus(database, req);
    else if (title == "periodflag")
        out = registrationPeriod(database, req);
    else
        return false;
    return true;
}

// Whether a number is registered: 1 with an athlete of the organisation, else 0.
Reply identityStatus(const std::string& db, const RecordedRequest& req)
{
    const auto rows = demoQuery(db, "select fGlid, AthleteType, fType, SchoolStatus, fDBDW, fCSXM, Schoolid from "
                                    "tbAthlete_Info where OrgID = ?1 and IDCardNo = ?2",
                                {req.value("orgid"), req.value("idcard")});
    // An unregistered number gets the one key "idcardstatus"; the others are sent only together
    // with an athlete.
    if (rows.empty())
        return rowsOf({{"idcardstatus", "0"}});
    const DemoRow& r = rows.front();
    return rowsOf({{"idcardstatus", "1"}, {"athleteid", r.at("fGlid")}, {"athletetype", r.at("AthleteType")},
                   {"enrolltype", r.at("fType")}, {"schoolstatus", r.at("SchoolStatus")}, {"unit", r.at("fDBDW")},
                   {"sport", r.at("fCSXM")}, {"schoolid", r.at("Schoolid")},
                   {"schoolname", r.at("Schoolid").empty() ? "" : "示范市体育运动学校"}});
}

// Replaces one extra of the athlete that the request names as "athleteid". It does not check that
// this athlete exists, and it is of no use where the athlete is found in another way, as for the
// withdrawal rows.
void storeExtra(const std::string& db, const RecordedRequest& req, const std::string& key, const std::string& value)
{
    demoQuery(db, "delete from tbAthlete_Info_Extra where OrgID = ?1 and fGlid = ?2 and InfoKey = ?3",
              {req.value("orgid"), req.value("athleteid"), key}, true);
    demoQuery(db, "insert into tbAthlete_Info_Extra (OrgID, fGlid, InfoKey, InfoValue) values (?1, ?2, ?3, ?4)",
              {req.value("orgid"), req.value("athleteid"), key, value}, true);
}

bool enrollAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    // The state each workflow step writes, and the states it may start from.
    struct Step {
        // The state is held as text because it is bound as a text parameter.
        const char* state;
        // Compared as text with the stored state, so an entry must be written just as the column
        // holds it.
        std::vector<std::string> from;
        const char* refusal;
    };
    // The normal path is declareok from 0 to 2, then approveok from 2 to 4 or approvefail from 2
    // to 3. approveundo leads from 3 or 4 back to 2, and declareundo from 2 to 0. approvefail also
    // accepts 4, so a passed athlete can be returned directly. State 1 is left through declareok
    // alone, and no step here leads to it.
    static const std::map<std::string, Step> steps = {
        {"declareok", {"2", {"0", "1", "3"}, "该运动员当前状态不能申报！"}},
        {"declareundo", {"0", {"2"}, "该运动员尚未申报或已审核，不能取消申报！"}},
        {"approveok", {"4", {"2"}, "该运动员不是待审核状态！"}},
        {"approvefail", {"3", {"2", "4"}, "该运动员不是待审核状态！"}},
        {"approveundo", {"2", {"3", "4"}, "该运动员尚未审核！"}},
    };
    const auto step = steps.find(req.value("functitle"));
    if (step == steps.end())
        return false;
    // The order of the two values matters: they are ?1 and ?2 in the read, in the update and in
    // the condition given to alignDemoDeclarations.
    const std::vector<std::string> key{req.value("orgid"), req.value("athleteid")};
    const auto rows = demoQuery(database, "select Status, fType from tbAthlete_Info where OrgID = ?1 and fGlid = ?2", key);
    if (rows.empty()) {
        out = Reply::error(-1, "没有该运动员的资料！");
        return true;
    }
    const std::string current = rows.front().at("Status");
    bool allowed = false;
    for (const std::string& s : step->second.from)
        allowed = allowed || s == current;
    // A refused step is still an answer, so the result is true and nothing is written.
    if (!allowed) {
        out = Reply::error(-1, step->second.refusal);
        return true;
    }
    demoQuery(database, "update tbAthlete_Info set Status = ?3 where OrgID = ?1 and fGlid = ?2",
              {key[0], key[1], step->second.state}, true);
    // Has to follow the update, because the declarations are made to match the registration states
    // as stored. The condition is written for the alias "a", which that function gives the athlete
    // table.
    alignDemoDeclarations(database, demoEnrollYear(), "a.OrgID = ?1 and a.fGlid = ?2", key);
    out = rowsOf({{"enrolltype", rows.front().at("fType")}});
    return true;
}

namespace {

// The athlete a workbook row names: by management number, identity number
// or registration number, the first one the row gives. Empty with the
// refusal in out when the register holds no such athlete.
std::string importedAthlete(const std::string& database, const RecordedRequest& req, Reply& out)
{
    const std::string org = req.value("orgid");
    // When "idcardno" is sent it is used, even if empty; "idcard" is read only in its absence.
    const std::string idcard = req.value(hasKey(req, "idcardno") ? "idcardno" : "idcard");
    struct Way {
        std::string value;
        const char* sql;
        const char* refusal;
    };
    // The order is the order of preference. The refusals differ, so that the user learns which of
    // the workbook's columns did not match.
    const Way ways[] = {
        {req.value("athleteid"), "select fGlid from tbAthlete_Info where OrgID = ?1 and fGlid = ?2",
         "没有该运动员的资料！"},
        {idcard, "select fGlid from tbAthlete_Info where OrgID = ?1 and (IDCardNo = ?2 or fSFZ = ?2)",
         "没有该身份证号的运动员！"},
        {req.value("enrollid"), "select fGlid from tbAthlete_Info where OrgID = ?1 and fzch = ?2",
         "没有该注册号的运动员！"},
    };
    for (const Way& way : ways) {
        if (way.value.empty())
            continue;
        const auto rows = demoQuery(database, way.sql, {org, way.value});
        // The first value that is given decides. If it finds nobody, the later ones are not tried:
        // an unknown identity number is refused even when the row also has a valid registration
        // number.
        if (rows.empty()) {
            out = Reply::error(-1, way.refusal);
            return {};
        }
        return rows.front().at("fGlid");
    }
    out = Reply::error(-1, "没有该运动员的资料！");
    return {};
}

// The newest year's declaration table: the demo copies it to the running year at start.
std::string declarationTable(const std::string& database)
{
    // The pattern lets through names that end in exactly four digits. They differ in the year
    // alone, so sorting by name downwards puts the newest year first.
    const auto tables = demoQuery(database,
                                  "select name from sqlite_master where type = 'table' and "
                                  "name glob 'tbAthlete_Declared_[0-9][0-9][0-9][0-9]' order by name desc",
                                  {});
    return tables.empty() ? std::string() : tables.front().at("name");
}

bool isFlag(const std::string& value)
{
    // The flags an import may write. Anything else, an empty cell included, is refused by the
    // caller.
    static const char* const flags[] = {"-1", "0", "1", "2", "3"};
    for (const char* f : flags)
        if (value == f)
            return true;
    return false;
}

// The culture or physical-test flag of the year's declaration; an athlete not
// declared this year gets a row holding only the flag.
void storeDeclarationFlag(const std::string& database, const std::string& org, const std::string& id,
                          const char* column, const std::string& flag)
{
    // The name goes into the statements as text. It comes from the database's own list of tables
    // and has passed the pattern above, so nothing but digits follows the fixed part.
    const std::string table = declarationTable(database);
    if (table.empty())
        return;
    // "tbAthlete_Declared_2025" gives "2025".
    const std::string year = table.substr(table.size() - 4);
    // The row is made first, because the update that follows would find nothing to change for an
    // athlete not yet declared.
    if (demoQuery(database, "select fGLID from " + table + " where OrgID = ?1 and fGLID = ?2", {org, id}).empty())
        demoQuery(database, "insert into " + table + " (OrgID, fGLID, EnrollYear) values (?1, ?2, ?3)", {org, id, year},
                  true);
    demoQuery(database, "update " + table + " set " + column + " = ?3 where OrgID = ?1 and fGLID = ?2",
              {org, id, flag}, true);
}

// The rows of the registration office's workbook imports: card numbers
// (functype 19), national registration (9 with the import's remark), bone
// age with a work mode, culture and physical-test results. False for any
// other request.
bool importedRowAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    const std::string title = req.value("functitle");
    const std::string type = req.value("functype");
    // The five kinds exclude each other: the first two need a request without "functitle", and the
    // other three each have their own title. That is why the branches below can test them in any
    // order.
    const bool cardNumber = !hasKey(req, "functitle") && type == "19";
    const bool national = !hasKey(req, "functitle") && type == "9" && req.value("remark") == "【Excel导入】";
    // The key "workmode" marks an import row. Without it the same title is the single-field
    // command, which athleteFlagAnswer handles after this function has returned false.
    const bool boneAge = title == "boneage" && hasKey(req, "workmode");
    const bool culture = title == "resultculture";
    const bool fitness = title == "resulttest" && type == "17";
    if (!cardNumber && !national && !boneAge && !culture && !fitness)
        return false;
    const std::string id = importedAthlete(database, req, out);
    // importedAthlete has already put its refusal into out, so the request counts as answered.
    if (id.empty())
        return true;
    const std::string org = req.value("orgid");
    const std::string value = req.value("flagvalue");
    if (cardNumber) {
        const std::string card = req.value("cardno");
        if (card.empty()) {
            out = Reply::error(-1, "制证卡号不能为空！");
            return true;
        }
        // The card number and its two marks are set in one statement, so they cannot disagree.
        demoQuery(database, "update tbAthlete_Info set CardNo = ?3, Have_Card = 1, bz_kh = '√' where OrgID = ?1 and "
                            "fGlid = ?2",
                  {org, id, card}, true);
    } else if (national) {
        if (value.empty()) {
            out = Reply::error(-1, "全国注册号或注册类型不能为空！");
            return true;
        }
        demoQuery(database, "update tbAthlete_Info set fzjzch = ?3, fZJZCSJ = ?4, fdwfz = ?5 where OrgID = ?1 and "
                            "fGlid = ?2",
                  {org, id, value, req.value("starttime"), req.value("endtime")}, true);
    } else if (boneAge) {
        const std::string mode = req.value("workmode");
        if (mode == "1") {
            // A year of birth from the identity number.
            if (value.size() != 4 || value.find_first_not_of("0123456789") != std::string::npos) {
                out = Reply::error(-1, "参赛年龄格式不正确！");
                return true;
            }
            // Both the year of birth and the register's age column take the same four digits. The
            // column is written fGl here and fGL elsewhere; SQLite does not distinguish the case
            // of column names.
            demoQuery(database, "update tbAthlete_Info set BirthYear = ?3, fGl = ?3 where OrgID = ?1 and fGlid = ?2",
                      {org, id, value}, true);
        } else if (mode == "0" || mode == "2") {
            if (value.empty()) {
                out = Reply::error(-1, "骨龄结果不能为空！");
                return true;
            }
            // The result as the collector wrote it, beside the year of birth.
            demoQuery(database, "update tbAthlete_Info set fGl = ?3, Have_BoneAge = 1 where OrgID = ?1 and fGlid = ?2",
                      {org, id, value}, true);
        } else {
            out = Reply::error(-1, "导入方式不正确！");
            return true;
        }
    } else {
        if (!isFlag(value)) {
            out = Reply::error(-1, "测试结果标志不正确！");
            return true;
        }
        // The column's name becomes part of the statement, so it is picked from two constants and
        // never taken from the request.
        storeDeclarationFlag(database, org, id, culture ? "Culture_OK" : "FITNESS_OK", value);
    }
    out = rowsOf({{"athleteid", id}});
    return true;
}

}  // namespace

bool athleteFlagAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    // Comes first because an import row can carry the title "boneage" too. Asked later, it would
    // be taken for the single-field command and its work mode ignored.
    if (importedRowAnswer(database, req, out))
        return true;
    // The single-field commands and the record key each one stores.
    static const std::map<std::string, std::string> stored = {
        {"boneage", "birthyear"}, {"nonlocal", "isnonlocal"}, {"firstclass", "isprofessional"},
        {"atschool", "fromschoolflag"}, {"unitdeclare", "unit2"}, {"resultschool", "cultureresult"}};
    const std::string title = req.value("functitle");
    // A withdrawal list's row: no functitle, the athlete named by its
    // identity number; kept as an extra that the athlete's record shows.
    if (!hasKey(req, "functitle") && req.value("functype") == "10" && req.value("athleteflag") == "9") {
        const auto rows = demoQuery(database, "select fGlid from tbAthlete_Info where OrgID = ?1 and IDCardNo = ?2",
                                    {req.value("orgid"), req.value("idcard")});
        // The empty number is tested as well as the result, since athletes may be registered
        // without a number and an empty one would then match one of them.
        if (req.value("idcard").empty() || rows.empty()) {
            out = Reply::error(-1, "没有该身份证号的运动员！");
            return true;
        }
        const std::string id = rows.front().at("fGlid");
        // Written out here and not through storeExtra, which files under the request's
        // "athleteid"; these rows name the athlete by identity number, so the id found above is
        // used.
        for (const auto& [infoKey, value] :
             std::vector<std::pair<std::string, std::string>>{{"withdrawn", "1"}, {"withdrawremark", req.value("remark")}}) {
            demoQuery(database, "delete from tbAthlete_Info_Extra where OrgID = ?1 and fGlid = ?2 and InfoKey = ?3",
                      {req.value("orgid"), id, infoKey}, true);
            demoQuery(database, "insert into tbAthlete_Info_Extra (OrgID, fGlid, InfoKey, InfoValue) values (?1, ?2, ?3, ?4)",
                      {req.value("orgid"), id, infoKey, value}, true);
        }
        out = rowsOf({{"athleteid", id}});
        return true;
    }
    // "coach" and "nofinger" have no entry in the table, so key may be the end iterator from here
    // on. Only the last branch uses it.
    const auto key = stored.find(title);
    if (key == stored.end() && title != "coach" && title != "nofinger")
        return false;
    // One check for all the commands below, so the branches can write without asking again.
    if (demoQuery(database, "select fGlid from tbAthlete_Info where OrgID = ?1 and fGlid = ?2",
                  {req.value("orgid"), req.value("athleteid")})
            .empty()) {
        out = Reply::error(-1, "没有该运动员的资料！");
        return true;
    }
    if (title == "boneage") {
        const std::string year = req.value("flagvalue");
        if (year.size() != 4 || year.find_first_not_of("0123456789") != std::string::npos) {
            out = Reply::error(-1, "参赛年龄格式不正确！");
            return true;
        }
        // The register's 参赛年龄 is fGL, which the papers print and the record shows.
        demoQuery(database, "update tbAthlete_Info set BirthYear = ?3, fGL = ?3 where OrgID = ?1 and fGlid = ?2",
                  {req.value("orgid"), req.value("athleteid"), year}, true);
    } else if (title == "unitdeclare") {
        demoQuery(database, "update tbAthlete_Info set fDBDW2 = ?3 where OrgID = ?1 and fGlid = ?2",
                  {req.value("orgid"), req.value("athleteid"), req.value("flagvalue")}, true);
    } else if (title == "coach") {
        // The command's value is the coach's staff id. The name read here goes into the athlete's
        // Coach column if this becomes the main coach.
        const auto staff = demoQuery(database, "select Name from Info_Staff where OrgID = ?1 and StaffID = ?2",
                                     {req.value("orgid"), req.value("flagvalue")});
        if (staff.empty()) {
            out = Reply::error(-1, "没有该教练！");
            return true;
        }
        // "-1" ends the coach's running period, "0" makes him the main coach, and any other value
        // adds him beside the main one.
        const std::string duty = req.value("dutyflag");
        const std::vector<std::string> key3{req.value("orgid"), req.value("athleteid"), req.value("flagvalue")};
        if (duty == "-1") {
            demoQuery(database, "update Info_Athlete_Staff set IsInDuty = 0, EndDate = date('now') where OrgID = ?1 "
                                "and AthleteID = ?2 and StaffID = ?3 and IsInDuty = 1", key3, true);
        } else {
            if (duty == "0") {
                // An athlete has one main coach at a time, so the running main period ends first.
                // It has to happen before the insert: afterwards this statement would match the
                // new period as well and end it at once.
                demoQuery(database, "update Info_Athlete_Staff set IsInDuty = 0, EndDate = date('now') where OrgID = ?1 "
                                    "and AthleteID = ?2 and IsMain = 1 and IsInDuty = 1",
                          {key3[0], key3[1]}, true);
                // The lists and the record show the coach from this column and not from the
                // periods, so it has to follow the change.
                demoQuery(database, "update tbAthlete_Info set Coach = ?3 where OrgID = ?1 and fGlid = ?2",
                          {key3[0], key3[1], staff.front().at("Name")}, true);
            }
            // A training coach's link is of the coaches' relation (23), which
            // a coach's papers and entry lists read.
            demoQuery(database, "insert into Info_Athlete_Staff (ID, OrgID, AthleteID, StaffID, IsMain, IsInDuty, "
                                "StartDate, EndDate, RelationType) values ((select ifnull(max(ID), 0) + 1 from "
                                "Info_Athlete_Staff), ?1, ?2, ?3, ?4, 1, date('now'), '', 23)",
                      {key3[0], key3[1], key3[2], duty == "0" ? "1" : "0"}, true);
        }
    } else if (title == "nofinger") {
        // The command carries no value: it sets the mark, which the record shows.
        storeExtra(database, req, "nofingerflag", "1");
    } else {
        // Reached only by titles that are in the table, so key is valid here. "boneage" and
        // "unitdeclare" are in it as well, but their branches above write columns.
        storeExtra(database, req, key->second, req.value("flagvalue"));
    }
    out = Reply();
    return true;
}

bool campusCardAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    const std::string title = req.value("functitle");
    if (title == "setcardno") {
        // The campus card number has no column here; it is kept as an extra and reaches the record
        // under this key.
        storeExtra(database, req, "schoolcardno", req.value("cardno"));
        out = Reply();
        return true;
    }
    if (title == "setschool") {
        const auto rows = demoQuery(database, "select fGlid, fXM, fDBDW, fCSXM from tbAthlete_Info where OrgID = ?1 "
                                              "and fGlid = ?2",
                                    {req.value("orgid"), req.value("athleteid")});
        if (rows.empty()) {
            out = Reply::error(-1, "没有该运动员的资料！");
            return true;
        }
        // Assigning a school also makes the athlete type 12. The answer can use the row read
        // before the update, because none of the four columns it sends is changed.
        demoQuery(database, "update tbAthlete_Info set Schoolid = ?3, AthleteType = 12 where OrgID = ?1 and fGlid = ?2",
                  {req.value("orgid"), req.value("athleteid"), req.value("schoolid")}, true);
        const DemoRow& r = rows.front();
        out = rowsOf({{"athleteid", r.at("fGlid")}, {"name", r.at("fXM")}, {"unit", r.at("fDBDW")},
                      {"sport", r.at("fCSXM")}});
        return true;
    }
    return false;
}

namespace {

// A text as RTF: ASCII as it is, every other character of the UTF-8 text as
// \uN? (N the signed 16-bit code; the texts here lie in the BMP).
std::string rtfEscaped(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        // Read as unsigned, or the bytes of a Chinese character would be negative and pass for
        // ASCII. ASCII is copied without escaping, so a text must not contain a backslash or a
        // brace, which RTF would read as its own signs.
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The first byte tells the length: from 0xE0 on three bytes, below that two. The mask in
        // the next line keeps the bits of that byte which belong to the character.
        const int length = c >= 0xE0 ? 3 : 2;
        int code = c & (length == 3 ? 0x0F : 0x1F);
        // Each following byte adds six bits. The second test stops at the end of a text that is
        // cut off within a character.
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += "\\u" + std::to_string(code > 32767 ? code - 65536 : code) + "?";
        i += length;
    }
    return out;
}

// The registration agreement template the demo settings point at: a Word
// document in the download folder of the organisation's server (RTF, which
// Word and WPS open under a .doc name).
void serveProtocolTemplate(Server& server)
{
    const char* const lines[] = {"甲方：____________________（体育运动学校）",
                                 "乙方：____________________（运动员及其监护人）",
                                 "一、乙方自愿在甲方注册，参加甲方组织的训练和比赛。",
                                 "二、甲方负责乙方在训期间的训练、文化学习和日常管理。",
                                 "三、本协议一式两份，甲乙双方各执一份。",
                                 "甲方（盖章）：                    乙方（签字）：",
                                 "日期：      年    月    日"};
    // RTF gives font sizes in half points, so \fs32 is a centred heading of 16 points and \fs24
    // below is text of 12 points. The outer brace opened here is closed after the loop.
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}"
                      "{\\pard\\qc\\b\\fs32 " + rtfEscaped("运动员注册协议（模版）") + "\\par}";
    for (const char* line : lines)
        rtf += "{\\pard\\fs24 " + rtfEscaped(line) + "\\par}";
    rtf += "}";
    server.serveFile(Role::Org, "/downloadfiles/enroll_protocol.doc", FileReply::bytes(rtf, "application/msword"));
}

}  // namespace

void registerAthleteMethods(Server& server)
{
    serveProtocolTemplate(server);
    // The handlers hold the server by reference and ask for the database path at each request, so
    // it need not be known yet at registration. The server has to outlive them.
    server.handle(Role::Org, "Interface_School_Function",
                  [&server](const RecordedRequest& req) { return schoolAnswer(server.config().sqliteDatabase, req); });
    server.handle(Role::Org, "APP_Gun_Get_List",
                  [&server](const RecordedRequest& req) { return gunList(server.config().sqliteDatabase, req); });
    server.handle(Role::Org, "APP_Gun_SetAthlete",
                  [&server](const RecordedRequest& req) { return gunSetAthlete(server.config().sqliteDatabase, req); });
    server.handle(Role::Org, "APP_Gun_Save_BuyPlan",
                  [&server](const RecordedRequest& req) { return gunSaveBuyPlan(server.config().sqliteDatabase, req); });
    server.handle(Role::Org, "APP_Gun_Delete_BuyPlan",
                  [&server](const RecordedRequest& req) { return gunDeleteBuyPlan(server.config().sqliteDatabase, req); });
    registerAthleteGunMethods(server);
    using Rows = std::vector<std::vector<std::pair<const char*, std::string>>>;
    // Nationalities are the lists area's.
    const std::map<std::string, Rows> lists = {
        {"approvemsgs",
         {{{"id", "1"}, {"approvemsg", "缺照片或不清晰，退回重新采集"}},
          {{"id", "2"}, {"approvemsg", "身份证号码与户籍资料不符"}},
          {{"id", "19"}, {"approvemsg", "其他原因，审核不通过"}}}},
        {"Athletelevels", {{{"level", "国际级运动健将"}}, {{"level", "运动健将"}}, {{"level", "一级运动员"}}}},
        {"Athleteflags", {{{"id", "1"}, {"athleteflag", "在校学生"}}, {{"id", "2"}, {"athleteflag", "社会人员"}}}},
        {"athletescoretypes",
         {{{"id", "1"}, {"scoretype", "单计分"}, {"ratio", "1"}}, {{"id", "2"}, {"scoretype", "双计分"}, {"ratio", "0.5"}}}},
        {"gradelist", {{{"enrollgrade", "初一"}}, {{"enrollgrade", "初二"}}, {{"enrollgrade", "初三"}}}},
        {"traintypes",
         {{{"id", "1"}, {"traintype", "常年集训"}}, {{"id", "2"}, {"traintype", "短期集训"}},
          {{"id", "3"}, {"traintype", "国家队集训"}}}},
        // School business requests: the delivery kinds of a school's athletes.
        {"feedtypes",
         {{{"id", "1"}, {"feedtype", "输送省队"}}, {{"id", "2"}, {"feedtype", "输送国家队"}},
          {{"id", "3"}, {"feedtype", "输送高等院校"}}}},
    };
    // These lists never change, so each is turned into a finished reply once, here, and registered
    // under its title. The map's key is that title, capitals included.
    for (const auto& [title, pairs] : lists) {
        JsonValue rows = JsonValue::array();
        for (const auto& row : pairs)
            rows.append(rowOf(row));
        server.answer(Role::Org, "Interface_Common_Function_Portal", Reply::rows(std::move(rows), 8), title);
    }
}

std::string demoAthleteListCount(const std::string& database, const RecordedRequest& req)
{
    std::vector<std::string> params;
    // params is still empty when this call is written down but full when the query runs: demoQuery
    // takes it by reference, and its body starts after all arguments, the condition's text among
    // them, have been worked out.
    const auto rows =
        demoQuery(database, "select count(*) as n from tbAthlete_Info a" + registerListCondition(database, req, params),
                  params);
    // A count always gives one row, so no rows means that the query could not run; the counter
    // then shows 0.
    return rows.empty() ? std::string("0") : rows.front().at("n");
}

}  // namespace devserver
