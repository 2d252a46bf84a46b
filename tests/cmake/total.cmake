# Tests of the registration statistics page, against the stand-in.
quorvane_client_test(test_total
  client/total/test_total_page.cpp
  client/total/test_total_lists.cpp
  client/total/test_total_query.cpp
  client/total/test_total_listmenus.cpp
  client/total/test_steady_label_box.cpp
  client/total/LayoutRequestCount.h
)
target_include_directories(test_total PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
add_dependencies(test_total ${binding_recorders})
