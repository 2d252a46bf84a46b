#pragma once
// Exports of the three libraries the plug-in host window loads: Whorlex, the
// older build of this system's fingerprint library, and the outside plug-ins
// Verdance and Admittor.
// Each list is in the order the host resolves the names.
//
// Boundary of all three:
// - a text argument is a zero-terminated UTF-16 text; it is only valid during
//   the call, so the library copies what it keeps;
// - a returned text (GetDLLVersion) stays valid until the next call into the
//   same library; the host copies it at once;
// - integers are int32_t; form callbacks take nothing and return nothing.
//
// X(name, result, params) is an export the host calls, with its C signature;
// R(name) is one the host only resolves and never calls, so it has no
// declaration and a library may give it any signature.
//
// A library defines QV_WHORLEX_LIBRARY, QV_VERDANCE_LIBRARY or
// QV_ADMITTOR_LIBRARY before including this header: its exports are then
// declared extern "C" and a definition with another signature fails to
// compile. The lists share names with different signatures, so a unit sees
// the declarations of one library at most.

#include "ExportMacros.h"

#include <cstdint>

extern "C" {
using PluginText = const char16_t*;
using PluginFormEventProc = void (*)();
// Whorlex reports a capture's end with its number, and a match with the
// device kind (1 ZKFinger, 0 YA202), the athlete id and the finger's name;
// the texts are valid during the call only.
using WhorlexWorkEndProc = void (*)(int32_t number);
using WhorlexMatchProc = void (*)(int32_t device, PluginText athleteId, PluginText fingerName);
}

#define QV_WHORLEX_EXPORTS(X, R)                                                                    \
    X(CreateForm, void, ())                                                                         \
    X(ShowForm, void, ())                                                                           \
    X(CloseForm, void, ())                                                                          \
    X(QuitForm, void, ())                                                                           \
    X(SetPosition, void, (int32_t left, int32_t top, int32_t width, int32_t height))                \
    X(SetUserID, void, (PluginText userId))                                                         \
    X(SetOrgServer, void, (PluginText host, int32_t port))                                          \
    X(SetFingerType, void, (int32_t fingerType))                                                    \
    X(SetAthlete, void, (PluginText athleteId, PluginText title, PluginText staffText, PluginText orgId)) \
    X(StartTake, void, (PluginText athleteId, PluginText title, int32_t slot))                      \
    X(StartTakeByImage, void, (PluginText athleteId, PluginText title, PluginText fingerName, PluginText picture)) \
    X(StartMatch, void, (PluginText athleteId, PluginText title))                                   \
    X(SetAfterWorkStart, void, (void* value))                                                       \
    X(SetAfterWorkEnd, void, (WhorlexWorkEndProc callback))                                         \
    X(SetAfterFormHide, void, (PluginFormEventProc callback))                                       \
    X(SetAfterFormShow, void, (PluginFormEventProc callback))                                       \
    X(GetDLLVersion, PluginText, ())                                                                \
    X(SetLocalIP, void, (PluginText address))                                                       \
    X(SetAfterMatchOK, void, (WhorlexMatchProc callback))                                           \
    X(SetAfterMatchFail, void, (WhorlexMatchProc callback))                                         \
    X(SetAfterVerifyOK, void, (void* value))                                                        \
    X(SetAfterVerifyFail, void, (void* value))
#define QV_VERDANCE_EXPORTS(X, R)                                                                   \
    R(CreateForm)                                                                                   \
    R(ShowForm)                                                                                     \
    R(CloseForm)                                                                                    \
    R(QuitForm)                                                                                     \
    X(InitDataServer, void, (PluginText host, int32_t firstPort, int32_t secondPort, int32_t orgPort)) \
    X(SetPosition, void, (int32_t left, int32_t top, int32_t width, int32_t height))                \
    X(SetUserID, void, (PluginText orgId, PluginText userId, PluginText staffId, PluginText schoolId, \
      PluginText schoolName))                                                                       \
    X(SetOrgServer, void, (PluginText host, int32_t port))                                          \
    X(SetTitle, void, (PluginText title))                                                           \
    R(SetUserPower)                                                                                 \
    R(SetAfterWorkStart)                                                                            \
    R(SetAfterWorkEnd)                                                                              \
    X(SetAfterFormHide, void, (PluginFormEventProc callback))                                       \
    X(SetAfterFormShow, void, (PluginFormEventProc callback))                                       \
    X(SetAfterFormClose, void, (PluginFormEventProc callback))                                      \
    X(GetDLLVersion, PluginText, ())                                                                \
    R(GoTotal)                                                                                      \
    R(GoScore)                                                                                      \
    R(GoReport)                                                                                     \
    R(GoResultTest)                                                                                 \
    R(GoResultGame)                                                                                 \
    R(GoResultCulture)                                                                              \
    R(GoResultLevel)                                                                                \
    R(GoCoachPlan)                                                                                  \
    R(GoSystem)                                                                                     \
    R(GoEquipment)                                                                                  \
    R(GoGym)                                                                                        \
    R(GoMedical)                                                                                    \
    X(GoAthleteQuery, void, ())                                                                     \
    R(GoSchoolInfo)                                                                                 \
    R(GoSchoolPara)                                                                                 \
    R(GoResultTest_Athlete)                                                                         \
    R(GoResultGame_Athlete)                                                                         \
    R(GoResultCulture_Athlete)                                                                      \
    R(GoResultLevel_Athlete)

#define QV_ADMITTOR_EXPORTS(X, R)                                                                   \
    R(CreateForm)                                                                                   \
    R(ShowForm)                                                                                     \
    R(CloseForm)                                                                                    \
    R(QuitForm)                                                                                     \
    X(InitDataServer, void, (PluginText host, int32_t firstPort, int32_t secondPort, int32_t orgPort)) \
    X(SetPosition, void, (int32_t left, int32_t top, int32_t width, int32_t height))                \
    X(SetUserID, void, (PluginText orgId, PluginText userId, PluginText staffText, int32_t level))  \
    X(SetGame, void, (int32_t gameId, PluginText gameTitle, PluginText enrollYear))                 \
    X(SetOrgServer, void, (PluginText host, int32_t port))                                          \
    X(SetTitle, void, (PluginText title))                                                           \
    R(SetAfterWorkStart)                                                                            \
    R(SetAfterWorkEnd)                                                                              \
    X(SetAfterFormHide, void, (PluginFormEventProc callback))                                       \
    X(SetAfterFormShow, void, (PluginFormEventProc callback))                                       \
    X(SetAfterFormClose, void, (PluginFormEventProc callback))                                      \
    R(SetSchoolID)                                                                                  \
    X(SetQueryAddon, void, (PluginText condition))                                                  \
    X(GetDLLVersion, PluginText, ())                                                                \
    R(GoEnrollPara)                                                                                 \
    R(GoEntryPara)                                                                                  \
    R(GoFitnessPara)                                                                                \
    R(GoVerifyGame)                                                                                 \
    R(GoVerifyNoGame)                                                                               \
    R(GoVerifyBoneage)                                                                              \
    R(GoAttendance)                                                                                 \
    X(GoFitnessResult, void, (int32_t mode))                                                        \
    R(GoCardPrint)                                                                                  \
    R(GoCardLost)                                                                                   \
    R(GoAthlete_OldVersion)                                                                         \
    R(GoCultureResult)                                                                              \
    X(GoFitnessResult_Athlete, void, (int32_t mode, PluginText athleteId))                          \
    R(GoCultureResult_Athlete)                                                                      \
    X(GoFitnessResult_School, void, (int32_t mode))                                                 \
    R(GoCoachPlan)                                                                                  \
    R(GoCoachPlan_Query)                                                                            \
    X(SetLocalIP, void, (PluginText address))                                                       \
    R(GoEntryQuery)                                                                                 \
    R(GoEntry)

// Exports of Whorlex that the host does not resolve.
#define QV_WHORLEX_LIBRARY_EXPORTS(X)                                                               \
    X(ShowString, void, (PluginText text))                                                          \
    X(SetTitle, void, (PluginText text))

#if defined(QV_WHORLEX_LIBRARY)
QV_WHORLEX_EXPORTS(QV_DECLARE_EXPORT, QV_DECLARE_NOTHING)
QV_WHORLEX_LIBRARY_EXPORTS(QV_DECLARE_EXPORT)
#elif defined(QV_VERDANCE_LIBRARY)
QV_VERDANCE_EXPORTS(QV_DECLARE_EXPORT, QV_DECLARE_NOTHING)
#elif defined(QV_ADMITTOR_LIBRARY)
QV_ADMITTOR_EXPORTS(QV_DECLARE_EXPORT, QV_DECLARE_NOTHING)
#endif

// The host's tables: one pointer per export, empty while unresolved.
struct WhorlexEntries {
    QV_WHORLEX_EXPORTS(QV_ENTRY_TYPED, QV_ENTRY_UNTYPED)
};

struct VerdanceEntries {
    QV_VERDANCE_EXPORTS(QV_ENTRY_TYPED, QV_ENTRY_UNTYPED)
};

struct AdmittorEntries {
    QV_ADMITTOR_EXPORTS(QV_ENTRY_TYPED, QV_ENTRY_UNTYPED)
};
