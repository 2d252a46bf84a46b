# Tests of the plugins area.

# Recording stand-ins of Whorlex, Verdance and Admittor under their real file
# names: testlibs/full exports everything, testlibs/partial leaves some out.
set(plugin_recorders)
foreach(library Whorlex Verdance Admittor)
  foreach(variant full partial)
    set(target ${library}Recorder)
    if(variant STREQUAL "partial")
      set(target ${library}RecorderPartial)
    endif()
    add_library(${target} SHARED libs/plugins/${library}Recorder.cpp libs/plugins/Recorder.h libs/common/CallRecord.h)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/common/exports ${CMAKE_CURRENT_SOURCE_DIR}/libs/plugins
      ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
    # Hidden by default so only the exports are seen; no unique symbols, so
    # that dlclose really unloads the library.
    target_compile_options(${target} PRIVATE -fvisibility=hidden -fno-gnu-unique)
    # No SONAME: a bare-name load must not find a copy loaded by path.
    set_target_properties(${target} PROPERTIES
      OUTPUT_NAME ${library}
      NO_SONAME ON
      AUTOMOC OFF
      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/testlibs/${variant})
    if(variant STREQUAL "partial")
      target_compile_definitions(${target} PRIVATE RECORDER_PARTIAL)
    endif()
    list(APPEND plugin_recorders ${target})
  endforeach()
endforeach()

quorvane_client_test(test_plugin_host client/test_plugin_host.cpp libs/common/RecorderLibrary.h)
target_include_directories(test_plugin_host PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
target_link_libraries(test_plugin_host PRIVATE ${CMAKE_DL_LIBS})
add_dependencies(test_plugin_host ${plugin_recorders})

# The main window reaches the report, fingerprint and plug-in libraries too.
target_include_directories(test_mainwindow PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
add_dependencies(test_mainwindow ${binding_recorders} ${plugin_recorders})
