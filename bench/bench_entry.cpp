// The entry page's athlete list of one game sport from the stand-in, and its
// entries tree rebuilt after an entry: the fill time for 2,500 to 10,000
// athletes, each filled in one batch; and a black list of up to 20,000
// people into the list tab's tree and grid. The client's own time should
// grow linearly: at twice the rows at most 2.2 times the time.
#include "BenchRig.h"

#include "DialogService.h"
#include "ItemListView.h"
#include "Frame_StringGrid.h"
#include "UForm_Entry.h"

#include <QComboBox>

#include <QTreeWidget>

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

// The entered athletes of one group as the server orders them: 10 events,
// 40 teams, one entry each.
JsonValue enteredRows(int count)
{
    JsonValue rows = JsonValue::array();
    rows.reserve(static_cast<std::size_t>(count));
    const int perEvent = std::max(1, count / 10);
    for (int i = 0; i < count; ++i) {
        const int event = std::min(9, i / perEvent);
        const int team = (i % perEvent) * 40 / perEvent;
        JsonValue row = JsonValue::object();
        const auto add = [&](const char* key, const std::string& value) { row.add(key, JsonValue::string(value)); };
        add("EventID", "E" + std::to_string(10 + event));
        add("AthleteID", "A" + std::to_string(100000 + i));
        add("GameID", "7");
        add("SportID", "TJ");
        add("GroupID", "G1");
        add("DelegationID", "D" + std::to_string(10 + team));
        add("EventName", "项目" + std::to_string(event));
        add("DelegationName", "代表队" + std::to_string(team));
        add("Gender", "男子");
        add("GroupName", "甲组");
        add("EntryID", std::to_string(5000 + i));
        add("EntryName", "运动员" + std::to_string(i));
        add("EntryNo", "1");
        add("IsReserved", "");
        add("IsTeamMember", "");
        add("IsNonQuota", i % 7 ? "0" : "2");
        add("Name", "运动员" + std::to_string(i));
        add("Bone", "");
        add("RankNo", "");
        add("Result", i % 3 ? "" : "12.5");
        add("IsNonLocal", "");
        add("IsFirstClass", "0");
        rows.append(std::move(row));
    }
    return rows;
}

// A declaring unit's tree after an entry: the entry marked the tree keys,
// so the next event click fills the tree again.
void FillEntryTreeAfterEntry(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BenchRig rig;
    DialogService::UseScript(true);
    rig.dm->Login.userflag = 20;
    rig.dm->Login.unit = QStringLiteral("示范市体育局");
    JsonValue settings = JsonValue::array();
    JsonValue setting = JsonValue::object();
    setting.add("EntrySourceType", JsonValue::string("0"));
    setting.add("NonQuotaTitle", JsonValue::string(""));
    settings.append(std::move(setting));
    rig.server->answerSql(devserver::Role::Org, "from Info_Game_Sports a left outer join Info_Games",
                          devserver::Reply::rows(std::move(settings), 8));
    rig.server->answerSql(devserver::Role::Org, "order by f.GroupShowOrder", devserver::Reply::rows(enteredRows(count), 8));
    TFrmEntry page;
    page.EntryMode = 1;
    page.CurGameId = 7;
    page.CurSportId = QStringLiteral("TJ");
    JsonValue data = JsonValue::object();
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"eventid", "E10"}, {"groupid", "G1"},
                                     {"eventtype", "9"}, {"resulttype", "0"}, {"entryflag", "1"}})
        data.add(key, JsonValue::string(value));
    QListWidgetItem* item = page.ListEntry->AddItem(QStringLiteral("项目0"), QString(), std::move(data));
    ClientTime client("FillEntryTreeAfterEntry");
    for (auto _ : state) {
        page.TreeGroupId = QStringLiteral("XX");
        client.start();
        page.ListEntryItemClick(item);
        client.stop();
        benchmark::DoNotOptimize(page.treeEntryAthletes->topLevelItemCount());
    }
    client.report(state);
    DialogService::UseScript(false);
    state.SetComplexityN(count);
    state.SetLabel(std::to_string(count) + " entered athletes; wall time includes the stand-in");
}

// A black list as the tree and the grid ask for it: 8 sports, 60 units each.
JsonValue blackListRows(int count, bool tree)
{
    JsonValue rows = JsonValue::array();
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        const auto add = [&](const char* key, const std::string& value) { row.add(key, JsonValue::string(value)); };
        const int sport = i * 8 / count;
        const int unit = (i * 480 / count) % 60;
        add(tree ? "fXM" : "Name", "人员" + std::to_string(i));
        add(tree ? "fDBDW" : "Unit", "单位" + std::to_string(100 + unit));
        add(tree ? "fCSXM" : "SportEnroll", "项目" + std::to_string(sport));
        add(tree ? "fsfz" : "IDCardNo", i % 4 ? "" : "1101012008010" + std::to_string(10000 + i % 90000));
        add("Remark", i % 5 ? "" : "年龄不符");
        rows.append(std::move(row));
    }
    return rows;
}

void FillBlackList(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BenchRig rig;
    DialogService::UseScript(true);
    rig.dm->Login.orgid = QStringLiteral("ORG1");
    rig.server->answerSql(devserver::Role::Org, "order by fCSXM", devserver::Reply::rows(blackListRows(count, true), 8));
    rig.server->answerSql(devserver::Role::Org, "order by b.SportEnroll",
                          devserver::Reply::rows(blackListRows(count, false), 8));
    TFrmEntry page;
    page.CurGameId = 7;
    page.cmbListType->setCurrentIndex(3);
    ClientTime client("FillBlackList");
    for (auto _ : state) {
        client.start();
        page.cmbListTypeChange();
        client.stop();
        benchmark::DoNotOptimize(page.frmBlackList->DataRowCount());
    }
    client.report(state);
    DialogService::UseScript(false);
    state.SetComplexityN(count);
    state.SetLabel(std::to_string(count) + " listed people into the tree and the grid; wall time includes the stand-in");
}

}  // namespace

BENCHMARK(FillBlackList)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(FillEntryTreeAfterEntry)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(FillAthleteList)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
