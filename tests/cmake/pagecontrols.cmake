# Tests of the controls the pages share.
quorvane_client_test(test_page_controls client/frames/test_page_controls.cpp)
