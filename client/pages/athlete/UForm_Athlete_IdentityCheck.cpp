// The identity number of a new record: its form, whether the server already
// holds it, and the save button that follows from the answer; a sports school
// may take over an athlete the provincial bureau registered.
#include "UForm_Athlete.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

}  // namespace

void TFrmAthlete::enableSave()
{
    if (!btnSave_Athlete->isEnabled())
        btnSave_Athlete->setEnabled(true);
}

void TFrmAthlete::edtIDCard_AthleteEnter(QObject* /*Sender*/)
{
    if (IdentityEnteredFlag)
        return;
    IdentityEnteredFlag = true;
    IdentityEditedFlag = false;
}

void TFrmAthlete::edtIDCard_AthleteChangeTracking(QObject* /*Sender*/)
{
    if (EditingFlag) {
        if (CurrentAthlete.athleteid.isEmpty() || ChangedFlag)
            return;
        ChangedFlag = true;
        enableSave();
        return;
    }
    if (NewRecordFlag && IdentityEnteredFlag)
        IdentityEditedFlag = true;
}

void TFrmAthlete::edtIDCard_AthleteExit(QObject* /*Sender*/)
{
    if (!NewRecordFlag || !IdentityEditedFlag)
        return;
    IdentityEditedFlag = false;
    const QString typed = edtIDCard_Athlete->text();
    if (typed.trimmed().isEmpty())
        return;
    if (shown(cmbUnit_Athlete) && cmbUnit_Athlete->isEnabled() && cmbUnit_Athlete->currentIndex() < 0)
        return;
    // A number the check refused keeps the save closed until it is changed.
    IdentityRefused = false;
    const int pageType = PageAthleteType;
    const bool named = !edtName_Athlete->text().trimmed().isEmpty();
    if (pageType != 11 && pageType != 12 && pageType != 13) {
        if (named && typed.length() > 5)
            enableSave();
        return;
    }
    if (typed.length() != 18) {
        const QString prefix = typed.left(2).toUpper();
        if (prefix != QLatin1String("H-") && prefix != QLatin1String("M-") && prefix != QLatin1String("P-")) {
            refuseIdentity(QStringLiteral("身份证号码不规范！"));
            return;
        }
        if (named && typed.length() > 5)
            enableSave();
        return;
    }
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("functitle", "idcardstatus");
    request.add("idcard", typed.trimmed());
    request.add("name", "");
    request.add("unit", "");
    request.add("sport", "");
    request.add("athletetype", "-3");
    if (pageType == 12)
        request.add("schoolid", login.schoolid);
    request.add("workmode", "9");
    const JsonValue* reply = DM->CallOrg(kAthleteInfo, QString(), &request);
    if (!reply) {
        // Unchecked is not the same as free: the save stays closed.
        refuseIdentity(QStringLiteral("未能核查该身份证号是否已登记，请稍后再试！\r\r") + DM->CallErrorText());
        return;
    }
    QString message;
    const JsonValue* got = DM->ResultRowsMsg(reply, message);
    int status = 0;
    if (!got || !got->isArray() || got->size() == 0
        || !WholeNumber(TDM::ArrayText(got, 0, QStringLiteral("idcardstatus")), status)) {
        refuseIdentity(QStringLiteral("身份证号查询的结果无法识别，请稍后再试！"));
        return;
    }
    const JsonValue rowsCopy = *got;
    const JsonValue* rows = &rowsCopy;
    auto text = [rows](const char* key) { return TDM::ArrayText(rows, 0, QString::fromLatin1(key)); };
    auto number = [rows](const char* key) { return TDM::ArrayInt(rows, 0, QString::fromLatin1(key)); };
    const int type = number("athletetype"), enrollType = number("enrolltype");
    const QString unit = text("unit"), schoolId = text("schoolid");
    const QString chosenUnit = cmbUnit_Athlete->currentIndex() >= 0 ? cmbUnit_Athlete->currentText() : QString();
    const bool unitMatches = unit == chosenUnit;
    const QString head = status == 1 ? QStringLiteral("该身份证已经注册登记!") : QStringLiteral("已有运动员资料使用该身份证!");
    const QString unitLine = QStringLiteral("\r登记单位：") + unit;
    const QString sportLine = QStringLiteral("\r登记项目：") + text("sport");
    const QString schoolLine = QStringLiteral("\r登记学校：") + text("schoolname");
    const QString schoolIfAny = schoolId.isEmpty() ? QString() : schoolLine;
    const QString refusalEnd = QStringLiteral("\r\r该运动员资料将无法保存，请修改身份证号！");
    // Declining to go on with a registered number keeps the save closed as a refusal does.
    auto ask = [this](const QString& question) {
        const bool yes = TDM::ConfirmDialog(question) == DialogService::Yes;
        IdentityRefused = !yes;
        return yes;
    };
    const bool registered = status == 1 || status == 2;
    if (registered && (pageType == 11 || pageType == 13)) {
        if (type == 12 && (enrollType == 4 || enrollType == 5) && (unitMatches || unit.contains(QStringLiteral("体育局")))) {
            if (ask(head + unitLine + sportLine + schoolLine + QStringLiteral("\r\r该运动员可以由：") + text("schoolname")
                    + QStringLiteral(" 在系统内直接申报注册。") + QStringLiteral("\r\r要继续录入该运动员资料，请点击【是】。")))
                enableSave();
        } else if (type == 11 || type == 13) {
            refuseIdentity(head + unitLine + sportLine + schoolIfAny + refusalEnd);
        } else {
            enableSave();
        }
        return;
    }
    if (registered && pageType == 12) {
        if (type == 12 && number("schoolstatus") == 0) {
            if (schoolId == PageSchoolId)
                refuseIdentity(head + unitLine + sportLine + schoolIfAny + refusalEnd);
            else if (ask(head + unitLine + sportLine + schoolIfAny
                         + QStringLiteral("\r\r继续使用该身份证可能导致重复登记，是否继续登记该资料？")))
                enableSave();
        } else if ((type == 11 || type == 13) && unitMatches) {
            enableSave();
        } else {
            refuseIdentity(head + unitLine + sportLine + refusalEnd);
        }
        return;
    }
    if (status == 5 && pageType == 12 && (login.userflag == 23 || login.userflag == 30) && login.isschoolcoach
        && !login.schoolid.isEmpty()) {
        if (TDM::ConfirmDialog(QStringLiteral("该身份证已在省局注册！") + unitLine + sportLine
                               + QStringLiteral("\r\r点击【是】-直接转入省局注册资料，点击【否】-继续自行录入资料。"))
            == DialogService::Yes)
            takeOverRegisteredAthlete(text("athleteid"));
        enableSave();
        return;
    }
    enableSave();
}

void TFrmAthlete::refuseIdentity(const QString& message)
{
    IdentityRefused = true;
    btnSave_Athlete->setEnabled(false);
    DialogService::ShowMessage(message);
}

void TFrmAthlete::takeOverRegisteredAthlete(const QString& athleteId)
{
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("functitle", "setschool");
    request.add("athleteid", athleteId);
    request.add("schoolid", login.schoolid);
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request);
    if (!reply)
        return;
    QString message;
    const QString id = DM->FirstRowTextMsg(reply, QStringLiteral("athleteid"), message);
    const QString name = DM->FirstRowTextMsg(reply, QStringLiteral("name"), message);
    const QString unit = DM->FirstRowTextMsg(reply, QStringLiteral("unit"), message);
    const QString sport = DM->FirstRowTextMsg(reply, QStringLiteral("sport"), message);
    AddAthleteListItem(id, name, unit, sport, PageAthleteType);
}

void TFrmAthlete::connectIdentityCheck()
{
    new FocusRelay(
        edtIDCard_Athlete, [this] { edtIDCard_AthleteEnter(edtIDCard_Athlete); },
        [this] { edtIDCard_AthleteExit(edtIDCard_Athlete); });
    connect(edtIDCard_Athlete, &QLineEdit::textChanged, this, [this] {
        IdentityRefused = false;
        edtIDCard_AthleteChangeTracking(edtIDCard_Athlete);
    });
}
