#pragma once
// The camera behind a small interface of ours: the machine's camera through
// Qt Multimedia, or a simulated camera that replays pictures (tests, and
// machines without a camera). Frames always arrive on the user-interface
// thread, one at a time.

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVideoFrame>

class QCamera;
class QMediaCaptureSession;
class QTimer;
class QVideoSink;

// One capture setting the camera offers.
struct CameraSetting {
    int width = 0;
    int height = 0;
    double frameRate = 0;
};

class CameraSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QList<CameraSetting> Settings() const = 0;
    // Index into Settings(); ignored when out of range.
    virtual void ApplySetting(int index) = 0;
    virtual void SetActive(bool on) = 0;
    virtual bool IsActive() const = 0;

    // The machine's default camera, or a simulated one without pictures when
    // the machine has none.
    static CameraSource* CreateDefault(QObject* parent);
    // On a machine without a camera, the pictures the settings name
    // ([Camera] SimulatedPictures, "|"-separated, beside the program)
    // replayed as a camera; nothing otherwise.
    static CameraSource* CreateFromSettings(QObject* parent);

signals:
    void FrameReady(const QImage& frame);
};

class QtCameraSource : public CameraSource {
    Q_OBJECT

public:
    explicit QtCameraSource(QObject* parent = nullptr);
    ~QtCameraSource() override;

    QList<CameraSetting> Settings() const override;
    void ApplySetting(int index) override;
    void SetActive(bool on) override;
    bool IsActive() const override;

private:
    // Called on whatever thread the sink reports on; keeps only the newest
    // frame, so a busy user-interface thread drops frames instead of queueing them.
    void takeFrame(const QVideoFrame& frame);
    void deliverPending();

    QCamera* camera = nullptr;
    QMediaCaptureSession* session = nullptr;
    QVideoSink* sink = nullptr;
    QMutex pendingLock;
    QVideoFrame pendingFrame;
    bool deliveryQueued = false;
};

class SimulatedCamera : public CameraSource {
    Q_OBJECT

public:
    explicit SimulatedCamera(QObject* parent = nullptr);

    QList<CameraSetting> Settings() const override { return settings; }
    void ApplySetting(int index) override;
    void SetActive(bool on) override;
    bool IsActive() const override { return active; }

    void SetSettings(const QList<CameraSetting>& list) { settings = list; }
    void SetPictures(const QList<QImage>& pictures);
    // False when the file is not a picture.
    bool AddPictureFile(const QString& path);
    // Milliseconds between replayed frames while on; 0 = only DeliverFrame().
    void SetReplayInterval(int milliseconds);

    // Hands the next picture (cycling) over while the camera is on; false
    // when off or without pictures.
    bool DeliverFrame();
    int AppliedSetting() const { return appliedSetting; }

private:
    QList<CameraSetting> settings;
    QList<QImage> pictures;
    int nextPicture = 0;
    int appliedSetting = -1;
    bool active = false;
    QTimer* replayTimer = nullptr;
};
