# Benchmarks of the trees area: quorvane_bench(<name> <file>) and target_link_libraries(<name> PRIVATE client_lib).
quorvane_bench(bench_trees bench_trees.cpp)
target_link_libraries(bench_trees PRIVATE client_lib devserver_lib)
