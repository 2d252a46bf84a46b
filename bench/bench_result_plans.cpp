// The coach-plan tree of 5,000 and 10,000 rows through the real page against
// the stand-in over loopback (a scripted plancoachlist answer): the time of
// one tree load, request, decoding and build; goal: at 10,000 at most 2.2 x
// the time at 5,000, printed from the same run.
#include "BenchRig.h"

#include "DialogService.h"
#include "UForm_Result.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

using devserver::Reply;
using devserver::Role;

// Rows sorted as the server sends them: group, type, coach, month; each coach
// has a year of months in every type.
JsonValue planTreeBenchRows(int count)
{
    static const char* const types[][2] = {{"年度计划", "101"}, {"周计划", "104"}, {"年度总结", "106"},
                                           {"训科医周例会记录", "110"}};
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < count; ++i) {
        const int month = i % 12 + 1;
        const int coach = i / 12 % 25;
        const int type = i / 300 % 4;
        const int group = i / 1200;
        JsonValue row = JsonValue::object();
        row.add("groupname", QStringLiteral("训练中心%1").arg(group + 1, 3, 10, QLatin1Char('0')));
        row.add("doctype", QString::fromUtf8(types[type][0]));
        row.add("doctypeint", QString::fromLatin1(types[type][1]));
        row.add("name", QStringLiteral("教练%1-%2").arg(group + 1).arg(coach + 1, 2, 10, QLatin1Char('0')));
        row.add("staffid", QStringLiteral("S%1").arg(group * 100 + coach, 5, 10, QLatin1Char('0')));
        row.add("planyear", "2024");
        row.add("planmonth", QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
        row.add("counts", QString::number(i % 5 + 1));
        row.add("docclass", "1");
        row.add("schoolid", "SCH01");
        rows.append(std::move(row));
    }
    return rows;
}

void CoachPlanTree(benchmark::State& state)
{
    BenchRig rig;
    DialogService::UseScript(true);
    const int count = static_cast<int>(state.range(0));
    rig.server->answer(Role::Org, "Interface_School_Function", Reply::rows(planTreeBenchRows(count), 8),
                       "plancoachlist");
    auto page = std::make_unique<TFrmResult>();
    page->resize(1400, 900);
    page->show();
    page->SetPlanSchool(QStringLiteral("SCH01"), QStringLiteral("示范市体育运动学校"));
    page->OpenCoachPlans();

    ClientTime time;
    for (auto _ : state) {
        time.start();
        page->LoadPlanCoachTree();
        time.stop();
    }
    time.report(state);
    int leaves = 0;
    for (QTreeWidgetItemIterator it(page->treeCoachs, QTreeWidgetItemIterator::NoChildren); *it; ++it)
        ++leaves;
    state.counters["leaves"] = leaves;
    if (leaves != count)
        state.SkipWithError("the tree does not hold a leaf for every row");
    page.reset();
    DialogService::UseScript(false);
}

}  // namespace

BENCHMARK(CoachPlanTree)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
