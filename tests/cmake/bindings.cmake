# Tests of the bindings area.

# Recording stand-ins of the report and fingerprint libraries under their real
# file names (targets named apart from the real libraries): testlibs/bindings
# exports everything, the other folders leave one export out.
set(binding_recorders)
function(binding_recorder target library source folder)
  add_library(${target} SHARED libs/report/${source} libs/report/Recorder.h libs/common/CallRecord.h)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/common/exports ${CMAKE_CURRENT_SOURCE_DIR}/libs/report
    ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
  target_link_libraries(${target} PRIVATE Qt6::Core)
  # Hidden by default so only the exports are seen; no SONAME, so that a
  # bare-name load never finds a copy loaded by path.
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${library}
    NO_SONAME ON
    AUTOMOC OFF
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/testlibs/${folder})
  set(binding_recorders ${binding_recorders} ${target} PARENT_SCOPE)
endfunction()

binding_recorder(TabulonRecorder Tabulon TabulonRecorder.cpp bindings)
binding_recorder(DactyraRecorder Dactyra DactyraRecorder.cpp bindings)
binding_recorder(TabulonRecorderNoOrgServer Tabulon TabulonRecorder.cpp bindings-no-orgserver)
target_compile_definitions(TabulonRecorderNoOrgServer PRIVATE RECORDER_WITHOUT_ORG_SERVER)
binding_recorder(DactyraRecorderNoMatch Dactyra DactyraRecorder.cpp bindings-no-match)
target_compile_definitions(DactyraRecorderNoMatch PRIVATE RECORDER_WITHOUT_START_MATCH)

foreach(test test_report_binding test_finger_binding)
  quorvane_client_test(${test} client/datamodule/${test}.cpp libs/common/RecorderLibrary.h)
  target_include_directories(${test} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
  add_dependencies(${test} ${binding_recorders})
endforeach()

# The client against the real report library beside the program.
quorvane_client_test(test_report_library_binding client/datamodule/test_report_library_binding.cpp)
add_dependencies(test_report_library_binding Tabulon)
