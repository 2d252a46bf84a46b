// The text LED frame's templates, show-file builder and settings, on real
// files in a private working folder. Widths are checked with the fonts the
// frame measures with; the fixed-width face makes the padded cells exact.
#include "Frame_LED.h"

#include "DialogService.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A Chinese character takes two bytes in GBK, and the column widths in these tests count those
// bytes. GBK is not among the encodings Qt implements itself, so this helper and the next rely on
// the Qt build supporting it through another library.
QByteArray buildGbk(const QString& text)
{
    QStringEncoder encoder("GBK");
    return encoder(text);
}

QString buildFromGbk(const QByteArray& bytes)
{
    QStringDecoder decoder("GBK");
    return decoder(bytes);
}

// Measures as the screen draws: pixel sizes, unhinted.
QFontMetricsF buildMetrics(const QString& family, int size)
{
    // These settings have to stay equal to the ones the frame measures with. The tests check the
    // exact size at which a limit is crossed, and a different hinting or rounding could move that
    // by a step.
    QFont font(family);
    font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::PreferAntialias));
    return QFontMetricsF(font);
}

// A template as installed: three free lines, then tagged lines, GBK, CR LF.
const QStringList StartListTemplate = {
    QStringLiteral("出场名单模板"),
    QStringLiteral("<ColumnTitle>前三行不读"),
    QStringLiteral("<Content>  x"),
    QStringLiteral("<MainTitle>"),
    QStringLiteral("<MainTitle>主标题"),
    QStringLiteral("<MainTitle>   "),
    QStringLiteral("<Title>"),
    QStringLiteral("<Title>标题"),
    QStringLiteral("<SubTitle>副标题"),
    QStringLiteral("<SubTitle>"),
    QStringLiteral("<ColumnTitle>"),
    QStringLiteral("<ColumnTitle>先前的列标题"),
    QStringLiteral("<ColumnTitle>道次  姓名        单位"),
    QStringLiteral("<ColumnTitle>"),
    QStringLiteral("<ColumnTitle>"),
    QStringLiteral("<Content>  a  b"),
    QStringLiteral("<Content><L>  道次  姓名        单位"),
    QStringLiteral("其他行不算"),
};

// Each test gets a fresh frame in a temporary working folder, so templates, show files, pictures
// and settings never meet those of another test. Most tests write a template, build a show file
// and compare its lines or the sizes the frame chose.
class LedBuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = QDir::currentPath();
        // Must come before the frame is created, because the frame uses files in the current
        // folder, among them its settings file and the rendered picture.
        QDir::setCurrent(folder.path());
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        frame = std::make_unique<TfrmLED>();
        // Fixed here, as are the screen size and the fonts, so that the results do not depend on
        // the machine or on saved settings.
        frame->Windows10 = false;
        frame->SetLedScreenSize(640, 480);
        frame->SetLedFonts(QStringLiteral("新宋体"), 20, 255, 14, 65535);
        QDir().mkpath(frame->TemplateFolder);
        // Drops any text shown while the frame was being set up, so that a test sees only what its
        // own calls cause.
        DialogService::ClearShownTexts();
    }
    void TearDown() override
    {
        // The frame goes first, while the current folder is still the one it worked in. The old
        // folder is then restored, since some systems refuse to remove a folder that is in use as
        // the current one.
        frame.reset();
        DialogService::UseScript(false);
        QDir::setCurrent(previous);
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    void writeTemplate(const QString& name, const QStringList& lines) const
    {
        // The ASSERT leaves only this helper and the test goes on, so a template that could not be
        // written also shows up as failed checks later in the test.
        QFile file(QDir(frame->TemplateFolder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(buildGbk(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    // The show file's lines; every line must end in CR LF.
    QStringList showLines() const
    {
        QFile file(frame->ShowFilePath);
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<no file>")};
        // Read in binary mode, so the line ends arrive as they are in the file. When the two
        // counts agree, there is no LF without a CR before it.
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        // The final CR LF makes split() return one empty entry at the end. It is removed, so the
        // list holds exactly the lines written.
        QStringList lines = buildFromGbk(bytes).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    void build(const QString& main, const QString& subTitle, const QString& templateName, int rowsPerPage,
               const QStringList& rows, const QString& third = QStringLiteral("决赛"))
    {
        // The second title is always empty, and the caller's column title is a fixed text that
        // should reach the file only when the template supplies none.
        frame->BuildLedShowFile(main, QString(), third, subTitle, QStringLiteral("调用方列标题"), templateName,
                                rowsPerPage, rows);
    }

    QTemporaryDir folder;
    QString previous;
    std::unique_ptr<TfrmLED> frame;
};

TEST(LedContentColumns, ParsesGapsAndWidthsInBytes)
{
    struct Case {
        QByteArray text;
        std::vector<int> widths, gaps;
    };
    // A width includes the gap before the word: "  ab" has gap 2 and width 4, "  abcd" gap 2 and
    // width 6. Parsing ends at the first line feed, so the word after it in "\n  ab\n" is not
    // seen. In the GBK case the last column is 8 spaces plus 2 characters of 2 bytes, so 12.
    const Case cases[] = {
        {"  ab  abcd\n", {4, 6}, {2, 2}},
        {"  ab  abcd", {4}, {2}},  // the word still open at the end is not counted
        {"a b\n", {1, 2}, {0, 1}},
        {"\n  ab\n", {}, {}},
        {"   ", {}, {}},
        {buildGbk(QStringLiteral("  道次  姓名        单位\n")), {6, 6, 12}, {2, 2, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const ContentColumnLayout layout = TfrmLED::ParseContentColumns(c.text);
        // Asserted, because a larger count would make the loop read past the end of the expected
        // lists.
        ASSERT_EQ(layout.Count, int(c.widths.size()));
        for (int i = 0; i < layout.Count; ++i) {
            EXPECT_EQ(layout.Widths[i], c.widths[size_t(i)]) << i;
            EXPECT_EQ(layout.Gaps[i], c.gaps[size_t(i)]) << i;
        }
    }

    // At most twenty columns count.
    QByteArray many;
    // Each word adds a gap of 1 and two letters, so a width of 3. The twenty-first must be dropped
    // without disturbing the twentieth.
    for (int i = 0; i < 21; ++i)
        many += " c" + QByteArray::number(i % 10);
    const ContentColumnLayout twenty = TfrmLED::ParseContentColumns(many + "\n");
    EXPECT_EQ(twenty.Count, 20);
    EXPECT_EQ(twenty.Gaps[0], 1);
    EXPECT_EQ(twenty.Widths[0], 3);
    EXPECT_EQ(twenty.Widths[19], 3);
}

TEST_F(LedBuildTest, TemplateTagsFillTheBlocksColumnTitleAndLayout)
{
    writeTemplate(QStringLiteral("ShowStartList.lbl"), StartListTemplate);
    frame->LoadLedTemplate(QDir(frame->TemplateFolder).filePath(QStringLiteral("ShowStartList.lbl")));

    EXPECT_TRUE(frame->TemplateLoaded);
    const auto block = [](const TitleBlockInfo& b) {
        return std::make_tuple(b.BlankBefore, b.TextSeen, b.BlankAfter);
    };
    // An empty tagged line counts as blank before or after the text, depending on whether the text
    // has been seen yet. "<MainTitle>   " holds only spaces and counts as blank too, which gives
    // the 1 after the text.
    EXPECT_EQ(block(frame->MainTitleBlock), std::make_tuple(1, true, 1));
    EXPECT_EQ(block(frame->TitleBlock), std::make_tuple(1, true, 0));
    EXPECT_EQ(block(frame->SubTitleBlock), std::make_tuple(0, true, 1));
    // Two column title lines carry text and the later one wins, with one blank line before the
    // first and two after the second. The tagged line among the first three is not read, so it
    // changes nothing.
    EXPECT_EQ(frame->ColumnTitle.BlankBefore, 1);
    EXPECT_EQ(frame->ColumnTitle.BlankAfter, 2);
    EXPECT_EQ(buildFromGbk(frame->ColumnTitle.Text), QStringLiteral("道次  姓名        单位"));
    const ContentColumnLayout& layout = frame->ContentLayout;
    // The last content line replaces the earlier "  a  b", which alone would have given two
    // columns. Its <L> sets the alignment and takes up no width.
    ASSERT_EQ(layout.Count, 3);
    EXPECT_EQ(layout.Alignment, 1);
    EXPECT_EQ((std::vector<int>{layout.Widths[0], layout.Widths[1], layout.Widths[2]}), (std::vector<int>{6, 6, 12}));
    EXPECT_EQ((std::vector<int>{layout.Gaps[0], layout.Gaps[1], layout.Gaps[2]}), (std::vector<int>{2, 2, 8}));

    struct Case {
        const char* content;
        int alignment;
        int columns;
    };
    // No tag gives 0, <L> gives 1 and <R> gives 2. The tag may stand between two words, as the
    // last case shows, and is left out of the widths: the second column is still 2 + 4 = 6.
    const Case alignments[] = {
        {"<Content>  ab  abcd", 0, 2},
        {"<Content><L>  ab  abcd", 1, 2},
        {"<Content><R>  ab  abcd", 2, 2},
        {"<Content>  ab<R>  abcd", 2, 2},
    };
    for (const Case& c : alignments) {
        SCOPED_TRACE(c.content);
        // Three filler lines put the content on the fourth line, the first one the loader reads.
        writeTemplate(QStringLiteral("t.lbl"), {"1", "2", "3", QString::fromUtf8(c.content)});
        frame->LoadLedTemplate(QDir(frame->TemplateFolder).filePath(QStringLiteral("t.lbl")));
        EXPECT_EQ(frame->ContentLayout.Alignment, c.alignment);
        EXPECT_EQ(frame->ContentLayout.Count, c.columns);
        EXPECT_EQ(frame->ContentLayout.Widths[1], 6);
        // Nothing of the previous template is left.
        EXPECT_EQ(block(frame->MainTitleBlock), std::make_tuple(0, false, 0));
        EXPECT_TRUE(frame->ColumnTitle.Text.isEmpty());
    }
}

TEST_F(LedBuildTest, WritesTheShowFileLineByLineWithPaddedCells)
{
    writeTemplate(QStringLiteral("ShowStartList.lbl"), StartListTemplate);
    // Tall enough that three rows need no scrolling.
    frame->SetLedScreenSize(640, 1080);
    // The second row has bars at both ends and a doubled one; they yield no cells of their own. A
    // cell holding a single space, as in the third row, does count, so that is how a caller leaves
    // a column blank.
    build(QStringLiteral("男子100米"), QStringLiteral("第1组"), QStringLiteral("ShowStartList.lbl"), 0,
          {QStringLiteral("1|张三|一中"), QStringLiteral("|2||李四四|二中|"), QStringLiteral("3| |三中")});

    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    const QString t = QString::number(frame->TitleSize);
    const QString c = QString::number(frame->ContentSize);
    const QString row = QStringLiteral("<font color=65535 size=") + c + QStringLiteral("><-P>");
    // The first three lines are the title's colour, font and size. The seven <-H> lines are the
    // template's blanks: 1 before and 1 after the main title, 1 before the title, 1 after the
    // subtitle, 1 before and 2 after the column title. In a row, "  1" is filled to 6 bytes and "
    // 张三" is exactly 6, while 李四四 needs 8 and pushes its last cell 2 bytes to the right.
    const QStringList expected = {
        QStringLiteral("255"),
        QStringLiteral("新宋体"),
        t,
        QStringLiteral("<-H>"),
        QStringLiteral("男子100米"),
        QStringLiteral("<-H>"),
        QStringLiteral("<-H>"),
        QStringLiteral("<font size=%1>决赛").arg(frame->TitleSize - 2),
        QStringLiteral("<font size=%1>第1组").arg(frame->TitleSize - 3),
        QStringLiteral("<-H>"),
        QStringLiteral("<-H>"),
        QStringLiteral("<font size=") + c + QStringLiteral("><-L>道次  姓名        单位"),
        QStringLiteral("<-H>"),
        QStringLiteral("<-H>"),
        // Each cell: its gap, then the text padded to the column's room;
        // a text wider than its room is not cut.
        row + QStringLiteral("  1     张三        一中"),
        row + QStringLiteral("  2     李四四        二中"),
        // A blank cell keeps its column.
        row + QStringLiteral("  3         " "        三中"),
        QStringLiteral(" "),
    };
    EXPECT_EQ(showLines(), expected);
    // The file is rendered at once.
    EXPECT_FALSE(frame->Records.empty());
    // Setting this variable keeps a copy of the rendered picture to look at. It has no effect on
    // the checks.
    if (const QString picture = qEnvironmentVariable("LED_BUILD_PICTURE"); !picture.isEmpty())
        frame->Picture.save(picture);
}

TEST_F(LedBuildTest, WithoutTemplateStartsFromDefaultsAndWritesRowsUnpadded)
{
    writeTemplate(QStringLiteral("ShowStartList.lbl"), StartListTemplate);
    // This build leaves blocks, a column title and a layout in the frame, so the checks after the
    // second build prove that a missing template clears them.
    build(QStringLiteral("男子100米"), QString(), QStringLiteral("ShowStartList.lbl"), 0, {QStringLiteral("1|张三")});
    ASSERT_TRUE(frame->TemplateLoaded);

    // These values differ from the defaults on purpose. The file below shows the default font,
    // size and colours instead, so a missing template overrides what the caller has set.
    frame->SetLedFonts(QStringLiteral("黑体"), 30, 16777215, 20, 32768);
    build(QString(), QString(), QStringLiteral("缺少的模板.lbl"), 0, {QStringLiteral("|1||张三|"), QStringLiteral("2|李四")},
          QString());

    EXPECT_FALSE(frame->TemplateLoaded);
    EXPECT_EQ(frame->ContentLayout.Count, 0);
    EXPECT_TRUE(frame->ColumnTitle.Text.isEmpty());
    EXPECT_EQ(frame->MainTitleBlock.BlankBefore, 0);
    EXPECT_EQ(frame->TitleFont, QStringLiteral("宋体"));
    const QString c = QString::number(frame->ContentSize);
    // The empty main title and the empty third title still get their lines, the latter at 16 - 2 =
    // 14, while an empty subtitle gets none. With no layout the cells of a row are joined without
    // spaces, and the caller's column title is used.
    const QStringList expected = {
        QStringLiteral("255"),
        QStringLiteral("宋体"),
        QStringLiteral("16"),  // an empty main title does not grow the size
        QString(),
        QStringLiteral("<font size=14>"),
        QStringLiteral("<font size=") + c + QStringLiteral(">调用方列标题"),
        QStringLiteral("<font color=65535 size=") + c + QStringLiteral("><-P>1张三"),
        QStringLiteral("<font color=65535 size=") + c + QStringLiteral("><-P>2李四"),
        QStringLiteral(" "),
    };
    EXPECT_EQ(showLines(), expected);
}

TEST_F(LedBuildTest, MainTitleSizeFitsTheScreenWithinBounds)
{
    // Fixed compares with a given size. Grown and Shrunk check instead that the size stands right
    // at its limit, so they do not depend on the exact widths of the installed font, and their
    // expected value is unused.
    enum Fit { Fixed, Grown, Shrunk };
    struct Case {
        const char* piece;
        int repeat;
        int width;
        Fit fit;
        int expected;
    };
    // Taking each character to be as wide as its size, 42 of them need 672 pixels at 16, more than
    // 640 * 5 / 6 = 533, so the title shrinks. At 140 characters even size 8 needs 1120. A single
    // character would need size 8192 to fill half of 16384, so the upper bound of 200 stops it.
    const Case cases[] = {
        {"", 1, 640, Fixed, 16},             // nothing to grow for
        {"百米", 1, 640, Grown, 0},          // grows to half the screen
        {"男子一百米决赛", 6, 640, Shrunk, 0},  // 42 characters shrink below five sixths
        {"男子一百米决赛", 20, 640, Fixed, 8},  // still too wide at 8: stays 8
        {"米", 1, 16384, Fixed, 200},        // the largest size
    };
    const auto width = [](const QString& text, int size) {
        return buildMetrics(QStringLiteral("宋体"), size).horizontalAdvance(text);
    };
    for (const Case& c : cases) {
        const QString title = QString::fromUtf8(c.piece).repeated(c.repeat);
        SCOPED_TRACE(title.toStdString());
        frame->SetLedScreenSize(c.width, 480);
        // No column title: the content size does not limit the title.
        frame->BuildLedShowFile(title, QString(), QString(), QString(), QString(), QStringLiteral("缺少的模板.lbl"), 0,
                                {});
        // The third line of the file must carry the size the frame ended up with, not the one it
        // started from.
        EXPECT_EQ(showLines().value(2), QString::number(frame->TitleSize));
        const int size = frame->TitleSize;
        switch (c.fit) {
        case Fixed:
            EXPECT_EQ(size, c.expected);
            break;
        case Grown:
            // The chosen size is the first to reach half the screen, so one step less must still
            // fall short.
            EXPECT_GE(width(title, size), c.width / 2);
            EXPECT_LT(width(title, size - 1), c.width / 2);
            break;
        case Shrunk:
            EXPECT_LT(size, 16);
            // The chosen size is the largest that fits into five sixths of the screen, so one step
            // more must be too wide.
            EXPECT_LE(width(title, size), c.width * 5 / 6);
            EXPECT_GT(width(title, size + 1), c.width * 5 / 6);
            break;
        }
    }
}

TEST_F(LedBuildTest, ContentSizeFitsTheColumnsAndLimitsTheTitle)
{
    // One column of 4 bytes is so narrow that the screen's height alone limits the content size in
    // the first part.
    writeTemplate(QStringLiteral("narrow.lbl"), {"1", "2", "3", "<ColumnTitle>名次", "<Content>  ab"});
    struct Case {
        int height;
        int above;
    };
    for (const Case& c : {Case{160, 4}, Case{250, 5}, Case{400, 6}}) {
        SCOPED_TRACE(c.height);
        frame->SetLedScreenSize(800, c.height);
        // A build changes the sizes kept in the frame, so each case sets them again and starts
        // from the same ones.
        frame->SetLedFonts(QStringLiteral("新宋体"), 20, 255, 14, 65535);
        build(QStringLiteral("百米"), QString(), QStringLiteral("narrow.lbl"), 0, {});
        const int content = frame->ContentSize;
        // Grown by one step past the last size at which eight lines of "0" fit.
        EXPECT_LE(8 * buildMetrics(QStringLiteral("新宋体"), content - 1).height(), c.height);
        EXPECT_GT(8 * buildMetrics(QStringLiteral("新宋体"), content).height(), c.height);
        // By width alone the two characters would grow until they filled half of 800 pixels. The
        // content size holds the title back, and the distance allowed between them grows with the
        // content size: 4, 5 and then 6.
        EXPECT_EQ(frame->TitleSize, content + c.above);
    }

    // On a tall screen the columns' width stops the growth.
    writeTemplate(QStringLiteral("columns.lbl"),
                  {"1", "2", "3", "<ColumnTitle>名次", "<Content>  " + QString(30, QLatin1Char('x'))});
    frame->SetLedScreenSize(800, 1080);
    build(QStringLiteral("百米"), QString(), QStringLiteral("columns.lbl"), 0, {});
    // The column is 2 + 30 = 32 bytes wide and the fit allows 2 more, so 34 half-width characters.
    // With square glyphs that is 17 pixels for each step of size: 39 gives 663, still below 800 *
    // 5 / 6 = 666, and 40 gives 680, where the growth ends.
    const auto columnsWidth = [](int size) {
        return 34 * buildMetrics(QStringLiteral("新宋体"), size).horizontalAdvance(QStringLiteral("我")) / 2;
    };
    EXPECT_GT(800 * 5 / 6, columnsWidth(frame->ContentSize - 1));
    EXPECT_LE(800 * 5 / 6, columnsWidth(frame->ContentSize));
    // Eight lines still fit at this size, which proves that the width and not the height ended the
    // growth.
    EXPECT_LE(8 * buildMetrics(QStringLiteral("新宋体"), frame->ContentSize).height(), 1080);

    // Columns far wider than the screen: the size stops at 8.
    QString wide = QStringLiteral("<Content>");
    // Three columns of 62 bytes make 186. At size 8 that is about 744 pixels, more than the
    // screen's 640, so only the lower bound can end the shrinking.
    for (int i = 0; i < 3; ++i)
        wide += QStringLiteral("  ") + QString(60, QLatin1Char('x'));
    writeTemplate(QStringLiteral("wide.lbl"), {"1", "2", "3", "<ColumnTitle>名次", wide});
    frame->SetLedScreenSize(640, 480);
    build(QStringLiteral("百米"), QString(), QStringLiteral("wide.lbl"), 0, {});
    EXPECT_EQ(frame->ContentSize, 8);
}

TEST_F(LedBuildTest, RowsPerPageFitTheContentSizeForAWholePage)
{
    writeTemplate(QStringLiteral("narrow.lbl"), {"1", "2", "3", "<ColumnTitle>名次", "<Content>  ab"});
    const QStringList rows = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    const auto sizeFor = [&](int rowsPerPage) {
        // Without this each call would start from the size the last one left, and the order of the
        // three calls would affect the result.
        frame->SetLedFonts(QStringLiteral("新宋体"), 20, 255, 14, 65535);
        build(QStringLiteral("百米"), QString(), QStringLiteral("narrow.lbl"), rowsPerPage, rows);
        return frame->ContentSize;
    };
    const int free = sizeFor(0);
    const int three = sizeFor(3);
    const int eight = sizeFor(8);
    EXPECT_LE(three, free);
    EXPECT_LT(eight, three);  // three rows, but fitted for eight
    EXPECT_GT(eight, 6);
    // Five hundred rows cannot fit at a readable size, so the fit for a page stops at 6. This
    // bound is lower than the 8 at which the fit to the columns' width stops.
    EXPECT_EQ(sizeFor(500), 6);
}

TEST_F(LedBuildTest, ScrollingStartsAtTheFirstRow)
{
    writeTemplate(QStringLiteral("ShowStartList.lbl"), StartListTemplate);
    QStringList many;
    for (int i = 1; i <= 40; ++i)
        many << QStringLiteral("%1|选手%1|一中").arg(i);
    // The number after "move-" is the first row's place among the lines that are not blank: main
    // title, third title, subtitle and column title come before it, so 5. An empty subtitle writes
    // no line, which gives 4. Two rows fit on the screen, so no move line is written.
    struct Case {
        const char* subTitle;
        int rows;
        const char* move;  // the fourth line
    };
    // The header holds seven blank lines, which the renderer does not count.
    const Case cases[] = {
        {"第1组", 40, "<move-5>"},
        {"", 40, "<move-4>"},
        {"", 2, nullptr},
    };
    frame->SetLedScreenSize(640, 1080);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        frame->SetLedFonts(QStringLiteral("新宋体"), 20, 255, 14, 65535);
        build(QStringLiteral("男子100米"), QString::fromUtf8(c.subTitle), QStringLiteral("ShowStartList.lbl"), 0,
              many.mid(0, c.rows));
        const QStringList lines = showLines();
        if (!c.move) {
            // Without scrolling the fourth line is ordinary header text, so the test looks for the
            // missing prefix and does not compare the line itself.
            EXPECT_FALSE(lines.value(3).startsWith(QStringLiteral("<move")));
            EXPECT_FALSE(frame->Scrolling);
            continue;
        }
        EXPECT_EQ(lines.value(3), QString::fromUtf8(c.move));
        // The renderer's scroll region begins with the first row.
        ASSERT_TRUE(frame->Scrolling);
        // ScrollLine counts from 1 while Records counts from 0. Both bounds are asserted before
        // the index is used, the lower one first, because a negative value would turn into a huge
        // one when cast to size_t.
        ASSERT_GE(frame->ScrollLine, 1);
        ASSERT_LT(size_t(frame->ScrollLine), frame->Records.size() + 1);
        EXPECT_TRUE(buildFromGbk(frame->Records[size_t(frame->ScrollLine - 1)].Text).contains(QStringLiteral("选手1")));
    }
}

TEST_F(LedBuildTest, RefusesASecondBuildAndReportsAFileThatCannotBeWritten)
{
    QFile old(frame->ShowFilePath);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("255\r\n");
    old.close();
    // Stands for a build that is still under way. The second one must show its message and leave
    // the old file as it was.
    frame->OutputInProgress = true;
    build(QStringLiteral("百米"), QString(), QStringLiteral("缺少的模板.lbl"), 0, {QStringLiteral("1")});
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("前序文件尚未完成!")});
    EXPECT_EQ(showLines(), QStringList{QStringLiteral("255")});

    // A folder that cannot be made: a file stands where it would be.
    frame->OutputInProgress = false;
    DialogService::ClearShownTexts();
    QFile blocker(path(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The parent of this path is a plain file, so creating the show file fails for any account,
    // which read-only permissions would not ensure.
    frame->ShowFilePath = path(QStringLiteral("blocked/ledshow.txt"));
    build(QStringLiteral("百米"), QString(), QStringLiteral("缺少的模板.lbl"), 0, {QStringLiteral("1")});
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("生成文件出错!")});
    // The flag must be down again after a failure, or each later build would be refused as if this
    // one were still running.
    EXPECT_FALSE(frame->OutputInProgress);
    // Nothing may be rendered from a file that was not written, so there are no records and no
    // picture in the working folder.
    EXPECT_TRUE(frame->Records.empty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("LedShow.jpg"))));
}

TEST_F(LedBuildTest, FontSettersKeepOrReplaceTheFont)
{
    // An empty name keeps the present font, while the sizes and colours are taken all the same.
    frame->SetLedFonts(QString(), 22, 32768, 15, 255);
    EXPECT_EQ(frame->TitleFont, QStringLiteral("新宋体"));
    EXPECT_EQ(std::make_tuple(frame->TitleSize, frame->TitleColor, frame->ContentSize, frame->ContentColor),
              std::make_tuple(22, qint64(32768), 15, qint64(255)));
    frame->SetLedFonts(QStringLiteral("黑体"), 22, 32768, 15, 255);
    // This setter takes no colours; it changes the two sizes and, when a name is given, the title
    // font.
    frame->SetLedFontSizes(QString(), 30, 18);
    EXPECT_EQ(frame->TitleFont, QStringLiteral("黑体"));
    EXPECT_EQ(std::make_tuple(frame->TitleSize, frame->ContentSize), std::make_tuple(30, 18));
    frame->SetLedFontSizes(QStringLiteral("微软雅黑"), 24, 16);
    EXPECT_EQ(frame->TitleFont, QStringLiteral("微软雅黑"));
}

TEST_F(LedBuildTest, InterfaceFileIsTakenOnlyWhenItExistsAndSavesTheSettings)
{
    const QString settings = path(QStringLiteral("LedshowSetting.ini"));
    // Removed first, so that the later checks on its existence tell what the calls did and not
    // what the setup left behind.
    QFile::remove(settings);
    const QString before = frame->ShowFilePath;
    // A file that does not exist gives an empty result, keeps the earlier path and saves nothing.
    EXPECT_EQ(frame->SetLedInterfaceFile(path(QStringLiteral("没有的文件.txt"))), QString());
    EXPECT_EQ(frame->ShowFilePath, before);
    EXPECT_FALSE(QFile::exists(settings));

    const QString chosen = path(QStringLiteral("大屏接口.txt"));
    QFile file(chosen);
    // An empty file is enough, since the call needs it only to exist.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // These two are set directly on the frame, without a setter. They must appear in the saved
    // file as 1 and 7, which shows that taking an interface file saves all the present settings
    // and not just the new path.
    frame->AutoCenter = true;
    frame->movespeed = 7;
    EXPECT_EQ(frame->SetLedInterfaceFile(chosen), chosen);
    EXPECT_EQ(frame->ShowFilePath, chosen);

    QFile ini(settings);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray bytes = ini.readAll();
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    // The file is GBK, like the templates, which matters because the chosen path holds Chinese
    // characters. Empty parts are skipped, so the last line end adds no entry.
    QStringList lines = buildFromGbk(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The order of the keys is checked as well as their values. The width and height are the ones
    // given in SetUp.
    const QStringList expected = {
        QStringLiteral("[frmSetting]"),   QStringLiteral("TxtFileName=") + chosen,
        QStringLiteral("ledw=640"),       QStringLiteral("ledh=480"),
        QStringLiteral("timer=100"),      QStringLiteral("LineHeight=4"),
        QStringLiteral("SpaceHeight=4"),  QStringLiteral("AutoCenter=1"),
        QStringLiteral("movespeed=7"),    QStringLiteral("EmptyFirst=1"),
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
