// The entry page's athlete list of one game sport from the stand-in: the fill
// time for 2,500 to 10,000 athletes, filled in one batch. The client's own
// time should grow linearly: at 10,000 at most 2.2 times the time at 5,000.
#include "BenchRig.h"

#include "DialogService.h"
#include "ItemListView.h"
#include "UForm_Entry.h"

#include <string>

namespace {

JsonValue athleteRows(int count)
{
    JsonValue rows = JsonValue::array();
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        const auto add = [&](const char* key, const std::string& value) { row.add(key, JsonValue::string(value)); };
        add("athleteid", "A" + std::to_string(100000 + i));
        add("name", "运动员" + std::to_string(i));
        add("athletetype", "11");
        add("unit", "代表队" + std::to_string(i % 40));
        add("sport", "田径");
        add("idcard", i % 3 ? "" : "11010120080101" + std::to_string(1000 + i % 9000));
        add("birthyear", "2008");
        add("gender", i % 2 ? "男" : "女");
        add("coach", "");
        add("statusint", "4");
        add("groupid", "G1");
        add("groupname", i % 2 ? "甲组" : "");
        add("delegationid", "D" + std::to_string(i % 40));
        rows.append(std::move(row));
    }
    return rows;
}

void FillAthleteList(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BenchRig rig;
    DialogService::UseScript(true);
    rig.server->answer(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::rows(athleteRows(count), 8),
                       "athletelist");
    TFrmEntry page;
    page.EntryMode = 1;
    page.CurGameId = 7;
    page.CurSportName = QStringLiteral("田径");
    ClientTime client("FillAthleteList");
    for (auto _ : state) {
        client.start();
        page.LoadAthleteList(7, QStringLiteral("TJ"));
        client.stop();
        benchmark::DoNotOptimize(page.ListAthletes->count());
    }
    client.report(state);
    DialogService::UseScript(false);
    state.SetComplexityN(count);
    state.SetLabel(std::to_string(count) + " athletes; wall time includes the stand-in");
}

}  // namespace

BENCHMARK(FillAthleteList)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
