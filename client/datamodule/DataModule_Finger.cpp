// The fingerprint library binding: kept callbacks, loading, placement at the
// main window's lower right, and the match and enrolment starts.
#include "DataModule.h"
#include "DataModule_Bindings.h"

#include "CodePage.h"
#include "DialogService.h"
#include "EntryCall.h"
#include "LibraryLoader.h"

#include <utility>

namespace {

const QString kStartException = QStringLiteral("通用指纹采集模块启动异常！\r因为：");

// Calls outside the binding steps: only an exception's message is shown.
template <typename Call>
void fingerCall(Call&& call)
{
    QString text;
    if (!LibraryCall::Guarded(call, text) && !text.isEmpty())
        DialogService::ShowMessage(text);
}

}  // namespace

namespace {

// Each trampoline copies the kept callback first: a callback may replace itself.
template <typename Kept, typename... Args>
void runKept(const Kept& kept, Args&&... args)
{
    const Kept callback = kept;
    if (callback)
        callback(std::forward<Args>(args)...);
}

}  // namespace

void TDM::FingerBinding::FormShown()
{
    if (DM)
        runKept(DM->Finger->afterFormShow);
}

void TDM::FingerBinding::FormHidden()
{
    if (DM)
        runKept(DM->Finger->afterFormHide);
}

void TDM::FingerBinding::WorkEnded(int result)
{
    if (DM)
        runKept(DM->Finger->afterWorkEnd, result);
}

void TDM::FingerBinding::MatchOK(int deviceKind, const char* athleteId, const char* fingerName)
{
    if (DM)
        runKept(DM->Finger->afterMatchOK, deviceKind, FromAnsi(athleteId), FromAnsi(fingerName));
}

void TDM::FingerBinding::MatchFail(int deviceKind, const char* athleteId, const char* fingerName)
{
    if (DM)
        runKept(DM->Finger->afterMatchFail, deviceKind, FromAnsi(athleteId), FromAnsi(fingerName));
}

namespace {

// The library gets null for an empty kept callback.
template <typename Proc, typename Kept>
Proc handed(const Kept& kept, Proc trampoline)
{
    return kept ? trampoline : nullptr;
}

// A setter keeps its callback and passes it on at once when the library is
// bound and exports the setter.
template <typename Proc, typename Kept>
void keepAndPassOn(Kept& kept, Kept callback, bool bound, void (*setter)(Proc), Proc trampoline)
{
    kept = std::move(callback);
    if (bound && setter)
        fingerCall([&] { setter(handed(kept, trampoline)); });
}

// Both starts show the window in the ZKFinger frame first.
template <typename Start>
void showAndStart(const DactyraEntries& entries, Start&& start)
{
    fingerCall([&] {
        CallIf(entries.ShowForm);
        CallIf(entries.SetFingerType, 1);
        start();
    });
}

}  // namespace

void TDM::SetFingerAfterMatchFail(FingerMatch callback)
{
    keepAndPassOn(Finger->afterMatchFail, std::move(callback), FingerModuleBound(), Finger->entries.SetAfterMatchFail,
                  &FingerBinding::MatchFail);
}

void TDM::SetFingerAfterMatchOK(FingerMatch callback)
{
    keepAndPassOn(Finger->afterMatchOK, std::move(callback), FingerModuleBound(), Finger->entries.SetAfterMatchOK,
                  &FingerBinding::MatchOK);
}

void TDM::SetFingerAfterWorkEnd(FingerWorkEnd callback)
{
    keepAndPassOn(Finger->afterWorkEnd, std::move(callback), FingerModuleBound(), Finger->entries.SetAfterWorkEnd,
                  &FingerBinding::WorkEnded);
}

void TDM::SetFingerAfterFormShow(FingerFormEvent callback)
{
    keepAndPassOn(Finger->afterFormShow, std::move(callback), FingerModuleBound(), Finger->entries.SetAfterFormShow,
                  &FingerBinding::FormShown);
}

void TDM::SetFingerAfterFormHide(FingerFormEvent callback)
{
    keepAndPassOn(Finger->afterFormHide, std::move(callback), FingerModuleBound(), Finger->entries.SetAfterFormHide,
                  &FingerBinding::FormHidden);
}

void TDM::LoadFingerModule()
{
    FingerBinding& binding = *Finger;
    // Bound already: nothing to do, and nothing has failed.
    if (binding.library)
        return;
    binding.library = LibraryLoader::Load(QStringLiteral("Dactyra"));
    if (!binding.library)
        return;

    DactyraEntries& entries = binding.entries;
    QLibrary* library = binding.library.get();
    QString text;
    if (!LibraryCall::Guarded([&] { DACTYRA_EXPORTS(QV_RESOLVE_ENTRY, QV_RESOLVE_ENTRY) }, text))
        DialogService::ShowMessage(kStartException + text);

    // The library's own calls are guarded too, so that no exception leaves the data module.
    const bool done = LibraryCall::Guarded(
        [&] {
            CallIf(entries.SetAfterFormHide, handed(binding.afterFormHide, &FingerBinding::FormHidden));
            CallIf(entries.SetAfterFormShow, handed(binding.afterFormShow, &FingerBinding::FormShown));
            binding.TellSession(LibrarySessionRecord());
            // A small window at the main window's lower right.
            CallIf(entries.SetPosition, MainWindowRect.left + MainWindowRect.width - 220,
                   MainWindowRect.top + MainWindowRect.height - 340, 210, 330);
            if (entries.GetDLLVersion)
                DactyraVersion = FromAnsi(entries.GetDLLVersion());
            CallIf(entries.SetAfterWorkStart, nullptr);
            CallIf(entries.SetAfterWorkEnd, handed(binding.afterWorkEnd, &FingerBinding::WorkEnded));
            CallIf(entries.SetAfterMatchOK, handed(binding.afterMatchOK, &FingerBinding::MatchOK));
            CallIf(entries.SetAfterMatchFail, handed(binding.afterMatchFail, &FingerBinding::MatchFail));
            CallIf(entries.SetAfterVerifyOK, nullptr);
            CallIf(entries.SetAfterVerifyFail, nullptr);
        },
        text);
    if (!done)
        DialogService::ShowMessage(kStartException + text);
}

void TDM::QuitFingerModule()
{
    if (!Finger->library || !Finger->entries.QuitForm)
        return;
    QString text;
    LibraryCall::Guarded([&] { Finger->entries.QuitForm(); }, text);
}

bool TDM::FingerModuleBound() const
{
    return Finger->library != nullptr;
}

void TDM::StartFingerMatch(const QString& athleteId, const QString& title)
{
    const AnsiText id(athleteId);
    const AnsiText caption(title);
    if (!Finger->library)
        LoadFingerModule();
    if (!Finger->library) {
        DialogService::ShowMessage(QStringLiteral("指纹模块未正常启动！"));
        return;
    }
    const DactyraEntries& entries = Finger->entries;
    showAndStart(entries, [&] { CallIf(entries.StartMatch, id, caption); });
}

void TDM::StartFingerTake(const QString& athleteId, const QString& title, int slot)
{
    const AnsiText id(athleteId);
    const AnsiText caption(title);
    if (!Finger->library)
        LoadFingerModule();
    if (!Finger->library) {
        DialogService::ShowMessage(QStringLiteral("指纹模块未正常启动！"));
        return;
    }
    const DactyraEntries& entries = Finger->entries;
    showAndStart(entries, [&] { CallIf(entries.StartTake, id, caption, slot); });
}
