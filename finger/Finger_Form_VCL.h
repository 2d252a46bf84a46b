#pragma once
// The fingerprint window: settings from the library, the shared template
// list, the server link, the two capture frames and the enrolment, picture
// and verification flows.

#include "FingerTypes.h"

#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class TFingerBioKey_Frame;
class TFinger_Frame;
class TInterfaceFunc;
class JsonValue;

class TFingerForm : public QWidget {
    Q_OBJECT
public:
    // The older build has no function pass and keeps the identity SetAthlete gives.
    explicit TFingerForm(bool olderBuild = false, QWidget* parent = nullptr);
    ~TFingerForm() override;

    // Components
    QFrame* Panel1 = nullptr;
    QFrame* plTitle = nullptr;
    QLabel* lbTitle = nullptr;
    QPushButton* btnHide = nullptr;
    QFrame* plFingerBioKey = nullptr;
    TFingerBioKey_Frame* myFingerBioKeyFrame = nullptr;
    QFrame* plFinger = nullptr;
    TFinger_Frame* myFingerFrame = nullptr;

    // State
    QString ServerHost;
    int ServerPort = 6818;
    QString OrgID;
    QString UserID;
    QString StaffID;
    QString FunctionPass;
    QString AthleteID;
    QString TitleText;
    int FingerType = 1;
    QString ServerErrorText;
    FingerTemplateList TemplateList;
    std::unique_ptr<TInterfaceFunc> RestClient;
    std::function<void()> FormShowProc, FormHideProc;
    std::function<void(int)> WorkEndProc;
    FingerMatchHandler MatchOKProc, MatchFailProc;
    std::function<void()> ClosedProc;
    // The host has given its identity; no request leaves before.
    bool IdentitySet = false;

    // Window operations of the exports
    void SetTitleText(const QString& text);
    void HideWindow();
    void SetWindowPosition(int left, int top, int width, int height);
    void SetOrgServer(const QString& orgId, const QString& host, int port);
    void SetServer(const QString& host, int port);
    void SetUser(const QString& userId, const QString& staffId, const QString& functionPass);
    void SelectFingerFrame(int type);
    void AssignAthlete(const QString& athleteId, const QString& title);
    void BeginFingerTake(const QString& athleteId, const QString& title, int slot);
    void StartFingerTakeByImage(const QString& athleteId, const QString& title, const QString& fingerName,
                                const QString& picture);
    void VerifyAthleteFinger(const QString& athleteId, const QString& title);

    // The frames' callbacks
    int UploadFingerTake(int device, const QString& athleteId, const QString& fingerName, const QByteArray& templ,
                         const QByteArray* picture);
    void FrameWorkEnded(int first, int number, const QString& fingerName);
    void FrameCloseRequested(int);
    void BeginFingerMatch(const QString& fingerName);

    // The reply's rows read into the template list; the engine version and the names.
    static void ReadTemplateRows(const JsonValue* rows, FingerTemplateList& list, int& engineVersion, QString& names,
                                 bool olderBuild);
    QString FileFolder() const { return Files.path(); }

    // The window the frames' callbacks go to.
    static TFingerForm* Current();
    static void MakeCurrent(TFingerForm* form);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void FormCreate();
    void FormClose();
    void applyStaffRule();
    // Kind 9, mode 2; nothing when the call failed (ServerErrorText holds why).
    const JsonValue* CallFingerServer(const QString& method, const JsonValue& json, const QString& bodyExtra,
                                      bool& refusedByServer);
    JsonValue requestHead() const;

    bool OlderBuild = false;
    bool Closing = false;
    QTemporaryDir Files;
};
