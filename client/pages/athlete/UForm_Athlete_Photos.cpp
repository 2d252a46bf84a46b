// The record tab's media column: photo kinds, take and delete, the large
// picture viewer, the image menu and the face check against the card photo.
#include "UForm_Athlete.h"

#include "CameraSource.h"
#include "DataModule.h"
#include "DeploySettings.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Frame_ImageProcess.h"
#include "IDCardFmx.h"
#include "PhotoColumn.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kAthleteInfo = QStringLiteral("Interface_Athlete_Info_Function");

template <typename T>
T* inLayout(T* w, QLayout* layout)
{
    if (layout)
        layout->addWidget(w);
    return w;
}

void moveInto(QWidget* w, QWidget* parent, QLayout* layout)
{
    w->setParent(parent);
    layout->addWidget(w);
    w->show();
}

// Mouse events of the column's pictures, handed to the page's handlers.
class MediaEvents : public QObject {
public:
    MediaEvents(TFrmAthlete* page) : QObject(page), page(page) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == page->imgPhoto) {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
                    page->imgPhotoDblClick(watched);
                break;
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                    page->imgPhotoClick(watched);
                break;
            case QEvent::MouseButtonDblClick:
                page->imgPhotoDblClick(watched);
                return true;
            case QEvent::MouseMove: {
                const QPointF at = static_cast<QMouseEvent*>(event)->position();
                page->AthleteListMouseX = static_cast<int>(at.x());
                page->AthleteListMouseY = static_cast<int>(at.y());
                break;
            }
            default:
                break;
            }
        } else if (event->type() == QEvent::MouseButtonPress) {
            page->HideBigImage(watched);
        } else if (event->type() == QEvent::Resize) {
            if (watched == page->plImage1)
                page->plImage1Resize(watched);
            else if (watched == page->plImage)
                page->plImageResize(watched);
        }
        return false;
    }

private:
    TFrmAthlete* page;
};

}  // namespace

void TFrmAthlete::createMediaColumn()
{
    // The column's content, top to bottom; the shell's photo controls move in.
    QLayout* old = plImage->layout();
    while (old && old->count() > 0)
        delete old->takeAt(0);
    delete old;
    // plImage is plImage1's width less 4 and height less 20: the scroll box keeps no more margin.
    if (plImage1->layout())
        plImage1->layout()->setContentsMargins(2, 0, 2, 0);
    auto* column = new QVBoxLayout(plImage);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(4);

    plPhotFunc = inLayout(named(new QWidget(plImage), "plPhotFunc"), column);
    auto* func = new QHBoxLayout(plPhotFunc);
    func->setContentsMargins(0, 0, 0, 0);
    moveInto(lbPhotoStatus, plPhotFunc, func);
    lbPhotoStatus->setWordWrap(true);
    func->setStretchFactor(lbPhotoStatus, 1);
    for (auto [b, text] : {std::pair{btnPhotoTake, "上传图片"}, {btnPhotoDelete, "删除  图片"}, {btnPhotoMatch, "照片  比对"}}) {
        b->setText(QString::fromUtf8(text));
        moveInto(b, plPhotFunc, func);
    }
    imgPhoto = inLayout(named(new TPictureLabel(plImage), "imgPhoto"), column);
    imgPhoto->setCursor(Qt::PointingHandCursor);
    imgPhoto->setMinimumHeight(360);
    imgPhoto->setAlignment(Qt::AlignCenter);
    imgPhoto->setMouseTracking(true);
    imgPhoto->setStyleSheet(QStringLiteral("border: 1px solid #c8c8c8;"));
    column->setStretchFactor(imgPhoto, 1);
    plPhotoType = inLayout(named(new QWidget(plImage), "plPhotoType"), column);
    auto* kinds = new QHBoxLayout(plPhotoType);
    kinds->setContentsMargins(0, 0, 0, 0);
    lbPhotoFunc = inLayout(named(new QLabel(plPhotoType), "lbPhotoFunc"), kinds);
    lbPhotoFunc->setText(QStringLiteral("选择图片类别"));
    moveInto(cmbPhotoTitles, plPhotoType, kinds);
    moveInto(cmbFingers, plPhotoType, kinds);
    kinds->setStretchFactor(cmbPhotoTitles, 1);
    chkAutoShowPhoto->setText(QStringLiteral("自动显示运动员照片"));
    moveInto(chkAutoShowPhoto, plImage, column);
    plFingerFunc = inLayout(named(new QWidget(plImage), "plFingerFunc"), column);
    auto* fingers = new QGridLayout(plFingerFunc);
    fingers->setContentsMargins(0, 0, 0, 0);
    int cell = 0;
    for (auto [b, text] : {std::pair{btnFinger1, "第一指纹采集"}, {btnFinger2, "第二指纹采集"}, {btnMatchFinger, "已采指纹比对"}}) {
        b->setText(QString::fromUtf8(text));
        b->setParent(plFingerFunc);
        fingers->addWidget(b, 0, cell++);
    }
    plIDCardFunc = inLayout(named(new QWidget(plImage), "plIDCardFunc"), column);
    auto* card = new QHBoxLayout(plIDCardFunc);
    card->setContentsMargins(0, 0, 0, 0);
    btnStartIDCard->setText(QStringLiteral("刷身份证登记或申报或更新"));
    btnSetNoFinger->setText(QStringLiteral("标记为所有手指均无法采集"));
    for (QPushButton* b : {btnStartIDCard, btnSetNoFinger}) {
        b->setParent(plIDCardFunc);
        card->addWidget(b);
    }
    // The card frame replaces the shell's placeholder.
    delete myIDCardFrame;
    auto* frame = new TIDCard_Frame(plImage);
    frame->setObjectName(QStringLiteral("myIDCardFrame"));
    myIDCardFrame = frame;
    CardFrameGuard = frame;
    column->addWidget(frame);
    plSchoolCard = inLayout(named(new QWidget(plImage), "plSchoolCard"), column);
    plLevel_Photo->setParent(plImage);
    column->addWidget(plLevel_Photo);
    column->addStretch(1);

    // The viewer over the record tab.
    plBigImage->setParent(LayoutForm);
    auto* big = new QVBoxLayout(plBigImage);
    big->setContentsMargins(4, 4, 4, 4);
    plBigImage->setAutoFillBackground(true);
    plBigImage->setStyleSheet(QStringLiteral("#plBigImage { background: #f4f4f4; border: 1px solid #909090; }"));
    plButtons = inLayout(named(new QWidget(plBigImage), "plButtons"), big);
    auto* buttons = new QHBoxLayout(plButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const char* name, const char* text) {
        auto* b = inLayout(named(new QPushButton(plButtons), name), buttons);
        b->setText(QString::fromUtf8(text));
        return b;
    };
    btnTurnLeft = button("btnTurnLeft", "向左旋转");
    btnTurnRight = button("btnTurnRight", "向右旋转");
    btnZoomUp = button("btnZoomUp", "放大显示");
    btnZoomDown = button("btnZoomDown", "缩小显示");
    buttons->addStretch(1);
    btnCloseBigImage = button("btnCloseBigImage", "×");
    btnCloseBigImage->setToolTip(QStringLiteral("关闭"));
    ScrollBox1 = inLayout(named(new QScrollArea(plBigImage), "ScrollBox1"), big);
    ScrollBox1->setAlignment(Qt::AlignCenter);
    plImageView = new QWidget;
    plImageView->setObjectName(QStringLiteral("plImageView"));
    auto* view = new QVBoxLayout(plImageView);
    view->setContentsMargins(0, 0, 0, 0);
    ImageBig = inLayout(named(new TTurnableImage(plImageView), "ImageBig"), view);
    ScrollBox1->setWidget(plImageView);
    plBigImage->hide();

    // The photo frame, shown while a photo is taken.
    auto* host = new QVBoxLayout(plPhoto);
    host->setContentsMargins(0, 0, 0, 0);
    frrmImage1 = inLayout(named(new TfrrmImage(plPhoto), "frrmImage1"), host);
    // A machine without a camera may replay pictures named in the settings (the demo's).
    const QString pictures = DeploySettings::Value(QStringLiteral("Camera"), QStringLiteral("SimulatedPictures"));
    if (!pictures.isEmpty() && QMediaDevices::videoInputs().isEmpty()) {
        auto* camera = new SimulatedCamera;
        camera->SetSettings({{640, 480, 25}});
        for (const QString& file : pictures.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            camera->AddPictureFile(QDir(QCoreApplication::applicationDirPath()).filePath(file.trimmed()));
        camera->SetReplayInterval(200);
        frrmImage1->SetCameraSource(camera);
    }
    plPhoto->setAutoFillBackground(true);
    plPhoto->hide();

    pmImageFunc = new QMenu(this);
    pmImageFunc->setObjectName(QStringLiteral("pmImageFunc"));
    auto action = [this](const char* name, const char* text) {
        QAction* a = pmImageFunc->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mImageView = action("mImageView", "放大查看");
    mImageDelete = action("mImageDelete", "删除图片");
    mFingerDelete = action("mFingerDelete", "删除指纹");

    auto* events = new MediaEvents(this);
    for (QObject* o : {static_cast<QObject*>(imgPhoto), static_cast<QObject*>(plImage1), static_cast<QObject*>(plImage),
                       static_cast<QObject*>(plFunc_Athlete), static_cast<QObject*>(plAthlete_Info),
                       static_cast<QObject*>(lbInfoStatus)})
        o->installEventFilter(events);
    ImageBig->OnClick = [this] { HideBigImage(ImageBig); };
    connect(cmbPhotoTitles, &QComboBox::activated, this, [this] { cmbPhotoTitlesChange(cmbPhotoTitles); });
    connect(btnPhotoTake, &QPushButton::clicked, this, [this] { btnPhotoTakeClick(btnPhotoTake); });
    connect(btnPhotoDelete, &QPushButton::clicked, this, [this] { btnPhotoDeleteClick(btnPhotoDelete); });
    connect(btnPhotoMatch, &QPushButton::clicked, this, [this] { btnPhotoMatchClick(btnPhotoMatch); });
    connect(mImageView, &QAction::triggered, this, [this] { mImageViewClick(mImageView); });
    connect(mImageDelete, &QAction::triggered, this, [this] { mImageDeleteClick(mImageDelete); });
    connect(mFingerDelete, &QAction::triggered, this, [this] { mImageDeleteClick(mFingerDelete); });
    connect(pmImageFunc, &QMenu::aboutToShow, this, [this] { pmImageFuncPopup(pmImageFunc); });
    connect(btnCloseBigImage, &QPushButton::clicked, this, [this] { btnCloseBigImageClick(btnCloseBigImage); });
    connect(btnTurnLeft, &QPushButton::clicked, this, [this] { btnTurnLeftClick(btnTurnLeft); });
    connect(btnTurnRight, &QPushButton::clicked, this, [this] { btnTurnRightClick(btnTurnRight); });
    connect(btnZoomUp, &QPushButton::clicked, this, [this] { btnZoomUpClick(btnZoomUp); });
    connect(btnZoomDown, &QPushButton::clicked, this, [this] { btnZoomDownClick(btnZoomDown); });
    connect(chkAutoShowPhoto, &QCheckBox::toggled, this, [this] { chkAutoShowPhotoChange(chkAutoShowPhoto); });
    connect(cmbFingers, &QComboBox::activated, this, [this] { cmbFingersChange(cmbFingers); });
    connect(btnFinger1, &QPushButton::clicked, this, [this] { btnFinger1Click(btnFinger1); });
    connect(btnFinger2, &QPushButton::clicked, this, [this] { btnFinger2Click(btnFinger2); });
    connect(btnMatchFinger, &QPushButton::clicked, this, [this] { btnMatchFingerClick(btnMatchFinger); });
    connect(btnSetNoFinger, &QPushButton::clicked, this, [this] { btnSetNoFingerClick(btnSetNoFinger); });
    frrmImage1->SetAfterPhotoSaved(
        [this](const QString& athleteId, int kind) { OnAthletePhotoSaved(athleteId, kind); });
}

void TFrmAthlete::ShowAthleteMedia(const JsonValue* rows)
{
    imgPhoto->clear();
    ShowAthleteFingers(rows);
    if (!cardFrame()->IsReading()) {
        if (CurrentAthlete.haveidcard > 0)
            cardFrame()->ShowStoredCard(CurrentAthlete.athleteid);
        else
            cardFrame()->ClearCardFields();
    }
    ShowCardSyncItems();
    // The first kind shows at once when it is the portrait or a fixed first kind.
    if (DM->AutoShowPhoto && !PhotoTitleIds.isEmpty()) {
        const QString first = PhotoTitleIds.first();
        if (first == QLatin1String("0") || first == QLatin1String("11") || first == QLatin1String("20")) {
            cmbPhotoTitles->setCurrentIndex(0);
            cmbPhotoTitlesChange(cmbPhotoTitles);
        }
    }
}

void TFrmAthlete::ClearAthleteMedia()
{
    if (imgPhoto)
        imgPhoto->clear();
}

void TFrmAthlete::RefreshPhotoStatus(const QString& athleteId)
{
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functitle", "photostatus");
    request.add("athleteid", athleteId);
    const JsonValue* reply = DM->CallOrg(kAthleteInfo, QString(), &request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    const QString status = DM->ValueText(reply, 0, QStringLiteral("photostatus"));
    lbPhotoStatus->setText(status.isEmpty() ? QStringLiteral("尚未录入图片资料") : status);
}

void TFrmAthlete::OnAthletePhotoSaved(const QString& athleteId, int /*photoKind*/)
{
    RefreshPhotoStatus(athleteId);
    PhotoViewState = 1;
}

void TFrmAthlete::cmbPhotoTitlesChange(QObject* /*Sender*/)
{
    const int index = cmbPhotoTitles->currentIndex();
    if (index < 0)
        return;
    if (CurrentAthlete.athleteid.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先保存资料或选择运动员！"));
        return;
    }
    if (plBigImage->isVisible()) {
        plBigImage->hide();
        ImageBig->Clear();
    }
    const QString kind = TPhotoKinds(PhotoTitleIds, PhotoTitleWidths, PhotoTitleHeights).Id(index);
    const int code = DM->LoadAthletePhoto(CurrentAthlete.athleteid, kind.toInt(), imgPhoto);
    const bool takeShown = !btnPhotoTake->isHidden();
    if (code == 0) {
        // A kind with nothing stored yet may still be taken.
        const bool empty = imgPhoto->pixmap().isNull();
        if (takeShown) {
            btnPhotoTake->setEnabled(empty && kind != QLatin1String("92"));
            btnPhotoDelete->setVisible(!empty && PageEditMode == 3 && kind != QLatin1String("92"));
        } else {
            btnPhotoDelete->hide();
        }
        PhotoViewState = 1;
    } else {
        if (takeShown)
            btnPhotoTake->setEnabled(kind != QLatin1String("92"));
        btnPhotoDelete->hide();
        PhotoViewState = 0;
    }
    const bool match = kind == QLatin1String("0") && (CurrentAthlete.enbalematch > 0) && !DM->CurrentAthletePhoto.isEmpty()
                       && cardFrame() && cardFrame()->HasCardData();
    btnPhotoMatch->setVisible(match);
}

void TFrmAthlete::btnPhotoTakeClick(QObject* /*Sender*/)
{
    if (!imgPhoto->pixmap().isNull()) {
        DialogService::ShowMessage(QStringLiteral("需要先删除原有图片才能录入！"));
        return;
    }
    const int index = cmbPhotoTitles->currentIndex();
    const TPhotoKinds kinds(PhotoTitleIds, PhotoTitleWidths, PhotoTitleHeights);
    if (!kinds.Has(index)) {
        DialogService::ShowMessage(QStringLiteral("请选择图片类别！"));
        return;
    }
    const QString kind = kinds.Id(index);
    if (!TPhotoKinds::Allowed(kind, (CurrentAthlete.enabletake > 0), (CurrentAthlete.enabletakeaddon > 0))) {
        DialogService::ShowMessage(QStringLiteral("该图片现阶段不允许登记！"));
        return;
    }
    imgPhoto->clear();
    frrmImage1->SetupForPhotoEx(QString(), QString(), true, kinds.CropWidth(index), kinds.CropHeight(index), false,
                                imgPhoto, plPhoto);
    frrmImage1->SetUploadParams(21, kind.toInt(), CurrentAthlete.athleteid, 0, true);
    LayoutFormResize(this);
    const QSize size = plPhoto->size().isEmpty() ? QSize(800, 600) : plPhoto->size();
    plPhoto->setGeometry((LayoutForm->width() - size.width()) / 2, (LayoutForm->height() - size.height()) / 2,
                         size.width(), size.height());
    plPhoto->show();
    plPhoto->raise();
}

void TFrmAthlete::btnPhotoDeleteClick(QObject* Sender)
{
    mImageDeleteClick(Sender);
}

bool TFrmAthlete::ImageMenuRoleAllowed() const
{
    const int power = DM->Login.userpower;
    const bool level269 = power == 2 || power == 6 || power >= 9;
    switch (PageUserClass) {
    case 23:
        return true;
    case 20: case 34: case 24: case 30:
        return level269;
    case 22:
        return power == 3 || power == 6 || power >= 9;
    default:
        return false;
    }
}

void TFrmAthlete::mImageDeleteClick(QObject* /*Sender*/)
{
    if (PhotoViewState == 0 || (imgPhoto->pixmap().isNull() && PhotoViewState != 2))
        return;
    const int index = cmbPhotoTitles->currentIndex();
    if (index < 0 && cmbFingers->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请选择图片类别！"));
        return;
    }
    if (PhotoViewState == 2) {
        DeleteShownFinger();
        return;
    }
    if (btnPhotoTake->isHidden())
        return;
    const QString kind = TPhotoKinds(PhotoTitleIds, PhotoTitleWidths, PhotoTitleHeights).Id(index);
    if (!TPhotoKinds::Allowed(kind, (CurrentAthlete.enabletake > 0), (CurrentAthlete.enabletakeaddon > 0))) {
        DialogService::ShowMessage(QStringLiteral("该图片现阶段不允许删除！"));
        return;
    }
    if (DM->ConfirmDialog(QStringLiteral("继续操作将删除该图片资料！\r\r图片删除以后不可恢复，请谨慎操作！\r\r是否继续删除？"))
        != DialogService::Yes)
        return;
    JsonValue request = sessionHead(DM->Login);
    request.add("athleteid", CurrentAthlete.athleteid);
    request.add("functionpass", DM->RefreshFunctionPass());
    request.add("phototype", kind);
    request.add("functitle", "photodelete");
    if (!DM->CallOrg(kAthleteInfo, QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    imgPhoto->clear();
    if (!btnPhotoTake->isHidden()) {
        btnPhotoTake->setEnabled(true);
        btnPhotoDelete->hide();
    }
    RefreshPhotoStatus(CurrentAthlete.athleteid);
}

void TFrmAthlete::btnPhotoMatchClick(QObject* /*Sender*/)
{
    const QString portrait = DM->CurrentAthletePhoto;
    if (portrait.isEmpty() || !cardFrame() || !cardFrame()->HasCardData())
        return;
    const QString cardPhoto = cardFrame()->GetCardPhotoBase64();
    if (cardPhoto.isEmpty())
        return;
    DM->NotifyWorkStart();
    const int result = DM->CompareFaceToIdCard(portrait, cardPhoto);
    DM->NotifyWorkEnd();
    if (result != 0) {
        // An outage is no verdict on the faces: the user is told why.
        QString text = QStringLiteral("脸部照片与身份证照片比对失败");
        if (result == TDM::FaceNotCompared && !DM->CallErrorText().isEmpty())
            text += QStringLiteral("\r") + DM->CallErrorText();
        DialogService::ShowMessage(text);
        return;
    }
    JsonValue request = JsonValue::object();
    request.add("orgid", DM->Login.orgid);
    request.add("athleteid", CurrentAthlete.athleteid);
    request.add("functype", "25");
    request.add("flagvalue", "1");
    request.add("remark", "照片比对功能");
    request.add("functionpass", DM->Login.functionpass);
    request.add("userid", DM->Login.userid);
    request.add("mstaffid", DM->Login.staffid);
    request.add("functitle", "photomatched");
    if (!DM->CallOrg(QStringLiteral("Interface_Athlete_Flags_Function"), QString(), &request)) {
        DialogService::ShowMessage(QStringLiteral("照片比对成功，但修改标志失败！因为：") + DM->CallErrorText());
        return;
    }
    DialogService::ShowMessage(QStringLiteral("脸部照片与身份证照片比对成功"));
    btnPhotoMatch->hide();
}

void TFrmAthlete::imgPhotoClick(QObject* Sender)
{
    if (PhotoViewState == 0 || (PhotoViewState == 1 && imgPhoto->pixmap().isNull()))
        return;
    if (plBigImage->isVisible())
        plBigImage->hide();
    else
        mImageViewClick(Sender);
}

void TFrmAthlete::mImageViewClick(QObject* /*Sender*/)
{
    const QPixmap picture = imgPhoto->pixmap();
    if (picture.width() < 1 || picture.height() < 1)
        return;
    // Over the record and media columns, within the page as it stands now.
    const int top = Layout_Info->y() + 40;
    plBigImage->setGeometry(40, top, qMax(400, LayoutForm->width() - 80), qMax(300, LayoutForm->height() - top - 20));
    plBigImage->show();
    plBigImage->raise();
    plImageView->setFixedSize(BigImageViewSize(picture.size()));
    ImageBig->SetPicture(picture);
}

void TFrmAthlete::btnZoomUpClick(QObject* /*Sender*/)
{
    plImageView->setFixedSize(QSize(qRound(plImageView->width() * 1.05), qRound(plImageView->height() * 1.05)));
}

void TFrmAthlete::btnZoomDownClick(QObject* /*Sender*/)
{
    plImageView->setFixedSize(QSize(qRound(plImageView->width() * 0.95), qRound(plImageView->height() * 0.95)));
}

void TFrmAthlete::btnTurnRightClick(QObject* /*Sender*/)
{
    ImageBig->Turn(90);
}

void TFrmAthlete::btnTurnLeftClick(QObject* /*Sender*/)
{
    ImageBig->Turn(-90);
}

void TFrmAthlete::btnCloseBigImageClick(QObject* /*Sender*/)
{
    if (!plBigImage->isVisible())
        return;
    plBigImage->hide();
    ImageBig->Clear();
    ImageBig->SetAngle(0);
}

void TFrmAthlete::HideBigImage(QObject* /*Sender*/)
{
    if (plBigImage->isVisible())
        plBigImage->hide();
}

void TFrmAthlete::imgPhotoDblClick(QObject* /*Sender*/)
{
    if (PhotoViewState == 0 || (PhotoViewState == 1 && imgPhoto->pixmap().isNull()))
        return;
    if (cmbPhotoTitles->currentIndex() < 0 && cmbFingers->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请选择图片类别！"));
        return;
    }
    mImageDelete->setEnabled(!btnPhotoTake->isHidden() && PhotoViewState == 1);
    mFingerDelete->setEnabled((CurrentAthlete.enabletakefinger > 0) && PhotoViewState != 1);
    pmImageFunc->popup(imgPhoto->mapToGlobal(QPoint(AthleteListMouseX, AthleteListMouseY)));
}

void TFrmAthlete::pmImageFuncPopup(QObject* /*Sender*/)
{
    const bool role = ImageMenuRoleAllowed() && PageEditMode == 3;
    mImageDelete->setVisible(!btnPhotoTake->isHidden() && role);
    mFingerDelete->setVisible((CurrentAthlete.enabletakefinger > 0) && role);
    mImageView->setVisible(true);
}

void TFrmAthlete::chkAutoShowPhotoChange(QObject* /*Sender*/)
{
    DM->AutoShowPhoto = chkAutoShowPhoto->isChecked();
}

void TFrmAthlete::plImage1Resize(QObject* /*Sender*/)
{
    plImage->setFixedWidth(plImage1->width() < 330 ? 330 : plImage1->width() - 4);
    plImage->setFixedHeight(plImage1->height() < 680 ? 680 : plImage1->height() - 20);
}

void TFrmAthlete::plImageResize(QObject* /*Sender*/)
{
    // A bound, not a fixed width: the column's layout would grow with it.
    plSchoolCard->setMaximumWidth(plImage->width() - 2);
}
