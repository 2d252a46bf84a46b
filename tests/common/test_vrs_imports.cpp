// Result-document imports and on-site sheet uploads on workbooks made by the
// tests: requests and keys, batches and progress, and nothing sent after a
// failed or empty read.
#include "DialogService.h"
#include "VrsTestSupport.h"
#include "WorkbookTestSupport.h"

#include <QTemporaryDir>

#include <functional>

namespace {

using Op = std::function<int(TSQLServerFunc&, const QString& file)>;

// Pairs an import with a name for the failure trace, since a function object cannot print which
// method it calls.
struct NamedOp {
    const char* name;
    Op run;
};

// The order of the list matters: the tests below pick imports by index, for example 7 for the
// athlete sheet and 8 for the entry deletions. New imports belong at the end; one inserted earlier
// would shift the others without a compile error.
const std::vector<NamedOp>& everyImport()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid in every test.
    static const std::vector<NamedOp> ops = {
        {"UploadRankListRows", [](TSQLServerFunc& f, const QString& p) { return f.UploadRankListRows(p, "甲组", "M", "100米", "2024-06-01", "09:00"); }},
        {"ImportRankListDocument", [](TSQLServerFunc& f, const QString& p) { return f.ImportRankListDocument(p, 4); }},
        {"ImportResultListDocument", [](TSQLServerFunc& f, const QString& p) { return f.ImportResultListDocument(p, 1); }},
        {"ImportStartListDocument", [](TSQLServerFunc& f, const QString& p) { return f.ImportStartListDocument(p, 1); }},
        {"ImportScheduleDocument", [](TSQLServerFunc& f, const QString& p) { return f.ImportScheduleDocument(p); }},
        {"ImportRecordListDocument", [](TSQLServerFunc& f, const QString& p) { return f.ImportRecordListDocument(p); }},
        {"ImportScheduleSheet", [](TSQLServerFunc& f, const QString& p) { return f.ImportScheduleSheet(p); }},
        {"ImportAthleteInfoSheet", [](TSQLServerFunc& f, const QString& p) { return f.ImportAthleteInfoSheet(p); }},
        {"ImportEntryDeleteSheet", [](TSQLServerFunc& f, const QString& p) { return f.ImportEntryDeleteSheet(p); }},
        {"ImportSchoolGradeSheet", [](TSQLServerFunc& f, const QString& p) { return f.ImportSchoolGradeSheet(p); }},
        {"ImportPositionSheet", [](TSQLServerFunc& f, const QString& p) { return f.ImportPositionSheet(p); }},
    };
    return ops;
}

}  // namespace

class VrsImportTest : public VrsTest {
protected:
    void SetUp() override
    {
        VrsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // Messages are collected for ShownTexts() while the script is on. The list is cleared
        // because it is reached through static calls and may still hold the texts of an earlier
        // test.
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
    }
    void TearDown() override
    {
        DialogService::UseScript(false);
        VrsTest::TearDown();
    }

    // A sheet whose title row names the required columns of every import,
    // with rows data rows below it.
    QString sheet(const char* name, int rows)
    {
        // The title row holds the columns of all imports together, so one workbook serves each of
        // them. The name is given as UTF-8, and data row r lands on sheet row r + 2, below the
        // titles.
        const QString path = folder.filePath(QString::fromUtf8(name));
        XlsxMaker book(path);
        book.Row(1, {"单位", "分组", "道次", "姓名", "名次", "成绩", "身份证", "项目", "性别", "日期"});
        for (int r = 0; r < rows; ++r) {
            const std::string n = std::to_string(r + 1);
            book.Text(r + 2, 1, "示范市第" + QString::fromStdString(n) + "中学");
            book.Number(r + 2, 2, 1);
            // The lane runs from 1 to 8 and starts over, so the ninth data row is in lane 1 again.
            book.Number(r + 2, 3, r % 8 + 1);
            book.Text(r + 2, 4, "选手" + QString::fromStdString(n));
            book.Number(r + 2, 5, r + 1);
            book.Text(r + 2, 6, "10." + QString::number(r % 100));
            // Sixteen fixed digits and two that run from 10 to 99 make 18 characters. The numbers
            // repeat after 90 rows; the largest sheet made here has 73, so they are unique within
            // a file.
            book.Text(r + 2, 7, "1101012008010100" + QString::number(10 + r % 90));
            book.Text(r + 2, 8, "100米");
            book.Text(r + 2, 9, "M");
            book.Text(r + 2, 10, "2024-06-01");
        }
        // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and
        // cannot be used in a function that returns the path.
        EXPECT_TRUE(book.Close());
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(VrsImportTest, EveryImportSendsItsKeysInOrder)
{
    struct Case {
        const char* functitle;
        Op run;
        const char* method;
        // All keys joined into one text, so the comparison covers their order as well as their
        // presence.
        std::string keys;
        std::vector<std::pair<const char*, const char*>> values;
    };
    const std::string head = k({"functitle,testmode,workmode,datamode", S});
    // Two rows share add_schedule_data: the document import goes to the information method with
    // testmode 9, the sheet import to the arrangement method with testmode 8. The place of
    // gametoken also differs between imports, at the end in some and straight after the common
    // head in others.
    const std::vector<Case> table = {
        {"add_ranklist_data", everyImport()[0].run, kInfo,
         k({head.c_str(), "groupname,gender,eventname,gamedate,resulttime,doctype,disableautosum,rankdata,gametoken"}),
         {{"testmode", "9"}, {"doctype", "16"}, {"groupname", "甲组"}}},
        {"add_ranklist_data", everyImport()[1].run, kInfo,
         k({head.c_str(), "scheduleid,doctype,disableautosum,disablecallback,rankdata,gametoken"}),
         {{"scheduleid", "4"}, {"disablecallback", "1"}}},
        {"add_resultlist_data", everyImport()[2].run, kInfo,
         k({head.c_str(), "scheduleid,doctype,disableautosum,sourcemode,resultdata,gametoken"}), {{"doctype", "15"}}},
        {"add_startlist_data", everyImport()[3].run, kInfo,
         k({head.c_str(), "scheduleid,doctype,disableautosum,sourcemode,resultdata,gametoken"}), {{"doctype", "10"}}},
        {"add_schedule_data", everyImport()[4].run, kInfo,
         k({head.c_str(), "gametoken,doctype,disableautosum,sourcemode,resultdata"}), {{"doctype", "6"}, {"testmode", "9"}}},
        {"add_recordlist_data", everyImport()[5].run, kInfo,
         k({head.c_str(), "gametoken,doctype,disableautosum,sourcemode,resultdata"}), {{"doctype", "8"}}},
        {"add_schedule_data", everyImport()[6].run, kArrange,
         k({head.c_str(), "doctype,disableautosum,sourcemode,resultdata,gametoken"}), {{"testmode", "8"}, {"sourcemode", "0"}}},
        {"add_athleteinfo_data", everyImport()[7].run, kInfo,
         k({head.c_str(), "doctype,disableautosum,disablecallback,resultdata,gametoken"}), {{"testmode", "9"}, {"doctype", "报名表"}}},
        {"entry_delete_data", everyImport()[8].run, kInfo,
         k({head.c_str(), "doctype,disableautosum,disablecallback,resultdata,gametoken"}), {{"testmode", "0"}}},
        {"athleteinfo_schoolgrade_data", everyImport()[9].run, kInfo,
         k({head.c_str(), "gametoken,doctype,disableautosum,disablecallback,resultdata"}), {{"testmode", "0"}}},
        {"athleteinfo_position_data", everyImport()[10].run, kInfo,
         k({head.c_str(), "gametoken,doctype,disableautosum,disablecallback,resultdata"}), {{"workmode", "1"}, {"datamode", "6"}}},
    };
    // Two rows are below the smallest batch size used by these imports, so each import is expected
    // to make exactly one request.
    const QString file = sheet("两行.xlsx", 2);
    for (const Case& c : table) {
        SCOPED_TRACE(c.functitle);
        auto f = boundClient();
        EXPECT_EQ(c.run(*f, file), 0) << f->ErrorText().toStdString();
        const auto requests = vrsRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].value("functitle"), c.functitle);
        EXPECT_EQ(requests[0].method, c.method);
        EXPECT_EQ(joined(requests[0].keys()), c.keys);
        for (const auto& [key, value] : c.values)
            EXPECT_EQ(requests[0].value(key), value) << key;
        // The rank list imports send their rows under rankdata, the others under resultdata.
        // Whichever field is filled decides which one is decoded.
        const std::string dataKey = requests[0].value("rankdata").empty() ? "resultdata" : "rankdata";
        const JsonValue rows = decodedRows(requests[0], dataKey);
        ASSERT_EQ(rows.size(), 2u);
        // The number counts sheet rows, not data rows: the titles are on row 1, so the first row
        // sent has number 2.
        EXPECT_EQ(rows.at(0).find("rowno")->valueText(), "2");
    }
}

TEST_F(VrsImportTest, NothingIsSentAfterAFailedOrEmptyRead)
{
    const QString empty = sheet("空表.xlsx", 0);
    const QString missing = folder.filePath("无此文件.xlsx");
    for (const NamedOp& op : everyImport()) {
        SCOPED_TRACE(op.name);
        // The unbound client gets a file that exists and has only titles. It must still complain
        // about the game, so that guard comes before the reading.
        auto unbound = newClient();
        EXPECT_EQ(op.run(*unbound, empty), -999);
        EXPECT_EQ(unbound->ErrorText(), QStringLiteral("赛事未设置！"));

        auto f = boundClient();
        // Rows of a server reply in the cursor are not uploaded.
        ASSERT_EQ(f->GetSchedulesList(""), 0);
        // The test means something only if rows really are in the cursor: an import that took its
        // rows from there would have something to upload after the failed read.
        ASSERT_GT(f->ResultCount(), 0);
        server().clearRequests();
        // The return value is a plain -1 for a missing file and for an empty sheet alike. The
        // cause has to be taken from ErrorCode() or ErrorText().
        EXPECT_EQ(op.run(*f, missing), -1);
        EXPECT_EQ(f->ErrorCode(), ImportCode::OpenFailed);
        EXPECT_EQ(op.run(*f, empty), -1);
        EXPECT_EQ(f->ErrorText(), QStringLiteral("没有有效数据！"));
        EXPECT_TRUE(vrsRequests().empty());
    }
    // Failed reads are reported through the error text alone, without a message box, unlike a
    // batch refused by the server in AFailedBatchStopsTheUpload.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(VrsImportTest, BatchesAndProgress)
{
    struct Case {
        const char* name;
        Op run;
        int rows;
        // Rows expected in each request. Entries go in groups of 50, so 73 rows give 50 and 23;
        // cancellations go in groups of 20, so 45 rows give 20, 20 and 5, and exactly 20 rows give
        // one request with no empty one behind it.
        std::vector<int> batches;
        std::vector<int> progress;  // after the reader's row numbers
    };
    const std::vector<Case> table = {
        {"entries", everyImport()[7].run, 73, {50, 23}, {50, 73}},
        {"cancellations", everyImport()[8].run, 45, {20, 20, 5}, {20, 40, 45}},
        {"cancellations, one batch", everyImport()[8].run, 20, {20}, {20}},
        {"school grades", everyImport()[9].run, 5, {5}, {5}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        const QString file = sheet((std::string(c.name) + ".xlsx").c_str(), c.rows);
        auto f = boundClient();
        std::vector<int> progress;
        int starts = 0, ends = 0;
        f->SetProgressCallback([&](int n) { progress.push_back(n); });
        f->SetStartCallback([&] { ++starts; });
        f->SetEndCallback([&] { ++ends; });
        EXPECT_EQ(c.run(*f, file), 0) << f->ErrorText().toStdString();
        const auto requests = vrsRequests();
        ASSERT_EQ(requests.size(), c.batches.size());
        // Sheet row of the first row in the coming batch. With batches of 20, 20 and 5 it takes
        // the values 2, 22 and 42, so a row lost or repeated at a batch border shows up.
        int next = 2;
        for (std::size_t i = 0; i < requests.size(); ++i) {
            const JsonValue rows = decodedRows(requests[i]);
            ASSERT_EQ(static_cast<int>(rows.size()), c.batches[i]);
            EXPECT_EQ(rows.at(0).find("rowno")->valueText(), std::to_string(next));
            next += c.batches[i];
        }
        // The reader reports sheet rows 2..n+1, the upload the rows sent.
        ASSERT_EQ(progress.size(), static_cast<std::size_t>(c.rows) + c.progress.size());
        // Compares only the tail with the upload's running totals. For 73 rows there are 75 calls,
        // 73 from the reader and then 50 and 73 from the upload.
        EXPECT_EQ(std::vector<int>(progress.end() - c.progress.size(), progress.end()), c.progress);
        // Each import gives two pairs of callbacks, whether it sends one batch or three, so the
        // feedback is not repeated for every request.
        EXPECT_EQ(starts, 2);
        EXPECT_EQ(ends, 2);
    }
}

TEST_F(VrsImportTest, AFailedBatchStopsTheUpload)
{
    const QString file = sheet("取消.xlsx", 45);
    auto f = boundClient();
    int ends = 0;
    f->SetEndCallback([&] { ++ends; });
    // The answers are used up in the order they are set: the first batch succeeds and the second
    // is refused.
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Info_Func", devserver::Reply(), "entry_delete_data");
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Info_Func", devserver::Reply::error(-12, "报名已锁定！"),
                        "entry_delete_data");
    EXPECT_EQ(f->ImportEntryDeleteSheet(file), -12);
    // The 45 rows would make three batches. Two requests show that the last five rows were held
    // back after the refusal; the first 20 had already been sent by then.
    EXPECT_EQ(titled("entry_delete_data").size(), 2u);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("报名已锁定！")});
    // The end callback comes as often as in a successful import, so a failure does not leave a
    // waiting display open.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(f->ErrorText(), QStringLiteral("报名已锁定！"));
}

// With mode 1 the athlete sheet and the result list change to the arrangement method with testmode
// 8, while the schedule document keeps the information method and 9. The mode therefore does not
// apply to all imports alike.
TEST_F(VrsImportTest, ArrangementModeChoosesMethodAndTestmode)
{
    const QString file = sheet("模式.xlsx", 3);
    auto f = boundClient();
    f->SetArrangeMode(1);
    ASSERT_EQ(f->ImportAthleteInfoSheet(file), 0);
    ASSERT_EQ(f->ImportScheduleDocument(file), 0);
    ASSERT_EQ(f->ImportResultListDocument(file, 1), 0);
    const auto r = vrsRequests();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].method, kArrange);
    EXPECT_EQ(r[0].value("testmode"), "8");
    EXPECT_EQ(r[1].method, kInfo);
    EXPECT_EQ(r[1].value("testmode"), "9");
    EXPECT_EQ(r[2].method, kArrange);
    EXPECT_EQ(r[2].value("testmode"), "8");
}

TEST_F(VrsImportTest, RankListAsksTheServerWithoutAScheduleItem)
{
    auto f = boundClient();
    struct Case {
        const char* file;
        int code;
        const char* text;
    };
    // Both refusals use -990, so the text is what distinguishes a wrong document type from a
    // result that is already confirmed.
    const std::vector<Case> refused = {
        {"男子甲组100米预赛成绩表.xlsx", -990, "文档类别不匹配！"},
        {"男子甲组跳远决赛名次表.xlsx", -990, "对应成绩项已审核确认，不能修改！"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.file);
        server().clearRequests();
        // Refused before the workbook is opened: the file need not exist.
        EXPECT_EQ(f->ImportRankListDocument(folder.filePath(c.file), -1), c.code);
        EXPECT_EQ(f->ErrorText(), QString::fromUtf8(c.text));
        ASSERT_EQ(vrsRequests().size(), 1u);
        EXPECT_EQ(vrsRequests()[0].value("functitle"), "check_result_filename");
    }

    // A file the server does not know, or schedule id 0: the long form
    // without a schedule item.
    const QString unknown = sheet("未知名次表.xlsx", 2);
    // Both values mean that there is no schedule item, but only -1 makes the client ask the server
    // about the file name first; 0 goes straight to the upload.
    for (int scheduleId : {-1, 0}) {
        SCOPED_TRACE(scheduleId);
        server().clearRequests();
        EXPECT_EQ(f->ImportRankListDocument(unknown, scheduleId), 0) << f->ErrorText().toStdString();
        const auto ranks = titled("add_ranklist_data");
        ASSERT_EQ(ranks.size(), 1u);
        EXPECT_EQ(ranks[0].value("groupname"), "");
        EXPECT_EQ(ranks[0].value("resulttime"), "");
        for (const std::string& key : ranks[0].keys())
            EXPECT_NE(key, "scheduleid");
        EXPECT_EQ(titled("check_result_filename").size(), scheduleId < 0 ? 1u : 0u);
    }
}

TEST_F(VrsImportTest, RowsBelowABlankRowAreReported)
{
    const QString path = folder.filePath("有空行.xlsx");
    XlsxMaker book(path);
    // Row 3 is never written, and that gap is what ends the reading.
    book.Row(1, {"姓名", "性别", "单位", "身份证"})
        .Row(2, {"张三", "男", "一队", "110101200802289015"})
        .Row(4, {"李四", "女", "二队", "110101200801010022"});
    ASSERT_TRUE(book.Close());
    auto f = boundClient();
    EXPECT_EQ(f->ImportEntryDeleteSheet(path), 0);
    EXPECT_EQ(decodedRows(titled("entry_delete_data").at(0)).size(), 1u);
    // Only row 2 was read, the reader stopped at the blank row 3, and row 4 was not sent. The
    // import still returns 0, so a caller has to ask ImportValuesBelow() to learn that something
    // was left out.
    EXPECT_EQ(f->ImportRowsRead(), 1);
    EXPECT_EQ(f->ImportStopRow(), 3);
    EXPECT_TRUE(f->ImportValuesBelow());
}

TEST_F(VrsImportTest, ShortRankFormRequiresNames)
{
    const QString path = folder.filePath("无姓名.xlsx");
    XlsxMaker book(path);
    book.Row(1, {"单位", "名次", "成绩"}).Row(2, {"一队", "1", "10.52"});
    ASSERT_TRUE(book.Close());
    auto f = boundClient();
    EXPECT_EQ(f->UploadRankListRows(path, "甲组", "M", "100米", "2024-06-01", "09:00"), -1);
    EXPECT_EQ(f->ErrorCode(), ImportCode::MissingColumn);
    EXPECT_TRUE(vrsRequests().empty());
    // Only the gender differs from the refused call. The same file without a name column is
    // accepted when the gender is empty, and this is the single upload of the test.
    EXPECT_EQ(f->UploadRankListRows(path, "甲组", "", "100米", "2024-06-01", "09:00"), 0);
    EXPECT_EQ(titled("add_ranklist_data").size(), 1u);
}

TEST_F(VrsImportTest, ResultListWithLapTimes)
{
    const QString path = folder.filePath("分段成绩.xlsx");
    XlsxMaker book(path);
    // Only the first lap column has a title; the next two titles are blank, and the fourth time
    // stands in column 11 without any title cell. The remaining lap columns can thus be found only
    // by counting on from lap1.
    book.Row(1, {"单位", "分组", "道次", "姓名", "成绩", "分段长度", "分段数", "lap1", "", ""})
        .Row(2, {"一队", "1", "4", "张三", "2:01.50", "50", "4", "28.10", "58.90", "1:30.20"})
        .Text(2, 11, "2:01.50");
    ASSERT_TRUE(book.Close());
    auto f = boundClient();
    ASSERT_EQ(f->ImportResultListDocument(path, 1), 0) << f->ErrorText().toStdString();
    const JsonValue rows = decodedRows(titled("add_resultlist_data").at(0));
    ASSERT_EQ(rows.size(), 1u);
    // With a lap length of 50 and four laps the keys run 50, 100, 150 and 200, next to
    // lapresult_1.
    for (const char* key : {"lapresult_1", "lapresult_50", "lapresult_100", "lapresult_150", "lapresult_200"})
        EXPECT_TRUE(rows.at(0).find(key)) << key;
    // The value from the untitled column 11 must arrive under the last distance, 4 times 50, which
    // shows that the lap count and not the titles sets how far the reader goes.
    EXPECT_EQ(rows.at(0).find("lapresult_200")->valueText(), "2:01.50");
}

TEST_F(VrsImportTest, PreparedFilesByTheirServerType)
{
    auto f = newClient();
    f->BindOrgGameSportWithoutToken("DEMO01", "1", "");
    f->SetUserSession("DEMO01", "U0001", "S0001", "F0001");
    ASSERT_TRUE(f->IsGameBound());
    server().clearRequests();

    // A finished document goes up whole with the reply's type, item and sport.
    const QString notice = folder.filePath("男子甲组100米预赛成绩公告.pdf");
    QFile file(notice);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF notice");
    file.close();
    EXPECT_EQ(f->PrepareResultFile(notice, -1), 0) << f->ErrorText().toStdString();
    auto requests = vrsRequests();
    // One request asks the server about the file name and the second carries the document. The -1
    // passed in appears in the first one only; the second has the item the server answered with.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(joined(requests[0].keys()), k({"functitle,filename", S, "scheduleid"}));
    EXPECT_EQ(requests[0].value("scheduleid"), "-1");
    EXPECT_EQ(requests[1].value("functitle"), "upload_result_file");
    EXPECT_EQ(joined(requests[1].keys()), k({"functitle,filename", S, "doctype,scheduleid"}));
    EXPECT_EQ(requests[1].value("doctype"), "21");
    EXPECT_EQ(requests[1].value("scheduleid"), "1");
    EXPECT_EQ(requests[1].value("sportid"), "TJ");
    EXPECT_EQ(requests[1].bodyExtra.value_or(""), QByteArray("%PDF notice").toBase64().toStdString());
    EXPECT_EQ(f->PreparedScheduleId(), 1);
    // Bound without a sport, the object takes the document's.
    EXPECT_EQ(f->GetSportId(), QStringLiteral("TJ"));

    // A sheet document goes to its import.
    const QString start = sheet("男子甲组100米预赛检录单.xlsx", 3);
    server().clearRequests();
    EXPECT_EQ(f->PrepareResultFile(start, -1), 0) << f->ErrorText().toStdString();
    requests = vrsRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].value("functitle"), "add_startlist_data");
    // The item comes from the server's reply to the file name, since -1 was passed in.
    EXPECT_EQ(requests[1].value("scheduleid"), "1");

    struct Case {
        const char* file;
        int code;
        const char* text;
    };
    const std::vector<Case> refused = {
        {"田径竞赛规程说明.xlsx", -987, "不支持的文档类别！"},
        {"无名文档.xlsx", -987, "不支持的文档类别！"},
        {"不存在.xlsx", -989, "文档打开失败！"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(QString::fromUtf8(c.file));
        // The last file is deliberately not created. The first two exist, so their refusal can
        // only be about the document type and not about a file that cannot be opened.
        if (QString(c.file) != "不存在.xlsx")
            sheet(c.file, 1);
        server().clearRequests();
        EXPECT_EQ(f->PrepareResultFile(path, -1), c.code);
        EXPECT_EQ(f->ErrorText(), QString::fromUtf8(c.text));
        // At most the question about the file name may have gone out; a second request would be an
        // upload of a refused file.
        EXPECT_LE(vrsRequests().size(), 1u);
    }

    // An empty finished document.
    QFile emptyNotice(notice);
    // Empties the same file that was accepted above, so its name and type stay valid and the
    // missing content is the only reason left for a refusal.
    ASSERT_TRUE(emptyNotice.open(QIODevice::WriteOnly | QIODevice::Truncate));
    emptyNotice.close();
    // The code is the one for a workbook that does not exist, but the text is different, so the
    // two cases can be told apart only by the text.
    EXPECT_EQ(f->PrepareResultFile(notice, -1), -989);
    EXPECT_EQ(f->ErrorText(), QStringLiteral("成绩文档打开失败！"));
}
