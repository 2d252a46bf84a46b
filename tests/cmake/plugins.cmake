# Tests of the plugins area.
