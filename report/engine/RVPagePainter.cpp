// The paginated paint loop.
#include "RVPagePainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QScopeGuard>
#include <QTextLayout>
#include <QTextTable>
#include <QHash>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <optional>

namespace {

// Rows built into the first piece of a table before it is laid out; later
// pieces take a few rows more than the page before held, one once two pages
// held the same (rows built past the page are laid out again on the next).
constexpr int kRowsPerPiece = 120;
constexpr int kSpareRows = 4;

// A piece finds its pictures in the document it was cut from.
class TPieceDocument : public QTextDocument {
public:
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

void copyCell(const QTextDocument& source, const QTextTableCell& from, QTextCharFormat format, QTextTable* into,
              int row, int col)
{
    QTextTableCell to = into->cellAt(row, col);
    const int rowSpan = to.rowSpan(), columnSpan = to.columnSpan();
    QTextCursor target = to.firstCursorPosition();
    if (!copyPlainCell(from, target)) {
        QTextCursor selection(const_cast<QTextDocument*>(&source));
        selection.setPosition(from.firstPosition());
        selection.setPosition(from.lastPosition(), QTextCursor::KeepAnchor);
        const QTextCursor first = from.firstCursorPosition();
        target.setBlockFormat(first.blockFormat());
        target.setBlockCharFormat(first.blockCharFormat());
        if (selection.hasSelection())
            target.insertFragment(QTextDocumentFragment(selection));
    }
    // Last: a cell's first paragraph carries the cell's format, spans and
    // all, which the copied paragraph's own (the source's spans) replaced.
    format.setTableCellRowSpan(rowSpan);
    format.setTableCellColumnSpan(columnSpan);
    to.firstCursorPosition().setBlockCharFormat(format);
}


// Qt's collapsed cell borders cost most of a table piece's layout and
// painting. For the borders report tables use (plain, inset or outset lines
// of one width), a piece is laid out without them, the space they took kept
// as cell padding, and the painter draws the lines itself the way Qt places
// them. Edges are in Qt's order: top, right, bottom, left.
constexpr int kGridTop = 0, kGridRight = 1, kGridBottom = 2, kGridLeft = 3;

constexpr QTextFormat::Property kGridWidthProperty[4] = {
    QTextFormat::TableCellTopBorder, QTextFormat::TableCellRightBorder, QTextFormat::TableCellBottomBorder,
    QTextFormat::TableCellLeftBorder};
constexpr QTextFormat::Property kGridStyleProperty[4] = {
    QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellRightBorderStyle,
    QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellLeftBorderStyle};
constexpr QTextFormat::Property kGridBrushProperty[4] = {
    QTextFormat::TableCellTopBorderBrush, QTextFormat::TableCellRightBorderBrush,
    QTextFormat::TableCellBottomBorderBrush, QTextFormat::TableCellLeftBorderBrush};
constexpr QTextFormat::Property kGridPaddingProperty[4] = {
    QTextFormat::TableCellTopPadding, QTextFormat::TableCellRightPadding, QTextFormat::TableCellBottomPadding,
    QTextFormat::TableCellLeftPadding};

int gridOpposite(int edge)
{
    return (edge + 2) % 4;
}

bool gridVertical(int edge)
{
    return edge % 2 > 0;
}

bool gridWhole(double value)
{
    return value >= 0 && value == std::floor(value);
}

// The edge width every drawn edge of the table's first rows has, 0 when no
// edge is drawn; nothing when Qt's own borders must draw it.
std::optional<double> gridLineWidth(const QTextTable& table, int rows)
{
    const QTextTableFormat format = table.format();
    if (!format.borderCollapse() || format.padding() != 0 || !gridWhole(format.border())
        || !gridWhole(format.topMargin()) || !gridWhole(format.bottomMargin()) || !gridWhole(format.leftMargin())
        || !gridWhole(format.rightMargin()) || !table.childFrames().isEmpty())
        return std::nullopt;
    double width = 0;
    // A cell's edges are its format's: each format is read once, and a slot
    // a span covers holds the spanning cell, of a format read already.
    std::unordered_set<int> read;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (!read.insert(cell.tableCellFormatIndex()).second)
                continue;
            const QTextTableCellFormat f = cell.format().toTableCellFormat();
            for (int e = 0; e < 4; ++e) {
                if (!f.hasProperty(kGridStyleProperty[e]))
                    return std::nullopt;
                const auto style = static_cast<QTextFrameFormat::BorderStyle>(f.intProperty(kGridStyleProperty[e]));
                if (style != QTextFrameFormat::BorderStyle_Solid && style != QTextFrameFormat::BorderStyle_Inset
                    && style != QTextFrameFormat::BorderStyle_Outset && style != QTextFrameFormat::BorderStyle_None)
                    return std::nullopt;
                const Qt::BrushStyle brush = f.brushProperty(kGridBrushProperty[e]).style();
                if (brush != Qt::NoBrush && brush != Qt::SolidPattern)
                    return std::nullopt;
                // Qt takes 3 for a styled edge without a width.
                const double w = f.hasProperty(kGridWidthProperty[e]) ? f.doubleProperty(kGridWidthProperty[e]) : 3;
                if (w == 0)
                    continue;
                if (!gridWhole(w) || (width > 0 && w != width))
                    return std::nullopt;
                width = w;
            }
        }
    return width;
}

}  // namespace

namespace detail {

// A run of grid lines of one colour, drawn in one call. Lines of whole
// pixels, as plain edges are, wait for their page in a quarter of the room.
struct TGridLines {
    QColor Color;
    QList<QRectF> Rects;
    std::vector<std::array<qint16, 4>> Whole;

    void Pack()
    {
        auto whole = [](double v) {
            return v == std::floor(v) && v >= std::numeric_limits<qint16>::min()
                   && v <= std::numeric_limits<qint16>::max();
        };
        for (const QRectF& r : Rects)
            if (!whole(r.x()) || !whole(r.y()) || !whole(r.width()) || !whole(r.height())) {
                Rects.squeeze();
                return;
            }
        Whole.reserve(static_cast<std::size_t>(Rects.size()));
        for (const QRectF& r : Rects)
            Whole.push_back({static_cast<qint16>(r.x()), static_cast<qint16>(r.y()), static_cast<qint16>(r.width()),
                             static_cast<qint16>(r.height())});
        Rects = {};
    }

    QList<QRectF> Unpacked() const
    {
        if (Whole.empty())
            return Rects;
        QList<QRectF> rects;
        rects.reserve(static_cast<qsizetype>(Whole.size()));
        for (const auto& [x, y, w, h] : Whole)
            rects.append(QRectF(x, y, w, h));
        return rects;
    }
};

// One cell of a table piece as its grid sees it.
struct TGridCell {
    int Row = 0, Col = 0, RowSpan = 1, ColSpan = 1;
    std::array<double, 4> Width{};
    std::array<QColor, 4> Color{};
    std::array<QTextFrameFormat::BorderStyle, 4> Style{};
    std::array<double, 4> Padding{};
    QTextCharFormat::VerticalAlignment VAlign = QTextCharFormat::AlignTop;
};

// The cells of a table piece and the collapsed edges between them, by Qt's
// rules of which edge wins and where each line starts and ends.
class TPieceGrid {
public:
    TPieceGrid(int rows, int cols, std::vector<TGridCell> cells)
        : Rows(rows), Cols(cols), Cells(std::move(cells)),
          At(static_cast<std::size_t>(rows * cols), -1)
    {
        for (int i = 0; i < static_cast<int>(Cells.size()); ++i) {
            const TGridCell& cell = Cells[static_cast<std::size_t>(i)];
            for (int r = cell.Row; r < cell.Row + cell.RowSpan; ++r)
                for (int c = cell.Col; c < cell.Col + cell.ColSpan; ++c)
                    At[static_cast<std::size_t>(r * cols + c)] = i;
        }
    }

    const std::vector<TGridCell>& cells() const { return Cells; }

    // The width an edge takes with its neighbour's: half of it goes into the
    // cell's padding.
    double axisWidth(int cell, int edge) const { return axis(cell, edge).Width; }

    // The cell's format for the piece laid out without Qt's borders.
    QTextTableCellFormat plainFormat(int cell, QTextTableCellFormat format) const
    {
        for (int e = 0; e < 4; ++e) {
            format.clearProperty(kGridWidthProperty[e]);
            format.clearProperty(kGridStyleProperty[e]);
            format.clearProperty(kGridBrushProperty[e]);
            format.setProperty(kGridPaddingProperty[e],
                               Cells[static_cast<std::size_t>(cell)].Padding[static_cast<std::size_t>(e)]
                                   + axisWidth(cell, e) / 2);
        }
        return format;
    }

    // Adds the lines of one cell whose rectangle is given, as Qt draws them.
    void addLines(int cell, const QRectF& cellRect, std::vector<TGridLines>& out) const
    {
        const QRectF rect(cellRect.toRect());
        for (int edge = 0; edge < 4; ++edge) {
            const TEdge data = axis(cell, edge);
            if (data.Width == 0)
                continue;
            const TGridCell& owner = Cells[static_cast<std::size_t>(data.Cell)];
            const QTextFrameFormat::BorderStyle style = owner.Style[static_cast<std::size_t>(data.Edge)];
            if (style == QTextFrameFormat::BorderStyle_None)
                continue;
            QColor color = owner.Color[static_cast<std::size_t>(data.Edge)];
            if ((style == QTextFrameFormat::BorderStyle_Outset && (edge == kGridTop || edge == kGridLeft))
                || (style == QTextFrameFormat::BorderStyle_Inset && (edge == kGridBottom || edge == kGridRight)))
                color = color.lighter();
            const double w = data.Width;
            const double half = w / 2;
            QPointF p1, p2;
            double wh = 0, wv = 0;
            switch (edge) {
            case kGridTop:
                wv = w;
                p1 = rect.topLeft() + QPointF(std::floor(anchorOffset(cell, data, kGridLeft, false)), 0);
                p2 = rect.topRight() + QPointF(-std::ceil(anchorOffset(cell, data, kGridRight, true)), 0);
                p1.ry() -= std::ceil(half);
                p2.ry() -= std::ceil(half);
                break;
            case kGridBottom:
                wv = w;
                p1 = rect.bottomLeft() + QPointF(std::floor(anchorOffset(cell, data, kGridLeft, false)), -wv);
                p2 = rect.bottomRight() + QPointF(-std::ceil(anchorOffset(cell, data, kGridRight, true)), -wv);
                p1.ry() += std::floor(half);
                p2.ry() += std::floor(half);
                break;
            case kGridLeft:
                wh = w;
                p1 = rect.topLeft() + QPointF(0, std::floor(anchorOffset(cell, data, kGridTop, false)));
                p2 = rect.bottomLeft() + QPointF(0, -std::ceil(anchorOffset(cell, data, kGridBottom, true)));
                p1.rx() -= std::ceil(half);
                p2.rx() -= std::ceil(half);
                break;
            default:
                wh = w;
                p1 = rect.topRight() + QPointF(-wh, std::floor(anchorOffset(cell, data, kGridTop, false)));
                p2 = rect.bottomRight() + QPointF(-wh, -std::ceil(anchorOffset(cell, data, kGridBottom, true)));
                p1.rx() += std::floor(half);
                p2.rx() += std::floor(half);
                break;
            }
            const QRectF line(p1, QPointF(p2.x() + wh, p2.y() + wv));
            auto run = std::find_if(out.begin(), out.end(), [&](const TGridLines& l) { return l.Color == color; });
            if (run == out.end())
                run = out.insert(out.end(), TGridLines{color, {}, {}});
            run->Rects.append(line);
        }
    }

private:
    enum TClass { Invalid, Explicit };
    struct TEdge {
        double Width = 0;
        int Cell = -1;
        int Edge = 4;
        TClass Class = Invalid;
    };

    // Qt's order of competing edges: the wider, then a real one, then the
    // bottom over the top and the right over the left.
    static bool less(const TEdge& a, const TEdge& b)
    {
        if (a.Width != b.Width)
            return a.Width < b.Width;
        if (a.Class != b.Class)
            return a.Class < b.Class;
        if (a.Edge == kGridTop && b.Edge == kGridBottom)
            return true;
        if (a.Edge == kGridBottom && b.Edge == kGridTop)
            return false;
        return a.Edge == kGridLeft && b.Edge == kGridRight;
    }
    static TEdge larger(const TEdge& a, const TEdge& b) { return less(a, b) ? b : a; }

    const TGridCell& at(int cell) const { return Cells[static_cast<std::size_t>(cell)]; }

    TEdge own(int cell, int edge) const
    {
        if (cell < 0)
            return {};
        return {at(cell).Width[static_cast<std::size_t>(edge)], cell, edge, Explicit};
    }

    int adjacent(int cell, int edge) const
    {
        const TGridCell& c = at(cell);
        int row = c.Row, col = c.Col;
        switch (edge) {
        case kGridTop:
            --row;
            break;
        case kGridBottom:
            row += c.RowSpan;
            break;
        case kGridLeft:
            --col;
            break;
        default:
            col += c.ColSpan;
            break;
        }
        if (row < 0 || col < 0 || row >= Rows || col >= Cols)
            return -1;
        return At[static_cast<std::size_t>(row * Cols + col)];
    }

    bool sharesAxis(int cell, int edge, int other, int otherEdge) const
    {
        const TGridCell& a = at(cell);
        const TGridCell& b = at(other);
        switch (edge) {
        case kGridTop:
            return a.Row == b.Row + (otherEdge == kGridBottom ? b.RowSpan : 0);
        case kGridBottom:
            return a.Row + a.RowSpan == b.Row + (otherEdge == kGridTop ? 0 : b.RowSpan);
        case kGridLeft:
            return a.Col == b.Col + (otherEdge == kGridRight ? b.ColSpan : 0);
        default:
            return a.Col + a.ColSpan == b.Col + (otherEdge == kGridLeft ? 0 : b.ColSpan);
        }
    }

    TEdge axis(int cell, int edge) const
    {
        TEdge result = own(cell, edge);
        const int next = adjacent(cell, edge);
        result = larger(result, own(next, gridOpposite(edge)));
        if (next >= 0) {
            const bool third = gridVertical(edge) ? !sharesAxis(cell, kGridTop, next, kGridTop)
                                                  : !sharesAxis(cell, kGridLeft, next, kGridLeft);
            if (third)
                result = larger(result, own(adjacent(next, gridOpposite(edge)), edge));
        }
        return result;
    }

    void joined(int cell, int competing, const TEdge& data, bool continuation, TEdge& maxCompeting,
                TEdge* maxOrthogonal) const
    {
        const TEdge other = axis(cell, competing);
        if (less(data, other)) {
            maxCompeting = other;
        } else if (other.Width == data.Width) {
            const bool sameAxis = competing == data.Edge || competing == gridOpposite(data.Edge);
            if ((sameAxis && continuation) || (!gridVertical(data.Edge) && gridVertical(competing)))
                maxCompeting = other;
        }
        if (maxOrthogonal && other.Width > maxOrthogonal->Width)
            *maxOrthogonal = other;
    }

    // How far an edge's end moves so that joining lines neither overlap nor
    // leave a gap: out when it wins the corner, in when it does not.
    double anchorOffset(int cell, const TEdge& data, int orthogonal, bool continuation) const
    {
        TEdge maxCompeting, maxOrthogonal;
        joined(cell, orthogonal, data, false, maxCompeting, &maxOrthogonal);
        const int beside = adjacent(cell, orthogonal);
        if (beside >= 0)
            joined(beside, data.Edge, data, continuation, maxCompeting, nullptr);
        const int across = adjacent(cell, data.Edge);
        if (across >= 0 && sharesAxis(cell, orthogonal, across, orthogonal))
            joined(across, orthogonal, data, false, maxCompeting, &maxOrthogonal);
        const double offset = maxOrthogonal.Width / 2;
        return less(maxCompeting, data) ? -offset : offset;
    }

    int Rows, Cols;
    std::vector<TGridCell> Cells;
    std::vector<int> At;
};

}  // namespace detail

namespace {

// Where a piece's cells lie, read back from where Qt put their first
// paragraphs: a cell's content starts at its column's and row's edge plus its
// padding (a row's top is told by a top-aligned cell, or by the tallest of a
// row of middle-aligned ones). Nothing when a row or column cannot be told.
std::optional<std::vector<QRectF>> gridCellRects(const detail::TPieceGrid& grid, QTextTable* piece,
                                                 QAbstractTextDocumentLayout* layout, const QMarginsF& margins)
{
    const int rows = piece->rows(), cols = piece->columns();
    const auto& cells = grid.cells();
    const QSizeF size = layout->frameBoundingRect(piece).size();
    std::vector<std::optional<double>> x(static_cast<std::size_t>(cols + 1)), y(static_cast<std::size_t>(rows + 1));
    x.front() = margins.left();
    x.back() = size.width() - margins.right();
    y.front() = margins.top();
    y.back() = size.height() - margins.bottom();
    auto origin = [&](const detail::TGridCell& cell) {
        const QTextBlock block = piece->cellAt(cell.Row, cell.Col).firstCursorPosition().block();
        return layout->blockBoundingRect(block).topLeft() - block.layout()->boundingRect().topLeft()
               - block.layout()->position();
    };
    auto agrees = [](std::optional<double>& slot, double value) {
        if (!slot) {
            slot = value;
            return true;
        }
        return std::abs(*slot - value) < 0.01;
    };
    std::vector<std::vector<int>> starting(static_cast<std::size_t>(rows));
    std::vector<bool> spanEnds(static_cast<std::size_t>(rows), false);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const detail::TGridCell& cell = cells[static_cast<std::size_t>(i)];
        starting[static_cast<std::size_t>(cell.Row)].push_back(i);
        if (cell.RowSpan > 1)
            spanEnds[static_cast<std::size_t>(cell.Row + cell.RowSpan - 1)] = true;
    }
    std::vector<bool> columnRead(static_cast<std::size_t>(cols), false);
    for (int r = 0; r < rows; ++r) {
        bool told = false;
        bool middleRow = !spanEnds[static_cast<std::size_t>(r)];
        bool single = false;
        double lowest = 0;
        for (int i : starting[static_cast<std::size_t>(r)]) {
            const detail::TGridCell& cell = cells[static_cast<std::size_t>(i)];
            const bool top = cell.VAlign != QTextCharFormat::AlignMiddle && cell.VAlign != QTextCharFormat::AlignBottom;
            const bool readColumn = !columnRead[static_cast<std::size_t>(cell.Col)];
            if (told && !readColumn)
                continue;
            const QPointF at = origin(cell);
            if (readColumn) {
                columnRead[static_cast<std::size_t>(cell.Col)] = true;
                if (!agrees(x[static_cast<std::size_t>(cell.Col)], at.x() - cell.Padding[kGridLeft] - grid.axisWidth(i, kGridLeft) / 2))
                    return std::nullopt;
            }
            if (told)
                continue;
            const double edge = at.y() - cell.Padding[kGridTop] - grid.axisWidth(i, kGridTop) / 2;
            if (top) {
                if (!agrees(y[static_cast<std::size_t>(r)], edge))
                    return std::nullopt;
                told = true;
            } else if (cell.RowSpan == 1) {
                middleRow = middleRow && cell.VAlign == QTextCharFormat::AlignMiddle;
                lowest = single ? std::min(lowest, edge) : edge;
                single = true;
            }
        }
        if (!told && r == 0)
            continue;  // the table's top
        if (told || starting[static_cast<std::size_t>(r)].empty())
            continue;
        if (middleRow && single) {
            // The tallest cell sits at the row's top, give or take the quarter
            // pixel of Qt's rounding of row heights to whole pixels.
            if (!agrees(y[static_cast<std::size_t>(r)], std::round(lowest)))
                return std::nullopt;
            continue;
        }
        // Else the row's top is found by asking which row a point lies in:
        // rows start on whole pixels, between the row above and its cells.
        const auto& above = y[static_cast<std::size_t>(r - 1)];
        if (!above)
            return std::nullopt;
        const detail::TGridCell& probe = cells[static_cast<std::size_t>(starting[static_cast<std::size_t>(r)].front())];
        const QPointF at = origin(probe);
        auto rowOf = [&](double yy) {
            const QTextTableCell cell = piece->cellAt(layout->hitTest(QPointF(at.x() + 0.5, yy), Qt::FuzzyHit));
            return cell.isValid() && cell.column() == probe.Col ? cell.row() : -1;
        };
        int lo = static_cast<int>(*above), hi = static_cast<int>(std::floor(at.y())) + 1;
        if (rowOf(hi + 0.5) != r)
            return std::nullopt;
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            const int row = rowOf(mid + 0.5);
            if (row < 0)
                return std::nullopt;
            (row >= r ? hi : lo) = mid;
        }
        y[static_cast<std::size_t>(r)] = hi;
    }
    std::vector<QRectF> rects;
    rects.reserve(cells.size());
    for (const detail::TGridCell& cell : cells) {
        const auto& left = x[static_cast<std::size_t>(cell.Col)];
        const auto& right = x[static_cast<std::size_t>(cell.Col + cell.ColSpan)];
        const auto& top = y[static_cast<std::size_t>(cell.Row)];
        const auto& bottom = y[static_cast<std::size_t>(cell.Row + cell.RowSpan)];
        if (!left || !right || !top || !bottom || *right <= *left || *bottom < *top)
            return std::nullopt;
        rects.emplace_back(QPointF(*left, *top), QPointF(*right, *bottom));
    }
    return rects;
}

// Tables of plain cells (one paragraph of one run of text on one or more
// lines, no spans, edges of one grid width or none) are not built into
// pieces: Qt lays out one piece of the heading rows and two rows of each
// kind, and every row of a kind takes the height and text places those rows
// took; the painter draws the cells' texts itself. A row's kind is what its
// layout depends on: the cells' formats and their lines' count and heights.
// Where the sample piece disagrees with what the rows' kinds foretell, the
// table goes through pieces after all.

// More kinds of rows than this are no plain table.
constexpr std::size_t kPlainKindsAtMost = 32;

struct TPlainParagraph {
    QString Text;
    QTextBlock Block;
    QTextCharFormat Format;
    int CharFormat = -1;
    int BlockFormat = -1;
};

struct TPlainText {
    // The cell's paragraphs, the first Count of them.
    std::vector<TPlainParagraph> Paragraphs;
    int Count = 0;
    int CellFormat = -1;
    // The cell's edge widths, in Qt's order.
    std::array<double, 4> Edges{};
};

// What plainCellText found of each format, read once a format: the cells'
// formats are copied out of the document on every read.
struct TPlainFormats {
    // A cell's format names its table: the cells of tables alike count as
    // one by their formats without the name, numbered in Alike.
    std::vector<QTextCharFormat>* Alike = nullptr;
    std::unordered_map<int, std::optional<QTextCharFormat>> Cells;
    std::unordered_map<int, std::array<double, 4>> Edges;
    std::unordered_map<int, int> Alikes;
    std::unordered_map<int, bool> Blocks;
    std::unordered_map<int, std::optional<QTextCharFormat>> Chars;
};

bool plainCellText(const QTextTableCell& cell, double lineWidth, TPlainText& out, TPlainFormats& known)
{
    const int cellIndex = cell.tableCellFormatIndex();
    auto [knownCell, newCell] = known.Cells.try_emplace(cellIndex);
    if (newCell) {
        const QTextCharFormat cellFormat = cell.format();
        // A slot a span covers holds the spanning cell.
        bool plain = cellFormat.tableCellRowSpan() == 1 && cellFormat.tableCellColumnSpan() == 1
                     && !cellFormat.hasProperty(QTextFormat::BackgroundBrush);
        std::array<double, 4> edges{};
        for (int e = 0; e < 4; ++e) {
            const double w =
                cellFormat.hasProperty(kGridWidthProperty[e]) ? cellFormat.doubleProperty(kGridWidthProperty[e]) : 3;
            plain = plain && (w == lineWidth || w == 0);
            edges[static_cast<std::size_t>(e)] = w;
        }
        if (plain) {
            knownCell->second = cellFormat;
            known.Edges[cellIndex] = edges;
            auto& alike = *known.Alike;
            QTextCharFormat bare = cellFormat;
            bare.clearProperty(QTextFormat::ObjectIndex);
            const auto properties = bare.properties();
            const auto same = std::find_if(alike.begin(), alike.end(),
                                           [&](const QTextCharFormat& f) { return f.properties() == properties; });
            known.Alikes[cellIndex] = static_cast<int>(same - alike.begin());
            if (same == alike.end())
                alike.push_back(bare);
        }
    }
    if (!knownCell->second)
        return false;
    out.CellFormat = known.Alikes.at(cellIndex);
    out.Edges = known.Edges.at(cellIndex);
    out.Count = 0;
    QTextFrame::iterator it = cell.begin();
    if (it.atEnd())
        return false;
    for (; !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (it.currentFrame() || !block.isValid() || block.textList())
            return false;
        const int blockIndex = block.blockFormatIndex();
        auto [knownBlock, newBlock] = known.Blocks.try_emplace(blockIndex);
        if (newBlock)
            knownBlock->second = !block.blockFormat().hasProperty(QTextFormat::BackgroundBrush);
        if (!knownBlock->second)
            return false;
        if (out.Paragraphs.size() <= static_cast<std::size_t>(out.Count))
            out.Paragraphs.emplace_back();
        TPlainParagraph& paragraph = out.Paragraphs[static_cast<std::size_t>(out.Count)];
        ++out.Count;
        paragraph.BlockFormat = blockIndex;
        paragraph.Block = block;
        QTextBlock::iterator f = block.begin();
        if (f.atEnd()) {
            // An empty paragraph's line takes the font of its format, which in
            // a table's piece is the cell's for the first paragraph only.
            if (out.Count > 1)
                return false;
            paragraph.Text.clear();
            paragraph.Format = *knownCell->second;
            paragraph.CharFormat = -2 - out.CellFormat;
            continue;
        }
        const QTextFragment fragment = f.fragment();
        ++f;
        if (!f.atEnd())
            return false;
        paragraph.CharFormat = fragment.charFormatIndex();
        auto [knownChar, newChar] = known.Chars.try_emplace(paragraph.CharFormat);
        if (newChar) {
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() && !format.isImageFormat() && format.objectType() == QTextFormat::NoObject
                && !format.hasProperty(QTextFormat::BackgroundBrush))
                knownChar->second = format;
        }
        if (!knownChar->second)
            return false;
        paragraph.Format = *knownChar->second;
        paragraph.Text = fragment.text();
        for (const QChar ch : paragraph.Text)
            if (ch.category() == QChar::Other_Control || ch.category() == QChar::Separator_Line
                || ch.category() == QChar::Separator_Paragraph || ch == QChar::ObjectReplacementCharacter
                || ch == QChar::Nbsp)
                return false;
    }
    return true;
}

struct TPlainLayoutKey {
    QString Text;
    int CharFormat = -1;
    int BlockFormat = -1;
    int Col = 0;
    bool operator==(const TPlainLayoutKey&) const = default;
};

size_t qHash(const TPlainLayoutKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.Text, key.CharFormat, key.BlockFormat, key.Col);
}

// Lays a plain cell's text out in lines of the given width, as Qt lays out
// a paragraph: each line under the one before by the paragraph's line
// height in Qt's 1/64 pixels. False when it takes more than one line and only
// one may be, or when its lines would be moved in their line height.
bool layPlainLines(QTextLayout& layout, const QTextOption& option, double width, const QTextBlockFormat& paragraph,
                   bool oneLine = true)
{
    const int type = paragraph.lineHeightType();
    const bool spaced = type == QTextBlockFormat::SingleHeight || type == QTextBlockFormat::ProportionalHeight;
    layout.setTextOption(option);
    layout.beginLayout();
    qint64 y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        if ((oneLine || !spaced) && layout.lineCount() > 1) {
            layout.endLayout();
            return false;
        }
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y / 64.0));
        const double raw = std::ceil(line.ascent() + line.descent() + line.leading());
        y += qRound64(paragraph.lineHeight(raw, 1.0) * 64);
    }
    layout.endLayout();
    return layout.lineCount() >= 1;
}

bool samePlainLines(const std::pair<QTextOption, double>& a, const std::pair<QTextOption, double>& b)
{
    return a.second == b.second && a.first.alignment() == b.first.alignment()
           && a.first.wrapMode() == b.first.wrapMode() && a.first.flags() == b.first.flags()
           && a.first.textDirection() == b.first.textDirection()
           && a.first.tabStopDistance() == b.first.tabStopDistance() && a.first.tabs() == b.first.tabs();
}

// The lines of a plain cell's text as its row's kind depends on them.
void addPlainLineKey(const QTextLayout& layout, std::vector<double>& key)
{
    key.push_back(layout.lineCount());
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        key.insert(key.end(), {line.height(), line.ascent(), line.descent(), line.leading()});
    }
}

// A row's top by its first cell's first block; in a row whose cells are all
// centred (or bottom-aligned) by the least of the cells that start in it, as a
// short centred cell's text stands below the row's top.
double pieceRowTop(QTextTable* piece, QAbstractTextDocumentLayout* layout, int row)
{
    auto blockTop = [&](const QTextTableCell& cell) {
        return layout->blockBoundingRect(cell.firstCursorPosition().block()).top();
    };
    const int cols = piece->columns();
    const double first = blockTop(piece->cellAt(row, 0));
    double least = std::numeric_limits<double>::max();
    for (int c = 0; c < cols;) {
        const QTextTableCell cell = piece->cellAt(row, c);
        if (cell.row() == row) {
            if (cell.format().toTableCellFormat().verticalAlignment() == QTextCharFormat::AlignTop)
                return first;
            least = std::min(least, blockTop(cell));
        }
        c = std::max(c + 1, cell.column() + cell.columnSpan());
    }
    return least != std::numeric_limits<double>::max() ? least : first;
}

bool plainColumnsFixed(const QTextTableFormat& format, int cols)
{
    const QList<QTextLength> widths = format.columnWidthConstraints();
    if (widths.size() != cols)
        return false;
    return std::all_of(widths.begin(), widths.end(), [](const QTextLength& w) {
        return w.type() == QTextLength::FixedLength || w.type() == QTextLength::PercentageLength;
    });
}

// Where a top-level paragraph or table starts, as a part of a view is bounded:
// a table at its first position, a paragraph at its own.
int topLevelStart(const QTextFrame::iterator& it)
{
    if (QTextFrame* frame = it.currentFrame())
        return frame->firstPosition();
    return it.currentBlock().position();
}

bool startsAPage(const QTextFrame::iterator& it)
{
    if (QTextFrame* frame = it.currentFrame()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        return table && (table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    }
    const QTextBlock block = it.currentBlock();
    return block.isValid() && (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

}  // namespace

namespace detail {

// A plain text laid out on a line of given width and options.
struct TSharedLayoutKey {
    const QTextDocument* Source = nullptr;
    QString Text;
    int CharFormat = -1;
    int BlockFormat = -1;
    double Width = 0;
    Qt::Alignment Alignment;
    QTextOption::WrapMode Wrap = QTextOption::WordWrap;
    QTextOption::Flags Flags;
    Qt::LayoutDirection Direction = Qt::LeftToRight;
    double TabStop = 0;
    bool operator==(const TSharedLayoutKey&) const = default;
};

size_t qHash(const TSharedLayoutKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.Source, key.Text, key.CharFormat, key.BlockFormat, key.Width, key.Alignment.toInt(),
                      int(key.Wrap), key.Flags.toInt(), int(key.Direction), key.TabStop);
}

}  // namespace detail

namespace detail {

// Each column's line width and text options by paragraph format.
using TPlainLines = std::map<std::pair<int, int>, std::pair<QTextOption, double>>;

}  // namespace detail

// What a plain table piece's grid lines are worked out from: each slot's
// edges, by look, and where the rows and columns lie. A few bytes a cell
// where its lines take tens.
struct TRVPagePainter::TPlainGrid {
    struct TTable {
        int Cols = 0;
        std::vector<double> X;
        std::vector<detail::TGridCell> Looks;
    };
    std::shared_ptr<const TTable> Table;
    // The look of each slot, row by row, and the rows' tops and end.
    std::vector<int> Looks;
    std::vector<double> Tops;
    double Reach = 0;

    void AddLines(double clip, std::vector<detail::TGridLines>& out) const
    {
        const int cols = Table->Cols;
        const int rows = static_cast<int>(Looks.size()) / cols;
        std::vector<detail::TGridCell> cells;
        cells.reserve(Looks.size());
        for (std::size_t i = 0; i < Looks.size(); ++i) {
            detail::TGridCell cell = Table->Looks[static_cast<std::size_t>(Looks[i])];
            cell.Row = static_cast<int>(i) / cols;
            cell.Col = static_cast<int>(i) % cols;
            cells.push_back(cell);
        }
        const detail::TPieceGrid grid(rows, cols, std::move(cells));
        for (int i = 0; i < static_cast<int>(Looks.size()); ++i) {
            const auto row = static_cast<std::size_t>(i / cols), col = static_cast<std::size_t>(i % cols);
            const QRectF rect(QPointF(Table->X[col], Tops[row]), QPointF(Table->X[col + 1], Tops[row + 1]));
            if (rect.top() - Reach < clip && rect.bottom() + Reach > 0)
                grid.addLines(i, rect, out);
        }
        for (detail::TGridLines& run : out)
            run.Pack();
    }
};

// A plain cell's text. One drawn by its font and one colour keeps the
// colour here, not as formats: a layout with formats keeps a table of them
// of its own, which a long table's thousands of texts would each hold.
class TRVPagePainter::TPlainLayout : public QTextLayout {
public:
    // How the texts of one format are laid out and drawn.
    struct TStyle {
        QTextCharFormat Format;
        QFont Font;
        bool Formats = false;
        std::optional<QPen> Pen;
        TStyle(const QTextCharFormat& format, const QFont& defaultFont)
            : Format(format), Font(format.font().resolve(defaultFont)), Formats(!drawnByFontAndPen(format))
        {
            if (!Formats && format.hasProperty(QTextFormat::ForegroundBrush))
                Pen = QPen(format.foreground(), 0);
        }
    };

    TPlainLayout(const QString& text, const TStyle& style) : QTextLayout(text, style.Font)
    {
        if (text.isEmpty())
            return;
        if (style.Formats)
            setFormats({QTextLayout::FormatRange{0, static_cast<int>(text.size()), style.Format}});
        else
            Pen = style.Pen;
    }
    // The pen its text is drawn with, where not the painter's.
    std::optional<QPen> Pen;

private:
    static bool drawnByFontAndPen(const QTextCharFormat& format)
    {
        const QMap<int, QVariant> properties = format.properties();
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            const int id = it.key();
            const bool font = (id >= QTextFormat::FirstFontProperty && id <= QTextFormat::LastFontProperty)
                              || id == QTextFormat::FontLetterSpacingType || id == QTextFormat::FontStretch
                              || id == QTextFormat::TextUnderlineStyle;
            const bool inert = id == QTextFormat::AnchorHref || id == QTextFormat::AnchorName
                               || id == QTextFormat::IsAnchor || id == QTextFormat::TextToolTip
                               || id >= QTextFormat::UserProperty;
            const bool solid = id == QTextFormat::ForegroundBrush && format.foreground().style() == Qt::SolidPattern;
            if (!font && !inert && !solid)
                return false;
        }
        return true;
    }
};

struct TRVPagePainter::TPiece {
    // A piece laid out by Qt, or the texts of plain cells with their lines'
    // origins.
    std::unique_ptr<QTextDocument> Doc;
    std::vector<std::pair<const TPlainLayout*, QPointF>> Texts;
    // The same in half the room, where every origin is a float's.
    struct TNearText {
        const TPlainLayout* Layout;
        float X, Y;
    };
    std::vector<TNearText> NearTexts;
    double Y = 0;
    double Clip = 0;
    double Height = 0;
    // The grid lines of a table piece laid out without Qt's borders.
    std::vector<detail::TGridLines> Lines;
    // A plain table piece's grid, its lines not worked out yet.
    std::unique_ptr<TPlainGrid> LinesToCome;
};

// Where the rows of a plain table lie: each row's kind, the kinds' heights,
// anchors and text origins, read from one piece Qt laid out.
struct TRVPagePainter::TPlainTable {
    struct TKind {
        double Height = 0;
        // Where the row's top is told from, as the pages are cut.
        double Anchor = 0;
        // The line origins of the cells' paragraphs, each from its cell's top
        // left corner.
        std::vector<QPointF> Origin;
    };
    std::vector<int> RowKind;
    std::vector<TKind> Kinds;
    // What each kind depends on.
    std::vector<std::vector<double>> Keys;
    // The layout of each cell's paragraphs, row by row; where a cell has
    // other than one paragraph, where each cell's first one is (and their end).
    std::vector<const TPlainLayout*> Cells;
    std::vector<int> Starts;
    std::size_t StartOf(std::size_t cell) const
    {
        return Starts.empty() ? cell : static_cast<std::size_t>(Starts[cell]);
    }
    std::vector<double> X;
    double Top = 0;
    double Tail = 0;
    // Until the kinds are read: the rows sampled for the kinds, the layouts
    // and the column and paragraph format each is for.
    std::vector<int> Samples;
    std::vector<std::unique_ptr<TPlainLayout>> Own;
    QHash<const TPlainLayout*, std::size_t> Index;
    std::vector<std::pair<int, int>> Column;
    std::vector<QTextBlockFormat> Paragraph;
    std::vector<int> CharFormat;
    const QTextDocument* Source = nullptr;
    // Each column's line width and text options by paragraph format, as the
    // sample piece told them. Texts are first laid out on one unbounded
    // line, or on the lines a table of the same format was told; where one
    // wraps on its column's width or the lines were other, the kinds are read
    // again from the texts' lines on the columns' widths as told.
    detail::TPlainLines Lines;
    bool Wrapped = false;
    bool Rewrap = false;
    // Every text is laid out on Lines.
    bool LaidOnLines = false;
};

struct TRVPagePainter::TSharedLayouts {
    QHash<detail::TSharedLayoutKey, const TPlainLayout*> Layouts;
    std::vector<QTextCharFormat> CellFormats;
    // The lines the tables read so far were told, by table format: the
    // guess for the next table of that format.
    struct TTold {
        const QTextDocument* Source;
        QTextTableFormat Format;
        detail::TPlainLines Lines;
        // The places of the rows of each kind, by what the kind depends on.
        std::map<std::vector<double>, TPlainTable::TKind> Kinds;
        std::vector<double> X;
        double Top = 0;
        double Tail = 0;
    };
    std::vector<TTold> Told;
    TTold* TableOf(const QTextDocument* source, const QTextTableFormat& format)
    {
        for (TTold& told : Told)
            if (told.Source == source && told.Format == format)
                return &told;
        return nullptr;
    }
};

TRVPagePainter::TRVPagePainter(const std::vector<const QTextDocument*>& sources, QSizeF body, bool ownGridLines,
                               bool plainTables, bool tracePlaces, int pageLimit, bool linesWhenDrawn)
    : Body(body), OwnGridLines(ownGridLines), PlainTables(plainTables), LinesWhenDrawn(linesWhenDrawn),
      SharedLayouts(std::make_unique<TSharedLayouts>()), TracePlaces(tracePlaces), PageLimit(pageLimit)
{
    Pages.emplace_back();
    for (const QTextDocument* source : sources)
        if (source)
            AddSource(*source, 0, std::numeric_limits<int>::max());
    while (Pages.size() > 1 && Pages.back().empty())
        Pages.pop_back();
}

TRVPagePainter::TRVPagePainter(const QTextDocument& source, QSizeF body, const TViewPart& part)
    : TRVPagePainter({}, body, true, true, true, part.PageLimit, true)
{
    if (part.Like)
        SharedLayouts->Told = part.Like->SharedLayouts->Told;
    AddSource(source, part.From, part.To);
    while (Pages.size() > 1 && Pages.back().empty())
        Pages.pop_back();
}

std::vector<int> TRVPagePainter::PartStarts(const QTextDocument& source)
{
    std::vector<int> starts{0};
    bool first = true;
    for (QTextFrame::iterator it = source.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (!first && startsAPage(it))
            starts.push_back(topLevelStart(it));
        first = false;
    }
    return starts;
}

void TRVPagePainter::AddSource(const QTextDocument& source, int from, int to)
{
    for (QTextFrame::iterator it = source.rootFrame()->begin(); !it.atEnd() && !OverLimit(); ++it) {
        const int start = topLevelStart(it);
        if (start < from)
            continue;
        if (start >= to)
            break;
        if (QTextFrame* frame = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(frame))
                AddTable(source, table);
        } else if (const QTextBlock block = it.currentBlock(); block.isValid()) {
            AddBlockPiece(source, block.position(), block.position() + block.length() - 1, startsAPage(it));
        }
    }
}

TRVPagePainter::~TRVPagePainter() = default;

bool TRVPagePainter::OverLimit()
{
    if (PageLimit > 0 && PageCount() > PageLimit)
        Stopped = true;
    return Stopped;
}

std::unique_ptr<QTextDocument> TRVPagePainter::NewPiece(const QTextDocument& source) const
{
    auto doc = std::make_unique<TPieceDocument>(source);
    doc->setDefaultFont(source.defaultFont());
    doc->setDefaultTextOption(source.defaultTextOption());
    doc->setDocumentMargin(0);
    doc->setTextWidth(Body.width());
    return doc;
}

void TRVPagePainter::Place(std::unique_ptr<TPiece> piece, double clip, bool breakBefore)
{
    if ((breakBefore || Y + clip > Body.height()) && Y > 0) {
        Pages.emplace_back();
        Y = 0;
    }
    piece->Y = Y;
    piece->Clip = clip;
    Y += std::min(piece->Height, clip);
    Pages.back().push_back(std::move(piece));
}

void TRVPagePainter::AddBlockPiece(const QTextDocument& source, int position, int end, bool breakBefore)
{
    auto doc = NewPiece(source);
    QTextCursor selection(const_cast<QTextDocument*>(&source));
    selection.setPosition(position);
    QTextCursor target(doc.get());
    const QTextBlock block = selection.block();
    QTextBlockFormat format = block.blockFormat();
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
    auto piece = std::make_unique<TPiece>();
    piece->Height = layoutHeight(*doc);
    piece->Doc = std::move(doc);
    const double height = piece->Height;
    const QTextDocument* laid = piece->Doc.get();
    Place(std::move(piece), height, breakBefore);
    if (TracePlaces)
        PlaceTrace.push_back({position, end, PageCount() - 1, 0,
                              QRectF(0, Pages.back().back()->Y, Body.width(), height), laid});
}

void TRVPagePainter::AddTable(const QTextDocument& source, QTextTable* table)
{
    const int rows = table->rows();
    const int cols = table->columns();
    QTextTableFormat format = table->format();
    const int heading = std::clamp(format.headerRowCount(), 0, rows);
    const bool breakBefore = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    format.setHeaderRowCount(0);
    format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    // The first pages of a view read the first rows of a plain table only:
    // its rows below may be empty yet.
    const int readRows = PageLimit > 0 ? std::min(rows, heading + PageLimit * kLimitRowsPerPage) : rows;
    const std::optional<double> lineWidth = OwnGridLines ? gridLineWidth(*table, readRows) : std::nullopt;
    // A table of heading rows only is drawn once, as it is.
    int r = rows == heading ? 0 : heading;
    const int headingRows = rows == heading ? 0 : heading;
    if (breakBefore && Y > 0) {
        Pages.emplace_back();
        Y = 0;
    }
    // A traced cell ends where the cell after it in the document starts, the
    // table's last where the table ends: asking each cell for its last
    // position would search the table each time.
    const std::size_t tracedFirst = PlaceTrace.size();
    if (TracePlaces && PageLimit == 0)
        PlaceTrace.reserve(tracedFirst + static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    const auto traceEnds = qScopeGuard([&] {
        for (std::size_t i = tracedFirst; i < PlaceTrace.size(); ++i) {
            TPlace& place = PlaceTrace[i];
            if (i + 1 < PlaceTrace.size() && PlaceTrace[i + 1].Position > place.Position)
                place.End = PlaceTrace[i + 1].Position - 1;
            else
                place.End = table->cellAt(place.Position).lastPosition();
        }
    });

    // A piece's cells: its heading rows, then its rows; a cell whose rows run
    // on from the page before starts again in the first row.
    struct TPieceCells {
        int Rows = 0;
        std::vector<detail::TGridCell> Cells;
        // A plain piece's slots by their looks in the grid table, in place
        // of its cells.
        std::vector<int> Looks;
        std::vector<QTextTableCell> From;
        std::vector<QTextCharFormat> FromFormats;
        std::optional<detail::TPieceGrid> Grid;
        QMarginsF Margins;
    };
    // Known once the table is found plain: no cell spans rows or columns, so
    // the grid slots are the cells (asking a cell for its place searches).
    bool noSpans = false;
    // The cells' grid edges, a look for each cell format.
    std::unordered_map<int, int> gridFormats;
    const auto gridTable = std::make_shared<TPlainGrid::TTable>();
    gridTable->Cols = cols;
    // built: the piece is to be laid out by Qt, not only to draw its grid;
    // slotsOnly: a plain piece, whose grid waits for its lines.
    auto collect = [&](const std::vector<int>& sourceRows, bool built, bool slotsOnly = false) {
        TPieceCells piece;
        piece.Rows = headingRows + static_cast<int>(sourceRows.size());
        auto addRow = [&](int fromRow, int to) {
            for (int c = 0; c < cols; ++c) {
                const QTextTableCell cell = table->cellAt(fromRow, c);
                detail::TGridCell grid;
                grid.Row = to;
                grid.Col = c;
                if (!noSpans) {
                    if (cell.column() != c || (cell.row() != fromRow && to != headingRows))
                        continue;
                    grid.RowSpan = std::max(1, std::min(cell.rowSpan() - (fromRow - cell.row()), piece.Rows - to));
                    grid.ColSpan = cell.columnSpan();
                }
                if (built) {
                    piece.From.push_back(cell);
                    piece.FromFormats.push_back(cell.format());
                }
                if (lineWidth) {
                    const auto [known, added] = gridFormats.try_emplace(cell.tableCellFormatIndex(),
                                                                        static_cast<int>(gridTable->Looks.size()));
                    if (added) {
                        detail::TGridCell& edges = gridTable->Looks.emplace_back();
                        const QTextTableCellFormat f = cell.format().toTableCellFormat();
                        edges.VAlign = f.verticalAlignment();
                        for (int e = 0; e < 4; ++e) {
                            const auto k = static_cast<std::size_t>(e);
                            edges.Width[k] =
                                f.hasProperty(kGridWidthProperty[e]) ? f.doubleProperty(kGridWidthProperty[e]) : 3;
                            edges.Style[k] =
                                static_cast<QTextFrameFormat::BorderStyle>(f.intProperty(kGridStyleProperty[e]));
                            const QBrush brush = f.brushProperty(kGridBrushProperty[e]);
                            edges.Color[k] = brush.style() == Qt::NoBrush ? QColor(Qt::black) : brush.color();
                            edges.Padding[k] = f.hasProperty(kGridPaddingProperty[e])
                                                   ? f.doubleProperty(kGridPaddingProperty[e])
                                                   : format.cellPadding();
                        }
                    }
                    if (slotsOnly) {
                        piece.Looks.push_back(known->second);
                        continue;
                    }
                    const detail::TGridCell& edges = gridTable->Looks[static_cast<std::size_t>(known->second)];
                    grid.VAlign = edges.VAlign;
                    grid.Width = edges.Width;
                    grid.Style = edges.Style;
                    grid.Color = edges.Color;
                    grid.Padding = edges.Padding;
                }
                piece.Cells.push_back(grid);
            }
        };
        for (int h = 0; h < headingRows; ++h)
            addRow(h, h);
        for (std::size_t i = 0; i < sourceRows.size(); ++i)
            addRow(sourceRows[i], headingRows + static_cast<int>(i));
        if (!lineWidth || slotsOnly)
            return piece;
        piece.Grid.emplace(piece.Rows, cols, piece.Cells);
        // Qt keeps half of the widest outer edge, rounded, and the table's
        // own border around the collapsed cells.
        std::array<double, 4> outer{};
        for (int i = 0; i < static_cast<int>(piece.Cells.size()); ++i) {
            const detail::TGridCell& cell = piece.Cells[static_cast<std::size_t>(i)];
            if (cell.Row == 0)
                outer[kGridTop] = std::max(outer[kGridTop], piece.Grid->axisWidth(i, kGridTop));
            if (cell.Row + cell.RowSpan == piece.Rows)
                outer[kGridBottom] = std::max(outer[kGridBottom], piece.Grid->axisWidth(i, kGridBottom));
            if (cell.Col == 0)
                outer[kGridLeft] = std::max(outer[kGridLeft], piece.Grid->axisWidth(i, kGridLeft));
            if (cell.Col + cell.ColSpan == cols)
                outer[kGridRight] = std::max(outer[kGridRight], piece.Grid->axisWidth(i, kGridRight));
        }
        auto side = [&](int edge, double margin) { return margin + std::floor(outer[static_cast<std::size_t>(edge)] / 2 + 0.5) + format.border(); };
        piece.Margins = QMarginsF(side(kGridLeft, format.leftMargin()), side(kGridTop, format.topMargin()),
                                  side(kGridRight, format.rightMargin()), side(kGridBottom, format.bottomMargin()));
        return piece;
    };

    auto build = [&](const TPieceCells& cells, bool ownGrid) {
        auto doc = NewPiece(source);
        QTextCursor cursor(doc.get());
        QTextTableFormat pieceFormat = format;
        if (ownGrid) {
            // Qt paints no table background under collapsed borders.
            pieceFormat.setBorderCollapse(false);
            pieceFormat.setBorder(0);
            pieceFormat.setCellSpacing(0);
            pieceFormat.clearBackground();
            pieceFormat.setLeftMargin(cells.Margins.left());
            pieceFormat.setTopMargin(cells.Margins.top());
            pieceFormat.setRightMargin(cells.Margins.right());
            pieceFormat.setBottomMargin(cells.Margins.bottom());
        }
        QTextTable* piece = cursor.insertTable(cells.Rows, cols, pieceFormat);
        // Spans first: a copied cell brings its spans in its format, after
        // which merging the cells does nothing and the covered cells stay.
        for (const detail::TGridCell& cell : cells.Cells)
            if (cell.RowSpan > 1 || cell.ColSpan > 1)
                piece->mergeCells(cell.Row, cell.Col, cell.RowSpan, cell.ColSpan);
        for (std::size_t i = 0; i < cells.Cells.size(); ++i) {
            const QTextCharFormat cellFormat =
                ownGrid ? cells.Grid->plainFormat(static_cast<int>(i), cells.FromFormats[i].toTableCellFormat())
                        : cells.FromFormats[i];
            copyCell(source, cells.From[i], cellFormat, piece, cells.Cells[i].Row, cells.Cells[i].Col);
        }
        return std::pair{std::move(doc), piece};
    };

    std::optional<TPlainTable> plain;
    bool known = false;
    if (PlainTables && lineWidth && headingRows == heading) {
        if (const TSharedLayouts::TTold* told = SharedLayouts->TableOf(&source, table->format())) {
            TPlainTable guess;
            guess.Lines = told->Lines;
            plain = PlainTableOf(source, *table, *lineWidth, heading, &guess, readRows);
            // Rows of the kinds a table of the same format was read with
            // stand as they stood there: a row's places depend on nothing
            // but its cells' formats and lines and the table's format.
            if (plain && std::all_of(plain->Keys.begin(), plain->Keys.end(),
                                     [&](const auto& key) { return told->Kinds.count(key) > 0; })) {
                for (std::size_t k = 0; k < plain->Keys.size(); ++k)
                    plain->Kinds[k] = told->Kinds.at(plain->Keys[k]);
                plain->X = told->X;
                plain->Top = told->Top;
                plain->Tail = told->Tail;
                known = KeepPlainLayouts(*plain);
                if (known)
                    ++PlainTableRuns;
                else
                    plain.reset();
            }
        }
        if (!plain)
            plain = PlainTableOf(source, *table, *lineWidth, heading, nullptr, readRows);
    }
    noSpans = plain.has_value();
    // A second reading for wrapped texts, and a third when a table of the
    // same format was told other lines.
    for (int reading = 1; plain && !known; ++reading) {
        // One piece of the heading rows and two rows of each kind, as Qt lays
        // it out, tells where every row's cells lie.
        std::vector<int> sampleRows;
        for (int row : plain->Samples)
            sampleRows.insert(sampleRows.end(), {row, row});
        const TPieceCells cells = collect(sampleRows, true);
        auto [doc, piece] = build(cells, true);
        const double height = layoutHeight(*doc);
        const auto rects = gridCellRects(*cells.Grid, piece, doc->documentLayout(), cells.Margins);
        if (rects && ReadPlainKinds(*plain, *rects, height, piece)) {
            ++PlainTableRuns;
            TSharedLayouts::TTold* told = SharedLayouts->TableOf(&source, table->format());
            if (!told) {
                SharedLayouts->Told.push_back({&source, table->format(), plain->Lines, {}, plain->X, plain->Top,
                                               plain->Tail});
                told = &SharedLayouts->Told.back();
            }
            // Kinds read on the same lines are kept for the next tables.
            const bool agree = std::all_of(plain->Lines.begin(), plain->Lines.end(), [&](const auto& line) {
                const auto same = told->Lines.find(line.first);
                return same == told->Lines.end() || samePlainLines(same->second, line.second);
            });
            if (agree) {
                told->Lines.insert(plain->Lines.begin(), plain->Lines.end());
                for (std::size_t k = 0; k < plain->Keys.size(); ++k)
                    told->Kinds.emplace(plain->Keys[k], plain->Kinds[k]);
            }
            break;
        }
        if (rects && plain->Rewrap && reading < 3)
            plain = PlainTableOf(source, *table, *lineWidth, heading, &*plain, readRows);
        else
            plain.reset();
    }

    // Rows built beyond those that fit are laid out for nothing.
    auto guessForRoom = [&] {
        if (RowHeightHint <= 0)
            return kRowsPerPiece;
        const double room = Y > 0 ? Body.height() - Y : Body.height();
        return std::clamp(static_cast<int>(room / RowHeightHint) + kSpareRows, kSpareRows, kRowsPerPiece);
    };
    int guess = guessForRoom();
    if (plain)
        gridTable->X = plain->X;
    std::vector<int> sourceRows;
    std::vector<std::pair<const TPlainLayout*, QPointF>> texts;
    const bool readAll = !plain || readRows >= rows;
    do {
        const int last = std::min(readAll ? rows : readRows, r + guess);
        const int built = last - r;
        const int pieceRows = headingRows + built;
        sourceRows.resize(static_cast<std::size_t>(built));
        for (int i = 0; i < built; ++i)
            sourceRows[static_cast<std::size_t>(i)] = r + i;
        TPieceCells cells = collect(sourceRows, !plain, plain.has_value());
        // A plain piece's slots are its cells, row by row.
        const std::size_t slotCount = plain ? cells.Looks.size() : cells.Cells.size();
        auto slotRow = [&](std::size_t i) { return plain ? static_cast<int>(i) / cols : cells.Cells[i].Row; };
        auto slotCol = [&](std::size_t i) { return plain ? static_cast<int>(i) % cols : cells.Cells[i].Col; };

        std::unique_ptr<QTextDocument> doc;
        QTextTable* piece = nullptr;
        double height = 0;
        // The tops of a plain piece's rows, and its end.
        std::vector<double> tops;
        auto sourceRow = [&](int pieceRow) { return pieceRow < headingRows ? pieceRow : r + pieceRow - headingRows; };
        auto kindOf = [&](int pieceRow) -> const TPlainTable::TKind& {
            const int kind = plain->RowKind[static_cast<std::size_t>(sourceRow(pieceRow))];
            return plain->Kinds[static_cast<std::size_t>(kind)];
        };
        if (plain) {
            tops.resize(static_cast<std::size_t>(pieceRows + 1));
            tops[0] = plain->Top;
            for (int k = 0; k < pieceRows; ++k)
                tops[static_cast<std::size_t>(k + 1)] = tops[static_cast<std::size_t>(k)] + kindOf(k).Height;
            height = tops.back() + plain->Tail;
        } else {
            std::tie(doc, piece) = build(cells, cells.Grid.has_value());
            height = layoutHeight(*doc);
        }
        auto rowTop = [&](int row) {
            return plain ? tops[static_cast<std::size_t>(row)] + kindOf(row).Anchor
                         : pieceRowTop(piece, doc->documentLayout(), row);
        };

        // The rows that fit in what is left of the page, by the tops of the
        // rows after them.
        const double padding = format.cellPadding() + format.border();
        const double room = (Y > 0 ? Body.height() - Y : Body.height());
        int fit = 0;
        double clip = height;
        for (int i = 1; i <= built; ++i) {
            const double bottom = i < built ? rowTop(headingRows + i) - padding : height;
            if (bottom > room)
                break;
            fit = i;
            clip = bottom;
        }
        if (fit == built && last < rows && (readAll || last < readRows)) {
            // The page holds more than was built: build more.
            guess *= 2;
            continue;
        }
        if (fit == 0 && Y > 0) {
            Pages.emplace_back();
            Y = 0;
            guess = std::max(guess, guessForRoom());
            continue;
        }
        if (fit == 0) {
            // A row taller than a page is cut at the page's end.
            fit = 1;
            clip = std::min(height, Body.height());
        }
        auto placed = std::make_unique<TPiece>();
        std::optional<std::vector<QRectF>> rects;
        if (plain) {
            // The cells' places only for the trace: the lines wait in the piece.
            rects.emplace();
            auto corner = [&](int col, int row) {
                return QPointF(plain->X[static_cast<std::size_t>(col)], tops[static_cast<std::size_t>(row)]);
            };
            if (TracePlaces) {
                rects->reserve(slotCount);
                for (std::size_t i = 0; i < slotCount; ++i)
                    rects->emplace_back(corner(slotCol(i), slotRow(i)), corner(slotCol(i) + 1, slotRow(i) + 1));
            }
            texts.clear();
            for (int k = 0; k < headingRows + fit; ++k) {
                const TPlainTable::TKind& kind = kindOf(k);
                const auto at = static_cast<std::size_t>(sourceRow(k) * cols);
                const std::size_t first = plain->StartOf(at);
                for (int c = 0; c < cols; ++c) {
                    const std::size_t cell = at + static_cast<std::size_t>(c);
                    for (std::size_t p = plain->StartOf(cell); p < plain->StartOf(cell + 1); ++p)
                        texts.emplace_back(plain->Cells[p], corner(c, k) + kind.Origin[p - first]);
                }
            }
            auto near = [](double v) { return static_cast<double>(static_cast<float>(v)) == v; };
            if (std::all_of(texts.begin(), texts.end(),
                            [&](const auto& text) { return near(text.second.x()) && near(text.second.y()); })) {
                placed->NearTexts.reserve(texts.size());
                for (const auto& [layout, at] : texts)
                    placed->NearTexts.push_back({layout, static_cast<float>(at.x()), static_cast<float>(at.y())});
            } else {
                placed->Texts.assign(texts.begin(), texts.end());
            }
        } else if (cells.Grid) {
            rects = gridCellRects(*cells.Grid, piece, doc->documentLayout(), cells.Margins);
            if (!rects) {
                // Cells whose places cannot be read back keep Qt's borders.
                std::tie(doc, piece) = build(cells, false);
                layoutHeight(*doc);
            }
        }
        if (plain) {
            placed->LinesToCome = std::make_unique<TPlainGrid>(
                TPlainGrid{gridTable, std::move(cells.Looks), tops, lineWidth.value_or(0)});
        } else if (rects) {
            const double reach = lineWidth.value_or(0);
            for (std::size_t i = 0; i < rects->size(); ++i) {
                const QRectF& rect = (*rects)[i];
                if (rect.top() - reach < clip && rect.bottom() + reach > 0)
                    cells.Grid->addLines(static_cast<int>(i), rect, placed->Lines);
            }
            for (detail::TGridLines& run : placed->Lines)
                run.Pack();
        }
        std::size_t tracedFrom = PlaceTrace.size();
        if (TracePlaces) {
            // Heading rows are traced where the table starts, the rows
            // where they first stand.
            const int firstRow = r == heading ? 0 : headingRows;
            std::vector<QRectF> own;
            if (!rects) {
                // A piece Qt laid out with its own borders: each cell from
                // its first paragraph across and its rows down.
                auto* layout = doc->documentLayout();
                own.reserve(cells.Cells.size());
                for (const detail::TGridCell& cell : cells.Cells) {
                    const QTextTableCell at = piece->cellAt(cell.Row, cell.Col);
                    const QRectF text = layout->blockBoundingRect(at.firstCursorPosition().block());
                    const int below = at.row() + at.rowSpan();
                    const double top = pieceRowTop(piece, layout, at.row());
                    const double bottom = below < cells.Rows ? pieceRowTop(piece, layout, below) : height;
                    own.emplace_back(text.left(), top, text.width(), bottom - top);
                }
            }
            const std::vector<QRectF>& cellRects = rects ? *rects : own;
            tracedFrom = PlaceTrace.size();
            for (std::size_t i = 0; i < slotCount && i < cellRects.size(); ++i) {
                const int pieceRow = slotRow(i), col = slotCol(i);
                if (pieceRow < firstRow || pieceRow >= headingRows + fit)
                    continue;
                const int row = sourceRow(pieceRow);
                const QTextTableCell from = table->cellAt(row, col);
                // A merged cell goes where it starts: the cell above is it
                // where it spans from there.
                if (!plain && pieceRow >= headingRows && row > 0 && table->cellAt(row - 1, col) == from)
                    continue;
                TPlace place{from.firstPosition(), 0, 0, 0,
                             cellRects[i].intersected(QRectF(0, 0, Body.width(), clip))};
                if (plain) {
                    // The cell's first paragraph, drawn as the texts above are.
                    const std::size_t rowAt = static_cast<std::size_t>(sourceRow(pieceRow) * cols);
                    const std::size_t cell = rowAt + static_cast<std::size_t>(col);
                    const std::size_t first = plain->StartOf(cell);
                    if (first < plain->StartOf(cell + 1)) {
                        const QPointF origin =
                            QPointF(plain->X[static_cast<std::size_t>(col)], tops[static_cast<std::size_t>(pieceRow)])
                            + kindOf(pieceRow).Origin[first - plain->StartOf(rowAt)] - place.Rect.topLeft();
                        place.Text = plain->Cells[first];
                        place.TextX = static_cast<float>(origin.x());
                        place.TextY = static_cast<float>(origin.y());
                    }
                } else {
                    // The piece is drawn from the page's left at its top.
                    place.Piece = doc.get();
                    place.PieceAt = piece->cellAt(pieceRow, col).firstPosition();
                    place.TextX = static_cast<float>(-place.Rect.left());
                    place.TextY = static_cast<float>(-place.Rect.top());
                }
                PlaceTrace.push_back(place);
            }
        }
        placed->Doc = std::move(doc);
        placed->Height = height;
        Place(std::move(placed), clip, false);
        if (!LinesWhenDrawn)
            LinesOf(*Pages.back().back());
        for (std::size_t i = tracedFrom; i < PlaceTrace.size(); ++i) {
            PlaceTrace[i].Page = PageCount() - 1;
            PlaceTrace[i].Rect.translate(0, Pages.back().back()->Y);
        }
        r += fit;
        RowHeightHint = clip / (headingRows + fit);
        if (r < rows && !readAll && r >= readRows) {
            // The first pages end with the rows read.
            Stopped = true;
            return;
        }
        if (r < rows) {
            Pages.emplace_back();
            Y = 0;
            if (OverLimit())
                return;
        }
        guess = guessForRoom();
    } while (r < rows);
}

std::optional<TRVPagePainter::TPlainTable> TRVPagePainter::PlainTableOf(const QTextDocument& source,
                                                                         const QTextTable& table, double lineWidth,
                                                                         int heading, TPlainTable* wrapped,
                                                                         int readRows)
{
    const int rows = readRows >= 0 ? std::min(table.rows(), readRows) : table.rows();
    const int cols = table.columns();
    if (rows <= heading || !plainColumnsFixed(table.format(), cols))
        return std::nullopt;
    TPlainTable model;
    model.Source = &source;
    if (wrapped) {
        model.Lines = wrapped->Lines;
        model.Wrapped = true;
    }
    model.RowKind.resize(static_cast<std::size_t>(rows));
    model.Cells.reserve(static_cast<std::size_t>(rows * cols));
    model.Starts.reserve(static_cast<std::size_t>(rows * cols + 1));
    // Each distinct text of a column is laid out once, on an unbounded line
    // for its height; on its column's width once the sample piece tells it.
    QHash<TPlainLayoutKey, TPlainLayout*> laid;
    std::unordered_map<int, TPlainLayout::TStyle> styles;
    TPlainFormats formats;
    formats.Alike = &SharedLayouts->CellFormats;
    QTextOption unbounded;
    unbounded.setWrapMode(QTextOption::NoWrap);
    std::map<std::vector<double>, int> kinds;
    std::vector<double> key;
    TPlainText text;
    // Where edges of the grid width and none meet, the width between two
    // cells is the wider edge's. A row's places may depend on its own cells
    // only: every cell of a column has one width above and below, and the
    // table's sides one width all down.
    std::vector<std::optional<double>> across(static_cast<std::size_t>(cols));
    std::optional<double> leftSide, rightSide;
    auto agrees = [](std::optional<double>& slot, double value) {
        if (!slot)
            slot = value;
        return *slot == value;
    };
    for (int r = 0; r < rows; ++r) {
        key.clear();
        for (int c = 0; c < cols; ++c) {
            if (!plainCellText(table.cellAt(r, c), lineWidth, text, formats))
                return std::nullopt;
            auto& column = across[static_cast<std::size_t>(c)];
            if (!agrees(column, text.Edges[kGridTop]) || !agrees(column, text.Edges[kGridBottom])
                || (c == 0 && !agrees(leftSide, text.Edges[kGridLeft]))
                || (c == cols - 1 && !agrees(rightSide, text.Edges[kGridRight])))
                return std::nullopt;
            key.insert(key.end(), {double(text.CellFormat), double(text.Count)});
            model.Starts.push_back(static_cast<int>(model.Cells.size()));
            for (int p = 0; p < text.Count; ++p) {
                const TPlainParagraph& part = text.Paragraphs[static_cast<std::size_t>(p)];
                TPlainLayout*& layout = laid[TPlainLayoutKey{part.Text, part.CharFormat, part.BlockFormat, c}];
                if (!layout) {
                    // The texts come in the order of the first reading, which
                    // laid them out on their columns' widths already.
                    const std::size_t n = model.Own.size();
                    const bool again = wrapped && wrapped->LaidOnLines && n < wrapped->Own.size() && wrapped->Own[n]
                                       && wrapped->Column[n] == std::pair{c, part.BlockFormat}
                                       && wrapped->CharFormat[n] == part.CharFormat
                                       && wrapped->Own[n]->text() == part.Text;
                    if (again) {
                        model.Own.push_back(std::move(wrapped->Own[n]));
                    } else {
                        // One font and pen of a format for all its texts.
                        auto style = styles.find(part.CharFormat);
                        if (style == styles.end())
                            style = styles.try_emplace(part.CharFormat, part.Format, source.defaultFont()).first;
                        model.Own.push_back(std::make_unique<TPlainLayout>(part.Text, style->second));
                        // The glyphs are not kept: a text is shaped again
                        // where it is drawn.
                        model.Own.back()->setCacheEnabled(false);
                    }
                    layout = model.Own.back().get();
                    const QTextBlockFormat paragraph = part.Block.blockFormat();
                    if (!again && wrapped) {
                        const auto found = model.Lines.find({c, part.BlockFormat});
                        if (found == model.Lines.end()
                            || !layPlainLines(*layout, found->second.first, found->second.second, paragraph, false))
                            return std::nullopt;
                    } else if (!again && !layPlainLines(*layout, unbounded, 1e6, paragraph)) {
                        return std::nullopt;
                    }
                    model.Index.insert(layout, model.Own.size() - 1);
                    model.Column.emplace_back(c, part.BlockFormat);
                    model.Paragraph.push_back(paragraph);
                    model.CharFormat.push_back(part.CharFormat);
                }
                key.insert(key.end(), {double(part.BlockFormat), double(part.CharFormat)});
                addPlainLineKey(*layout, key);
                model.Cells.push_back(layout);
            }
        }
        // Heading rows are kinds of their own: they stand at every piece's top.
        if (r < heading) {
            model.RowKind[static_cast<std::size_t>(r)] = r;
            model.Keys.push_back(key);
            continue;
        }
        const auto [at, added] = kinds.emplace(key, heading + static_cast<int>(kinds.size()));
        if (added) {
            model.Keys.push_back(key);
            model.Samples.push_back(r);
            if (model.Samples.size() > kPlainKindsAtMost)
                return std::nullopt;
        }
        model.RowKind[static_cast<std::size_t>(r)] = at->second;
    }
    model.Kinds.resize(static_cast<std::size_t>(heading) + model.Samples.size());
    // Cells of one paragraph each need no starts.
    if (model.Cells.size() == static_cast<std::size_t>(rows * cols))
        model.Starts = {};
    else
        model.Starts.push_back(static_cast<int>(model.Cells.size()));
    return model;
}

bool TRVPagePainter::ReadPlainKinds(TPlainTable& model, const std::vector<QRectF>& rects, double height,
                                    QTextTable* piece)
{
    const int rows = piece->rows(), cols = piece->columns();
    const int heading = static_cast<int>(model.Kinds.size() - model.Samples.size());
    if (static_cast<int>(rects.size()) != rows * cols || rows != heading + 2 * static_cast<int>(model.Samples.size()))
        return false;
    QAbstractTextDocumentLayout* layout = piece->document()->documentLayout();
    auto rectAt = [&](int row, int col) { return rects[static_cast<std::size_t>(row * cols + col)]; };
    model.X.resize(static_cast<std::size_t>(cols + 1));
    for (int c = 0; c < cols; ++c)
        model.X[static_cast<std::size_t>(c)] = rectAt(0, c).left();
    model.X.back() = rectAt(0, cols - 1).right();
    model.Top = rectAt(0, 0).top();
    // Each column's line width and text options, by paragraph format.
    auto& lines = model.Lines;
    const auto before = model.Wrapped ? model.Lines : decltype(model.Lines){};
    double top = model.Top;
    for (int k = 0; k < rows; ++k) {
        const bool second = k >= heading && (k - heading) % 2 == 1;
        const int kindIndex = k < heading ? k : heading + (k - heading) / 2;
        TPlainTable::TKind& kind = model.Kinds[static_cast<std::size_t>(kindIndex)];
        const int from = k < heading ? k : model.Samples[static_cast<std::size_t>(kindIndex - heading)];
        const double rowHeight = rectAt(k, 0).height();
        const double anchor = pieceRowTop(piece, layout, k) - top;
        // A kind's second row, the piece's last for the last kind, stands
        // where its first one told.
        if (second && (rowHeight != kind.Height || anchor != kind.Anchor))
            return false;
        kind.Height = rowHeight;
        kind.Anchor = anchor;
        const std::size_t first = model.StartOf(static_cast<std::size_t>(from * cols));
        kind.Origin.resize(model.StartOf(static_cast<std::size_t>((from + 1) * cols)) - first);
        for (int c = 0; c < cols; ++c) {
            const QRectF rect = rectAt(k, c);
            if (rect.top() != top || rect.height() != kind.Height || rect.left() != model.X[static_cast<std::size_t>(c)]
                || rect.right() != model.X[static_cast<std::size_t>(c + 1)])
                return false;
            const QTextTableCell cell = piece->cellAt(k, c);
            const std::size_t sourceCell = static_cast<std::size_t>(from * cols + c);
            std::size_t p = model.StartOf(sourceCell);
            const std::size_t end = model.StartOf(sourceCell + 1);
            for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it, ++p) {
                const QTextBlock block = it.currentBlock();
                const QTextLayout* qt = block.layout();
                if (p >= end || !qt || qt->lineCount() < 1)
                    return false;
                const QTextLine line = qt->lineAt(0);
                // The cell's places are read back from its line's: a line set
                // lower in its paragraph (a least line height) tells them wrong.
                if (line.y() != 0 || qt->boundingRect().top() != 0)
                    return false;
                const QPointF origin = layout->blockBoundingRect(block).topLeft() - qt->boundingRect().topLeft()
                                       + QPointF(line.x(), line.y())
                                       - QPointF(model.X[static_cast<std::size_t>(c)], top);
                if (second) {
                    if (origin != kind.Origin[p - first])
                        return false;
                    continue;
                }
                kind.Origin[p - first] = origin;
                const auto index = model.Index.find(model.Cells[p]);
                if (index == model.Index.end())
                    return false;
                QTextLayout* own = model.Own[*index].get();
                lines[model.Column[*index]] = {qt->textOption(), line.width()};
                if (qt->lineCount() > 1 && !model.Wrapped) {
                    model.Rewrap = true;
                    continue;
                }
                if (model.Rewrap)
                    continue;
                // The sample's own lines must be Qt's, to the glyph.
                if (!layPlainLines(*own, qt->textOption(), line.width(), model.Paragraph[*index], false)
                    || own->lineCount() != qt->lineCount())
                    return false;
                const QTextLine mineFirst = own->lineAt(0);
                for (int i = 0; i < qt->lineCount(); ++i) {
                    const QTextLine theirs = qt->lineAt(i), mine = own->lineAt(i);
                    const int start = theirs.textStart(), stop = start + theirs.textLength();
                    if (mine.textStart() != start || mine.textLength() != theirs.textLength()
                        || mine.height() != theirs.height() || mine.ascent() != theirs.ascent()
                        || mine.descent() != theirs.descent() || mine.naturalTextWidth() != theirs.naturalTextWidth()
                        || mine.position() - mineFirst.position() != theirs.position() - line.position()
                        || mine.cursorToX(start) - mine.x() != theirs.cursorToX(start) - theirs.x()
                        || mine.cursorToX(stop) - mine.x() != theirs.cursorToX(stop) - theirs.x())
                        return false;
                }
            }
            if (p != end)
                return false;
        }
        top += kind.Height;
    }
    model.Tail = height - top;
    if (model.Wrapped)
        for (const auto& [column, told] : lines) {
            const auto guessed = before.find(column);
            if (guessed == before.end() || !samePlainLines(guessed->second, told)) {
                model.Rewrap = true;
                return false;
            }
        }
    // Every text on its column's width; one that wraps there makes the
    // kinds read again from the lines on the columns' widths. Texts laid out
    // on the widths this sample tells again are not laid out again.
    for (std::size_t i = 0; i < model.Own.size(); ++i) {
        const auto found = lines.find(model.Column[i]);
        if (found == lines.end())
            return false;
        const auto& [option, width] = found->second;
        QTextLayout& own = *model.Own[i];
        const auto told = before.find(model.Column[i]);
        if ((told == before.end() || !samePlainLines(told->second, found->second))
            && !layPlainLines(own, option, width, model.Paragraph[i], false))
            return false;
        if (own.lineCount() > 1 && !model.Wrapped)
            model.Rewrap = true;
    }
    model.LaidOnLines = true;
    if (model.Rewrap)
        return false;
    return KeepPlainLayouts(model);
}

bool TRVPagePainter::KeepPlainLayouts(TPlainTable& model)
{
    // Every text fits its column's lines.
    for (std::size_t i = 0; i < model.Own.size(); ++i) {
        const auto found = model.Lines.find(model.Column[i]);
        if (found == model.Lines.end())
            return false;
        const QTextLayout& own = *model.Own[i];
        for (int l = 0; l < own.lineCount(); ++l)
            if (own.lineAt(l).naturalTextWidth() > found->second.second)
                return false;
    }
    // A text of the same format on a line of the same width and options is
    // the same layout in every table of the documents: kept once.
    std::vector<const TPlainLayout*> kept(model.Own.size());
    bool shared = false;
    for (std::size_t i = 0; i < model.Own.size(); ++i) {
        const auto& [option, width] = model.Lines.find(model.Column[i])->second;
        const TPlainLayout*& same = SharedLayouts->Layouts[detail::TSharedLayoutKey{
            model.Source, model.Own[i]->text(), model.CharFormat[i], model.Column[i].second, width,
            option.alignment(), option.wrapMode(), option.flags(), option.textDirection(), option.tabStopDistance()}];
        if (same && same->textOption().tabs() == option.tabs()) {
            kept[i] = same;
            shared = true;
            continue;
        }
        same = kept[i] = model.Own[i].get();
        PlainLayouts.push_back(std::move(model.Own[i]));
    }
    if (shared)
        for (const TPlainLayout*& cell : model.Cells)
            cell = kept[model.Index.value(cell)];
    model.Own.clear();
    return true;
}

void TRVPagePainter::DrawPage(QPainter& painter, int page, bool crispLines) const
{
    if (page < 0 || page >= PageCount())
        return;
    for (const auto& piece : Pages[static_cast<std::size_t>(page)]) {
        painter.save();
        painter.translate(0, piece->Y);
        const QRectF clip(0, 0, Body.width(), piece->Clip);
        painter.setClipRect(clip, Qt::IntersectClip);
        if (piece->Doc) {
            piece->Doc->drawContents(&painter, clip);
        } else if (!piece->Texts.empty() || !piece->NearTexts.empty()) {
            // As Qt draws a paragraph: in the palette's text colour unless
            // the text's format has its own.
            const QPen plain(QPalette().color(QPalette::Text));
            const QPen* pen = &plain;
            painter.setPen(plain);
            auto draw = [&](const TPlainLayout* layout, const QPointF& at) {
                const QPen* wanted = layout->Pen ? &*layout->Pen : &plain;
                if (*wanted != *pen) {
                    painter.setPen(*wanted);
                    pen = wanted;
                }
                layout->draw(&painter, at, {}, clip);
            };
            for (const TPiece::TNearText& text : piece->NearTexts)
                draw(text.Layout, QPointF(text.X, text.Y));
            for (const auto& [layout, at] : piece->Texts)
                draw(layout, at);
        }
        if (!LinesOf(*piece).empty()) {
            painter.setRenderHint(QPainter::Antialiasing, !crispLines);
            painter.setPen(Qt::NoPen);
            for (const detail::TGridLines& run : piece->Lines) {
                painter.setBrush(run.Color);
                painter.drawRects(run.Unpacked());
            }
        }
        painter.restore();
    }
}

const std::vector<detail::TGridLines>& TRVPagePainter::LinesOf(TPiece& piece) const
{
    if (piece.LinesToCome) {
        piece.LinesToCome->AddLines(piece.Clip, piece.Lines);
        piece.LinesToCome.reset();
    }
    return piece.Lines;
}

double TRVPagePainter::PageHeight(int page) const
{
    if (page < 0 || page >= PageCount() || Pages[static_cast<std::size_t>(page)].empty())
        return 0;
    const auto& last = Pages[static_cast<std::size_t>(page)].back();
    return last->Y + std::min(last->Clip, last->Height);
}
