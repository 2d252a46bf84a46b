// Gun-holding units: the organisation's units, the chosen unit's gun
// management sheet and its save, whose values travel in the request path.
#include "UForm_Para.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "RecordPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The sheet's columns in the order of GunSheetEdits.
const char* const kSheetColumns[] = {"UnitFullName", "Address",     "LegalPerson",   "Telephone",
                                     "Manager",      "ManagerTele", "Contact",       "ContactTele",
                                     "AthleteCounts", "AthleteCounts2", "GunCounts", "remark"};

// Where each value of the save text comes from, as an index into kSheetColumns.
const int kSaveOrder[] = {0, 2, 1, 3, 8, 9, 4, 5, 6, 7, 10, 11};

// Returns the trimmed text of each edit, in list order. Spaces at either end therefore do not
// count as a change when two results are compared, and they do not reach the save request.
QStringList sheetTexts(const QList<QLineEdit*>& edits)
{
    QStringList texts;
    for (const QLineEdit* e : edits)
        texts.append(e->text().trimmed());
    return texts;
}

}  // namespace

// Expects tabUnitGun to hold a QVBoxLayout already, as the cast is unchecked. The unit list goes
// on the left at a fixed width, and the sheet takes the rest of the row.
void TFrmPara::createGunControls()
{
    auto* outer = static_cast<QVBoxLayout*>(tabUnitGun->layout());
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    ListUnits = named(new TItemListView(tabUnitGun), "ListUnits");
    ListUnits->setFixedWidth(320);
    ListUnits->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListUnits->setDetailColor(QColor(0xFF00008Bu));
    ListUnits->setButtonWidth(0);
    body->addWidget(ListUnits);
    connect(ListUnits, &QListWidget::itemClicked, this, &TFrmPara::ListUnitsItemClick);

    plUnitInfo = named(new QWidget(tabUnitGun), "plUnitInfo");
    auto* grid = new QGridLayout(plUnitInfo);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    body->addWidget(plUnitInfo, 1);
    enum Input { Text, Phone, Count };
    struct Field {
        // A reference to the form's own pointer, so the loop below creates the edit and sets the
        // member in one pass.
        QLineEdit*& member;
        const char* name;
        const char* caption;
        Input input;
        int row, col;
        const char* unit;
    };
    const Field fields[] = {
        {edtUnitFullName, "edtUnitFullName", "单位全称", Text, 0, 0, nullptr},
        {edtUnitAddress, "edtUnitAddress", "单位地址", Text, 1, 0, nullptr},
        {edtName_Legal, "edtName_Legal", "法定代表人", Text, 2, 0, nullptr},
        {edtTele_Legal, "edtTele_Legal", "电话或手机", Phone, 2, 2, nullptr},
        {edtName_Manager, "edtName_Manager", "枪支管理负责人", Text, 3, 0, nullptr},
        {edtTele_Manager, "edtTele_Manager", "电话或手机", Phone, 3, 2, nullptr},
        {edtName_Linkman, "edtName_Linkman", "枪支管理联系人", Text, 4, 0, nullptr},
        {edtTele_Linkman, "edtTele_Linkman", "电话或手机", Phone, 4, 2, nullptr},
        {edtAthleteCounts1, "edtAthleteCounts1", "专业运动员编制", Count, 5, 0, "人"},
        {edtAthleteCounts2, "edtAthleteCounts2", "业余运动员编制", Count, 5, 2, "人"},
        {edtGunCounts, "edtGunCounts", "枪支配置总额", Count, 6, 0, "支"},
        {edtRemark, "edtRemark", "Email", Text, 7, 0, nullptr},
    };
    // Indexed by Input, so the order must match the enum: Phone is 1 and picks digits and hyphens.
    // The Text pattern keeps out the two characters that separate values in the save path.
    const char* const patterns[] = {"[^/|]*", "[0-9-]*", "[0-9]*"};
    for (const Field& f : fields) {
        f.member = named(new QLineEdit(plUnitInfo), f.name);
        f.member->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(patterns[f.input])), f.member));
        auto* label = new QLabel(QString::fromUtf8(f.caption), plUnitInfo);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, f.row, f.col);
        // The full name, the address and the e-mail take the whole row.
        const bool wide = f.member == edtUnitFullName || f.member == edtUnitAddress || f.member == edtRemark;
        if (f.unit) {
            auto* pair = new QHBoxLayout;
            pair->addWidget(f.member, 1);
            pair->addWidget(new QLabel(QString::fromUtf8(f.unit), plUnitInfo));
            grid->addLayout(pair, f.row, f.col + 1);
        } else {
            // Captions sit in columns 0 and 2 and edits in 1 and 3, so a wide edit that starts at
            // column 1 with a span of 3 reaches the right edge of the grid.
            grid->addWidget(f.member, f.row, f.col + 1, 1, wide ? 3 : 1);
        }
        EditEvents events;
        events.entered = [this] { BeginEdit(); };
        events.changed = [this] { MarkChanged(true, false); };
        // The save button is created only after this loop. The handler reads the member when it
        // runs, so it must not fire before the button exists.
        events.left = [this] {
            if (ModifiedFlag && !btnSaveUnitInfo->isEnabled())
                btnSaveUnitInfo->setEnabled(true);
        };
        new EditRelay(f.member, std::move(events));
    }
    // The edits were made in the sheet's reading order; the list follows the columns.
    GunSheetEdits = {edtUnitFullName, edtUnitAddress, edtName_Legal,     edtTele_Legal,     edtName_Manager, edtTele_Manager,
                     edtName_Linkman, edtTele_Linkman, edtAthleteCounts1, edtAthleteCounts2, edtGunCounts,    edtRemark};
    btnSaveUnitInfo = named(new QPushButton(QStringLiteral("保存单位信息"), plUnitInfo), "btnSaveUnitInfo");
    grid->addWidget(btnSaveUnitInfo, 8, 3, Qt::AlignRight);
    grid->setRowStretch(9, 1);
    ConnectRecordCommand(btnSaveUnitInfo, LayoutForm, [this] { btnSaveUnitInfoClick(); });
}

void TFrmPara::LoadGunUnits()
{
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    SubunitEditFlag = false;
    // With an empty snapshot ListUnitsItemClick asks nothing about unsaved edits, so the call at
    // the end of this method goes straight to loading.
    GunSheetShown.clear();
    const LoginRecord& login = DM->Login;
    {
        TItemListView::Fill fill(ListUnits);
        QString sql = QStringLiteral("select * from Info_Unit where OrgID=") + TInterfaceFunc::QuotedSql(login.orgid);
        // A login with userflag 20 sees only units whose name equals its own unit; other logins
        // get the units of the whole organisation.
        if (login.userflag == 20)
            sql += QStringLiteral(" and fUnitName=") + TInterfaceFunc::QuotedSql(login.unit);
        sql += QStringLiteral(" order by fUnitName");
        const JsonValue* rows = DM->QuerySql(QStringLiteral("OrgID;fUnitID;fUnitName"), sql);
        const int count = rows ? static_cast<int>(rows->size()) : 0;
        for (int i = 0; i < count; ++i) {
            auto text = [rows, i](const char* column) { return TDM::ArrayText(rows, i, QString::fromLatin1(column)); };
            JsonValue data = JsonValue::object();
            data.add("orgid", text("OrgID"));
            data.add("unitid", text("fUnitID"));
            data.add("unitname", text("fUnitName"));
            ListUnits->AddItem(text("fUnitName"), QLatin1Char('(') + text("fUnitID") + QLatin1Char(')'),
                               std::move(data));
        }
    }
    if (ListUnits->count() > 0) {
        // setCurrentRow does not emit itemClicked, so the handler is called directly to load the
        // first sheet.
        ListUnits->setCurrentRow(0);
        ListUnitsItemClick(ListUnits->item(0));
    }
}

// Shows the gun sheet of the clicked unit; LoadGunUnits calls it too. GunSheetShown keeps the
// texts as loaded, and the next click compares the edits with them to find unsaved changes.
void TFrmPara::ListUnitsItemClick(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString unitId = TDM::ListItemData(item, "unitid");
    if (unitId.isEmpty())
        return;
    // Edits not yet saved are dropped only on the user's word.
    if (!GunSheetShown.isEmpty() && sheetTexts(GunSheetEdits) != GunSheetShown &&
        TDM::ConfirmDialog(QStringLiteral("当前单位信息已修改但未保存，是否放弃修改？")) != DialogService::Yes) {
        // The click has already moved the current row, so the row of the unit still on the sheet
        // is made current again. This emits no itemClicked and so does not come back here.
        for (int i = 0; i < ListUnits->count(); ++i)
            if (TDM::ListItemData(ListUnits->item(i), "unitid") == SelectedUnitID)
                ListUnits->setCurrentRow(i);
        return;
    }
    SelectedUnitID = unitId;
    SelectedUnitName = TDM::ListItemData(item, "unitname");
    EditingFlag = false;
    ModifiedFlag = false;
    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("OrgID;UnitID;UnitName;UnitFullName;Address;LegalPerson;Telephone;Manager;ManagerTele;Contact;"
                       "ContactTele;GunCounts;AthleteCounts;AthleteCounts2;remark"),
        // By id alone: a sheet whose stored name is out of date is still the unit's.
        QStringLiteral("select * from Info_Gun_Unit where OrgID=") + TInterfaceFunc::QuotedSql(DM->Login.orgid) +
            QStringLiteral(" and UnitID=") + TInterfaceFunc::QuotedSql(SelectedUnitID));
    // No row, or a failed query, empties all the edits, so the values of the unit shown before do
    // not stay under the new one.
    const bool found = rows && rows->size() > 0;
    for (int i = 0; i < GunSheetEdits.size(); ++i)
        GunSheetEdits[i]->setText(found ? TDM::ArrayText(rows, 0, QString::fromLatin1(kSheetColumns[i])) : QString());
    // Putting text into the edits can set off their change handlers, so the flags cleared above
    // are cleared once more.
    EditingFlag = false;
    ModifiedFlag = false;
    // Read back from the edits rather than from the rows, so it is trimmed the same way as the
    // texts it is compared with. Twelve empty texts still make a non-empty list, which means that
    // a sheet is shown.
    GunSheetShown = sheetTexts(GunSheetEdits);
    btnSaveUnitInfo->setEnabled(false);
}

void TFrmPara::btnSaveUnitInfoClick()
{
    if (SelectedUnitName.isEmpty())
        return;
    const QStringList values = sheetTexts(GunSheetEdits);
    for (const QString& value : values) {
        // The validators act on user input, but setText puts in a stored value as it is, so loaded
        // texts need this check too.
        if (HoldsPathSeparator(value)) {
            DialogService::ShowMessage(QStringLiteral("单位信息中不能含有“/”或“|”字符！"));
            return;
        }
    }
    const LoginRecord& login = DM->Login;
    QStringList sheet;
    // Reorders the columns for the request. The first six entries 0, 2, 1, 3, 8, 9 send the full
    // name, legal person, address, telephone and the two athlete counts, and the manager follows
    // after them.
    for (const int column : kSaveOrder)
        sheet.append(PathSegment(values[column]));
    // Each segment is encoded on its own: the path is the peer's only form of this save.
    const QString text = PathSegment(login.orgid) + QLatin1Char('/') + PathSegment(login.staffid) + QLatin1Char('|') +
                         PathSegment(login.functionpass) + QLatin1Char('/') + PathSegment(SelectedUnitName) +
                         QLatin1Char('/') + sheet.join(QLatin1Char('|'));
    // On failure the flags, the snapshot and the button stay as they were, so the edits still
    // count as unsaved and the save can be repeated.
    if (!DM->CallOrgApp(QStringLiteral("APP_Gun_Set_UnitInfo"), text)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    EditingFlag = false;
    ModifiedFlag = false;
    GunSheetShown = values;
    btnSaveUnitInfo->setEnabled(false);
}
