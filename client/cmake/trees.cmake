# Client units of the trees area.
