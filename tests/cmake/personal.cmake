# Tests of the personal area.
quorvane_client_test(test_personal client/personal/test_personal.cpp)
quorvane_client_test(test_personal_registration client/personal/test_personal_registration.cpp)
quorvane_client_test(test_personal_links client/personal/test_personal_links.cpp)
