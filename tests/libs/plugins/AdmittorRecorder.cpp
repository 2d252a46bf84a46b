// Recording stand-in of the registration-parameter library. RECORDER_PARTIAL
// leaves out SetGame, SetQueryAddon, GoFitnessResult and GetDLLVersion.
#define QV_ADMITTOR_LIBRARY
#include "Plugin_Exports.h"

#define RECORDER_WINDOW_CLOSES
#include "Recorder.h"

QV_EXPORT void InitDataServer(PluginText host, int32_t firstPort, int32_t secondPort, int32_t orgPort)
{
    record(u"InitDataServer", host, firstPort, secondPort, orgPort);
}
QV_EXPORT void SetPosition(int32_t left, int32_t top, int32_t width, int32_t height)
{
    record(u"SetPosition", left, top, width, height);
}
QV_EXPORT void SetUserID(PluginText orgId, PluginText userId, PluginText staffText, int32_t level)
{
    record(u"SetUserID", orgId, userId, staffText, level);
}
#ifndef RECORDER_PARTIAL
QV_EXPORT void SetGame(int32_t gameId, PluginText gameTitle, PluginText enrollYear)
{
    record(u"SetGame", gameId, gameTitle, enrollYear);
}
#endif
QV_EXPORT void SetOrgServer(PluginText host, int32_t port) { record(u"SetOrgServer", host, port); }
QV_EXPORT void SetTitle(PluginText title) { record(u"SetTitle", title); }
QV_EXPORT void SetAfterWorkStart() { record(u"SetAfterWorkStart"); }
QV_EXPORT void SetAfterWorkEnd() { record(u"SetAfterWorkEnd"); }
QV_EXPORT void SetSchoolID() { record(u"SetSchoolID"); }
#ifndef RECORDER_PARTIAL
QV_EXPORT void SetQueryAddon(PluginText condition) { record(u"SetQueryAddon", condition); }
QV_EXPORT PluginText GetDLLVersion()
{
    record(u"GetDLLVersion");
    return u"4.0.2022.0301";
}
#endif
QV_EXPORT void GoEnrollPara() { record(u"GoEnrollPara"); }
QV_EXPORT void GoEntryPara() { record(u"GoEntryPara"); }
QV_EXPORT void GoFitnessPara() { record(u"GoFitnessPara"); }
QV_EXPORT void GoVerifyGame() { record(u"GoVerifyGame"); }
QV_EXPORT void GoVerifyNoGame() { record(u"GoVerifyNoGame"); }
QV_EXPORT void GoVerifyBoneage() { record(u"GoVerifyBoneage"); }
QV_EXPORT void GoAttendance() { record(u"GoAttendance"); }
#ifndef RECORDER_PARTIAL
QV_EXPORT void GoFitnessResult(int32_t mode) { record(u"GoFitnessResult", mode); }
#endif
QV_EXPORT void GoCardPrint() { record(u"GoCardPrint"); }
QV_EXPORT void GoCardLost() { record(u"GoCardLost"); }
QV_EXPORT void GoAthlete_OldVersion() { record(u"GoAthlete_OldVersion"); }
QV_EXPORT void GoCultureResult() { record(u"GoCultureResult"); }
QV_EXPORT void GoFitnessResult_Athlete(int32_t mode, PluginText athleteId)
{
    record(u"GoFitnessResult_Athlete", mode, athleteId);
}
QV_EXPORT void GoCultureResult_Athlete() { record(u"GoCultureResult_Athlete"); }
QV_EXPORT void GoFitnessResult_School(int32_t mode) { record(u"GoFitnessResult_School", mode); }
QV_EXPORT void GoCoachPlan() { record(u"GoCoachPlan"); }
QV_EXPORT void GoCoachPlan_Query() { record(u"GoCoachPlan_Query"); }
QV_EXPORT void SetLocalIP(PluginText address) { record(u"SetLocalIP", address); }
QV_EXPORT void GoEntryQuery() { record(u"GoEntryQuery"); }
QV_EXPORT void GoEntry() { record(u"GoEntry"); }

