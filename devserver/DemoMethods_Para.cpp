// Demo answers of the parameter page: the game record with its field saves
// and new sports, and the registration years of athletes, coaches and judges.
// Client texts are only ever bound as parameters; a column name is used only
// when the table has exactly that column.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace devserver {

std::vector<DemoRow> demoQuery(const std::string& database, const std::string& sql,
                               const std::vector<std::string>& params, bool write)
{
    std::vector<DemoRow> rows;
    sqlite3* raw = nullptr;
    const int flags = write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (database.empty() || sqlite3_open_v2(database.c_str(), &raw, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(raw);
        return rows;
    }
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    sqlite3_busy_timeout(db.get(), 2000);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return rows;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owned(statement, &sqlite3_finalize);
    for (std::size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(statement, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        DemoRow row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const auto* text = sqlite3_column_text(statement, c);
            row[sqlite3_column_name(statement, c)] = text ? reinterpret_cast<const char*>(text) : "";
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

// The table's own spelling of a column, "" when it has none of that name.
std::string columnOf(const std::string& database, const std::string& table, const std::string& name)
{
    for (const DemoRow& column : demoQuery(database, "select name from pragma_table_info(?1)", {table}))
        if (column.at("name") == name)
            return column.at("name");
    return {};
}

// One row of the table's columns in the table's order.
Reply recordRow(const std::string& database, const std::string& table, const DemoRow& row)
{
    JsonValue object = JsonValue::object();
    for (const DemoRow& column : demoQuery(database, "select name from pragma_table_info(?1)", {table})) {
        const auto it = row.find(column.at("name"));
        object.add(column.at("name"), JsonValue::string(it == row.end() ? std::string() : it->second));
    }
    JsonValue rows = JsonValue::array();
    rows.append(std::move(object));
    return Reply::rows(std::move(rows), 8);
}

// Writes the field into its column of the keyed row; the column must exist.
Reply setField(const std::string& database, const std::string& table, const std::string& where,
               const RecordedRequest& req, std::vector<std::string> keys)
{
    const std::string column = columnOf(database, table, req.value("fieldname"));
    if (column.empty())
        return Reply::error(-1, "字段不存在：" + req.value("fieldname"));
    keys.insert(keys.begin(), req.value("fieldvalue"));
    demoQuery(database, "update " + table + " set \"" + column + "\" = ?1 where " + where, keys, true);
    return Reply();
}

const char* yearTable(const RecordedRequest& req)
{
    const std::string kind = req.value("enrolltype");
    return kind == "1" ? "Info_EnrollPara_Coach" : kind == "2" ? "Info_EnrollPara_Judge" : "Info_EnrollPara";
}

bool isYear(const std::string& text)
{
    return text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

using ParaHandler = std::function<Reply(const std::string&, const RecordedRequest&)>;

// A unit command names its unit by "unitname"; no name, no command.
ParaHandler unitTitle(std::function<Reply(const std::string&, const RecordedRequest&, const std::string&)> body)
{
    return [body = std::move(body)](const std::string& db, const RecordedRequest& req) {
        const std::string unit = req.value("unitname");
        if (unit.empty())
            return Reply::error(-1, "请选择单位！");
        return body(db, req, unit);
    };
}

// A unit command that writes one request key into one column of the unit.
ParaHandler unitColumn(const char* column, const char* key)
{
    return unitTitle([column, key](const std::string& db, const RecordedRequest& req, const std::string& unit) {
        demoQuery(db, std::string("update Info_Unit set ") + column + " = ?3 where OrgID = ?1 and fUnitName = ?2",
                  {req.value("orgid"), unit, req.value(key)}, true);
        return Reply();
    });
}

const std::map<std::string, ParaHandler>& gameTitles()
{
    static const std::map<std::string, ParaHandler> titles = {
        {"gameinfo",
         [](const std::string& db, const RecordedRequest& req) {
             const auto rows = demoQuery(db, "select * from Info_Games where OrgID = ?1 and GameID = ?2",
                                         {req.value("orgid"), req.value("gameid")});
             if (rows.empty())
                 return Reply::error(-1, "没有找到该比赛！");
             return recordRow(db, "Info_Games", rows[0]);
         }},
        {"setgame",
         [](const std::string& db, const RecordedRequest& req) {
             return setField(db, "Info_Games", "OrgID = ?2 and GameID = ?3", req,
                             {req.value("orgid"), req.value("gameid")});
         }},
        {"newsport",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string org = req.value("orgid");
             const std::string game = req.value("gameid");
             const std::string enroll = req.value("sportenroll");
             if (enroll.empty())
                 return Reply::error(-1, "请选择竞赛项目！");
             if (demoQuery(db, "select GameID from Info_Games where OrgID = ?1 and GameID = ?2", {org, game}).empty())
                 return Reply::error(-1, "没有找到该比赛！");
             const auto count = demoQuery(db, "select count(*) as n from Info_Game_Sports where OrgID = ?1 and GameID = ?2",
                                          {org, game});
             const std::string id = "S" + std::to_string(std::stoi(count.empty() ? "0" : count[0].at("n")) + 1);
             const std::string name = req.value("sportname").empty() ? enroll : req.value("sportname");
             demoQuery(db,
                       "insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) "
                       "values (?1, ?2, ?3, ?4, ?5)",
                       {org, game, id, name, enroll}, true);
             return rowsOf({{"sportid", id}});
         }},
    };
    return titles;
}

const std::map<std::string, ParaHandler>& orgTitles()
{
    static const std::map<std::string, ParaHandler> titles = {
        {"newenrollyear",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string year = req.value("enrollyear");
             if (!isYear(year))
                 return Reply::error(-1, "注册年度格式不正确！");
             const std::string table = yearTable(req);
             if (!demoQuery(db, "select EnrollYear from " + table + " where OrgID = ?1 and EnrollYear = ?2",
                            {req.value("orgid"), year})
                      .empty())
                 return Reply::error(-1, "该注册年度已存在！");
             demoQuery(db, "insert into " + table + " (EnrollYear, InitFlag, Enabled, OrgID) values (?1, 0, 1, ?2)",
                       {year, req.value("orgid")}, true);
             return Reply();
         }},
        {"setenrollyear",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string table = yearTable(req);
             if (req.value("fieldname") == "Delete") {
                 demoQuery(db, "delete from " + table + " where OrgID = ?1 and EnrollYear = ?2 and InitFlag = 0",
                           {req.value("orgid"), req.value("enrollyear")}, true);
                 return Reply();
             }
             return setField(db, table, "OrgID = ?2 and EnrollYear = ?3", req,
                             {req.value("orgid"), req.value("enrollyear")});
         }},
        {"initenrollyear",
         [](const std::string& db, const RecordedRequest& req) {
             demoQuery(db, std::string("update ") + yearTable(req) + " set InitFlag = 1 where OrgID = ?1 and EnrollYear = ?2",
                       {req.value("orgid"), req.value("enrollyear")}, true);
             return Reply();
         }},
        {"sportsaddon",
         [](const std::string& db, const RecordedRequest& req) {
             JsonValue rows = JsonValue::array();
             for (const DemoRow& row :
                  demoQuery(db, "select SportName, EndDate, EnrollYear from Info_Sport_Addon where OrgID = ?1 and "
                                "EnrollYear = ?2 order by SportName",
                            {req.value("orgid"), req.value("enrollyear")})) {
                 JsonValue object = JsonValue::object();
                 object.add("sportname", JsonValue::string(row.at("SportName")));
                 object.add("enddate", JsonValue::string(row.at("EndDate")));
                 object.add("enrollyear", JsonValue::string(row.at("EnrollYear")));
                 rows.append(std::move(object));
             }
             return Reply::rows(std::move(rows), 8);
         }},
        {"newsportaddon",
         [](const std::string& db, const RecordedRequest& req) {
             const std::vector<std::string> keys{req.value("orgid"), req.value("enrollyear"), req.value("sportname")};
             if (!isYear(keys[1]) || keys[2].empty() || req.value("enddate").empty())
                 return Reply::error(-1, "补充申报项目资料不完整！");
             demoQuery(db, "delete from Info_Sport_Addon where OrgID = ?1 and EnrollYear = ?2 and SportName = ?3", keys,
                       true);
             demoQuery(db, "insert into Info_Sport_Addon (OrgID, EnrollYear, SportName, EndDate) values (?1, ?2, ?3, ?4)",
                       {keys[0], keys[1], keys[2], req.value("enddate")}, true);
             return Reply();
         }},
        {"deletesportaddon",
         [](const std::string& db, const RecordedRequest& req) {
             demoQuery(db, "delete from Info_Sport_Addon where OrgID = ?1 and EnrollYear = ?2 and SportName = ?3",
                       {req.value("orgid"), req.value("enrollyear"), req.value("sportname")}, true);
             return Reply();
         }},
        {"newunit", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             const std::string org = req.value("orgid");
             if (req.value("paratype") == "9") {
                 demoQuery(db, "delete from Info_Unit where OrgID = ?1 and fUnitName = ?2", {org, unit}, true);
                 return Reply();
             }
             if (!demoQuery(db, "select fUnitName from Info_Unit where OrgID = ?1 and fUnitName = ?2", {org, unit}).empty())
                 return Reply::error(-1, "该单位名称已存在！");
             demoQuery(db,
                       "insert into Info_Unit (OrgID, fUnitID, fUnitName, fUnitShortName, CreditNo, Type) values "
                       "(?1, (select ifnull(max(fUnitID), 0) + 1 from Info_Unit where OrgID = ?1), ?2, ?3, ?4, ?5)",
                       {org, unit, req.value("shortname"), req.value("creditno"),
                        req.value("paratype") == "4" ? "4" : "0"},
                       true);
             return Reply();
         })},
        {"unitname", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             const std::string name = req.value("newunitname").empty() ? unit : req.value("newunitname");
             demoQuery(db,
                       "update Info_Unit set fUnitName = ?3, fUnitShortName = case when ?4 = '' then fUnitShortName "
                       "else ?4 end where OrgID = ?1 and fUnitName = ?2",
                       {req.value("orgid"), unit, name, req.value("shortname")}, true);
             return Reply();
         })},
        {"unitorder", unitColumn("fUnitID", "unitid")},
        {"subunit", unitColumn("EnableSubunit", "fieldvalue")},
        {"subdeclare", unitColumn("EnableSubunitDeclare", "fieldvalue")},
        {"newsubunit", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             const std::vector<std::string> keys{req.value("orgid"), unit, req.value("unit2")};
             if (keys[2].empty())
                 return Reply::error(-1, "请输入二级单位名称！");
             if (!demoQuery(db, "select fUnitName from Info_Unit_Declare where OrgID = ?1 and fUnitName = ?2 and "
                                "fUnitName_Declare = ?3",
                            keys)
                      .empty())
                 return Reply::error(-1, "该二级单位已存在！");
             demoQuery(db, "insert into Info_Unit_Declare (OrgID, fUnitName, fUnitName_Declare) values (?1, ?2, ?3)",
                       keys, true);
             return Reply();
         })},
        {"subunitname", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             demoQuery(db,
                       "update Info_Unit_Declare set fUnitName_Declare = ?4 where OrgID = ?1 and fUnitName = ?2 and "
                       "fUnitName_Declare = ?3",
                       {req.value("orgid"), unit, req.value("unitname2"), req.value("value")}, true);
             return Reply();
         })},
        {"deletesubunit", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             demoQuery(db, "delete from Info_Unit_Declare where OrgID = ?1 and fUnitName = ?2 and fUnitName_Declare = ?3",
                       {req.value("orgid"), unit, req.value("unit2")}, true);
             return Reply();
         })},
        {"newsport",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string org = req.value("orgid");
             const std::string sport = req.value("sportname");
             if (sport.empty())
                 return Reply::error(-1, "请选择项目！");
             if (req.value("paratype") == "9") {
                 demoQuery(db, "delete from Info_Sports where OrgID = ?1 and fEventName = ?2 and Type = 0", {org, sport},
                           true);
                 return Reply();
             }
             if (!demoQuery(db, "select fEventName from Info_Sports where OrgID = ?1 and fEventName = ?2", {org, sport})
                      .empty())
                 return Reply::error(-1, "该注册项目已存在！");
             demoQuery(db,
                       "insert into Info_Sports (OrgID, fEventID, fEventName, fEventOrder, Type) values (?1, "
                       "(select ifnull(max(fEventID), 0) + 1 from Info_Sports where OrgID = ?1), ?2, "
                       "(select ifnull(max(fEventOrder), 0) + 1 from Info_Sports where OrgID = ?1), 0)",
                       {org, sport}, true);
             return Reply();
         }},
        {"adminunit", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             if (unit == "XX")
                 return Reply();
             demoQuery(db, "update Info_Unit set AdminUnit = ?3 where OrgID = ?1 and fUnitName = ?2",
                       {req.value("orgid"), unit, req.value("adminunit")}, true);
             return Reply();
         })},
        {"adminmobile", unitColumn("AdminMobile", "fieldvalue")},
        {"unitfullname", unitColumn("fUnitFullName", "fullname")},
        {"unitcreditno", unitColumn("CreditNo", "creditno")},
        {"unitapprove", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             demoQuery(db, "update Info_Unit set Type = 4 where OrgID = ?1 and fUnitName = ?2 and Type = 9",
                       {req.value("orgid"), unit}, true);
             return Reply();
         })},
        {"unitmerge", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             const std::string into = req.value("newunitname");
             if (demoQuery(db, "select fUnitName from Info_Unit where OrgID = ?1 and fUnitName = ?2",
                           {req.value("orgid"), into})
                     .empty())
                 return Reply::error(-1, "合并的目标单位不存在！");
             demoQuery(db, "delete from Info_Unit where OrgID = ?1 and fUnitName = ?2", {req.value("orgid"), unit}, true);
             return Reply();
         })},
    };
    return titles;
}

}  // namespace

bool paraAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    const auto& titles = req.method == "Interface_Org_Para_Function" ? orgTitles() : gameTitles();
    const auto it = titles.find(req.value("functitle"));
    if (it == titles.end())
        return false;
    out = it->second(database, req);
    return true;
}

void registerParaMethods(Server& /*server*/)
{
    // The page's lookups are standing answers of other areas; its records are
    // the titles above, which the method handlers consult.
}

}  // namespace devserver
