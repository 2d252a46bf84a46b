/*
 * Writes a document model as a DOCX file, which is a zip package of XML parts tied together by
 * relationship ids and content types. WriteDocx drives the work: a TDocxBuilder turns the model
 * into the body, adding each picture to the package as it meets it, and the smaller parts are then
 * made and added around it. The picture counter in the builder is the state they share, so the
 * body has to be built before the relationships. The header and footer conditions are tested in
 * several places and must agree, or the package would refer to a part it does not hold. The
 * finished package goes to a temporary path first and is committed to the target last.
 */
#include "DocxWriter.h"

#include "TargetFile.h"
#include "ZipPackage.h"

#include <QBuffer>
#include <QDateTime>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// Readers compare namespace names as exact strings, so these must not be altered, not even by a
// trailing slash.
const QString W = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString R = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString WP = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString A = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString PIC = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
const QString REL = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
// Unlike R this one ends in a slash, because a relationship type is made by appending a word to
// it, such as "image" or "header".
const QString OFFICE_REL = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

// Pixels (96 to the inch) in the units of the format.
int twips(double px)
{
    return static_cast<int>(std::lround(px * 15));
}
// A point is 20 twips, so a margin of 72 points, one inch, gives 1440.
int twipsOfPoints(double pt)
{
    return static_cast<int>(std::lround(pt * 20));
}
// An inch is 914400 EMU, and 914400 / 96 = 9525 for each pixel. Drawings use this unit, while text
// and tables use twips.
long long emu(double px)
{
    return std::llround(px * 9525);
}

// Characters XML 1.0 cannot hold are left out.
QString xmlText(const QString& text)
{
    // Works on UTF-16 units. The halves of a surrogate pair are above 0x20 and both pass, so
    // characters beyond the basic plane stay whole.
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if (u >= 0x20 || u == 0x09 || u == 0x0A || u == 0x0D)
            if (u != 0xFFFE && u != 0xFFFF)
                out += ch;
    }
    return out;
}

// By hand: QString::asprintf on every cell border took a tenth of the
// body's time.
QString hexColor(const QColor& color)
{
    // Gives six digits without a leading #, as the format wants, and leaves alpha out. For 255,
    // 128, 0 the high and low halves of each byte pick FF, 80 and 00 from the digits.
    static const char digits[] = "0123456789ABCDEF";
    const int parts[] = {color.red(), color.green(), color.blue()};
    QString out(6, Qt::Uninitialized);
    for (int i = 0; i < 3; ++i) {
        out[2 * i] = QLatin1Char(digits[parts[i] >> 4]);
        out[2 * i + 1] = QLatin1Char(digits[parts[i] & 15]);
    }
    return out;
}

// Makes the XML parts that depend on the model or the options. It keeps references to the package
// and the options, so both must outlive it. Document has to run before Relationships, which lists
// the pictures Document has counted.
class TDocxBuilder {
public:
    TDocxBuilder(TZipPackage& package, const TDocxOptions& options) : Package(package), Options(options) {}

    QByteArray Document(const TDocModel& model);
    QByteArray Header();
    QByteArray Footer();
    QByteArray Relationships() const;
    QByteArray ContentTypes() const;
    int PictureCount() const { return Pictures; }

private:
    void begin(QXmlStreamWriter& x, const QString& root);
    void paragraph(QXmlStreamWriter& x, const TDocParagraph& p);
    void run(QXmlStreamWriter& x, const TDocRun& r);
    void runProperties(QXmlStreamWriter& x, const QString& font, double size, bool bold, bool italic, bool underline,
                       bool strike, const QColor& color);
    void text(QXmlStreamWriter& x, const QString& t);
    void picture(QXmlStreamWriter& x, const TDocRun& r);
    void table(QXmlStreamWriter& x, const TDocTable& t);
    // A vMerge of 0 means no vertical span, 1 the top row of one, and 2 a row that continues it.
    void cell(QXmlStreamWriter& x, const TDocTable& t, const TDocCell& c, int width, int vMerge);
    void sectionProperties(QXmlStreamWriter& x);
    void field(QXmlStreamWriter& x, const QString& instr, const QString& shown);

    TZipPackage& Package;
    const TDocxOptions& Options;
    // The number of pictures added so far, and so the number of the latest one. File name,
    // relationship id and drawing id are all built from it.
    int Pictures = 0;
    bool HasHeaderFooter() const { return !Options.HeaderText.isEmpty() || HasFooter(); }
    // The condition for the footer part to exist. The section, the relationships and the content
    // types ask it here, and WriteDocx repeats it when adding the part.
    bool HasFooter() const { return Options.FooterPageFields || !Options.FooterText.isEmpty(); }
};

// Starts a part and leaves its root element open, so the caller has to close the root as the last
// of its own elements.
void TDocxBuilder::begin(QXmlStreamWriter& x, const QString& root)
{
    x.writeStartDocument(QStringLiteral("1.0"), true);
    // QXmlStreamWriter puts declarations made here on the next element started, which is the root.
    // Declared later, they would be repeated on inner elements.
    x.writeNamespace(W, QStringLiteral("w"));
    x.writeNamespace(R, QStringLiteral("r"));
    x.writeNamespace(WP, QStringLiteral("wp"));
    x.writeNamespace(A, QStringLiteral("a"));
    x.writeNamespace(PIC, QStringLiteral("pic"));
    x.writeStartElement(W, root);
}

// Writes the rPr element of a run. The schema fixes the order of its children (fonts, bold,
// italic, strike, colour, size, underline), so a new property has to go in at its own place and
// not simply at the end.
void TDocxBuilder::runProperties(QXmlStreamWriter& x, const QString& font, double size, bool bold, bool italic,
                                 bool underline, bool strike, const QColor& color)
{
    x.writeStartElement(W, QStringLiteral("rPr"));
    x.writeEmptyElement(W, QStringLiteral("rFonts"));
    // The system's names on every script, East Asian included, so the
    // reader's own fonts of those names apply.
    x.writeAttribute(W, QStringLiteral("ascii"), font);
    x.writeAttribute(W, QStringLiteral("hAnsi"), font);
    x.writeAttribute(W, QStringLiteral("eastAsia"), font);
    x.writeAttribute(W, QStringLiteral("cs"), font);
    // Bold is stated both ways, with 0 for off, whereas italic, strike and underline are written
    // just when they are on.
    x.writeEmptyElement(W, QStringLiteral("b"));
    x.writeAttribute(W, QStringLiteral("val"), bold ? QStringLiteral("1") : QStringLiteral("0"));
    if (italic)
        x.writeEmptyElement(W, QStringLiteral("i"));
    if (strike)
        x.writeEmptyElement(W, QStringLiteral("strike"));
    // Black is left to the reader's automatic text colour.
    if (color.isValid() && color != Qt::black) {
        x.writeEmptyElement(W, QStringLiteral("color"));
        x.writeAttribute(W, QStringLiteral("val"), hexColor(color));
    }
    // Sizes are in half points: 10.5 points becomes 21, and sizes between two halves are rounded
    // to the nearer one.
    const QString half = QString::number(std::lround(size * 2));
    x.writeEmptyElement(W, QStringLiteral("sz"));
    x.writeAttribute(W, QStringLiteral("val"), half);
    x.writeEmptyElement(W, QStringLiteral("szCs"));
    x.writeAttribute(W, QStringLiteral("val"), half);
    if (underline) {
        x.writeEmptyElement(W, QStringLiteral("u"));
        x.writeAttribute(W, QStringLiteral("val"), QStringLiteral("single"));
    }
    x.writeEndElement();
}

// TABs and line breaks become their own elements.
void TDocxBuilder::text(QXmlStreamWriter& x, const QString& t)
{
    QString piece;
    // Closes the stretch of ordinary characters gathered so far. It runs before each special
    // element and once at the end, so "a", TAB, "b" comes out as text, tab, text in that order,
    // and an empty string writes nothing.
    auto flush = [&] {
        if (piece.isEmpty())
            return;
        x.writeStartElement(W, QStringLiteral("t"));
        // Without this attribute a reader may drop spaces at the ends of the piece, such as the
        // one before a TAB.
        x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        x.writeCharacters(xmlText(piece));
        x.writeEndElement();
        piece.clear();
    };
    for (const QChar ch : t) {
        if (ch == QLatin1Char('\t')) {
            flush();
            x.writeEmptyElement(W, QStringLiteral("tab"));
        } else if (ch == QChar::LineSeparator || ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) {
            flush();
            x.writeEmptyElement(W, QStringLiteral("br"));
        } else {
            piece += ch;
        }
    }
    flush();
}

// Stores the picture as a PNG in the package and writes the inline drawing that shows it. The
// nesting from drawing down to pic is the least the format accepts for a picture in the text flow.
void TDocxBuilder::picture(QXmlStreamWriter& x, const TDocRun& r)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A picture that cannot be encoded is left out before the counter moves. The numbers thus stay
    // without gaps, which Relationships relies on when it counts from 1 to Pictures.
    if (!r.Picture.save(&buffer, "PNG"))
        return;
    const int n = ++Pictures;
    Package.Add(QStringLiteral("word/media/image%1.png").arg(n), png);
    // The same size is written twice, as the space taken in the line and as the size of the shape
    // itself. A picture 96 pixels wide gives 914400.
    const QString cx = QString::number(emu(r.Width)), cy = QString::number(emu(r.Height));
    x.writeStartElement(W, QStringLiteral("drawing"));
    x.writeStartElement(WP, QStringLiteral("inline"));
    // Elements begun with writeEmptyElement close themselves and take the attributes that follow.
    // Just those from writeStartElement need a writeEndElement, which is how the closing calls
    // below are to be counted.
    x.writeEmptyElement(WP, QStringLiteral("extent"));
    x.writeAttribute(QStringLiteral("cx"), cx);
    x.writeAttribute(QStringLiteral("cy"), cy);
    x.writeEmptyElement(WP, QStringLiteral("docPr"));
    x.writeAttribute(QStringLiteral("id"), QString::number(n));
    x.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture %1").arg(n));
    x.writeStartElement(A, QStringLiteral("graphic"));
    x.writeStartElement(A, QStringLiteral("graphicData"));
    x.writeAttribute(QStringLiteral("uri"), PIC);
    x.writeStartElement(PIC, QStringLiteral("pic"));
    x.writeStartElement(PIC, QStringLiteral("nvPicPr"));
    x.writeEmptyElement(PIC, QStringLiteral("cNvPr"));
    x.writeAttribute(QStringLiteral("id"), QString::number(n));
    x.writeAttribute(QStringLiteral("name"), QStringLiteral("image%1.png").arg(n));
    x.writeEmptyElement(PIC, QStringLiteral("cNvPicPr"));
    x.writeEndElement();
    x.writeStartElement(PIC, QStringLiteral("blipFill"));
    x.writeEmptyElement(A, QStringLiteral("blip"));
    // The link to the image file goes through this id, which Relationships maps to
    // media/imageN.png with the same number.
    x.writeAttribute(R, QStringLiteral("embed"), QStringLiteral("rIdImage%1").arg(n));
    // Stretching over the full rectangle makes the bitmap fill the stated size whatever its own
    // pixel count is.
    x.writeStartElement(A, QStringLiteral("stretch"));
    x.writeEmptyElement(A, QStringLiteral("fillRect"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(PIC, QStringLiteral("spPr"));
    x.writeStartElement(A, QStringLiteral("xfrm"));
    x.writeEmptyElement(A, QStringLiteral("off"));
    x.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    x.writeEmptyElement(A, QStringLiteral("ext"));
    x.writeAttribute(QStringLiteral("cx"), cx);
    x.writeAttribute(QStringLiteral("cy"), cy);
    x.writeEndElement();
    x.writeStartElement(A, QStringLiteral("prstGeom"));
    x.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    x.writeEmptyElement(A, QStringLiteral("avLst"));
    x.writeEndElement();
    x.writeEndElement();  // spPr
    x.writeEndElement();  // pic
    x.writeEndElement();  // graphicData
    x.writeEndElement();  // graphic
    x.writeEndElement();  // inline
    x.writeEndElement();  // drawing
}

// A run holds its properties first and its content after them, an order the format requires. A
// picture sits in a run just as text does.
void TDocxBuilder::run(QXmlStreamWriter& x, const TDocRun& r)
{
    x.writeStartElement(W, QStringLiteral("r"));
    runProperties(x, r.FontName, r.PointSize, r.Bold, r.Italic, r.Underline, r.StrikeOut, r.Color);
    if (r.IsPicture)
        picture(x, r);
    else
        text(x, r.Text);
    x.writeEndElement();
}

// Writes a paragraph with its layout spelled out in full, so that it does not depend on a reader's
// default style. The children of pPr follow the schema's order as well: page break, spacing,
// indent, alignment.
void TDocxBuilder::paragraph(QXmlStreamWriter& x, const TDocParagraph& p)
{
    x.writeStartElement(W, QStringLiteral("p"));
    x.writeStartElement(W, QStringLiteral("pPr"));
    if (p.PageBreakBefore)
        x.writeEmptyElement(W, QStringLiteral("pageBreakBefore"));
    x.writeEmptyElement(W, QStringLiteral("spacing"));
    x.writeAttribute(W, QStringLiteral("before"), QStringLiteral("0"));
    x.writeAttribute(W, QStringLiteral("after"), QStringLiteral("0"));
    // With the "auto" rule, 240 stands for single spacing, so 150 per cent gives 240 * 150 / 100 =
    // 360. The lower bound of 1 keeps a zero or negative spacing from producing a line value of 0
    // or less.
    x.writeAttribute(W, QStringLiteral("line"), QString::number(240 * std::max(p.LineSpacing, 1) / 100));
    x.writeAttribute(W, QStringLiteral("lineRule"), QStringLiteral("auto"));
    if (p.LeftIndent > 0) {
        x.writeEmptyElement(W, QStringLiteral("ind"));
        x.writeAttribute(W, QStringLiteral("left"), QString::number(twips(p.LeftIndent)));
    }
    // Left also covers an alignment that has none of the flags tested here. "both" is the format's
    // word for justified text.
    QString jc = QStringLiteral("left");
    if (p.Alignment & Qt::AlignHCenter)
        jc = QStringLiteral("center");
    else if (p.Alignment & Qt::AlignRight)
        jc = QStringLiteral("right");
    else if (p.Alignment & Qt::AlignJustify)
        jc = QStringLiteral("both");
    x.writeEmptyElement(W, QStringLiteral("jc"));
    x.writeAttribute(W, QStringLiteral("val"), jc);
    x.writeEndElement();
    for (const TDocRun& r : p.Runs)
        run(x, r);
    x.writeEndElement();
}

// Writes one tc element for an origin cell, or for a later row of its vertical span. In both cases
// c is the origin cell, so the column span and the borders repeat down the whole merged area. The
// children of tcPr keep the order the schema sets.
void TDocxBuilder::cell(QXmlStreamWriter& x, const TDocTable& t, const TDocCell& c, int width, int vMerge)
{
    x.writeStartElement(W, QStringLiteral("tc"));
    x.writeStartElement(W, QStringLiteral("tcPr"));
    x.writeEmptyElement(W, QStringLiteral("tcW"));
    x.writeAttribute(W, QStringLiteral("w"), QString::number(width));
    x.writeAttribute(W, QStringLiteral("type"), QStringLiteral("dxa"));
    if (c.ColSpan > 1) {
        x.writeEmptyElement(W, QStringLiteral("gridSpan"));
        x.writeAttribute(W, QStringLiteral("val"), QString::number(c.ColSpan));
    }
    if (vMerge == 1) {
        x.writeEmptyElement(W, QStringLiteral("vMerge"));
        x.writeAttribute(W, QStringLiteral("val"), QStringLiteral("restart"));
    } else if (vMerge == 2) {
        // A vMerge element without a value means that the cell continues the one above.
        x.writeEmptyElement(W, QStringLiteral("vMerge"));
    }
    x.writeStartElement(W, QStringLiteral("tcBorders"));
    // The order top, left, bottom, right is the schema's.
    const std::pair<const char*, double> sides[] = {
        {"top", c.BorderTop}, {"left", c.BorderLeft}, {"bottom", c.BorderBottom}, {"right", c.BorderRight}};
    for (const auto& [side, px] : sides) {
        x.writeEmptyElement(W, QLatin1String(side));
        if (px <= 0) {
            x.writeAttribute(W, QStringLiteral("val"), QStringLiteral("nil"));
            continue;
        }
        x.writeAttribute(W, QStringLiteral("val"), QStringLiteral("single"));
        // Border sizes are in eighths of a point. A pixel is 0.75 points, hence 6 eighths, and a 2
        // pixel border gives 12. Thin borders are raised to 2, a quarter of a point, so a side of
        // 0.1 pixels, which rounds to 1, is still written as 2.
        x.writeAttribute(W, QStringLiteral("sz"), QString::number(std::max(2L, std::lround(px * 6))));
        x.writeAttribute(W, QStringLiteral("space"), QStringLiteral("0"));
        x.writeAttribute(W, QStringLiteral("color"), hexColor(c.BorderColor));
    }
    x.writeEndElement();
    if (c.Background.isValid() && vMerge != 2) {
        x.writeEmptyElement(W, QStringLiteral("shd"));
        x.writeAttribute(W, QStringLiteral("val"), QStringLiteral("clear"));
        x.writeAttribute(W, QStringLiteral("color"), QStringLiteral("auto"));
        x.writeAttribute(W, QStringLiteral("fill"), hexColor(c.Background));
    }
    static const char* const valign[] = {"top", "center", "bottom"};
    x.writeEmptyElement(W, QStringLiteral("vAlign"));
    // The clamp keeps the index inside the three names, so a value out of range ends at the
    // nearest one.
    x.writeAttribute(W, QStringLiteral("val"), QLatin1String(valign[std::clamp(c.VAlign, 0, 2)]));
    x.writeEndElement();  // tcPr
    // A cell must contain a paragraph to be valid, so one is written even where there is nothing
    // to show. In a continuing row the text is left out, as it already stands in the top cell.
    if (vMerge == 2 || c.Paragraphs.empty()) {
        x.writeEmptyElement(W, QStringLiteral("p"));
    } else {
        for (const TDocParagraph& p : c.Paragraphs)
            paragraph(x, p);
    }
    x.writeEndElement();
    Q_UNUSED(t);
}

// Writes a table in three steps: the column grid in twips, a map from each position to the cell
// that owns it, and the rows read off that map. The format has no notion of a covered position; a
// column span is one wider cell, and a row span is a cell repeated in each row.
void TDocxBuilder::table(QXmlStreamWriter& x, const TDocTable& t)
{
    // A table without rows or columns writes nothing, not even its page break.
    if (t.Rows == 0 || t.Cols == 0)
        return;
    if (t.PageBreakBefore) {
        // A page break is a property of paragraphs here, so an empty one carries it in front of
        // the table.
        TDocParagraph breaker;
        breaker.PageBreakBefore = true;
        paragraph(x, breaker);
    }
    // Columns are at least 60 twips, or 4 pixels, wide. The total is summed from the raised
    // values, so the table width agrees with its grid.
    std::vector<int> grid(static_cast<std::size_t>(t.Cols));
    int total = 0;
    for (int c = 0; c < t.Cols; ++c)
        total += grid[static_cast<std::size_t>(c)] = std::max(twips(t.ColumnWidths[static_cast<std::size_t>(c)]), 60);
    // Which origin cell covers each position: rows spanned from above need
    // a continuing cell of their own in every row.
    std::vector<int> owner(static_cast<std::size_t>(t.Rows * t.Cols), -1);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < t.Cols; ++c) {
            const TDocCell& cl = t.Cell(r, c);
            if (cl.Covered)
                continue;
            // The origin's index is written over its whole rectangle, cut off at the table's
            // edges. With 3 columns, a cell at row 0, column 1 that spans two rows and two columns
            // puts 0 * 3 + 1 = 1 at positions 1, 2, 4 and 5.
            for (int rr = r; rr < std::min(t.Rows, r + cl.RowSpan); ++rr)
                for (int cc = c; cc < std::min(t.Cols, c + cl.ColSpan); ++cc)
                    owner[static_cast<std::size_t>(rr * t.Cols + cc)] = r * t.Cols + c;
        }

    x.writeStartElement(W, QStringLiteral("tbl"));
    x.writeStartElement(W, QStringLiteral("tblPr"));
    x.writeEmptyElement(W, QStringLiteral("tblW"));
    x.writeAttribute(W, QStringLiteral("w"), QString::number(total));
    x.writeAttribute(W, QStringLiteral("type"), QStringLiteral("dxa"));
    x.writeEmptyElement(W, QStringLiteral("jc"));
    x.writeAttribute(W, QStringLiteral("val"), QStringLiteral("center"));
    // The fixed layout makes the reader keep the given widths and not fit the columns to their
    // content.
    x.writeEmptyElement(W, QStringLiteral("tblLayout"));
    x.writeAttribute(W, QStringLiteral("type"), QStringLiteral("fixed"));
    x.writeEndElement();
    x.writeStartElement(W, QStringLiteral("tblGrid"));
    for (const int w : grid) {
        x.writeEmptyElement(W, QStringLiteral("gridCol"));
        x.writeAttribute(W, QStringLiteral("w"), QString::number(w));
    }
    x.writeEndElement();
    for (int r = 0; r < t.Rows; ++r) {
        x.writeStartElement(W, QStringLiteral("tr"));
        // Rows marked as heading are repeated at the top of each page the table runs on to. The
        // format expects them to be the first rows, which is how HeaderRows counts.
        if (r < t.HeaderRows) {
            x.writeStartElement(W, QStringLiteral("trPr"));
            x.writeEmptyElement(W, QStringLiteral("tblHeader"));
            x.writeEndElement();
        }
        for (int c = 0; c < t.Cols;) {
            const int o = owner[static_cast<std::size_t>(r * t.Cols + c)];
            // A position no origin has claimed gets no cell.
            if (o < 0) {
                ++c;
                continue;
            }
            // Undoes the index of the owner map: with 3 columns, 4 is row 1, column 1.
            const int orow = o / t.Cols, ocol = o % t.Cols;
            const TDocCell& origin = t.Cell(orow, ocol);
            // A cell is written at the first column of its span; the other columns are inside its
            // width already.
            if (ocol != c) {
                ++c;
                continue;
            }
            int width = 0;
            for (int cc = c; cc < std::min(t.Cols, c + origin.ColSpan); ++cc)
                width += grid[static_cast<std::size_t>(cc)];
            // In the example with two rows, the owner is in row 0, so row 0 gets 1 to start the
            // merge and row 1 gets 2 to continue it.
            const int vMerge = origin.RowSpan > 1 ? (orow == r ? 1 : 2) : 0;
            cell(x, t, origin, width, vMerge);
            // One tc with a gridSpan stands for all its columns, so the loop jumps over them
            // together.
            c += std::max(origin.ColSpan, 1);
        }
        x.writeEndElement();
    }
    x.writeEndElement();
}

// Writes page size, margins and the references to header and footer. The ids used here have to
// match those given out in Relationships, under the same conditions, since a reference to a
// missing id makes the file invalid.
void TDocxBuilder::sectionProperties(QXmlStreamWriter& x)
{
    const TPageSetup& page = Options.Page;
    x.writeStartElement(W, QStringLiteral("sectPr"));
    if (!Options.HeaderText.isEmpty()) {
        x.writeEmptyElement(W, QStringLiteral("headerReference"));
        x.writeAttribute(W, QStringLiteral("type"), QStringLiteral("default"));
        x.writeAttribute(R, QStringLiteral("id"), QStringLiteral("rIdHeader1"));
    }
    if (HasFooter()) {
        x.writeEmptyElement(W, QStringLiteral("footerReference"));
        x.writeAttribute(W, QStringLiteral("type"), QStringLiteral("default"));
        x.writeAttribute(R, QStringLiteral("id"), QStringLiteral("rIdFooter1"));
    }
    // The page is A4 in twips, 210 by 297 mm. Landscape needs both the swapped sides and the
    // orient attribute, as the attribute alone does not turn the page.
    const bool landscape = page.Orientation != 0;
    x.writeEmptyElement(W, QStringLiteral("pgSz"));
    x.writeAttribute(W, QStringLiteral("w"), landscape ? QStringLiteral("16838") : QStringLiteral("11906"));
    x.writeAttribute(W, QStringLiteral("h"), landscape ? QStringLiteral("11906") : QStringLiteral("16838"));
    if (landscape)
        x.writeAttribute(W, QStringLiteral("orient"), QStringLiteral("landscape"));
    x.writeEmptyElement(W, QStringLiteral("pgMar"));
    // Margins and distances come in points, unlike the model's pixels, so they go through the
    // other conversion.
    x.writeAttribute(W, QStringLiteral("top"), QString::number(twipsOfPoints(page.TopMargin)));
    x.writeAttribute(W, QStringLiteral("right"), QString::number(twipsOfPoints(page.RightMargin)));
    x.writeAttribute(W, QStringLiteral("bottom"), QString::number(twipsOfPoints(page.BottomMargin)));
    x.writeAttribute(W, QStringLiteral("left"), QString::number(twipsOfPoints(page.LeftMargin)));
    x.writeAttribute(W, QStringLiteral("header"), QString::number(twipsOfPoints(page.HeaderDistance)));
    x.writeAttribute(W, QStringLiteral("footer"), QString::number(twipsOfPoints(page.FooterDistance)));
    x.writeAttribute(W, QStringLiteral("gutter"), QStringLiteral("0"));
    x.writeEndElement();
}

// Builds the main part and, through picture, adds the image files to the package on the way.
// Calling it twice on one builder would add the pictures again under new numbers.
QByteArray TDocxBuilder::Document(const TDocModel& model)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    begin(x, QStringLiteral("document"));
    x.writeStartElement(W, QStringLiteral("body"));
    for (const TDocBlock& block : model.Order) {
        if (block.IsTable)
            table(x, model.Tables[block.Index]);
        else
            paragraph(x, model.Paragraphs[block.Index]);
    }
    // The body ends with a paragraph, also after a table.
    x.writeEmptyElement(W, QStringLiteral("p"));
    // The section properties have to be the last child of the body, after all blocks.
    sectionProperties(x);
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// One right-aligned paragraph with the header text in its own font. The text goes through the same
// path as the body's, so TABs and line breaks in it work too.
QByteArray TDocxBuilder::Header()
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    begin(x, QStringLiteral("hdr"));
    x.writeStartElement(W, QStringLiteral("p"));
    x.writeStartElement(W, QStringLiteral("pPr"));
    x.writeEmptyElement(W, QStringLiteral("jc"));
    x.writeAttribute(W, QStringLiteral("val"), QStringLiteral("right"));
    x.writeEndElement();
    x.writeStartElement(W, QStringLiteral("r"));
    runProperties(x, Options.HeaderFont, Options.HeaderSize, false, false, false, false, Qt::black);
    text(x, Options.HeaderText);
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// Writes a field that the reader's program computes. The shown text is a stored result, visible
// until the field is first updated.
void TDocxBuilder::field(QXmlStreamWriter& x, const QString& instr, const QString& shown)
{
    x.writeStartElement(W, QStringLiteral("fldSimple"));
    x.writeAttribute(W, QStringLiteral("instr"), instr);
    x.writeStartElement(W, QStringLiteral("r"));
    runProperties(x, Options.FooterFont, Options.FooterSize, false, false, false, false, Qt::black);
    text(x, shown);
    x.writeEndElement();
    x.writeEndElement();
}

// One centred paragraph: the footer text, then the page number and the page count with a slash
// between them. With "Sheet " as the text, page 2 of 5 reads "Sheet 2/5".
QByteArray TDocxBuilder::Footer()
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    begin(x, QStringLiteral("ftr"));
    x.writeStartElement(W, QStringLiteral("p"));
    x.writeStartElement(W, QStringLiteral("pPr"));
    x.writeEmptyElement(W, QStringLiteral("jc"));
    x.writeAttribute(W, QStringLiteral("val"), QStringLiteral("center"));
    x.writeEndElement();
    auto plain = [&](const QString& t) {
        x.writeStartElement(W, QStringLiteral("r"));
        runProperties(x, Options.FooterFont, Options.FooterSize, false, false, false, false, Qt::black);
        text(x, t);
        x.writeEndElement();
    };
    // With an empty footer text this run has properties but no content, and the page fields follow
    // directly.
    plain(Options.FooterText);
    if (Options.FooterPageFields) {
        field(x, QStringLiteral(" PAGE "), QStringLiteral("1"));
        plain(QStringLiteral("/"));
        field(x, QStringLiteral(" NUMPAGES "), QStringLiteral("1"));
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// Lists what the main part refers to. The targets are relative to the word folder, so
// "media/image1.png" here is "word/media/image1.png" in the package.
QByteArray TDocxBuilder::Relationships() const
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeDefaultNamespace(REL);
    x.writeStartElement(REL, QStringLiteral("Relationships"));
    auto rel = [&](const QString& id, const QString& type, const QString& target) {
        x.writeEmptyElement(REL, QStringLiteral("Relationship"));
        x.writeAttribute(QStringLiteral("Id"), id);
        x.writeAttribute(QStringLiteral("Type"), OFFICE_REL + type);
        x.writeAttribute(QStringLiteral("Target"), target);
    };
    rel(QStringLiteral("rIdStyles"), QStringLiteral("styles"), QStringLiteral("styles.xml"));
    // These two entries appear under the same conditions as their references in the section and
    // their parts in the package.
    if (!Options.HeaderText.isEmpty())
        rel(QStringLiteral("rIdHeader1"), QStringLiteral("header"), QStringLiteral("header1.xml"));
    if (HasFooter())
        rel(QStringLiteral("rIdFooter1"), QStringLiteral("footer"), QStringLiteral("footer1.xml"));
    // Relies on the picture numbers running from 1 without a gap.
    for (int n = 1; n <= Pictures; ++n)
        rel(QStringLiteral("rIdImage%1").arg(n), QStringLiteral("image"), QStringLiteral("media/image%1.png").arg(n));
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// Names the type of every part, by file extension or, where that is too general, by the part's own
// name. The pictures and the relationship files are covered by extension, so their number does not
// matter here.
QByteArray TDocxBuilder::ContentTypes() const
{
    const QString ct = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeDefaultNamespace(ct);
    x.writeStartElement(ct, QStringLiteral("Types"));
    auto def = [&](const char* ext, const char* type) {
        x.writeEmptyElement(ct, QStringLiteral("Default"));
        x.writeAttribute(QStringLiteral("Extension"), QLatin1String(ext));
        x.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
    };
    // Part names start with a slash here, while the names given to the package do not.
    auto over = [&](const char* part, const char* type) {
        x.writeEmptyElement(ct, QStringLiteral("Override"));
        x.writeAttribute(QStringLiteral("PartName"), QLatin1String(part));
        x.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
    };
    def("rels", "application/vnd.openxmlformats-package.relationships+xml");
    def("xml", "application/xml");
    def("png", "image/png");
    over("/word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    over("/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    if (!Options.HeaderText.isEmpty())
        over("/word/header1.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
    if (HasFooter())
        over("/word/footer1.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");
    over("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
    over("/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml");
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// The entry point of the package: a reader finds the main part and the two property parts through
// these links, so the targets must stay equal to the names WriteDocx adds.
QByteArray packageRelationships()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" Target=\"docProps/app.xml\"/>"
        "</Relationships>");
}

// Defaults for what the body does not state itself, such as the empty paragraphs without runs. The
// size of 21 half points is 10.5 points, and the cell margins of 60 twips are 4 pixels on the left
// and right. The bytes go out as they stand under a UTF-8 declaration, so the font name must be
// saved as UTF-8 in the source.
QByteArray styles()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:docDefaults><w:rPrDefault><w:rPr>"
        "<w:rFonts w:ascii=\"宋体\" w:hAnsi=\"宋体\" w:eastAsia=\"宋体\" w:cs=\"宋体\"/>"
        "<w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/><w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/>"
        "</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"0\"/></w:pPr></w:pPrDefault></w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
        "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
        "<w:tblPr><w:tblCellMar><w:left w:w=\"60\" w:type=\"dxa\"/><w:right w:w=\"60\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>"
        "</w:styles>");
}

// Title, creator and creation time. The title comes from the caller and so passes xmlText, because
// a stray control character would make the part unreadable as XML.
QByteArray coreProperties(const QString& title)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    const QString cp = QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    const QString dcterms = QStringLiteral("http://purl.org/dc/terms/");
    const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeNamespace(cp, QStringLiteral("cp"));
    x.writeNamespace(dc, QStringLiteral("dc"));
    x.writeNamespace(dcterms, QStringLiteral("dcterms"));
    x.writeNamespace(xsi, QStringLiteral("xsi"));
    x.writeStartElement(cp, QStringLiteral("coreProperties"));
    x.writeTextElement(dc, QStringLiteral("title"), xmlText(title));
    x.writeTextElement(dc, QStringLiteral("creator"), QStringLiteral("Quorvane"));
    x.writeStartElement(dcterms, QStringLiteral("created"));
    // The prefix inside this value is resolved like one in an element name, so it has to be the
    // prefix declared for dcterms above.
    x.writeAttribute(xsi, QStringLiteral("type"), QStringLiteral("dcterms:W3CDTF"));
    // The time is UTC, which Qt writes with a closing Z, as in 2001-02-03T04:05:06Z.
    x.writeCharacters(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

QByteArray appProperties()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
        "<Application>Quorvane Meet Harbor</Application></Properties>");
}

}  // namespace

// Returns true once the file is committed; on false, error holds the reason. The target is asked
// about before any work is done, so a refusal costs nothing. A null freeName is allowed, and
// whether it is null is passed on to that first check.
bool WriteDocx(const QString& target, const TDocModel& document, const TDocxOptions& options, QString& error,
               QString* freeName)
{
    if (const QString reason = TTargetFile::RefusalReason(target, freeName != nullptr); !reason.isEmpty()) {
        error = reason;
        return false;
    }
    TZipPackage package;
    // The builder works on this same package, so image files are already in it when the body comes
    // back.
    TDocxBuilder builder(package, options);
    // The parts that name the pictures are made after the body has counted them.
    QByteArray body = builder.Document(document);
    package.Add(QStringLiteral("[Content_Types].xml"), builder.ContentTypes());
    package.Add(QStringLiteral("_rels/.rels"), packageRelationships());
    package.Add(QStringLiteral("word/document.xml"), std::move(body));
    package.Add(QStringLiteral("word/styles.xml"), styles());
    // This test and the next decide whether the part exists and must stay equal to the builder's
    // own conditions for referring to it.
    if (!options.HeaderText.isEmpty())
        package.Add(QStringLiteral("word/header1.xml"), builder.Header());
    if (options.FooterPageFields || !options.FooterText.isEmpty())
        package.Add(QStringLiteral("word/footer1.xml"), builder.Footer());
    package.Add(QStringLiteral("word/_rels/document.xml.rels"), builder.Relationships());
    package.Add(QStringLiteral("docProps/core.xml"), coreProperties(options.Title));
    package.Add(QStringLiteral("docProps/app.xml"), appProperties());

    // The package is written out in full to the temporary path, and a failure there returns before
    // Commit is reached.
    TTargetFile file(target);
    if (!package.WriteTo(file.TempPath(), error))
        return false;
    if (!file.Commit(freeName)) {
        error = file.ErrorText();
        return false;
    }
    return true;
}
