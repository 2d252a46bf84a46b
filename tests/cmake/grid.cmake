# Tests of the grid area.
