// The text LED frame on a 1920 x 1080 screen:
// - a result list of 500 and 1,000 rows built from a template into the show
//   file, rendered and saved as "LedShow.jpg" (goal: at 1,000 rows at most
//   2.2 x the time at 500, measured in one run);
// - one scroll step of the same lists (one line on, the region redrawn).
// Times are the calling thread's CPU time: everything runs on it.
#include "BenchRig.h"

#include "DialogService.h"
#include "Frame_LED.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString LedBenchTemplate = QStringLiteral("ShowResultList.lbl");

// A private working folder with one result-list template.
struct LedBenchFolder {
    QTemporaryDir folder;
    QString previous = QDir::currentPath();

    LedBenchFolder()
    {
        QDir::setCurrent(folder.path());
        QDir().mkpath(QStringLiteral("templet"));
        QFile file(QStringLiteral("templet/") + LedBenchTemplate);
        if (file.open(QIODevice::WriteOnly)) {
            QStringEncoder gbk("GBK");
            file.write(gbk(QStringLiteral("成绩公告\r\n\r\n\r\n<MainTitle>\r\n<MainTitle>主标题\r\n<Title>标题\r\n"
                                          "<ColumnTitle>名次  姓名        单位              成绩\r\n"
                                          "<Content><L>  名次  姓名        单位              成绩\r\n")));
        }
    }
    ~LedBenchFolder() { QDir::setCurrent(previous); }
};

QStringList ledBenchRows(int count)
{
    QStringList rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i)
        rows << QStringLiteral("%1|选手%2|第%3中学|%4.%5").arg(i).arg(i).arg(i % 40 + 1).arg(10 + i / 100).arg(i % 100);
    return rows;
}

std::unique_ptr<TfrmLED> ledBenchFrame()
{
    auto frame = std::make_unique<TfrmLED>();
    frame->SetLedScreenSize(1920, 1080);
    return frame;
}

void buildList(TfrmLED& frame, const QStringList& rows)
{
    frame.SetLedFonts(QStringLiteral("黑体"), 40, 255, 28, 65535);
    frame.BuildLedShowFile(QStringLiteral("第十届运动会"), QStringLiteral("田径"), QStringLiteral("男子甲组100米决赛"),
                           QStringLiteral("第1组"), QString(), LedBenchTemplate, 0, rows);
}

void BM_LedBuildShowFile(benchmark::State& state)
{
    LedBenchFolder folder;
    DialogService::UseScript(true);
    auto frame = ledBenchFrame();
    const QStringList rows = ledBenchRows(int(state.range(0)));
    ClientTime time;
    for (auto _ : state) {
        time.start();
        buildList(*frame, rows);
        time.stop();
    }
    if (!QFile::exists(QStringLiteral("LedShow.jpg")) || !frame->Scrolling)
        state.SkipWithError("the list was not rendered as a scrolling picture");
    state.counters["records"] = double(frame->Records.size());
    state.counters["show_file_kb"] = double(QFile(frame->ShowFilePath).size()) / 1024;
    time.report(state);
    DialogService::UseScript(false);
}

void BM_LedScrollStep(benchmark::State& state)
{
    LedBenchFolder folder;
    DialogService::UseScript(true);
    auto frame = ledBenchFrame();
    buildList(*frame, ledBenchRows(int(state.range(0))));
    if (!frame->Scrolling)
        state.SkipWithError("the list does not scroll");
    ClientTime time;
    for (auto _ : state) {
        frame->ScrollHold = 0;  // a step, not a held tick
        time.start();
        frame->Timer_ScrollTimer();
        time.stop();
    }
    time.report(state);
    DialogService::UseScript(false);
}

}  // namespace

BENCHMARK(BM_LedBuildShowFile)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LedScrollStep)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(3);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
