#pragma once
// A table item of ours, built outside the document cell by cell and
// materialised into one QTextTable when it is inserted: rows copied with the
// cell attributes of another row, line-aware cell texts, pictures, widths,
// borders with their raised and lowered looks, spans and heading rows.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

class QTextBlockFormat;
class QTextCursor;
class QTextTable;
class TRVStyle;
class TRichViewEdit;

enum TRVCellVAlign { rvcTop = 0, rvcMiddle = 1, rvcBottom = 2 };
enum TRVTableBorderStyle { rvtbColor, rvtbRaisedColor, rvtbLoweredColor };

struct TRVCellItem {
    bool IsPicture = false;
    bool NewParagraph = false;  // starts a paragraph of its own
    QString Text;
    int StyleNo = 0;
    int ParaNo = 0;
    QImage Picture;
    QSize DisplaySize;  // invalid: the image's own size
    QString Name;   // "photo" for the photos of a query table
    int JumpTag = -1;  // index into the editor's tag table, -1 none
};

struct TRVCellBorders {
    bool Left = true, Top = true, Right = true, Bottom = true;
};

class TRVTableCellData {
public:
    void Clear() { Items.clear(); }
    // Each CR, LF or CR LF starts a further paragraph; the first paragraph
    // gets firstPara and the others otherPara.
    void AddTextNLA(const QString& text, int styleNo, int firstPara, int otherPara, int jumpTag = -1);
    void AddPicture(const QString& name, const QImage& picture, int paraNo, QSize displaySize = {});
    int ItemCount() const { return static_cast<int>(Items.size()); }
    // All texts of the cell, paragraphs joined by CR.
    QString Text() const;

    std::vector<TRVCellItem> Items;
    int BestWidth = 0;
    int BestHeight = 0;
    TRVCellVAlign VAlign = rvcTop;
    QColor Color;        // background; invalid: none
    QColor BorderColor;  // invalid: the table's cell border colour
    TRVCellBorders VisibleBorders;
    int ColSpan = 1;
    int RowSpan = 1;
};

class TRVTableItemInfo {
public:
    TRVTableItemInfo(int rows, int cols);

    int RowCount() const { return static_cast<int>(Cells.size()); }
    int ColCount() const { return ColumnCount; }
    TRVTableCellData& Cell(int row, int col) { return LiveRow(row)[static_cast<std::size_t>(col)]; }
    const TRVTableCellData& Cell(int row, int col) const
    {
        return const_cast<TRVTableItemInfo*>(this)->LiveRow(row)[static_cast<std::size_t>(col)];
    }
    // Keeps rows from..to-1 in a few bytes a cell until the table is
    // placed; a later Cell() of such a row unpacks it again.
    void PackRows(int from, int to);
    // Inserts count rows at index, each with the cell attributes (not the
    // contents) of row copyIndex.
    void InsertRows(int index, int count, int copyIndex);
    void MergeCells(int row, int col, int colSpan, int rowSpan);

    // Inserts the table at the cursor and leaves the cursor after it.
    QTextTable* InsertInto(QTextCursor& cursor, const TRVStyle& style, TRichViewEdit* editor) const;
    // The same with its rows down to the first row from rows that no span
    // crosses only: a look at a long table's first pages.
    QTextTable* InsertFirstRows(QTextCursor& cursor, const TRVStyle& style, TRichViewEdit* editor, int rows) const;

    QColor Color = Qt::white;
    int BestWidth = 0;  // negative: per cent of the available width
    TRVTableBorderStyle BorderStyle = rvtbColor;
    TRVTableBorderStyle CellBorderStyle = rvtbColor;
    QColor BorderColor = Qt::black;
    QColor BorderLightColor = Qt::white;
    QColor CellBorderColor = Qt::black;
    QColor CellBorderLightColor = Qt::white;
    int BorderWidth = 1;
    int CellBorderWidth = 1;
    int BorderVSpacing = 0;
    int BorderHSpacing = 0;
    int CellPadding = 2;
    int CellVSpacing = -1;  // -1: collapsed
    int CellHSpacing = -1;
    int HeadingRowCount = 0;

private:
    // The table made of its first rows rows.
    QTextTable* InsertWithRows(QTextCursor& cursor, const TRVStyle& style, TRichViewEdit* editor, int rows) const;
    using TRow = std::vector<TRVTableCellData>;
    TRow& LiveRow(int row);
    // Row r as written, unpacked into spare when it is packed.
    const TRow& RowOf(int row, TRow& spare) const;
    void UnpackRow(int row, TRow& into) const;
    // Row r's cells for their looks and spans only: a packed row's looks,
    // its texts not unpacked.
    void RowLooks(int row, std::vector<const TRVTableCellData*>& into) const;
    int SplitRowFrom(int row) const;
    void FillRows(QTextTable* table, int from, int to, const TRVStyle& style, TRichViewEdit* editor) const;
    // The paragraph style most cells of the rows down to rows start in, or -1.
    int CommonFirstPara(int rows) const;
    // Every paragraph of a table in one format.
    static void SetCellsParagraphs(QTextTable* table, const QTextBlockFormat& format);
    int ColumnCount = 0;
    std::vector<TRow> Cells;
    std::vector<qint64> PackedAt;  // per row: offset into Packed, -1 live
    QByteArray Packed;
    std::vector<QImage> PackedPictures;
    // The cell looks of the packed rows, each kept once.
    std::vector<TRVTableCellData> PackedLooks;
    std::vector<std::size_t> LastLookOfColumn;
    std::size_t LookIndex(const TRVTableCellData& cell, int col);
};
