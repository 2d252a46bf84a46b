# The registration import over a long workbook against the stand-in.
quorvane_bench(bench_import_registration bench_import_registration.cpp)
target_link_libraries(bench_import_registration PRIVATE client_lib devserver_lib PkgConfig::BENCH_XLSXWRITER PkgConfig::LIBZIP)
target_include_directories(bench_import_registration PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
# The physical-test import over a long .xls workbook.
quorvane_bench(bench_import_fitness bench_import_fitness.cpp)
target_link_libraries(bench_import_fitness PRIVATE client_lib devserver_lib PkgConfig::BENCH_XLSXWRITER PkgConfig::LIBZIP)
target_include_directories(bench_import_fitness PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
