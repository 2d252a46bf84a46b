// The school's basic details on tab 6, saved field by field.
#include "UForm_SchoolPara.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Interface_Function.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <vector>

namespace {

// A field whose save failed: leaving it again saves it again.
constexpr const char* UnsavedDetailMark = "unsavedDetail";

// Ties a control to the one column it shows. Loading and saving both go through this pairing, so a
// field is written back to the column it was read from.
struct DetailColumn {
    QWidget* control;
    const char* column;
};

// The details row's columns by control, in the panel's order.
std::vector<DetailColumn> detailColumns(const TFrmSchoolPara& page)
{
    // Built anew on each call, as it copies the page's current pointers; it is of use only after
    // createDetailControls has made the controls. The school's name has no entry, so it is shown
    // but not saved here.
    return {
        {page.edtSchool_Address, "Address"},   {page.edtSchool_PostCode, "postalcode"},
        {page.edtSchool_Tele, "TelephoneNo"},  {page.edtSchool_Org, "Governing"},
        {page.edtSchool_Date, "StartDate"},    {page.edtSchool_Scale, "Scale"},
        {page.edtSchool_Area, "Area"},         {page.edtSchool_Building, "Building"},
        {page.edtSchool_Teachers, "Teachers"}, {page.chkBase_ZJ, "IsZJBase"},
        {page.chkBase_ZX, "IsZXBase"},         {page.chkBase_SJ, "IsSJBase"},
    };
}

// The marks come as 1 or true; any other whole number but 0 counts as set too.
bool detailMarkSet(const QString& value)
{
    // "1", " True " and "-1" count as set; "0", an empty text, "abc" and "1.5" do not, the last
    // two because toLongLong refuses them.
    const QString text = value.trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool whole = false;
    const qlonglong number = text.toLongLong(&whole);
    return whole && number != 0;
}

QString detailRowCondition(const QString& schoolId)
{
    // Used by the read and the update alike, so both address the same school's row.
    return QStringLiteral(" where SchoolID=") + TInterfaceFunc::QuotedSql(schoolId);
}

}  // namespace

// Needs tabSchoolPara6 to exist and must run before LoadSchoolDetails, which uses these controls
// without testing them. The frame belongs to the tab and the controls to the frame, so Qt deletes
// them along with it.
void TFrmSchoolPara::createDetailControls()
{
    auto* frame = named(new QFrame(tabSchoolPara6), "plSchoolDetails");
    frame->setFrameShape(QFrame::StyledPanel);
    plSchoolDetails = frame;
    auto* column = new QVBoxLayout(plSchoolDetails);
    auto* heading = new QLabel(QStringLiteral("学校基本情况"), plSchoolDetails);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    column->addWidget(heading);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    // Takes up the spare height, keeping the rows together at the top.
    column->addStretch();

    // Both lambdas below share this counter by reference, so the order of their calls is the order
    // on screen.
    int row = 0;
    // The member is taken by reference to a pointer, so the call itself fills the page's field. A
    // unit, where given, goes into the third column.
    auto edit = [&](QLineEdit*& member, const char* name, const char* caption, const char* unit = nullptr) {
        member = named(new QLineEdit(plSchoolDetails), name);
        auto* label = new QLabel(QString::fromUtf8(caption), plSchoolDetails);
        label->setBuddy(member);
        grid->addWidget(label, row, 0);
        grid->addWidget(member, row, 1);
        if (unit)
            grid->addWidget(new QLabel(QString::fromUtf8(unit), plSchoolDetails), row, 2);
        ++row;
    };
    edit(edtSchoolName_Details, "edtSchoolName_Details", "学校名称");
    // Only a display of the chosen school: it is not in the loop that wires up saving below.
    edtSchoolName_Details->setReadOnly(true);
    edit(edtSchool_Address, "edtSchool_Address", "学校地址");
    edit(edtSchool_PostCode, "edtSchool_PostCode", "邮政编码");
    edit(edtSchool_Tele, "edtSchool_Tele", "联系电话");
    edit(edtSchool_Org, "edtSchool_Org", "主管单位");
    edit(edtSchool_Date, "edtSchool_Date", "建校日期");
    edtSchool_Date->setPlaceholderText(QStringLiteral("日期格式：yyyy-mm-dd"));
    edit(edtSchool_Scale, "edtSchool_Scale", "审批规模");
    edit(edtSchool_Area, "edtSchool_Area", "占地面积", "平方米");
    edit(edtSchool_Building, "edtSchool_Building", "建筑面积", "平方米");
    edit(edtSchool_Teachers, "edtSchool_Teachers", "教职工人数", "人");
    auto mark = [&](QCheckBox*& member, const char* name, const char* caption) {
        member = named(new QCheckBox(QString::fromUtf8(caption), plSchoolDetails), name);
        // Spans the second and third columns, since a box carries its own caption and needs no
        // label or unit.
        grid->addWidget(member, row++, 1, 1, 2);
    };
    mark(chkBase_ZJ, "chkBase_ZJ", "是否总局命名基地");
    mark(chkBase_ZX, "chkBase_ZX", "是否项目中心命名基地");
    mark(chkBase_SJ, "chkBase_SJ", "是否省局命名基地");

    // Each field runs the same cycle: entering starts the watch, typing marks a change, leaving
    // saves. The handlers are named after one field but serve them all, as only one control has
    // the focus at a time.
    for (QLineEdit* field : {edtSchool_Address, edtSchool_PostCode, edtSchool_Tele, edtSchool_Org, edtSchool_Date,
                             edtSchool_Scale, edtSchool_Area, edtSchool_Building, edtSchool_Teachers}) {
        EditEvents events;
        events.entered = [this] { edtSchool_AddressEnter(); };
        events.changed = [this] { edtSchool_AddressChangeTracking(); };
        // Enter takes the focus off the field, which saves it.
        events.validated = [field](CommitCause cause) {
            if (cause == CommitCause::EnterKey)
                field->clearFocus();
        };
        // The field is captured by value, so each relay saves its own field and not the loop's
        // last one.
        events.left = [this, field] { SaveSchoolDetail(field); };
        new EditRelay(field, std::move(events));
    }
    // The boxes go through the same cycle, so a tick is saved when the box loses the focus, not at
    // the click.
    for (QCheckBox* box : {chkBase_ZJ, chkBase_ZX, chkBase_SJ}) {
        new FocusRelay(box, [this] { chkBase_ZJEnter(); }, [this, box] { SaveSchoolDetail(box); });
        new CheckRelay(box, nullptr, [this](bool) { chkBase_ZJChange(); });
    }
}

void TFrmSchoolPara::LoadSchoolDetails()
{
    // Filling the fields is no change of the user's.
    DetailEntered = false;
    // With both flags down, the change signals set off by the filling below are ignored.
    DetailChanged = false;
    const std::vector<DetailColumn> columns = detailColumns(*this);
    // A mark left from the school shown before would make the next leave write to the newly chosen
    // school's row.
    for (const DetailColumn& c : columns)
        c.control->setProperty(UnsavedDetailMark, false);
    const QString schoolName = cmbSchools->currentText();
    edtSchoolName_Details->setText(schoolName);

    // Must name every column of detailColumns. The order may differ, as values are fetched by
    // column name further down.
    const QString fields =
        QStringLiteral("IsZJBase;IsZXBase;IsSJBase;Address;postalcode;TelephoneNo;Governing;StartDate;Scale;Area;"
                       "Building;Teachers");
    const QString read = QStringLiteral("select * from school..Info_SchoolDetails") + detailRowCondition(SelectedSchoolID);
    const JsonValue* rows = DM->QuerySql(fields, read);
    // Only a read that succeeded and found nothing creates the row. A failed read is no proof that
    // the row is missing, so it inserts nothing.
    if (rows && rows->isArray() && rows->empty()) {
        DM->ExecuteOrgSql(
            QStringLiteral("insert into school..Info_SchoolDetails (SchoolID,SchoolName,IsZJBase,IsZXBase,IsSJBase) values (")
            + TInterfaceFunc::QuotedSql(SelectedSchoolID) + QLatin1Char(',') + TInterfaceFunc::QuotedSql(schoolName)
            + QStringLiteral(",0,0,0)"));
        // Read again so that the fields show what the table really holds, including anything it
        // fills in itself.
        rows = DM->QuerySql(fields, read);
    }
    if (!rows || !rows->isArray() || rows->empty())
        return;
    for (const DetailColumn& c : columns) {
        const QString value = TDM::ArrayText(rows, 0, QString::fromLatin1(c.column));
        if (auto* field = qobject_cast<QLineEdit*>(c.control))
            field->setText(value);
        else if (auto* box = qobject_cast<QCheckBox*>(c.control))
            box->setChecked(detailMarkSet(value));
    }
}

void TFrmSchoolPara::edtSchool_AddressEnter()
{
    // Clearing the change flag on entry means that merely tabbing through a field sends no update.
    DetailChanged = false;
    DetailEntered = true;
}

void TFrmSchoolPara::chkBase_ZJEnter()
{
    edtSchool_AddressEnter();
}

void TFrmSchoolPara::edtSchool_AddressChangeTracking()
{
    // Changes made by code while no control has been entered, as during loading, do not count.
    if (DetailEntered)
        DetailChanged = true;
}

void TFrmSchoolPara::chkBase_ZJChange()
{
    edtSchool_AddressChangeTracking();
}

void TFrmSchoolPara::SaveSchoolDetail(QWidget* Control)
{
    // Saves for either of two reasons: a change since entry, or an earlier save that failed. If
    // saving the address fails, entering it again clears DetailChanged, but the mark still makes
    // the next leave send it.
    if (!Control || (!DetailChanged && !Control->property(UnsavedDetailMark).toBool()))
        return;
    // Without a chosen school there is no row to write to.
    if (cmbSchools->currentIndex() < 0 || SelectedSchoolID.isEmpty())
        return;
    const char* column = nullptr;
    for (const DetailColumn& c : detailColumns(*this))
        if (c.control == Control)
            column = c.column;
    // A control without a column has nothing to save to.
    if (!column)
        return;
    auto* field = qobject_cast<QLineEdit*>(Control);
    auto* box = qobject_cast<QCheckBox*>(Control);
    // Texts go trimmed and quoted, the numeric-looking ones such as the area included; a box goes
    // as a bare 1 or 0.
    const QString value = field ? TInterfaceFunc::QuotedSql(field->text().trimmed())
                                : QString::number(box && box->isChecked() ? 1 : 0);
    // Ticking chkBase_ZJ sends "set IsZJBase=1" for the school's row. One column per statement
    // leaves the other fields' stored values alone.
    const QString sql = QStringLiteral("update school..Info_SchoolDetails set ") + QString::fromLatin1(column)
        + QLatin1Char('=') + value + detailRowCondition(SelectedSchoolID);
    // Failures are negative; a success tells how many rows it changed.
    if (DM->ExecuteOrgSql(sql) < 0) {
        // Set before the message is shown, so the field already counts as unsaved while the dialog
        // is open.
        Control->setProperty(UnsavedDetailMark, true);
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    Control->setProperty(UnsavedDetailMark, false);
    // A mark's flags stay until the next control is entered.
    if (field) {
        // Ends the watch, so a further leave without a new entry sends nothing.
        DetailChanged = false;
        DetailEntered = false;
    }
}
