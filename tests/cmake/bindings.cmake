# Tests of the bindings area.
