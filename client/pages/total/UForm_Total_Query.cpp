// The candidate query panel and the competition ages from identity numbers.
#include "UForm_Total.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FileDropArea.h"
#include "FormHelpers.h"
#include "Frame_StringGrid.h"
#include "IdCardBirthYear.h"
#include "Interface_Function.h"
#include "LocalClock.h"
#include "OptionalDateEdit.h"
#include "PacedRepaint.h"
#include "SteadyLabelBox.h"
#include "WorkbookImportChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The game lookup and the result conditions of one candidate kind.
struct CandidateKind {
    const char* years;      // "range": Y-4 to Y-1; "last": Y-1; "two": Y-2
    const char* gameTypes;  // the lookup's GameType condition
    const char* order;      // the lookup's order
    bool firstGameOnly;     // the results of game G alone, else from G upwards
    const char* gameTypesOfResults;  // "" for none
    const char* resultYear;          // "upto": <= Y-1; "last": = Y-1; "two": = Y-2
    bool groupA;                     // the age group's name holds "甲组"
};

// Kinds 1 to 7.
constexpr CandidateKind CandidateKinds[] = {
    {"range", "=11", "GameID desc", true, "", "", false},
    {"range", " in (11,12,13)", "GameType,GameID", false, " in (11,12,13)", "upto", false},
    {"last", " in (12,13)", "GameID", false, " in (12,13)", "last", false},
    {"last", " in (11,12,13)", "GameType,GameID", false, "", "upto", false},
    {"two", " in (12,13)", "GameID", false, " in (12,13)", "two", false},
    {"last", " in (12,13)", "GameID", false, " in (12,13)", "last", true},
    {"two", " in (12,13)", "GameID", false, " in (12,13)", "two", true},
};

QString candidateYearText(int year)
{
    return TInterfaceFunc::QuotedSql(QString::number(year));
}

// The first game of the kind, 0 when none.
int candidateGameOf(const CandidateKind& kind, int year)
{
    QString years;
    if (qstrcmp(kind.years, "range") == 0)
        years = QStringLiteral(" and EnrollYear>=%1 and EnrollYear<=%2")
                    .arg(candidateYearText(year - 4), candidateYearText(year - 1));
    else
        years = QStringLiteral(" and EnrollYear=%1")
                    .arg(candidateYearText(qstrcmp(kind.years, "two") == 0 ? year - 2 : year - 1));
    const QString sql = QStringLiteral("select top 1 GameID from Info_Games where OrgID=%1%2 and GameType%3 order by %4")
                            .arg(TInterfaceFunc::QuotedSql(DM->Login.orgid), years, QLatin1String(kind.gameTypes),
                                 QLatin1String(kind.order));
    const JsonValue* rows = DM->QuerySql(QStringLiteral("GameID"), sql);
    return rows ? TDM::ArrayInt(rows, 0, QStringLiteral("GameID")) : 0;
}

// The identity numbers of the athletes placed within the limit at the kind's
// games: "a.IDCardNo in (...)".
QString candidateResultsPart(const CandidateKind& kind, int gameId, int limit, int year, const QString& sport)
{
    const bool withGame = !kind.firstGameOnly;
    QString sql = QStringLiteral(
        "a.IDCardNo in (select distinct d.IDCardNo from IRS_Result_RankList_Athlete r"
        " left outer join Entry_Game_AthleteInfo_IRS d on r.OrgID=d.OrgID and r.GameID=d.GameID"
        " and r.SportID=d.SportID and r.RegistrationID=d.AthleteID"
        " left outer join IRS_Result_RankList l on r.OrgID=l.OrgID and r.GameID=l.GameID and r.SportID=l.SportID"
        " and r.Arrange_No=l.Arrange_No and r.RankNo=l.RankNo");
    if (withGame)
        sql += QStringLiteral(" left outer join Info_Games g on r.OrgID=g.OrgID and r.GameID=g.GameID");
    sql += QStringLiteral(
        " left outer join Info_Game_Sport_Events e on r.OrgID=e.OrgID and r.GameID=e.GameID and r.SportID=e.SportID"
        " and r.EventID=e.EventID"
        " left outer join Info_Game_Sports s on e.OrgID=s.OrgID and e.GameID=s.GameID and e.SportID=s.SportID");
    if (kind.groupA)
        sql += QStringLiteral(
            " left outer join Info_Game_Sport_Groups p on e.OrgID=p.OrgID and e.GameID=p.GameID"
            " and e.SportID=p.SportID and e.GroupID=p.GroupID");
    sql += QStringLiteral(" where r.GameID%1%2 and r.OrgID=%3")
               .arg(kind.firstGameOnly ? QStringLiteral("=") : QStringLiteral(">="), QString::number(gameId),
                    TInterfaceFunc::QuotedSql(DM->Login.orgid));
    if (*kind.gameTypesOfResults)
        sql += QStringLiteral(" and g.GameType") + QLatin1String(kind.gameTypesOfResults);
    if (qstrcmp(kind.resultYear, "upto") == 0)
        sql += QStringLiteral(" and g.EnrollYear<=") + candidateYearText(year - 1);
    else if (qstrcmp(kind.resultYear, "last") == 0)
        sql += QStringLiteral(" and g.EnrollYear=") + candidateYearText(year - 1);
    else if (qstrcmp(kind.resultYear, "two") == 0)
        sql += QStringLiteral(" and g.EnrollYear=") + candidateYearText(year - 2);
    const QString n = QString::number(limit);
    // Kind 4: the provincial games' first eight, the championships' limit.
    if (withGame && !*kind.gameTypesOfResults)
        sql += QStringLiteral(" and ((g.GameType=11 and l.Place<=8) or (g.GameType in (12,13) and l.Place<=%1))").arg(n);
    else
        sql += QStringLiteral(" and l.Place<=") + n;
    // Relays and team, group and combination events are left out.
    sql += QStringLiteral(" and e.EventName not like '%接力%' and e.EventName not like '%团体%'"
                          " and e.EventName not like '%集体%' and e.EventName not like '%组合%'");
    if (kind.groupA)
        sql += QStringLiteral(" and p.GroupName like '%甲组%'");
    if (!sport.isEmpty())
        sql += QStringLiteral(" and s.SportEnroll=") + TInterfaceFunc::QuotedSql(sport);
    return sql + QLatin1Char(')');
}

// A filter box of the page's bar, trimmed; the host takes LayoutForm into its
// own window, so the box is found under it.
QString filterTextOf(const QWidget* layoutForm, const char* name)
{
    auto* combo = layoutForm->findChild<QComboBox*>(QString::fromLatin1(name));
    return combo ? combo->currentText().trimmed() : QString();
}

}  // namespace

void TFrmTotal::createQueryPanel()
{
    auto* column = new QVBoxLayout(plFunction);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    auto caption = [this](const char* name, const char* text) {
        auto* label = named(new QLabel(QString::fromUtf8(text), plFunction), name);
        return label;
    };

    Label5 = caption("Label5", "注册类别");
    column->addWidget(Label5);
    cmbEnrollType = named(new QComboBox(plFunction), "cmbEnrollType");
    cmbEnrollType->addItems({QStringLiteral("竞技组注册"), QStringLiteral("学校组注册")});
    cmbEnrollType->setCurrentIndex(0);
    column->addWidget(cmbEnrollType);

    Label2 = caption("Label2", "运动员性别");
    column->addWidget(Label2);
    cmbGender = named(new QComboBox(plFunction), "cmbGender");
    cmbGender->addItems({QStringLiteral("男子"), QStringLiteral("女子"), QStringLiteral("全部")});
    cmbGender->setCurrentIndex(-1);
    column->addWidget(cmbGender);

    Label3 = caption("Label3", "此年月以前出生");
    column->addWidget(Label3);
    edtStartDate = named(new TOptionalDateEdit(plFunction), "edtStartDate");
    edtStartDate->setDisplayFormat(QStringLiteral("yyyy-MM"));
    column->addWidget(edtStartDate);

    auto tick = [&](QCheckBox*& box, const char* name, const char* text, bool ticked) {
        box = named(new QCheckBox(QString::fromUtf8(text), plFunction), name);
        box->setChecked(ticked);
        column->addWidget(box);
    };
    tick(chkAthleteNew, "chkAthleteNew", "仅查询新注册运动员", false);
    tick(chkNoneBoneage, "chkNoneBoneage", "仅查询无参赛年龄者", false);
    tick(chkApproveOK, "chkApproveOK", "仅查询审核通过运动员", true);
    tick(chkIsLocal, "chkIsLocal", "仅查询省内户籍运动员", true);
    tick(chkIsNonLocal, "chkIsNonLocal", "仅查询省外户籍运动员", true);

    Label4 = caption("Label4", "附加下列名单");
    column->addWidget(Label4);
    cmbNationalEnrollType = named(new QComboBox(plFunction), "cmbNationalEnrollType");
    cmbNationalEnrollType->addItems({QStringLiteral("0-不附加"), QStringLiteral("上届省运会限定名次"),
                                     QStringLiteral("上届省运会及近三年锦标赛限定名次"),
                                     QStringLiteral("上年度锦标赛限定名次"),
                                     QStringLiteral("上届省运会前8名+上年度锦标赛限定名次"),
                                     QStringLiteral("隔年度（2年前）锦标赛限定名次"),
                                     QStringLiteral("上年度锦标赛甲组限定名次"),
                                     QStringLiteral("隔年度（2年前）锦标赛甲组限定名次"), QString(), QString()});
    cmbNationalEnrollType->setCurrentIndex(-1);
    // The items are longer than the panel is wide.
    cmbNationalEnrollType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbNationalEnrollType->setMinimumContentsLength(8);
    cmbNationalEnrollType->view()->setMinimumWidth(300);
    column->addWidget(cmbNationalEnrollType);

    auto* rankRow = new QHBoxLayout;
    rankRow->setSpacing(4);
    Label283 = caption("Label283", "限定名次为前");
    edtGameEventRank = named(new QLineEdit(plFunction), "edtGameEventRank");
    edtGameEventRank->setMaxLength(2);
    edtGameEventRank->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), edtGameEventRank));
    edtGameEventRank->setFixedWidth(36);
    Label284 = caption("Label284", "名");
    rankRow->addWidget(Label283);
    rankRow->addWidget(edtGameEventRank);
    rankRow->addWidget(Label284);
    rankRow->addStretch(1);
    column->addLayout(rankRow);

    btnAthleteQuery = named(new QPushButton(QStringLiteral("查询设置名单"), plFunction), "btnAthleteQuery");
    column->addWidget(btnAthleteQuery);
    column->addStretch(1);

    btnSetBonage = named(new QPushButton(QStringLiteral("根据身份证设置参赛年龄"), plFunction), "btnSetBonage");
    btnSetBonage->hide();
    column->addWidget(btnSetBonage);
    lbCounts = named(new QLabel(QStringLiteral("记录行数"), plFunction), "lbCounts");
    lbCounts->setWordWrap(true);
    lbCounts->hide();
    column->addWidget(new TSteadyLabelBox(lbCounts, plFunction));
    ProgressBar1 = named(new QProgressBar(plFunction), "ProgressBar1");
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
    column->addWidget(ProgressBar1);
    btnFuncClose = named(new QPushButton(QStringLiteral("关闭"), plFunction), "btnFuncClose");
    column->addWidget(btnFuncClose);
    // Disabled while a workbook import runs: a drop then would start a second
    // import inside the first one's row loop, so the area takes no drag.
    dtResultDoc2 = named(new TFileDropArea(QStringLiteral("将要导入的EXCEL名单（全国注册名单、制证卡号清单、骨龄结果清单、文化测试结果）文件拖入此框中放开"),
                                           plFunction,
                                           [this](const QStringList& files) {
                                               if (!dtResultDoc2->isEnabled())
                                                   return false;
                                               Qt::DropAction operation = Qt::IgnoreAction;
                                               dtResultDoc2DragOver(dtResultDoc2, files, operation);
                                               return operation == Qt::CopyAction;
                                           },
                                           [this](const QStringList& files) {
                                               if (dtResultDoc2->isEnabled())
                                                   dtResultDoc2DragDrop(dtResultDoc2, files);
                                           }),
                         "dtResultDoc2");
    dtResultDoc2->setMinimumHeight(110);
    column->addWidget(dtResultDoc2);
    if (DM) {
        const auto follow = [this](bool running) { dtResultDoc2->setEnabled(!running); };
        follow(DM->WorkbookImportRunning());
        connect(DM, &TDM::WorkbookImportRunningChanged, this, follow);
    }

    connect(btnAthleteQuery, &QPushButton::clicked, this, [this] { btnAthleteQueryClick(); });
    connect(btnSetBonage, &QPushButton::clicked, this, [this] { btnSetBonageClick(); });
    connect(btnFuncClose, &QPushButton::clicked, this, [this] { btnFuncCloseClick(); });
    new DoubleClickWatch(plFunction, [this] { plFunctionDblClick(); });
    new DoubleClickWatch(cmbGender, [this] { cmbGender->setCurrentIndex(-1); });
    new DoubleClickWatch(cmbEnrollType, [this] { cmbEnrollType->setCurrentIndex(-1); });
}

void TFrmTotal::btnAthleteQueryClick()
{
    const QString sport = filterTextOf(LayoutForm, "cmbSport");
    const QString unit = filterTextOf(LayoutForm, "cmbUnit");

    // 1. The title.
    QString title;
    if (chkAthleteNew->isChecked())
        title += QStringLiteral("首次注册");
    if (chkNoneBoneage->isChecked())
        title += QStringLiteral("无参赛年龄");
    const int gender = cmbGender->currentIndex();
    if (gender == 0 || gender == 1)
        title += cmbGender->currentText();
    title += QStringLiteral("运动员名单");
    const QString born = edtStartDate->dateText().trimmed();
    if (!born.isEmpty())
        title += QStringLiteral("【") + born + QStringLiteral("以前出生】");

    // 2. and 3. The kind and the limit.
    const int kind = std::max(0, cmbNationalEnrollType->currentIndex());
    const int limit = edtGameEventRank->text().trimmed().toInt();
    if (kind > 0) {
        if (sport.isEmpty()) {
            DialogService::ShowMessage(QStringLiteral("请选择项目查询！"));
            return;
        }
        if (edtGameEventRank->text().trimmed().isEmpty()) {
            DialogService::ShowMessage(QStringLiteral("请输入限定名次！"));
            return;
        }
        if (chkIsNonLocal->isChecked()) {
            title += QStringLiteral("【省外户籍+") + cmbNationalEnrollType->currentText() + QStringLiteral("】");
        } else {
            if (!born.isEmpty())
                title += QStringLiteral("或");
            title += QStringLiteral("【") + cmbNationalEnrollType->currentText() + QStringLiteral("】");
        }
    } else if (chkIsNonLocal->isChecked()) {
        title += QStringLiteral("【省外户籍】");
    }

    // 4.
    btnSetBonage->setVisible(chkNoneBoneage->isChecked() && kind == 0);

    // 5. and 6. The results part, from the games of the years before the computer's.
    QString results;
    if (kind >= 1 && kind <= 7) {
        const int year = LocalClock::Today().year();
        const CandidateKind& candidates = CandidateKinds[kind - 1];
        const int gameId = candidateGameOf(candidates, year);
        if (gameId >= 1 && limit >= 1)
            results = candidateResultsPart(candidates, gameId, limit, year, sport);
    }

    // 7. The condition. Without a results part its operand and connective go
    // too, so that no query leaves with a dangling "or" or "and".
    QString condition = cmbEnrollType->currentIndex() == 1 ? QStringLiteral(" and a.AthleteType=16")
                                                           : QStringLiteral(" and a.AthleteType in (11,12,13)");
    condition += QStringLiteral(" and a.Have_IDCard>0 and rtrim(a.IDCardNo)<>''");
    if (!unit.isEmpty())
        condition += QStringLiteral(" and a.fDBDW=") + TInterfaceFunc::QuotedSql(unit);
    if (!sport.isEmpty())
        condition += QStringLiteral(" and a.fCSXM=") + TInterfaceFunc::QuotedSql(sport);
    condition += chkAthleteNew->isChecked() ? QStringLiteral(" and a.ftype=0") : QStringLiteral(" and a.ftype in (0,1)");
    QString genderPart;
    if (gender == 0)
        genderPart = QStringLiteral(" and a.fxb='男'");
    else if (gender == 1)
        genderPart = QStringLiteral(" and a.fxb='女'");
    const QString birth = born.isEmpty() ? QString() : QStringLiteral("left(a.fcsly,7)<=") + TInterfaceFunc::QuotedSql(born);
    const QString boneAndReview = (chkNoneBoneage->isChecked() ? QStringLiteral(" and a.Have_BoneAge=0") : QString())
                                  + (chkApproveOK->isChecked() ? QStringLiteral(" and a.Status=4")
                                                               : QStringLiteral(" and a.Status>=2"));
    if (chkIsNonLocal->isChecked()) {
        condition += genderPart;
        if (!birth.isEmpty())
            condition += QStringLiteral(" and ") + birth;
        condition += boneAndReview;
        condition += results.isEmpty() ? QStringLiteral(" and a.fSFSWHJ<>0")
                                       : QStringLiteral(" and (a.fSFSWHJ<>0 or ") + results + QLatin1Char(')');
    } else {
        condition += boneAndReview;
        if (chkIsLocal->isChecked())
            condition += QStringLiteral(" and a.fSFSWHJ=0 and left(a.fsfz,1)<'8'");
        condition += genderPart;
        if (!birth.isEmpty() && !results.isEmpty())
            condition += QStringLiteral(" and (") + birth + QStringLiteral(" or ") + results + QLatin1Char(')');
        else if (!birth.isEmpty())
            condition += QStringLiteral(" and ") + birth;
        else if (!results.isEmpty())
            condition += QStringLiteral(" and ") + results;
    }

    // 8. Show. The batch may run only on a list the grid took.
    ProgressBar1->hide();
    lbCounts->setText(QString());
    lbCounts->show();
    QueryAthleteList(15, title, condition);
    btnFuncClose->hide();
    SettingListReady = ListTaken;
    if (ListTaken && frmTotalSheet->DataRowCount() > 0)
        lbCounts->setText(QStringLiteral("共%1行").arg(frmTotalSheet->DataRowCount()));
}

void TFrmTotal::btnFuncCloseClick()
{
    if (plFunction->isVisible())
        plFunction->hide();
}

void TFrmTotal::plFunctionDblClick()
{
    edtStartDate->clearDate();
    edtGameEventRank->clear();
    cmbGender->setCurrentIndex(-1);
    cmbNationalEnrollType->setCurrentIndex(-1);
}

void TFrmTotal::btnSetBonageClick()
{
    if (!SettingListReady)
        return;
    DM->RefreshFunctionPass();
    const JsonValue* rows = frmTotalSheet->DataArray();
    const int count = frmTotalSheet->DataRowCount();
    if (!rows || count <= 0)
        return;
    ProgressBar1->setRange(0, count);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    DM->NotifyWorkStart();
    int failed = 0;
    int skipped = 0;
    TPacedRepaint progress({lbCounts, ProgressBar1});
    const LoginRecord& login = DM->Login;
    for (int i = 0; i < count; ++i) {
        const QString athleteId = TDM::ArrayText(rows, i, QStringLiteral("fglid"));
        const QString idCardNo = TDM::ArrayText(rows, i, QStringLiteral("idcardno"));
        const QString year = IdCardBirthYear(idCardNo);
        if (athleteId.isEmpty() || year.isEmpty()) {
            ++skipped;
            continue;
        }
        JsonValue request = JsonValue::object();
        request.add("orgid", login.orgid);
        request.add("athleteid", athleteId);
        request.add("idcardno", idCardNo);
        request.add("functype", "1");
        request.add("flagvalue", year);
        request.add("remark", QStringLiteral("根据身份证【") + idCardNo + QStringLiteral("】设置"));
        request.add("functionpass", login.functionpass);
        request.add("userid", login.userid);
        request.add("mstaffid", login.staffid);
        request.add("functitle", "boneage");
        if (DM->CallOrg(QStringLiteral("Interface_Athlete_Flags_Function"), QString(), &request)) {
            lbCounts->setText(QStringLiteral("%1/%2").arg(i + 1).arg(count));
        } else {
            ++failed;
            lbCounts->setText(DM->CallErrorText());
        }
        ProgressBar1->setValue(i + 1);
        // No click re-enters the batch while it runs.
        progress.ProcessEvents();
    }
    DM->NotifyWorkEnd();
    lbCounts->setText(QStringLiteral("共%1行，失败%2行，跳过%3行").arg(count).arg(failed).arg(skipped));
    SettingListReady = false;
    btnFuncClose->show();
}

void TFrmTotal::dtResultDoc2DragOver(QObject* /*Sender*/, const QStringList& Files, Qt::DropAction& Operation)
{
    if (Files.isEmpty())
        return;
    const bool workbook = IsWorkbookPath(Files.first());
    Operation = workbook ? Qt::CopyAction : Qt::IgnoreAction;
    DropIsWorkbook = workbook ? 1 : 0;
}

void TFrmTotal::dtResultDoc2DragDrop(QObject* /*Sender*/, const QStringList& Files)
{
    if (Files.isEmpty() || !DM)
        return;
    if (Files.size() > 1 && DropIsWorkbook == 1) {
        DialogService::ShowMessage(QStringLiteral("只能拖入单一文件！"));
        return;
    }
    lbCounts->setText(QString());
    lbCounts->show();
    const QString orgId = DM->Login.orgid;
    for (const QString& path : Files) {
        if (IsWorkbookPath(path)) {
            switch (WorkbookImportChoice::Choose(path, WorkbookImportChoice::StatisticsPageRules())) {
            case WorkbookImport::CardNumbers: DM->ImportCardNumbers(path, orgId, lbCounts, QString()); break;
            case WorkbookImport::NationalRegistration: DM->ImportNationalRegistration(path, orgId, lbCounts); break;
            case WorkbookImport::BoneAge: DM->ImportBoneAge(path, orgId, lbCounts); break;
            case WorkbookImport::CultureResults: DM->ImportCultureResults(path, orgId, lbCounts); break;
            case WorkbookImport::FitnessResults: DM->ImportFitnessResults(path, orgId, lbCounts); break;
            case WorkbookImport::AthleteRegistration:  // not one of this page's rules
            case WorkbookImport::None: DialogService::ShowMessage(QStringLiteral("暂不支持该文件导入！")); break;
            }
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}
