// The batch review of ticked enrolment business requests: one request per
// athlete, the list's repainting suspended for the whole batch. The same walk
// runs again with the list repainting as it goes, in the same run, on a shown
// page. Printed: the time per request of both, and their ratio; goal: the
// suspended walk takes at most the repainting one's time. Beside it the same
// on a page never shown, as measured before: there nothing repaints.
#include "BenchRig.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "UForm_Athlete.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

constexpr int kTicked = 2000;
// Unmeasured first: a process's first batches pay for its heap and first paints.
constexpr int kWarmUp = 200;

struct RequestRig : BenchRig {
    std::unique_ptr<TFrmAthlete> page;

    explicit RequestRig(bool shown)
    {
        DialogService::UseScript(true);
        server->answer(Role::Org, "Interface_Athlete_Request_Function", Reply::rows(JsonValue::array(), 8));
        server->answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(JsonValue::array(), 8));
        dm->Login.userflag = 22;
        dm->Login.userpower = 9;
        page = std::make_unique<TFrmAthlete>();
        page->resize(900, 600);
        page->ListAthletes->setCheckMode(true);
        if (shown)
            page->show();
    }

    void tick(int count)
    {
        TItemListView::Fill fill(page->ListAthletes);
        for (int i = 0; i < count; ++i) {
            JsonValue data = JsonValue::object();
            const std::string id = "A" + std::to_string(i);
            data.add("athleteid", JsonValue::string(id));
            data.add("name", JsonValue::string("运动员" + id));
            QListWidgetItem* item = page->ListAthletes->AddItem(QString::fromStdString("运动员" + id),
                                                                QStringLiteral("转项申请 待审核"), std::move(data));
            item->setCheckState(Qt::Checked);
        }
    }
};

// The requests ticked for a batch; QV_BENCH_TICKED gives another count, for a quick look.
int tickedCount()
{
    const char* asked = std::getenv("QV_BENCH_TICKED");
    return asked ? std::atoi(asked) : kTicked;
}

// Wall milliseconds per request by whether the page was shown and whether
// the list's repainting was suspended.
std::map<std::pair<bool, bool>, double>& perRequest()
{
    static std::map<std::pair<bool, bool>, double> figures;
    return figures;
}

void ReviewTickedRequests(benchmark::State& state)
{
    const bool suspended = state.range(0) != 0;
    const bool shown = state.range(1) != 0;
    RequestRig rig(shown);
    rig.page->SuspendListRepaint = suspended;
    const int ticked = tickedCount();
    rig.tick(kWarmUp);
    DialogService::PushAnswer(DialogService::Yes);
    rig.page->btnApproveOK2Click(nullptr);
    ClientTime client;
    double wallMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rig.tick(ticked);
        DialogService::PushAnswer(DialogService::Yes);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        client.start();
        rig.page->btnApproveOK2Click(nullptr);
        client.stop();
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    client.report(state);
    const double ms = wallMs / static_cast<double>(state.iterations()) / ticked;
    state.counters["wall_ms_per_request"] = ms;
    state.counters["client_ms_per_request"] = state.counters["client_ms"] / ticked;
    auto& kept = perRequest();
    const std::pair<bool, bool> key{shown, suspended};
    if (!kept.count(key) || ms < kept[key])
        kept[key] = ms;
    state.SetLabel(std::to_string(rig.server->requests("Interface_Athlete_Request_Function").size() - kWarmUp)
                   + " requests");
}

}  // namespace

// First 1: repainting suspended for the batch (the page's way), 0: the list
// repaints as it goes; second 1: the page shown, 0: never shown. Each after
// an unmeasured batch in its own rig; five repetitions of each, all taking
// turns, the least counting.
BENCHMARK(ReviewTickedRequests)->ArgsProduct({{1, 0}, {1, 0}})->Iterations(1)->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    const int result = RunBenchmarks(argc, argv, {kTakeTurns});
    const auto& kept = perRequest();
    const int ticked = tickedCount();
    for (const bool shown : {true, false}) {
        if (!kept.count({shown, true}) || !kept.count({shown, false}))
            continue;
        const double suspended = kept.at({shown, true}), repainting = kept.at({shown, false});
        const double ratio = repainting > 0 ? suspended / repainting : 0;
        std::printf("Batch review of %d ticked requests%s: %.3f ms per request with the list's repainting "
                    "suspended, %.3f ms with it repainting: %.2f x the time when repainting",
                    ticked, shown ? "" : " on a page never shown, as measured before", suspended, repainting, ratio);
        // A page never shown repaints nothing either way: no goal there.
        if (shown)
            std::printf(" (goal at most 1.00 x): %s", GoalMet(ratio, 1.0));
        std::printf("\n");
    }
    std::fflush(stdout);
    return result;
}
