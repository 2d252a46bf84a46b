// The registration-unit list of the parameter page filled from 1,000 and
// 5,000 units: one query, one batch of items and one repaint, so that the
// client's time grows with the units and no more (5 times the units, at most
// 5.5 times the time). Counts the list's repaints per fill as well.
#include "BenchRig.h"
#include "PaintCounter.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "UForm_Para.h"

#include <QEvent>

#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

// Synthetic unit rows are registered with the rig's server, and each benchmark pass times one
// reload of the page's unit list. The rows are built and registered before the page is
// constructed, so making them is outside the timed span. The page, the paint counter and the clock
// live across all passes, and the totals are read after the last one.
JsonValue unitRows(int units)
{
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < units; ++i) {
        const std::string n = std::to_string(i);
        JsonValue row = JsonValue::object();
        // Values cycle so that rows differ: row 0 has a CreditNo, Type "0" and an AdminUnit, while
        // row 1 has Type "4" and leaves the other two empty. fUnitID repeats only from 9,000 rows
        // up, so at 5,000 every ID is distinct.
        for (const auto& [key, value] : {std::pair<const char*, std::string>{"OrgID", "ORG1"},
                                         {"fUnitID", std::to_string(i % 9000)},
                                         {"fUnitName", "注册单位" + n},
                                         {"fUnitShortName", "单位" + n},
                                         {"CreditNo", i % 3 ? "" : "9111000" + n},
                                         {"Type", i % 2 ? "4" : "0"},
                                         {"AdminUnit", i % 4 ? "" : "市体育局"},
                                         {"AdminMobile", "1380000" + n},
                                         {"EnableSubunitDeclare", "0"},
                                         {"EnableSubunit", "1"},
                                         {"fUnitFullName", "示范市注册单位" + n},
                                         {"EnableUnitDeclare", i % 5 ? "0" : "1"}})
            row.add(key, JsonValue::string(value));
        rows.append(std::move(row));
    }
    return rows;
}

void BM_LoadRegistrationUnits(benchmark::State& state)
{
    const int units = static_cast<int>(state.range(0));
    BenchRig rig;
    DialogService::UseScript(true);
    DM->Login.userflag = 22;
    DM->Login.userpower = 9;
    rig.server->answerSql(Role::Org, "from Info_Unit a", Reply::rows(unitRows(units), 8));
    rig.server->answerSql(Role::Org, "from Info_Unit_Declare", Reply::rows(JsonValue::array(), 8));
    TFrmPara page;
    page.resize(1400, 900);
    page.show();
    page.Control_OrgInfo->setCurrentWidget(page.tabUnits);
    // Runs the events already queued by showing the page, so the paints they cause come before the
    // counter exists.
    QCoreApplication::processEvents();
    PaintCounter counter(page.ListOrgUnits->viewport());
    ClientTime time;
    int fills = 0;
    for (auto _ : state) {
        time.start();
        page.LoadRegistrationUnits(page.ListOrgUnits);
        // Pending paint events are handled before the clock stops, which puts the repaint in the
        // measured time.
        QCoreApplication::processEvents();
        time.stop();
        ++fills;
    }
    time.report(state);
    state.counters["items"] = page.ListOrgUnits->count();
    state.counters["repaints_per_fill"] = fills ? static_cast<double>(counter.paints) / fills : 0;
    // Five fills of 1,000 that appended instead of replacing would end at 5,000 items and be
    // reported here.
    if (page.ListOrgUnits->count() != units)
        state.SkipWithError("the list does not hold every unit");
}

}  // namespace

BENCHMARK(BM_LoadRegistrationUnits)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
