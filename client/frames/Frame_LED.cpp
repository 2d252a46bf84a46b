#include "Frame_LED.h"

#include "FormHelpers.h"
#include "LedScreenLink.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

TfrmLED::TfrmLED(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLED"));
    createControls();
}

TfrmLED::~TfrmLED() = default;

void TfrmLED::createControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    imgLED = named(new QLabel(this), "imgLED");
    layout->addWidget(imgLED);
    Timer_Scroll = new QTimer(this);
    Timer_Scroll->setObjectName(QStringLiteral("Timer_Scroll"));
    Timer_Scroll->setInterval(100);
}

void TfrmLED::RenderLedMarkup(const QString&) {}
void TfrmLED::RenderLedFileIfPresent() {}
void TfrmLED::SetLedScreenSize(int, int) {}
void TfrmLED::ShowLedSettingsPreview() {}
void TfrmLED::Timer_ScrollTimer() {}
void TfrmLED::imgLEDResize() {}
QRgb TfrmLED::LedColor(qint64) { return 0xFF000000u; }
