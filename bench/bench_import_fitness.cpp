// The physical-test import over a long .xls workbook against the stand-in:
// from the call to the last request answered and the result workbook
// written, at 25,000 and 50,000 rows, every 100th row refused. The .xls is
// written by python3-xlwt (as the committed fixtures are); without it the
// bench prints "skipped". Printed: the time, the peak resident memory above
// the run's baseline, the client thread's CPU time and their growth from
// 25,000 to 50,000 rows.
#include "BenchProcess.h"
#include "BenchRig.h"
#include "DialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

using devserver::Reply;
using devserver::Role;
using Clock = std::chrono::steady_clock;

const char* const kFlagsMethod = "Interface_Athlete_Flags_Function";

struct FitnessFigures {
    double ms = 0;
    double clientCpuMs = 0;  // the calling thread's CPU time: the client's share
    double peakKb = 0;
    int rows = 0;
    int requests = 0;
};

std::map<int, FitnessFigures>& FitnessRuns()
{
    static std::map<int, FitnessFigures> runs;
    return runs;
}

// Row i's identity number ends in i: the stand-in refuses it by that.
const char* const kWriter = R"(import sys
import xlwt
path, rows = sys.argv[1], int(sys.argv[2])
book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("体能测试")
sheet.write(0, 0, "体能测试结果表")
for c, title in enumerate(["序号", "姓名", "性别", "单位", "身份证号", "测试结果", "备注"]):
    sheet.write(1, c, title)
results = ["合格", "不合格", "未完成", "抽查不合格", "已完成", "未测"]
for i in range(1, rows + 1):
    r = i + 1
    sheet.write(r, 0, i)
    sheet.write(r, 1, "运动员%05d" % i)
    sheet.write(r, 2, "男" if i % 2 else "女")
    sheet.write(r, 3, "示范县体育局")
    sheet.write(r, 4, "3201022010%08d" % i)
    sheet.write(r, 5, results[i % len(results)])
    if i % 7 == 0:
        sheet.write(r, 6, "补测")
book.save(path)
)";

// The first python3 that has xlwt; empty when none.
QString PythonWithXlwt()
{
    for (const QString& python : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")}) {
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import xlwt")});
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return python;
    }
    return {};
}

bool WriteFitnessXls(const QString& python, const QString& path, int rows, QString& error)
{
    QProcess writer;
    writer.start(python, {QStringLiteral("-c"), QString::fromUtf8(kWriter), path, QString::number(rows)});
    if (!writer.waitForFinished(600000) || writer.exitCode() != 0) {
        error = QString::fromLocal8Bit(writer.readAllStandardError());
        return false;
    }
    return QFileInfo(path).size() > 0;
}

// Every 100th row (by the number its identity number ends in) is refused.
Reply AnswerFitnessRow(const devserver::RecordedRequest& req)
{
    const std::string idcard = req.value("idcardno");
    if (req.value("functitle") != "resulttest" || idcard.size() != 18)
        return Reply::error(-1, "没有该身份证号的运动员！");
    if (std::stoi(idcard.substr(10)) % 100 == 0)
        return Reply::error(-1, "没有该身份证号的运动员！");
    return Reply::rows(JsonValue::parse(std::string_view(R"([{"athleteid":"N1"}])")).value(), 8);
}

struct FitnessRig : BenchRig {
    FitnessRig()
    {
        DialogService::UseScript(true);
        server->handle(Role::Org, kFlagsMethod, AnswerFitnessRow);
        server->answerSql(Role::Org, "Info_Staff",
                          Reply::rows(JsonValue::parse(std::string_view(R"([{"functionpass":"FP"}])")).value(), 8));
        dm->Login.userid = QStringLiteral("13800000001");
        dm->Login.staffid = QStringLiteral("S0001");
    }
};

// Workbooks beside the imported one, the result workbook among them.
QStringList FolderFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

void ImportFitnessWorkbook(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    static const QString python = PythonWithXlwt();
    if (python.isEmpty()) {
        std::printf("bench_import_fitness: skipped (python3-xlwt is not installed)\n");
        state.SkipWithError("skipped: python3-xlwt is not installed");
        return;
    }
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("体能测试结果表.xls"));
    QString error;
    if (!WriteFitnessXls(python, path, rows, error)) {
        state.SkipWithError(("the workbook was not written: " + error.toStdString()).c_str());
        return;
    }
    FitnessRig rig;
    QLabel status;
    int answered = 0;
    rig.dm->SetOnWorkProgress([&](int) {
        // The stand-in records every request; its records are no client memory.
        if (++answered % 1000 == 0)
            rig.server->clearRequests();
    });
    FitnessFigures figures;
    for (auto _ : state) {
        state.PauseTiming();
        answered = 0;
        // The confirmation, then "go on" at the first refusal.
        DialogService::PushAnswer(DialogService::Yes);
        DialogService::PushAnswer(DialogService::No);
        BenchResetPeak();
        const long baseline = BenchStatusKb("VmRSS");
        state.ResumeTiming();
        const double cpuStart = BenchThreadCpuMs();
        const auto start = Clock::now();
        const int result = rig.dm->ImportFitnessResults(path, rig.dm->Login.orgid, &status);
        const auto stop = Clock::now();
        figures.clientCpuMs = BenchThreadCpuMs() - cpuStart;
        state.PauseTiming();
        figures.ms = std::chrono::duration<double, std::milli>(stop - start).count();
        figures.peakKb = double(BenchStatusKb("VmHWM") - baseline);
        figures.rows = rows;
        figures.requests = answered;
        if (result != 0)
            state.SkipWithError("the import did not run");
        // A .xls is not written in place: the import leaves a result workbook beside it.
        if (FolderFiles(folder.path()).size() < 2)
            state.SkipWithError("no result workbook was written");
        state.ResumeTiming();
    }
    FitnessRuns()[rows] = figures;
    state.counters["ms_per_row"] = figures.ms / rows;
    state.counters["peak_MB"] = figures.peakKb / 1024;
    state.counters["client_cpu_ms"] = figures.clientCpuMs;
    state.counters["rows_reported"] = figures.requests;
    state.SetLabel(status.text().toStdString());
}

void PrintFitnessGoals()
{
    const auto& runs = FitnessRuns();
    if (!runs.count(25000) || !runs.count(50000))
        return;
    const FitnessFigures& small = runs.at(25000);
    const FitnessFigures& large = runs.at(50000);
    BenchPrintGrowth("time", large.ms, small.ms, 2.2, "ms");
    BenchPrintGrowth("peak memory above baseline", large.peakKb / 1024, small.peakKb / 1024, 2.2, "MB");
    // Wall time follows the machine's other load; the client thread's CPU
    // time much less.
    BenchPrintGrowth("client thread CPU time", large.clientCpuMs, small.clientCpuMs, 2.2, "ms");
    std::fflush(stdout);
}

}  // namespace

BENCHMARK(ImportFitnessWorkbook)->Arg(25000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksThenPrint(argc, argv, PrintFitnessGoals);
}
