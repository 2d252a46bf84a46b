// Demo answers of the user centre: role lists, staff records, person links,
// school attach, key link, password change and organisation switch. Records
// the demo registers are kept in memory for the run.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace devserver {
namespace {

// Argument i of the tail (after the local address and the user id).
std::string arg(const RecordedRequest& req, std::size_t i)
{
    return req.args.size() > i + 2 ? req.args[i + 2] : std::string();
}

struct Staff {
    std::string type, unit, sport, name, idcard, department, mobile, password, power;
};

// The user centre's staff records of the run.
struct CentreStore {
    std::mutex lock;
    std::map<std::string, Staff> staff;
    int nextStaff = 5100;

    // A new run starts from the centre's two demo records.
    void clearForNewRun()
    {
        std::lock_guard guard(lock);
        staff = {
            {"5001", {"23", "体育局直属", "游泳", "林小帆", "440101198801010015", "市游泳队", "13800000001", "123456", ""}},
            {"5002", {"21", "滨江区", "田径", "陈一鸣", "44010120100101002X", "", "", "", ""}},
        };
        nextStaff = 5100;
    }
};

CentreStore& centreStore()
{
    static CentreStore s;
    return s;
}

Reply centreStaffInfo(const RecordedRequest& req)
{
    std::lock_guard guard(centreStore().lock);
    const auto it = centreStore().staff.find(arg(req, 1));
    if (it == centreStore().staff.end())
        return Reply::error(-1, "未找到工作人员资料");
    const Staff& s = it->second;
    // The link password is never answered.
    return textRowsOf({{{"stafftype", s.type}, {"unit", s.unit}, {"sport", s.sport}, {"name", s.name},
                        {"idcard", s.idcard}, {"department", s.department}, {"mobile", s.mobile},
                        {"userpowertext", s.power}, {"status", "已审核"}, {"enablemodify", "1"}}});
}

Reply registerCentreStaff(const RecordedRequest& req)
{
    const std::string type = req.value("stafftype");
    // Privileged roles are never granted by a self-service registration.
    if (type == "22" || type == "39")
        return Reply::error(-1, "该用户类别须由管理员审核登记");
    std::lock_guard guard(centreStore().lock);
    const std::string id = std::to_string(centreStore().nextStaff++);
    centreStore().staff[id] = {type, req.value("unit"), req.value("sport"), req.value("name"), req.value("idcard"),
                               req.value("department"), req.value("mobile"), req.value("password"), req.value("power")};
    return textRowsOf({{{"userflag", type}, {"staffid", id}}});
}

Reply checkPerson(const RecordedRequest& req)
{
    const std::string name = arg(req, 2), idcard = arg(req, 3), third = arg(req, 4);
    std::lock_guard guard(centreStore().lock);
    for (const auto& [id, s] : centreStore().staff) {
        if (s.name == name && s.idcard == idcard && (s.type == "21" || s.password == third))
            return textRowsOf({{{"userflag", s.type}, {"id", id}}});
    }
    return Reply::error(-1, "身份验证信息不符");
}

}  // namespace

void registerPersonalMethods(Server& server)
{
    centreStore().clearForNewRun();
    server.handle(Role::Central, "APP_Get_User_Photo", [](const RecordedRequest&) { return textRowsOf({{{"photo", ""}}}); });
    server.handle(Role::Org, "APP_Get_UserFlag_List", [](const RecordedRequest&) {
        return textRowsOf({{{"userflag", "申报单位用户"}, {"id", "20"}},
                           {{"userflag", "教练员用户"}, {"id", "23"}},
                           {{"userflag", "参赛单位用户"}, {"id", "24"}},
                           {{"userflag", "裁判员用户"}, {"id", "27"}},
                           {{"userflag", "体校管理用户"}, {"id", "30"}}});
    });
    server.handle(Role::Org, "APP_Get_UserFlagList_Link", [](const RecordedRequest&) {
        return textRowsOf({{{"userflag", "运动员用户"}, {"id", "21"}}, {{"userflag", "教练员用户"}, {"id", "23"}}});
    });
    server.handle(Role::Org, "APP_Get_UserPower_List", [](const RecordedRequest&) {
        return textRowsOf({{{"userpower", "普通用户"}}, {{"userpower", "操作用户"}}});
    });
    server.handle(Role::Org, "APP_School_Get_UserPower_List", [](const RecordedRequest&) {
        return textRowsOf({{{"userpower", "体校操作用户"}}});
    });
    server.handle(Role::Org, "APP_Get_Staff_Delegation_Enroll", [](const RecordedRequest&) {
        return textRowsOf({{{"delegationname", "滨江区"}}, {{"delegationname", "海港区"}}});
    });
    server.handle(Role::Org, "APP_Get_Staff_SportsList_Enroll", [](const RecordedRequest&) {
        return textRowsOf({{{"sportname", "游泳"}}, {{"sportname", "田径"}}});
    });
    server.handle(Role::Org, "APP_Get_Staff_Info", centreStaffInfo);
    server.handle(Role::Org, "APP_Staff_Registration", registerCentreStaff);
    server.handle(Role::Org, "APP_Staff_Modify", [](const RecordedRequest&) { return textRowsOf({}); });
    server.handle(Role::Org, "APP_Athlete_Staff_Check", checkPerson);
    server.handle(Role::Org, "APP_Coach_Athlete", [](const RecordedRequest&) { return textRowsOf({}); });
    server.handle(Role::Org, "APP_Coach_Athlete_Undo", [](const RecordedRequest&) { return textRowsOf({}); });
    server.handle(Role::Central, "APP_User_Athlete_Staff", [](const RecordedRequest& req) {
        return textRowsOf({{{"userflag", arg(req, 1)}, {"id", arg(req, 2)}}});
    });
    server.handle(Role::Central, "APP_User_Athlete_Staff_Undo", [](const RecordedRequest&) { return textRowsOf({}); });
    server.handle(Role::Org, "APP_School_Get_SchoolList", [](const RecordedRequest& req) {
        if (arg(req, 2).find("滨江") == std::string::npos)
            return textRowsOf({});
        return textRowsOf({{{"schoolname", "滨江业余体校"}, {"schoolid", "S01"}},
                           {{"schoolname", "滨江游泳学校"}, {"schoolid", "S02"}}});
    });
    server.handle(Role::Org, "APP_School_User_Attach", [](const RecordedRequest&) {
        return textRowsOf({{{"userpower", "1"}, {"statusint", "2"}}});
    });
    server.handle(Role::Org, "APP_Staff_User_Ikey", [](const RecordedRequest&) {
        return Reply::error(-1, "旧版密钥信息不符");
    });
    server.handle(Role::Central, "APP_User_Change_Password", [](const RecordedRequest& req) {
        if (req.value("oldpassword").size() != 32 || req.value("newpassword").size() != 32)
            return Reply::error(-1, "密码格式不符");
        return textRowsOf({});
    });
    server.handle(Role::Central, "APP_User_Change_Org", [](const RecordedRequest&) {
        return Reply::error(-1, "未找到匹配的机构");
    });
    server.handle(Role::Org, "APP_Get_Staff_Status", [](const RecordedRequest&) { return textRowsOf({}); });
    server.handle(Role::Central, "APP_Get_Unit_Org_Para", [](const RecordedRequest&) { return textRowsOf({}); });
}

}  // namespace devserver
