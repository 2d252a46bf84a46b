// The staff page's life: creation, the function-entry set-up and opening, close.
#include "UForm_Staff.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Frame_ImageProcess.h"
#include "IDCardFmx.h"
#include "ItemListView.h"
#include "RecordPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

TFrmStaff* FrmStaff = nullptr;

TFrmStaff::TFrmStaff(QWidget* parent)
    : QWidget(parent), EditState(std::make_unique<TRecordEditState>())
{
    setObjectName(QStringLiteral("FrmStaff"));
    createControls();
    EditState->Watch(plCoach_Info);
    FormCreate(this);
}

TFrmStaff::~TFrmStaff()
{
    FormDestroy(this);
}

void TFrmStaff::FormCreate(QObject* /*Sender*/)
{
    const QList<QPushButton*> pictured = {
        RectBtClose, btnClose, btnCloseBigImage, btnTurnLeft, btnTurnRight, btnCloseTraining, btnBackEntry,
        btnClosePublish, btnAddUnitDeclare, btnBackJudgeResume, btnSave_Coach, btnDelete_Coach, btnAddStaff,
        btnModify_Staff, btnApproveOK, btnApproveFail, btnApproveUndo, btnReport, btnFunc, btnJudgeResume,
        btnSchoolCancel, btnInitPassword, btnDeclare, btnLoginType};
    if (DM) {
        for (int i = 0; i < pictured.size(); ++i)
            if (i < DM->ImageList1.size())
                pictured[i]->setIcon(DM->ImageList1.at(i));
    }
    plBigImage->hide();
    if (TIDCard_Frame* frame = myIDCardFrame.data())
        frame->SetupReaderFrame(-1, QString(), QString(), 12, 0, nullptr);
    frrmImage1->SetAfterPhotoSaved([this](const QString& staffId, int photoType) { OnStaffPhotoSaved(staffId, photoType); });
    cmbStaffType->clear();
    cmbStaffType->addItem(QStringLiteral("教练"));
    ImportStaffTypeCodeList = {QStringLiteral("23")};
    ConfigureStaffPage(0, 0);
}

void TFrmStaff::FormClose(QObject* /*Sender*/)
{
    AccessLevel = 4;
    if (TIDCard_Frame* frame = myIDCardFrame.data())
        frame->CloseReader();
}

void TFrmStaff::FormDestroy(QObject* /*Sender*/)
{
    for (QStringList* list : {&PhotoIdList, &PhotoWidthList, &PhotoHeightList, &UserTypeCodeList, &QuerySchoolIdList,
                              &ImportColumnList, &ImportStaffTypeCodeList, &JudgeDutyIdList})
        list->clear();
}

QString TFrmStaff::currentSessionKey() const
{
    if (!DM)
        return QString();
    const LoginRecord& l = DM->Login;
    return l.orgid + QLatin1Char('|') + l.userid + QLatin1Char('|') + l.staffid + QLatin1Char('|')
        + QString::number(l.userflag);
}

void TFrmStaff::SetStaffContext(int UserClass, const QString& OwnStaffId, int StaffType, int FunctionMode,
                                const QString& QueryAddon)
{
    SetStaffContextAt(UserClass, OwnStaffId, StaffType, FunctionMode, QueryAddon, false, false, -1);
}

void TFrmStaff::SetStaffContextEx(int UserClass, const QString& OwnStaffId, int StaffType, int FunctionMode,
                                  const QString& QueryAddon, bool CanAdd)
{
    SetStaffContextAt(UserClass, OwnStaffId, StaffType, FunctionMode, QueryAddon, CanAdd, false, -1);
}

void TFrmStaff::SetStaffContextAt(int UserClass, const QString& OwnStaffId, int StaffType, int FunctionMode,
                                  const QString& QueryAddon, bool CanAdd, bool OwnRecordOnly, int StartOption)
{
    // Kept until the opening has decided whether a pending record may go.
    Replaced = Context{this->FunctionMode, this->StaffType, this->UserClass, this->OwnStaffId, this->QueryAddon,
                       this->CanAdd,       this->AccessLevel, this->OwnRecordOnly, this->StartOption,
                       this->SchoolId,     this->SchoolName, this->Reconfigure,   this->ImportPrepared};
    const QString session = currentSessionKey();
    NewSession = session != SessionKey;
    SessionKey = session;
    if (FunctionMode != this->FunctionMode || StaffType != this->StaffType || NewSession)
        Reconfigure = true;
    this->OwnStaffId = OwnStaffId;
    this->UserClass = UserClass;
    this->FunctionMode = FunctionMode;
    this->StaffType = StaffType;
    this->QueryAddon = QueryAddon;
    ImportPrepared = false;
    const bool bindsSchool = FunctionMode == 9 || (FunctionMode == 0 && StaffType == 30)
        || (FunctionMode == 3 && StaffType == 23);
    SchoolId = bindsSchool && DM ? DM->Login.schoolid : QString();
    SchoolName = bindsSchool && DM ? DM->Login.schoolname : QString();
    this->CanAdd = CanAdd;
    AccessLevel = CanAdd ? 3 : 4;
    this->OwnRecordOnly = OwnRecordOnly;
    this->StartOption = StartOption;
}

void TFrmStaff::SetStaffSchool(const QString& SchoolId, const QString& SchoolName)
{
    this->SchoolId = SchoolId;
    this->SchoolName = SchoolName;
}

bool TFrmStaff::DiscardPendingRecord()
{
    if (EditState->NewRecord()) {
        if (DialogService::Confirm(TRecordEditState::NewDiscardQuestion()) != DialogService::Yes)
            return false;
        EditState->SetNewRecord(false);
    }
    if (EditState->Changing()) {
        if (DialogService::Confirm(TRecordEditState::ChangesDiscardQuestion()) != DialogService::Yes)
            return false;
        EditState->SetChanging(false);
    }
    return true;
}

void TFrmStaff::OpenStaffPage(QObject* /*Sender*/)
{
    const bool queryNow = FunctionMode == 23 ? OwnRecordOnly : StartOption == -2;
    // One user's unsaved input is never saved by another: a new session drops it.
    if (NewSession) {
        EditState->Clear();
    } else if (EditState->Pending() && (Reconfigure || queryNow) && !DiscardPendingRecord()) {
        FunctionMode = Replaced.FunctionMode, StaffType = Replaced.StaffType, UserClass = Replaced.UserClass;
        OwnStaffId = Replaced.OwnStaffId, QueryAddon = Replaced.QueryAddon, CanAdd = Replaced.CanAdd;
        AccessLevel = Replaced.AccessLevel, OwnRecordOnly = Replaced.OwnRecordOnly;
        StartOption = Replaced.StartOption, SchoolId = Replaced.SchoolId, SchoolName = Replaced.SchoolName;
        Reconfigure = Replaced.Reconfigure, ImportPrepared = Replaced.ImportPrepared;
        return;
    }
    NewSession = false;
    if (Reconfigure) {
        ConfigureStaffPage(UserClass, StaffType);
        LoadStaffCodeLists(StaffType);
        Reconfigure = false;
    }
    if (FunctionMode == 23) {
        TabStaffInfo->setCurrentWidget(tbResume_Judge);
        if (OwnRecordOnly)
            btnQueryClick(this);
    } else {
        TabStaffInfo->setCurrentWidget(tbEntry);
        if (StartOption == -2)
            RunStaffQuery();
    }
}

void TFrmStaff::SetWideStaffLayout()
{
    WideLayout = true;
}

void TFrmStaff::HideStaffQueryPanels()
{
    plFunc_Athlete->setEnabled(false);
    for (QWidget* w : {plUserType, plQuery_Unit, plQuery_Sport, plQuery_School, plQuery_Other, plQuery_ApproveType,
                       plBtnRepoort, plbtnQuery})
        w->hide();
}

void TFrmStaff::ShowStaffNotice(const QString& Text)
{
    lbSchool->show();
    lbSchool->setFixedHeight(30);
    lbSchool->setText(Text);
}

void TFrmStaff::RunStaffQuery()
{
    QueryStaff();
}

bool TFrmStaff::shown(const QWidget* w) const
{
    // Inside the record panel a field shows only with its group.
    if (!w)
        return false;
    if (w != plCoach_Info && plCoach_Info->isAncestorOf(w))
        return w->isVisibleTo(plCoach_Info);
    return !w->isHidden();
}

void TFrmStaff::showFieldPair(QWidget* label, QWidget* field, bool show)
{
    if (label)
        label->setVisible(show);
    if (field)
        field->setVisible(show);
}
