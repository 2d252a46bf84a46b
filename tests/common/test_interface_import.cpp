// The spreadsheet table reader on workbooks made by the tests: title search,
// column mapping, data rows, laps, failures and their texts, the work
// callbacks and the rows left in the cursor.
#include "DeploySettings.h"
#include "Interface_Function.h"
#include "TestPaths.h"
#include "WorkbookTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A sheet of entries: title row 1, three rows.
QString entrySheet(const QString& file)
{
    XlsxMaker book(file);
    book.Row(1, {"单位", "姓名", "项目"})
        .Row(2, {"一队", "张三", "100米"})
        .Row(3, {"二队", "李四", "200米"})
        .Row(4, {"三队", "王五", ""});
    EXPECT_TRUE(book.Close());
    return file;
}

// Semicolons separate the wanted columns, and bars separate the titles accepted for one column.
// The n-th entry belongs to the n-th entry of kKeys, so both lists must have the same length or
// the import ends with -995.
const QString kAliases = QStringLiteral("单位|队伍;姓名|name;项目");
// The marks after a key steer the match and are dropped from the key in the rows: "=" wants the
// whole title to be equal, "*" makes the column and its values required. Here delegationname has
// both, athletenames must match exactly, and eventname is optional and may be matched by a longer
// title.
const QString kKeys = QStringLiteral("delegationname=*;athletenames=;eventname");

}  // namespace

class ImportTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // The rows of the cursor as their JSON text.
    std::string rowsJson() const
    {
        // No rows at all gives an empty text, while an emptied cursor gives "[]"; the failure test
        // relies on that difference.
        return client.CursorRows() ? client.CursorRows()->toJson() : std::string();
    }

    QTemporaryDir dir;
    TInterfaceFunc client;
};

TEST_F(ImportTest, ReadsRowsIntoTheCursor)
{
    const QString file = entrySheet(path("entries.xlsx"));
    ASSERT_EQ(client.ImportExcelTable(file, kAliases, kKeys), 0) << client.LastErrorText().toStdString();
    // rowno is the sheet's own row number as text, so the first data row is 2. The empty project
    // cell in row 4 gives no eventname key at all, not an empty text.
    EXPECT_EQ(rowsJson(),
              R"([{"rowno":"2","delegationname":"一队","athletenames":"张三","eventname":"100米"},)"
              R"({"rowno":"3","delegationname":"二队","athletenames":"李四","eventname":"200米"},)"
              R"({"rowno":"4","delegationname":"三队","athletenames":"王五"}])");
    EXPECT_EQ(client.CursorCount(), 3);
    EXPECT_EQ(client.DataMode(), TInterfaceFunc::TDataMode::ImportedRows);
    ASSERT_TRUE(client.CursorFirst());
    EXPECT_EQ(client.FieldByName("athletenames")->AsString(), "张三");
    EXPECT_EQ(client.ImportRowsRead(), 3);
    // The reader stops at the first row past the data, 5 for a title and three rows. Nothing
    // stands below it, so ImportValuesBelow is false.
    EXPECT_EQ(client.ImportStopRow(), 5);
    EXPECT_FALSE(client.ImportValuesBelow());
}

TEST_F(ImportTest, EveryFailureHasItsCodeTextAndCallbacks)
{
    const QString good = entrySheet(path("entries.xlsx"));
    XlsxMaker noTitle(path("notitle.xlsx"));
    // One title stands in row 11 and the other in column 11. Neither is found, which pins the edge
    // of the corner that the title search covers.
    noTitle.Row(1, {"甲", "乙"}).Row(11, {"单位"}).Text(1, 11, QStringLiteral("单位"));
    ASSERT_TRUE(noTitle.Close());
    XlsxMaker noColumn(path("nocolumn.xlsx"));
    // 姓名 is enough to recognise the title row, so the missing required 单位 is reported as -993 and
    // not as -994.
    noColumn.Row(1, {"姓名", "项目"}).Row(2, {"张三", "跳远"});
    ASSERT_TRUE(noColumn.Close());
    XlsxMaker noValue(path("novalue.xlsx"));
    // Row 3 has a name but no unit. A row with some mapped value must fill the required column
    // too; a wholly empty one would end the data instead.
    noValue.Row(1, {"单位", "姓名"}).Row(2, {"一队", "张三"}).Row(3, {"", "李四"});
    ASSERT_TRUE(noValue.Close());
    QFile damaged(path("damaged.xlsx"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The start looks like a zip archive but no archive follows, so opening must fail just as for
    // a file that does not exist.
    damaged.write(QByteArray("PK\x03\x04", 4) + QByteArray(100, '\0'));
    damaged.close();

    // Failures found before the sheet is read, a list mismatch or a file that cannot be opened,
    // run no callback. From then on start is paired with end even on failure. Progress is reported
    // for accepted rows: in novalue.xlsx row 2 is reported and the failing row 3 is not.
    const struct {
        QString file, aliases, keys;
        int code;
        QString text;
        std::vector<std::string> callbacks;
    } cases[] = {
        {good, kAliases + ";多余", kKeys, -995, "标题数量不匹配！", {}},
        {path("missing.xlsx"), kAliases, kKeys, -996, path("missing.xlsx") + ",打开Excel文件出错!", {}},
        {path("damaged.xlsx"), kAliases, kKeys, -996, path("damaged.xlsx") + ",打开Excel文件出错!", {}},
        {path("notitle.xlsx"), kAliases, kKeys, -994, "未匹配到标题行!", {"start", "end"}},
        {path("nocolumn.xlsx"), kAliases, kKeys, -993, "缺少必要的信息列！单位|队伍", {"start", "end"}},
        {path("novalue.xlsx"), kAliases, kKeys, -992, "主要的信息列不能为空！单位|队伍", {"start", "2", "end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Rows of an earlier read are gone after the failure.
        ASSERT_EQ(client.ImportExcelTable(good, kAliases, kKeys), 0);
        ASSERT_EQ(client.CursorCount(), 3);
        std::vector<std::string> seen;
        client.SetWorkStartCallback([&](TInterfaceFunc* f) { EXPECT_EQ(f, &client); seen.push_back("start"); });
        client.SetWorkEndCallback([&](TInterfaceFunc*) { seen.push_back("end"); });
        client.SetWorkProgressCallback([&](TInterfaceFunc*, int row) { seen.push_back(std::to_string(row)); });
        EXPECT_EQ(client.ImportExcelTable(c.file, c.aliases, c.keys), c.code);
        EXPECT_EQ(client.LastErrorCode(), c.code);
        EXPECT_EQ(client.LastErrorText(), c.text);
        EXPECT_EQ(seen, c.callbacks);
        EXPECT_EQ(client.CursorCount(), 0);
        EXPECT_TRUE(client.CursorEof());
        EXPECT_EQ(rowsJson(), "[]");
        EXPECT_EQ(client.ImportRowsRead(), 0);
        // The lambdas refer to seen, which ends with this pass of the loop; left in place they
        // would be called by the good import of the next pass.
        client.SetWorkStartCallback(nullptr);
        client.SetWorkEndCallback(nullptr);
        client.SetWorkProgressCallback(nullptr);
    }
    // No spreadsheet program is started, so its code never comes back; it stays defined.
    static_assert(ImportCode::NoSpreadsheetProgram == -991);
}

TEST_F(ImportTest, SuccessRunsTheCallbacksAndLeavesTheLastError)
{
    const QString file = entrySheet(path("entries.xlsx"));
    std::vector<std::string> seen;
    client.SetWorkStartCallback([&](TInterfaceFunc*) {
        seen.push_back("start");
        EXPECT_EQ(client.CursorCount(), 0);
    });
    client.SetWorkEndCallback([&](TInterfaceFunc*) { seen.push_back("end"); });
    client.SetWorkProgressCallback([&](TInterfaceFunc*, int row) { seen.push_back(std::to_string(row)); });
    // An error planted beforehand shows that a successful import does not reset it. Callers must
    // therefore judge by the return value, not by LastErrorCode.
    client.SetLastCallError(-7, QStringLiteral("上一次的错误"));
    ASSERT_EQ(client.ImportExcelTable(file, kAliases, kKeys), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "2", "3", "4", "end"}));
    EXPECT_EQ(client.LastErrorCode(), -7);
    EXPECT_EQ(client.LastErrorText(), "上一次的错误");
    // A server call's cursor close leaves the rows.
    client.CloseQuery();
    EXPECT_EQ(client.CursorCount(), 3);
}

TEST_F(ImportTest, TitleSearchPassesOverMarkedCellsAndStaysInTheCorner)
{
    XlsxMaker book(path("marked.xlsx"));
    // Row 1 holds a heading that names no wanted column and row 2 a marked cell, so the title row
    // is 3 and the first data row is 4, as rowno shows. The titles start in column 2: an empty
    // first cell does not rule a row out.
    book.Text(1, 1, QStringLiteral("报名表"))
        .Text(2, 1, QStringLiteral("~~姓名"))  // a marked cell is no title, whatever follows the mark
        .Row(3, {"", "姓名", "单位"})
        .Row(4, {"", "张三", "一队"});
    ASSERT_TRUE(book.Close());
    ASSERT_EQ(client.ImportExcelTable(path("marked.xlsx"), QStringLiteral("姓名;单位"), QStringLiteral("athletenames=;delegationname")), 0)
        << client.LastErrorText().toStdString();
    EXPECT_EQ(rowsJson(), R"([{"rowno":"4","athletenames":"张三","delegationname":"一队"}])");
}

TEST_F(ImportTest, ExactAndContainedTitles)
{
    // With "=" the title must equal one alias, ignoring case, so NAME matches name. Without it the
    // title need only contain an alias, but case counts: "distance m" matches and "Distance" does
    // not.
    const struct {
        const char* aliases;
        const char* key;
        const char* title;
        bool matches;
    } cases[] = {
        {"姓名|选手|运动员|name", "athletenames=", "NAME", true},
        {"姓名|选手|运动员|name", "athletenames=", "姓名", true},
        {"姓名|选手|运动员|name", "athletenames=", "姓名1", false},
        {"姓名|选手|运动员|name", "athletenames=", "运动员姓名", false},
        {"姓名|选手|运动员|name", "athletenames=", " 姓名", false},  // compared untrimmed
        {"距离|distance", "distance", "距离(米)", true},
        {"距离|distance", "distance", "distance m", true},
        {"距离|distance", "distance", "Distance", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString file = path("title.xlsx").replace(".xlsx", QString::number(n++) + ".xlsx");
        XlsxMaker book(file);
        book.Text(1, 1, QString::fromUtf8(c.title)).Text(2, 1, QStringLiteral("值"));
        ASSERT_TRUE(book.Close());
        const int code = client.ImportExcelTable(file, QString::fromUtf8(c.aliases), QString::fromUtf8(c.key));
        // The sheet has a single title cell, so a title that does not match leaves no title row,
        // and the code is -994.
        EXPECT_EQ(code, c.matches ? 0 : -994);
        if (c.matches) {
            const QString key = QString::fromUtf8(c.key).remove('=');
            EXPECT_EQ(client.CursorRowText(0, key), "值");
        }
    }
}

TEST_F(ImportTest, ColumnsMapRightMostWinsOneTargetEachAndTheFifthEmptyCellEnds)
{
    XlsxMaker book(path("columns.xlsx"));
    // Titles in 1, 3, 5, 7, 9; columns 2, 4, 6, 8 and 10 empty; 11 and 12 past the fifth empty cell.
    book.Row(1, {"项目一", "", "姓名单位", "", "项目二", "", "单位", "", "备注", "", "成绩", "名次"})
        .Row(2, {"跳远", "", "张三", "", "跳高", "", "一队", "", "无", "", "5.1", "1"});
    ASSERT_TRUE(book.Close());
    // The keys follow the list, not the sheet: eventname comes from column 5 and still precedes
    // athletenames from column 3. 成绩 and 名次 lie past the point where the search ends; being
    // optional here, they are dropped without a failure.
    ASSERT_EQ(client.ImportExcelTable(path("columns.xlsx"), QStringLiteral("项目;姓名;单位;备注;成绩;名次"),
                                      QStringLiteral("eventname;athletenames;delegationname;memo;result;place")),
              0)
        << client.LastErrorText().toStdString();
    // "姓名单位" names both 姓名 and 单位: the first target in list order takes it; 单位 is
    // then taken again by column 7. The right-hand 项目 column wins.
    EXPECT_EQ(rowsJson(), R"([{"rowno":"2","eventname":"跳高","athletenames":"张三","delegationname":"一队","memo":"无"}])");

    // Past the fifth empty cell, a required column is missing.
    EXPECT_EQ(client.ImportExcelTable(path("columns.xlsx"), QStringLiteral("项目;成绩"), QStringLiteral("eventname;result*")), -993);
    EXPECT_EQ(client.LastErrorText(), "缺少必要的信息列！成绩");
}

TEST_F(ImportTest, TheFirstRowWithoutValuesEndsTheDataAndTheCallerIsTold)
{
    XlsxMaker book(path("gap.xlsx"));
    // Row 3 has two blanks as its unit: the name keeps the row, and the blank value is left out.
    // Row 4 has text only in a column that was not asked for, so it counts as empty, and 王五 below
    // it is not read.
    book.Row(1, {"姓名", "单位", "说明"})
        .Row(2, {"张三", "一队"})
        .Row(3, {"李四", "  "})
        .Row(4, {"", "", "只有说明"})  // no mapped value: the data end here
        .Row(5, {"王五", "二队"});
    ASSERT_TRUE(book.Close());
    ASSERT_EQ(client.ImportExcelTable(path("gap.xlsx"), QStringLiteral("姓名;单位"), QStringLiteral("athletenames;delegationname")), 0);
    EXPECT_EQ(rowsJson(), R"([{"rowno":"2","athletenames":"张三","delegationname":"一队"},{"rowno":"3","athletenames":"李四"}])");
    EXPECT_EQ(client.ImportRowsRead(), 2);
    EXPECT_EQ(client.ImportStopRow(), 4);
    EXPECT_TRUE(client.ImportValuesBelow());

    // An empty first data row gives no rows and success; notes far below are told.
    XlsxMaker empty(path("empty.xlsx"));
    // The required mark on delegationname does not turn an empty first row into -992. The note in
    // row 40 stands in column 4, which no title covers, and still counts as a value below.
    empty.Row(1, {"姓名", "单位"}).Row(40, {"", "", "", "制表人：某某"});
    ASSERT_TRUE(empty.Close());
    ASSERT_EQ(client.ImportExcelTable(path("empty.xlsx"), QStringLiteral("姓名;单位"), QStringLiteral("athletenames;delegationname*")), 0);
    EXPECT_EQ(client.CursorCount(), 0);
    EXPECT_TRUE(client.CursorEof());
    EXPECT_EQ(client.ImportStopRow(), 2);
    EXPECT_TRUE(client.ImportValuesBelow());
}

// Rows that leave other cells empty name other keys: each row keeps its own
// keys and values, however many shapes the sheet holds and in whatever order.
TEST_F(ImportTest, RowsOfEveryShapeKeepTheirOwnKeysAndValues)
{
    constexpr int kColumns = 7;
    XlsxMaker book(path("shapes.xlsx"));
    book.Row(1, {"甲", "乙", "丙", "丁", "戊", "己", "庚"});
    // 127 shapes, then the first ones again.
    std::vector<int> shapes;
    // Each number is a set of filled columns, bit c-1 standing for column c. Zero is left out,
    // because a row without values would end the data early.
    for (int s = 1; s < (1 << kColumns); ++s)
        shapes.push_back(s);
    for (int s = 1; s <= 12; ++s)
        shapes.push_back(s);
    std::string expected = "[";
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // Row 1 is the title, so index 0 goes to row 2. Index 4 holds shape 5, binary 101: row 6
        // gets columns 1 and 3, and the expected object is rowno 6 with k1 and k3.
        const int row = int(i) + 2;
        expected += (i ? ",{" : "{") + std::string(R"("rowno":")") + std::to_string(row) + '"';
        for (int c = 1; c <= kColumns; ++c) {
            if (!(shapes[i] >> (c - 1) & 1))
                continue;
            // Row and column are part of the value, so a value put under the wrong key or taken
            // from another row of the same shape cannot pass.
            const QString value = QStringLiteral("值%1-%2").arg(row).arg(c);
            book.Text(row, c, value);
            expected += ",\"k" + std::to_string(c) + "\":\"" + value.toStdString() + '"';
        }
        expected += '}';
    }
    expected += ']';
    ASSERT_TRUE(book.Close());
    ASSERT_EQ(client.ImportExcelTable(path("shapes.xlsx"), QStringLiteral("甲;乙;丙;丁;戊;己;庚"),
                                      QStringLiteral("k1;k2;k3;k4;k5;k6;k7")),
              0)
        << client.LastErrorText().toStdString();
    EXPECT_EQ(client.CursorCount(), int(shapes.size()));
    EXPECT_EQ(rowsJson(), expected);
}

TEST_F(ImportTest, RequiredValues)
{
    XlsxMaker book(path("required.xlsx"));
    book.Row(1, {"单位", "姓名"})
        .Row(2, {"一队", "张三"})
        .Row(3, {" ", ""});  // every mapped cell empty, the required one included: the end, no failure
    ASSERT_TRUE(book.Close());
    ASSERT_EQ(client.ImportExcelTable(path("required.xlsx"), kAliases, kKeys), 0) << client.LastErrorText().toStdString();
    EXPECT_EQ(client.CursorCount(), 1);

    XlsxMaker blanks(path("blanks.xlsx"));
    blanks.Row(1, {"单位", "姓名"}).Row(2, {"一队", "张三"}).Row(3, {"   ", "李四"});  // blanks count as empty
    ASSERT_TRUE(blanks.Close());
    EXPECT_EQ(client.ImportExcelTable(path("blanks.xlsx"), kAliases, kKeys), -992);
    EXPECT_EQ(client.LastErrorText(), "主要的信息列不能为空！单位|队伍");
    // Row 2 was good and is dropped as well: a failure part-way keeps no partial rows.
    EXPECT_EQ(client.CursorCount(), 0);
}

// Lap mode works from the lap count, the lap length and the column of the first lap. Lap k is read
// k-1 cells to the right of that column and stored as lapresult_ followed by k times the length.
TEST_F(ImportTest, LapColumns)
{
    XlsxMaker book(path("laps.xlsx"));
    book.Row(1, {"姓名", "圈数", "圈长", "第1圈"})
        .Row(2, {"张三", "4", "50", "30.1", "31.2", "32.3", "33.4", "不读"})
        .Row(3, {"李四", "2", "长", "40.1", "41.2"})  // a length that is not a number: 50
        .Row(4, {"王五", "1", "100", "50.5", "51.5"})  // one lap: nothing past lapresult_1
        .Row(5, {"赵六", "2000000000", "25", "1", "2", "3"});  // a hostile count stops at the sheet's edge
    book.Number(2, 9, 0);  // widen the used range
    ASSERT_TRUE(book.Close());
    ASSERT_EQ(client.ImportExcelTable(path("laps.xlsx"), QStringLiteral("姓名;圈数;圈长;第1圈"),
                                      QStringLiteral("athletename;LapCounts;laplen;lapresult_1")),
              0)
        << client.LastErrorText().toStdString();
    // Four laps of 50 take columns 4 to 7 as 50, 100, 150 and 200; the text in column 8 would be a
    // fifth lap and is not read. The first lap is kept under lapresult_1 too.
    EXPECT_EQ(client.CursorRows()->at(0).toJson(),
              R"({"rowno":"2","athletename":"张三","LapCounts":"4","laplen":"50","lapresult_1":"30.1",)"
              R"("lapresult_50":"30.1","lapresult_100":"31.2","lapresult_150":"32.3","lapresult_200":"33.4"})");
    EXPECT_EQ(client.CursorRows()->at(1).toJson(),
              R"({"rowno":"3","athletename":"李四","LapCounts":"2","laplen":"长","lapresult_1":"40.1",)"
              R"("lapresult_50":"40.1","lapresult_100":"41.2"})");
    EXPECT_EQ(client.CursorRows()->at(2).toJson(),
              R"({"rowno":"4","athletename":"王五","LapCounts":"1","laplen":"100","lapresult_1":"50.5"})");
    // Columns 7 to 9 are inside the used range but empty in this row, and empty cells make no key,
    // so three laps remain of the huge count.
    EXPECT_EQ(client.CursorRows()->at(3).toJson(),
              R"({"rowno":"5","athletename":"赵六","LapCounts":"2000000000","laplen":"25","lapresult_1":"1",)"
              R"("lapresult_25":"1","lapresult_50":"2","lapresult_75":"3"})");

    // Without a length column there is no lap mode.
    ASSERT_EQ(client.ImportExcelTable(path("laps.xlsx"), QStringLiteral("姓名;圈数;第1圈"),
                                      QStringLiteral("athletename;lapcounts;lapresult_1")),
              0);
    EXPECT_EQ(client.CursorRows()->at(0).toJson(),
              R"({"rowno":"2","athletename":"张三","lapcounts":"4","lapresult_1":"30.1"})");
}

TEST_F(ImportTest, LineBreaksInNamesBecomeSeparators)
{
    XlsxMaker book(path("names.xlsx"));
    book.Row(1, {"队员", "备注", "教练"})
        .Text(2, 1, QStringLiteral("张三\n李四"))
        .Text(2, 2, QStringLiteral("张三\n李四"))
        .Text(2, 3, QStringLiteral("王五\r\n赵六\r孙七"));
    ASSERT_TRUE(book.Close());
    // Full-width separators count as ";".
    ASSERT_EQ(client.ImportExcelTable(path("names.xlsx"), QStringLiteral("队员；备注；教练"),
                                      QStringLiteral("athleteNames；memo；coachname")),
              0)
        << client.LastErrorText().toStdString();
    EXPECT_EQ(client.CursorRowText(0, "athleteNames"), "张三;李四");
    EXPECT_EQ(client.CursorRowText(0, "memo"), "张三\n李四");
    // "\r\n" is one break and gives one separator; a lone "\r" counts as a break too.
    EXPECT_EQ(client.CursorRowText(0, "coachname"), "王五;赵六;孙七");
}

TEST_F(ImportTest, XlsWorkbooksAreReadToo)
{
    const QString file = SourcePath(QStringLiteral("tests/fixtures/entries.xls"));
    ASSERT_EQ(client.ImportExcelTable(file, QStringLiteral("单位;姓名;成绩;日期"),
                                      QStringLiteral("delegationname*;athletenames;result;date")),
              0)
        << client.LastErrorText().toStdString();
    // Results and dates arrive as JSON strings, and row 3, which has no date, has no date key.
    EXPECT_EQ(rowsJson(), R"([{"rowno":"2","delegationname":"一队","athletenames":"张三;李四","result":"12.5","date":"2024-03-05"},)"
                          R"({"rowno":"3","delegationname":"二队","athletenames":"王五","result":"42"}])");
    const QString huge = SourcePath(QStringLiteral("tests/fixtures/huge-dimensions.xls"));
    EXPECT_EQ(client.ImportExcelTable(huge, QStringLiteral("姓名"), QStringLiteral("name")), -996);
    EXPECT_EQ(client.LastErrorText(), huge + ",打开Excel文件出错!");
}

TEST_F(ImportTest, TheByteLimitsAreSettings)
{
    XlsxMaker book(path("long.xlsx"));
    book.Row(1, {"序号", "姓名"});
    for (int r = 2; r <= 20001; ++r)
        book.Number(r, 1, r).Text(r, 2, QStringLiteral("选手%1").arg(r));
    ASSERT_TRUE(book.Close());
    DeploySettings::Override(QStringLiteral("Workbook"), QStringLiteral("PartMegabytes"), QStringLiteral("1"));
    // Not fatal, because a fatal assertion would leave the test before ClearOverrides and keep the
    // low limit for later tests.
    EXPECT_EQ(client.ImportExcelTable(path("long.xlsx"), QStringLiteral("序号;姓名"), QStringLiteral("no;name")), -996);
    DeploySettings::ClearOverrides();
    // With the override gone the same file imports in full, which shows that the setting alone
    // made it fail.
    ASSERT_EQ(client.ImportExcelTable(path("long.xlsx"), QStringLiteral("序号;姓名"), QStringLiteral("no;name")), 0);
    EXPECT_EQ(client.CursorCount(), 20000);
}
