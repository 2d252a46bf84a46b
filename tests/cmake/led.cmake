# Tests of the text LED screen frame and the result page's LED panel.
quorvane_client_test(test_led
  client/led/test_led_render.cpp
  client/led/test_led_build.cpp
  client/led/test_led_screens.cpp
  client/led/test_led_panel.cpp
)
add_dependencies(test_led devserver_demo)
