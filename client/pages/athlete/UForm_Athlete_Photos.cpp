// The record tab's media column: photo kinds, take and delete, the large
// picture viewer, the image menu and the face check against the card photo.
#include "UForm_Athlete.h"
#include "ServerMethods.h"

#include "CameraSource.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Frame_ImageProcess.h"
#include "IDCardFmx.h"
#include "PhotoColumn.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Returns the widget it was given, so that creating, naming and placing fit in one expression. A
// null layout just skips the placing.
template <typename T>
T* inLayout(T* w, QLayout* layout)
{
    if (layout)
        layout->addWidget(w);
    return w;
}

// Changing the parent hides a widget, hence the show() at the end. It also overrides an earlier
// hide, so visibility has to be settled after the move.
void moveInto(QWidget* w, QWidget* parent, QLayout* layout)
{
    w->setParent(parent);
    layout->addWidget(w);
    w->show();
}

// Clicks on the record that close the viewer.
class MediaEvents : public QObject {
public:
    // Parented to the page, so it is deleted with it and the page pointer stays valid for the
    // filter's life.
    MediaEvents(TFrmAthlete* page) : QObject(page), page(page) {}

protected:
    // Returns false so that the press goes on to the widget as usual; closing the viewer is only a
    // side effect.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            page->HideBigImage(watched);
        return false;
    }

private:
    TFrmAthlete* page;
};

}  // namespace

// Builds the column first, then the viewer, the photo frame and the image menu, then the
// connections. PhotoSteps comes last, because it is handed pointers to nearly all of them.
void TFrmAthlete::createMediaColumn()
{
    // The column's content, top to bottom; the shell's photo controls move in.
    QLayout* old = plImage->layout();
    // Removes only the layout's items; the widgets they placed stay alive and are moved into the
    // new rows.
    while (old && old->count() > 0)
        delete old->takeAt(0);
    // A widget holds one layout at a time, so the old one has to be gone before the new column is
    // installed on plImage. Deleting null is harmless when there was none.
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
    // Filled after it is first shown: it follows the names it is given.
    cmbFingers->setSizeAdjustPolicy(QComboBox::AdjustToContents);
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
    // The member is pointed at the new frame right after the old one is deleted, so nothing later
    // in this method meets the dead pointer.
    myIDCardFrame = frame;
    CardFrameGuard = frame;
    column->addWidget(frame);
    plSchoolCard = inLayout(named(new QWidget(plImage), "plSchoolCard"), column);
    plLevel_Photo->setParent(plImage);
    column->addWidget(plLevel_Photo);
    column->addStretch(1);

    // The viewer over the record tab replaces the shell's placeholder; its turns step on.
    delete plBigImage;
    // A child of LayoutForm and in no layout: it floats over the columns at the geometry that the
    // placeView rule sets.
    auto* viewer = new TBigImagePanel(LayoutForm, {TBigImagePanel::Turning::ByStep, true});
    plBigImage = viewer;
    // These members are shortcuts to the viewer's own controls, not separate objects. They are
    // valid only as long as the viewer is.
    ImageBig = viewer->ImageBig;
    plImageView = viewer->plImageView;
    btnTurnLeft = viewer->btnTurnLeft;
    btnTurnRight = viewer->btnTurnRight;
    btnZoomUp = viewer->btnZoomUp;
    btnZoomDown = viewer->btnZoomDown;
    btnCloseBigImage = viewer->btnCloseBigImage;

    // The photo frame, shown while a photo is taken.
    auto* host = new QVBoxLayout(plPhoto);
    host->setContentsMargins(0, 0, 0, 0);
    frrmImage1 = inLayout(named(new TfrrmImage(plPhoto), "frrmImage1"), host);
    // A machine without a camera may replay pictures named in the settings (the demo's).
    if (CameraSource* camera = CameraSource::CreateFromSettings(nullptr))
        frrmImage1->SetCameraSource(camera);
    // A plain child widget paints no background of its own, so the record beneath would show
    // through the frame.
    plPhoto->setAutoFillBackground(true);
    plPhoto->hide();

    pmImageFunc = new QMenu(this);
    pmImageFunc->setObjectName(QStringLiteral("pmImageFunc"));
    // The menu owns the actions; the returned pointers are kept so that their visibility can be
    // set each time the menu opens.
    auto action = [this](const char* name, const char* text) {
        QAction* a = pmImageFunc->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mImageView = action("mImageView", "放大查看");
    mImageDelete = action("mImageDelete", "删除图片");
    mFingerDelete = action("mFingerDelete", "删除指纹");

    // One filter object serves all five widgets, since what it does does not depend on which of
    // them was pressed.
    auto* events = new MediaEvents(this);
    // The casts give the braced list a single element type, which the loop needs to deduce it from
    // different widget classes.
    for (QObject* o : {static_cast<QObject*>(plImage1), static_cast<QObject*>(plImage),
                       static_cast<QObject*>(plFunc_Athlete), static_cast<QObject*>(plAthlete_Info),
                       static_cast<QObject*>(lbInfoStatus)})
        o->installEventFilter(events);
    new ResizeRelay(plImage1, [this] { plImage1Resize(plImage1); });
    new ResizeRelay(plImage, [this] { plImageResize(plImage); });
    ImageBig->OnClick = [this] { HideBigImage(ImageBig); };
    // activated fires on the user's choice only. A setCurrentIndex() from code loads nothing, so
    // ShowAthleteMedia() calls the handler itself.
    connect(cmbPhotoTitles, &QComboBox::activated, this, [this] { cmbPhotoTitlesChange(cmbPhotoTitles); });
    connect(btnPhotoTake, &QPushButton::clicked, this, [this] { btnPhotoTakeClick(btnPhotoTake); });
    connect(btnPhotoDelete, &QPushButton::clicked, this, [this] { btnPhotoDeleteClick(btnPhotoDelete); });
    connect(btnPhotoMatch, &QPushButton::clicked, this, [this] { btnPhotoMatchClick(btnPhotoMatch); });
    connect(mImageView, &QAction::triggered, this, [this] { mImageViewClick(mImageView); });
    connect(mImageDelete, &QAction::triggered, this, [this] { mImageDeleteClick(mImageDelete); });
    // Both delete items share one handler, which goes by PhotoViewState and not by the item
    // chosen: state 2 deletes the finger, state 1 the picture.
    connect(mFingerDelete, &QAction::triggered, this, [this] { mImageDeleteClick(mFingerDelete); });
    connect(pmImageFunc, &QMenu::aboutToShow, this, [this] { pmImageFuncPopup(pmImageFunc); });
    connect(chkAutoShowPhoto, &QCheckBox::toggled, this, [this] { chkAutoShowPhotoChange(chkAutoShowPhoto); });
    connect(cmbFingers, &QComboBox::activated, this, [this] { cmbFingersChange(cmbFingers); });
    connect(btnFinger1, &QPushButton::clicked, this, [this] { btnFinger1Click(btnFinger1); });
    connect(btnFinger2, &QPushButton::clicked, this, [this] { btnFinger2Click(btnFinger2); });
    connect(btnMatchFinger, &QPushButton::clicked, this, [this] { btnMatchFingerClick(btnMatchFinger); });
    connect(btnSetNoFinger, &QPushButton::clicked, this, [this] { btnSetNoFingerClick(btnSetNoFinger); });
    // A save in the photo frame comes back through OnAthletePhotoSaved(), which needs PhotoSteps;
    // that is created just below, before the user can take a photo.
    frrmImage1->SetAfterPhotoSaved(
        [this](const QString& athleteId, int kind) { OnAthletePhotoSaved(athleteId, kind); });
    createPhotoSteps(viewer);
}

// Hands the shared photo steps what is particular to this page. The rules capture the page and are
// evaluated when called, so they follow the athlete shown at that time and not the one shown at
// set-up.
void TFrmAthlete::createPhotoSteps(TBigImagePanel* viewer)
{
    TPhotoColumn::Rules rules;
    rules.method = kAthleteInfo;
    rules.idKey = QStringLiteral("athleteid");
    rules.shownId = [this] { return CurrentAthlete.athleteid; };
    rules.load = [](const QString& id, int photoType, QLabel* image) { return DM->LoadAthletePhoto(id, photoType, image); };
    rules.uploadStaffType = [] { return 21; };
    rules.deletePass = [] { return DM->RefreshFunctionPass(); };
    // The two flags come from the athlete's record and count as set when above zero, so the same
    // kind may be allowed for one athlete and refused for the next.
    rules.kindAllowed = [this](const QString& kind) {
        return TPhotoKinds::Allowed(kind, CurrentAthlete.enabletake > 0, CurrentAthlete.enabletakeaddon > 0);
    };
    // Without an athlete id there is nothing to load from. The message is shown here, so false
    // means the user has already been told.
    rules.mayLoad = [this] {
        if (!CurrentAthlete.athleteid.isEmpty())
            return true;
        DialogService::ShowMessage(QStringLiteral("请先保存资料或选择运动员！"));
        return false;
    };
    // A finger picture shares the picture and its menu.
    rules.menuOffered = [this] { return PhotoViewState != 0 && !(PhotoViewState == 1 && imgPhoto->pixmap().isNull()); };
    rules.kindChosen = [this] { return cmbPhotoTitles->currentIndex() >= 0 || cmbFingers->currentIndex() >= 0; };
    // Only state 1, a picture, offers this delete; a finger in state 2 has its own menu item.
    rules.deleteOffered = [this] { return PhotoViewState == 1; };
    rules.beforeMenu = [this] { mFingerDelete->setEnabled((CurrentAthlete.enabletakefinger > 0) && PhotoViewState != 1); };
    // Over the record and media columns, within the page as it stands now.
    rules.placeView = [this, viewer](const QPixmap& picture) {
        // On a page of 1000 by 700 with Layout_Info at y 60, top is 100 and the viewer gets 920 by
        // 580. On a page 450 wide the sum gives 370, so the minimum of 400 applies.
        const int top = Layout_Info->y() + 40;
        viewer->setGeometry(40, top, qMax(400, LayoutForm->width() - 80), qMax(300, LayoutForm->height() - top - 20));
        viewer->SetViewSize(BigImageViewSize(picture.size()));
    };
    rules.beforeFrameShown = [this] { LayoutFormResize(this); };
    // With the picture gone there is nothing left to delete until a kind is chosen again.
    rules.afterDelete = [this] { btnPhotoDelete->hide(); };
    rules.clicked = [this] { imgPhotoClick(imgPhoto); };
    PhotoSteps = new TPhotoColumn(this,
                                  {cmbPhotoTitles, imgPhoto, lbPhotoStatus, btnPhotoTake, frrmImage1, plPhoto, LayoutForm,
                                   viewer, pmImageFunc, mImageDelete},
                                  PhotoTitleIds, PhotoTitleWidths, PhotoTitleHeights, std::move(rules));
    // State 1 marks a picture as shown, so that the click and the menu work on it; state 0 would
    // make them do nothing.
    PhotoSteps->OnOtherSaved([this](const QString& athleteId) {
        RefreshPhotoStatus(athleteId);
        PhotoViewState = 1;
    });
}

// Runs for each athlete shown: it empties the picture, then brings fingers and card up to date,
// and last loads the first photo kind if the user wants that.
void TFrmAthlete::ShowAthleteMedia(const JsonValue* rows)
{
    // Emptied first, because with automatic showing off nothing else here would replace the
    // previous athlete's picture.
    imgPhoto->clear();
    ShowAthleteFingers(rows);
    // While a card is being read its fields belong to that reading, so neither stored data nor a
    // clearing may overwrite them.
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
            // Setting the index does not emit activated, so the handler is called by hand on the
            // next line. A first kind other than 0, 11 or 20 waits for the user's choice.
            cmbPhotoTitles->setCurrentIndex(0);
            cmbPhotoTitlesChange(cmbPhotoTitles);
        }
    }
}

void TFrmAthlete::ClearAthleteMedia()
{
    // Clearing may be asked for while there is no picture label, and then does nothing.
    if (imgPhoto)
        imgPhoto->clear();
}

void TFrmAthlete::RefreshPhotoStatus(const QString& athleteId)
{
    PhotoSteps->ShowStatus(athleteId);
}

void TFrmAthlete::OnAthletePhotoSaved(const QString& athleteId, int photoKind)
{
    PhotoSteps->PhotoSaved(athleteId, photoKind);
}

// Loads the chosen kind through PhotoSteps, then sets the buttons and PhotoViewState from the
// result. An empty result means that no load took place, and buttons and state stay as they were.
void TFrmAthlete::cmbPhotoTitlesChange(QObject* /*Sender*/)
{
    const std::optional<int> loaded = PhotoSteps->ChooseKind();
    if (!loaded)
        return;
    const int code = *loaded;
    const QString kind = TPhotoKinds(PhotoTitleIds, PhotoTitleWidths, PhotoTitleHeights).Id(cmbPhotoTitles->currentIndex());
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false
    // whenever the tab around it is not showing, and would give the wrong answer there.
    const bool takeShown = !btnPhotoTake->isHidden();
    if (code == 0) {
        // A kind with nothing stored yet may still be taken.
        const bool empty = imgPhoto->pixmap().isNull();
        if (takeShown) {
            // A stored picture has to be deleted before another is taken. Kind "0" with a picture
            // disables taking and, in page mode 3, shows the delete button; without a picture it
            // is the other way round. Kind "92" permits neither.
            btnPhotoTake->setEnabled(empty && kind != QLatin1String("92"));
            btnPhotoDelete->setVisible(!empty && PageEditMode == 3 && kind != QLatin1String("92"));
        } else {
            btnPhotoDelete->hide();
        }
        // Set even when the kind holds no picture, so users of state 1 also check the pixmap
        // before they act on it.
        PhotoViewState = 1;
    } else {
        if (takeShown)
            btnPhotoTake->setEnabled(kind != QLatin1String("92"));
        btnPhotoDelete->hide();
        // State 0 switches off the click, the menu and the delete, since what the label shows is
        // no loaded picture.
        PhotoViewState = 0;
    }
    // A comparison needs both sides: a loaded portrait of kind "0" and a card frame that holds
    // data. The test is made only when a kind is chosen, so a card read later shows the button at
    // the next choice.
    const bool match = kind == QLatin1String("0") && (CurrentAthlete.enbalematch > 0) && !DM->CurrentAthletePhoto.isEmpty()
                       && cardFrame() && cardFrame()->HasCardData();
    btnPhotoMatch->setVisible(match);
}

void TFrmAthlete::btnPhotoTakeClick(QObject* /*Sender*/)
{
    PhotoSteps->Take();
}

void TFrmAthlete::btnPhotoDeleteClick(QObject* Sender)
{
    mImageDeleteClick(Sender);
}

// Combines the page's user class with the login's power. Class 30 passes with power 6 but not 7,
// class 22 with 3 but not 2, class 23 with any power, and an unlisted class with none.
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

// Serves the delete button and both delete items of the menu. State 1 needs a picture on show;
// state 2 passes without one, because a finger can be deleted even when the label is empty.
void TFrmAthlete::mImageDeleteClick(QObject* /*Sender*/)
{
    if (PhotoViewState == 0 || (imgPhoto->pixmap().isNull() && PhotoViewState != 2))
        return;
    if (cmbPhotoTitles->currentIndex() < 0 && cmbFingers->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请选择图片类别！"));
        return;
    }
    // Fingers go their own way before PhotoSteps is reached, which handles the photo kinds only.
    if (PhotoViewState == 2) {
        DeleteShownFinger();
        return;
    }
    PhotoSteps->Delete();
}

// Compares the portrait with the card's photo and, on a match, stores a flag for the athlete. If
// either picture is missing it returns without a message.
void TFrmAthlete::btnPhotoMatchClick(QObject* /*Sender*/)
{
    const QString portrait = DM->CurrentAthletePhoto;
    if (portrait.isEmpty() || !cardFrame() || !cardFrame()->HasCardData())
        return;
    const QString cardPhoto = cardFrame()->GetCardPhotoBase64();
    if (cardPhoto.isEmpty())
        return;
    // Start and end notices enclose the call with no return between them, so each start gets its
    // end.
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
    // The faces matched but the flag was not stored: the button stays, so that the user can try
    // again.
    if (!DM->CallOrg(QStringLiteral("Interface_Athlete_Flags_Function"), QString(), &request)) {
        DialogService::ShowMessage(QStringLiteral("照片比对成功，但修改标志失败！因为：") + DM->CallErrorText());
        return;
    }
    DialogService::ShowMessage(QStringLiteral("脸部照片与身份证照片比对成功"));
    // Hidden once the flag is stored; choosing the kind again decides anew whether it is offered.
    btnPhotoMatch->hide();
}

// Clicking toggles the viewer: the first click opens it, the next one hides it. State 2 passes
// without a look at the pixmap, while state 1 needs a picture.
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
    PhotoSteps->View();
}

// Called for every press on the watched parts of the record, mostly with no viewer open, hence the
// test. The sender plays no part.
void TFrmAthlete::HideBigImage(QObject* /*Sender*/)
{
    if (plBigImage->isVisible())
        plBigImage->hide();
}

void TFrmAthlete::imgPhotoDblClick(QObject* /*Sender*/)
{
    PhotoSteps->OpenMenu();
}

// Sets visibility each time the menu is about to open, so it follows the page mode and the login
// at that moment. Whether the finger item is enabled is decided separately, by the beforeMenu
// rule.
void TFrmAthlete::pmImageFuncPopup(QObject* /*Sender*/)
{
    const bool role = ImageMenuRoleAllowed() && PageEditMode == 3;
    // Deleting is tied to taking: a page that hides the take button offers no delete here either,
    // whatever the role.
    mImageDelete->setVisible(!btnPhotoTake->isHidden() && role);
    mFingerDelete->setVisible((CurrentAthlete.enabletakefinger > 0) && role);
    mImageView->setVisible(true);
}

// Kept in the data module, where ShowAthleteMedia() reads it for the next athlete; ticking the box
// does not load a picture for the one on show.
void TFrmAthlete::chkAutoShowPhotoChange(QObject* /*Sender*/)
{
    DM->AutoShowPhoto = chkAutoShowPhoto->isChecked();
}

// Keeps the content at a workable height: a column of 900 gives 880, one of 600 gives 680, which
// is taller than the column and is reached by scrolling.
void TFrmAthlete::plImage1Resize(QObject* /*Sender*/)
{
    // The width follows the column beside its scroll bar, never under 320.
    plImage->setFixedHeight(plImage1->height() < 680 ? 680 : plImage1->height() - 20);
}

// The bound moves with every resize of the column: a width of 320 allows the card panel 318.
void TFrmAthlete::plImageResize(QObject* /*Sender*/)
{
    // A bound, not a fixed width: the column's layout would grow with it.
    plSchoolCard->setMaximumWidth(plImage->width() - 2);
}
