#pragma once
// The capture frame of the YA202 sensor: timer-driven polling by quality,
// search (mode 0), verify (1), match (2) and take (3).

#include "FingerStyle.h"
#include "FingerTypes.h"
#include "YA202Ctl.h"

#include <QFrame>
#include <QTimer>

#include <vector>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class TFinger_Frame : public QFrame {
    Q_OBJECT
public:
    explicit TFinger_Frame(QWidget* parent = nullptr);
    ~TFinger_Frame() override;

    void SetTemplateList(FingerTemplateList* list) { TemplateList = list; }
    void SetWorkProc(FingerWorkHandler proc) { WorkProc = std::move(proc); }
    void SetCloseProc(FingerCloseHandler proc) { CloseProc = std::move(proc); }
    void SetTakeProc(FingerTakeHandler proc) { TakeProc = std::move(proc); }
    void SetMatchOKProc(FingerMatchHandler proc) { MatchOKProc = std::move(proc); }
    void SetMatchFailProc(FingerMatchHandler proc) { MatchFailProc = std::move(proc); }
    void SetWorkMode(int mode);
    void SetAthleteID(const QString& athleteId);
    void SetTakeFinger(const QString& name, int slot);
    void SetFrameTitle(const QString& title);
    void MatchFinger(int flag, const QString& athleteId, const QString& fingerName);
    void StartCapture(int mode);
    void StopCapture(bool clearPicture);
    void ApplyModeStyle(int mode);
    // The window's close: the sensor and the timers stop.
    void StopFingerWork();

    static int FingerQualityPercent(int quality);
    // Search passes above the threshold, verify and match at it or above.
    bool ScorePasses(int score) const { return WorkMode == 0 ? score > MatchThreshold : score >= MatchThreshold; }

    // Components
    QFrame* plFinger = nullptr;
    QLabel* lbTitle = nullptr;
    QFrame* Bevel7 = nullptr;
    QLabel* myFingerPic = nullptr;
    QLabel* Label_Do = nullptr;
    QLabel* lbFinger = nullptr;
    QComboBox* cmbFinger = nullptr;
    QPushButton* btnStopFinger = nullptr;
    TYA202Ctl* YA202 = nullptr;
    QProgressBar* TrackBar = nullptr;
    QProgressBar* AdvProgress1 = nullptr;
    QFrame* ShowPanel_Search = nullptr;
    QFrame* ShowPanel_Verify = nullptr;
    QFrame* ShowPanel_Match = nullptr;
    QLabel *LbWarn1_Search = nullptr, *LbWarn1_Verify = nullptr, *LbWarn1_Match = nullptr;
    QLabel *LbWarn2_Search = nullptr, *LbWarn2_Verify = nullptr, *LbWarn2_Match = nullptr;
    QPushButton *LbStop_Search = nullptr, *LbStop_Verify = nullptr, *LbStop_Match = nullptr;
    QTimer *Search_Timer = nullptr, *Verify_Timer = nullptr, *Match_Timer = nullptr, *Take_Timer = nullptr;
    QTimer* Warn_Timer = nullptr;

    // State
    int WorkMode = 0;
    bool Initialised = false;
    bool Running = false;
    bool SensorStarted = false;
    // True from the start, so that a finger already on the sensor at the
    // first tick becomes the current image.
    bool WaitingForFinger = true;
    int RejectCount = 0;
    int CurrentImage = 0;
    int SampleTemplate = 0;
    QString AthleteID;
    QString FingerName;
    int FingerSlot = 1;
    QString FrameTitle = QStringLiteral("采集指纹");
    QString MatchedFingerName;
    QString LastAthleteID, LastFingerName;
    bool RepeatSearch = true;
    int VerifyFirst = 0, VerifyCount = 0;
    int QualityThreshold = 30;
    int MatchThreshold = 650;
    std::vector<unsigned char> WorkBuffer = std::vector<unsigned char>(102400);
    FingerTemplateList* TemplateList = nullptr;
    FingerWorkHandler WorkProc;
    FingerCloseHandler CloseProc;
    FingerTakeHandler TakeProc;
    FingerMatchHandler MatchOKProc, MatchFailProc;

    QString StyleName() const { return CurrentStyle; }

    void CaptureTick();
    void Warn_TimerTimer();
    void LbStopWarningClick();

private:
    void createControls();
    QTimer* modeTimer(int mode) const;
    QFrame* modePanel(int mode) const;
    void ShowWarning();
    void hideWarningPanel();
    bool showBitmap(int image);
    void matchingScan(int templ);
    void take(int templ);
    void finishScan(bool passed);
    // The rest of a tick runs after a pause without freezing the window.
    void after(int ms, std::function<void()> step);

    QString CurrentStyle;
    FingerStyle::FrameControls Controls;
    bool TickBusy = false;
};
