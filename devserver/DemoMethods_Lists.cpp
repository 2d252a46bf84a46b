// Demo answers of the schedule, document, award, coach, staff and lookup lists.
// The trees and lists read the demo database by SQL; the server methods here
// answer by sub-command, so the handlers other areas keep for the same
// methods still answer everything else.
#include "CoachTypes.h"
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <string>
#include <utility>
#include <vector>

namespace devserver {
namespace {

// One column of names.
Reply namesOf(const std::string& column, const std::vector<const char*>& names)
{
    std::vector<TextRow> rows;
    for (const char* name : names)
        rows.push_back({{column, name}});
    return textRowsOf(rows);
}

void answerTitle(Server& server, Role role, const std::string& method, const std::string& functitle, Reply reply)
{
    server.answer(role, method, std::move(reply), functitle);
}

void registerLookups(Server& server)
{
    const Role org = Role::Org;
    const char* sports[] = {"田径", "游泳", "篮球", "乒乓球"};
    std::vector<TextRow> sportRows;
    for (const char* s : sports)
        sportRows.push_back({{"sportname", s}});

    answerTitle(server, org, "Interface_Org_Para_Function", "sportslist", textRowsOf(sportRows));
    // The athlete area answers the athlete lists' units and sports from its athletes.
    answerTitle(server, org, "Interface_Coach_Function", "sportlist", textRowsOf(sportRows));
    answerTitle(server, org, "Interface_Coach_Function", "delegationlist",
                namesOf("delegationname", {"示范市第一中学", "示范市体育运动学校"}));
    // The coach kinds by the photo types a staff record's reply names (20 the staff photo).
    answerTitle(server, org, "Interface_Coach_Function", "phototitles",
                textRowsOf({{{"phototitle", "证件照"}, {"photoid", "20"}, {"width", "358"}, {"height", "441"}},
                            {{"phototitle", "工作照"}, {"photoid", "22"}, {"width", "600"}, {"height", "400"}}}));
    // The schools ("schoollist") are the school parameter area's, from its
    // table; the powers, titles and coach classes are the records' own
    // tables' (demoRecordListAnswer).

    struct PortalList {
        const char* title;
        const char* column;
        std::vector<const char*> names;
    };
    const PortalList portal[] = {
        {"nationalitylist", "nationality", {"汉族", "回族", "满族", "壮族"}},
        {"politicslist", "politics", {"中共党员", "共青团员", "群众"}},
        {"educationlist", "education", {"研究生", "大学本科", "大学专科", "高中"}},
        {"degreelist", "degree", {"博士", "硕士", "学士", "无"}},
        {"dutytypes", "dutytype", {"主教练", "助理教练", "领队"}},
        {"dutylevels", "dutylevel", {"正职", "副职"}},
        {"judgeclasses", "judgeclass", {"国际级", "国家级", "一级", "二级"}},
        {"judgegameclasses", "gameclass", {"全国比赛", "省级比赛", "市级比赛"}},
    };
    for (const PortalList& list : portal)
        answerTitle(server, org, "Interface_Common_Function_Portal", list.title, namesOf(list.column, list.names));
    // The coach categories the registration paper names, in code order.
    std::vector<TextRow> coachTypes;
    for (const QString& name : CoachTypes::ListNames())
        coachTypes.push_back({{"coachtype", name.toStdString()}});
    answerTitle(server, org, "Interface_Common_Function_Portal", "coachtypes", textRowsOf(coachTypes));
    const Reply staffTypes =
        textRowsOf({{{"id", "1"}, {"stafftype", "领队"}}, {{"id", "2"}, {"stafftype", "教练员"}},
                    {{"id", "3"}, {"stafftype", "队医"}}});
    answerTitle(server, org, "Interface_Common_Function_Portal", "entrystafftypes", staffTypes);
    answerTitle(server, org, "Interface_Common_Function_Portal", "delegationstafftypes", staffTypes);
    answerTitle(server, Role::Central, "Interface_Common_Function_Portal", "basesports", textRowsOf(sportRows));
    // The platform's judge classes, as the judge summary's columns read them.
    answerTitle(server, Role::Central, "Interface_Common_Function_Portal", "judgeclasses",
                namesOf("coachclass", {"国际级", "国家级", "一级", "二级", "三级"}));
}

void registerResults(Server& server)
{
    const TextRow rank{{"title", "男子甲组100米名次表"}, {"details", "决赛 2024-05-01"}, {"resultdetails", ""},
                       {"orgid", "DEMO01"}, {"gameid", "1"}, {"sportid", "01"}, {"arrangeno", "1"}, {"resultid", "1"}};
    const TextRow result{{"title", "男子甲组100米成绩表"}, {"details", "决赛 2024-05-01"},
                         {"resultdetails", "第1名 10.85"}, {"orgid", "DEMO01"}, {"gameid", "1"}, {"sportid", "01"},
                         {"arrangeno", "1"}, {"resultid", "2"}};
    answerTitle(server, Role::Org, "Interface_Game_Info_Func", "ranklist", textRowsOf({rank}));
    answerTitle(server, Role::Org, "Interface_Game_Info_Func", "resultlist", textRowsOf({result}));
    answerTitle(server, Role::Org, "Interface_Game_Info_Func", "recordlist", textRowsOf({}));
    // The totals are the server's work; the demo only acknowledges.
    answerTitle(server, Role::Org, "Interface_Game_Info_Func", "schoolscore", textRowsOf({}));
    answerTitle(server, Role::Org, "Interface_VRS_Info_Func", "sum_sport_score", textRowsOf({}));
}

}  // namespace

bool demoRecordListAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    struct RecordList {
        const char* method;
        const char* title;
        const char* key;
        const char* sql;
        bool byStaffType;  // the request's staff type, or the school users' (30)
    };
    // A record's value is one of its list's items: both read the same table.
    static const RecordList lists[] = {
        {"Interface_Common_Function_Portal", "professionallist", "professional",
         "select Professional as v from Info_Staff_Professionals order by ID", false},
        {"Interface_Common_Function_Portal", "coachclasses", "coachclass",
         "select CoachClass as v from Info_Staff_CoachClass where StaffType = 23 order by ID", false},
        {"Interface_Common_Function_Portal", "userpowers", "userpower",
         "select PowerName as v from Info_Staff_Power where StaffType = ?1 order by PowerID desc", true},
        {"Interface_School_Function", "powerlist", "userpower",
         "select PowerName as v from Info_Staff_Power where StaffType = ?1 order by PowerID desc", true},
    };
    for (const RecordList& list : lists) {
        if (req.method != list.method || req.value("functitle") != list.title)
            continue;
        std::vector<std::string> params;
        if (list.byStaffType)
            params.push_back(req.value("stafftype").empty() ? "30" : req.value("stafftype"));
        std::vector<TextRow> rows;
        for (const DemoRow& r : demoQuery(database, list.sql, params))
            rows.push_back({{list.key, r.at("v")}});
        out = textRowsOf(rows);
        return true;
    }
    return false;
}

void registerListsMethods(Server& server)
{
    registerLookups(server);
    registerResults(server);
}

}  // namespace devserver
