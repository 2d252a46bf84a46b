#pragma once
// TFrmMainForm: created once at start-up, lives until the program ends and is
// never shown. It holds the libraries Whorlex, Verdance and Admittor and the
// medical record print component, keeps the main window's rectangle for their
// windows, and runs the calling sequences the main window and the athlete
// page share.

#include "LoginRecord.h"
#include "MedicalRecordPrint.h"
#include "Plugin_Exports.h"

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class TFrmMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TFrmMainForm(QWidget* parent = nullptr);
    ~TFrmMainForm() override;

    void SetHostWindowRect(int left, int top, int width, int height);

    // Each loads its library once; a call for a loaded slot changes nothing.
    void LoadFingerPlugin();
    void LoadSchoolPlugin();
    void LoadEnrollPlugin();
    // Empties the school slot at once; the library itself is unloaded from
    // the event loop once no call into it is running.
    void ReleaseSchoolPlugin();
    // Binds the medical record print component to the third slot once.
    void MarkPluginHandleLoaded();

    bool FingerPluginLoaded() const { return Finger.library != nullptr; }
    bool SchoolPluginLoaded() const { return School.library != nullptr; }
    bool EnrollPluginLoaded() const { return Enroll.library != nullptr; }
    int MedicalPrintHandle() const { return MedicalPrintSlot; }
    const MedicalPrintEntries& MedicalEntries() const { return MedicalPrint; }
    const WhorlexEntries& FingerEntries() const { return Finger.entries; }
    const VerdanceEntries& SchoolEntries() const { return School.entries; }
    const AdmittorEntries& EnrollEntries() const { return Enroll.entries; }

    // The loaded plug-ins are told the session as their calls tell it
    // (the data module's telling at a login, change of role or logout).
    void TellPluginsSession(const LoginRecord& session);

    // Handed to the libraries; they reach the host through FrmMainForm.
    static void OnPluginFormShown();
    static void OnPluginFormHidden();
    static void OnPluginFormClosed();
    // Admittor's close: its window closing must not unload Verdance.
    static void OnEnrollFormClosed();

    // A fingerprint picture (Base64) becomes an enrolled template of the
    // athlete; the outcome arrives through the page's callbacks. False when
    // nothing was started (the reason has been shown, except a missing picture).
    bool TakeFingerFromImage(const QString& athleteId, const QString& title, const QString& fingerName,
                             const QString& picture, WhorlexWorkEndProc workEnd, WhorlexMatchProc matchOk,
                             WhorlexMatchProc matchFail);

    // The athlete page's classified statistics for the page's school.
    void ShowAthleteStatisticsQuery(const QString& heading, const QString& schoolId, const QString& schoolName);

    // Who opens the fitness results: the main window's function button, its
    // school function, or the athlete page for one athlete.
    enum class FitnessCaller { MainFunction, SchoolFunction, AthletePage };
    void ShowFitnessResults(FitnessCaller caller, const QString& queryAddon, const QString& athleteId = QString(),
                            bool contextFlag = false);
    // The athlete page's condition for its listed athletes; empty for none.
    static QString FitnessQueryAddon(const QStringList& athleteIds);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    template <class Entries>
    struct Slot {
        std::unique_ptr<QLibrary> library;
        Entries entries;
    };

    // Counts the host's own calls into Verdance, so that a close reported
    // from inside one (a nested event loop) cannot unload it underneath.
    class SchoolCall {
    public:
        explicit SchoolCall(TFrmMainForm* host);
        ~SchoolCall();
        SchoolCall(const SchoolCall&) = delete;
        SchoolCall& operator=(const SchoolCall&) = delete;

    private:
        TFrmMainForm* Host;
    };

    void UnloadReleasedLibraries();
    void ScheduleUnload();

    Slot<WhorlexEntries> Finger;
    Slot<VerdanceEntries> School;
    Slot<AdmittorEntries> Enroll;
    int MedicalPrintSlot = 0;
    MedicalPrintEntries MedicalPrint;
    int SchoolCallDepth = 0;
    std::vector<std::unique_ptr<QLibrary>> ReleasedLibraries;
};

extern TFrmMainForm* FrmMainForm;
