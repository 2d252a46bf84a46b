# Benchmarks of the registration statistics page.
quorvane_bench(bench_total bench_total.cpp)
target_link_libraries(bench_total PRIVATE client_lib devserver_lib)
