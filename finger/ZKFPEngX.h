#pragma once
// The ZKFinger engine control as the capture frame drives it, over the
// sensor layer: enrolment by presses, capture, the live picture, JPEG
// pictures, a picture file as a press, and 1:1 template comparison. Its
// events are signals on the user-interface thread.

#include "FingerSensor.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QLabel;

class TZKFPEngX : public QObject {
    Q_OBJECT
public:
    explicit TZKFPEngX(QObject* parent = nullptr);
    ~TZKFPEngX() override;

    int SensorIndex = 0;
    QString FPEngineVersion = QStringLiteral("10");
    QString VerTplFileName;
    int EnrollCount = 2;
    // Kept as the engine's settings; 10 means the pass score of 650.
    int Threshold = 10;
    int OneToOneThreshold = 10;

    int InitEngine();
    void EndEngine();
    bool Active() const { return ActiveFlag; }
    int CreateFPCacheDB();
    void FreeFPCacheDB(int handle);
    void BeginEnroll();
    void CancelEnroll();
    void BeginCapture();
    bool IsRegister() const { return Registering; }
    int EnrollIndex() const { return Index; }
    QByteArray GetTemplate() const { return LastTemplate; }
    bool SaveJPG(const QString& path) const;
    void PrintImageAt(QLabel* target, int x, int y, int width, int height) const;
    void AddImageFile(const QString& path, int dpi);
    bool VerFinger(const QByteArray& regTemplate, const QByteArray& verTemplate, bool doLearning,
                   bool& regFeatureChanged) const;

    // Poll interval of the sensor; tests make it short.
    static void SetPollInterval(int ms);
    // Live template caches, for tests that look for leaks.
    int LiveCaches() const { return Caches; }
    int EngineStarts() const { return Starts; }
    int EngineEnds() const { return Ends; }

signals:
    void OnImageReceived();
    void OnFeatureInfo(int quality);
    void OnCapture(bool actionResult);
    void OnCaptureToFile(bool actionResult);
    void OnEnrollToFile(bool actionResult);

private:
    void poll();
    void press(const FingerPress& press);
    int engineVersionNumber() const;

    std::shared_ptr<FingerSensor> Sensor;
    QTimer PollTimer;
    bool ActiveFlag = false;
    bool Registering = false;
    bool Capturing = false;
    int Index = 0;
    QByteArray FirstTemplate;
    QByteArray LastTemplate;
    QImage Picture;
    long long LastPress = 0;
    int Caches = 0;
    int NextCache = 1;
    int Starts = 0;
    int Ends = 0;
};
