// Compare mode of the photo frame: the camera runs in the frame, captured
// faces go to the host's compare function, with retries up to a limit.
#include "Frame_ImageProcess.h"

#include "CameraSource.h"
#include "DataModule.h"
#include "Json.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

void TfrrmImage::SetCompareFunction(CompareFunction function)
{
    FCompareFunction = std::move(function);
}

void TfrrmImage::SetAfterCompareAborted(CompareEventCallback callback)
{
    FAfterCompareAborted = std::move(callback);
}

void TfrrmImage::SetAfterCompareOK(CompareEventCallback callback)
{
    FAfterCompareOK = std::move(callback);
}

void TfrrmImage::SetAfterCompareEnded(CompareEventCallback callback)
{
    FAfterCompareEnded = std::move(callback);
}

void TfrrmImage::SetupForCompare(QLabel* hostImage, QWidget* hostPanel, bool livePreview)
{
    FLivePreview = livePreview;
    setCameraOn(false);
    fillResolutions();
    registerForApplicationEvents();

    btnImport->hide();
    btnStart->hide();
    btnCapture->hide();
    setPhotoToolsShown(false);
    setBoxButtonsEnabled(false);
    plFunc->hide();
    plMatchFunc->show();
    FImageFillsArea = true;
    layoutControls();
    Image1->SetBitmap(QImage());
    Image2->SetBitmap(QImage());
    FZoomBase = QSize();

    FUploadToOrg = true;
    FHostPanel = hostPanel;
    FHostImage = hostImage;
    Image2->hide();
    FCropping = false;
    btnSave->setEnabled(false);
    btnSave1->setEnabled(false);
    lbMatchResult->clear();

    Selection1->hide();
    sizeSelection(200, 200);
    fitSelection();
    centreSelection();
    Selection1->SetColor(QColor::fromRgba(0xFFFFD700));

    FUpload = false;
    FState = -1;
    FCompareId = -1;
    if (FHostPanel)
        FHostPanel->hide();
    if (FHostImage)
        FHostImage->setPixmap(QPixmap());
    FRunning = false;
}

void TfrrmImage::fillResolutions()
{
    const QList<CameraSetting> settings = camera()->Settings();
    const QSignalBlocker quiet(cbResolutions);
    cbResolutions->clear();
    auto text = [](double number) { return QString::number(number); };
    for (const CameraSetting& s : settings)
        cbResolutions->addItem(text(s.width) + QStringLiteral(" x ") + text(s.height) + QStringLiteral(" x ") +
                               text(s.frameRate));
    // Preferred settings in order; the texts are compared as shown.
    const struct {
        const char *width, *height, *rate;
    } preferred[] = {{"800", "600", "30"}, {"800", "600", "20"}, {"640", "480", "30"}, {"640", "480", "20"}};
    int chosen = settings.isEmpty() ? -1 : 0;
    for (const auto& p : preferred) {
        const auto match = std::find_if(settings.cbegin(), settings.cend(), [&](const CameraSetting& s) {
            return text(s.width) == QLatin1String(p.width) && text(s.height) == QLatin1String(p.height) &&
                   text(s.frameRate) == QLatin1String(p.rate);
        });
        if (match != settings.cend()) {
            chosen = int(match - settings.cbegin());
            break;
        }
    }
    cbResolutions->setCurrentIndex(chosen);
    // The chosen entry is applied at once, as a user's choice would be.
    cbResolutionsChange();
}

void TfrrmImage::cbResolutionsChange()
{
    CameraSource* source = camera();
    const bool wasOn = source->IsActive();
    if (wasOn)
        source->SetActive(false);
    const int index = cbResolutions->currentIndex();
    if (!source->Settings().isEmpty() && index >= 0)
        source->ApplySetting(index);
    if (wasOn)
        source->SetActive(true);
}

void TfrrmImage::StartFaceCompare(const QString& athleteId, const QString& referenceText, int compareId,
                                  int verifyType, bool autoCapture)
{
    if (FState != 1 && FState != 9 && FState != -1)
        return;
    FState = 1;
    FVerifyType = verifyType;
    FAthleteId = athleteId;
    FReferenceText = referenceText;
    FCompareId = compareId;
    if (FHostPanel && FHostPanel->isHidden())
        FHostPanel->show();
    Image2->hide();
    FAutoCapture = autoCapture;
    FFrameCounter = 4;
    lbMatchResult->clear();
    FMatched = false;
    FFailureCount = 0;
    FRunning = true;
    if (!IsCameraActive()) {
        cbResolutionsChange();
        setCameraOn(true);
    }
    FCropping = false;
    compareBoxSize();
}

// The box leaves room around the face: 160 across, 80 (120 without a
// picture to measure) down.
void TfrrmImage::compareBoxSize()
{
    const QImage& bitmap = Image1->Bitmap();
    const int W = Image1->width(), H = Image1->height();
    int width = W - 160;
    int height = H - 120;
    if (FAutoCapture && !bitmap.isNull() && W > 0 && H > 0) {
        const double m = std::max(double(bitmap.width()) / W, double(bitmap.height()) / H);
        if (m > 0) {
            const double across = bitmap.width() / m;
            const double down = bitmap.height() / m;
            width = int(across > 160 ? across - 160 : across);
            height = int(down > 80 ? down - 80 : down);
        }
    }
    Selection1->hide();
    sizeSelection(width, height);
    fitSelection();
    centreSelection();
    Selection1->show();
    Selection1->raise();
}

void TfrrmImage::Image1Resize()
{
    if (FState != 1)
        return;
    const bool autoCapture = FAutoCapture;
    FAutoCapture = true;
    compareBoxSize();
    FAutoCapture = autoCapture;
}

void TfrrmImage::compareStep(const QString& pictureBase64)
{
    if (!FCompareFunction) {
        ++FFailureCount;
        if (FFailureCount < FCaptureLimit) {
            lbMatchResult->setText(QStringLiteral("比对失败"));
            if (DM)
                DM->PlaySoundFile(QStringLiteral("no1.wav"));
            RestartCapture();
        } else {
            // Ended first, so the failure stays readable.
            EndCompareRun();
            lbMatchResult->setText(QStringLiteral("比对失败"));
        }
        return;
    }
    EndCompareRun();
    const int result = FCompareFunction(FAthleteId, FCompareId, pictureBase64);
    if (result == 0) {
        FMatched = true;
        if (FVerifyType == 38)
            storeComparedFace(pictureBase64);
        return;
    }
    ++FFailureCount;
    lbMatchResult->setText(QStringLiteral("比对失败"));
    if (FFailureCount < FCaptureLimit)
        RestartCapture();
    else if (FVerifyType == 38)
        storeComparedFace(pictureBase64);
}

void TfrrmImage::storeComparedFace(const QString& pictureBase64)
{
    if (!DM)
        return;
    JsonValue request = JsonValue::object();
    request.add("orgid", DM->Login.orgid);
    request.add("athleteid", FAthleteId);
    request.add("userid", DM->Login.userid);
    request.add("mstaffid", DM->Login.staffid);
    request.add("functitle", "photoupload");
    request.add("phototype", "92");
    request.add("functionpass", DM->Login.functionpass);
    // The reply is not examined: the comparison's outcome stands either way.
    DM->CallOrgWithData(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request, pictureBase64,
                        false);
}

void TfrrmImage::RestartCapture()
{
    if (FHostPanel && FHostPanel->isHidden())
        FHostPanel->show();
    FState = 1;
    Selection1->show();
    Selection1->raise();
    btnSave1->setEnabled(false);
    FCropping = false;
    FRunning = true;
    if (!IsCameraActive())
        setCameraOn(true);
}

void TfrrmImage::EndCompareRun()
{
    StopCompareRun(false);
}

void TfrrmImage::StopCompareRun(bool byCancel)
{
    lbMatchResult->clear();
    if (FLivePreview && !FHostImage && !byCancel) {
        FRunning = false;
        btnSave1->setEnabled(false);
        Selection1->hide();
        FState = 9;
        return;
    }
    if (FHostPanel)
        FHostPanel->hide();
    FRunning = false;
    btnSave1->setEnabled(false);
    FState = FLivePreview ? 9 : -1;
}

void TfrrmImage::StartPreview()
{
    if (!FLivePreview)
        return;
    if (FHostImage) {
        FState = 9;
        FHostImage->show();
        setCameraOn(true);
        return;
    }
    if (FHostPanel)
        FHostPanel->show();
    setCameraOn(true);
    FState = 9;
    lbMatchResult->clear();
}

void TfrrmImage::StopPreview()
{
    if (!FLivePreview)
        return;
    if (FHostImage) {
        FState = -1;
        FHostImage->setPixmap(QPixmap());
        return;
    }
    if (FHostPanel && !FHostPanel->isHidden())
        FHostPanel->hide();
    FState = -1;
    lbMatchResult->clear();
}

bool TfrrmImage::IsPreviewing() const
{
    return FState == 9;
}

bool TfrrmImage::IsCompareRunning() const
{
    return FRunning;
}
