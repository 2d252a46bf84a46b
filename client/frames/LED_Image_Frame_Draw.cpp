// Composition of the LED screens: welcome and result starts, title lines,
// column titles, list rows, single texts and boxed lines, all on the 1920 x
// 1080 grid and halved on the small screen.
#include "LED_Image_Frame.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

QFont screenFont(const QString& family, int size, bool bold = true)
{
    QFont font(family);
    // Qt accepts only pixel sizes above zero, and callers halve or shrink their sizes. Measuring
    // and painting both build fonts here, so widths match what is drawn.
    font.setPixelSize(std::max(1, size));
    font.setBold(bold);
    return font;
}

int textWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

}  // namespace

bool TfrmLED_Image::smallByRule() const
{
    // Looks at the frame's own width, not the preview's; ForceFullHd selects the large picture at
    // any width.
    return width() <= 960 && !ForceFullHd;
}

QString TfrmLED_Image::namedBackground(const char* stem) const
{
    // With WelcomeImageName "A", the stem Background-Top gives Images/Background-Top-A.png. There
    // is no fallback to the plain name: if that file is missing, the area keeps what was painted
    // before.
    QString name = QStringLiteral("Images/") + QString::fromLatin1(stem);
    if (!WelcomeImageName.isEmpty())
        name += QLatin1Char('-') + WelcomeImageName;
    return name + QStringLiteral(".png");
}

// Begins every new page and must run before anything is drawn, since the drawing methods rely on
// its WorkImage and SmallScreen. It also ends the previous page's clock and clears its file name.
void TfrmLED_Image::startScreen(const QColor& colour)
{
    CurrentFile.clear();
    Timer_CurrentTime->stop();
    ClockX = ClockY = 0;
    ScreenShown = false;
    // Decided once for each page, so resizing the frame during composition cannot mix the two
    // scales in one picture.
    SmallScreen = smallByRule();
    // The last screen's picture is painted over whole: its memory is reused
    // rather than a new 8 MB picture taken for every page.
    const QSize size = SmallScreen ? QSize(960, 540) : QSize(1920, 1080);
    if (WorkImage.size() != size || WorkImage.format() != QImage::Format_RGB32)
        WorkImage = QImage(size, QImage::Format_RGB32);
    // Needed in both cases: a new QImage has undefined pixels and a reused one still shows the
    // last page.
    WorkImage.fill(colour);
}

void TfrmLED_Image::drawBackground(const QString& relativeName, const QRect& rect)
{
    const QString path = WorkFolder + relativeName;
    if (!QFile::exists(path))
        return;
    // A picture that does not decode is skipped like a missing one.
    QImage picture;
    if (!picture.load(path))
        return;
    QPainter painter(&WorkImage);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretches the picture to the rectangle, whatever its own size. The painter ends with this
    // method, leaving WorkImage free for the next one.
    painter.drawImage(rect, picture);
}

void TfrmLED_Image::drawText(int x, int y, const QString& family, int size, const QColor& colour,
                             const QString& text, bool bold)
{
    if (text.isEmpty() || WorkImage.isNull())
        return;
    const QFont font = screenFont(family, size, bold);
    QPainter painter(&WorkImage);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colour);
    // Callers pass the top edge of the text; the ascent turns it into the baseline that drawText
    // expects.
    painter.drawText(x, y + QFontMetrics(font).ascent(), text);
}

void TfrmLED_Image::ShowWelcomeScreen()
{
    ShowWelcomeScreenColor(QColor::fromRgba(0xFF0000FF));
}

void TfrmLED_Image::ShowWelcomeScreenColor(const QColor& colour)
{
    // TextFont stays set after this call, so later DrawTextAt and DrawTextLines calls use it too.
    TextFont = ScreenLanguage == 1 ? QStringLiteral("roboto") : QStringLiteral("黑体");
    startScreen(colour);
    drawBackground(namedBackground("Background-Welcome"), WorkImage.rect());
}

void TfrmLED_Image::InitResultScreen(const QColor& colour, const QString& title1, const QString& title2,
                                     const QString& leftTitle, const QString& rightTitle)
{
    if (ScreenLanguage == 1) {
        ColumnTitleFont = ListFont = TitleFont = QStringLiteral("Consolas");
    } else {
        ColumnTitleFont = ListFont = QStringLiteral("新宋体");
        TitleFont = QStringLiteral("黑体");
    }
    // Has to precede the geometry below, as it sets SmallScreen and the width of WorkImage.
    startScreen(colour);
    const int w = WorkImage.width();
    if (SmallScreen) {
        ColumnTitleSize = ListSize = 24;
        TitleSize = 26;
        ColumnTitleTop = 95, BadgeLeft = 10, BadgeWidth = 55, ContentLeft = 70, ContentWidth = w - 70;
        ListTop = 137, RowHeight = 40, SplitHeight = 2;
        // TitleLeft is kept on the 1920 grid and halved here. With 250 the limit is 960 - 125 -
        // 127 = 708, against 1920 - 250 - 254 = 1416 on the large screen.
        TitleWidthLimit = w - TitleLeft / 2 - 127;
    } else {
        ColumnTitleSize = ListSize = 48;
        TitleSize = 52;
        ColumnTitleTop = 190, BadgeLeft = 20, BadgeWidth = 110, ContentLeft = 140, ContentWidth = w - 140;
        ListTop = 264, RowHeight = 80, SplitHeight = 4;
        TitleWidthLimit = w - TitleLeft - 254;
    }
    // Painted from back to front: whole picture, top band, column title strip, then the texts.
    // Another order would cover what was already drawn.
    drawBackground(namedBackground("Background-Result"), WorkImage.rect());
    drawBackground(namedBackground("Background-Top"), SmallScreen ? QRect(0, 0, 960, 84) : QRect(0, 0, 1920, 168));
    drawBackground(QStringLiteral("Images/Background-Title.png"),
                   SmallScreen ? QRect(0, 85, w, 45) : QRect(0, 170, w, 90));
    // Passed in 1920 grid units because drawTitleLine halves them itself; ColumnTitleTop and the
    // row fields already hold pixels of the current picture.
    drawTitleLine(TitleLeft, 20, title1);
    drawTitleLine(TitleLeft, 90, title2);
    drawColumnTitles(leftTitle, rightTitle);
}

void TfrmLED_Image::drawTitleLine(int x, int y, const QString& text)
{
    if (SmallScreen) {
        x /= 2;
        y /= 2;
    }
    int size = TitleSize;
    int w = textWidth(screenFont(TitleFont, size), text);
    // Shrinks one pixel at a time until the text leaves 10 pixels of the limit free: 1406 for a
    // limit of 1416. At size 10 it stops, and a longer line is drawn at that size. Each title line
    // shrinks separately, so the two may differ in size.
    while (TitleWidthLimit - 10 < w && size > 10)
        w = textWidth(screenFont(TitleFont, --size), text);
    drawText(x, y, TitleFont, size, QColor::fromRgba(0xFFFFFFFF), text);
}

void TfrmLED_Image::drawColumnTitles(const QString& left, const QString& right)
{
    const QColor colour = QColor::fromRgba(0xFF000080);
    const QFont font = screenFont(ColumnTitleFont, ColumnTitleSize);
    // Centred over the badge column: a title 96 pixels wide in the 110 pixel column starts at 20 +
    // 7 = 27. The right title is aligned with the left edge of the row contents.
    if (!left.isEmpty())
        drawText(BadgeLeft + (BadgeWidth - textWidth(font, left)) / 2, ColumnTitleTop, ColumnTitleFont,
                 ColumnTitleSize, colour, left);
    if (!right.isEmpty())
        drawText(ContentLeft, ColumnTitleTop, ColumnTitleFont, ColumnTitleSize, colour, right);
}

void TfrmLED_Image::DrawListRow(int kind, int row, const QString& badge, const QString& content)
{
    // Rows count from 0 and include the split line below each: on the large screen row 3 starts at
    // 264 + 3 * 84 = 516, on the small one at 137 + 3 * 42 = 263. InitResultScreen must have set
    // these fields for the current page.
    const int top = ListTop + row * (RowHeight + SplitHeight);
    const QFont font = screenFont(ListFont, ListSize);
    const int textHeight = QFontMetrics(font).height();
    const QColor colour = QColor::fromRgba(0xFFFFFFFF);
    if (!badge.trimmed().isEmpty()) {
        drawBackground(kind == 1 ? QStringLiteral("Images/Background-Content-Rank.png")
                                 : QStringLiteral("Images/Background-Content-Laneno.png"),
                       QRect(BadgeLeft, top, BadgeWidth, RowHeight));
        // One- and two-digit numbers start where a centred two-digit number would.
        drawText(BadgeLeft + (BadgeWidth - textWidth(font, QStringLiteral("00"))) / 2,
                 top + (RowHeight - textHeight) / 2, ListFont, ListSize, colour, badge);
    }
    // Badge and content are handled separately, so a row may have just one of them. Trimming
    // serves the blank test only; the text is drawn with its own spaces.
    if (!content.trimmed().isEmpty()) {
        drawBackground(QStringLiteral("Images/Background-Content-Result.png"),
                       QRect(ContentLeft, top, ContentWidth, RowHeight));
        drawBackground(QStringLiteral("Images/Background-Split.png"),
                       QRect(ContentLeft, top + RowHeight, ContentWidth, SplitHeight));
        drawText(ContentLeft, top + (RowHeight - textHeight) / 2, ListFont, ListSize, colour, content);
    }
}

void TfrmLED_Image::DrawTextAt(int x, int y, int size, const QColor& colour, const QString& text, int align)
{
    if (WorkImage.isNull())
        return;
    // Only sizes above 40 are halved: 60 becomes 30, while 40 stays 40. This comes before
    // measuring, so that alignment uses the final width.
    if (SmallScreen && size > 40)
        size /= 2;
    const int w = textWidth(screenFont(TextFont, size), text);
    if (SmallScreen) {
        x /= 2;
        y /= 2;
    }
    const int screenWidth = WorkImage.width();
    // 1 centres and 2 aligns right, both ignoring the given x; other values keep it.
    if (align == 1)
        x = (screenWidth - w) / 2;
    else if (align == 2)
        x = screenWidth - w;
    drawText(x, y, TextFont, size, colour, text);
}

void TfrmLED_Image::DrawTextLines(int top, int pitch, int size, const QColor& colour, const QStringList& lines,
                                  int align)
{
    if (lines.isEmpty() || WorkImage.isNull())
        return;
    if (SmallScreen && size > 40)
        size /= 2;
    const int screenWidth = WorkImage.width();
    const auto widest = [&](int s) {
        int m = 0;
        const QFont font = screenFont(TextFont, s);
        for (const QString& line : lines)
            m = std::max(m, textWidth(font, line));
        return m;
    };
    // One size serves all lines, so the longest decides. It shrinks until the text leaves 80
    // pixels of the screen width, the amount added to the box for side padding.
    int m = widest(size);
    while (m > screenWidth - 80 && size > MinShrinkSize)
        m = widest(--size);
    const int box = m + 80;
    const int left = align == 1 ? (screenWidth - box) / 2 + 40 : align == 2 ? screenWidth - box - 40 : 40;
    if (SmallScreen) {
        top /= 2;
        pitch /= 2;
    }
    // Drawn before the painter below is opened, because drawBackground uses its own painter and an
    // image takes only one at a time. Three lines at a pitch of 70 give a box 20 + 210 = 230 high.
    drawBackground(QStringLiteral("Images/Background-Title-Venue.png"),
                   QRect(left, top, box, 20 + static_cast<int>(lines.size()) * pitch));
    const QFont font = screenFont(TextFont, size);
    QPainter painter(&WorkImage);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colour);
    const int ascent = QFontMetrics(font).ascent();
    // An empty string still takes up its pitch, so it works as a blank line.
    for (int j = 0; j < lines.size(); ++j)
        painter.drawText(left + 40, top + 20 + j * pitch + ascent, lines.at(j));
}
