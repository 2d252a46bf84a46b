# Client units of the bindings area.
target_sources(client_lib PRIVATE DataModule_Bindings.h)
