#pragma once
// The paginated paint loop of the report's print, preview and PDF outputs.
// Qt lays out one long table in more than linear time, so the documents are
// cut into pieces laid out apart: each paragraph on its own, and tables in
// runs of rows with their heading rows repeated on every page. Pages break
// between rows; the time stays linear in rows. A table of plain cells (one
// paragraph of one run each, wrapped or not) needs no pieces: its rows are
// placed as a few sample rows laid out by Qt tell, and their texts drawn from
// one layout each.

#include <QDateTime>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QTextLayout;
class QTextDocument;
class QTextTable;

namespace detail {
struct TGridLines;
}

// The time a page's footer stamps, the same on paper, PDF and Word, whatever
// the process locale.
inline QString ReportStampTime(const QDateTime& at)
{
    return at.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

// The documents' own pixels per inch.
constexpr double kDocumentDpi = 96.0;

class TRVPagePainter {
public:
    // Lays the documents out one after the other on pages of the given body
    // size, in the documents' pixels (96 per inch). Table grids of plain lines
    // are drawn by the painter, not by Qt's slower collapsed borders, unless
    // ownGridLines is false (the same pages drawn the slow way). Tables of
    // plain cells are placed from their rows' kinds and their texts
    // drawn by the painter, unless plainTables is false (the same pages
    // through pieces Qt lays out).
    // tracePlaces keeps where each cell and paragraph went (Places); a
    // pageLimit stops the cutting once that many pages are full, the first
    // pages of a view that waits for the rest. linesWhenDrawn leaves a plain
    // table's grid lines until their page is first drawn, for a view that
    // draws few of its pages.
    TRVPagePainter(const std::vector<const QTextDocument*>& sources, QSizeF body, bool ownGridLines = true,
                   bool plainTables = true, bool tracePlaces = false, int pageLimit = 0,
                   bool linesWhenDrawn = false);
    // The view's pages of one part of a source: the top-level paragraphs and
    // tables whose start (a paragraph's position, a table's first) lies in
    // [From, To), cut as above with places traced and grid lines left until
    // drawn. A part that starts at a page break is cut as the whole source
    // would cut it there. Tables are read as Like read those of their format.
    struct TViewPart {
        int From = 0;
        int To = std::numeric_limits<int>::max();
        int PageLimit = 0;
        const TRVPagePainter* Like = nullptr;
    };
    TRVPagePainter(const QTextDocument& source, QSizeF body, const TViewPart& part);
    // Where the source's runs from one page break to the next start, as
    // TViewPart's From takes them; the first at 0.
    static std::vector<int> PartStarts(const QTextDocument& source);
    ~TRVPagePainter();

    int PageCount() const { return static_cast<int>(Pages.size()); }
    // Draws page n (from 0) with the body's top left corner at the painter's
    // origin, in the documents' pixels.
    // On screen (crispLines) the grid lines snap to whole pixels, as Qt's
    // own borders do there.
    void DrawPage(QPainter& painter, int page, bool crispLines = false) const;
    // How far down page n is filled.
    double PageHeight(int page) const;
    // With a page limit, a plain table's rows are read down to this many a
    // page below its heading rows, enough where rows are 12 pixels or more;
    // the cutting stops there.
    static constexpr int kLimitRowsPerPage = 90;
    // False when the page limit stopped the cutting.
    bool Complete() const { return !Stopped; }
    // How many tables were placed from their rows' kinds.
    int PlainTableCount() const { return PlainTableRuns; }

    // Where a cell or a top-level paragraph of a source went: its source
    // positions (first to last), its page and its rectangle there. A
    // paragraph, and a cell of a table Qt laid out, keeps the piece it was
    // laid out in, where Position is PieceAt; a plain cell keeps the layout
    // its first paragraph is drawn from. Either is drawn with its origin at
    // (TextX, TextY) from the rectangle's top left. Heading rows count where
    // the table starts only.
    struct TPlace {
        int Position = 0;
        int End = 0;
        int Page = 0;
        int PieceAt = 0;
        QRectF Rect;
        const QTextDocument* Piece = nullptr;
        const QTextLayout* Text = nullptr;
        float TextX = 0;
        float TextY = 0;
    };
    // In document order, for one source document.
    const std::vector<TPlace>& Places() const { return PlaceTrace; }

private:
    struct TPiece;
    struct TPlainGrid;
    class TPlainLayout;
    struct TPlainTable;
    struct TSharedLayouts;
    // The source's top-level items that start in [from, to).
    void AddSource(const QTextDocument& source, int from, int to);
    void AddBlockPiece(const QTextDocument& source, int position, int end, bool breakBefore);
    void AddTable(const QTextDocument& source, QTextTable* table);
    // The table's rows down to readRows, where given.
    std::optional<TPlainTable> PlainTableOf(const QTextDocument& source, const QTextTable& table,
                                                   double lineWidth, int heading,
                                                   TPlainTable* wrapped = nullptr, int readRows = -1);
    bool ReadPlainKinds(TPlainTable& model, const std::vector<QRectF>& rects, double height, QTextTable* piece);
    bool KeepPlainLayouts(TPlainTable& model);
    void Place(std::unique_ptr<TPiece> piece, double clip, bool breakBefore);
    // A piece's grid lines, worked out first where they wait.
    const std::vector<detail::TGridLines>& LinesOf(TPiece& piece) const;
    std::unique_ptr<QTextDocument> NewPiece(const QTextDocument& source) const;

    QSizeF Body;
    bool OwnGridLines = true;
    bool PlainTables = true;
    bool LinesWhenDrawn = false;
    // The texts of plain cells, each laid out once.
    std::vector<std::unique_ptr<TPlainLayout>> PlainLayouts;
    std::unique_ptr<TSharedLayouts> SharedLayouts;
    int PlainTableRuns = 0;
    double Y = 0;
    // The mean row height of the table piece placed last: how many rows
    // the next piece is built with.
    double RowHeightHint = 0;
    std::vector<std::vector<std::unique_ptr<TPiece>>> Pages;
    bool TracePlaces = false;
    std::vector<TPlace> PlaceTrace;
    int PageLimit = 0;
    bool Stopped = false;
    bool OverLimit();
};
