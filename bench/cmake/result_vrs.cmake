# Benchmarks of the on-site results page.
quorvane_bench(bench_result_vrs bench_result_vrs.cpp)
target_link_libraries(bench_result_vrs PRIVATE client_lib devserver_lib)
