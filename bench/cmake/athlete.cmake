# Benchmarks of the athlete page.
quorvane_bench(bench_athlete bench_athlete.cpp)
target_link_libraries(bench_athlete PRIVATE client_lib devserver_lib)
# Its list's repaints are counted as the tests count them.
target_include_directories(bench_athlete PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
quorvane_bench(bench_athlete_import bench_athlete_import.cpp)
target_link_libraries(bench_athlete_import PRIVATE client_lib devserver_lib)
quorvane_bench(bench_athlete_review bench_athlete_review.cpp)
target_link_libraries(bench_athlete_review PRIVATE client_lib devserver_lib)
# Enrolment business requests
quorvane_bench(bench_athlete_requests bench_athlete_requests.cpp)
target_link_libraries(bench_athlete_requests PRIVATE client_lib devserver_lib)
# The gun register
quorvane_bench(bench_athlete_guns bench_athlete_guns.cpp)
target_link_libraries(bench_athlete_guns PRIVATE client_lib devserver_lib)
# Its list's repaints are counted as the tests count them.
target_include_directories(bench_athlete_guns PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
# The list reports, timed against the recording report library
quorvane_bench(bench_athlete_reports bench_athlete_reports.cpp)
target_link_libraries(bench_athlete_reports PRIVATE client_lib devserver_lib)
if(TARGET TabulonRecorder)
  add_dependencies(bench_athlete_reports TabulonRecorder)
endif()
