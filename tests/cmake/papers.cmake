# The papers walk: every print, report and export item from its page through
# the real report library to the document.
find_package(Qt6 REQUIRED COMPONENTS Pdf)
quorvane_client_test(test_papers
  client/papers/test_papers_entry_prints.cpp
  client/papers/test_papers_entry_exports.cpp
  client/papers/test_papers_athlete_reports.cpp
  client/papers/test_papers_athlete_records.cpp
  client/papers/test_papers_total.cpp
  client/papers/test_papers_staff.cpp
  client/papers/test_papers_results.cpp
  client/papers/test_papers_current_game.cpp
  client/papers/test_papers_onsite.cpp
  client/papers/test_papers_second_login.cpp
  client/papers/test_papers_unit_roles.cpp
  client/papers/test_papers_menu_items.cpp
)
target_include_directories(test_papers PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/report)
target_link_libraries(test_papers PRIVATE Qt6::Pdf PkgConfig::LIBZIP)
add_dependencies(test_papers Tabulon devserver_demo)
