// The athlete page's reports: the medical record prints.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FrmMain.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

// The layout of the tab that holds the widget, where the tab's own set-up put it.
QBoxLayout* medicalRowOf(QWidget* tab, QWidget* widget)
{
    // A tab without a layout gives null here. The loop is then skipped and the final cast of null
    // returns null, which the caller tests.
    QLayout* column = tab->layout();
    // Only layouts directly inside the tab's layout are searched. For an entry that holds a plain
    // widget, layout() is null, the cast gives null and the entry is passed over.
    for (int i = 0; column && i < column->count(); ++i)
        if (auto* row = qobject_cast<QBoxLayout*>(column->itemAt(i)->layout()); row && row->indexOf(widget) >= 0)
            return row;
    // Fallback when no inner row holds the widget: the tab's own layout, or null if that is not a
    // box layout. The widget need not be in it; indexOf() is then -1, and the caller's "+ 1" puts
    // the button at position 0.
    return qobject_cast<QBoxLayout*>(column);
}

}  // namespace

// Creates the print button and fills its menu. pmReport_Medical, tabMedical and btnToEntry9 must
// exist before this runs.
void TFrmAthlete::createMedicalReportControls()
{
    // The tab is the button's parent, so it owns the button even if no row is found to place it
    // in.
    btnReportMedical = new QPushButton(QStringLiteral("医疗档案打印"), tabMedical);
    btnReportMedical->setObjectName(QStringLiteral("btnReportMedical"));
    // Beside the tab's return button.
    if (QBoxLayout* row = medicalRowOf(tabMedical, btnToEntry9))
        row->insertWidget(row->indexOf(btnToEntry9) + 1, btnReportMedical);
    connect(btnReportMedical, &QPushButton::clicked, this, [this] { btnReportMedicalClick(btnReportMedical); });

    using Handler = void (TFrmAthlete::*)(QObject*);
    // One row per menu entry: the page member that receives the action, its object name and text,
    // the tag stored in the action, and the method it triggers.
    struct Item {
        QAction* TFrmAthlete::*member;
        const char* name;
        const char* text;
        int tag;
        Handler handler;
    };
    const Item items[] = {
        {&TFrmAthlete::mMedical_Cur, "mMedical_Cur", "打印当前显示的医疗记录", 195, &TFrmAthlete::mMedical_CurClick},
        {&TFrmAthlete::mMedical_Year, "mMedical_Year", "打印本年度所有医疗记录", 0, &TFrmAthlete::mMedical_YearClick},
        {&TFrmAthlete::mMedical_Year2, "mMedical_Year2", "打印2年内所有医疗记录", 0, &TFrmAthlete::mMedical_Year2Click},
        {&TFrmAthlete::mMedical_All, "mMedical_All", "打印历年所有医疗记录", 0, &TFrmAthlete::mMedical_AllClick},
    };
    // clear() deletes the actions the menu owns, so pointers kept from an earlier fill would
    // dangle. The loop below sets all four members anew.
    pmReport_Medical->clear();
    for (const Item& item : items) {
        QAction* a = pmReport_Medical->addAction(QString::fromUtf8(item.text));
        a->setObjectName(QString::fromLatin1(item.name));
        // mMedical_CurClick reads this tag back as its report type. The period entries carry 0,
        // which their handlers do not look at.
        a->setData(item.tag);
        this->*item.member = a;
        // The handler is copied because items is a local array: a reference captured by the lambda
        // would be dead by the time the user clicks.
        const Handler handler = item.handler;
        connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
    }
}

void TFrmAthlete::btnReportMedicalClick(QObject* /*Sender*/)
{
    // popup() returns at once. The offset is counted from the button's top left corner, so the
    // menu opens 40 pixels right of it and 20 below.
    pmReport_Medical->popup(btnReportMedical->mapToGlobal(QPoint(40, 20)));
}

void TFrmAthlete::mMedical_CurClick(QObject* Sender)
{
    // Both are needed: a record must be on display, and the id of the athlete it belongs to must
    // be known, since the two together make up the report's key.
    if (!MedicalRecordShown || MedicalAthleteId.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先在医疗记录列表中选择要打印的记录！"));
        return;
    }
    const auto* item = qobject_cast<QAction*>(Sender);
    // The report type comes from the action's tag. A sender that is not an action falls back to
    // 195, the same number the menu entry carries.
    const int reportType = item ? item->data().toInt() : 195;
    // Athlete id and record date travel as one argument with a bar between them.
    DM->ShowAthleteCoachReport(reportType, DM->Login.orgid, MedicalAthleteId + u'|' + MedicalRecordDate);
}

void TFrmAthlete::mMedical_YearClick(QObject* /*Sender*/)
{
    printMedicalPeriod(0);
}

void TFrmAthlete::mMedical_Year2Click(QObject* /*Sender*/)
{
    printMedicalPeriod(1);
}

void TFrmAthlete::mMedical_AllClick(QObject* /*Sender*/)
{
    printMedicalPeriod(-1);
}

// Prints the shown athlete's medical records from a starting year on: 0 means the registration
// year, 1 also the year before it, and a negative value all years. It first fetches the record
// dates, then sends one paper per date to the print window.
void TFrmAthlete::printMedicalPeriod(int yearsBack)
{
    if (!ReportAthleteShown())
        return;
    const LoginRecord& login = DM->Login;
    QString addon;
    // The year is only checked when it is used, so printing all years works even with no valid
    // registration year set.
    if (yearsBack >= 0) {
        // The year goes into the server's condition: a four-digit number only.
        static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
        if (!fourDigits.match(login.enrollyear).hasMatch()) {
            DialogService::ShowMessage(QStringLiteral("注册年度未正确设置！"));
            return;
        }
        // With the registration year 2024, yearsBack 0 gives >='2024' and 1 gives >='2023'. There
        // is no upper limit. Comparing as text is right here because both sides have four digits.
        const QString year = QString::number(login.enrollyear.toInt() - yearsBack);
        addon = QStringLiteral(" and left(trainingdate,4)>='") + year + QStringLiteral("' ");
    }
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("schoolid", PageSchoolId);
    request.add("athleteid", CurrentAthlete.athleteid);
    request.add("addon", addon);
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "medicallist");
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request);
    if (!reply)
        return;
    QString message;
    QStringList dates;
    // The dates are copied into a list of their own, so the steps below no longer depend on the
    // reply.
    for (int i = 0, n = DM->RowCountMsg(reply, message); i < n; ++i)
        dates << DM->ValueText(reply, i, QStringLiteral("trainingdate"));

    if (!FrmMainForm)
        return;
    FrmMainForm->MarkPluginHandleLoaded();
    // Each call only when the slot offers it; the set-up and the window come even without a record.
    const MedicalPrintEntries& print = FrmMainForm->MedicalEntries();
    const auto& window = DM->MainWindowRect;
    if (print.SetOrgServer)
        print.SetOrgServer(login.serverip, login.serverport);
    if (print.SetPosition)
        print.SetPosition(window.left, window.top, window.width, window.height);
    if (print.ShowForm)
        print.ShowForm();
    // The first paper is sent with 1 and the later ones with 0, so three dates give 1, 0, 0. If
    // the slot offers no MedicalPaper, the loop does not run at all.
    for (int i = 0; i < dates.size() && print.MedicalPaper; ++i)
        print.MedicalPaper(login.orgid, CurrentAthlete.athleteid, dates[i], i == 0 ? 1 : 0);
    // Without a record the window would go on showing the paper before.
    if (dates.isEmpty() && print.ShowForm) {
        // yearsBack is used directly as the index, so this array covers 0 and 1 only. A longer
        // period needs its own name here.
        static const char* const periods[] = {"本年度", "2年内"};
        const QString period = yearsBack >= 0 ? QString::fromUtf8(periods[yearsBack]) : QStringLiteral("历年");
        DM->InitReportPaper(QStringLiteral("运动员医疗档案"));
        DM->AddReportTextLine(CurrentAthlete.name + QStringLiteral("：") + period + QStringLiteral("没有医疗记录。"), 1,
                              1);
        DM->FinishReportPaper();
    }
}
