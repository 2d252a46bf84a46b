// The text LED frame's layout templates, show-file builder and settings.
#include "Frame_LED.h"

#include "CodePage.h"
#include "DialogService.h"
#include "IniFile.h"
#include "LedShared.h"
#include "TargetFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Both limits apply to title and content sizes. The loops that shrink text to the screen width
// stop at 8; only the loop that fits a page of rows goes down to 6.
constexpr int SmallestBuildFontSize = 6;
constexpr int LargestBuildFontSize = 200;

// Trimming drops spaces, CR and LF, so a template line with nothing but its line end after the tag
// counts as blank.
bool isBlankTemplateText(const QByteArray& text)
{
    return text.trimmed().isEmpty();
}

QString templateText(const QByteArray& gbk)
{
    QStringDecoder decoder("GBK");
    return decoder(gbk);
}

QByteArray builderBytes(const QString& text)
{
    // Going through c_str() ends the copy at the first zero byte.
    return QByteArray(AnsiText(text).c_str());
}

// The builder measures as the renderer draws: pixel sizes, no hinting.
class BuildMeasure {
public:
    BuildMeasure(const QString& family, bool windows10)
    {
        const bool song = family == QStringLiteral("宋体") || family == QStringLiteral("新宋体");
        // The substitute family is used for measuring only; the show file still gets the name in
        // TitleFont.
        Family = windows10 && song ? QStringLiteral("微软雅黑") : family;
    }

    // width() and height() answer for the size set last, so this must run before measuring and
    // again after each size change.
    void setSize(int size)
    {
        QFont font(Family);
        font.setPixelSize(std::max(1, size));
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::PreferAntialias));
        Metrics = QFontMetricsF(font);
    }
    qreal width(const QString& text) const { return Metrics.horizontalAdvance(text); }
    qreal height() const { return Metrics.height(); }

private:
    QString Family;
    QFontMetricsF Metrics{QFont()};
};

// One title block line of a template: blank lines count before the text
// until the block's text has been seen.
void classifyTitleLine(TitleBlockInfo& block, const QByteArray& text)
{
    // Only the counts are kept, as the title text itself comes from the builder's arguments. Blank
    // lines between two text lines count as after the text.
    if (!isBlankTemplateText(text))
        block.TextSeen = true;
    else if (block.TextSeen)
        ++block.BlankAfter;
    else
        ++block.BlankBefore;
}

QByteArray blankLines(int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += "<-H>\r\n";
    return lines;
}

bool isDrawnLine(const QByteArray& text)
{
    return !text.trimmed().isEmpty();
}

}  // namespace

// Fills the title blocks, the column title and the column layout that BuildLedShowFile reads. If
// the file can't be opened, fixed fonts, sizes and colours replace whatever SetLedFonts stored; if
// it opens, those values stay as they are.
void TfrmLED::LoadLedTemplate(const QString& Path)
{
    // Whatever the last template left must not shape this build's rows.
    MainTitleBlock = {};
    TitleBlock = {};
    SubTitleBlock = {};
    ColumnTitle = {};
    ContentLayout = {};
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        TitleFont = QStringLiteral("宋体");
        TitleSize = 16;
        ContentSize = 12;
        TitleColor = 255;
        ContentColor = 65535;
        TemplateLoaded = false;
        return;
    }
    TemplateLoaded = true;
    const QList<QByteArray> lines = ReadLedLines(file.readAll());
    // The first three lines are skipped, so font and colour values there have no effect.
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const qsizetype close = line.indexOf('>');
        const QByteArray text = close < 0 ? QByteArray() : line.mid(close + 1);
        // The opening bracket is part of each search, so "<Title>" doesn't match inside
        // "<MainTitle>" or "<SubTitle>" and the order of these tests doesn't matter.
        if (line.contains("<MainTitle>")) {
            classifyTitleLine(MainTitleBlock, text);
        } else if (line.contains("<Title>")) {
            classifyTitleLine(TitleBlock, text);
        } else if (line.contains("<SubTitle>")) {
            classifyTitleLine(SubTitleBlock, text);
        } else if (line.contains("<ColumnTitle>")) {
            if (!isBlankTemplateText(text)) {
                // The line feed is cut because the builder adds its own line end. A later
                // non-blank line replaces an earlier one.
                ColumnTitle.Text = text.endsWith('\n') ? text.chopped(1) : text;
            } else if (ColumnTitle.Text.isEmpty()) {
                ++ColumnTitle.BlankBefore;
            } else {
                ++ColumnTitle.BlankAfter;
            }
        } else if (line.contains("<Content>")) {
            QByteArray columns = text;
            int alignment = 0;
            // The alignment mark is removed before parsing, or its three bytes would widen the
            // first column.
            if (const qsizetype at = columns.indexOf("<L>"); at >= 0) {
                alignment = 1;
                columns.remove(at, 3);
            } else if (const qsizetype right = columns.indexOf("<R>"); right >= 0) {
                alignment = 2;
                columns.remove(right, 3);
            }
            if (!isBlankTemplateText(columns))
                ContentLayout = ParseContentColumns(columns);
            // This has to follow the parse, which returns a fresh layout with Alignment 0. A blank
            // content line changes the alignment but keeps the widths found earlier.
            ContentLayout.Alignment = alignment;
        }
    }
}

// Measures each run of non-space bytes together with the spaces before it. "AAAA  BBB" and a line
// feed give gap 0, width 4, then gap 2, width 5. A column is stored only once a space or line feed
// ends it, and columns past the twentieth are dropped.
ContentColumnLayout TfrmLED::ParseContentColumns(const QByteArray& Text)
{
    ContentColumnLayout layout;
    int count = 0;
    bool inWord = false;
    int gap = 0;
    for (const char b : Text) {
        const bool separator = b == ' ' || b == '\n';
        if (!inWord) {
            if (b == '\n')
                break;
            if (b != ' ') {
                gap = count;
                inWord = true;
            }
            ++count;
            continue;
        }
        if (!separator) {
            ++count;
            continue;
        }
        if (layout.Count < 20) {
            layout.Gaps[layout.Count] = gap;
            layout.Widths[layout.Count] = count;
            ++layout.Count;
        }
        // The space that ended the word is already the first cell of the next column's gap, so
        // counting restarts at 1, not 0.
        count = 1;
        inWord = false;
        if (b == '\n')
            break;
    }
    return layout;
}

void TfrmLED::BuildLedShowFile(const QString& MainTitle, const QString& SecondTitle, const QString& ThirdTitle,
                               const QString& SubTitle, const QString& ColumnTitleText, const QString& TemplateName,
                               int RowsPerPage, const QStringList& Rows)
{
    // 1
    if (OutputInProgress) {
        DialogService::ShowMessage(QStringLiteral("前序文件尚未完成!"));
        return;
    }
    // 2
    LoadLedTemplate(TemplateFolder + QLatin1Char('/') + TemplateName);
    // The old show goes before the new one is built, so once it is removed a failed write can't
    // leave it to be taken for the new one.
    if (QFileInfo::exists(ShowFilePath))
        QFile::remove(ShowFilePath);

    const QByteArray mainTitle = builderBytes(MainTitle);
    const QByteArray secondTitle = builderBytes(SecondTitle);
    const QByteArray thirdTitle = builderBytes(ThirdTitle);
    const QByteArray subTitle = builderBytes(SubTitle);
    // Decoded back from the bytes, so the text measured is the text that goes into the file.
    const QString mainText = templateText(mainTitle);

    // 3: the main title's size, kept between the smallest and largest size;
    // an empty title has nothing to grow for.
    BuildMeasure measure(TitleFont, Windows10);
    TitleSize = std::clamp(TitleSize, SmallestBuildFontSize, LargestBuildFontSize);
    measure.setSize(TitleSize);
    // For a screen 384 wide, a title wider than 320 shrinks and one narrower than 192 grows;
    // anything between keeps its size. Each step sets the measure along with TitleSize, otherwise
    // the loop would test a stale width.
    while (measure.width(mainText) > ScreenWidth * 5 / 6 && TitleSize > 8) {
        measure.setSize(--TitleSize);
    }
    if (!mainText.isEmpty()) {
        while (measure.width(mainText) < ScreenWidth / 2 && TitleSize < LargestBuildFontSize)
            measure.setSize(++TitleSize);
    }

    // 4
    const QByteArray columnTitle = !ColumnTitle.Text.isEmpty() ? ColumnTitle.Text : builderBytes(ColumnTitleText);

    // 5
    int layoutWidth = 0;
    for (int i = 0; i < ContentLayout.Count; ++i)
        layoutWidth += ContentLayout.Widths[i] + ContentLayout.Gaps[i];
    // Half a full-width character at the measure's current size. It is worked out on each call, so
    // the loops below see it change with ContentSize.
    const auto halfCell = [&] { return measure.width(QStringLiteral("我")) / 2; };

    // 6
    ContentSize = std::clamp(ContentSize, SmallestBuildFontSize, LargestBuildFontSize);
    if (!columnTitle.isEmpty()) {
        measure.setSize(ContentSize);
        while (ScreenWidth < layoutWidth * halfCell() && ContentSize > 8)
            measure.setSize(--ContentSize);
        // Growth stops at five sixths of the width or once eight text heights exceed the screen.
        // If a full-width character is as wide as its pixel size, 40 cells on a 384 screen stop at
        // size 16: 40 * 8 = 320.
        while (ScreenWidth * 5 / 6 > layoutWidth * halfCell() && 8 * measure.height() <= ScreenHeight
               && ContentSize < LargestBuildFontSize)
            measure.setSize(++ContentSize);
        // Keeps the title from dwarfing the rows: with height 256 and ContentSize 14, a title of
        // 30 drops to 14 + 5 = 19.
        const int above = ScreenHeight <= 200 ? 4 : ScreenHeight <= 300 ? 5 : 6;
        TitleSize = std::max(SmallestBuildFontSize, std::min(TitleSize, ContentSize + above));
    }

    // 7: the header's height counts every line; the scroll line counts only
    // the lines the renderer draws, so the region starts at the first row.
    qreal headerHeight = 0;
    int drawnLines = 0;
    const auto textLine = [&](int size, const QByteArray& text) {
        measure.setSize(size);
        headerHeight += measure.height() + LineHeight;
        if (isDrawnLine(text))
            ++drawnLines;
    };
    // Blank lines take the height of the text line measured last, so each call must directly
    // follow its own title's textLine.
    const auto blanks = [&](int count) {
        headerHeight += count * (measure.height() + LineHeight);
    };
    // These calls mirror the output further down: main title, third title and column title are
    // written even when empty, second title and subtitle only when filled. Change both places
    // together, or the free height and scroll line no longer match the file.
    textLine(TitleSize, mainTitle);
    blanks(MainTitleBlock.BlankBefore + MainTitleBlock.BlankAfter);
    if (!secondTitle.isEmpty())
        textLine(TitleSize - 1, secondTitle);
    textLine(TitleSize - 2, thirdTitle);
    blanks(TitleBlock.BlankBefore + TitleBlock.BlankAfter);
    if (!subTitle.isEmpty()) {
        textLine(TitleSize - 3, subTitle);
        blanks(SubTitleBlock.BlankBefore + SubTitleBlock.BlankAfter);
    }
    textLine(ContentSize, columnTitle);
    blanks(ColumnTitle.BlankBefore + ColumnTitle.BlankAfter);

    // 8
    const auto rowHeight = [&] {
        // The size is set on every call, so the shrinking loop sees the new height after each
        // decrement.
        measure.setSize(ContentSize);
        return measure.height() + LineHeight;
    };
    const qreal freeHeight = ScreenHeight - headerHeight;
    if (RowsPerPage > 0 && !Rows.isEmpty()) {
        // With 156 pixels free and 6 rows a page, ContentSize falls until a row takes at most 26.
        // The header height is not measured again.
        while (RowsPerPage * rowHeight() > freeHeight && ContentSize > SmallestBuildFontSize)
            --ContentSize;
    }
    // Tests all rows, not one page: 10 rows of 26 need 260 and scroll in 156 pixels, although a
    // page of 6 fits.
    const bool scrolling = !Rows.isEmpty() && Rows.size() * rowHeight() > freeHeight;

    // 9
    measure.setSize(ContentSize);
    const qreal cell = halfCell();
    const qreal blankWidth = measure.width(QStringLiteral(" "));
    QByteArray out;
    out += QByteArray::number(TitleColor) + "\r\n";
    out += builderBytes(TitleFont).trimmed() + "\r\n";
    out += QByteArray::number(TitleSize) + "\r\n";
    // Four drawn header lines give "<move-5>", as the scroll line counts from 1.
    if (scrolling)
        out += "<move-" + QByteArray::number(drawnLines + 1) + ">\r\n";
    out += blankLines(MainTitleBlock.BlankBefore);
    out += mainTitle + "\r\n";
    if (!secondTitle.isEmpty())
        out += "<font size=" + QByteArray::number(TitleSize - 1) + ">" + secondTitle + "\r\n";
    // The main title's trailing blanks come after the second title, which has no block of its own.
    out += blankLines(MainTitleBlock.BlankAfter);
    out += blankLines(TitleBlock.BlankBefore);
    out += "<font size=" + QByteArray::number(TitleSize - 2) + ">" + thirdTitle + "\r\n";
    out += blankLines(TitleBlock.BlankAfter);
    if (!subTitle.isEmpty()) {
        out += blankLines(SubTitleBlock.BlankBefore);
        out += "<font size=" + QByteArray::number(TitleSize - 3) + ">" + subTitle + "\r\n";
        out += blankLines(SubTitleBlock.BlankAfter);
    }
    out += blankLines(ColumnTitle.BlankBefore);
    out += "<font size=" + QByteArray::number(ContentSize) + ">";
    if (ContentLayout.Alignment == 1)
        out += "<-L>";
    else if (ContentLayout.Alignment == 2)
        out += "<-R>";
    out += columnTitle + "\r\n";
    out += blankLines(ColumnTitle.BlankAfter);
    const QByteArray rowHead =
        "<font color=" + QByteArray::number(ContentColor) + " size=" + QByteArray::number(ContentSize) + "><-P>";
    for (const QString& row : Rows) {
        out += rowHead;
        int index = 0;
        // Empty cells are skipped and later ones move left: "A||C" fills columns 0 and 1. A cell
        // holding a space keeps its column.
        for (const QString& piece : row.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            QByteArray text = builderBytes(piece);
            if (TemplateLoaded && index < ContentLayout.Count) {
                const int gap = ContentLayout.Gaps[index];
                const qreal room = (ContentLayout.Widths[index] - gap) * cell;
                QString padded = templateText(text);
                // With width 5, gap 2 and an 8-pixel cell, room is 24; a 10-pixel text gets three
                // 4-pixel blanks and stops at 22. Longer text is not cut. The test for a positive
                // blank width keeps the loop from running forever.
                while (blankWidth > 0 && room - measure.width(padded) >= blankWidth)
                    padded += QLatin1Char(' ');
                text = QByteArray(gap, ' ') + builderBytes(padded);
            }
            out += text;
            ++index;
        }
        out += "\r\n";
    }
    out += " \r\n";

    OutputInProgress = true;
    QString error;
    const bool written = TTargetFile::WriteWhole(ShowFilePath, out, error);
    // Cleared before the result is checked, so a failed write doesn't block later builds.
    OutputInProgress = false;
    if (!written) {
        DialogService::ShowMessage(QStringLiteral("生成文件出错!"));
        return;
    }
    // 10
    RenderLedFileIfPresent();
}

void TfrmLED::SetLedFonts(const QString& Font, int NewTitleSize, qint64 NewTitleColor, int NewContentSize,
                          qint64 NewContentColor)
{
    // An empty name selects a default here, whereas SetLedFontSizes keeps the current font. Sizes
    // are stored unchecked; the next build clamps them.
    TitleFont = Font.isEmpty() ? QStringLiteral("新宋体") : Font;
    TitleSize = NewTitleSize;
    TitleColor = NewTitleColor;
    ContentSize = NewContentSize;
    ContentColor = NewContentColor;
}

void TfrmLED::SetLedFontSizes(const QString& Font, int NewTitleSize, int NewContentSize)
{
    if (!Font.isEmpty())
        TitleFont = Font;
    TitleSize = NewTitleSize;
    ContentSize = NewContentSize;
}

QString TfrmLED::SetLedInterfaceFile(const QString& Path)
{
    // A missing file or a folder returns an empty string and leaves path and settings untouched.
    if (Path.isEmpty() || !QFileInfo(Path).isFile())
        return QString();
    ShowFilePath = Path;
    SaveLedSettings();
    return Path;
}

// Fonts, text sizes and colours are not among the values saved. An empty WorkingFolder means the
// process's current folder.
void TfrmLED::SaveLedSettings()
{
    const QString folder = WorkingFolder.isEmpty() ? QDir::currentPath() : WorkingFolder;
    TIniFile ini(QDir(folder).filePath(SettingsFileName));
    ini.Load();
    ini.WriteString(SettingsSection, QStringLiteral("TxtFileName"), ShowFilePath);
    ini.WriteInteger(SettingsSection, QStringLiteral("ledw"), ScreenWidth);
    ini.WriteInteger(SettingsSection, QStringLiteral("ledh"), ScreenHeight);
    ini.WriteInteger(SettingsSection, QStringLiteral("timer"), timer);
    ini.WriteInteger(SettingsSection, QStringLiteral("LineHeight"), LineHeight);
    ini.WriteInteger(SettingsSection, QStringLiteral("SpaceHeight"), SpaceHeight);
    ini.WriteInteger(SettingsSection, QStringLiteral("AutoCenter"), AutoCenter ? 1 : 0);
    ini.WriteInteger(SettingsSection, QStringLiteral("movespeed"), movespeed);
    ini.WriteInteger(SettingsSection, QStringLiteral("EmptyFirst"), EmptyFirst ? 1 : 0);
    if (!ini.SaveAnsi())
        DialogService::ShowMessage(QStringLiteral("大屏设置文件保存失败：") + QDir::toNativeSeparators(ini.FileName()));
}
