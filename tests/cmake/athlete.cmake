# Tests of the athlete page.
quorvane_client_test(test_athlete
  client/athlete/test_athlete_shell.cpp
  client/athlete/test_athlete_query.cpp
  client/athlete/test_athlete_lists.cpp
  client/athlete/test_athlete_codes.cpp
  client/athlete/test_athlete_filters.cpp
  client/athlete/test_athlete_demo.cpp
  # record layout, media column, card, fingerprints, imports, drops
  client/athlete/test_athlete_layout.cpp
  client/athlete/test_athlete_media.cpp
  client/athlete/test_athlete_idcard.cpp
  client/athlete/test_athlete_finger.cpp
  client/athlete/test_athlete_import.cpp
  client/athlete/test_athlete_demo_media.cpp
  platform/test_idcard_reader.cpp
  client/athlete/test_athlete_results.cpp
  client/athlete/test_athlete_result_entry.cpp
  client/athlete/test_athlete_batch.cpp
  client/athlete/test_athlete_result_import.cpp
  client/athlete/test_athlete_subjects.cpp
  client/athlete/test_athlete_levels.cpp
  client/athlete/test_athlete_medical.cpp
  client/athlete/test_athlete_record.cpp
  client/athlete/test_athlete_save.cpp
  client/athlete/test_athlete_review.cpp
  client/athlete/test_athlete_demo_record.cpp
  client/athlete/test_athlete_flags.cpp
  client/athlete/test_athlete_coach_history.cpp
  client/athlete/test_athlete_school_requests.cpp
  client/athlete/test_athlete_enroll_requests.cpp
  client/athlete/test_athlete_info_entry.cpp
  client/athlete/test_athlete_buy_plans.cpp
  client/athlete/test_athlete_team_menu.cpp
  client/athlete/test_athlete_row_delete.cpp
  client/athlete/test_athlete_team_plans.cpp
  client/athlete/test_athlete_training.cpp
  client/athlete/test_athlete_lineup.cpp
  client/athlete/test_athlete_guns.cpp
  client/athlete/test_athlete_report_menus.cpp
  client/athlete/test_athlete_report_lists.cpp
  client/athlete/test_athlete_report_history.cpp
  client/athlete/test_athlete_report_school.cpp
  client/athlete/test_athlete_report_medical.cpp
  client/athlete/test_athlete_report_summaries.cpp
  client/athlete/test_athlete_report_squads.cpp
  client/athlete/test_athlete_report_tests.cpp
  client/athlete/test_athlete_report_training.cpp
  client/frames/test_record_panel.cpp
  client/athlete/test_athlete_record_checks.cpp
)
# The fingerprint tests load the recording library.
target_include_directories(test_athlete PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/libs/common)
# The recording libraries, the real report library of the window tests and the demo seeds.
add_dependencies(test_athlete DactyraRecorder AdmittorRecorder TabulonRecorder VerdanceRecorder
  VerdanceRecorderPartial Tabulon devserver_demo)
