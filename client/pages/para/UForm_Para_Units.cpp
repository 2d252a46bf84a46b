// Registration units: the unit list with its search, adding and deleting a
// unit, choosing one and the commands on the chosen unit.
#include "UForm_Para.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "RecordPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// Gives the suffix that LoadRegistrationUnits puts after a unit's name. A type outside 0, 4 and 9
// gets a null string, so the name then stands alone. The suffix is for display; the bare name
// travels in the item data as unitname.
QString unitTag(int type)
{
    switch (type) {
    case 0:
        return QStringLiteral("【注册单位】");
    case 4:
        return QStringLiteral("【参赛单位】");
    case 9:
        return QStringLiteral("【参赛单位，待审核】");
    default:
        return QString();
    }
}

// Empty, non-numeric or overflowing text gives 0: " 4 " becomes 4, "4a" becomes 0. The callers
// depend on it, since an empty flag counts as off and an unreadable type as type 0.
int integerOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// An add or a delete in the register: fresh function pass, one request.
const JsonValue* registerRequest(std::initializer_list<std::pair<const char*, QString>> keys)
{
    // The pass is renewed first. login is a reference, so functionpass is read further down with
    // its renewed value.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("mstaffid", login.staffid);
    request.add("functype", "2");
    // Add and delete share functype 2 and functitle newunit. What sets them apart is the caller's
    // paratype: 0 or 4 for an add, 9 for a delete.
    for (const auto& [key, value] : keys)
        request.add(key, value);
    request.add("functionpass", login.functionpass);
    request.add("functitle", "newunit");
    return DM->CallOrg(kOrgPara, QString(), &request);
}

// Both conditions must hold: flag 22 with power 9 passes, flag 22 with power 8 does not.
// ListOrgUnitsItemClick uses the answer to show or hide commands.
bool isManager()
{
    return DM->Login.userflag == 22 && DM->Login.userpower >= 9;
}

}  // namespace

// Fills the panels with controls, wires them up and lets arrangeUnitColumns move them into place.
// The panels must already have layouts, because the two helpers add to panel->layout().
void TFrmPara::createUnitControls()
{
    auto edit = [](QWidget* panel, QLineEdit*& member, const char* name, const char* label) {
        auto* caption = new QLabel(QString::fromUtf8(label), panel);
        panel->layout()->addWidget(caption);
        member = named(new QLineEdit(panel), name);
        caption->setBuddy(member);
        panel->layout()->addWidget(member);
    };
    // The handler is a member pointer copied into the inner lambda, so the connection stays valid
    // after this local helper is gone.
    auto button = [this](QWidget* panel, QPushButton*& member, const char* name, const char* caption,
                         void (TFrmPara::*handler)()) {
        member = named(new QPushButton(QString::fromUtf8(caption), panel), name);
        panel->layout()->addWidget(member);
        ConnectRecordCommand(member, LayoutForm, [this, handler] { (this->*handler)(); });
    };
    cmbUnitType->addItems({QStringLiteral("注册单位"), QStringLiteral("参赛单位")});
    // No type is preselected. btnAddUnitClick treats index -1 as a missing choice and index 1 as a
    // competing unit, so the order of the two entries matters.
    cmbUnitType->setCurrentIndex(-1);
    edit(plAddUnit, edtCreditNo, "edtCreditNo", "单位统一社会信用代码");
    button(plAddUnit, btnAddUnit, "btnAddUnit", "添加新的注册单位", &TFrmPara::btnAddUnitClick);

    edit(plUnitRename, edtFullName, "edtFullName", "二级平台显示名称");
    edit(plUnitRename, edtCreditNo2, "edtCreditNo2", "单位统一社会信用代码");
    // This field names the unit that the commands act on, so it is filled from the list and not
    // typed.
    edtOldUnitName->setReadOnly(true);
    button(plUnitRename, btnRenameUnit, "btnRenameUnit", "变更单位名称或简称", &TFrmPara::btnRenameUnitClick);
    button(plUnitRename, btnSaveFullName, "btnSaveFullName", "设置二级平台单位名称", &TFrmPara::btnSaveFullNameClick);
    button(plUnitRename, btnApproveOK, "btnApproveOK", "强制审核通过", &TFrmPara::btnApproveOKClick);
    button(plUnitRename, btnUnitMerge, "btnUnitMerge", "合并到新单位", &TFrmPara::btnUnitMergeClick);
    button(plUnitRename, btnCreditNo, "btnCreditNo", "设置或修改信用代码", &TFrmPara::btnCreditNoClick);
    EditEvents credit;
    credit.validating = [this] { edtCreditNo2Validating(); };
    new EditRelay(edtCreditNo2, std::move(credit));

    edit(plUnitMobile, edtOldAdminMobile, "edtOldAdminMobile", "原管理员手机：");
    edit(plUnitMobile, edtNewAdminMobile, "edtNewAdminMobile", "新管理员手机：");
    edtOldAdminMobile->setReadOnly(true);
    // The validator restrains typing to digits and hyphens. It also accepts an empty field, which
    // unitFieldCommand treats as nothing to send.
    for (QLineEdit* e : {edtOldAdminMobile, edtNewAdminMobile}) {
        e->setMaxLength(11);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), e));
    }
    button(plUnitMobile, btnSaveAdminMobile, "btnSaveAdminMobile", "设置管理员手机号",
           &TFrmPara::btnSaveAdminMobileClick);
    chkEnableUnitDeclare =
        named(new QCheckBox(QStringLiteral("允许县区申报用户直接申报省局注册"), plUnitMobile), "chkEnableUnitDeclare");
    chkEnableSubunit =
        named(new QCheckBox(QStringLiteral("开通市局二级注册及赛事管理功能"), plUnitMobile), "chkEnableSubunit");
    plUnitMobile->layout()->addWidget(chkEnableUnitDeclare);
    plUnitMobile->layout()->addWidget(chkEnableSubunit);

    edit(plUnitOther, edtOldAdminUnit, "edtOldAdminUnit", "原管辖单位：");
    edit(plUnitOther, edtNewAdminUnit, "edtNewAdminUnit", "新管辖单位：");
    edtOldAdminUnit->setReadOnly(true);
    button(plUnitOther, btnSaveAdminUnit, "btnSaveAdminUnit", "变更管辖单位", &TFrmPara::btnSaveAdminUnitClick);
    button(plUnitOther, btnSetAdminUNit, "btnSetAdminUNit", "自动设置所有管辖单位", &TFrmPara::btnSetAdminUNitClick);

    edit(plSetUnitID, edtOldUnitID, "edtOldUnitID", "原显示顺序号：");
    edit(plSetUnitID, edtNewUnitID, "edtNewUnitID", "新显示顺序号：");
    edtOldUnitID->setReadOnly(true);
    for (QLineEdit* e : {edtOldUnitID, edtNewUnitID}) {
        e->setMaxLength(4);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    }
    button(plSetUnitID, btnSaveUnitID, "btnSaveUnitID", "改变显示顺序号", &TFrmPara::btnSaveUnitIDClick);

    ListUnitDeclare = named(new TItemListView(plAddUnitDeclare), "ListUnitDeclare");
    plAddUnitDeclare->layout()->addWidget(ListUnitDeclare);

    edtSearchName->setPlaceholderText(QStringLiteral("此处输入单位名称（全名称或名称关键字），回车查询"));
    EditEvents search;
    search.validated = [this](CommitCause) { edtSearchNameValidate(); };
    new EditRelay(edtSearchName, std::move(search));
    btnSearchUnit = named(new QPushButton(QStringLiteral("查询"), tabUnits), "btnSearchUnit");
    // The cast is unchecked: tabUnits must have a box layout, here and in arrangeUnitColumns.
    auto* unitsColumn = static_cast<QBoxLayout*>(tabUnits->layout());
    unitsColumn->insertWidget(unitsColumn->indexOf(edtSearchName) + 1, btnSearchUnit, 0, Qt::AlignRight);
    connect(btnSearchUnit, &QPushButton::clicked, this, &TFrmPara::btnSearchUnitClick);
    connect(ListOrgUnits, &TItemListView::buttonClicked, this, [this](QListWidgetItem* item) {
        TRecordCommand::Run(LayoutForm, [this, item] { ListOrgUnitsButtonClick(item); });
    });
    connect(ListSports, &TItemListView::buttonClicked, this, [this](QListWidgetItem* item) {
        TRecordCommand::Run(LayoutForm, [this, item] { ListSportsButtonClick(item); });
    });
    // activated is emitted when the user picks an entry, not when code changes the index.
    // LoadAthleteEnrollYear can therefore refill the box and set index -1 without starting this
    // handler.
    connect(cmbEnrollSports, &QComboBox::activated, this, [this] { cmbEnrollSportsClosePopup(); });
    connectSportControls();
    createSubunitControls();
    arrangeUnitColumns();
}

// One column of panels would put the unit list far below the window: the
// list, the new-unit and rename inputs, the other commands and the
// second-level units stand side by side.
void TFrmPara::arrangeUnitColumns()
{
    auto* tabLayout = static_cast<QBoxLayout*>(tabUnits->layout());
    // removeWidget takes a widget out of the layout but neither deletes nor hides it. Each one
    // listed here has to be added to a new layout below, or it would stay unmanaged at its old
    // position.
    for (QWidget* w : {static_cast<QWidget*>(cmbUnitType), static_cast<QWidget*>(edtSearchName),
                       static_cast<QWidget*>(btnSearchUnit), static_cast<QWidget*>(ListOrgUnits), plAddUnit,
                       plUnitRename, plUnitMobile, plSetUnitID, plUnitOther, plAddUnitDeclare})
        tabLayout->removeWidget(w);
    auto* typeLabel = new QLabel(QStringLiteral("单位类别"), plAddUnit);
    typeLabel->setBuddy(cmbUnitType);
    // Label and box go to positions 0 and 1, above the fields already in the panel. Inserting the
    // box here also makes plAddUnit its parent.
    auto* addLayout = static_cast<QBoxLayout*>(plAddUnit->layout());
    addLayout->insertWidget(0, typeLabel);
    addLayout->insertWidget(1, cmbUnitType);
    // The search prompt is long: its row spans the tab.
    auto* search = new QHBoxLayout;
    search->addWidget(edtSearchName, 1);
    search->addWidget(btnSearchUnit);
    tabLayout->addLayout(search);
    auto* columns = new QHBoxLayout;
    tabLayout->addLayout(columns, 1);
    // Stacks widgets in one column. The stretching one takes the spare height; with nullptr an
    // empty stretch at the bottom takes it and keeps the panels at the top. Each column has factor
    // 1, like the unit list, so the four share the spare width evenly.
    auto column = [columns](std::initializer_list<QWidget*> widgets, QWidget* stretching) {
        auto* c = new QVBoxLayout;
        for (QWidget* w : widgets)
            c->addWidget(w, w == stretching ? 1 : 0);
        if (!stretching)
            c->addStretch(1);
        columns->addLayout(c, 1);
    };
    columns->addWidget(ListOrgUnits, 1);
    column({plAddUnit, plUnitRename}, nullptr);
    column({plUnitMobile, plSetUnitID, plUnitOther}, nullptr);
    column({plAddUnitDeclare}, plAddUnitDeclare);
}

// Reloads the list for the present user and search text, clears the inputs and chooses the first
// row. The unit chosen before is not restored here; unitCommand does that afterwards.
void TFrmPara::LoadRegistrationUnits(TItemListView* list)
{
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    const LoginRecord& login = DM->Login;
    const QString search = edtSearchName->text().trimmed();
    {
        // fill lives until the end of this block, so it is gone before a row is chosen below. Keep
        // the selection outside the block.
        TItemListView::Fill fill(list);
        list->clearSearch();
        QString sql = QStringLiteral("select * from Info_Unit a where a.orgid=") + TInterfaceFunc::QuotedSql(login.orgid) +
                      QStringLiteral(" and a.Type in (0,4,9)");
        // The search text matches as a part of the name or as the whole credit number: 12 finds a
        // name containing 12, but not a longer credit number that starts with 12.
        const QString match = QStringLiteral("(a.fUnitName like ") +
                              TInterfaceFunc::QuotedSql(QLatin1Char('%') + search + QLatin1Char('%')) +
                              QStringLiteral(" or a.CreditNo=") + TInterfaceFunc::QuotedSql(search) + QLatin1Char(')');
        const QString own = TInterfaceFunc::QuotedSql(login.unit);
        // Flag 20 sees its own unit whatever the search says, plus the units it administers,
        // narrowed by the search. The inner parentheses keep the search from hiding the own unit.
        if (login.userflag == 20) {
            sql += QStringLiteral(" and (a.fUnitName=") + own + QStringLiteral(" or (a.AdminUnit=") + own +
                   (search.isEmpty() ? QString() : QStringLiteral(" and ") + match) + QStringLiteral("))");
        } else if (login.userflag == 24) {
            // Flag 24 sees just its own unit, and the search text is ignored.
            sql += QStringLiteral(" and a.fUnitName=") + own;
        } else if (!search.isEmpty()) {
            sql += QStringLiteral(" and ") + match;
        }
        // Type 0 is sorted by its display number. Types 4 and 9 get a constant from the case
        // expression, so within each of them the name decides, whatever fUnitID holds.
        sql += QStringLiteral(" order by a.Type, case when a.Type=0 then a.fUnitID when a.Type=4 then 999 else 9999 end, "
                              "a.fUnitName");
        // EnableUnitDeclare is asked for too, or the check mark could never show.
        const JsonValue* rows = DM->QuerySql(
            QStringLiteral("OrgID;fUnitID;fUnitName;fUnitShortName;CreditNo;Type;AdminUnit;AdminMobile;"
                           "EnableSubunitDeclare;EnableSubunit;fUnitFullName;EnableUnitDeclare"),
            sql);
        // A null reply counts as no rows, and the fields below are still cleared.
        const int count = rows ? static_cast<int>(rows->size()) : 0;
        for (int i = 0; i < count; ++i) {
            auto text = [rows, i](const char* column) { return TDM::ArrayText(rows, i, QString::fromLatin1(column)); };
            const int type = integerOf(text("Type"));
            // For type 4 with number 12, short name AB, credit number C1, admin unit D and mobile
            // 138 the detail becomes 12-AB[C1]【D】（Tel:138）. For type 0 the credit number and the
            // admin unit are left out.
            QString detail = text("fUnitID") + QLatin1Char('-') + text("fUnitShortName");
            if (type >= 1) {
                if (!text("CreditNo").isEmpty())
                    detail += QLatin1Char('[') + text("CreditNo") + QLatin1Char(']');
                if (!text("AdminUnit").isEmpty())
                    detail += QStringLiteral("【") + text("AdminUnit") + QStringLiteral("】");
            }
            if (!text("AdminMobile").isEmpty())
                detail += QStringLiteral("（Tel:") + text("AdminMobile") + QStringLiteral("）");
            if (integerOf(text("EnableUnitDeclare")) >= 1)
                detail += QStringLiteral("√");
            // ListOrgUnitsItemClick reads these keys back by name, and the delete and unitCommand
            // read unitname, so a renamed key must change there too. The values stay text; numbers
            // go through integerOf when read.
            JsonValue data = JsonValue::object();
            data.add("orgid", text("OrgID"));
            data.add("unitid", text("fUnitID"));
            data.add("unitname", text("fUnitName"));
            data.add("shortname", text("fUnitShortName"));
            data.add("creditno", text("CreditNo"));
            data.add("fullname", text("fUnitFullName"));
            data.add("adminunit", text("AdminUnit"));
            data.add("adminmobile", text("AdminMobile"));
            data.add("subunitdeclare", text("EnableSubunitDeclare"));
            data.add("enablesubunit", text("EnableSubunit"));
            data.add("unittype", text("Type"));
            list->AddItem(text("fUnitName") + unitTag(type), detail, std::move(data));
        }
    }
    // Done even when no rows came: with edtOldUnitName empty, rename, approval, merge and
    // unitFieldCommand return without sending anything.
    for (QLineEdit* e : {edtOldUnitName, edtNewUnitName, edtNewShortName, edtOldUnitID, edtNewUnitID, edtOldAdminUnit,
                         edtNewAdminUnit, edtNewAdminMobile, edtFullName})
        e->clear();
    chkEnableUnitDeclare->setChecked(false);
    if (list->count() > 0) {
        // setCurrentRow does not emit a click, so the click handler is called directly to fill the
        // fields and set up the buttons.
        list->setCurrentRow(0);
        if (QListWidgetItem* item = list->currentItem())
            ListOrgUnitsItemClick(item);
    }
}

void TFrmPara::btnAddUnitClick()
{
    const QString name = EnteredText(edtOrgUnitName);
    const QString shortName = EnteredText(edtShortName);
    const QString credit = EnteredText(edtCreditNo);
    const bool competing = cmbUnitType->currentIndex() == 1;
    // The first failing condition supplies the message. The credit number is required for a
    // competing unit; a registered unit may be added without one.
    const char* refusal = name.isEmpty()                        ? "请输入单位名称！"
                          : shortName.isEmpty()                 ? "请输入单位简称！"
                          : cmbUnitType->currentIndex() < 0     ? "请选择单位类别！"
                          : competing && credit.isEmpty()       ? "请输入单位统一社会信用代码！"
                                                                : nullptr;
    if (refusal) {
        DialogService::ShowMessage(QString::fromUtf8(refusal));
        return;
    }
    // paratype uses the same numbers as the Type column: index 1 of the box becomes 4, index 0
    // becomes 0. Index -1 was refused above.
    if (!registerRequest({{"unitname", name},
                          {"shortname", shortName},
                          {"creditno", credit},
                          {"paratype", competing ? QStringLiteral("4") : QStringLiteral("0")}})) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // Reached after success alone, so a refused request leaves the entries in place for
    // correction. The reload applies the current search text again, which can filter out the new
    // unit.
    edtOrgUnitName->clear();
    edtShortName->clear();
    edtCreditNo->clear();
    LoadRegistrationUnits(ListOrgUnits);
}

void TFrmPara::ListOrgUnitsButtonClick(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString unit = TDM::ListItemData(item, "unitname");
    // Any answer other than 6 ends the delete before a request is sent. The name was copied
    // beforehand, and item is not used again.
    if (TDM::ConfirmDialog(QStringLiteral("删除操作有风险，请谨慎操作。\r\r是否真的删除该注册单位？")) != 6)
        return;
    if (registerRequest({{"unitname", unit}, {"paratype", QStringLiteral("9")}}))
        LoadRegistrationUnits(ListOrgUnits);
    else
        DialogService::ShowMessage(DM->CallErrorText());
}

void TFrmPara::btnSearchUnitClick()
{
    LoadRegistrationUnits(ListOrgUnits);
}

void TFrmPara::edtSearchNameValidate()
{
    LoadRegistrationUnits(ListOrgUnits);
}

// For types 4 and 9, choosing a unit fills the field with the stored number and disables the
// button. It takes this event to make btnCreditNoClick available.
void TFrmPara::edtCreditNo2Validating()
{
    if (!btnCreditNo->isEnabled())
        btnCreditNo->setEnabled(true);
}

// Shows one unit's record and decides which commands are visible. Besides a user's click,
// LoadRegistrationUnits calls it for the first row and unitCommand for the unit to choose again.
// The values are those of the last load.
void TFrmPara::ListOrgUnitsItemClick(QListWidgetItem* item)
{
    if (!item)
        return;
    edtOldUnitName->setText(TDM::ListItemData(item, "unitname"));
    edtOldUnitID->setText(TDM::ListItemData(item, "unitid"));
    edtOldAdminUnit->setText(TDM::ListItemData(item, "adminunit"));
    edtOldAdminMobile->setText(TDM::ListItemData(item, "adminmobile"));
    edtFullName->setText(TDM::ListItemData(item, "fullname"));
    edtCreditNo2->setText(TDM::ListItemData(item, "creditno"));
    // A value typed for the previous unit must not be sent for this one.
    for (QLineEdit* e : {edtNewUnitName, edtNewShortName, edtNewAdminUnit, edtNewUnitID, edtNewAdminMobile})
        e->clear();

    // The second-level functions need organisation type 1 and a function type from 2 to 8: 5
    // passes, 10 does not. Otherwise a stored 1 is still shown as unticked.
    const bool secondLevelOrg = OwnOrgType == 1 && OwnOrgFuncType >= 2 && OwnOrgFuncType <= 8;
    const QString enable = TDM::ListItemData(item, "enablesubunit");
    const bool subunitOn = !enable.isEmpty() && integerOf(enable) > 0 && secondLevelOrg;
    // Ticking from the record is no click: the switches send nothing.
    chkEnableSubunit->setChecked(subunitOn);
    chkEnableUnitDeclare->setChecked(subunitOn && integerOf(TDM::ListItemData(item, "subunitdeclare")) > 0);

    const int type = integerOf(TDM::ListItemData(item, "unittype"));
    const bool manager = isManager();
    // Type 0 gets the second-level switches, the others the commands for competing units. The
    // panel and chkEnableUnitDeclare follow the tick of chkEnableSubunit, so that tick has to be
    // set before this point.
    if (type == 0) {
        plUnitOther->hide();
        chkEnableSubunit->setVisible(manager && secondLevelOrg);
        plAddUnitDeclare->setVisible(chkEnableSubunit->isChecked());
        chkEnableUnitDeclare->setVisible(chkEnableSubunit->isChecked());
        btnApproveOK->hide();
        btnUnitMerge->hide();
        btnCreditNo->hide();
    } else {
        plUnitOther->setVisible(manager);
        btnUnitMerge->setVisible(manager);
        // Type 9 is a unit still waiting for approval; for type 4 there is nothing to approve.
        btnApproveOK->setVisible(manager && type == 9);
        chkEnableUnitDeclare->hide();
        chkEnableSubunit->hide();
        plAddUnitDeclare->hide();
        btnCreditNo->show();
        btnCreditNo->setEnabled(false);
    }
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while a
    // parent, such as a tab in the background, is not shown, and the second-level units would then
    // not be loaded.
    if (type == 0 && !plAddUnitDeclare->isHidden())
        LoadSubUnits(edtOldUnitName->text().trimmed());
    else
        TItemListView::Fill fill(ListUnitDeclare);
}

// One command on the chosen unit: question, fresh function pass, one request,
// and after a reply the list again with the changed unit chosen.
void TFrmPara::unitCommand(const UnitCommand& command, std::initializer_list<std::pair<const char*, QString>> keys,
                           const QString& chooseAfter)
{
    // An empty question skips the dialog. The test reads the first character, so question must
    // point to a string and not be null.
    if (*command.question && TDM::ConfirmDialog(QString::fromUtf8(command.question)) != 6)
        return;
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("mstaffid", login.staffid);
    // The full name and credit number commands have no functype; the key is then left out instead
    // of being sent empty.
    if (*command.functype)
        request.add("functype", command.functype);
    for (const auto& [key, value] : keys)
        request.add(key, value);
    request.add("paratype", "0");
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("functitle", command.functitle);
    // On failure the list is not reloaded, so the chosen unit and the typed values stay for
    // another try.
    if (!DM->CallOrgBusy(kOrgPara, QString(), &request, false)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // The reload clears edtOldUnitName and the new-value fields and chooses row 0. Callers must
    // therefore copy the names before the call.
    LoadRegistrationUnits(ListOrgUnits);
    if (chooseAfter.isEmpty())
        return;
    // Looks for the bare name. A match in row 0 needs nothing more, as the reload has chosen it
    // already. If no row matches, for instance because the search text excludes a new name, row 0
    // stays chosen.
    for (int i = 0; i < ListOrgUnits->count(); ++i) {
        QListWidgetItem* item = ListOrgUnits->item(i);
        if (TDM::ListItemData(item, "unitname") == chooseAfter) {
            if (i != 0) {
                ListOrgUnits->setCurrentRow(i);
                ListOrgUnitsItemClick(item);
            }
            return;
        }
    }
}

void TFrmPara::btnRenameUnitClick()
{
    const QString unit = EnteredText(edtOldUnitName);
    const QString newName = EnteredText(edtNewUnitName);
    const QString newShort = EnteredText(edtNewShortName);
    if (unit.isEmpty() || (newName.isEmpty() && newShort.isEmpty()))
        return;
    // With just a short name entered, the present name is sent as the new one: old name A and
    // short name B give newunitname A and shortname B. target is also the name to look for after
    // the reload.
    const QString target = newName.isEmpty() ? unit : newName;
    unitCommand({"8", "unitname", ""}, {{"unitname", unit}, {"newunitname", target}, {"shortname", newShort}}, target);
}

// A command that sets one value of the chosen unit from one field.
void TFrmPara::unitFieldCommand(const UnitCommand& command, const char* key, const QLineEdit* field)
{
    const QString unit = EnteredText(edtOldUnitName);
    const QString value = EnteredText(field);
    // An empty value sends nothing, so these commands can set a field but not blank it.
    if (unit.isEmpty() || value.isEmpty())
        return;
    unitCommand(command, {{"unitname", unit}, {key, value}}, unit);
}

void TFrmPara::btnSaveUnitIDClick()
{
    unitFieldCommand({"10", "unitorder", ""}, "unitid", edtNewUnitID);
}

void TFrmPara::btnSaveAdminUnitClick()
{
    unitFieldCommand({"11", "adminunit", ""}, "adminunit", edtNewAdminUnit);
}

void TFrmPara::btnSetAdminUNitClick()
{
    // Shares functype and functitle with btnSaveAdminUnitClick; XX in both keys sets it apart. It
    // does not need a chosen unit, whose name is passed just to choose it again.
    unitCommand({"11", "adminunit",
                 "继续操作会将自动设置所有参赛单位所属的管辖单位！\r\r操作具有风险，请谨慎使用！\r\r是否继续操作？"},
                {{"unitname", QStringLiteral("XX")}, {"adminunit", QStringLiteral("XX")}},
                EnteredText(edtOldUnitName));
}

void TFrmPara::btnSaveAdminMobileClick()
{
    // The value travels under the key fieldvalue, whereas the other callers use a key specific to
    // their value.
    unitFieldCommand({"13", "adminmobile", ""}, "fieldvalue", edtNewAdminMobile);
}

void TFrmPara::btnSaveFullNameClick()
{
    unitFieldCommand({"", "unitfullname", ""}, "fullname", edtFullName);
}

void TFrmPara::btnApproveOKClick()
{
    const QString unit = EnteredText(edtOldUnitName);
    if (unit.isEmpty())
        return;
    // Forced approval cannot be undone from here: it is asked first.
    unitCommand({"52", "unitapprove", "是否确定强制审核通过该参赛单位？"}, {{"unitname", unit}}, unit);
}

void TFrmPara::btnUnitMergeClick()
{
    // The target is typed in edtNewUnitName, the field a rename uses as well; the button pressed
    // decides what the name means. Afterwards the target is chosen, since the old unit is gone.
    const QString unit = EnteredText(edtOldUnitName);
    const QString into = EnteredText(edtNewUnitName);
    if (unit.isEmpty() || into.isEmpty())
        return;
    // A merge removes the unit: it is asked first.
    unitCommand({"51", "unitmerge", "是否确定将该单位合并到新单位？\r\r合并以后不可恢复，请谨慎操作！"},
                {{"unitname", unit}, {"newunitname", into}}, into);
}

void TFrmPara::btnCreditNoClick()
{
    unitFieldCommand({"", "unitcreditno", ""}, "creditno", edtCreditNo2);
}
