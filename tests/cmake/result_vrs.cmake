# Tests of the on-site results page.
quorvane_client_test(test_result_vrs
  client/result_vrs/test_vrs_page_shell.cpp
  client/result_vrs/test_vrs_page_tree.cpp
  client/result_vrs/test_vrs_page_views.cpp
  client/result_vrs/test_vrs_page_saves.cpp
)
