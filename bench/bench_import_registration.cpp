// The registration import over a long workbook against the stand-in: from
// the call to the last request answered and the workbook saved, at 25,000
// and 50,000 rows, every 100th row refused (its status text is written
// back). Printed: the time, the save step's time (last progress report to
// work end), the peak resident memory above the run's baseline, their
// growth, and the time per row against one bare round trip of the same
// request measured just before and after each run.
#include "BenchGoal.h"
#include "BenchProcess.h"
#include "BenchRig.h"
#include "DialogService.h"
#include "WorkbookTestSupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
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

const char* const kMethod = "Interface_Athlete_Info_Function";

struct RunFigures {
    double ms = 0;
    double saveMs = 0;
    double peakKb = 0;
    double clientCpuMs = 0;  // the calling thread's CPU time: the client's share
    double bareMs = 0;       // one bare round trip, measured just before and after the run
    int rows = 0;
};

std::map<int, RunFigures>& Figures()
{
    static std::map<int, RunFigures> figures;
    return figures;
}

QString IdentityNumber(int i)
{
    return QStringLiteral("3201022010%1").arg(i, 8, 10, QLatin1Char('0'));
}

QString AthleteName(int i)
{
    return QStringLiteral("运动员%1").arg(i, 5, 10, QLatin1Char('0'));
}

bool WriteWorkbook(const QString& path, int rows)
{
    XlsxMaker book(path);
    book.Row(1, {"姓名", "性别", "出生日期", "单位", "项目", "身份证号", "教练", "备注"});
    for (int i = 1; i <= rows; ++i) {
        const int r = i + 1;
        book.Text(r, 1, AthleteName(i)).Text(r, 2, i % 2 ? QStringLiteral("男") : QStringLiteral("女"));
        book.Number(r, 3, 40000 + i % 1500, "yyyy-mm-dd");
        book.Text(r, 4, QStringLiteral("示范县体育局")).Text(r, 5, QStringLiteral("田径"));
        book.Text(r, 6, IdentityNumber(i)).Text(r, 7, QStringLiteral("李卫东"));
    }
    return book.Close();
}

// Every 100th athlete (by the number in the name) is refused.
Reply AnswerRegistration(const devserver::RecordedRequest& req)
{
    const std::string name = req.value("name");
    const QString number = QString::fromStdString(name).mid(3);
    if (number.toInt() % 100 == 0)
        return Reply::error(-1, "该身份证号已经登记！");
    return Reply::rows(JsonValue::parse(std::string_view(R"([{"athleteid":"N1"}])")).value(), 8);
}

struct RegistrationRig : BenchRig {
    RegistrationRig()
    {
        DialogService::UseScript(true);
        server->handle(Role::Org, kMethod, AnswerRegistration);
        server->answerSql(Role::Org, "Info_Staff",
                          Reply::rows(JsonValue::parse(std::string_view(R"([{"functionpass":"FP"}])")).value(), 8));
        dm->Login.userid = QStringLiteral("13800000001");
        dm->Login.staffid = QStringLiteral("S0001");
    }
};

// The registration request of one row as the import sends it: its 45 keys
// in order, the row's values and the rest empty.
JsonValue RegistrationRequest(const TDM& dm, int i)
{
    JsonValue json = JsonValue::object();
    json.add("orgid", dm.Login.orgid);
    json.add("userid", dm.Login.userid);
    json.add("mstaffid", dm.Login.staffid);
    json.add("functionpass", dm.Login.functionpass);
    json.add("functype", "11");
    json.add("sourcemode", "EXCEL");
    json.add("type", "11");
    json.add("unit", QStringLiteral("示范县"));
    json.add("sport", QStringLiteral("田径"));
    json.add("unit2", "");
    json.add("name", AthleteName(i));
    json.add("idcard", IdentityNumber(i));
    json.add("adress", "");
    json.add("school", "");
    for (const char* key : {"schoolenrollid", "schooltime", "trainingtime"})
        json.add(key, "");
    json.add("coach", QStringLiteral("李卫东"));
    for (const char* key : {"schoolgrade", "policestation", "native", "householdno", "familyaddress", "parentname",
                            "parentunit", "parenttele", "fromcounty", "quality", "trainingstart", "trainingend",
                            "remark", "nation", "doubleunit", "agreementunit", "agreementratio", "enrollid",
                            "nonlocalflag", "result", "rankno", "partner"})
        json.add(key, "");
    json.add("functitle", "athletereg");
    return json;
}

// Milliseconds of one bare call of the same request, over a batch: the
// machine's other load changes it, so each run measures it beside itself.
double BareRoundTripMs(RegistrationRig& rig, int calls)
{
    const auto start = Clock::now();
    for (int i = 1; i <= calls; ++i) {
        // A number that the handler does not refuse.
        const JsonValue json = RegistrationRequest(*rig.dm, i % 100 ? i : i + 1);
        if (!rig.dm->CallOrg(QString::fromLatin1(kMethod), QString(), &json))
            return -1;
    }
    rig.server->clearRequests();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / calls;
}

void ImportRegistrationWorkbook(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("运动员注册名单.xlsx"));
    RegistrationRig rig;
    QLabel status;
    Clock::time_point lastProgress, end;
    int progressCount = 0;
    rig.dm->SetOnWorkProgress([&](int) {
        lastProgress = Clock::now();
        // The stand-in records every request; its records are no client memory.
        if (++progressCount % 1000 == 0)
            rig.server->clearRequests();
    });
    rig.dm->SetOnWorkEnd([&] { end = Clock::now(); });
    RunFigures figures;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        if (!WriteWorkbook(path, rows)) {
            state.SkipWithError("the workbook was not written");
            return;
        }
        figures.bareMs = BareRoundTripMs(rig, 1000);
        if (figures.bareMs < 0) {
            state.SkipWithError("a bare call failed");
            return;
        }
        progressCount = 0;
        // The confirmation, then the stop question at the first refusal.
        DialogService::PushAnswer(DialogService::Yes);
        DialogService::PushAnswer(DialogService::No);
        BenchResetPeak();
        const long baseline = BenchStatusKb("VmRSS");
        state.ResumeTiming();
        const double cpuStart = BenchThreadCpuMs();
        const auto start = Clock::now();
        const int result = rig.dm->ImportAthleteRegistration(path, rig.dm->Login.orgid, &status, QString(), 11);
        const auto stop = Clock::now();
        figures.clientCpuMs = BenchThreadCpuMs() - cpuStart;
        state.PauseTiming();
        figures.bareMs = (figures.bareMs + BareRoundTripMs(rig, 1000)) / 2;
        figures.ms = std::chrono::duration<double, std::milli>(stop - start).count();
        figures.saveMs = std::chrono::duration<double, std::milli>(end - lastProgress).count();
        figures.peakKb = double(BenchStatusKb("VmHWM") - baseline);
        figures.rows = rows;
        if (result != 0)
            state.SkipWithError("the import did not run");
        state.ResumeTiming();
    }
    Figures()[rows] = figures;
    state.counters["ms_per_row"] = figures.ms / rows;
    state.counters["save_ms"] = figures.saveMs;
    state.counters["peak_MB"] = figures.peakKb / 1024;
    state.counters["client_cpu_ms"] = figures.clientCpuMs;
    state.counters["bare_ms"] = figures.bareMs;
    state.SetLabel(status.text().toStdString());
}

void PrintGoals()
{
    const auto& f = Figures();
    if (!f.count(25000) || !f.count(50000))
        return;
    const RunFigures& small = f.at(25000);
    const RunFigures& large = f.at(50000);
    BenchPrintGrowth("time", large.ms, small.ms, 2.2, "ms");
    BenchPrintGrowth("save step", large.saveMs, small.saveMs, 2.2, "ms");
    BenchPrintGrowth("peak memory above baseline", large.peakKb / 1024, small.peakKb / 1024, 2.2, "MB");
    // Wall time follows the machine's other load; the client thread's CPU
    // time much less.
    BenchPrintGrowth("client thread CPU time", large.clientCpuMs, small.clientCpuMs, 2.2, "ms");
    for (const RunFigures* run : {&small, &large}) {
        const double perRow = run->ms / run->rows;
        const double bare = run->bareMs;
        const double ratio = bare > 0 ? perRow / bare : 0;
        std::printf("time per row at %d rows: %.3f ms / bare round trip %.3f ms = %.2f (goal at most 1.5): %s\n",
                    run->rows, perRow, bare, ratio, GoalMet(ratio, 1.5));
    }
    std::fflush(stdout);
}

}  // namespace

BENCHMARK(ImportRegistrationWorkbook)->Arg(25000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksThenPrint(argc, argv, PrintGoals);
}
