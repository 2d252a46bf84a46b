# Benchmarks of the result publishing page.
quorvane_bench(bench_result_irs bench_result_irs.cpp)
target_link_libraries(bench_result_irs PRIVATE client_lib devserver_lib)
