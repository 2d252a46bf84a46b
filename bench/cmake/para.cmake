# Benchmarks of the parameter page.
quorvane_bench(bench_para bench_para.cpp)
target_link_libraries(bench_para PRIVATE client_lib devserver_lib)
quorvane_bench(bench_para_teams bench_para_teams.cpp)
target_link_libraries(bench_para_teams PRIVATE client_lib devserver_lib)
quorvane_bench(bench_para_units bench_para_units.cpp)
target_link_libraries(bench_para_units PRIVATE client_lib devserver_lib)
# Its list's repaints are counted as the tests count them.
target_include_directories(bench_para_units PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
quorvane_bench(bench_para_events bench_para_events.cpp)
target_link_libraries(bench_para_events PRIVATE client_lib devserver_lib)
