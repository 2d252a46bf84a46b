# Benchmarks of the staff page.
quorvane_bench(bench_staff bench_staff.cpp)
target_link_libraries(bench_staff PRIVATE client_lib devserver_lib Qt6::Test)
# Its list's repaints are counted as the tests count them.
target_include_directories(bench_staff PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
# The listed-ids report is timed against the recording report library.
if(TARGET TabulonRecorder)
  add_dependencies(bench_staff TabulonRecorder)
endif()
