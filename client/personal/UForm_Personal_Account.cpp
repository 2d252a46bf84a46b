// The user centre's account tasks: attach to a sports school, link an
// old-version key, change the password.
#include "UForm_Personal.h"

#include "DataModule.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Interface_Function.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

void TFrmPersonal::btnLinkSchoolClick()
{
    edtKey->clear();
    {
        const QSignalBlocker block(cmbSchoolList);
        cmbSchoolList->clear();
        SchoolIdList.clear();
        cmbSchoolList->setCurrentIndex(-1);
    }
    edtSchoolPass->clear();
    btnSchoolLinkGo->setEnabled(false);
    if (!School_Layout->isHidden())
        return;
    School_Layout->show();
}

void TFrmPersonal::btnGetSchoolListClick()
{
    const QString keyword = edtKey->text().trimmed();
    if (keyword.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请输入体校名称包含的关键字,如‘广州’、‘中山’等,以缩小选取范围！"));
        edtKey->setFocus();
        return;
    }
    const LoginRecord& login = DM->Login;
    {
        const QSignalBlocker block(cmbSchoolList);
        cmbSchoolList->clear();
        SchoolIdList.clear();
    }
    const JsonValue* reply = DM->CallOrgApp(QStringLiteral("APP_School_Get_SchoolList"),
                                            login.orgid + u'/' + login.staffid + u'/' + PathSegment(keyword));
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    {
        const QSignalBlocker block(cmbSchoolList);
        const int count = DM->RowCount(reply);
        for (int i = 0; i < count; ++i) {
            cmbSchoolList->addItem(DM->ValueText(reply, i, QStringLiteral("schoolname")));
            SchoolIdList.append(DM->ValueText(reply, i, QStringLiteral("schoolid")));
        }
        cmbSchoolList->setCurrentIndex(-1);
    }
    if (cmbSchoolList->count() == 1)
        cmbSchoolList->setCurrentIndex(0);
}

void TFrmPersonal::cmbSchoolListChange()
{
    const int index = cmbSchoolList->currentIndex();
    if (index < 0)
        return;
    const LoginRecord& login = DM->Login;
    const QSignalBlocker block(cmbUserPower);
    cmbUserPower->clear();
    // A coach's categories are the coach role's, whatever the school.
    const JsonValue* reply =
        login.userflag == 23
            ? DM->CallOrgApp(QStringLiteral("APP_Get_UserPower_List"), QStringLiteral("23/") + login.orgid)
            : DM->CallOrgApp(QStringLiteral("APP_School_Get_UserPower_List"),
                             login.orgid + u'/' + SchoolIdList.value(index));
    if (reply) {
        const int count = DM->RowCount(reply);
        for (int i = 0; i < count; ++i)
            cmbUserPower->addItem(DM->ValueText(reply, i, QStringLiteral("userpower")));
    }
    cmbUserPower->setCurrentIndex(-1);
    btnSchoolLinkGo->setEnabled(true);
}

void TFrmPersonal::btnSchoolLinkGoClick()
{
    const int school = cmbSchoolList->currentIndex();
    if (school < 0) {
        DialogService::ShowMessage(QStringLiteral("请选择要关联的体校名称！"));
        return;
    }
    if (cmbUserPower->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请选择用户类别！"));
        return;
    }
    LoginRecord& login = DM->Login;
    // The category comes from the server but is encoded too: it may hold a "/".
    const QString tail = login.orgid + u'/' + login.staffid + u'/' + SchoolIdList.value(school) + u'/' +
                         PathSegment(edtSchoolPass->text().trimmed()) + u'/' +
                         PathSegment(cmbUserPower->currentText());
    const JsonValue* reply = DM->CallOrgApp(QStringLiteral("APP_School_User_Attach"), tail);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    login.userpower = DM->ValueText(reply, 0, QStringLiteral("userpower")).toInt();
    login.statusint = DM->ValueText(reply, 0, QStringLiteral("statusint")).toInt();
    DM->TellLibrariesSession();
    login.UserCentreReload = true;
    OpenPersonalCenter(this);
}

void TFrmPersonal::btnStopLinkSchoolClick()
{
    if (!School_Layout->isHidden())
        School_Layout->hide();
}

void TFrmPersonal::btnUserKeyLinkGoClick()
{
    const QString user = edtKeyUser->text().trimmed();
    if (user.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请输入要关联的用户名称！"));
        return;
    }
    const QString password = edtKeyPassword->text().trimmed();
    if (password.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请输入要关联的用户密码！"));
        return;
    }
    LoginRecord& login = DM->Login;
    const QString tail = login.orgid + u'/' + login.staffid + u'/' + PathSegment(user) + u'/' +
                         PathSegment(password) + u'/' + PathSegment(KeyText.trimmed()) + u'/' +
                         QString::number(KeyNumber);
    if (!DM->CallOrgApp(QStringLiteral("APP_Staff_User_Ikey"), tail)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    login.UserCentreReload = true;
    login.userflag = login.ownuserflag;
    DM->TellLibrariesSession();
    OpenPersonalCenter(this);
}

void TFrmPersonal::btnStopIkeyClick()
{
    if (!UserKey_Layout->isHidden())
        UserKey_Layout->hide();
}

void TFrmPersonal::btnChangePassClick()
{
    edtPassword_Old->clear();
    edtPassword_New->clear();
    edtPassword_New2->clear();
    btnChangePassGo->setEnabled(false);
    if (ChangePass_Layout->isHidden())
        ChangePass_Layout->show();
    edtPassword_Old->setFocus();
}

void TFrmPersonal::edtPassword_NewChange()
{
    if (!btnChangePassGo->isEnabled() && (!edtPassword_New->text().isEmpty() || !edtPassword_New2->text().isEmpty()))
        btnChangePassGo->setEnabled(true);
}

void TFrmPersonal::btnChangePassGoClick()
{
    if (edtPassword_New2->text() != edtPassword_New->text()) {
        DialogService::ShowMessage(QStringLiteral("两次输入的密码不一致，请重新输入！"));
        edtPassword_New->setFocus();
        return;
    }
    const QString newPassword = edtPassword_New->text().trimmed();
    QString rule;
    if (TDM::CheckPasswordStrength(newPassword, rule) != 0) {
        DialogService::ShowMessage(rule);
        edtPassword_New->setFocus();
        return;
    }
    JsonValue request = JsonValue::object();
    request.add("userid", TDM::EncodeBase64Text(DM->Login.userid));
    request.add("oldpassword", TInterfaceFunc::Md5Hex(edtPassword_Old->text().trimmed(), true));
    request.add("newpassword", TInterfaceFunc::Md5Hex(newPassword, true));
    request.add("adminuserid", DeploySettings::Value(QStringLiteral("Admin"), QStringLiteral("UserId")));
    request.add("adminpassword", DeploySettings::Value(QStringLiteral("Admin"), QStringLiteral("Password")));
    request.add("passmode", "7");
    if (!DM->PostPlatformApp(QStringLiteral("APP_User_Change_Password"), QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    DialogService::ShowMessage(QStringLiteral("密码修改成功，请重新登录！"));
    ChangePass_Layout->hide();
    btnLogOutClick();
}

void TFrmPersonal::btnClosePassClick()
{
    ChangePass_Layout->hide();
}
