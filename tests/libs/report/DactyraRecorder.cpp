// Test stand-in of the fingerprint library: every export records its call and
// keeps the callbacks it is given, so tests can fire them.
// RECORDER_WITHOUT_START_MATCH leaves StartMatch out.
#include "Recorder.h"
#include "Dactyra_Exports.h"

namespace {

struct Callbacks {
    FingerFormEventProc formShow = nullptr;
    FingerFormEventProc formHide = nullptr;
    FingerWorkEndProc workEnd = nullptr;
    FingerMatchProc matchOK = nullptr;
    FingerMatchProc matchFail = nullptr;
};

Callbacks& callbacks()
{
    static Callbacks c;
    return c;
}

}  // namespace

QV_EXPORT void Recorder_Reset()
{
    record() = Record();
    callbacks() = Callbacks();
}

// Fire the stored callbacks as the library's window would; 0 when none is stored.
QV_EXPORT int Recorder_FireFormShow()
{
    return fireIfSet(callbacks().formShow);
}

QV_EXPORT int Recorder_FireFormHide()
{
    return fireIfSet(callbacks().formHide);
}

QV_EXPORT int Recorder_FireWorkEnd(int result)
{
    return fireIfSet(callbacks().workEnd, result);
}

QV_EXPORT int Recorder_FireMatchOK(int deviceKind, const char* athleteId, const char* fingerName)
{
    return fireIfSet(callbacks().matchOK, deviceKind, athleteId, fingerName);
}

QV_EXPORT int Recorder_FireMatchFail(int deviceKind, const char* athleteId, const char* fingerName)
{
    return fireIfSet(callbacks().matchFail, deviceKind, athleteId, fingerName);
}

void ShowForm() { called("ShowForm"); }
void QuitForm() { called("QuitForm"); }

void SetPosition(int left, int top, int width, int height)
{
    called("SetPosition", joined({number(left), number(top), number(width), number(height)}));
}

void SetUser(const char* userid, const char* staffid, const char* functionpass)
{
    called("SetUser", joined({text(userid), text(staffid), text(functionpass)}));
}

void SetOrgServer(const char* orgid, const char* host, int port)
{
    called("SetOrgServer", joined({text(orgid), text(host), number(port)}));
}

void SetFingerType(int fingerType) { called("SetFingerType", number(fingerType)); }

void StartTake(const char* athleteId, const char* title, int slot)
{
    called("StartTake", joined({text(athleteId), text(title), number(slot)}));
}

#ifndef RECORDER_WITHOUT_START_MATCH
void StartMatch(const char* athleteId, const char* title)
{
    called("StartMatch", joined({text(athleteId), text(title)}));
}
#endif

void SetAfterWorkStart(void* value) { called("SetAfterWorkStart", callback(value)); }

void SetAfterWorkEnd(FingerWorkEndProc proc)
{
    called("SetAfterWorkEnd", callback(proc));
    callbacks().workEnd = proc;
}

void SetAfterFormHide(FingerFormEventProc proc)
{
    called("SetAfterFormHide", callback(proc));
    callbacks().formHide = proc;
}

void SetAfterFormShow(FingerFormEventProc proc)
{
    called("SetAfterFormShow", callback(proc));
    callbacks().formShow = proc;
}

const char* GetDLLVersion()
{
    called("GetDLLVersion");
    // "指纹 1.7" in GBK: the client must decode it.
    return "\xd6\xb8\xce\xc6 1.7";
}

void SetAfterMatchOK(FingerMatchProc proc)
{
    called("SetAfterMatchOK", callback(proc));
    callbacks().matchOK = proc;
}

void SetAfterMatchFail(FingerMatchProc proc)
{
    called("SetAfterMatchFail", callback(proc));
    callbacks().matchFail = proc;
}

void SetAfterVerifyOK(void* value) { called("SetAfterVerifyOK", callback(value)); }
void SetAfterVerifyFail(void* value) { called("SetAfterVerifyFail", callback(value)); }

// Resolved by the client but never called.
void CreateForm() { called("CreateForm"); }
void CloseForm() { called("CloseForm"); }
void SetAthlete(const char* athleteId, const char* title)
{
    called("SetAthlete", joined({text(athleteId), text(title)}));
}
