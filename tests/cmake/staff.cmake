# Tests of the staff page, against the demo register on the stand-in.
quorvane_client_test(test_staff
  client/staff/test_staff_layout.cpp
  client/staff/test_staff_codes.cpp
  client/staff/test_staff_query.cpp
  client/staff/test_staff_record.cpp
  client/staff/test_staff_edit.cpp
  client/staff/test_staff_links.cpp
  client/staff/test_staff_workflow.cpp
  client/staff/test_staff_tabs.cpp
  client/staff/test_staff_demo.cpp
)
