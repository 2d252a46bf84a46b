/*
 * Builds an RTF document in memory from the document model and hands the bytes to TTargetFile. The
 * body is generated first, because fonts and colours are collected while its runs are written; the
 * font and colour tables, which must precede the body in the file, are put in front of it
 * afterwards. Lengths become twips: content sizes are multiplied by 15, page margins, given in
 * points, by 20.
 */
#include "RtfWriter.h"

#include "TargetFile.h"

#include <QBuffer>
#include <QFile>

#include <cmath>
#include <map>

namespace {

// Fonts and Colors grow while the body is built, and numbers already written refer to positions in
// them, so entries may only be appended. RtfText uses a fresh builder for each document.
class TRtfBuilder {
public:
    QByteArray Build(const TDocModel& document, const TPageSetup& page);

private:
    int font(const QString& name);
    int color(const QColor& c);
    void text(QByteArray& out, const QString& t);
    void paragraph(QByteArray& out, const TDocParagraph& p, bool inTable);
    void runs(QByteArray& out, const TDocParagraph& p);
    void table(QByteArray& out, const TDocTable& t);

    std::vector<QString> Fonts;
    std::vector<QColor> Colors;
};

// Returns the \f number of a font, adding the name on first use. Build writes the table in this
// same order.
int TRtfBuilder::font(const QString& name)
{
    for (std::size_t i = 0; i < Fonts.size(); ++i)
        if (Fonts[i] == name)
            return static_cast<int>(i);
    Fonts.push_back(name);
    return static_cast<int>(Fonts.size() - 1);
}

// Colour 0 of the table is the automatic one.
int TRtfBuilder::color(const QColor& c)
{
    for (std::size_t i = 0; i < Colors.size(); ++i)
        if (Colors[i] == c)
            return static_cast<int>(i + 1);
    Colors.push_back(c);
    // The size after the push is already the one-based number: the first colour gets 1.
    return static_cast<int>(Colors.size());
}

void TRtfBuilder::text(QByteArray& out, const QString& t)
{
    for (const QChar ch : t) {
        const ushort u = ch.unicode();
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('{') || ch == QLatin1Char('}')) {
            out += '\\';
            out += static_cast<char>(u);
        } else if (ch == QLatin1Char('\t')) {
            // The space ends the control word and is not shown; without it a following letter
            // would become part of the word.
            out += "\\tab ";
        } else if (ch == QChar::LineSeparator || ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) {
            out += "\\line ";
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else {
            // \u takes a signed 16-bit number, then one fallback character.
            out += "\\u" + QByteArray::number(static_cast<short>(u)) + '?';
        }
    }
}

void TRtfBuilder::runs(QByteArray& out, const TDocParagraph& p)
{
    for (const TDocRun& r : p.Runs) {
        if (r.IsPicture) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            // A picture that cannot be encoded is left out and the paragraph goes on.
            if (!r.Picture.save(&buffer, "PNG"))
                continue;
            // The first pair of sizes is in image pixels, the goal pair is the displayed size in
            // twips: a Width of 100 gives 1500.
            out += "{\\pict\\pngblip\\picw" + QByteArray::number(r.Picture.width()) + "\\pich"
                   + QByteArray::number(r.Picture.height()) + "\\picwgoal"
                   + QByteArray::number(std::lround(r.Width * 15)) + "\\pichgoal"
                   + QByteArray::number(std::lround(r.Height * 15)) + "\n" + png.toHex() + "}";
            continue;
        }
        // The braces confine the formatting to this run. \fs counts half points, so 10.5 points is
        // written as 21.
        out += "{\\f" + QByteArray::number(font(r.FontName)) + "\\fs" + QByteArray::number(std::lround(r.PointSize * 2));
        if (r.Bold)
            out += "\\b";
        if (r.Italic)
            out += "\\i";
        if (r.Underline)
            out += "\\ul";
        if (r.StrikeOut)
            out += "\\strike";
        if (r.Color.isValid() && r.Color != Qt::black)
            out += "\\cf" + QByteArray::number(color(r.Color));
        // Without this space, text beginning with a digit would be read as part of the last
        // number.
        out += ' ';
        text(out, r.Text);
        out += '}';
    }
}

void TRtfBuilder::paragraph(QByteArray& out, const TDocParagraph& p, bool inTable)
{
    // Paragraph and character settings carry over in RTF, so each paragraph starts by resetting
    // both.
    out += "\\pard\\plain";
    if (inTable)
        out += "\\intbl";
    if (p.PageBreakBefore && !inTable)
        out += "\\pagebb";
    if (p.Alignment & Qt::AlignHCenter)
        out += "\\qc";
    else if (p.Alignment & Qt::AlignRight)
        out += "\\qr";
    else if (p.Alignment & Qt::AlignJustify)
        out += "\\qj";
    else
        out += "\\ql";
    // With \slmult1, 240 means single spacing: 150 percent gives 360. The lower bound of 1 keeps
    // the value above zero.
    out += "\\sl" + QByteArray::number(240 * std::max(p.LineSpacing, 1) / 100) + "\\slmult1";
    if (p.LeftIndent > 0)
        out += "\\li" + QByteArray::number(std::lround(p.LeftIndent * 15));
    out += ' ';
    // The paragraph is left open; the caller ends it with \par or \cell.
    runs(out, p);
}

void TRtfBuilder::table(QByteArray& out, const TDocTable& t)
{
    if (t.Rows == 0 || t.Cols == 0)
        return;
    // Paragraphs in cells never write \pagebb, so an empty paragraph before the table carries the
    // break.
    if (t.PageBreakBefore)
        out += "\\pard\\plain\\pagebb\\par\n";
    // \cellx wants right edges, not widths: columns of 100 and 50 give 1500 and 2250. The minimum
    // of 60 keeps the edges rising.
    std::vector<long> edges(static_cast<std::size_t>(t.Cols));
    long x = 0;
    for (int c = 0; c < t.Cols; ++c)
        edges[static_cast<std::size_t>(c)] = x += std::max(60L, std::lround(t.ColumnWidths[static_cast<std::size_t>(c)] * 15));
    // Rows spanned from above: the covering cell's attributes, merged on.
    std::vector<int> owner(static_cast<std::size_t>(t.Rows * t.Cols), -1);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < t.Cols; ++c) {
            const TDocCell& cl = t.Cell(r, c);
            if (cl.Covered)
                continue;
            // Every slot of the span, clipped to the table, gets the index of its covering cell.
            // With three columns, a cell at row 1, column 0 spanning two columns puts 3 into slots
            // 3 and 4.
            for (int rr = r; rr < std::min(t.Rows, r + cl.RowSpan); ++rr)
                for (int cc = c; cc < std::min(t.Cols, c + cl.ColSpan); ++cc)
                    owner[static_cast<std::size_t>(rr * t.Cols + cc)] = r * t.Cols + c;
        }
    for (int r = 0; r < t.Rows; ++r) {
        out += "\\trowd\\trgaph60";
        if (r < t.HeaderRows)
            out += "\\trhdr";
        // A row's definitions all come before its contents, so the cells are remembered here to
        // write both in the same order and number.
        std::vector<std::pair<const TDocCell*, bool>> cells;  // cell, continuing a row span
        for (int c = 0; c < t.Cols;) {
            const int o = owner[static_cast<std::size_t>(r * t.Cols + c)];
            // Slots to the right of a span's first column get no definition of their own; the
            // spanning cell's \cellx already reaches over them.
            if (o < 0 || o % t.Cols != c) {
                ++c;
                continue;
            }
            const TDocCell& cell = t.Cell(o / t.Cols, o % t.Cols);
            const bool continuing = o / t.Cols != r;
            // A row span still needs a cell in each row: the first starts the merge, those below
            // continue it.
            if (cell.RowSpan > 1)
                out += continuing ? "\\clvmrg" : "\\clvmgf";
            static const char* const valign[] = {"\\clvertalt", "\\clvertalc", "\\clvertalb"};
            out += valign[std::clamp(cell.VAlign, 0, 2)];
            const std::pair<const char*, double> sides[] = {{"t", cell.BorderTop},
                                                             {"l", cell.BorderLeft},
                                                             {"b", cell.BorderBottom},
                                                             {"r", cell.BorderRight}};
            for (const auto& [side, px] : sides)
                if (px > 0)
                    out += QByteArray("\\clbrdr") + side + "\\brdrs\\brdrw" + QByteArray::number(std::lround(px * 15));
            // For a cell at column 1 spanning two, last is 2, its edge is that of column 2, and
            // the scan resumes at 3.
            const int last = std::min(t.Cols, c + std::max(cell.ColSpan, 1)) - 1;
            out += "\\cellx" + QByteArray::number(edges[static_cast<std::size_t>(last)]);
            cells.emplace_back(&cell, continuing);
            c = last + 1;
        }
        out += '\n';
        for (const auto& [cell, continuing] : cells) {
            // The content belongs to the top row of a span only; the cells below it are empty but
            // must still be closed with \cell.
            if (continuing || cell->Paragraphs.empty()) {
                out += "\\pard\\plain\\intbl ";
            } else {
                for (std::size_t i = 0; i < cell->Paragraphs.size(); ++i) {
                    // \par only separates paragraphs, as \cell ends the last one; a further \par
                    // would add a blank line.
                    if (i > 0)
                        out += "\\par ";
                    paragraph(out, cell->Paragraphs[i], true);
                }
            }
            out += "\\cell\n";
        }
        out += "\\row\n";
    }
    // Leaves the table state, so that what follows is not taken as cell content.
    out += "\\pard\\plain\n";
}

QByteArray TRtfBuilder::Build(const TDocModel& document, const TPageSetup& page)
{
    // Registered first to take number 0, which \deff0 names as the default font.
    font(QStringLiteral("宋体"));
    QByteArray body;
    for (const TDocBlock& block : document.Order) {
        if (block.IsTable) {
            table(body, document.Tables[block.Index]);
        } else {
            paragraph(body, document.Paragraphs[block.Index], false);
            body += "\\par\n";
        }
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\n{\\fonttbl";
    for (std::size_t i = 0; i < Fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(static_cast<int>(i)) + "\\fnil\\fcharset134 ";
        text(out, Fonts[i]);
        out += ";}";
    }
    // The leading semicolon is the empty entry 0, which is why color() counts from 1.
    out += "}\n{\\colortbl;";
    for (const QColor& c : Colors)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
               + QByteArray::number(c.blue()) + ';';
    out += "}\n";
    const bool landscape = page.Orientation != 0;
    // A4 in twips, with the sides swapped for landscape.
    out += "\\paperw" + QByteArray(landscape ? "16838" : "11906") + "\\paperh" + QByteArray(landscape ? "11906" : "16838");
    if (landscape)
        out += "\\landscape";
    out += "\\margl" + QByteArray::number(std::lround(page.LeftMargin * 20)) + "\\margr"
           + QByteArray::number(std::lround(page.RightMargin * 20)) + "\\margt"
           + QByteArray::number(std::lround(page.TopMargin * 20)) + "\\margb"
           + QByteArray::number(std::lround(page.BottomMargin * 20)) + "\n";
    out += body;
    out += "}";
    return out;
}

}  // namespace

QByteArray RtfText(const TDocModel& document, const TPageSetup& page)
{
    TRtfBuilder builder;
    return builder.Build(document, page);
}

bool WriteRtf(const QString& target, const TDocModel& document, const TPageSetup& page, QString& error)
{
    return TTargetFile::WriteWhole(target, RtfText(document, page), error);
}
