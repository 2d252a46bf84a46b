/*
 * Sorts role numbers into scopes; a number missing from the switch gets Everyone, so a new
 * restricted role needs its own case.
 */
#include "SessionScope.h"

namespace SessionScope {

TOwnScope OwnScopeOf(int userflag)
{
    switch (userflag) {
    case 20:
    case 24:
    case 34:
        return TOwnScope::OwnUnit;
    case 30:
        return TOwnScope::OwnSchool;
    default:
        return TOwnScope::Everyone;
    }
}

bool ListsOwnUnitPeopleOnly(int userflag)
{
    return SeesOwnUnitOnly(userflag) || userflag == 23 || userflag == 27;
}

}  // namespace SessionScope
