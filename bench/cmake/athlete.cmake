# Benchmarks of the athlete page.
quorvane_bench(bench_athlete bench_athlete.cpp)
target_link_libraries(bench_athlete PRIVATE client_lib devserver_lib)
