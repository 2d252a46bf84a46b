# Client units of the grid area.
