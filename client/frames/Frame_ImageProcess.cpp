/*
 * Shows a camera picture or an imported file, lets the user place a crop box over it, and turns
 * the boxed part into a JPEG in base64. TImageView scales the picture into its widget and saveCrop
 * repeats the same arithmetic to map the box back to picture pixels, so the two must change
 * together. FState decides where a finished crop goes: upload and callback, a compare step, or the
 * picture callback alone. FHandlingFrame is shared by frame handling and saving and keeps them
 * from nesting. A host calls SetupForPhoto first, because it resets the state and upload settings
 * that the other setters fill.
 */
#include "Frame_ImageProcess.h"

#include "CameraSource.h"
#include "DataModule.h"
#include "DialogService.h"
#include "FileDialogService.h"
#include "FormHelpers.h"
#include "Json.h"
#include "PromptSound.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDesignWidth = 649;
constexpr int kDesignHeight = 535;
constexpr int kFuncPanelWidth = 116;
constexpr int kMatchBarHeight = 39;
constexpr int kLargestImportWidth = 1920;

// The platform keeps one application-event handler: the frame set up last.
QPointer<TfrrmImage> applicationEventTarget;

// Whole pixels of a computed position; the tolerance keeps a quotient such
// as 1919.9999999 from losing a pixel.
double wholePixels(double value)
{
    // Rounds down for negative values too: -0.4 becomes -1, where a plain cast to int would give
    // 0. Such values occur when the crop box reaches left of or above the drawn picture.
    return std::floor(value + 1e-9);
}

}  // namespace

// ---- TImageView -------------------------------------------------------------

void TImageView::SetBitmap(const QImage& value)
{
    bitmap = value;
    update();
}

// The part of the widget the picture covers, scaled to fit with its proportions kept and centred
// along the side with room to spare. Empty without a bitmap or without an area, which also keeps
// the divisions below from a zero divisor.
QRectF TImageView::PictureRect() const
{
    if (bitmap.isNull() || width() <= 0 || height() <= 0)
        return {};
    const double rx = double(bitmap.width()) / width();
    const double ry = double(bitmap.height()) / height();
    // The larger ratio wins, so that both sides fit. A 1920x1080 picture in a 500x500 view gives
    // rx 3.84 and ry 2.16; with m = 3.84 it is drawn 500 x 281.25, and the margin above it is
    // 109.375, cut to 109.
    const double m = std::max(rx, ry);
    const double drawnWidth = bitmap.width() / m;
    const double drawnHeight = bitmap.height() / m;
    // The crop takes the same whole-pixel margin, so what is seen is what is cut.
    if (rx > ry)
        return {0, wholePixels((height() - drawnHeight) / 2), drawnWidth, drawnHeight};
    return {wholePixels((width() - drawnWidth) / 2), 0, drawnWidth, drawnHeight};
}

void TImageView::paintEvent(QPaintEvent*)
{
    if (bitmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PictureRect(), bitmap);
}

// ---- TSelectionBox ------------------------------------------------------------

TSelectionBox::TSelectionBox(QWidget* parent) : QWidget(parent), color(0x1E, 0x90, 0xFF)
{
    // Move events then come only while a button is held, which is the only time mouseMoveEvent has
    // work to do.
    setMouseTracking(false);
}

void TSelectionBox::SetColor(const QColor& value)
{
    color = value;
    update();
}

void TSelectionBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(color, 1, Qt::DashLine));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height; without the
    // -1 the right and bottom lines would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int grip = 2 * GripSize + 1;
    const int xs[] = {0, (width() - grip) / 2, width() - grip};
    const int ys[] = {0, (height() - grip) / 2, height() - grip};
    // Three columns by three rows without the centre give the eight grips on the corners and the
    // middles of the sides.
    for (int ix = 0; ix < 3; ++ix)
        for (int iy = 0; iy < 3; ++iy)
            if (ix != 1 || iy != 1)
                painter.fillRect(xs[ix], ys[iy], grip, grip, color);
}

// Chooses between resizing and moving. The sensitive bands run along the whole edge, not just over
// the painted grips; a press near a corner sets two flags and resizes both sides at once.
void TSelectionBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    const int grip = 2 * GripSize + 1;
    dragLeft = p.x() < grip;
    dragRight = p.x() >= width() - grip;
    dragTop = p.y() < grip;
    dragBottom = p.y() >= height() - grip;
    // All four flags together are the sign for moving the whole box; mouseMoveEvent tests for
    // exactly that.
    if (!dragLeft && !dragRight && !dragTop && !dragBottom)
        dragLeft = dragRight = dragTop = dragBottom = true;
    dragging = true;
    // Kept in the parent's coordinates, since the box itself moves under the mouse during the drag
    // and its own coordinates shift with it.
    dragStart = mapToParent(p);
    startGeometry = geometry();
}

// Works out the geometry afresh from the one at the press plus the total distance, not from the
// last step. Nothing adds up over many events, and a side held at its limit picks up the mouse
// again where it should.
void TSelectionBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging)
        return;
    const QPoint delta = mapToParent(event->position().toPoint()) - dragStart;
    QRect r = startGeometry;
    const bool move = dragLeft && dragRight && dragTop && dragBottom;
    if (move) {
        r.translate(delta);
    } else {
        // The dragged side stops this far from the opposite one, so the box cannot turn inside
        // out. QRect's right() is left() + width() - 1, so a distance of 10 leaves a box 11 pixels
        // wide.
        constexpr int smallest = 10;
        if (dragLeft)
            r.setLeft(std::min(r.left() + delta.x(), r.right() - smallest));
        if (dragRight)
            r.setRight(std::max(r.right() + delta.x(), r.left() + smallest));
        if (dragTop)
            r.setTop(std::min(r.top() + delta.y(), r.bottom() - smallest));
        if (dragBottom)
            r.setBottom(std::max(r.bottom() + delta.y(), r.top() + smallest));
    }
    // No change, no OnChange: a side held at its limit does not report again with every mouse
    // move.
    if (r == geometry())
        return;
    setGeometry(r);
    if (OnChange)
        OnChange();
}

void TSelectionBox::mouseReleaseEvent(QMouseEvent*)
{
    dragging = false;
}

// Qt sends this in place of the second press, so no new drag starts with it. Dragging is ended
// before the callback, which in the frame saves the picture and may hide the box.
void TSelectionBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    dragging = false;
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick();
}

// ---- TfrrmImage: controls -------------------------------------------------------

TfrrmImage::TfrrmImage(QWidget* parent) : QWidget(parent)
{
    createControls();
    // A widget not yet shown gets its resize event only when it appears, so the controls are
    // placed explicitly after this.
    resize(kDesignWidth, kDesignHeight);
    layoutControls();
}

// The camera goes off before the members and child widgets that its frames are drawn into are
// gone.
TfrrmImage::~TfrrmImage()
{
    if (CameraComponent)
        CameraComponent->SetActive(false);
}

// Builds the controls once, in the constructor. The later code relies on the widgets made here
// being there, and the event filter compares against ScrollBox1, so the filter is installed after
// that is set.
void TfrrmImage::createControls()
{
    ImgLayout1 = named(new QWidget(this), "ImgLayout1");

    plFunc = named(new QWidget(ImgLayout1), "plFunc");
    auto* tools = new QVBoxLayout(plFunc);
    tools->setContentsMargins(4, 4, 4, 4);
    auto textButton = [&](const char* name, const QString& text) {
        auto* button = named(new QPushButton(text, plFunc), name);
        tools->addWidget(button);
        return button;
    };
    // The small buttons show pictures; their texts are their hints.
    auto iconButton = [&](const char* name, QStyle::StandardPixmap icon, const QString& hint) {
        auto* button = named(new QPushButton(plFunc), name);
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(hint);
        return button;
    };
    auto caption = [&](const char* name, const QString& text) {
        auto* label = named(new QLabel(text, plFunc), name);
        label->setWordWrap(true);
        tools->addWidget(label);
        return label;
    };
    // Icon buttons enter the panel's layout here, in pairs; iconButton alone does not place them.
    auto row = [&](std::initializer_list<QPushButton*> buttons) {
        auto* line = new QHBoxLayout;
        for (QPushButton* button : buttons)
            line->addWidget(button);
        tools->addLayout(line);
    };

    btnImport = textButton("btnImport", QStringLiteral("导入图片"));
    btnStart = textButton("btnStart", QStringLiteral("启动拍照"));
    btnCapture = textButton("btnCapture", QStringLiteral("抓拍照片"));
    btnSave = textButton("btnSave", QStringLiteral("裁剪保存"));
    btnCancel = named(new QPushButton(plFunc), "btnCancel");
    btnCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    tools->addWidget(btnCancel);

    Text3 = caption("Text3", QStringLiteral("图片放大缩小"));
    btnZoomUp = iconButton("btnZoomUp", QStyle::SP_ArrowUp, QStringLiteral("图片放大"));
    btnZoomDown = iconButton("btnZoomDown", QStyle::SP_ArrowDown, QStringLiteral("团片缩小"));
    row({btnZoomUp, btnZoomDown});

    Text1 = caption("Text1", QStringLiteral("裁剪框放大缩小"));
    btnSelectionZoomIn = iconButton("btnSelectionZoomIn", QStyle::SP_TitleBarMaxButton, QStringLiteral("裁剪框放大"));
    btnSelectionZoomOut = iconButton("btnSelectionZoomOut", QStyle::SP_TitleBarMinButton, QStringLiteral("裁剪框缩小"));
    row({btnSelectionZoomIn, btnSelectionZoomOut});

    Text2 = caption("Text2", QStringLiteral("裁剪框上下左右移动"));
    btnSelectionLeft = iconButton("btnSelectionLeft", QStyle::SP_ArrowLeft, QStringLiteral("裁剪框左移"));
    btnSelectionRight = iconButton("btnSelectionRight", QStyle::SP_ArrowRight, QStringLiteral("裁剪框右移"));
    btnSelectionUp = iconButton("btnSelectionUp", QStyle::SP_ArrowUp, QStringLiteral("裁剪框上移"));
    btnSelectionDown = iconButton("btnSelectionDown", QStyle::SP_ArrowDown, QStringLiteral("裁剪框下移"));
    row({btnSelectionLeft, btnSelectionRight});
    row({btnSelectionUp, btnSelectionDown});
    tools->addStretch(1);

    OpenDialog1 = named(new QFileDialog(this), "OpenDialog1");
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setDefaultSuffix(QStringLiteral("jpg"));
    OpenDialog1->setNameFilter(QStringLiteral("所有图片 (*.gif *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.ico *.emf *.wmf)"));
    FileDialogService::QuietWhileHidden(OpenDialog1);
    // The name field's completer list is a window of its own: closed with
    // the dialog, or it stays on screen and eats the next click.
    connect(OpenDialog1, &QDialog::finished, this, [this] {
        for (auto* edit : OpenDialog1->findChildren<QLineEdit*>())
            if (QCompleter* completer = edit->completer())
                completer->popup()->hide();
    });

    ScrollBox1 = named(new QScrollArea(ImgLayout1), "ScrollBox1");
    ScrollBox1->setFrameStyle(QFrame::Box | QFrame::Plain);
    ScrollBox1->setLineWidth(2);
    // The content keeps the size fitVideoPanel gives it; with a resizable content the scroll area
    // would set that size itself.
    ScrollBox1->setWidgetResizable(false);
    // Made without a parent; setWidget hands it to the scroll area, which owns it from then on.
    plVideo = named(new QWidget, "plVideo");
    ScrollBox1->setWidget(plVideo);
    ScrollBox1->viewport()->installEventFilter(this);

    // Siblings made later lie on top, so the crop box covers both pictures from the start. The
    // raise() calls after show() restore the wanted order later.
    Image1 = named(new TImageView(plVideo), "Image1");
    Image2 = named(new TImageView(plVideo), "Image2");
    Image2->hide();
    Selection1 = named(new TSelectionBox(plVideo), "Selection1");
    Selection1->hide();
    Selection1->OnChange = [this] { Selection1Change(); };
    Selection1->OnDblClick = [this] { Selection1DblClick(); };

    plMatchFunc = named(new QWidget(this), "plMatchFunc");
    auto* bar = new QHBoxLayout(plMatchFunc);
    bar->setContentsMargins(4, 2, 4, 2);
    cbResolutions = named(new QComboBox(plMatchFunc), "cbResolutions");
    lbMatchResult = named(new QLabel(plMatchFunc), "lbMatchResult");
    QFont resultFont = lbMatchResult->font();
    resultFont.setPointSize(16);
    lbMatchResult->setFont(resultFont);
    lbMatchResult->setStyleSheet(QStringLiteral("color: red;"));
    btnSave1 = named(new QPushButton(QStringLiteral("抓拍比对"), plMatchFunc), "btnSave1");
    btnCancel1 = named(new QPushButton(plMatchFunc), "btnCancel1");
    btnCancel1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    bar->addWidget(cbResolutions);
    bar->addWidget(lbMatchResult, 1);
    bar->addWidget(btnSave1);
    bar->addWidget(btnCancel1);
    plMatchFunc->hide();

    connect(btnImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnCapture, &QPushButton::clicked, this, [this] { btnCaptureClick(); });
    // Both save buttons lead to the same handler; FState, not the button pressed, decides what
    // becomes of the crop.
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnSave1, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnCancel1, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnZoomUp, &QPushButton::clicked, this, [this] { zoomBy(1.05); });
    connect(btnZoomDown, &QPushButton::clicked, this, [this] { zoomBy(0.95); });
    connect(btnSelectionZoomIn, &QPushButton::clicked, this, [this] { btnSelectionZoomClick(10); });
    connect(btnSelectionZoomOut, &QPushButton::clicked, this, [this] { btnSelectionZoomClick(-10); });
    connect(btnSelectionLeft, &QPushButton::clicked, this, [this] { btnSelectionMoveClick(-10, 0); });
    connect(btnSelectionRight, &QPushButton::clicked, this, [this] { btnSelectionMoveClick(10, 0); });
    connect(btnSelectionUp, &QPushButton::clicked, this, [this] { btnSelectionMoveClick(0, -10); });
    connect(btnSelectionDown, &QPushButton::clicked, this, [this] { btnSelectionMoveClick(0, 10); });
    connect(cbResolutions, &QComboBox::currentIndexChanged, this, [this] { cbResolutionsChange(); });
}

// Divides the frame between the picture area, the tool column at the right and the bar at the
// bottom; a hidden panel gives up its room. At 649x535 with both shown, the upper part is 649x496
// and the scroll box 533x496, with the tools from x = 533. To be called after either panel is
// shown or hidden.
void TfrrmImage::layoutControls()
{
    // isHidden() reads the panel's own flag. isVisible() would be false for both panels as long as
    // the frame itself is not on screen, and the layout would then leave them no room.
    const int barHeight = plMatchFunc->isHidden() ? 0 : kMatchBarHeight;
    ImgLayout1->setGeometry(0, 0, width(), std::max(0, height() - barHeight));
    plMatchFunc->setGeometry(0, height() - barHeight, width(), barHeight);
    const int funcWidth = plFunc->isHidden() ? 0 : kFuncPanelWidth;
    plFunc->setGeometry(ImgLayout1->width() - funcWidth, 0, funcWidth, ImgLayout1->height());
    ScrollBox1->setGeometry(0, 0, std::max(0, ImgLayout1->width() - funcWidth), ImgLayout1->height());
    fitVideoPanel();
}

// Gives the scrolled panel its size in one of two modes: the picture view fills the area and
// nothing scrolls, or the panel grows with the view and scroll bars appear as needed.
void TfrrmImage::fitVideoPanel()
{
    // The size the viewport has without scroll bars, so the result does not depend on whether bars
    // happen to be showing now.
    const QSize area = ScrollBox1->maximumViewportSize();
    if (FImageFillsArea) {
        ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plVideo->resize(area);
        // Reached again from the viewport's resize events; the test keeps Image1Resize from
        // running when nothing changed.
        if (Image1->pos() != QPoint(0, 0) || Image1->size() != area) {
            Image1->setGeometry(QRect(QPoint(0, 0), area));
            Image1Resize();
        }
        return;
    }
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // QRect's right() and bottom() name the last pixel inside, hence the + 1. The panel is never
    // smaller than the visible area.
    plVideo->resize(std::max(area.width(), Image1->geometry().right() + 1),
                    std::max(area.height(), Image1->geometry().bottom() + 1));
}

// Resizes the picture view and then what depends on it: the scrolled panel and the place of the
// crop preview. At least one pixel remains per side, because the scaling divides by the view's
// size.
void TfrrmImage::setImage1Size(int width, int height)
{
    Image1->setGeometry(Image1->x(), Image1->y(), std::max(1, width), std::max(1, height));
    fitVideoPanel();
    FrameResize();
}

void TfrrmImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
    FrameResize();
}

// While the picture fills the area, a resized viewport must resize the view too. In the scrolling
// mode the view keeps its own size and the event needs no action.
bool TfrrmImage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Resize && FImageFillsArea)
        fitVideoPanel();
    return QWidget::eventFilter(watched, event);
}

// Keeps the preview 20 pixels inside the right edge of the picture view: 540 wide with a preview
// of 200 puts it at x = 320. Needed again after either width changes.
void TfrrmImage::FrameResize()
{
    Image2->move(Image1->width() - Image2->width() - 20, Image2->y());
}

// Still holds the last crop after finishPicture has hidden the preview; the next SetupForPhoto
// empties it.
QImage TfrrmImage::CroppedPicture() const
{
    return Image2->Bitmap();
}

// ---- camera and application events ---------------------------------------------

CameraSource* TfrrmImage::camera()
{
    if (!CameraComponent)
        SetCameraSource(CameraSource::CreateDefault(this));
    return CameraComponent;
}

// Replaces the camera and takes ownership of the new one. The old source is switched off and
// deleted, which also ends its connection; null leaves the frame without a source until camera()
// makes the default one.
void TfrrmImage::SetCameraSource(CameraSource* source)
{
    // Setting the same source again must not go on, or the code below would delete the object it
    // is about to use.
    if (source == CameraComponent)
        return;
    if (CameraComponent) {
        CameraComponent->SetActive(false);
        delete CameraComponent;
    }
    CameraComponent = source;
    if (!source)
        return;
    source->setParent(this);
    connect(source, &CameraSource::FrameReady, this, [this](const QImage& frame) { ShowCameraFrame(frame); });
}

// Makes the default camera when there is none, even to switch it off. Code that must not create
// one, such as the destructor and the cancel button, tests CameraComponent and calls SetActive
// itself.
void TfrrmImage::setCameraOn(bool on)
{
    camera()->SetActive(on);
}

bool TfrrmImage::IsCameraActive()
{
    return CameraComponent && CameraComponent->IsActive();
}

void TfrrmImage::ReleaseCamera()
{
    setCameraOn(true);
    if (IsCameraActive())
        setCameraOn(false);
}

void TfrrmImage::registerForApplicationEvents()
{
    // Connected once per process. The handlers go through the static applicationEventTarget and
    // hold no frame, so they stay valid while frames come and go; the QPointer turns null when its
    // frame is destroyed.
    static bool bridged = false;
    if (!bridged && qApp) {
        bridged = true;
        // A desktop loses focus all the time; only hiding, suspending and
        // quitting count as the platform's lifecycle events.
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState state) {
            if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
                DispatchApplicationEvent(ApplicationEvent::EnteredBackground);
        });
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp,
                         [] { DispatchApplicationEvent(ApplicationEvent::WillTerminate); });
    }
    applicationEventTarget = this;
}

// Switches off the target frame's camera whichever event arrives. The result does not say whether
// a camera was there, only whether the event is one of the three named below.
bool TfrrmImage::DispatchApplicationEvent(ApplicationEvent event)
{
    if (applicationEventTarget && applicationEventTarget->CameraComponent)
        applicationEventTarget->CameraComponent->SetActive(false);
    return event == ApplicationEvent::WillBecomeInactive || event == ApplicationEvent::EnteredBackground ||
           event == ApplicationEvent::WillTerminate;
}

// The path of each camera frame: to the host's image, then to the view, then on to an automatic
// save or to enabling the button that takes the picture. In state 1 without a run the view keeps
// its picture, while the host's image still follows the camera.
void TfrrmImage::ShowCameraFrame(const QImage& frame)
{
    // A save or compare call runs inside frame handling; frames arriving
    // meanwhile are dropped rather than handled inside it.
    if (FHandlingFrame || frame.isNull())
        return;
    FHandlingFrame = true;
    if (FHostImage)
        FHostImage->setPixmap(QPixmap::fromImage(frame));
    if (!FCropping && !(FState == 1 && !FRunning)) {
        Image1->SetBitmap(frame);
        if (FState == 1) {
            if (FAutoCapture) {
                ++FFrameCounter;
                // The frame after the threshold triggers the save: with a threshold of 5 it is the
                // sixth. saveCrop sets the counter back to 0, so the count begins again for the
                // next attempt.
                if (FFrameCounter > FFrameThreshold) {
                    // The host's compare function may close the page and this frame with it.
                    const QPointer<TfrrmImage> alive(this);
                    SaveCroppedPhoto();
                    // The frame object is gone at this point, so not even FHandlingFrame may be
                    // reset.
                    if (!alive)
                        return;
                }
            } else if (!btnSave1->isEnabled()) {
                btnSave1->setEnabled(true);
            }
        } else if (!btnCapture->isEnabled()) {
            // Set-up leaves the capture button disabled; the first frame that arrives shows there
            // is something to capture.
            btnCapture->setEnabled(true);
        }
    }
    FHandlingFrame = false;
}

// ---- set-up ---------------------------------------------------------------------

void TfrrmImage::setPhotoToolsShown(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text3, btnZoomUp, btnZoomDown,
                                                     btnSelectionZoomIn, btnSelectionZoomOut, btnSelectionLeft,
                                                     btnSelectionRight, btnSelectionUp, btnSelectionDown})
        w->setVisible(shown);
}

void TfrrmImage::setBoxButtonsEnabled(bool enabled)
{
    for (QPushButton* b : {btnZoomUp, btnZoomDown, btnSelectionZoomIn, btnSelectionZoomOut, btnSelectionLeft,
                           btnSelectionRight, btnSelectionUp, btnSelectionDown})
        b->setEnabled(enabled);
}

// Brings the frame to a fresh photo state with FState 0 and no upload. Call it before
// SetUploadParams, SetUploadGameId and SetCaptureMode, since it clears the upload switch, the game
// id and the state. The callbacks are left as they are.
void TfrrmImage::SetupForPhoto(const QString& methodName, const QString& pathText, bool uploadToOrg, int cropWidth,
                               int cropHeight, QLabel* hostImage, QWidget* hostPanel)
{
    registerForApplicationEvents();
    setPhotoToolsShown(true);
    btnImport->show();
    btnStart->show();
    btnCapture->show();
    lbMatchResult->clear();
    plMatchFunc->hide();
    plFunc->show();
    FImageFillsArea = false;
    // Comes after the panels are shown or hidden and before the picture view is sized, because
    // that size is taken from ImgLayout1.
    layoutControls();

    Image1->setGeometry(0, 0, std::max(1, ImgLayout1->width() - 108), std::max(1, ImgLayout1->height()));
    Image1->SetBitmap(QImage());
    Image2->SetBitmap(QImage());
    // zoomBy measures its limits from this size until an imported picture sets its own.
    FZoomBase = Image1->size();
    fitVideoPanel();

    FMethodName = methodName;
    FPathText = pathText;
    FUploadToOrg = uploadToOrg;
    FHostPanel = hostPanel;
    FHostImage = hostImage;
    FCropWidth = cropWidth;
    FCropHeight = cropHeight;
    Image2->hide();
    FCropping = false;
    FGameId = 0;

    btnImport->setEnabled(true);
    btnStart->setEnabled(true);
    btnCapture->setEnabled(false);
    btnSave->setText(QStringLiteral("裁剪保存"));
    btnSave->setEnabled(false);
    setBoxButtonsEnabled(false);

    Selection1->hide();
    Selection1->SetColor(QColor(0x1E, 0x90, 0xFF));
    // A crop side of 0 means as large as fits: fitSelection replaces it with the view's side less
    // 10. Sizing, fitting and centring must run in this order, as centring uses the final size.
    sizeSelection(cropWidth, cropHeight);
    fitSelection();
    centreSelection();

    FUpload = false;
    FState = 0;
    FReferenceText.clear();
    FPictureBase64.clear();
    FCompareId = -1;
    FRunning = false;
}

void TfrrmImage::SetupForPhotoEx(const QString& methodName, const QString& pathText, bool uploadToOrg, int cropWidth,
                                 int cropHeight, bool flag, QLabel* hostImage, QWidget* hostPanel)
{
    SetupForPhoto(methodName, pathText, uploadToOrg, cropWidth, cropHeight, hostImage, hostPanel);
    FExFlag = flag;
}

// The short form also clears the entry flag that an earlier SetUploadParamsEx may have set.
void TfrrmImage::SetUploadParams(int staffType, int photoType, const QString& athleteId, int photoId, bool upload)
{
    SetUploadParamsEx(staffType, photoType, athleteId, photoId, upload, false);
}

void TfrrmImage::SetUploadParamsEx(int staffType, int photoType, const QString& athleteId, int photoId, bool upload,
                                   bool entryFlag)
{
    FStaffType = staffType;
    FPhotoType = photoType;
    FAthleteId = athleteId;
    FPhotoId = photoId;
    FUpload = upload;
    FEntryFlag = entryFlag;
}

void TfrrmImage::SetUploadGameId(int gameId)
{
    FGameId = gameId;
}

// Chooses what a save does. 0 uploads if asked and calls the photo callback, 8 hands the base64
// text to the picture callback, and other values go to compareStep. Set-up puts it back to 0, so
// it is set afterwards.
void TfrrmImage::SetCaptureMode(int state)
{
    FState = state;
}

void TfrrmImage::SetOwnerWindow(WId window)
{
    FOwnerWindow = window;
}

void TfrrmImage::SetAfterPhotoSaved(PhotoSavedCallback callback)
{
    FAfterPhotoSaved = std::move(callback);
}

void TfrrmImage::SetAfterPictureTaken(PictureTakenCallback callback)
{
    FAfterPictureTaken = std::move(callback);
}

// ---- crop box -----------------------------------------------------------------------

void TfrrmImage::sizeSelection(int width, int height)
{
    Selection1->resize(std::max(0, width), std::max(0, height));
}

// Fits each side by itself, so the box's proportions may change. In a 540x400 view a box of
// 358x441 becomes 358x390, and one of 0x0 becomes 530x390.
void TfrrmImage::fitSelection()
{
    int w = Selection1->width();
    int h = Selection1->height();
    if (w > Image1->width() - 10 || w == 0)
        w = Image1->width() - 10;
    if (h > Image1->height() - 10 || h == 0)
        h = Image1->height() - 10;
    sizeSelection(w, h);
}

// Selection1 and Image1 share the parent plVideo, so the view's position is added to stay in the
// same coordinates.
void TfrrmImage::centreSelection()
{
    Selection1->move(Image1->x() + (Image1->width() - Selection1->width()) / 2,
                     Image1->y() + (Image1->height() - Selection1->height()) / 2);
}

// ---- photo tools ------------------------------------------------------------------------

void TfrrmImage::btnStartClick()
{
    // Import stays off while the camera runs, as its frames would replace the imported picture.
    // The capture button follows with the first frame.
    btnStart->setEnabled(false);
    btnImport->setEnabled(false);
    Image2->hide();
    Selection1->hide();
    lbMatchResult->clear();
    setCameraOn(true);
}

// Freezes the picture by switching the camera off: the view keeps its last frame and the box
// appears over it. The save button is not enabled here; Selection1Change does that once the box is
// changed, while a double-click on the box saves at once.
void TfrrmImage::btnCaptureClick()
{
    if (FState != 0)
        return;
    setCameraOn(false);
    Selection1->show();
    Selection1->raise();
    setBoxButtonsEnabled(true);
    PromptSound::Play(QStringLiteral("CAMERA.wav"));
}

void TfrrmImage::btnImportClick()
{
    OpenDialog1->setDirectory(DM && !DM->ProgramFolder.isEmpty() ? DM->ProgramFolder : QDir::currentPath());
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return;
    importPicture(OpenDialog1->selectedFiles().constFirst());
}

// Shows a picture file in place of a camera frame. An unreadable file leaves the former picture in
// the view, but the preview and the box are already hidden by then.
void TfrrmImage::importPicture(const QString& path)
{
    Image2->hide();
    Selection1->hide();
    QImageReader reader(path);
    // The pixels are taken as stored; an orientation noted in the file is not applied.
    reader.setAutoTransform(false);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        // The platform's own reason, as its error box would have shown it.
        DialogService::ShowMessage(reader.errorString());
        return;
    }
    // Only the view is limited, the bitmap keeps its full resolution and the crop is cut from
    // that. A 4000x3000 picture gets a view of 1920x1440; the 64-bit product keeps the
    // multiplication from overflowing.
    if (picture.width() > kLargestImportWidth)
        setImage1Size(kLargestImportWidth,
                      int(qint64(picture.height()) * kLargestImportWidth / picture.width()));
    else
        setImage1Size(picture.width(), picture.height());
    // Set after the resize, so the zoom limits count from the size this picture came in at.
    FZoomBase = Image1->size();
    Image1->SetBitmap(picture);
    // The box fitted at set-up knew nothing of this picture: fitted again,
    // it never hangs off a small or narrow one.
    if (FCropWidth == 0 || FCropHeight == 0)
        sizeSelection(Image1->width() - 10, Image1->height() - 10);
    else
        sizeSelection(FCropWidth, FCropHeight);
    fitSelection();
    centreSelection();
    Selection1->show();
    Selection1->raise();
    setBoxButtonsEnabled(true);
    btnSave->setEnabled(true);
}

void TfrrmImage::zoomBy(double factor)
{
    // The zoom stays between half and twice the size the picture came in.
    const double next = double(Image1->width()) * factor;
    // A step that would cross a limit is refused, not shortened. From a base width of 1000, a view
    // at 1960 stays there, because 1960 * 1.05 = 2058 is more than 2000.
    if (FZoomBase.width() > 0 && (next > 2.0 * FZoomBase.width() || next < 0.5 * FZoomBase.width()))
        return;
    // Rounded at each step, so zooming in does not exactly undo zooming out: 1000 goes to 950 and
    // then to 998.
    setImage1Size(qRound(Image1->width() * factor), qRound(Image1->height() * factor));
    // A box without a fixed crop size grows and shrinks with the view. A fixed one keeps its size
    // on screen, so zooming in makes it cover a smaller part of the picture.
    if (FCropWidth == 0 || FCropHeight == 0) {
        sizeSelection(Image1->width() - 10, Image1->height() - 10);
        centreSelection();
    }
    btnSave->setEnabled(true);
}

void TfrrmImage::btnSelectionZoomClick(int step)
{
    // A box below 10 would crop nothing.
    sizeSelection(std::max(10, Selection1->width() + step), std::max(10, Selection1->height() + step));
    // The box calls OnChange only when dragged with the mouse, so a change made by a button is
    // reported by hand.
    Selection1Change();
}

// Only the signs of dx and dy count; the step is 10 pixels. A step is skipped where it could leave
// the view: in a view 500 wide, a box 200 wide at x = 289 still moves to 299, but from 290 it
// stays.
void TfrrmImage::btnSelectionMoveClick(int dx, int dy)
{
    QPoint p = Selection1->pos();
    if (dx < 0 && p.x() > 10)
        p.rx() -= 10;
    if (dy < 0 && p.y() > 10)
        p.ry() -= 10;
    if (dx > 0 && p.x() + Selection1->width() < Image1->width() - 10)
        p.rx() += 10;
    if (dy > 0 && p.y() + Selection1->height() < Image1->height() - 10)
        p.ry() += 10;
    if (p == Selection1->pos())
        return;
    Selection1->move(p);
    Selection1Change();
}

void TfrrmImage::Selection1Change()
{
    if (FState == 0 && !btnSave->isEnabled())
        btnSave->setEnabled(true);
}

// Saves even while the save button is disabled, so a captured picture can be taken with the box
// just as it stands.
void TfrrmImage::Selection1DblClick()
{
    if (FState == 0)
        SaveCroppedPhoto();
}

void TfrrmImage::btnSaveClick()
{
    SaveCroppedPhoto();
}

// In state 1 this ends the compare run and leaves the page open. Otherwise it closes the page:
// camera off, buttons disabled, host panel hidden.
void TfrrmImage::btnCancelClick()
{
    if (FState == 1) {
        StopCompareRun(true);
        // The host may have paused its own work for the run; a copy, since
        // the callback may hand the frame a new one.
        if (const CompareEventCallback ended = FAfterCompareEnded)
            ended(FAthleteId, FCompareId, FFailureCount);
        return;
    }
    if (CameraComponent)
        CameraComponent->SetActive(false);
    // Failed attempts without a match are reported to the host once; the count is then cleared, so
    // a second cancel does not report them again.
    if (FFailureCount > 0 && !FMatched) {
        if (FAfterCompareAborted)
            FAfterCompareAborted(FAthleteId, FCompareId, FFailureCount);
        FFailureCount = 0;
    }
    FRunning = false;
    Image2->hide();
    for (QPushButton* b : {btnImport, btnStart, btnCapture, btnSave})
        b->setEnabled(false);
    setBoxButtonsEnabled(false);
    if (FHostPanel)
        FHostPanel->hide();
}

// ---- crop, encode, finish ---------------------------------------------------------------

void TfrrmImage::SaveCroppedPhoto()
{
    // A copy of the image that shares its pixels; it stays valid if the view gets another bitmap
    // or the frame is destroyed during the save.
    const QImage source = Image1->Bitmap();
    if (source.isNull() || Image1->width() <= 0 || Image1->height() <= 0)
        return;
    // Uploads and the compare function wait in local event loops; camera
    // frames arriving meanwhile are dropped, not handled inside this save.
    const bool wasHandling = FHandlingFrame;
    FHandlingFrame = true;
    const QPointer<TfrrmImage> alive(this);
    // May end with the frame destroyed by a callback, hence the check before the flag is written.
    saveCrop(source);
    // Put back, not simply cleared: in an automatic capture ShowCameraFrame has set the flag
    // already and is still at work when this returns.
    if (alive)
        FHandlingFrame = wasHandling;
}

// Cuts the boxed part out of the picture, shows it as the preview, encodes it and passes it on by
// FState. The callbacks come last in their branches, because the host may close the page in them.
void TfrrmImage::saveCrop(const QImage& source)
{
    FCropping = true;
    const double W = Image1->width(), H = Image1->height();
    const double rx = source.width() / W, ry = source.height() / H;
    // The same ratio and margins as in TImageView::PictureRect. If one is changed without the
    // other, the crop no longer matches what the user sees in the box.
    const double m = std::max(rx, ry);
    double offsetX = 0, offsetY = 0;
    if (rx > ry)
        offsetY = wholePixels((H - source.height() / m) / 2);
    else
        offsetX = wholePixels((W - source.width() / m) / 2);

    const QRect box = Selection1->geometry();
    // From the panel to the view, then to the drawn picture, then to bitmap pixels. With the
    // 1920x1080 picture in a 500x500 view (m = 3.84, offsetY = 109), a box of 200x100 at (100,
    // 159) gives left 384, top 192, right 1152 and bottom 576.
    const int left = int(wholePixels((box.x() - Image1->x() - offsetX) * m));
    const int top = int(wholePixels((box.y() - Image1->y() - offsetY) * m));
    const int right = left + int(wholePixels(box.width() * m));
    const int bottom = top + int(wholePixels(box.height() * m));

    Image2->resize(box.size());
    FrameResize();
    // The result has the box's size on screen, not that of the cut pixels: in the example 768x384
    // picture pixels become 200x100. White shows where the box reaches beyond the picture.
    QImage crop(box.size(), QImage::Format_RGB32);
    crop.fill(Qt::white);
    {
        // The painter has its own block so that it has finished with the image before the image is
        // used below.
        QPainter painter(&crop);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, box.width(), box.height()), source,
                          QRectF(left, top, right - left, bottom - top));
    }
    Image2->SetBitmap(crop);
    Image2->show();
    Image2->raise();

    FCropping = false;
    btnSave->setEnabled(false);
    btnSave1->setEnabled(false);
    lbMatchResult->clear();

    const QString pictureBase64 = encodeCrop();
    // Cleared before the compare step, so an automatic run counts a full set of new frames before
    // the next try.
    FFrameCounter = 0;
    // The text is stored and the page closed before the callback runs, so the host finds the
    // finished state.
    if (FState == 8) {
        FPictureBase64 = pictureBase64;
        finishPicture();
        if (FAfterPictureTaken)
            FAfterPictureTaken(pictureBase64);
        return;
    }
    if (FState != 0) {
        compareStep(pictureBase64);
        return;
    }
    // Without the upload switch the photo goes straight to finishPicture and the callback, and
    // nothing is sent.
    if (FUpload) {
        const QString functionPass = DM->RefreshFunctionPass();
        JsonValue request = JsonValue::object();
        request.add("orgid", DM->Login.orgid);
        request.add("athleteid", FAthleteId);
        request.add("userid", DM->Login.userid);
        request.add("mstaffid", DM->Login.staffid);
        request.add("stafftype", QString::number(FStaffType));
        request.add("phototype", QString::number(FPhotoType));
        request.add("photoid", QString::number(FPhotoId));
        // Optional fields are left out altogether, not sent empty: a game id of 0 and a cleared
        // entry flag add nothing to the request.
        if (FGameId > 0)
            request.add("gameid", QString::number(FGameId));
        if (FEntryFlag)
            request.add("entryflag", "1");
        request.add("functionpass", functionPass);
        const QString method = QStringLiteral("Interface_Photo_Function");
        const JsonValue* reply = FUploadToOrg
                                     ? DM->CallOrgWithData(method, QString(), &request, pictureBase64, false)
                                     : DM->CallPlatformWithData(method, QString(), &request, pictureBase64, false);
        // A failed upload keeps the page open and does not call the photo callback. Import and
        // camera start are enabled again so that the user can take another picture.
        if (!reply) {
            DialogService::ShowMessage(DM->CallErrorText());
            btnImport->setEnabled(true);
            btnStart->setEnabled(true);
            return;
        }
    }
    finishPicture();
    if (FAfterPhotoSaved)
        FAfterPhotoSaved(FAthleteId, FPhotoType);
}

// The preview's bitmap as JPEG in base64, by way of a file. The result is an empty string when the
// folder, the saving or the reading fails; callers get no other sign of it.
QString TfrrmImage::encodeCrop()
{
    // The crop file lives in a private folder and only for the encoding.
    if (!FTempFolder || !FTempFolder->isValid())
        FTempFolder = std::make_unique<QTemporaryDir>();
    if (!FTempFolder->isValid())
        return {};
    const QString path = FTempFolder->filePath(QStringLiteral("temp.jpg"));
    QByteArray bytes;
    if (Image2->Bitmap().save(path, "JPG", 85)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    // Removed whether or not the saving worked, so no part of a picture is left in the folder.
    QFile::remove(path);
    return QString::fromLatin1(bytes.toBase64());
}

// Closes the page after a finished picture. Hiding the preview does not empty it, so its bitmap
// can still be given to the host's image at the end.
void TfrrmImage::finishPicture()
{
    Image2->hide();
    for (QPushButton* b : {btnImport, btnStart, btnCapture, btnSave, btnSave1})
        b->setEnabled(false);
    if (FHostPanel)
        FHostPanel->hide();
    if (FHostImage)
        FHostImage->setPixmap(QPixmap::fromImage(Image2->Bitmap()));
}
