# Benchmarks of the notices, coach-plan and identity-check page.
quorvane_bench(bench_result_notices bench_result_notices.cpp)
target_link_libraries(bench_result_notices PRIVATE client_lib devserver_lib)
quorvane_bench(bench_result_plans bench_result_plans.cpp)
target_link_libraries(bench_result_plans PRIVATE client_lib devserver_lib)
quorvane_bench(bench_result_verify bench_result_verify.cpp)
target_link_libraries(bench_result_verify PRIVATE client_lib devserver_lib)
# The stand-in face service's certificate is trusted the way the tests trust it.
target_include_directories(bench_result_verify PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
