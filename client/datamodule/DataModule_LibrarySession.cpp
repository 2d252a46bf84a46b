// What the libraries hold about the session: one telling for the report
// library, the fingerprint library and the plug-in host's libraries, used by
// their bindings and again at every login, change of role and logout.
#include "DataModule.h"
#include "DataModule_Bindings.h"

#include "CodePage.h"
#include "EntryCall.h"
#include "FrmMain.h"

namespace {

// No server, user, role or unit: what a library holds after a logout.
const LoginRecord& signedOutRecord()
{
    static const LoginRecord record = [] {
        LoginRecord r;
        r.serverport = 0;
        r.serverporttext = QStringLiteral("0");
        return r;
    }();
    return record;
}

}  // namespace

bool TDM::ReportBinding::TellSession(const LoginRecord& session) const
{
    if (entries.ReportSetOrgServer) {
        bool portIsNumber = false;
        const int port = session.serverporttext.trimmed().toInt(&portIsNumber);
        if (!portIsNumber)
            return false;
        entries.ReportSetOrgServer(AnsiText(session.serverip), port);
    }
    CallIf(entries.ReportSetUserID, AnsiText(session.orgid), AnsiText(session.userid), AnsiText(session.staffid),
           AnsiText(session.functionpass));
    // The papers keep to the role signed in with, whatever else the staff row holds.
    CallIf(entries.ReportSetUserRole, session.userflag, AnsiText(session.unit));
    return true;
}

void TDM::FingerBinding::TellSession(const LoginRecord& session) const
{
    CallIf(entries.SetUser, AnsiText(session.userid), AnsiText(session.staffid), AnsiText(session.functionpass));
    CallIf(entries.SetOrgServer, AnsiText(session.orgid), AnsiText(session.serverip), session.serverport);
}

const LoginRecord& TDM::LibrarySessionRecord() const
{
    return LibrariesSignedOut ? signedOutRecord() : Login;
}

void TDM::TellLibrariesSession(LibrarySession session)
{
    LibrariesSignedOut = session == LibrarySession::SignedOut;
    const LoginRecord& told = LibrarySessionRecord();
    QString text;
    if (Report->library) {
        // A server the library cannot be told leaves it no session rather than the last one.
        LibraryCall::Guarded(
            [&] {
                if (!Report->TellSession(told))
                    Report->TellSession(signedOutRecord());
            },
            text);
        // The report window holds the last user's paper; the next use binds anew.
        if (LibrariesSignedOut)
            CloseReportModule();
    }
    if (Finger->library)
        LibraryCall::Guarded([&] { Finger->TellSession(told); }, text);
    if (FrmMainForm)
        FrmMainForm->TellPluginsSession(told);
}
