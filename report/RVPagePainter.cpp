// The paginated paint loop.
#include "RVPagePainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace {

// Rows built into the first piece of a table before it is laid out; later
// pieces take a few rows more than the page before held.
constexpr int kRowsPerPiece = 120;
// The spare rows let the fitting loop find a row that no longer fits. Without them a page of
// equally tall rows would take all that was built and force a second build.
constexpr int kSpareRows = 4;

// A piece finds its pictures in the document it was cut from.
class TPieceDocument : public QTextDocument {
public:
    // Keeps only a reference, and pieces are drawn long after they are built, so the source
    // documents must outlive the painter.
    explicit TPieceDocument(const QTextDocument& source) : Source(source) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        const QVariant own = Source.resource(type, name);
        return own.isValid() ? own : QTextDocument::loadResource(type, name);
    }

private:
    const QTextDocument& Source;
};

double layoutHeight(QTextDocument& doc)
{
    return doc.documentLayout()->documentSize().height();
}

// A cell of plain paragraphs is copied run by run: a document fragment
// costs a document of its own for every cell.
bool copyPlainCell(const QTextTableCell& from, QTextCursor& target)
{
    // A first pass that only looks, so that a refusal leaves the target untouched for the fragment
    // copy. Lists, nested frames and carriage returns are refused; insertText would turn a
    // carriage return into a new paragraph.
    for (QTextFrame::iterator it = from.begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (it.currentFrame() || !block.isValid() || block.textList())
            return false;
        for (QTextBlock::iterator f = block.begin(); !f.atEnd(); ++f)
            if (f.fragment().text().contains(QLatin1Char('\r')))
                return false;
    }
    bool first = true;
    for (QTextFrame::iterator it = from.begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        // The target cell already holds one empty paragraph. The first one reuses it, as inserting
        // a block would leave a blank line on top.
        if (first) {
            target.setBlockFormat(block.blockFormat());
            target.setBlockCharFormat(block.charFormat());
            first = false;
        } else {
            target.insertBlock(block.blockFormat(), block.charFormat());
        }
        for (QTextBlock::iterator f = block.begin(); !f.atEnd(); ++f)
            target.insertText(f.fragment().text(), f.fragment().charFormat());
    }
    return true;
}

void copyCell(const QTextDocument& source, const QTextTableCell& from, QTextTable* into, int row, int col)
{
    QTextTableCell to = into->cellAt(row, col);
    to.setFormat(from.format());
    QTextCursor target = to.firstCursorPosition();
    if (copyPlainCell(from, target))
        return;
    QTextCursor selection(const_cast<QTextDocument*>(&source));
    selection.setPosition(from.firstPosition());
    selection.setPosition(from.lastPosition(), QTextCursor::KeepAnchor);
    const QTextCursor first = from.firstCursorPosition();
    // Set even when nothing is selected, so an empty cell keeps the paragraph format that gives it
    // its height.
    target.setBlockFormat(first.blockFormat());
    target.setBlockCharFormat(first.blockCharFormat());
    if (selection.hasSelection())
        target.insertFragment(QTextDocumentFragment(selection));
}

}  // namespace

// One document placed on a page: Y is its top within the body and Clip the height that is drawn.
// Doc may be taller than Clip, because table pieces are built with more rows than the page takes.
struct TRVPagePainter::TPiece {
    std::unique_ptr<QTextDocument> Doc;
    double Y = 0;
    double Clip = 0;
};

// Does the whole pagination up front: paragraphs and tables are placed in document order, with Y
// as the running position on the last page. Null sources are skipped, and so are frames that are
// not tables.
TRVPagePainter::TRVPagePainter(const std::vector<const QTextDocument*>& sources, QSizeF body) : Body(body)
{
    Pages.emplace_back();
    for (const QTextDocument* source : sources) {
        if (!source)
            continue;
        QTextFrame* root = source->rootFrame();
        for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* frame = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(frame))
                    AddTable(*source, table);
                continue;
            }
            const QTextBlock block = it.currentBlock();
            // A block's length counts its separator, which is left out here. "abc" at position 10
            // has length 4 and gives 10 to 13; an empty paragraph gives end equal to position.
            if (block.isValid())
                AddBlockPiece(*source, block.position(), block.position() + block.length() - 1,
                              block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
        }
    }
    // The first page stays even when empty, so there is at least one page.
    while (Pages.size() > 1 && Pages.back().empty())
        Pages.pop_back();
}

TRVPagePainter::~TRVPagePainter() = default;

// A margin of 0 and the body's width make the measured heights match what is painted.
std::unique_ptr<QTextDocument> TRVPagePainter::NewPiece(const QTextDocument& source) const
{
    auto doc = std::make_unique<TPieceDocument>(source);
    doc->setDefaultFont(source.defaultFont());
    doc->setDocumentMargin(0);
    doc->setTextWidth(Body.width());
    return doc;
}

void TRVPagePainter::Place(std::unique_ptr<QTextDocument> doc, double height, double clip, bool breakBefore)
{
    // A page with nothing on it yet is never broken, which prevents blank pages. With a body of
    // 800 and Y at 700, a piece of 150 moves to a new page. A paragraph taller than the body
    // starts at the top of a page and is not split.
    if ((breakBefore || Y + clip > Body.height()) && Y > 0) {
        Pages.emplace_back();
        Y = 0;
    }
    auto piece = std::make_unique<TPiece>();
    piece->Doc = std::move(doc);
    piece->Y = Y;
    piece->Clip = clip;
    Pages.back().push_back(std::move(piece));
    Y += std::min(height, clip);
}

void TRVPagePainter::AddBlockPiece(const QTextDocument& source, int position, int end, bool breakBefore)
{
    auto doc = NewPiece(source);
    QTextCursor selection(const_cast<QTextDocument*>(&source));
    selection.setPosition(position);
    QTextCursor target(doc.get());
    const QTextBlock block = selection.block();
    QTextBlockFormat format = block.blockFormat();
    // Place carries out the page break, so the piece itself must not hold one.
    format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    target.setBlockFormat(format);
    target.setBlockCharFormat(block.charFormat());
    if (end > position) {
        selection.setPosition(end, QTextCursor::KeepAnchor);
        target.insertFragment(QTextDocumentFragment(selection));
        // The inserted fragment replaces the block's format with its own,
        // which holds the source's only for a document's first block.
        target.setBlockFormat(format);
    }
    const double height = layoutHeight(*doc);
    Place(std::move(doc), height, height, breakBefore);
}

// Cuts the table into one piece per page. Each round builds the repeated heading and a guessed
// number of rows, measures them, keeps the rows that fit and starts the next piece after them.
// With 300 rows and 50 to a page, the rounds build 120, then 54 rows from row 50, then 54 from row
// 100.
void TRVPagePainter::AddTable(const QTextDocument& source, QTextTable* table)
{
    const int rows = table->rows();
    const int cols = table->columns();
    QTextTableFormat format = table->format();
    const int heading = std::clamp(format.headerRowCount(), 0, rows);
    const bool breakBefore = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    // The heading rows are copied into each piece by hand, so the layout must not repeat them as
    // well.
    format.setHeaderRowCount(0);
    format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    // A table of heading rows only is drawn once, as it is.
    int r = rows == heading ? 0 : heading;
    int guess = kRowsPerPiece;
    if (breakBefore && Y > 0) {
        Pages.emplace_back();
        Y = 0;
    }
    do {
        const int headingRows = rows == heading ? 0 : heading;
        const int last = std::min(rows, r + guess);
        const int built = last - r;
        auto doc = NewPiece(source);
        QTextCursor cursor(doc.get());
        QTextTable* piece = cursor.insertTable(headingRows + built, cols, format);
        auto copyRow = [&](int from, int to) {
            for (int c = 0; c < cols; ++c) {
                const QTextTableCell cell = table->cellAt(from, c);
                // Skips positions covered by a merged cell. The exception is the first body row of
                // a piece: a cell that began on an earlier page is copied again there, so its text
                // shows on both pages.
                if (cell.column() != c || (cell.row() != from && to != headingRows))
                    continue;
                copyCell(source, cell, piece, to, c);
                // The part of the span still to come, cut to the rows of this piece. A cell from
                // row 5 over 4 rows, met again at row 7, has 4 - 2 = 2 rows left.
                const int rowSpan = std::min(cell.rowSpan() - (from - cell.row()), headingRows + built - to);
                if (rowSpan > 1 || cell.columnSpan() > 1)
                    piece->mergeCells(to, c, std::max(1, rowSpan), cell.columnSpan());
            }
        };
        for (int h = 0; h < headingRows; ++h)
            copyRow(h, h);
        for (int i = 0; i < built; ++i)
            copyRow(r + i, headingRows + i);
        const double height = layoutHeight(*doc);

        // The rows that fit in what is left of the page, by the tops of the
        // rows after them.
        auto layout = doc->documentLayout();
        auto rowTop = [&](int row) { return layout->blockBoundingRect(piece->cellAt(row, 0).firstCursorPosition().block()).top(); };
        const double padding = format.cellPadding() + format.border();
        const double room = (Y > 0 ? Body.height() - Y : Body.height());
        int fit = 0;
        double clip = height;
        for (int i = 1; i <= built; ++i) {
            // Measured from the top of the piece, so the repeated heading counts towards the page.
            // The last built row has no row after it and uses the full height.
            const double bottom = i < built ? rowTop(headingRows + i) - padding : height;
            if (bottom > room)
                break;
            fit = i;
            clip = bottom;
        }
        if (fit == built && last < rows) {
            // The page holds more than was built: build more.
            guess *= 2;
            // Goes on to the loop condition with r unchanged, so the same rows are built again.
            continue;
        }
        // Not even one row fits below what is already on the page, so the same rows are tried on a
        // fresh one.
        if (fit == 0 && Y > 0) {
            Pages.emplace_back();
            Y = 0;
            continue;
        }
        if (fit == 0) {
            // A row taller than a page is cut at the page's end.
            fit = 1;
            clip = std::min(height, Body.height());
        }
        // The rows past clip stay in the document but are not drawn; the next piece builds them
        // again.
        Place(std::move(doc), height, clip, false);
        r += fit;
        guess = fit + kSpareRows;
        if (r < rows) {
            Pages.emplace_back();
            Y = 0;
        }
    } while (r < rows);
}

// Expects the painter's origin at the top left of the body. The clip is intersected with the
// caller's own, and save and restore keep one piece's offset from reaching the next. A page out of
// range draws nothing.
void TRVPagePainter::DrawPage(QPainter& painter, int page) const
{
    if (page < 0 || page >= PageCount())
        return;
    for (const auto& piece : Pages[static_cast<std::size_t>(page)]) {
        painter.save();
        painter.translate(0, piece->Y);
        const QRectF clip(0, 0, Body.width(), piece->Clip);
        painter.setClipRect(clip, Qt::IntersectClip);
        piece->Doc->drawContents(&painter, clip);
        painter.restore();
    }
}

// The used height, taken from the last piece alone since pieces are stacked downwards. It is 0 for
// an empty page or one out of range.
double TRVPagePainter::PageHeight(int page) const
{
    if (page < 0 || page >= PageCount() || Pages[static_cast<std::size_t>(page)].empty())
        return 0;
    const auto& last = Pages[static_cast<std::size_t>(page)].back();
    return last->Y + std::min(last->Clip, last->Doc->documentLayout()->documentSize().height());
}
