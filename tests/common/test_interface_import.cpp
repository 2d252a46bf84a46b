// The spreadsheet table reader on workbooks made by the tests: title search,
// column mapping, data rows, laps, failures and their texts, the work
// callbacks and the rows left in the cursor.
#include "Interface_Function.h"
#include "WorkbookTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

class ImportTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // The rows of the cursor as their JSON text.
    std::string rowsJson() const
    {
        return client.CursorRows() ? client.CursorRows()->toJson() : std::string();
    }

    QTemporaryDir dir;
    TInterfaceFunc client;
};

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

const QString kAliases = QStringLiteral("单位|队伍;姓名|name;项目");
const QString kKeys = QStringLiteral("delegationname=*;athletenames=;eventname");

}  // namespace

TEST_F(ImportTest, ReadsRowsIntoTheCursor)
{
    const QString file = entrySheet(path("entries.xlsx"));
    ASSERT_EQ(client.ImportExcelTable(file, kAliases, kKeys), 0) << client.LastErrorText().toStdString();
    EXPECT_EQ(rowsJson(),
              R"([{"rowno":"2","delegationname":"一队","athletenames":"张三","eventname":"100米"},)"
              R"({"rowno":"3","delegationname":"二队","athletenames":"李四","eventname":"200米"},)"
              R"({"rowno":"4","delegationname":"三队","athletenames":"王五"}])");
    EXPECT_EQ(client.CursorCount(), 3);
    EXPECT_EQ(client.DataMode(), TInterfaceFunc::TDataMode::ImportedRows);
    ASSERT_TRUE(client.CursorFirst());
    EXPECT_EQ(client.FieldByName("athletenames")->AsString(), "张三");
    EXPECT_EQ(client.ImportRowsRead(), 3);
    EXPECT_EQ(client.ImportStopRow(), 5);
    EXPECT_FALSE(client.ImportValuesBelow());
}
