// Cell kinds: what each cell of a workbook holds, beside its text, so that an
// import can tell an error value or an uncalculated formula from typed text
// and an empty cell, and a number from digits typed as text.
#include "TestPaths.h"
#include "Workbook.h"
#include "WorkbookTestSupport.h"

#include <QTemporaryDir>

#include <array>

#include <gtest/gtest.h>

namespace {

// Builds small workbooks, opens them with TWorkbook and compares cells by position with tables of
// expected text and kind. The .xlsx inputs come from XlsxMaker, either as written or with the
// sheet part swapped for hand-written XML, while the .xls inputs are stored fixtures. One test
// skips files and hands its cells straight to SetCells. A table row pairs a text with a kind
// because the text alone can't tell a typed "#N/A" from an error value, or an empty cell from a
// formula without a value.
struct KindCase {
    int row, column;
    const char* text;
    TCellKind kind;
};

// Turns the kind into a word so that a failed comparison prints "Number" against "Text" rather
// than bare enum values. A new TCellKind needs its own case here: two kinds without one would both
// give "?" and compare as equal.
const char* kindName(TCellKind kind)
{
    switch (kind) {
    case TCellKind::Empty: return "Empty";
    case TCellKind::Text: return "Text";
    case TCellKind::Number: return "Number";
    case TCellKind::Date: return "Date";
    case TCellKind::Boolean: return "Boolean";
    case TCellKind::Error: return "Error";
    case TCellKind::NoValue: return "NoValue";
    }
    return "?";
}

// Checks the half-open range from..to, so callers pass std::begin and std::end of their table. The
// checks are EXPECTs: one wrong cell doesn't hide the rest, and the row and column in the message
// tell which table entry failed.
void expectKinds(const TWorkbook& book, const KindCase* from, const KindCase* to)
{
    for (const KindCase* c = from; c != to; ++c) {
        EXPECT_EQ(book.CellText(c->row, c->column), QString::fromUtf8(c->text)) << c->row << "," << c->column;
        EXPECT_STREQ(kindName(book.CellKind(c->row, c->column)), kindName(c->kind)) << c->row << "," << c->column;
    }
}

QString kindsFixture(const char* name)
{
    return SourcePath(QStringLiteral("tests/fixtures/") + QString::fromUtf8(name));
}

// Leaves the worksheet element open. A sheet built on it has to end with its own closing tag,
// after sheetData and anything that follows it, such as mergeCells.
const QByteArray kSheetHead =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)";

}  // namespace

class WorkbookKinds : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // A workbook made by libxlsxwriter whose sheet part is then replaced.
    QString withSheet(const char* name, const QByteArray& sheet)
    {
        XlsxMaker maker(path(name));
        // This text goes away with the replaced sheet part. The writer's other parts stay, so
        // s="0" in a hand-written sheet refers to the first cell style the writer put in the file.
        maker.Text(1, 1, QStringLiteral("占位"));
        // EXPECT and not ASSERT, since a gtest ASSERT returns without a value and can't be used in
        // a function that returns a QString. The entry is replaced after Close, when the file is
        // complete.
        EXPECT_TRUE(maker.Close());
        EXPECT_TRUE(WriteZipEntry(path(name), "xl/worksheets/sheet1.xml", sheet));
        return path(name);
    }

    // gtest makes a new fixture object for every test, so file names need to be unique only within
    // one test. The directory and its files are removed with the object.
    QTemporaryDir dir;
    TWorkbook book;
};

TEST_F(WorkbookKinds, XlsxCellsMadeByASpreadsheetWriter)
{
    XlsxMaker maker(path("made.xlsx"));
    // One sheet row per group: texts in row 1, plain numbers in row 2, date-formatted numbers in
    // row 3, booleans in row 4 and calculated formulas in row 5. The same serial 45356 is written
    // with a date format at (3,1) and without one at (3,5), so only the format can make the
    // difference between Date and Number.
    maker.Text(1, 1, QStringLiteral("文本"))
        .Text(1, 2, QStringLiteral("#N/A"))        // typed, not an error value
        .Text(1, 3, QStringLiteral("2024-03-05"))  // typed, not a date serial
        .Text(1, 4, QStringLiteral("110101199001011234"))
        .Number(2, 1, 42)
        .Number(2, 2, 12.5, "0.00")
        .Number(2, 3, 110101199001011234.0)
        .Number(2, 4, 123456789012345)
        .Number(3, 1, 45356, "yyyy-mm-dd")
        .Number(3, 2, 0.5, "hh:mm:ss")
        .Number(3, 3, 45356.75, "yyyy-mm-dd hh:mm")
        .Number(3, 4, -1, "yyyy-mm-dd")  // no date: a number
        .Number(3, 5, 45356)              // a serial in a General cell
        .Boolean(4, 1, true)
        .Boolean(4, 2, false)
        .Formula(5, 1, "=1+2", 3)
        .FormulaText(5, 2, "=\"a\"&\"b\"", "ab");
    ASSERT_TRUE(maker.Close());

    ASSERT_TRUE(book.Open(path("made.xlsx"))) << book.ErrorText().toStdString();
    // The long number shows why the kind matters: typed as text at (1,4) it keeps its 18 digits,
    // stored as a number at (2,3) it ends in 200 instead of 234. (5,3) is an empty place within
    // the used rows, and (0,0) lies before the first cell, as rows and columns count from 1.
    const KindCase cases[] = {
        {1, 1, "文本", TCellKind::Text},
        {1, 2, "#N/A", TCellKind::Text},
        {1, 3, "2024-03-05", TCellKind::Text},
        {1, 4, "110101199001011234", TCellKind::Text},
        {2, 1, "42", TCellKind::Number},
        {2, 2, "12.5", TCellKind::Number},
        {2, 3, "110101199001011200", TCellKind::Number},
        {2, 4, "123456789012345", TCellKind::Number},
        {3, 1, "2024-03-05", TCellKind::Date},
        {3, 2, "12:00:00", TCellKind::Date},
        {3, 3, "2024-03-05 18:00:00", TCellKind::Date},
        {3, 4, "-1", TCellKind::Number},
        {3, 5, "45356", TCellKind::Number},
        {4, 1, "TRUE", TCellKind::Boolean},
        {4, 2, "FALSE", TCellKind::Boolean},
        {5, 1, "3", TCellKind::Number},
        {5, 2, "ab", TCellKind::Text},
        {5, 3, "", TCellKind::Empty},
        {6, 1, "", TCellKind::Empty},  // outside the sheet
        {0, 0, "", TCellKind::Empty},
    };
    expectKinds(book, std::begin(cases), std::end(cases));

    // A 1904 workbook: the same serial style gives a date of that system.
    XlsxMaker dates(path("1904.xlsx"));
    // The 1904 system counts from a day 1462 later than the 1900 one: 43894 + 1462 = 45356, the
    // serial that gives 2024-03-05 above.
    dates.Number(1, 1, 43894, "yyyy-mm-dd");
    ASSERT_TRUE(dates.Close());
    QByteArray workbook = ReadZipEntry(path("1904.xlsx"), "xl/workbook.xml");
    // Without this check a missing tag would make the replace below do nothing, and the date would
    // come out as 2020-03-04 with no hint of the cause.
    ASSERT_TRUE(workbook.contains("<workbookPr"));
    workbook.replace("<workbookPr", "<workbookPr date1904=\"1\"");
    ASSERT_TRUE(WriteZipEntry(path("1904.xlsx"), "xl/workbook.xml", workbook));
    TWorkbook book1904;
    ASSERT_TRUE(book1904.Open(path("1904.xlsx"))) << book1904.ErrorText().toStdString();
    const KindCase date1904[] = {{1, 1, "2024-03-05", TCellKind::Date}};
    expectKinds(book1904, std::begin(date1904), std::end(date1904));
}

TEST_F(WorkbookKinds, XlsxCellsThatOnlyOtherProgramsWrite)
{
    // The dimension claims the whole grid of 1,048,576 rows and 16,384 columns, while the cells
    // reach only column H and row 30. The row without a reference comes after row 3, so its cells
    // are A4, B4 and C4.
    const QByteArray sheet = kSheetHead +
        R"(<dimension ref="A1:XFD1048576"/><sheetData>)"
        // Formulas: uncalculated, of an error value, of a boolean, of an empty text.
        R"(<row r="1"><c r="A1"><f>1/0</f></c><c r="B1" t="str"><f>A1&amp;"x"</f></c>)"
        R"(<c r="C1" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="D1" t="e"><v>#N/A</v></c>)"
        R"(<c r="E1" t="b"><f>TRUE()</f><v>1</v></c><c r="F1" t="str"><f>""</f><v></v></c>)"
        R"(<c r="H1"><f>NOW()</f></c></row>)"
        // A shared formula: the first cell calculated, the others not.
        R"(<row r="2"><c r="A2"><f t="shared" ref="A2:C2" si="0">A1+1</f><v>5</v></c>)"
        R"(<c r="B2"><f t="shared" si="0"/></c><c r="C2"><f t="shared" si="0"/></c></row>)"
        // Inline strings, rich text runs, dates as ISO texts, a style-only cell.
        R"(<row r="3"><c r="A3" t="inlineStr"><is><t>行内</t></is></c>)"
        R"(<c r="B3" t="inlineStr"><is><r><t>富</t></r><r><rPr><b/></rPr><t>文本</t></r><rPh><t>ふ</t></rPh></is></c>)"
        R"(<c r="C3" t="d"><v>2024-03-05T00:00:00</v></c><c r="D3" t="d"><v>2024-03-05T18:00:01</v></c>)"
        R"(<c r="E3" t="inlineStr"><f>"x"</f><is><t>x</t></is></c><c r="F3" s="0"/></row>)"
        // A row and cells without a reference follow the previous ones.
        R"(<row><c t="n"><v>7</v></c><c><f>A4</f></c><c t="e"><v>#REF!</v></c></row>)"
        R"(<row r="20"><c r="C20"><v>1</v></c></row>)"
        R"(<row r="30"><c r="A30" s="0"/></row>)"
        R"(</sheetData></worksheet>)";
    ASSERT_TRUE(book.Open(withSheet("other.xlsx", sheet))) << book.ErrorText().toStdString();
    // What separates NoValue from Empty is the v element: A1 has a formula and no v, so its result
    // is unknown, while F1 has an empty v, a result that is the empty text. The ISO dates follow
    // the serials' text rule: midnight in C3 leaves the date alone, 18:00:01 in D3 is kept.
    const KindCase cases[] = {
        {1, 1, "", TCellKind::NoValue},
        {1, 2, "", TCellKind::NoValue},
        {1, 3, "#DIV/0!", TCellKind::Error},
        {1, 4, "#N/A", TCellKind::Error},
        {1, 5, "TRUE", TCellKind::Boolean},
        {1, 6, "", TCellKind::Empty},  // a formula whose value is the empty text
        {1, 8, "", TCellKind::NoValue},
        {2, 1, "5", TCellKind::Number},
        {2, 2, "", TCellKind::NoValue},
        {2, 3, "", TCellKind::NoValue},
        {3, 1, "行内", TCellKind::Text},
        {3, 2, "富文本", TCellKind::Text},
        {3, 3, "2024-03-05", TCellKind::Date},
        {3, 4, "2024-03-05 18:00:01", TCellKind::Date},
        {3, 5, "x", TCellKind::Text},
        {3, 6, "", TCellKind::Empty},
        {4, 1, "7", TCellKind::Number},
        {4, 2, "", TCellKind::NoValue},
        {4, 3, "#REF!", TCellKind::Error},
        {20, 3, "1", TCellKind::Number},
        {30, 1, "", TCellKind::Empty},
    };
    expectKinds(book, std::begin(cases), std::end(cases));
    // The used range is the cells', not the <dimension>'s; a formula without
    // a value counts in it, a style-only cell does not.
    EXPECT_EQ(book.LastRow(), 20);
    // Column 8 comes from H1 alone, a formula without a value. Row 20 comes from C20, as A30 has
    // only a style.
    EXPECT_EQ(book.LastColumn(), 8);
    EXPECT_TRUE(book.HasValuesBelow(4));
    EXPECT_FALSE(book.HasValuesBelow(20));

    int stored = 0;
    bool inOrder = true;
    int lastRow = 0, lastColumn = 0;
    book.ForEachCell([&](const TWorkbook::TCell& c) {
        // Rows ascend, and columns ascend within a row. The comparison is strict, so a position
        // visited twice fails too, and starting from 0,0 lets the first cell pass.
        inOrder = inOrder && (c.Row > lastRow || (c.Row == lastRow && c.Column > lastColumn));
        lastRow = c.Row;
        lastColumn = c.Column;
        ++stored;
        EXPECT_EQ(c.Kind, book.CellKind(c.Row, c.Column));
    });
    EXPECT_TRUE(inOrder);
    // The three left out are F1, F3 and A30. The six NoValue cells are visited although their text
    // is empty.
    EXPECT_EQ(stored, 18);  // every case above but the three empty ones
}

TEST_F(WorkbookKinds, XlsFixturesGiveTextNumberAndDateOnly)
{
    ASSERT_TRUE(book.Open(kindsFixture("entries.xls"))) << book.ErrorText().toStdString();
    // The number at (2,7) ends in 232 because doubles of this size lie 16 apart, and that is the
    // nearest one to 234. The same digits stored as text at (3,7) stay whole. An empty formula
    // cell is Empty here, not NoValue, so an .xls gives no sign that a formula was there.
    const KindCase cases[] = {
        {1, 1, "单位", TCellKind::Text},
        {2, 2, "张三\n李四", TCellKind::Text},
        {2, 3, "12.5", TCellKind::Number},
        {2, 4, "2024-03-05", TCellKind::Date},
        {2, 5, "09:30:15", TCellKind::Date},
        {2, 6, "2024-03-05 18:00:01", TCellKind::Date},
        {2, 7, "110101199001011232", TCellKind::Number},
        {2, 8, "", TCellKind::Empty},     // FreeXL reads a formula as empty
        {2, 9, "1", TCellKind::Number},   // and a boolean
        {2, 10, "1", TCellKind::Number},  // and an error value as a number
        {3, 3, "42", TCellKind::Number},
        {3, 4, "", TCellKind::Empty},
        {3, 7, "110101199001011234", TCellKind::Text},
    };
    expectKinds(book, std::begin(cases), std::end(cases));

    TWorkbook dates;
    ASSERT_TRUE(dates.Open(kindsFixture("date1904.xls"))) << dates.ErrorText().toStdString();
    const KindCase date1904[] = {
        {1, 1, "日期", TCellKind::Text},
        {2, 1, "2024-03-05", TCellKind::Date},
    };
    expectKinds(dates, std::begin(date1904), std::end(date1904));
}

TEST_F(WorkbookKinds, MergedRangesAndTheirCoveredCells)
{
    // As spreadsheet programs write a merge: the covered cells hold a style only.
    const QByteArray sheet = kSheetHead +
        R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>标题</t></is></c><c r="B1" s="0"/><c r="C1" s="0"/></row>)"
        R"(<row r="2"><c r="A2" t="inlineStr"><is><t>一队</t></is></c><c r="B2"><v>1</v></c></row>)"
        R"(<row r="3"><c r="A3" s="0"/><c r="B3"><v>2</v></c></row>)"
        R"(<row r="4"><c r="A4" s="0"/><c r="B4"><v>3</v></c></row></sheetData>)"
        R"(<mergeCells count="2"><mergeCell ref="A1:C1"/><mergeCell ref="A2:A4"/></mergeCells>)"
        R"(</worksheet>)";
    ASSERT_TRUE(book.Open(withSheet("merged.xlsx", sheet))) << book.ErrorText().toStdString();
    // An ASSERT, because the next lines index both ranges.
    ASSERT_EQ(book.MergedRanges().size(), 2u);
    const TCellRange& title = book.MergedRanges()[0];
    const TCellRange& unit = book.MergedRanges()[1];
    // Ranges keep the order of the file and include both corners: A1:C1 becomes 1,1,1,3 and A2:A4
    // becomes 2,1,4,1. The extra parentheses keep the macro from splitting its arguments at the
    // commas inside the braces.
    EXPECT_EQ((std::array{title.FirstRow, title.FirstColumn, title.LastRow, title.LastColumn}), (std::array{1, 1, 1, 3}));
    EXPECT_EQ((std::array{unit.FirstRow, unit.FirstColumn, unit.LastRow, unit.LastColumn}), (std::array{2, 1, 4, 1}));
    // The false places sit just past the edges: D1 right of the title, A5 below the unit and B2
    // beside it.
    const struct {
        int row, column;
        bool merged;
    } places[] = {{1, 1, true}, {1, 3, true}, {1, 4, false}, {2, 1, true}, {4, 1, true}, {5, 1, false}, {2, 2, false}};
    for (const auto& p : places)
        EXPECT_EQ(book.IsMerged(p.row, p.column), p.merged) << p.row << "," << p.column;
    // Covered cells stay Empty and don't take the text of the merge's first cell. A caller that
    // wants "一队" for A3 has to go through the merged range to A2.
    const KindCase cases[] = {
        {1, 1, "标题", TCellKind::Text},
        {1, 2, "", TCellKind::Empty},
        {1, 3, "", TCellKind::Empty},
        {2, 1, "一队", TCellKind::Text},
        {3, 1, "", TCellKind::Empty},
        {4, 1, "", TCellKind::Empty},
        {4, 2, "3", TCellKind::Number},
    };
    expectKinds(book, std::begin(cases), std::end(cases));
}

TEST(WorkbookKindStore, OnlyAFormulaWithoutValueIsKeptWithoutText)
{
    TWorkbook book;
    // The cells are out of order on purpose, with row 3 ahead of row 2, and (2,2) is given twice
    // with a different text and kind.
    book.SetCells({
        {1, 1, QStringLiteral("a"), TCellKind::Text},
        {2, 1, QString(), TCellKind::Text},        // dropped
        {3, 2, QString(), TCellKind::NoValue},     // kept
        {2, 2, QStringLiteral("旧"), TCellKind::Text},
        {2, 2, QStringLiteral("#N/A"), TCellKind::Error},  // the later cell wins
        {5, 5, QString(), TCellKind::Empty},       // dropped
    });
    const KindCase cases[] = {
        {1, 1, "a", TCellKind::Text},
        {2, 1, "", TCellKind::Empty},
        {2, 2, "#N/A", TCellKind::Error},
        {3, 2, "", TCellKind::NoValue},
        {5, 5, "", TCellKind::Empty},
    };
    expectKinds(book, std::begin(cases), std::end(cases));
    // Row 3 counts through its formula without a value, while the dropped cell at (5,5) doesn't
    // stretch the range.
    EXPECT_EQ(book.LastRow(), 3);
    EXPECT_EQ(book.LastColumn(), 2);
    // LastRow is 3 and yet nothing below row 2 has a value, so the two answers can't stand in for
    // each other.
    EXPECT_FALSE(book.HasValuesBelow(2));  // a formula without value has no text
}
