// The entry page's entry photos and school certificates: query, upload
// through the photo frame, and the picture viewer with its save.
#include "UForm_Entry.h"
#include "UForm_Entry_Requests.h"

#include "DialogService.h"
#include "FormHelpers.h"
#include "Frame_ImageProcess.h"
#include "ShellOpen.h"
#include "datamodule/DataModule.h"
#include "TargetFile.h"

#include <QBuffer>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTransform>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The viewer's zoom stays within half and twice the size it opened at.
constexpr double kZoomMin = 0.5;
constexpr double kZoomMax = 2.0;

// Takes the caption as UTF-8 bytes, since callers pass plain literals with Chinese text. The
// tooltip repeats the caption.
QPushButton* toolButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = named(new QPushButton(QString::fromUtf8(text), parent), name);
    button->setToolTip(button->text());
    return button;
}

}  // namespace

// Builds three areas: the preview with its buttons at the top of the details column, the upload
// panel and the picture viewer. The last two are children of LayoutForm placed by move() and not
// by a layout, so they can lie over the page.
void TFrmEntry::createPhotoControls()
{
    // The cast is unchecked: Layout_AthleteInfo_Result must already have a layout, and it must be
    // a QVBoxLayout.
    auto* info = static_cast<QVBoxLayout*>(Layout_AthleteInfo_Result->layout());
    imgShowSchoolCard = named(new QLabel(Layout_AthleteInfo_Result), "imgShowSchoolCard");
    imgShowSchoolCard->setFixedSize(268, 249);
    // The picture is stretched to the fixed box only when painted. The label keeps its pixmap
    // unscaled, and btnZoomSchoolCardClick reads that one.
    imgShowSchoolCard->setScaledContents(true);
    imgShowSchoolCard->setFrameShape(QFrame::Box);
    imgShowSchoolCard->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so the page receives its mouse events through this filter.
    imgShowSchoolCard->installEventFilter(this);
    // Index 0 here and index 1 for the buttons put both above whatever the column already holds.
    info->insertWidget(0, imgShowSchoolCard, 0, Qt::AlignHCenter);
    plPhotoButtons = named(new QWidget(Layout_AthleteInfo_Result), "plPhotoButtons");
    // Two to a row: the details column is narrow and the captions long.
    auto* buttons = new QGridLayout(plPhotoButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    btnQuerySchoolCard = named(new QPushButton(QStringLiteral("查看年度学籍证明"), plPhotoButtons), "btnQuerySchoolCard");
    btnUploadSchoolCard = named(new QPushButton(QStringLiteral("上传年度学籍证明"), plPhotoButtons), "btnUploadSchoolCard");
    btnZoomSchoolCard = named(new QPushButton(QStringLiteral("放大查看"), plPhotoButtons), "btnZoomSchoolCard");
    btnUploadPhoto = named(new QPushButton(QStringLiteral("上传参赛证件照片"), plPhotoButtons), "btnUploadPhoto");
    btnQueryPhoto = named(new QPushButton(QStringLiteral("查看参赛证件照片"), plPhotoButtons), "btnQueryPhoto");
    buttons->addWidget(btnQuerySchoolCard, 0, 0);
    buttons->addWidget(btnUploadSchoolCard, 0, 1);
    buttons->addWidget(btnQueryPhoto, 1, 0);
    buttons->addWidget(btnUploadPhoto, 1, 1);
    buttons->addWidget(btnZoomSchoolCard, 2, 0);
    info->insertWidget(1, plPhotoButtons);

    // The photo frame's host panel floats over the page.
    plEntryPhoto = named(new QWidget(LayoutForm), "plEntryPhoto");
    // A child widget paints no background by default, so the page would show through the floating
    // panel.
    plEntryPhoto->setAutoFillBackground(true);
    auto* host = new QVBoxLayout(plEntryPhoto);
    frrmImage1 = named(new TfrrmImage(plEntryPhoto), "frrmImage1");
    host->addWidget(frrmImage1);
    // startPhotoUpload centres the panel from this size.
    plEntryPhoto->resize(900, 700);

    plBigImage = named(new QWidget(LayoutForm), "plBigImage");
    plBigImage->setAutoFillBackground(true);
    auto* viewer = new QVBoxLayout(plBigImage);
    auto* bar = new QHBoxLayout;
    btnCloseBigImage = toolButton(plBigImage, "btnCloseBigImage", "关闭");
    btnTurnLeft = toolButton(plBigImage, "btnTurnLeft", "向左旋转");
    btnZoomDown = toolButton(plBigImage, "btnZoomDown", "缩小显示");
    btnTurnRight = toolButton(plBigImage, "btnTurnRight", "向右旋转");
    btnZoomUp = toolButton(plBigImage, "btnZoomUp", "放大显示");
    btnSaveImage = toolButton(plBigImage, "btnSaveImage", "保存图片");
    for (QPushButton* b : {btnCloseBigImage, btnTurnLeft, btnZoomDown, btnTurnRight, btnZoomUp, btnSaveImage})
        bar->addWidget(b);
    bar->addStretch();
    viewer->addLayout(bar);
    sbBigImage = named(new QScrollArea(plBigImage), "sbBigImage");
    plImageView = named(new QWidget, "plImageView");
    plImageView->resize(1080, 900);
    auto* view = new QVBoxLayout(plImageView);
    view->setContentsMargins(0, 0, 0, 0);
    ImageBig = named(new QLabel(plImageView), "ImageBig");
    // The label fills plImageView and scales its picture along, so zooming only has to resize the
    // view and needs no new pixmap.
    ImageBig->setScaledContents(true);
    view->addWidget(ImageBig);
    // The scroll area takes ownership, which is why plImageView was created without a parent. Its
    // layout has to be in place before this call, or Qt would not show the contents. The area does
    // not resize the widget itself, so the size given by setViewSize holds and scroll bars appear
    // when it is larger.
    sbBigImage->setWidget(plImageView);
    viewer->addWidget(sbBigImage, 1);
    plBigImage->resize(1120, 760);

    connect(btnQuerySchoolCard, &QPushButton::clicked, this, &TFrmEntry::btnQuerySchoolCardClick);
    connect(btnQueryPhoto, &QPushButton::clicked, this, &TFrmEntry::btnQueryPhotoClick);
    connect(btnUploadSchoolCard, &QPushButton::clicked, this, &TFrmEntry::btnUploadSchoolCardClick);
    connect(btnUploadPhoto, &QPushButton::clicked, this, &TFrmEntry::btnUploadPhotoClick);
    connect(btnZoomSchoolCard, &QPushButton::clicked, this, &TFrmEntry::btnZoomSchoolCardClick);
    connect(btnCloseBigImage, &QPushButton::clicked, this, &TFrmEntry::btnCloseBigImageClick);
    connect(btnTurnLeft, &QPushButton::clicked, this, &TFrmEntry::btnTurnLeftClick);
    connect(btnTurnRight, &QPushButton::clicked, this, &TFrmEntry::btnTurnRightClick);
    connect(btnZoomUp, &QPushButton::clicked, this, &TFrmEntry::btnZoomUpClick);
    connect(btnZoomDown, &QPushButton::clicked, this, &TFrmEntry::btnZoomDownClick);
    connect(btnSaveImage, &QPushButton::clicked, this, &TFrmEntry::btnSaveImageClick);
}

// Fetches one picture as base64 text from the reply's first row. The title is all that differs
// between the certificate and the entry photo. The preview is cleared first, so a failed query
// does not leave the earlier picture standing as its answer.
void TFrmEntry::showPhotoQuery(const char* title)
{
    imgShowSchoolCard->clear();
    JsonValue request = EntryPageRequest(nullptr, nullptr);
    request.add("gameid", QString::number(CurGameId));
    request.add("athleteid", CurAthleteId);
    request.add("functitle", title);
    const JsonValue* reply = CallEntryFunction(request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // A reply without a photo still shows the empty box and the zoom button;
    // btnZoomSchoolCardClick then returns at its size check.
    imgShowSchoolCard->show();
    const QString photo = DM->ValueText(reply, 0, QStringLiteral("photo"));
    if (!photo.isEmpty())
        TDM::ShowBase64Image(photo, imgShowSchoolCard);
    btnZoomSchoolCard->show();
}

void TFrmEntry::btnQuerySchoolCardClick()
{
    showPhotoQuery("schoolcard");
}

void TFrmEntry::btnQueryPhotoClick()
{
    showPhotoQuery("athletephoto");
}

// Sets up the shared photo frame for one upload, then shows its panel. The preview label is handed
// to the frame, so it is emptied and made visible first. The certificate passes a crop size of 0
// by 0, the entry photo 330 by 480.
void TFrmEntry::startPhotoUpload(int photoType, int cropWidth, int cropHeight)
{
    imgShowSchoolCard->clear();
    imgShowSchoolCard->show();
    frrmImage1->SetupForPhotoEx(QString(), QString(), true, cropWidth, cropHeight, false, imgShowSchoolCard,
                                plEntryPhoto);
    frrmImage1->SetUploadParamsEx(21, photoType, CurAthleteId, 0, true, true);
    frrmImage1->SetUploadGameId(CurGameId);
    const QSize room = LayoutForm->size();
    // Centres the panel but never at a negative position. A 1200 by 800 page puts the 900 by 700
    // panel at 150, 50; an 800 by 600 page would give -50, -50 and gets 0, 0, so the top left
    // corner stays in view.
    plEntryPhoto->move(std::max(0, (room.width() - plEntryPhoto->width()) / 2),
                       std::max(0, (room.height() - plEntryPhoto->height()) / 2));
    plEntryPhoto->show();
    plEntryPhoto->raise();
}

void TFrmEntry::btnUploadSchoolCardClick()
{
    startPhotoUpload(SchoolCardPhotoType, 0, 0);
}

void TFrmEntry::btnUploadPhotoClick()
{
    // -1 means there is no photo type to upload under, so the click does nothing.
    if (AthletePhotoType == -1)
        return;
    startPhotoUpload(AthletePhotoType, 330, 480);
}

// Hiding does not drop the pixmap, so the picture can still be opened in the viewer from the
// button.
void TFrmEntry::imgShowSchoolCardMouseDown()
{
    imgShowSchoolCard->hide();
}

void TFrmEntry::imgShowSchoolCardDblClick()
{
    btnZoomSchoolCardClick();
}

void TFrmEntry::setViewSize(int width, int height)
{
    plImageView->resize(width, height);
}

// Opens the viewer on the preview's picture and sets the state the other viewer buttons work from:
// base size, zoom factor, unturned source image and angle. Opening another picture therefore
// starts upright and at factor 1. An empty preview leaves the viewer as it was.
void TFrmEntry::btnZoomSchoolCardClick()
{
    const QPixmap picture = imgShowSchoolCard->pixmap();
    if (picture.width() < 1 || picture.height() < 1)
        return;
    // A viewer that is already open keeps its place and only changes its picture.
    if (plBigImage->isHidden()) {
        plBigImage->move(80, 20);
        plBigImage->show();
        plBigImage->raise();
    }
    const int w = picture.width();
    const int h = picture.height();
    // The first match wins. Height is tested first, so a picture 4000 wide and 500 high gets 700
    // by 600 and never reaches the width tests. After that wider pictures are divided by more:
    // 4000 / 4, 3000 / 3 and 2000 / 2 all come to 1000. A width of exactly 1900 passes all tests
    // and keeps its own size.
    QSize size = h < 600    ? QSize(700, 600)
                 : w > 3600 ? QSize(w / 4, w / 4)
                 : w > 2700 ? QSize(w / 3, w / 3)
                 : w > 1900 ? QSize(w / 2, w / 2)
                            : QSize(w, h);
    ImageViewBase = size;
    ImageZoom = 1.0;
    setViewSize(size.width(), size.height());
    // The unturned picture is kept for turning and saving, apart from the one on display.
    BigImageSource = picture.toImage();
    ImageBigRotation = 0;
    ImageBig->setPixmap(picture);
}

namespace {

// Positive angles turn clockwise. A quarter turn swaps the sides, so 1600 by 1200 becomes 1200 by
// 1600.
QPixmap turned(const QImage& picture, int angle)
{
    return QPixmap::fromImage(angle == 0 ? picture : picture.transformed(QTransform().rotate(angle)));
}

}  // namespace

// The angle is set, not added to, so a second press shows the same quarter turn. Each turn starts
// from BigImageSource, so turns do not build on one another.
void TFrmEntry::btnTurnLeftClick()
{
    ImageBigRotation = -90;
    ImageBig->setPixmap(turned(BigImageSource, ImageBigRotation));
}

void TFrmEntry::btnTurnRightClick()
{
    ImageBigRotation = 90;
    ImageBig->setPixmap(turned(BigImageSource, ImageBigRotation));
}

// Scales the fixed base size by the factor and not the present size, so rounding does not add up
// over many presses. From 1.0 the fifteenth press would reach about 2.08 and is held at 2.0.
void TFrmEntry::btnZoomUpClick()
{
    ImageZoom = std::min(ImageZoom * 1.05, kZoomMax);
    setViewSize(std::lround(ImageViewBase.width() * ImageZoom), std::lround(ImageViewBase.height() * ImageZoom));
}

// The fourteenth press from 1.0 would give about 0.49 and is held at 0.5. One step up and one down
// end at 0.9975, not exactly at the start.
void TFrmEntry::btnZoomDownClick()
{
    ImageZoom = std::max(ImageZoom * 0.95, kZoomMin);
    setViewSize(std::lround(ImageViewBase.width() * ImageZoom), std::lround(ImageViewBase.height() * ImageZoom));
}

void TFrmEntry::btnCloseBigImageClick()
{
    if (!plBigImage->isHidden())
        clearBigImage();
}

// Gives 参赛学籍证明/game/sport/name-id.png under the Documents folder; the game level is left out when
// there is no game name. The id keeps athletes of the same name apart.
QString TFrmEntry::SchoolCardSavePath() const
{
    // Each part comes from the server: reduced to a bare name so that no
    // part leaves the Documents folder.
    QString folder = QDir(DM->DocumentsFolderPath()).filePath(QStringLiteral("参赛学籍证明"));
    if (!CurGameName.isEmpty())
        folder = QDir(folder).filePath(ShellOpen::ReplacedFileName(CurGameName));
    folder = QDir(folder).filePath(ShellOpen::ReplacedFileName(CurSportName));
    return QDir(folder).filePath(ShellOpen::ReplacedFileName(CurAthleteName + QLatin1Char('-') + CurAthleteId) +
                                 QStringLiteral(".png"));
}

// Encodes the picture in memory before any file is written, so an encoding failure leaves no
// partial file behind. Each failure returns with the viewer still open, and the picture can be
// saved again.
void TFrmEntry::btnSaveImageClick()
{
    const QString path = SchoolCardSavePath();
    // mkpath also succeeds when the folder already exists, so only a real failure ends here.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        DialogService::ShowMessage(QStringLiteral("建立导出文件存储目录失败！"));
        return;
    }
    // The picture as the user turned it.
    const QImage picture = ImageBigRotation == 0 ? BigImageSource
                                                 : BigImageSource.transformed(QTransform().rotate(ImageBigRotation));
    QByteArray png;
    QBuffer encoded(&png);
    // PNG is lossless, so the quality value affects the size of the file and not the pixels.
    if (picture.isNull() || !encoded.open(QIODevice::WriteOnly) || !picture.save(&encoded, "PNG", 100)) {
        DialogService::ShowMessage(QStringLiteral("保存图片失败！"));
        return;
    }
    // A certificate saved before (and perhaps marked up by the user) stays.
    QString error;
    // The result is the path really used, which may differ from the one asked for; an empty result
    // means nothing was written.
    const QString written = TTargetFile::WriteFree(path, png, error);
    if (written.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("保存图片失败！"));
        return;
    }
    btnCloseBigImageClick();
    // The second argument says whether the file had to take another name than the one asked for.
    DM->OpenWrittenFile(written, written != path);
}
