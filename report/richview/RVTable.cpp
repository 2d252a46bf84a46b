/*
 * Holds a report table as rows of cell data and turns it into a QTextTable. Cells first collect
 * text and picture items, while spans, colours and sizes are kept as plain values; nothing reaches
 * a document before InsertInto. That call builds the table format, inserts the grid, merges the
 * spans and then fills the cells row by row, taking formats from TRVStyle and pictures and jump
 * anchors from the editor. It leaves the table data unchanged.
 */
#include "RVTable.h"

#include "RVStyle.h"
#include "RichViewEdit.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// The switch has no default, so a new enumerator can be reported by the compiler; until it is
// handled it draws as a solid line.
QTextFrameFormat::BorderStyle frameBorderStyle(TRVTableBorderStyle style)
{
    switch (style) {
    case rvtbRaisedColor:
        return QTextFrameFormat::BorderStyle_Outset;
    case rvtbLoweredColor:
        return QTextFrameFormat::BorderStyle_Inset;
    case rvtbColor:
        break;
    }
    return QTextFrameFormat::BorderStyle_Solid;
}

QTextCharFormat::VerticalAlignment cellAlignment(TRVCellVAlign align)
{
    switch (align) {
    case rvcMiddle:
        return QTextCharFormat::AlignMiddle;
    case rvcBottom:
        return QTextCharFormat::AlignBottom;
    case rvcTop:
        break;
    }
    return QTextCharFormat::AlignTop;
}

}  // namespace

// Splits the text at line breaks, one item per line. "A\r\nB" put into an empty cell gives A with
// firstPara, continuing the cell's first paragraph, and B with otherPara in a new one. In a cell
// that already holds items, A starts a new paragraph too. An empty text still adds one empty item.
void TRVTableCellData::AddTextNLA(const QString& text, int styleNo, int firstPara, int otherPara, int jumpTag)
{
    // CRLF stands first among the alternatives; otherwise it would count as two breaks and leave
    // an empty line between.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        TRVCellItem item;
        item.Text = lines[i];
        item.StyleNo = styleNo;
        item.ParaNo = i == 0 ? firstPara : otherPara;
        item.NewParagraph = i > 0 || !Items.empty();
        item.JumpTag = jumpTag;
        Items.push_back(std::move(item));
    }
}

void TRVTableCellData::AddPicture(const QString& name, const QImage& picture, int paraNo)
{
    TRVCellItem item;
    item.IsPicture = true;
    item.Name = name;
    item.Picture = picture;
    item.ParaNo = paraNo;
    item.NewParagraph = !Items.empty();
    Items.push_back(std::move(item));
}

// Joins the items with a CR before each one that starts a paragraph. A picture adds at most its
// CR, so paragraph counts still agree.
QString TRVTableCellData::Text() const
{
    QString out;
    for (const TRVCellItem& item : Items) {
        if (item.NewParagraph)
            out += QLatin1Char('\r');
        if (!item.IsPicture)
            out += item.Text;
    }
    return out;
}

// Negative sizes become 0, and such a table is one that InsertInto refuses.
TRVTableItemInfo::TRVTableItemInfo(int rows, int cols) : ColumnCount(std::max(cols, 0))
{
    Cells.assign(static_cast<std::size_t>(std::max(rows, 0)),
                 std::vector<TRVTableCellData>(static_cast<std::size_t>(ColumnCount)));
}

// Inserts rows before index, which is clamped so that RowCount() appends. A valid copyIndex,
// counted before the insertion, lends the new rows its cell settings but not its items or spans;
// with another value the cells are default ones.
void TRVTableItemInfo::InsertRows(int index, int count, int copyIndex)
{
    if (count <= 0)
        return;
    index = std::clamp(index, 0, RowCount());
    std::vector<TRVTableCellData> row(static_cast<std::size_t>(ColumnCount));
    if (copyIndex >= 0 && copyIndex < RowCount()) {
        row = Cells[static_cast<std::size_t>(copyIndex)];
        for (TRVTableCellData& cell : row) {
            cell.Items.clear();
            cell.ColSpan = cell.RowSpan = 1;
        }
    }
    Cells.insert(Cells.begin() + index, static_cast<std::size_t>(count), row);
}

// Records the span in the top-left cell only; covered cells keep their data, which InsertInto
// passes over. Spans are cut at the table's edge: column 3 of 5 with colSpan 4 becomes 2.
void TRVTableItemInfo::MergeCells(int row, int col, int colSpan, int rowSpan)
{
    if (row < 0 || col < 0 || row >= RowCount() || col >= ColumnCount)
        return;
    TRVTableCellData& cell = Cell(row, col);
    cell.ColSpan = std::clamp(colSpan, 1, ColumnCount - col);
    cell.RowSpan = std::clamp(rowSpan, 1, RowCount() - row);
}

// Returns null and leaves the cursor alone for a table without rows or columns. Otherwise the
// cursor ends in the block after the table, so the caller can go on writing there. Without an
// editor, pictures are left out and jump items become ordinary text.
QTextTable* TRVTableItemInfo::InsertInto(QTextCursor& cursor, const TRVStyle& style, TRichViewEdit* editor) const
{
    const int rows = RowCount();
    if (rows == 0 || ColumnCount == 0)
        return nullptr;

    QTextTableFormat format;
    format.setBackground(Color);
    // A negative BestWidth is a percentage of the available width, a positive one a fixed width; 0
    // sets none.
    if (BestWidth < 0)
        format.setWidth(QTextLength(QTextLength::PercentageLength, -BestWidth));
    else if (BestWidth > 0)
        format.setWidth(QTextLength(QTextLength::FixedLength, BestWidth));
    format.setBorder(BorderWidth);
    format.setBorderStyle(frameBorderStyle(BorderStyle));
    format.setBorderBrush(BorderColor);
    format.setCellPadding(CellPadding);
    // Qt has one spacing for both directions, so the larger is used. One negative value is enough
    // to collapse the borders.
    const bool collapsed = CellHSpacing < 0 || CellVSpacing < 0;
    format.setBorderCollapse(collapsed);
    format.setCellSpacing(collapsed ? 0 : std::max(CellHSpacing, CellVSpacing));
    format.setMargin(0);
    format.setHeaderRowCount(std::clamp(HeadingRowCount, 0, rows));
    // Widths given by the column spec: Qt lays out a long table whose widths
    // are left to it in more than linear time. A table as wide as the page
    // shares the page out in the proportions of its column widths.
    QList<QTextLength> widths;
    int total = 0;
    bool allGiven = true;
    for (int c = 0; c < ColumnCount; ++c) {
        // Row 0 alone decides the column widths. The total is above 0 whenever allGiven holds,
        // which keeps the division below valid: widths 50 and 150 with BestWidth -100 become 25
        // and 75 percent.
        const int w = Cell(0, c).BestWidth;
        total += std::max(w, 0);
        allGiven = allGiven && w > 0;
    }
    for (int c = 0; c < ColumnCount; ++c) {
        const int w = Cell(0, c).BestWidth;
        if (w <= 0)
            widths.append(QTextLength(QTextLength::VariableLength, 0));
        else if (BestWidth < 0 && allGiven)
            widths.append(QTextLength(QTextLength::PercentageLength, qreal(w) * -BestWidth / total));
        else
            widths.append(QTextLength(QTextLength::FixedLength, w));
    }
    format.setColumnWidthConstraints(widths);

    QTextTable* table = cursor.insertTable(rows, ColumnCount, format);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < ColumnCount; ++c) {
            const TRVTableCellData& data = Cell(r, c);
            // Qt takes the row count before the column count, the reverse of MergeCells here. All
            // merges come before the filling, so cellAt already reports the merged cell for
            // covered positions.
            if (data.ColSpan > 1 || data.RowSpan > 1)
                table->mergeCells(r, c, data.RowSpan, data.ColSpan);
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < ColumnCount; ++c) {
            QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue;  // covered by a span
            const TRVTableCellData& data = Cell(r, c);
            QTextTableCellFormat cellFormat;
            cellFormat.setVerticalAlignment(cellAlignment(data.VAlign));
            if (data.Color.isValid())
                cellFormat.setBackground(data.Color);
            // A cell without a border colour of its own takes the table's. Hidden sides are drawn
            // with width 0.
            const QBrush brush(data.BorderColor.isValid() ? data.BorderColor : CellBorderColor);
            const QTextFrameFormat::BorderStyle borderStyle = frameBorderStyle(CellBorderStyle);
            const qreal width = CellBorderWidth;
            cellFormat.setLeftBorder(data.VisibleBorders.Left ? width : 0);
            cellFormat.setTopBorder(data.VisibleBorders.Top ? width : 0);
            cellFormat.setRightBorder(data.VisibleBorders.Right ? width : 0);
            cellFormat.setBottomBorder(data.VisibleBorders.Bottom ? width : 0);
            cellFormat.setBorderBrush(brush);
            cellFormat.setBorderStyle(borderStyle);
            cell.setFormat(cellFormat);

            QTextCursor cc = cell.firstCursorPosition();
            bool first = true;
            for (const TRVCellItem& item : data.Items) {
                // The first item uses the block the cell already has; inserting one would leave an
                // empty line on top. The height set in column 0 acts for the row as the minimum
                // line height of that cell's first paragraph.
                QTextBlockFormat block = style.BlockFormat(item.ParaNo);
                if (first && c == 0 && data.BestHeight > 0)
                    block.setLineHeight(data.BestHeight, QTextBlockFormat::MinimumHeight);
                if (first || !item.NewParagraph)
                    cc.setBlockFormat(block);
                else
                    cc.insertBlock(block);
                first = false;
                if (item.IsPicture) {
                    if (editor)
                        editor->InsertPicture(cc, item.Name, item.Picture);
                } else if (!item.Text.isEmpty()) {
                    QTextCharFormat chars = style.CharFormat(item.StyleNo);
                    if (item.JumpTag >= 0 && editor)
                        editor->MakeJumpFormat(chars, item.JumpTag);
                    cc.insertText(item.Text, chars);
                }
            }
            // A cell without items still holds one empty block, which has to carry the row's
            // minimum height.
            if (data.Items.empty() && c == 0 && data.BestHeight > 0) {
                QTextBlockFormat block = cc.blockFormat();
                block.setLineHeight(data.BestHeight, QTextBlockFormat::MinimumHeight);
                cc.setBlockFormat(block);
            }
        }
    }
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    return table;
}
