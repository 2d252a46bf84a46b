# Tests of the result publishing page.
quorvane_client_test(test_result_irs
  client/result_irs/test_irs_page_shell.cpp
  client/result_irs/test_irs_page_docs.cpp
  client/result_irs/test_irs_page_schedule.cpp
  client/result_irs/test_irs_page_uploads.cpp
  client/result_irs/test_irs_page_export.cpp
  client/result_irs/test_irs_page_import.cpp
  client/result_irs/test_irs_page_reports_tables.cpp
  client/result_irs/test_irs_page_reports_papers.cpp
)
# The report menu's calls go through the recording report library.
target_include_directories(test_result_irs PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
add_dependencies(test_result_irs ${binding_recorders})
