// Recording stand-in of the sports-school library. RECORDER_PARTIAL leaves
// out SetUserID and GetDLLVersion.
#define QV_VERDANCE_LIBRARY
#include "Plugin_Exports.h"

#define RECORDER_WINDOW_CLOSES
#include "Recorder.h"

namespace {

void (*queryHook)() = nullptr;

}  // namespace

QV_EXPORT void InitDataServer(PluginText host, int32_t firstPort, int32_t secondPort, int32_t orgPort)
{
    record(u"InitDataServer", host, firstPort, secondPort, orgPort);
}
QV_EXPORT void SetPosition(int32_t left, int32_t top, int32_t width, int32_t height)
{
    record(u"SetPosition", left, top, width, height);
}
#ifndef RECORDER_PARTIAL
QV_EXPORT void SetUserID(PluginText orgId, PluginText userId, PluginText staffId, PluginText schoolId,
                         PluginText schoolName)
{
    record(u"SetUserID", orgId, userId, staffId, schoolId, schoolName);
}
#endif
QV_EXPORT void SetOrgServer(PluginText host, int32_t port) { record(u"SetOrgServer", host, port); }
QV_EXPORT void SetTitle(PluginText title) { record(u"SetTitle", title); }
QV_EXPORT void SetUserPower() { record(u"SetUserPower"); }
QV_EXPORT void SetAfterWorkStart() { record(u"SetAfterWorkStart"); }
QV_EXPORT void SetAfterWorkEnd() { record(u"SetAfterWorkEnd"); }
#ifndef RECORDER_PARTIAL
QV_EXPORT PluginText GetDLLVersion()
{
    record(u"GetDLLVersion");
    return u"3.1.2021.0601";
}
#endif
QV_EXPORT void GoTotal() { record(u"GoTotal"); }
QV_EXPORT void GoScore() { record(u"GoScore"); }
QV_EXPORT void GoReport() { record(u"GoReport"); }
QV_EXPORT void GoResultTest() { record(u"GoResultTest"); }
QV_EXPORT void GoResultGame() { record(u"GoResultGame"); }
QV_EXPORT void GoResultCulture() { record(u"GoResultCulture"); }
QV_EXPORT void GoResultLevel() { record(u"GoResultLevel"); }
QV_EXPORT void GoCoachPlan() { record(u"GoCoachPlan"); }
QV_EXPORT void GoSystem() { record(u"GoSystem"); }
QV_EXPORT void GoEquipment() { record(u"GoEquipment"); }
QV_EXPORT void GoGym() { record(u"GoGym"); }
QV_EXPORT void GoMedical() { record(u"GoMedical"); }
QV_EXPORT void GoAthleteQuery()
{
    record(u"GoAthleteQuery");
    if (queryHook)
        queryHook();
    // Still our own code and data after the hook returned.
    record(u"GoAthleteQueryDone");
}
QV_EXPORT void GoSchoolInfo() { record(u"GoSchoolInfo"); }
QV_EXPORT void GoSchoolPara() { record(u"GoSchoolPara"); }
QV_EXPORT void GoResultTest_Athlete() { record(u"GoResultTest_Athlete"); }
QV_EXPORT void GoResultGame_Athlete() { record(u"GoResultGame_Athlete"); }
QV_EXPORT void GoResultCulture_Athlete() { record(u"GoResultCulture_Athlete"); }
QV_EXPORT void GoResultLevel_Athlete() { record(u"GoResultLevel_Athlete"); }

// Runs inside GoAthleteQuery, as the library's own window would.
QV_EXPORT void Recorder_SetQueryHook(void (*hook)())
{
    queryHook = hook;
}
