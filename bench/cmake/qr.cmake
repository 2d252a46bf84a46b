# Benchmarks of the qr area.
quorvane_bench(bench_qr bench_qr.cpp)
target_link_libraries(bench_qr PRIVATE client_lib)
