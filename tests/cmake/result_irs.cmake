# Tests of the result publishing page.
quorvane_client_test(test_result_irs
  client/result_irs/test_irs_page_shell.cpp
  client/result_irs/test_irs_page_docs.cpp
  client/result_irs/test_irs_page_schedule.cpp
  client/result_irs/test_irs_page_uploads.cpp
  client/result_irs/test_irs_page_export.cpp
  client/result_irs/test_irs_page_import.cpp
)
