// Deciphering 10 MB in place: our cipher (fast path and portable path) against
// OpenSSL's aes-128-ecb without padding. Goal: ours takes at most 1.2 x
// OpenSSL's time.
#include "BenchGoal.h"
#include "Aes.h"
#include "Aes_internal.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// A whole number of 16-byte blocks, 10,000,000 / 16 = 625,000. Another size must stay a multiple
// of 16, or the unpadded OpenSSL pass would hold back the odd bytes and report fewer written.
constexpr int kBytes = 10'000'000;
constexpr std::uint8_t kKey[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6, 0xab, 0xf7, 0x15,
    0x88, 0x09, 0xcf, 0x4f, 0x3c};

std::vector<std::uint8_t> makeData()
{
    std::vector<std::uint8_t> data(kBytes);
    // The largest product, 9,999,999 * 167 = 1,669,999,833, still fits a 32-bit int; a much larger
    // kBytes would overflow it.
    for (int i = 0; i < kBytes; ++i)
        data[i] = static_cast<std::uint8_t>(i * 167 + (i >> 8));
    return data;
}

void decryptWith(benchmark::State& state, const AES& cipher)
{
    std::vector<std::uint8_t> data = makeData();
    for (auto _ : state) {
        // The buffer is not refilled between passes, so no copying enters the timing. From the
        // second pass on, the input is the previous pass's output.
        cipher.DecryptBuffer(data.data(), kBytes);
        // Together these two make the compiler treat the buffer as read, so it cannot drop the
        // deciphering as unused work.
        benchmark::DoNotOptimize(data.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}

void BM_Ours(benchmark::State& state)
{
    const AES cipher(kKey);
    state.SetLabel(AesInternal::HardwareAvailable() ? "AES-NI" : "portable (no AES-NI)");
    decryptWith(state, cipher);
}

void BM_OursPortable(benchmark::State& state)
{
    // The switch is on only while the cipher is constructed, so this benchmark relies on the
    // constructor fixing the path. Turning it off again keeps the other benchmarks on their usual
    // path.
    AesInternal::ForcePortable(true);
    const AES cipher(kKey);
    AesInternal::ForcePortable(false);
    decryptWith(state, cipher);
}

void BM_OpenSSL(benchmark::State& state)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (ctx == nullptr || EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, kKey, nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(ctx, 0) != 1) {
        // One exit serves all three failures: freeing a null context does nothing.
        EVP_CIPHER_CTX_free(ctx);
        state.SkipWithError("OpenSSL cipher set-up failed");
        return;
    }
    std::vector<std::uint8_t> data = makeData();
    for (auto _ : state) {
        int written = 0;
        // No final call follows, because with padding off and whole blocks nothing is left in the
        // context.
        if (EVP_DecryptUpdate(ctx, data.data(), &written, data.data(), kBytes) != 1 || written != kBytes) {
            state.SkipWithError("EVP_DecryptUpdate failed");
            // Leaves the loop only, so the context is still freed below.
            break;
        }
        benchmark::DoNotOptimize(data.data());
        benchmark::ClobberMemory();
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(state.iterations() * kBytes);
}

BENCHMARK(BM_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OursPortable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenSSL)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps the seconds per pass of each benchmark for the summary lines.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter()
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
    {
    }

    std::map<std::string, double> SecondsPerPass;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                // With repetitions the fastest one counts, for each side alike.
                const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
                // The key is the bare function name, without the "/real_time" suffix of the
                // printed name, so main can look up "BM_Ours". A first run of 0.020 s per pass is
                // inserted; a later one of 0.018 s replaces it, one of 0.025 s does not.
                const auto [it, added] = SecondsPerPass.emplace(run.run_name.function_name, seconds);
                if (!added && seconds < it->second)
                    it->second = seconds;
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& t = reporter.SecondsPerPass;
    // For example, 0.002 s per pass gives 10 / 0.002 = 5,000 MB/s.
    const auto megabytesPerSecond = [](double seconds) { return kBytes / 1e6 / seconds; };
    const char* oursName = AesInternal::HardwareAvailable() ? "ours (AES-NI)" : "ours (no AES-NI here)";
    std::printf("\n");
    // A benchmark filtered out or failed has no entry, and at() would throw without this check.
    if (t.count("BM_Ours"))
        std::printf("%-24s %10.1f MB/s\n", oursName, megabytesPerSecond(t.at("BM_Ours")));
    if (t.count("BM_OursPortable"))
        std::printf("%-24s %10.1f MB/s\n", "ours (portable)", megabytesPerSecond(t.at("BM_OursPortable")));
    if (t.count("BM_OpenSSL"))
        std::printf("%-24s %10.1f MB/s\n", "OpenSSL", megabytesPerSecond(t.at("BM_OpenSSL")));
    if (t.count("BM_Ours") && t.count("BM_OpenSSL"))
        std::printf("%-24s %10.2f (goal <= 1.20): %s\n", "time ours / OpenSSL", t.at("BM_Ours") / t.at("BM_OpenSSL"),
                    GoalMet(t.at("BM_Ours") / t.at("BM_OpenSSL"), 1.2));
    return 0;
}
