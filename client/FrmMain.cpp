/*
 * Loads three plug-in libraries on demand and drives them through tables of entry pointers, mostly
 * by way of CallIf. A Load method fills its slot and hands over window callbacks, server and
 * position; the methods that show or start something load a missing library first, pass on the
 * session and start the work last. The window callbacks are static, reset the idle count in DM
 * and, where they need the object, use FrmMainForm. Verdance can be given up while the program
 * runs: its slot is emptied at once, while the unloading waits for the event loop and for the end
 * of any call counted by SchoolCall.
 */
#include "FrmMain.h"

#include "DataModule.h"
#include "DialogService.h"
#include "EntryCall.h"
#include "Interface_Function.h"
#include "LibraryLoader.h"

#include <QCloseEvent>
#include <QMetaObject>

TFrmMainForm* FrmMainForm = nullptr;

namespace {

// The pointer stays valid while the QString lives, so callers pass members
// or temporaries of the same full expression.
PluginText Text(const QString& text)
{
    // utf16() gives a zero-terminated view of the string's own data, so nothing is copied here. A
    // null string becomes an empty text, so no entry gets a null pointer from this helper.
    return text.isNull() ? u"" : reinterpret_cast<PluginText>(text.utf16());
}

// A returned text is only valid until the next call into the library.
QString CopiedText(PluginText text)
{
    return text ? QString::fromUtf16(text) : QString();
}

void ResetIdleCount()
{
    if (DM)
        DM->IdleCount = 0;
}

// Loads the library on the first call only and fills its entry table; true
// when it was loaded just now, so its set-up steps run once.
template <class Slot, class Resolve>
bool LoadedNow(Slot& slot, const QString& name, Resolve resolve)
{
    // False means either loaded earlier or failed to load, so a caller that needs the library
    // tests slot.library afterwards. A failed load leaves the slot empty, and the next call tries
    // again.
    if (slot.library)
        return false;
    slot.library = LibraryLoader::Load(name);
    if (!slot.library)
        return false;
    resolve(slot.library.get(), slot.entries);
    return true;
}

// The older fingerprint build keeps the user id and the server only.
void TellWhorlexSession(const WhorlexEntries& entries, const LoginRecord& session)
{
    CallIf(entries.SetUserID, Text(session.userid));
    CallIf(entries.SetOrgServer, Text(session.serverip), session.serverport);
}

// The window events every plug-in reports alike.
template <class Entries>
void HandOverWindowEvents(const Entries& entries)
{
    CallIf(entries.SetAfterFormHide, &TFrmMainForm::OnPluginFormHidden);
    CallIf(entries.SetAfterFormShow, &TFrmMainForm::OnPluginFormShown);
}

}  // namespace

TFrmMainForm::TFrmMainForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmMainForm"));
}

// The libraries stay loaded: their windows may still exist while the
// program ends.
TFrmMainForm::~TFrmMainForm() = default;

void TFrmMainForm::SetHostWindowRect(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void TFrmMainForm::OnPluginFormShown()
{
    ResetIdleCount();
}

void TFrmMainForm::OnPluginFormHidden()
{
    ResetIdleCount();
}

void TFrmMainForm::OnPluginFormClosed()
{
    ResetIdleCount();
    if (FrmMainForm)
        FrmMainForm->ReleaseSchoolPlugin();
}

void TFrmMainForm::OnEnrollFormClosed()
{
    ResetIdleCount();
}

void TFrmMainForm::LoadFingerPlugin()
{
    if (!LoadedNow(Finger, QStringLiteral("Whorlex"), [](QLibrary* library, WhorlexEntries& entries) {
            QV_WHORLEX_EXPORTS(QV_RESOLVE_ENTRY, QV_RESOLVE_ENTRY)
        }))
        return;
    const WhorlexEntries& entries = Finger.entries;

    HandOverWindowEvents(entries);
    TellWhorlexSession(entries, DM->LibrarySessionRecord());
    CallIf(entries.SetLocalIP, Text(DM->LocalIp));
    // The small capture window sits at the lower right of the main window.
    const QRect host = geometry();
    // With a host at 0,0 sized 1480 by 960 the window is placed at 1260,620. At 210 by 330 it ends
    // at 1470,950, which leaves 10 pixels free on the right and at the bottom.
    CallIf(entries.SetPosition, host.left() + host.width() - 220, host.top() + host.height() - 340, 210, 330);
    if (entries.GetDLLVersion)
        DM->DactyraVersion = CopiedText(entries.GetDLLVersion());
}

void TFrmMainForm::LoadSchoolPlugin()
{
    if (!LoadedNow(School, QStringLiteral("Verdance"), [](QLibrary* library, VerdanceEntries& entries) {
            QV_VERDANCE_EXPORTS(QV_RESOLVE_ENTRY, QV_RESOLVE_ENTRY)
        }))
        return;
    const VerdanceEntries& entries = School.entries;

    // Every call checks its entry again: the library may report its window
    // closed from any of them, which empties the table.
    SchoolCall call(this);
    const LoginRecord& login = DM->Login;
    const QRect host = geometry();
    HandOverWindowEvents(entries);
    CallIf(entries.SetAfterFormClose, &TFrmMainForm::OnPluginFormClosed);
    CallIf(entries.InitDataServer, Text(login.serverip), DM->PluginPorts[0], DM->PluginPorts[1], login.serverport);
    CallIf(entries.SetPosition, host.left(), host.top(), host.width(), host.height());
    if (entries.GetDLLVersion)
        DM->SchoolVersion = CopiedText(entries.GetDLLVersion());
}

void TFrmMainForm::LoadEnrollPlugin()
{
    if (!LoadedNow(Enroll, QStringLiteral("Admittor"), [](QLibrary* library, AdmittorEntries& entries) {
            QV_ADMITTOR_EXPORTS(QV_RESOLVE_ENTRY, QV_RESOLVE_ENTRY)
        }))
        return;
    const AdmittorEntries& entries = Enroll.entries;

    const LoginRecord& login = DM->Login;
    const QRect host = geometry();
    HandOverWindowEvents(entries);
    CallIf(entries.SetAfterFormClose, &TFrmMainForm::OnEnrollFormClosed);
    CallIf(entries.InitDataServer, Text(login.serverip), DM->PluginPorts[2], DM->PluginPorts[3], login.serverport);
    CallIf(entries.SetPosition, host.left(), host.top(), host.width(), host.height());
    CallIf(entries.SetLocalIP, Text(DM->LocalIp));
    if (entries.GetDLLVersion)
        DM->EnrollVersion = CopiedText(entries.GetDLLVersion());
}

void TFrmMainForm::ReleaseSchoolPlugin()
{
    if (!School.library)
        return;
    // Moving the pointer out makes School.library null, so SchoolPluginLoaded is false at once and
    // a later LoadSchoolPlugin loads afresh. Clearing the table keeps a sequence still under way
    // from calling further entries.
    ReleasedLibraries.push_back(std::move(School.library));
    School.entries = VerdanceEntries();
    // The caller may be the library's own code: unload only after it returned.
    ScheduleUnload();
}

void TFrmMainForm::ScheduleUnload()
{
    QMetaObject::invokeMethod(this, &TFrmMainForm::UnloadReleasedLibraries, Qt::QueuedConnection);
}

void TFrmMainForm::UnloadReleasedLibraries()
{
    // A nested event loop inside one of our calls into Verdance runs this
    // too early; the call's end schedules it again.
    if (SchoolCallDepth > 0)
        return;
    // Destroying a QLibrary object does not unload its library, so unload is called first. If two
    // runs were queued, the second finds the list empty.
    for (auto& library : ReleasedLibraries)
        library->unload();
    ReleasedLibraries.clear();
}

TFrmMainForm::SchoolCall::SchoolCall(TFrmMainForm* host) : Host(host)
{
    // A counter and not a flag, because a nested event loop may start a second call before the
    // first returns; the outermost end brings it back to 0.
    ++Host->SchoolCallDepth;
}

TFrmMainForm::SchoolCall::~SchoolCall()
{
    // The queued unload may already have run and turned back while the depth was above 0, so the
    // last call out asks for it again.
    if (--Host->SchoolCallDepth == 0 && !Host->ReleasedLibraries.empty())
        Host->ScheduleUnload();
}

void TFrmMainForm::MarkPluginHandleLoaded()
{
    if (MedicalPrintSlot != 0)
        return;
    MedicalPrint = TMedicalRecordPrint::Entries();
    MedicalPrintSlot = 1;
}

void TFrmMainForm::closeEvent(QCloseEvent* event)
{
    if (DM)
        DM->SaveVersionInfo();
    QWidget::closeEvent(event);
}

// The checks come before any loading: an empty picture ends silently, a missing picture kind or
// athlete shows its message. StartTakeByImage goes last, because user, callbacks, frame type and
// athlete must be set when it starts. True says that the sequence was run, not that a template
// exists; the callbacks bring the result.
bool TFrmMainForm::TakeFingerFromImage(const QString& athleteId, const QString& title, const QString& fingerName,
                                       const QString& picture, WhorlexWorkEndProc workEnd,
                                       WhorlexMatchProc matchOk, WhorlexMatchProc matchFail)
{
    if (picture.isEmpty())
        return false;
    if (fingerName.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请选择图片类别！"));
        return false;
    }
    if (athleteId.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请选择运动员"));
        return false;
    }
    if (!Finger.library)
        LoadFingerPlugin();
    if (!Finger.library) {
        DialogService::ShowMessage(QStringLiteral("指纹模块未正常启动！"));
        return false;
    }
    const LoginRecord& login = DM->Login;
    const WhorlexEntries& entries = Finger.entries;
    CallIf(entries.ShowForm);
    CallIf(entries.SetUserID, Text(login.userid));
    CallIf(entries.SetAfterWorkEnd, workEnd);
    CallIf(entries.SetAfterMatchOK, matchOk);
    CallIf(entries.SetAfterMatchFail, matchFail);
    CallIf(entries.SetFingerType, 1);  // the ZKFinger frame: the only one that reads pictures
    CallIf(entries.SetAthlete, Text(athleteId), Text(title), Text(login.staffid + u'|' + login.functionpass),
           Text(login.orgid));
    CallIf(entries.StartTakeByImage, Text(athleteId), Text(title), Text(fingerName), Text(picture));
    return true;
}

// The school comes from the page and can differ from the one TellPluginsSession sent, so server
// and user are told anew each time before the query opens.
void TFrmMainForm::ShowAthleteStatisticsQuery(const QString& heading, const QString& schoolId,
                                              const QString& schoolName)
{
    if (!School.library)
        LoadSchoolPlugin();
    if (!School.library)
        return;
    SchoolCall call(this);
    const LoginRecord& login = DM->Login;
    const VerdanceEntries& entries = School.entries;
    CallIf(entries.SetOrgServer, Text(login.serverip), login.serverport);
    CallIf(entries.SetUserID, Text(login.orgid), Text(login.userid), Text(login.staffid), Text(schoolId),
           Text(schoolName));
    CallIf(entries.SetTitle, Text(heading + QStringLiteral("--综合管理系统--运动员分类统计查询")));
    CallIf(entries.GoAthleteQuery);
}

namespace {

// What Admittor is told about the user: staffText is either the bare staff id or four fields
// parted by bars, and level is userpower plus an offset chosen by the role.
struct FitnessUser {
    QString staffText;
    int level;
};

// The school function knows only the roles 20, 30 and 23; the others fall
// through to the plain staff id and level.
FitnessUser FitnessUserOf(const LoginRecord& login, TFrmMainForm::FitnessCaller caller)
{
    const bool school = caller == TFrmMainForm::FitnessCaller::SchoolFunction;
    const QString schoolText =
        login.unit + u'|' + login.schoolid + u'|' + login.schoolname + u'|' + login.staffid;
    // With unit U1, staff id 7 and userpower 9, role 20 gives "U1|||7" and 89; the two school
    // fields stay empty. Role 30 fills them and gives 79, role 23 gives 99. Outside the school
    // function role 25 gives plain 7 and 59.
    switch (login.userflag) {
    case 25:
        if (!school)
            return {login.staffid, login.userpower + 50};
        break;
    case 34:
        if (school)
            break;
        [[fallthrough]];
    case 20:
        return {login.unit + QStringLiteral("|||") + login.staffid, login.userpower + 80};
    case 30:
        return {schoolText, login.userpower + 70};
    case 23:
        return {schoolText, login.userpower + 90};
    default:
        break;
    }
    return {login.staffid, login.userpower};
}

}  // namespace

// Server, user, title, position and query condition are set before the Go entry, which differs by
// caller. The 3 or 4 passed to it depends on the role for the main function and is fixed at 3 for
// the school function. For the athlete page it is 3 when contextFlag is set or userpower is 10 or
// more.
void TFrmMainForm::ShowFitnessResults(FitnessCaller caller, const QString& queryAddon, const QString& athleteId,
                                      bool contextFlag)
{
    if (!Enroll.library)
        LoadEnrollPlugin();
    if (!Enroll.library)
        return;
    const LoginRecord& login = DM->Login;
    const AdmittorEntries& entries = Enroll.entries;
    const FitnessUser user = FitnessUserOf(login, caller);
    const QString titleOwner = caller == FitnessCaller::SchoolFunction ? login.schoolname : login.orgname;
    const QRect host = geometry();

    CallIf(entries.SetOrgServer, Text(login.serverip), login.serverport);
    CallIf(entries.SetUserID, Text(login.orgid), Text(login.userid), Text(user.staffText), user.level);
    if (caller != FitnessCaller::SchoolFunction && entries.SetGame)
        entries.SetGame(0, u"", Text(login.enrollyear));
    CallIf(entries.SetTitle, Text(titleOwner + QStringLiteral("--身体机能素质测试成绩管理")));
    CallIf(entries.SetPosition, DM->MainWindowRect.left, host.top(), host.width(), host.height());
    CallIf(entries.SetQueryAddon, Text(queryAddon));

    switch (caller) {
    case FitnessCaller::MainFunction:
        CallIf(entries.GoFitnessResult, login.userflag == 20 || login.userflag == 34 ? 3 : 4);
        break;
    case FitnessCaller::SchoolFunction:
        CallIf(entries.GoFitnessResult_School, 3);
        break;
    case FitnessCaller::AthletePage:
        CallIf(entries.GoFitnessResult_Athlete, contextFlag || login.userpower > 9 ? 3 : 4, Text(athleteId));
        break;
    }
}

// A library that is not loaded is skipped, so a change of session loads nothing. Admittor gets the
// main function's user text and level here; ShowFitnessResults sends those of its own caller
// before each opening.
void TFrmMainForm::TellPluginsSession(const LoginRecord& session)
{
    if (Finger.library)
        TellWhorlexSession(Finger.entries, session);
    if (School.library) {
        SchoolCall call(this);
        const VerdanceEntries& entries = School.entries;
        CallIf(entries.SetOrgServer, Text(session.serverip), session.serverport);
        CallIf(entries.SetUserID, Text(session.orgid), Text(session.userid), Text(session.staffid),
               Text(session.schoolid), Text(session.schoolname));
    }
    if (Enroll.library) {
        const AdmittorEntries& entries = Enroll.entries;
        const FitnessUser user = FitnessUserOf(session, FitnessCaller::MainFunction);
        CallIf(entries.SetOrgServer, Text(session.serverip), session.serverport);
        CallIf(entries.SetUserID, Text(session.orgid), Text(session.userid), Text(user.staffText), user.level);
    }
}

QString TFrmMainForm::FitnessQueryAddon(const QStringList& athleteIds)
{
    // An empty list gives a null string, as "in ( )" would not be a valid condition. Two ids give
    // " a.fGlid in (x,y )", where x and y are what QuotedSql makes of them.
    if (athleteIds.isEmpty())
        return QString();
    QStringList quoted;
    quoted.reserve(athleteIds.size());
    for (const QString& id : athleteIds)
        quoted << TInterfaceFunc::QuotedSql(id);
    return QStringLiteral(" a.fGlid in (") + quoted.join(u',') + QStringLiteral(" )");
}
