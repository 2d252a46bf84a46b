# Client units of the personal area.
