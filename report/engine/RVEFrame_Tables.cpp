// Tables built cell by cell, and the query tables.
#include "RVEFrame.h"

#include "Tabulon_Text.h"

#include <QScopedValueRollback>

#include <set>

namespace {

// Border mode 0 paints the cell borders white on the white table, so no grid is seen. The other
// modes paint them black and leave it to each cell's VisibleBorders which sides show.
void setTableLook(TRVTableItemInfo& table, int borderWidth, int borderMode)
{
    table.Color = Qt::white;
    table.BestWidth = -100;
    table.BorderStyle = table.CellBorderStyle = rvtbColor;
    table.BorderColor = table.BorderLightColor = table.CellBorderLightColor = Qt::white;
    table.CellBorderColor = borderMode == 0 ? Qt::white : Qt::black;
    table.BorderWidth = borderWidth;
    table.BorderVSpacing = table.BorderHSpacing = 0;
    table.CellBorderWidth = 1;
    table.CellPadding = 2;
    table.CellVSpacing = table.CellHSpacing = -1;
}

// The same mapping as AlignParaStyle, from a bare number. A change in one belongs in the other, or
// built tables and query tables would align the same Align value differently.
int alignPara(int align)
{
    return align == 1 ? 2 : align == 2 ? 1 : 0;
}

}  // namespace

// A table primitive resets part of the definition (the titled table also
// its photo flags, the empty table its subtotal and break flags), starts a
// new current table and the portrait page.
void TRVE_Frame::BeginPrimitiveTable(bool emptyTable, int cellTextStyle, int borderMode)
{
    // Has to run before the header texts are stored and ParseSpecList is called, because it clears
    // texts and widths. It goes over all kMaxReportColumns entries, so columns the new table does
    // not use are reset too.
    TTableDefinition& d = TableDefinition;
    for (int c = 0; c < kMaxReportColumns; ++c) {
        ColumnDef& col = d.Columns[c];
        col.FieldName.clear();
        col.HeaderText.clear();
        d.GroupFields[c].clear();
        // An ordinary value differs from this marker, so the first comparison in
        // WriteRowsIntoTable counts as a new group.
        d.GroupPrevValues[c] = QStringLiteral("^^");
        col.Width = col.Align = 0;
        col.CellFormat = 1;
        col.Total = col.Merge = col.CheckMark = false;
        if (emptyTable)
            col.Subtotal = col.Break = false;
        else
            col.Photo = false;
        d.ColumnTotals[c] = 0;
    }
    // Replacing the struct destroys a table that was started but never placed, and a pointer
    // returned for it by a Start method then dangles.
    CurrentTable = TCurrentTable();
    CurrentTable.CellTextStyle = cellTextStyle;
    CurrentTable.BorderMode = borderMode;
    CurrentTable.FirstCell = TableCellTexts.size();
    // Row 0 of a titled table is its heading and is not listed as data; in an empty table row 0
    // already counts.
    CurrentTable.FirstListedRow = emptyTable ? 0 : 1;
    PageOrientation = DetailsOrientation = 0;
    HasTableRows = 0;
}

// A rejected spec returns null before anything is reset, so the earlier definition and current
// table stay as they were. CurrentTable owns the returned table until PlaceTable, so the caller
// must not delete it.
TRVTableItemInfo* TRVE_Frame::StartTitledTable(const QString& headers, const QString& colSpec, int cellTextStyle,
                                               int borderWidth, int borderMode)
{
    QStringList headerList;
    SplitToStrings(headers, QStringLiteral(";"), headerList);
    if (!CheckSpecList(colSpec, headerList.size(), TSpecParser::TitledTable))
        return nullptr;

    TTableDefinition& d = TableDefinition;
    BeginPrimitiveTable(false, cellTextStyle, borderMode);

    CurrentTable.ColumnCount = static_cast<int>(headerList.size());
    for (int c = 0; c < CurrentTable.ColumnCount; ++c)
        d.Columns[c].HeaderText = headerList[c];
    ParseSpecList(colSpec, CurrentTable.ColumnCount, TSpecParser::TitledTable);

    CurrentTable.RowCount = 1;
    CurrentTable.Item = std::make_unique<TRVTableItemInfo>(1, CurrentTable.ColumnCount);
    TRVTableItemInfo& table = *CurrentTable.Item;
    setTableLook(table, borderWidth, borderMode);
    for (int c = 0; c < CurrentTable.ColumnCount; ++c) {
        TRVTableCellData& cell = table.Cell(0, c);
        cell.BestWidth = d.Columns[c].Width;
        cell.Clear();
        cell.VAlign = rvcMiddle;
        cell.BorderColor = Qt::black;
        cell.VisibleBorders = {borderMode == 3, true, borderMode == 3, true};
        // A heading uses style 1 for every nonzero Align, while body cells go through alignPara: a
        // column with Align 1 has style 1 in its heading and style 2 below.
        const int para = d.Columns[c].Align == 0 ? 0 : 1;
        cell.AddTextNLA(d.Columns[c].HeaderText, CurrentTable.CellTextStyle, para, para);
    }
    return CurrentTable.Item.get();
}

// The rows exist from the start, so WriteTableRow can fill them in any order, while AppendTableRow
// adds below them. A negative row count becomes 0, and the columns are held to the range
// BeginPrimitiveTable resets.
TRVTableItemInfo* TRVE_Frame::StartEmptyTable(const QString& colSpec, int rows, int cols, int cellTextStyle,
                                              int borderWidth, int borderMode, int rowHeight)
{
    rows = std::max(rows, 0);
    cols = std::clamp(cols, 0, kMaxReportColumns);
    if (!CheckSpecList(colSpec, cols, TSpecParser::EmptyTable))
        return nullptr;

    TTableDefinition& d = TableDefinition;
    BeginPrimitiveTable(true, cellTextStyle, borderMode);
    ParseSpecList(colSpec, cols, TSpecParser::EmptyTable);

    CurrentTable.RowCount = rows;
    CurrentTable.ColumnCount = cols;
    CurrentTable.Item = std::make_unique<TRVTableItemInfo>(rows, cols);
    TRVTableItemInfo& table = *CurrentTable.Item;
    setTableLook(table, borderWidth, borderMode);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            TRVTableCellData& cell = table.Cell(r, c);
            cell.Clear();
            if (r == 0) {
                cell.BestWidth = d.Columns[c].Width;
                cell.VAlign = rvcMiddle;
            }
            if (c == 0 && rowHeight > 0)
                cell.BestHeight = rowHeight;
        }
    return CurrentTable.Item.get();
}

// The callers make sure that a table exists and rowIndex is in range. Surplus texts are dropped,
// and columns beyond a short row keep their old content. Clear comes first so that writing a row
// again replaces its texts.
void TRVE_Frame::WriteBorderedCells(int rowIndex, const QStringList& row, int vAlign)
{
    TRVTableItemInfo& table = *CurrentTable.Item;
    const int mode = CurrentTable.BorderMode;
    for (int c = 0; c < CurrentTable.ColumnCount && c < row.size(); ++c) {
        TRVTableCellData& cell = table.Cell(rowIndex, c);
        cell.Clear();
        cell.VAlign = static_cast<TRVCellVAlign>(std::clamp(vAlign, 0, 2));
        const int para = alignPara(TableDefinition.Columns[c].Align);
        cell.AddTextNLA(row[c], CurrentTable.CellTextStyle, para, para);
        // Mode 3 switches on all four sides, mode 2 the second and fourth, any other mode none.
        cell.VisibleBorders = {mode == 3, mode == 3 || mode == 2, mode == 3, mode == 3 || mode == 2};
    }
}

void TRVE_Frame::AppendTableRow(const QStringList* row, int vAlign)
{
    if (!row || !CurrentTable.Item)
        return;
    // RowCount is the new row's index until the last line; raising it sooner would write and list
    // the texts one row too low.
    CurrentTable.Item->InsertRows(CurrentTable.RowCount, 1, 0);
    WriteBorderedCells(CurrentTable.RowCount, *row, vAlign);
    ListTableRow(CurrentTable.RowCount, *row);
    ++CurrentTable.RowCount;
}

// A row of the table being built goes into the cell list at its place, so
// the spreadsheet exports hold what the table shows: every row the table's
// column count of texts, a rewritten heading row as the column titles.
void TRVE_Frame::ListTableRow(int tableRow, const QStringList& row)
{
    const int cols = CurrentTable.ColumnCount;
    if (cols < 1)
        return;
    TableDefinition.ColumnCount = cols;
    // In a titled table row 0 gives -1 and rewrites the column titles, and row 1 gives 0, the
    // first listed row.
    const int listed = tableRow - CurrentTable.FirstListedRow;
    if (listed < 0) {
        for (int c = 0; c < cols; ++c)
            TableDefinition.Columns[c].HeaderText = row.value(c);
        return;
    }
    HasTable = 1;
    HasTableRows = 1;
    // If the list has shrunk since the Start, the stored place would lie past its end; the table's
    // texts then begin at the present end instead.
    CurrentTable.FirstCell = std::min(CurrentTable.FirstCell, TableCellTexts.size());
    // With FirstCell 20, four columns and listed 2, the texts go to 28 through 31. Rows jumped
    // over get empty texts, and so do columns missing from a short row.
    const qsizetype at = CurrentTable.FirstCell + static_cast<qsizetype>(listed) * cols;
    while (TableCellTexts.size() < at + cols)
        TableCellTexts.append(QString());
    for (int c = 0; c < cols; ++c)
        TableCellTexts.set(at + c, row.value(c));
}

// An index past the end adds one row only and writes there, which leaves no gaps: with three rows,
// index 9 lands in row 3.
void TRVE_Frame::WriteTableRow(const QStringList* row, int rowIndex, int vAlign)
{
    if (!row || !CurrentTable.Item || rowIndex < 0)
        return;
    if (rowIndex >= CurrentTable.RowCount) {
        CurrentTable.Item->InsertRows(CurrentTable.RowCount, 1, 0);
        ++CurrentTable.RowCount;
        rowIndex = CurrentTable.RowCount - 1;
    }
    WriteBorderedCells(rowIndex, *row, vAlign);
    ListTableRow(rowIndex, *row);
}

void TRVE_Frame::PlaceTable(int headingRows)
{
    if (!CurrentTable.Item)
        return;
    CurrentTable.Item->HeadingRowCount = headingRows;
    rve->SetReadOnly(false);
    // Handed over whole, the table waits to be placed with the others in one
    // edit: placing each at once cost a document edit a table. Rows written
    // later need a new Start.
    rve->InsertItem(std::move(CurrentTable.Item));
    rve->Change();
    NoPageDecoration = 0;
    // While the edit buttons are out the document stays editable.
    if (plEditButtons->isHidden())
        rve->SetReadOnly(true);
}

// The query must return more than the shown columns: WriteRowsIntoTable reads the group fields
// from the rows, and jump conditions of kinds 1, 4 and 5 name a source field. Missing names go to
// the end, so the given order stays. Fields id;name with groups Name and dept give id;name;dept.
QString TRVE_Frame::QueryFieldList(const QString& fields) const
{
    QString list = fields;
    std::set<QString> names;
    QStringList pieces;
    SplitToStrings(fields, QStringLiteral(";"), pieces);
    // One piece can hold several names parted by carriage returns, which WriteBodyCell stacks in
    // one cell, so each name is entered by itself.
    for (const QString& piece : pieces)
        for (const QString& name : piece.split(QLatin1Char('\r')))
            names.insert(name.trimmed().toLower());
    auto add = [&](const QString& name) {
        const QString key = name.trimmed().toLower();
        if (key.isEmpty() || names.count(key))
            return;
        names.insert(key);
        list += QLatin1Char(';') + name.trimmed();
    };
    const TTableDefinition& d = TableDefinition;
    for (int k = 0; k < d.GroupFieldCount; ++k)
        add(d.GroupFields[k]);
    for (int j = 0; j < d.JumpSpecCount; ++j) {
        const int kind = d.Columns[j].JumpCondKind;
        if (kind == 1 || kind == 4 || kind == 5)
            add(d.Columns[j].JumpCondSource);
    }
    return list;
}

int TRVE_Frame::RunQueryIntoTable(const QString& fields, const QString& sql, bool showRowNumbers, bool keepEditable,
                                  bool append, bool selectStart)
{
    // The definition must be in place first, as QueryFieldList reads its groups and jump specs. A
    // null result goes on as it is and is handled as a failed query.
    const JsonValue* rows = OpenSqlRowsForTable(QueryFieldList(fields), sql);
    return WriteRowsIntoTable(rows, showRowNumbers, keepEditable, append, selectStart) ? 1 : 0;
}

void TRVE_Frame::WriteStandardTableEx(const QString& sql, const QString& fields, const QString& headers,
                                      const QString& colSpec, const QString& groupFields, const QString& title,
                                      const QString& subtitle, const QString& footerText, int append,
                                      int orientation, int rowNumberWidth, int selectStart)
{
    // Comes first because WriteRowsIntoTable reads HeaderBandMode for the number column, the
    // borders and the caret.
    LeaveHeaderBandMode();
    HideSaveButtons();
    HideEditPanels();
    if (!DefineTableHeader(fields, headers, colSpec, groupFields, title, subtitle, footerText, 13, 8, 11, 1))
        return;
    StorePageOrientation(orientation);
    SetFirstColumnWidth(rowNumberWidth);
    // With append 0 the document is replaced, with 1 a part is added unless there are no rows, and
    // with 2 it is added even then, with only its heading.
    const QScopedValueRollback<bool> keepEmpty(KeepEmptyAppendedTable, append == 2);
    RunQueryIntoTable(fields, sql, true, false, append != 0, selectStart != 0);
}

void TRVE_Frame::WriteStandardTable(const QString& sql, const QString& fields, const QString& headers,
                                    const QString& colSpec, const QString& groupFields, const QString& title,
                                    const QString& subtitle, const QString& footerText, int append, int orientation,
                                    int rowNumberWidth)
{
    WriteStandardTableEx(sql, fields, headers, colSpec, groupFields, title, subtitle, footerText, append, orientation,
                         rowNumberWidth, 1);
}

void TRVE_Frame::WriteStandardTableNarrowKey(const QString& sql, const QString& fields, const QString& headers,
                                             const QString& colSpec, const QString& groupFields,
                                             const QString& title, const QString& subtitle,
                                             const QString& footerText, int append, int orientation)
{
    // A width of 24 is above the 10 under which WriteRowsIntoTable drops the number column.
    WriteStandardTableEx(sql, fields, headers, colSpec, groupFields, title, subtitle, footerText, append, orientation,
                         24, 1);
}

void TRVE_Frame::WriteJumpTable(const QString& sql, const QString& fields, const QString& headers,
                                const QString& colSpec, const QString& groupFields, const QString& title,
                                const QString& subtitle, const QString& footerText, int append, int orientation,
                                int rowNumberWidth, int linkTextStyle, const QString& jumpSpecs)
{
    LeaveHeaderBandMode();
    HideSaveButtons();
    HideEditPanels();
    if (!DefineDataTable(fields, headers, colSpec, groupFields, title, subtitle, footerText, 13, 8, 11, 1,
                         linkTextStyle, jumpSpecs))
        return;
    StorePageOrientation(orientation);
    SetFirstColumnWidth(rowNumberWidth);
    // KeepEmptyAppendedTable is not set here, so append 1 and 2 act alike.
    RunQueryIntoTable(fields, sql, true, false, append != 0, true);
}

// Takes rows already at hand, so QueryFieldList adds nothing: the rows must carry the group fields
// themselves. Null is handled as a failed query.
void TRVE_Frame::WriteRowsTable(const JsonValue* rows, const QString& fields, const QString& headers,
                                const QString& colSpec, const QString& groupFields, const QString& title,
                                const QString& subtitle, const QString& footerText, int append, int orientation,
                                int rowNumberWidth)
{
    LeaveHeaderBandMode();
    HideSaveButtons();
    HideEditPanels();
    if (!DefineTableHeader(fields, headers, colSpec, groupFields, title, subtitle, footerText, 13, 8, 11, 1))
        return;
    StorePageOrientation(orientation);
    SetFirstColumnWidth(rowNumberWidth);
    const QScopedValueRollback<bool> keepEmpty(KeepEmptyAppendedTable, append == 2);
    WriteRowsIntoTable(rows, true, false, append != 0, true);
}
