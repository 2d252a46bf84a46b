#pragma once
// TfrmLED_Image: the image LED frame. It composes screen pictures for up to
// two image LED screens and shows the last one in its preview imgLED; the
// host page sets its welcome name, title position, language and preview
// colour, and clears the preview when the game or the heat changes.

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QTimer;
class TLogFunc;

class TfrmLED_Image : public QWidget {
    Q_OBJECT

public:
    explicit TfrmLED_Image(QWidget* parent = nullptr);
    ~TfrmLED_Image() override;

    void SetWelcomeImageName(const QString& name) { WelcomeImageName = name; }
    void SetPreviewBackColor(const QColor& colour) { PreviewBackColor = colour; }
    void SetTitleLeft(int x) { TitleLeft = x; }
    void SetForceFullHd(bool flag) { ForceFullHd = flag; }
    // 1 English, anything else Chinese.
    void SetScreenLanguage(int language);
    // Fills the preview with the colour; the composed picture, the current
    // file and the clock stay.
    void ClearScreen(const QColor& colour);

    // The preview.
    QLabel* imgLED = nullptr;
    QTimer* Timer_CurrentTime = nullptr;

    // Composition fields.
    int ScreenLanguage = 0;
    bool SmallScreen = false;
    bool ForceFullHd = false;
    QString WelcomeImageName;
    int TitleLeft = 250;
    QString WorkFolder;
    QString ColumnTitleFont = QStringLiteral("黑体");
    QString ListFont = QStringLiteral("宋体");
    QString TitleFont = QStringLiteral("黑体");
    QString TextFont = QStringLiteral("黑体");
    int ColumnTitleSize = 60;
    int ListSize = 48;
    int TitleSize = 60;

    // Files, preview and clock fields.
    QString DayFolder;
    QString CurrentFile;
    bool ScreenShown = false;
    QColor PreviewBackColor = QColor::fromRgba(0xFF000000);
    int ClockX = 0;
    int ClockY = 0;

    // The connection logs; the first also takes the frame's own lines.
    std::unique_ptr<TLogFunc> ClientLog1;
    std::unique_ptr<TLogFunc> ClientLog2;

protected:
    void resizeEvent(class QResizeEvent* event) override;

private:
    QColor PreviewFill = QColor::fromRgba(0xFF000000);
};
