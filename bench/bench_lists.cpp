// Building the schedule tree of a large game from the stand-in server: the
// fill time for 1,250 to 5,000 schedule items. The client's own time (its
// thread's CPU time) should grow linearly: at 5,000 at most 2.2 times the
// time at 2,500.
#include "BenchRig.h"

#include <QTreeWidget>

#include <string>

namespace {

constexpr int kSports = 10;
constexpr int kDaysPerSport = 10;

// Rows sorted as the query sorts them: sport, day, start time.
JsonValue scheduleRows(int items)
{
    JsonValue rows = JsonValue::array();
    rows.reserve(static_cast<std::size_t>(items));
    // At least 1, because fewer than 100 items would give 0 and the divisions below would divide
    // by zero.
    const int perDay = std::max(1, items / (kSports * kDaysPerSport));
    for (int i = 0; i < items; ++i) {
        // At 5,000 items a day has 50 rows and a sport 500, so row 1,234 falls in sport 2, and in
        // day 4 of it (1,234 / 50 = 24, 24 % 10 = 4).
        const int sport = i / (perDay * kDaysPerSport) % kSports;
        const int day = i / perDay % kDaysPerSport;
        JsonValue row = JsonValue::object();
        // Numbers and flags are also sent as JSON strings, so the client's conversion of them is
        // part of the measured work.
        const auto add = [&](const char* key, const std::string& value) { row.add(key, JsonValue::string(value)); };
        add("orgid", "ORG1");
        add("gameid", "7");
        add("sportid", std::to_string(100 + sport));
        add("sportname", "项目" + std::to_string(sport));
        add("eventid", std::to_string(i % 40));
        add("eventname", "100米跑" + std::to_string(i % 40));
        add("arrange_no", std::to_string(i));
        add("gamedate", "2024-05-" + std::to_string(10 + day));
        add("starttime", std::to_string(8 + i % 10) + ":00");
        add("groupid", "G1");
        add("gender", i % 2 ? "M" : "F");
        add("round", "预赛");
        add("matchno", std::to_string(i % 8));
        add("grouping", "第1组");
        add("scoretypeno", "1");
        add("scoretypename", "个人");
        add("isfinal", i % 7 ? "0" : "1");
        add("groupname", "甲组");
        add("isschedulefinal", "0");
        add("onlydoctype", "0");
        add("resultflag", "0");
        add("matchresult", "");
        rows.append(std::move(row));
    }
    return rows;
}

void FillScheduleTree(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    BenchRig rig;
    rig.dm->Login.userpower = 9;
    // Replies are chosen by a piece of the SQL text, so a change to the client's queries can leave
    // these two unmatched.
    rig.server->answerSql(devserver::Role::Org, "from Info_Games",
                          devserver::Reply::rows(*JsonValue::parse(std::string_view(R"([{"gamename":"市运动会"}])")), 8));
    rig.server->answerSql(devserver::Role::Org, "from Info_Game_Sports c",
                          devserver::Reply::rows(scheduleRows(items), 8));
    // One tree serves all iterations: each fill after the first starts with the tree the previous
    // one left.
    QTreeWidget tree;
    int level = 0;
    ClientTime client;
    for (auto _ : state) {
        client.start();
        rig.dm->FillScheduleTree(&tree, QStringLiteral("ORG1"), 7, QString(), level);
        client.stop();
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
    client.report(state);
    // Complexity() below needs this N; it does not take it from the argument by itself.
    state.SetComplexityN(items);
    state.SetLabel(std::to_string(items) + " schedule items; wall time includes the stand-in");
}

}  // namespace

// The sizes double, so linear growth shows as a doubled time from one to the next.
BENCHMARK(FillScheduleTree)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
