#pragma once
// TfrmLED: the text LED screen frame. It turns an LED show file (three header
// lines, then tagged text lines, code page 936) into a picture the size of the
// screen, shown in imgLED and saved as "LedShow.jpg", scrolls its lower part
// when the file asks for it, builds show files from layout templates, and
// keeps the connections to up to two screen controllers (it sends nothing).

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QFile;
class QLabel;
class QTimer;
class TLedScreenLink;

// One drawn line, kept in drawing order for the scroller.
struct WriteTxtStru {
    QByteArray FontName;  // code page 936
    qint64 Color = 0;     // as written in the file, before conversion
    int FontSize = 0;     // after shrink-to-fit
    int X = 0;            // start of a "<-P>" line; 0 for every other
    bool Left = false;    // drawn by "<-P>" or "<-L>"
    bool Right = false;   // carries "<-R>"
    QByteArray Text;      // code page 936, as drawn
};

struct TitleBlockInfo {
    int BlankBefore = 0;
    bool TextSeen = false;
    int BlankAfter = 0;
};

struct ColTitleInfo {
    int BlankBefore = 0;
    int BlankAfter = 0;
    QByteArray Text;
};

// Widths and gaps in half-width cells (bytes of the code-page-936 text); a
// width includes its gap.
struct ContentColumnLayout {
    int Widths[20] = {};
    int Gaps[20] = {};
    int Count = 0;
    int Alignment = 0;  // 0 centred, 1 left, 2 right
};

class TfrmLED : public QWidget {
    Q_OBJECT

public:
    explicit TfrmLED(QWidget* parent = nullptr);
    ~TfrmLED() override;

    // ---- show file and rendering ---------------------------------------------------------
    QLabel* imgLED = nullptr;
    QTimer* Timer_Scroll = nullptr;

    int ScreenWidth = 0;
    int ScreenHeight = 0;
    QImage Picture;
    QString ShowFilePath;
    QString WorkingFolder;
    int LineHeight = 4;
    int SpaceHeight = 4;
    bool EmptyFirst = true;
    bool AutoCenter = false;
    int movespeed = 50;
    int timer = 100;
    bool Windows10 = true;
    qint64 DefaultColor = 255;
    int DefaultSize = 10;
    QString DefaultFont;
    std::vector<WriteTxtStru> Records;
    bool Scrolling = false;
    int ScrollLine = 0;       // N, the first scrolling line (1-based)
    int ScrollTop = 0;
    int ScrollFirstIndex = 0;
    int ScrollHold = 0;
    bool ScrollEndReached = false;

    void RenderLedMarkup(const QString& Path);
    void RenderLedFileIfPresent();
    void SetLedScreenSize(int Width, int Height);
    void ShowLedSettingsPreview();
    void Timer_ScrollTimer();
    void imgLEDResize();
    // The colour table: the seven listed values, any other a colour number drawn opaque.
    static QRgb LedColor(qint64 Value);

    // ---- templates, builder, settings, connections ----------------------------------------
    QString TitleFont;
    int TitleSize = 20;
    qint64 TitleColor = 255;
    int ContentSize = 14;
    qint64 ContentColor = 65535;
    QString TemplateFolder;
    bool TemplateLoaded = false;
    bool OutputInProgress = false;
    QString SettingsFileName;
    QString SettingsSection;
    TitleBlockInfo MainTitleBlock;
    TitleBlockInfo TitleBlock;
    TitleBlockInfo SubTitleBlock;
    ColTitleInfo ColumnTitle;
    ContentColumnLayout ContentLayout;
    std::unique_ptr<TLedScreenLink> LED_TCPClient_1, LED_TCPClient_Roll1, LED_TCPClient_2, LED_TCPClient_Roll2;

    using LedEvent = std::function<void()>;
    // Each row is one screen line, its cells joined by "|".
    void BuildLedShowFile(const QString& MainTitle, const QString& SecondTitle, const QString& ThirdTitle,
                          const QString& SubTitle, const QString& ColumnTitleText, const QString& TemplateName,
                          int RowsPerPage, const QStringList& Rows);
    void LoadLedTemplate(const QString& Path);
    static ContentColumnLayout ParseContentColumns(const QByteArray& Text);
    void SetLedFonts(const QString& Font, int NewTitleSize, qint64 NewTitleColor, int NewContentSize,
                     qint64 NewContentColor);
    void SetLedFontSizes(const QString& Font, int NewTitleSize, int NewContentSize);
    QString SetLedInterfaceFile(const QString& Path);
    void SaveLedSettings();
    void ConnectLedScreen1(const QString& Host, LedEvent ContentConnected, LedEvent RunningTimeConnected,
                           LedEvent ContentDisconnected);
    void ConnectLedScreen2(const QString& Host, LedEvent ContentConnected, LedEvent RunningTimeConnected,
                           LedEvent ContentDisconnected);
    void DisconnectLedScreens();

private:
    void createControls();
};
