// The user centre's link panel: a person proves a record to be theirs and
// links it to the account or removes the link; a coach links athletes.
#include "UForm_Personal.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const QString kLinkFailed = QStringLiteral("运动员或工作人员关联失败，请联系系统管理员！\r原因");
const QString kUnlinkFailed = QStringLiteral("运动员或工作人员解除关联失败，请联系系统管理员！\r原因");

}  // namespace

void TFrmPersonal::ShowLinkPanel(int Role, bool Unlink)
{
    edtName_Link->clear();
    edtIDCard_Link->clear();
    edtPassword_Link->clear();
    // An athlete is proved by the coach's name, which is no secret.
    if (Role == 21) {
        edtPassword_Link->setEchoMode(QLineEdit::Normal);
        lbPassword->setText(QStringLiteral("教练姓名"));
    } else {
        lbPassword->setText(QStringLiteral("关联密码"));
        edtPassword_Link->setEchoMode(QLineEdit::Password);
    }
    edtName_Link->setFocus();
    PanelRole = Role;
    btnStaff_Link->setVisible(!Unlink);
    btnStaff_Unlink->setVisible(Unlink);
    Link_Layout->show();
}

void TFrmPersonal::btnStopLinkClick()
{
    if (!Link_Layout->isHidden())
        Link_Layout->hide();
}

namespace {

// The check of the typed person; false (and the message shown) without an answer.
bool checkPerson(TFrmPersonal* page, QString& foundRole, QString& foundId)
{
    const QString tail = DM->Login.orgid + u'/' + QString::number(page->PanelRole) + u'/' +
                         PathSegment(page->edtName_Link->text().trimmed()) + u'/' +
                         PathSegment(page->edtIDCard_Link->text().trimmed()) + u'/' +
                         PathSegment(page->edtPassword_Link->text().trimmed());
    const JsonValue* reply = DM->CallOrgApp(QStringLiteral("APP_Athlete_Staff_Check"), tail);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return false;
    }
    foundRole = DM->ValueText(reply, 0, QStringLiteral("userflag"));
    foundId = DM->ValueText(reply, 0, QStringLiteral("id"));
    return true;
}

}  // namespace

bool TFrmPersonal::LinkRecordToUser(const QString& foundRole, const QString& foundId)
{
    LoginRecord& login = DM->Login;
    const JsonValue* reply =
        DM->CallPlatformApp(QStringLiteral("APP_User_Athlete_Staff"), login.orgid + u'/' + foundRole + u'/' + foundId);
    if (!reply) {
        DialogService::ShowMessage(kLinkFailed + DM->CallErrorText());
        return false;
    }
    login.userflag = DM->ValueText(reply, 0, QStringLiteral("userflag")).toInt();
    login.staffid = DM->ValueText(reply, 0, QStringLiteral("id"));
    login.accountstaffid = login.staffid;
    login.ownuserflag = login.userflag;
    DM->TellLibrariesSession();
    Link_Layout->hide();
    login.UserCentreReload = true;
    OpenPersonalCenter(this);
    return true;
}

void TFrmPersonal::btnStaff_LinkClick()
{
    QString foundRole, foundId;
    if (!checkPerson(this, foundRole, foundId))
        return;
    LoginRecord& login = DM->Login;
    if (foundRole.toInt() == 21 && login.userflag == 23) {
        const QString tail = login.orgid + u'/' + login.staffid + u'/' + foundId;
        if (DM->CallOrgApp(QStringLiteral("APP_Coach_Athlete"), tail)) {
            DialogService::ShowMessage(QStringLiteral("成功关联！"));
            Link_Layout->hide();
        } else {
            DialogService::ShowMessage(kLinkFailed + DM->CallErrorText());
        }
        return;
    }
    // A found record becomes the user's only while the user works through none.
    if (login.userflag == 0)
        LinkRecordToUser(foundRole, foundId);
}

void TFrmPersonal::btnStaff_UnlinkClick()
{
    QString foundRole, foundId;
    if (!checkPerson(this, foundRole, foundId))
        return;
    LoginRecord& login = DM->Login;
    if (login.userflag == 23 && foundRole.toInt() == 21) {
        const QString tail = login.orgid + u'/' + login.staffid + u'/' + foundId;
        if (DM->CallOrgApp(QStringLiteral("APP_Coach_Athlete_Undo"), tail)) {
            DialogService::ShowMessage(QStringLiteral("已解除关联！"));
            Link_Layout->hide();
        } else {
            DialogService::ShowMessage(kUnlinkFailed + DM->CallErrorText());
        }
        return;
    }
    if (!DM->CallPlatformApp(QStringLiteral("APP_User_Athlete_Staff_Undo"),
                             login.orgid + u'/' + foundRole + u'/' + foundId)) {
        DialogService::ShowMessage(kUnlinkFailed + DM->CallErrorText());
        return;
    }
    login.userflag = 0;
    login.staffid.clear();
    login.accountstaffid.clear();
    login.ownuserflag = 0;
    DM->TellLibrariesSession();
    Link_Layout->hide();
    login.UserCentreReload = true;
    OpenPersonalCenter(this);
}

void TFrmPersonal::btnFuncUserLinkClick()
{
    Coach_Layout->hide();
    {
        const QSignalBlocker block(cmbUserFlag1);
        cmbUserFlag1->clear();
        LinkRoleIdList.clear();
        if (const JsonValue* roles = DM->CallOrgApp(QStringLiteral("APP_Get_UserFlagList_Link"), DM->Login.orgid)) {
            const int count = DM->RowCount(roles);
            for (int i = 0; i < count; ++i) {
                cmbUserFlag1->addItem(DM->ValueText(roles, i, QStringLiteral("userflag")));
                LinkRoleIdList.append(DM->ValueText(roles, i, QStringLiteral("id")));
            }
        }
        cmbUserFlag1->setCurrentIndex(-1);
    }
    edtName_Link->clear();
    edtIDCard_Link->clear();
    edtPassword_Link->clear();
    lbPassword->setText(QStringLiteral("关联密码"));
    edtPassword_Link->setEchoMode(QLineEdit::Password);
    btnStaff_Link->show();
    btnStaff_Unlink->hide();
    Link_Layout->show();
    plLink->setEnabled(false);
    cmbUserFlag1->setEnabled(true);
}

void TFrmPersonal::cmbUserFlag1Change()
{
    const int index = cmbUserFlag1->currentIndex();
    if (index < 0)
        return;
    PanelRole = LinkRoleIdList.value(index).toInt();
    lbPassword->setText(PanelRole == 21 ? QStringLiteral("教练姓名") : QStringLiteral("关联密码"));
    plLink->setEnabled(true);
    edtName_Link->setFocus();
}

void TFrmPersonal::btnFuncUserCancelClick()
{
    Coach_Layout->hide();
    edtName_Link->clear();
    edtIDCard_Link->clear();
    edtPassword_Link->clear();
    lbPassword->setText(QStringLiteral("关联密码"));
    edtPassword_Link->setEchoMode(QLineEdit::Password);
    btnStaff_Link->hide();
    btnStaff_Unlink->show();
    Link_Layout->show();
    plLink->setEnabled(false);
    const int index = TDM::IndexOfText(&LinkRoleIdList, QString::number(DM->Login.ownuserflag));
    if (index < 0) {
        plLink->setEnabled(true);
        edtName_Link->setFocus();
    } else if (cmbUserFlag1->currentIndex() == index) {
        // Chosen already: the choice runs as it would for a fresh one.
        cmbUserFlag1Change();
    } else {
        cmbUserFlag1->setCurrentIndex(index);
    }
    cmbUserFlag1->setEnabled(false);
}
