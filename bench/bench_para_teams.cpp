// The bulk team add of the parameter page from 2,000 registration units:
// one request per unit and one list reload at the end. Prints the time per
// unit and the time of the reload, and the reload's share of the whole; goal:
// the time per unit at most 1.3 x the same round trips sent bare (the
// function pass read before every write, then the add).
#include "BenchGoal.h"
#include "BenchRig.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "UForm_Para.h"

#include <QComboBox>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

constexpr int Units = 2000;

JsonValue teamRows()
{
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < Units; ++i) {
        JsonValue row = JsonValue::object();
        // The first pair spells out its type, from which the list takes its element type; the
        // plain braces after it rely on that.
        for (const auto& [key, value] : {std::pair<const char*, std::string>{"OrgID", "ORG1"},
                                         {"GameID", "7"},
                                         {"DelegationID", std::to_string(i + 1)},
                                         {"DelegationName", "代表队" + std::to_string(i)},
                                         {"DelegationEnroll", "注册单位" + std::to_string(i)},
                                         {"ShortName", ""},
                                         {"ShowOrder", std::to_string(i % 50)},
                                         {"AutoDoubleScore", "0"},
                                         {"AutoDoubleMedal", "1"},
                                         {"NoScorePlace", ""},
                                         {"Status", "0"}})
            row.add(key, JsonValue::string(value));
        rows.append(std::move(row));
    }
    return rows;
}

// Wall time, unlike the thread CPU time of the other benchmarks, so waiting for the server counts
// on both sides of the ratio.
double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed.
    UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    BenchRig rig;
    DialogService::UseScript(true);
    // A delete also contains the text of the next pattern; this one, tied to the start of the
    // statement, is there to give deletes a reply of their own.
    rig.server->answerSql(Role::Org, "^delete from Info_Game_Delegations", Reply());
    // The rows are fixed and do not grow with the adds, so each of the three runs reloads the same
    // 2,000 teams.
    rig.server->answerSql(Role::Org, "from Info_Game_Delegations", Reply::rows(teamRows(), 8));
    rig.server->answer(Role::Org, "Interface_Game_Para_Function", Reply(), "newdelegation");
    TFrmPara page;
    page.CurrentGameID = 7;
    for (int i = 0; i < Units; ++i)
        page.cmbDelegationEnroll->addItem(QStringLiteral("注册单位") + QString::number(i));

    double bestTotal = 0, bestReload = 0, bestBare = 0;
    for (int run = 0; run < 3; ++run) {
        // Answers are queued before the click, since nobody is there to answer while it runs.
        DialogService::PushAnswer(DialogService::Yes);
        DialogService::PushAnswer(DialogService::Yes);
        auto start = std::chrono::steady_clock::now();
        page.btnAllDelegationEnrollClick();
        const double total = msSince(start);
        start = std::chrono::steady_clock::now();
        // The click already ended with a reload; this second one measures that part by itself.
        page.LoadAllDelegations(page.listDelegations, 7);
        const double reload = msSince(start);
        start = std::chrono::steady_clock::now();
        // Goes through the same DM call as the page but without its other work. The request is
        // made anew for each unit because making it includes the pass read.
        for (int i = 0; i < Units; ++i) {
            // What one unit sends: the pass read, then the add.
            JsonValue request = TFrmPara::GameWriteRequest(7);
            request.add("functitle", "newdelegation");
            request.add("delegationenroll", QStringLiteral("注册单位0"));
            request.add("delegationname", QString());
            request.add("shortname", "");
            DM->CallOrg(QStringLiteral("Interface_Game_Para_Function"), QString(), &request);
        }
        const double bare = msSince(start) / Units;
        // The first run sets the values, as a minimum against the initial 0 would stay 0. Each
        // figure keeps its own least, so the three may come from different runs.
        bestTotal = run == 0 ? total : std::min(bestTotal, total);
        bestReload = run == 0 ? reload : std::min(bestReload, reload);
        bestBare = run == 0 ? bare : std::min(bestBare, bare);
    }
    // With 2,600 ms in all and 200 ms for the reload, a unit takes 2,400 / 2,000 = 1.2 ms; against
    // 1.0 ms bare the ratio is 1.2. bestBare is already per unit.
    const double perUnit = (bestTotal - bestReload) / Units;
    std::printf("Bulk team add of %d units: %.2f ms in all, %.3f ms per unit, %.1f ms for the reload of %d teams "
                "(%.1f %% of the whole); %d items listed\n",
                Units, bestTotal, perUnit, bestReload, page.listDelegations->count(),
                bestTotal > 0 ? 100.0 * bestReload / bestTotal : 0.0, page.listDelegations->count());
    const double ratio = bestBare > 0 ? perUnit / bestBare : 0;
    std::printf("time per unit / its round trips sent bare = %.2f (%.3f ms / %.3f ms; goal at most 1.3 x): %s\n", ratio,
                perUnit, bestBare, GoalMet(ratio, 1.3));
    // Fails on a wrong number of listed teams, which would make the times meaningless; a missed
    // goal is only printed.
    return page.listDelegations->count() == Units ? 0 : 1;
}
