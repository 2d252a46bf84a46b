// The group panel's batch creation: event lines added to one age group
// through edtEvents, one request per line, then the rebuild and re-selection
// of the rule tree. A line must cost the same at 1,000 lines as at 100; the
// rebuild grows with the tree, four times the items at most 4.4 times the time.
#include "BenchGoal.h"
#include "BenchRig.h"
#include "DialogService.h"
#include "ParaRuleGame.h"
#include "UForm_Para.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <ctime>
#include <map>
#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

struct EventsRig : BenchRig {
    std::unique_ptr<TFrmPara> page;

    explicit EventsRig(int items)
    {
        DialogService::UseScript(true);
        server->answer(Role::Org, "Interface_Game_Para_Function", Reply::rows(largeGame(items), 8), "rulelist");
        for (const char* title : {"gameinfo", "groupinfo"}) {
            JsonValue rows = JsonValue::array();
            JsonValue row = JsonValue::object();
            row.add("GameID", JsonValue::string("7"));
            rows.append(std::move(row));
            server->answer(Role::Org, "Interface_Game_Para_Function", Reply::rows(std::move(rows), 8), title);
        }
        server->answer(Role::Org, "Interface_Game_Para_Function", Reply(), "newevent");
        page = std::make_unique<TFrmPara>();
        page->cmbGames->addItem(QStringLiteral("全市运动会"));
        page->GameIDList << QStringLiteral("7");
        page->cmbGames->setCurrentIndex(0);
        page->cmbGamesClosePopup();
        QTreeWidgetItem* group = page->treeGameInfo->topLevelItem(0)->child(5)->child(5);
        page->treeGameInfo->setCurrentItem(group);
        page->treeGameInfoClick();
    }

    // No lines is one blank line: nothing is sent, the tree is rebuilt all the same.
    void lines(int count)
    {
        QStringList text;
        for (int i = 0; i < count; ++i)
            text << QStringLiteral("小项%1，限报2人").arg(i);
        page->edtEvents->setPlainText(count > 0 ? text.join(QLatin1Char('\n')) : QStringLiteral(" "));
    }
};

std::map<long long, double>& lineMs()
{
    static std::map<long long, double> figures;
    return figures;
}

std::map<long long, double>& rebuildMs()
{
    static std::map<long long, double> figures;
    return figures;
}

void keepLeast(std::map<long long, double>& figures, long long key, double value)
{
    auto& kept = figures[key];
    kept = kept > 0 ? std::min(kept, value) : value;
}

// The calling thread's CPU time: the client's share of a call, apart from
// the stand-in's work on its own threads and the machine's other load.
double clientMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The import of the lines into a group of a 2,000-item tree, the rebuild at
// its end included; no lines is the import's own cost, the rebuild and all.
void ImportLines(benchmark::State& state)
{
    // A small tree keeps the rebuild's noise small beside the lines; the
    // rebuild's growth with the tree is measured on its own below.
    EventsRig rig(2000);
    const int count = static_cast<int>(state.range(0));
    rig.lines(count);
    double ms = 0, client = 0;
    for (auto _ : state) {
        DialogService::PushAnswer(DialogService::Yes);
        const auto start = std::chrono::steady_clock::now();
        const double cpu = clientMs();
        rig.page->btnEventImportClick();
        client += clientMs() - cpu;
        ms += msSince(start);
    }
    const double n = static_cast<double>(state.iterations());
    // The mean of the runs: a least run picks the luckiest of each size, and
    // the difference of two such extremes is mostly luck.
    keepLeast(lineMs(), count, client / n);
    const double lines = std::max(count, 1);
    state.counters["wall_ms_per_line"] = ms / n / lines;
    state.counters["client_ms_per_line"] = client / n / lines;
}

// One new event: one request, then the rebuild and re-selection of the tree.
void RebuildAfterNewEvent(benchmark::State& state)
{
    EventsRig rig(static_cast<int>(state.range(0)));
    rig.page->edtNewEventName->setText(QStringLiteral("跳高"));
    double ms = 0, client = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu = clientMs();
        rig.page->btnEventNewClick();
        client += clientMs() - cpu;
        ms += msSince(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["wall_ms"] = ms / n;
    state.counters["client_ms"] = client / n;
    keepLeast(rebuildMs(), state.range(0), client / n);
}

}  // namespace

BENCHMARK(ImportLines)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(ImportLines)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RebuildAfterNewEvent)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    const int rc = RunBenchmarks(argc, argv);
    const auto& lines = lineMs();
    const auto& rebuilds = rebuildMs();
    if (lines.size() == 3 && rebuilds.size() == 2) {
        // The run of 1,000 lines less the run of 100 is 900 lines without the
        // rebuild; the run of 100 less the run without lines is 100 lines.
        const double none = lines.at(0);
        const double small = lines.at(100);
        const double large = lines.at(1000);
        const double rebuild20k = std::prev(rebuilds.end())->second;
        const double rebuild5k = rebuilds.begin()->second;
        const double perLine = (large - small) / 900;
        const double perFirstLine = (small - none) / 100;
        // A first-100 figure lost in the noise gives no ratio: never "met".
        const double lineRatio = perFirstLine > 0 ? perLine / perFirstLine : 1e9;
        const double rebuildRatio = rebuild5k > 0 ? rebuild20k / rebuild5k : 0;
        std::printf("Lines (client time): %.2f ms per line over lines 101 to 1000, %.2f ms over the first 100: %.2f x "
                    "(goal at most 1.3 x): %s\n",
                    perLine, perFirstLine, lineRatio, GoalMet(lineRatio, 1.3));
        std::printf("Rebuild (client time): %.1f ms at 20000 items, %.1f ms at 5000: %.2f x (goal at most 4.4 x): %s\n", rebuild20k,
                    rebuild5k, rebuildRatio, GoalMet(rebuildRatio, 4.4));
    }
    return rc;
}
