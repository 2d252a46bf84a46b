# Tests of the personal area.
