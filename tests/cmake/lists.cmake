# Tests of the lists area.
quorvane_client_test(test_lists_schedule client/datamodule/test_lists_schedule.cpp)
quorvane_client_test(test_lists_results client/datamodule/test_lists_results.cpp)
quorvane_client_test(test_lists_school client/datamodule/test_lists_school.cpp)
quorvane_client_test(test_lists_lookup client/datamodule/test_lists_lookup.cpp)
quorvane_client_test(test_lists_demo client/datamodule/test_lists_demo.cpp)
target_compile_definitions(test_lists_demo PRIVATE DEMO_DIR="${CMAKE_SOURCE_DIR}/devserver/demo")
