#pragma once
// Whose people a list of the stand-in holds for the account that asks: the
// role its last login chose and its own staff row, by the rule the client
// keeps (common/SessionScope.h). Every list of people asks this one unit.

#include <string>
#include <vector>

namespace devserver {
struct RecordedRequest;

struct TPeopleScope {
    bool everyone = true;  // the organisation's people
    std::string unit;      // else this unit's people; a unit's account whose row names none sees nobody
    std::string sport;     // a declaring unit's one sport, where its row names one
};

// The scope of the account userId (its login number) of organisation orgId;
// staffId (the request's mstaffid) stands for an account the platform has no
// login of. Neither known: the organisation's lists. An account whose staff
// row still waits for a manager's pass (its Status below 4) sees nobody.
TPeopleScope demoPeopleScope(const std::string& database, const std::string& orgId, const std::string& userId,
                             const std::string& staffId);
TPeopleScope demoPeopleScope(const std::string& database, const RecordedRequest& req);

// " and <unitColumn> = ?n" for a unit's scope (always false where it names no
// unit), nothing for everyone; the value is appended to params as ?n.
std::string demoPeopleCondition(const TPeopleScope& scope, const std::string& unitColumn,
                                std::vector<std::string>& params);

// True when a person of unit is in the scope.
bool demoPeopleInScope(const TPeopleScope& scope, const std::string& unit);

// Keeps the role and staff record a login chose: the lists asked after it
// hold that role's people.
void demoRememberLogin(const std::string& database, const std::string& userId, const std::string& userflag,
                       const std::string& staffId);

}  // namespace devserver
