#pragma once
// A report document as the file writers see it: paragraphs with their runs
// (the system's font names, sizes, bold, italic, underline, strike-out,
// colours), alignment, line spacing and page breaks, and tables with column
// widths, per-side borders, vertical alignment, spans and heading rows, and
// pictures. One walk over a QTextDocument fills it; the DOCX, RTF, sheet and
// library-format writers read it.

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

class QTextDocument;

struct TDocRun {
    bool IsPicture = false;
    QString Text;  // TAB and U+2028 (line break) kept
    QString FontName;
    double PointSize = 10;
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
    QColor Color = Qt::black;
    int StyleNo = 0;
    QImage Picture;
    double Width = 0, Height = 0;  // picture size in the document's pixels (96 to the inch)
};

struct TDocParagraph {
    std::vector<TDocRun> Runs;
    Qt::Alignment Alignment = Qt::AlignLeft;
    int LineSpacing = 100;  // per cent
    double LeftIndent = 0;  // pixels
    bool PageBreakBefore = false;
    int ParaNo = 0;
    QString Text() const;
};

struct TDocCell {
    std::vector<TDocParagraph> Paragraphs;
    int RowSpan = 1, ColSpan = 1;
    bool Covered = false;  // inside another cell's span
    double BorderLeft = 1, BorderTop = 1, BorderRight = 1, BorderBottom = 1;  // pixels
    QColor BorderColor = Qt::black;
    QColor Background;  // invalid: none
    int VAlign = 0;     // 0 top, 1 middle, 2 bottom
    // The paragraphs' texts joined by CR.
    QString Text() const;
};

struct TDocTable {
    int Rows = 0, Cols = 0;
    std::vector<double> ColumnWidths;  // pixels, one a column
    int HeaderRows = 0;
    bool PageBreakBefore = false;
    std::vector<TDocCell> Cells;  // row after row
    TDocCell& Cell(int r, int c) { return Cells[static_cast<std::size_t>(r * Cols + c)]; }
    const TDocCell& Cell(int r, int c) const { return Cells[static_cast<std::size_t>(r * Cols + c)]; }
};

struct TDocBlock {
    bool IsTable = false;
    std::size_t Index = 0;
};

struct TDocModel {
    std::vector<TDocParagraph> Paragraphs;
    std::vector<TDocTable> Tables;
    std::vector<TDocBlock> Order;
    void AddParagraph(TDocParagraph paragraph);
    void AddTable(TDocTable table);
    void Append(const TDocModel& other);
    void Append(TDocModel&& other);
    bool IsEmpty() const { return Order.empty(); }
};

// The document's top-level paragraphs and tables in order; a table inside a
// cell is read as its cells' paragraphs. Page width (pixels) resolves widths
// given in per cent.
TDocModel WalkDocument(const QTextDocument& document, double pageWidth = 700);
