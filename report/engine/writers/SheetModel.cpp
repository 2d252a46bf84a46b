/*
 * Lays out a flat list of texts, or a whole document, as rows and columns. Both functions set the
 * counts and install a cell reader; one reads from the caller's list, the other from collected
 * rows that the reader itself keeps alive.
 */
#include "SheetModel.h"

#include <memory>

TSheetModel SheetOfCellTexts(const QStringList& cells, int columnCount)
{
    TSheetModel sheet;
    sheet.ColumnCount = std::max(columnCount, 0);
    if (sheet.ColumnCount == 0)
        return sheet;
    // Rounds up, so 7 texts in 3 columns make 3 rows, the last with two empty cells.
    sheet.RowCount = static_cast<int>((cells.size() + sheet.ColumnCount - 1) / sheet.ColumnCount);
    const int cols = sheet.ColumnCount;
    // The list is captured by reference and must outlive the sheet and its copies.
    sheet.Cell = [&cells, cols](int row, int col) {
        const qsizetype i = static_cast<qsizetype>(row) * cols + col;
        return i < cells.size() ? cells[i] : QString();
    };
    return sheet;
}

TSheetModel SheetOfDocument(const TDocModel& document)
{
    auto rows = std::make_shared<std::vector<QStringList>>();
    TSheetModel sheet;
    sheet.ColumnCount = 1;
    for (const TDocBlock& block : document.Order) {
        if (!block.IsTable) {
            rows->push_back({document.Paragraphs[block.Index].Text()});
            continue;
        }
        const TDocTable& t = document.Tables[block.Index];
        // Only a wider table replaces the widths, so among equally wide ones the first counts. The
        // test for empty widths lets in a table of one column, which is no wider than the starting
        // count.
        if (t.Cols > sheet.ColumnCount || sheet.ColumnWidths.empty()) {
            sheet.ColumnCount = std::max(sheet.ColumnCount, t.Cols);
            if (t.Cols >= static_cast<int>(sheet.ColumnWidths.size())) {
                sheet.ColumnWidths.clear();
                for (const double w : t.ColumnWidths)
                    sheet.ColumnWidths.push_back(static_cast<int>(w));
            }
        }
        for (int r = 0; r < t.Rows; ++r) {
            QStringList row;
            // Covered places give empty texts, which keeps later cells of the row in their own
            // columns.
            for (int c = 0; c < t.Cols; ++c)
                row << (t.Cell(r, c).Covered ? QString() : t.Cell(r, c).Text());
            rows->push_back(row);
        }
    }
    sheet.RowCount = static_cast<int>(rows->size());
    // Rows differ in length, as a paragraph has one text, so columns past a row's end read as
    // empty.
    sheet.Cell = [rows](int row, int col) {
        const QStringList& r = (*rows)[static_cast<std::size_t>(row)];
        return col < r.size() ? r[col] : QString();
    };
    return sheet;
}
