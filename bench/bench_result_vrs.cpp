// The on-site results page against the stand-in over loopback, for a meet of
// about 3,000 athletes:
// - the schedule tree for 600, 1,200 and 2,400 schedule items with their
//   document and heat nodes, round trip included, and the peak memory
//   (goal: at 2,400 at most 2.2 x the time at 1,200);
// - a round result list of 1,500 and 3,000 rows from the node click to the
//   grid shown (goal: at 3,000 at most 2.2 x the time at 1,500);
// - one changed row of an eight-lane heat from the save click through
//   add_result_heat and the re-read to the grid shown, against one bare
//   get_event_resultlist round trip of that heat (goal: at most 2.5 x), with
//   the size of the save request, which does not grow with the meet;
// - one 1920 x 1080 match-schedule page of eight lines composed, saved and
//   pushed to two loopback screens of the stand-in's screen peer, against the
//   JPEG encoding of the same picture alone (goal: at most 3 x), with the
//   saved file's size and what one hour of 8-second paging writes.
#include "BenchGoal.h"
#include "BenchRig.h"

#include "DeploySettings.h"
#include "DialogService.h"
#include "Frame_StringGrid.h"
#include "LED_Image_Frame.h"
#include "LedScreenPeer.h"
#include "UForm_Result_VRS.h"
#include "VRS_Function.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <sys/resource.h>

#include <chrono>
#include <map>
#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

JsonValue row(std::initializer_list<std::pair<const char*, std::string>> pairs)
{
    JsonValue r = JsonValue::object();
    for (const auto& [k, v] : pairs)
        r.add(k, JsonValue::string(v));
    return r;
}

JsonValue parsed(const std::string& text)
{
    return JsonValue::parse(std::string_view(text)).value_or(JsonValue::array());
}

Reply rows(JsonValue array)
{
    return Reply::rows(std::move(array), 8);
}

// Schedule items of 20 a unit, each with a plan, a check-in of three heats and
// round results of three heats.
JsonValue scheduleRows(int items)
{
    JsonValue out = JsonValue::array();
    out.reserve(static_cast<std::size_t>(items));
    for (int i = 0; i < items; ++i) {
        const std::string unit = std::to_string(i / 20 + 1);
        out.append(row({{"matchid", unit}, {"matchname", "第" + unit + "单元"}, {"gamedate", "2024-06-01"},
                        {"session", "上午"}, {"scheduleid", std::to_string(i + 1)}, {"eventid", "E" + std::to_string(i)},
                        {"groupid", "G"}, {"gender", "M"}, {"eventname", "100米"}, {"groupname", "甲组"},
                        {"sportid", "TJ"}, {"sportenroll", "田径"}, {"round", "预赛"}, {"roundno", "1"},
                        {"starttime", "09:00"}, {"venue", "田径场"}, {"eventtitle", "男子甲组100米"},
                        {"eventclass", ""}, {"eventdistance", "100"}, {"ismerged", "0"}, {"needplan", "1"},
                        {"needcheck", "1"}, {"needlap", "0"}, {"isheight", "0"}, {"isdistance", "0"},
                        {"isallround", "0"}, {"arrangestatus", "1"}, {"resultstatus", "0"}, {"confirmstatus", "0"},
                        {"heatcounts", "3"}, {"arrangepublished", "1"}, {"startlistpublished", "0"},
                        {"resultpublished", "0"}, {"resultlistpublished", "0"}, {"rankpublished", "0"},
                        {"ranklistpublished", "0"}}));
    }
    return out;
}

JsonValue resultRows(int count)
{
    JsonValue out = JsonValue::array();
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out.append(row({{"rowno", std::to_string(i + 1)}, {"eventtitle", "男子甲组100米"},
                        {"heatno", std::to_string(i / 8 + 1)}, {"laneno", std::to_string(i % 8 + 1)},
                        {"reactiontime", "0.151"}, {"result", "11.2" + std::to_string(i % 10)}, {"resultdiff", ""},
                        {"heatplace", std::to_string(i % 8 + 1)}, {"place", std::to_string(i + 1)},
                        {"delegation", "示范一中"}, {"athletenames", "王浩然"},
                        {"athletenumbers", std::to_string(1000 + i)}, {"remark", ""}}));
    return out;
}

// The page over the stand-in, bound to one game sport.
struct PageRig {
    std::unique_ptr<devserver::Server> server;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmResult_VRS> page;

    PageRig()
    {
        devserver::Config config;
        config.keys = devserver::Keys::FromSettings();
        config.roles = {Role::Central, Role::Org};
        config.verbose = std::getenv("BENCH_VERBOSE") != nullptr;
        server = std::make_unique<devserver::Server>(config);
        server->start();
        const std::string org = server->portText(Role::Org);
        DeploySettings::Override("Interface", "CentralHost", "127.0.0.1");
        DeploySettings::Override("Interface", "CentralPort", QString::fromStdString(server->portText(Role::Central)));
        server->answerSql(Role::Central, "from Info_Org",
                          rows(parsed(R"([{"orgid":"ORG1","orgname":"示范","app_server_address":"127.0.0.1",)"
                                      R"("app_server_port":")" + org + R"(","info_web_address":""}])")));
        server->answerSql(Role::Org, "from Info_Games",
                          rows(parsed(R"([{"orgid":"ORG1","gameid":"7","gamename":"运动会","resultstatus":"0",)"
                                      R"("enddate":"","languagetype":"0"}])")));
        server->answerSql(Role::Org, "from Info_Game_Sports",
                          rows(parsed(R"([{"sportid":"TJ","sportname":"田径","sportenroll":"田径"}])")));
        server->answer(Role::Org, "Interface_VRS_Arrange_Func", rows(parsed(R"([{"jusgepower":"8"}])")),
                       "get_judge_power");
        server->answer(Role::Org, "Interface_VRS_Arrange_Func",
                       rows(parsed(R"([{"resultpublished":"0","resultlistpublished":"0","eventdistance":"0"}])")),
                       "get_schedule_status");
        server->answer(Role::Org, "Interface_VRS_Arrange_Func", Reply(), "add_result_heat");
        dm = std::make_unique<TDM>();
        DM = dm.get();
        dm->Login.serverip = QStringLiteral("127.0.0.1");
        dm->Login.serverporttext = QString::fromStdString(org);
        dm->Login.orgid = QStringLiteral("ORG1");
        dm->Login.staffid = QStringLiteral("S1");
        DialogService::UseScript(true);
        page = std::make_unique<TFrmResult_VRS>();
        page->OnsiteClient->RestClient()->SetRequestTimeout(60000);
        page->OnsiteClient->BindOrgGameSportById("ORG1", "7", "TJ");
        page->OnsiteClient->SetUserSession("ORG1", "U1", "S1", "F1");
        page->CurSportName = page->OnsiteClient->SportEnrollName();
        page->resize(1400, 900);
    }

    ~PageRig()
    {
        page.reset();
        DM = nullptr;
        dm.reset();
        server->stop();
        DeploySettings::ClearOverrides();
    }

    void schedule(int items)
    {
        server->answer(Role::Org, "Interface_VRS_Arrange_Func", rows(scheduleRows(items)), "get_schedules_list");
    }

    // The node of a path of child indexes below the root.
    QTreeWidgetItem* node(std::initializer_list<int> path) const
    {
        QTreeWidgetItem* at = page->treeSchedlues->topLevelItem(0);
        for (int i : path)
            at = at ? at->child(i) : nullptr;
        return at;
    }
};

// Wall milliseconds per iteration (the round trip included) by benchmark and argument.
std::map<std::string, std::map<long long, double>>& wallTimes()
{
    static std::map<std::string, std::map<long long, double>> figures;
    return figures;
}

// The least of the repetitions, as the client's time is kept.
void keepWall(const char* name, benchmark::State& state, double totalMs)
{
    if (state.iterations() <= 0)
        return;
    const double ms = totalMs / static_cast<double>(state.iterations());
    auto& byArgument = wallTimes()[name];
    const auto kept = byArgument.find(state.range(0));
    if (kept == byArgument.end() || ms < kept->second)
        byArgument[state.range(0)] = ms;
}

void printWallGrowth()
{
    for (const auto& [name, byArgument] : wallTimes()) {
        if (byArgument.size() < 2)
            continue;
        const auto last = std::prev(byArgument.end());
        const auto before = std::prev(last);
        const double ratio = before->second > 0 ? last->second / before->second : 0;
        std::printf("%s: time with the round trip at %lld is %.2f x the time at %lld (%.1f ms / %.1f ms; goal at "
                    "most 2.2 x): %s\n",
                    name.c_str(), last->first, ratio, before->first, last->second, before->second,
                    GoalMet(ratio, 2.2));
    }
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The three sizes in one loop, each in turn, so that a slow spell of a shared
// machine falls on all of them alike; each size is loaded once untimed first,
// so that the timed load clears a tree of its own size. The figure of a size
// is its least time over the iterations.
void LoadScheduleTree(benchmark::State& state)
{
    PageRig rig;
    const int sizes[] = {600, 1200, 2400};
    std::vector<Reply> answers;
    for (const int items : sizes)
        answers.push_back(rows(scheduleRows(items)));
    std::map<int, double> clientBest;
    std::map<int, double> wallBest;
    double wallMs = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < answers.size(); ++k) {
            rig.server->answer(Role::Org, "Interface_VRS_Arrange_Func", answers[k], "get_schedules_list");
            rig.page->ReloadScheduleTree();
            ClientTime client;
            const auto start = std::chrono::steady_clock::now();
            client.start();
            rig.page->ReloadScheduleTree();
            client.stop();
            const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            wallMs += wall;
            const auto best = [](std::map<int, double>& figures, int size, double ms) {
                const auto kept = figures.find(size);
                if (kept == figures.end() || ms < kept->second)
                    figures[size] = ms;
            };
            best(clientBest, sizes[k], client.Ms());
            best(wallBest, sizes[k], wall);
        }
    }
    for (const auto& [size, ms] : clientBest)
        ClientTime::perArgument()["LoadScheduleTree"][size] = ms;
    for (const auto& [size, ms] : wallBest)
        wallTimes()["LoadScheduleTree"][size] = ms;
    int items = 0;
    for (QTreeWidgetItemIterator it(rig.page->treeSchedlues); *it; ++it)
        ++items;
    state.counters["tree_items_at_2400"] = items;
    state.counters["peak_rss_mb"] = static_cast<double>(peakRssKb()) / 1024.0;
    state.SetLabel("600, 1,200 and 2,400 schedule items with plan, check-in and result nodes of 3 heats");
}

void RoundResultList(benchmark::State& state)
{
    PageRig rig;
    rig.schedule(1);
    rig.page->ReloadScheduleTree();
    rig.server->answer(Role::Org, "Interface_VRS_Arrange_Func", rows(resultRows(static_cast<int>(state.range(0)))),
                       "get_event_resultlist");
    QTreeWidgetItem* results = rig.node({0, 0, 4});  // unit, item, round results
    ClientTime client;
    double wallMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        client.start();
        rig.page->treeSchedlues->setCurrentItem(results);
        rig.page->treeSchedluesClick();
        client.stop();
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    client.report(state);
    keepWall("RoundResultList", state, wallMs);
    state.counters["grid_rows"] = rig.page->ResultGrid_VRS->DataRowCount();
}

// Saves one changed row of an eight-lane heat; the bare read of that heat runs
// in the same rig for the ratio.
void HeatResultEntry(benchmark::State& state)
{
    PageRig rig;
    rig.schedule(1200);
    rig.page->ReloadScheduleTree();
    rig.server->answer(Role::Org, "Interface_VRS_Arrange_Func", rows(resultRows(8)), "get_event_resultlist");
    rig.page->treeSchedlues->setCurrentItem(rig.node({0, 0, 4, 0}));  // the first heat of the first item
    rig.page->treeSchedluesClick();
    QTableWidget* grid = rig.page->ResultGrid_VRS->myStringGrid;
    double saveMs = 0, readMs = 0;
    std::size_t requestBytes = 0;
    for (auto _ : state) {
        grid->item(0, 7)->setText(QStringLiteral("11.01"));
        rig.page->ResultGrid_VRSmyStringGridEditingDone(grid, 7, 0);
        rig.server->clearRequests();
        auto start = std::chrono::steady_clock::now();
        rig.page->btnSaveResultHeatClick();
        saveMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        for (const auto& r : rig.server->requests("Interface_VRS_Arrange_Func"))
            if (r.value("functitle") == "add_result_heat")
                requestBytes = r.rawBody.size();
        start = std::chrono::steady_clock::now();
        rig.page->OnsiteClient->GetEventResultList(1, 1, QString(), QString(), QString());
        readMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["save_ms"] = saveMs / n;
    state.counters["read_ms"] = readMs / n;
    state.counters["request_bytes"] = static_cast<double>(requestBytes);
    if (!DialogService::ShownTexts().isEmpty())
        state.SkipWithError(DialogService::ShownTexts().first().toStdString().c_str());
    static bool printed = false;
    if (!printed && n > 0) {
        printed = true;
        const double ratio = readMs > 0 ? saveMs / readMs : 0;
        std::printf("HeatResultEntry: save of one row %.2f ms is %.2f x one bare get_event_resultlist %.2f ms "
                    "(goal at most 2.5 x): %s; add_result_heat request %zu bytes\n",
                    saveMs / n, ratio, readMs / n, GoalMet(ratio, 2.5), requestBytes);
    }
}

}  // namespace

// One schedule page as the page draws it.
void composeSchedulePage(TfrmLED_Image& frame)
{
    frame.InitResultScreen(QColor::fromRgba(0xFF000080), QStringLiteral("示范市青少年田径游泳锦标赛游泳比赛"),
                           QStringLiteral("竞赛日程：第一单元"), QStringLiteral("序号"),
                           QStringLiteral(" 项      目                                  组 数 时 间"));
    for (int j = 0; j < 8; ++j)
        frame.DrawListRow(0, j, QString::number(j + 1),
                          QStringLiteral("男子乙组200米自由泳预赛                        %1    10:%2")
                              .arg(j + 2, 2)
                              .arg(j * 5, 2, 10, QLatin1Char('0')));
}

struct LedFigures {
    double pageMs = 0, encodeMs = 0;
    qint64 fileBytes = 0;
} ledFigures;

void LedSchedulePage(benchmark::State& state)
{
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work.path());
    devserver::LedScreenPeer one("127.0.0.1", 0, 0), two("127.0.0.1", 0, 0);
    const auto set = [](const char* key, int value) {
        DeploySettings::Override("LED", key, QString::number(value));
    };
    set("Screen1ContentPort", one.contentPort());
    set("Screen1RunningTimePort", one.runningTimePort());
    set("Screen2ContentPort", two.contentPort());
    set("Screen2RunningTimePort", two.runningTimePort());
    {
        TfrmLED_Image frame;
        frame.resize(516, 288);
        frame.SetForceFullHd(true);
        frame.ConnectScreen1("127.0.0.1", {}, {}, {});
        frame.ConnectScreen2("127.0.0.1", {}, {}, {});
        double total = 0;
        QString file;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            composeSchedulePage(frame);
            file = frame.SaveAndShowScreen();
            frame.PushImageToScreens(file);
            total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        ledFigures.pageMs = total / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
        ledFigures.fileBytes = QFileInfo(file).size();
        // The reference: the same picture's JPEG encoding alone, in memory.
        const int rounds = 10;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds; ++i) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            frame.WorkImage.save(&buffer, "JPG", 100);
            benchmark::DoNotOptimize(buffer.size());
        }
        ledFigures.encodeMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / rounds;
        frame.DisconnectScreens();
    }
    DeploySettings::ClearOverrides();
    QDir::setCurrent(previous);
    state.counters["file_bytes"] = static_cast<double>(ledFigures.fileBytes);
}

void printLedFigures()
{
    if (ledFigures.encodeMs <= 0)
        return;
    const double ratio = ledFigures.pageMs / ledFigures.encodeMs;
    std::printf("LED schedule page composed, saved and pushed to two screens: %.1f ms, %.2f x the JPEG encoding "
                "alone (%.1f ms; goal at most 3 x): %s\n",
                ledFigures.pageMs, ratio, ledFigures.encodeMs, GoalMet(ratio, 3.0));
    const int pages = 3600 / 8;
    std::printf("Saved screen: %lld bytes; one hour of 8-second paging writes %d files, %.1f MB into the day "
                "folder\n",
                static_cast<long long>(ledFigures.fileBytes), pages,
                static_cast<double>(ledFigures.fileBytes) * pages / (1024.0 * 1024.0));
}

BENCHMARK(LoadScheduleTree)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(RoundResultList)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(HeatResultEntry)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(LedSchedulePage)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    const int code = RunBenchmarks(argc, argv);
    printWallGrowth();
    printLedFigures();
    std::printf("Peak memory of the run: %.1f MB\n", static_cast<double>(peakRssKb()) / 1024.0);
    return code;
}
