// The units' gun purchase plans: the yearly totals in the athlete list, the
// plans of a year and unit, and the plan panel where plans are entered.
#include "UForm_Athlete.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Interface_Function.h"
#include "ItemListView.h"
#include "RecordPanel.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One list serves twice: as the field names handed to QuerySql and, with ";" turned into ",", as
// the columns of the select. A name added here is therefore both queried and readable by the same
// spelling.
const QString kBuyPlanFields = QStringLiteral(
    "EnrollYear;UnitName;PlanType;GunType;Madein;Brand;Model;Price;Counts;Producer;Status;GunUnit;PlanID");

// Prices are shown with two decimals; a price that is no number shows empty.
QString planPriceText(const QString& stored)
{
    // "1200" becomes "1200.00" and "2.5" becomes "2.50". An empty or worded price fails the
    // conversion and gives an empty text rather than "0.00".
    bool ok = false;
    const double price = stored.trimmed().toDouble(&ok);
    return ok ? QString::asprintf("%.2f", price) : QString();
}

// The plan id of the list's chosen item; false without one.
bool chosenPlanId(const TItemListView* plans, int& planId)
{
    const QListWidgetItem* item = plans->currentItem();
    // No current item, or an item whose planid is not a whole number, gives false, and the callers
    // then leave without doing anything.
    return item && WholeNumber(TDM::ListItemData(item, "planid"), planId);
}

int rowCountOf(const JsonValue* rows)
{
    // A missing reply or one that is not an array counts as zero rows, so the loops over rows need
    // no null test of their own.
    return rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
}

}  // namespace

// Moves the plan list, the unit box and the gun type box, which exist already, into a scroll area
// and builds the remaining fields around them. The events are connected before the closing
// ClearBuyPlanPanel, which needs all the controls and leaves the panel locked until a plan is
// opened or added.
void TFrmAthlete::createBuyPlanControls()
{
    auto* tabLayout = static_cast<QVBoxLayout*>(tabGunBuyPlan->layout());
    sbGunBuyPlan = new QScrollArea(tabGunBuyPlan);
    sbGunBuyPlan->setObjectName(QStringLiteral("sbGunBuyPlan"));
    sbGunBuyPlan->setWidgetResizable(true);
    sbGunBuyPlan->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(sbGunBuyPlan);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // replaceWidget puts the scroll area in the list's place and hands back the old layout item,
    // which the caller owns. Only that item is deleted; the list lives on and is moved into the
    // content below.
    delete tabLayout->replaceWidget(ListBuyPlan, sbGunBuyPlan);
    sbGunBuyPlan->setWidget(content);

    plBuyPlanInfo = new QWidget(content);
    plBuyPlanInfo->setObjectName(QStringLiteral("plBuyPlanInfo"));
    column->addWidget(plBuyPlanInfo);
    auto* grid = new QGridLayout(plBuyPlanInfo);
    cmbUnit_ByuPlan->setParent(plBuyPlanInfo);
    cmbBuyPlan_GunType->setParent(plBuyPlanInfo);
    cmbBuyPlan_GunType->setEditable(true);
    edtButPlan_Madein = new TComboEdit(plBuyPlanInfo);
    edtButPlan_Madein->setObjectName(QStringLiteral("edtButPlan_Madein"));
    edtButPlan_Madein->setEditable(true);
    edtButPlan_Madein->addItems({QStringLiteral("国产"), QStringLiteral("进口")});
    edtButPlan_Madein->setCurrentIndex(-1);
    auto lineEdit = [this](const char* name) {
        auto* edit = new QLineEdit(plBuyPlanInfo);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    edtBuyPlan_Brand = lineEdit("edtBuyPlan_Brand");
    edtBuyPlan_Model = lineEdit("edtBuyPlan_Model");
    edtBuyPlan_Producer = lineEdit("edtBuyPlan_Producer");
    edtBuyPlan_Counts = lineEdit("edtBuyPlan_Counts");
    edtBuyPlan_Counts->setInputMethodHints(Qt::ImhDigitsOnly);
    edtBuyPlan_Price = lineEdit("edtBuyPlan_Price");
    edtBuyPlan_Remark = lineEdit("edtBuyPlan_Remark");
    lbPlanUnit = new QLabel(QStringLiteral("支"), plBuyPlanInfo);
    lbPlanUnit->setObjectName(QStringLiteral("lbPlanUnit"));
    // The order gives the grid rows, starting at 0. The quantity is in row 6 and the price in row
    // 7, and the two unit labels below are placed by these fixed numbers, so inserting a field
    // above them means changing the numbers too.
    const std::pair<const char*, QWidget*> fields[] = {
        {"持枪单位", cmbUnit_ByuPlan},        {"购买枪支类型", cmbBuyPlan_GunType}, {"国产/进口", edtButPlan_Madein},
        {"品牌", edtBuyPlan_Brand},           {"型号规格", edtBuyPlan_Model},       {"货号", edtBuyPlan_Producer},
        {"购买数量", edtBuyPlan_Counts},      {"购买单价", edtBuyPlan_Price},       {"备注", edtBuyPlan_Remark},
    };
    int row = 0;
    for (auto [caption, field] : fields) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), plBuyPlanInfo), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    grid->addWidget(lbPlanUnit, 6, 2);
    grid->addWidget(new QLabel(QStringLiteral("元"), plBuyPlanInfo), 7, 2);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    btnAddBuyPlan = new QPushButton(QStringLiteral("添加计划"), content);
    btnAddBuyPlan->setObjectName(QStringLiteral("btnAddBuyPlan"));
    btnSaveBuyPlan = new QPushButton(QStringLiteral("保存计划"), content);
    btnSaveBuyPlan->setObjectName(QStringLiteral("btnSaveBuyPlan"));
    buttons->addStretch(1);
    buttons->addWidget(btnAddBuyPlan);
    buttons->addWidget(btnSaveBuyPlan);
    ListBuyPlan->setParent(content);
    column->addWidget(ListBuyPlan, 1);
    ListBuyPlan->setMinimumHeight(160);
    ListBuyPlan->setButtonWidth(40);

    pmDeleteBuyPlan = new QMenu(this);
    pmDeleteBuyPlan->setObjectName(QStringLiteral("pmDeleteBuyPlan"));
    mDeleteBuyPlan = pmDeleteBuyPlan->addAction(QStringLiteral("删除计划"));
    mDeleteBuyPlan->setObjectName(QStringLiteral("mDeleteBuyPlan"));

    connect(btnAddBuyPlan, &QPushButton::clicked, this, [this] { btnAddBuyPlanClick(btnAddBuyPlan); });
    connect(btnSaveBuyPlan, &QPushButton::clicked, this, [this] {
        TRecordCommand::Run(plBuyPlanInfo->parentWidget(), [this] { btnSaveBuyPlanClick(btnSaveBuyPlan); });
    });
    connect(ListBuyPlan, &QListWidget::itemClicked, this, [this] { ListBuyPlanClick(ListBuyPlan); });
    connect(ListBuyPlan, &TItemListView::buttonClicked, this,
            [this](QListWidgetItem* item) { ListBuyPlanButtonClick(ListBuyPlan, item); });
    connect(mDeleteBuyPlan, &QAction::triggered, this, [this] { mDeleteBuyPlanClick(mDeleteBuyPlan); });
    TrackListPointer(ListBuyPlan);

    // The edit tracking: every field enters and changes alike; the gun type sets the quantity's unit.
    for (QLineEdit* edit : {edtBuyPlan_Brand, edtBuyPlan_Model, edtBuyPlan_Producer, edtBuyPlan_Counts,
                            edtBuyPlan_Price, edtBuyPlan_Remark}) {
        EditEvents events;
        events.entered = [this, edit] { cmbUnit_GunEnter(edit); };
        events.changed = [this, edit] { cmbUnit_GunChange(edit); };
        events.left = [this, edit] { edtButPlan_MadeinExit(edit); };
        new EditRelay(edit, std::move(events));
    }
    for (QComboBox* box : {static_cast<QComboBox*>(edtButPlan_Madein), cmbBuyPlan_GunType, cmbUnit_ByuPlan}) {
        ComboEvents events;
        events.entered = [this, box] { cmbUnit_GunEnter(box); };
        // The gun type box goes through its own handler, which marks the change like the others
        // and then also sets the unit label.
        events.changed = box == cmbBuyPlan_GunType ? std::function<void()>([this] { cmbBuyPlan_GunTypeChange(); })
                                                   : std::function<void()>([this, box] { cmbUnit_GunChange(box); });
        // The unit choice has no leaving of its own.
        if (box != cmbUnit_ByuPlan)
            events.left = [this, box] { edtButPlan_MadeinExit(box); };
        new ComboRelay(box, std::move(events));
        // Only an editable box has a line edit. Its textChanged lets typed text count as a change,
        // not just a pick from the list. One pick may report twice, which does no harm, since the
        // handler only sets a flag.
        if (box->lineEdit())
            connect(box->lineEdit(), &QLineEdit::textChanged, this, [this, box] {
                if (box == cmbBuyPlan_GunType)
                    cmbBuyPlan_GunTypeChange(box);
                else
                    cmbUnit_GunChange(box);
            });
    }
    ClearBuyPlanPanel();
}

void TFrmAthlete::ClearBuyPlanPanel()
{
    // While this flag is set, cmbUnit_GunChange ignores the changes made by the code below. The
    // rollback restores the earlier value on leaving, so a caller that is itself filling the panel
    // keeps its flag.
    const QScopedValueRollback filling(FillingGunPanel, true);
    plBuyPlanInfo->setEnabled(false);
    cmbUnit_ByuPlan->setCurrentIndex(-1);
    for (QComboBox* box : {static_cast<QComboBox*>(edtButPlan_Madein), cmbBuyPlan_GunType}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    for (QLineEdit* edit :
         {edtBuyPlan_Model, edtBuyPlan_Brand, edtBuyPlan_Producer, edtBuyPlan_Counts, edtBuyPlan_Price, edtBuyPlan_Remark})
        edit->clear();
    // -1 stands for no stored plan. btnSaveBuyPlanClick sends this number as it is, so a plan
    // entered after btnAddBuyPlanClick goes out with -1.
    CurrentPlanId = -1;
    NewRecordFlag = false;
    btnAddBuyPlan->setEnabled(true);
    btnSaveBuyPlan->setEnabled(false);
}

void TFrmAthlete::LoadBuyPlanTotals()
{
    LoadBuyPlanTotalsKeeping(QString(), QString());
}

void TFrmAthlete::LoadBuyPlanTotalsKeeping(const QString& enrollYear, const QString& unitName)
{
    CurrentPlanId = -1;
    ClearBuyPlanPanel();
    const LoginRecord& login = DM->Login;
    QString filter;
    // Flag 20 sees only its own unit and flag 22 the unit chosen in the box, both over all years.
    // Everyone else, and flag 22 without a choice, gets all units from three years back: with a
    // server year of 2024 the filter is EnrollYear>=2021.
    if (login.userflag == 20) {
        filter = QStringLiteral("a.UnitName=") + TInterfaceFunc::QuotedSql(login.unit);
    } else if (login.userflag == 22 && cmbUnit->currentIndex() >= 0) {
        filter = QStringLiteral("a.UnitName=") + TInterfaceFunc::QuotedSql(cmbUnit->currentText());
    } else {
        // The current year, the three before it and any later one.
        const int year = DM->ServerDateTimeText(QStringLiteral("yyyy")).toInt();
        filter = QStringLiteral("a.EnrollYear>=") + QString::number(year - 3);
    }
    // Without a matching year and unit the first line is chosen, which is the newest year because
    // of the descending order. This is also the case for LoadBuyPlanTotals, which passes two empty
    // texts.
    int chosen = 0;
    {
        // The inner block ends the fill before the list is counted and a line is made current.
        TItemListView::Fill fill(ListAthletes);
        const JsonValue* rows =
            DM->QuerySql(QStringLiteral("EnrollYear;UnitName;Total"),
                         QStringLiteral("select a.EnrollYear,a.UnitName,sum(a.Total) as Total from Info_Gun_BuyPlan a "
                                        "where a.OrgID=%1 and %2 group by a.EnrollYear,a.UnitName "
                                        "order by a.EnrollYear desc,a.UnitName")
                             .arg(TInterfaceFunc::QuotedSql(login.orgid), filter));
        const int n = rowCountOf(rows);
        if (n > 0)
            lbAthleteCounts->setText(QStringLiteral("共有：%1").arg(n));
        for (int i = 0; i < n; ++i) {
            auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
            if (v("EnrollYear") == enrollYear && v("UnitName") == unitName)
                chosen = i;
            JsonValue data = JsonValue::object();
            data.add("enrollyear", v("EnrollYear"));
            data.add("unitname", v("UnitName"));
            ListAthletes->AddItem(v("EnrollYear") + u'\t' + v("UnitName"),
                                  QStringLiteral("总采购金额：") + v("Total") + QStringLiteral(" 元"), std::move(data));
        }
    }
    if (ListAthletes->count() == 0)
        return;
    QListWidgetItem* line = ListAthletes->item(chosen);
    ListAthletes->setCurrentItem(line);
    LoadBuyPlans(TDM::ListItemData(line, "enrollyear"), TDM::ListItemData(line, "unitname"));
}

void TFrmAthlete::LoadBuyPlans(const QString& enrollYear, const QString& unitName)
{
    // Opening another group drops the plan on the panel, CurrentPlanId included. A caller that
    // needs the id afterwards must copy it first, as btnSaveBuyPlanClick does.
    ClearBuyPlanPanel();
    TItemListView* plans = ListBuyPlan;
    TItemListView::Fill fill(plans);
    const JsonValue* rows = DM->QuerySql(
        kBuyPlanFields, QStringLiteral("select %1 from Info_Gun_BuyPlan a where a.OrgID=%2 and a.EnrollYear=%3 and "
                                       "a.UnitName=%4 order by a.PlanType,a.GunType")
                            .arg(QString(kBuyPlanFields).replace(u';', u','), TInterfaceFunc::QuotedSql(DM->Login.orgid),
                                 TInterfaceFunc::QuotedSql(enrollYear), TInterfaceFunc::QuotedSql(unitName)));
    for (int i = 0, n = rowCountOf(rows); i < n; ++i) {
        auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
        JsonValue data = JsonValue::object();
        // These values are what the later steps work from: a click and a delete take the planid
        // from the item, and the delete also takes year and unit to find its group again.
        data.add("planid", v("PlanID"));
        data.add("status", v("Status"));
        data.add("enrollyear", v("EnrollYear"));
        data.add("unitname", v("UnitName"));
        plans->AddItem(v("EnrollYear") + u'\t' + v("UnitName") + u'\t' + v("GunType") + u'(' + v("Madein") + u')',
                       v("Brand") + u'\t' + v("Model") + QStringLiteral("\t\t数量：") + v("Counts") + v("GunUnit")
                           + QStringLiteral("\t单价：") + planPriceText(v("Price")) + QStringLiteral("元"),
                       std::move(data), QStringLiteral("操作"));
    }
}

void TFrmAthlete::ListBuyPlanClick(QObject* /*Sender*/)
{
    int planId = 0;
    if (!chosenPlanId(ListBuyPlan, planId))
        return;
    // A new plan being entered is the user's work: it goes only when the user says so.
    const bool discardsNew = NewRecordFlag;
    if (discardsNew && !TRecordEditState::ConfirmDiscardNew())
        return;
    const QString fields = kBuyPlanFields + QStringLiteral(";Remark");
    // The plan is read again by its id, because the list rows carry neither the remark nor the
    // single fields. If no row comes back, the panel and a new plan being entered stay as they
    // are.
    const JsonValue* rows =
        DM->QuerySql(fields, QStringLiteral("select %1 from Info_Gun_BuyPlan a where a.OrgID=%2 and a.PlanID=%3")
                                 .arg(QString(fields).replace(u';', u','), TInterfaceFunc::QuotedSql(DM->Login.orgid),
                                      QString::number(planId)));
    if (rowCountOf(rows) == 0)
        return;
    auto v = [&](const char* key) { return TDM::ArrayText(rows, 0, QString::fromLatin1(key)); };
    const QScopedValueRollback filling(FillingGunPanel, true);
    CurrentPlanId = planId;
    // A unit that is not in the box gives -1 and leaves it without a choice; saving then asks for
    // the unit first. Gun type and origin are set as text, so values outside their lists are shown
    // as well.
    cmbUnit_ByuPlan->setCurrentIndex(cmbUnit_ByuPlan->findText(v("UnitName")));
    edtButPlan_Madein->setEditText(v("Madein"));
    cmbBuyPlan_GunType->setEditText(v("GunType"));
    edtBuyPlan_Model->setText(v("Model"));
    edtBuyPlan_Brand->setText(v("Brand"));
    edtBuyPlan_Producer->setText(v("Producer"));
    edtBuyPlan_Counts->setText(v("Counts"));
    edtBuyPlan_Price->setText(planPriceText(v("Price")));
    edtBuyPlan_Remark->setText(v("Remark"));
    plBuyPlanInfo->setEnabled(true);
    NewRecordFlag = false;
    // The new plan is given up: adding is offered again.
    if (discardsNew)
        btnAddBuyPlan->setEnabled(true);
}

void TFrmAthlete::btnAddBuyPlanClick(QObject* /*Sender*/)
{
    // Clearing comes first, because it resets NewRecordFlag, locks the panel and turns the add
    // button on. Done later, it would undo the lines below. The panel must also be enabled before
    // the unit box can take the focus.
    ClearBuyPlanPanel();
    plBuyPlanInfo->setEnabled(true);
    NewRecordFlag = true;
    cmbUnit_ByuPlan->setFocus();
    btnAddBuyPlan->setEnabled(false);
    btnSaveBuyPlan->setEnabled(false);
}

void TFrmAthlete::btnSaveBuyPlanClick(QObject* /*Sender*/)
{
    // The position of a value is its only label in the request: unit, gun type, origin, brand,
    // model, producer, quantity, price, remark. Empty values keep their place, so nothing may be
    // left out or moved.
    const QStringList values{cmbUnit_ByuPlan->currentIndex() >= 0 ? cmbUnit_ByuPlan->currentText() : QString(),
                             cmbBuyPlan_GunType->currentText().trimmed(),
                             edtButPlan_Madein->currentText().trimmed(),
                             edtBuyPlan_Brand->text().trimmed(),
                             edtBuyPlan_Model->text().trimmed(),
                             edtBuyPlan_Producer->text().trimmed(),
                             edtBuyPlan_Counts->text().trimmed(),
                             edtBuyPlan_Price->text().trimmed(),
                             edtBuyPlan_Remark->text().trimmed()};
    if (values[0].isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择持枪单位！"));
        return;
    }
    QStringList segments;
    for (const QString& value : values) {
        // "/" closes the plan id and "|" parts the values in the text built below. One of them
        // inside a value would shift all that follow, so the save is refused before anything is
        // sent.
        if (HoldsPathSeparator(value)) {
            DialogService::ShowMessage(QStringLiteral("枪支信息中不能含有“/”或“|”字符！"));
            return;
        }
        segments << PathSegment(value);
    }
    // After the prefix, plan 15 gives "15/", followed by the nine values joined with "|".
    const QString text = GunWritePrefix() + QString::number(CurrentPlanId) + u'/' + segments.join(u'|');
    const JsonValue* reply = DM->CallOrgApp(QStringLiteral("APP_Gun_Save_BuyPlan"), text);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        // A failed save leaves the fields, the flags and the buttons alone, so the user can
        // correct the entry and save again.
        return;
    }
    // Year and unit are taken from the reply, and decide which group is loaded again.
    const QString year = DM->ValueText(reply, 0, QStringLiteral("enrollyear"));
    const QString unit = DM->ValueText(reply, 0, QStringLiteral("unitname"));
    btnSaveBuyPlan->setEnabled(false);
    btnAddBuyPlan->setEnabled(true);
    EditEntered = EditChanged = false;
    if (NewRecordFlag) {
        // The totals follow every new plan; the saved plan's line stays chosen.
        NewRecordFlag = false;
        LoadBuyPlanTotalsKeeping(year, unit);
        return;
    }
    // A changed plan shows its new texts in its list item, and stays on the panel.
    const int planId = CurrentPlanId;
    LoadBuyPlans(year, unit);
    for (int i = 0; i < ListBuyPlan->count(); ++i)
        if (TDM::ListItemData(ListBuyPlan->item(i), "planid") == QString::number(planId)) {
            ListBuyPlan->setCurrentRow(i);
            // Making a row current does not raise itemClicked, so the handler is called directly
            // to fill the panel that LoadBuyPlans has just cleared. NewRecordFlag is off by now,
            // so it asks no question about discarding.
            ListBuyPlanClick(ListBuyPlan);
            break;
        }
}

void TFrmAthlete::ListBuyPlanButtonClick(QObject* /*Sender*/, QListWidgetItem* /*item*/)
{
    // The delete menu opens only in edit mode 3 and for user flag 20; for everyone else the button
    // does nothing. The menu action then takes its plan from the list's current item.
    if (PageEditMode != 3 || DM->Login.userflag != 20)
        return;
    pmDeleteBuyPlan->popup(ListBuyPlan->viewport()->mapToGlobal(ListResultMouse));
}

void TFrmAthlete::mDeleteBuyPlanClick(QObject* /*Sender*/)
{
    int planId = 0;
    if (!chosenPlanId(ListBuyPlan, planId))
        return;
    if (DM->ConfirmDialog(QStringLiteral("继续操作将删除该项枪支订购计划！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？"))
        != DialogService::Yes)
        return;
    const QListWidgetItem* item = ListBuyPlan->currentItem();
    // Both texts are copied before the request, as the reload below fills the lists anew. If this
    // was the last plan of its year and unit, the group is gone from the totals and the first line
    // is chosen instead.
    const QString year = TDM::ListItemData(item, "enrollyear"), unit = TDM::ListItemData(item, "unitname");
    const QString text = GunWritePrefix() + QString::number(planId);
    if (!DM->CallOrgApp(QStringLiteral("APP_Gun_Delete_BuyPlan"), text)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // The totals follow the delete; the plan's line stays chosen while it has plans.
    LoadBuyPlanTotalsKeeping(year, unit);
}

void TFrmAthlete::cmbBuyPlan_GunTypeChange(QObject* Sender)
{
    cmbUnit_GunChange(Sender);
    // Only the first entry of the gun type list is counted in "万发". Any other entry, a typed text
    // that is not in the list, or an empty box gives "支", so the order of that list matters. The
    // label also follows while the page fills the fields, since only the change mark is held back
    // then.
    const int index = cmbBuyPlan_GunType->findText(cmbBuyPlan_GunType->currentText());
    lbPlanUnit->setText(index == 0 ? QStringLiteral("万发") : QStringLiteral("支"));
}

void TFrmAthlete::cmbUnit_GunEnter(QObject* /*Sender*/)
{
    // The first field entered starts the edit, and moving on to other fields must not wipe a
    // change already noted. A successful save resets both flags, so the next entry starts afresh.
    if (EditEntered)
        return;
    EditEntered = true;
    EditChanged = false;
}

void TFrmAthlete::cmbUnit_GunChange(QObject* /*Sender*/)
{
    // What the page writes into the fields is no change of the user's.
    if (FillingGunPanel)
        return;
    // A change counts only once a field has been entered.
    if (EditEntered && !EditChanged)
        EditChanged = true;
}

void TFrmAthlete::edtButPlan_MadeinExit(QObject* /*Sender*/)
{
    // Nothing happens without a change, and once the save button is on, later exits leave it on,
    // even if a field has been emptied since.
    if (!EditChanged || btnSaveBuyPlan->isEnabled())
        return;
    // Origin, gun type, model and brand must hold text before saving is offered. The unit is not
    // tested here but in btnSaveBuyPlanClick, and quantity, price and remark may stay empty.
    const bool filled = !edtButPlan_Madein->currentText().isEmpty() && !cmbBuyPlan_GunType->currentText().isEmpty()
                        && !edtBuyPlan_Model->text().isEmpty() && !edtBuyPlan_Brand->text().isEmpty();
    btnSaveBuyPlan->setEnabled(filled);
    // Adding is turned off even when the panel is still incomplete, because btnAddBuyPlanClick
    // would clear the changed fields without asking.
    btnAddBuyPlan->setEnabled(false);
}
