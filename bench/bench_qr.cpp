// Encoding the largest QR symbols: version 40, byte and mixed texts, two
// masks. A symbol is made while its window waits to show it: goal, each
// encode within one frame at 60 Hz.
#include "BenchGoal.h"
#include "BestTimes.h"
#include "QR_Encode.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Two generators make texts of an exact length, encode runs one text through a single encoder for
// every iteration, and main registers each text with each mask. After the runs main asks the
// reporter for each name's best time and compares it with the frame time. The text is built before
// the loop, so only EncodeText and the checks on its result are timed.
std::string byteText(int n)
{
    std::string s;
    s.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        s.push_back(static_cast<char>('a' + i % 26));
    return s;
}

std::string mixedText(int n)
{
    std::string s;
    // Whole 43-character phrases are added until n is reached, and the resize cuts the excess: for
    // 2,900 the loop stops at 68 phrases, 2,924 characters.
    while (static_cast<int>(s.size()) < n)
        s += "QUORVANE-2024 0123456789012345 meet harbor ";
    s.resize(static_cast<std::size_t>(n));
    return s;
}

void encode(benchmark::State& state, const std::string& text, int mask)
{
    auto encoder = std::make_unique<CQR_Encode>();  // the matrix buffers are large
    for (auto _ : state) {
        const bool ok = encoder->EncodeText(0, 40, false, mask, text.data(), static_cast<int>(text.size()));
        benchmark::DoNotOptimize(ok);
        // Checked on every pass, since a smaller symbol would be less work and its time would not
        // be comparable.
        if (!ok || encoder->m_nVersion != 40) {
            state.SkipWithError("no version-40 symbol");
            break;
        }
    }
}

void BM_Version40Bytes(benchmark::State& state)
{
    encode(state, byteText(2900), static_cast<int>(state.range(0)));
}

void BM_Version40Mixed(benchmark::State& state)
{
    encode(state, mixedText(2900), static_cast<int>(state.range(0)));
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    constexpr double kFrameMs = 1000.0 / 60;
    for (const auto& [name, run] : {std::pair{"Version40Bytes", &BM_Version40Bytes},
                                    std::pair{"Version40Mixed", &BM_Version40Mixed}})
        for (const int mask : {0, 3})
            benchmark::RegisterBenchmark((std::string(name) + "_mask" + std::to_string(mask)).c_str(), run)
                ->Arg(mask)
                ->Unit(benchmark::kMillisecond);
    BestTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // These must match the names built at registration, such as Version40Bytes plus _mask3; a name
    // without a time above zero prints nothing.
    for (const char* name : {"Version40Bytes_mask0", "Version40Bytes_mask3", "Version40Mixed_mask0",
                             "Version40Mixed_mask3"})
        if (const double ms = reporter.Best(name); ms > 0)
            std::printf("%s: %.2f ms an encode (goal at most %.1f ms, one frame at 60 Hz): %s\n", name, ms, kFrameMs,
                        GoalMet(ms, kFrameMs));
    return 0;
}
