// Building the competition-rule tree of a large game from the stand-in
// server: the fill time for about 5,000 to 20,000 items. The client's own
// time (its thread's CPU time) should grow linearly: at 20,000 at most 2.2
// times the time at 10,000.
#include "BenchRig.h"

#include <QTreeWidget>

#include <string>

namespace {

constexpr int kSports = 10;
constexpr int kGroupsPerSport = 10;

// Shorthand for the string values below. The counts of groups and events go in as JSON numbers
// instead, while sportcounts is text.
JsonValue text(const std::string& value)
{
    return JsonValue::string(value);
}

// One game row whose nested sports, groups and events make about the given
// number of tree items.
JsonValue ruleRows(int items, int& made)
{
    // The game, the sports and the groups are taken off first and the rest is shared among the 100
    // groups, rounded down. For 5000 that is 4889 / 100 = 48 events per group. At least one event
    // stays, so a very small request still makes 211 items.
    const int eventsPerGroup = std::max(1, (items - 1 - kSports - kSports * kGroupsPerSport) / (kSports * kGroupsPerSport));
    // Each group counts as itself plus its events, so 48 events give 1 + 10 + 100 * 49 = 4911
    // items. The caller needs this real number, since it falls short of the requested one.
    made = 1 + kSports + kSports * kGroupsPerSport * (1 + eventsPerGroup);
    JsonValue game = JsonValue::object();
    game.add("orgid", text("ORG1"));
    game.add("gameid", text("7"));
    game.add("gametype", text("1"));
    game.add("gamename", text("全市运动会"));
    game.add("sportcounts", text(std::to_string(kSports)));
    JsonValue sports = JsonValue::array();
    for (int s = 0; s < kSports; ++s) {
        JsonValue sport = JsonValue::object();
        sport.add("sportid", text(std::to_string(100 + s)));
        sport.add("sportname", text("项目" + std::to_string(s)));
        sport.add("sportenroll", text("项目" + std::to_string(s)));
        sport.add("entrystartdate", text("2024-05-01"));
        sport.add("entryenddate", text("2024-05-20"));
        sport.add("groupcounts", JsonValue::number(static_cast<long long>(kGroupsPerSport)));
        JsonValue groups = JsonValue::array();
        for (int g = 0; g < kGroupsPerSport; ++g) {
            JsonValue group = JsonValue::object();
            group.add("groupid", text(std::to_string(g)));
            group.add("groupname", text("甲组" + std::to_string(g)));
            group.add("gender", text(g % 2 ? "M" : "F"));
            group.add("startbirthyear", text("2008"));
            group.add("endbirthyear", text("2009"));
            // Must equal the length of the events array built below, as groupcounts must for the
            // groups.
            group.add("eventcounts", JsonValue::number(static_cast<long long>(eventsPerGroup)));
            JsonValue events = JsonValue::array();
            for (int e = 0; e < eventsPerGroup; ++e) {
                JsonValue event = JsonValue::object();
                // Event ids start again at 0 in each group, and group ids in each sport, so an
                // event is identified only together with its sport and group.
                event.add("eventid", text(std::to_string(e)));
                event.add("eventname", text("100米跑" + std::to_string(e)));
                event.add("eventtypeno", text("1"));
                event.add("scoretypeno", text("1"));
                event.add("eventclassno", text("1"));
                event.add("groupname", text("甲组" + std::to_string(g)));
                event.add("gender", text(g % 2 ? "M" : "F"));
                events.append(std::move(event));
            }
            group.add("events", std::move(events));
            groups.append(std::move(group));
        }
        sport.add("groups", std::move(groups));
        sports.append(std::move(sport));
    }
    game.add("sports", std::move(sports));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(game));
    return rows;
}

void FillGameRuleTree(benchmark::State& state)
{
    int made = 0;
    BenchRig rig;
    // The rows are built once, before the timed loop, and this call also sets made, which is 0
    // until then.
    rig.server->answer(devserver::Role::Org, "Interface_Game_Para_Function",
                       devserver::Reply::rows(ruleRows(static_cast<int>(state.range(0)), made), 8), "rulelist");
    // One tree and one level serve all iterations, so a later fill starts from what the one before
    // left in them. The tree is never shown.
    QTreeWidget tree;
    int level = 0;
    ClientTime client;
    for (auto _ : state) {
        client.start();
        benchmark::DoNotOptimize(rig.dm->FillGameRuleTree(&tree, QStringLiteral("ORG1"), 7, level));
        client.stop();
    }
    client.report(state);
    // The fit runs over the items really made (4911, 9911 and 19911), not over the round
    // arguments.
    state.SetComplexityN(made);
    state.SetLabel(std::to_string(made) + " tree items; wall time includes the stand-in");
}

}  // namespace

// Without an argument, Complexity() lets the library choose the curve that fits the three sizes
// best.
BENCHMARK(FillGameRuleTree)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
