/*
 * Creates the common paper table, applies lists of merges and writes the single line of a failed
 * paper. The caller owns the new table and can fill and merge it before inserting it.
 */
#include "PaperTable.h"

#include "RVEFrame.h"

std::unique_ptr<TRVTableItemInfo> NewPaperTable(int rows, int cols, int borderWidth, int padding)
{
    auto table = std::make_unique<TRVTableItemInfo>(rows, cols);
    table->Color = Qt::white;
    // Negative means percent: the table takes the whole text width.
    table->BestWidth = -100;
    table->BorderStyle = rvtbRaisedColor;
    table->CellBorderStyle = rvtbLoweredColor;
    table->BorderColor = table->CellBorderColor = Qt::black;
    table->BorderLightColor = table->CellBorderLightColor = Qt::white;
    table->BorderWidth = borderWidth;
    table->CellBorderWidth = 1;
    table->BorderVSpacing = table->BorderHSpacing = 0;
    // Collapsed: neighbouring cells share one thin line, as the query tables draw theirs.
    table->CellVSpacing = table->CellHSpacing = -1;
    table->CellPadding = padding;
    table->HeadingRowCount = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            table->Cell(r, c).Clear();
            table->Cell(r, c).VAlign = rvcMiddle;
        }
    return table;
}

void MergePaperCells(TRVTableItemInfo& table, std::initializer_list<PaperMerge> merges)
{
    // Columns come before rows: {0, 1, 3, 2} joins three columns and two rows starting at row 0,
    // column 1.
    for (const PaperMerge& m : merges)
        table.MergeCells(m.Row, m.Col, m.Cols, m.Rows);
}

void WritePaperFailure(TRVE_Frame& frame, const QString& line)
{
    frame.SetReportTitle(QString());
    frame.rve->ApplyTextStyle(2);
    frame.rve->ApplyParaStyle(1);
    frame.rve->InsertText(line);
    frame.rve->Change();
}
