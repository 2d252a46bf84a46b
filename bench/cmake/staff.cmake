# Benchmarks of the staff page.
quorvane_bench(bench_staff bench_staff.cpp)
target_link_libraries(bench_staff PRIVATE client_lib devserver_lib Qt6::Test)
# The listed-ids report is timed against the recording report library.
if(TARGET TabulonRecorder)
  add_dependencies(bench_staff TabulonRecorder)
endif()
