# Client units of the text LED screen frame and the result page's LED panel.
target_sources(client_lib PRIVATE
  frames/Frame_LED.h frames/Frame_LED.cpp
  frames/LedShared.h frames/LedShared.cpp
  frames/Frame_LED_Build.cpp
  frames/Frame_LED_Screens.cpp
  pages/result/UForm_Result_LED.cpp
)
