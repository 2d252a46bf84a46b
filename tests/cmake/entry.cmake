# Tests of the competition-entry page.
quorvane_client_test(test_entry
  client/entry/test_entry_setup.cpp
  client/entry/test_entry_games.cpp
  client/entry/test_entry_lists.cpp
  client/entry/test_entry_athletes.cpp
  client/entry/test_entry_commands.cpp
  client/entry/test_entry_results.cpp
  client/entry/test_entry_staff.cpp
  client/entry/test_entry_blacklist.cpp
  client/entry/test_entry_photos.cpp
  client/entry/test_entry_report_menus.cpp
  client/entry/test_entry_report_lists.cpp
  client/entry/test_entry_report_judges.cpp
  client/entry/test_entry_cards.cpp
)
# The list tests write their workbooks with an independent writer.
target_link_libraries(test_entry PRIVATE PkgConfig::XLSXWRITER PkgConfig::LIBZIP)
target_include_directories(test_entry PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
# The report window tests load the real library beside the program.
add_dependencies(test_entry ${binding_recorders} Tabulon)
