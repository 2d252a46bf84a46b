# Client units of the console area.
