// The exports of Dactyra: GBK texts in, GBK texts to the host's callbacks.
#include "Dactyra_Exports.h"

#include "CodePage.h"
#include "FingerLibrary.h"

namespace {

// The single instance behind the exports, built on the first call, so settings made through one
// export are seen by the others. C++ runs the initialisation of a local static once, even when
// threads race for it.
FingerLibrary& library()
{
    static FingerLibrary state(false, QStringLiteral("2.0.2021.0326"));
    // The comma expression gives the static a value to hold, so the font substitution runs once,
    // after the library object is built, and not on later calls.
    static const bool fonts = (SubstituteFingerFonts(), true);
    (void)fonts;
    return state;
}

// The host's match callback with texts in its form, or nothing when it is not set.
FingerMatchHandler matchHandler(FingerMatchProc proc)
{
    // A null pointer gives an empty std::function, which tests false; a lambda around it would
    // call through null.
    if (!proc)
        return {};
    return [proc](int device, const QString& athleteId, const QString& fingerName) {
        // The converted texts are named locals so that they live until the callback returns. A
        // host that wants to keep an id or finger name has to copy it.
        const AnsiText id(athleteId);
        const AnsiText finger(fingerName);
        proc(device, id, finger);
    };
}

std::function<void()> formHandler(FingerFormEventProc proc)
{
    if (!proc)
        return {};
    return [proc] { proc(); };
}

}  // namespace

void CreateForm()
{
    FingerExport([] { library().CreateForm(); });
}

void ShowForm()
{
    FingerExport([] { library().ShowForm(); });
}

void CloseForm()
{
    FingerExport([] { library().CloseForm(); });
}

void QuitForm()
{
    FingerExport([] { library().QuitForm(); });
}

void ShowString(const char* text)
{
    FingerExport([&] { library().ShowString(FromAnsi(text)); });
}

void SetTitle(const char* text)
{
    // There is no separate title path: the text goes to the library's ShowString, just as from the
    // ShowString export.
    FingerExport([&] { library().ShowString(FromAnsi(text)); });
}

void SetPosition(int left, int top, int width, int height)
{
    FingerExport([&] { library().SetPosition(left, top, width, height); });
}

void SetUser(const char* userid, const char* staffid, const char* functionpass)
{
    FingerExport([&] { library().SetUser(FromAnsi(userid), FromAnsi(staffid), FromAnsi(functionpass)); });
}

void SetOrgServer(const char* orgid, const char* host, int port)
{
    FingerExport([&] { library().SetOrgServer(FromAnsi(orgid), FromAnsi(host), port); });
}

void SetLocalIP(const char* address)
{
    FingerExport([&] { library().LocalIP = FromAnsi(address); });
}

void SetFingerType(int fingerType)
{
    FingerExport([&] { library().SetFingerType(fingerType); });
}

void SetAthlete(const char* athleteId, const char* title)
{
    FingerExport([&] { library().SetAthlete(FromAnsi(athleteId), FromAnsi(title)); });
}

void StartTake(const char* athleteId, const char* title, int slot)
{
    FingerExport([&] { library().StartTake(FromAnsi(athleteId), FromAnsi(title), slot); });
}

void StartMatch(const char* athleteId, const char* title)
{
    FingerExport([&] { library().StartMatch(FromAnsi(athleteId), FromAnsi(title)); });
}

void StartTakeByImage(const char* athleteId, const char* title, const char* fingerName, const char* imageBase64)
{
    FingerExport([&] {
        library().StartTakeByImage(FromAnsi(athleteId), FromAnsi(title), FromAnsi(fingerName), FromAnsi(imageBase64));
    });
}

void SetAfterWorkStart(void* value)
{
    // The pointer is only stored as an opaque value, without the wrapping the typed callbacks get.
    FingerExport([&] { library().WorkStartValue = value; });
}

void SetAfterWorkEnd(FingerWorkEndProc callback)
{
    FingerExport([&] {
        // The inner lambda copies the pointer because it outlives this call's parameter. Null
        // hands over an empty function in place of any earlier callback.
        library().SetWorkEnd(callback ? std::function<void(int)>([callback](int n) { callback(n); })
                                      : std::function<void(int)>());
    });
}

void SetAfterFormHide(FingerFormEventProc callback)
{
    FingerExport([&] { library().SetFormHide(formHandler(callback)); });
}

void SetAfterFormShow(FingerFormEventProc callback)
{
    FingerExport([&] { library().SetFormShow(formHandler(callback)); });
}

const char* GetDLLVersion()
{
    // Static, so the returned pointer stays valid after the call; the host must not free it. The
    // text has to match the version given to the constructor in library().
    static const AnsiText version(QStringLiteral("2.0.2021.0326"));
    return version;
}

void SetAfterMatchOK(FingerMatchProc callback)
{
    FingerExport([&] { library().SetMatchOK(matchHandler(callback)); });
}

void SetAfterMatchFail(FingerMatchProc callback)
{
    FingerExport([&] { library().SetMatchFail(matchHandler(callback)); });
}

void SetAfterVerifyOK(void* value)
{
    FingerExport([&] { library().VerifyOKValue = value; });
}

void SetAfterVerifyFail(void* value)
{
    FingerExport([&] { library().VerifyFailValue = value; });
}
