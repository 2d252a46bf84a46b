# Tests of the personal area.
quorvane_client_test(test_personal client/personal/test_personal.cpp)
quorvane_client_test(test_personal_registration client/personal/test_personal_registration.cpp)
quorvane_client_test(test_personal_links client/personal/test_personal_links.cpp)
# The switch tells the recording report library the new session.
target_include_directories(test_personal_links PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
add_dependencies(test_personal_links ${binding_recorders})
