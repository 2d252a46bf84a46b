// Spreadsheets: the HTML workbook of the templates with its worked numbers,
// and the workbook written from the table models, read back with the
// workbook reader.
#include "OfficeReadBack.h"
#include "ReportTestSupport.h"

#include "DialogService.h"
#include "ShellOpen.h"
#include "Workbook.h"
#include "writers/XlsxWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// Writes reports to Excel by two routes and compares what lands on disk with the model that went
// in. A test fills the frame's table model directly, or lets WriteRowsTable build it from JSON
// rows, and then calls an export. The HTML route is read back as CRLF lines, the workbook route
// through TWorkbook, the parsed sheet cells or the raw parts of the zip. Failures show in
// ExportStatus and in the texts that DialogService recorded. Those texts and the opened URLs are
// kept outside the frame, so a test that compares them exactly clears them between its steps.
class ReportExcel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // without a folder to write to.
        ASSERT_TRUE(folder.isValid());
        // ExportExcelFile is given no path: it puts its file in this folder, named after the
        // report title. That is why the tests can predict the result as path(title + ".xlsx").
        frame.WorkFolder = folder.path();
        // Some tests of the engine leave the dialog script off.
        DialogService::UseScript(true);
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
    }
    QString path(const QString& name) const { return folder.path() + "/" + name; }
    // A table model as the row writer leaves it.
    void setTable(const std::vector<int>& widths, const QStringList& titles, const QStringList& cells)
    {
        // The column count is what cuts the flat list of cells into rows, so it has to agree with
        // the widths. With 3 columns, cell 7 starts the third row.
        frame.TableDefinition.ColumnCount = static_cast<int>(widths.size());
        for (std::size_t c = 0; c < widths.size(); ++c) {
            frame.TableDefinition.Columns[c].Width = widths[c];
            // value() gives an empty string past the end of the list, so a test may pass fewer
            // titles than widths.
            frame.TableDefinition.Columns[c].HeaderText = titles.value(static_cast<qsizetype>(c));
        }
        // The cells lie row after row in one list, and their number need not be a multiple of the
        // column count. The seven-cell tests depend on that.
        frame.TableCellTexts = cells;
        // Both flags are needed for an export: a table with HasTableRows at 0 is refused with a
        // message that there is no data.
        frame.HasTable = 1;
        frame.HasTableRows = 1;
    }
    // The details keep their columns in DetailsColumns beside the definition, not inside it as the
    // main table does. No flags are set here, as WriteDetailsAsExcelHtml writes from this model
    // without them.
    void setDetails(const std::vector<int>& widths, const QStringList& titles, const QStringList& cells)
    {
        frame.DetailsDefinition.ColumnCount = static_cast<int>(widths.size());
        for (std::size_t c = 0; c < widths.size(); ++c) {
            frame.DetailsColumns[c].Width = widths[c];
            frame.DetailsColumns[c].HeaderText = titles.value(static_cast<qsizetype>(c));
        }
        frame.DetailsCellTexts = cells;
    }
    QStringList htmLines(const QString& file)
    {
        QString text = QString::fromUtf8(fileBytes(file));
        // The pattern finds an LF that follows anything but a CR. It is an EXPECT because a fatal
        // assertion cannot be used in a function that returns a value; the split below then still
        // gives lines to compare.
        EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n"))) << "bare LF";
        return text.split("\r\n");
    }
    // Builds a private template folder from the shipped head and the given body lines, and points
    // the frame at it. It must run before the write. The ASSERT leaves only this helper, and in
    // that case the frame keeps its former template folder.
    void useTemplates(const QStringList& bodyLines)
    {
        QDir(folder.path()).mkpath("tpl");
        QFile::copy(QCoreApplication::applicationDirPath() + "/template/head.htm", path("tpl/head.htm"));
        QFile body(path("tpl/body.htm"));
        ASSERT_TRUE(body.open(QIODevice::WriteOnly));
        // The template is written with bare LF although htmLines expects CRLF in the result, so
        // the line ends of the output cannot simply be those of the template.
        body.write(bodyLines.join("\n").toUtf8() + "\n");
        frame.TemplateFolder = path("tpl");
    }
    // Declared before the frame and therefore destroyed after it: the folder is removed only when
    // the frame that works in it is gone.
    QTemporaryDir folder;
    TRVE_Frame frame;
};

// Model widths become pixels at 1.5 times and points at 0.75 of the pixels. Widths 40, 40 and 80
// give 60, 60 and 120 pixels, or 45, 45 and 90 points, and the total of 160 gives 240 pixels and
// 180 points. The mso-width-alt value is 32 times the pixels, so 60 gives 1920.
TEST_F(ReportExcel, TemplateWidthsFromTheWorkedNumbers)
{
    setTable({40, 40, 80}, {"名次", "姓名", "成绩"}, {"1", "张三", "10.5"});
    ASSERT_TRUE(frame.WriteTableAsExcelHtml(path("宽度"), "成绩表", 0));
    const QStringList lines = htmLines(path("宽度.htm"));
    EXPECT_TRUE(lines.contains("<table border=0 cellpadding=0 cellspacing=0 width=240 "
                               "style='border-collapse:collapse;table-layout:fixed;width:180pt'>"));
    const QStringList cols = lines.filter("<col ");
    EXPECT_EQ(cols, (QStringList{
                        "<col width=60 style='mso-width-source:userset;mso-width-alt:1920;width:45pt'>",
                        "<col width=60 style='mso-width-source:userset;mso-width-alt:1920;width:45pt'>",
                        "<col width=120 style='mso-width-source:userset;mso-width-alt:3840;width:90pt'>"}));
    EXPECT_TRUE(lines.contains("<td colspan=3 height=35 class=xl27 width=240 style='height:26.25pt;width:180pt'>"
                               "成绩表</td>"));
    EXPECT_TRUE(lines.contains("<td width=120 style='width:90pt'></td>"));
    // With 0 as the last argument the call stops at the HTML file and leaves status 2. A finished
    // workbook leaves 9 and a failed export 10.
    EXPECT_EQ(frame.ExportStatus, 2);

    // An odd width shows the rounding. 33 times 1.5 is 49.5, cut to 49; 49 times 0.75 is 36.75,
    // cut to 36. Points taken straight from the model width would be 37.125 and give 37, so the
    // order of the two steps matters.
    setTable({33}, {"号"}, {"1"});
    ASSERT_TRUE(frame.WriteTableAsExcelHtml(path("窄"), "x", 0));
    EXPECT_TRUE(htmLines(path("窄.htm")).contains("<td width=49 style='width:36pt'></td>"));
}

TEST_F(ReportExcel, TemplateRowsClassesTitlesAndEscapes)
{
    // Seven cells in three columns: the last row is written, its missing cells empty.
    setTable({40, 40, 40}, {"第一\r行", "b", "c"}, {"a<b", "R&D", "\"q\"", "4", "5", "6", "7"});
    ASSERT_TRUE(frame.WriteTableAsExcelHtml(path("行"), "甲&乙", 0));
    const QByteArray bytes = fileBytes(path("行.htm"));
    const QStringList lines = htmLines(path("行.htm"));
    // The output has to begin with the bytes of the shipped head template, unchanged.
    EXPECT_TRUE(bytes.startsWith(fileBytes(QCoreApplication::applicationDirPath() + "/template/head.htm")));
    EXPECT_EQ(lines.filter("<tr height=24").size(), 3);
    // The two classes alternate by row. Rows one and three use xl25 and row two uses xl26, and the
    // two filled-up cells of the last row count as well: 3 + 3 against 3.
    EXPECT_EQ(lines.filter("class=xl25>").size(), 6);
    EXPECT_EQ(lines.filter("class=xl26>").size(), 3);
    EXPECT_TRUE(lines.contains("<td class=xl25>a&lt;b</td>"));
    EXPECT_TRUE(lines.contains("<td class=xl25>R&amp;D</td>"));
    EXPECT_TRUE(lines.contains("<td class=xl25>&quot;q&quot;</td>"));
    EXPECT_TRUE(lines.contains("<td class=xl26>4</td>"));
    EXPECT_TRUE(lines.contains("<td class=xl25>7</td>"));
    EXPECT_EQ(lines.filter("<td class=xl25></td>").size(), 2);
    EXPECT_TRUE(bytes.contains("甲&amp;乙</td>"));
    // The main writer breaks a title's line; the details writer joins it.
    EXPECT_TRUE(bytes.contains("<td height=26 class=xl24 style='height:18.0pt'>第一\r\n行</td>"));
    setDetails({40}, {"明\r细"}, {"x"});
    ASSERT_TRUE(frame.WriteDetailsAsExcelHtml(path("明细"), "明细表", 0));
    EXPECT_TRUE(fileBytes(path("明细.htm")).contains("<td height=26 class=xl24 style='height:18.0pt'>明细</td>"));
}

// The body template is used by line position: the fifth line is repeated for each column, so two
// columns give two "<c " lines. The widths 20 and 20 add up to 40, which $Total_Width1000 turns
// into 60. Twenty-five of them on one line show that no fixed number of replacements ends the work
// early.
TEST_F(ReportExcel, TemplateFillsEveryPlaceholderOnceAndShortTemplates)
{
    QString many;
    for (int i = 0; i < 25; ++i)
        many += "$Total_Width1000 ";
    useTemplates({"<l0>", "<l1>", many, "<l3>", "<c $Col_Width100>", "<l5>", "<cap $Caption|$Colspan>", "<l7>",
                  "<l8>", "<l9>", "<l10>", "<v $Values>"});
    setTable({20, 20}, {"a", "b"}, {"1", "2"});
    // The caption itself holds placeholder names. Filling the caption before the others and then
    // scanning the line again would turn them into numbers, and the check on the "<cap" line would
    // fail.
    ASSERT_TRUE(frame.WriteTableAsExcelHtml(path("填"), "$Colspan $Total_Width750", 0));
    const QStringList lines = htmLines(path("填.htm"));
    EXPECT_TRUE(lines.contains(QString("60 ").repeated(25)));
    // An inserted text is never expanded.
    EXPECT_TRUE(lines.contains("<cap $Colspan $Total_Width750|2>"));
    EXPECT_TRUE(lines.contains("<v 2>"));
    EXPECT_EQ(lines.filter("<c ").size(), 2);
    EXPECT_TRUE(lines.filter("width").isEmpty());
}

TEST_F(ReportExcel, TemplateFailures)
{
    setTable({40}, {"a"}, {"1"});
    // This folder is never created, so the templates cannot be found. The message and status 10
    // come even though a workbook was asked for.
    frame.TemplateFolder = path("none");
    EXPECT_FALSE(frame.WriteTableAsExcelHtml(path("缺"), "x", 1));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"模板文件不存在！"});
    EXPECT_EQ(frame.ExportStatus, 10);

    DialogService::ClearShownTexts();
    // The shipped templates are put back, so that the next failure can come only from the target.
    frame.TemplateFolder = QCoreApplication::applicationDirPath() + "/template";
    // A directory that bears the target's name cannot be opened as a file for writing, whatever
    // rights the user running the tests has.
    ASSERT_TRUE(QDir(folder.path()).mkdir("被占.htm"));
    EXPECT_FALSE(frame.WriteTableAsExcelHtml(path("被占"), "x", 0));
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{"生成Excel文档出错：目标文件被占用或只读！\r" + path("被占.htm")});
    EXPECT_EQ(frame.ExportStatus, 10);

    // No cells: nothing at all.
    DialogService::ClearShownTexts();
    frame.TableCellTexts.clear();
    // A value that neither success nor failure leaves behind. Finding it unchanged afterwards
    // shows that a table without cells returns before the status is touched.
    frame.ExportStatus = 1;
    EXPECT_FALSE(frame.WriteTableAsExcelHtml(path("空"), "x", 1));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(frame.ExportStatus, 1);
}

TEST_F(ReportExcel, WorkbookCellsEqualTheModel)
{
    JsonValue rows = reportRows(R"([
        {"a":"1","b":"张三","c":"110101199001011234","d":"12.5"},
        {"a":"2","b":"李四","c":"007","d":"9.80"},
        {"a":"3","b":"R&D <x>","c":"-3","d":"123456789012345"}])");
    // The last argument is 0 here and the sheet has no "序号" column. The tests that pass 30 get
    // that column first, which moves every other column one to the right.
    frame.WriteRowsTable(&rows, "a;b;c;d", "名次;姓名;证件;成绩", "40C;80L;160L;60R", "", "田径成绩", "", "", 0, 1, 0);
    ASSERT_EQ(frame.HasTable, 1);
    frame.PageOrientation = 1;
    frame.ExportExcelFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    const QString file = path("田径成绩.xlsx");
    EXPECT_EQ(frame.ResultFilePath, file);
    EXPECT_FALSE(QFileInfo::exists(path("田径成绩.htm")));
    TWorkbook book;
    ASSERT_TRUE(book.Open(file)) << book.ErrorText().toStdString();
    EXPECT_EQ(book.CellText(1, 1), "田径成绩");
    const QStringList titles{"名次", "姓名", "证件", "成绩"};
    const QStringList expected{"1", "张三", "110101199001011234", "12.5", "2", "李四", "007", "9.8",
                               "3", "R&D <x>", "-3", "123456789012345"};
    // Row 1 of the sheet holds the title, row 2 the headings, and the data start at row 3. The
    // reader counts from 1, hence r + 3 and c + 1. The expected "9.8" for "9.80" is the number as
    // the reader gives it; the decimals live in the cell's format.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(book.CellText(2, c + 1), titles[c]);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(book.CellText(r + 3, c + 1), expected[r * 4 + c]) << r << " " << c;
    // 2 rows above the data plus 3 of data: nothing may follow the table.
    EXPECT_EQ(book.LastRow(), 5);
    const QByteArray sheet = zipPart(file, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("orientation=\"landscape\"")) << sheet.left(2000).toStdString();
    EXPECT_TRUE(zipPart(file, "docProps/core.xml").contains("<dc:title>田径成绩</dc:title>"));
    // Even and odd body rows carry their own looks.
    const auto cells = xmlElements(sheet);
    QStringList styles;
    for (const auto& e : cells)
        if (e.Name == "c" && (e.attr("r") == "B3" || e.attr("r") == "B4" || e.attr("r") == "B5"))
            styles << e.attr("s");
    // B3, B4 and B5 are the three body rows in sheet order. The count is asserted first because
    // the lines below index the list.
    ASSERT_EQ(styles.size(), 3);
    EXPECT_EQ(styles[0], styles[2]);
    EXPECT_NE(styles[0], styles[1]);
}

// What an office program makes of each text typed into a cell: a number
// shown with the decimals the text shows, or the text itself, or nothing.
TEST_F(ReportExcel, NumbersTextsAndBlanksAsTyped)
{
    // A text becomes a number only if nothing is lost. Fifteen digits pass, while sixteen stay
    // text, as a double holds only 15 decimal digits reliably. Leading zeros, a plus sign, an
    // exponent, separators and a bare point also keep the text. The format repeats the decimals
    // typed, so "12.50" is stored as 12.5 and shown with "0.00".
    struct Case {
        const char* text;
        const char* value;  // nullptr: kept as text; "": an empty cell
        const char* format;
    } cases[] = {{"1.00", "1", "0.00"},      {"12.50", "12.5", "0.00"},
                 {"25.0", "25", "0.0"},      {"3.25", "3.25", "0.00"},
                 {"0", "0", "0"},            {"-4.5", "-4.5", "0.0"},
                 {"123456789012345", "123456789012345", "0"},
                 {"0.125", "0.125", "0.000"}, {"007", nullptr, nullptr},
                 {"110101199001011234", nullptr, nullptr}, {"1234567890123456", nullptr, nullptr},
                 {"1e5", nullptr, nullptr},  {"+5", nullptr, nullptr},
                 {"-0", nullptr, nullptr},   {"1.", nullptr, nullptr},
                 {".5", nullptr, nullptr},   {"1,000", nullptr, nullptr},
                 {"张三", nullptr, nullptr}, {" ", "", nullptr},
                 {"", "", nullptr}};
    JsonValue rows = JsonValue::array();
    for (const Case& c : cases) {
        JsonValue row = JsonValue::object();
        row.add("v", QString::fromUtf8(c.text));
        rows.append(std::move(row));
    }
    frame.WriteRowsTable(&rows, "v", "值", "80L", "", "数值", "", "", 0, 0, 0);
    frame.ExportExcelFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    const auto cells = sheetCells(path("数值.xlsx"));
    TWorkbook book;
    ASSERT_TRUE(book.Open(path("数值.xlsx")));
    // The cases follow the title and heading rows in order, one per row, so "1.00" is at A3 and
    // "12.50" at A4. The row must advance for every case, blanks included.
    int row = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto it = cells.find(QString("A%1").arg(row));
        // A blank must still have its cell in the sheet, without a value. A missing cell fails
        // here instead of passing as empty.
        ASSERT_NE(it, cells.end());
        const TSheetCell& cell = it->second;
        // The null pointer is tested first, because the next branch reads the first character of
        // the value.
        if (!c.value) {
            EXPECT_TRUE(cell.Type == "s" || cell.Type == "inlineStr") << cell.Type.toStdString();
            EXPECT_EQ(book.CellText(row, 1), QString::fromUtf8(c.text));
        } else if (!*c.value) {
            EXPECT_FALSE(cell.HasValue);
        } else {
            // In a sheet's XML a cell without a type attribute is a number, so both spellings are
            // accepted.
            EXPECT_TRUE(cell.Type.isEmpty() || cell.Type == "n") << cell.Type.toStdString();
            EXPECT_EQ(cell.Value, c.value);
            EXPECT_EQ(cell.Format, c.format);
        }
        ++row;
    }
    // A wide table fits the page's width and repeats its heading row on
    // every printed page, as the document does.
    const QByteArray sheet = zipPart(path("数值.xlsx"), "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("fitToPage=\"1\"")) << sheet.left(1500).toStdString();
    // A height of 0 pages leaves the length free: the sheet is fitted to the width alone and may
    // run over as many pages as it needs.
    EXPECT_TRUE(sheet.contains("fitToHeight=\"0\""));
    EXPECT_TRUE(zipPart(path("数值.xlsx"), "xl/workbook.xml").contains("Sheet1!$2:$2"));
}

// Each group's caption stands before its rows, and the document's "序号"
// column is the workbook's first, numbered as the document numbers it.
TEST_F(ReportExcel, GroupCaptionsAndRowNumbers)
{
    JsonValue rows = reportRows(R"([
        {"g":"甲组","n":"张三","s":"10.50","p":"3"},
        {"g":"甲组","n":"李四","s":"11.20","p":"5"},
        {"g":"乙组","n":"王五","s":"12.00","p":"4"}])");
    // "g" is named as the grouping column, so each change of its value starts a new caption and
    // restarts the numbers at 1. The points are totalled, 3 + 5 + 4 = 12, while the score column
    // stays empty in the total row.
    frame.WriteRowsTable(&rows, "g;n;s;p", "组别;姓名;成绩;积分", "60C;80L;60R;40TR", "g", "分组成绩", "决赛", "", 0, 0,
                         30);
    frame.ExportExcelFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    TWorkbook book;
    ASSERT_TRUE(book.Open(frame.ResultFilePath)) << frame.ResultFilePath.toStdString();
    // The total row sums both groups and, as in the document, has no number.
    const QList<QStringList> expected{{frame.ReportTitle, "", "", "", ""},
                                      {"序号", "组别", "姓名", "成绩", "积分"},
                                      {"甲组  决赛", "", "", "", ""},
                                      {"1", "甲组", "张三", "10.5", "3"},
                                      {"2", "甲组", "李四", "11.2", "5"},
                                      {"乙组  决赛", "", "", "", ""},
                                      {"1", "乙组", "王五", "12", "4"},
                                      {"", "总计", "", "", "12"}};
    // Three rows, two captions, the total, the title and the headings make 8. Asserting this first
    // keeps a missing row from showing up as a long list of shifted cells.
    ASSERT_EQ(book.LastRow(), expected.size());
    for (int r = 0; r < expected.size(); ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(book.CellText(r + 1, c + 1), expected[r][c]) << r << " " << c;
    const auto cells = sheetCells(frame.ResultFilePath);
    // With the number column first, the scores are in column D. The reader gives "10.5" for this
    // cell, and the format is what keeps the second decimal.
    EXPECT_EQ(cells.at("D4").Format, "0.00");
    EXPECT_EQ(cells.at("A7").Value, "1");
    EXPECT_EQ(cells.at("E8").Value, "12");
}

// The document numbers its subtotal rows; the workbook leaves them out and
// numbers its own rows, so a clerk sees no number missing.
TEST_F(ReportExcel, RowNumbersRunOnPastTheSubtotalsLeftOut)
{
    JsonValue rows = reportRows(R"([
        {"k":"A","n":"张三","t":"1"},{"k":"A","n":"李四","t":"2"},{"k":"A","n":"王五","t":"3"},
        {"k":"B","n":"赵六","t":"4"},{"k":"B","n":"钱七","t":"5"}])");
    frame.WriteRowsTable(&rows, "k;n;t", "片区;姓名;人数", "30KOC;60C;20TC", "", "分片统计", "", "", 0, 0, 30);
    frame.ExportExcelFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    TWorkbook book;
    ASSERT_TRUE(book.Open(frame.ResultFilePath)) << frame.ResultFilePath.toStdString();
    QStringList numbers, names;
    // Column 1 is the row number and column 3 the name, as the area lies between them. The empty
    // last entry of both lists is the total row. A subtotal left in would add another empty name
    // in the middle.
    for (int r = 3; r <= book.LastRow(); ++r) {
        numbers << book.CellText(r, 1);
        names << book.CellText(r, 3);
    }
    EXPECT_EQ(names, (QStringList{"张三", "李四", "王五", "赵六", "钱七", ""}));
    // The area changes from A to B after the third row, and the numbers run on to 5. Only a
    // grouping column, as in the test above, restarts them.
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3", "4", "5", ""}));
}

TEST_F(ReportExcel, SevenCellsInThreeColumnsAndLongTables)
{
    // Seven cells in three columns fill two rows and begin a third, so the data end at row 2 + 3 =
    // 5.
    setTable({40, 40, 40}, {"a", "b", "c"}, {"1", "2", "3", "4", "5", "6", "7"});
    ASSERT_TRUE(frame.WriteTableAsExcelHtml(path("七"), "七格", 1));
    // With 1 as the last argument the workbook takes the place of the HTML, which must not remain
    // beside it.
    EXPECT_FALSE(QFileInfo::exists(path("七.htm")));
    TWorkbook book;
    ASSERT_TRUE(book.Open(path("七.xlsx")));
    EXPECT_EQ(book.CellText(5, 1), "7");
    EXPECT_EQ(book.CellText(5, 2), "");
    EXPECT_EQ(book.LastRow(), 5);

    QStringList cells;
    const int rows = 10000;
    // The names and codes count from 0 and the row numbers from 1, so the last row holds 10000,
    // "运动员9999" and "09999". The zero put before each code keeps it a text, and even the first one
    // must come back as "00".
    for (int r = 0; r < rows; ++r)
        cells << QString::number(r + 1) << QStringLiteral("运动员%1").arg(r) << "0" + QString::number(r);
    setTable({40, 80, 60}, {"序号", "姓名", "编号"}, cells);
    ASSERT_TRUE(frame.WriteTableAsExcelHtml(path("长表"), "长表", 1));
    ASSERT_EQ(frame.ExportStatus, 9);
    TWorkbook longBook;
    ASSERT_TRUE(longBook.Open(path("长表.xlsx"))) << longBook.ErrorText().toStdString();
    EXPECT_EQ(longBook.LastRow(), rows + 2);
    EXPECT_EQ(longBook.CellText(1, 1), "长表");
    EXPECT_EQ(longBook.CellText(rows + 2, 1), "10000");
    EXPECT_EQ(longBook.CellText(rows + 2, 2), "运动员9999");
    EXPECT_EQ(longBook.CellText(rows + 2, 3), "09999");
    EXPECT_EQ(longBook.CellText(3, 3), "00");
}

TEST_F(ReportExcel, ButtonKeepsAnEditedCopyAndALinkAtTheTargetFails)
{
    setTable({40}, {"a"}, {"1"});
    frame.ReportTitle = "按钮";
    QTest::mouseClick(frame.btnToExcel, Qt::LeftButton);
    ASSERT_EQ(frame.ExportStatus, 9);
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), path("按钮.xlsx"));
    // The mark of a button press is back at 0 once the export has ended. If it stayed set, the
    // direct call of ExportExcelFile further down would count as a press and open its file.
    EXPECT_EQ(frame.ExportByButton, 0);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // The user edited the workbook in place: a second press keeps their
    // copy, writes beside it and says where.
    {
        // The inner block closes the file, and so writes its bytes out, before the next press
        // compares it. Opening for writing also empties it, so nothing of the exported workbook is
        // left.
        QFile edited(path("按钮.xlsx"));
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
        edited.write("用户改过的表");
    }
    QTest::mouseClick(frame.btnToExcel, Qt::LeftButton);
    ASSERT_EQ(frame.ExportStatus, 9);
    {
        QFile edited(path("按钮.xlsx"));
        ASSERT_TRUE(edited.open(QIODevice::ReadOnly));
        EXPECT_EQ(edited.readAll(), QByteArray("用户改过的表"));
    }
    EXPECT_EQ(frame.ResultFilePath, path("按钮(2).xlsx"));
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 2);
    EXPECT_EQ(ShellOpen::OpenedUrls()[1].toLocalFile(), path("按钮(2).xlsx"));
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{"已有同名文件且内容不同，原文件保留，新文件保存为：\r"
                          + QDir::toNativeSeparators(path("按钮(2).xlsx"))});
    TWorkbook book;
    ASSERT_TRUE(book.Open(path("按钮(2).xlsx"))) << book.ErrorText().toStdString();
    EXPECT_EQ(book.CellText(3, 1), "1");
    // Without the button nothing is opened.
    frame.ExportExcelFile();
    EXPECT_EQ(ShellOpen::OpenedUrls().size(), 2);

    // A link at the name is never written through.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::remove(path(name)));
    QTemporaryDir elsewhere;
    // The link points at a file that does not exist. Were the export to write through it, that
    // file would appear in the other folder, which the check below would notice.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("别处.xlsx"), path("按钮.xlsx")));
    DialogService::ClearShownTexts();
    frame.ExportExcelFile();
    EXPECT_EQ(frame.ExportStatus, 10);
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{"生成Excel文档出错：目标文件是一个链接，不能写入！\r" + path("按钮.xlsx")});
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("别处.xlsx")));
    // Where the workbook cannot be written, its HTML is not written either.
    EXPECT_FALSE(QFileInfo::exists(path("按钮.htm")));
}
