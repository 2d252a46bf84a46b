# Tests of the lists area.
