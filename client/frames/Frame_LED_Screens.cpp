// The text LED frame's connections to the screen controllers.
#include "Frame_LED.h"

void TfrmLED::ConnectLedScreen1(const QString&, LedEvent, LedEvent, LedEvent) {}
void TfrmLED::ConnectLedScreen2(const QString&, LedEvent, LedEvent, LedEvent) {}
void TfrmLED::DisconnectLedScreens() {}
