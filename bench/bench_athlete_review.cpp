// The batch approval of ticked athletes: one request per athlete, the list's
// repainting suspended for the whole batch. Printed: the client's time per
// athlete for 500 and 2,000 ticked athletes, and the growth between them,
// which stays linear.
#include "BenchRig.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "UForm_Athlete.h"

#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

struct ReviewRig : BenchRig {
    std::unique_ptr<TFrmAthlete> page;

    ReviewRig()
    {
        DialogService::UseScript(true);
        server->answer(Role::Org, "Interface_Athlete_Enroll_Function", Reply::rows(JsonValue::array(), 8), "approveok");
        server->answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(JsonValue::array(), 8));
        dm->Login.userflag = 22;
        // Not shown: the offscreen platform repaints the whole window in every call's wait,
        // which would be measured instead of the batch.
        page = std::make_unique<TFrmAthlete>();
        page->resize(1400, 900);
        page->PageUserClass = 22;
        page->ListAthletes->setCheckMode(true);
    }

    void tick(int count)
    {
        TItemListView::Fill fill(page->ListAthletes);
        for (int i = 0; i < count; ++i) {
            JsonValue data = JsonValue::object();
            const std::string id = "A" + std::to_string(i);
            data.add("athleteid", JsonValue::string(id));
            data.add("name", JsonValue::string("运动员" + id));
            data.add("athletetype", "11");
            data.add("enrolltype", "1");
            data.add("statusint", "2");
            QListWidgetItem* item = page->ListAthletes->AddItem(QString::fromStdString("运动员" + id), QString(),
                                                                std::move(data));
            item->setCheckState(Qt::Checked);
        }
    }
};

void ApproveTickedAthletes(benchmark::State& state)
{
    ReviewRig rig;
    const int count = static_cast<int>(state.range(0));
    ClientTime client;
    for (auto _ : state) {
        state.PauseTiming();
        rig.tick(count);
        DialogService::PushAnswer(DialogService::Yes);
        state.ResumeTiming();
        client.start();
        rig.page->btnApproveOKClick(nullptr);
        client.stop();
    }
    client.report(state);
    state.counters["client_ms_per_athlete"] = state.counters["client_ms"] / count;
    state.counters["wall_ms_per_athlete"] = state.counters["wall_ms"] / count;
    state.SetLabel(std::to_string(rig.server->requests("Interface_Athlete_Enroll_Function").size()) + " requests");
}

}  // namespace

BENCHMARK(ApproveTickedAthletes)->Arg(500)->Arg(2000)->Iterations(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Four times the athletes, at most 4.4 times the client's time.
    return RunBenchmarks(argc, argv);
}
