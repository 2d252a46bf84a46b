# Benchmarks of the athlete page.
quorvane_bench(bench_athlete bench_athlete.cpp)
target_link_libraries(bench_athlete PRIVATE client_lib devserver_lib)
quorvane_bench(bench_athlete_import bench_athlete_import.cpp)
target_link_libraries(bench_athlete_import PRIVATE client_lib devserver_lib)
