/*
 * Works out from the stored login and staff rows whose people an account may list, and applies
 * that answer in two forms. demoRememberLogin writes the row that demoPeopleScope later reads, so
 * a new login changes the lists asked after it. The resulting scope goes either into SQL through
 * demoPeopleCondition or against a single unit through demoPeopleInScope, and both treat a scope
 * without a unit as nobody.
 */
#include "DemoPeopleScope.h"

#include "DemoMethods.h"
#include "DevServer.h"
#include "SessionScope.h"

#include <cstdlib>

namespace devserver {

TPeopleScope demoPeopleScope(const std::string& database, const std::string& orgId, const std::string& userId,
                             const std::string& staffId)
{
    // The role and staff record of the account's last login; without one,
    // the asking staff record (mstaffid) with its own type.
    const auto logins =
        demoQuery(database, "select UserFlag, AthleteID from Info_User_Pass where UserID = ?1", {userId});
    const std::string staff = logins.empty() ? staffId : logins[0].at("AthleteID");
    if (staff.empty())
        return {};
    const auto rows =
        demoQuery(database, "select * from Info_Staff where OrgID = ?1 and StaffID = ?2", {orgId, staff});
    // A login without a staff row goes on: its fields read as "", so a role limited to its own
    // unit ends up seeing nobody.
    if (logins.empty() && rows.empty())
        return {};
    // rows[0] is safe to read here, since without a login an empty rows has already returned.
    const int userflag = std::atoi((logins.empty() ? rows[0].at("StaffType") : logins[0].at("UserFlag")).c_str());
    auto field = [&rows](const char* column) {
        if (rows.empty())
            return std::string();
        const auto it = rows[0].find(column);
        return it == rows[0].end() ? std::string() : it->second;
    };
    // An account still under review sees nobody, whatever type and unit it
    // registered with: the unit it typed is its own word until a manager
    // passes it.
    const std::string status = field("Status");
    TPeopleScope scope;
    scope.everyone = false;
    // Status "3" returns with no unit, hence nobody; "4" or an empty Status goes on.
    if (!status.empty() && std::atoi(status.c_str()) < 4)
        return scope;
    if (!SessionScope::ListsOwnUnitPeopleOnly(userflag))
        return {};
    scope.unit = field("Unit");
    // Neither demoPeopleCondition nor demoPeopleInScope reads the sport; a caller has to apply it.
    if (userflag == 20)
        scope.sport = field("Sport");
    return scope;
}

TPeopleScope demoPeopleScope(const std::string& database, const RecordedRequest& req)
{
    return demoPeopleScope(database, req.value("orgid"), req.value("userid"), req.value("mstaffid"));
}

std::string demoPeopleCondition(const TPeopleScope& scope, const std::string& unitColumn,
                                std::vector<std::string>& params)
{
    if (scope.everyone)
        return {};
    if (scope.unit.empty())
        return " and 1 = 0";
    // Pushed before it is numbered: after two earlier parameters the unit is the third and its
    // placeholder ?3.
    params.push_back(scope.unit);
    return " and " + unitColumn + " = ?" + std::to_string(params.size());
}

bool demoPeopleInScope(const TPeopleScope& scope, const std::string& unit)
{
    // Without the empty check, a person with no unit would match a scope that names none.
    return scope.everyone || (!scope.unit.empty() && unit == scope.unit);
}

void demoRememberLogin(const std::string& database, const std::string& userId, const std::string& userflag,
                       const std::string& staffId)
{
    // The upsert keeps one row per UserID, and relies on that column being unique.
    demoQuery(database,
              "insert into Info_User_Pass (UserID, UserFlag, AthleteID) values (?1, ?2, ?3) "
              "on conflict (UserID) do update set UserFlag = ?2, AthleteID = ?3",
              {userId, userflag, staffId}, true);
}

}  // namespace devserver
