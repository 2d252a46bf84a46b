# Benchmarks of the report engine.
quorvane_bench(bench_report_rows bench_report_rows.cpp)
target_link_libraries(bench_report_rows PRIVATE report_engine)
