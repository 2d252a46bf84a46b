// The rule tab with a large game: choosing a game whose rule tree holds 5,000
// or 20,000 items, then clicking the game, one sport, one age-group and one
// event item. A choice rebuilds the tree and grows with it; a click must not
// walk the tree: its time at 20,000 items should stay near its time at 5,000.
// A click's wall time is mostly the stand-in's round trip, so the figure is
// the client's own time, as the choice's is.
#include "BenchGoal.h"
#include "BenchRig.h"
#include "ParaRuleGame.h"
#include "DialogService.h"
#include "UForm_Para.h"

#include <QComboBox>
#include <QTreeWidget>

#include <ctime>
#include <iterator>
#include <map>
#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

struct ParaRig : BenchRig {
    std::unique_ptr<TFrmPara> page;

    explicit ParaRig(int items)
    {
        DialogService::UseScript(true);
        server->answer(Role::Org, "Interface_Game_Para_Function", Reply::rows(largeGame(items), 8), "rulelist");
        JsonValue record = JsonValue::array();
        JsonValue row = JsonValue::object();
        row.add("GameID", JsonValue::string("7"));
        row.add("GameName", JsonValue::string("全市运动会"));
        record.append(std::move(row));
        server->answer(Role::Org, "Interface_Game_Para_Function", Reply::rows(std::move(record), 8), "gameinfo");
        page = std::make_unique<TFrmPara>();
        page->cmbGames->addItem(QStringLiteral("全市运动会"));
        page->GameIDList << QStringLiteral("7");
        page->cmbGames->setCurrentIndex(0);
    }
};

// The calling thread's CPU time: the client's share, apart from the stand-in's threads.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::map<long long, double>& clickMs()
{
    static std::map<long long, double> figures;
    return figures;
}

void ChooseGame(benchmark::State& state)
{
    ParaRig rig(static_cast<int>(state.range(0)));
    ClientTime client;
    for (auto _ : state) {
        client.start();
        rig.page->cmbGamesClosePopup();
        client.stop();
    }
    client.report(state);
    state.SetLabel(std::to_string(rig.page->treeGameInfo->topLevelItem(0)->childCount()) + " sports");
}

void ClickLevels(benchmark::State& state)
{
    ParaRig rig(static_cast<int>(state.range(0)));
    rig.page->cmbGamesClosePopup();
    QTreeWidgetItem* game = rig.page->treeGameInfo->topLevelItem(0);
    QTreeWidgetItem* sport = game->child(5);
    QTreeWidgetItem* group = sport->child(5);
    QTreeWidgetItem* event = group->child(group->childCount() / 2);
    QTreeWidgetItem* const clicked[] = {game, sport, group, event};
    const double clicks = static_cast<double>(std::size(clicked));
    double ms = 0, client = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu = threadCpuMs();
        for (QTreeWidgetItem* item : clicked) {
            rig.page->treeGameInfo->setCurrentItem(item);
            rig.page->treeGameInfoClick();
        }
        client += threadCpuMs() - cpu;
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_per_click"] = ms / n / clicks;
    const double perClick = client / n / clicks;
    state.counters["client_ms_per_click"] = perClick;
    auto& kept = clickMs()[state.range(0)];
    kept = kept > 0 ? std::min(kept, perClick) : perClick;
}

}  // namespace

BENCHMARK(ChooseGame)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(ClickLevels)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // A choice rebuilds the tree: four times the items, at most 4.4 times the client's time.
    const int rc = RunBenchmarks(argc, argv);
    const auto& clicks = clickMs();
    if (clicks.size() == 2) {
        const double small = clicks.begin()->second;
        const double large = std::prev(clicks.end())->second;
        const double ratio = small > 0 ? large / small : 0;
        std::printf("Click (client time): %.2f ms per click at 20000 items, %.2f ms at 5000: %.2f x "
                    "(goal at most 1.5 x): %s\n",
                    large, small, ratio, GoalMet(ratio, 1.5));
    }
    return rc;
}
