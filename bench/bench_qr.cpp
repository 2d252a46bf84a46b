// Encoding the largest QR symbols: version 40, byte and mixed texts, two masks.
#include "QR_Encode.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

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

BENCHMARK(BM_Version40Bytes)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Version40Mixed)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
