// Fingerprints on the record tab: the finger pictures, enrolment and
// verification through the fingerprint library, deleting, the no-finger mark.
#include "UForm_Athlete.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "PhotoColumn.h"

#include <QComboBox>
#include <QPushButton>

namespace {

JsonValue fingerDeleteRequest(const QString& athleteId, const QString& fingerName)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = sessionHead(login);
    request.add("athleteid", athleteId);
    request.add("functionpass", login.functionpass);
    request.add("phototype", "98");
    request.add("finger", fingerName);
    request.add("functitle", "photodelete");
    return request;
}

// The callbacks act on the one page; each start installs its own.
void installTakeCallbacks(TFrmAthlete* page)
{
    DM->SetFingerAfterWorkEnd([page](int /*result*/) { page->ShowAthlete(page->CurrentAthlete.athleteid); });
    DM->SetFingerAfterMatchOK([](int, const QString&, const QString&) {});
    DM->SetFingerAfterMatchFail([page](int, const QString& athleteId, const QString& fingerName) {
        page->DeleteFailedFingerTemplate(athleteId, fingerName);
    });
}

}  // namespace

void TFrmAthlete::ShowAthleteFingers(const JsonValue* rows)
{
    if (CurrentAthlete.athletetype > 19) {
        cmbFingers->hide();
        return;
    }
    cmbFingers->clear();
    const JsonValue* fingers = TDM::ArrayJson(rows, 0, QStringLiteral("fingerlist"));
    if (fingers && fingers->isArray())
        for (int i = 0, n = static_cast<int>(fingers->size()); i < n; ++i)
            cmbFingers->addItem(TDM::ArrayText(fingers, i, QStringLiteral("fingername")));
    cmbFingers->setCurrentIndex(-1);
    cmbFingers->show();
}

void TFrmAthlete::cmbFingersChange(QObject* /*Sender*/)
{
    if (cmbFingers->currentIndex() < 0)
        return;
    if (plBigImage->isVisible()) {
        plBigImage->hide();
        ImageBig->Clear();
    }
    PhotoViewState = 2;
    imgPhoto->clear();
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functitle", "fingerpic");
    request.add("athleteid", CurrentAthlete.athleteid);
    request.add("finger", cmbFingers->currentText());
    const JsonValue* reply = DM->CallOrg(kAthleteInfo, QString(), &request);
    if (reply)
        TDM::ShowBase64Image(DM->ValueText(reply, 0, QStringLiteral("photo")), imgPhoto);
    else
        DialogService::ShowMessage(DM->CallErrorText());
    if (!btnPhotoTake->isHidden())
        btnPhotoTake->setEnabled(false);
}

void TFrmAthlete::btnFinger1Click(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请选择运动员"));
        return;
    }
    installTakeCallbacks(this);
    DM->StartFingerTake(CurrentAthlete.athleteid, CurrentAthlete.name, 0);
}

void TFrmAthlete::btnFinger2Click(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请选择运动员"));
        return;
    }
    installTakeCallbacks(this);
    DM->StartFingerTake(CurrentAthlete.athleteid, CurrentAthlete.name, 1);
}

void TFrmAthlete::btnMatchFingerClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    DM->SetFingerAfterWorkEnd([this](int /*result*/) { ShowAthlete(CurrentAthlete.athleteid); });
    DM->SetFingerAfterMatchOK([](int, const QString&, const QString&) {});
    DM->SetFingerAfterMatchFail([](int, const QString&, const QString&) {});
    DM->StartFingerMatch(CurrentAthlete.athleteid, CurrentAthlete.name);
}

void TFrmAthlete::DeleteFailedFingerTemplate(const QString& athleteId, const QString& fingerName)
{
    const JsonValue request = fingerDeleteRequest(athleteId, fingerName);
    if (!DM->CallOrg(kAthleteInfo, QString(), &request)) {
        // The failed template stays: the user must know to delete it.
        DialogService::ShowMessage(QStringLiteral("指纹比对失败！\r\r自动删除录入的指纹失败：") + DM->CallErrorText()
                                   + QStringLiteral("\r\r请删除该指纹后重新录入！"));
        return;
    }
    ShowAthlete(athleteId);
    DialogService::ShowMessage(QStringLiteral("指纹比对失败！\r\r已自动删除录入的指纹！\r\r请重新录入！"));
}

void TFrmAthlete::DeleteShownFinger()
{
    if (DM->ConfirmDialog(QStringLiteral("继续操作将删除该指纹资料！\r\r指纹删除以后不可恢复，请谨慎操作！\r\r是否继续删除？"))
        != DialogService::Yes)
        return;
    const JsonValue request = fingerDeleteRequest(CurrentAthlete.athleteid, cmbFingers->currentText());
    if (!DM->CallOrg(kAthleteInfo, QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    imgPhoto->clear();
    ShowAthlete(CurrentAthlete.athleteid);
}

void TFrmAthlete::btnSetNoFingerClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    if (DM->ConfirmDialog(QStringLiteral("继续操作将为该运动员设置指纹无法采集标志！\r\r设置以后，该运动员身份验证时将跳过指纹验证步骤。\r\r该操作具有风险，请谨慎使用！\r\r是否继续设置？"))
        != DialogService::Yes)
        return;
    const LoginRecord& login = DM->Login;
    const QString pass = DM->RefreshFunctionPass();
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("athleteid", CurrentAthlete.athleteid);
    request.add("idcardno", "");
    request.add("functype", "5");
    request.add("flagvalue", "");
    request.add("remark", "");
    request.add("functionpass", pass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "nofinger");
    if (!DM->CallOrg(QStringLiteral("Interface_Athlete_Flags_Function"), QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    ShowAthlete(CurrentAthlete.athleteid);
}
