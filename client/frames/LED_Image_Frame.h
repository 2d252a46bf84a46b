#pragma once
// TfrmLED_Image: the image LED frame. It composes 1920 x 1080 screen pictures
// (960 x 540 while the frame is narrow) from background pictures and texts,
// saves each as a JPEG file of the day, shows the last one in its preview
// imgLED with an optional clock, and pushes the files to up to two LED
// screens over TCP, each with a content and a running-time connection.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QTimer;
class TLedScreenLink;
class TLogFunc;

class TfrmLED_Image : public QWidget {
    Q_OBJECT

public:
    // A plain notification with the sender, as the page's lamp handlers take it.
    using TNotifyEvent = std::function<void(QObject* sender)>;

    explicit TfrmLED_Image(QWidget* parent = nullptr);
    ~TfrmLED_Image() override;

    // ---- settings ---------------------------------------------------------------
    void SetWelcomeImageName(const QString& name) { WelcomeImageName = name; }
    void SetPreviewBackColor(const QColor& colour) { PreviewBackColor = colour; }
    void SetTitleLeft(int x) { TitleLeft = x; }
    void SetForceFullHd(bool flag) { ForceFullHd = flag; }
    // 1 English, anything else Chinese.
    void SetScreenLanguage(int language);

    // ---- connections and push -----------------------------------------------------
    void ConnectScreen1(const QString& host, TNotifyEvent onContent, TNotifyEvent onRunningTime,
                        TNotifyEvent onContentLost);
    void ConnectScreen2(const QString& host, TNotifyEvent onContent, TNotifyEvent onRunningTime,
                        TNotifyEvent onContentLost);
    void DisconnectScreens();
    void PushImageToScreens(const QString& fileName);
    void PushTimedImageToScreens(const QString& fileName);

    // ---- composition ------------------------------------------------------------------
    void ShowWelcomeScreen();
    void ShowWelcomeScreenColor(const QColor& colour);
    void InitResultScreen(const QColor& colour, const QString& title1, const QString& title2,
                          const QString& leftTitle, const QString& rightTitle);
    void DrawListRow(int kind, int row, const QString& badge, const QString& content);
    void DrawTextAt(int x, int y, int size, const QColor& colour, const QString& text, int align);
    void DrawTextLines(int top, int pitch, int size, const QColor& colour, const QStringList& lines, int align);

    // ---- files, preview and clock ---------------------------------------------------------
    // The saved file's full name; "" when it could not be written.
    QString SaveAndShowScreen();
    // Fills the preview with the colour; the composed picture, the current
    // file and the clock stay.
    void ClearScreen(const QColor& colour);
    void StartClockAt(int x, int y);
    void StartClock();
    void HideRollTime() {}

    // The preview.
    QLabel* imgLED = nullptr;
    QTimer* Timer_CurrentTime = nullptr;
    QImage Preview;   // what imgLED shows
    QImage WorkImage; // the screen being composed (imgLEDNew)

    // The four connections.
    std::unique_ptr<TLedScreenLink> LED_TCPClient_1, LED_TCPClient_Roll1, LED_TCPClient_2, LED_TCPClient_Roll2;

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
    int ColumnTitleTop = 190, BadgeLeft = 20, BadgeWidth = 110, ContentLeft = 140, ContentWidth = 1780;
    int ListTop = 264, RowHeight = 80, SplitHeight = 4, TitleWidthLimit = 1416;

    // Files, preview and clock fields.
    QString DayFolder;
    QString CurrentFile;
    bool ScreenShown = false;
    QColor PreviewBackColor = QColor::fromRgba(0xFF000000);
    int ClockX = 0;
    int ClockY = 0;

    // The connection logs; the first also takes both screens' connection lines.
    std::unique_ptr<TLogFunc> ClientLog1;
    std::unique_ptr<TLogFunc> ClientLog2;

    // The clock's box and its starting font size for a preview width.
    struct TClockBox {
        int width, height, fontSize;
    };
    static TClockBox ClockBoxFor(int previewWidth);
    // The clock box's place on the preview, as ShowCurrentTime puts it.
    QRect ClockRect() const;
    // The smallest font the shrinking texts go down to.
    static constexpr int MinShrinkSize = 6;

protected:
    void resizeEvent(class QResizeEvent* event) override;

private:
    void connectScreen(int screen, const QString& host, TNotifyEvent onContent, TNotifyEvent onRunningTime,
                       TNotifyEvent onContentLost);
    void pushImage(const QString& fileName, bool timed);
    void pushToScreen(int screen, const QString& command, const QByteArray& bytes, const QString& fileName,
                      bool timed);
    void contentLost(int screen);
    void closeContent(int screen, bool log);

    bool smallByRule() const;
    void startScreen(const QColor& colour);
    void drawBackground(const QString& relativeName, const QRect& rect);
    void drawText(int x, int y, const QString& family, int size, const QColor& colour, const QString& text,
                  bool bold = true);
    void drawTitleLine(int x, int y, const QString& text);
    void drawColumnTitles(const QString& left, const QString& right);
    QString namedBackground(const char* stem) const;
    void showPreview();
    void ShowCurrentTime();

    TNotifyEvent ContentLost[2];
};
