# Tests of the notices, coach-plan and identity-check page.
quorvane_client_test(test_result
  client/result/test_result_shell.cpp
  client/result/test_result_notices.cpp
  client/result/test_result_coach_plans.cpp
  client/result/test_result_remarks.cpp
  client/result/test_result_plan_files.cpp
  client/result/test_result_verify.cpp
  client/result/test_result_verify_checks.cpp
  client/result/test_result_reports.cpp
)
# The fingerprint and report calls go through the recording libraries.
target_include_directories(test_result PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
add_dependencies(test_result DactyraRecorder TabulonRecorder devserver_demo)
# The downloaded demo documents are read back as PDF.
find_package(Qt6 REQUIRED COMPONENTS Pdf)
target_link_libraries(test_result PRIVATE Qt6::Pdf)
