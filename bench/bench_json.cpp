// Parsing a typical large server reply (20,000 rows of 20 columns) with our
// JSON type against QJsonDocument on the same text; goal: ours in at most
// 0.35 times its time.
//
// The allocator runs with glibc's default settings. Whether glibc gives the
// freed tree back to the kernel after a parse, so that the next parse
// re-faults it page by page, then depends on the heap that the other parser
// left, and those faults can cost more than the parsing: each benchmark
// reports its page faults per parse. --keep_freed_memory=true keeps freed
// memory in the allocator and so measures the parsing alone.
#include "BenchGoal.h"
#include "Json.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds one JSON text in memory, lets both parsers read it again and again, and turns their
// collected times into a ratio. main sets the allocator up, has the text built while printing its
// size, and registers the two benchmark functions under names that also serve as keys in the
// reporter's maps. During the run the library hands finished results to ReportRuns, which keeps
// best and mean times. printRatio reads those maps, so it has to come after the run.
constexpr int kRows = 20'000;

const char* const kSurnames[] = {"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴"};
const char* const kGiven[] = {"伟", "芳", "娜", "秀英", "敏", "静", "丽", "强", "磊", "军", "洋", "勇"};
const char* const kUnits[] = {"北京市海淀区体育运动学校代表队", "上海市徐汇区青少年体育中心代表队",
                              "广州市天河区体育运动学校代表队", "深圳市南山区实验中学代表队",
                              "杭州市西湖区第二中学代表队"};
const char* const kEvents[] = {"男子甲组100米 预赛", "女子乙组200米 决赛", "男子丙组跳远 及格赛", "女子甲组铅球 决赛",
                               "混合4x100米接力 预赛"};
const char* const kStatus[] = {"已确认", "待审核", "退赛"};
const char* const kGroups[] = {"甲组（2008-2009年出生）", "乙组（2010-2011年出生）", "丙组（2012年及以后出生）",
                               "公开组"};

// A reply as APP_Open_Sql returns it: an array of flat row objects.
std::string makeReply()
{
    // The fixed seed gives the same text on each run of a build, so times from separate runs
    // compare. Adding, removing or moving a draw below changes the values drawn after it.
    std::mt19937 random(20240501);
    // The list is taken by reference to keep its array type; as a plain pointer, the sizeof
    // division would no longer give the number of entries.
    auto pick = [&random](auto& list) {
        return list[random() % (sizeof list / sizeof list[0])];
    };
    // Leading zeros are possible, so a caller that writes a bare number has to put a nonzero digit
    // in front: "result" starts with "1" and gives, say, 10.07, where 0 followed by another digit
    // would not be valid JSON.
    auto digits = [&random](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text.push_back(static_cast<char>('0' + random() % 10));
        return text;
    };
    // Nothing is escaped here. That holds as long as the texts have no quotation mark, backslash
    // or control character; a new entry with one of these would break the reply.
    auto quoted = [](const std::string& text) { return "\"" + text + "\""; };

    std::string out;
    // Room for 600 bytes a row, so that the text need not be moved repeatedly while it grows.
    out.reserve(12'000'000);
    out.push_back('[');
    for (int r = 0; r < kRows; ++r) {
        if (r != 0)
            out.push_back(',');
        const std::string name = std::string(pick(kSurnames)) + pick(kGiven);
        // Values are stored as finished JSON: strings went through quoted, numbers stay bare, and
        // the loop below copies both unchanged. The row count is kRows, but the 20 columns are
        // also written out in the text main prints, so a change here has to be made there too.
        const std::pair<const char*, std::string> columns[] = {
            {"rowid", std::to_string(r + 1)},
            {"gameid", std::to_string(3000 + r % 7)},
            {"athleteid", quoted("2024" + digits(7))},
            {"name", quoted(name)},
            {"sex", quoted(random() % 2 ? "男" : "女")},
            {"birthday", quoted("20" + digits(2) + "-0" + std::to_string(1 + random() % 9) + "-1"
                                + std::to_string(random() % 10))},
            {"unitname", quoted(pick(kUnits))},
            {"eventname", quoted(pick(kEvents))},
            {"groupname", quoted(pick(kGroups))},
            {"heat", std::to_string(1 + random() % 8)},
            {"lane", std::to_string(1 + random() % 8)},
            {"result", "1" + digits(1) + "." + digits(2)},
            {"score", std::to_string(60 + random() % 40) + ".5"},
            {"rank", std::to_string(1 + random() % 200)},
            {"idcard", quoted("1101012008" + digits(8))},
            {"phone", quoted("138" + digits(8))},
            {"coach", quoted(std::string(pick(kSurnames)) + pick(kGiven) + pick(kGiven) + "（主教练）")},
            {"remark", quoted(random() % 2 ? "报名资料已审核 entry checked" : "已审核，成绩有效")},
            {"status", quoted(pick(kStatus))},
            {"updatetime", quoted("2024-05-0" + digits(1) + " 09:" + digits(2) + ":00.000")},
        };
        out.push_back('{');
        bool first = true;
        for (const auto& [key, value] : columns) {
            if (!first)
                out.push_back(',');
            first = false;
            out += '"';
            out += key;
            out += "\":";
            out += value;
        }
        out.push_back('}');
    }
    out.push_back(']');
    return out;
}

// Built on the first call and kept until the program ends. main makes that call before the
// benchmarks start, so building is in neither the times nor the fault counts, and both parsers
// read the very same bytes.
const std::string& replyText()
{
    static const std::string text = makeReply();
    return text;
}

// A running total for the whole process since its start, so only the difference of two readings
// means anything. Faults that had to read from disk are not in it.
long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The library divides the counter by the iterations: 3,000 faults over 10 parses are reported as
// 300.
void countFaults(benchmark::State& state, long before)
{
    state.counters["faults_per_parse"] =
        benchmark::Counter(static_cast<double>(minorFaults() - before), benchmark::Counter::kAvgIterations);
}

void parseJsonValue(benchmark::State& state)
{
    const std::string& text = replyText();
    const long faults = minorFaults();
    for (auto _ : state) {
        // The value lives for one pass of the loop, so the time includes freeing the tree as well
        // as building it. The Qt benchmark has the same shape, which keeps the two comparable.
        auto value = JsonValue::parse(text);
        // The row count is checked as well, so that a parse that stops early cannot pass as a fast
        // one. The empty result is tested first because size() needs a value.
        if (!value || value->size() != kRows) {
            state.SkipWithError("JsonValue::parse failed");
            // SkipWithError only marks the run as failed; leaving the loop is up to the benchmark.
            break;
        }
        benchmark::DoNotOptimize(value);
    }
    countFaults(state, faults);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void parseQJsonDocument(benchmark::State& state)
{
    const std::string& text = replyText();
    // The array refers to the text without copying it, so the text must outlive it; replyText's
    // static string does.
    const QByteArray bytes = QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
    const long faults = minorFaults();
    for (auto _ : state) {
        QJsonParseError error;
        QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError) {
            state.SkipWithError("QJsonDocument::fromJson failed");
            break;
        }
        benchmark::DoNotOptimize(document);
    }
    countFaults(state, faults);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// Each name is used both to register a benchmark and to find its times again, so both uses must go
// through the constant.
const char* const kOurs = "JsonValue::parse";
const char* const kQt = "QJsonDocument::fromJson";

// Console output as usual, plus the best and the mean time of each benchmark
// for the ratio: the mean shows the repetitions that paid for page faults.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Runs before the table is printed, once for each group of results. With the default arguments
    // only aggregates arrive; with a single repetition there are none, and the plain run supplies
    // the best time while the mean stays empty.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            // Wall time per iteration in the unit set at registration, which is milliseconds;
            // another unit there would make the printed "ms" wrong.
            const double ms = run.GetAdjustedRealTime();
            // The bare name without a suffix such as "_mean", so all results of one benchmark
            // share a key.
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean")
                mean_[name] = ms;
            // Median, deviation and the other aggregates must not reach best_, where a small
            // deviation would win as the least time.
            if (run.run_type != Run::RT_Iteration && (run.run_type != Run::RT_Aggregate || run.aggregate_name != "min"))
                continue;
            // The first time is stored as it is and later ones replace it only when lower: 90, 85,
            // 88 leaves 85.
            auto [it, inserted] = best_.try_emplace(name, ms);
            if (!inserted && ms < it->second)
                it->second = ms;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio()
    {
        printLine(mean_, "mean");
        // A true result means both keys are in best_ and the divisor is above zero, so the lookups
        // below add no entries and the division is defined. With 28 ms against 100 ms the ratio is
        // 0.280.
        if (printLine(best_, "best")) {
            char line[80];
            const double ratio = best_[kOurs] / best_[kQt];
            std::snprintf(line, sizeof line, "json parse / QJsonDocument::fromJson = %.3f (goal <= 0.35: %s)\n", ratio,
                          GoalMet(ratio, 0.35));
            GetOutputStream() << line << std::flush;
        }
    }

private:
    // Prints nothing and returns false if either time is absent, as when a filter picks one
    // benchmark or a run fails.
    bool printLine(const std::map<std::string, double>& times, const char* what)
    {
        const auto ours = times.find(kOurs);
        const auto qt = times.find(kQt);
        if (ours == times.end() || qt == times.end() || qt->second <= 0)
            return false;
        char line[160];
        std::snprintf(line, sizeof line,
                      "%s of the repetitions: json parse %.2f ms, QJsonDocument::fromJson %.2f ms (ratio %.3f)\n", what,
                      ours->second, qt->second, ours->second / qt->second);
        GetOutputStream() << line << std::flush;
        return true;
    }

    std::map<std::string, double> best_;
    std::map<std::string, double> mean_;
};

// Needs at least one time. The library computes statistics only from two repetitions up.
double fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

}  // namespace

int main(int argc, char** argv)
{
    // Repetitions of the two run interleaved, so that a slow spell of a shared
    // machine does not fall on one of them only; arguments given override.
    std::vector<char*> args{argv[0]};
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char repetitions[] = "--benchmark_repetitions=10";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    // These come before the user's arguments because the library reads from left to right and the
    // last setting of a flag counts.
    args.insert(args.end(), {interleave, repetitions, aggregates});
    bool keepFreedMemory = false;
    for (int i = 1; i < argc; ++i) {
        // This program's own switch is kept out of the list, since the library would report it as
        // unrecognized and main would stop.
        if (std::strcmp(argv[i], "--keep_freed_memory=true") == 0)
            keepFreedMemory = true;
        else if (std::strcmp(argv[i], "--keep_freed_memory=false") != 0)
            args.push_back(argv[i]);
    }
    // Counted before the closing null pointer is added, as argc does not include it.
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
#if defined(__GLIBC__)
    if (keepFreedMemory) {
        // Free memory at the top of the heap is returned only beyond 1 GiB, and blocks below 32
        // MiB come from the heap instead of a mapping that free would undo. Both must be set
        // before the reply and the trees are allocated.
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        mallopt(M_MMAP_THRESHOLD, 32 << 20);  // glibc's upper limit
    }
#else
    // Nothing was set on other C libraries, so the line printed below must not say that memory is
    // kept.
    keepFreedMemory = false;
#endif
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    std::printf("reply: %d rows x 20 columns, %zu bytes; freed memory %s\n", kRows, replyText().size(),
                keepFreedMemory ? "kept by the allocator" : "glibc's default settings");
    // "min" is not among the library's own aggregates; without it the default aggregates-only
    // output would leave best_ empty.
    for (const auto& [name, function] : {std::pair{kOurs, &parseJsonValue}, std::pair{kQt, &parseQJsonDocument}})
        benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    // A missed goal shows only in the printed line, not in the exit code.
    return 0;
}
