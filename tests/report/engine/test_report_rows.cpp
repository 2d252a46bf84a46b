// The row writer on given rows.
#include "ReportTestSupport.h"

#include <QBuffer>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

namespace {

// The JPEG bytes go through an in-memory buffer and come back as base64 text, the form in which
// the photo test puts a picture into a JSON field. Only the width matters to that test, so the
// lossy format does no harm.
QString jpegBase64(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64Encoding));
}

}  // namespace

// Each test gets its own frame, hands it rows parsed from JSON text, and then reads back the
// document in frame.rve and the state left on the frame. Within one test the frame is shared by
// successive writes, so expectations must be checked before the next write changes them.
class ReportRows : public ::testing::Test {
protected:
    TRVE_Frame frame;
    // The field list is passed twice, so the headings equal the field names. The default row
    // number width of 30 yields a number column at index 0, which moves the first data column to
    // index 1 in the cellText calls.
    void write(const JsonValue& rows, const QString& fields, const QString& spec, const QString& groups = {},
               int append = 0, int rowNumberWidth = 30)
    {
        frame.WriteRowsTable(&rows, fields, fields, spec, groups, "标题", "副标题", "页脚", append, 0, rowNumberWidth);
    }
    // Collects the tables afresh at each call. A write without append replaces the document's
    // content, so pointers from an earlier call must not be used after it.
    std::vector<QTextTable*> tables() { return documentTables(frame.rve->document()); }
};

TEST_F(ReportRows, EmptyAndFailedResults)
{
    const JsonValue empty = reportRows("[]");
    write(empty, "a", "10");
    EXPECT_EQ(documentParagraphs(frame.rve->document()).value(0), "无查询数据! ");
    EXPECT_EQ(blockTextStyle(documentBlocks(frame.rve->document())[0]), 2);
    EXPECT_TRUE(frame.rve->IsReadOnly());

    // A null row set stands for a failed query, an empty array for a query that found nothing; the
    // two give different messages.
    frame.WriteRowsTable(nullptr, "a", "a", "10", "", "t", "", "", 0, 0, 30);
    const QStringList lines = documentParagraphs(frame.rve->document());
    EXPECT_EQ(lines.value(0), "获取数据失败! ");
    EXPECT_TRUE(lines.value(1).startsWith("原因："));

    // Append with nothing adds nothing and leaves the document read-only.
    const JsonValue rows = reportRows(R"([{"a":"1"}])");
    write(rows, "a", "10");
    const int blocks = frame.rve->document()->blockCount();
    write(empty, "a", "10", {}, 1);
    EXPECT_EQ(frame.rve->document()->blockCount(), blocks);
    EXPECT_TRUE(frame.rve->IsReadOnly());

    // Append flag 2: an answer without rows, or none at all, still gives its
    // titled table, the heading row alone; a failed one says why under it,
    // before its own footer.
    ASSERT_EQ(tables().size(), 1u);
    frame.WriteRowsTable(&empty, "a", "甲", "10", "", "空的一类", "", "", 2, 0, 30);
    frame.RowsFailureReason = "数据库忙";
    frame.WriteRowsTable(nullptr, "a", "乙", "10", "", "失败的一类", "", "页脚", 2, 0, 30);
    frame.RowsFailureReason.clear();
    // Three tables are expected: the one from the successful write and one for each of the two
    // flag 2 calls.
    const std::vector<QTextTable*> written = tables();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[1]->rows(), 1);
    EXPECT_EQ(cellText(written[1], 0, 1), "甲");
    EXPECT_EQ(written[2]->rows(), 1);
    EXPECT_EQ(cellText(written[2], 0, 1), "乙");
    const QStringList paragraphs = documentParagraphs(frame.rve->document());
    const qsizetype emptyClass = paragraphs.indexOf("空的一类");
    const qsizetype failed = paragraphs.indexOf("失败的一类");
    EXPECT_GT(emptyClass, 0);
    EXPECT_GT(failed, emptyClass);
    // The slice runs from the first title up to the second, so the failure text may appear under
    // the failed class but not under the empty one.
    EXPECT_FALSE(paragraphs.mid(emptyClass, failed - emptyClass).join('|').contains("获取数据失败"));
    const QStringList after = paragraphs.mid(failed);
    const qsizetype note = after.indexOf("获取数据失败! ");
    // Index 0 of the slice is the title itself, so the note must come later. A missing note gives
    // -1 and fails here too, before the relative lookups below lose their meaning.
    ASSERT_GT(note, 0) << after.join('|').toStdString();
    EXPECT_EQ(after.value(note + 1), "原因：数据库忙");
    EXPECT_EQ(after.value(note + 2).trimmed(), "页脚");
    EXPECT_TRUE(frame.rve->IsReadOnly());
}

TEST_F(ReportRows, NoColumns)
{
    const JsonValue rows = reportRows(R"([{"a":"1"}])");
    frame.DefineTableHeader("", "", "", "", "t", "", "", 13, 8, 11, 1);
    // An empty field list makes the write return false even though a row is present, and the
    // document then says there is no data.
    EXPECT_FALSE(frame.WriteRowsIntoTable(&rows, true, false, false, true));
    EXPECT_EQ(documentParagraphs(frame.rve->document()).value(0), "没有数据 ");
}

TEST_F(ReportRows, KeepEditableOnlyAfterASuccessfulWrite)
{
    const JsonValue rows = reportRows(R"([{"a":"1"}])");
    frame.DefineTableHeader("a", "甲", "10", "", "t", "", "", 13, 8, 11, 1);
    EXPECT_TRUE(frame.WriteRowsIntoTable(&rows, true, true, false, false));
    EXPECT_FALSE(frame.rve->IsReadOnly());
    EXPECT_EQ(frame.ExportStatus, 0);
    const JsonValue empty = reportRows("[]");
    // The same flags as in the successful call: with no rows the write returns false and the
    // document goes back to read-only.
    EXPECT_FALSE(frame.WriteRowsIntoTable(&empty, true, true, false, false));
    EXPECT_TRUE(frame.rve->IsReadOnly());
}

TEST_F(ReportRows, OneTablePerGroupAndEveryGroupWritten)
{
    // Group A comes back after B. Groups are runs of equal neighbouring values, so this gives
    // three tables, with rows 1 and 2, row 3, and row 4, rather than two.
    const JsonValue rows = reportRows(R"([{"g":"A","v":"1"},{"g":"A","v":"2"},{"g":"B","v":"3"},{"g":"A","v":"4"}])");
    write(rows, "v", "20TC", "g");
    const auto t = tables();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->rows(), 3);
    EXPECT_EQ(cellText(t[0], 0, 0), "序号");
    // Row numbers start again at 1 in each group's table.
    EXPECT_EQ(cellText(t[1], 1, 0), "1");
    EXPECT_EQ(cellText(t[2], 1, 1), "4");
    EXPECT_EQ(t[2]->rows(), 3);  // the total row stands in the last table only
    // The only data column is both the label column and a summed one. Without K its total cell
    // shows the label alone, so the sum itself is checked through ColumnTotals further down.
    EXPECT_EQ(cellText(t[2], 2, 1), "总计");
    const QStringList paragraphs = documentParagraphs(frame.rve->document());
    // The group's value is put before the subtitle, parted from it by a tab.
    EXPECT_TRUE(paragraphs.contains("B\t副标题"));
    EXPECT_TRUE(paragraphs.contains("页脚 "));

    // 101 groups: every one written, the total sums every row.
    QString text = "[";
    for (int i = 0; i < 101; ++i)
        text += QString(R"(%1{"g":"G%2","v":"1"})").arg(i ? "," : "").arg(i);
    text += "]";
    const JsonValue many = reportRows(text.toStdString());
    write(many, "v", "20TC", "g");
    const auto all = tables();
    ASSERT_EQ(all.size(), 101u);
    EXPECT_EQ(cellText(all.back(), all.back()->rows() - 1, 1), "总计");
    // ColumnTotals is indexed by data column, without the row number column: 101 rows of 1 give
    // 101 at index 0.
    EXPECT_EQ(frame.TableDefinition.ColumnTotals[0], 101);
}

TEST_F(ReportRows, MergedColumnsSubtotalsAndTotals)
{
    const JsonValue rows = reportRows(R"([
        {"k":"A","n":"1","t":"1.5"},{"k":"A","n":"2","t":"2"},{"k":"A","n":"3","t":"3"},
        {"k":"B","n":"4","t":"4"},{"k":"B","n":"5","t":"5"}])");
    // K shows a repeated value once, O adds a subtotal row when the value changes, and T sums the
    // column.
    write(rows, "k;n;t", "30KOC;20C;20TC");
    const auto t = tables();
    ASSERT_EQ(t.size(), 1u);
    // header, A, -, -, A[小计], B, -, 总计
    ASSERT_EQ(t[0]->rows(), 8);
    const QStringList column = {cellText(t[0], 1, 1), cellText(t[0], 2, 1), cellText(t[0], 3, 1),
                                cellText(t[0], 4, 1), cellText(t[0], 5, 1), cellText(t[0], 6, 1),
                                cellText(t[0], 7, 1)};
    EXPECT_EQ(column, QStringList({"A", "", "", "A[小计]", "B", "", "总计"}));
    // A's subtotal is 1.5 + 2 + 3 = 6.5, and the grand total below is 6.5 + 4 + 5 = 15.5. The last
    // run, B, gets no subtotal row of its own before the total.
    EXPECT_EQ(cellText(t[0], 4, 3), "6.5");
    // The subtotal row takes a row number as well, so the numbers follow table rows and not data
    // rows.
    EXPECT_EQ(cellText(t[0], 4, 0), "4");
    EXPECT_EQ(cellText(t[0], 7, 3), "15.5");
    // ColumnCount texts per body row and for the total row, none for the subtotal row.
    EXPECT_EQ(frame.TableCellTexts.size(), 6 * 3);
    // The second body row keeps its "A" in the cell texts although the merged table cell is blank.
    EXPECT_EQ(frame.TableCellTexts.mid(3, 3), QStringList({"A", "2", "2"}));
    EXPECT_EQ(frame.TableCellTexts.mid(15), QStringList({"总计", "", "15.5"}));
    EXPECT_EQ(frame.HasTable, 1);
    EXPECT_EQ(frame.ExportStatus, 1);
    // The cursor is back at the start of the document after the write.
    EXPECT_EQ(frame.rve->textCursor().position(), 0);
    EXPECT_TRUE(frame.rve->IsReadOnly());
}

TEST_F(ReportRows, TotalOfTheLabelColumnFollowsTheLabel)
{
    // The first merged column also sums: its total stands after "总计" in the
    // label cell, over every group's rows.
    const JsonValue rows = reportRows(R"([
        {"g":"甲","n":"x","k":"3","t":"1"},{"g":"甲","n":"y","k":"3","t":"2"},
        {"g":"乙","n":"z","k":"5","t":"4"},{"g":"乙","n":"w","k":"5","t":"8"}])");
    write(rows, "n;k;t", "20C;30KTC;20TC", "g");
    const auto both = tables();
    ASSERT_EQ(both.size(), 2u);
    ASSERT_EQ(both[1]->rows(), 4);
    // The sum is 3 + 3 + 5 + 5 = 16 over both groups. The label stands in the merged column, which
    // is the second data column here, so the first one stays empty.
    EXPECT_EQ(cellText(both[1], 3, 2), "总计\r16");
    EXPECT_EQ(cellText(both[1], 3, 3), "15");
    EXPECT_EQ(cellText(both[1], 3, 1), "");
    // Four data rows of three texts come first, so the total row starts at index 12. Here the
    // label is the row's first text and the sum keeps its own column's place, unlike in the table
    // cell.
    EXPECT_EQ(frame.TableCellTexts.mid(12), QStringList({"总计", "16", "15"}));
}

TEST_F(ReportRows, TwoSubtotalColumnsChangingInOneRow)
{
    const JsonValue rows = reportRows(R"([{"a":"X","b":"p","t":"1"},{"a":"X","b":"p","t":"2"},
        {"a":"Y","b":"q","t":"3"},{"a":"Z","b":"r","t":"4"}])");
    write(rows, "a;b;t", "30KOC;30KOC;20TC");
    // Header, two X rows, two subtotal rows, the Y row, two subtotal rows, the Z row and the total
    // make ten rows.
    QTextTable* t = tables().at(0);
    // The inner column's subtotal row first, then the outer one's; the new
    // values stand in the data row.
    ASSERT_EQ(t->rows(), 10);
    EXPECT_EQ(cellText(t, 3, 2), "p[小计]");
    EXPECT_EQ(cellText(t, 3, 3), "3");
    EXPECT_EQ(cellText(t, 4, 1), "X[小计]");
    EXPECT_EQ(cellText(t, 4, 2), "");
    EXPECT_EQ(cellText(t, 5, 1), "Y");
    EXPECT_EQ(cellText(t, 5, 2), "q");
    // The next change follows a single data row: R counts table rows, so
    // subtotal rows come again, each with the sums of its own run.
    EXPECT_EQ(cellText(t, 6, 2), "q[小计]");
    EXPECT_EQ(cellText(t, 7, 1), "Y[小计]");
    // The 3 is Y's single value. Sums not reset after X would give 1 + 2 + 3 = 6.
    EXPECT_EQ(cellText(t, 7, 3), "3");
    EXPECT_EQ(cellText(t, 8, 1), "Z");
    EXPECT_EQ(cellText(t, 9, 1), "总计");
    EXPECT_EQ(cellText(t, 9, 3), "10");
}

TEST_F(ReportRows, NoSubtotalRowAtTheSecondBodyRowAndBreakColumns)
{
    const JsonValue rows = reportRows(R"([{"a":"A","t":"1"},{"a":"B","t":"2"}])");
    write(rows, "a;t", "30KOC;20TC");
    QTextTable* t = tables().at(0);
    // Header, A, B and the total. The value changes at the second body row, where no subtotal row
    // is put in, so B follows A directly.
    ASSERT_EQ(t->rows(), 4);
    EXPECT_EQ(cellText(t, 2, 1), "B");

    // A change of a K and Q column shows every merged value again.
    const JsonValue broken = reportRows(R"([{"q":"1","k":"x"},{"q":"1","k":"x"},{"q":"2","k":"x"}])");
    write(broken, "q;k", "20KQC;20KC");
    t = tables().at(0);
    EXPECT_EQ(cellText(t, 2, 2), "");
    EXPECT_EQ(cellText(t, 3, 1), "2");
    // The value x has not changed since the row above, but the change of q from 1 to 2 makes it
    // show again.
    EXPECT_EQ(cellText(t, 3, 2), "x");

    // A K column with decimals: shown once, written to the cell texts each row.
    const JsonValue decimals = reportRows(R"([{"k":"2"},{"k":"2"},{"k":"3"}])");
    write(decimals, "k", "20KC1");
    t = tables().at(0);
    EXPECT_EQ(cellText(t, 1, 1), "2.0");
    EXPECT_EQ(cellText(t, 2, 1), "");
    EXPECT_EQ(cellText(t, 3, 1), "3.0");
    EXPECT_EQ(frame.TableCellTexts, QStringList({"2.0", "2.0", "3.0"}));
}

TEST_F(ReportRows, PercentagesAgainstTheBaseColumn)
{
    const JsonValue rows = reportRows(R"([{"a":"200","p":"50"},{"a":"100","p":"0"},{"a":"0","p":"7"}])");
    // A marks the base column and P a column shown as a percentage of it: 50 of 200 is 25.0. A
    // zero value and a zero base both give a single space, so nothing is divided by zero.
    write(rows, "a;p", "20TAC;20TPC");
    QTextTable* t = tables().at(0);
    EXPECT_EQ(cellText(t, 1, 2), "25.0");
    EXPECT_EQ(cellText(t, 2, 2), " ");
    EXPECT_EQ(cellText(t, 3, 2), " ");
    EXPECT_EQ(cellText(t, 4, 2), "19.0");  // 57 of 300

    // Without a base column P is a plain number.
    write(rows, "a;p", "20TC;20TPC");
    t = tables().at(0);
    EXPECT_EQ(cellText(t, 1, 2), "50");
    EXPECT_EQ(cellText(t, 4, 2), "57");
}

TEST_F(ReportRows, SubtotalAndTotalPercentagesTakeTheirOwnBase)
{
    // Group ratios differ from each other, from their rows and from the whole,
    // so a subtotal measured against a running, a last-row or the whole base shows.
    const JsonValue rows = reportRows(R"([
        {"k":"A","a":"100","p":"10"},{"k":"A","a":"300","p":"60"},
        {"k":"B","a":"50","p":"20"},{"k":"B","a":"150","p":"30"},
        {"k":"C","a":"100","p":"100"}])");
    // A's subtotal is 70 of 400, 17.5, whereas the mean of its row percentages would be 15. The
    // total is 220 of 700, shown as 31.4.
    write(rows, "k;a;p", "30KOC;20TAC;20TPC");
    QTextTable* t = tables().at(0);
    ASSERT_EQ(t->rows(), 9);
    struct Row {
        int row;
        const char *label, *base, *percent;
    };
    const Row expected[] = {
        {1, "A", "100", "10.0"},     {2, "", "300", "20.0"},      {3, "A[小计]", "400", "17.5"},
        {4, "B", "50", "40.0"},      {5, "", "150", "20.0"},      {6, "B[小计]", "200", "25.0"},
        {7, "C", "100", "100.0"},    {8, "总计", "700", "31.4"},
    };
    for (const Row& r : expected) {
        // Adds the row number to a failure message, since all rows share the same three checks.
        SCOPED_TRACE(r.row);
        EXPECT_EQ(cellText(t, r.row, 1), QString::fromUtf8(r.label));
        EXPECT_EQ(cellText(t, r.row, 2), r.base);
        EXPECT_EQ(cellText(t, r.row, 3), r.percent);
    }

    // One table per group: the total row of the last table measures every
    // row against every base, not the last group's.
    const JsonValue grouped = reportRows(R"([
        {"g":"甲","n":"x","a":"100","p":"10"},{"g":"甲","n":"y","a":"300","p":"60"},
        {"g":"乙","n":"z","a":"50","p":"20"},{"g":"乙","n":"w","a":"150","p":"30"}])");
    write(grouped, "n;a;p", "20C;20TAC;20TPC", "g");
    const auto both = tables();
    ASSERT_EQ(both.size(), 2u);
    ASSERT_EQ(both[1]->rows(), 4);
    EXPECT_EQ(cellText(both[1], 3, 1), "总计");
    EXPECT_EQ(cellText(both[1], 3, 2), "600");
    // The last group alone would give 50 of 200, or 25.0.
    EXPECT_EQ(cellText(both[1], 3, 3), "20.0");  // 120 of 600
    EXPECT_EQ(frame.TableCellTexts.mid(12), QStringList({"总计", "600", "20.0"}));
}

TEST_F(ReportRows, CellKinds)
{
    const JsonValue rows = reportRows(R"([
        {"p":"25","b":"200","f":"3.456","c":"1","s":"甲/乙;丙；丁","x":"x","y":"","w":"a~^~b","i":"3.7"},
        {"p":"0","b":"200","f":"abc","c":"0.0","s":"","x":"","y":"y","w":"","i":"1.6"},
        {"p":"5","b":"0","f":"0","c":"√","s":"","x":"","y":"","w":"","i":"0"}])");
    // The percentage column stands before its base column, so the base has to be found whatever
    // the order. The heading "x\ry" names two fields that share one cell.
    write(rows, "p;b;f;c;s;x\ry;w;i", "20PC;20AC;20FC2;20BC;20/C;20;20;20TIC");
    const auto t = tables();
    ASSERT_EQ(t.size(), 1u);
    QTextTable* table = t[0];
    EXPECT_EQ(cellText(table, 1, 1), "12.5");
    EXPECT_EQ(cellText(table, 2, 1), " ");
    EXPECT_EQ(cellText(table, 3, 1), " ");
    // F rounds to the given number of decimals, 3.456 to 3.46, and text that is not a number
    // leaves the cell empty.
    EXPECT_EQ(cellText(table, 1, 3), "3.46");
    EXPECT_EQ(cellText(table, 2, 3), "");
    // B shows a tick for 1 and for a value that is already a tick; a zero, even written as 0.0,
    // becomes a space.
    EXPECT_EQ(cellText(table, 1, 4), "√");
    EXPECT_EQ(cellText(table, 2, 4), " ");
    EXPECT_EQ(cellText(table, 3, 4), "√");
    // The slash column breaks its text at a slash and at both the ASCII and the full-width
    // semicolon.
    EXPECT_EQ(cellText(table, 1, 5), "甲\r乙\r丙\r丁");
    // With the second field empty the line break remains; with the first one empty, as in the next
    // row, no break is written.
    EXPECT_EQ(cellText(table, 1, 6), "x\r");
    EXPECT_EQ(cellText(table, 2, 6), "y");
    EXPECT_EQ(cellText(table, 1, 7), "a\rb");
    EXPECT_EQ(cellText(table, 3, 8), " ");  // a zero total
    // The fractions are summed first, 3.7 + 1.6 = 5.3, and only the result is cut. Truncating each
    // row first would give 4.
    EXPECT_EQ(cellText(table, 4, 8), "5");  // a whole-number total truncates 5.3
    // Index 6 is the first row's seventh column. The separator becomes a carriage return in the
    // table cell but a full CR LF pair in the cell texts.
    EXPECT_EQ(frame.TableCellTexts.value(6), "a\r\nb");
}

TEST_F(ReportRows, PhotosAreScaledByWidth)
{
    const int widths[] = {99, 100, 299, 300, 599, 600};
    // The widths sit on both sides of each step: below 100 the size is kept, from 100 it is
    // halved, from 300 quartered, and from 600 divided by eight. Halves round up, so 299 gives
    // 150.
    const int expected[] = {99, 50, 150, 75, 150, 75};
    QString text = "[";
    for (int i = 0; i < 6; ++i)
        text += QString(R"(%1{"n":"%2","ph":"%3"})").arg(i ? "," : "").arg(i).arg(jpegBase64(widths[i], 40));
    text += R"(,{"n":"bad","ph":"bm90IGEgcGljdHVyZQ=="},{"n":"zero","ph":"0"}])";
    const JsonValue rows = reportRows(text.toStdString());
    write(rows, "n;ph", "20C;100JC");
    const auto t = tables();
    ASSERT_EQ(t.size(), 1u);
    for (int i = 0; i < 6; ++i) {
        const auto pictures = cellPictures(t[0], i + 1, 2);
        ASSERT_EQ(pictures.size(), 1u) << widths[i];
        EXPECT_EQ(pictures[0].width(), expected[i]) << widths[i];
    }
    // Content that yields no picture leaves the photo cell without one, but the row is still
    // written, as the name in row 8 shows.
    EXPECT_TRUE(cellPictures(t[0], 7, 2).empty());
    EXPECT_TRUE(cellPictures(t[0], 8, 2).empty());
    EXPECT_EQ(cellText(t[0], 8, 1), "zero");
    // A table with a photo column leaves HasTable at 0, unlike the text-only table of the subtotal
    // test.
    EXPECT_EQ(frame.HasTable, 0);
    EXPECT_EQ(frame.TableCellTexts.size(), 8);  // the photo column adds nothing
}

TEST_F(ReportRows, AppendAddsTablesAfterAPageBreak)
{
    const JsonValue rows = reportRows(R"([{"a":"1"}])");
    write(rows, "a", "10");
    frame.ExportStatus = 0;
    write(rows, "a", "10", {}, 1);
    EXPECT_EQ(tables().size(), 2u);
    EXPECT_EQ(frame.HasTable, 0);
    EXPECT_EQ(frame.TableCellTexts, QStringList({"1"}));  // the appended table's texts alone
    bool pageBreak = false;
    // The policy is a set of flags, so the bit is masked out; one block that starts a new page is
    // enough.
    for (const QTextBlock& block : documentBlocks(frame.rve->document()))
        pageBreak = pageBreak || (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_TRUE(pageBreak);
    EXPECT_TRUE(frame.rve->IsReadOnly());
}

TEST_F(ReportRows, RowNumberColumnAndHeaderBand)
{
    const JsonValue rows = reportRows(R"([{"a":"1"}])");
    // The number column appears from a width of 10 on: 0 and 9 give the data column alone, 24 and
    // 40 give two columns.
    for (const int width : {0, 9, 24, 40}) {
        write(rows, "a", "10", {}, 0, width);
ASSERT_FALSE(tables().empty()) << width;
        EXPECT_EQ(tables()[0]->columns(), width >= 10 ? 2 : 1) << width;
    }
    // The on-site builders' own definitions keep the band's mode and look.
    frame.HeaderBandMode = 1;
    // This definition has no row number column, so the table has one column and its data starts at
    // index 0.
    ASSERT_TRUE(frame.DefineTablePlain("a", "a", "10", 13));
    ASSERT_TRUE(frame.WriteRowsIntoTable(&rows, true, false, false, true));
    QTextTable* t = tables()[0];
    EXPECT_EQ(t->columns(), 1);
    EXPECT_EQ(frame.ExportStatus, 0);
    EXPECT_EQ(t->cellAt(1, 0).format().verticalAlignment(), QTextCharFormat::AlignTop);
    EXPECT_EQ(t->format().borderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_GT(t->cellAt(0, 0).format().toTableCellFormat().leftBorder(), 0);
    // The next plain query table is out of the mode again.
    write(rows, "a", "10", {}, 0, 40);
    // WriteRowsTable resets the mode itself, so a caller does not have to clear it after an
    // on-site table.
    EXPECT_EQ(frame.HeaderBandMode, 0);
    EXPECT_EQ(tables()[0]->columns(), 2);
}

TEST_F(ReportRows, LinkedCellsAreJumpItems)
{
    const JsonValue rows = reportRows(R"([{"u":"一中","n":"3"},{"u":"二中","n":"5"}])");
    // H makes the cells of the column links. They take text style 33, passed to the definition,
    // while the plain column beside them keeps 13.
    ASSERT_TRUE(frame.DefineDataTable("u;n", "单位;人数", "60C;40HC", "", "t", "", "", 13, 8, 11, 1, 33,
                                      "a.Unit=%u%"));
    ASSERT_TRUE(frame.WriteRowsIntoTable(&rows, true, false, false, true));
    QTextTable* t = tables().at(0);
    EXPECT_EQ(cellTextStyle(t, 1, 2), 33);
    EXPECT_EQ(cellTextStyle(t, 1, 1), 13);
    const QTextBlock block = cellBlock(t, 1, 2);
    const QTextCharFormat format = block.begin().fragment().charFormat();
    EXPECT_TRUE(format.anchorHref().startsWith("jump:"));

    // The window must be laid out and exposed before cursorRect can give a point that mouse events
    // will hit.
    frame.resize(600, 400);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::NextCharacter);
    // The cursor stands behind the first character, so going 3 pixels left puts the point on the
    // link text itself.
    const QPoint point = frame.rve->cursorRect(cursor).center() - QPoint(3, 0);
    int clicked = -1;
    QObject::connect(frame.rve, &TRichViewEdit::jump, [&](int tag) { clicked = tag; });
    QTest::mouseMove(frame.rve->viewport(), point);
    QMouseEvent move(QEvent::MouseMove, point, frame.rve->viewport()->mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move before it returns, so the hover state can be checked on the next
    // line without running the event loop.
    QApplication::sendEvent(frame.rve->viewport(), &move);
    // Hovering marks the link with one extra selection, which colours the text without changing
    // the document's own formats.
    ASSERT_EQ(frame.rve->extraSelections().size(), 1);
    EXPECT_EQ(frame.rve->extraSelections()[0].format.foreground().color(), frame.rvs.HoverColor);
    EXPECT_EQ(frame.rve->viewport()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(frame.rve->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    // The href is "jump:" followed by a number. Skipping those five characters leaves the tag that
    // the signal must carry.
    EXPECT_EQ(clicked, format.anchorHref().mid(5).toInt());
}
