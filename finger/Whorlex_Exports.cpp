// The exports of Whorlex, the older build: UTF-16 texts both ways.
#define QV_WHORLEX_LIBRARY
#include "Plugin_Exports.h"

#include "FingerLibrary.h"

namespace {

FingerLibrary& library()
{
    static FingerLibrary state(true, QStringLiteral("1.1.2021.0201"));
    static const bool fonts = (SubstituteFingerFonts(), true);
    (void)fonts;
    return state;
}

QString text(PluginText value)
{
    return value ? QString::fromUtf16(value) : QString();
}

PluginText boundary(const QString& value)
{
    return reinterpret_cast<PluginText>(value.utf16());
}

FingerMatchHandler matchHandler(WhorlexMatchProc proc)
{
    if (!proc)
        return {};
    return [proc](int device, const QString& athleteId, const QString& fingerName) {
        const QString id = athleteId, finger = fingerName;
        proc(device, boundary(id), boundary(finger));
    };
}

std::function<void()> formHandler(PluginFormEventProc proc)
{
    if (!proc)
        return {};
    return [proc] { proc(); };
}

}  // namespace

QV_EXPORT void CreateForm()
{
    FingerExport([] { library().CreateForm(); });
}

QV_EXPORT void ShowForm()
{
    FingerExport([] { library().ShowForm(); });
}

QV_EXPORT void CloseForm()
{
    FingerExport([] { library().CloseForm(); });
}

QV_EXPORT void QuitForm()
{
    FingerExport([] { library().QuitForm(); });
}

QV_EXPORT void ShowString(PluginText value)
{
    FingerExport([&] { library().ShowString(text(value)); });
}

QV_EXPORT void SetTitle(PluginText value)
{
    FingerExport([&] { library().ShowString(text(value)); });
}

QV_EXPORT void SetPosition(int32_t left, int32_t top, int32_t width, int32_t height)
{
    FingerExport([&] { library().SetPosition(left, top, width, height); });
}

QV_EXPORT void SetUserID(PluginText userId)
{
    FingerExport([&] { library().SetUserID(text(userId)); });
}

QV_EXPORT void SetOrgServer(PluginText host, int32_t port)
{
    FingerExport([&] { library().SetServer(text(host), port); });
}

QV_EXPORT void SetLocalIP(PluginText address)
{
    FingerExport([&] { library().LocalIP = text(address); });
}

QV_EXPORT void SetFingerType(int32_t fingerType)
{
    FingerExport([&] { library().SetFingerType(fingerType); });
}

QV_EXPORT void SetAthlete(PluginText athleteId, PluginText title, PluginText staffText, PluginText orgId)
{
    FingerExport(
        [&] { library().SetAthleteIdentity(text(athleteId), text(title), text(staffText), text(orgId)); });
}

QV_EXPORT void StartTake(PluginText athleteId, PluginText title, int32_t slot)
{
    FingerExport([&] { library().StartTake(text(athleteId), text(title), slot); });
}

QV_EXPORT void StartTakeByImage(PluginText athleteId, PluginText title, PluginText fingerName, PluginText picture)
{
    FingerExport([&] { library().StartTakeByImage(text(athleteId), text(title), text(fingerName), text(picture)); });
}

QV_EXPORT void StartMatch(PluginText athleteId, PluginText title)
{
    FingerExport([&] { library().StartMatch(text(athleteId), text(title)); });
}

QV_EXPORT void SetAfterWorkStart(void* value)
{
    FingerExport([&] { library().WorkStartValue = value; });
}

QV_EXPORT void SetAfterWorkEnd(WhorlexWorkEndProc callback)
{
    FingerExport([&] {
        library().SetWorkEnd(callback ? std::function<void(int)>([callback](int n) { callback(n); })
                                      : std::function<void(int)>());
    });
}

QV_EXPORT void SetAfterFormHide(PluginFormEventProc callback)
{
    FingerExport([&] { library().SetFormHide(formHandler(callback)); });
}

QV_EXPORT void SetAfterFormShow(PluginFormEventProc callback)
{
    FingerExport([&] { library().SetFormShow(formHandler(callback)); });
}

QV_EXPORT PluginText GetDLLVersion()
{
    return u"1.1.2021.0201";
}

QV_EXPORT void SetAfterMatchOK(WhorlexMatchProc callback)
{
    FingerExport([&] { library().SetMatchOK(matchHandler(callback)); });
}

QV_EXPORT void SetAfterMatchFail(WhorlexMatchProc callback)
{
    FingerExport([&] { library().SetMatchFail(matchHandler(callback)); });
}

QV_EXPORT void SetAfterVerifyOK(void* value)
{
    FingerExport([&] { library().VerifyOKValue = value; });
}

QV_EXPORT void SetAfterVerifyFail(void* value)
{
    FingerExport([&] { library().VerifyFailValue = value; });
}
