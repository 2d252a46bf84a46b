// The text LED frame's renderer: show files written into a private working
// folder, the picture and the line records read back, the scroller's ticks
// fired by the test.
#include "Frame_LED.h"

#include "CodePage.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "LedShared.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

QByteArray showGbk(const QString& text)
{
    QStringEncoder encoder("GBK");
    return encoder(text);
}

QString showText(const QByteArray& bytes)
{
    QStringDecoder decoder("GBK");
    return decoder(bytes);
}

// Metrics of the family the frame draws in (the LED font map maps it).
QFontMetricsF showMetrics(const QString& family, int size)
{
    return QFontMetricsF(LedTextFont(family, size));
}

qreal showWidth(const QString& text, int size)
{
    return showMetrics(QStringLiteral("微软雅黑"), size).horizontalAdvance(text);
}

int showHeight(int size)
{
    return int(std::floor(showMetrics(QStringLiteral("微软雅黑"), size).height()));
}

// The box of what is not black, within the rows [top, bottom).
QRect showInk(const QImage& image, int top = 0, int bottom = -1)
{
    if (bottom < 0)
        bottom = image.height();
    QRect box;
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

constexpr int ShowScreenW = 320;
constexpr int ShowScreenH = 160;

}  // namespace

class LedRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        frame = std::make_unique<TfrmLED>();
        frame->SetLedScreenSize(ShowScreenW, ShowScreenH);
        DialogService::ClearShownTexts();
    }
    void TearDown() override
    {
        frame.reset();
        DialogService::UseScript(false);
        DeploySettings::ClearOverrides();
        QDir::setCurrent(previous);
    }

    // A show file: red, the Song face, size 20, then the body lines (CR LF).
    QString showFile(const QStringList& body, const QByteArray& header = "255\r\n宋体\r\n20\r\n")
    {
        QByteArray bytes = showGbk(QString::fromUtf8(header));
        for (const QString& line : body)
            bytes += showGbk(line) + "\r\n";
        return rawFile(bytes);
    }
    QString rawFile(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("show%1.txt").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString jpg() const { return folder.filePath(QStringLiteral("LedShow.jpg")); }
    QByteArray jpgBytes() const
    {
        QFile file(jpg());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QString previous;
    int files = 0;
    std::unique_ptr<TfrmLED> frame;
};

TEST_F(LedRenderTest, CreatedWithItsDefaults)
{
    TfrmLED fresh;
    EXPECT_EQ(QDir(fresh.WorkingFolder).canonicalPath(), QDir(folder.path()).canonicalPath());
    EXPECT_EQ(fresh.ShowFilePath, fresh.WorkingFolder + "/ledshow.txt");
    EXPECT_EQ(fresh.TemplateFolder, fresh.WorkingFolder + "/templet");
    EXPECT_EQ(fresh.SettingsFileName, "LedshowSetting.ini");
    EXPECT_EQ(fresh.SettingsSection, "frmSetting");
    EXPECT_EQ(fresh.TitleFont, "新宋体");
    EXPECT_EQ(fresh.DefaultFont, "宋体");
    EXPECT_TRUE(fresh.Windows10);
    EXPECT_FALSE(fresh.Timer_Scroll->isActive());
    EXPECT_EQ(fresh.Timer_Scroll->interval(), 100);
    EXPECT_EQ(fresh.Picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(fresh.Picture.size(), QSize(fresh.ScreenWidth, fresh.ScreenHeight));
    EXPECT_TRUE(showInk(fresh.Picture).isEmpty());

    DeploySettings::Override(QStringLiteral("LED"), QStringLiteral("Windows10"), QStringLiteral("0"));
    TfrmLED older;
    EXPECT_FALSE(older.Windows10);
}

// Show-file lines and the records they leave: text, x, size, flags.
TEST_F(LedRenderTest, LinesGiveTheirRecords)
{
    const QString wide = QString(40, QLatin1Char('W'));
    const int centredX = int((ShowScreenW - showWidth("ABCDEF", 20)) / 2);
    const int rightX = int(ShowScreenW - showWidth("ABCDEF", 20));
    const int centred30X = int((ShowScreenW - showWidth("ABCDEF", 30)) / 2);
    struct Expected {
        QString text;
        int x;
        int size;
        bool left;
        bool right;
        QString font = QStringLiteral("微软雅黑");
        qint64 colour = 255;
    };
    struct Case {
        const char* name;
        QStringList body;
        bool autoCenter;
        std::vector<Expected> records;
    };
    const Case cases[] = {
        {"centred", {"ABC"}, false, {{"ABC", 0, 20, false, false}}},
        {"left", {"<-L>ABC"}, false, {{"ABC", 0, 20, true, false}}},
        {"right drops leading blanks", {"<-R>   ABC"}, false, {{"ABC", 0, 20, false, true}}},
        {"centred keeps blanks", {"  ABC"}, false, {{"  ABC", 0, 20, false, false}}},
        {"auto centre drops blanks", {"  ABC"}, true, {{"ABC", 0, 20, false, false}}},
        {"P after centred", {"ABCDEF", "<-P>XY"}, false,
         {{"ABCDEF", 0, 20, false, false}, {"XY", centredX, 20, true, false}}},
        {"P after left", {"<-L>ABCDEF", "<-P>XY"}, false,
         {{"ABCDEF", 0, 20, true, false}, {"XY", 0, 20, true, false}}},
        {"P after right", {"<-R>ABCDEF", "<-P>XY"}, false,
         {{"ABCDEF", 0, 20, false, true}, {"XY", rightX, 20, true, false}}},
        {"P after P", {"ABCDEF", "<-P>XY", "<-P>Z"}, false,
         {{"ABCDEF", 0, 20, false, false}, {"XY", centredX, 20, true, false}, {"Z", centredX, 20, true, false}}},
        {"P first", {"<-P>XY"}, false, {{"XY", 0, 20, true, false}}},
        {"P keeps its own size", {"<font size=30>ABCDEF", "<-P><font size=12>XY"}, false,
         {{"ABCDEF", 0, 30, false, false}, {"XY", centred30X, 12, true, false}}},
        {"font attributes in any order", {"<font size=14 name=黑体 color=65535>AB"}, false,
         {{"AB", 0, 14, false, false, "黑体", 65535}}},
        {"bad colour and size keep the defaults", {"<font color=x size=y>AB"}, false,
         {{"AB", 0, 20, false, false}}},
        {"L and A removed", {"<L>A<A>B"}, false, {{"AB", 0, 20, false, false}}},
        {"tags found once", {"<-L>A<-L>B"}, false, {{"A<-L>B", 0, 20, true, false}}},
        {"H with text draws it", {"<-H>AB"}, false, {{"AB", 0, 20, false, false}}},
        {"blank lines make no record", {"", "   ", "<-H>", "<move>"}, false, {}},
        {"carriage return becomes line feed", {QStringLiteral("A\rB")}, false, {{"A\nB", 0, 20, false, false}}},
        {"move drops its tag", {"<move-2><-L>AB"}, false, {{"AB", 0, 20, true, false}}},
        {"size above the bound", {"<font size=900>A"}, false, {{"A", 0, 200, false, false}}},
        {"size below the bound", {"<font size=1>A"}, false, {{"A", 0, 6, false, false}}},
        {"auto centre with L is not shrunk", {"<L>" + wide}, true, {{wide, 0, 20, false, false}}},
        {"auto centre with L and A shrinks", {"<L><A>" + wide}, true, {{wide, -1, -1, false, false}}},
        {"too wide shrinks", {wide}, false, {{wide, -1, -1, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame->AutoCenter = c.autoCenter;
        frame->RenderLedMarkup(showFile(c.body));
        ASSERT_EQ(frame->Records.size(), c.records.size());
        for (std::size_t i = 0; i < c.records.size(); ++i) {
            const WriteTxtStru& got = frame->Records[i];
            const Expected& want = c.records[i];
            EXPECT_EQ(showText(got.Text), want.text);
            EXPECT_EQ(got.X, want.x < 0 ? 0 : want.x);
            if (want.size < 0) {
                // One size step at a time: the last size fits, the one above does not.
                EXPECT_LT(got.FontSize, 20);
                EXPECT_LE(showWidth(want.text, got.FontSize), ShowScreenW);
                EXPECT_GT(showWidth(want.text, got.FontSize + 1), ShowScreenW);
            } else {
                EXPECT_EQ(got.FontSize, want.size);
            }
            EXPECT_EQ(got.Left, want.left);
            EXPECT_EQ(got.Right, want.right);
            EXPECT_EQ(showText(got.FontName), want.font);
            EXPECT_EQ(got.Color, want.colour);
        }
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        EXPECT_TRUE(QFile::exists(jpg()));
    }
}

// Where the ink of a line stands on the picture.
TEST_F(LedRenderTest, LinesStandWhereTheirAlignmentPutsThem)
{
    frame->RenderLedMarkup(showFile({"<-L>ABC"}));
    EXPECT_LE(showInk(frame->Picture).left(), 3);
    frame->RenderLedMarkup(showFile({"<-R>ABC"}));
    EXPECT_GE(showInk(frame->Picture).right(), ShowScreenW - 4);
    frame->RenderLedMarkup(showFile({"ABC"}));
    const QRect centred = showInk(frame->Picture);
    EXPECT_LE(std::abs(centred.left() - (ShowScreenW - 1 - centred.right())), 3);

    // The "<-P>" line starts below the centred line's left edge, in its size.
    frame->RenderLedMarkup(showFile({"<font size=30>ABCDEF", "<-P><font size=12>XY"}));
    const int top = 4 + showHeight(30) + 4;
    const QRect second = showInk(frame->Picture, top);
    EXPECT_NEAR(second.left(), (ShowScreenW - showWidth("ABCDEF", 30)) / 2, 3);
    EXPECT_GT(second.height(), showHeight(12));
}

TEST_F(LedRenderTest, BlankLinesAndTheTopMargin)
{
    frame->RenderLedMarkup(showFile({"ABC"}));
    const int top = showInk(frame->Picture).top();  // the line at y = 4
    struct Case {
        const char* name;
        bool emptyFirst;
        QStringList body;
        int y;
    };
    const Case cases[] = {
        {"without EmptyFirst", false, {"ABC"}, 0},
        {"empty line", true, {"", "ABC"}, 8},
        {"blank line", true, {"    ", "ABC"}, 8},
        {"H line", true, {"<-H>", "ABC"}, 4 + showHeight(20) + 4},
        {"move line alone", true, {"<move>", "ABC"}, 8},
        {"after a line", true, {"<font size=30>X", "ABC"}, 4 + showHeight(30) + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame->EmptyFirst = c.emptyFirst;
        frame->RenderLedMarkup(showFile(c.body));
        const int from = c.body.size() > 1 && c.body[0].startsWith("<font") ? c.y : 0;
        EXPECT_EQ(showInk(frame->Picture, from).top() - top, c.y - 4);
    }
}

TEST_F(LedRenderTest, LinesBelowTheScreenAreRecordedNotDrawn)
{
    QStringList body;
    for (int i = 0; i < 8; ++i)
        body << QStringLiteral("<-L>L%1").arg(i);
    frame->RenderLedMarkup(showFile(body));
    ASSERT_EQ(frame->Records.size(), 8u);
    const int step = showHeight(20) + 4;
    const int drawn = (ShowScreenH - 4 - showHeight(20)) / step + 1;  // lines with y + H within the screen
    ASSERT_LT(drawn, 8);
    const QRect ink = showInk(frame->Picture);
    EXPECT_LT(ink.bottom(), 4 + (drawn - 1) * step + showHeight(20));
    EXPECT_TRUE(showInk(frame->Picture, 4 + drawn * step).isEmpty());
}

TEST_F(LedRenderTest, ColourTable)
{
    struct Case {
        qint64 value;
        QRgb argb;
    };
    const Case cases[] = {
        {0, 0xFF000000u},        {255, 0xFFFF0000u},      {32768, 0xFF008000u}, {65535, 0xFFFFFF00u},
        {16711680, 0xFF0000FFu}, {16777215, 0xFFFFFFFFu}, {56283, 0xFF00DBDBu},
        // Any other value is a colour number (blue, green, red from high to low), opaque.
        {12345, 0xFF393000u},    {0x123456, 0xFF563412u}, {128, 0xFF800000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TfrmLED::LedColor(c.value), c.argb);
        if (c.value == 0)
            continue;
        // The colour is what the picture holds inside a solid square.
        frame->RenderLedMarkup(showFile({QStringLiteral("<font color=%1 size=80>■").arg(c.value)}));
        const QRect ink = showInk(frame->Picture);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_EQ(frame->Picture.pixel(ink.center()), c.argb);
        EXPECT_EQ(frame->Records.at(0).Color, c.value);
    }
    // The header's colour is the default of every line.
    frame->RenderLedMarkup(showFile({"<font size=80>■"}, "32768\r\n宋体\r\n20\r\n"));
    EXPECT_EQ(frame->Picture.pixel(showInk(frame->Picture).center()), 0xFF008000u);
}

TEST_F(LedRenderTest, NumbersThatAreNotNumbersEndTheRendering)
{
    struct Case {
        const char* name;
        QByteArray header;
        QStringList body;
        QString message;
        bool inked;
    };
    const Case cases[] = {
        {"colour", "red\r\n宋体\r\n20\r\n", {"ABC"}, "大屏接口文件第1行不是有效的数字！", false},
        {"size", " 255 \r\n宋体\r\n2O\r\n", {"ABC"}, "大屏接口文件第3行不是有效的数字！", false},
        {"missing size", "255\r\n宋体\r\n", {}, "大屏接口文件第3行不是有效的数字！", false},
        {"move number", "255\r\n宋体\r\n20\r\n", {"ABC", "<move-x>DEF", "GHI"},
         "大屏接口文件第5行的滚动起始行不是有效的数字！", true},
        {"move zero", "255\r\n宋体\r\n20\r\n", {"ABC", "<move-0>DEF"},
         "大屏接口文件第5行的滚动起始行不是有效的数字！", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(jpg());
        DialogService::ClearShownTexts();
        frame->RenderLedMarkup(showFile(c.body, c.header));
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{c.message});
        EXPECT_FALSE(QFile::exists(jpg()));
        EXPECT_FALSE(frame->Timer_Scroll->isActive());
        // What was drawn before the fault stays.
        EXPECT_EQ(!showInk(frame->Picture).isEmpty(), c.inked);
        EXPECT_EQ(frame->Records.size(), c.inked ? 1u : 0u);
    }
}

TEST_F(LedRenderTest, MissingFileAndHeaderOnly)
{
    frame->RenderLedMarkup(showFile({"ABC"}));
    QFile::remove(jpg());
    frame->RenderLedMarkup(folder.filePath("none.txt"));
    EXPECT_TRUE(showInk(frame->Picture).isEmpty());
    EXPECT_TRUE(frame->Records.empty());
    EXPECT_FALSE(QFile::exists(jpg()));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // RenderLedFileIfPresent does nothing while the show file is missing.
    frame->RenderLedMarkup(showFile({"ABC"}));
    frame->ShowFilePath = folder.filePath("none.txt");
    frame->RenderLedFileIfPresent();
    EXPECT_EQ(frame->Records.size(), 1u);

    frame->ShowFilePath = showFile({});
    frame->RenderLedFileIfPresent();
    EXPECT_TRUE(frame->Records.empty());
    EXPECT_TRUE(showInk(frame->Picture).isEmpty());
    const QImage saved(jpg());
    EXPECT_EQ(saved.size(), QSize(ShowScreenW, ShowScreenH));
}

TEST_F(LedRenderTest, PictureThatCannotBeSavedIsReported)
{
    // A folder where the picture belongs: the file cannot be written.
    ASSERT_TRUE(QDir(folder.path()).mkdir("LedShow.jpg"));
    frame->RenderLedMarkup(showFile({"<move-1>ABC", "DEF"}));
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{"文档保存失败：" + QDir::toNativeSeparators(jpg())});
    EXPECT_FALSE(frame->Timer_Scroll->isActive());
    EXPECT_FALSE(showInk(frame->Picture).isEmpty());
}

TEST_F(LedRenderTest, SongFacesAreDrawnInYaHeiOnWindows10)
{
    struct Case {
        bool windows10;
        QByteArray header;
        QString line;
        QString font;
    };
    const Case cases[] = {
        {true, "255\r\n新宋体\r\n20\r\n", "AB", "微软雅黑"},
        {true, "255\r\n黑体\r\n20\r\n", "<font name=宋体>AB", "微软雅黑"},
        {true, "255\r\n宋体\r\n20\r\n", "<font name=黑体>AB", "黑体"},
        {false, "255\r\n新宋体\r\n20\r\n", "AB", "新宋体"},
        {false, "255\r\n黑体\r\n20\r\n", "<font name=宋体>AB", "宋体"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.toStdString() + c.line.toStdString());
        frame->Windows10 = c.windows10;
        frame->RenderLedMarkup(showFile({c.line}, c.header));
        ASSERT_EQ(frame->Records.size(), 1u);
        EXPECT_EQ(showText(frame->Records[0].FontName), c.font);
    }
}

TEST_F(LedRenderTest, SameFileGivesTheSameBytes)
{
    const QString path = showFile({"<font color=65535 size=30>大屏测试", "<-L>第一行 ABC", "<-R>右边", "<-P>续行"});
    frame->RenderLedMarkup(path);
    const QByteArray first = jpgBytes();
    ASSERT_FALSE(first.isEmpty());
    frame->RenderLedMarkup(path);
    EXPECT_EQ(jpgBytes(), first);

    TfrmLED other;
    other.SetLedScreenSize(ShowScreenW, ShowScreenH);
    other.RenderLedMarkup(path);
    EXPECT_EQ(jpgBytes(), first);
}

TEST_F(LedRenderTest, LongChineseLinesAreNeverCutInsideACharacter)
{
    const QString chars = QString(150, QChar(0x4E2D));  // 300 bytes in code page 936
    // A 199-byte read cuts the physical line; the rest is the next line.
    frame->RenderLedMarkup(showFile({"<-P>" + chars}));
    QString joined;
    for (const WriteTxtStru& record : frame->Records) {
        EXPECT_EQ(record.Text.size() % 2, 0);
        joined += showText(record.Text);
    }
    EXPECT_EQ(joined, chars);
    ASSERT_EQ(frame->Records.size(), 2u);
    EXPECT_EQ(showText(frame->Records[0].Text).size(), (199 - 4) / 2);

    // At most 120 bytes stay after a tag: "a" and 59 characters.
    const QString tail = "a" + QString(70, QChar(0x4E2D));
    for (const char* tag : {"<-L>", "<-R>", "<L>", "<A>"}) {
        SCOPED_TRACE(tag);
        frame->RenderLedMarkup(showFile({QString::fromLatin1(tag) + tail}));
        ASSERT_EQ(frame->Records.size(), 1u);
        EXPECT_EQ(showText(frame->Records[0].Text), "a" + QString(59, QChar(0x4E2D)));
    }
    frame->RenderLedMarkup(showFile({"<move-1>" + tail}));
    ASSERT_EQ(frame->Records.size(), 1u);
    EXPECT_EQ(showText(frame->Records[0].Text), "a" + QString(59, QChar(0x4E2D)));
    // "<-P>" keeps the whole rest.
    frame->RenderLedMarkup(showFile({"<-P>" + tail}));
    EXPECT_EQ(showText(frame->Records[0].Text), tail);
}

class LedScrollTest : public LedRenderTest {
protected:
    // A title, then rows 1 to 7 scrolling from drawn line 2.
    void renderRows(int hold)
    {
        frame->movespeed = hold;
        QStringList body{"TITLE", "<move-2>"};
        for (int i = 1; i <= 7; ++i)
            body << QStringLiteral("<-L>R%1").arg(i);
        body[1] += body.takeAt(2);
        frame->RenderLedMarkup(showFile(body));
    }
};

TEST_F(LedScrollTest, ScrollStartsAfterTheRendering)
{
    renderRows(50);
    EXPECT_TRUE(frame->Scrolling);
    EXPECT_EQ(frame->ScrollLine, 2);
    EXPECT_EQ(frame->ScrollFirstIndex, 1);
    EXPECT_EQ(frame->ScrollTop, 4 + showHeight(20) + 4);
    EXPECT_EQ(frame->ScrollHold, 50);
    EXPECT_TRUE(frame->Timer_Scroll->isActive());
    EXPECT_EQ(frame->Timer_Scroll->interval(), 1000);

    // Without "<move" the timer stays off; a new rendering stops it.
    frame->RenderLedMarkup(showFile({"ABC"}));
    EXPECT_FALSE(frame->Scrolling);
    EXPECT_FALSE(frame->Timer_Scroll->isActive());
    renderRows(50);
    frame->ShowLedSettingsPreview();
    EXPECT_FALSE(frame->Timer_Scroll->isActive());
}

TEST_F(LedScrollTest, HoldStepEndAndRestart)
{
    renderRows(3);
    const int count = int(frame->Records.size());
    ASSERT_EQ(count, 8);
    const QImage rendered = frame->Picture.copy();
    const int top = frame->ScrollTop;
    for (int tick = 0; tick < 3; ++tick) {
        frame->Timer_ScrollTimer();
        EXPECT_EQ(frame->ScrollFirstIndex, 1);
    }
    EXPECT_EQ(frame->Picture, rendered);

    // The region is cleared before the rows are drawn; the title above it stays.
    frame->Picture.fill(Qt::white);
    frame->Timer_ScrollTimer();
    EXPECT_EQ(frame->ScrollFirstIndex, 2);
    EXPECT_EQ(frame->Picture.pixel(ShowScreenW - 1, ShowScreenH - 1), 0xFF000000u);
    EXPECT_EQ(frame->Picture.pixel(ShowScreenW - 1, top), 0xFF000000u);
    EXPECT_EQ(frame->Picture.pixel(ShowScreenW - 1, top - 1), 0xFFFFFFFFu);

    // One record a tick until the last one is in view.
    int ticks = 0;
    while (!frame->ScrollEndReached && ticks < 20) {
        frame->Timer_ScrollTimer();
        ++ticks;
        EXPECT_EQ(frame->ScrollFirstIndex, 2 + ticks);
    }
    ASSERT_TRUE(frame->ScrollEndReached);
    EXPECT_LT(frame->ScrollFirstIndex, count);
    // The last record stands fully on the screen.
    const int lastFirst = frame->ScrollFirstIndex;
    const int rows = count - lastFirst;
    EXPECT_LE(top + rows * (showHeight(20) + 4), ShowScreenH);
    EXPECT_EQ(frame->ScrollHold, 6);
    const QImage end = frame->Picture.copy();
    for (int tick = 0; tick < 6; ++tick) {
        frame->Timer_ScrollTimer();
        EXPECT_EQ(frame->ScrollFirstIndex, lastFirst);
    }
    EXPECT_EQ(frame->Picture, end);
    // Then the region starts again at line 2 and holds it.
    frame->Timer_ScrollTimer();
    EXPECT_EQ(frame->ScrollFirstIndex, 1);
    EXPECT_EQ(frame->ScrollHold, 3);
    EXPECT_FALSE(frame->ScrollEndReached);
    EXPECT_EQ(frame->Picture.copy(0, top, ShowScreenW, showHeight(20)), rendered.copy(0, top, ShowScreenW, showHeight(20)));
    frame->Timer_ScrollTimer();
    EXPECT_EQ(frame->ScrollFirstIndex, 1);
}

TEST_F(LedRenderTest, ScreenSizeAndPreview)
{
    frame->TitleSize = 20;
    frame->ContentSize = 14;
    frame->SetLedScreenSize(400, 200);
    EXPECT_EQ(frame->ScreenWidth, 400);
    EXPECT_EQ(frame->ScreenHeight, 200);
    EXPECT_EQ(frame->Picture.size(), QSize(400, 200));
    EXPECT_EQ(frame->Picture.format(), QImage::Format_RGB32);
    const QRect ink = showInk(frame->Picture);
    EXPECT_GE(ink.left(), 50);
    EXPECT_LT(ink.left(), 60);
    EXPECT_GE(ink.top(), 40);
    // Three lines, 20 pixels apart: the third ends in the content size.
    const int third = 40 + 2 * (showHeight(20) + 20);
    EXPECT_FALSE(showInk(frame->Picture, third).isEmpty());
    EXPECT_LT(ink.bottom(), third + showHeight(14));
}

// LED_RENDER_SHOT=<file.png> saves a rendered sample for a look by eye.
TEST_F(LedRenderTest, SampleForALookByEye)
{
    const QString shot = qEnvironmentVariable("LED_RENDER_SHOT");
    if (shot.isEmpty())
        GTEST_SKIP();
    frame->SetLedScreenSize(480, 240);
    frame->RenderLedMarkup(showFile({"<font color=65535 size=28>2026年全市中学生田径运动会", "<font size=20>男子100米 决赛",
                                     "", "<-L>  1   张三     第一中学   11.25", "<-P>  2   李四     实验中学   11.40",
                                     "<-R>右对齐 12345", "<font color=12345>颜色编号", "<-H>", "底行"}));
    frame->Picture.save(shot);
    frame->ShowLedSettingsPreview();
    frame->Picture.save(QString(shot).replace(".png", "-preview.png"));
}
