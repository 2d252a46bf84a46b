#pragma once
// The data module's report and fingerprint library bindings: handles and
// entry tables, private to the data module's units.

#include "DataModule.h"
#include "Dactyra_Exports.h"
#include "Tabulon_Exports.h"

#include <QLibrary>

#include <exception>
#include <memory>

// The libraries hold plain C function pointers, so each callback handed to
// them is a fixed trampoline that reaches the data module through DM.

struct TDM::ReportBinding {
    // Empty while unbound; never unloaded (QLibrary leaves the file loaded).
    std::unique_ptr<QLibrary> library;
    TabulonEntries entries;

    // Binds when unbound; the entry when the library is bound, else null.
    template <typename Fn>
    Fn bound(TDM& dm, Fn TabulonEntries::*entry)
    {
        if (!library)
            dm.LoadReportModule();
        return library ? entries.*entry : nullptr;
    }

    // The session as the library keeps it: server, user, role and unit.
    // Tells nothing and returns false when the port text is no number.
    bool TellSession(const LoginRecord& session) const;

    static void WorkStarted();
    static void WorkEnded();
    static void ExportEnded(const char* path);
};

struct TDM::FingerBinding {
    // Empty until bound; once set it stays (the library is never released).
    std::unique_ptr<QLibrary> library;
    DactyraEntries entries;

    FingerFormEvent afterFormShow, afterFormHide;
    FingerWorkEnd afterWorkEnd;
    FingerMatch afterMatchOK, afterMatchFail;

    // The session as the library keeps it: user, organisation and server.
    void TellSession(const LoginRecord& session) const;

    static void FormShown();
    static void FormHidden();
    static void WorkEnded(int result);
    static void MatchOK(int deviceKind, const char* athleteId, const char* fingerName);
    static void MatchFail(int deviceKind, const char* athleteId, const char* fingerName);
};

namespace LibraryCall {

// A C++ exception thrown inside a library call reaches us (same compiler and
// run time); it stops here. Returns false and sets text (the exception's
// message, empty for an unknown one) when the call threw.
template <typename Call>
bool Guarded(Call&& call, QString& text)
{
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        text = QString::fromUtf8(error.what());
    } catch (...) {
        text.clear();
    }
    return false;
}

}  // namespace LibraryCall
