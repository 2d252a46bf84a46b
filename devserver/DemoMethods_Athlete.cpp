// Demo answers of the athlete register: the list by its own filter keys and
// the literals it knows in the client's condition (the condition itself is
// never run), the least record, and the photo kinds of an athlete type.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

template <typename Pairs>
JsonValue rowOf(const Pairs& pairs)
{
    JsonValue row = JsonValue::object();
    for (const auto& [k, v] : pairs)
        row.add(k, JsonValue::string(v));
    return row;
}

JsonValue textRow(std::initializer_list<std::pair<const char*, std::string>> pairs)
{
    return rowOf(pairs);
}

Reply athleteList(const std::string& db, const RecordedRequest& req)
{
    std::string sql = "select * from tbAthlete_Info where OrgID = ?1";
    std::vector<std::string> params{req.value("orgid")};
    auto filter = [&](const std::string& condition, const std::string& value) {
        if (value.empty())
            return;
        params.push_back(value);
        sql += " and " + condition + std::to_string(params.size());
    };
    filter("fDBDW = ?", req.value("unit"));
    filter("fCSXM = ?", req.value("sport"));
    const std::string name = req.value("name");
    if (!name.empty()) {
        params.push_back(name);
        const std::string n = std::to_string(params.size());
        sql += " and (fXM like '%' || ?" + n + " || '%' or IDCardNo = ?" + n + ")";
    }
    const std::string status = req.value("status");
    if (!status.empty() && status[0] != '-')
        filter("Status = ?", status);
    const std::string type = req.value("athletetype");
    if (!type.empty() && type != "0" && type[0] != '-')
        filter("AthleteType = ?", type);
    const std::string condition = req.value("queryaddon");
    filter("fDBDW2 = ?", literalAfter(condition, "a.fDBDW2="));
    filter("Schoolid = ?", literalAfter(condition, "a.Schoolid="));
    if (condition.find("1=2") != std::string::npos)
        sql += " and 1 = 2";
    sql += " order by fGlid";
    JsonValue rows = JsonValue::array();
    for (const DemoRow& r : demoQuery(db, sql, params)) {
        auto col = [&](const char* key) {
            const auto it = r.find(key);
            return it == r.end() ? std::string() : it->second;
        };
        rows.append(textRow({{"athleteid", col("fGlid")}, {"name", col("fXM")}, {"status", col("StatusText")},
                             {"idcard", col("IDCardNo")}, {"nationality", ""}, {"unit", col("fDBDW")},
                             {"classname", ""}, {"sport", col("fCSXM")}, {"gender", col("fXB")},
                             {"birthyear", col("BirthYear")}, {"coach", col("Coach")}, {"schooltime", ""},
                             {"training", ""}, {"enrollstate", ""}, {"athletetype", col("AthleteType")},
                             {"statusint1", col("Status")}, {"requestid", ""}, {"enrolltype", col("fType")}}));
    }
    return Reply::rows(std::move(rows), 8);
}

Reply athleteRecord(const std::string& db, const RecordedRequest& req)
{
    const auto rows = demoQuery(db, "select * from tbAthlete_Info where OrgID = ?1 and fGlid = ?2",
                                {req.value("orgid"), req.value("athleteid")});
    if (rows.empty())
        return Reply::error(-1, "没有该运动员的资料！");
    const DemoRow& r = rows.front();
    auto col = [&](const char* key) {
        const auto it = r.find(key);
        return it == r.end() ? std::string() : it->second;
    };
    JsonValue list = JsonValue::array();
    list.append(textRow({{"athleteid", col("fGlid")}, {"name", col("fXM")}, {"unit", col("fDBDW")},
                         {"sport", col("fCSXM")}, {"gender", col("fXB")}, {"idcard", col("IDCardNo")},
                         {"athletetype", col("AthleteType")}, {"statusint", col("Status")},
                         {"enrolltype", col("fType")}, {"photostatus", ""}, {"enabletake", "1"},
                         {"enabletakeaddon", "0"}, {"enabletakefinger", "1"}, {"enbalematch", "1"},
                         {"haveidcard", "0"}}));
    return Reply::rows(std::move(list), 8);
}

Reply photoTitles(const RecordedRequest& req)
{
    JsonValue rows = JsonValue::array();
    rows.append(textRow({{"phototitle", "证件照"}, {"photoid", "0"}, {"width", "358"}, {"height", "441"}}));
    if (req.value("athletetype") != "28")
        rows.append(textRow({{"phototitle", "户口本首页"}, {"photoid", "11"}, {"width", "0"}, {"height", "0"}}));
    return Reply::rows(std::move(rows), 8);
}

// The units or sports the organisation's athletes are registered under.
Reply distinctList(const std::string& db, const RecordedRequest& req, const char* column, const char* key)
{
    JsonValue rows = JsonValue::array();
    for (const DemoRow& r : demoQuery(db, std::string("select distinct ") + column + " as v from tbAthlete_Info "
                                          "where OrgID = ?1 order by v", {req.value("orgid")}))
        rows.append(textRow({{key, r.at("v")}}));
    return Reply::rows(std::move(rows), 8);
}

}  // namespace

bool athleteAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    const std::string title = req.value("functitle");
    if (title == "athletelist")
        out = athleteList(database, req);
    else if (title == "athleteinfo")
        out = athleteRecord(database, req);
    else if (title == "phototitles")
        out = photoTitles(req);
    else if (title == "delegationlist")
        out = distinctList(database, req, "fDBDW", "delegationname");
    else if (title == "sportlist")
        out = distinctList(database, req, "fCSXM", "sportname");
    else
        return false;
    return true;
}

void registerAthleteMethods(Server& server)
{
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
        {"traintypes", {{{"id", "1"}, {"traintype", "常年集训"}}, {{"id", "2"}, {"traintype", "短期集训"}}}},
        {"feedtypes", {{{"id", "1"}, {"feedtype", "住宿"}}, {{"id", "2"}, {"feedtype", "走读"}}}},
    };
    for (const auto& [title, pairs] : lists) {
        JsonValue rows = JsonValue::array();
        for (const auto& row : pairs)
            rows.append(rowOf(row));
        server.answer(Role::Org, "Interface_Common_Function_Portal", Reply::rows(std::move(rows), 8), title);
    }
}

}  // namespace devserver
