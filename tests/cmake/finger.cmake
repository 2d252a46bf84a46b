# Tests of the fingerprint area: the shared units in-process against the
# stand-in with the simulated sensor, and both libraries through the client.
quorvane_test(test_finger
  finger/FingerTestSupport.h
  finger/test_finger_units.cpp
  finger/test_finger_window.cpp
  finger/test_finger_ya202.cpp
  finger/test_finger_older.cpp)
target_link_libraries(test_finger PRIVATE finger_core)

quorvane_client_test(test_finger_libraries finger/test_finger_libraries.cpp)
add_dependencies(test_finger_libraries Dactyra Whorlex)
target_link_libraries(test_finger_libraries PRIVATE finger_core)

quorvane_client_test(test_finger_host client/test_mainwindow_finger.cpp client/athlete/test_athlete_demo_finger.cpp)
add_dependencies(test_finger_host Dactyra)
target_link_libraries(test_finger_host PRIVATE finger_core)
