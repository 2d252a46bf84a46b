// Registration years of athletes, coaches and judges: the current year of
// each kind with its date windows, its add, delete and initialise, and the
// date saves.
#include "UForm_Para.h"

#include "CaptionedControls.h"
#include "DataModule.h"
#include "DialogService.h"
#include "DataModule_TreeBuild.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "RecordPanel.h"
#include "OptionalDateEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Describes one date control. createEnrollYearTab and createYearTab turn each row into a control,
// and the loaders find the column again through the control's Hint.
struct YearDate {
    const char* name;
    // Becomes the part of Hint before the bar. It also has to appear in the loader's column list.
    const char* column;
    // The part of Hint after the bar. It can differ from the visible label, as 审批 against 审核 for
    // the approval dates.
    const char* title;
    const char* label;
    bool second;  // on plEnrollYear_Info2
};

// In the loader's order: the four windows of Info1 first.
const YearDate athleteDates[] = {
    {"edtDeclare_Start", "SBStartDate", "申报开始日期", "申报开始日期", false},
    {"edtDeclare_End", "SBEndDate", "申报截止日期", "申报截止日期", false},
    {"edtApprove_Start", "SPStartDate", "审批开始日期", "审核开始日期", false},
    {"edtApprove_End", "SPEndDate", "审批截止日期", "审核截止日期", false},
    {"edtDeclareGame_Start", "DeclareGameStartDate", "学校申报开始日期", "学校申报开始日期", false},
    {"edtDeclareGame_End", "DeclareGameEndDate", "学校申报截止日期", "学校申报截止日期", false},
    {"edtSBEndDateAdd", "SBEndDateAdd", "补充申报截止日期", "补充申报截止日期", false},
    {"edtTake_Start", "YSStartDate", "集中采集开始日期", "集中采集开始日期", true},
    {"edtTake_End", "YSEndDate", "集中采集截止日期", "集中采集截止日期", true},
    {"edtBoneage_Start", "BoneAgeStartDate", "骨龄采集开始日期", "骨龄采集开始日期", true},
    {"edtBoneage_End", "BoneAgeEndDate", "骨龄采集截止日期", "骨龄采集截止日期", true},
    {"edtFitness_Start", "FitnessStartDate", "体能测试开始日期", "体能测试开始日期", true},
    {"edtFitness_End", "FitnessEndDate", "体能测试截止日期", "体能测试截止日期", true},
    {"edtCulture_Start", "CultureStartDate", "文化测试开始日期", "文化测试开始日期", true},
    {"edtCulture_End", "CultureEndDate", "文化测试截止日期", "文化测试截止日期", true},
    {"edtReconfirm_Start", "ConfirmStartDate", "确认补申报开始日期", "确认补申报开始日期", true},
    {"edtReconfirm_End", "ConfirmEndDate", "确认补申报截止日期", "确认补申报截止日期", true},
    {"edtPublic_Start", "PublicStartDate", "公示查询开始日期", "公示查询开始日期", true},
    {"edtPublic_End", "PublicEndDate", "公示查询截止日期", "公示查询截止日期", true},
};

// createYearTab appends the kind to the name, so edtDeclare_Start_ becomes edtDeclare_Start_Coach.
// Keep four rows: the loop there and the arrays of controls are fixed at four.
const YearDate staffDates[] = {
    {"edtDeclare_Start_", "SBStartDate", "申报开始日期", "申报开始日期", false},
    {"edtDeclare_End_", "SBEndDate", "申报截止日期", "申报截止日期", false},
    {"edtApprove_Start_", "SPStartDate", "审批开始日期", "审核开始日期", false},
    {"edtApprove_End_", "SPEndDate", "审批截止日期", "审核截止日期", false},
};

// Typing is limited to four digits, but shorter and empty input passes too, so the add handlers
// test for empty themselves. The edit belongs to parent.
QLineEdit* yearDigits(QWidget* parent, const char* name)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setMaxLength(4);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

// Kinds: 0 athletes, 1 coaches, 2 judges.
const char* const yearTables[] = {"Info_EnrollPara", "Info_EnrollPara_Coach", "Info_EnrollPara_Judge"};

}  // namespace

// Builds the athletes' tab without data: dates and birth year on the left, year commands and
// additional sports on the right. LoadAthleteEnrollYear fills it. The returned tab already has
// Control_OrgInfo as its parent.
QWidget* TFrmPara::createEnrollYearTab()
{
    auto* tab = new QWidget(Control_OrgInfo);
    auto* row = new QHBoxLayout(tab);
    // Twenty dates are taller than a laptop's content area: they scroll down
    // at their full height instead of being squeezed.
    auto* room = named(new QScrollArea(tab), "sbEnrollYear");
    room->setFrameShape(QFrame::NoFrame);
    room->setWidgetResizable(true);
    room->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plEnrollYear = named(new QWidget(room), "plEnrollYear");
    room->setWidget(plEnrollYear);
    auto* yearRow = new QHBoxLayout(plEnrollYear);
    row->addWidget(room, 1);
    plEnrollYear_Info1 = named(new QWidget(plEnrollYear), "plEnrollYear_Info1");
    plEnrollYear_Info2 = named(new QWidget(plEnrollYear), "plEnrollYear_Info2");
    auto* info1 = new QGridLayout(plEnrollYear_Info1);
    auto* info2 = new QGridLayout(plEnrollYear_Info2);
    auto* left = new QVBoxLayout;
    left->addWidget(plEnrollYear_Info1);
    left->addWidget(plEnrollYear_Info2);
    left->addStretch();
    yearRow->addLayout(left, 1);

    edtEnrollYear = named(new QLineEdit(plEnrollYear_Info1), "edtEnrollYear");
    // Shown but not editable, because its text is the year that the delete and initialise requests
    // address. New years are typed in edtEnrollYear_New.
    edtEnrollYear->setEnabled(false);
    info1->addWidget(new QLabel(QStringLiteral("当前注册或申报年度"), plEnrollYear_Info1), 0, 0);
    info1->addWidget(edtEnrollYear, 0, 1);
    // Next free grid row of each panel. Info1 starts at 1 because the year occupies row 0. Its
    // seven dates take rows 1 to 7 and the twelve of Info2 rows 0 to 11, which leaves rows[1] at
    // 12 for the birth year.
    int rows[2] = {1, 0};
    for (const YearDate& d : athleteDates) {
        QWidget* panel = d.second ? plEnrollYear_Info2 : plEnrollYear_Info1;
        QGridLayout* grid = d.second ? info2 : info1;
        auto* date = named(new TOptionalDateEdit(panel), d.name);
        // The first table row gives SBStartDate|申报开始日期. The loader splits this text to learn which
        // column belongs to the control.
        date->setProperty("Hint", QString::fromLatin1(d.column) + QLatin1Char('|') + QString::fromUtf8(d.title));
        // One handler serves all nineteen dates; the control passed as sender tells them apart.
        bindDate(date, false, [this](TOptionalDateEdit* sender) { edtDeclare_StartClosePicker(sender); });
        int& r = rows[d.second ? 1 : 0];
        grid->addWidget(new QLabel(QString::fromUtf8(d.label), panel), r, 0);
        date->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        grid->addWidget(date, r, 1);
        ++r;
        // The position counts: LoadAthleteEnrollYear reads indexes 0 to 3 for each organisation
        // and the rest under a condition. A new date must go after the first four.
        AthleteDates << date;
    }
    edtMinBirthYear = yearDigits(plEnrollYear_Info2, "edtMinBirthYear");
    edtMinBirthYear->setProperty("Hint", QStringLiteral("EndBirthYear|截止申报年龄"));
    info2->addWidget(new QLabel(QStringLiteral("截止申报年龄（出生年份）"), plEnrollYear_Info2), rows[1], 0);
    info2->addWidget(edtMinBirthYear, rows[1], 1);
    // The end birth year is a year-family save on exit or Enter, gated by a change.
    EditEvents birthYear;
    // Entering begins the edit and a change marks it. Confirming and leaving both end in
    // edtMinBirthYearExit, so the value is saved in one place.
    birthYear.entered = [this] { BeginEdit(); };
    birthYear.changed = [this] { MarkChanged(true, false); };
    birthYear.validated = [this](CommitCause) { edtMinBirthYearExit(); };
    birthYear.left = [this] { edtMinBirthYearExit(); };
    new EditRelay(edtMinBirthYear, std::move(birthYear));

    auto* right = new QVBoxLayout;
    edtEnrollYear_New = yearDigits(plEnrollYear, "edtEnrollYear_New");
    btnEnrollYear_Add = captionedButton(plEnrollYear, "btnEnrollYear_Add", "添加输入的申报年度");
    btnEnrollYear_Delete = captionedButton(plEnrollYear, "btnEnrollYear_Delete", "删除当前的申报年度");
    btnEnrollYear_Init = captionedButton(plEnrollYear, "btnEnrollYear_Init", "初始化当前的申报年度");
    ConnectRecordCommand(btnEnrollYear_Add, LayoutForm, [this] { btnEnrollYear_AddClick(); });
    ConnectRecordCommand(btnEnrollYear_Delete, LayoutForm, [this] { btnEnrollYear_DeleteClick(); });
    ConnectRecordCommand(btnEnrollYear_Init, LayoutForm, [this] { btnEnrollYear_InitClick(); });
    for (QWidget* w : {static_cast<QWidget*>(edtEnrollYear_New), static_cast<QWidget*>(btnEnrollYear_Add),
                       static_cast<QWidget*>(btnEnrollYear_Delete), static_cast<QWidget*>(btnEnrollYear_Init)})
        right->addWidget(w);
    auto* plEnrollSports = named(new QWidget(plEnrollYear), "plEnrollSports");
    auto* sports = new QVBoxLayout(plEnrollSports);
    auto* heading = new QLabel(QStringLiteral("补充申报注册项目（输入项目截止日期后，选择项目添加）"), plEnrollSports);
    heading->setWordWrap(true);
    sports->addWidget(heading);
    // These controls are created here, but createUnitControls connects the box and the list. This
    // tab must therefore be built before that method runs.
    edtSportEndDate = named(new TOptionalDateEdit(plEnrollSports), "edtSportEndDate");
    cmbEnrollSports = named(new QComboBox(plEnrollSports), "cmbEnrollSports");
    ListSports = named(new TItemListView(plEnrollSports), "ListSports");
    sports->addWidget(edtSportEndDate);
    sports->addWidget(cmbEnrollSports);
    sports->addWidget(ListSports, 1);
    right->addWidget(plEnrollSports, 1);
    yearRow->addLayout(right);
    return tab;
}

// Builds the tab for coaches or judges. The controls are handed back through the reference
// parameters, so the same code fills either set of members. kind is both the suffix of the object
// names and the switch between the captions and handlers.
QWidget* TFrmPara::createYearTab(const char* kind, QLineEdit*& yearEdit, std::array<TOptionalDateEdit*, 4>& dates,
                                 QLineEdit*& newYear, QPushButton*& add, QPushButton*& del, QPushButton*& init)
{
    // QByteArray compares characters, where == on two char pointers would compare addresses. A
    // kind other than Coach gets the judges' texts and handlers.
    const bool coach = QByteArray(kind) == "Coach";
    auto* tab = new QWidget(Control_OrgInfo);
    auto* row = new QHBoxLayout(tab);
    auto* grid = new QGridLayout;
    row->addLayout(grid, 1);
    const QByteArray suffix(kind);
    // Yields edtEnrollYear_Coach for coaches. The joined name is a temporary that lives until the
    // end of this statement, long enough for the call.
    yearEdit = named(new QLineEdit(tab), ("edtEnrollYear_" + suffix).constData());
    yearEdit->setEnabled(false);
    grid->addWidget(new QLabel(coach ? QStringLiteral("当前的教练注册年度") : QStringLiteral("当前裁判注册年度"), tab), 0, 0);
    grid->addWidget(yearEdit, 0, 1);
    int r = 1;
    for (std::size_t i = 0; i < 4; ++i) {
        const YearDate& d = staffDates[i];
        auto* date = named(new TOptionalDateEdit(tab), (QByteArray(d.name) + suffix).constData());
        date->setProperty("Hint", QString::fromLatin1(d.column) + QLatin1Char('|') + QString::fromUtf8(d.title));
        // The lambda outlives this function, so it copies coach and does not capture the reference
        // parameters.
        bindDate(date, false, [this, coach](TOptionalDateEdit* sender) {
            if (coach)
                edtDeclare_Start_CoachClosePicker(sender);
            else
                edtDeclare_Start_JudgeClosePicker(sender);
        });
        grid->addWidget(new QLabel(QString::fromUtf8(d.label), tab), r, 0);
        grid->addWidget(date, r, 1);
        ++r;
        dates[i] = date;
    }
    // r is 5 here, one past the last date. The empty row takes the spare height and keeps the
    // others together at the top.
    grid->setRowStretch(r, 1);
    auto* right = new QVBoxLayout;
    // The names from here on have no underscore before the kind: edtNewEnrollYearCoach, but
    // edtEnrollYear_Coach above.
    newYear = yearDigits(tab, ("edtNewEnrollYear" + suffix).constData());
    add = captionedButton(tab, ("btnNewEnrollYear" + suffix).constData(),
                          coach ? "添加输入的教练注册年度" : "添加输入的裁判注册年度");
    del = captionedButton(tab, ("btnDeleteEnrollYear" + suffix).constData(),
                          coach ? "删除当前的教练注册年度" : "删除当前的裁判注册年度");
    init = captionedButton(tab, ("btnInitEnrollYear" + suffix).constData(),
                           coach ? "初始化当前的教练注册年度" : "初始化当前的裁判注册年度");
    if (coach) {
        ConnectRecordCommand(add, LayoutForm, [this] { btnNewEnrollYearCoachClick(); });
        ConnectRecordCommand(del, LayoutForm, [this] { btnDeleteEnrollYearCoachClick(); });
        ConnectRecordCommand(init, LayoutForm, [this] { btnInitEnrollYearCoachClick(); });
    } else {
        ConnectRecordCommand(add, LayoutForm, [this] { btnNewEnrollYearJudgeClick(); });
        ConnectRecordCommand(del, LayoutForm, [this] { btnDeleteEnrollYearJudgeClick(); });
        ConnectRecordCommand(init, LayoutForm, [this] { btnInitEnrollYearJudgeClick(); });
    }
    for (QWidget* w : {static_cast<QWidget*>(newYear), static_cast<QWidget*>(add), static_cast<QWidget*>(del),
                       static_cast<QWidget*>(init)})
        right->addWidget(w);
    right->addStretch();
    row->addLayout(right);
    return tab;
}

// Shows the current athlete year, then fills the sports box and the list of additional sports. It
// also runs after an add or a delete, so it must cope with the last year having disappeared.
void TFrmPara::LoadAthleteEnrollYear()
{
    // The values about to be shown come from the record, so an edit still marked as pending is
    // dropped.
    EditingFlag = false;
    ModifiedFlag = false;
    const LoginRecord& login = DM->Login;
    // top 1 with descending years picks the newest enabled year: with 2023 and 2024 enabled and
    // 2025 disabled, 2024 is shown. The column list must name each column used in athleteDates, or
    // the loader has nothing to read for that date.
    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("EnrollYear;EndBirthYear;InitFlag;Enabled;SBStartDate;SBEndDate;SPStartDate;SPEndDate;"
                       "YSStartDate;YSEndDate;BoneAgeStartDate;BoneAgeEndDate") +
            QStringLiteral(";FitnessStartDate;FitnessEndDate;CultureStartDate;CultureEndDate;ConfirmStartDate;"
                           "ConfirmEndDate;PublicStartDate;PublicEndDate;DeclareGameStartDate;DeclareGameEndDate;"
                           "SBEndDateAdd"),
        QStringLiteral("select top 1 * from  Info_EnrollPara  where OrgID=") + TInterfaceFunc::QuotedSql(login.orgid) +
            QStringLiteral(" and Enabled<>0  order by EnrollYear DESC "));
    // A failed query and an organisation without a year are handled alike: the fields are emptied,
    // the buttons hidden and the sports requests skipped.
    if (!rows || rows->size() == 0) {
        LoadingFlag = true;
        edtEnrollYear->clear();
        edtMinBirthYear->clear();
        for (TOptionalDateEdit* d : AthleteDates)
            d->clearDate();
        edtSportEndDate->clearDate();
        cmbEnrollSports->setCurrentIndex(-1);
        // -1 means that no year is shown. As it is not 0, btnEnrollYear_DeleteClick refuses to
        // run.
        AthleteYearInitFlag = -1;
        btnEnrollYear_Init->hide();
        btnEnrollYear_Delete->hide();
        // This branch returns early, so it has to lower the flag itself.
        LoadingFlag = false;
        return;
    }
    LoadingFlag = true;
    // Takes the column name from the control's own Hint, so the loader needs no second table of
    // controls and columns.
    auto column = [rows](const QWidget* control) {
        QString name, title;
        SplitHint(control->property("Hint").toString(), name, title);
        return TDM::ArrayText(rows, 0, name);
    };
    edtEnrollYear->setText(TDM::ArrayText(rows, 0, QStringLiteral("EnrollYear")));
    for (int i = 0; i < 4; ++i)
        AthleteDates[i]->setDateText(column(AthleteDates[i]));
    const bool gunOrg = login.orgfunctype == 10;
    // Function type 10 works without the second panel, and its initialise button stays hidden
    // further down as well.
    plEnrollYear_Info2->setVisible(!gunOrg);
    if (!gunOrg) {
        for (int i = 4; i < AthleteDates.size(); ++i)
            AthleteDates[i]->setDateText(column(AthleteDates[i]));
        edtMinBirthYear->setText(TDM::ArrayText(rows, 0, QStringLiteral("EndBirthYear")));
    }
    // 0 marks a year not yet initialised. Just then is the delete offered, and outside function
    // type 10 the initialising too.
    AthleteYearInitFlag = TDM::ArrayInt(rows, 0, QStringLiteral("InitFlag"));
    btnEnrollYear_Delete->setVisible(AthleteYearInitFlag == 0);
    btnEnrollYear_Init->setVisible(AthleteYearInitFlag == 0 && !gunOrg);
    edtEnrollYear_New->clear();
    LoadingFlag = false;

    edtSportEndDate->clearDate();
    cmbEnrollSports->clear();
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    // Reading the sports sends the pass already held; unlike adding or deleting a year, it does
    // not renew it first.
    request.add("functionpass", login.functionpass);
    request.add("functitle", "sportslist");
    const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Org_Para_Function"), QString(), &request, false);
    QString message;
    // Without a reply the count is 0 and the box stays empty.
    const int count = reply ? DM->RowCountMsg(reply, message) : 0;
    for (int i = 0; i < count; ++i)
        cmbEnrollSports->addItem(DM->ValueTextMsg(reply, i, QStringLiteral("sportname"), message));
    // Adding the first item to an empty box makes it the current one. Setting -1 undoes that, so
    // no sport looks chosen.
    cmbEnrollSports->setCurrentIndex(-1);
    LoadSportAddons(BlanksRemoved(edtEnrollYear->text()));
}

void TFrmPara::LoadSportAddons(const QString& EnrollYear)
{
    // Cleared before the request, so a failed one leaves an empty list and not the sports of
    // another year.
    ListSports->clear();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("enrollyear", EnrollYear);
    request.add("functionpass", login.functionpass);
    request.add("functitle", "sportsaddon");
    const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Org_Para_Function"), QString(), &request, false);
    QString message;
    const int count = reply ? DM->RowCountMsg(reply, message) : 0;
    for (int i = 0; i < count; ++i) {
        const QString sport = DM->ValueTextMsg(reply, i, QStringLiteral("sportname"), message);
        // The row keeps the bare sport name and the year as data, because the texts on display
        // carry prefixes and could not serve as keys.
        JsonValue data = JsonValue::object();
        data.add("sportname", sport);
        data.add("enrollyear", DM->ValueTextMsg(reply, i, QStringLiteral("enrollyear"), message));
        ListSports->AddItem(QStringLiteral("补充申报项目：") + sport,
                            QStringLiteral("申报截止日期：") + DM->ValueTextMsg(reply, i, QStringLiteral("enddate"), message),
                            std::move(data), QStringLiteral("删除"));
    }
}

// Loads the newest enabled coach or judge year into the matching controls. Call it with 1 or 2:
// another value selects the judges' controls, while yearTables[0] is the athletes' table.
void TFrmPara::loadYearOfKind(int kind)
{
    EditingFlag = false;
    ModifiedFlag = false;
    QLineEdit* yearEdit = kind == 1 ? edtEnrollYear_Coach : edtEnrollYear_Judge;
    const std::array<TOptionalDateEdit*, 4>& dates = kind == 1 ? CoachDates : JudgeDates;
    QLineEdit* newYear = kind == 1 ? edtNewEnrollYearCoach : edtNewEnrollYearJudge;
    QPushButton* init = kind == 1 ? btnInitEnrollYearCoach : btnInitEnrollYearJudge;
    QPushButton* del = kind == 1 ? btnDeleteEnrollYearCoach : btnDeleteEnrollYearJudge;
    // A reference, so the assignments below reach the member itself, which yearOperation tests
    // before a delete.
    int& flag = kind == 1 ? CoachYearInitFlag : JudgeYearInitFlag;
    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("EnrollYear;InitFlag;Enabled;SBStartDate;SBEndDate;SPStartDate;SPEndDate"),
        QStringLiteral("select top 1 * from  ") + QString::fromLatin1(yearTables[kind]) +
            QStringLiteral("  where OrgID=") + TInterfaceFunc::QuotedSql(DM->Login.orgid) +
            QStringLiteral(" and Enabled<>0  order by EnrollYear DESC "));
    // Raised before the branch and lowered after it, so that both outcomes are covered.
    LoadingFlag = true;
    if (rows && rows->size() > 0) {
        yearEdit->setText(TDM::ArrayText(rows, 0, QStringLiteral("EnrollYear")));
        // The order of the controls does not matter here, since each one names its column in its
        // Hint.
        for (TOptionalDateEdit* d : dates) {
            QString name, title;
            SplitHint(d->property("Hint").toString(), name, title);
            d->setDateText(TDM::ArrayText(rows, 0, name));
        }
        flag = TDM::ArrayInt(rows, 0, QStringLiteral("InitFlag"));
        init->setVisible(flag == 0);
        del->setVisible(flag == 0);
        newYear->clear();
    } else {
        yearEdit->clear();
        for (TOptionalDateEdit* d : dates)
            d->clearDate();
        // Not 0, so yearOperation refuses to delete while no year is shown.
        flag = -1;
        init->hide();
        del->hide();
    }
    LoadingFlag = false;
}

void TFrmPara::LoadCoachEnrollYear()
{
    loadYearOfKind(1);
}

void TFrmPara::LoadJudgeEnrollYear()
{
    loadYearOfKind(2);
}

namespace {

// A year request of Interface_Org_Para_Function; the athlete's carry functype
// and no userid, the coach's and judge's the reverse.
const JsonValue* yearRequest(int kind, const QString& year, const char* functitle, const char* functype,
                             std::initializer_list<std::pair<const char*, QString>> extra, bool refresh = true)
{
    // Adding and deleting renew the pass. Initialising passes false and sends the one already
    // held.
    if (refresh)
        DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("mstaffid", login.staffid);
    request.add("enrollyear", year);
    // Goes out as 0, 1 or 2, the same numbering that yearTables uses.
    request.add("enrolltype", QString::number(kind));
    for (const auto& [key, value] : extra)
        request.add(key, value);
    request.add("functionpass", login.functionpass);
    if (kind != 0)
        request.add("userid", login.userid);
    request.add("functitle", functitle);
    if (kind == 0)
        request.add("functype", functype);
    // The callers take null as failure and then show CallErrorText.
    return DM->CallOrgBusy(QStringLiteral("Interface_Org_Para_Function"), QString(), &request, false);
}

// Asked before an athlete year is deleted; yearOperation has its own wording for coaches and
// judges.
const char* deleteQuestion = "是否确实要删除当前申报年度？\r\r该操作具有风险，请谨慎操作！";

}  // namespace

void TFrmPara::btnEnrollYear_AddClick()
{
    // Blanks are removed before the test, so an entry of blanks alone ends the command silently.
    const QString year = BlanksRemoved(edtEnrollYear_New->text());
    if (year.isEmpty())
        return;
    if (yearRequest(0, year, "newenrollyear", "21", {})) {
        DialogService::ShowMessage(QStringLiteral("注册年度已添加！"));
        // The reload empties edtEnrollYear_New and shows the newest enabled year. If 2025 is
        // current and 2023 is added, 2025 remains on display.
        LoadAthleteEnrollYear();
    } else {
        DialogService::ShowMessage(DM->CallErrorText());
    }
}

void TFrmPara::btnEnrollYear_DeleteClick()
{
    // The hidden button is not the only barrier: -1 for no year, or any other nonzero value, stops
    // the delete here as well.
    if (AthleteYearInitFlag != 0)
        return;
    if (TDM::ConfirmDialog(QString::fromUtf8(deleteQuestion)) != 6)
        return;
    // A delete is sent as setenrollyear, with Delete as both the field name and the value.
    if (!yearRequest(0, BlanksRemoved(edtEnrollYear->text()), "setenrollyear", "22",
                     {{"fieldname", QStringLiteral("Delete")},
                      {"fieldvalue", QStringLiteral("Delete")},
                      {"fieldtitle", QString()}}))
        DialogService::ShowMessage(DM->CallErrorText());
    // Runs after a failure too, so the tab shows what the query now returns and not an assumed
    // result.
    LoadAthleteEnrollYear();
}

void TFrmPara::btnEnrollYear_InitClick()
{
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将执行年度注册数据初始化操作！\r\r该操作将重置运动员年度注册申报及审核标志，"
                                          "请谨慎操作！\r\r是否继续执行？")) != 6)
        return;
    if (yearRequest(0, BlanksRemoved(edtEnrollYear->text()), "initenrollyear", "23", {}, false)) {
        // No reload follows. Hiding both buttons reflects that an initialised year is offered
        // neither for deletion nor for a second initialising.
        btnEnrollYear_Init->hide();
        btnEnrollYear_Delete->hide();
        DialogService::ShowMessage(QStringLiteral("注册年度初始化已正常完成！"));
    } else {
        DialogService::ShowMessage(DM->CallErrorText());
    }
}

void TFrmPara::edtDeclare_StartClosePicker(TOptionalDateEdit* date)
{
    QString value;
    FieldValueOf(date, value);
    // The "0" in SaveKeys is the athletes' kind; SaveOtherYearDate passes 1 or 2 in the same
    // place.
    SaveField(ParaFamily::RegistrationYear, ParaCommit::DateClosePicker, date, value, true,
              SaveKeys{false, true, QStringLiteral("0")});
}

void TFrmPara::edtMinBirthYearExit()
{
    // Without an athlete year the save would address no record.
    if (edtEnrollYear->text().trimmed().isEmpty()) {
        // Lowering both flags ends the edit, so the typed birth year is not left marked as
        // pending.
        ModifiedFlag = false;
        EditingFlag = false;
        return;
    }
    // Belongs to the same family as the dates, but the save is reported as an edit exit and not as
    // a closed date picker.
    SaveField(ParaFamily::RegistrationYear, ParaCommit::EditExit, edtMinBirthYear, edtMinBirthYear->text().trimmed(),
              true, SaveKeys{true, false, QStringLiteral("0")});
}

// Shared by the coach and judge dates. year is the field showing the current year of that tab, and
// it is tested for being empty; kind goes into SaveKeys.
void TFrmPara::SaveOtherYearDate(TOptionalDateEdit* date, const QLineEdit* year, const QString& kind)
{
    // Without a current year the save would address no record.
    if (year->text().trimmed().isEmpty()) {
        ModifiedFlag = false;
        EditingFlag = false;
        return;
    }
    QString value;
    FieldValueOf(date, value);
    SaveField(ParaFamily::RegistrationYear, ParaCommit::DateClosePicker, date, value, true, SaveKeys{true, false, kind});
}

void TFrmPara::edtDeclare_Start_CoachClosePicker(TOptionalDateEdit* date)
{
    // Year field and kind belong together. With the coach's field and kind 2, one kind's year
    // would be tested and the save made for the other.
    SaveOtherYearDate(date, edtEnrollYear_Coach, QStringLiteral("1"));
}

void TFrmPara::edtDeclare_Start_JudgeClosePicker(TOptionalDateEdit* date)
{
    SaveOtherYearDate(date, edtEnrollYear_Judge, QStringLiteral("2"));
}

// The coach and judge years: add, delete (only a year not initialised) and
// initialise, each followed by a reload of the tab.
void TFrmPara::yearOperation(int kind, const char* functitle)
{
    // One body serves six buttons: kind selects the controls and texts, functitle selects the
    // branch and is also sent unchanged in the request.
    const bool coach = kind == 1;
    QLineEdit* yearEdit = coach ? edtEnrollYear_Coach : edtEnrollYear_Judge;
    const QByteArray title(functitle);
    if (title == "newenrollyear") {
        QLineEdit* newYear = coach ? edtNewEnrollYearCoach : edtNewEnrollYearJudge;
        if (newYear->text().isEmpty())
            return;
        if (yearRequest(kind, newYear->text().trimmed(), functitle, "", {})) {
            DialogService::ShowMessage(coach ? QStringLiteral("教练注册年度已添加！") : QStringLiteral("裁判注册年度已添加！"));
            // The reload also clears the entry field and sets the delete and initialise buttons
            // for the year now shown.
            loadYearOfKind(kind);
        } else {
            DialogService::ShowMessage(DM->CallErrorText());
        }
        return;
    }
    if (title == "setenrollyear") {
        // Only an InitFlag of 0 lets the delete go on, the same rule by which loadYearOfKind shows
        // the button.
        if ((coach ? CoachYearInitFlag : JudgeYearInitFlag) != 0)
            return;
        if (TDM::ConfirmDialog(coach ? QStringLiteral("是否确实要删除当前教练注册申报年度？\r\r该操作具有风险，请谨慎操作！")
                                     : QStringLiteral("是否确实要删除当前裁判注册申报年度？\r\r该操作具有风险，请谨慎操作！")) != 6)
            return;
        // The functype argument is empty because yearRequest leaves that key out for kinds 1 and
        // 2.
        if (!yearRequest(kind, yearEdit->text().trimmed(), functitle, "",
                         {{"fieldname", QStringLiteral("Delete")},
                          {"fieldvalue", QStringLiteral("Delete")},
                          {"fieldtitle", QString()}}))
            DialogService::ShowMessage(DM->CallErrorText());
        // Reloads whether or not the delete succeeded, as the athletes' delete does.
        loadYearOfKind(kind);
        return;
    }
    // Initialising resets the year's declarations: a year must be shown.
    if (yearEdit->text().trimmed().isEmpty())
        return;
    // A functitle other than the two tested above ends up here; from the six handlers below that
    // is initenrollyear.
    if (TDM::ConfirmDialog(coach ? QStringLiteral("继续操作将执行年度教练注册数据初始化操作！\r\r该操作将重置教练员年度注册申报及审核标志，"
                                                  "请谨慎操作！\r\r是否继续执行？")
                                 : QStringLiteral("继续操作将执行年度裁判员注册数据初始化操作！\r\r该操作将重置裁判员年度注册申报及审核标志，"
                                                  "请谨慎操作！\r\r是否继续执行？")) != 6)
        return;
    // After success the two buttons are hidden and no reload is made; the year and its dates stay
    // on display.
    if (yearRequest(kind, yearEdit->text().trimmed(), functitle, "", {}, false)) {
        (coach ? btnInitEnrollYearCoach : btnInitEnrollYearJudge)->hide();
        (coach ? btnDeleteEnrollYearCoach : btnDeleteEnrollYearJudge)->hide();
        DialogService::ShowMessage(coach ? QStringLiteral("教练注册年度初始化已正常完成！")
                                         : QStringLiteral("裁判注册年度初始化已正常完成！"));
    } else {
        DialogService::ShowMessage(DM->CallErrorText());
    }
}

void TFrmPara::btnNewEnrollYearCoachClick()
{
    // 1 stands for coaches and 2 for judges in these handlers. The number must fit the tab, since
    // it picks the year field, the flag and the enrolltype sent.
    yearOperation(1, "newenrollyear");
}

void TFrmPara::btnDeleteEnrollYearCoachClick()
{
    // setenrollyear is the delete branch; yearOperation adds the field name and value that make it
    // one.
    yearOperation(1, "setenrollyear");
}

void TFrmPara::btnInitEnrollYearCoachClick()
{
    yearOperation(1, "initenrollyear");
}

void TFrmPara::btnNewEnrollYearJudgeClick()
{
    yearOperation(2, "newenrollyear");
}

void TFrmPara::btnDeleteEnrollYearJudgeClick()
{
    // Tests JudgeYearInitFlag, so the coaches' year has no influence on this delete.
    yearOperation(2, "setenrollyear");
}

void TFrmPara::btnInitEnrollYearJudgeClick()
{
    // Reaches the last branch of yearOperation, which needs a judge year on display and asks
    // before it sends anything.
    yearOperation(2, "initenrollyear");
}
