// The user centre's organisation switch: the platform makes another
// organisation the followed one, and the session is rebuilt from its answer.
#include "UForm_Personal.h"

#include "DataModule.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "FormHelpers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

QString replyText(const JsonValue* reply, const char* key)
{
    return DM->ValueText(reply, 0, QString::fromLatin1(key));
}

// Integer of a text, 0 when empty or not a number.
int replyInt(const JsonValue* reply, const char* key)
{
    return replyText(reply, key).trimmed().toInt();
}

bool replyFlag(const JsonValue* reply, const char* key)
{
    return replyText(reply, key) == QLatin1String("1");
}

void readIfPresent(const JsonValue* reply, const char* key, QString& field)
{
    const QString text = replyText(reply, key);
    if (!text.isEmpty())
        field = text;
}

// The role keys both routes read (the keyword route from the switch answer,
// the list route from the staff status).
void readRoleKeys(const JsonValue* reply, LoginRecord& login)
{
    login.name = replyText(reply, "name");
    login.schoolid = replyText(reply, "schoolid");
    login.orguserid = replyText(reply, "orguserid");
    login.isschoolcoach = replyFlag(reply, "isschoolcoach");
    login.isdeclaretime = replyFlag(reply, "isdeclaretime");
    login.userpower = replyInt(reply, "userpower");
}

void readRoleTexts(const JsonValue* reply, LoginRecord& login)
{
    login.unit = replyText(reply, "unit");
    login.unitdeclare = replyText(reply, "unitdeclare");
    login.sport = replyText(reply, "sport");
    login.schoolname = replyText(reply, "schoolname");
    login.functionpass = replyText(reply, "functionpass");
}

void readSchoolKeys(const JsonValue* reply, LoginRecord& login)
{
    login.schooladminmode = replyInt(reply, "schooladminmode");
    login.schooltype = replyInt(reply, "schooltype");
    login.coachgroup = replyText(reply, "coachgroup");
    login.coachsportgroup = replyText(reply, "coachsportgroup");
}

JsonValue switchBody(const QString& orgId)
{
    JsonValue body = JsonValue::object();
    body.add("userid", DM->Login.userid);
    body.add("orgid", orgId);
    body.add("adminuserid", DeploySettings::Value(QStringLiteral("Admin"), QStringLiteral("UserId")));
    body.add("adminpassword", DeploySettings::Value(QStringLiteral("Admin"), QStringLiteral("Password")));
    return body;
}

// The login's two logo files, whatever the letter case of their names.
void removeLogoFiles(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(QLatin1String("Quorvane.png"), Qt::CaseInsensitive) == 0 ||
            entry.compare(QLatin1String("Quorvane_Left.png"), Qt::CaseInsensitive) == 0)
            QFile::remove(dir.filePath(entry));
    }
}

// Later organisation calls of the REST client go with the new organisation.
void followNewOrganisation()
{
    LoginRecord& login = DM->Login;
    DM->SetOrgServerUrl(login.serverip, login.serverporttext);
    login.UserCentreReload = true;
    if (!login.parentserverip.isEmpty())
        DM->SetParentServerUrl(login.parentserverip, login.parentserverport);
    DM->InterfaceClient->SetServer(login.serverip, login.serverporttext);
    DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
}

}  // namespace

void TFrmPersonal::ClearRoleFields(LoginRecord& login)
{
    login.statusint = 0;
    login.userpower = 0;
    login.schooltype = 0;
    login.isschoolcoach = false;
    login.isdeclaretime = false;
    login.staffenrollyear.clear();
    login.name.clear();
    login.schoolid.clear();
    login.unit.clear();
    login.sport.clear();
    login.schoolname.clear();
    login.userpowertext.clear();
}

bool TFrmPersonal::ReadSwitchAnswerBase(const JsonValue* reply)
{
    bool flagOk = false;
    const int userFlag = replyText(reply, "userflag").trimmed().toInt(&flagOk);
    if (!flagOk)
        return false;
    LoginRecord& login = DM->Login;
    login.orgid = replyText(reply, "orgid");
    login.orgname = replyText(reply, "orgname");
    login.AppTitle = replyText(reply, "systemname") + QStringLiteral("云终端");
    DM->SetOrgServerHost(replyText(reply, "serverip"));
    login.parentorgid = replyText(reply, "parentorgid");
    login.parentserverip = replyText(reply, "parentserverip");
    login.staffid = replyText(reply, "athleteid");
    login.accountstaffid = replyText(reply, "staffid");
    login.userflag = userFlag;
    login.webpage = replyText(reply, "webpage");
    readIfPresent(reply, "serverport", login.serverporttext);
    readIfPresent(reply, "parentserverport", login.parentserverport);
    login.orgfunctype = replyInt(reply, "orgfunctype");
    login.orgtype = replyInt(reply, "orgtype");
    if (!replyText(reply, "idcardflag").isEmpty())
        login.idcardflag = replyInt(reply, "idcardflag");
    return true;
}

void TFrmPersonal::LookUpUnitServer()
{
    const LoginRecord& login = DM->Login;
    if (login.orgtype != 1 || login.userflag != 20 || login.unit.isEmpty())
        return;
    const JsonValue* reply =
        DM->CallPlatformApp(QStringLiteral("APP_Get_Unit_Org_Para"), login.orgid + u'/' + PathSegment(login.unit));
    if (!reply)
        return;
    const QString host = replyText(reply, "serverip");
    if (host.isEmpty())
        return;
    readIfPresent(reply, "serverport", UnitServerPort);
    DM->SetUnitServerUrl(host, UnitServerPort);
}

void TFrmPersonal::btnChangeOrgClick()
{
    if (FillingRoleList)
        return;
    const QString key1 = edtOrgKey1->currentText().trimmed();
    const QString key2 = edtOrgKey2->text().trimmed();
    if (key1.isEmpty() && key2.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先输入要关注机构的匹配关键字！"));
        return;
    }
    Coach_Layout->hide();
    JsonValue body = switchBody(QString());
    body.add("orgkey1", key1);
    body.add("orgkey2", key2);

    // A switch that fails leaves the session as it was.
    const LoginRecord before = DM->Login;
    LoginRecord& login = DM->Login;
    ClearRoleFields(login);
    const JsonValue* reply = DM->PostPlatformApp(QStringLiteral("APP_User_Change_Org"), QString(), &body);
    if (!reply || !ReadSwitchAnswerBase(reply)) {
        if (reply)
            DM->SetLastError(-998, QStringLiteral("无效的接口数据！"));
        login = before;
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    login.statusint = replyInt(reply, "statusint");
    const int answered = login.userflag;
    if (answered != 0 && answered != 21) {
        readRoleKeys(reply, login);
        login.userpowertext = replyText(reply, "userpowertext");
        readRoleTexts(reply, login);
        login.sportsflag = replyFlag(reply, "sportsflag");
        if (login.isschoolcoach)
            readSchoolKeys(reply, login);
        if (login.statusint < 4 && answered != 23 && answered != 27 && answered != 29)
            login.userflag = 0;
    }
    login.MainOrgFunction = login.orgfunctype == 6 || login.orgfunctype == 0;
    login.ownuserflag = answered;
    followNewOrganisation();

    if (login.orgid != DM->CurOrgID) {
        removeLogoFiles(DM->ProgramFolder);
        DM->SaveLoginDefaults();
    }
    LookUpUnitServer();
    DM->TellLibrariesSession();
}

void TFrmPersonal::cmbOrgListChange()
{
    const int index = cmbOrgList->currentIndex();
    if (FillingRoleList || index < 0)
        return;
    const QString orgId = OrgIdList.value(index);
    if (orgId == DM->Login.orgid) {
        DialogService::ShowMessage(QStringLiteral("赛事机构未发生改变！"));
        return;
    }
    Coach_Layout->hide();
    const JsonValue body = switchBody(orgId);
    const LoginRecord before = DM->Login;
    LoginRecord& login = DM->Login;
    const JsonValue* reply = DM->PostPlatformApp(QStringLiteral("APP_User_Change_Org"), QString(), &body);
    if (!reply || !ReadSwitchAnswerBase(reply)) {
        if (reply)
            DM->SetLastError(-998, QStringLiteral("无效的接口数据！"));
        login = before;
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    const int answered = login.userflag;
    login.MainOrgFunction = login.orgfunctype == 6 || login.orgfunctype == 0;
    login.ownuserflag = answered;
    ClearRoleFields(login);
    followNewOrganisation();

    if (answered != 0 && answered != 21) {
        const QString tail = login.orgid + u'/' + login.staffid + u'/' + QString::number(answered);
        if (const JsonValue* status = DM->CallOrgApp(QStringLiteral("APP_Get_Staff_Status"), tail)) {
            readRoleKeys(status, login);
            readRoleTexts(status, login);
            login.statusint = replyInt(status, "staffstatus");
            login.staffenrollyear = replyText(status, "enrollyear");
            if (login.isschoolcoach)
                readSchoolKeys(status, login);
        }
        if (login.statusint < 4)
            login.userflag = 0;
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
    }
    LookUpUnitServer();
    DM->TellLibrariesSession();
}
