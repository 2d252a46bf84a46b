#pragma once
// The capture frame of the ZKFinger engine: verification (mode 2),
// enrolment by two presses (3), the confirming match after a stored
// enrolment (4) and the enrolment from a picture (5).

#include "FingerStyle.h"
#include "FingerTypes.h"
#include "ZKFPEngX.h"

#include <QFrame>
#include <QTimer>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class TFingerBioKey_Frame : public QFrame {
    Q_OBJECT
public:
    explicit TFingerBioKey_Frame(QWidget* parent = nullptr);
    ~TFingerBioKey_Frame() override;

    // Where the engine's files go: the window's private folder.
    void SetFileFolder(const QString& folder) { FileFolder = folder; }

    void SetTemplateList(FingerTemplateList* list) { TemplateList = list; }
    void SetWorkProc(FingerWorkHandler proc) { WorkProc = std::move(proc); }
    void SetCloseProc(FingerCloseHandler proc) { CloseProc = std::move(proc); }
    void SetTakeProc(FingerTakeHandler proc) { TakeProc = std::move(proc); }
    void SetMatchOKProc(FingerMatchHandler proc) { MatchOKProc = std::move(proc); }
    void SetMatchFailProc(FingerMatchHandler proc) { MatchFailProc = std::move(proc); }
    void SetWorkMode(int mode);
    void SetTakeFinger(const QString& fingerName, int slot);
    void SetFrameTitle(const QString& title);
    void SetAthleteID(const QString& athleteId);
    void TakeFinger(int flag, int slot, const QString& fingerName, const QString& athleteId);
    void TakeFingerFromImage(int flag, int slot, const QString& fingerName, const QString& athleteId,
                             const QString& pictureBase64);
    void MatchFinger(int flag, const QString& athleteId, const QString& fingerName);
    void VerifyFinger(int engineVersion, int flag, const QString& athleteId, const QString& text);
    bool IsWorking() const { return Running; }
    void StopFingerWork();

    // Components
    QFrame* plFinger = nullptr;
    QLabel* lbTitle = nullptr;
    QFrame* Bevel7 = nullptr;
    QLabel* myFingerPic = nullptr;
    QLabel* Label_Do = nullptr;
    QLabel* lbFinger = nullptr;
    QComboBox* cmbFinger = nullptr;
    QProgressBar* TrackBar = nullptr;
    QFrame* ShowPanel_Match = nullptr;
    QLabel* LbWarn1_Match = nullptr;
    QLabel* LbWarn2_Match = nullptr;
    QPushButton* LbStop_Match = nullptr;
    QTimer* Warn_Timer = nullptr;
    TZKFPEngX* ZKFPEngX1 = nullptr;

    // State
    int EngineStarted = 0;
    bool Initialised = false;
    bool Running = false;
    bool WarningShown = false;
    bool MatchBusy = false;
    FingerTemplateList* TemplateList = nullptr;
    QString FingerName;
    QString FrameTitle = QStringLiteral("采集指纹");
    int FingerSlot = 1;
    QString AthleteID;
    int WorkMode = 0;
    int WarnTickLimit = 0;
    int WarnTickCount = 0;
    QString LastAthleteID, LastFingerName;
    int CacheHandle = 0;
    FingerWorkHandler WorkProc;
    FingerCloseHandler CloseProc;
    FingerTakeHandler TakeProc;
    FingerMatchHandler MatchOKProc, MatchFailProc;

    // The style name of a work mode (mode mod 5), as the panel shows it.
    static QString ModeStyleName(int mode);
    QString StyleName() const { return CurrentStyle; }

    void StartCapture(int engineVersion, int mode);
    bool StartEngine(int engineVersion);
    void StopCapture();
    void ApplyModeStyle();
    void ShowWarning();
    void HideWarning();

    // Handlers
    void ZKFPEngX1ImageReceived();
    void ZKFPEngX1FeatureInfo(int quality);
    void ZKFPEngX1Capture(bool actionResult);
    void ZKFPEngX1CaptureToFile(bool actionResult);
    void ZKFPEngX1EnrollToFile(bool actionResult);
    void Warn_TimerTimer();
    void LbStopWarningClick();
    void cmbFingerChange();
    void cmbFingerExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void dispatch();
    // The stop of a running work, without the close request.
    void endRunningWork();
    void TakeEnrolled(const QByteArray& templ);
    void FinishImageTake(const QByteArray& templ);
    void MatchLiveTemplate(const QByteArray& live);
    QString filePath(const char* name) const;

    QString FileFolder;
    QString CurrentStyle;
    FingerStyle::FrameControls Controls;
    QByteArray ImagePicture;  // the decoded picture of an enrolment from a picture
};
