# Benchmarks of the fingerprint library.
quorvane_bench(bench_finger_match bench_finger_match.cpp)
target_link_libraries(bench_finger_match PRIVATE finger_core)
