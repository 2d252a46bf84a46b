// Recording stand-in of the older fingerprint build. RECORDER_PARTIAL leaves
// out SetPosition, SetAthlete and GetDLLVersion.
#define QV_WHORLEX_LIBRARY
#include "Plugin_Exports.h"

#include "Recorder.h"

namespace {

WhorlexWorkEndProc workEnd = nullptr;
WhorlexMatchProc matchOk = nullptr;
WhorlexMatchProc matchFail = nullptr;

}  // namespace

#ifndef RECORDER_PARTIAL
QV_EXPORT void SetPosition(int32_t left, int32_t top, int32_t width, int32_t height)
{
    record(u"SetPosition", left, top, width, height);
}
#endif
QV_EXPORT void SetUserID(PluginText userId) { record(u"SetUserID", userId); }
QV_EXPORT void SetOrgServer(PluginText host, int32_t port) { record(u"SetOrgServer", host, port); }
QV_EXPORT void SetFingerType(int32_t fingerType) { record(u"SetFingerType", fingerType); }
#ifndef RECORDER_PARTIAL
QV_EXPORT void SetAthlete(PluginText athleteId, PluginText title, PluginText staffText, PluginText orgId)
{
    record(u"SetAthlete", athleteId, title, staffText, orgId);
}
#endif
QV_EXPORT void StartTake(PluginText athleteId, PluginText title, int32_t slot)
{
    record(u"StartTake", athleteId, title, slot);
}
QV_EXPORT void StartTakeByImage(PluginText athleteId, PluginText title, PluginText fingerName, PluginText picture)
{
    record(u"StartTakeByImage", athleteId, title, fingerName, picture);
}
QV_EXPORT void StartMatch(PluginText athleteId, PluginText title) { record(u"StartMatch", athleteId, title); }
QV_EXPORT void SetAfterWorkStart(void*) { record(u"SetAfterWorkStart"); }
QV_EXPORT void SetAfterWorkEnd(WhorlexWorkEndProc callback)
{
    workEnd = callback;
    record(u"SetAfterWorkEnd", callback);
}
#ifndef RECORDER_PARTIAL
QV_EXPORT PluginText GetDLLVersion()
{
    record(u"GetDLLVersion");
    return u"7.2.2019.1101";
}
#endif
QV_EXPORT void SetLocalIP(PluginText address) { record(u"SetLocalIP", address); }
QV_EXPORT void SetAfterMatchOK(WhorlexMatchProc callback)
{
    matchOk = callback;
    record(u"SetAfterMatchOK", callback);
}
QV_EXPORT void SetAfterMatchFail(WhorlexMatchProc callback)
{
    matchFail = callback;
    record(u"SetAfterMatchFail", callback);
}
QV_EXPORT void SetAfterVerifyOK(void*) { record(u"SetAfterVerifyOK"); }
QV_EXPORT void SetAfterVerifyFail(void*) { record(u"SetAfterVerifyFail"); }

// Test-only: the capture reporting as the library would.
QV_EXPORT void Recorder_FireWorkEnd(int32_t number)
{
    fireIfSet(workEnd, number);
}
QV_EXPORT void Recorder_FireMatch(int32_t passed, int32_t device, PluginText athleteId, PluginText fingerName)
{
    fireIfSet(passed ? matchOk : matchFail, device, athleteId, fingerName);
}
