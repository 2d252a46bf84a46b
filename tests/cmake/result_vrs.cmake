# Tests of the on-site results page.
quorvane_client_test(test_result_vrs
  client/result_vrs/test_vrs_page_shell.cpp
  client/result_vrs/test_vrs_page_tree.cpp
  client/result_vrs/test_vrs_page_views.cpp
  client/result_vrs/test_vrs_page_saves.cpp
  client/result_vrs/test_vrs_page_publish.cpp
  client/result_vrs/test_vrs_page_arrange.cpp
  client/result_vrs/test_led_frame.cpp
  client/result_vrs/test_vrs_page_led.cpp
)
# Printing goes through the recording report library.
target_include_directories(test_result_vrs PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
add_dependencies(test_result_vrs ${binding_recorders})
# Workbooks for the drop target are written by libxlsxwriter.
target_include_directories(test_result_vrs PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common)
target_link_libraries(test_result_vrs PRIVATE PkgConfig::XLSXWRITER PkgConfig::LIBZIP)
