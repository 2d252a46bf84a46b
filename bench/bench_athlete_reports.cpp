// The athlete page's list reports over 10,000 and 20,000 listed athletes:
// the athlete-list export and the training team's list, each building the
// selection of every listed athlete and making its one report call, the
// recording report library bound (built beside the tests) and the training
// team's query answered by the stand-in. The client's time grows with the
// athletes and no faster; the selection's size is printed beside it.
#include "BenchRig.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "LibraryLoader.h"
#include "UForm_Athlete.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

// One row of the training team's list, as the stand-in answers the query.
JsonValue teamRows()
{
    JsonValue rows = JsonValue::array();
    JsonValue row = JsonValue::object();
    for (const char* key : {"fxm", "fxb", "fcsny", "fcsxm", "Type", "fXJLXM", "fXRXSJ", "fCXSJ", "idcardno",
                            "FromCounty", "fQG", "TrainStart", "TrainEnd", "SchoolStatus"})
        row.add(key, JsonValue::string("x"));
    rows.append(std::move(row));
    return rows;
}

struct ReportRig : BenchRig {
    std::unique_ptr<TFrmAthlete> page;

    explicit ReportRig(int count)
    {
        LibraryLoader::UseFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../testlibs/bindings"));
        DialogService::UseScript(true);
        dm->Login.userflag = 30;
        dm->Login.userpower = 9;
        dm->Login.orgname = QStringLiteral("示范市");
        server->answerSql(Role::Org, "from tbAthlete_Info a", Reply::rows(teamRows(), 8));
        page = std::make_unique<TFrmAthlete>();
        page->resize(1400, 900);
        page->show();
        // A sports school's athletes: the list export asks no registration period.
        page->PageAthleteType = 12;
        page->PageSchoolId = QStringLiteral("SCH01");
        page->PageSchoolName = QStringLiteral("示范市体育运动学校");
        TItemListView::Fill fill(page->ListAthletes);
        for (int i = 0; i < count; ++i) {
            JsonValue data = JsonValue::object();
            data.add("athleteid", QStringLiteral("A%1'").arg(100000 + i));
            page->ListAthletes->AddItem(QStringLiteral("运动员%1").arg(i), QString(), std::move(data));
        }
    }

    ~ReportRig()
    {
        page.reset();
        dm->CloseReportModule();
        LibraryLoader::UseFolder(QString());
    }

    QAction* item(QMenu* menu, const char* name) const
    {
        return menu->findChild<QAction*>(QString::fromLatin1(name));
    }
};

void run(benchmark::State& state, const char* menuItem, QMenu* TFrmAthlete::*menu)
{
    ReportRig rig(static_cast<int>(state.range(0)));
    QAction* item = rig.item((*rig.page).*menu, menuItem);
    item->trigger();  // binds the library outside the timing
    ClientTime client;
    for (auto _ : state) {
        client.start();
        item->trigger();
        client.stop();
    }
    client.report(state);
    state.counters["addon_chars"] = static_cast<double>(rig.page->ListedAthletesAddon().size());
    state.SetLabel("selection " + std::to_string(rig.page->ListedAthletesAddon().size()) + " characters, library "
                   + (rig.dm->ReportModuleBound() ? "bound" : "missing"));
}

void AthleteListExport(benchmark::State& state)
{
    run(state, "mAthleteList", &TFrmAthlete::pmReport_School);
}

void TrainingTeamList(benchmark::State& state)
{
    run(state, "MenuItem54", &TFrmAthlete::pmReport_Training);
}

}  // namespace

BENCHMARK(AthleteListExport)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(TrainingTeamList)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(3);

int main(int argc, char** argv)
{
    // Twice the athletes, at most 2.2 times the client's time.
    return RunBenchmarks(argc, argv);
}
