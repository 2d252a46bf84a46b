// The fingerprint library binding: kept callbacks, loading, placement at the
// main window's lower right, and the match and enrolment starts.
#include "DataModule.h"
#include "DataModule_Bindings.h"

#include "CodePage.h"
#include "DialogService.h"
#include "LibraryLoader.h"

namespace {

// Opens both messages of LoadFingerModule; the exception's own text is appended.
const QString kStartException = QStringLiteral("通用指纹采集模块启动异常！\r因为：");

// Calls outside the binding steps: only an exception's message is shown.
template <typename Call>
void fingerCall(Call&& call)
{
    QString text;
    // An exception without a text is swallowed silently.
    if (!LibraryCall::Guarded(call, text) && !text.isEmpty())
        DialogService::ShowMessage(text);
}

}  // namespace

// Each trampoline copies the kept callback first: a callback may replace itself.
void TDM::FingerBinding::FormShown()
{
    // The library calls these functions through plain pointers that carry no object, so they reach
    // the kept callbacks through the global DM and do nothing while there is none.
    if (!DM)
        return;
    const FingerFormEvent callback = DM->Finger->afterFormShow;
    if (callback)
        callback();
}

void TDM::FingerBinding::FormHidden()
{
    if (!DM)
        return;
    const FingerFormEvent callback = DM->Finger->afterFormHide;
    if (callback)
        callback();
}

void TDM::FingerBinding::WorkEnded(int result)
{
    if (!DM)
        return;
    const FingerWorkEnd callback = DM->Finger->afterWorkEnd;
    if (callback)
        callback(result);
}

// Both texts are converted from the library's ANSI strings before the callback runs, so the
// callback receives QStrings and never the library's pointers.
void TDM::FingerBinding::MatchOK(int deviceKind, const char* athleteId, const char* fingerName)
{
    if (!DM)
        return;
    const FingerMatch callback = DM->Finger->afterMatchOK;
    if (callback)
        callback(deviceKind, FromAnsi(athleteId), FromAnsi(fingerName));
}

void TDM::FingerBinding::MatchFail(int deviceKind, const char* athleteId, const char* fingerName)
{
    if (!DM)
        return;
    const FingerMatch callback = DM->Finger->afterMatchFail;
    if (callback)
        callback(deviceKind, FromAnsi(athleteId), FromAnsi(fingerName));
}

namespace {

// The library gets null for an empty kept callback.
template <typename Proc, typename Kept>
Proc handed(const Kept& kept, Proc trampoline)
{
    // The library is only ever given the static trampoline, which looks up the kept callback at
    // the time of the call. Null for an empty one clears the library's handler.
    return kept ? trampoline : nullptr;
}

// A setter passes its callback on at once when the library is bound and exports it.
template <typename Proc, typename Kept>
void passOn(bool bound, void (*setter)(Proc), const Kept& kept, Proc trampoline)
{
    // Nothing is lost when the library is not bound yet: the callback is already kept, and
    // LoadFingerModule hands it over after loading.
    if (bound && setter)
        fingerCall([&] { setter(handed(kept, trampoline)); });
}

}  // namespace

// The callback is stored before it is passed on, because handed() looks at the kept member to
// choose between the trampoline and null. The four setters below follow the same order.
void TDM::SetFingerAfterMatchFail(FingerMatch callback)
{
    Finger->afterMatchFail = std::move(callback);
    passOn(FingerModuleBound(), Finger->entries.SetAfterMatchFail, Finger->afterMatchFail, &FingerBinding::MatchFail);
}

void TDM::SetFingerAfterMatchOK(FingerMatch callback)
{
    Finger->afterMatchOK = std::move(callback);
    passOn(FingerModuleBound(), Finger->entries.SetAfterMatchOK, Finger->afterMatchOK, &FingerBinding::MatchOK);
}

void TDM::SetFingerAfterWorkEnd(FingerWorkEnd callback)
{
    Finger->afterWorkEnd = std::move(callback);
    passOn(FingerModuleBound(), Finger->entries.SetAfterWorkEnd, Finger->afterWorkEnd, &FingerBinding::WorkEnded);
}

void TDM::SetFingerAfterFormShow(FingerFormEvent callback)
{
    Finger->afterFormShow = std::move(callback);
    passOn(FingerModuleBound(), Finger->entries.SetAfterFormShow, Finger->afterFormShow, &FingerBinding::FormShown);
}

void TDM::SetFingerAfterFormHide(FingerFormEvent callback)
{
    Finger->afterFormHide = std::move(callback);
    passOn(FingerModuleBound(), Finger->entries.SetAfterFormHide, Finger->afterFormHide, &FingerBinding::FormHidden);
}

// Loads the library, resolves its entries and then passes on everything set so far: callbacks,
// login, server and window position. The login values are read only here, so a later change of
// Login does not reach the library through this method. For a main window at 0,0 of 1920 x 1080
// the position is 1700,740 with a size of 210 x 330, which leaves 10 pixels free at the right and
// at the bottom.
void TDM::LoadFingerModule()
{
    FingerBinding& binding = *Finger;
    // Bound already: nothing to do, and nothing has failed.
    if (binding.library)
        return;
    binding.library = LibraryLoader::Load(QStringLiteral("Dactyra"));
    // No message is shown here; the start methods test the library again and report it themselves.
    if (!binding.library)
        return;

    DactyraEntries& entries = binding.entries;
    QLibrary* library = binding.library.get();
    QString text;
    // The macro works on the locals entries and library. An exception here is shown but does not
    // end the binding: the library stays loaded, and the steps below use whichever entries are
    // set.
    if (!LibraryCall::Guarded([&] { DACTYRA_EXPORTS(QV_RESOLVE_ENTRY, QV_RESOLVE_ENTRY) }, text))
        DialogService::ShowMessage(kStartException + text);

    // The library's own calls are guarded too, so that no exception leaves the data module.
    const bool done = LibraryCall::Guarded(
        [&] {
            // Each entry is tested on its own, so one that is null costs only its own step. An
            // exception, however, skips all the steps after it.
            if (entries.SetAfterFormHide)
                entries.SetAfterFormHide(handed(binding.afterFormHide, &FingerBinding::FormHidden));
            if (entries.SetAfterFormShow)
                entries.SetAfterFormShow(handed(binding.afterFormShow, &FingerBinding::FormShown));
            if (entries.SetUser)
                entries.SetUser(AnsiText(Login.userid), AnsiText(Login.staffid), AnsiText(Login.functionpass));
            if (entries.SetOrgServer)
                entries.SetOrgServer(AnsiText(Login.orgid), AnsiText(Login.serverip), Login.serverport);
            // A small window at the main window's lower right.
            if (entries.SetPosition)
                entries.SetPosition(MainWindowRect.left + MainWindowRect.width - 220,
                                    MainWindowRect.top + MainWindowRect.height - 340, 210, 330);
            if (entries.GetDLLVersion)
                DactyraVersion = FromAnsi(entries.GetDLLVersion());
            // The client has no callback for the start of work or for the verify results, so the
            // library gets null for these three.
            if (entries.SetAfterWorkStart)
                entries.SetAfterWorkStart(nullptr);
            if (entries.SetAfterWorkEnd)
                entries.SetAfterWorkEnd(handed(binding.afterWorkEnd, &FingerBinding::WorkEnded));
            if (entries.SetAfterMatchOK)
                entries.SetAfterMatchOK(handed(binding.afterMatchOK, &FingerBinding::MatchOK));
            if (entries.SetAfterMatchFail)
                entries.SetAfterMatchFail(handed(binding.afterMatchFail, &FingerBinding::MatchFail));
            if (entries.SetAfterVerifyOK)
                entries.SetAfterVerifyOK(nullptr);
            if (entries.SetAfterVerifyFail)
                entries.SetAfterVerifyFail(nullptr);
        },
        text);
    // The library stays bound even now, so a later call returns at once and does not repeat the
    // skipped steps.
    if (!done)
        DialogService::ShowMessage(kStartException + text);
}

// Only the form is ended. The library and its entries stay bound, so a later start shows the form
// again without loading. What QuitForm throws is dropped without a message.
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
    // Named locals keep the converted texts alive until the guarded call below has ended.
    const AnsiText id(athleteId);
    const AnsiText caption(title);
    // The library is loaded on first use. The second test catches a load that failed, and the next
    // start tries again.
    if (!Finger->library)
        LoadFingerModule();
    if (!Finger->library) {
        DialogService::ShowMessage(QStringLiteral("指纹模块未正常启动！"));
        return;
    }
    const DactyraEntries& entries = Finger->entries;
    // The form is shown before the match is started. All three steps share one guard, so if
    // showing the form throws, no match is started.
    fingerCall([&] {
        if (entries.ShowForm)
            entries.ShowForm();
        if (entries.SetFingerType)
            entries.SetFingerType(1);
        if (entries.StartMatch)
            entries.StartMatch(id, caption);
    });
}

// Runs like StartFingerMatch, but starts an enrolment and hands slot to the library unchanged,
// without a range check.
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
    fingerCall([&] {
        if (entries.ShowForm)
            entries.ShowForm();
        if (entries.SetFingerType)
            entries.SetFingerType(1);
        if (entries.StartTake)
            entries.StartTake(id, caption, slot);
    });
}
