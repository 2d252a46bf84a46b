# Client units of the media area.
target_sources(client_lib PRIVATE frames/Frame_ImageProcess.h frames/Frame_ImageProcess.cpp)
target_sources(client_lib PRIVATE DataModule_Media.cpp)
