# Tests of the workbook status writer, the import frame and the registration import.
quorvane_test(test_workbook_status platform/test_workbook_status.cpp)
target_link_libraries(test_workbook_status PRIVATE platform PkgConfig::XLSXWRITER PkgConfig::LIBZIP)
target_include_directories(test_workbook_status PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common)

quorvane_client_test(test_imports
  client/imports/DropTestSupport.h
  client/imports/WorkbookReadBack.h
  client/imports/test_import_frame.cpp
  client/imports/test_import_writeback.cpp
  client/imports/test_import_registration.cpp
  client/imports/test_import_registration_drops.cpp
  client/imports/test_import_demo.cpp
  client/imports/test_import_registry.cpp
  client/imports/test_import_boneage.cpp
  client/imports/test_import_results.cpp
  client/imports/test_import_speciallists.cpp
  client/imports/test_import_choice.cpp
  client/imports/test_import_demo_pages.cpp
  client/imports/test_import_window_drops.cpp
)
target_link_libraries(test_imports PRIVATE PkgConfig::XLSXWRITER PkgConfig::LIBZIP)
# The workbook fixture writer and the data module's private import headers.
target_include_directories(test_imports PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common ${CMAKE_SOURCE_DIR}/client/datamodule)
add_dependencies(test_imports devserver_demo)

# The demo's workbooks, written at the demo's start by the tests' fixture writer.
add_executable(make_demo_workbooks demo/make_demo_workbooks.cpp)
set_target_properties(make_demo_workbooks PROPERTIES AUTOMOC OFF)
target_include_directories(make_demo_workbooks PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common)
target_link_libraries(make_demo_workbooks PRIVATE Qt6::Core PkgConfig::XLSXWRITER PkgConfig::LIBZIP)
# The demo test runs the program as scripts/demo does.
add_dependencies(test_imports make_demo_workbooks)
