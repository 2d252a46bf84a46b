#pragma once
// TfrrmImage: the one frame through which the client takes pictures (camera
// or file), crops them and uploads, keeps or compares them.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

class TfrrmImage : public QWidget {
    Q_OBJECT

public:
    explicit TfrrmImage(QWidget* parent = nullptr);

    using PictureTakenCallback = std::function<void(const QString& pictureBase64)>;

    void SetupForPhoto(const QString& methodName, const QString& pathText, bool uploadToOrg, int cropWidth,
                       int cropHeight, QLabel* hostImage, QWidget* hostPanel);
    void SetCaptureMode(int state);
    void SetAfterPictureTaken(PictureTakenCallback callback);
};
