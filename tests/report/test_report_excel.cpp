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

// Googletest builds a new fixture for each test, so every test starts with its own frame and an
// empty folder. The helpers either fill the frame's table model directly or read back what a
// writer left in that folder.
class ReportExcel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so no test writes to an
        // invalid folder.
        ASSERT_TRUE(folder.isValid());
        frame.WorkFolder = folder.path();
        // Some tests of the engine leave the dialog script off.
        DialogService::UseScript(true);
        ShellOpen::UseScript(true);
        // The list of opened addresses is shared by the whole process, so entries from earlier
        // tests would otherwise be counted here.
        ShellOpen::ClearOpened();
    }
    QString path(const QString& name) const { return folder.path() + "/" + name; }
    // A table model as the row writer leaves it.
    void setTable(const std::vector<int>& widths, const QStringList& titles, const QStringList& cells)
    {
        // cells is one flat list, row after row; the column count alone decides where a row ends.
        // The number of cells need not be a multiple of it.
        frame.TableDefinition.ColumnCount = static_cast<int>(widths.size());
        for (std::size_t c = 0; c < widths.size(); ++c) {
            frame.TableDefinition.Columns[c].Width = widths[c];
            // value() returns an empty string past the end, so fewer titles than widths is
            // allowed.
            frame.TableDefinition.Columns[c].HeaderText = titles.value(static_cast<qsizetype>(c));
        }
        frame.TableCellTexts = cells;
        frame.HasTable = 1;
        frame.HasTableRows = 1;
    }
    // The details model keeps its column count in DetailsDefinition but its columns in
    // DetailsColumns, and unlike setTable() no flags are set.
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
        // Looks for a line feed with any character but a carriage return before it. The check does
        // not stop the test, and a stray line feed would then stay inside one of the returned
        // lines.
        EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n"))) << "bare LF";
        return text.split("\r\n");
    }
    // Puts the program's own head.htm beside a body made of the given lines. The assertion inside
    // leaves only this helper, not the test that called it.
    void useTemplates(const QStringList& bodyLines)
    {
        QDir(folder.path()).mkpath("tpl");
        QFile::copy(QCoreApplication::applicationDirPath() + "/template/head.htm", path("tpl/head.htm"));
        QFile body(path("tpl/body.htm"));
        ASSERT_TRUE(body.open(QIODevice::WriteOnly));
        body.write(bodyLines.join("\n").toUtf8() + "\n");
        frame.TemplateFolder = path("tpl");
    }
    // Declared before the frame, so it is destroyed after it: the directory is deleted only once
    // the frame is gone.
    QTemporaryDir folder;
    TRVE_Frame frame;
};

TEST_F(ReportExcel, TemplateWidthsFromTheWorkedNumbers)
{
    // Model widths grow by 1.5 to pixels, and points are three quarters of the pixels. The total
    // 40+40+80=160 gives 240 pixels and 180pt; a column of 40 gives 60 and 45pt, one of 80 gives
    // 120 and 90pt. The mso-width-alt value is 32 times the pixels: 60 gives 1920.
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
    EXPECT_EQ(frame.ExportStatus, 2);

    // An odd width shows that both steps round down: 33 times 1.5 is 49.5 and becomes 49, then 49
    // times 0.75 is 36.75 and becomes 36.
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
    EXPECT_TRUE(bytes.startsWith(fileBytes(QCoreApplication::applicationDirPath() + "/template/head.htm")));
    // Seven cells in three columns make three body rows. Rows one and three use xl25, six cells in
    // all, and row two uses xl26 for its three. Two of the xl25 cells are the empty ones that fill
    // up the last row.
    EXPECT_EQ(lines.filter("<tr height=24").size(), 3);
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

TEST_F(ReportExcel, TemplateFillsEveryPlaceholderOnceAndShortTemplates)
{
    QString many;
    for (int i = 0; i < 25; ++i)
        many += "$Total_Width1000 ";
    // The entry with $Col_Width100 comes out once per column, hence two lines starting with "<c "
    // further down.
    useTemplates({"<l0>", "<l1>", many, "<l3>", "<c $Col_Width100>", "<l5>", "<cap $Caption|$Colspan>", "<l7>",
                  "<l8>", "<l9>", "<l10>", "<v $Values>"});
    setTable({20, 20}, {"a", "b"}, {"1", "2"});
    // The caption itself looks like placeholders. It has to come out unchanged, while the real
    // $Colspan after it becomes 2.
    ASSERT_TRUE(frame.WriteTableAsExcelHtml(path("填"), "$Colspan $Total_Width750", 0));
    const QStringList lines = htmLines(path("填.htm"));
    // The widths 20+20=40 become 60 pixels, and all 25 placeholders on the line must be filled.
    // contains() compares whole lines, so the trailing blank counts too.
    EXPECT_TRUE(lines.contains(QString("60 ").repeated(25)));
    // An inserted text is never expanded.
    EXPECT_TRUE(lines.contains("<cap $Colspan $Total_Width750|2>"));
    EXPECT_TRUE(lines.contains("<v 2>"));
    EXPECT_EQ(lines.filter("<c ").size(), 2);
    EXPECT_TRUE(lines.filter("width").isEmpty());
}

TEST_F(ReportExcel, TemplateFailures)
{
    // Both failures return false, show one message and leave status 10. The shown texts pile up,
    // so they are cleared before each further case.
    setTable({40}, {"a"}, {"1"});
    frame.TemplateFolder = path("none");
    EXPECT_FALSE(frame.WriteTableAsExcelHtml(path("缺"), "x", 1));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"模板文件不存在！"});
    EXPECT_EQ(frame.ExportStatus, 10);

    DialogService::ClearShownTexts();
    frame.TemplateFolder = QCoreApplication::applicationDirPath() + "/template";
    // A directory with the target's name cannot be opened as a file for writing, which triggers
    // the same message as a file held open elsewhere.
    ASSERT_TRUE(QDir(folder.path()).mkdir("被占.htm"));
    EXPECT_FALSE(frame.WriteTableAsExcelHtml(path("被占"), "x", 1));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"文件被编辑中!"});
    EXPECT_EQ(frame.ExportStatus, 10);

    // No cells: nothing at all.
    DialogService::ClearShownTexts();
    frame.TableCellTexts.clear();
    // A marker value: finding it unchanged afterwards proves that the empty table is turned away
    // before the status is touched.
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
    // Here the row writer itself fills the model, unlike the tests that call setTable(), so the
    // workbook is compared with what a real report leaves behind.
    frame.WriteRowsTable(&rows, "a;b;c;d", "名次;姓名;证件;成绩", "40C;80L;160L;60R", "", "田径成绩", "", "", 0, 1, 0);
    ASSERT_EQ(frame.HasTable, 1);
    frame.PageOrientation = 1;
    frame.ExportExcelFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    const QString file = path("田径成绩.xlsx");
    EXPECT_EQ(frame.ResultFilePath, file);
    // The HTML file is only a step on the way to the workbook and must be gone after a successful
    // conversion.
    EXPECT_FALSE(QFileInfo::exists(path("田径成绩.htm")));
    TWorkbook book;
    ASSERT_TRUE(book.Open(file)) << book.ErrorText().toStdString();
    const int cols = frame.TableDefinition.ColumnCount;
    EXPECT_EQ(book.CellText(1, 1), "田径成绩");
    for (int c = 0; c < cols; ++c)
        EXPECT_EQ(book.CellText(2, c + 1), frame.TableDefinition.Columns[c].HeaderText);
    const int n = static_cast<int>(frame.TableCellTexts.size()) / cols;
    ASSERT_EQ(n, 3);
    // Sheet row 1 holds the title and row 2 the headings, so body row r lies at r + 3 and three
    // records end at row 5. Workbook columns count from 1, the model's from 0.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < cols; ++c)
            EXPECT_EQ(book.CellText(r + 3, c + 1), frame.TableCellTexts[r * cols + c]) << r << " " << c;
    EXPECT_EQ(book.LastRow(), 5);
    const QByteArray sheet = zipPart(file, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("orientation=\"landscape\"")) << sheet.left(2000).toStdString();
    EXPECT_TRUE(zipPart(file, "docProps/core.xml").contains("<dc:title>田径成绩</dc:title>"));
    // Numbers stay numbers only where the text reads back the same.
    EXPECT_TRUE(sheet.contains("<v>12.5</v>"));
    // Even and odd body rows carry their own looks.
    const auto cells = xmlElements(sheet);
    QStringList styles;
    for (const auto& e : cells)
        if (e.Name == "c" && (e.attr("r") == "A3" || e.attr("r") == "A4" || e.attr("r") == "A5"))
            styles << e.attr("s");
    // Has to be a fatal check, since the indexes below would run past the list if a cell were
    // missing. Body rows one and three must share a style that row two does not have.
    ASSERT_EQ(styles.size(), 3);
    EXPECT_EQ(styles[0], styles[2]);
    EXPECT_NE(styles[0], styles[1]);
}

TEST_F(ReportExcel, NumberRule)
{
    // The rule is whether the text survives a round trip, not whether it can be parsed: 1e5, .5,
    // 1. and -0 are valid numbers but would be printed differently. Fifteen digits pass and
    // sixteen do not, because a double keeps only 15 decimal digits reliably.
    struct Case {
        const char* text;
        bool number;
    } cases[] = {{"0", true},      {"42", true},     {"-7", true},    {"12.5", true},  {"0.25", true},
                 {"123456789012345", true},          {"1234567890123456", false},      {"007", false},
                 {"9.80", false},  {"1e5", false},   {"", false},     {"-0", false},   {" 1", false},
                 {"1.", false},    {".5", false},    {"110101199001011234", false},    {"1,000", false}};
    for (const Case& c : cases) {
        double value = 0;
        EXPECT_EQ(IsPlainNumberText(c.text, value), c.number) << c.text;
    }
}

TEST_F(ReportExcel, SevenCellsInThreeColumnsAndLongTables)
{
    // The same uneven model as in the HTML test, now as a workbook: with title and heading above,
    // the third body row is sheet row 5, holding 7 and then empty cells.
    setTable({40, 40, 40}, {"a", "b", "c"}, {"1", "2", "3", "4", "5", "6", "7"});
    ASSERT_TRUE(frame.WriteTableAsExcelHtml(path("七"), "七格", 1));
    EXPECT_FALSE(QFileInfo::exists(path("七.htm")));
    TWorkbook book;
    ASSERT_TRUE(book.Open(path("七.xlsx")));
    EXPECT_EQ(book.CellText(5, 1), "7");
    EXPECT_EQ(book.CellText(5, 2), "");
    EXPECT_EQ(book.LastRow(), 5);

    QStringList cells;
    const int rows = 10000;
    for (int r = 0; r < rows; ++r)
        cells << QString::number(r + 1) << QStringLiteral("运动员%1").arg(r) << "0" + QString::number(r);
    // The third column always has a leading zero, from 00 to 09999, so it must stay text through
    // all 10000 rows. With title and heading the sheet ends at row 10002.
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

TEST_F(ReportExcel, ButtonOpensTheWorkbookAndBusyTargetFails)
{
    setTable({40}, {"a"}, {"1"});
    frame.ReportTitle = "按钮";
    // The click runs the whole export before returning, so the results can be checked at once.
    // Only an export started by the button opens its file.
    QTest::mouseClick(frame.btnToExcel, Qt::LeftButton);
    ASSERT_EQ(frame.ExportStatus, 9);
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), path("按钮.xlsx"));
    EXPECT_EQ(frame.ExportByButton, 0);
    // Called directly after the button's flag went back to 0, the export writes the workbook but
    // opens nothing, so the count stays at 1.
    frame.ExportExcelFile();
    EXPECT_EQ(ShellOpen::OpenedUrls().size(), 1);

    ASSERT_TRUE(QFile::remove(path("按钮.xlsx")));
    // The directory blocks the workbook's name but not that of the HTML file, so the export gets
    // through its first step and fails in the conversion.
    ASSERT_TRUE(QDir(folder.path()).mkdir("按钮.xlsx"));
    frame.ExportExcelFile();
    EXPECT_EQ(frame.ExportStatus, 10);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"文件被使用中！"});
    // The HTML file of a conversion that failed stays.
    EXPECT_TRUE(QFileInfo::exists(path("按钮.htm")));
}
