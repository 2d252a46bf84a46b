// The workbook layer: the cell-to-text rule on workbooks written by
// libxlsxwriter, the active sheet, the used range, the .xls fixtures read
// through the reader process, and damaged, hostile and oversized files.
#include "TestPaths.h"
#include "Workbook.h"
#include "WorkbookTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace {

QString fixture(const char* name)
{
    return SourcePath(QStringLiteral("tests/fixtures/") + QString::fromUtf8(name));
}

// A sheet part around the given rows.
QByteArray sheetPart(const QByteArray& rows)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
           + rows + "</sheetData></worksheet>";
}

struct NumberCase {
    double value;
    const char* format;  // number format, or none
    const char* text;
};

}  // namespace

class WorkbookTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QString writeFile(const char* name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    QTemporaryDir dir;
    TWorkbook book;
};

TEST_F(WorkbookTest, EveryKindOfCellBecomesItsText)
{
    const NumberCase cases[] = {
        {42, nullptr, "42"},
        {-7, nullptr, "-7"},
        {0, nullptr, "0"},
        {-0.0, nullptr, "0"},
        {0.1, nullptr, "0.1"},
        {2.5, "0.00", "2.5"},  // a number format does not change the text
        {1234567, "#,##0", "1234567"},
        {1.0 / 3, nullptr, "0.3333333333333333"},
        {123456789012345, nullptr, "123456789012345"},   // 15 digits, whole
        {999999999999999, nullptr, "999999999999999"},
        {1e15, nullptr, "1e+15"},                        // 16 digits: the shortest text
        {1.5e-7, nullptr, "1.5e-07"},
        {-12.75, nullptr, "-12.75"},
        // An identity number stored as a number has lost its last digits in the file.
        // (libxlsxwriter writes 16 digits, Excel 15.)
        {110101199001011234.0, nullptr, "110101199001011200"},
        {45356, "yyyy-mm-dd", "2024-03-05"},
        {45356, "m/d/yy", "2024-03-05"},                 // built-in format 14
        {45356, "yyyy\"年\"m\"月\"d\"日\"", "2024-03-05"},
        {45356, "[$-804]yyyy/m/d;@", "2024-03-05"},
        {45356, "yyyy-mm", "2024-03-05"},                // "m" beside no time letter: the month
        {0.5, "hh:mm:ss", "12:00:00"},
        {0.3965625, "h:mm:ss", "09:31:03"},
        {1.25, "[h]:mm", "06:00:00"},                    // elapsed hours: a time
        {0.0006944444444, "mm:ss", "00:01:00"},
        {0.75, "h:mm AM/PM", "18:00:00"},
        {45356.75, "yyyy-mm-dd hh:mm", "2024-03-05 18:00:00"},
        {45356.99999, "yyyy-mm-dd hh:mm:ss", "2024-03-05 23:59:59"},
        {45356.9999999, "yyyy-mm-dd hh:mm:ss", "2024-03-06 00:00:00"},  // rounded to the second
        {59, "yyyy-mm-dd", "1900-02-28"},
        {60, "yyyy-mm-dd", "1900-02-29"},                // Excel's day that never was
        {61, "yyyy-mm-dd", "1900-03-01"},
        {1, "yyyy-mm-dd", "1900-01-01"},
        {2958465, "yyyy-mm-dd", "9999-12-31"},
        {-1, "yyyy-mm-dd", "-1"},                        // no date: the number
        {2958466, "yyyy-mm-dd", "2958466"},
        {45356, "\"d\"0", "45356"},                      // quoted letters are no date
        {12, "[Red]0", "12"},
    };
    XlsxMaker maker(path("cells.xlsx"));
    int row = 1;
    for (const NumberCase& c : cases)
        maker.Number(row++, 1, c.value, c.format);
    maker.Boolean(row, 1, true).Boolean(row + 1, 1, false);
    maker.Formula(row + 2, 1, "=1+2", 3).FormulaText(row + 3, 1, "=\"a\"&\"b\"", "ab");
    maker.Text(row + 4, 1, QStringLiteral("  两边有空格  ")).Text(row + 5, 1, QStringLiteral("一\n二"));
    ASSERT_TRUE(maker.Close());

    ASSERT_TRUE(book.Open(path("cells.xlsx"))) << book.ErrorText().toStdString();
    EXPECT_EQ(book.FileFormat(), TWorkbook::TFormat::Xlsx);
    row = 1;
    for (const NumberCase& c : cases) {
        EXPECT_EQ(book.CellText(row, 1), QString::fromUtf8(c.text))
            << "row " << row << ": " << c.value << " as " << (c.format ? c.format : "General");
        ++row;
    }
    EXPECT_EQ(book.CellText(row, 1), "TRUE");
    EXPECT_EQ(book.CellText(row + 1, 1), "FALSE");
    EXPECT_EQ(book.CellText(row + 2, 1), "3");
    EXPECT_EQ(book.CellText(row + 3, 1), "ab");
    EXPECT_EQ(book.CellText(row + 4, 1), "  两边有空格  ");
    EXPECT_EQ(book.CellText(row + 5, 1), "一\n二");
    EXPECT_EQ(book.CellText(row + 6, 1), "");
    EXPECT_EQ(book.CellText(1, 2), "");
    EXPECT_EQ(book.CellText(0, 1), "");
    EXPECT_EQ(book.LastRow(), row + 5);
    EXPECT_EQ(book.LastColumn(), 1);
}

TEST_F(WorkbookTest, The1904DateSystemIsHonoured)
{
    XlsxMaker maker(path("1904.xlsx"));
    maker.Number(1, 1, 43894, "yyyy-mm-dd").Number(2, 1, 0, "yyyy-mm-dd").Number(3, 1, 43894.5, "yyyy-mm-dd hh:mm:ss");
    ASSERT_TRUE(maker.Close());
    // libxlsxwriter writes only the 1900 system: the flag is set in its workbook part.
    QByteArray workbook = ReadZipEntry(path("1904.xlsx"), "xl/workbook.xml");
    ASSERT_TRUE(workbook.contains("<workbookPr"));
    workbook.replace("<workbookPr", "<workbookPr date1904=\"1\"");
    ASSERT_TRUE(WriteZipEntry(path("1904.xlsx"), "xl/workbook.xml", workbook));

    ASSERT_TRUE(book.Open(path("1904.xlsx"))) << book.ErrorText().toStdString();
    EXPECT_EQ(book.CellText(1, 1), "2024-03-05");
    EXPECT_EQ(book.CellText(2, 1), "1904-01-01");
    EXPECT_EQ(book.CellText(3, 1), "2024-03-05 12:00:00");
}

TEST_F(WorkbookTest, ErrorValuesInlineStringsAndEscapesReadByTheirRule)
{
    XlsxMaker maker(path("errors.xlsx"));
    maker.Text(1, 1, QStringLiteral("x"));
    ASSERT_TRUE(maker.Close());
    const QByteArray sheet = sheetPart(
        R"(<row r="1"><c r="A1" t="e"><v>#DIV/0!</v></c><c r="B1" t="e"><v>#N/A</v></c><c t="e"><v>#BOGUS</v></c></row>)"
        R"(<row r="2"><c r="A2" t="inlineStr"><is><t>行内</t></is></c>)"
        R"(<c r="B2" t="inlineStr"><is><r><t>富</t></r><r><t>文本</t></r><rPh><t>フリガナ</t></rPh></is></c>)"
        R"(<c r="C2" t="inlineStr"><is><t>甲_x000D__x000A_乙</t></is></c></row>)"
        R"(<row><c t="n"><v>7</v></c></row>)");
    ASSERT_TRUE(WriteZipEntry(path("errors.xlsx"), "xl/worksheets/sheet1.xml", sheet));

    ASSERT_TRUE(book.Open(path("errors.xlsx"))) << book.ErrorText().toStdString();
    EXPECT_EQ(book.CellText(1, 1), "#DIV/0!");
    EXPECT_EQ(book.CellText(1, 2), "#N/A");
    EXPECT_EQ(book.CellText(1, 3), "#ERROR!");
    EXPECT_EQ(book.CellText(2, 1), "行内");
    EXPECT_EQ(book.CellText(2, 2), "富文本");
    EXPECT_EQ(book.CellText(2, 3), "甲\r\n乙");
    EXPECT_EQ(book.CellText(3, 1), "7");  // a row and a cell without a reference follow the previous ones
}

// Cells out of order, one position written twice, and shared strings shown
// by many cells or empty: read as the file says, the later cell winning.
TEST_F(WorkbookTest, SharedStringsAndCellsInAnyOrder)
{
    XlsxMaker maker(path("order.xlsx"));
    maker.Text(1, 1, QStringLiteral("x"));
    ASSERT_TRUE(maker.Close());
    const QByteArray strings =
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<si><t>同名</t></si><si><t>先写</t></si><si><t></t></si><si><r><t>尾</t></r><r><t>部</t></r></si></sst>)";
    const QByteArray sheet = sheetPart(
        R"(<row r="3"><c r="A3" t="s"><v>0</v></c><c r="B3" t="s"><v>2</v></c></row>)"
        R"(<row r="1"><c r="A1" t="s"><v>1</v></c><c r="B1"><v>5</v></c><c r="A1" t="s"><v>0</v></c></row>)"
        R"(<row r="2"><c r="C2" t="s"><v>3</v></c><c r="A2" t="s"><v>0</v></c></row>)");
    ASSERT_TRUE(WriteZipEntry(path("order.xlsx"), "xl/sharedStrings.xml", strings));
    ASSERT_TRUE(WriteZipEntry(path("order.xlsx"), "xl/worksheets/sheet1.xml", sheet));

    ASSERT_TRUE(book.Open(path("order.xlsx"))) << book.ErrorText().toStdString();
    std::vector<std::tuple<int, int, QString>> cells;
    book.ForEachCell([&](const TWorkbook::TCell& c) { cells.emplace_back(c.Row, c.Column, c.Text); });
    const std::vector<std::tuple<int, int, QString>> expected = {
        {1, 1, QStringLiteral("同名")}, {1, 2, QStringLiteral("5")}, {2, 1, QStringLiteral("同名")},
        {2, 3, QStringLiteral("尾部")}, {3, 1, QStringLiteral("同名")}};
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(book.CellKind(3, 2), TCellKind::Empty);
    EXPECT_EQ(book.LastRow(), 3);
    EXPECT_EQ(book.LastColumn(), 3);
    EXPECT_TRUE(book.HasValuesBelow(2));
    EXPECT_FALSE(book.HasValuesBelow(3));
}

TEST_F(WorkbookTest, ReadsTheSheetTheWorkbookShowsWhenItOpens)
{
    XlsxMaker maker(path("tabs.xlsx"));
    maker.Sheet("第一").Text(1, 1, QStringLiteral("一"));
    maker.Sheet("第二").Activate().Text(1, 1, QStringLiteral("二")).Text(7, 3, QStringLiteral("底"));
    maker.Sheet("第三").Text(1, 1, QStringLiteral("三"));
    ASSERT_TRUE(maker.Close());

    ASSERT_TRUE(book.Open(path("tabs.xlsx"))) << book.ErrorText().toStdString();
    EXPECT_EQ(book.SheetName(), "第二");
    EXPECT_EQ(book.CellText(1, 1), "二");
    EXPECT_EQ(book.LastRow(), 7);
    EXPECT_EQ(book.LastColumn(), 3);
    EXPECT_TRUE(book.HasValuesBelow(6));
    EXPECT_FALSE(book.HasValuesBelow(7));
}

TEST_F(WorkbookTest, XlsFixturesReadTheirFirstSheetByTheSameRule)
{
    ASSERT_TRUE(book.Open(fixture("entries.xls"))) << book.ErrorText().toStdString();
    EXPECT_EQ(book.FileFormat(), TWorkbook::TFormat::Xls);
    EXPECT_EQ(book.SheetName(), "报名");
    const struct {
        int row, column;
        const char* text;
    } cells[] = {
        {1, 1, "单位"},
        {2, 1, "一队"},
        {2, 2, "张三\n李四"},
        {2, 3, "12.5"},
        {2, 4, "2024-03-05"},
        {2, 5, "09:30:15"},
        {2, 6, "2024-03-05 18:00:01"},
        {2, 7, "110101199001011232"},  // stored as a number: its digits are lost
        {2, 8, ""},                    // a formula cell reads as empty
        {2, 9, "1"},                   // booleans and errors come as integers
        {2, 10, "1"},
        {3, 3, "42"},
        {3, 7, "110101199001011234"},  // stored as text: kept whole
    };
    for (const auto& c : cells)
        EXPECT_EQ(book.CellText(c.row, c.column), QString::fromUtf8(c.text)) << c.row << "," << c.column;
    EXPECT_EQ(book.LastRow(), 3);

    TWorkbook dates;
    ASSERT_TRUE(dates.Open(fixture("date1904.xls"))) << dates.ErrorText().toStdString();
    EXPECT_EQ(dates.CellText(2, 1), "2024-03-05");
}

TEST_F(WorkbookTest, AnXlsThatWouldTakeGigabytesFailsInTheReaderProcess)
{
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(book.Open(fixture("huge-dimensions.xls")));
    EXPECT_FALSE(book.ErrorText().isEmpty());
    EXPECT_FALSE(book.IsOpen());
    EXPECT_EQ(book.CellText(1, 1), "");
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // The gigabyte would have been this process's own.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100 * 1024);
}

// A sheet states its size in one record; FreeXL builds a table of that many
// cells and the reader walks them. A 5.5 KB file declaring a million cells or
// more is damaged: refused as the huge file is, where it was read cell by cell.
TEST_F(WorkbookTest, AnXlsSheetDeclaringMoreCellsThanItsFileHoldsIsRefused)
{
    QFile source(fixture("entries.xls"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray entries = source.readAll();
    // The first sheet's size record: last row + 1 (4 bytes) and last column + 1 (2 bytes).
    const qsizetype record = entries.indexOf(QByteArray("\x00\x02\x0e\x00", 4));
    ASSERT_GT(record, 0);
    const auto declaring = [&](const char* name, quint32 rows, quint16 columns, qsizetype fileBytes) {
        QByteArray bytes = entries;
        // Unused sectors at the end: a larger file, allowed more cells.
        if (fileBytes > bytes.size())
            bytes.append(QByteArray(fileBytes - bytes.size(), '\0'));
        char* at = bytes.data() + record + 4;
        for (int i = 0; i < 4; ++i)
            at[4 + i] = char((rows >> (8 * i)) & 0xFF);
        at[10] = char(columns & 0xFF);
        at[11] = char(columns >> 8);
        return writeFile(name, bytes);
    };
    const struct {
        const char* name;
        quint32 rows;
        quint16 columns;
        bool read;
        qsizetype fileBytes = 0;
    } cases[] = {
        {"as-written.xls", 3, 10, true},
        {"wider-box.xls", 200, 60, true},  // 12,000 cells around 23
        {"million-cells.xls", 4096, 256, false},
        {"sixteen-million-cells.xls", 65536, 256, false},
        // Past the 65,536 rows a sheet of the format holds: the reader keeps
        // to those, which this file's size allows, and reads the cells it has.
        {"rows-past-the-format.xls", 90000, 10, true, 12800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWorkbook b;
        ASSERT_EQ(b.Open(declaring(c.name, c.rows, c.columns, c.fileBytes)), c.read) << b.ErrorText().toStdString();
        if (c.read) {
            EXPECT_EQ(b.CellText(2, 2), QStringLiteral("张三\n李四"));
            EXPECT_EQ(b.CellText(3, 7), "110101199001011234");
            EXPECT_EQ(b.LastRow(), 3);
        } else {
            EXPECT_EQ(b.ErrorText(), QStringLiteral("工作簿的内容已损坏，或过大无法读取"));
        }
    }
}

TEST_F(WorkbookTest, DamagedAndForeignFilesFailCleanly)
{
    XlsxMaker maker(path("good.xlsx"));
    maker.Text(1, 1, QStringLiteral("姓名")).Text(2, 1, QStringLiteral("张三"));
    ASSERT_TRUE(maker.Close());
    QFile goodFile(path("good.xlsx"));
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray good = goodFile.readAll();

    const auto copyWith = [&](const char* name, const char* part, const QByteArray& bytes) {
        const QString p = path(name);
        QFile::copy(path("good.xlsx"), p);
        EXPECT_TRUE(WriteZipEntry(p, part, bytes));
        return p;
    };
    const QByteArray compoundHead("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    const QString files[] = {
        path("missing.xlsx"),
        writeFile("empty.xlsx", QByteArray()),
        writeFile("text.xlsx", "姓名,张三\n"),
        writeFile("cut.xlsx", good.left(good.size() / 2)),
        writeFile("zip-head.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x')),
        writeFile("compound.xls", compoundHead + QByteArray(2000, '\x55')),
        copyWith("broken-sheet.xlsx", "xl/worksheets/sheet1.xml", "<worksheet><sheetData><row><c"),
        copyWith("bad-string.xlsx", "xl/worksheets/sheet1.xml",
                 R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>99</v></c></row></sheetData></worksheet>)"),
        copyWith("bad-ref.xlsx", "xl/worksheets/sheet1.xml",
                 R"(<worksheet><sheetData><row r="1"><c r="XFE99999999"><v>1</v></c></row></sheetData></worksheet>)"),
        copyWith("bad-workbook.xlsx", "xl/workbook.xml", "<workbook><sheets><sheet name="),
        copyWith("no-sheets.xlsx", "xl/workbook.xml", "<workbook><sheets/></workbook>"),
    };
    // A zip without a workbook in it.
    {
        int err = 0;
        zip_t* z = zip_open(path("other.zip").toUtf8().constData(), ZIP_CREATE, &err);
        ASSERT_NE(z, nullptr);
        static const char kText[] = "hello";
        zip_file_add(z, "a.txt", zip_source_buffer(z, kText, 5, 0), 0);
        ASSERT_EQ(zip_close(z), 0);
    }
    for (const QString& f : files) {
        TWorkbook b;
        EXPECT_FALSE(b.Open(f)) << f.toStdString();
        EXPECT_FALSE(b.ErrorText().isEmpty()) << f.toStdString();
        EXPECT_FALSE(b.IsOpen());
        EXPECT_EQ(b.LastRow(), 0);
    }
    TWorkbook other;
    EXPECT_FALSE(other.Open(path("other.zip")));
    EXPECT_EQ(other.ErrorText(), "不是Excel工作簿");

    // A failed open leaves nothing of the sheet read before.
    ASSERT_TRUE(book.Open(path("good.xlsx")));
    EXPECT_FALSE(book.Open(path("cut.xlsx")));
    EXPECT_EQ(book.CellText(1, 1), "");
}

TEST_F(WorkbookTest, PartsAndCellsOverTheirLimitsFail)
{
    XlsxMaker maker(path("big.xlsx"));
    for (int r = 1; r <= 2000; ++r)
        maker.Number(r, 1, r).Text(r, 2, QStringLiteral("第%1行").arg(r));
    ASSERT_TRUE(maker.Close());

    WorkbookLimits part;
    part.PartBytes = 16 * 1024;
    WorkbookLimits total;
    total.TotalBytes = 32 * 1024;
    WorkbookLimits cells;
    cells.MostCells = 1000;
    for (const WorkbookLimits& limits : {part, total, cells}) {
        TWorkbook b;
        b.SetLimits(limits);
        EXPECT_FALSE(b.Open(path("big.xlsx")));
        EXPECT_TRUE(b.ErrorText().contains(QStringLiteral("限度"))) << b.ErrorText().toStdString();
    }
    ASSERT_TRUE(book.Open(path("big.xlsx"))) << book.ErrorText().toStdString();
    EXPECT_EQ(book.CellText(2000, 2), "第2000行");

    // A sheet that unpacks to far more than its limit stops at the limit.
    QByteArray padding(8 << 20, ' ');
    QByteArray sheet = "<worksheet><sheetData>" + padding + "</sheetData></worksheet>";
    QFile::copy(path("big.xlsx"), path("bomb.xlsx"));
    ASSERT_TRUE(WriteZipEntry(path("bomb.xlsx"), "xl/worksheets/sheet1.xml", sheet));
    TWorkbook bomb;
    WorkbookLimits small;
    small.PartBytes = 1 << 20;
    bomb.SetLimits(small);
    EXPECT_FALSE(bomb.Open(path("bomb.xlsx")));
    EXPECT_TRUE(bomb.ErrorText().contains(QStringLiteral("限度")));

    // The .xls reader's output counts against the total.
    TWorkbook xls;
    WorkbookLimits tiny;
    tiny.TotalBytes = 64;
    xls.SetLimits(tiny);
    EXPECT_FALSE(xls.Open(fixture("entries.xls")));
    EXPECT_TRUE(xls.ErrorText().contains(QStringLiteral("限度")));
}

// The archive's checksum of a part is known only once its last byte is
// unpacked: a sheet whose bytes fail it fails, though all its rows parsed.
TEST_F(WorkbookTest, ASheetFailingItsChecksumFails)
{
    XlsxMaker maker(path("check.xlsx"));
    for (int r = 1; r <= 3000; ++r)
        maker.Number(r, 1, r).Text(r, 2, QStringLiteral("第%1行").arg(r));
    ASSERT_TRUE(maker.Close());
    QFile file(path("check.xlsx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // The CRC-32 in the part's local header and in the central directory.
    const QByteArray name("xl/worksheets/sheet1.xml");
    int patched = 0;
    for (const auto& [head, nameAt, crcAt] : {std::tuple{QByteArray("PK\x03\x04", 4), 30, 14},
                                              std::tuple{QByteArray("PK\x01\x02", 4), 46, 16}}) {
        for (qsizetype at = bytes.indexOf(head); at >= 0; at = bytes.indexOf(head, at + 1)) {
            if (bytes.mid(at + nameAt, name.size()) == name) {
                bytes[at + crcAt] = char(bytes[at + crcAt] ^ 0x5A);
                ++patched;
            }
        }
    }
    ASSERT_EQ(patched, 2);
    const QString bad = writeFile("check-bad.xlsx", bytes);
    EXPECT_FALSE(book.Open(bad));
    EXPECT_EQ(book.ErrorText(), "工作簿的内容已损坏");
    EXPECT_EQ(book.LastRow(), 0);
    ASSERT_TRUE(book.Open(path("check.xlsx"))) << book.ErrorText().toStdString();
    EXPECT_EQ(book.CellText(3000, 2), "第3000行");
}

TEST(WorkbookRule, SerialsAndFormatsByTheRule)
{
    QString text;
    EXPECT_TRUE(TWorkbook::SerialText(0.5, false, false, true, text));
    EXPECT_EQ(text, "12:00:00");
    EXPECT_TRUE(TWorkbook::SerialText(1462, false, true, false, text));
    EXPECT_EQ(text, "1904-01-01");
    EXPECT_TRUE(TWorkbook::SerialText(0, true, true, false, text));
    EXPECT_EQ(text, "1904-01-01");
    EXPECT_FALSE(TWorkbook::SerialText(std::nan(""), false, true, false, text));
    EXPECT_EQ(TWorkbook::NumberText(HUGE_VAL), "#NUM!");

    const struct {
        int id;
        const char* code;
        bool date, time;
    } formats[] = {
        {14, "", true, false},  {18, "", false, true},     {22, "", true, true},  {31, "", true, false},
        {32, "", false, true},  {45, "", false, true},     {0, "", false, false}, {2, "", false, false},
        {164, "General", false, false}, {164, "0.00E+00", false, false}, {164, "yy/m/d h:mm", true, true},
        {164, "[h]", false, true}, {164, "[Blue]#,##0", false, false},  {164, "\\d0", false, false},
    };
    for (const auto& f : formats) {
        bool date = false, time = false;
        TWorkbook::FormatKind(f.id, QString::fromUtf8(f.code), date, time);
        EXPECT_EQ(date, f.date) << f.id << " " << f.code;
        EXPECT_EQ(time, f.time) << f.id << " " << f.code;
    }
}
