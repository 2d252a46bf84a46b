#pragma once
// Who counts as a unit's user: the roles (the session's userflag, or the
// staff type the report library reads for the user) whose papers, lists,
// exports and logs hold only the people of their own unit. The client and
// the report library ask this one rule; how a page or paper names the unit
// (a delegation's enrolment, a register's unit column, a school) stays with
// that page or paper.

namespace SessionScope {

enum class TOwnScope {
    Everyone,  // the organisation's people: managers, judges, coaches and the rest
    OwnUnit,   // the declaring unit (20), the competing unit (24), the second-level declaring unit (34)
    OwnSchool, // the sports school (30): its school where the paper knows one, else its unit
};

TOwnScope OwnScopeOf(int userflag);

// True for every role that sees only its own unit's (or school's) people.
inline bool SeesOwnUnitOnly(int userflag) { return OwnScopeOf(userflag) != TOwnScope::Everyone; }

// True for the roles whose lists of people (names with identity numbers and
// telephones) hold only their own unit's: the unit and school roles, and a
// coach (23) or judge (27), one person of its unit. Counts and game papers
// keep the scope above.
bool ListsOwnUnitPeopleOnly(int userflag);

// True for the roles whose own unit is a unit name (not a school).
inline bool ScopedByUnit(int userflag) { return OwnScopeOf(userflag) == TOwnScope::OwnUnit; }

// True for the school's role.
inline bool ScopedBySchool(int userflag) { return OwnScopeOf(userflag) == TOwnScope::OwnSchool; }

}  // namespace SessionScope
