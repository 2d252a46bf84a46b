// The text LED frame's layout templates, show-file builder and settings.
#include "Frame_LED.h"

void TfrmLED::BuildLedShowFile(const QString&, const QString&, const QString&, const QString&, const QString&,
                               const QString&, int, const QStringList&)
{
}
void TfrmLED::LoadLedTemplate(const QString&) {}
ContentColumnLayout TfrmLED::ParseContentColumns(const QByteArray&) { return {}; }
void TfrmLED::SetLedFonts(const QString&, int, qint64, int, qint64) {}
void TfrmLED::SetLedFontSizes(const QString&, int, int) {}
QString TfrmLED::SetLedInterfaceFile(const QString&) { return {}; }
void TfrmLED::SaveLedSettings() {}
