// The photo column of the shown record: the shared column steps over the
// coach method, and what the staff page does after a stored picture.
#include "UForm_Staff.h"

#include "DataModule.h"
#include "PhotoColumn.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

void TFrmStaff::connectPhotoHandlers()
{
    TPhotoColumn::Rules rules;
    rules.method = QStringLiteral("Interface_Coach_Function");
    rules.idKey = QStringLiteral("staffid");
    rules.shownId = [this] { return ShownStaffId; };
    rules.load = [](const QString& id, int photoType, QLabel* image) {
        return DM->LoadStaffPhotoByType(id, image, photoType, QString());
    };
    rules.uploadStaffType = [this] { return ShownStaffType; };
    rules.entryFlag = [this] { return FunctionMode == 10; };
    rules.deleteNamesPhotoId = true;
    PhotoSteps = new TPhotoColumn(this,
                                  {cmbPhotoTitles, imgPhoto, lbPhotoStatus, btnPhotoTake, frrmImage1, plPhoto, LayoutForm,
                                   plBigImage, pmImageFunc, mImageDelete},
                                  PhotoIdList, PhotoWidthList, PhotoHeightList, std::move(rules));
    PhotoSteps->OnSaved({20, 21, 22}, [this](const QString& staffId) { ShowStaffPhotoStatus(staffId); });
    // A research picture leaves its tab's buttons as a training picture does.
    PhotoSteps->OnSaved({23}, [this](const QString&) { TabButtons(tbTraining, false); });
    PhotoSteps->OnSaved({24}, [this](const QString&) { TabButtons(tbPublish, false); });

    connect(cmbPhotoTitles, &QComboBox::activated, this, [this] { cmbPhotoTitlesChange(cmbPhotoTitles); });
    connect(btnPhotoTake, &QPushButton::clicked, this, [this] { btnPhotoTakeClick(btnPhotoTake); });
    connect(mImageView, &QAction::triggered, this, [this] { mImageViewClick(mImageView); });
    connect(mImageDelete, &QAction::triggered, this, [this] { mImageDeleteClick(mImageDelete); });
}

void TFrmStaff::cmbPhotoTitlesChange(QObject* /*Sender*/)
{
    const std::optional<int> loaded = PhotoSteps->ChooseKind();
    if (loaded && !btnPhotoTake->isHidden())
        btnPhotoTake->setEnabled(*loaded != 0);
}

void TFrmStaff::btnPhotoTakeClick(QObject* /*Sender*/)
{
    PhotoSteps->Take();
}

void TFrmStaff::OnStaffPhotoSaved(const QString& StaffId, int PhotoType)
{
    PhotoSteps->PhotoSaved(StaffId, PhotoType);
}

void TFrmStaff::ShowStaffPhotoStatus(const QString& StaffId)
{
    PhotoSteps->ShowStatus(StaffId);
}

void TFrmStaff::imgPhotoDblClick(QObject* /*Sender*/)
{
    PhotoSteps->OpenMenu();
}

void TFrmStaff::mImageViewClick(QObject* /*Sender*/)
{
    PhotoSteps->View();
}

void TFrmStaff::mImageDeleteClick(QObject* /*Sender*/)
{
    PhotoSteps->Delete();
}
