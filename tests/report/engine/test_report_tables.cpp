// Tables built cell by cell.
#include "ReportTestSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>

// The checks before PlaceTable read the item and the collected texts, those after it read the
// QTextTable in the document, so a failure tells which stage went wrong. StartTitledTable makes an
// item that holds just the header, AppendTableRow adds the body rows, and PlaceTable writes the
// whole.
TEST(ReportTables, TitledTableHeaderAndRows)
{
    TRVE_Frame frame;
    frame.StartNewPaper("t");
    // Each piece of the spec is a width with an optional letter: 60R gives a BestWidth of 60, and
    // after placing its body cells have paragraph style 2. The last argument is the border mode,
    // which BorderModes goes through.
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
    // One text for two columns: the short row is filled up with an empty text, so the cell list
    // stays a multiple of ColumnCount.
    const QStringList ragged{"李四"};
    frame.AppendTableRow(&ragged, rvcTop);
    EXPECT_EQ(frame.TableDefinition.ColumnCount, 2);
    EXPECT_EQ(frame.TableCellTexts, QStringList({"张三", "9.8", "李四", ""}));
    EXPECT_EQ(frame.HasTable, 1);
    // The flag lasts for one table: PlaceTable sets it back to 0, so it has to be set again for
    // the next.
    frame.NoPageDecoration = 1;
    frame.PlaceTable(1);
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
    // The conversion is needed because QTextCharFormat has no accessors for the cell borders. Mode
    // 2 draws lines above and below but none at the left.
    const QTextTableCellFormat written = t->cellAt(1, 0).format().toTableCellFormat();
    EXPECT_GT(written.topBorder(), 0);
    EXPECT_EQ(written.leftBorder(), 0);
    EXPECT_EQ(t->format().columnWidthConstraints().value(0), QTextLength(QTextLength::PercentageLength, 60));  // 90 of 150
}

TEST(ReportTables, BorderModes)
{
    // Modes 0 and 1 show neither the left nor the top edge of a body cell and differ in the cell
    // border colour; 2 adds the top edge and 3 the left one as well.
    const struct {
        int mode;
        bool left, top;
        QColor cellBorder;
    } cases[] = {
        {0, false, false, Qt::white}, {1, false, false, Qt::black}, {2, false, true, Qt::black}, {3, true, true, Qt::black}};
    for (const auto& c : cases) {
        TRVE_Frame frame;
        TRVTableItemInfo* item = frame.StartTitledTable("a;b", "10;10", 3, 1, c.mode);
        ASSERT_NE(item, nullptr);
        const QStringList row{"x", "y"};
        frame.AppendTableRow(&row, rvcMiddle);
        SCOPED_TRACE(c.mode);
        // The appended row is already in the item here, so its edges can be read without placing
        // the table.
        EXPECT_EQ(item->Cell(1, 0).VisibleBorders.Left, c.left);
        EXPECT_EQ(item->Cell(1, 0).VisibleBorders.Top, c.top);
        EXPECT_EQ(item->Cell(0, 0).VisibleBorders.Left, c.mode == 3);
        EXPECT_EQ(item->CellBorderColor, c.cellBorder);
    }
}

TEST(ReportTables, WriteTableRowWritesTheRowAsked)
{
    TRVE_Frame frame;
    // The spec describes three columns but the count asks for five, and the count wins: five texts
    // a row in the list and five columns in the document. The last argument is the least height of
    // the row.
    TRVTableItemInfo* item = frame.StartEmptyTable("40C;30;20R", 1, 5, 4, 1, 3, 25);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Cell(0, 0).BestHeight, 25);
    // The table starts with one row, so index 0 fills that one while 1 and 2 each add a row, which
    // makes three.
    for (int i = 0; i < 3; ++i) {
        const QStringList row{QString("r%1").arg(i)};
        frame.WriteTableRow(&row, i, rvcMiddle);
    }
    ASSERT_EQ(item->RowCount(), 3);
    const QStringList again{"again"};
    // Writing to a row that exists replaces its text: the cell reads "again", not "r0again".
    frame.WriteTableRow(&again, 0, rvcMiddle);
    EXPECT_EQ(item->Cell(0, 0).Text(), "again");
    EXPECT_EQ(item->Cell(2, 0).Text(), "r2");
    const QStringList far{"far"};
    // An index past the end adds one row and leaves no gap: with three rows there, 99 becomes row
    // 3.
    frame.WriteTableRow(&far, 99, rvcMiddle);
    EXPECT_EQ(item->RowCount(), 4);
    EXPECT_EQ(item->Cell(3, 0).Text(), "far");
    // A null list adds no row, so the count below stays at 4 rows of 5 texts, 20 in all.
    frame.WriteTableRow(nullptr, 1, rvcMiddle);
    // The cell list holds the rows where the table shows them, five texts a row.
    ASSERT_EQ(frame.TableCellTexts.size(), 20);
    // The text of row r and column c is at r * 5 + c, so 10 starts row 2 and 15 starts row 3.
    // Entry 1 is a column for which the row gave no text.
    EXPECT_EQ(frame.TableCellTexts[0], "again");
    EXPECT_EQ(frame.TableCellTexts[1], "");
    EXPECT_EQ(frame.TableCellTexts[10], "r2");
    EXPECT_EQ(frame.TableCellTexts[15], "far");
    EXPECT_EQ(frame.HasTableRows, 1);
    frame.PlaceTable(0);
    const auto tables = documentTables(frame.rve->document());
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->columns(), 5);
    // QTextTable has no row height of its own, so the height given at the start arrives as a least
    // line height of the cell's block.
    EXPECT_EQ(cellBlock(tables[0], 0, 0).blockFormat().lineHeightType(), QTextBlockFormat::MinimumHeight);
    // Rows after placing need a new start.
    frame.WriteTableRow(&far, 0, rvcMiddle);
    EXPECT_EQ(documentTables(frame.rve->document())[0]->rows(), 4);
}

// A piece that cannot be read as a column makes the start return null and leaves a message naming
// that piece in the document. Rows appended afterwards are dropped, so a caller that goes on
// without looking at the pointer collects nothing.
TEST(ReportTables, MalformedSpecRefusesTheTable)
{
    TRVE_Frame frame;
    EXPECT_EQ(frame.StartTitledTable("a;b", "40;4H0", 3, 1, 2), nullptr);
    EXPECT_EQ(documentParagraphs(frame.rve->document()).value(1), "报表列定义错误：4H0");
    const QStringList row{"x"};
    frame.AppendTableRow(&row, rvcMiddle);
    EXPECT_TRUE(frame.TableCellTexts.isEmpty());
}

TEST(ReportTables, SpansColoursAndBottomAlignment)
{
    TRVE_Frame frame;
    TRVTableItemInfo* item = frame.StartEmptyTable("40;40;40", 2, 3, 4, 1, 3, 0);
    ASSERT_NE(item, nullptr);
    // The arguments are row, column, column span and row span, an order that this square span does
    // not show.
    item->MergeCells(0, 0, 2, 2);
    item->Cell(0, 2).Color = Qt::yellow;
    // The covered column still takes a place in the list; without the empty text the third one
    // would move into the span.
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

// A table whose rows were packed places the same document as the table
// kept whole, and a packed row read again holds what was written.
TEST(ReportTables, PackedRowsPlaceTheSameTable)
{
    // Builds an equal table on each call, because PackRows changes the one it is called on. The
    // cells differ in what a packed row has to carry: two paragraphs, a link, a picture, colours,
    // edges, a height and a span.
    auto build = [] {
        auto table = std::make_unique<TRVTableItemInfo>(1, 3);
        table->Cell(0, 0).BestWidth = 40;
        table->Cell(0, 0).AddTextNLA("head", 1, 0, 0);
        table->InsertRows(1, 4, 0);
        QImage picture(6, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        table->Cell(1, 0).AddTextNLA("两行\r第二行", 2, 1, 2);
        // The last argument is the jump tag. Tag 0 is a real link, so packing must not confuse it
        // with a cell that has none.
        table->Cell(1, 1).AddTextNLA("链接", 3, 0, 0, 0);
        table->Cell(1, 2).AddPicture("photo", picture, 1);
        table->Cell(2, 0).Color = Qt::yellow;
        table->Cell(2, 0).BorderColor = Qt::blue;
        table->Cell(2, 0).VisibleBorders = {false, true, false, true};
        table->Cell(2, 0).VAlign = rvcBottom;
        table->Cell(2, 0).BestHeight = 30;
        table->Cell(2, 1).AddTextNLA("", 1, 0, 0);
        table->MergeCells(3, 0, 2, 2);
        table->Cell(3, 0).AddTextNLA("span", 1, 2, 2);
        table->Cell(4, 2).AddTextNLA("末", 4, 1, 1);
        return table;
    };
    TRVStyle style;
    auto placed = [&style](const TRVTableItemInfo& table) {
        TRichViewEdit editor(&style);
        editor.AddTag("t");
        editor.InsertItem(table);
        return editor.toHtml();
    };
    const auto whole = build();
    auto packed = build();
    // Row 0 stays as it is, so the table being placed mixes packed and whole rows.
    packed->PackRows(1, packed->RowCount());
    EXPECT_EQ(packed->RowCount(), 5);
    EXPECT_EQ(placed(*packed), placed(*whole));

    const TRVTableCellData& cell = packed->Cell(2, 0);
    EXPECT_EQ(cell.Color, QColor(Qt::yellow));
    EXPECT_EQ(cell.BorderColor, QColor(Qt::blue));
    EXPECT_FALSE(cell.VisibleBorders.Left);
    EXPECT_TRUE(cell.VisibleBorders.Bottom);
    EXPECT_EQ(cell.VAlign, rvcBottom);
    EXPECT_EQ(cell.BestHeight, 30);
    EXPECT_EQ(packed->Cell(3, 0).ColSpan, 2);
    EXPECT_EQ(packed->Cell(3, 0).RowSpan, 2);
    EXPECT_EQ(packed->Cell(1, 0).Text(), "两行\r第二行");
    EXPECT_EQ(packed->Cell(1, 1).Items[0].JumpTag, 0);
    ASSERT_EQ(packed->Cell(1, 2).ItemCount(), 1);
    EXPECT_TRUE(packed->Cell(1, 2).Items[0].IsPicture);
    EXPECT_EQ(packed->Cell(1, 2).Items[0].Picture.size(), QSize(6, 4));
    // A row read again can be changed and packed anew.
    packed->Cell(4, 2).Clear();
    packed->Cell(4, 2).AddTextNLA("改", 4, 1, 1);
    // This time the rows read or changed since the first packing are packed again, together with
    // the heading row.
    packed->PackRows(0, packed->RowCount());
    EXPECT_EQ(packed->Cell(4, 2).Text(), "改");
    EXPECT_EQ(packed->Cell(0, 0).BestWidth, 40);
}

// A report written while the frame is hidden waits outside the document:
// the workbook export writes from the listed rows without placing it, and
// the document read afterwards is the one a shown frame builds at once.
TEST(ReportTables, HiddenReportPlacesItsTablesWhenRead)
{
    // Three rows of one group and two of the other: grouped by g they make the two tables counted
    // below.
    const JsonValue rows = reportRows(R"([
        {"g":"甲","k":"A","n":"1"},{"g":"甲","k":"A","n":"2"},{"g":"甲","k":"B","n":"3"},
        {"g":"乙","k":"C","n":"4"},{"g":"乙","k":"C","n":"5"}])");
    QTemporaryDir folder;
    auto write = [&](TRVE_Frame& frame, int selectStart) {
        frame.WorkFolder = folder.path();
        frame.TemplateFolder = QCoreApplication::applicationDirPath() + "/template";
        frame.ReportTitle = QStringLiteral("分组%1").arg(selectStart);
        frame.WriteRowsTable(&rows, "k;n", "项;数", "40KOC;30TC", "g", "标题", "副题", "脚注", 0, 0, 30);
        // The caret goes to the end while the hidden frame's tables still wait, so its position
        // has to be right once they are in.
        if (!selectStart)
            frame.rve->MoveCaretToEnd();
    };
    for (const int selectStart : {1, 0}) {
        SCOPED_TRACE(selectStart);
        TRVE_Frame shown;
        shown.resize(800, 600);
        // The frame is shown before the report is written, which is why no table waits in it.
        shown.show();
        write(shown, selectStart);
        EXPECT_FALSE(shown.rve->HasWaitingTables());

        TRVE_Frame hidden;
        write(hidden, selectStart);
        EXPECT_TRUE(hidden.rve->HasWaitingTables());
        hidden.ExportExcelFile();
        EXPECT_EQ(hidden.ExportStatus, 9);
        EXPECT_TRUE(hidden.ResultFilePath.endsWith(".xlsx"));
        EXPECT_TRUE(hidden.rve->HasWaitingTables());

        // Asking for the cursor is the read that brings the waiting tables in, so it comes after
        // the last check that they wait.
        const int caret = hidden.rve->textCursor().position();
        EXPECT_FALSE(hidden.rve->HasWaitingTables());
        EXPECT_EQ(documentTables(hidden.rve->document()).size(), 2u);
        EXPECT_EQ(hidden.rve->toHtml(), shown.rve->toHtml());
        EXPECT_EQ(caret, shown.rve->textCursor().position());
    }
}
