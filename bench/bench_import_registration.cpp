// The registration import over a long workbook against the stand-in.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
