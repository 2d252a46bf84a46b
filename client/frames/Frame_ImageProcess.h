#pragma once
// TfrrmImage: the one frame through which the client takes pictures (camera
// or file), crops them and uploads, keeps or compares them. A page embeds
// one instance and hands it the host image and host panel it fills.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class CameraSource;
class QComboBox;
class QFileDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class QTemporaryDir;

// An image control that draws its bitmap fitted (aspect kept, centred).
class TImageView : public QWidget {
public:
    explicit TImageView(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetBitmap(const QImage& bitmap);
    const QImage& Bitmap() const { return bitmap; }
    // Where the bitmap is drawn, in the control's coordinates.
    QRectF PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap;
};

// The crop box: dragged inside, resized by its handles; drawn with a frame
// and handles whether focused or not.
class TSelectionBox : public QWidget {
public:
    explicit TSelectionBox(QWidget* parent = nullptr);
    void SetColor(const QColor& value);
    QColor Color() const { return color; }

    std::function<void()> OnChange;
    std::function<void()> OnDblClick;
    static constexpr int GripSize = 3;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QColor color;
    // Edges the drag moves: all four for a move, else the grabbed handle's.
    bool dragLeft = false, dragTop = false, dragRight = false, dragBottom = false;
    bool dragging = false;
    QPoint dragStart;
    QRect startGeometry;
};

class TfrrmImage : public QWidget {
    Q_OBJECT

public:
    explicit TfrrmImage(QWidget* parent = nullptr);
    ~TfrrmImage() override;

    using PhotoSavedCallback = std::function<void(const QString& athleteId, int photoType)>;
    using PictureTakenCallback = std::function<void(const QString& pictureBase64)>;
    // 0 = the faces match.
    using CompareFunction = std::function<int(const QString& athleteId, int compareId, const QString& pictureBase64)>;
    using CompareEventCallback = std::function<void(const QString& athleteId, int compareId, int failureCount)>;

    // The application events of the platform; the frame set up last gets them.
    enum class ApplicationEvent { BecameActive, WillBecomeInactive, EnteredBackground, WillBecomeForeground, WillTerminate };

    // ---- set-up -------------------------------------------------------------
    void SetupForPhoto(const QString& methodName, const QString& pathText, bool uploadToOrg, int cropWidth,
                       int cropHeight, QLabel* hostImage, QWidget* hostPanel);
    void SetupForPhotoEx(const QString& methodName, const QString& pathText, bool uploadToOrg, int cropWidth,
                         int cropHeight, bool flag, QLabel* hostImage, QWidget* hostPanel);
    void SetUploadParams(int staffType, int photoType, const QString& athleteId, int photoId, bool upload);
    void SetUploadParamsEx(int staffType, int photoType, const QString& athleteId, int photoId, bool upload,
                           bool entryFlag);
    void SetUploadGameId(int gameId);
    void SetCaptureMode(int state);
    void SetupForCompare(QLabel* hostImage, QWidget* hostPanel, bool livePreview);
    void SetOwnerWindow(WId window);

    // ---- callbacks ------------------------------------------------------------
    void SetAfterPhotoSaved(PhotoSavedCallback callback);
    void SetAfterPictureTaken(PictureTakenCallback callback);
    void SetCompareFunction(CompareFunction function);
    void SetAfterCompareAborted(CompareEventCallback callback);
    void SetAfterCompareOK(CompareEventCallback callback);
    // Called when the operator cancels a capture run before it has an outcome.
    void SetAfterCompareEnded(CompareEventCallback callback);

    // ---- queries and commands ---------------------------------------------------
    void SaveCroppedPhoto();
    void StartFaceCompare(const QString& athleteId, const QString& referenceText, int compareId, int verifyType,
                          bool autoCapture);
    void StartPreview();
    void StopPreview();
    bool IsPreviewing() const;
    bool IsCompareRunning() const;
    bool IsCameraActive();
    void ReleaseCamera();

    // The frame takes the camera over (tests give it a simulated one);
    // without one it opens the machine's default camera on first use.
    void SetCameraSource(CameraSource* source);
    // The platform's event service: switches the registered frame's camera
    // off; true for the events it reports as handled.
    static bool DispatchApplicationEvent(ApplicationEvent event);

    int State() const { return FState; }
    QString PictureBase64() const { return FPictureBase64; }
    int FailureCount() const { return FFailureCount; }
    QImage CroppedPicture() const;

    // ---- controls ------------------------------------------------------------
    QWidget* ImgLayout1 = nullptr;
    QWidget* plFunc = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnCapture = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* Text3 = nullptr;
    QPushButton* btnZoomUp = nullptr;
    QPushButton* btnZoomDown = nullptr;
    QLabel* Text1 = nullptr;
    QPushButton* btnSelectionZoomIn = nullptr;
    QPushButton* btnSelectionZoomOut = nullptr;
    QLabel* Text2 = nullptr;
    QPushButton* btnSelectionLeft = nullptr;
    QPushButton* btnSelectionRight = nullptr;
    QPushButton* btnSelectionUp = nullptr;
    QPushButton* btnSelectionDown = nullptr;
    QFileDialog* OpenDialog1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* plVideo = nullptr;
    TImageView* Image1 = nullptr;
    TImageView* Image2 = nullptr;
    TSelectionBox* Selection1 = nullptr;
    QWidget* plMatchFunc = nullptr;
    QPushButton* btnCancel1 = nullptr;
    QComboBox* cbResolutions = nullptr;
    QLabel* lbMatchResult = nullptr;
    QPushButton* btnSave1 = nullptr;
    CameraSource* CameraComponent = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void layoutControls();
    // plVideo covers the picture area and the whole picture.
    void fitVideoPanel();
    void setImage1Size(int width, int height);
    CameraSource* camera();
    void setCameraOn(bool on);
    void registerForApplicationEvents();
    void setPhotoToolsShown(bool shown);
    void setBoxButtonsEnabled(bool enabled);

    // Crop box: fitted into the picture less 10 and centred on it.
    void fitSelection();
    void centreSelection();
    void sizeSelection(int width, int height);
    void compareBoxSize();
    void saveCrop(const QImage& source);
    void finishPicture();
    QString encodeCrop();

    void btnStartClick();
    void btnCaptureClick();
    void btnImportClick();
    void importPicture(const QString& path);
    void zoomBy(double factor);
    void btnSelectionZoomClick(int step);
    void btnSelectionMoveClick(int dx, int dy);
    void Selection1Change();
    void Selection1DblClick();
    void btnSaveClick();
    void btnCancelClick();
    void cbResolutionsChange();
    void fillResolutions();
    void FrameResize();
    void Image1Resize();
    void ShowCameraFrame(const QImage& frame);

    void compareStep(const QString& pictureBase64);
    void storeComparedFace(const QString& pictureBase64);
    void RestartCapture();
    void EndCompareRun();
    void StopCompareRun(bool byCancel);

    // State (see the photo and compare modes).
    int FState = 0;
    QPointer<QWidget> FHostPanel;
    QPointer<QLabel> FHostImage;
    QString FMethodName, FPathText, FReferenceText;
    bool FExFlag = false;
    WId FOwnerWindow = 0;
    bool FUploadToOrg = false;
    bool FUpload = false;
    bool FEntryFlag = false;
    int FCropWidth = 0;
    int FCropHeight = 0;
    int FStaffType = 0;
    int FPhotoType = 0;
    int FPhotoId = 0;
    int FGameId = 0;
    QString FAthleteId;
    QString FPictureBase64;
    int FVerifyType = 0;
    int FCompareId = -1;
    int FCaptureLimit = 3;
    int FFrameCounter = 0;
    int FFrameThreshold = 8;
    int FFailureCount = 0;
    bool FMatched = false;
    bool FRunning = false;
    bool FCropping = false;
    bool FAutoCapture = false;
    bool FLivePreview = false;
    // Image1 fills the picture area (compare mode) instead of keeping its size.
    bool FImageFillsArea = false;
    // Size of Image1 when its picture came; the zoom stays within 0.5 and 2 of it.
    QSize FZoomBase;
    // A frame or a save is being handled: frames are dropped until it returns.
    bool FHandlingFrame = false;

    PhotoSavedCallback FAfterPhotoSaved;
    PictureTakenCallback FAfterPictureTaken;
    CompareFunction FCompareFunction;
    CompareEventCallback FAfterCompareAborted;
    CompareEventCallback FAfterCompareOK;
    CompareEventCallback FAfterCompareEnded;

    std::unique_ptr<QTemporaryDir> FTempFolder;
};
