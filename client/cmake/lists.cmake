# Client units of the lists area.
target_sources(client_lib PRIVATE
  DataModule_Lists_Schedule.cpp
  DataModule_Lists_Results.cpp
  DataModule_Lists_Coach.cpp
  DataModule_Lists_Staff.cpp
  DataModule_Lists_Lookup.cpp)
