// The user centre's registration panel: a new staff record of a role, the
// user's own record, its save, and the move of a coach to school
// administration.
#include "UForm_Personal.h"

#include "DataModule.h"
#include "DialogService.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// A list of the panel with the label of its row.
void setListShown(QWidget* list, bool shown)
{
    list->setVisible(shown);
    if (auto* form = qobject_cast<QFormLayout*>(list->parentWidget()->layout())) {
        if (QWidget* label = form->labelForField(list))
            label->setVisible(shown);
    }
}

struct RoleForm {
    int role;
    bool unit, sport, power;
    bool focusUnit;
};

constexpr RoleForm kRoleForms[] = {
    {20, true, false, true, false}, {22, false, false, true, false}, {23, true, true, false, true},
    {24, true, false, false, false}, {25, false, false, true, false}, {26, true, true, false, true},
    {27, true, true, false, true},  {29, false, false, false, false}, {30, false, false, true, false},
};

}  // namespace

void TFrmPersonal::ShowRoleRegistration(int Role)
{
    Link_Layout->hide();
    ChangePass_Layout->hide();
    cmbUserFlag->setEnabled(true);

    for (const RoleForm& form : kRoleForms) {
        if (form.role != Role)
            continue;
        LoadRoleLists(Role);
        cmbUnit_Staff->setCurrentIndex(-1);
        cmbUnit_Staff->setEditText(QString());
        cmbSport_Staff->setCurrentIndex(-1);
        setListShown(cmbUnit_Staff, form.unit);
        setListShown(cmbSport_Staff, form.sport);
        const bool power = form.power && !(Role == 30 && DM && DM->Login.orgfunctype == 6);
        setListShown(cmbUserPower_Staff, power);
        for (QLineEdit* edit : {edtName_Staff, edtIDCard_Staff, edtDept_Staff, edtTele_Staff, edtPassword_Staff})
            edit->clear();
        lbStatus_Staff->clear();
        if (form.focusUnit)
            cmbUnit_Staff->setFocus();
        else
            edtName_Staff->setFocus();
        NewStaffFlag = true;
        PanelRole = Role;
        break;
    }
    edtPassword_Staff->show();
    plCoach_Info->setEnabled(true);
}

void TFrmPersonal::LoadStaffInfo(int Role, const QString& StaffId)
{
    const QString orgId = DM->Login.orgid;
    const JsonValue* reply =
        DM->CallOrgApp(QStringLiteral("APP_Get_Staff_Info"), orgId + u'/' + StaffId + u'/' + StaffId);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    auto text = [reply](const char* key) { return DM->ValueText(reply, 0, QString::fromLatin1(key)); };
    bool typeOk = false;
    const int staffType = text("stafftype").toInt(&typeOk);
    if (typeOk) {
        if (staffType == 23 || staffType == 27) {
            cmbUnit_Staff->setCurrentIndex(TDM::IndexOfComboEditText(cmbUnit_Staff, text("unit")));
            cmbSport_Staff->setCurrentIndex(TDM::IndexOfComboText(cmbSport_Staff, text("sport")));
            setListShown(cmbUnit_Staff, true);
            setListShown(cmbSport_Staff, true);
        } else if (staffType == 20 || staffType == 22 || staffType == 24) {
            cmbUnit_Staff->setCurrentIndex(TDM::IndexOfComboEditText(cmbUnit_Staff, text("unit")));
            setListShown(cmbUnit_Staff, true);
            setListShown(cmbSport_Staff, false);
        } else if (staffType == 30) {
            setListShown(cmbUnit_Staff, false);
            setListShown(cmbSport_Staff, false);
        }
    }
    edtName_Staff->setText(text("name"));
    edtIDCard_Staff->setText(text("idcard"));
    edtDept_Staff->setText(text("department"));
    edtTele_Staff->setText(text("mobile"));
    // The stored link password is never shown.
    edtPassword_Staff->clear();
    edtPassword_Staff->hide();

    const QString powerText = text("userpowertext");
    if (!powerText.isEmpty())
        TDM::SelectComboText(cmbUserPower_Staff, powerText);
    else
        cmbUserPower_Staff->setCurrentIndex(-1);
    lbStatus_Staff->setText(text("status"));

    const QString modify = text("enablemodify");
    if (!modify.isEmpty() && modify.toInt() > 0) {
        plCoach_Info->setEnabled(true);
        btnSave_Coach->show();
        NewStaffFlag = false;
        edtName_Staff->setFocus();
    } else {
        plCoach_Info->setEnabled(false);
        btnSave_Coach->hide();
    }
    Link_Layout->hide();
    ChangePass_Layout->hide();
    PanelRole = Role;
    Coach_Layout->show();
}

void TFrmPersonal::btnSave_CoachClick()
{
    if (PanelRole == 20 && cmbUnit_Staff->currentText().trimmed().isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请选择注册单位"));
        return;
    }
    if (PanelRole == 23 && cmbSport_Staff->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请选择注册项目"));
        return;
    }
    LoginRecord& login = DM->Login;

    JsonValue record = JsonValue::object();
    record.add("orgid", login.orgid);
    if (NewStaffFlag)
        record.add("stafftype", QString::number(PanelRole));
    else
        record.add("staffid", login.staffid);
    record.add("unit", cmbUnit_Staff->currentText().trimmed());
    if (cmbSport_Staff->currentIndex() >= 0)
        record.add("sport", cmbSport_Staff->currentText());
    record.add("name", edtName_Staff->text().trimmed());
    record.add("idcard", edtIDCard_Staff->text().trimmed());
    record.add("adress", QString());
    record.add("department", edtDept_Staff->text().trimmed());
    record.add("duty", QString());
    record.add("mobile", edtTele_Staff->text().trimmed());
    record.add("postalcode", QString());
    record.add("password", edtPassword_Staff->text().trimmed());
    if (cmbUserPower_Staff->currentIndex() >= 0)
        record.add("power", cmbUserPower_Staff->currentText());

    if (!NewStaffFlag) {
        if (!DM->PostOrgApp(QStringLiteral("APP_Staff_Modify"), login.staffid, &record)) {
            DialogService::ShowMessage(DM->CallErrorText());
            return;
        }
        Coach_Layout->hide();
        login.UserCentreReload = true;
        OpenPersonalCenter(this);
        return;
    }

    const JsonValue* registered = DM->PostOrgApp(QStringLiteral("APP_Staff_Registration"), QString(), &record);
    if (!registered) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    const QString newFlag = DM->ValueText(registered, 0, QStringLiteral("userflag"));
    const QString newStaffId = DM->ValueText(registered, 0, QStringLiteral("staffid"));

    // Kept so that a failed link can give the user the old record back.
    const int oldUserFlag = login.userflag, oldOwnUserFlag = login.ownuserflag;
    const QString oldStaffId = login.staffid, oldAccountStaffId = login.accountstaffid;
    bool unlinked = false;
    if (ConvertFlag) {
        const QString tail = login.orgid + u'/' + QString::number(login.ownuserflag) + u'/' + login.staffid;
        if (DM->CallPlatformApp(QStringLiteral("APP_User_Athlete_Staff_Undo"), tail)) {
            login.userflag = 0;
            login.staffid.clear();
            login.accountstaffid.clear();
            login.ownuserflag = 0;
            unlinked = true;
        }
    }

    const JsonValue* linked =
        DM->CallPlatformApp(QStringLiteral("APP_User_Athlete_Staff"), login.orgid + u'/' + newFlag + u'/' + newStaffId);
    if (linked) {
        login.userflag = DM->ValueText(linked, 0, QStringLiteral("userflag")).toInt();
        login.ownuserflag = login.userflag;
        login.staffid = DM->ValueText(linked, 0, QStringLiteral("id"));
        login.accountstaffid = login.staffid;
        DM->TellLibrariesSession();
        Coach_Layout->hide();
        login.UserCentreReload = true;
        OpenPersonalCenter(this);
        return;
    }

    const QString reason = DM->CallErrorText();
    if (unlinked) {
        DM->CallPlatformApp(QStringLiteral("APP_User_Athlete_Staff"),
                            login.orgid + u'/' + QString::number(oldOwnUserFlag) + u'/' + oldStaffId);
        login.userflag = oldUserFlag;
        login.ownuserflag = oldOwnUserFlag;
        login.staffid = oldStaffId;
        login.accountstaffid = oldAccountStaffId;
    }
    DialogService::ShowMessage(QStringLiteral("登记的工作人员资料与用户关联失败，请联系系统管理员！\r原因") + reason);
}

void TFrmPersonal::btnCloseClick()
{
    if (!Coach_Layout->isHidden())
        Coach_Layout->hide();
}

void TFrmPersonal::ShowOwnRecord(int Role)
{
    LoadRoleLists(Role);
    LoadStaffInfo(Role, DM->Login.staffid);
}

void TFrmPersonal::StartRoleRegistration(int Role)
{
    ConvertFlag = false;
    ShowRoleRegistration(Role);
}

void TFrmPersonal::cmbUserFlagChange()
{
    const int index = cmbUserFlag->currentIndex();
    if (index < 0)
        return;
    ShowRoleRegistration(RoleIdList.value(index).toInt());
}

void TFrmPersonal::btnFuncUserRegClick()
{
    Link_Layout->hide();
    ConvertFlag = false;
    cmbUserFlag->setCurrentIndex(-1);
    cmbUnit_Staff->setEditText(QString());
    cmbSport_Staff->setCurrentIndex(-1);
    cmbUserPower_Staff->setCurrentIndex(-1);
    for (QLineEdit* edit : {edtName_Staff, edtIDCard_Staff, edtDept_Staff, edtTele_Staff, edtPassword_Staff})
        edit->clear();
    lbStatus_Staff->clear();
    const int funcType = DM->Login.orgfunctype;
    cmbUnit_Staff->setEnabled(funcType != 0 && funcType != 6);
    cmbUserFlag->setEnabled(true);
    Coach_Layout->show();
    // The fields stay locked until a role is chosen.
    plCoach_Info->setEnabled(false);
    btnSave_Coach->show();
}

void TFrmPersonal::btnFuncUserInfoClick()
{
    const int own = DM->Login.ownuserflag;
    TDM::SelectComboById(cmbUserFlag, RoleIdList, QString::number(own));
    cmbUserFlag->setEnabled(false);
    LoadRoleLists(own);
    LoadStaffInfo(own, DM->Login.staffid);
}

void TFrmPersonal::btnChangeSchoolClick()
{
    LoginRecord& login = DM->Login;
    const JsonValue* reply =
        DM->CallOrgApp(QStringLiteral("APP_Get_Staff_Info"), login.orgid + u'/' + login.staffid + u'/' + login.staffid);
    if (!reply)
        return;
    const QString staffType = DM->ValueText(reply, 0, QStringLiteral("stafftype"));
    if (staffType.isEmpty() || staffType.toInt() != 23)
        return;
    // The record's link password is not taken: the user types a new one.
    const QString name = DM->ValueText(reply, 0, QStringLiteral("name"));
    const QString idCard = DM->ValueText(reply, 0, QStringLiteral("idcard"));
    const QString department = DM->ValueText(reply, 0, QStringLiteral("department"));
    const QString mobile = DM->ValueText(reply, 0, QStringLiteral("mobile"));

    Link_Layout->hide();
    ConvertFlag = true;
    cmbUserFlag->setCurrentIndex(-1);
    cmbUnit_Staff->setEditText(QString());
    cmbSport_Staff->setCurrentIndex(-1);
    cmbUserPower_Staff->setCurrentIndex(-1);
    lbStatus_Staff->clear();
    cmbUnit_Staff->setEnabled(true);
    cmbSport_Staff->setEnabled(false);
    cmbUserFlag->setEnabled(false);

    // Chosen quietly, then prepared once.
    {
        const QSignalBlocker block(cmbUserFlag);
        TDM::SelectComboById(cmbUserFlag, RoleIdList, QStringLiteral("24"));
    }
    cmbUserFlagChange();

    edtName_Staff->setText(name);
    edtIDCard_Staff->setText(idCard);
    edtDept_Staff->setText(department);
    edtTele_Staff->setText(mobile);
    edtPassword_Staff->clear();

    const int funcType = login.orgfunctype;
    cmbUnit_Staff->setEnabled(funcType != 6 && funcType != 0);
    cmbUserFlag->setEnabled(false);
    Coach_Layout->show();
    plCoach_Info->setEnabled(true);
    btnSave_Coach->show();
    edtPassword_Staff->setFocus();
}
