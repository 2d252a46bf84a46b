// The staff list with many records: RunStaffQuery over 5,000, 10,000 and
// 20,000 listed staff from the stand-in, up to the first record shown, and
// one keystroke in the list's search field over 10,000 and 20,000 items: the
// filter pass alone, and with its repaint, each beside Qt's own QListWidget
// hiding the same rows the same way. The list is filled in one batch; the
// search grows at most as Qt's own does, and a little; the peak memory is
// printed beside.
// Beside them: the listed-ids report over 10,000 and 20,000 listed records
// (the condition's size printed), and the import of 1,000 and 2,000 pasted
// rows (rows per second printed), each goal the same 2.2 times.
#include "BenchRig.h"
#include "PaintCounter.h"
#include "ComboEdit.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "LibraryLoader.h"
#include "UForm_Staff.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <sys/resource.h>

#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

JsonValue staff(int count)
{
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        const std::string id = "S" + std::to_string(i);
        for (const auto& [key, value] :
             {std::pair<const char*, std::string>{"staffid", id}, {"name", "教练" + id}, {"stafftype", "23"},
              {"unit", "单位" + std::to_string(i % 40)}, {"sport", "项目" + std::to_string(i % 12)},
              {"idcard", "11010119800101" + std::to_string(1000 + i % 9000)}, {"statusint", "4"},
              {"status", "正常用户"}, {"enrollstatus", "审核通过"}, {"schoolname", ""}, {"birthday", "1980-01-01"}})
            row.add(key, JsonValue::string(value));
        rows.append(std::move(row));
    }
    return rows;
}

struct StaffRig : BenchRig {
    std::unique_ptr<TFrmStaff> page;

    explicit StaffRig(int count)
    {
        DialogService::UseScript(true);
        dm->Login.userflag = 22;
        dm->Login.userpower = 9;
        dm->Login.staffid = QStringLiteral("S0");
        server->answer(Role::Org, "Interface_Staff_Function", Reply::rows(staff(count), 8), "stafflist");
        server->answer(Role::Org, "Interface_Staff_Function",
                       Reply::rows(*JsonValue::parse(std::string_view(R"([{"staffid":"S0","name":"教练S0","stafftype":"23"}])")), 8));
        page = std::make_unique<TFrmStaff>();
        page->resize(1400, 900);
        page->show();
        page->SetStaffContextAt(22, QStringLiteral("S0"), 23, 1, QStringLiteral(" 1=1 "), false, false, -1);
        page->OpenStaffPage();
    }
};

void ListStaff(benchmark::State& state)
{
    StaffRig rig(static_cast<int>(state.range(0)));
    ClientTime client;
    for (auto _ : state) {
        client.start();
        rig.page->RunStaffQuery();
        client.stop();
    }
    client.report(state);
    state.SetLabel(std::to_string(rig.page->ListAthletes->count()) + " items, shown " +
                   rig.page->ShownStaffId.toStdString());
}

// One key typed, or taken back, in turn: each is one filter pass; with
// repaint, the repaint that follows it counts as the user waits for it too.
template <typename Typed>
void typeKeystrokes(benchmark::State& state, QLineEdit* search, QWidget* viewport, const Typed& shown, bool repaint)
{
    QCoreApplication::processEvents();
    PaintCounter counter(viewport);
    ClientTime client;
    bool typed = false;
    int shownWhenTyped = -1;
    for (auto _ : state) {
        client.start();
        QTest::keyClick(search, typed ? Qt::Key_Backspace : Qt::Key('7'));
        if (repaint)
            QCoreApplication::processEvents();
        client.stop();
        typed = !typed;
        if (shownWhenTyped < 0)
            shownWhenTyped = shown();
    }
    viewport->removeEventFilter(&counter);
    client.report(state);
    state.counters["repaints"] = static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
    state.SetLabel(std::to_string(shownWhenTyped) + " shown with the key typed");
}

void staffKeystrokes(benchmark::State& state, bool repaint)
{
    StaffRig rig(static_cast<int>(state.range(0)));
    rig.page->RunStaffQuery();
    TItemListView* list = rig.page->ListAthletes;
    typeKeystrokes(state, list->searchEdit(), list->viewport(), [list] { return list->shownCount(); }, repaint);
}

// The filter pass alone, as measured before the repaint was counted.
void SearchKeystroke(benchmark::State& state)
{
    staffKeystrokes(state, false);
}

// The filter pass and its repaint, what the user waits for.
void SearchKeystrokeShown(benchmark::State& state)
{
    staffKeystrokes(state, true);
}

// Qt's own list widget hiding the same rows by their text, in the same
// window size, as the peer of the staff list's search: with the repaint
// that follows, or the filter pass alone.
void qtListKeystrokes(benchmark::State& state, bool repaint)
{
    const int count = static_cast<int>(state.range(0));
    QWidget window;
    window.resize(1400, 900);
    auto* search = new QLineEdit(&window);
    auto* list = new QListWidget(&window);
    list->setGeometry(0, 30, 400, 860);
    for (int i = 0; i < count; ++i)
        list->addItem(QStringLiteral("教练S%1").arg(i));
    QObject::connect(search, &QLineEdit::textChanged, list, [list](const QString& text) {
        const QString filter = text.trimmed();
        for (int i = 0; i < list->count(); ++i)
            list->setRowHidden(i, !filter.isEmpty() && !list->item(i)->text().contains(filter, Qt::CaseInsensitive));
    });
    window.show();
    typeKeystrokes(state, search, list->viewport(), [list] {
        int shown = 0;
        for (int i = 0; i < list->count(); ++i)
            shown += list->isRowHidden(i) ? 0 : 1;
        return shown;
    }, repaint);
}

void QtListKeystroke(benchmark::State& state)
{
    qtListKeystrokes(state, true);
}

void QtListFilter(benchmark::State& state)
{
    qtListKeystrokes(state, false);
}

// The listed-ids report: the condition over every listed record and the one
// report call, the recording report library bound (built beside the tests).
void ListedIdsReport(benchmark::State& state)
{
    LibraryLoader::UseFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../testlibs/bindings"));
    StaffRig rig(1);
    const int count = static_cast<int>(state.range(0));
    rig.page->ListAthletes->clear();
    for (int i = 0; i < count; ++i) {
        JsonValue data = JsonValue::object();
        data.add("staffid", QStringLiteral("S%1'").arg(i));
        rig.page->ListAthletes->AddItem(QStringLiteral("教练%1").arg(i), QString(), std::move(data));
    }
    QAction* item = rig.page->pmReport_Coach->findChild<QAction*>(QStringLiteral("mCoachList"));
    rig.page->mCoachListClick(item);  // binds the library outside the timing
    ClientTime client;
    for (auto _ : state) {
        client.start();
        rig.page->mCoachListClick(item);
        client.stop();
    }
    client.report(state);
    state.SetLabel("condition " + std::to_string(rig.page->ListedStaffIdCondition().size()) + " characters, library "
                   + (rig.dm->ReportModuleBound() ? "bound" : "missing"));
    rig.dm->CloseReportModule();
    LibraryLoader::UseFolder(QString());
}

// The pasted-row import: one registration request a row to the stand-in.
void PastedRowImport(benchmark::State& state)
{
    StaffRig rig(1);
    rig.server->answer(Role::Org, "Interface_Coach_Function",
                       Reply::rows(*JsonValue::parse(std::string_view(R"([{"staffid":"S9"}])")), 8));
    const int count = static_cast<int>(state.range(0));
    TFrmStaff& page = *rig.page;
    page.SetStaffContextAt(22, QStringLiteral("S0"), 23, 3, QString(), true, false, -1);
    page.OpenStaffPage();
    page.plFunc_AthleteDblClick();
    for (const char* name : {"chkInfoName", "chkInfoIDCard", "chkMobile", "chkSport", "chkAddress"})
        page.tbStaffImport->findChild<QCheckBox*>(QString::fromLatin1(name))->click();
    QString text = page.edtAthleteInfo->toPlainText().section(QLatin1Char('\n'), 0, 0);
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("\n教练%1\t1101012000%2\t139%3\t田径\t东湖路 %1号").arg(i).arg(100000 + i).arg(10000000 + i);
    page.edtAthleteInfo->setPlainText(text);
    ClientTime client;
    double seconds = 0;
    for (auto _ : state) {
        DialogService::PushAnswer(DialogService::Yes);
        const auto start = std::chrono::steady_clock::now();
        client.start();
        page.btnStaffImportClick();
        client.stop();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    client.report(state);
    char label[64];
    std::snprintf(label, sizeof label, "%.0f rows per second", seconds > 0 ? count * state.iterations() / seconds : 0.0);
    state.SetLabel(label);
}

}  // namespace

BENCHMARK(ListedIdsReport)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(PastedRowImport)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
// The list as the keystroke below: the least of five repetitions of each
// size counts, the sizes taking turns.
BENCHMARK(ListStaff)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)->ComputeStatistics("min", FastestOf);
// A keystroke takes a few milliseconds: the least of five repetitions of
// each size counts, the sizes and both lists taking turns, so that a slow
// spell of a shared machine falls on each alike.
BENCHMARK(SearchKeystroke)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)->ComputeStatistics("min", FastestOf);
BENCHMARK(SearchKeystrokeShown)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)->ComputeStatistics("min", FastestOf);
BENCHMARK(QtListFilter)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)->ComputeStatistics("min", FastestOf);
BENCHMARK(QtListKeystroke)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)->ComputeStatistics("min", FastestOf);

namespace {

// What is left of a search's growth once Qt's own is taken out.
void printGrowthAgainstQt(const char* what, const char* oursName, const char* qtName)
{
    const auto& figures = ClientTime::perArgument();
    const auto ours = figures.find(oursName);
    const auto qt = figures.find(qtName);
    if (ours == figures.end() || qt == figures.end())
        return;
    const auto growth = [](const std::map<long long, double>& ms) {
        const auto small = ms.find(10000);
        const auto large = ms.find(20000);
        return small != ms.end() && large != ms.end() && small->second > 0 ? large->second / small->second : 0.0;
    };
    const double ourGrowth = growth(ours->second);
    const double qtGrowth = growth(qt->second);
    if (ourGrowth <= 0 || qtGrowth <= 0)
        return;
    constexpr double kGoal = 1.15;
    std::printf("%s growth, staff list %.2f / Qt's QListWidget %.2f = %.2f (goal at most %.2f): %s\n", what,
                ourGrowth, qtGrowth, ourGrowth / qtGrowth, kGoal, GoalMet(ourGrowth / qtGrowth, kGoal));
}

}  // namespace

int main(int argc, char** argv)
{
    // Twice the staff, at most 2.2 times the client's time; the keystroke,
    // its filter pass alone and with its repaint, against Qt's own growth.
    ClientTime::goalPrintedApart() = {"SearchKeystroke", "SearchKeystrokeShown", "QtListFilter", "QtListKeystroke"};
    const int rc = RunBenchmarks(argc, argv, {kTakeTurns});
    printGrowthAgainstQt("filter pass", "SearchKeystroke", "QtListFilter");
    printGrowthAgainstQt("keystroke", "SearchKeystrokeShown", "QtListKeystroke");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("Peak memory of the run (20,000 listed at most): %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return rc;
}
