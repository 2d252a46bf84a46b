# Benchmarks of the report engine.
quorvane_bench(bench_report_rows bench_report_rows.cpp)
target_link_libraries(bench_report_rows PRIVATE report_engine)
find_package(Qt6 REQUIRED COMPONENTS Pdf)
quorvane_bench(bench_report_pdf bench_report_pdf.cpp)
target_link_libraries(bench_report_pdf PRIVATE report_engine Qt6::Pdf)
quorvane_bench(bench_report_office bench_report_office.cpp)
target_link_libraries(bench_report_office PRIVATE report_engine)
