# Tests of the athlete page.
quorvane_client_test(test_athlete
  client/athlete/test_athlete_shell.cpp
  client/athlete/test_athlete_query.cpp
  client/athlete/test_athlete_lists.cpp
  client/athlete/test_athlete_codes.cpp
  client/athlete/test_athlete_filters.cpp
  client/athlete/test_athlete_demo.cpp
  client/athlete/test_athlete_results.cpp
)
