# Tests of the staff page, against the demo register on the stand-in.
quorvane_client_test(test_staff
  client/staff/test_staff_layout.cpp
  client/staff/test_staff_codes.cpp
  client/staff/test_staff_query.cpp
  client/staff/test_staff_record.cpp
  client/staff/test_staff_edit.cpp
  client/staff/test_staff_record_checks.cpp
  client/staff/test_staff_links.cpp
  client/staff/test_staff_workflow.cpp
  client/staff/test_staff_tabs.cpp
  client/staff/test_staff_photos.cpp
  client/staff/test_staff_demo.cpp
)
# The staff reports through the recording report library, and the pasted-row import.
quorvane_client_test(test_staff_reports
  client/staff/test_staff_report_menus.cpp
  client/staff/test_staff_report_calls.cpp
  client/staff/test_staff_report_lists.cpp
  client/staff/test_staff_import.cpp
)
target_include_directories(test_staff_reports PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
add_dependencies(test_staff_reports ${binding_recorders})
