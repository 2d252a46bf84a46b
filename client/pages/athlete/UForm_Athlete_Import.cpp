// The import tab: rows pasted from a spreadsheet, one column box ticked per
// column, sent one request a row as athlete registrations or as national
// registration numbers.
#include "UForm_Athlete.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "PacedRepaint.h"
#include "PastedRowImport.h"
#include "CodePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const TPastedColumnBox kAthleteColumns[] = {
    {"运动员姓名", "chkInfoName"},       {"户口本号", "chkResidenceID"},     {"身份证号码", "chkInfoIDCard"},
    {"籍贯", "chkNativePlace"},          {"出生地点", "chkLocalAddress"},    {"家长姓名", "chkParentName"},
    {"家长单位", "chkParentUnit"},       {"选送学校", "chkSchoolFrom"},      {"选送教练", "chkCoachFrom"},
    {"家长电话", "chkParentTele"},       {"家庭住址", "chkFamilyAddress"},   {"就读学校", "chkSchool"},
    {"教练员姓名", "chkCoach"},          {"出生日期", "chkBirthDay"},        {"性别", "chkGender"},
    {"入校时间", "chkSchoolTime"},       {"从训(集训)时间", "chkTrainingTime"}, {"备注信息", "chkRemark"},
    {"集训开始时间", "chkTrainingStart"}, {"集训截止时间", "chkTrainingEnd"}, {"户口派出所", "chkPoliceStation"},
    {"学生类别", "chkQuality"},          {"选送单位", "chkFromUnit"},        {"从训项目", "chkSport"},
    {"学籍年级", "chkSchoolGrade"},      {"学籍档案号", "chkSchoolID"},      {"全国注册时间", "chkNationEnrollStart"},
    {"全国注册终止", "chkNationEnrollEnd"}, {"全国注册号", "chkNationEnrollNo"}, {"民族", "chkNationality"},
    {"双计单位", "chkDouble"},           {"协议单位", "chkAgreement"},       {"注册单位", "chkUnit"},
    {"二级单位(县区)", "chkUnit2"},      {"注册号", "chkEnrollID"},          {"户籍属性", "chkNonLocalFlag"},
    {"不导入列1", "chkTemp1"},           {"不导入列2", "chkTemp2"},          {"不导入列3", "chkTemp3"},
    {"不导入列4", "chkTemp4"},           {"不导入列5", "chkTemp5"},          {"不导入列6", "chkTemp6"},
    {"不导入列7", "chkTemp7"},           {"不导入列8", "chkTemp8"},
};

// Columns whose slashes separate a date.
const QStringList& athleteDateTitles()
{
    static const QStringList titles = {QStringLiteral("出生日期"),     QStringLiteral("入校时间"),
                                       QStringLiteral("从训(集训)时间"), QStringLiteral("集训开始时间"),
                                       QStringLiteral("集训截止时间"), QStringLiteral("全国注册时间"),
                                       QStringLiteral("全国注册终止")};
    return titles;
}

}  // namespace

void TFrmAthlete::createImportTab()
{
    PastedImport = std::make_unique<TPastedRowImport>();
    auto* column = new QVBoxLayout(tabAthleteImport);
    const TPastedImportPanel panel =
        AddPastedImportPanel(tabAthleteImport, column, kAthleteColumns, 6, [this](QCheckBox* box) {
            chkInfoNameClick(box);
            if (box == chkInfoIDCard)
                chkInfoIDCardChange(box);
            else
                chkInfoNameChange(box);
        });
    edtAthleteInfo = panel.Editor;
    Text12 = panel.Hint;
    ColumnBoxes = panel.Boxes;
    auto find = [this](const char* name) { return tabAthleteImport->findChild<QCheckBox*>(QString::fromLatin1(name)); };
    chkInfoName = find("chkInfoName");
    chkInfoIDCard = find("chkInfoIDCard");
    chkBirthDay = find("chkBirthDay");
    chkGender = find("chkGender");
    chkUnit2 = find("chkUnit2");

    auto* bar = new QHBoxLayout;
    column->addLayout(bar);
    lbAthleteFlag = new QLabel(QStringLiteral("导入学生类别"), tabAthleteImport);
    lbAthleteFlag->setObjectName(QStringLiteral("lbAthleteFlag"));
    bar->addWidget(lbAthleteFlag);
    cmbAthleteFlag->setParent(tabAthleteImport);
    bar->addWidget(cmbAthleteFlag);
    btnImportAthleteInfo = new QPushButton(QStringLiteral("批量导入运动员资料"), tabAthleteImport);
    btnImportAthleteInfo->setObjectName(QStringLiteral("btnImportAthleteInfo"));
    bar->addWidget(btnImportAthleteInfo);
    btnImportNationEnroll->setText(QStringLiteral("批量导入全国注册名单"));
    btnImportNationEnroll->setParent(tabAthleteImport);
    bar->addWidget(btnImportNationEnroll);
    lbImportCounts = new QLabel(QStringLiteral("0"), tabAthleteImport);
    lbImportCounts->setObjectName(QStringLiteral("lbImportCounts"));
    bar->addWidget(lbImportCounts);
    chkErrorMsg = new QCheckBox(QStringLiteral("不提示错误信息"), tabAthleteImport);
    chkErrorMsg->setObjectName(QStringLiteral("chkErrorMsg"));
    bar->addWidget(chkErrorMsg);
    bar->addStretch(1);
    ProgressBar2->setParent(tabAthleteImport);
    column->addWidget(ProgressBar2);
    ProgressBar2->hide();
    createDropBoxes(tabAthleteImport, column);

    connect(btnImportAthleteInfo, &QPushButton::clicked, this, [this] { btnImportAthleteInfoClick(btnImportAthleteInfo); });
    connect(btnImportNationEnroll, &QPushButton::clicked, this, [this] { btnImportNationEnrollClick(btnImportNationEnroll); });
}

QStringList TFrmAthlete::PastedColumnTitles() const
{
    return PastedImport->Titles;
}

void TFrmAthlete::plFunc_AthleteDblClick(QObject* /*Sender*/)
{
    const LoginRecord& login = DM->Login;
    const int code = PageFunctionCode;
    if (!(code == 99 || ((code == 9 || code == 3) && AddAllowed) || (login.userflag == 22 && login.userpower >= 9)))
        return;
    if (TabControl1->currentWidget() != tabAthleteImport)
        TabControl1->setCurrentWidget(tabAthleteImport);
    if (ImportTabPrepared)
        return;
    PastedImport->Clear();
    for (QCheckBox* box : ColumnBoxes)
        box->setChecked(false);
    const bool school = PageAthleteType == 12;
    for (const char* name : {"chkSchoolFrom", "chkCoachFrom", "chkFromUnit", "chkQuality"})
        tabAthleteImport->findChild<QCheckBox*>(QString::fromLatin1(name))->setEnabled(school);
    lbAthleteFlag->setVisible(school);
    cmbAthleteFlag->setVisible(school);
    if (school && cmbAthleteFlag->count() > 0)
        cmbAthleteFlag->setCurrentIndex(0);
    chkUnit2->setVisible(!school);
    chkBirthDay->setEnabled(true);
    chkGender->setEnabled(true);
    edtAthleteInfo->clear();
    ImportTabPrepared = true;
}

void TFrmAthlete::chkInfoNameClick(QObject* /*Sender*/)
{
    ColumnBoxClicked = true;
}

void TFrmAthlete::chkInfoNameChange(QObject* Sender)
{
    auto* box = qobject_cast<QCheckBox*>(Sender);
    if (!ColumnBoxClicked || !box)
        return;
    PastedImport->SetColumn(box->text(), box->isChecked());
    // One title line, tab-joined, above the rows (never over a pasted row).
    edtAthleteInfo->setPlainText(PastedImport->WithTitleLine(edtAthleteInfo->toPlainText()));
    ColumnBoxClicked = false;
}

void TFrmAthlete::chkInfoIDCardChange(QObject* /*Sender*/)
{
    if (!ColumnBoxClicked)
        return;
    const bool ticked = chkInfoIDCard->isChecked();
    PastedImport->SetIdColumn(ticked, QStringLiteral("身份证号码"), QStringLiteral("出生日期"),
                              QStringLiteral("不导入列9"), QStringLiteral("性别"), QStringLiteral("不导入列X"));
    chkBirthDay->setEnabled(!ticked);
    chkGender->setEnabled(!ticked);
    edtAthleteInfo->setPlainText(PastedImport->WithTitleLine(edtAthleteInfo->toPlainText()));
    ColumnBoxClicked = false;
}

namespace {

void showProgress(QProgressBar* bar, int maximum)
{
    bar->setRange(0, maximum);
    bar->setValue(0);
    bar->show();
}

// The checks both imports make of the ticked titles, then the question.
bool columnsReady(const TPastedRowImport& columns, const char* required, const char* refusal, int minimum)
{
    if (columns.Column(QString::fromUtf8(required)) < 0) {
        DialogService::ShowMessage(QString::fromUtf8(refusal));
        return false;
    }
    if (columns.Titles.size() < minimum) {
        DialogService::ShowMessage(QString::fromUtf8("选择的资料项太少！"));
        return false;
    }
    return DM->ConfirmDialog(QString::fromUtf8("是否确实要导入所有的运动员信息？\r\r该操作具有风险，请谨慎操作！")) == DialogService::Yes;
}

}  // namespace

void TFrmAthlete::btnImportAthleteInfoClick(QObject* /*Sender*/)
{
    const QStringList lines = edtAthleteInfo->toPlainText().split(QLatin1Char('\n'));
    if (edtAthleteInfo->toPlainText().isEmpty())
        return;
    const TPastedRowImport& columns = *PastedImport;
    const bool sportColumn = columns.Column(QString::fromUtf8("从训项目")) >= 0;
    const bool unitChosen = cmbUnit->currentIndex() >= 0, sportChosen = cmbSport->currentIndex() >= 0;
    if (PageAthleteType == 12) {
        if (!sportChosen && !sportColumn) {
            DialogService::ShowMessage(QString::fromUtf8("请先选择注册项目！"));
            return;
        }
    } else if (!unitChosen || (!sportChosen && !sportColumn)) {
        DialogService::ShowMessage(QString::fromUtf8("请先选择注册单位或项目！"));
        return;
    }
    if (!columnsReady(columns, "运动员姓名", "导入的资料项必须包含有运动员姓名！", 4))
        return;
    const bool categoryShown = !cmbAthleteFlag->isHidden();
    if (categoryShown && cmbAthleteFlag->currentIndex() < 0) {
        DialogService::ShowMessage(QString::fromUtf8("请选择导入学生类别！"));
        return;
    }
    const LoginRecord& login = DM->Login;
    const QString pass = DM->RefreshFunctionPass();
    showProgress(ProgressBar2, lines.size());
    const QString unitText = unitChosen ? cmbUnit->itemText(cmbUnit->currentIndex()) : QString();
    const QString sportText = sportChosen ? cmbSport->itemText(cmbSport->currentIndex()) : QString();
    const QString category = categoryShown && cmbAthleteFlag->currentIndex() >= 0 ? cmbAthleteFlag->currentText() : QString();
    const bool school = PageAthleteType == 12;

    const auto outcome = columns.Run(
        lines, false, 4, athleteDateTitles(), QString::fromUtf8("运动员姓名"),
        [&](int line, const QStringList& cells, const QString&) {
            auto cell = [&](const char* title) { return columns.Cell(cells, QString::fromUtf8(title)); };
            auto trimCell = [&](const char* title) { return TrimControls(cell(title)); };
            JsonValue request = JsonValue::object();
            request.add("orgid", login.orgid);
            request.add("sourcemode", "EXCEL");
            request.add("type", QString::number(PageAthleteType));
            const QString unitCell = cell("注册单位");
            request.add("unit", !unitCell.isEmpty() ? unitCell : (unitChosen ? unitText : QStringLiteral(" ")));
            QString sport = sportColumn ? cell("从训项目") : sportText;
            request.add("sport", sport.isEmpty() ? QStringLiteral(" ") : sport);
            request.add("unit2", cell("二级单位(县区)"));
            request.add("name", trimCell("运动员姓名"));
            const QString id = trimCell("身份证号码");
            request.add("idcard", id);
            if (id.isEmpty()) {
                request.add("birth", cell("出生日期"));
                request.add("gender", cell("性别"));
            }
            request.add("adress", trimCell("出生地点"));
            if (school)
                request.add("school", trimCell("选送学校"));
            request.add(school ? "schoolreg" : "school", trimCell("就读学校"));
            for (auto [key, title] : {std::pair{"schooltime", "入校时间"}, {"trainingtime", "从训(集训)时间"},
                                      {"coach", "教练员姓名"}, {"schoolenrollid", "学籍档案号"},
                                      {"schoolgrade", "学籍年级"}, {"policestation", "户口派出所"}, {"native", "籍贯"},
                                      {"householdno", "户口本号"}, {"familyaddress", "家庭住址"},
                                      {"parentname", "家长姓名"}, {"parentunit", "家长单位"}, {"parenttele", "家长电话"}})
                request.add(key, trimCell(title));
            if (school && !category.isEmpty())
                request.add("athleteflag", category);
            request.add("fromcounty", trimCell("选送单位"));
            const QString quality = trimCell("学生类别");
            request.add("quality", quality.isEmpty() && categoryShown ? category : quality);
            for (auto [key, title] : {std::pair{"trainingstart", "集训开始时间"}, {"trainingend", "集训截止时间"},
                                      {"remark", "备注信息"}, {"nation", "民族"}, {"doubleunit", "双计单位"},
                                      {"agreementunit", "协议单位"}, {"enrollid", "注册号"}, {"nonlocalflag", "户籍属性"}})
                request.add(key, trimCell(title));
            request.add("userid", login.userid);
            request.add("mstaffid", login.staffid);
            request.add("functitle", "athletereg");
            request.add("functionpass", pass);
            const bool sent = DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request);
            ProgressBar2->setValue(line + 1);
            return sent;
        },
        [&](int, const QString& text) {
            return DM->ConfirmDialog(text + QString::fromUtf8("\r添加失败！\r") + DM->CallErrorText()
                                     + QString::fromUtf8("\r\r 是否终止添加后续记录？"))
                   == DialogService::Yes;
        });
    ProgressBar2->hide();
    if (outcome.stopped)
        return;
    if (!outcome.shortRows.isEmpty())
        DialogService::ShowMessage(TPastedRowImport::ShortRowsNote(outcome.shortRows));
    QueryAthletes();
}

void TFrmAthlete::btnImportNationEnrollClick(QObject* /*Sender*/)
{
    const QStringList lines = edtAthleteInfo->toPlainText().split(QLatin1Char('\n'));
    if (edtAthleteInfo->toPlainText().isEmpty())
        return;
    lbImportCounts->setText(QStringLiteral("0"));
    const TPastedRowImport& columns = *PastedImport;
    if (!columnsReady(columns, "身份证号码", "导入的资料项必须包含有运动员身份证号！", 3))
        return;
    const LoginRecord& login = DM->Login;
    const QString pass = DM->RefreshFunctionPass();
    showProgress(ProgressBar2, lines.size());
    // The counter and the bar take every row's value, drawn at a pace.
    TPacedRepaint progress({lbImportCounts, ProgressBar2});
    // As many cells as the three titles the check asks for.
    const auto outcome = columns.Run(
        lines, true, 3, athleteDateTitles(), QString(),
        [&](int line, const QStringList& cells, const QString&) {
            lbImportCounts->setText(QString::number(line));
            JsonValue request = JsonValue::object();
            request.add("orgid", login.orgid);
            request.add("athleteid", "");
            request.add("idcardno", columns.Cell(cells, QString::fromUtf8("身份证号码")));
            request.add("functype", "9");
            request.add("flagvalue", columns.Cell(cells, QString::fromUtf8("全国注册号")));
            request.add("starttime", columns.Cell(cells, QString::fromUtf8("全国注册时间")));
            request.add("endtime", columns.Cell(cells, QString::fromUtf8("全国注册终止")));
            request.add("remark", "");
            request.add("functionpass", pass);
            request.add("userid", login.userid);
            request.add("mstaffid", login.staffid);
            request.add("functitle", "nationenroll");
            const bool sent = DM->CallOrg(QStringLiteral("Interface_Athlete_Flags_Function"), QString(), &request);
            ProgressBar2->setValue(line + 1);
            progress.ProcessEvents();
            return sent;
        },
        [&](int line, const QString& text) {
            if (chkErrorMsg->isChecked())
                return false;
            progress.DrawNow();
            return DM->ConfirmDialog(QString::fromUtf8("第") + QString::number(line) + QString::fromUtf8("行")
                                     + QString::fromUtf8("\r") + text + QString::fromUtf8("\r添加失败！\r")
                                     + DM->CallErrorText() + QString::fromUtf8("\r\r 是否终止添加后续记录？"))
                   == DialogService::Yes;
        });
    progress.End();
    ProgressBar2->hide();
    if (outcome.stopped)
        return;
    QString end = outcome.sent > 0 ? QString::fromUtf8("导入完成！") : QString::fromUtf8("没有可导入的资料行！");
    if (!outcome.shortRows.isEmpty())
        end += QString::fromUtf8("\r\r") + TPastedRowImport::ShortRowsNote(outcome.shortRows);
    DialogService::ShowMessage(end);
}
