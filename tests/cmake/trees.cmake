# Tests of the trees area.
