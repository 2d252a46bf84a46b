#include "UForm_Staff.h"

#include "FormHelpers.h"
#include "PageFrame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmStaff* FrmStaff = nullptr;

TFrmStaff::TFrmStaff(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmStaff"));
    createControls();
}

void TFrmStaff::createControls()
{
    auto* formLayout = buildPageFrame(this, QStringLiteral("教练员管理"), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

    // The page's own content comes later; the area below the bar is kept for it.
    auto* content = new QWidget(LayoutForm);
    formLayout->addWidget(content, 1);

    auto* contentLayout = new QVBoxLayout(content);
    lbSchool = named(new QLabel(content), "lbSchool");
    lbSchool->hide();
    contentLayout->addWidget(lbSchool);
    contentLayout->addStretch();
}

void TFrmStaff::SetStaffSchool(const QString& SchoolId, const QString& SchoolName)
{
    this->SchoolId = SchoolId;
    this->SchoolName = SchoolName;
}

void TFrmStaff::SetStaffContext(int UserFlag, const QString& StaffId, const QString& QueryAddon, int FunctionMode,
                                int StaffType)
{
    SetStaffContextAt(UserFlag, StaffId, -1, 0, 0, 0, QueryAddon, FunctionMode, StaffType);
}

void TFrmStaff::SetStaffContextEx(int UserFlag, const QString& StaffId, int KeptFlag, int AddFlag,
                                  const QString& QueryAddon, int FunctionMode, int StaffType)
{
    SetStaffContextAt(UserFlag, StaffId, -1, 0, KeptFlag, AddFlag, QueryAddon, FunctionMode, StaffType);
}

void TFrmStaff::SetStaffContextAt(int UserFlag, const QString& StaffId, int RecordToOpen, int OwnRecord,
                                  int KeptFlag, int AddFlag, const QString& QueryAddon, int FunctionMode,
                                  int StaffType)
{
    if (FunctionMode != this->FunctionMode || StaffType != this->StaffType)
        Reconfigure = true;
    UserClass = UserFlag;
    OwnStaffId = StaffId;
    StartOption = RecordToOpen;
    OwnRecordOnly = OwnRecord != 0;
    this->KeptFlag = KeptFlag;
    CanAdd = AddFlag != 0;
    AccessLevel = CanAdd ? 3 : 4;
    this->QueryAddon = QueryAddon;
    this->FunctionMode = FunctionMode;
    this->StaffType = StaffType;
}

void TFrmStaff::OpenStaffPage(QObject* /*Sender*/)
{
    ++OpenCount;
    if (Reconfigure) {
        Reconfigure = false;
        ++LoadCount;
    }
    // The judges' resumes run their query for the own record; the other modes on request.
    if (FunctionMode == 23 ? OwnRecordOnly : StartOption == -2)
        ++QueryRunCount;
}

void TFrmStaff::SetWideStaffLayout()
{
    WideLayout = true;
}

void TFrmStaff::HideStaffQueryPanels()
{
    QueryPanelsHidden = true;
}

void TFrmStaff::ShowStaffNotice(const QString& Text)
{
    lbSchool->setFixedHeight(30);
    lbSchool->setText(Text);
    lbSchool->show();
}
