// The sports-school page's test-item list (code 35) filled by LoadParaList
// from 5,000 and 10,000 rows of the stand-in's "paralist" answer, through the
// real page: one request, one batch of items and one repaint, so that the
// client's time grows with the rows and no more (twice the rows, at most 2.2
// times the time, measured in one run). Counts the list's repaints per fill.
#include "BenchRig.h"
#include "PaintCounter.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "UForm_SchoolPara.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

JsonValue testItemRows(int items)
{
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < items; ++i) {
        const std::string n = std::to_string(i + 1);
        JsonValue row = JsonValue::object();
        for (const auto& [key, value] : {std::pair<const char*, std::string>{"schoolid", "SCH01"},
                                         {"paraid", n},
                                         {"paraname", "测试项目" + n},
                                         {"oldvalue", "秒"},
                                         {"newvalue", "专项素质"},
                                         {"pararemark", "第" + std::to_string(i % 12 + 1) + "组"},
                                         {"teamname", i % 3 ? "田径队" : ""},
                                         {"paraflag", "5"},
                                         {"teamid", i % 3 ? "T01" : ""}})
            row.add(key, JsonValue::string(value));
        rows.append(std::move(row));
    }
    return rows;
}

void BM_LoadTestItems(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    BenchRig rig;
    DialogService::UseScript(true);
    LoginRecord& login = DM->Login;
    login.userflag = 30;
    login.schoolid = QStringLiteral("SCH01");
    login.schoolname = QStringLiteral("示范市体育运动学校");
    TFrmSchoolPara page;
    page.resize(1400, 900);
    page.show();
    // Opened and on tab 5 before the lists answer: those loads stay empty.
    page.OpenSchoolPara();
    page.btnSchoolPara5->click();
    QCoreApplication::processEvents();
    rig.server->answer(Role::Org, "Interface_School_Function", Reply::rows(testItemRows(items), 8), "paralist");

    PaintCounter counter(page.ListTest->viewport());
    ClientTime time;
    int fills = 0;
    for (auto _ : state) {
        time.start();
        page.LoadParaList(page.ListTest, 35, QString());
        QCoreApplication::processEvents();
        time.stop();
        ++fills;
    }
    time.report(state);
    state.counters["items"] = page.ListTest->count();
    state.counters["repaints_per_fill"] = fills ? static_cast<double>(counter.paints) / fills : 0;
    if (page.ListTest->count() != items)
        state.SkipWithError("the list does not hold every test item");
    DialogService::UseScript(false);
}

}  // namespace

BENCHMARK(BM_LoadTestItems)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
