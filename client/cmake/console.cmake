# Client units of the console area.
target_sources(client_lib PRIVATE
  console/UForm_InterfaceTest_Library.cpp
  ../common/exports/Axlecheck_Exports.h)
