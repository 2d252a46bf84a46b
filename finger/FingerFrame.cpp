#include "FingerFrame.h"

#include "DialogService.h"
#include "FingerStyle.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

TFinger_Frame::TFinger_Frame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("myFingerFrame"));
    createControls();
}

TFinger_Frame::~TFinger_Frame() = default;

void TFinger_Frame::createControls()
{
    resize(176, 289);
    plFinger = new QFrame(this);
    plFinger->setObjectName(QStringLiteral("plFinger"));
    plFinger->setGeometry(0, 0, 176, 289);
    CurrentStyle = QStringLiteral("psOffice2003Olive");
    FingerStyle::Apply(plFinger, CurrentStyle);
    Controls = FingerStyle::MakeFrameControls(plFinger, FingerNames().mid(0, 10), false);
    const FingerStyle::FrameControls& c = Controls;
    lbTitle = c.lbTitle;
    Bevel7 = c.Bevel7;
    myFingerPic = c.myFingerPic;
    Label_Do = c.Label_Do;
    lbFinger = c.lbFinger;
    cmbFinger = c.cmbFinger;
    TrackBar = c.TrackBar;
    connect(cmbFinger, qOverload<int>(&QComboBox::activated), this,
            [this] { SetTakeFinger(cmbFinger->currentText().trimmed(), FingerSlot); });
    btnStopFinger = new QPushButton(QStringLiteral("停止"), plFinger);
    btnStopFinger->setObjectName(QStringLiteral("btnStopFinger"));
    btnStopFinger->setGeometry(60, 262, 60, 24);
    btnStopFinger->hide();
    connect(btnStopFinger, &QPushButton::clicked, this, [this] { StopCapture(true); });
    YA202 = new TYA202Ctl(plFinger);
    YA202->setObjectName(QStringLiteral("YA202"));
    YA202->setGeometry(150, 250, 20, 20);
    YA202->hide();
    TrackBar->hide();
    AdvProgress1 = new QProgressBar(plFinger);
    AdvProgress1->setObjectName(QStringLiteral("AdvProgress1"));
    AdvProgress1->hide();

    ShowPanel_Search = FingerStyle::MakeWarningPanel(plFinger, "ShowPanel_Search", "LbWarn1_Search", "LbWarn2_Search",
                                                     "LbStop_Search", QStringLiteral("该指纹未登记，请核查！！"),
                                                     LbWarn1_Search, LbWarn2_Search, LbStop_Search);
    LbWarn1_Search->hide();
    LbWarn2_Search->hide();
    ShowPanel_Verify = FingerStyle::MakeWarningPanel(plFinger, "ShowPanel_Verify", "LbWarn1_Verify", "LbWarn2_Verify",
                                                     "LbStop_Verify", QStringLiteral("指纹验证失败，该指纹未登记！"),
                                                     LbWarn1_Verify, LbWarn2_Verify, LbStop_Verify);
    ShowPanel_Match = FingerStyle::MakeWarningPanel(plFinger, "ShowPanel_Match", "LbWarn1_Match", "LbWarn2_Match",
                                                    "LbStop_Match", QStringLiteral("指纹验证失败，请重新采集！！"),
                                                    LbWarn1_Match, LbWarn2_Match, LbStop_Match);
    for (QFrame* panel : {ShowPanel_Search, ShowPanel_Verify, ShowPanel_Match})
        panel->hide();
    for (QPushButton* stop : {LbStop_Search, LbStop_Verify, LbStop_Match})
        connect(stop, &QPushButton::clicked, this, &TFinger_Frame::LbStopWarningClick);

    auto makeTimer = [this](const char* name, int ms) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(name));
        timer->setInterval(ms);
        return timer;
    };
    Search_Timer = makeTimer("Search_Timer", 300);
    Verify_Timer = makeTimer("Verify_Timer", 300);
    Match_Timer = makeTimer("Match_Timer", 300);
    Take_Timer = makeTimer("Take_Timer", 300);
    Warn_Timer = makeTimer("Warn_Timer", 500);
    for (QTimer* timer : {Search_Timer, Verify_Timer, Match_Timer, Take_Timer})
        connect(timer, &QTimer::timeout, this, &TFinger_Frame::CaptureTick);
    connect(Warn_Timer, &QTimer::timeout, this, &TFinger_Frame::Warn_TimerTimer);
}

int TFinger_Frame::FingerQualityPercent(int q)
{
    if (q < 4)
        return 100;
    if (q <= 20)
        return (20 - q) * 10 / 16 + 90;
    if (q <= 40)
        return (40 - q) * 10 / 20 + 80;
    if (q <= 100)
        return (100 - q) * 20 / 60 + 60;
    if (q <= 200)
        return (200 - q) * 20 / 100 + 40;
    if (q <= 2000)
        return (2000 - q) * 40 / 1800;
    return 0;
}

QTimer* TFinger_Frame::modeTimer(int mode) const
{
    switch (mode) {
    case 0: return Search_Timer;
    case 1: return Verify_Timer;
    case 2: return Match_Timer;
    case 3: return Take_Timer;
    default: return nullptr;
    }
}

QFrame* TFinger_Frame::modePanel(int mode) const
{
    switch (mode) {
    case 0: return ShowPanel_Search;
    case 1: return ShowPanel_Verify;
    case 2: return ShowPanel_Match;
    default: return nullptr;
    }
}

void TFinger_Frame::SetWorkMode(int mode)
{
    WorkMode = mode;
    // Nothing else marks the device ready; without this no capture could start.
    Initialised = true;
}

void TFinger_Frame::SetAthleteID(const QString& athleteId)
{
    if (!athleteId.trimmed().isEmpty())
        AthleteID = athleteId;
}

void TFinger_Frame::SetTakeFinger(const QString& name, int slot)
{
    if (!name.trimmed().isEmpty()) {
        FingerName = name;
        FingerSlot = slot;
    } else {
        FingerName.clear();
    }
    if (WorkMode == 3) {
        if (FingerName.isEmpty())
            FingerName = FingerSlot == 0 ? QStringLiteral("左手大拇指") : QStringLiteral("左手食指");
        cmbFinger->setCurrentText(FingerName);
    } else if (WorkMode == 2) {
        lbTitle->setText(FingerName);
    }
}

void TFinger_Frame::SetFrameTitle(const QString& title)
{
    if (!title.trimmed().isEmpty())
        FrameTitle = title;
    lbTitle->setText(FrameTitle);
}

void TFinger_Frame::MatchFinger(int, const QString& athleteId, const QString& fingerName)
{
    SetAthleteID(athleteId);
    SetTakeFinger(fingerName, FingerSlot);
    StartCapture(2);
}

void TFinger_Frame::ApplyModeStyle(int mode)
{
    CurrentStyle = FingerStyle::ModeStyleName(mode);
    FingerStyle::Apply(plFinger, CurrentStyle);
    plFinger->update();
}

void TFinger_Frame::StartCapture(int mode)
{
    if (!Initialised) {
        DialogService::ShowMessage(QStringLiteral("设备未初始化！"));
        return;
    }
    WorkMode = mode;
    ApplyModeStyle(mode);
    FingerStyle::ShowWorkStart(Controls, mode == 3, FingerSlot, FingerName);
    if (Running)
        return;
    if (!YA202->InitializeSensor()) {
        Label_Do->setText(QStringLiteral("指纹阅读器错误!!"));
        return;
    }
    SensorStarted = true;
    if (QTimer* timer = modeTimer(mode))
        timer->start();
    Running = true;
    PlayFingerSound(QStringLiteral("Please.wav"));
}

void TFinger_Frame::StopCapture(bool clearPicture)
{
    if (!Initialised)
        return;
    if (!Running || !SensorStarted) {
        Label_Do->clear();
        TrackBar->setValue(0);
        SensorStarted = false;
        return;
    }
    YA202->TerminateSensor();
    Running = false;
    SensorStarted = false;
    if (QTimer* timer = modeTimer(WorkMode))
        timer->stop();
    // The shown image is not needed after the capture.
    YA202->DeleteImage(CurrentImage);
    CurrentImage = 0;
    WaitingForFinger = true;
    if (clearPicture)
        myFingerPic->clear();
    Label_Do->clear();
    TrackBar->setValue(0);
}

void TFinger_Frame::StopFingerWork()
{
    Warn_Timer->stop();
    if (SampleTemplate > 0)
        YA202->DeleteTemplate(SampleTemplate);
    SampleTemplate = 0;
    StopCapture(false);
    for (QTimer* timer : {Search_Timer, Verify_Timer, Match_Timer, Take_Timer})
        timer->stop();
}

void TFinger_Frame::after(int ms, std::function<void()> step)
{
    TickBusy = true;
    QTimer::singleShot(ms, this, [this, step = std::move(step)] {
        TickBusy = false;
        step();
    });
}

bool TFinger_Frame::showBitmap(int image)
{
    const int capacity = static_cast<int>(WorkBuffer.size());
    const int n = YA202->SaveImageToBMPMemory(image, WorkBuffer.data(), capacity);
    if (n <= 0)
        return false;
    QPixmap pixmap;
    if (!pixmap.loadFromData(WorkBuffer.data(), static_cast<uint>(n), "BMP"))
        return false;
    myFingerPic->setPixmap(pixmap);
    return true;
}

void TFinger_Frame::CaptureTick()
{
    if (!Running || TickBusy)
        return;
    const int image = YA202->CaptureImage();
    if (image == 0) {
        Label_Do->setText(WorkMode == 3 ? QStringLiteral("请放手指...") : QStringLiteral("请按手指..."));
        WaitingForFinger = true;
        myFingerPic->clear();
        return;
    }
    if (WaitingForFinger) {
        if (CurrentImage != image)
            YA202->DeleteImage(CurrentImage);
        CurrentImage = image;
        YA202->RenderImage(image);
    }
    if (YA202->TestImageQuality(image) == 2) {
        ++RejectCount;
        if (RejectCount == 3) {
            Label_Do->setText(QStringLiteral("采集中 ..."));
            YA202->CalibrateSensor();
        }
        if (RejectCount == 15)
            RejectCount = 0;
        return;
    }
    // A bitmap larger than the buffer is not shown; the tick goes on.
    showBitmap(CurrentImage);
    TrackBar->setValue(FingerQualityPercent(YA202->GetIntProperty(37)));
    if (TrackBar->value() < QualityThreshold) {
        Label_Do->setText(QStringLiteral("请稳住手指..."));
        return;
    }
    WaitingForFinger = false;
    if (QTimer* timer = modeTimer(WorkMode))
        timer->stop();
    Label_Do->setText(QStringLiteral("请移开手指..."));
    const int templ = YA202->ExtractTemplate(CurrentImage);
    if (WorkMode == 3)
        take(templ);
    else
        matchingScan(templ);
}

void TFinger_Frame::matchingScan(int templ)
{
    if (templ == 0) {
        Label_Do->setText(QStringLiteral("错误"));
        return;
    }
    Label_Do->setText(QStringLiteral("正在查找匹配的指纹..."));
    PlayFingerSound(QStringLiteral("Camera.wav"));
    const int count = TemplateList ? static_cast<int>(TemplateList->size()) : 0;
    TrackBar->setValue(0);
    TrackBar->setMaximum(std::max(count, 1));
    int first = 0, last = count;
    if (WorkMode == 1) {
        first = std::max(0, VerifyFirst);
        last = std::min(count, VerifyFirst + VerifyCount);
    }
    bool passed = false;
    const QString athlete = AthleteID.trimmed();
    for (int i = first; i < last; ++i) {
        const FingerTemplateEntry& entry = (*TemplateList)[static_cast<std::size_t>(i)];
        if (WorkMode != 0) {
            if (entry.AthleteID != athlete)
                break;
            LastAthleteID = entry.AthleteID;
            LastFingerName = entry.FingerName;
        }
        if (SampleTemplate > 0)
            YA202->DeleteTemplate(SampleTemplate);
        SampleTemplate = 0;
        if (entry.TemplateData.isEmpty())
            continue;
        // A stored template larger than the buffer cannot be one of ours.
        if (entry.TemplateData.size() > static_cast<qsizetype>(WorkBuffer.size())) {
            TrackBar->setValue(TrackBar->value() + 1);
            continue;
        }
        std::memcpy(WorkBuffer.data(), entry.TemplateData.constData(), static_cast<std::size_t>(entry.TemplateData.size()));
        SampleTemplate = YA202->LoadTemplateFromMemory(WorkBuffer.data(), static_cast<int>(entry.TemplateData.size()));
        const int score = YA202->MatchTemplates(templ, SampleTemplate);
        if (ScorePasses(score)) {
            PlayFingerSound(QStringLiteral("Pass.wav"));
            Label_Do->setText(QStringLiteral("指纹通过"));
            MatchedFingerName = entry.FingerName;
            if (WorkMode == 0)
                LastAthleteID = entry.AthleteID;
            else if (WorkMode == 2 && MatchOKProc)
                MatchOKProc(0, LastAthleteID, LastFingerName);
            YA202->DeleteTemplate(SampleTemplate);
            SampleTemplate = 0;
            passed = true;
            break;
        }
        TrackBar->setValue(TrackBar->value() + 1);
        repaint();
    }
    if (SampleTemplate > 0)
        YA202->DeleteTemplate(SampleTemplate);
    SampleTemplate = 0;
    YA202->DeleteTemplate(templ);
    if (!passed) {
        finishScan(false);
        return;
    }
    if (WorkMode == 0) {
        after(50, [this] {
            Label_Do->setText(FingerStyle::kIdleText);
            finishScan(true);
        });
    } else {
        Label_Do->setText(FingerStyle::kIdleText);
        after(100, [this] { finishScan(true); });
    }
}

void TFinger_Frame::finishScan(bool passed)
{
    const int count = TemplateList ? static_cast<int>(TemplateList->size()) : 0;
    if (passed) {
        if (WorkMode != 1)
            PlayFingerSound(QStringLiteral("CAMERA.wav"));
    } else {
        PlayFingerSound(QStringLiteral("false.wav"));
        Label_Do->setText(QStringLiteral("未找到匹配指纹"));
        if (WorkMode == 0) {
            LastAthleteID.clear();
        } else if (WorkMode == 1) {
            MatchedFingerName.clear();
            LastAthleteID = AthleteID;
        } else if (WorkMode == 2 && MatchFailProc) {
            if (count == 1)
                MatchFailProc(0, LastAthleteID, LastFingerName);
            else
                MatchFailProc(0, AthleteID, QString());
        }
        ShowWarning();
    }
    Label_Do->setText(FingerStyle::kIdleText);
    TrackBar->setValue(0);
    if (passed || WorkMode == 0) {
        StopCapture(false);
        if (WorkMode == 0 && RepeatSearch)
            StartCapture(0);
    }
}

void TFinger_Frame::take(int templ)
{
    if (templ == 0) {
        Label_Do->setText(QStringLiteral("错误"));
        after(500, [this] {
            if (Running)
                Take_Timer->start();
        });
        return;
    }
    QByteArray picture;
    const int capacity = static_cast<int>(WorkBuffer.size());
    const int n = YA202->SaveImageToBMPMemory(CurrentImage, WorkBuffer.data(), capacity);
    QImage bitmap;
    if (n > 0 && bitmap.loadFromData(WorkBuffer.data(), n, "BMP")) {
        myFingerPic->setPixmap(QPixmap::fromImage(bitmap));
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        if (!bitmap.save(&buffer, "JPG", 60))
            picture.clear();
    }
    const int size = picture.isEmpty() ? 0 : YA202->SaveTemplateToMemory(templ, WorkBuffer.data(), capacity);
    if (picture.isEmpty() || size <= 0) {
        YA202->DeleteTemplate(templ);
        DialogService::ShowMessage(QStringLiteral("指纹图片保存出错，请重新采集！"));
        StopCapture(false);
        return;
    }
    const QByteArray templateBytes(reinterpret_cast<const char*>(WorkBuffer.data()), size);
    YA202->DeleteTemplate(templ);
    Label_Do->setText(QStringLiteral("指纹输入完成"));
    LastAthleteID = AthleteID;
    const QString finger = cmbFinger->currentText();
    // Engine type 0: no ZK engine made it.
    const int result = HandOverTake(TakeProc, TemplateList, 0, AthleteID, finger, templateBytes, picture, 0, 0);
    Label_Do->setText(FingerStyle::kIdleText);
    TrackBar->setValue(0);
    PlayFingerSound(QStringLiteral("CAMERA.wav"));
    YA202->DeleteImage(CurrentImage);
    CurrentImage = 0;
    WaitingForFinger = true;
    if (result == 0 && WorkProc)
        WorkProc(1, FingerSlot, finger);
    else
        StopCapture(false);
}

void TFinger_Frame::ShowWarning()
{
    if (QFrame* panel = modePanel(WorkMode)) {
        panel->move(10, 70);
        panel->show();
        panel->raise();
        panel->findChild<QPushButton*>()->show();
        panel->repaint();
    }
    Warn_Timer->start();
}

void TFinger_Frame::Warn_TimerTimer()
{
    QLabel* first = WorkMode == 0 ? LbWarn1_Search : WorkMode == 1 ? LbWarn1_Verify : LbWarn1_Match;
    QLabel* second = WorkMode == 0 ? LbWarn2_Search : WorkMode == 1 ? LbWarn2_Verify : LbWarn2_Match;
    first->setVisible(!first->isVisible());
    second->setVisible(!second->isVisible());
    PlayFingerSound(QStringLiteral("no1.wav"));
}

void TFinger_Frame::hideWarningPanel()
{
    if (QFrame* panel = modePanel(WorkMode))
        panel->hide();
}

void TFinger_Frame::LbStopWarningClick()
{
    StopFingerSound();
    Warn_Timer->stop();
    if (WorkMode == 3)
        return;
    hideWarningPanel();
    if (WorkMode == 1 || WorkMode == 2)
        StopCapture(true);
}
