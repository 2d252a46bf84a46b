# Benchmarks of the sports-school parameter page.
quorvane_bench(bench_schoolpara bench_schoolpara.cpp)
target_link_libraries(bench_schoolpara PRIVATE client_lib devserver_lib)
# Its list's repaints are counted as the tests count them.
target_include_directories(bench_schoolpara PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
