/*
 * Reads a QTextDocument into the flat model that the writers consume, and holds the model's own
 * small operations. WalkDocument goes through the root frame: blocks become paragraphs of runs,
 * top-level tables become grids of cells, and other frames are dissolved into their paragraphs.
 * Inside a cell the same walk recurses, so tables nested there end up as plain paragraphs. Order
 * is the thread through the result, since each of its entries points by index into either
 * Paragraphs or Tables, and the two lists must only grow together with it.
 */
#include "DocModel.h"

#include "richview/RVStyle.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace {

// Turns a character format into a run, with fallbacks for what the format leaves unset: the fixed
// font name, 10 points, and the run's default black when there is no foreground brush. A missing
// style number reads as 0, which is what intProperty returns for an absent property.
TDocRun runOf(const QTextCharFormat& format, const QString& text)
{
    TDocRun run;
    run.Text = text;
    const QStringList families = format.fontFamilies().toStringList();
    run.FontName = families.isEmpty() ? QStringLiteral("宋体") : families.constFirst();
    run.PointSize = format.fontPointSize() > 0 ? format.fontPointSize() : 10;
    run.Bold = format.fontWeight() >= QFont::Bold;
    run.Italic = format.fontItalic();
    run.Underline = format.fontUnderline();
    run.StrikeOut = format.fontStrikeOut();
    if (format.foreground().style() != Qt::NoBrush)
        run.Color = format.foreground().color();
    run.StyleNo = format.intProperty(RVProperty::TextStyleNo);
    return run;
}

// Splits a block into runs, one for each text fragment and one for each picture. A block without
// usable fragments gives a paragraph with no runs, which callers treat as a blank line.
TDocParagraph paragraphOf(const QTextBlock& block, const QTextDocument& document)
{
    TDocParagraph p;
    const QTextBlockFormat format = block.blockFormat();
    p.Alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    // Only proportional heights are per cent values; fixed or minimum heights are in other units
    // and fall back to 100.
    p.LineSpacing = format.lineHeightType() == QTextBlockFormat::ProportionalHeight
                        ? static_cast<int>(format.lineHeight())
                        : 100;
    p.LeftIndent = format.leftMargin();
    p.PageBreakBefore = (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
    p.ParaNo = format.intProperty(RVProperty::ParaStyleNo);
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat chars = fragment.charFormat();
        if (chars.isImageFormat()) {
            const QTextImageFormat image = chars.toImageFormat();
            const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
            const QImage picture = resource.value<QImage>();
            // One fragment may hold several images of the same format.
            for (int n = 0; n < fragment.length(); ++n) {
                TDocRun run = runOf(chars, QString());
                run.IsPicture = true;
                run.Picture = picture;
                // A size set in the document wins over the picture's natural size, each dimension
                // on its own: a format width of 200 on a 400 by 300 picture gives 200 by 300.
                run.Width = image.width() > 0 ? image.width() : picture.width();
                run.Height = image.height() > 0 ? image.height() : picture.height();
                if (!picture.isNull())
                    p.Runs.push_back(std::move(run));
            }
            continue;
        }
        QString text = fragment.text();
        // U+FFFC is the placeholder Qt puts in the text for an embedded object and means nothing
        // to a reader of the plain text.
        text.remove(QChar::ObjectReplacementCharacter);
        if (!text.isEmpty())
            p.Runs.push_back(runOf(chars, text));
    }
    return p;
}

// Whether the cell at (r, c) starts there rather than being covered by a
// span from above or the left. A span is a rectangle, so comparing with the
// neighbours above and to the left says it; QTextTableCell::row() and
// column() search the table's cells on every call.
bool startsAt(const QTextTable& table, const QTextTableCell& cell, int r, int c)
{
    return (r == 0 || table.cellAt(r - 1, c) != cell) && (c == 0 || table.cellAt(r, c - 1) != cell);
}

// Declared ahead because this function and frameParagraphs call each other to go down through
// nested frames and tables.
void cellParagraphs(const QTextFrame* frame, const QTextTableCell* cell, const QTextDocument& document,
                    std::vector<TDocParagraph>& out);

// Collects paragraphs in document order from an iterator that may come from a frame or from a
// table cell; both kinds of container hand out the same iterator type.
void frameParagraphs(QTextFrame::iterator it, const QTextDocument& document, std::vector<TDocParagraph>& out)
{
    for (; !it.atEnd(); ++it) {
        if (it.currentFrame()) {
            cellParagraphs(it.currentFrame(), nullptr, document, out);
        } else if (it.currentBlock().isValid()) {
            out.push_back(paragraphOf(it.currentBlock(), document));
        }
    }
}

// A nested table is read as its cells' paragraphs, cell after cell.
void cellParagraphs(const QTextFrame* frame, const QTextTableCell* cell, const QTextDocument& document,
                    std::vector<TDocParagraph>& out)
{
    // A given cell takes precedence and the frame is not looked at, so callers pass null for the
    // one they do not have.
    if (cell) {
        frameParagraphs(cell->begin(), document, out);
        return;
    }
    if (const auto* table = qobject_cast<const QTextTable*>(frame)) {
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c) {
                // cellAt returns the same spanning cell for each position it covers. Without the
                // startsAt test a cell over two columns would add its paragraphs twice.
                const QTextTableCell inner = table->cellAt(r, c);
                if (startsAt(*table, inner, r, c))
                    cellParagraphs(nullptr, &inner, document, out);
            }
        return;
    }
    frameParagraphs(frame->begin(), document, out);
}

// Builds the grid of one table. Column widths are settled first, in pixels, then each position
// becomes either a filled origin cell or a bare one marked Covered, so the Cells list keeps Rows
// times Cols entries whatever the spans are.
TDocTable tableOf(const QTextTable& table, const QTextDocument& document, double pageWidth)
{
    TDocTable t;
    t.Rows = table.rows();
    t.Cols = table.columns();
    const QTextTableFormat format = table.format();
    t.HeaderRows = format.headerRowCount();
    t.PageBreakBefore = (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
    // The page width stands in for a table without a width of its own, and is the base for one
    // given in per cent: 80 % of 700 is 560.
    double width = pageWidth;
    if (format.width().type() == QTextLength::FixedLength)
        width = format.width().rawValue();
    else if (format.width().type() == QTextLength::PercentageLength)
        width = pageWidth * format.width().rawValue() / 100;
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    double given = 0;
    int open = 0;
    t.ColumnWidths.assign(static_cast<std::size_t>(t.Cols), 0);
    for (int c = 0; c < t.Cols; ++c) {
        // The list of constraints may be shorter than the table is wide; a default QTextLength is
        // of variable type and leaves the column open.
        const QTextLength length = c < constraints.size() ? constraints[c] : QTextLength();
        double w = 0;
        if (length.type() == QTextLength::FixedLength)
            w = length.rawValue();
        else if (length.type() == QTextLength::PercentageLength)
            w = width * length.rawValue() / 100;
        t.ColumnWidths[static_cast<std::size_t>(c)] = w;
        if (w > 0)
            given += w;
        else
            ++open;
    }
    if (open > 0) {
        // Open columns share what the others leave, with 40 pixels each as the floor. In a 700
        // pixel table with columns of 100 pixels, 50 % and two open ones, given is 450 and each
        // open one gets 250 / 2 = 125. Had the given widths used up all 700, each would get 80 / 2
        // = 40.
        const double share = std::max(width - given, 40.0 * open) / open;
        for (double& w : t.ColumnWidths)
            if (w <= 0)
                w = share;
    }
    // Cell() indexes straight into this list, so it has to have its full size before the loop.
    t.Cells.resize(static_cast<std::size_t>(t.Rows * t.Cols));
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < t.Cols; ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            TDocCell& out = t.Cell(r, c);
            if (!startsAt(table, cell, r, c)) {
                out.Covered = true;
                continue;
            }
            out.RowSpan = cell.rowSpan();
            out.ColSpan = cell.columnSpan();
            const QTextTableCellFormat cf = cell.format().toTableCellFormat();
            // These overwrite the model's default of 1, so a side without a border in the format
            // becomes 0 and is not drawn.
            out.BorderLeft = cf.leftBorder();
            out.BorderTop = cf.topBorder();
            out.BorderRight = cf.rightBorder();
            out.BorderBottom = cf.bottomBorder();
            // The model holds one border colour for a cell, and the left side supplies it for all
            // four.
            if (cf.leftBorderBrush().style() != Qt::NoBrush)
                out.BorderColor = cf.leftBorderBrush().color();
            if (cf.background().style() != Qt::NoBrush)
                out.Background = cf.background().color();
            // The numbers are shared with the readers of the model, which use them as an index or
            // cast them to an enum. Other alignments, baseline included, count as top.
            switch (cf.verticalAlignment()) {
            case QTextCharFormat::AlignMiddle:
                out.VAlign = 1;
                break;
            case QTextCharFormat::AlignBottom:
                out.VAlign = 2;
                break;
            default:
                out.VAlign = 0;
            }
            cellParagraphs(nullptr, &cell, document, out.Paragraphs);
        }
    return t;
}

}  // namespace

// Pictures leave no trace in the text, so a paragraph of pictures alone gives an empty string.
QString TDocParagraph::Text() const
{
    QString out;
    for (const TDocRun& run : Runs)
        if (!run.IsPicture)
            out += run.Text;
    return out;
}

// An empty paragraph still counts as a line: "a", blank, "b" gives a, CR, CR, b.
QString TDocCell::Text() const
{
    QStringList lines;
    for (const TDocParagraph& p : Paragraphs)
        lines << p.Text();
    return lines.join(QLatin1Char('\r'));
}

// The index is taken from the size before the push, which is the place the new paragraph is about
// to get.
void TDocModel::AddParagraph(TDocParagraph paragraph)
{
    Order.push_back({false, Paragraphs.size()});
    Paragraphs.push_back(std::move(paragraph));
}

void TDocModel::AddTable(TDocTable table)
{
    Order.push_back({true, Tables.size()});
    Tables.push_back(std::move(table));
}

// Indices are not copied but given out anew by the Add methods, as this model may already hold
// blocks. The loop reads other.Order while this Order grows, so other must be a different object.
void TDocModel::Append(const TDocModel& other)
{
    for (const TDocBlock& block : other.Order) {
        if (block.IsTable)
            AddTable(other.Tables[block.Index]);
        else
            AddParagraph(other.Paragraphs[block.Index]);
    }
}

// A walked document is handed on without copying its tables cell by cell.
void TDocModel::Append(TDocModel&& other)
{
    // Order itself is not moved, so other keeps its entries while the things they point to are
    // emptied; it is not to be read afterwards.
    for (const TDocBlock& block : other.Order) {
        if (block.IsTable)
            AddTable(std::move(other.Tables[block.Index]));
        else
            AddParagraph(std::move(other.Paragraphs[block.Index]));
    }
}

// Top-level tables stay tables, and any other frame is replaced by its paragraphs in place.
TDocModel WalkDocument(const QTextDocument& document, double pageWidth)
{
    TDocModel model;
    const QTextFrame* root = document.rootFrame();
    for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(frame)) {
                model.AddTable(tableOf(*table, document, pageWidth));
            } else {
                std::vector<TDocParagraph> paragraphs;
                cellParagraphs(frame, nullptr, document, paragraphs);
                for (TDocParagraph& p : paragraphs)
                    model.AddParagraph(std::move(p));
            }
        } else if (it.currentBlock().isValid()) {
            model.AddParagraph(paragraphOf(it.currentBlock(), document));
        }
    }
    // Qt keeps an empty paragraph at the end of every document.
    if (!model.Order.empty() && !model.Order.back().IsTable && model.Paragraphs.back().Runs.empty()
        && !model.Paragraphs.back().PageBreakBefore) {
        // Both lists shrink together, since the last Order entry is the one pointing at the last
        // paragraph. Just one paragraph goes, so blank lines before it survive, and an empty
        // document yields an empty model.
        model.Paragraphs.pop_back();
        model.Order.pop_back();
    }
    return model;
}
