// The sheet store of TWorkbook and the one rule that turns a cell into text.
#include "Workbook.h"

#include <QDate>
#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

TWorkbook::TWorkbook() = default;
TWorkbook::~TWorkbook() = default;

// Whatever was open before is dropped first, so a failed Open leaves an empty workbook, not the
// earlier sheet.
bool TWorkbook::Open(const QString& path)
{
    Close();
    Error.clear();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("文件不存在或无法读取"));
    // Eight bytes cover the longer of the two signatures; a shorter file can still match the
    // four-byte zip one.
    const QByteArray head = file.read(8);
    file.close();
    static const char kZip[] = {'P', 'K', 3, 4};
    static const unsigned char kCompound[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (head.size() >= 4 && std::equal(kZip, kZip + 4, head.constData()))
        return OpenXlsx(path);
    if (head.size() == 8 && std::equal(kCompound, kCompound + 8, reinterpret_cast<const unsigned char*>(head.constData())))
        return OpenXls(path);
    return Fail(QStringLiteral("不是Excel工作簿"));
}

// Error and Limits are left alone: Fail() sets its text after this call, and limits set once serve
// later opens.
void TWorkbook::Close()
{
    Format = TFormat::None;
    Sheet.clear();
    SheetPartName.clear();
    Merged.clear();
    Texts = QString();
    Cells = {};
    MaxRow = 0;
    MaxColumn = 0;
}

bool TWorkbook::Fail(const QString& text)
{
    Close();
    Error = text;
    return false;
}

bool TWorkbook::AddText(QStringView text, TTextPlace& place)
{
    // Offsets and lengths are kept in 32 bits, so the sum is made in 64 bits, where it cannot
    // wrap. On refusal neither Texts nor place has changed.
    if (quint64(Texts.size()) + quint64(text.size()) > std::numeric_limits<quint32>::max())
        return false;
    place.Offset = quint32(Texts.size());
    place.Length = quint32(text.size());
    Texts.append(text);
    return true;
}

void TWorkbook::AddCell(int row, int column, const TTextPlace& place, TCellKind kind)
{
    // Outside the sheet, or a column the store cannot hold: never a cell.
    if (row < 1 || row > MostRows || column < 1 || column > MostColumns)
        return;
    TStoredCell cell;
    cell.Row = row;
    cell.Column = quint32(column);
    cell.Kind = quint32(kind);
    cell.Offset = place.Offset;
    cell.Length = place.Length;
    Cells.push_back(cell);
}

void TWorkbook::FinishCells()
{
    // Row, Offset and Length take four bytes each, and Column and Kind share the other four.
    static_assert(sizeof(TStoredCell) == 16);
    // Cells at one position compare equal, so the stable sort leaves them in reading order, which
    // the choice of the last one below relies on.
    const auto before = [](const TStoredCell& a, const TStoredCell& b) {
        return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
    };
    // The readers mostly give the cells in order already.
    if (!std::is_sorted(Cells.begin(), Cells.end(), before))
        std::stable_sort(Cells.begin(), Cells.end(), before);
    // Of cells at one position the last one read wins; empty texts are not
    // kept, except a formula without a stored value: it is there, unknown.
    std::size_t kept = 0;
    MaxRow = 0;
    MaxColumn = 0;
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        // Cells are compacted in place: kept never passes i, so no cell is overwritten before it
        // is read.
        const TStoredCell cell = Cells[i];
        // This test comes before the one for empty text, so "x" and then "" read for B2 leave no
        // cell there.
        if (i + 1 < Cells.size() && Cells[i + 1].Row == cell.Row && Cells[i + 1].Column == cell.Column)
            continue;
        if (cell.Length == 0 && TCellKind(cell.Kind) != TCellKind::NoValue)
            continue;
        MaxRow = std::max(MaxRow, cell.Row);
        MaxColumn = std::max(MaxColumn, int(cell.Column));
        Cells[kept++] = cell;
    }
    Cells.resize(kept);
    // Room left over from the read: a quarter of it is not worth a copy.
    if (Cells.capacity() - kept > kept / 4)
        Cells.shrink_to_fit();
    if (Texts.capacity() - Texts.size() > Texts.size() / 4)
        Texts.squeeze();
}

void TWorkbook::SetCells(const std::vector<TCell>& cells)
{
    Texts = QString();
    Cells = {};
    Cells.reserve(cells.size());
    for (const TCell& c : cells) {
        TTextPlace place;
        // When the text store is full, the cells added so far are still finished and kept.
        if (!AddText(c.Text, place))
            break;
        AddCell(c.Row, c.Column, place, c.Kind);
    }
    FinishCells();
}

// The binary search needs the order FinishCells() makes. The pointer holds only until Cells
// changes.
const TWorkbook::TStoredCell* TWorkbook::FindCell(int row, int column) const
{
    if (row < 1 || column < 1)
        return nullptr;
    const auto at = std::lower_bound(Cells.begin(), Cells.end(), std::make_pair(row, column),
                                     [](const TStoredCell& c, const std::pair<int, int>& key) {
                                         return c.Row != key.first ? c.Row < key.first : int(c.Column) < key.second;
                                     });
    // The search gives the first cell not before the key, which may be a later one or the end.
    if (at == Cells.end() || at->Row != row || int(at->Column) != column)
        return nullptr;
    return &*at;
}

QString TWorkbook::CellText(int row, int column) const
{
    const TStoredCell* cell = FindCell(row, column);
    return cell ? TextOf(*cell).toString() : QString();
}

TCellKind TWorkbook::CellKind(int row, int column) const
{
    const TStoredCell* cell = FindCell(row, column);
    return cell ? TCellKind(cell->Kind) : TCellKind::Empty;
}

bool TWorkbook::IsMerged(int row, int column) const
{
    return std::any_of(Merged.begin(), Merged.end(), [&](const TCellRange& r) { return r.Contains(row, column); });
}

// Letters come out last first, with no digit for zero, hence the c - 1. For 28, 27 % 26 gives B
// and 27 / 26 leaves 1, which gives A: "AB". For 26, 25 gives Z and 0 ends the loop. Zero or less
// gives "".
QString TWorkbook::ColumnLetters(int column)
{
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters;
}

bool TWorkbook::HasValuesBelow(int row) const
{
    // The first cell of a later row; from there on, texts of spaces only and formulas without a
    // value do not count.
    const auto from = std::upper_bound(Cells.begin(), Cells.end(), row,
                                       [](int r, const TStoredCell& c) { return r < c.Row; });
    return std::any_of(from, Cells.end(), [this](const TStoredCell& c) { return !TextOf(c).trimmed().isEmpty(); });
}
