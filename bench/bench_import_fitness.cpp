// The physical-test import over a long .xls workbook against the stand-in.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
