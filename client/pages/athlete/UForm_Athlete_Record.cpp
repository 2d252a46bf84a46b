// What the shell calls of the record tab, the result tabs and the gun
// register: the record reads the shown athlete; the tabs come with their own work.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "PhotoColumn.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

void TFrmAthlete::ClearAthletePanel()
{
    CurrentAthlete.clear();
    ShownAthleteName.clear();
    ShownIdNo.clear();
    ShownSport.clear();
    ShownGender.clear();
    ShownStatusInt.clear();
    ShownEnrollType.clear();
    NewRecordFlag = EditingFlag = ChangedFlag = GameResultAddMode = false;
    ShownFlags = {};
    lbPhotoStatus->clear();
    ClearAthleteMedia();
    for (QPushButton* b : {btnPhotoDelete, btnPhotoMatch, btnMatchFinger, btnSetNoFinger})
        b->hide();
    plApprove->hide();
}

void TFrmAthlete::NewAthlete()
{
    ClearAthletePanel();
    NewRecordFlag = true;
}

void TFrmAthlete::ShowAthlete(const QString& athleteId)
{
    ClearAthletePanel();
    const LoginRecord& login = DM->Login;
    JsonValue request = sessionHeadWithPass(login);
    request.add("functitle", "athleteinfo");
    request.add("athleteid", athleteId);
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    if (DM->RowCount(reply) < 1)
        return;
    auto v = [&](const char* key) { return DM->ValueText(reply, 0, QString::fromLatin1(key)); };
    CurrentAthlete = athleteId;
    ShownAthleteName = v("name");
    ShownUnit = v("unit");
    ShownSport = v("sport");
    ShownGender = v("gender");
    ShownIdNo = v("idcard");
    ShownStatusInt = v("statusint");
    ShownEnrollType = v("enrolltype");
    const QString status = v("photostatus");
    lbPhotoStatus->setText(status.isEmpty() ? QStringLiteral("尚未录入图片资料") : status);
    // What the photo, card and fingerprint commands of the media column read.
    auto flag = [&](const char* key) { return DM->ValueInt(reply, 0, QString::fromLatin1(key)) > 0; };
    ShownFlags = {flag("enabletake"), flag("enabletakeaddon"), flag("enabletakefinger"), flag("enabletakeidcard"),
                  flag("enbalematch"), flag("haveidcard"), flag("needdiploma")};
    // The athlete's own photo kinds, when the reply carries them and another
    // type's are listed.
    const int type = DM->ValueInt(reply, 0, QStringLiteral("athletetype"));
    QString message;
    const JsonValue* rows = DM->ResultRowsMsg(reply, message);
    const JsonValue* kinds = rows && rows->isArray() && rows->size() > 0 ? rows->at(0).find("phototitles") : nullptr;
    if (kinds && kinds->isArray() && type != PhotoTitlesType) {
        TPhotoKinds::Fill(cmbPhotoTitles, PhotoTitleIds, PhotoTitleWidths, PhotoTitleHeights, kinds);
        if (PageUserClass == 22 && (PageFunctionCode == 3 || PageFunctionCode == 9)) {
            cmbPhotoTitles->addItem(QStringLiteral("骨龄采集照片"));
            PhotoTitleIds << QStringLiteral("92");
            PhotoTitleWidths << QStringLiteral("0");
            PhotoTitleHeights << QStringLiteral("0");
        }
        PhotoTitlesType = type;
        cmbPhotoTitles->setCurrentIndex(-1);
    }
    ShowAthleteMedia(reply);
}

void TFrmAthlete::AddAthleteListItem(const QString& athleteId, const QString& name, int athleteType,
                                     const QString& sport, const QString& unit)
{
    JsonValue data = JsonValue::object();
    data.add("athleteid", athleteId);
    data.add("name", name);
    data.add("athletetype", QString::number(athleteType));
    data.add("unit", unit);
    data.add("sport", sport);
    data.add("statusint", "1");
    QListWidgetItem* item = ListAthletes->AddItem(name + "\t\t新添加", unit + "\t" + sport, std::move(data));
    ListAthletes->setCurrentItem(item);
    ListAthletesItemClick(this, item);
}

void TFrmAthlete::mAgeErrorClick(QObject* Sender)
{
    const auto* item = qobject_cast<const QAction*>(Sender);
    if (!item)
        return;
    // "其他原因" asks for the reason in words first.
    if (item->text().contains(QStringLiteral("其他原因"))) {
        edtApproveMsg->clear();
        plApprove->show();
        return;
    }
    ApproveFailWithReason(item->text());
}

void TFrmAthlete::btnApproveBackClick(QObject* /*Sender*/)
{
    const QString reason = edtApproveMsg->text().trimmed();
    if (reason.isEmpty())
        return;
    ApproveFailWithReason(QStringLiteral("其他原因-") + reason);
    plApprove->hide();
}

void TFrmAthlete::ApproveFailWithReason(const QString& reason)
{
    auto send = [&](const QString& athleteId) {
        DM->RefreshFunctionPass();
        JsonValue request = sessionHeadWithPass(DM->Login);
        request.add("functitle", "approvefail");
        request.add("athleteid", athleteId);
        request.add("remark", reason);
        return DM->CallOrg(QStringLiteral("Interface_Athlete_Enroll_Function"), QString(), &request) != nullptr;
    };
    // A failed review leaves the athlete returned (3), its text as the list shows it.
    auto markFailed = [](QListWidgetItem* item) {
        JsonValue data = item->data(TDM::ListDataRole).value<JsonValue>();
        if (!data.isObject())
            data = JsonValue::object();
        data.set("statusint", JsonValue::string("3"));
        item->setData(TDM::ListDataRole, QVariant::fromValue(data));
        item->setText(TDM::ListItemData(item, "name") + QStringLiteral("\t\t")
                      + TDM::RegistrationStatusText(TDM::ListItemData(item, "athletetype").toInt(),
                                                    TDM::ListItemData(item, "enrolltype").toInt(), 3));
    };
    const qsizetype ticked = ListAthletes->checkMode() && !TemplateChoiceMode ? ListAthletes->checkedItems().size() : 0;
    if (ticked == 0) {
        QListWidgetItem* current = ListAthletes->currentItem();
        if (CurrentAthlete.isEmpty() || !current)
            return;
        const QString athleteId = CurrentAthlete;
        if (!send(athleteId)) {
            DialogService::ShowMessage(DM->CallErrorText());
            return;
        }
        markFailed(current);
        ShowAthlete(athleteId);
        return;
    }
    if (TDM::ConfirmDialog(QStringLiteral("是否对所有勾选运动员全部同一原因审核不通过？\r\r批量操作具有风险，请谨慎操作！"
                                          "\r\r是否继续操作？"))
        != 6)
        return;
    ListAthletes->setEnabled(false);
    ListAthletes->beginUpdate();
    ProgressBar1->setRange(0, static_cast<int>(ticked));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    DM->NotifyWorkStart();
    for (int i = 0; i < ListAthletes->count(); ++i) {
        DM->NotifyWorkProgress(i + 1);
        QListWidgetItem* item = ListAthletes->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        if (send(TDM::ListItemData(item, "athleteid")))
            markFailed(item);
        else
            DialogService::ShowMessage(TDM::ListItemData(item, "name") + QStringLiteral("审核不通过未成功！因为：\r\r")
                                       + DM->CallErrorText());
        item->setCheckState(Qt::Unchecked);
        ProgressBar1->setValue(ProgressBar1->value() + 1);
    }
    ProgressBar1->hide();
    DM->NotifyWorkEnd();
    ListAthletes->endUpdate();
    ListAthletes->setEnabled(true);
}

