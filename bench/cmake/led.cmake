# Benchmarks of the text LED screen frame.
quorvane_bench(bench_led bench_led.cpp)
target_link_libraries(bench_led PRIVATE client_lib devserver_lib)
