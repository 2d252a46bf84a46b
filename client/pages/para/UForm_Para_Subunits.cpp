// Second-level declaring units of a registration unit: the two switches, the
// unit's list, adding one or a batch, renaming and deleting.
#include "UForm_Para.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "RecordPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Keeps the pointer over the list, for the menu its item buttons open.
class PointerKeeper : public QObject {
public:
    PointerKeeper(QWidget* viewport, std::function<void(QPoint)> keep) : QObject(viewport), keep(std::move(keep))
    {
        viewport->setMouseTracking(true);
        viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)
            keep(static_cast<QMouseEvent*>(event)->position().toPoint());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QPoint)> keep;
};

}  // namespace

void TFrmPara::createSubunitControls()
{
    auto* layout = plAddUnitDeclare->layout();
    layout->addWidget(new QLabel(QStringLiteral("县区二级申报单位设置"), plAddUnitDeclare));
    edtUnitDeclare = named(new QLineEdit(plAddUnitDeclare), "edtUnitDeclare");
    edtUnitDeclare->setPlaceholderText(QStringLiteral("此处输入二级申报单位回车添加"));
    btnAddUnitDeclare = named(new QPushButton(QStringLiteral("添加新的二级单位"), plAddUnitDeclare), "btnAddUnitDeclare");
    edtOldUnitName2 = named(new QLineEdit(plAddUnitDeclare), "edtOldUnitName2");
    edtOldUnitName2->setReadOnly(true);
    edtNewUnitName2 = named(new QLineEdit(plAddUnitDeclare), "edtNewUnitName2");
    btnRenameUnit2 = named(new QPushButton(QStringLiteral("变更二级单位名称"), plAddUnitDeclare), "btnRenameUnit2");
    layout->addWidget(edtUnitDeclare);
    layout->addWidget(btnAddUnitDeclare);
    layout->addWidget(new QLabel(QStringLiteral("原二级单位名称"), plAddUnitDeclare));
    layout->addWidget(edtOldUnitName2);
    layout->addWidget(new QLabel(QStringLiteral("新二级单位名称"), plAddUnitDeclare));
    layout->addWidget(edtNewUnitName2);
    layout->addWidget(btnRenameUnit2);
    edtUnitDeclareList->setPlainText(QStringLiteral("【逐条加入二级单位名称】"));
    ListUnitDeclare->setButtonText(QStringLiteral("删除"));
    ListUnitDeclare->setButtonWidth(40);
    pmDeleteList = named(new QMenu(this), "pmDeleteList");
    mDeleteListItem = pmDeleteList->addAction(QStringLiteral("删除本条记录"));
    mDeleteListItem->setObjectName(QStringLiteral("mDeleteListItem"));

    ConnectRecordCommand(btnAddUnitDeclare, LayoutForm, [this] { btnAddUnitDeclareClick(); });
    ConnectRecordCommand(btnRenameUnit2, LayoutForm, [this] { btnRenameUnit2Click(); });
    connect(ListUnitDeclare, &QListWidget::itemClicked, this, &TFrmPara::ListUnitDeclareItemClick);
    connect(ListUnitDeclare, &TItemListView::buttonClicked, this, [this](QListWidgetItem* item) {
        TRecordCommand::Run(LayoutForm, [this, item] { ListUnitDeclareButtonClick(item); });
    });
    connect(mDeleteListItem, &QAction::triggered, this, &TFrmPara::mDeleteListItemClick);
    new PointerKeeper(ListUnitDeclare->viewport(), [this](QPoint at) {
        UnitDeclareMouseX = at.x();
        UnitDeclareMouseY = at.y();
    });
    // Only a click on a switch sends: a tick the unit's record sets does not.
    connect(chkEnableSubunit, &QCheckBox::clicked, this, [this] {
        chkEnableSubunitClick();
        chkEnableSubunitChange();
    });
    connect(chkEnableUnitDeclare, &QCheckBox::clicked, this, [this] {
        chkEnableSubunitClick();
        chkEnableUnitDeclareChange();
    });
    EditEvents enter;
    enter.validated = [this](CommitCause cause) {
        if (cause == CommitCause::EnterKey)
            edtUnitDeclareKeyUp(Qt::Key_Return);
    };
    new EditRelay(edtUnitDeclare, std::move(enter));
}

void TFrmPara::LoadSubUnits(const QString& UnitName)
{
    TItemListView::Fill fill(ListUnitDeclare);
    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("fUnitName;fUnitName_Declare;AdminMobile"),
        QStringLiteral("select * from Info_Unit_Declare where OrgID=") + TInterfaceFunc::QuotedSql(DM->Login.orgid) +
            QStringLiteral(" and fUnitName=") + TInterfaceFunc::QuotedSql(UnitName) +
            QStringLiteral(" order by fUnitName_Declare"));
    const int count = rows ? static_cast<int>(rows->size()) : 0;
    for (int i = 0; i < count; ++i) {
        const QString parent = TDM::ArrayText(rows, i, QStringLiteral("fUnitName"));
        const QString declare = TDM::ArrayText(rows, i, QStringLiteral("fUnitName_Declare"));
        const QString mobile = TDM::ArrayText(rows, i, QStringLiteral("AdminMobile"));
        JsonValue data = JsonValue::object();
        data.add("unitname", parent);
        data.add("unitdeclare", declare);
        ListUnitDeclare->AddItem(declare, mobile.isEmpty() ? parent : parent + QLatin1Char('[') + mobile + QLatin1Char(']'),
                                 std::move(data), QStringLiteral("删除"));
    }
}

// One second-level request: fresh function pass, the command's keys.
bool TFrmPara::subunitRequest(const char* functype, const char* functitle,
                              std::initializer_list<std::pair<const char*, QString>> keys)
{
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("mstaffid", login.staffid);
    request.add("functype", functype);
    for (const auto& [key, value] : keys)
        request.add(key, value);
    request.add("paratype", "0");
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("functitle", functitle);
    if (DM->CallOrgBusy(QStringLiteral("Interface_Org_Para_Function"), QString(), &request, false))
        return true;
    DialogService::ShowMessage(DM->CallErrorText());
    return false;
}

void TFrmPara::chkEnableSubunitClick()
{
    SubunitEditFlag = true;
}

void TFrmPara::switchSubunit(QCheckBox* box, const char* functype, const char* functitle)
{
    if (!SubunitEditFlag)
        return;
    SubunitEditFlag = false;
    const int row = ListOrgUnits->currentRow();
    if (!subunitRequest(functype, functitle,
                        {{"unitname", edtOldUnitName->text().trimmed()},
                         {"fieldvalue", box->isChecked() ? QStringLiteral("1") : QStringLiteral("0")}}))
        return;
    LoadRegistrationUnits(ListOrgUnits);
    if (row >= 0 && row < ListOrgUnits->count()) {
        ListOrgUnits->setCurrentRow(row);
        if (QListWidgetItem* item = ListOrgUnits->currentItem())
            ListOrgUnitsItemClick(item);
    }
}

void TFrmPara::chkEnableSubunitChange()
{
    switchSubunit(chkEnableSubunit, "14", "subunit");
}

void TFrmPara::chkEnableUnitDeclareChange()
{
    switchSubunit(chkEnableUnitDeclare, "12", "subdeclare");
}

void TFrmPara::btnAddUnitDeclareClick()
{
    const QString unit = edtOldUnitName->text().trimmed();
    if (unit.isEmpty())
        return;
    const QStringList lines = edtUnitDeclareList->toPlainText().split(QLatin1Char('\n'));
    const bool batch = lines.size() >= 2;
    if (!batch) {
        const QString name = edtUnitDeclare->text().trimmed();
        if (name.isEmpty())
            return;
        if (subunitRequest("17", "newsubunit", {{"unitname", unit}, {"unit2", name}})) {
            LoadSubUnits(unit);
            edtUnitDeclare->clear();
        }
        return;
    }
    for (const QString& line : lines) {
        if (line.contains(QStringLiteral("【")) || line.contains(QStringLiteral("例如")) || line.trimmed().isEmpty())
            continue;
        if (!subunitRequest("17", "newsubunit", {{"unitname", unit}, {"unit2", line}}) &&
            TDM::ConfirmDialog(QStringLiteral("是否终止添加后续记录？")) == 6)
            break;
    }
    LoadSubUnits(unit);
    edtUnitDeclareListDblClick();
}

void TFrmPara::edtUnitDeclareKeyUp(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == 13)
        btnAddUnitDeclareClick();
}

void TFrmPara::ListUnitDeclareItemClick(QListWidgetItem* item)
{
    if (!item)
        return;
    edtOldUnitName2->setText(TDM::ListItemData(item, "unitdeclare"));
    edtNewUnitName2->clear();
    edtUnitDeclareListDblClick();
}

void TFrmPara::btnRenameUnit2Click()
{
    const QString present = edtOldUnitName2->text().trimmed();
    const QString name = edtNewUnitName2->text().trimmed();
    if (present.isEmpty() || name.isEmpty())
        return;
    const QString unit = edtOldUnitName->text().trimmed();
    if (subunitRequest("15", "subunitname", {{"unitname", unit}, {"unitname2", present}, {"value", name}}))
        LoadSubUnits(unit);
}

void TFrmPara::ListUnitDeclareButtonClick(QListWidgetItem* item)
{
    // The menu deletes the item whose button was pressed, not whichever is
    // selected when the menu is chosen.
    PressedUnitDeclare = item ? QStringList{TDM::ListItemData(item, "unitname"), TDM::ListItemData(item, "unitdeclare")}
                              : QStringList();
    mDeleteListItem->setProperty("Tag", 12);
    pmDeleteList->popup(ListUnitDeclare->viewport()->mapToGlobal(QPoint(UnitDeclareMouseX, UnitDeclareMouseY)));
}

void TFrmPara::mDeleteListItemClick()
{
    DM->Login.functionpass = DM->ReadFunctionPass(DM->Login.orgid, DM->Login.staffid);
    if (mDeleteListItem->property("Tag").toInt() != 12)
        return;
    const QStringList pressed = PressedUnitDeclare;
    PressedUnitDeclare.clear();
    if (pressed.size() != 2)
        return;
    const QString parent = pressed[0];
    const QString declare = pressed[1];
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将删除该二级申报单位记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？")) != 6)
        return;
    if (subunitRequest("18", "deletesubunit", {{"unitname", parent}, {"unit2", declare}}))
        LoadSubUnits(parent);
}
