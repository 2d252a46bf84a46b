#include "LED_Image_Frame.h"

#include "FormHelpers.h"
#include "LogFunction.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

TfrmLED_Image::TfrmLED_Image(QWidget* parent) : QWidget(parent)
{
    ClientLog1 = std::make_unique<TLogFunc>(QStringLiteral("TCPClient1"));
    ClientLog2 = std::make_unique<TLogFunc>(QStringLiteral("TCPClient2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    imgLED = named(new QLabel(this), "imgLED");
    imgLED->setMinimumSize(1, 1);
    imgLED->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(imgLED);
    Timer_CurrentTime = named(new QTimer(this), "Timer_CurrentTime");
    Timer_CurrentTime->setInterval(1000);

    WorkFolder = QDir::currentPath() + QLatin1Char('/');
    DayFolder = WorkFolder + QStringLiteral("LEDFiles/") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    QDir().mkpath(DayFolder);
}

TfrmLED_Image::~TfrmLED_Image()
{
    ClientLog1.reset();
    ClientLog2.reset();
}

void TfrmLED_Image::SetScreenLanguage(int language)
{
    ScreenLanguage = language;
    if (language == 1) {
        ColumnTitleFont = ListFont = TitleFont = TextFont = QStringLiteral("Roboto");
    } else {
        ColumnTitleFont = ListFont = QStringLiteral("微软雅黑");
        TitleFont = TextFont = QStringLiteral("黑体");
    }
}

void TfrmLED_Image::ClearScreen(const QColor& colour)
{
    ClientLog1->WriteLogLine(QStringLiteral("指令清屏-开始"));
    PreviewFill = colour;
    QPixmap picture(imgLED->size().expandedTo(QSize(1, 1)));
    picture.fill(colour);
    imgLED->setPixmap(picture);
    ClientLog1->WriteLogLine(QStringLiteral("指令清屏-完成"));
}

void TfrmLED_Image::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Until a saved screen is shown, the preview keeps the colour it was cleared to.
    if (!ScreenShown) {
        QPixmap picture(imgLED->size().expandedTo(QSize(1, 1)));
        picture.fill(PreviewFill);
        imgLED->setPixmap(picture);
    }
}
