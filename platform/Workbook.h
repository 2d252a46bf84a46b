#pragma once
// Read-only access to a spreadsheet workbook (.xlsx, .xls): the sheet that the
// workbook shows when it opens, the text of a cell by row and column, and the
// used range. Reads the whole sheet into memory when it opens; never throws,
// and a damaged or hostile file ends in Open() returning false with a text.
//
// .xlsx: the zip is read with libzip, only the parts needed (workbook and its
// relations, shared strings, styles, the one sheet), each parsed as it is
// unpacked, up to WorkbookLimits::PartBytes a part and TotalBytes for all of
// them. The sheet is the one the workbook view names as its active tab. The
// cells' characters are kept in one block, a shared string once, so a sheet
// takes about 16 bytes a cell beside its texts.
//
// .xls: read by FreeXL in a child process of ours (the program
// "XlsRead" beside this one) under an address-space limit, since
// FreeXL sizes its tables from the file's own counts before it reads a cell:
// a small hostile file would otherwise take gigabytes of the client's memory.
// FreeXL cannot tell which sheet a workbook shows when it opens, so the first
// sheet is read. FreeXL reads formula cells as empty, so they read as "";
// it hands boolean and error cells over as integers it cannot tell from
// numbers, so in an .xls TRUE reads as "1", FALSE as "0" and an error value
// as a number too.
//
// How a cell becomes text (the same for both formats):
// - shared, inline and formula strings: their characters as they are (rich
//   text runs joined, phonetic guides left out);
// - numbers: in the C locale; a whole number of up to 15 digits without a
//   decimal point or exponent ("42", "-7", "123456789012345"); any other as the
//   shortest text that reads back as the same double ("0.1", "2.5",
//   "1.5e-07", "1e+16"). A long identity number stored as a number has lost
//   its digits in the file already (a double holds 15 to 17 of them):
//   110101199001011234 typed into Excel reads as "110101199001011000"
//   (Excel keeps 15 digits), never as the number typed; such columns must be
//   stored as text;
// - a number whose style is a date or time format (built-in format ids 14-22,
//   27-36, 45-47, 50-58, or a format code with date letters y, d, m or time
//   letters h, s outside quotes and brackets, or an elapsed [h] [m] [s]) is a
//   date and time serial, in the 1900 or the 1904 date system as the workbook
//   says, and reads as "yyyy-mm-dd" (date letters only), "hh:mm:ss" (time
//   letters only) or "yyyy-mm-dd hh:mm:ss" (both), rounded to the second; a
//   serial outside 0 to 2958465 (9999-12-31) reads as a number. The 1900
//   system keeps Excel's day 60, "1900-02-29";
// - booleans: "TRUE" and "FALSE" (.xls: see above);
// - error values: their code as Excel shows it ("#DIV/0!", "#N/A", "#NAME?",
//   "#NULL!", "#NUM!", "#REF!", "#VALUE!"), any other as "#ERROR!";
// - empty cells, and cells outside the used range: "".
//
// Beside its text every cell has a kind (CellKind): what the file holds, so
// that a caller can tell a typed "#N/A" from an error value, a typed date
// from a date serial and an empty cell from a formula whose value the file
// does not carry (an .xlsx written by a program that does not calculate;
// it reads as "" of kind NoValue and counts in the used range).
// An .xls gives only empty, text, number and date: its formulas read as
// empty, its booleans and error values as numbers (see above). Covered cells
// of a merged range read empty (spreadsheet programs store them without a
// value); MergedRanges() names the ranges of an .xlsx.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

namespace WorkbookZip {
class ZipReader;
}

struct WorkbookLimits {
    qint64 PartBytes = 64LL << 20;     // unpacked bytes of one part of an .xlsx
    qint64 TotalBytes = 256LL << 20;   // unpacked bytes of all parts read
    qint64 MostCells = 4000000;        // cells with a value in the sheet
    qint64 XlsMemoryBytes = 512LL << 20;  // address space of the .xls reader process
    int XlsSeconds = 60;               // time the .xls reader process may take
};

// What a cell holds. NoValue: a formula without a stored value.
enum class TCellKind : quint8 { Empty, Text, Number, Date, Boolean, Error, NoValue };

// A rectangle of cells, 1-based and inclusive.
struct TCellRange {
    int FirstRow = 0;
    int FirstColumn = 0;
    int LastRow = 0;
    int LastColumn = 0;
    bool Contains(int row, int column) const
    {
        return row >= FirstRow && row <= LastRow && column >= FirstColumn && column <= LastColumn;
    }
};

class TWorkbook {
public:
    enum class TFormat { None, Xlsx, Xls };

    // The bounds of a sheet, as spreadsheet programs have them.
    static constexpr int MostRows = 1048576;
    static constexpr int MostColumns = 16384;

    TWorkbook();
    ~TWorkbook();
    TWorkbook(const TWorkbook&) = delete;
    TWorkbook& operator=(const TWorkbook&) = delete;

    void SetLimits(const WorkbookLimits& limits) { Limits = limits; }
    const WorkbookLimits& GetLimits() const { return Limits; }

    // Opens the file and reads its active sheet; false with ErrorText() when
    // the file is missing, damaged, too large or not a workbook. The format
    // is told by the file's first bytes, not by its name.
    bool Open(const QString& path);
    // The same for the bytes of an .xlsx file in memory.
    bool OpenXlsxBytes(const QByteArray& bytes);
    void Close();
    bool IsOpen() const { return Format != TFormat::None; }
    TFormat FileFormat() const { return Format; }
    const QString& ErrorText() const { return Error; }
    const QString& SheetName() const { return Sheet; }

    // 1-based row and column; "" for an empty cell or one outside the sheet.
    QString CellText(int row, int column) const;
    // The kind of the cell; Empty for an empty cell or one outside the sheet.
    TCellKind CellKind(int row, int column) const;
    // The merged ranges of the sheet (.xlsx; none for an .xls).
    const std::vector<TCellRange>& MergedRanges() const { return Merged; }
    // Whether the cell lies inside a merged range (its first cell included).
    bool IsMerged(int row, int column) const;
    // The zip part of the sheet that was read ("xl/worksheets/sheet1.xml"),
    // for a writer of the same file; empty for an .xls.
    const QString& SheetPart() const { return SheetPartName; }
    // The used range: the last row and column that hold a cell (0 when the
    // sheet is empty).
    int LastRow() const { return MaxRow; }
    int LastColumn() const { return MaxColumn; }
    // Whether any cell with a non-blank text lies below the given row.
    bool HasValuesBelow(int row) const;

    // The cell rule above for a number cell (used by the .xls reader too).
    static QString NumberText(double value);
    // A date and time serial as text; hasDate/hasTime choose the form. False
    // when the serial is outside the dates the rule shows.
    static bool SerialText(double serial, bool date1904, bool hasDate, bool hasTime, QString& text);
    // Whether an .xlsx number format (built-in id, or its code when not
    // built in) shows a date and whether it shows a time.
    static void FormatKind(int numFmtId, const QString& code, bool& hasDate, bool& hasTime);
    static QString ErrorValueText(const QString& code);
    // The column as a spreadsheet names it: "A" for 1, "AB" for 28.
    static QString ColumnLetters(int column);

    // A cell as stored: 1-based position, text and kind.
    struct TCell {
        int Row = 0;
        int Column = 0;
        QString Text;
        TCellKind Kind = TCellKind::Text;
    };
    // Builds the sheet from cells in any order; a later cell at the same
    // position wins. Cells without text are dropped unless their kind is
    // NoValue, and so are cells outside the sheet's bounds. For the tests.
    void SetCells(const std::vector<TCell>& cells);
    // Visits every stored cell in row order, then column order.
    template <typename F>
    void ForEachCell(F f) const
    {
        TCell cell;
        for (const TStoredCell& c : Cells) {
            cell.Row = c.Row;
            cell.Column = int(c.Column);
            cell.Text = TextOf(c).toString();
            cell.Kind = TCellKind(c.Kind);
            f(std::as_const(cell));
        }
    }

private:
    // A cell as kept: Length characters of Texts from Offset.
    struct TStoredCell {
        int Row = 0;
        quint32 Column : 24 = 0;
        quint32 Kind : 8 = 0;
        quint32 Offset = 0;
        quint32 Length = 0;
    };
    // Where a text lies in Texts.
    struct TTextPlace {
        quint32 Offset = 0;
        quint32 Length = 0;
    };

    bool OpenXlsx(const QString& path);
    bool OpenXls(const QString& path);
    bool ReadXlsx(WorkbookZip::ZipReader& zip);
    bool Fail(const QString& text);

    // The readers fill the store as they read: a text once, then every cell
    // that shows it, in any order; FinishCells() orders them as SetCells()
    // says. False when the texts would pass what the store can hold.
    bool AddText(QStringView text, TTextPlace& place);
    void AddCell(int row, int column, const TTextPlace& place, TCellKind kind);
    void FinishCells();
    QStringView TextOf(const TStoredCell& cell) const
    {
        return QStringView(Texts).mid(qsizetype(cell.Offset), qsizetype(cell.Length));
    }
    const TStoredCell* FindCell(int row, int column) const;

    WorkbookLimits Limits;
    TFormat Format = TFormat::None;
    QString Error;
    QString Sheet;
    QString SheetPartName;
    std::vector<TCellRange> Merged;
    QString Texts;                   // the characters of every cell
    std::vector<TStoredCell> Cells;  // sorted by row, then column
    int MaxRow = 0;
    int MaxColumn = 0;
};
