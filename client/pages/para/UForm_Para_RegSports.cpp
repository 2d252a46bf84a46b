// Registration sports of the organisation: the list, adding a base sport and
// deleting one.
#include "UForm_Para.h"

#include "DataModule.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "RecordPanel.h"

#include <QComboBox>
#include <QListWidget>

namespace {

// An add ("0") or a delete ("9") of a registration sport by its name.
bool sportRequest(const QString& sport, const char* paratype)
{
    // Renews the pass before it is copied into the request below.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("mstaffid", login.staffid);
    request.add("functype", "3");
    request.add("sportname", sport);
    request.add("paratype", paratype);
    request.add("functionpass", login.functionpass);
    request.add("functitle", "newsport");
    // Success means that a reply came back at all; its content is not looked at. On false the
    // callers show the error text of this last call.
    return DM->CallOrg(QStringLiteral("Interface_Org_Para_Function"), QString(), &request) != nullptr;
}

}  // namespace

// Wires the two ways to change the list: choosing a base sport adds it, the button on a row
// deletes that row's sport.
void TFrmPara::connectSportControls()
{
    // A choice is a change only when the item differs from the one shown:
    // picking the shown item again adds nothing; the tab's refill of the
    // list is no choice at all.
    connect(cmbSportBase, &QComboBox::currentIndexChanged, this, [this] { SportBaseChanged = true; });
    // Qt emits currentIndexChanged before activated when the user picks a different item, so the
    // flag is already set here. It is reset before the confirmation opens, so one choice leads to
    // one question.
    connect(cmbSportBase, &QComboBox::activated, this, [this] {
        if (!SportBaseChanged)
            return;
        SportBaseChanged = false;
        cmbSportBaseChange();
    });
    connect(ListOrgSports, &TItemListView::buttonClicked, this, [this](QListWidgetItem* item) {
        TRecordCommand::Run(LayoutForm, [this, item] { ListOrgSportsButtonClick(item); });
    });
}

// Refills the list from the organisation's own database. A failed query leaves it empty. The
// clearing of the unit selection matches LoadOrganisations.
void TFrmPara::LoadRegistrationSports(TItemListView* list)
{
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    TItemListView::Fill fill(list);
    const JsonValue* rows =
        DM->QuerySql(QStringLiteral("OrgID;fEventOrder;fEventName;fEventID"),
                     QStringLiteral("select * from Info_Sports where OrgID=") + TInterfaceFunc::QuotedSql(DM->Login.orgid) +
                         QStringLiteral(" and Type=0 order by fEventName"));
    const int count = rows ? static_cast<int>(rows->size()) : 0;
    for (int i = 0; i < count; ++i) {
        auto text = [rows, i](const char* column) { return TDM::ArrayText(rows, i, QString::fromLatin1(column)); };
        JsonValue data = JsonValue::object();
        data.add("orgid", text("OrgID"));
        data.add("sportid", text("fEventID"));
        // Deleting works by name, so ListOrgSportsButtonClick depends on this entry and not on the
        // id.
        data.add("sportname", text("fEventName"));
        data.add("order", text("fEventOrder"));
        // Order 3 and id 12 give the detail text "3", a tab and "(12)".
        list->AddItem(text("fEventName"), text("fEventOrder") + QLatin1Char('\t') + QLatin1Char('(') + text("fEventID") +
                                              QLatin1Char(')'),
                      std::move(data));
    }
}

// Adds the chosen sport by its text after a confirmation, then reads the list again, so the new
// row appears with the order and id the server gave it.
void TFrmPara::cmbSportBaseChange()
{
    if (cmbSportBase->currentIndex() < 0)
        return;
    if (TDM::ConfirmDialog(QStringLiteral("是否真的添加该注册项目？")) != 6)
        return;
    if (sportRequest(cmbSportBase->currentText(), "0"))
        LoadRegistrationSports(ListOrgSports);
    else
        DialogService::ShowMessage(DM->CallErrorText());
}

// The confirmation comes first because the request deletes at once. The list is read again just on
// success; after an error it stays as it was.
void TFrmPara::ListOrgSportsButtonClick(QListWidgetItem* item)
{
    if (!item)
        return;
    if (TDM::ConfirmDialog(QStringLiteral("删除操作有风险，请谨慎操作。\r\r是否真的删除该注册项目？")) != 6)
        return;
    if (sportRequest(TDM::ListItemData(item, "sportname"), "9"))
        LoadRegistrationSports(ListOrgSports);
    else
        DialogService::ShowMessage(DM->CallErrorText());
}
