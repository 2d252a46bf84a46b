/*
 * Runs a page's photo area: choosing a kind, taking, viewing and deleting a picture, and showing
 * its status. The index in the kind box also selects the entry in the id, width and height lists,
 * so these are filled and emptied together. The page's differences come in as callbacks in rules.
 * Mouse events on the image reach eventFilter, which opens the menu; Take checks the choice and
 * hands a shot to TakeShot; PhotoSaved passes a saved type to the step registered for it; Delete
 * goes through DeleteStored and then refreshes the status.
 */
#include "PhotoColumn.h"

#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "Frame_ImageProcess.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

int entryNumber(const QStringList& list, int index)
{
    // An index outside the list, a text that is no number and a number below 1 all give 0: " 300 "
    // gives 300, "-5" and "abc" give 0.
    if (index < 0 || index >= list.size())
        return 0;
    bool ok = false;
    const int value = list.at(index).trimmed().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

const QString kChooseKind = QStringLiteral("请选择图片类别！");

}  // namespace

int TPhotoKinds::CropWidth(int index) const
{
    return entryNumber(widths, index);
}

int TPhotoKinds::CropHeight(int index) const
{
    return entryNumber(heights, index);
}

bool TPhotoKinds::Allowed(const QString& kindId, bool enableTake, bool enableTakeAddon)
{
    // With enableTake off and enableTakeAddon on, "90" and "21" are allowed and the other kinds
    // are not.
    if (kindId == QLatin1String("90"))
        return enableTakeAddon;
    if (kindId == QLatin1String("21"))
        return true;
    return enableTake;
}

void TPhotoKinds::Empty(QComboBox* box, QStringList& ids, QStringList& widths, QStringList& heights)
{
    box->clear();
    ids.clear();
    widths.clear();
    heights.clear();
    box->setCurrentIndex(-1);
}

void TPhotoKinds::Fill(QComboBox* box, QStringList& ids, QStringList& widths, QStringList& heights,
                       const JsonValue* rows)
{
    Empty(box, ids, widths, heights);
    // A null or non-array reply counts as no rows and leaves the box empty.
    const int n = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
    for (int i = 0; i < n; ++i) {
        box->addItem(TDM::ArrayText(rows, i, QStringLiteral("phototitle")));
        ids << TDM::ArrayText(rows, i, QStringLiteral("photoid"));
        widths << TDM::ArrayText(rows, i, QStringLiteral("width"));
        heights << TDM::ArrayText(rows, i, QStringLiteral("height"));
    }
    // Adding the first item to an empty box selects it, so the choice is taken back for the user
    // to make.
    box->setCurrentIndex(-1);
}

void TPictureLabel::paintEvent(QPaintEvent* event)
{
    const QPixmap shown = pixmap();
    if (shown.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The base class does not paint here, so the frame is drawn by hand. Just the drawing is
    // scaled: pixmap() keeps its full size for viewing.
    drawFrame(&painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(FittedPictureRect(shown.size(), contentsRect()), shown, shown.rect());
}

int RecordAreaHeight(int areaHeight, int barHeight, int least)
{
    // With least 200 and a bar of 40, an area of 600 gives 552; an area of 200 would give 152, so
    // 200 is returned.
    const int h = areaHeight - barHeight - 8;
    return h > least ? h : least;
}

TPhotoColumn::TPhotoColumn(QObject* owner, const Controls& controls, const QStringList& ids, const QStringList& widths,
                           const QStringList& heights, Rules rules)
    : QObject(owner), c(controls), ids(ids), widths(widths), heights(heights), rules(std::move(rules))
{
    // Tracking delivers moves without a pressed button too, which keeps Pointer current. The rules
    // load, shownId and uploadStaffType are called without a test and must be set; the other
    // callbacks may be empty.
    c.image->setMouseTracking(true);
    c.image->installEventFilter(this);
}

bool TPhotoColumn::HoldsPicture() const
{
    return Holds(c.image);
}

bool TPhotoColumn::Holds(const QLabel* image)
{
    const QPixmap picture = image->pixmap();
    return !picture.isNull() && picture.width() >= 1 && picture.height() >= 1;
}

bool TPhotoColumn::RefuseSecondPicture(const QLabel* image)
{
    // True means the user has been told and the caller must stop.
    if (!Holds(image))
        return false;
    DialogService::ShowMessage(QStringLiteral("需要先删除原有图片才能录入！"));
    return true;
}

std::optional<int> TPhotoColumn::ChooseKind()
{
    const int index = c.kinds->currentIndex();
    // Without a chosen kind or the page's consent, the shown picture stays as it is.
    if (!kinds().Has(index) || (rules.mayLoad && !rules.mayLoad()))
        return std::nullopt;
    c.big->HideEmptied();
    // Cleared before the load, so the former kind's picture does not stand under the new kind when
    // nothing arrives.
    c.image->clear();
    return rules.load(rules.shownId(), kinds().Id(index).toInt(), c.image);
}

void TPhotoColumn::Take()
{
    if (RefuseSecondPicture(c.image))
        return;
    const int index = c.kinds->currentIndex();
    const TPhotoKinds kinds = this->kinds();
    if (!kinds.Has(index)) {
        DialogService::ShowMessage(kChooseKind);
        return;
    }
    const QString kind = kinds.Id(index);
    if (rules.kindAllowed && !rules.kindAllowed(kind)) {
        DialogService::ShowMessage(QStringLiteral("该图片现阶段不允许登记！"));
        return;
    }
    TakeShot({c.image, kinds.CropWidth(index), kinds.CropHeight(index), kind.toInt(), 0,
              rules.entryFlag && rules.entryFlag()});
}

void TPhotoColumn::TakeShot(const Shot& shot)
{
    shot.image->clear();
    c.frame->SetupForPhoto(QString(), QString(), true, shot.cropWidth, shot.cropHeight, shot.image, c.framePanel);
    const int staffType = rules.uploadStaffType();
    if (shot.entryFlag)
        c.frame->SetUploadParamsEx(staffType, shot.photoType, rules.shownId(), shot.photoId, true, true);
    else
        c.frame->SetUploadParams(staffType, shot.photoType, rules.shownId(), shot.photoId, true);
    // Runs before the size is read, so a size the page gives the panel here still counts.
    if (rules.beforeFrameShown)
        rules.beforeFrameShown();
    // A panel without a size gets 800 x 600; on a page of 1000 x 700 that puts it at 100, 50.
    const QSize size = c.framePanel->size().isEmpty() ? QSize(800, 600) : c.framePanel->size();
    c.framePanel->setGeometry((c.page->width() - size.width()) / 2, (c.page->height() - size.height()) / 2,
                              size.width(), size.height());
    c.framePanel->show();
    c.framePanel->raise();
}

void TPhotoColumn::OnSaved(std::initializer_list<int> photoTypes, std::function<void(const QString& id)> step)
{
    // A later step for the same type replaces the earlier one.
    for (int type : photoTypes)
        savedSteps[type] = step;
}

void TPhotoColumn::OnOtherSaved(std::function<void(const QString& id)> step)
{
    otherSaved = std::move(step);
}

void TPhotoColumn::PhotoSaved(const QString& id, int photoType)
{
    // A type's own step wins; otherSaved serves types without one, and with neither the save
    // passes without action.
    const auto step = savedSteps.find(photoType);
    if (step != savedSteps.end())
        step->second(id);
    else if (otherSaved)
        otherSaved(id);
}

void TPhotoColumn::ShowStatus(const QString& id)
{
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functitle", "photostatus");
    request.add(rules.idKey.toStdString(), id);
    const JsonValue* reply = DM->CallOrgBusy(rules.method, QString(), &request, false);
    // After a failed call the label keeps its former text.
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    const QString status = DM->FirstRowText(reply, QStringLiteral("photostatus"));
    c.status->setText(status.isEmpty() ? QStringLiteral("尚未录入图片资料") : status);
}

void TPhotoColumn::OpenMenu()
{
    // menuOffered replaces the picture test and does not add to it, so a page can offer the menu
    // over an empty image. kindChosen replaces the box test in the same way.
    if (rules.menuOffered ? !rules.menuOffered() : !HoldsPicture())
        return;
    if (rules.kindChosen ? !rules.kindChosen() : c.kinds->currentIndex() < 0) {
        DialogService::ShowMessage(kChooseKind);
        return;
    }
    // isHidden asks about the button itself and, unlike isVisible, is not affected by a hidden
    // parent. beforeMenu runs afterwards and may still change the item.
    c.deleteItem->setEnabled(!c.take->isHidden() && (!rules.deleteOffered || rules.deleteOffered()));
    if (rules.beforeMenu)
        rules.beforeMenu();
    c.menu->popup(c.image->mapToGlobal(Pointer));
}

void TPhotoColumn::View()
{
    ViewOf(c.image);
}

void TPhotoColumn::ViewOf(const QLabel* image)
{
    if (!Holds(image))
        return;
    const QPixmap picture = image->pixmap();
    if (rules.placeView) {
        rules.placeView(picture);
        c.big->Open(picture);
    } else {
        c.big->OpenAt(QPoint(80, 20), picture);
    }
}

void TPhotoColumn::Delete()
{
    if (c.take->isHidden() || !HoldsPicture())
        return;
    const int index = c.kinds->currentIndex();
    // Tested again, because kindChosen may have let the menu open with no kind selected in the
    // box.
    if (!kinds().Has(index)) {
        DialogService::ShowMessage(kChooseKind);
        return;
    }
    const QString kind = kinds().Id(index);
    if (rules.kindAllowed && !rules.kindAllowed(kind)) {
        DialogService::ShowMessage(QStringLiteral("该图片现阶段不允许删除！"));
        return;
    }
    // Read before afterDelete, which may change what shownId gives; the status is asked for this
    // id.
    const QString id = rules.shownId();
    const std::optional<QString> photoId =
        rules.deleteNamesPhotoId ? std::optional<QString>(QStringLiteral("0")) : std::nullopt;
    // False covers both a declined question and a failed call, and the steps below are skipped for
    // either.
    if (!DeleteStored(c.image, kind, photoId))
        return;
    c.take->setEnabled(true);
    if (rules.afterDelete)
        rules.afterDelete();
    ShowStatus(id);
}

bool TPhotoColumn::DeleteStored(QLabel* image, const QString& photoType, const std::optional<QString>& photoId)
{
    if (DialogService::Confirm(QStringLiteral("继续操作将删除该图片资料！\r\r图片删除以后不可恢复，请谨慎操作！\r\r是否继续删除？"))
        != DialogService::Yes)
        return false;
    JsonValue request = sessionHead(DM->Login);
    request.add(rules.idKey.toStdString(), rules.shownId());
    // The head is the one without the pass, because deletePass may supply a different value from
    // the login's.
    request.add("functionpass", rules.deletePass ? rules.deletePass() : DM->Login.functionpass);
    request.add("phototype", photoType);
    if (photoId)
        request.add("photoid", *photoId);
    request.add("functitle", "photodelete");
    if (!DM->CallOrgBusy(rules.method, QString(), &request, false)) {
        // A refused delete keeps the picture it could not delete.
        DialogService::ShowMessage(DM->CallErrorText());
        return false;
    }
    image->clear();
    return true;
}

bool TPhotoColumn::eventFilter(QObject* watched, QEvent* event)
{
    // Null for events that are not mouse events, which go straight to the base class.
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (watched != c.image || !mouse)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        Pointer = mouse->position().toPoint();
        break;
    case QEvent::MouseButtonPress:
        Pointer = mouse->position().toPoint();
        if (mouse->button() == Qt::RightButton)
            OpenMenu();
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton && rules.clicked)
            rules.clicked();
        break;
    // Opens at the last stored Pointer, whichever button was used. The release before and the one
    // after a left double click each run rules.clicked. Returning true keeps the double click from
    // the label.
    case QEvent::MouseButtonDblClick:
        OpenMenu();
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
