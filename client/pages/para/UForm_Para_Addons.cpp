// Extra registration sports of the athlete year: each with a declaration
// deadline of its own, added by choosing the sport and deleted by its button.
#include "UForm_Para.h"

#include "DataModule.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "OptionalDateEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The request of an add or a delete: the login's keys, the function pass as
// the login holds it, then the record's.
JsonValue addonRequest(std::initializer_list<std::pair<const char*, QString>> keys, const char* functitle)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    for (const auto& [key, value] : keys)
        request.add(key, value);
    request.add("functitle", functitle);
    return request;
}

}  // namespace

void TFrmPara::cmbEnrollSportsClosePopup()
{
    if (cmbEnrollSports->currentIndex() < 0)
        return;
    const QString sport = cmbEnrollSports->currentText();
    const QString year = edtEnrollYear->text().trimmed();
    // No athlete year shown: there is no year to add the sport to.
    if (year.isEmpty())
        return;
    const QString deadline = edtSportEndDate->dateText().trimmed();
    if (deadline.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择项目截止日期！"));
        return;
    }
    // Closing the list again on the sport just added sends nothing twice.
    const QString key = sport + QLatin1Char('\n') + year + QLatin1Char('\n') + deadline;
    if (key == LastSportAddon)
        return;
    const LoginRecord& login = DM->Login;
    DM->Login.functionpass = DM->ReadFunctionPass(login.orgid, login.staffid);
    JsonValue request = addonRequest({{"sportname", sport}, {"enddate", deadline}, {"enrollyear", year}}, "newsportaddon");
    if (DM->CallOrg(QStringLiteral("Interface_Org_Para_Function"), QString(), &request)) {
        LastSportAddon = key;
        LoadSportAddons(year);
    } else {
        DialogService::ShowMessage(DM->CallErrorText());
    }
}

void TFrmPara::ListSportsButtonClick(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString sport = TDM::ListItemData(item, "sportname");
    const QString year = TDM::ListItemData(item, "enrollyear");
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将删除该延长注册项目记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？")) != 6)
        return;
    JsonValue request = addonRequest({{"sportname", sport}, {"enrollyear", year}}, "deletesportaddon");
    if (DM->CallOrg(QStringLiteral("Interface_Org_Para_Function"), QString(), &request)) {
        LastSportAddon.clear();
        LoadSportAddons(edtEnrollYear->text().trimmed());
    } else {
        DialogService::ShowMessage(DM->CallErrorText());
    }
}

void TFrmPara::edtMinBirthYearKeyUp(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == 13)
        edtMinBirthYearExit();
}
