// The fingerprint library's linear work: a verification pass of the ZKFinger
// frame over 500 and 1,000 stored templates of one athlete, the reading of a
// "fingermark" reply of 500 and 1,000 rows into the template list, and the
// making of one template from a 256 x 360 picture. Goals: each at 1,000 at
// most 2.2 times its time at 500.
#include "BenchGoal.h"
#include "BestTimes.h"

#include "FingerBioKeyFrame.h"
#include "FingerImageGenerator.h"
#include "FingerSensor.h"
#include "FingerTemplate.h"
#include "Finger_Form_VCL.h"
#include "DialogService.h"
#include "Json.h"
#include "PromptSound.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Stored templates, reply rows and the verification call all use this id, so every template
// belongs to the athlete being verified.
const QString kAthlete = QStringLiteral("B1");

FingerTemplateList storedTemplates(int count)
{
    FingerTemplateList list;
    for (int i = 0; i < count; ++i) {
        // Seeds run from 1000 to 1039 and then repeat, so entry 40 has the picture of entry 0.
        // They must stay clear of seed 7, the live finger in VerifyingFrame.
        const std::uint32_t seed = 1000u + static_cast<std::uint32_t>(i % 40);
        list.push_back({kAthlete, QStringLiteral("左手食指"), 1, 10, true,
                        FingerTemplate::Make(FingerImageGenerator::Make({seed}), 10)});
    }
    return list;
}

// A frame in verification with a live template that matches none of the list.
struct VerifyingFrame {
    std::shared_ptr<SimulatedFingerSensor> sensor = std::make_shared<SimulatedFingerSensor>();
    TFingerBioKey_Frame frame;
    FingerTemplateList list;
    int fails = 0;

    // The order counts: the simulated sensor, the list and the callback are in place before
    // VerifyFinger starts the work, and the press is pushed last. The frame gets the list's
    // address, so the list must not move while the frame works.
    explicit VerifyingFrame(int count) : list(storedTemplates(count))
    {
        FingerSensor::UseForTests(sensor);
        sensor->SetDelays(0, 1);
        TZKFPEngX::SetPollInterval(1);
        frame.SetTemplateList(&list);
        frame.SetMatchFailProc([this](int, const QString&, const QString&) { ++fails; });
        frame.SetWorkMode(2);
        frame.VerifyFinger(10, 0, kAthlete, QString());
        FingerPress press;
        press.image = FingerImageGenerator::Make({7});
        sensor->Push(press);
        QElapsedTimer waited;
        waited.start();
        // The press is handled through the event loop, so events are run until the first failed
        // match shows that a live template was taken and compared. The ten seconds keep a press
        // that never arrives from hanging the program.
        while (fails == 0 && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

void verificationPass(benchmark::State& state, int count)
{
    VerifyingFrame rig(count);
    // The handler is called directly, without sensor or event loop, so the time is that of the
    // comparison. As nothing matches, no hit can end a pass early.
    for (auto _ : state)
        rig.frame.ZKFPEngX1CaptureToFile(true);
    rig.frame.StopFingerWork();
}

void fingermarkRows(benchmark::State& state, int count)
{
    JsonValue rows = JsonValue::array();
    // Made once and shared by all rows: the benchmark times the reading of templates, not their
    // making.
    const QString mark = QString::fromLatin1(FingerTemplate::Make(FingerImageGenerator::Make({3}), 10).toBase64());
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        row.add("athleteid", kAthlete);
        row.add("fingername", QStringLiteral("左手食指"));
        row.add("fingertype", "1");
        row.add("enginetype", "10");
        row.add("fingermark", mark);
        rows.append(std::move(row));
    }
    for (auto _ : state) {
        // A new list in each pass, so that rows do not pile up from one pass to the next; freeing
        // it is part of the time.
        FingerTemplateList list;
        int engine = 0;
        QString names;
        TFingerForm::ReadTemplateRows(&rows, list, engine, names, false);
        benchmark::DoNotOptimize(list.data());
    }
}

void makeTemplate(benchmark::State& state)
{
    const QImage picture = FingerImageGenerator::Make({5});
    for (auto _ : state)
        benchmark::DoNotOptimize(FingerTemplate::Make(picture, 10));
}

}  // namespace


int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is made, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DialogService::UseScript(true);
    PromptSound::UseScript(true);
    for (int count : {500, 1000}) {
        // The name is the key for reporter.Best below; the names in the pairs table must change
        // along with it.
        benchmark::RegisterBenchmark(("verificationPass" + std::to_string(count)).c_str(), verificationPass, count)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3);
        benchmark::RegisterBenchmark(("fingermarkRows" + std::to_string(count)).c_str(), fingermarkRows, count)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3);
    }
    benchmark::RegisterBenchmark("makeTemplate", makeTemplate)->Unit(benchmark::kMillisecond)->Repetitions(3);
    benchmark::Initialize(&argc, argv);
    BestTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    struct Pair {
        const char* name;
        const char* at500;
        const char* at1000;
    } pairs[] = {{"verification pass", "verificationPass500", "verificationPass1000"},
                 {"fingermark rows", "fingermarkRows500", "fingermarkRows1000"}};
    for (const Pair& p : pairs) {
        const double small = reporter.Best(p.at500), large = reporter.Best(p.at1000);
        // If the size 500 has no time, the printed ratio is 0.00, but the goal is tested with 1e9,
        // so a run that is missing cannot pass as a good ratio.
        std::printf("%s: 500 %.2f ms, 1000 %.2f ms, ratio %.2f (goal at most 2.2): %s\n", p.name, small, large,
                    small > 0 ? large / small : 0.0, GoalMet(small > 0 ? large / small : 1e9, 2.2));
    }
    std::printf("one template from 256 x 360: %.3f ms\n", reporter.Best("makeTemplate"));
    // Takes the simulated sensor out again before the application object goes. The exit code is 0
    // whether or not the goals are met.
    FingerSensor::UseForTests(nullptr);
    return 0;
}
