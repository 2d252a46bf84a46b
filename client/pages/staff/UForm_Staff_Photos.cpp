// The photo column of the shown record: a kind chosen loads its picture, the
// photo frame takes a new one, the menu enlarges or deletes it, the big
// picture turns; and the state text the photo frame's callback refreshes.
#include "UForm_Staff.h"

#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "Frame_ImageProcess.h"
#include "PhotoColumn.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

bool holdsPicture(const QLabel* image)
{
    const QPixmap picture = image->pixmap();
    return !picture.isNull() && picture.width() >= 1 && picture.height() >= 1;
}

}  // namespace

void TFrmStaff::cmbPhotoTitlesChange(QObject* /*Sender*/)
{
    const int index = cmbPhotoTitles->currentIndex();
    const TPhotoKinds kinds(PhotoIdList, PhotoWidthList, PhotoHeightList);
    if (!kinds.Has(index))
        return;
    if (!plBigImage->isHidden()) {
        plBigImage->hide();
        ImageBig->Clear();
    }
    imgPhoto->clear();
    const int loaded = DM->LoadStaffPhotoByType(ShownStaffId, imgPhoto, kinds.Id(index).toInt(), QString());
    if (!btnPhotoTake->isHidden())
        btnPhotoTake->setEnabled(loaded != 0);
}

void TFrmStaff::btnPhotoTakeClick(QObject* /*Sender*/)
{
    if (holdsPicture(imgPhoto)) {
        DialogService::ShowMessage(QStringLiteral("需要先删除原有图片才能录入！"));
        return;
    }
    const int index = cmbPhotoTitles->currentIndex();
    const TPhotoKinds kinds(PhotoIdList, PhotoWidthList, PhotoHeightList);
    if (!kinds.Has(index)) {
        DialogService::ShowMessage(QStringLiteral("请选择图片类别！"));
        return;
    }
    imgPhoto->clear();
    frrmImage1->SetupForPhoto(QString(), QString(), true, kinds.CropWidth(index), kinds.CropHeight(index), imgPhoto,
                              plPhoto);
    const int photoType = kinds.Id(index).toInt();
    if (FunctionMode == 10)
        frrmImage1->SetUploadParamsEx(ShownStaffType, photoType, ShownStaffId, 0, true, true);
    else
        frrmImage1->SetUploadParams(ShownStaffType, photoType, ShownStaffId, 0, true);
    plPhoto->move((LayoutForm->width() - plPhoto->width()) / 2, (LayoutForm->height() - plPhoto->height()) / 2);
    plPhoto->raise();
    plPhoto->show();
}

void TFrmStaff::OnStaffPhotoSaved(const QString& StaffId, int PhotoType)
{
    if (PhotoType == 20 || PhotoType == 21 || PhotoType == 22) {
        ShowStaffPhotoStatus(StaffId);
    } else if (PhotoType == 23 || PhotoType == 24) {
        // A research picture leaves its tab's buttons as a training picture does.
        TabButtons(PhotoType == 23 ? tbTraining : tbPublish, false);
    }
}

void TFrmStaff::ShowStaffPhotoStatus(const QString& StaffId)
{
    JsonValue request = recordRequest(DM->Login, "staffid", StaffId);
    request.add("functitle", "photostatus");
    const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Coach_Function"), QString(), &request, false);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    const QString status = DM->FirstRowText(reply, QStringLiteral("photostatus"));
    lbPhotoStatus->setText(status.isEmpty() ? QStringLiteral("尚未录入图片资料") : status);
}

void TFrmStaff::imgPhotoDblClick(QObject* /*Sender*/)
{
    if (!holdsPicture(imgPhoto))
        return;
    if (cmbPhotoTitles->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请选择图片类别！"));
        return;
    }
    mImageDelete->setEnabled(!btnPhotoTake->isHidden());
    pmImageFunc->popup(imgPhoto->mapToGlobal(PhotoMousePos));
}

void TFrmStaff::mImageViewClick(QObject* /*Sender*/)
{
    if (!holdsPicture(imgPhoto))
        return;
    if (plBigImage->isHidden()) {
        plBigImage->move(80, 20);
        plBigImage->raise();
        plBigImage->show();
    }
    ImageBig->SetPicture(imgPhoto->pixmap());
}

void TFrmStaff::mImageDeleteClick(QObject* /*Sender*/)
{
    if (btnPhotoTake->isHidden() || !holdsPicture(imgPhoto))
        return;
    const int index = cmbPhotoTitles->currentIndex();
    const TPhotoKinds kinds(PhotoIdList, PhotoWidthList, PhotoHeightList);
    if (!kinds.Has(index)) {
        DialogService::ShowMessage(QStringLiteral("请选择图片类别！"));
        return;
    }
    if (DialogService::Confirm(QStringLiteral("继续操作将删除该图片资料！\r\r图片删除以后不可恢复，请谨慎操作！\r\r是否继续删除？"))
        != DialogService::Yes)
        return;
    JsonValue request = recordRequest(DM->Login, "staffid", ShownStaffId);
    request.add("phototype", kinds.Id(index));
    request.add("photoid", "0");
    request.add("functitle", "photodelete");
    if (!DM->CallOrgBusy(QStringLiteral("Interface_Coach_Function"), QString(), &request, false)) {
        // A refused delete keeps the picture it could not delete.
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    imgPhoto->clear();
    btnPhotoTake->setEnabled(true);
    ShowStaffPhotoStatus(ShownStaffId);
}

void TFrmStaff::btnTurnRightClick(QObject* /*Sender*/)
{
    ImageBig->SetAngle(90);
}

void TFrmStaff::btnTurnLeftClick(QObject* /*Sender*/)
{
    ImageBig->SetAngle(-90);
}

void TFrmStaff::btnCloseBigImageClick(QObject* /*Sender*/)
{
    if (plBigImage->isHidden())
        return;
    plBigImage->hide();
    ImageBig->Clear();
    ImageBig->SetAngle(0);
}
