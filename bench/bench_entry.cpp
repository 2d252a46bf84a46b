// The entry page's athlete list of one game sport from the stand-in, and its
// entries tree rebuilt after an entry: the fill time for 2,500 to 10,000
// athletes, each filled in one batch; and a black list of up to 20,000
// people into the list tab's tree and grid. The client's own time should
// grow linearly: at twice the rows at most 2.2 times the time.
// The card photo folder of 2,000 and 4,000 athletes with 100 KB photos: the
// time per photo and the peak memory (goals: 4,000 at most 2.2 x the time of
// 2,000; the peak at 4,000 at most 1.25 x the peak at 2,000).
#include "BenchGoal.h"
#include "BenchRig.h"

#include "DialogService.h"
#include "ItemListView.h"
#include "Frame_StringGrid.h"
#include "UForm_Entry.h"

#include "ShellOpen.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <QTreeWidget>

#include <string>

namespace {

// Rows for the page's "athletelist" call. Each value is text, numbers included, and follows from
// the index alone, so two runs with the same count load the same list. The 40 teams come round in
// turn: athletes 0, 40 and 80 all belong to D0, so rows of one team do not stand together.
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
        // Athletes 0, 3, 6 and so on have a card number, the others an empty one. The suffix runs
        // from 1000 to 9999, so the text stays at 18 characters: row 3 ends in 1003. It repeats
        // after 9,000 rows, so at 10,000 rows athlete 9000 has the number of athlete 0.
        add("idcard", i % 3 ? "" : "11010120080101" + std::to_string(1000 + i % 9000));
        add("birthyear", "2008");
        add("gender", i % 2 ? "男" : "女");
        add("coach", "");
        add("statusint", "4");
        add("groupid", "G1");
        // Even rows have a group id but no group name, so the list meets both cases in equal
        // parts.
        add("groupname", i % 2 ? "甲组" : "");
        add("delegationid", "D" + std::to_string(i % 40));
        rows.append(std::move(row));
    }
    return rows;
}

// Measures LoadAthleteList on a page that is never shown. The reply is set once before the loop,
// so each pass loads the same rows into the same list, and the making of the rows is not in the
// client's figure.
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
    ClientTime client;
    for (auto _ : state) {
        client.start();
        page.LoadAthleteList(7, QStringLiteral("TJ"));
        client.stop();
        // Reading the count keeps the filled list in use for the compiler; it stands after stop()
        // and so adds nothing to the client's time.
        benchmark::DoNotOptimize(page.ListAthletes->count());
    }
    client.report(state);
    DialogService::UseScript(false);
    // The registration's Complexity() fits the run times over this number. Every benchmark
    // registered with Complexity() has to set it, or the fit has no size to work with.
    state.SetComplexityN(count);
    state.SetLabel(std::to_string(count) + " athletes; wall time includes the stand-in");
}

// The entered athletes of one group as the server orders them: 10 events,
// 40 teams, one entry each.
JsonValue enteredRows(int count)
{
    JsonValue rows = JsonValue::array();
    rows.reserve(static_cast<std::size_t>(count));
    // At 2,500 rows each event gets 250. The lower bound of 1 matters for counts under 10, where
    // the division gives 0 and the next two lines would divide by zero.
    const int perEvent = std::max(1, count / 10);
    for (int i = 0; i < count; ++i) {
        // A count that 10 does not divide leaves rows over, and the bound puts them in the last
        // event: of 2,505 rows, row 2504 gives 2504 / 250 = 10 and is held at 9.
        const int event = std::min(9, i / perEvent);
        // Teams rise within an event, so one team's rows stand together as in an ordered reply.
        // With 250 rows per event, rows 0 to 6 are team 0 and row 7 gives 280 / 250 = 1.
        const int team = (i % perEvent) * 40 / perEvent;
        JsonValue row = JsonValue::object();
        const auto add = [&](const char* key, const std::string& value) { row.add(key, JsonValue::string(value)); };
        // Starting at 10 gives every event and team id two digits (E10 to E19, D10 to D49), so
        // their order as text is also their order as numbers.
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
    // The rig answers two queries here, the sport's settings and the entered athletes, each picked
    // by a piece of its SQL text. A change to that wording in the page's queries has to be
    // followed in these two pieces.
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
    // The clicked event has to fit the rows: E10 is the first event of enteredRows and G1 the
    // group of all its rows.
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"eventid", "E10"}, {"groupid", "G1"},
                                     {"eventtype", "9"}, {"resulttype", "0"}, {"entryflag", "1"}})
        data.add(key, JsonValue::string(value));
    QListWidgetItem* item = page.ListEntry->AddItem(QStringLiteral("项目0"), QString(), std::move(data));
    ClientTime client;
    for (auto _ : state) {
        // No row has the group XX, so the page's key differs from the clicked item's G1. It is set
        // in each pass, before the clock starts, because one click may leave the key matching and
        // the next would then find nothing to rebuild.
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
    // The tree and the grid read the same people under different column names; the flag picks the
    // names and leaves the values alone, except that Remark is called the same in both.
    JsonValue rows = JsonValue::array();
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        const auto add = [&](const char* key, const std::string& value) { row.add(key, JsonValue::string(value)); };
        // The rows come in blocks, sport by sport: at 5,000 rows each sport has 625.
        const int sport = i * 8 / count;
        // The 480 pairs of sport and unit are numbered through, and the remainder gives the unit
        // within its sport. At 5,000 rows, row 625 gives 60 % 60 = 0 just where the sport changes
        // to 1, so units begin anew with each sport. The product stays small enough for an int:
        // 20,000 * 480 is 9.6 million.
        const int unit = (i * 480 / count) % 60;
        add(tree ? "fXM" : "Name", "人员" + std::to_string(i));
        add(tree ? "fDBDW" : "Unit", "单位" + std::to_string(100 + unit));
        add(tree ? "fCSXM" : "SportEnroll", "项目" + std::to_string(sport));
        // Every fourth person has a number: 13 fixed characters and five digits from 10000 up, 18
        // together. Below 90,000 rows none repeats.
        add(tree ? "fsfz" : "IDCardNo", i % 4 ? "" : "1101012008010" + std::to_string(10000 + i % 90000));
        add("Remark", i % 5 ? "" : "年龄不符");
        rows.append(std::move(row));
    }
    return rows;
}

// One change of the list type sends both queries, so both replies must be set before the loop; the
// figure covers the tree and the grid together.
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
    // The type is chosen once, outside the timing. The loop then calls the change handler itself,
    // because choosing the same index again would raise no change signal in Qt.
    page.cmbListType->setCurrentIndex(3);
    ClientTime client;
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

// A noisy picture saved as JPEG until it is about 100 KB.
std::string cardPhotoBase64()
{
    QImage picture(400, 520, QImage::Format_RGB32);
    // The fixed seed gives the same noise, and so the same photo size, in every run. The noise is
    // needed because a smooth picture would compress to far less than 100 KB.
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x + random.bounded(60)) % 256, (y + random.bounded(60)) % 256, 128));
    QByteArray bytes;
    // Quality falls from 90 in steps of 5 until the file is at most 102,400 bytes. If no step gets
    // there, the picture of the last step, quality 10, is used.
    for (int quality = 90; quality > 5; quality -= 5) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", quality);
        if (bytes.size() <= 100 * 1024)
            break;
    }
    return bytes.toBase64().toStdString();
}

// The peak of the whole process so far, in kilobytes on Linux. It never falls, so a smaller run
// measured after a larger one would show the larger one's peak; sizes have to run in rising order.
long cardPeakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct CardPhotoFigures {
    double msPerPhoto = 0;
    double totalMs = 0;
    long peakKb = 0;
};
// The figures outlive the benchmark function here, keyed by athlete count, so that main can
// compare two sizes after all runs. A second run of one size replaces its figures.
std::map<int, CardPhotoFigures>& cardPhotoFigures()
{
    static std::map<int, CardPhotoFigures> figures;
    return figures;
}

// The athletes' photo folder of one sport: the rows from the server's
// query, then one photo call per athlete, each written to its file.
void ExportCardPhotoFolder(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BenchRig rig;
    DialogService::UseScript(true);
    ShellOpen::UseScript(true);
    // Removed with its files when the function returns, so the written photos must be counted
    // before that.
    QTemporaryDir documents;
    rig.dm->DocumentsFolder = documents.path();
    {
        JsonValue rows = JsonValue::array();
        rows.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            JsonValue row = JsonValue::object();
            // An athlete id, a bar, then the file name, as in "A100000|代表队0_田径_运动员0_20080101.Jpg".
            // The index in the name keeps the files apart; equal names would lower the count of
            // written files.
            row.add("Infos", JsonValue::string("A" + std::to_string(100000 + i) + "|代表队" + std::to_string(i % 40)
                                               + "_田径_运动员" + std::to_string(i) + "_20080101.Jpg"));
            rows.append(std::move(row));
        }
        rig.server->answerSql(devserver::Role::Org, "as Infos", devserver::Reply::rows(std::move(rows), 8));
    }
    {
        JsonValue rows = JsonValue::array();
        JsonValue row = JsonValue::object();
        // One photo answers every athlete's call, so the rig holds a single picture and the peak
        // does not grow with stored replies.
        row.add("photo", JsonValue::string(cardPhotoBase64()));
        rows.append(std::move(row));
        rig.server->answer(devserver::Role::Org, "Interface_Athlete_Info_Function",
                           devserver::Reply::rows(std::move(rows), 8));
    }
    TFrmEntry page;
    page.CurGameId = 7;
    page.CurGameName = QStringLiteral("示范运动会");
    page.CurSportId = QStringLiteral("TJ");
    page.CurSportName = QStringLiteral("田径");
    double wallMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        page.mPhoto_AthelteClick();
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // The path repeats CurGameName and CurSportName from above; if either changes, this must too,
    // or the count is taken in a folder that does not exist and comes out as 0.
    const QDir folder(QDir(documents.path()).filePath(QStringLiteral("参赛人员制证信息/示范运动会/运动员_田径")));
    const auto written = folder.entryList(QDir::Files).size();
    CardPhotoFigures& figures = cardPhotoFigures()[count];
    figures.totalMs = wallMs / static_cast<double>(state.iterations());
    figures.msPerPhoto = figures.totalMs / count;
    figures.peakKb = cardPeakRssKb();
    state.counters["ms_per_photo"] = figures.msPerPhoto;
    state.counters["peak_mb"] = static_cast<double>(figures.peakKb) / 1024.0;
    state.counters["written"] = static_cast<double>(written);
    ShellOpen::UseScript(false);
    DialogService::UseScript(false);
    state.SetLabel(std::to_string(count) + " athletes with 100 KB photos; wall time includes the stand-in");
}

void PrintCardPhotoFigures()
{
    const auto& f = cardPhotoFigures();
    // A filtered run may leave out one size; without both there is no ratio, and at() would throw
    // on the missing key.
    if (!f.count(2000) || !f.count(4000))
        return;
    const CardPhotoFigures& small = f.at(2000);
    const CardPhotoFigures& large = f.at(4000);
    const double time = small.totalMs > 0 ? large.totalMs / small.totalMs : 0;
    const double peak = small.peakKb > 0 ? static_cast<double>(large.peakKb) / static_cast<double>(small.peakKb) : 0;
    std::printf("ExportCardPhotoFolder: %.3f ms per photo at 2000, %.3f at 4000; time at 4000 is %.2f x the time at "
                "2000 (goal at most 2.2 x): %s\n",
                small.msPerPhoto, large.msPerPhoto, time, GoalMet(time, 2.2));
    std::printf("ExportCardPhotoFolder: peak memory %.1f MB at 4000 is %.2f x %.1f MB at 2000 (goal at most 1.25 x): %s\n",
                static_cast<double>(large.peakKb) / 1024.0, peak, static_cast<double>(small.peakKb) / 1024.0,
                GoalMet(peak, 1.25));
    std::fflush(stdout);
}

}  // namespace

// First, so that the peak memory is the photo export's and not a list's.
BENCHMARK(ExportCardPhotoFolder)->Arg(2000)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FillBlackList)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(FillEntryTreeAfterEntry)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(FillAthleteList)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv)
{
    // The runs fill the figures, so printing comes second. The exit code is that of the runs; a
    // missed goal shows only in the printed text.
    const int result = RunBenchmarks(argc, argv);
    PrintCardPhotoFigures();
    return result;
}
