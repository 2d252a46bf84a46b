# Benchmarks of the lists area: quorvane_bench(<name> <file>) and target_link_libraries(<name> PRIVATE client_lib).
quorvane_bench(bench_lists bench_lists.cpp)
target_link_libraries(bench_lists PRIVATE client_lib devserver_lib)
