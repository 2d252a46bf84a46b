# Benchmarks of the grid area: quorvane_bench(<name> <file>) and target_link_libraries(<name> PRIVATE client_lib).
quorvane_bench(bench_grid bench_grid.cpp)
target_link_libraries(bench_grid PRIVATE client_lib)
