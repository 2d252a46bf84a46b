// The import tab of the sports-school coaches: rows pasted from a
// spreadsheet (or typed), one column box ticked per column, one coach
// registration sent per row.
#include "UForm_Staff.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "PastedRowImport.h"
#include "RecordPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Turns spreadsheet text pasted into an editor into coach registrations, one service call per row.
// createImportTab builds the controls, and a double click on the function panel opens the tab and
// resets it while ImportPrepared is false. ImportColumnList is the shared state: the box handlers
// change it and rewrite the editor's title line, and importPastedStaff reads it to find each cell
// by title. The handlers act only when ColumnBoxClicked was set just before, so the click handler
// has to run first. The titles in this table, in the date list and in kRowKeys are matched as text
// and must stay identical.
const TPastedColumnBox kStaffColumns[] = {
    {"姓名", "chkInfoName"},           {"身份证号码", "chkInfoIDCard"},   {"籍贯", "chkNativePlace"},
    {"民族", "chkNation"},             {"毕业时间", "chkGraduateTime"},   {"学位", "chkDegree"},
    {"毕业学校", "chkSchoolGraduted"}, {"学历", "chkEducation"},          {"本单位时间", "chkUnitTime"},
    {"任职时间", "chkDutyDate"},       {"工作时间", "chkTeacherAge"},     {"现任岗位", "chkDuty"},
    {"出生日期", "chkBirthDay"},       {"性别", "chkGender"},             {"岗位类型", "chkDutyType"},
    {"职称职级", "chkProfessional"},   {"备注信息", "chkRemark"},         {"政治面貌", "chkPolitics"},
    {"入党团时间", "chkPoliticsTime"}, {"岗位等级", "chkDutyLevel"},      {"职称时间", "chkProfessionalTime"},
    {"单位或部门", "chkDepartment"},   {"电话或手机", "chkMobile"},       {"Email地址", "chkEmail"},
    {"通信地址", "chkAddress"},        {"队伍或项目", "chkSport"},        {"不导入列1", "chkTemp1"},
    {"不导入列2", "chkTemp2"},         {"不导入列3", "chkTemp3"},         {"不导入列4", "chkTemp4"},
    {"不导入列5", "chkTemp5"},         {"不导入列6", "chkTemp6"},         {"不导入列7", "chkTemp7"},
    {"不导入列8", "chkTemp8"},
};

// Columns whose "/" and "\" separate a date.
const QStringList& staffDateTitles()
{
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid. Each title also stands in kStaffColumns, and a renamed column must be renamed
    // here too.
    static const QStringList titles = {QStringLiteral("出生日期"),   QStringLiteral("毕业时间"),
                                       QStringLiteral("本单位时间"), QStringLiteral("任职时间"),
                                       QStringLiteral("工作时间"),   QStringLiteral("入党团时间"),
                                       QStringLiteral("职称时间")};
    return titles;
}

// The registration keys after the sport, in the request's order: a column
// title, or null for a key sent empty ("coachtype" is set apart).
struct RowKey {
    const char* key;
    const char* title;
};

// The sport column is missing because the request adds it before this loop. The "不导入列" columns
// have no entry either, so their cells fill a place in the row but are never sent.
const RowKey kRowKeys[] = {
    {"name", "姓名"},
    {"idcard", "身份证号码"},
    {"adress", "通信地址"},
    {"department", "单位或部门"},
    {"duty", "现任岗位"},
    {"mobile", "电话或手机"},
    {"postalcode", nullptr},
    {"gender", "性别"},
    {"birthday", "出生日期"},
    {"unittime", "本单位时间"},
    {"dutytime", "任职时间"},
    {"dutytype", "岗位类型"},
    {"dutylevel", "岗位等级"},
    {"coachtype", nullptr},
    {"class", nullptr},
    {"politics", "政治面貌"},
    {"politicstime", "入党团时间"},
    {"nation", "民族"},
    {"native", "籍贯"},
    {"school", "毕业学校"},
    {"major", nullptr},
    {"education", "学历"},
    {"degree", "学位"},
    {"graduatetime", "毕业时间"},
    {"teacherage", "工作时间"},
    {"post", nullptr},
    {"professional", "职称职级"},
    {"professionaltime", "职称时间"},
    {"remark", "备注信息"},
    {"email", "Email地址"},
};

}  // namespace

void TFrmStaff::createImportTab()
{
    auto* column = static_cast<QVBoxLayout*>(tbStaffImport->layout());
    // The combo already exists on the tab. It leaves the column here and comes back below inside
    // the button bar, beside its label.
    column->removeWidget(cmbStaffType);
    // Only the user's click edits the column list; setChecked does not.
    const TPastedImportPanel panel =
        AddPastedImportPanel(tbStaffImport, column, kStaffColumns, 7, [this](QCheckBox* box) {
            // This must come before the change handlers, which return at once unless the flag it
            // sets is up.
            chkAddressClick(box);
            if (box == chkInfoIDCard)
                chkInfoIDCardChange(box);
            else
                chkAddressChange(box);
        });
    edtAthleteInfo = panel.Editor;
    ImportColumnBoxes = panel.Boxes;
    // findChild matches object names, so these pointers depend on the names in kStaffColumns. A
    // name that matches nothing gives null, and the handlers use the pointers without a test.
    auto find = [this](const char* name) { return tbStaffImport->findChild<QCheckBox*>(QString::fromLatin1(name)); };
    chkInfoIDCard = find("chkInfoIDCard");
    chkBirthDay = find("chkBirthDay");
    chkGender = find("chkGender");
    chkSport = find("chkSport");

    auto* bar = new QHBoxLayout;
    column->addLayout(bar);
    auto* typeLabel = new QLabel(QString::fromUtf8("导入名单类别"), tbStaffImport);
    typeLabel->setObjectName(QStringLiteral("lbStaffType"));
    bar->addWidget(typeLabel);
    bar->addWidget(cmbStaffType);
    btnStaffImport = new QPushButton(QString::fromUtf8("批量导入人员资料"), tbStaffImport);
    btnStaffImport->setObjectName(QStringLiteral("btnStaffImport"));
    bar->addWidget(btnStaffImport);
    bar->addStretch(1);
    ProgressBar2 = new QProgressBar(tbStaffImport);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    column->addWidget(ProgressBar2);
    ProgressBar2->hide();

    connect(btnStaffImport, &QPushButton::clicked, this, [this] { btnStaffImportClick(btnStaffImport); });
    new DoubleClickWatch(plFunc_Athlete, [this] { plFunc_AthleteDblClick(plFunc_Athlete); });
}

// Works in mode 3 only. While ImportPrepared is set, a further double click just brings the tab
// back, keeping the ticks and the pasted text.
void TFrmStaff::plFunc_AthleteDblClick(QObject* /*Sender*/)
{
    if (FunctionMode != 3)
        return;
    TabStaffInfo->setCurrentWidget(tbStaffImport);
    if (ImportPrepared)
        return;
    // Emptied by hand, because unticking the boxes below does not reach the handlers that edit
    // this list.
    ImportColumnList.clear();
    for (QCheckBox* box : ImportColumnBoxes)
        box->setChecked(false);
    // An earlier identity-number tick may have disabled these two.
    chkBirthDay->setEnabled(true);
    chkGender->setEnabled(true);
    edtAthleteInfo->clear();
    // A single type is chosen for the user. With none or several the index is -1, and
    // importPastedStaff refuses to start until one is picked.
    cmbStaffType->setCurrentIndex(cmbStaffType->count() == 1 ? 0 : -1);
    ImportPrepared = true;
}

void TFrmStaff::chkAddressClick(QObject* /*Sender*/)
{
    ColumnBoxClicked = true;
}

// Edits the column list through a temporary TPastedRowImport and writes the result back. The box's
// caption serves as the column title, so changing a caption changes the key that cells are looked
// up by.
void TFrmStaff::chkAddressChange(QObject* Sender)
{
    auto* box = qobject_cast<QCheckBox*>(Sender);
    if (!ColumnBoxClicked || !box)
        return;
    TPastedRowImport columns;
    columns.Titles = ImportColumnList;
    columns.SetColumn(box->text(), box->isChecked());
    ImportColumnList = columns.Titles;
    edtAthleteInfo->setPlainText(
        columns.WithTitleLine(edtAthleteInfo->toPlainText(), QLatin1Char('\t'), QStringLiteral(" ")));
    // Uses up the click: another change without a new click leaves the list and the text alone.
    ColumnBoxClicked = false;
}

void TFrmStaff::chkInfoIDCardChange(QObject* /*Sender*/)
{
    if (!ColumnBoxClicked)
        return;
    const bool ticked = chkInfoIDCard->isChecked();
    TPastedRowImport columns;
    columns.Titles = ImportColumnList;
    columns.SetIdColumn(ticked, QString::fromUtf8("身份证号码"), QString::fromUtf8("出生日期"),
                        QString::fromUtf8("不导入列9"), QString::fromUtf8("性别"), QString::fromUtf8("不导入列X"));
    ImportColumnList = columns.Titles;
    chkBirthDay->setEnabled(!ticked);
    chkGender->setEnabled(!ticked);
    edtAthleteInfo->setPlainText(columns.WithTitleLine(edtAthleteInfo->toPlainText(), QLatin1Char(' ')));
    ColumnBoxClicked = false;
}

void TFrmStaff::btnStaffImportClick(QObject* /*Sender*/)
{
    TRecordCommand::Run(tbStaffImport, [this] { importPastedStaff(); });
}

// Checks the input step by step, then lets columns.Run walk the lines with two callbacks: one
// sends a row, the other asks what to do after a failure.
void TFrmStaff::importPastedStaff()
{
    const QString text = edtAthleteInfo->toPlainText();
    if (text.isEmpty())
        return;
    TPastedRowImport columns;
    columns.Titles = ImportColumnList;
    if (columns.Column(QString::fromUtf8("姓名")) < 0) {
        DialogService::ShowMessage(QString::fromUtf8("导入的资料项必须包含有人员姓名！"));
        return;
    }
    // Three titles are refused, four are accepted.
    if (columns.Titles.size() <= 3) {
        DialogService::ShowMessage(QString::fromUtf8("选择的资料项太少！"));
        return;
    }
    // The type and sport checks come after this question, so a run can still end without a request
    // after a Yes.
    if (DM->ConfirmDialog(QString::fromUtf8("是否确实要导入所有的人员信息？\r\r该操作具有风险，请谨慎操作！")) != DialogService::Yes)
        return;
    // The combo index is used directly on ImportStaffTypeCodeList, so both must hold the types in
    // the same order. The range test covers -1 and a code list shorter than the combo.
    const int type = cmbStaffType->currentIndex();
    if (type < 0 || type >= ImportStaffTypeCodeList.size()) {
        DialogService::ShowMessage(QString::fromUtf8("请选择导入人员类别！"));
        return;
    }
    const bool sportColumn = chkSport->isChecked();
    const QString chosenSport = cmbSport->currentIndex() >= 0 ? cmbSport->itemText(cmbSport->currentIndex()) : QString();
    // Without a sport column the rows take the chosen sport: none, no rows.
    if (!sportColumn && chosenSport.isEmpty()) {
        DialogService::ShowMessage(QString::fromUtf8("请先选择注册项目！"));
        return;
    }
    const QString staffType = ImportStaffTypeCodeList.at(type);
    const LoginRecord& login = DM->Login;
    // Empty parts are kept, so the bar's maximum counts blank lines and the title line too:
    // "a\nb\n" gives three entries.
    const QStringList lines = text.split(QLatin1Char('\n'));
    ProgressBar2->setRange(0, lines.size());
    ProgressBar2->setValue(0);
    ProgressBar2->show();

    const auto outcome = columns.Run(
        lines, true, 4, staffDateTitles(), QString::fromUtf8("姓名"),
        [&](int line, const QStringList& cells, const QString&) {
            // Looks a cell up by title, not by position, so the user's column order does not
            // matter to the request.
            auto cell = [&](const char* title) { return columns.Cell(cells, QString::fromUtf8(title)).trimmed(); };
            JsonValue request = JsonValue::object();
            request.add("orgid", login.orgid);
            request.add("staffid", login.staffid);
            request.add("mstaffid", login.staffid);
            request.add("sourcemode", "EXCEL");
            request.add("stafftype", staffType);
            request.add("functionpass", login.functionpass);
            request.add("unit", "");
            // One source serves the whole run: the row's own cell if the sport box is ticked,
            // otherwise the sport chosen on the page.
            request.add("sport", sportColumn ? cell("队伍或项目") : chosenSport.trimmed());
            for (const RowKey& k : kRowKeys) {
                if (k.title)
                    request.add(k.key, cell(k.title));
                else
                    request.add(k.key, std::string_view(k.key) == "coachtype" ? "0" : "");
            }
            request.add("functitle", "coachreg");
            if (!DM->CallOrg(QStringLiteral("Interface_Coach_Function"), QString(), &request))
                return false;
            // Reached only after a successful call, so a failed row leaves the bar where it was.
            // The + 1 lets the bar fill up: index 9 of 10 lines shows 10.
            ProgressBar2->setValue(line + 1);
            return true;
        },
        [&](int, const QString& row) {
            // The question asks whether to stop, so Yes returns true and ends the run, while any
            // other answer goes on with the next row.
            return DM->ConfirmDialog(row + QString::fromUtf8("\r添加失败！\r") + DM->CallErrorText()
                                     + QString::fromUtf8("\r\r 是否终止添加后续记录？"))
                   == DialogService::Yes;
        });
    ProgressBar2->hide();
    // A stopped run ends here, without the note on short rows and without a new query.
    if (outcome.stopped)
        return;
    if (!outcome.shortRows.isEmpty())
        DialogService::ShowMessage(TPastedRowImport::ShortRowsNote(outcome.shortRows));
    // Queries again so that the list can show the coaches just registered.
    RunStaffQuery();
}
