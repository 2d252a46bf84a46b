// The result publishing page against the stand-in over loopback:
// - the pasted import of 500, 1,000 and 2,000 rank lines (each line a
//   function-pass refresh and one APP_Add_VRS_RankList request), time per line
//   and in all (goal: at 2,000 at most 2.2 x the time at 1,000);
// - the export of 30 and 300 documents of 1 MB each, time and peak memory
//   (goal: the peak after 300 at most 1.2 x the peak after 30: one document in
//   memory at a time).
#include "BenchGoal.h"
#include "BenchRig.h"

#include "DialogService.h"
#include "ShellOpen.h"
#include "UForm_Result_IRS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <map>

namespace {

using devserver::Reply;
using devserver::Role;

// Linux gives ru_maxrss in kilobytes, as the highest resident size the process has had so far. It
// never falls when memory is freed, so a later reading is at least as large as an earlier one.
long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Each value goes in as a JSON string, numbers included: Arrange_No 1 is stored as "1".
JsonValue textRow(std::initializer_list<std::pair<const char*, std::string>> pairs)
{
    JsonValue r = JsonValue::object();
    for (const auto& [k, v] : pairs)
        r.add(k, JsonValue::string(v));
    return r;
}

// The BenchRig base is built before the members, so server and DM are there for the constructor
// body. Dialogs and shell calls are switched to their scripted form before the page is made.
struct PageRig : BenchRig {
    std::unique_ptr<TFrmResult_IRS> page;
    QTemporaryDir documents;

    PageRig()
    {
        DialogService::UseScript(true);
        ShellOpen::UseScript(true);
        DM->GameOrgId = QStringLiteral("ORG1");
        // QTemporaryDir deletes this folder when the rig goes, so files written there do not
        // outlive the benchmark.
        DM->DocumentsFolder = documents.path();
        page = std::make_unique<TFrmResult_IRS>();
        page->PageMode = 3;
        page->CurGameID = 1;
        page->CurGameName = QStringLiteral("示范运动会");
        // The combo's items and SportIDs run in parallel: index 0 is this sport in both, so an
        // item added to one needs its entry in the other.
        page->cmbGameSport->addItem(QStringLiteral("田径"));
        page->SportIDs << QStringLiteral("TJ");
        page->cmbGameSport->setCurrentIndex(0);
        page->ItemOrgID = QStringLiteral("ORG1");
        page->ItemGameID = QStringLiteral("1");
        page->ItemSportID = QStringLiteral("TJ");
        page->ItemSportName = QStringLiteral("田径");
        page->ItemScheduleID = QStringLiteral("1");
        page->CurScheduleNo = 1;
        server->answer(Role::Org, "APP_Add_VRS_RankList", Reply());
    }
    ~PageRig()
    {
        // Members are destroyed in reverse order, which would delete the documents folder before
        // the page. Resetting the page here ends it while its folder and the scripted dialogs
        // still stand.
        page.reset();
        ShellOpen::UseScript(false);
        DialogService::UseScript(false);
    }
};

// Peak in kB by number of documents, left here for main to compare once the benchmarks are done.
std::map<int, long>& peaks()
{
    static std::map<int, long> figures;
    return figures;
}

// Milliseconds of one whole import, by number of lines.
std::map<long long, double>& importTimes()
{
    static std::map<long long, double> figures;
    return figures;
}

void PastedImport(benchmark::State& state)
{
    PageRig rig;
    const int lines = static_cast<int>(state.range(0));
    TFrmResult_IRS* page = rig.page.get();
    // click() toggles the box and emits clicked, as a user's click does. The three boxes match the
    // three columns of the pasted lines: place, delegation, result.
    for (QCheckBox* box : {page->chkRankPlace, page->chkRankDelegation, page->chkRankResult})
        box->click();
    QStringList memo{QStringLiteral("【名次 队伍或单位 比赛成绩】")};
    // Tab-separated columns: i = 41 gives place 42, school 2 and result 10.41. Schools repeat
    // after 40 lines and results after 100; the place is different on each line.
    for (int i = 0; i < lines; ++i)
        memo << QStringLiteral("%1\t示范市第%2中学\t10.%3").arg(i + 1).arg(i % 40 + 1).arg(i % 100, 2, 10, QLatin1Char('0'));
    page->edtResults->setPlainText(memo.join(QLatin1Char('\n')));
    double totalMs = 0;
    for (auto _ : state) {
        // One Yes is queued for each run, outside the timed part, to answer the import's question
        // without a user.
        DialogService::PushAnswer(DialogService::Yes);
        const auto start = std::chrono::steady_clock::now();
        page->btnAddRankClick();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double perRun = totalMs / static_cast<double>(state.iterations());
    state.counters["ms_per_line"] = perRun / lines;
    importTimes()[lines] = perRun;
}

void DocumentExport(benchmark::State& state)
{
    PageRig rig;
    const int documents = static_cast<int>(state.range(0));
    JsonValue rows = JsonValue::array();
    // The rows differ only in Arrange_No and Round, so the cost per document does not vary with
    // its data.
    for (int i = 0; i < documents; ++i)
        rows.append(textRow({{"OrgID", "ORG1"}, {"GameID", "1"}, {"SportID", "TJ"},
                             {"Arrange_No", std::to_string(i + 1)}, {"DocType", "32"}, {"DocTypeName", "成绩公告"},
                             {"SportName", "田径"}, {"EventName", "100米"}, {"DocTime", ""}, {"DocSize", "1024"},
                             {"DocStatus", "11"}, {"Gamedate", "2024-06-01"}, {"StartTime", "09:00"},
                             {"FileName", "a.pdf"}, {"Gender", "M"}, {"GroupName", "甲组"},
                             {"Round", "第" + std::to_string(i + 1) + "组"}, {"MatchNo", ""}, {"Grouping", ""}}));
    rig.server->answerSql(Role::Org, "IRS_Processing_Docs", Reply::rows(std::move(rows), 8));
    // 1,048,576 bytes become 1,398,104 characters of Base64 in the scripted answer. This string
    // and the answer exist once whatever the number of documents, so they do not grow the peak
    // from 30 to 300.
    const std::string megabyte(1 << 20, 'x');
    JsonValue document = JsonValue::array();
    document.append(textRow({{"returndoc", "1"},
                             {"content", QByteArray::fromStdString(megabyte).toBase64().toStdString()}}));
    rig.server->answer(Role::Org, "Interface_Game_Info_Func", Reply::rows(std::move(document), 8), "resultdoc");
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        rig.page->mResultDocPDFClick();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ms_per_document"] = totalMs / static_cast<double>(state.iterations()) / documents;
    state.counters["peak_mb"] = static_cast<double>(peakRssKb()) / 1024.0;
    // Read after the loop, so it covers the whole export.
    peaks()[documents] = peakRssKb();
}

}  // namespace

BENCHMARK(PastedImport)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
// The smaller size has to run first: as the process peak never falls, 300 before 30 would give
// both the larger figure and a ratio near 1.
BENCHMARK(DocumentExport)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    const int code = RunBenchmarks(argc, argv);
    const auto& t = importTimes();
    // Both sizes are needed for a ratio; a benchmark filter on the command line may leave one out,
    // and at() would then throw.
    if (t.count(1000) && t.count(2000)) {
        const double ratio = t.at(2000) / t.at(1000);
        std::printf("PastedImport: %.1f ms at 2000 lines is %.2f x %.1f ms at 1000 (goal at most 2.2 x): %s\n",
                    t.at(2000), ratio, t.at(1000), GoalMet(ratio, 2.2));
    }
    const auto& p = peaks();
    if (p.count(30) && p.count(300)) {
        // The cast keeps the fraction: 115,000 kB over 100,000 kB is 1.15, where integer division
        // would give 1.
        const double ratio = static_cast<double>(p.at(300)) / static_cast<double>(p.at(30));
        std::printf("DocumentExport: peak memory %.1f MB after 300 documents is %.2f x %.1f MB after 30 (goal at most "
                    "1.2 x): %s\n",
                    p.at(300) / 1024.0, ratio, p.at(30) / 1024.0, GoalMet(ratio, 1.2));
    }
    // The exit code is that of the benchmark run; a missed goal shows only in the printed line.
    return code;
}
