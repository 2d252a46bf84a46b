#pragma once
// The library's state for the whole process: the settings the exports store
// while no window exists, the host's callbacks, and the one window. Each
// build's export module owns one and turns its boundary texts into QStrings.

#include "FingerTypes.h"
#include "Finger_Form_VCL.h"

#include <QPointer>
#include <QString>

#include <functional>

class FingerLibrary {
public:
    // olderBuild: Whorlex (no stored organisation, staff id or function pass).
    FingerLibrary(bool olderBuild, const QString& version);

    // Settings
    int Left = 200, Top = 100, Width = 190, Height = 320;
    QString OrgID = QStringLiteral("111");
    QString ServerHost;
    int ServerPort = 6818;
    QString UserID = QStringLiteral("Anonymous");
    QString StaffID, FunctionPass;
    QString LocalIP = QStringLiteral("127.0.0.1");
    const QString Version;
    std::function<void()> FormShow, FormHide;
    std::function<void(int)> WorkEnd;
    FingerMatchHandler MatchOK, MatchFail;
    void* WorkStartValue = nullptr;
    void* VerifyOKValue = nullptr;
    void* VerifyFailValue = nullptr;
    // The host set its identity (SetOrgServer and SetUser).
    bool OrgSet = false, UserSet = false;

    TFingerForm* Window() const { return Form.data(); }

    void CreateForm();
    void ShowForm();
    void CloseForm();
    void QuitForm();
    void ShowString(const QString& text);
    void SetPosition(int left, int top, int width, int height);
    void SetOrgServer(const QString& orgId, const QString& host, int port);
    void SetServer(const QString& host, int port);
    void SetUser(const QString& userId, const QString& staffId, const QString& functionPass);
    void SetUserID(const QString& userId);
    void SetFingerType(int type);
    void SetAthlete(const QString& athleteId, const QString& title);
    void SetAthleteIdentity(const QString& athleteId, const QString& title, const QString& staffId,
                            const QString& orgId);
    void StartTake(const QString& athleteId, const QString& title, int slot);
    void StartMatch(const QString& athleteId, const QString& title);
    void StartTakeByImage(const QString& athleteId, const QString& title, const QString& fingerName,
                          const QString& picture);
    void SetFormShow(std::function<void()> proc);
    void SetFormHide(std::function<void()> proc);
    void SetWorkEnd(std::function<void(int)> proc);
    void SetMatchOK(FingerMatchHandler proc);
    void SetMatchFail(FingerMatchHandler proc);

    // The window's closed notification.
    void ForgetFingerWindow() { Form.clear(); }

private:
    TFingerForm* makeWindow();
    void applyIdentity(TFingerForm* form) const;

    const bool OlderBuild;
    QPointer<TFingerForm> Form;
};

// Runs an export's body; nothing thrown inside leaves the library.
template <class Body>
void FingerExport(Body&& body) noexcept
{
    try {
        body();
    } catch (...) {
    }
}

// Loads the fonts the library's labels name ("黑体").
void SubstituteFingerFonts();
