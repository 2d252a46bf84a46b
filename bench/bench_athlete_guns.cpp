// The gun register with many guns: LoadGunList over 5,000 and 10,000 guns
// answered by APP_Gun_Get_List, filled into the athlete list in one batch
// with the first gun shown on the panel. The client's time grows with the
// guns and no faster; the list repaints once per fill.
#include "BenchGoal.h"
#include "BenchRig.h"
#include "PaintCounter.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "UForm_Athlete.h"

#include <QCoreApplication>
#include <QTabWidget>

#include <cstdio>
#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

JsonValue guns(int count)
{
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        for (const auto& [key, value] :
             {std::pair<const char*, std::string>{"gunid", "G" + std::to_string(100000 + i)},
              {"guntype", i % 3 ? "气步枪" : "气手枪"}, {"status", "在用"}, {"unit", "单位" + std::to_string(i % 40)},
              {"enrollyear", std::to_string(2015 + i % 10)}, {"madein", i % 2 ? "进口" : "国产"}})
            row.add(key, JsonValue::string(value));
        rows.append(std::move(row));
    }
    return rows;
}

// The one gun the panel asks for, as Info_Guns answers it.
JsonValue firstGun()
{
    JsonValue rows = JsonValue::array();
    JsonValue row = JsonValue::object();
    for (const auto& [key, value] :
         {std::pair<const char*, const char*>{"GunID", "G100000"}, {"EnrollYear", "2015"}, {"GunType", "气手枪"},
          {"UnitName", "单位0"}, {"Madein", "国产"}, {"Brand", "神鹰"}, {"Model", "QSZ-92"}, {"Price", "8600"},
          {"Producer", ""}, {"BuyDate", "2015-03-01"}, {"Remark", ""}, {"EquipDate", "2015-04-10"},
          {"ScrapDate", ""}, {"LicenceNo", "QZ100000"}, {"LicenceDate", "2015-05"}, {"LicenceStatus", ""},
          {"status", "在用"}})
        row.add(key, JsonValue::string(value));
    rows.append(std::move(row));
    return rows;
}

void GunListFill(benchmark::State& state)
{
    BenchRig rig;
    DialogService::UseScript(true);
    rig.server->answer(Role::Org, "APP_Gun_Get_List", Reply::rows(guns(static_cast<int>(state.range(0))), 8));
    rig.server->answerSql(Role::Org, "from Info_Guns a where", Reply::rows(firstGun(), 8));
    rig.server->answerSql(Role::Org, "from Info_Athlete_Gun", Reply::rows(JsonValue::array(), 8));
    TFrmAthlete page;
    page.resize(1400, 900);
    page.show();
    page.PageUserClass = 20;
    page.PageFunctionCode = 41;
    page.PageEditMode = 3;
    page.TabControl1->setCurrentWidget(page.tabGuns);
    PaintCounter counter(page.ListAthletes->viewport());
    ClientTime client;
    int paints = 0;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        counter.paints = 0;
        client.start();
        page.LoadGunList();
        QCoreApplication::processEvents();
        client.stop();
        paints = counter.paints;
    }
    client.report(state);
    state.counters["repaints"] = paints;
    state.SetLabel(std::to_string(page.ListAthletes->count()) + " guns, " + page.ShownGunId.toStdString() + " shown");
}

}  // namespace

BENCHMARK(GunListFill)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);

int main(int argc, char** argv)
{
    // The fill's growth is the rig's line.
    return RunBenchmarks(argc, argv);
}
