// The sheet store of TWorkbook and the one rule that turns a cell into text.
#include "Workbook.h"

#include <QDate>
#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

TWorkbook::TWorkbook() = default;
TWorkbook::~TWorkbook() = default;

bool TWorkbook::Open(const QString& path)
{
    Close();
    Error.clear();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("文件不存在或无法读取"));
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

void TWorkbook::Close()
{
    Format = TFormat::None;
    Sheet.clear();
    SheetPartName.clear();
    Merged.clear();
    Cells.clear();
    Cells.shrink_to_fit();
    MaxRow = 0;
    MaxColumn = 0;
}

bool TWorkbook::Fail(const QString& text)
{
    Close();
    Error = text;
    return false;
}

void TWorkbook::SetCells(std::vector<TCell> cells)
{
    std::stable_sort(cells.begin(), cells.end(), [](const TCell& a, const TCell& b) {
        return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
    });
    // Of cells at one position the last one read wins; empty texts are not
    // kept, except a formula without a stored value: it is there, unknown.
    Cells.clear();
    Cells.reserve(cells.size());
    MaxRow = 0;
    MaxColumn = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i + 1 < cells.size() && cells[i + 1].Row == cells[i].Row && cells[i + 1].Column == cells[i].Column)
            continue;
        if ((cells[i].Text.isEmpty() && cells[i].Kind != TCellKind::NoValue) || cells[i].Row < 1 || cells[i].Column < 1)
            continue;
        MaxRow = std::max(MaxRow, cells[i].Row);
        MaxColumn = std::max(MaxColumn, cells[i].Column);
        Cells.push_back(std::move(cells[i]));
    }
    Cells.shrink_to_fit();
}

namespace {

// The stored cell at a position of the sorted cells, or none.
const TWorkbook::TCell* findWorkbookCell(const std::vector<TWorkbook::TCell>& cells, int row, int column)
{
    if (row < 1 || column < 1)
        return nullptr;
    const auto at = std::lower_bound(cells.begin(), cells.end(), std::make_pair(row, column),
                                     [](const TWorkbook::TCell& c, const std::pair<int, int>& key) {
                                         return c.Row != key.first ? c.Row < key.first : c.Column < key.second;
                                     });
    if (at == cells.end() || at->Row != row || at->Column != column)
        return nullptr;
    return &*at;
}

}  // namespace

QString TWorkbook::CellText(int row, int column) const
{
    const TCell* cell = findWorkbookCell(Cells, row, column);
    return cell ? cell->Text : QString();
}

TCellKind TWorkbook::CellKind(int row, int column) const
{
    const TCell* cell = findWorkbookCell(Cells, row, column);
    return cell ? cell->Kind : TCellKind::Empty;
}

bool TWorkbook::IsMerged(int row, int column) const
{
    return std::any_of(Merged.begin(), Merged.end(), [&](const TCellRange& r) { return r.Contains(row, column); });
}

QString TWorkbook::ColumnLetters(int column)
{
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters;
}

bool TWorkbook::HasValuesBelow(int row) const
{
    const auto from = std::upper_bound(Cells.begin(), Cells.end(), row,
                                       [](int r, const TCell& c) { return r < c.Row; });
    return std::any_of(from, Cells.end(), [](const TCell& c) { return !c.Text.trimmed().isEmpty(); });
}
