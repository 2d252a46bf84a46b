# Benchmarks of the competition-entry page.
quorvane_bench(bench_entry bench_entry.cpp)
target_link_libraries(bench_entry PRIVATE client_lib devserver_lib)
