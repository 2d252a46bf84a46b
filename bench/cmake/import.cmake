# Benchmarks of the spreadsheet reader: its sheets are written by libxlsxwriter.
quorvane_bench(bench_import bench_import.cpp)
pkg_check_modules(BENCH_XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
target_link_libraries(bench_import PRIVATE PkgConfig::BENCH_XLSXWRITER PkgConfig::LIBZIP)
