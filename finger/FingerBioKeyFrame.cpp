/*
 * Runs one fingerprint job at a time on the reader, chosen by a mode number: 3 enrols from the
 * sensor, 5 enrols from a supplied picture, 2 and 4 compare a live finger with TemplateList.
 * Entries such as TakeFinger store the athlete and finger, then StartCapture starts the engine if
 * needed and sets Running. Engine signals return through the ZKFPEngX1 handlers, which drop events
 * while Running is false, and dispatch passes the finished template on by mode. SetWorkMode has to
 * come first, since StartCapture refuses to work until Initialised is set. Outcomes leave through
 * the Proc callbacks.
 */
#include "FingerBioKeyFrame.h"

#include "DialogService.h"
#include "FingerStyle.h"
#include "TargetFile.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

TFingerBioKey_Frame::TFingerBioKey_Frame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("myFingerBioKeyFrame"));
    createControls();
    // Has to follow createControls, which creates the engine object used here.
    CacheHandle = ZKFPEngX1->CreateFPCacheDB();
}

TFingerBioKey_Frame::~TFingerBioKey_Frame() = default;

void TFingerBioKey_Frame::createControls()
{
    resize(176, 289);
    plFinger = new QFrame(this);
    plFinger->setObjectName(QStringLiteral("plFinger"));
    plFinger->setGeometry(0, 0, 176, 289);
    CurrentStyle = QStringLiteral("psOffice2007Silver");
    FingerStyle::Apply(plFinger, CurrentStyle);

    Controls = FingerStyle::MakeFrameControls(plFinger, FingerNames(), true);
    const FingerStyle::FrameControls& c = Controls;
    lbTitle = c.lbTitle;
    Bevel7 = c.Bevel7;
    myFingerPic = c.myFingerPic;
    Label_Do = c.Label_Do;
    lbFinger = c.lbFinger;
    cmbFinger = c.cmbFinger;
    TrackBar = c.TrackBar;
    // Both are watched because in an editable combo box the typing and focus events can reach the
    // inner line edit instead of the box.
    cmbFinger->installEventFilter(this);
    cmbFinger->lineEdit()->installEventFilter(this);
    // activated fires only on a choice by the user, so the setCurrentText in SetTakeFinger does
    // not come back here.
    connect(cmbFinger, qOverload<int>(&QComboBox::activated), this, [this] { cmbFingerChange(); });

    ShowPanel_Match = FingerStyle::MakeWarningPanel(plFinger, "ShowPanel_Match", "LbWarn1_Match", "LbWarn2_Match",
                                                    "LbStop_Match", QStringLiteral("指纹验证失败，请重新采集！！"),
                                                    LbWarn1_Match, LbWarn2_Match, LbStop_Match);
    ShowPanel_Match->setGeometry(10, 70, 156, 121);
    ShowPanel_Match->hide();
    connect(LbStop_Match, &QPushButton::clicked, this, &TFingerBioKey_Frame::LbStopWarningClick);

    Warn_Timer = new QTimer(this);
    Warn_Timer->setObjectName(QStringLiteral("Warn_Timer"));
    Warn_Timer->setInterval(500);
    connect(Warn_Timer, &QTimer::timeout, this, &TFingerBioKey_Frame::Warn_TimerTimer);

    ZKFPEngX1 = new TZKFPEngX(this);
    ZKFPEngX1->setObjectName(QStringLiteral("ZKFPEngX1"));
    connect(ZKFPEngX1, &TZKFPEngX::OnImageReceived, this, &TFingerBioKey_Frame::ZKFPEngX1ImageReceived);
    connect(ZKFPEngX1, &TZKFPEngX::OnFeatureInfo, this, &TFingerBioKey_Frame::ZKFPEngX1FeatureInfo);
    connect(ZKFPEngX1, &TZKFPEngX::OnCapture, this, &TFingerBioKey_Frame::ZKFPEngX1Capture);
    connect(ZKFPEngX1, &TZKFPEngX::OnCaptureToFile, this, &TFingerBioKey_Frame::ZKFPEngX1CaptureToFile);
    connect(ZKFPEngX1, &TZKFPEngX::OnEnrollToFile, this, &TFingerBioKey_Frame::ZKFPEngX1EnrollToFile);
}

QString TFingerBioKey_Frame::ModeStyleName(int mode)
{
    return FingerStyle::ModeStyleName(mode);
}

QString TFingerBioKey_Frame::filePath(const char* name) const
{
    return QDir(FileFolder).filePath(QString::fromLatin1(name));
}

// Opens the gate that StartCapture tests. Clearing Running makes the handlers ignore engine events
// until the next StartCapture.
void TFingerBioKey_Frame::SetWorkMode(int mode)
{
    WorkMode = mode;
    Initialised = true;
    Running = false;
}

// A blank name becomes empty, and only mode 3 fills in a default: slot 0 gives the left thumb, any
// other slot the left index finger. The mode tested is the one already set, because TakeFinger
// calls this before StartCapture changes WorkMode.
void TFingerBioKey_Frame::SetTakeFinger(const QString& fingerName, int slot)
{
    FingerName = fingerName.trimmed().isEmpty() ? QString() : fingerName;
    FingerSlot = slot;
    if (WorkMode == 3) {
        if (FingerName.isEmpty())
            FingerName = slot == 0 ? QStringLiteral("左手大拇指") : QStringLiteral("左手食指");
        cmbFinger->setCurrentText(FingerName);
    }
}

void TFingerBioKey_Frame::SetFrameTitle(const QString& title)
{
    // A blank title keeps the earlier one; the label is refreshed either way.
    if (!title.trimmed().isEmpty())
        FrameTitle = title;
    lbTitle->setText(FrameTitle);
}

// A blank id leaves the previous athlete in place. The id is stored untrimmed, and
// MatchLiveTemplate trims its own copy for comparing.
void TFingerBioKey_Frame::SetAthleteID(const QString& athleteId)
{
    if (!athleteId.trimmed().isEmpty())
        AthleteID = athleteId;
}

void TFingerBioKey_Frame::TakeFinger(int, int slot, const QString& fingerName, const QString& athleteId)
{
    // Set before StartCapture, which begins the enrolment: two presses of the finger make one
    // template.
    ZKFPEngX1->EnrollCount = 2;
    SetTakeFinger(fingerName, slot);
    SetAthleteID(athleteId);
    StartCapture(10, 3);
}

void TFingerBioKey_Frame::TakeFingerFromImage(int, int slot, const QString& fingerName, const QString& athleteId,
                                              const QString& pictureBase64)
{
    // One picture is the whole input, so the enrolment must be complete after a single image.
    ZKFPEngX1->EnrollCount = 1;
    SetTakeFinger(fingerName, slot);
    SetAthleteID(athleteId);
    StartCapture(10, 5);
    // The picture goes to the engine only when the enrolment runs.
    if (!Running)
        return;
    // With this option one illegal character makes the result test false, where the default
    // decoding would skip it and yield altered bytes.
    const auto decoded = QByteArray::fromBase64Encoding(pictureBase64.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const QString path = filePath("fingerpic9.JPG");
    QImage check;
    bool written = false;
    // The bytes must load as an image before they are kept or written, so the engine is never
    // given a file that Qt could not read.
    if (decoded && !pictureBase64.trimmed().isEmpty() && check.loadFromData(*decoded)) {
        ImagePicture = *decoded;
        QString error;
        written = TTargetFile::WriteWhole(path, ImagePicture, error);
    }
    if (!written) {
        DialogService::ShowMessage(QStringLiteral("指纹图片保存出错，请重新采集！"));
        QFile::remove(path);
        // StartCapture has already begun an enrolment, so a failed picture has to end it, or the
        // frame would stay Running with nothing to wait for.
        StopCapture();
        return;
    }
    // The file must stay on disk until the enrolment ends; FinishImageTake removes it.
    ZKFPEngX1->AddImageFile(path, 360);
}

void TFingerBioKey_Frame::MatchFinger(int, const QString& athleteId, const QString&)
{
    SetAthleteID(athleteId);
    // A flag left set would make ZKFPEngX1CaptureToFile turn away the first finger of this job.
    MatchBusy = false;
    StartCapture(10, 4);
}

// The engine version counts only if the engine is not started yet; StartCapture leaves a running
// engine at the version it has.
void TFingerBioKey_Frame::VerifyFinger(int engineVersion, int, const QString& athleteId, const QString&)
{
    SetAthleteID(athleteId);
    MatchBusy = false;
    StartCapture(engineVersion, 2);
}

bool TFingerBioKey_Frame::StartEngine(int engineVersion)
{
    if (EngineStarted == 1)
        return true;
    ZKFPEngX1->SensorIndex = 0;
    // Any value but 10 selects "9". The properties are set before InitEngine so that it starts
    // with them.
    ZKFPEngX1->FPEngineVersion = engineVersion == 10 ? QStringLiteral("10") : QStringLiteral("9");
    ZKFPEngX1->VerTplFileName = filePath("FingerPrint.tpl");
    if (ZKFPEngX1->InitEngine() == 0) {
        Label_Do->setText(QStringLiteral("指纹阅读器初始化成功"));
        EngineStarted = 1;
        return true;
    }
    Label_Do->setText(QStringLiteral("指纹阅读器初始化失败"));
    EngineStarted = 0;
    return false;
}

// Common start of the four job kinds. A missing SetWorkMode or an engine that fails to start ends
// it with a message and leaves Running as it was, which is why TakeFingerFromImage checks Running
// afterwards.
void TFingerBioKey_Frame::StartCapture(int engineVersion, int mode)
{
    if (!Initialised) {
        DialogService::ShowMessage(QStringLiteral("设备未初始化！"));
        return;
    }
    if (EngineStarted == 0 && !StartEngine(engineVersion)) {
        DialogService::ShowMessage(QStringLiteral("设备未驱动！"));
        return;
    }
    if (WarningShown)
        HideWarning();
    // Has to precede ApplyModeStyle, which takes the style from WorkMode.
    WorkMode = mode;
    ApplyModeStyle();
    FingerStyle::ShowWorkStart(Controls, mode == 3, FingerSlot, FingerName);
    myFingerPic->clear();
    // Set before the engine begins, so an event raised during the Begin call is not dropped by the
    // handlers.
    Running = true;
    if (mode == 3 || mode == 5)
        ZKFPEngX1->BeginEnroll();
    else
        ZKFPEngX1->BeginCapture();
    Label_Do->setText(QStringLiteral("请放手指"));
    // Mode 5 works from a picture, so no sound asks for a finger.
    if (mode != 5)
        PlayFingerSound(QStringLiteral("Please.wav"));
}

// Ends the job without telling the host, which lets StopCapture and StopFingerWork share it.
// WorkMode must still hold the job's mode here, as it decides whether an enrolment is cancelled.
void TFingerBioKey_Frame::endRunningWork()
{
    myFingerPic->clear();
    // A capture is not cancelled in the engine: its later events find the frame stopped.
    if (WorkMode == 3 || WorkMode == 5)
        ZKFPEngX1->CancelEnroll();
    Running = false;
    if (WarningShown)
        HideWarning();
    Label_Do->clear();
    TrackBar->setValue(0);
}

// Does nothing when no job runs, so repeated calls report only once. CloseProc gets 1 when the
// engine was active and 0 when it was not; in both cases Running is already false, so a handler
// may call back into the frame.
void TFingerBioKey_Frame::StopCapture()
{
    if (!Initialised || !Running)
        return;
    if (ZKFPEngX1->Active()) {
        endRunningWork();
        if (CloseProc)
            CloseProc(1);
        return;
    }
    Label_Do->clear();
    TrackBar->setValue(0);
    Running = false;
    if (CloseProc)
        CloseProc(0);
}

void TFingerBioKey_Frame::ApplyModeStyle()
{
    CurrentStyle = ModeStyleName(WorkMode);
    FingerStyle::Apply(plFinger, CurrentStyle);
    plFinger->update();
}

void TFingerBioKey_Frame::ZKFPEngX1ImageReceived()
{
    if (Running)
        ZKFPEngX1->PrintImageAt(myFingerPic, 0, 0, myFingerPic->width(), myFingerPic->height());
}

// Quality 0 is the good case. During an enrolment EnrollIndex gives the presses left plus one: 2
// shows that one more press is needed, 1 that the template is complete. A bad quality falls
// through to the failure text in either kind of job.
void TFingerBioKey_Frame::ZKFPEngX1FeatureInfo(int quality)
{
    if (!Running)
        return;
    if (ZKFPEngX1->IsRegister() && quality == 0) {
        const int index = ZKFPEngX1->EnrollIndex();
        if (index > 1) {
            Label_Do->setText(QStringLiteral("再按") + QString::number(index - 1) + QStringLiteral("次手指!"));
            PlayFingerSound(QStringLiteral("Please.wav"));
        } else if (index == 1) {
            Label_Do->setText(QStringLiteral("已获取指纹登记模版"));
        }
        return;
    }
    Label_Do->setText(quality == 0 ? QStringLiteral("已获取指纹模版") : QStringLiteral("无法获得指纹模版"));
}

// Reports failures only; a usable template arrives through ZKFPEngX1CaptureToFile.
void TFingerBioKey_Frame::ZKFPEngX1Capture(bool actionResult)
{
    if (Running && !actionResult)
        Label_Do->setText(QStringLiteral("指纹采集失败！"));
}

void TFingerBioKey_Frame::ZKFPEngX1CaptureToFile(bool actionResult)
{
    if (!Running)
        return;
    if (!actionResult) {
        Label_Do->setText(QStringLiteral("指纹模版无效！"));
        return;
    }
    // A callback in MatchLiveTemplate may run its own event loop, and a new capture could then
    // arrive in mid-comparison. It is dropped rather than nested.
    if (MatchBusy) {
        Label_Do->setText(QStringLiteral("前续处理未完成！"));
        return;
    }
    dispatch();
}

void TFingerBioKey_Frame::ZKFPEngX1EnrollToFile(bool)
{
    if (Running)
        dispatch();
}

// Reads the template once and routes it by WorkMode; a mode outside 2 to 5 does nothing.
void TFingerBioKey_Frame::dispatch()
{
    const QByteArray templ = ZKFPEngX1->GetTemplate();
    if (WorkMode == 3)
        TakeEnrolled(templ);
    else if (WorkMode == 2 || WorkMode == 4)
        MatchLiveTemplate(templ);
    else if (WorkMode == 5)
        FinishImageTake(templ);
}

void TFingerBioKey_Frame::TakeEnrolled(const QByteArray& templ)
{
    const QString jpegPath = filePath("FingerPrint10.Jpg");
    QByteArray picture;
    QImage shown;
    // The engine delivers the picture only as a file here, so it is read back into memory. A
    // failed save or open leaves picture empty, which the check below catches.
    if (ZKFPEngX1->SaveJPG(jpegPath)) {
        QFile file(jpegPath);
        if (file.open(QIODevice::ReadOnly))
            picture = file.readAll();
    }
    // The picture is handed over from memory; it stays on disk no longer.
    QFile::remove(jpegPath);
    // Nothing is handed over unless the bytes decode as a JPEG, so a bad picture ends the job
    // without a template reaching TakeProc.
    if (picture.isEmpty() || !shown.loadFromData(picture, "JPG")) {
        DialogService::ShowMessage(QStringLiteral("指纹图片保存出错，请重新采集！"));
        StopCapture();
        return;
    }
    myFingerPic->setPixmap(QPixmap::fromImage(shown));
    Label_Do->setText(QStringLiteral("请移开手指..."));
    Label_Do->setText(QStringLiteral("指纹输入完成"));
    // Taken from the box, not from FingerName, so the name handed over is the one the user sees.
    const QString finger = cmbFinger->currentText();
    const int number = FingerNumber(finger);
    // Engine type 10: the version the enrolment ran with.
    const int result = HandOverTake(TakeProc, TemplateList, 1, AthleteID, finger, templ, picture, 1, 10);
    Label_Do->setText(FingerStyle::kIdleText);
    TrackBar->setValue(0);
    PlayFingerSound(QStringLiteral("CAMERA.wav"));
    // On success WorkProc gets control with the job still Running, so the next step is the host's.
    // A refused handover, or no WorkProc, ends the job here.
    if (result == 0 && WorkProc)
        WorkProc(1, number, finger);
    else
        StopCapture();
}

void TFingerBioKey_Frame::FinishImageTake(const QByteArray& templ)
{
    Label_Do->setText(QStringLiteral("请移开手指..."));
    Label_Do->setText(QStringLiteral("指纹输入完成"));
    // The copy keeps the bytes for TakeProc after the member is cleared; QByteArray shares its
    // data, so this is cheap.
    const QByteArray picture = ImagePicture;
    QFile::remove(filePath("fingerpic9.JPG"));
    ImagePicture.clear();
    // Without a TakeProc the result stays -1 and the list is left alone.
    int result = -1;
    if (TakeProc)
        result = TakeProc(1, AthleteID, FingerName, templ, &picture);
    // Only the entry of this athlete's finger takes the new template.
    if (result == 0 && TemplateList) {
        // The first entry with the same athlete and finger is updated in place. If there is none,
        // no entry is added.
        for (FingerTemplateEntry& entry : *TemplateList) {
            if (entry.AthleteID == AthleteID && entry.FingerName == FingerName) {
                entry.TemplateData = templ;
                entry.EngineType = 10;
                break;
            }
        }
    }
    Label_Do->setText(FingerStyle::kIdleText);
    TrackBar->setValue(0);
    // Unlike TakeEnrolled, this ends the job whatever the result, and WorkProc is not called.
    StopCapture();
}

// Compares the live template with the athlete's entries in list order until one fits. A match ends
// the job, as does a failure in mode 4; a failure in mode 2 leaves it running under a warning.
void TFingerBioKey_Frame::MatchLiveTemplate(const QByteArray& live)
{
    MatchBusy = true;
    if (WarningShown)
        HideWarning();
    Label_Do->setText(QStringLiteral("正在查找匹配的指纹..."));
    PlayFingerSound(QStringLiteral("Camera.wav"));
    TrackBar->setValue(0);
    const int count = TemplateList ? static_cast<int>(TemplateList->size()) : 0;
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
    // indicator.
    TrackBar->setMaximum(std::max(count, 1));
    bool matched = false;
    const QString athlete = AthleteID.trimmed();
    for (int i = 0; i < count && !matched; ++i) {
        // A copy: a handler may change the list.
        const FingerTemplateEntry entry = (*TemplateList)[static_cast<std::size_t>(i)];
        // The search stops at the first entry of another athlete, so this athlete's entries must
        // stand together at the front. With entries A, A, B, A and athlete A, only the first two
        // are compared.
        if (entry.AthleteID != athlete)
            break;
        // Recorded before the empty-template test, so an entry without a template can also be the
        // last one named in a mode 4 failure.
        LastAthleteID = entry.AthleteID;
        LastFingerName = entry.FingerName;
        if (!entry.TemplateData.isEmpty()) {
            bool changed = false;
            if (ZKFPEngX1->VerFinger(entry.TemplateData, live, false, changed)) {
                PlayFingerSound(QStringLiteral("Pass.wav"));
                Label_Do->setText(QStringLiteral("指纹通过"));
                if (MatchOKProc)
                    MatchOKProc(1, LastAthleteID, LastFingerName);
                Label_Do->setText(FingerStyle::kIdleText);
                matched = true;
                break;
            }
        }
        TrackBar->setValue(TrackBar->value() + 1);
        // The loop does not return to the event loop, so the progress is painted at once.
        repaint();
    }
    if (matched) {
        PlayFingerSound(QStringLiteral("CAMERA.wav"));
        Label_Do->setText(FingerStyle::kIdleText);
        TrackBar->setValue(0);
        // Cleared before StopCapture, whose CloseProc may already start another job.
        MatchBusy = false;
        StopCapture();
        return;
    }
    if (MatchFailProc) {
        // Mode 2 names the athlete asked for and no finger; mode 4 names the last entry looked at.
        if (WorkMode == 2)
            MatchFailProc(1, AthleteID, QString());
        else
            MatchFailProc(1, LastAthleteID, LastFingerName);
    }
    PlayFingerSound(WorkMode == 2 ? QStringLiteral("false.wav") : QStringLiteral("no1.wav"));
    Label_Do->setText(QStringLiteral("未找到匹配指纹"));
    MatchBusy = false;
    if (WorkMode == 4) {
        StopCapture();
        return;
    }
    // Running stays true, so in mode 2 another finger can be tried while the warning blinks.
    ShowWarning();
    Label_Do->setText(FingerStyle::kIdleText);
    TrackBar->setValue(0);
}

void TFingerBioKey_Frame::ShowWarning()
{
    ShowPanel_Match->move(10, 70);
    ShowPanel_Match->show();
    ShowPanel_Match->raise();
    LbWarn1_Match->show();
    LbWarn2_Match->show();
    LbStop_Match->show();
    ShowPanel_Match->repaint();
    WarnTickLimit = 10;
    WarnTickCount = 0;
    Warn_Timer->start();
    WarningShown = true;
}

// Touches only the warning and its sound; a running capture goes on.
void TFingerBioKey_Frame::HideWarning()
{
    StopFingerSound();
    Warn_Timer->stop();
    WarningShown = false;
    ShowPanel_Match->hide();
    LbWarn1_Match->hide();
    LbWarn2_Match->hide();
    LbStop_Match->hide();
}

void TFingerBioKey_Frame::Warn_TimerTimer()
{
    // Ends the blinking by itself: with the limit at 10 the count reaches 11 after eleven ticks
    // and the twelfth hides the panel, about 6 seconds at 500 ms each.
    if (WarnTickCount > WarnTickLimit) {
        HideWarning();
        return;
    }
    ++WarnTickCount;
    LbWarn1_Match->setVisible(!LbWarn1_Match->isVisible());
    LbWarn2_Match->setVisible(!LbWarn2_Match->isVisible());
    PlayFingerSound(QStringLiteral("no1.wav"));
}

void TFingerBioKey_Frame::LbStopWarningClick()
{
    // Hidden explicitly because StopCapture returns early when no job runs and would leave the
    // panel up.
    HideWarning();
    StopCapture();
}

void TFingerBioKey_Frame::cmbFingerChange()
{
    SetTakeFinger(cmbFinger->currentText().trimmed(), FingerSlot);
}

void TFingerBioKey_Frame::cmbFingerExit()
{
    const QString text = cmbFinger->currentText().trimmed();
    // An emptied box keeps the finger chosen before, whereas a blank passed to SetTakeFinger would
    // clear it or bring in the default.
    if (!text.isEmpty())
        SetTakeFinger(text, FingerSlot);
}

bool TFingerBioKey_Frame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmbFinger || watched == cmbFinger->lineEdit()) {
        if (event->type() == QEvent::FocusOut)
            cmbFingerExit();
        else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                cmbFingerExit();
        }
    }
    // The event is only observed; passing it on keeps the box's own focus and Enter handling
    // working.
    return QFrame::eventFilter(watched, event);
}

// Shuts the engine down as well as the job, and unlike StopCapture does not call CloseProc.
void TFingerBioKey_Frame::StopFingerWork()
{
    if (EngineStarted == 1 && Running)
        endRunningWork();
    // Also needed when no job runs, since endRunningWork is skipped then and the timer could still
    // be ticking.
    Warn_Timer->stop();
    if (ZKFPEngX1->Active()) {
        ZKFPEngX1->EndEngine();
        // Makes the next StartCapture initialise the engine again, with the version that job asks
        // for.
        EngineStarted = 0;
        TrackBar->setValue(0);
    }
    ZKFPEngX1->FreeFPCacheDB(CacheHandle);
    CacheHandle = 0;
}
