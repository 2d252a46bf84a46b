// A notice upload of a 20 MB and a 40 MB file through the real page (its drop
// target) against the stand-in over loopback: time and peak resident memory
// of the client; goals: at 40 MB at most 2.2 x the figures at 20 MB, and the
// upload's peak growth at most 3 x the file.
//
// Each benchmark and size runs in a process of its own under the client's allocator
// settings, so that none finds another's freed memory; the peak is
// the first upload's, as the user's first one in a session. Beside them the
// same runs under 256 KiB thresholds, as this benchmark measured before. The stand-in runs
// in a child process of its own, so that the peak is the client's alone. Beside the page's upload, the same content call of the data module
// with the Base64 text already made shows how much of the peak is the data
// module's and the REST client's, and how much the page's own; the body
// built alone, how much of the time passes before anything is sent.
#include "BenchArgs.h"
#include "BenchGoal.h"
#include "ClientAllocator.h"
#include "DataModule.h"
#include "DeploySettings.h"
#include "DevServer.h"
#include "DialogService.h"
#include "ShellOpen.h"
#include "UForm_Result.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

int gServerPort = 0;

// VmRSS or VmHWM of this process, in kB.
long statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + key.size());
    return 0;
}

// Starts a new peak at the present size; false where the kernel cannot.
bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

struct Figure {
    double ms = 0;
    long peakGrowthKb = 0;
};

std::map<std::string, std::map<int, Figure>>& figures()
{
    static std::map<std::string, std::map<int, Figure>> kept;
    return kept;
}

void keep(const std::string& name, int megabytes, const Figure& figure)
{
    figures()[name][megabytes] = figure;
}

// The data module pointed at the child's stand-in, the page in manage mode.
struct NoticeRig {
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmResult> page;
    QTemporaryDir folder;

    NoticeRig()
    {
        DialogService::UseScript(true);
        ShellOpen::UseScript(true);
        dm = std::make_unique<TDM>();
        DM = dm.get();
        LoginRecord& login = dm->Login;
        login.serverip = QStringLiteral("127.0.0.1");
        login.serverporttext = QString::number(gServerPort);
        login.serverport = gServerPort;
        login.orgid = QStringLiteral("ORG1");
        login.userid = QStringLiteral("13800000001");
        login.staffid = QStringLiteral("S0001");
        login.functionpass = QStringLiteral("FP");
        login.userflag = 22;
        login.userpower = 9;
        dm->InterfaceClient->SetRequestTimeout(120000);
        page = std::make_unique<TFrmResult>();
        page->SetNoticeKind(0);
        page->OpenNoticesManage();
    }

    ~NoticeRig()
    {
        page.reset();
        DM = nullptr;
        dm.reset();
        ShellOpen::UseScript(false);
        DialogService::UseScript(false);
    }

    QString file(int megabytes) const
    {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("notice-%1MB.pdf").arg(megabytes));
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, '\0');
        QRandomGenerator random(megabytes);
        for (int i = 0; i < megabytes; ++i) {
            random.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            out.write(block);
        }
        return path;
    }
};

// The rounds of one benchmark: `act` timed and its peak taken, then
// `succeeded` asked; the best time of the rounds and the first one's peak
// growth are kept under `name`.
template <typename Act, typename Succeeded>
void measureRounds(benchmark::State& state, const char* name, int megabytes, Act act, Succeeded succeeded,
                   const char* failure)
{
    Figure best{1e18, 0};
    bool first = true;
    for (auto _ : state) {
        const bool peakReset = resetPeak();
        const long before = statusKb("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        act();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const long growth = (peakReset ? statusKb("VmHWM") : 0) - before;
        if (!succeeded()) {
            state.SkipWithError(failure);
            return;
        }
        best.ms = std::min(best.ms, ms);
        // Later runs reuse what the allocator kept of the first.
        if (first)
            best.peakGrowthKb = growth;
        first = false;
    }
    state.counters["ms"] = best.ms;
    state.counters["peak_growth_mb"] = best.peakGrowthKb / 1024.0;
    keep(name, megabytes, best);
}

void NoticeUpload(benchmark::State& state)
{
    NoticeRig rig;
    const int megabytes = static_cast<int>(state.range(0));
    const QString path = rig.file(megabytes);
    measureRounds(
        state, "page upload", megabytes, [&] { rig.page->DropTarget1DragDrop({path}); },
        [&] { return !rig.page->lbFormTitle->text().contains(QStringLiteral("失败")); }, "the upload failed");
}

// The content call alone, its Base64 text made beforehand.
void ContentCallAlone(benchmark::State& state)
{
    NoticeRig rig;
    const int megabytes = static_cast<int>(state.range(0));
    QFile in(rig.file(megabytes));
    in.open(QIODevice::ReadOnly);
    const QByteArray content = in.readAll().toBase64();
    JsonValue request = JsonValue::object();
    request.add("orgid", "ORG1");
    request.add("functype", "2");
    request.add("docid", "1");
    request.add("functitle", "uploadnotice");
    bool sent = false;
    measureRounds(
        state, "content call alone", megabytes,
        [&] {
            sent = DM->CallOrgWithUtf8Data(QStringLiteral("Interface_Notice_Function"), QString(), &request, content,
                                           true);
        },
        [&] { return sent; }, "the call failed");
}

// The upload's body alone, built from the file as the page's upload builds
// it: how much of the upload's time is the client's before it sends.
void BodyBuiltAlone(benchmark::State& state)
{
    NoticeRig rig;
    const int megabytes = static_cast<int>(state.range(0));
    const QString path = rig.file(megabytes);
    bool read = false;
    measureRounds(
        state, "upload body built alone", megabytes,
        [&] {
            TRequestBody body;
            read = TDM::AppendFileBase64(path, body);
        },
        [&] { return read; }, "the file could not be read");
}

// The stand-in of the child: the notice titles answered as scripted, the
// function pass read from a staff row.
[[noreturn]] void runStandIn(const devserver::Keys& keys, int portPipe, int lifePipe)
{
    devserver::Config config;
    config.keys = keys;
    config.roles = {Role::Org};
    devserver::Server server(config);
    if (!server.start())
        _exit(1);
    JsonValue docRows = JsonValue::array();
    JsonValue row = JsonValue::object();
    row.add("docid", JsonValue::string("1"));
    docRows.append(std::move(row));
    server.answer(Role::Org, "Interface_Notice_Function", Reply::rows(std::move(docRows), 8), "newnotice");
    server.answer(Role::Org, "Interface_Notice_Function", Reply(), "uploadnotice");
    server.answer(Role::Org, "Interface_Notice_Function", Reply(), "deletenotice");
    server.answer(Role::Org, "Interface_Notice_Function", Reply::rows(JsonValue::array(), 8), "noticelist");
    JsonValue passRows = JsonValue::array();
    JsonValue pass = JsonValue::object();
    pass.add("FunctionPass", JsonValue::string("FP"));
    passRows.append(std::move(pass));
    server.answerSql(Role::Org, "Info_Staff", Reply::rows(std::move(passRows), 8));
    const int port = server.port(Role::Org);
    if (write(portPipe, &port, sizeof port) != sizeof port)
        _exit(1);
    // Until the parent ends: its end of the pipe closes then.
    char byte = 0;
    while (read(lifePipe, &byte, 1) > 0) {
    }
    server.stop();
    _exit(0);
}

void printRatios()
{
    for (const auto& [name, byArgument] : figures()) {
        if (!byArgument.count(20) || !byArgument.count(40))
            continue;
        const Figure& small = byArgument.at(20);
        const Figure& large = byArgument.at(40);
        const double time = small.ms > 0 ? large.ms / small.ms : 0;
        const double peak = small.peakGrowthKb > 0 ? double(large.peakGrowthKb) / double(small.peakGrowthKb) : 0;
        std::printf("%s: time %.0f ms at 40 MB is %.2f x %.0f ms at 20 MB (goal at most 2.2 x): %s\n", name.c_str(),
                    large.ms, time, small.ms, GoalMet(time, 2.2));
        std::printf("%s: peak growth %.1f MB at 40 MB is %.2f x %.1f MB at 20 MB (goal at most 2.2 x): %s\n",
                    name.c_str(), large.peakGrowthKb / 1024.0, peak, small.peakGrowthKb / 1024.0,
                    GoalMet(peak, 2.2));
    }
    const auto& all = figures();
    if (all.count("page upload") && all.count("content call alone") && all.at("page upload").count(40)
        && all.at("content call alone").count(40)) {
        const double page = all.at("page upload").at(40).peakGrowthKb / 1024.0;
        const double call = all.at("content call alone").at(40).peakGrowthKb / 1024.0;
        // The call alone starts with its text made: the page holds that text too.
        std::printf("at 40 MB: peak growth of the upload %.1f MB; of the data module's call with its Base64 text "
                    "made beforehand %.1f MB above that text (%.1f MB)\n",
                    page, call, 40.0 * 4 / 3);
        std::printf("page upload: peak growth at 40 MB is %.2f x the file (goal at most 3 x): %s\n", page / 40.0,
                    GoalMet(page / 40.0, 3.0));
    }
    std::fflush(stdout);
}


using NoticeBenchmark = void (*)(benchmark::State&);

// One benchmark at one size in this process, the stand-in in a child of its
// own; the figures go to the parent as "name<TAB>megabytes<TAB>ms<TAB>kB" lines.
int runOne(int argc, char** argv, const devserver::Keys& keys, const char* name, NoticeBenchmark run, int megabytes,
           FILE* figuresOut)
{
    int portPipe[2], lifePipe[2];
    if (pipe(portPipe) != 0 || pipe(lifePipe) != 0)
        return 1;
    const pid_t child = fork();
    if (child == 0) {
        close(portPipe[0]);
        close(lifePipe[1]);
        runStandIn(keys, portPipe[1], lifePipe[0]);
    }
    close(portPipe[1]);
    close(lifePipe[0]);
    if (read(portPipe[0], &gServerPort, sizeof gServerPort) != sizeof gServerPort)
        return 1;
    {
        QApplication app(argc, argv);
        BenchArgs args(argc, argv, {});
        benchmark::Initialize(args.argc(), args.argv());
        benchmark::RegisterBenchmark(name, run)->Arg(megabytes)->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    for (const auto& [name, byArgument] : figures())
        for (const auto& [size, figure] : byArgument)
            std::fprintf(figuresOut, "%s\t%d\t%.3f\t%ld\n", name.c_str(), size, figure.ms, figure.peakGrowthKb);
    std::fflush(figuresOut);
    close(lifePipe[1]);
    int code = 0;
    waitpid(child, &code, 0);
    return 0;
}

// Reads the lines runOne wrote into figures(), each name with the suffix.
void readFigures(FILE* in, const std::string& suffix)
{
    char line[512];
    while (std::fgets(line, sizeof line, in)) {
        char name[256] = {};
        int megabytes = 0;
        Figure figure;
        if (std::sscanf(line, "%255[^\t]\t%d\t%lf\t%ld", name, &megabytes, &figure.ms, &figure.peakGrowthKb) == 4)
            keep(name + suffix, megabytes, figure);
    }
}

// runOne in a child process, its figures read back into figures(); false
// where no child could be started. With small thresholds the child's large
// blocks come straight from the system and go back when freed, as this
// benchmark measured before it ran under the client's settings.
bool runInChild(int argc, char** argv, const devserver::Keys& keys, const char* name, NoticeBenchmark run,
                int megabytes, bool smallThresholds)
{
    int figurePipe[2];
    if (pipe(figurePipe) != 0)
        return false;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        close(figurePipe[0]);
        // The child reports its own run only, not what the parent read before.
        figures().clear();
        if (smallThresholds) {
            mallopt(M_MMAP_THRESHOLD, 256 * 1024);
            mallopt(M_TRIM_THRESHOLD, 256 * 1024);
        }
        FILE* out = fdopen(figurePipe[1], "w");
        _exit(out ? runOne(argc, argv, keys, name, run, megabytes, out) : 1);
    }
    close(figurePipe[1]);
    if (FILE* in = fdopen(figurePipe[0], "r")) {
        readFigures(in, smallThresholds ? " (256 KiB allocator thresholds, as measured before)" : "");
        std::fclose(in);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s at %d MB ended without its figures\n", name, megabytes);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    UseClientAllocatorSettings();
    // The settings file beside the program, read before the stand-in's child goes its own way.
    char exe[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length > 0) {
        const std::string dir = std::string(exe, static_cast<std::size_t>(length));
        DeploySettings::UseFile(QDir(QString::fromStdString(dir.substr(0, dir.rfind('/')))).filePath("Quorvane.ini"));
    }
    const devserver::Keys keys = devserver::Keys::FromSettings();
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Forked before any thread or Qt object of this process exists.
    const std::pair<const char*, NoticeBenchmark> benchmarks[] = {{"NoticeUpload", &NoticeUpload},
                                                                  {"ContentCallAlone", &ContentCallAlone},
                                                                  {"BodyBuiltAlone", &BodyBuiltAlone}};
    for (const bool smallThresholds : {false, true})
        for (const auto& [name, run] : benchmarks)
            for (const int megabytes : {20, 40})
                if (!runInChild(argc, argv, keys, name, run, megabytes, smallThresholds))
                    return 1;
    printRatios();
    return 0;
}
