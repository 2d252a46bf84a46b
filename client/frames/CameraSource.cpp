#include "CameraSource.h"

#include "DeploySettings.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QCoreApplication>
#include <QDir>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMutexLocker>
#include <QTimer>
#include <QVideoSink>

CameraSource* CameraSource::CreateDefault(QObject* parent)
{
    if (!QMediaDevices::videoInputs().isEmpty())
        return new QtCameraSource(parent);
    return new SimulatedCamera(parent);
}

CameraSource* CameraSource::CreateFromSettings(QObject* parent)
{
    const QString pictures = DeploySettings::Value(QStringLiteral("Camera"), QStringLiteral("SimulatedPictures"));
    if (pictures.isEmpty() || !QMediaDevices::videoInputs().isEmpty())
        return nullptr;
    auto* camera = new SimulatedCamera(parent);
    camera->SetSettings({{640, 480, 25}});
    for (const QString& file : pictures.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        camera->AddPictureFile(QDir(QCoreApplication::applicationDirPath()).filePath(file.trimmed()));
    camera->SetReplayInterval(200);
    return camera;
}

QtCameraSource::QtCameraSource(QObject* parent) : CameraSource(parent)
{
    camera = new QCamera(QMediaDevices::defaultVideoInput(), this);
    session = new QMediaCaptureSession(this);
    sink = new QVideoSink(this);
    session->setCamera(camera);
    session->setVideoSink(sink);
    connect(sink, &QVideoSink::videoFrameChanged, this, &QtCameraSource::takeFrame, Qt::DirectConnection);
}

QtCameraSource::~QtCameraSource()
{
    // No frame may reach a half-destroyed object.
    disconnect(sink, nullptr, this, nullptr);
    camera->stop();
}

QList<CameraSetting> QtCameraSource::Settings() const
{
    QList<CameraSetting> list;
    for (const QCameraFormat& format : camera->cameraDevice().videoFormats())
        list.append({format.resolution().width(), format.resolution().height(), format.maxFrameRate()});
    return list;
}

void QtCameraSource::ApplySetting(int index)
{
    const QList<QCameraFormat> formats = camera->cameraDevice().videoFormats();
    if (index >= 0 && index < formats.size())
        camera->setCameraFormat(formats[index]);
}

void QtCameraSource::SetActive(bool on)
{
    if (on)
        camera->start();
    else
        camera->stop();
}

bool QtCameraSource::IsActive() const
{
    return camera->isActive();
}

void QtCameraSource::takeFrame(const QVideoFrame& frame)
{
    QMutexLocker lock(&pendingLock);
    pendingFrame = frame;
    if (deliveryQueued)
        return;
    deliveryQueued = true;
    QMetaObject::invokeMethod(this, &QtCameraSource::deliverPending, Qt::QueuedConnection);
}

void QtCameraSource::deliverPending()
{
    QVideoFrame frame;
    {
        QMutexLocker lock(&pendingLock);
        frame = pendingFrame;
        pendingFrame = QVideoFrame();
        deliveryQueued = false;
    }
    if (!frame.isValid() || !camera->isActive())
        return;
    const QImage picture = frame.toImage();
    if (!picture.isNull())
        emit FrameReady(picture);
}

SimulatedCamera::SimulatedCamera(QObject* parent) : CameraSource(parent)
{
    replayTimer = new QTimer(this);
    connect(replayTimer, &QTimer::timeout, this, &SimulatedCamera::DeliverFrame);
}

void SimulatedCamera::ApplySetting(int index)
{
    if (index >= 0 && index < settings.size())
        appliedSetting = index;
}

void SimulatedCamera::SetActive(bool on)
{
    active = on;
    if (on && replayTimer->interval() > 0)
        replayTimer->start();
    else
        replayTimer->stop();
}

void SimulatedCamera::SetPictures(const QList<QImage>& list)
{
    pictures = list;
    nextPicture = 0;
}

bool SimulatedCamera::AddPictureFile(const QString& path)
{
    const QImage picture(path);
    if (picture.isNull())
        return false;
    pictures.append(picture);
    return true;
}

void SimulatedCamera::SetReplayInterval(int milliseconds)
{
    replayTimer->setInterval(qMax(0, milliseconds));
    SetActive(active);
}

bool SimulatedCamera::DeliverFrame()
{
    if (!active || pictures.isEmpty())
        return false;
    const QImage picture = pictures[nextPicture];
    nextPicture = (nextPicture + 1) % pictures.size();
    emit FrameReady(picture);
    return true;
}
