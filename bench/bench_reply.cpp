// Decoding a large reply (20,000 rows of 20 columns) and reading every field
// through the cursor, against QJsonDocument::fromJson parsing the same JSON
// text (the reply with its rows in plain JSON), all in one run. Goals: the
// plain reply (RetArray 1) at most 0.40 times, the encrypted one (RetArray 8)
// at most 0.50 times the time of QJsonDocument::fromJson.
#include "BenchGoal.h"
#include "Aes_encryptor.h"
#include "BenchArgs.h"
#include "BestTimes.h"
#include "DeploySettings.h"
#include "Interface_Function.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A synthetic table is turned into two reply bodies, plain and encrypted, and three benchmarks run
// over them: Qt parsing the plain one, and the client decoding each and walking its cursor. The
// bodies are kept for the whole run, so main can build them before timing starts. The reporter
// collects the times, and the client's best for each body is then divided by Qt's.
constexpr int kRows = 20000;
constexpr int kColumns = 20;

// Each name both registers a benchmark and looks up its best time, so the two uses cannot drift
// apart.
const char* const kQt = "QJsonDocument::fromJson";
const char* const kPlain = "reply RetArray 1";
const char* const kEncrypted = "reply RetArray 8";

QString aesKey()
{
    return DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("AesKey"));
}

// About 12.7 MB of rows as the server sends them.
std::string rowsText()
{
    std::string out = "[";
    for (int r = 0; r < kRows; ++r) {
        out += r ? ",{" : "{";
        for (int c = 0; c < kColumns; ++c) {
            if (c)
                out += ',';
            out += "\"column" + std::to_string(c) + "\":";
            // Of 20 columns, 5 hold numbers, 5 Chinese text and 10 ASCII text. In row 2, column4
            // is 2 * 31 + 4 = 66 and column6 is "value-2-6-abcdefghijk".
            if (c % 4 == 0)
                out += std::to_string(r * 31 + c);
            else if (c % 4 == 1)
                out += "\"运动员姓名" + std::to_string(r) + "\"";
            else
                out += "\"value-" + std::to_string(r) + "-" + std::to_string(c) + "-abcdefghijk\"";
        }
        out += '}';
    }
    out += ']';
    return out;
}

QByteArray makeBody(int retArray)
{
    const std::string rows = rowsText();
    std::string data;
    // Base64 holds no character that JSON must escape, so quotes alone make it a valid string; the
    // plain rows go in as a bare array.
    if (retArray == 8)
        data = "\"" + AesEncryptor(aesKey()).EncryptUtf8ToBase64(QByteArray::fromStdString(rows)).toStdString() + "\"";
    else
        data = rows;
    return QByteArray::fromStdString(R"({"result":[{"Ret":0,"Msg":"OK","RetArray":)" + std::to_string(retArray) +
                                     R"(,"Data":)" + data + "}]}");
}

// The first call builds both bodies, whichever is asked for, so one call ahead of the benchmarks
// is enough. The reference stays valid until the program ends; any value but 8 gives the plain
// body.
const QByteArray& body(int retArray)
{
    static const QByteArray plain = makeBody(1);
    static const QByteArray encrypted = makeBody(8);
    return retArray == 8 ? encrypted : plain;
}

void parseWithQt(benchmark::State& state)
{
    const QByteArray& text = body(1);
    for (auto _ : state) {
        QJsonParseError error;
        // Declared inside the loop, so freeing the parsed document counts in Qt's time.
        QJsonDocument document = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError) {
            state.SkipWithError("QJsonDocument::fromJson failed");
            return;
        }
        benchmark::DoNotOptimize(document);
    }
    state.counters["reply_MB"] = double(text.size()) / 1e6;
}

void decodeAndRead(benchmark::State& state, int retArray)
{
    const QByteArray& text = body(retArray);
    QStringList names;
    for (int c = 0; c < kColumns; ++c)
        names << QStringLiteral("column%1").arg(c);
    TInterfaceFunc client;
    client.SetAesKey(aesKey());
    for (auto _ : state) {
        if (!client.AcceptReplyBody(text, 2) || client.CursorCount() != kRows) {
            state.SkipWithError("reply refused");
            return;
        }
        // Summing the lengths makes each pass use all 20,000 * 20 = 400,000 field values, so the
        // reads cannot be dropped as unused.
        qsizetype chars = 0;
        for (bool more = client.CursorFirst(); more; more = client.CursorNext())
            for (const QString& name : names)
                chars += client.FieldByName(name)->AsString().size();
        benchmark::DoNotOptimize(chars);
    }
    state.counters["reply_MB"] = double(text.size()) / 1e6;
}

void printRatio(const BestTimesReporter& reporter, const char* name, double goal)
{
    const double qt = reporter.Best(kQt);
    const double ours = reporter.Best(name);
    // Both times must be above zero, which also keeps qt from being a zero divisor. For example,
    // 38 ms against 100 ms prints 0.380.
    if (qt <= 0 || ours <= 0)
        return;
    std::printf("%s / %s = %.3f (goal <= %.2f: %s; best of the repetitions: %.1f ms / %.1f ms)\n", name, kQt,
                ours / qt, goal, GoalMet(ours / qt, goal), ours, qt);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // An empty key ends the run here, before body encrypts anything with it.
    if (aesKey().isEmpty()) {
        std::fprintf(stderr, "no [Interface] AesKey in %s\n", qPrintable(DeploySettings::FilePath()));
        return 1;
    }
    // Repetitions of the three run interleaved, so that a slow spell of a
    // shared machine does not fall on one of them only; arguments given override.
    BenchArgs args(argc, argv, {kTakeTurns, "--benchmark_repetitions=8", "--benchmark_report_aggregates_only=true"});
    benchmark::Initialize(args.argc(), args.argv());
    if (benchmark::ReportUnrecognizedArguments(*args.argc(), args.argv()))
        return 1;

    body(1);  // build the texts before any timing
    benchmark::internal::Benchmark* const runs[] = {
        benchmark::RegisterBenchmark(kQt, parseWithQt),
        benchmark::RegisterBenchmark(kPlain, [](benchmark::State& s) { decodeAndRead(s, 1); }),
        benchmark::RegisterBenchmark(kEncrypted, [](benchmark::State& s) { decodeAndRead(s, 8); }),
    };
    // With aggregates only, single repetitions are not reported, so the fastest one reaches the
    // reporter through this added "min" statistic.
    for (benchmark::internal::Benchmark* run : runs)
        run->Unit(benchmark::kMillisecond)->ComputeStatistics("min", FastestOf);
    BestTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatio(reporter, kPlain, 0.40);
    printRatio(reporter, kEncrypted, 0.50);
    return 0;
}
