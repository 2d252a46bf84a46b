# Client units of the lists area.
