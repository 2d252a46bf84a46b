// The gun register (tabGuns): the organisation's guns in the athlete list,
// one gun on the panel with its holders below it, and the athlete view's
// guns of the shown athlete with the choice that gives it one more.
#include "UForm_Athlete.h"

#include "UForm_Athlete_Cursor.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Interface_Function.h"
#include "ItemListView.h"
#include "OptionalDateEdit.h"
#include "RecordPanel.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kGunFields = QStringLiteral("GunID;EnrollYear;GunType;UnitName;Madein;Brand;Model;Price;Producer;BuyDate;"
                                          "Remark;EquipDate;ScrapDate;LicenceNo;LicenceDate;LicenceStatus;status");

const QString kGunSeparatorRefusal = QStringLiteral("枪支信息中不能含有“/”或“|”字符！");

// A choice item's text ("name|athlete id", "gun type|gun number") as one path
// field: both values encoded, the item's own "|" before the id kept plain.
QString gunChoiceSegment(const QString& choice)
{
    const qsizetype bar = choice.lastIndexOf(u'|');
    if (bar < 0)
        return PathSegment(choice);
    return PathSegment(choice.left(bar)) + u'|' + PathSegment(choice.mid(bar + 1));
}

// The holdings of one gun or of one athlete: the same query and items for
// the gun tab's holder list and the athlete view's list.
void fillGunHoldingList(TItemListView* list, const char* column, const QString& id)
{
    TItemListView::Fill fill(list);
    const QString sql =
        QStringLiteral("select a.*,b.fXM as AthleteName,b.fDBDW as Unit,c.GunType from Info_Athlete_Gun a "
                       "left outer join tbAthlete_Info b on a.OrgID=b.OrgID and a.AthleteID=b.fGlid "
                       "left outer join Info_Guns c on a.OrgID=c.OrgID and a.GunID=c.GunID "
                       "where a.OrgID=%1 and a.%2=%3")
            .arg(TInterfaceFunc::QuotedSql(DM->Login.orgid), QString::fromLatin1(column), TInterfaceFunc::QuotedSql(id));
    const JsonValue* rows =
        DM->QuerySql(QStringLiteral("GunID;AthleteID;AthleteName;Unit;StartDate;EndDate;IsInDuty;GunType"), sql);
    // A failed query leaves the list empty and says nothing.
    for (int i = 0, n = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0; i < n; ++i) {
        auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
        const bool inDuty = !v("IsInDuty").trimmed().isEmpty();
        JsonValue data = JsonValue::object();
        data.add("gunid", v("GunID"));
        data.add("athleteid", v("AthleteID"));
        data.add("startdate", v("StartDate"));
        data.add("enddate", v("EndDate"));
        data.add("isinduty", inDuty ? "1" : "0");
        QString detail = v("Unit") + QStringLiteral("\t起始时间：") + v("StartDate") + QStringLiteral("\t截止时间：")
                         + v("EndDate");
        if (!inDuty)
            detail += QStringLiteral("\t已解除");
        list->AddItem(v("AthleteName") + u'\t' + v("GunType") + u'(' + v("GunID") + u')', detail, std::move(data),
                      QStringLiteral("操作"));
    }
}

bool holdingInForce(const QListWidgetItem* item)
{
    return item && TDM::ListItemData(item, "isinduty").trimmed().toInt() != 0;
}

// A gun list item's texts from its data.
void showGunListItem(QListWidgetItem* item, const JsonValue& data)
{
    auto v = [&](const char* key) {
        const JsonValue* value = data.find(key);
        return value ? value->valueQText() : QString();
    };
    item->setText(v("gunid") + u'\t' + v("guntype") + u'\t' + v("status"));
    item->setData(TDM::ListDetailRole, v("unit") + u'\t' + v("enrollyear") + u'\t' + v("madein"));
    item->setData(TDM::ListDataRole, QVariant::fromValue(data));
}

}  // namespace

void TFrmAthlete::createGunControls()
{
    TabControl1->setTabText(TabControl1->indexOf(tabGuns), QStringLiteral("枪支管理"));
    auto* tabLayout = static_cast<QVBoxLayout*>(tabGuns->layout());
    sbGuns = named(new QScrollArea(tabGuns), "sbGuns");
    sbGuns->setWidgetResizable(true);
    sbGuns->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(sbGuns);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    delete tabLayout->replaceWidget(ListGun_Athletes, sbGuns);
    sbGuns->setWidget(content);

    // The gun panel: two columns of captioned fields, then its buttons.
    plGunInfo = named(new QWidget(content), "plGunInfo");
    column->addWidget(plGunInfo);
    auto* info = new QVBoxLayout(plGunInfo);
    auto* grid = new QGridLayout;
    info->addLayout(grid);
    auto lineEdit = [this](const char* name) { return named(new QLineEdit(plGunInfo), name); };
    auto dateEdit = [this](const char* name, const char* format) {
        auto* edit = named(new TOptionalDateEdit(plGunInfo), name);
        edit->setDisplayFormat(QString::fromLatin1(format));
        return edit;
    };
    cmbUnit_Gun->setParent(plGunInfo);
    edtGunID_Gun = lineEdit("edtGunID_Gun");
    cmbGameType_Gun->setParent(plGunInfo);
    cmbGameType_Gun->setEditable(true);
    cmbMadein_Gun = named(new TComboEdit(plGunInfo), "cmbMadein_Gun");
    cmbMadein_Gun->setEditable(true);
    cmbMadein_Gun->addItems({QStringLiteral("国产"), QStringLiteral("进口")});
    cmbMadein_Gun->setCurrentIndex(-1);
    edtBrand_Gun = lineEdit("edtBrand_Gun");
    edtModel_Gun = lineEdit("edtModel_Gun");
    edtPrice_Gun = lineEdit("edtPrice_Gun");
    edtPrice_Gun->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    edtBuyDate_Gun = dateEdit("edtBuyDate_Gun", "yyyy-MM-dd");
    edtEquipDate = dateEdit("edtEquipDate", "yyyy-MM-dd");
    edtScrapDate = dateEdit("edtScrapDate", "yyyy-MM-dd");
    edtScrapDate->setEnabled(false);
    edtLicenceNo = lineEdit("edtLicenceNo");
    edtLicenceDate = dateEdit("edtLicenceDate", "yyyy-MM");
    edtRemark_Gun = lineEdit("edtRemark_Gun");
    const std::pair<const char*, QWidget*> fields[] = {
        {"持枪单位", cmbUnit_Gun},       {"枪号", edtGunID_Gun},          {"枪支类型", cmbGameType_Gun},
        {"国产/进口", cmbMadein_Gun},    {"品牌", edtBrand_Gun},          {"型号", edtModel_Gun},
        {"购买价格", edtPrice_Gun},      {"购买时间", edtBuyDate_Gun},    {"到货时间", edtEquipDate},
        {"报废时间", edtScrapDate},      {"持枪证号", edtLicenceNo},      {"持枪证时间", edtLicenceDate},
        {"备注", edtRemark_Gun},
    };
    int at = 0;
    for (auto [caption, field] : fields) {
        const int row = at / 2, col = at % 2 * 2;
        grid->addWidget(new QLabel(QString::fromUtf8(caption), plGunInfo), row, col);
        grid->addWidget(field, row, col + 1);
        ++at;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    info->addLayout(buttons);
    buttons->addStretch(1);
    btnAddGun = named(new QPushButton(QStringLiteral("添加枪支"), plGunInfo), "btnAddGun");
    btnSaveGun = named(new QPushButton(QStringLiteral("保存资料"), plGunInfo), "btnSaveGun");
    btnDeleteGun = named(new QPushButton(QStringLiteral("删除枪支"), plGunInfo), "btnDeleteGun");
    for (QPushButton* b : {btnAddGun, btnSaveGun, btnDeleteGun})
        buttons->addWidget(b);

    // The holders of the shown gun, and the athlete a holding is added for.
    plGunList = named(new QWidget(content), "plGunList");
    column->addWidget(plGunList, 1);
    auto* holders = new QVBoxLayout(plGunList);
    auto* holderRow = new QHBoxLayout;
    holders->addLayout(holderRow);
    holderRow->addWidget(new QLabel(QStringLiteral("选择持枪运动员"), plGunList));
    cmbGun_Athletes->setParent(plGunList);
    cmbGun_Athletes->setMinimumWidth(200);
    holderRow->addWidget(cmbGun_Athletes, 1);
    btnAddGun_Athlete = named(new QPushButton(QStringLiteral("添加持枪运动员"), plGunList), "btnAddGun_Athlete");
    holderRow->addWidget(btnAddGun_Athlete);
    ListGun_Athletes->setParent(plGunList);
    holders->addWidget(ListGun_Athletes, 1);
    ListGun_Athletes->setMinimumHeight(200);
    ListGun_Athletes->setButtonWidth(40);

    // The athlete view's gun choice under its caption; the record layout may have placed the choice already.
    auto* guns = qobject_cast<QBoxLayout*>(plAthlete_Guns->layout());
    if (!guns) {
        guns = new QVBoxLayout(plAthlete_Guns);
        guns->setContentsMargins(0, 0, 0, 0);
        cmbAthlete_Guns->setParent(plAthlete_Guns);
        guns->addWidget(cmbAthlete_Guns);
        guns->addStretch(1);
    }
    guns->insertWidget(0, named(new QLabel(QStringLiteral("运动员持枪登记"), plAthlete_Guns), "lbAthlete_Guns"));

    ConnectRecordCommand(btnSaveGun, plGunInfo, [this] { btnSaveGunClick(btnSaveGun); });
    ConnectRecordCommand(btnDeleteGun, plGunInfo, [this] { btnDeleteGunClick(btnDeleteGun); });
    ConnectRecordCommand(btnAddGun_Athlete, plGunList, [this] { btnAddGun_AthleteClick(btnAddGun_Athlete); });
    connect(btnAddGun, &QPushButton::clicked, this, [this] { btnAddGunClick(btnAddGun); });
    connect(ListGun_Athletes, &TItemListView::buttonClicked, this,
            [this](QListWidgetItem* item) { ListGun_AthletesButtonClick(ListGun_Athletes, item); });
    TrackListPointer(ListGun_Athletes);
    // Only the user's choice gives the athlete a gun: the page refills the box without asking.
    connect(cmbAthlete_Guns, &QComboBox::activated, this, [this] { cmbAthlete_GunsChange(cmbAthlete_Guns); });
    new ResizeRelay(sbGuns, [this] { sbGunsResize(sbGuns); });
    new ResizeRelay(sbGunBuyPlan, [this] { sbGunsResize(sbGunBuyPlan); });

    // Every field tracks entering, changing and leaving alike.
    for (QLineEdit* edit : {edtGunID_Gun, edtBrand_Gun, edtModel_Gun, edtPrice_Gun,
                            static_cast<QLineEdit*>(edtBuyDate_Gun), static_cast<QLineEdit*>(edtEquipDate),
                            static_cast<QLineEdit*>(edtScrapDate), edtLicenceNo,
                            static_cast<QLineEdit*>(edtLicenceDate), edtRemark_Gun}) {
        EditEvents events;
        events.entered = [this, edit] { cmbUnit_GunEnter(edit); };
        events.changed = [this, edit] { cmbUnit_GunChange(edit); };
        events.left = [this, edit] { cmbUnit_GunExit(edit); };
        if (edit == edtGunID_Gun)
            events.validated = [this](CommitCause cause) {
                if (cause == CommitCause::EnterKey)
                    edtGunID_GunValidate(edtGunID_Gun);
            };
        new EditRelay(edit, std::move(events));
    }
    for (QComboBox* box : {cmbUnit_Gun, cmbGameType_Gun, static_cast<QComboBox*>(cmbMadein_Gun)}) {
        ComboEvents events;
        events.entered = [this, box] { cmbUnit_GunEnter(box); };
        events.changed = [this, box] { cmbUnit_GunChange(box); };
        events.left = [this, box] { cmbUnit_GunExit(box); };
        new ComboRelay(box, std::move(events));
        if (box->lineEdit())
            connect(box->lineEdit(), &QLineEdit::textChanged, this, [this, box] { cmbUnit_GunChange(box); });
    }
    ClearGunPanel();
}

void TFrmAthlete::emptyGunFields()
{
    plGunInfo->setEnabled(true);
    cmbUnit_Gun->setCurrentIndex(-1);
    for (QComboBox* box : {cmbGameType_Gun, static_cast<QComboBox*>(cmbMadein_Gun)}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    for (QLineEdit* edit : {edtGunID_Gun, edtBrand_Gun, edtModel_Gun, edtPrice_Gun, edtLicenceNo, edtRemark_Gun})
        edit->clear();
    for (TOptionalDateEdit* date : {edtBuyDate_Gun, edtEquipDate, edtScrapDate, edtLicenceDate})
        date->clearDate();
}

void TFrmAthlete::ClearGunPanel()
{
    const QScopedValueRollback filling(FillingGunPanel, true);
    emptyGunFields();
    ShownGunId.clear();
    NewRecordFlag = false;
    // A panel filled or emptied anew holds no change of the user's.
    EditEntered = EditChanged = false;
    edtGunID_Gun->setEnabled(false);
    btnAddGun->setEnabled(true);
    btnSaveGun->setEnabled(false);
    // No gun to delete until one is shown.
    btnDeleteGun->setEnabled(false);
}

void TFrmAthlete::ShowGun(const QString& gunId)
{
    // The caller may pass ShownGunId itself, which the panel's emptying clears.
    const QString wanted = gunId;
    ClearGunPanel();
    const JsonValue* rows = DM->QuerySql(
        kGunFields, QStringLiteral("select a.* from Info_Guns a where a.OrgID=%1 and a.GunID=%2")
                        .arg(TInterfaceFunc::QuotedSql(DM->Login.orgid), TInterfaceFunc::QuotedSql(wanted)));
    if (!rows || !rows->isArray() || rows->size() == 0)
        return;
    auto v = [&](const char* key) { return TDM::ArrayText(rows, 0, QString::fromLatin1(key)); };
    {
        const QScopedValueRollback filling(FillingGunPanel, true);
        cmbUnit_Gun->setCurrentIndex(cmbUnit_Gun->findText(v("UnitName")));
        edtGunID_Gun->setText(v("GunID"));
        cmbGameType_Gun->setEditText(v("GunType"));
        cmbMadein_Gun->setEditText(v("Madein"));
        edtBrand_Gun->setText(v("Brand"));
        edtModel_Gun->setText(v("Model"));
        edtBuyDate_Gun->setDateText(v("BuyDate"));
        edtPrice_Gun->setText(v("Price"));
        edtRemark_Gun->setText(v("Remark"));
        ShownGunId = v("GunID");
        edtEquipDate->setDateText(v("EquipDate"));
        edtScrapDate->setDateText(v("ScrapDate"));
        edtLicenceNo->setText(v("LicenceNo"));
        edtLicenceDate->setDateText(v("LicenceDate"));
    }
    // The firearms register loses a gun only where records may be changed.
    btnDeleteGun->setEnabled(PageEditMode == 3);
    LoadGunHolders(ShownGunId);
}

void TFrmAthlete::LoadGunList()
{
    ClearGunPanel();
    const LoginRecord& login = DM->Login;
    const JsonValue* reply = nullptr;
    {
        AthleteWaitCursor wait{ListAthletes, btnQuery};
        const QString unit =
            login.userflag == 22 && cmbUnit->currentIndex() >= 0 ? cmbUnit->currentText() : QString();
        const QString text = PathSegment(login.userid) + u'|' + PathSegment(login.staffid) + u'/'
                             + PathSegment(login.orgid) + u'/' + PathSegment(unit) + QStringLiteral("//")
                             + PathSegment(PageListAddon);
        reply = DM->CallOrgAppNoUser(QStringLiteral("APP_Gun_Get_List"), text);
        { TItemListView::Fill holders(ListGun_Athletes); }
        // One fill of the gun list, so it repaints once however many guns come.
        TItemListView::Fill fill(ListAthletes);
        if (!reply) {
            lbAthleteCounts->clear();
        } else {
            QString message;
            const JsonValue* rows = DM->ResultRowsMsg(reply, message);
            if (!rows || !rows->isArray()) {
                lbAthleteCounts->setText(QStringLiteral("没有登记枪支"));
            } else {
                const int n = static_cast<int>(rows->size());
                lbAthleteCounts->setText(QStringLiteral("共有：%1 支枪").arg(n));
                for (int i = 0; i < n; ++i) {
                    auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
                    JsonValue data = JsonValue::object();
                    // Beside the gun number: what the item shows, so a saved change can show in it.
                    for (const char* key : {"gunid", "guntype", "status", "unit", "enrollyear", "madein"})
                        data.add(key, v(key));
                    ListAthletes->AddItem(v("gunid") + u'\t' + v("guntype") + u'\t' + v("status"),
                                          v("unit") + u'\t' + v("enrollyear") + u'\t' + v("madein"), std::move(data));
                }
            }
        }
    }
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    if (ListAthletes->count() == 0)
        return;
    ListAthletes->setCurrentRow(0);
    ShowGun(TDM::ListItemData(ListAthletes->item(0), "gunid"));
}

void TFrmAthlete::LoadGunHolders(const QString& gunId)
{
    fillGunHoldingList(ListGun_Athletes, "GunID", gunId);
}

void TFrmAthlete::LoadAthleteGuns(const QString& athleteId)
{
    HistoryListKind = 1;
    fillGunHoldingList(ListCoachHistory, "AthleteID", athleteId);
}

void TFrmAthlete::btnAddGunClick(QObject* /*Sender*/)
{
    {
        const QScopedValueRollback filling(FillingGunPanel, true);
        emptyGunFields();
    }
    ShownGunId.clear();
    NewRecordFlag = true;
    EditEntered = EditChanged = false;
    edtGunID_Gun->setEnabled(true);
    btnDeleteGun->setEnabled(false);
    cmbUnit_Gun->setFocus(Qt::OtherFocusReason);
    btnAddGun->setEnabled(false);
    btnSaveGun->setEnabled(false);
}

void TFrmAthlete::btnSaveGunClick(QObject* /*Sender*/)
{
    const QString gunId = edtGunID_Gun->text().trimmed();
    const QString unit = cmbUnit_Gun->currentIndex() >= 0 ? cmbUnit_Gun->currentText() : QString();
    if (unit.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择持枪单位！"));
        return;
    }
    const QString gunType = cmbGameType_Gun->currentText().trimmed(), madein = cmbMadein_Gun->currentText().trimmed();
    // Unit, type, made-in, brand, model, price, producer (not on the panel), buy date,
    // arrival, licence number, licence date, remark.
    const QStringList values{unit,
                             gunType,
                             madein,
                             edtBrand_Gun->text().trimmed(),
                             edtModel_Gun->text().trimmed(),
                             edtPrice_Gun->text().trimmed(),
                             QString(),
                             edtBuyDate_Gun->dateText(),
                             edtEquipDate->dateText(),
                             edtLicenceNo->text().trimmed(),
                             edtLicenceDate->dateText(),
                             edtRemark_Gun->text().trimmed()};
    QStringList segments;
    for (const QString& value : QStringList{gunId} + values) {
        if (HoldsPathSeparator(value)) {
            DialogService::ShowMessage(kGunSeparatorRefusal);
            return;
        }
    }
    for (const QString& value : values)
        segments << PathSegment(value);
    // One method saves new and changed guns alike: a new gun under a number
    // already registered would overwrite that gun's record.
    if (NewRecordFlag) {
        const JsonValue* known = DM->QuerySql(
            QStringLiteral("GunID"), QStringLiteral("select GunID from Info_Guns where OrgID=%1 and GunID=%2")
                                         .arg(TInterfaceFunc::QuotedSql(DM->Login.orgid), TInterfaceFunc::QuotedSql(gunId)));
        if (!known) {
            DialogService::ShowMessage(DM->CallErrorText());
            return;
        }
        if (known->isArray() && known->size() > 0) {
            DialogService::ShowMessage(QStringLiteral("该枪号已经登记，不能重复添加！"));
            return;
        }
    }
    const QString text = GunWritePrefix() + PathSegment(gunId) + u'/' + segments.join(u'|');
    if (!DM->CallOrgApp(QStringLiteral("APP_Gun_Save_GunInfo"), text)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    btnSaveGun->setEnabled(false);
    btnAddGun->setEnabled(true);
    EditEntered = EditChanged = false;
    if (NewRecordFlag) {
        NewRecordFlag = false;
        LoadGunList();
        return;
    }
    // A changed gun shows its new texts in its list item and in its holders.
    for (int i = 0; i < ListAthletes->count(); ++i) {
        QListWidgetItem* item = ListAthletes->item(i);
        if (TDM::ListItemData(item, "gunid") != gunId)
            continue;
        JsonValue data = item->data(TDM::ListDataRole).value<JsonValue>();
        data.set("guntype", JsonValue::string(gunType));
        data.set("unit", JsonValue::string(unit));
        data.set("madein", JsonValue::string(madein));
        ListAthletes->beginUpdate();
        showGunListItem(item, data);
        ListAthletes->endUpdate();
        break;
    }
    LoadGunHolders(ShownGunId);
}

void TFrmAthlete::btnDeleteGunClick(QObject* /*Sender*/)
{
    if (ShownGunId.isEmpty() || PageEditMode != 3)
        return;
    if (DM->ConfirmDialog(QStringLiteral("继续操作将删除该支枪支的登记记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？"))
        != DialogService::Yes)
        return;
    if (!DM->CallOrgApp(QStringLiteral("APP_Gun_Delete_GunInfo"), GunWritePrefix() + PathSegment(ShownGunId))) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    LoadGunList();
}

void TFrmAthlete::btnAddGun_AthleteClick(QObject* /*Sender*/)
{
    if (cmbGun_Athletes->currentIndex() < 0 || ShownGunId.isEmpty())
        return;
    const QString text = GunWritePrefix() + gunChoiceSegment(cmbGun_Athletes->currentText()) + u'/'
                         + PathSegment(ShownGunId) + QStringLiteral("/1");
    if (!DM->CallOrgApp(QStringLiteral("APP_Gun_SetAthlete"), text)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    LoadGunHolders(ShownGunId);
    cmbGun_Athletes->setCurrentIndex(-1);
}

void TFrmAthlete::cmbAthlete_GunsChange(QObject* /*Sender*/)
{
    if (cmbAthlete_Guns->currentIndex() < 0 || CurrentAthlete.athleteid.isEmpty())
        return;
    const QString text = GunWritePrefix() + PathSegment(CurrentAthlete.athleteid) + u'/'
                         + gunChoiceSegment(cmbAthlete_Guns->currentText()) + QStringLiteral("/1");
    if (!DM->CallOrgApp(QStringLiteral("APP_Gun_SetAthlete"), text)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    LoadAthleteGuns(CurrentAthlete.athleteid);
    cmbAthlete_Guns->setCurrentIndex(-1);
}

void TFrmAthlete::ListGun_AthletesButtonClick(QObject* /*Sender*/, QListWidgetItem* item)
{
    if (!holdingInForce(item) || PageEditMode != 3 || DM->Login.userflag != 20)
        return;
    pmGunCancel->popup(ListGun_Athletes->viewport()->mapToGlobal(ListResultMouse));
}

void TFrmAthlete::createGunCancelMenu()
{
    pmGunCancel = new QMenu(this);
    pmGunCancel->setObjectName(QStringLiteral("pmGunCancel"));
    mGunCancel = pmGunCancel->addAction(QStringLiteral("终止持枪"));
    mGunCancel->setObjectName(QStringLiteral("mGunCancel"));
    connect(mGunCancel, &QAction::triggered, this, [this] { mGunCancelClick(mGunCancel); });
}

void TFrmAthlete::mGunCancelClick(QObject* /*Sender*/)
{
    // The athlete view ends its athlete's holdings, the register its gun's.
    const bool athleteView = PageFunctionCode == 42;
    TItemListView* list = athleteView ? ListCoachHistory : ListGun_Athletes;
    if (athleteView && HistoryListKind != 1)
        return;
    QListWidgetItem* item = list->currentItem();
    if (!holdingInForce(item))
        return;
    if (DM->ConfirmDialog(QStringLiteral("继续操作将终止该项持枪记录！\r\r终止以后不可恢复，请谨慎操作！\r\r是否继续操作？"))
        != DialogService::Yes)
        return;
    const QString text = GunWritePrefix() + PathSegment(TDM::ListItemData(item, "athleteid")) + u'/'
                         + PathSegment(TDM::ListItemData(item, "gunid")) + QStringLiteral("/-1");
    if (!DM->CallOrgApp(QStringLiteral("APP_Gun_SetAthlete"), text)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    if (athleteView)
        LoadAthleteGuns(CurrentAthlete.athleteid);
    else
        LoadGunHolders(ShownGunId);
}

void TFrmAthlete::cmbUnit_GunExit(QObject* /*Sender*/)
{
    if (!EditChanged || btnSaveGun->isEnabled())
        return;
    const bool filled = !edtGunID_Gun->text().isEmpty() && !cmbGameType_Gun->currentText().isEmpty()
                        && !cmbMadein_Gun->currentText().isEmpty() && !edtBrand_Gun->text().isEmpty();
    btnSaveGun->setEnabled(filled);
    btnAddGun->setEnabled(false);
}

void TFrmAthlete::edtGunID_GunValidate(QObject* /*Sender*/)
{
    cmbGameType_Gun->setFocus(Qt::TabFocusReason);
}

void TFrmAthlete::sbGunsResize(QObject* /*Sender*/) {}

QString TFrmAthlete::GunWritePrefix() const
{
    // Only the page's own "/" and "|" are plain; every value is one encoded segment.
    const LoginRecord& login = DM->Login;
    return PathSegment(login.orgid) + u'/' + PathSegment(login.staffid) + u'|' + PathSegment(login.functionpass)
           + u'/';
}
