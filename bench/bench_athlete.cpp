// The athlete list with many athletes: QueryAthletes over 5,000 and 20,000
// listed athletes from the stand-in. The list is filled in one batch, so the
// client's time grows with the rows and no faster; the peak memory of the run
// is printed beside it.
#include "BenchRig.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "UForm_Athlete.h"

#include <sys/resource.h>

#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

JsonValue athletes(int count)
{
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        const std::string id = "A" + std::to_string(i);
        for (const auto& [key, value] :
             {std::pair<const char*, std::string>{"athleteid", id}, {"name", "运动员" + id}, {"status", "已通过"},
              {"idcard", "11010120100101" + std::to_string(1000 + i % 9000)}, {"unit", "单位" + std::to_string(i % 40)},
              {"sport", "项目" + std::to_string(i % 12)}, {"gender", i % 2 ? "男" : "女"}, {"birthyear", "2010"},
              {"coach", "教练"}, {"athletetype", "11"}, {"statusint1", "4"}, {"enrolltype", "1"}})
            row.add(key, JsonValue::string(value));
        rows.append(std::move(row));
    }
    return rows;
}

struct AthleteRig : BenchRig {
    std::unique_ptr<TFrmAthlete> page;

    explicit AthleteRig(int count)
    {
        DialogService::UseScript(true);
        server->answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(athletes(count), 8), "athletelist");
        server->answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(JsonValue::array(), 8), "athleteinfo");
        page = std::make_unique<TFrmAthlete>();
        page->resize(1400, 900);
        page->show();
        page->PageUserClass = 22;
        page->PageFunctionCode = 3;
        page->UnfilteredListAllowed = true;
        page->FirstListLoaded = true;
        page->plQueryGame->hide();
    }
};

void ListAthletes(benchmark::State& state)
{
    AthleteRig rig(static_cast<int>(state.range(0)));
    ClientTime client("ListAthletes");
    for (auto _ : state) {
        client.start();
        rig.page->QueryAthletes();
        client.stop();
    }
    client.report(state);
    state.SetLabel(std::to_string(rig.page->ListAthletes->count()) + " items");
}

}  // namespace

BENCHMARK(ListAthletes)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Four times the athletes, at most 4.4 times the client's time.
    const int rc = RunBenchmarks(argc, argv, 4.4);
    const auto& times = ClientTime::perArgument()["ListAthletes"];
    const auto small = times.find(5000);
    const auto large = times.find(20000);
    if (small != times.end() && large != times.end() && small->second > 0) {
        std::printf("client time at 20,000 / at 5,000 = %.2f (goal at most 4.4)\n", large->second / small->second);
        std::printf("client time at 20,000: %.1f ms (goal at most 250)\n", large->second);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("Peak memory of the run: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return rc;
}
