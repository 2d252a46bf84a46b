// The gun register's writes of the athlete page: a gun saved (new or
// changed, one method for both) and a gun deleted.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

namespace devserver {

namespace {

// Path: local address, user, organisation, "staff|pass", the gun number and
// twelve values joined by "|": unit, gun type, made-in, brand, model, price,
// producer, buy date, arrival date, licence number, licence date, remark.
// A gun the organisation has is changed; another is registered this year.
Reply gunSaveInfo(const std::string& db, const RecordedRequest& req)
{
    if (req.args.size() != 6 || splitAt(req.args[3], '|').size() != 2)
        return Reply::error(-1, "枪支信息格式不正确！");
    const std::vector<std::string> v = splitAt(req.args[5], '|');
    if (v.size() != 12)
        return Reply::error(-1, "枪支信息格式不正确！");
    const std::string& org = req.args[2];
    const std::string& gun = req.args[4];
    if (gun.empty())
        return Reply::error(-1, "请输入枪号！");
    if (v[0].empty())
        return Reply::error(-1, "请选择持枪单位！");
    const Params values{org, gun, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
    const bool known =
        !demoQuery(db, "select GunID from Info_Guns where OrgID = ?1 and GunID = ?2", {org, gun}).empty();
    if (known)
        demoQuery(db,
                  "update Info_Guns set UnitName = ?3, GunType = ?4, Madein = ?5, Brand = ?6, Model = ?7, Price = ?8, "
                  "Producer = ?9, BuyDate = ?10, EquipDate = ?11, LicenceNo = ?12, LicenceDate = ?13, Remark = ?14 "
                  "where OrgID = ?1 and GunID = ?2",
                  values, true);
    else
        demoQuery(db,
                  "insert into Info_Guns (OrgID, GunID, EnrollYear, UnitName, GunType, Madein, Brand, Model, Price, "
                  "Producer, BuyDate, EquipDate, LicenceNo, LicenceDate, Remark) values (?1, ?2, strftime('%Y', 'now'), "
                  "?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)",
                  values, true);
    return rowsOf({{"gunid", gun}});
}

// Path: local address, user, organisation, "staff|pass", the gun number. A
// gun somebody still holds stays registered; an ended holding goes with it.
Reply gunDeleteInfo(const std::string& db, const RecordedRequest& req)
{
    if (req.args.size() != 5 || splitAt(req.args[3], '|').size() != 2)
        return Reply::error(-1, "枪支信息格式不正确！");
    const std::string& org = req.args[2];
    const std::string& gun = req.args[4];
    if (demoQuery(db, "select GunID from Info_Guns where OrgID = ?1 and GunID = ?2", {org, gun}).empty())
        return Reply::error(-1, "没有找到该枪支！");
    if (!demoQuery(db,
                   "select GunID from Info_Athlete_Gun where OrgID = ?1 and GunID = ?2 and "
                   "trim(coalesce(IsInDuty, '')) <> ''",
                   {org, gun})
             .empty())
        return Reply::error(-1, "该枪支尚有持枪运动员，请先终止持枪！");
    demoQuery(db, "delete from Info_Athlete_Gun where OrgID = ?1 and GunID = ?2", {org, gun}, true);
    demoQuery(db, "delete from Info_Guns where OrgID = ?1 and GunID = ?2", {org, gun}, true);
    return Reply();
}

}  // namespace

void registerAthleteGunMethods(Server& server)
{
    server.handle(Role::Org, "APP_Gun_Save_GunInfo",
                  [&server](const RecordedRequest& req) { return gunSaveInfo(server.config().sqliteDatabase, req); });
    server.handle(Role::Org, "APP_Gun_Delete_GunInfo",
                  [&server](const RecordedRequest& req) { return gunDeleteInfo(server.config().sqliteDatabase, req); });
}

}  // namespace devserver
