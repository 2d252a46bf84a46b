// Tables built cell by cell.
#include "ReportTestSupport.h"

// Builds tables through the frame's row functions and checks them twice: in the item and cell list
// while rows are added, and in the document once PlaceTable has written them. The order is start,
// rows, place; rows given after a refused start or after placing do not reach the document. The
// tests cover padding of short rows, border modes, rewriting of rows, a bad column spec, and
// merged or coloured cells.
TEST(ReportTables, TitledTableHeaderAndRows)
{
    TRVE_Frame frame;
    frame.StartNewPaper("t");
    TRVTableItemInfo* item = frame.StartTitledTable("姓名;成绩", "90C;60R", 3, 1, 2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->RowCount(), 1);
    EXPECT_EQ(item->ColCount(), 2);
    EXPECT_EQ(item->Cell(0, 0).BestWidth, 90);
    EXPECT_EQ(item->Cell(0, 1).BestWidth, 60);
    EXPECT_FALSE(item->Cell(0, 0).VisibleBorders.Left);
    EXPECT_TRUE(item->Cell(0, 0).VisibleBorders.Top);
    EXPECT_TRUE(item->Cell(0, 0).VisibleBorders.Bottom);
    const QStringList row{"张三", "9.8"};
    frame.AppendTableRow(&row, rvcMiddle);
    const QStringList ragged{"李四"};
    frame.AppendTableRow(&ragged, rvcTop);
    EXPECT_EQ(frame.TableDefinition.ColumnCount, 2);
    // The short row was padded to the column count, so two rows of two columns give four texts.
    // The header texts are not part of this list.
    EXPECT_EQ(frame.TableCellTexts, QStringList({"张三", "9.8", "李四", ""}));
    EXPECT_EQ(frame.HasTable, 1);
    frame.NoPageDecoration = 1;
    frame.PlaceTable(1);
    // The flag serves one placement: PlaceTable sets it back to 0, so a later table has to ask for
    // it again.
    EXPECT_EQ(frame.NoPageDecoration, 0);
    EXPECT_TRUE(frame.rve->IsReadOnly());

    const auto tables = documentTables(frame.rve->document());
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* t = tables[0];
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->format().headerRowCount(), 1);
    EXPECT_EQ(cellText(t, 0, 1), "成绩");
    EXPECT_EQ(cellParaStyle(t, 0, 1), 1);  // a right-aligned column's header is centred
    EXPECT_EQ(cellParaStyle(t, 1, 1), 2);
    EXPECT_EQ(cellTextStyle(t, 1, 0), 3);
    EXPECT_EQ(cellText(t, 2, 1), "");
    EXPECT_EQ(t->cellAt(2, 0).format().verticalAlignment(), QTextCharFormat::AlignTop);
    const QTextTableCellFormat written = t->cellAt(1, 0).format().toTableCellFormat();
    EXPECT_GT(written.topBorder(), 0);
    EXPECT_EQ(written.leftBorder(), 0);
    EXPECT_EQ(t->format().columnWidthConstraints().value(0), QTextLength(QTextLength::PercentageLength, 60));  // 90 of 150
}

TEST(ReportTables, BorderModes)
{
    const struct {
        int mode;
        bool left, top;
        QColor cellBorder;
    } cases[] = {
        {0, false, false, Qt::white}, {1, false, false, Qt::black}, {2, false, true, Qt::black}, {3, true, true, Qt::black}};
    for (const auto& c : cases) {
        // Each mode gets a new frame, so no border or row carries over from the mode before.
        TRVE_Frame frame;
        TRVTableItemInfo* item = frame.StartTitledTable("a;b", "10;10", 3, 1, c.mode);
        ASSERT_NE(item, nullptr);
        const QStringList row{"x", "y"};
        frame.AppendTableRow(&row, rvcMiddle);
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(item->Cell(1, 0).VisibleBorders.Left, c.left);
        EXPECT_EQ(item->Cell(1, 0).VisibleBorders.Top, c.top);
        EXPECT_EQ(item->Cell(0, 0).VisibleBorders.Left, c.mode == 3);
        // Modes 0 and 1 both hide the left and top borders; the colour, white against black, is
        // what tells them apart.
        EXPECT_EQ(item->CellBorderColor, c.cellBorder);
    }
}

TEST(ReportTables, WriteTableRowWritesTheRowAsked)
{
    TRVE_Frame frame;
    // The spec has three entries but the table five columns, so each row takes five places in the
    // cell list even when a single text is given.
    TRVTableItemInfo* item = frame.StartEmptyTable("40C;30;20R", 1, 5, 4, 1, 3, 25);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Cell(0, 0).BestHeight, 25);
    for (int i = 0; i < 3; ++i) {
        const QStringList row{QString("r%1").arg(i)};
        // The table starts with one row. Index 0 fills it, and indexes 1 and 2 each equal the
        // current row count and add a row, which makes three.
        frame.WriteTableRow(&row, i, rvcMiddle);
    }
    ASSERT_EQ(item->RowCount(), 3);
    const QStringList again{"again"};
    frame.WriteTableRow(&again, 0, rvcMiddle);
    EXPECT_EQ(item->Cell(0, 0).Text(), "again");
    EXPECT_EQ(item->Cell(2, 0).Text(), "r2");
    const QStringList far{"far"};
    // An index far past the end adds one row at the end, here row 3, and does not fill the gap up
    // to 99.
    frame.WriteTableRow(&far, 99, rvcMiddle);
    EXPECT_EQ(item->RowCount(), 4);
    EXPECT_EQ(item->Cell(3, 0).Text(), "far");
    // A null list adds no row, so the count below stays at 4 rows of 5 texts.
    frame.WriteTableRow(nullptr, 1, rvcMiddle);
    // The cell list holds the rows where the table shows them, five texts a row.
    ASSERT_EQ(frame.TableCellTexts.size(), 20);
    EXPECT_EQ(frame.TableCellTexts[0], "again");
    EXPECT_EQ(frame.TableCellTexts[1], "");
    // The list index is row * 5 + column, so 10 is the first cell of row 2 and 15 that of row 3.
    EXPECT_EQ(frame.TableCellTexts[10], "r2");
    EXPECT_EQ(frame.TableCellTexts[15], "far");
    EXPECT_EQ(frame.HasTableRows, 1);
    frame.PlaceTable(0);
    const auto tables = documentTables(frame.rve->document());
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->columns(), 5);
    EXPECT_EQ(cellBlock(tables[0], 0, 0).blockFormat().lineHeightType(), QTextBlockFormat::MinimumHeight);
    // Rows after placing need a new start.
    frame.WriteTableRow(&far, 0, rvcMiddle);
    EXPECT_EQ(documentTables(frame.rve->document())[0]->rows(), 4);
}

TEST(ReportTables, MalformedSpecRefusesTheTable)
{
    TRVE_Frame frame;
    // One bad entry refuses the whole table, although the first entry is valid; the message quotes
    // the entry that failed.
    EXPECT_EQ(frame.StartTitledTable("a;b", "40;4H0", 3, 1, 2), nullptr);
    EXPECT_EQ(documentParagraphs(frame.rve->document()).value(1), "报表列定义错误：4H0");
    const QStringList row{"x"};
    // After a refused start there is no table to add to, and the row is dropped without a trace in
    // the cell list.
    frame.AppendTableRow(&row, rvcMiddle);
    EXPECT_TRUE(frame.TableCellTexts.isEmpty());
}

TEST(ReportTables, SpansColoursAndBottomAlignment)
{
    TRVE_Frame frame;
    TRVTableItemInfo* item = frame.StartEmptyTable("40;40;40", 2, 3, 4, 1, 3, 0);
    ASSERT_NE(item, nullptr);
    item->MergeCells(0, 0, 2, 2);
    item->Cell(0, 2).Color = Qt::yellow;
    // The merge covers rows 0 and 1 of columns 0 and 1. The row still lists a text for the covered
    // column, so that 右 lands in column 2.
    const QStringList row{"跨格", "", "右"};
    frame.WriteTableRow(&row, 0, rvcBottom);
    frame.PlaceTable(0);
    QTextTable* t = documentTables(frame.rve->document()).at(0);
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(t->cellAt(0, 0).rowSpan(), 2);
    EXPECT_EQ(t->cellAt(1, 1).row(), 0);  // covered by the span
    EXPECT_EQ(cellText(t, 0, 0), "跨格");
    EXPECT_EQ(t->cellAt(0, 2).format().background().color(), QColor(Qt::yellow));
    EXPECT_EQ(t->cellAt(0, 2).format().verticalAlignment(), QTextCharFormat::AlignBottom);
}
