/*
 * Rebuilds a document model inside the rich-text editor, block by block in the model's Order.
 * Paragraphs go straight into the QTextDocument through one local cursor, while a table is first
 * assembled as a table item and then inserted by the editor at the editor's own cursor. The two
 * cursors are therefore handed back and forth around a table. Text looks are found by style number
 * in the editor's style set, not taken from the fonts and colours stored in the runs.
 */
#include "DocLoader.h"

#include "richview/RVStyle.h"
#include "richview/RVTable.h"
#include "richview/RichViewEdit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Flattens paragraphs into the cell's single item list, where NewParagraph marks a break. A
// paragraph with runs A and B followed by one with run C gives the flags false, false, true: the
// cell's very first item has nothing to break from.
void addCellParagraphs(TRVTableCellData& cell, const std::vector<TDocParagraph>& paragraphs)
{
    for (const TDocParagraph& p : paragraphs) {
        bool first = true;
        auto start = [&](TRVCellItem& item) {
            item.ParaNo = p.ParaNo;
            item.NewParagraph = first && !cell.Items.empty();
            first = false;
        };
        // An empty paragraph still needs an item, or its blank line would vanish from the cell.
        if (p.Runs.empty()) {
            TRVCellItem item;
            start(item);
            cell.Items.push_back(item);
        }
        for (const TDocRun& r : p.Runs) {
            TRVCellItem item;
            start(item);
            if (r.IsPicture) {
                item.IsPicture = true;
                item.Picture = r.Picture.scaled(static_cast<int>(r.Width), static_cast<int>(r.Height));
            } else {
                item.Text = r.Text;
                item.StyleNo = r.StyleNo;
            }
            cell.Items.push_back(std::move(item));
        }
    }
}

TRVTableItemInfo tableItem(const TDocTable& t)
{
    TRVTableItemInfo table(t.Rows, t.Cols);
    table.HeadingRowCount = t.HeaderRows;
    int width = 0;
    for (int c = 0; c < t.Cols; ++c) {
        // Row 0 carries the column widths. They are cut to whole pixels before being summed, so
        // the total matches its columns: 100.6 and 50.7 give 100 + 50 = 150.
        table.Cell(0, c).BestWidth = static_cast<int>(t.ColumnWidths[static_cast<std::size_t>(c)]);
        width += table.Cell(0, c).BestWidth;
    }
    table.BestWidth = width;
    table.BorderWidth = 0;
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < t.Cols; ++c) {
            const TDocCell& from = t.Cell(r, c);
            if (from.Covered)
                continue;
            TRVTableCellData& cell = table.Cell(r, c);
            cell.VAlign = static_cast<TRVCellVAlign>(from.VAlign);
            cell.Color = from.Background;
            cell.BorderColor = from.BorderColor;
            cell.VisibleBorders = {from.BorderLeft > 0, from.BorderTop > 0, from.BorderRight > 0,
                                   from.BorderBottom > 0};
            // The item has one border width for all cells, so the thickest side found wins.
            table.CellBorderWidth = std::max(table.CellBorderWidth, static_cast<int>(std::max(
                                        {from.BorderLeft, from.BorderTop, from.BorderRight, from.BorderBottom})));
            addCellParagraphs(cell, from.Paragraphs);
            // The column span comes before the row span here.
            if (from.RowSpan > 1 || from.ColSpan > 1)
                table.MergeCells(r, c, from.ColSpan, from.RowSpan);
        }
    return table;
}

}  // namespace

void LoadDocModel(TRichViewEdit& editor, const TDocModel& document)
{
    editor.Clear();
    const TRVStyle& styles = *editor.Style();
    QTextCursor cursor(editor.document());
    // Whether the cursor's paragraph holds an earlier paragraph of the model.
    bool used = false;
    for (const TDocBlock& block : document.Order) {
        if (block.IsTable) {
            const TDocTable& t = document.Tables[block.Index];
            // The insert calls below take no cursor, so the editor's own must stand where the last
            // paragraph ended.
            editor.setTextCursor(cursor);
            if (t.PageBreakBefore)
                editor.InsertPageBreak();
            editor.InsertItem(tableItem(t));
            cursor = editor.textCursor();
            used = false;
            continue;
        }
        const TDocParagraph& p = document.Paragraphs[block.Index];
        QTextBlockFormat format = styles.BlockFormat(p.ParaNo);
        if (p.PageBreakBefore)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // A cleared document, or the place after a table, already offers a paragraph. It is
        // reformatted, since inserting another would leave a blank line.
        if (used)
            cursor.insertBlock(format);
        else
            cursor.setBlockFormat(format);
        used = true;
        for (const TDocRun& r : p.Runs) {
            if (r.IsPicture)
                editor.InsertPicture(cursor, QString(),
                                     r.Picture.scaled(static_cast<int>(r.Width), static_cast<int>(r.Height)));
            else
                cursor.insertText(r.Text, styles.CharFormat(r.StyleNo));
        }
    }
    editor.setTextCursor(cursor);
    editor.MoveCaretToStart();
    editor.Format();
}
