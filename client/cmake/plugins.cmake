# Client units of the plugins area.
