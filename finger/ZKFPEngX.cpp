#include "ZKFPEngX.h"

#include "FingerSettings.h"
#include "FingerTemplate.h"
#include "TargetFile.h"

#include <QBuffer>
#include <QLabel>
#include <QPixmap>

namespace {

int& pollInterval()
{
    static int ms = 40;
    return ms;
}

}  // namespace

TZKFPEngX::TZKFPEngX(QObject* parent) : QObject(parent)
{
    connect(&PollTimer, &QTimer::timeout, this, &TZKFPEngX::poll);
}

TZKFPEngX::~TZKFPEngX()
{
    if (Sensor)
        Sensor->Close();
}

void TZKFPEngX::SetPollInterval(int ms)
{
    pollInterval() = std::max(1, ms);
}

int TZKFPEngX::InitEngine()
{
    Sensor = FingerSettings::MakeSensor();
    if (!Sensor || !Sensor->Open()) {
        Sensor.reset();
        return -1;
    }
    ActiveFlag = true;
    ++Starts;
    return 0;
}

void TZKFPEngX::EndEngine()
{
    PollTimer.stop();
    if (Sensor)
        Sensor->Close();
    Sensor.reset();
    if (ActiveFlag)
        ++Ends;
    ActiveFlag = false;
    Registering = Capturing = false;
}

int TZKFPEngX::CreateFPCacheDB()
{
    ++Caches;
    return NextCache++;
}

void TZKFPEngX::FreeFPCacheDB(int handle)
{
    if (handle > 0 && Caches > 0)
        --Caches;
}

int TZKFPEngX::engineVersionNumber() const
{
    return FPEngineVersion == QLatin1String("10") ? 10 : 9;
}

void TZKFPEngX::BeginEnroll()
{
    if (!ActiveFlag)
        return;
    Registering = true;
    Capturing = false;
    Index = std::max(1, EnrollCount);
    FirstTemplate.clear();
    LastTemplate.clear();
    LastPress = Sensor->PressNumber();
    Sensor->SetWaiting(true);
    PollTimer.start(pollInterval());
}

void TZKFPEngX::CancelEnroll()
{
    Registering = false;
    if (!Capturing) {
        PollTimer.stop();
        if (Sensor)
            Sensor->SetWaiting(false);
    }
}

void TZKFPEngX::BeginCapture()
{
    if (!ActiveFlag)
        return;
    Registering = false;
    Capturing = true;
    LastPress = Sensor->PressNumber();
    Sensor->SetWaiting(true);
    PollTimer.start(pollInterval());
}

void TZKFPEngX::poll()
{
    if (!Sensor || (!Registering && !Capturing))
        return;
    const FingerPress* lying = Sensor->Poll();
    // A press counts once, however long it lies.
    if (!lying || Sensor->PressNumber() == LastPress)
        return;
    LastPress = Sensor->PressNumber();
    press(*lying);
}

void TZKFPEngX::press(const FingerPress& press)
{
    Picture = press.image;
    emit OnImageReceived();
    if (press.captureFail) {
        if (Capturing) {
            emit OnCapture(false);
            emit OnCaptureToFile(false);
        } else {
            emit OnFeatureInfo(2);
        }
        return;
    }
    const QByteArray live = press.noTemplate ? QByteArray() : FingerTemplate::Make(press.image, engineVersionNumber());
    if (!Registering) {
        if (live.isEmpty()) {
            emit OnFeatureInfo(1);
            emit OnCaptureToFile(false);
            return;
        }
        LastTemplate = live;
        emit OnFeatureInfo(0);
        emit OnCapture(true);
        emit OnCaptureToFile(true);
        return;
    }
    // An enrolment takes presses that match each other; one that does not
    // counts as a press without usable features.
    if (live.isEmpty() ||
        (!FirstTemplate.isEmpty() && FingerTemplate::Compare(FirstTemplate, live) < FingerTemplate::PassScore)) {
        emit OnFeatureInfo(1);
        return;
    }
    if (FirstTemplate.isEmpty())
        FirstTemplate = live;
    emit OnFeatureInfo(0);
    if (--Index > 0)
        return;
    Registering = false;
    LastTemplate = FirstTemplate;
    if (!Capturing) {
        PollTimer.stop();
        Sensor->SetWaiting(false);
    }
    emit OnEnrollToFile(true);
}

bool TZKFPEngX::SaveJPG(const QString& path) const
{
    if (Picture.isNull())
        return false;
    QByteArray jpeg;
    QBuffer encoded(&jpeg);
    if (!encoded.open(QIODevice::WriteOnly) || !Picture.save(&encoded, "JPG", 90))
        return false;
    QString error;
    return TTargetFile::WriteWhole(path, jpeg, error);
}

void TZKFPEngX::PrintImageAt(QLabel* target, int x, int y, int width, int height) const
{
    if (!target || Picture.isNull())
        return;
    target->setPixmap(QPixmap::fromImage(Picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void TZKFPEngX::AddImageFile(const QString& path, int dpi)
{
    FingerPress given;
    given.image = QImage(path);
    if (!ActiveFlag || !Registering || given.image.isNull())
        return;
    // The picture arrives as a press does: as an event after this call.
    QTimer::singleShot(0, this, [this, given] {
        if (Registering)
            press(given);
    });
}

bool TZKFPEngX::VerFinger(const QByteArray& regTemplate, const QByteArray& verTemplate, bool doLearning,
                          bool& regFeatureChanged) const
{
    regFeatureChanged = false;
    return FingerTemplate::Compare(regTemplate, verTemplate) >= FingerTemplate::PassScore;
}
