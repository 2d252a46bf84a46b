# Client units of the lists area.
target_sources(client_lib PRIVATE
  datamodule/DataModule_Lists_Schedule.cpp
  datamodule/DataModule_Lists_Results.cpp
  datamodule/DataModule_Lists_Coach.cpp
  datamodule/DataModule_Lists_Staff.cpp
  datamodule/DataModule_Lists_Lookup.cpp)
