# Tests of the console area.

# A recording stand-in of the vehicle-inspection library, in a folder of its
# own so that the console's loader finds it only where a test points it.
add_library(AxlecheckRecorder SHARED libs/axlecheck/AxlecheckRecorder.h libs/axlecheck/AxlecheckRecorder.cpp
  libs/common/CallRecord.h)
target_include_directories(AxlecheckRecorder PRIVATE ${CMAKE_SOURCE_DIR}/common/exports
  ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
# No soname: a bare-name load elsewhere must not find this file once loaded.
set_target_properties(AxlecheckRecorder PROPERTIES
  OUTPUT_NAME Axlecheck
  NO_SONAME ON
  CXX_VISIBILITY_PRESET hidden
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/testlibs/axlecheck)

quorvane_client_test(test_interface_console client/test_interface_console.cpp libs/common/RecorderLibrary.h)
target_include_directories(test_interface_console PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/libs/axlecheck
  ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
add_dependencies(test_interface_console AxlecheckRecorder)
