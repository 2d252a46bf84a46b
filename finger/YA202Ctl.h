#pragma once
// The YA202 sensor control as its capture frame drives it, over the sensor
// layer: image and template handles, quality test and figure, calibration,
// bitmaps and template bytes through the caller's memory, 1:1 scores.

#include "FingerSensor.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <map>
#include <memory>

class TYA202Ctl : public QWidget {
    Q_OBJECT
public:
    explicit TYA202Ctl(QWidget* parent = nullptr);
    ~TYA202Ctl() override;

    bool InitializeSensor();
    void TerminateSensor();
    // One handle per press; 0 while no finger lies on the sensor.
    int CaptureImage();
    void RenderImage(int image);
    void DeleteImage(int image);
    // 2 rejects the image.
    int TestImageQuality(int image) const;
    void CalibrateSensor() { ++Calibrations; }
    // Bytes of the image as a BMP written into memory (at most size); with no
    // memory and size 0 the size needed; 0 when it does not fit.
    int SaveImageToBMPMemory(int image, unsigned char* memory, int size) const;
    int ExtractTemplate(int image);
    // 0 for bytes that are no template.
    int LoadTemplateFromMemory(const unsigned char* memory, int size);
    int MatchTemplates(int testTemplate, int sampleTemplate) const;
    int SaveTemplateToMemory(int templ, unsigned char* memory, int size) const;
    void DeleteTemplate(int templ);
    // Dispatch identifier 37: the quality figure of the latest image.
    int GetIntProperty(int dispId) const;

    int LiveImages() const { return static_cast<int>(Images.size()); }
    int LiveTemplates() const { return static_cast<int>(Templates.size()); }
    int CalibrationCount() const { return Calibrations; }

private:
    struct Image {
        QImage picture;
        bool reject = false;
        bool noTemplate = false;
    };
    std::shared_ptr<FingerSensor> Sensor;
    std::map<int, Image> Images;
    std::map<int, QByteArray> Templates;
    int NextHandle = 1;
    long long LastPress = -1;
    int PressImage = 0;
    int LatestQuality = 0;
    int Calibrations = 0;
};
