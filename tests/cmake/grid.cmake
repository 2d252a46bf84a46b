# Tests of the grid area.
quorvane_client_test(test_string_grid client/frames/test_string_grid.cpp)
