#pragma once
// The paginated paint loop of the report's print, preview and PDF outputs.
// Qt lays out one long table in more than linear time, so the documents are
// cut into pieces laid out apart: each paragraph on its own, and tables in
// runs of rows with their heading rows repeated on every page. Pages break
// between rows; the time stays linear in rows.

#include <QDateTime>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QTextDocument;
class QTextTable;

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
    // ownGridLines is false (the same pages drawn the slow way).
    TRVPagePainter(const std::vector<const QTextDocument*>& sources, QSizeF body, bool ownGridLines = true);
    ~TRVPagePainter();

    int PageCount() const { return static_cast<int>(Pages.size()); }
    // Draws page n (from 0) with the body's top left corner at the painter's
    // origin, in the documents' pixels.
    void DrawPage(QPainter& painter, int page) const;
    // How far down page n is filled.
    double PageHeight(int page) const;

private:
    struct TPiece;
    void AddBlockPiece(const QTextDocument& source, int position, int end, bool breakBefore);
    void AddTable(const QTextDocument& source, QTextTable* table);
    void Place(std::unique_ptr<QTextDocument> doc, double height, double clip, bool breakBefore);
    std::unique_ptr<QTextDocument> NewPiece(const QTextDocument& source) const;

    QSizeF Body;
    bool OwnGridLines = true;
    double Y = 0;
    // The mean row height of the table piece placed last: how many rows
    // the next piece is built with.
    double RowHeightHint = 0;
    std::vector<std::vector<std::unique_ptr<TPiece>>> Pages;
};
