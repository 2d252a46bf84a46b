#include "DemoMethods.h"

#include "DemoPeopleScope.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <algorithm>
#include <openssl/evp.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <vector>

namespace devserver {
namespace {

// The platform's date format letters: yyyy, mm (month, minutes after hh),
// dd, hh, nn, ss.
std::string formatNow(const std::string& format)
{
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    std::string out;
    bool afterHour = false;
    for (std::size_t i = 0; i < format.size();) {
        std::size_t run = 1;
        while (i + run < format.size() && std::tolower(format[i + run]) == std::tolower(format[i]))
            ++run;
        const char c = static_cast<char>(std::tolower(format[i]));
        char buffer[16];
        auto two = [&](int v) { std::snprintf(buffer, sizeof buffer, "%02d", v); out += buffer; };
        if (c == 'y') {
            std::snprintf(buffer, sizeof buffer, "%04d", t.tm_year + 1900);
            out += run >= 4 ? buffer : buffer + 2;
        } else if (c == 'm') {
            two(afterHour ? t.tm_min : t.tm_mon + 1);
        } else if (c == 'd') {
            two(t.tm_mday);
        } else if (c == 'h') {
            two(t.tm_hour);
            afterHour = true;
        } else if (c == 'n') {
            two(t.tm_min);
        } else if (c == 's') {
            two(t.tm_sec);
        } else {
            out.append(format, i, run);
        }
        i += run;
    }
    return out;
}

// The demo's accounts: mobile number, password, staff record, name and the
// roles the account holds. The first role is the one a login without a
// chosen role gets; each one's home page has something to show. The unit a
// login names is its staff record's.
std::string base64Decode(const std::string& text);

using Pairs = std::vector<std::pair<const char*, std::string>>;
struct DemoRole {
    std::string userflag;
    Pairs keys;
};
struct DemoUser {
    std::string mobile;
    std::string password;
    std::string staffid;
    std::string name;
    std::vector<DemoRole> roles;
    std::string passwordDigest = {};  // an account registered through the window keeps only this
    std::string status = "4";         // its platform row's review state
};

const Pairs kSchool = {{"schoolid", "SCH01"}, {"schoolname", "示范市体育运动学校"}};

const std::vector<DemoUser>& demoUsers()
{
    static const std::vector<DemoUser> users = {
        {"13800000001", "demo1234", "S0001", "王建国",
         {{"22", {{"userpower", "9"}, {"userpowertext", "系统管理员"}}}}},
        {"13800000002", "demo1234", "S0002", "李卫东",
         {{"30", {{"userpower", "9"}, {"userpowertext", "学校管理员"}, kSchool[0], kSchool[1]}},
          {"23", {{"userpower", "2"}, {"sport", "田径"}, {"coachstaffid", "S0002"},
                  {"isschoolcoach", "1"}, {"schooladminmode", "1"}, kSchool[0], kSchool[1],
                  {"coachgroup", "田径训练中心"}, {"coachgroupid", "1"}, {"coachsportgroup", "田径"}}}}},
        {"13800000003", "demo1234", "S0003", "张丽华",
         {{"20", {{"userpower", "9"}, {"userpowertext", "单位管理员"}, {"unitdeclare", "示范市第一中学初中部"}}},
          {"27", {{"userpower", "6"}, {"sport", "游泳"}, {"judgestaffid", "S0003"}}}}},
        // A training-base school, a unit of a gun organisation and a manager of schools.
        {"13800000004", "demo1234", "S0004", "沈立群",
         {{"30", {{"orgfunctype", "6"}, {"userpower", "9"}, {"userpowertext", "学校管理员"}, kSchool[0], kSchool[1]}}}},
        {"13800000005", "demo1234", "S0005", "苏海燕",
         {{"20", {{"orgfunctype", "10"}, {"userpower", "9"}, {"userpowertext", "单位管理员"}}}}},
        // The second school's declaring unit.
        {"13800000007", "demo1234", "S0509", "钱程", {{"20", {{"userpower", "9"}, {"userpowertext", "单位管理员"}}}}},
        // The bureau's manager where the organisation runs sports schools.
        {"13800000006", "demo1234", "S0006", "魏振华",
         {{"22", {{"orgfunctype", "3"}, {"userpower", "9"}, {"userpowertext", "系统管理员"}}}}},
    };
    return users;
}


// A count of one statement, "0" when the table is missing.
std::string demoCount(const std::string& db, const std::string& sql, const std::vector<std::string>& params)
{
    const auto rows = demoQuery(db, sql, params);
    return rows.empty() || rows.front().empty() ? "0" : rows.front().begin()->second;
}

// The home page's figures of the registration year, counted from the demo
// tables so that every new, declared or reviewed record moves them. First
// registrations are the records of any type but 1 (yearly confirmation);
// states 0 to declare, 1 frozen, 2 waiting for review, 3 returned, 4 passed.
// A declared record is one of the last three: what waits, was returned or
// passed adds up to what was declared.
// A counter whose button opens an athlete list counts that list: the keys
// the page sends for the button's function, in the account's scope.
Reply homeStatistics(const std::string& db, const RecordedRequest& req)
{
    const std::vector<std::string> org{req.value("orgid")};
    const std::string userId = req.value("userid");
    // The role the home page is asked for, and a school user's school.
    std::string flag, school;
    for (const DemoUser& u : demoUsers()) {
        if (userId != u.mobile)
            continue;
        for (const DemoRole& role : u.roles) {
            const std::string f = role.userflag;
            if (f != "20" && f != "22" && f != "24" && f != "30" && f != "34")
                continue;
            flag = f;
            for (const auto& [key, value] : role.keys)
                if (f == "30" && std::string(key) == "schoolid")
                    school = value;
            break;
        }
    }
    // A unit's user counts its own unit's athletes of its one sport, a school
    // its school's, a manager all: as their lists hold them.
    const TPeopleScope scope = demoPeopleScope(db, req);
    const std::string sport = scope.sport;
    std::vector<std::string> athleteKeys = org;
    std::string own = demoPeopleCondition(scope, "fDBDW", athleteKeys);
    for (const auto& [column, value] : {std::pair<const char*, std::string>{"fCSXM", sport}, {"Schoolid", school}}) {
        if (value.empty())
            continue;
        athleteKeys.push_back(value);
        own += std::string(" and ") + column + " = ?" + std::to_string(athleteKeys.size());
    }
    const auto athletes = demoQuery(
        db,
        "select count(case when fType <> 1 and Status = 0 then 1 end) as todeclarenewall,"
        " count(case when fType <> 1 and Status in (2, 3, 4) then 1 end) as declarenewall,"
        " count(case when fType <> 1 and Status = 4 then 1 end) as approveoknew,"
        " count(case when fType <> 1 and ifnull(IDCardNo, '') = '' then 1 end) as totakeidcardall,"
        " count(case when fType <> 1 and Status = 2 and " + std::string(demoIncompleteRecord) +
            " then 1 end) as toapprovelack,"
        " count(case when fType = 1 and Status = 0 then 1 end) as todeclareconfirmall,"
        " count(case when fType = 1 and Status in (2, 3, 4) then 1 end) as declareconfirmall,"
        " count(case when fType = 1 and Status = 3 then 1 end) as approvebakconfirm,"
        " count(case when fType = 1 and Status = 4 then 1 end) as approveokconfirm,"
        " count(case when Status = 4 then 1 end) as gameentry,"
        " count(case when fType = 8 then 1 end) as recordall"
        " from tbAthlete_Info where OrgID = ?1" + own,
        athleteKeys);
    auto figure = [&](const char* key) {
        if (athletes.empty())
            return std::string("0");
        const auto it = athletes.front().find(key);
        return it == athletes.front().end() ? std::string("0") : it->second;
    };
    // The list a button opens: its function's mode, athlete type, status and
    // filter, with the sport and school the page starts on.
    auto listed = [&](const char* declareFlag, const char* athleteType, const char* status, const std::string& addon) {
        RecordedRequest list = req;
        JsonValue keys = JsonValue::object();
        for (const auto& [key, value] :
             {std::pair<const char*, std::string>{"orgid", org[0]}, {"userid", userId}, {"addon", addon},
              {"declareflag", declareFlag}, {"athletetype", athleteType}, {"status", status}, {"schoolid", school},
              {"sport", sport}})
            if (!value.empty())
                keys.add(key, JsonValue::string(value));
        list.json = std::move(keys);
        return demoAthleteListCount(db, list);
    };
    // The registration kinds and athlete type of the new-records and
    // missing-data buttons of each role.
    std::string kinds = " a.fType in (0,8) ", missingKinds = kinds, type = "11", missingType = "11";
    if (flag == "34")
        kinds = missingKinds = " a.fType in (0,2,8) ";
    else if (flag == "30") {
        kinds = " a.fType in (0,4) ";
        missingKinds = " a.fType in (0,4) and a.SchoolID='" + std::regex_replace(school, std::regex("'"), "''") + "' ";
        type = "12";
    } else if (flag == "22") {
        type = missingType = "-3";
    }
    const std::string enternewall = listed("0", type.c_str(), "-1", kinds);
    const std::string totakeall = listed("5", missingType.c_str(), "-1", missingKinds);
    const std::string toapprovenew = listed("13", "-3", "2", "");
    const std::string toapproveconfirm = listed("14", "-3", "2", "");
    const std::string approvebacknew = listed("4", "-3", "-1", "");
    const std::string allrequest = listed("20", "-3", "-1", "");
    // A school reviews its own athletes' school requests, the organisation
    // the registration requests.
    const std::string toapproverequest =
        flag == "30" ? demoCount(db,
                                 "select count(*) from School_Athlete_Request r join tbAthlete_Info a on a.OrgID = r.OrgID "
                                 "and a.fGlid = r.AthleteID where r.OrgID = ?1 and a.Schoolid = ?2 and r.ApproveStatus = 0",
                                 {org[0], school})
                     : demoCount(db, "select count(*) from tbAthlete_Change where OrgID = ?1 and fChangeDeclare = 2", org);
    const std::string year = demoEnrollYear();
    // A game counter counts the game list its button opens, asked as that
    // page asks. The manager's entry counter opens the entry query, which
    // lists closed games too: it counts the games open for entry.
    auto games = [&](const char* functitle, const char* listmode) {
        RecordedRequest list = req;
        JsonValue keys = JsonValue::object();
        for (const auto& [key, value] :
             {std::pair<const char*, std::string>{"orgid", org[0]}, {"userid", userId}, {"functype", "0"},
              {"functitle", functitle}, {"listmode", listmode}})
            keys.add(key, JsonValue::string(value));
        list.json = std::move(keys);
        const Reply reply = demoGameList(db, list);
        return std::to_string(reply.ret >= 0 && reply.data ? reply.data->size() : 0);
    };
    JsonValue row = JsonValue::object();
    const std::vector<std::pair<const char*, std::string>> pairs = {
        {"enrollyear", year}, {"isdeclaretime", "1"}, {"isapprovetime", "1"}, {"isboneagetime", "1"},
        {"ispublictime", "1"}, {"isconfirmtime", "1"}, {"isimpower", "1"},
        {"declareend", year + "-06-30"}, {"confirmend", year + "-07-31"}, {"approveend", year + "-08-15"},
        {"declarenewall", figure("declarenewall")},
        // The demo keeps no photo or fingerprint state in its tables.
        {"totakephotoall", "0"}, {"totakefingerall", "0"},
        {"totakeidcardall", figure("totakeidcardall")}, {"toapprovenew", toapprovenew},
        {"approvebacknew", approvebacknew}, {"approveoknew", figure("approveoknew")},
        {"todeclareconfirmall", figure("todeclareconfirmall")}, {"declareconfirmall", figure("declareconfirmall")},
        {"toapproveconfirm", toapproveconfirm}, {"approvebakconfirm", figure("approvebakconfirm")},
        {"approveokconfirm", figure("approveokconfirm")}, {"gameentry", figure("gameentry")},
        {"enternewall", enternewall}, {"totakeall", totakeall},
        {"todeclarenewall", figure("todeclarenewall")}, {"recordall", figure("recordall")},
        {"toentrygames", games("entrygamelist", "1")}, {"toentrytest", games("entrygamelist", "10")},
        {"toverifygames", games("verifygamelist", "7")}, {"toresultgames", games("resultgamelist", "6")},
        {"allrequest", allrequest},
        // The review buttons promise what the lists they open hold.
        {"toapproveuser", demoWaitingAccounts(db, req)}, {"toapprovecoach", demoWaitingRegistrations(db, req, 23)},
        {"toapprovejudge", demoWaitingRegistrations(db, req, 27)}, {"toapprovelack", figure("toapprovelack")},
        {"toapproveexpired", "0"},
        {"toapproverequest", toapproverequest},
        // The notices the notices page lists: unread at first, all when asked.
        {"tonoticeread", demoNoticeCount(db, org[0], userId, true)},
        {"tonoticetotal", demoNoticeCount(db, org[0], userId, false)},
        {"toinfogames", games("entrygamelist", "2")},
        {"addonrequest", ""}, {"addonuser", ""}, {"addoncoach", " a.EnrollStatus=2 "}, {"addonjudge", " a.EnrollStatus=2 "}, {"addonexpired", ""}};
    for (const auto& [k, v] : pairs)
        row.add(k, JsonValue::string(v));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    return Reply::rows(std::move(rows), 8);
}

std::string md5Upper(const std::string& text)
{
    unsigned char digest[16];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string base64Decode(const std::string& text)
{
    std::string out((text.size() / 4 + 1) * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0)
        return {};
    out.resize(static_cast<std::size_t>(n));
    std::size_t pad = 0;
    for (auto it = text.rbegin(); it != text.rend() && *it == '='; ++it)
        ++pad;
    out.resize(out.size() - std::min(pad, out.size()));
    return out;
}

// An account registered through the login window: its platform login and
// staff record, one role, the record waiting for review until a manager
// passes it.
std::optional<DemoUser> registeredUser(const std::string& db, const std::string& mobile)
{
    const auto rows = demoQuery(db,
                                "select p.UserFlag, p.AthleteID, p.PassWord, s.Name, s.Status from Info_User_Pass p "
                                "join Info_Staff s on s.OrgID = 'DEMO01' and s.StaffID = p.AthleteID "
                                "where p.UserID = ?1 and ifnull(p.PassWord, '') <> ''",
                                {mobile});
    if (rows.empty())
        return std::nullopt;
    const DemoRow& row = rows[0];
    DemoUser user{mobile, "", row.at("AthleteID"), row.at("Name"), {{row.at("UserFlag"), {}}}};
    user.passwordDigest = row.at("PassWord");
    user.status = row.at("Status");
    return user;
}

Reply loginAnswer(const Server& server, const RecordedRequest& req)
{
    const std::string& db = server.config().sqliteDatabase;
    const std::string mobile = base64Decode(req.value("userid"));
    std::optional<DemoUser> found;
    for (const DemoUser& u : demoUsers())
        if (mobile == u.mobile)
            found = u;
    if (!found)
        found = registeredUser(db, mobile);
    if (!found)
        return Reply::error(-1, "用户不存在！");
    const DemoUser& u = *found;
    const std::string digest = u.passwordDigest.empty() ? md5Upper(u.password) : u.passwordDigest;
    if (req.value("password") != digest)
        return Reply::error(-82, "用户密码错误！");
    // A chosen role must be one the account holds.
    const std::string wanted = req.value("stafftype");
    const DemoRole* role = nullptr;
    for (const DemoRole& r : u.roles)
        if (wanted.empty() ? &r == &u.roles.front() : wanted == r.userflag)
            role = &r;
    if (!role)
        return Reply::error(-1, "该用户不是所选类别的用户！");
    // The unit the login names is the one its staff record names.
    const auto staff =
        demoQuery(db, "select * from Info_Staff where OrgID = 'DEMO01' and StaffID = ?1", {u.staffid});
    const std::string unit = staff.empty() || !staff[0].count("Unit") ? std::string() : staff[0].at("Unit");
    JsonValue row = JsonValue::object();
    const Pairs common = {
        {"orgid", "DEMO01"}, {"orgname", "示范市体育局"}, {"serverip", "127.0.0.1"}, {"serverport", server.portText(Role::Org)},
        {"userid", u.mobile}, {"staffid", u.staffid}, {"systemname", "竞赛管理平台"},
        {"parentorgid", "DEMO00"}, {"parentserverip", "127.0.0.1"}, {"parentserverport", server.portText(Role::Parent)},
        {"orgfunctype", "2"}, {"orgtype", "1"}, {"userflag", role->userflag}, {"statusint", u.status},
        {"enrollyear", demoEnrollYear()}, {"name", u.name}, {"functionpass", std::string("F") + u.staffid},
        {"isdeclaretime", "1"}, {"isapprovetime", "1"}, {"remark", u.name}, {"unit", unit},
        // The demo city keeps coach and judge registers.
        {"enablecoachenroll", "1"}, {"enablejudgeenroll", "1"},
    };
    // A role's own keys stand in for the common ones.
    auto ownKey = [role](const std::string& key) {
        return std::any_of(role->keys.begin(), role->keys.end(), [&](const auto& kv) { return key == kv.first; });
    };
    for (const auto& [k, v] : common)
        if (!ownKey(k))
            row.add(k, JsonValue::string(v));
    for (const auto& [k, v] : role->keys)
        row.add(k, JsonValue::string(v));
    // The lists asked in this session keep to the role chosen now.
    demoRememberLogin(db, u.mobile, role->userflag, u.staffid);
    // The platform logs every login; the login logs list these rows.
    demoQuery(db,
              "insert into Info_User_ProcessLog (OrgID, UserID, ModifyTime, FieldName, LocalIP, Remark, FuncID) "
              "values ('DEMO01', ?1, datetime('now', 'localtime'), '用户登录', ?2, '', 131)",
              {u.mobile, "127.0.0.1|" + req.value("ostitle")}, true);
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    return Reply::rows(std::move(rows), 8);
}

// Self-registration: the new account's platform login (its password's
// digest only) and its staff record of the chosen type, unit and sport,
// waiting for review. A number that is an account already is refused.
Reply registerUser(const std::string& db, const RecordedRequest& req)
{
    const std::string mobile = base64Decode(req.value("userid"));
    // Roles that manage others are granted by an administrator, never
    // taken by self-registration.
    const std::string type = req.value("stafftype");
    if (type == "22" || type == "39" || std::atoi(req.value("power").c_str()) >= 6)
        return Reply::error(-1, "该用户类别须由管理员开通！");
    if (mobile.size() != 11 || !std::all_of(mobile.begin(), mobile.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Reply::error(-1, "手机号码格式不正确！");
    if (req.value("password").size() != 32)
        return Reply::error(-1, "用户密码格式不正确！");
    const bool known = std::any_of(demoUsers().begin(), demoUsers().end(), [&](const DemoUser& u) { return u.mobile == mobile; }) ||
                       !demoQuery(db, "select UserID from Info_User_Pass where UserID = ?1 union "
                                      "select Mobile from Info_Staff where OrgID = 'DEMO01' and Mobile = ?1",
                                  {mobile})
                            .empty();
    if (known)
        return Reply::error(-1, "该手机号码已注册！");
    const std::string staffId = "U" + mobile;
    const std::string sport = req.value("mode") == "1" ? std::string() : req.value("sport");
    const std::string flag = std::to_string(std::atoi(type.c_str()));
    if (demoQuery(db,
                  "insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, IDCard, Unit, Sport, "
                  "OrgUserPower, Status, UserID, CreditNo) values ('DEMO01', ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 2, ?3, ?9) "
                  "returning StaffID",
                  {staffId, req.value("username"), mobile, flag, req.value("idcard"), req.value("unit"), sport,
                   std::to_string(std::atoi(req.value("power").c_str())), req.value("creditno")},
                  true)
            .empty())
        return Reply::error(-1, "注册失败，请稍后再试！");
    demoQuery(db, "insert into Info_User_Pass (UserID, UserFlag, AthleteID, PassWord) values (?1, ?2, ?3, ?4)",
              {mobile, flag, staffId, req.value("password")}, true);
    return Reply::rows(JsonValue::array(), 8);
}

}  // namespace

namespace {

// The demo organisation's registration parameters of its newest year, copied
// to the year of the day when that year has none, its dates moved by as many
// years: the reports and lists take their year from these rows.
bool seedDemoEnrollParameters(const std::string& database, const std::string& table, const std::string& year,
                              std::string* error)
{
    const auto columns = demoQuery(database, "select name from pragma_table_info(?1)", {table});
    if (columns.empty())
        return true;
    const auto newest = demoQuery(database,
                                  "select max(cast(EnrollYear as integer)) as y from " + table +
                                      " where OrgID = 'DEMO01' and not exists (select 1 from " + table +
                                      " t where t.OrgID = 'DEMO01' and cast(t.EnrollYear as integer) = "
                                      "cast(?1 as integer))",
                                  {year});
    if (newest.empty() || newest[0].at("y").empty())
        return true;
    const std::string shift = std::to_string(std::stoi(year) - std::stoi(newest[0].at("y")));
    std::string names, values;
    for (const auto& column : columns) {
        const std::string& name = column.at("name");
        names += (names.empty() ? "" : ", ") + name;
        std::string value = name;
        if (name == "EnrollYear")
            value = "'" + year + "'";
        else if (name == "EndBirthYear")
            value = "cast(cast(" + name + " as integer) + " + shift + " as text)";
        else if (name.find("Date") != std::string::npos)
            value = "case when " + name + " glob '[0-9][0-9][0-9][0-9]-*' then cast(cast(substr(" + name +
                    ", 1, 4) as integer) + " + shift + " as text) || substr(" + name + ", 5) else " + name + " end";
        values += (values.empty() ? "" : ", ") + value;
    }
    return Server::seedDatabase(database,
                                "insert into " + table + " (" + names + ") select " + values + " from " + table +
                                    " where OrgID = 'DEMO01' and cast(EnrollYear as integer) = " + newest[0].at("y") +
                                    ";",
                                error);
}

}  // namespace

std::string demoEnrollYear()
{
    return formatNow("yyyy");
}

bool seedDemoEnrollYear(const std::string& database, std::string* error)
{
    const std::string year = demoEnrollYear();
    for (const char* table : {"Info_EnrollPara", "Info_EnrollPara_Coach", "Info_EnrollPara_Judge"})
        if (!seedDemoEnrollParameters(database, table, year, error))
            return false;
    const std::string table = "tbAthlete_Declared_" + year;
    const auto tables = demoQuery(database,
                                  "select name from sqlite_master where type = 'table' and "
                                  "name glob 'tbAthlete_Declared_[0-9][0-9][0-9][0-9]' order by name desc",
                                  {});
    if (tables.empty())
        return true;
    if (std::none_of(tables.begin(), tables.end(), [&](const DemoRow& row) { return row.at("name") == table; })) {
        // The copy keeps the columns' defaults: a declaration added later reads as the seed's do.
        const std::string newest = tables.front().at("name");
        const auto schema = demoQuery(database, "select sql from sqlite_master where type = 'table' and name = ?1",
                                      {newest});
        std::string create = schema.empty() ? std::string() : schema.front().at("sql");
        const std::size_t name = create.find(newest);
        std::string copy = name == std::string::npos
                               ? "create table " + table + " as select * from " + newest + ";"
                               : create.replace(name, newest.size(), table) + "; insert into " + table +
                                     " select * from " + newest + ";";
        if (!demoQuery(database, "select 1 from pragma_table_info(?1) where name = 'EnrollYear'", {newest}).empty())
            copy += "update " + table + " set EnrollYear = '" + year + "';";
        if (!Server::seedDatabase(database, copy, error))
            return false;
    }
    alignDemoDeclarations(database, year, "1 = 1", {});
    return true;
}

void registerDemoMethods(Server& server)
{
    for (const Role role : {Role::Central, Role::Org, Role::Parent}) {
        server.handle(role, "Interface_Common_Function_Portal", [&server](const RecordedRequest& req) {
            if (Reply list; demoRecordListAnswer(server.config().sqliteDatabase, req, list))
                return list;
            // The versions the client ships with: the demo offers no update.
            if (req.value("functitle") == "checkversion")
                return rowsOf({{"version_url", ""},
                               {"version_win32_v9", "9.0.2024.0401"},
                               {"version_dactyra", "1.1.2016.0401"},
                               {"version_tabulon", "1.1.2016.0401"}});
            // The registration sports the rule tab adds to a game.
            if (req.value("functitle") == "basesports") {
                JsonValue rows = JsonValue::array();
                for (const char* sport : {"田径", "游泳", "篮球", "乒乓球"}) {
                    JsonValue row = JsonValue::object();
                    row.add("sportname", JsonValue::string(sport));
                    rows.append(std::move(row));
                }
                return Reply::rows(std::move(rows), 8);
            }
            if (req.value("functitle") != "datetime")
                return unknownTitle(req);
            return rowsOf({{"datetimestr", formatNow(req.value("format"))}});
        });
    }
    // The organisation and parent servers are this server's own roles.
    server.handle(Role::Central, "Interface_User_Login", [&server](const RecordedRequest& req) { return loginAnswer(server, req); });
    server.handle(Role::Central, "Interface_SMS_Function", [](const RecordedRequest& req) {
        if (req.value("functitle") != "getcode")
            return unknownTitle(req);
        if (req.value("mobile").size() != 11)
            return Reply::error(-1, "手机号码格式不正确！");
        Reply reply;
        reply.msg = "验证码已发送";
        return reply;
    });
    server.handle(Role::Central, "Interface_User_Function", [&server](const RecordedRequest& req) {
        const std::string title = req.value("functitle");
        const std::string mobile = base64Decode(req.value("userid"));
        if (title == "userreg")
            return registerUser(server.config().sqliteDatabase, req);
        if (title == "passwordinit") {
            if (mobile.size() != 11)
                return Reply::error(-1, "用户不存在！");
            return rowsOf({{"mobile", mobile.substr(0, 3) + "****" + mobile.substr(7)}});
        }
        if (title == "passwordset") {
            if (mobile.size() != 11 || req.value("newpassword").size() != 32)
                return Reply::error(-1, "用户不存在！");
            return Reply::rows(JsonValue::array(), 8);
        }
        return unknownTitle(req);
    });
    // The demo organisations have no logo pictures: an empty photo. The
    // organisation's other titles are the media area's.
    for (const Role role : {Role::Central, Role::Org}) {
        server.handle(role, "Interface_Game_Info_Func", [role, &server](const RecordedRequest& req) {
            if (req.value("functitle") == "orglogo")
                return rowsOf({{"photo", ""}, {"addon", ""}});
            if (req.value("functitle") == "serveraddress")
                return rowsOf({{"platform_web_address", "http://127.0.0.1:6818/"}});
            if (role != Role::Org)
                return unknownTitle(req);
            Reply document;
            if (resultIrsAnswer(server.config().sqliteDatabase, req, document))
                return document;
            return answerByTitle(mediaTitles(req.method), req);
        });
    }
    // The home page's to-do statistics of the demo organisation; the other
    // titles are the media area's.
    server.handle(Role::Org, "Interface_Athlete_Enroll_Function", [&server](const RecordedRequest& req) {
        Reply step;
        if (enrollAnswer(server.config().sqliteDatabase, req, step))
            return step;
        if (req.value("functitle") != "approvetotal")
            return answerByTitle(mediaTitles(req.method), req);
        return homeStatistics(server.config().sqliteDatabase, req);
    });
    server.handle(Role::Org, "Interface_Wechat_Function", [db = server.config().sqliteDatabase](const RecordedRequest& req) {
        if (req.value("functitle") != "parsemsg")
            return unknownTitle(req);
        Reply reply;
        if (gameSummaryAnswer(db, req, reply))
            return reply;
        reply.extraKeys = {{"Title", JsonValue::string("消息解析")},
                           {"Url", JsonValue::string("")},
                           {"content", JsonValue::string("")}};
        reply.msg = "已收到：" + req.value("content");
        return reply;
    });
    registerTreesMethods(server);
    registerPersonalMethods(server);
    registerMediaMethods(server);
    registerListsMethods(server);
    registerVrsMethods(server);
    registerParaMethods(server);
    registerEntryMethods(server);
    registerAthleteMethods(server);
    registerResultIrsMethods(server);
    registerStaffMethods(server);
    registerNoticeMethods(server);
    registerCoachPlanMethods(server);
    registerVerifyMethods(server);
    // Enrolment business requests
    registerEnrollRequestMethods(server);
}

}  // namespace devserver
