// The workbook import frame: title tests, the title search and column scan,
// the confirmation, the row loop with its outcomes, the stop question,
// progress, the summary and one import at a time, run with a small import of
// the tests' own against the stand-in.
#include "ImportTestSupport.h"
#include "PacedDrawProbe.h"
#include "WaitUntil.h"

#include <tuple>

namespace frametest {

using namespace importtest;

// The bytes are read up to the first zero byte, so a text holding one would be cut there. The
// control characters used in the cases below, 0x01 and 0x1f, pass through unharmed.
QString txt(const char* text)
{
    return QString::fromUtf8(text);
}

// One cell to write. Row and Column count from 1, so {1, 2, ...} is B1. Text is a borrowed UTF-8
// pointer and has to outlive the call that writes it, which the literals used here do.
struct CellAt {
    int Row;
    int Column;
    const char* Text;
};

// Digits go in through Text like the names, so "1" is written the same way as a name. The result
// is that of Close(), and callers assert it, so that a workbook that could not be written fails
// there and not as a puzzling import result.
bool MakeBook(const QString& path, const std::vector<CellAt>& cells)
{
    XlsxMaker maker(path);
    for (const CellAt& c : cells)
        maker.Text(c.Row, c.Column, QString::fromUtf8(c.Text));
    return maker.Close();
}

// Titles 姓名 身份证号 备注 in row 1 and one name a row from row 2.
bool MakeNameList(const QString& path, std::initializer_list<const char*> names)
{
    XlsxMaker maker(path);
    maker.Row(1, {"姓名", "身份证号", "备注"});
    int r = 2;
    for (const char* n : names) {
        maker.Text(r, 1, QString::fromUtf8(n));
        // Gives each row its own 18-digit number: row 2 gets 110101199001010002, row 3 the next.
        // The base needs LL because it exceeds 32 bits. It is written as text since a double,
        // exact only to about 16 digits, could not hold it.
        maker.Text(r, 2, QString::number(110101199001010000LL + r));
        ++r;
    }
    return maker.Close();
}

// Titles as above and rows named 运动员<row> from row 2; the refused row,
// where given, is named 拒<row>.
bool MakeLongList(const QString& path, int rows, int refusedRow = 0)
{
    XlsxMaker maker(path);
    maker.Row(1, {"姓名", "身份证号", "备注"});
    // rows counts data rows, not the title row: with 60 the loop fills rows 2 to 61.
    for (int r = 2; r < 2 + rows; ++r) {
        // The default refusedRow of 0 matches no row, since r starts at 2, so nobody is refused.
        // With 31, row 31 is named 拒31 and the others keep the usual name.
        maker.Text(r, 1, (r == refusedRow ? QStringLiteral("拒%1") : QStringLiteral("运动员%1")).arg(r));
        maker.Text(r, 2, QString::number(110101199001010000LL + r));
    }
    return maker.Close();
}

// Builds the whole text of the stop question: the row's error, the sample's question, then the
// fixed tail after a carriage return. Tests compare it with shown() as an exact string, so the \r
// and the space before the last full stop count too.
QString StopQuestion(const QString& error)
{
    return error + sample::question() + QStringLiteral("\r如果继续导入，后续类似错误将不再提示，仅在文档中标注 。");
}


// Checks one term at a time first, then tests composed of several terms. The cell text is what
// varies in case and in surrounding characters; the words in the table are already in the form
// they are compared in.
TEST(ImportFrameText, FormsTrimmingUpperCaseAndNegation)
{
    using ImportText::TermHolds;
    struct Case {
        TTitleForm Form;
        const char* Word;
        bool Negated;
        QString Text;
        bool Holds;
    };
    // Built from its code point so that the full-width space can be told from an ordinary one in
    // the cases.
    const QString ideographicSpace = QString(QChar(0x3000));
    // The pairs mark the borders of each form. Trimming takes spaces, tabs, line ends and control
    // characters, but not U+3000 or U+00A0. Only the Upper forms ignore the case of the cell text:
    // "  Name " becomes "NAME" and equals the word, while plain Equals turns "name" down. Negated
    // flips the finished result, so " no ", which does equal "NO", gives false.
    const std::vector<Case> cases = {
        {TTitleForm::Equals, "姓名", false, txt(" 姓名\t"), true},
        {TTitleForm::Equals, "姓名", false, txt("\x01姓名\x1f\r\n"), true},
        {TTitleForm::Equals, "姓名", false, txt("姓名") + ideographicSpace, false},
        {TTitleForm::Equals, "姓名", false, txt("姓名\u00a0"), false},
        {TTitleForm::Equals, "姓名", false, txt("姓名1"), false},
        {TTitleForm::Equals, "NAME", false, txt("name"), false},
        {TTitleForm::EqualsUpper, "NAME", false, txt("  Name "), true},
        {TTitleForm::EqualsUpper, "NAME", false, txt("Names"), false},
        {TTitleForm::Contains, "身份证", false, txt("运动员身份证号码"), true},
        {TTitleForm::Contains, "身份证", false, txt("身份 证"), false},
        {TTitleForm::Contains, "ID", false, txt("idcard"), false},
        {TTitleForm::ContainsUpper, "IDCARD", false, txt("Athlete IdCard No"), true},
        {TTitleForm::ContainsUpper, "IDCARD", false, txt("id card"), false},
        {TTitleForm::Contains, "地址", true, txt("身份证号"), true},
        {TTitleForm::Contains, "地址", true, txt("身份证地址"), false},
        {TTitleForm::EqualsUpper, "NO", true, txt(" no "), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TermHolds({c.Form, txt(c.Word), c.Negated}, c.Text), c.Holds)
            << c.Word << " / " << c.Text.toStdString();

    // Only the ends are trimmed: the space between a and b stays.
    EXPECT_EQ(ImportText::Trimmed(txt("\x01 a b \x1f")), txt("a b"));
    EXPECT_EQ(ImportText::Trimmed(ideographicSpace + txt("a") + ideographicSpace),
              ideographicSpace + txt("a") + ideographicSpace);
    // A text of nothing but trimming characters ends up empty. QString() also equals an empty
    // string that is not null, so this does not tell the two apart.
    EXPECT_EQ(ImportText::Trimmed(txt(" \t\r\n")), QString());

    // The shorthands: any of the words; either test; every alternative with
    // an "and not" term.
    using namespace ImportText;
    // The "and not" term has to reach both alternatives. If it were joined to the first one only,
    // "IDCARD地址" would still pass through the IDCARD alternative; the table below expects false
    // for it.
    const TTitleTest idcard = With(Either(AnyOf(TTitleForm::Contains, {"身份证", "证件"}),
                                          AnyOf(TTitleForm::ContainsUpper, {"IDCARD"})),
                                   {TTitleForm::Contains, txt("地址"), true});
    const std::vector<std::pair<QString, bool>> texts = {
        {txt("身份证号"), true}, {txt("证件号码"), true},   {txt("idcard"), true},
        {txt("身份证地址"), false}, {txt("证件地址"), false}, {txt("IDCARD地址"), false},
        {txt("姓名"), false},      {QString(), false},
    };
    for (const auto& [text, holds] : texts)
        EXPECT_EQ(TestHolds(idcard, text), holds) << text.toStdString();
    // A test without terms holds for no text, so a default-made one cannot claim a column by
    // accident.
    EXPECT_FALSE(TestHolds(TTitleTest(), txt("姓名")));
}

// Builds a workbook in memory and reads one row through a column list, to check how cell kinds
// decide between text, unreadable and long number.
TEST(ImportFrameRow, ReadsTrimmedTextsAndTellsUnreadableAndLongNumbers)
{
    TWorkbook book;
    // The same characters appear under different kinds on purpose: "#N/A" is unreadable as an
    // Error cell but plain text when typed, and an 18-digit number typed as text is not a long
    // number. The numbers of 16 and 15 digits sit on either side of the limit, as a double keeps
    // only 15 decimal digits for certain.
    book.SetCells({
        {2, 1, txt("  张三\t"), TCellKind::Text},
        {2, 2, txt("1100000000000000"), TCellKind::Number},   // 16 digits
        {2, 3, txt("999999999999999"), TCellKind::Number},    // 15 digits
        {2, 4, txt("110101199001011234"), TCellKind::Text},  // typed as text
        {2, 5, txt("#N/A"), TCellKind::Error},
        {2, 6, QString(), TCellKind::NoValue},
        {2, 7, txt("-1234567890123456"), TCellKind::Number},
        {2, 8, txt("#N/A"), TCellKind::Text},  // typed: readable
    });
    // The row is asked by index into this list, not by sheet column: index 0 is column 1 and index
    // 7 is column 8. The -1 at index 8 stands for a title that was not found, and index 9 lies
    // past the end; HasColumn() has to say no to both.
    const std::vector<int> columns = {1, 2, 3, 4, 5, 6, 7, 8, -1};
    TImportRow row(book, columns, 2);
    EXPECT_EQ(row.Row(), 2);
    EXPECT_TRUE(row.HasColumn(0));
    EXPECT_FALSE(row.HasColumn(8));
    EXPECT_FALSE(row.HasColumn(9));
    EXPECT_EQ(row.Text(0), txt("张三"));
    // A missing column reads as empty text and, as the check of Unreadable() below shows, does not
    // count as a read error.
    EXPECT_EQ(row.Text(8), QString());
    EXPECT_EQ(row.Text(7), txt("#N/A"));
    // Still false although columns 5 and 6 hold unreadable cells, because no Text() call has
    // touched them yet. The flag follows what was read, not what the row contains.
    EXPECT_FALSE(row.Unreadable());
    EXPECT_TRUE(row.IsLongNumber(1));
    EXPECT_FALSE(row.IsLongNumber(2));
    EXPECT_FALSE(row.IsLongNumber(3));
    // The minus sign does not matter: -1234567890123456 has 16 digits and is long like the
    // positive one.
    EXPECT_TRUE(row.IsLongNumber(6));
    EXPECT_FALSE(row.IsLongNumber(8));
    for (int kind : {4, 5}) {
        // A new row for each index, so that the flag raised by the Error cell cannot hide a
        // NoValue cell that fails to raise it.
        TImportRow other(book, columns, 2);
        EXPECT_EQ(other.Text(kind), QString()) << kind;
        EXPECT_TRUE(other.Unreadable()) << kind;
    }
}

// Gives each test the server's answers for the sample import's rows, on top of what the base
// fixture prepares, and holds the checks on the start and end of a run.
class ImportFrameTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        answerSampleRows();
    }

    // One run's expectations that hold for every way out after the open.
    void expectOneWork()
    {
        // These are totals since the counters were last cleared, not figures of the latest run. A
        // test that imports several times and calls this after each has to reset workStarts,
        // workEnds and runningChanges before each run, as the loops below do.
        EXPECT_EQ(workStarts, 1);
        EXPECT_EQ(workEnds, 1);
        // Exactly one switch on and one off, in that order. An extra entry would mean that the
        // running state flickered or that a second import got in.
        EXPECT_EQ(runningChanges, (std::vector<bool>{true, false}));
        EXPECT_FALSE(DM->WorkbookImportRunning());
    }
};

TEST_F(ImportFrameTest, RunsEveryRowAndReportsProgressByRow)
{
    const QString path = workbookPath("名单.xlsx");
    {
        XlsxMaker maker(path);
        // The titles stand in another order than the sample's other sheets use, so right values in
        // the requests below prove that columns are found by title and not by position.
        maker.Row(1, {"备注", "身份证号", "姓名"});
        maker.Row(2, {"注甲", "110101199001011234", "甲"});
        maker.Row(3, {"", "110101199001011235", "乙"});
        maker.Row(4, {"注丙", "", "丙"});
        ASSERT_TRUE(maker.Close());
    }
    // Kept to show at the end that an import in which each row succeeds leaves the workbook byte
    // for byte as it was, without even a heading for results.
    const QByteArray before = FileBytes(path);
    // Set to something other than 0 beforehand, so that the 0 expected afterwards can only come
    // from the run.
    DM->OleStartCode = 9;
    bool runningDuringRows = false;
    // Samples the running state from within the row loop, as after run() returns it is already
    // false again. The lambda refers to a local, so it must not be called once this test has
    // returned.
    onProgress = [&](int) { runningDuringRows = DM->WorkbookImportRunning(); };
    TImportRules rules = sample::Rules();
    int afterConfirm = 0;
    // Starts at -1, a count that cannot occur, so 0 means both that AfterConfirm ran and that no
    // row had been sent by then.
    int sentBeforeAfterConfirm = -1;
    rules.AfterConfirm = [&] {
        ++afterConfirm;
        sentBeforeAfterConfirm = int(server().requests(sample::kMethod).size());
    };
    // The answer has to be queued before run(), which asks the question and returns only when the
    // import is over.
    DialogService::PushAnswer(DialogService::Yes);

    EXPECT_EQ(run(path, rules), 0);

    EXPECT_EQ(afterConfirm, 1);
    EXPECT_EQ(sentBeforeAfterConfirm, 0);
    EXPECT_EQ(DM->OleStartCode, 0);
    EXPECT_EQ(shown(), QStringList{confirmText(txt("测试名单"))});
    EXPECT_EQ(sentNames(), (std::vector<QString>{txt("甲"), txt("乙"), txt("丙")}));
    const auto requests = server().requests(sample::kMethod);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].value("idcard"), "110101199001011234");
    EXPECT_EQ(requests[0].value("note"), "注甲");
    EXPECT_EQ(requests[1].value("note"), "");
    EXPECT_EQ(requests[2].value("idcard"), "");
    EXPECT_EQ(server().requests("APP_Open_Sql").size(), 1u);  // the function pass, once
    // The progress values are sheet rows, not a count from 1: three data rows under the titles in
    // row 1 give 2, 3 and 4.
    EXPECT_EQ(progress, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(progressTexts, (QStringList{txt("第2行导入成功"), txt("第3行导入成功"), txt("第4行导入成功")}));
    EXPECT_EQ(status->text(), txt("已完成上传"));
    EXPECT_TRUE(runningDuringRows);
    expectOneWork();
    EXPECT_EQ(FileBytes(path), before);
    // The folder may hold nothing but the workbook itself, so a temporary copy left behind by the
    // run would fail here.
    EXPECT_EQ(FilesIn(folder.path()), QStringList{txt("名单.xlsx")});
}

// The progress text takes every row's but is drawn at a pace; the summary
// after the rows is drawn at once.
TEST_F(ImportFrameTest, TheProgressTextIsDrawnAtAPaceNotOnEveryRow)
{
    const QString path = workbookPath("名单.xlsx");
    constexpr int rows = 60;
    ASSERT_TRUE(MakeLongList(path, rows));
    // The label needs a size and must be shown, since a hidden widget gets no paint events and
    // there would be nothing to measure.
    status->resize(400, 30);
    status->show();
    PacedDrawProbe probe({status.get()});
    onProgress = [&](int) { probe.Start(); };
    DialogService::PushAnswer(DialogService::Yes);

    EXPECT_EQ(run(path, sample::Rules()), 0);

    ASSERT_EQ(probe.values(), rows);
    ASSERT_EQ(progressTexts.size(), std::size_t(rows));
    // 60 data rows start in row 2, so the last one is row 61.
    EXPECT_EQ(progressTexts.back(), txt("第61行导入成功"));
    probe.expectPaced();
    // Painting must not stay switched off on the label once the paced drawing is over, or later
    // texts would not appear.
    EXPECT_TRUE(status->updatesEnabled());
    // The count is taken first, so that paints from the rows cannot satisfy the wait. The next one
    // arrives through the event loop, which is why the test waits for it and does not compare at
    // once.
    const int atEnd = probe.paints(0);
    EXPECT_TRUE(waitUntil([&] { return probe.paints(0) > atEnd; }));
    EXPECT_EQ(status->text(), txt("已完成上传"));
}

// A dialog over the rows stands above their latest progress: the text held
// between paces is drawn under the stop question.
TEST_F(ImportFrameTest, TheStopQuestionStandsAboveTheLatestProgressText)
{
    const QString path = workbookPath("名单.xlsx");
    constexpr int rows = 60;
    // Row 31 lies well inside the rows, so by then progress texts have been set faster than they
    // are drawn.
    ASSERT_TRUE(MakeLongList(path, rows, 31));
    status->resize(400, 30);
    status->show();
    {
        // The import asked for, then going on past the refused row.
        ModalDrawWatch watch(status.get(), {QMessageBox::Yes, QMessageBox::No});
        run(path, sample::Rules());
        // One look for the confirmation and one for the stop question. The assertion also protects
        // the access to looks[1] below.
        ASSERT_EQ(watch.looks.size(), 2u);
        const ModalDrawWatch::Look& stop = watch.looks[1];
        EXPECT_TRUE(stop.Box.contains(txt("拒绝：拒31"))) << stop.Box.toStdString();
        // Row 31 is the refused one and has no progress text yet, so the latest is that of row 30.
        EXPECT_EQ(stop.Text, txt("第30行导入成功"));
        // Text is what the label holds and Shown what was drawn. They differ if the text held back
        // by the pacing is not drawn before the dialog opens.
        EXPECT_EQ(stop.Shown, stop.Text);
    }
    // Refused rows are sent too, as it is the server that refuses them, and after No the remaining
    // rows follow, which makes 60.
    EXPECT_EQ(sentNames().size(), std::size_t(rows));
}

TEST_F(ImportFrameTest, TitleRowIsSearchedInRowsAndColumnsOneToTen)
{
    // NoTitle means that no row qualified as the title row. Missing means that one did, but the
    // column scan did not find the name column. Sent means that the data row reached the server.
    enum class Outcome { NoTitle, Missing, Sent };
    struct Case {
        const char* Name;
        std::vector<CellAt> Cells;
        Outcome Expected;
    };
    // Rows and columns are tried on both sides of the limit: titles in row 10 are found, those in
    // row 11 or from column 11 on are not. The sheet with titles in columns 9 and 10 passes the
    // search and still fails, because the search and the later column scan have different limits.
    const std::vector<Case> cases = {
        {"row 11", {{11, 1, "姓名"}, {11, 2, "身份证号"}, {12, 1, "甲"}, {12, 2, "1"}}, Outcome::NoTitle},
        {"column 11", {{1, 11, "姓名"}, {1, 12, "身份证号"}, {2, 11, "甲"}, {2, 12, "1"}}, Outcome::NoTitle},
        {"only ~~ titles", {{1, 1, "~~姓名"}, {1, 2, "~~身份证号"}, {2, 1, "甲"}}, Outcome::NoTitle},
        {"one title, threshold 2", {{1, 1, "姓名"}, {1, 2, "单位"}, {2, 1, "甲"}}, Outcome::NoTitle},
        {"row 10", {{10, 1, "姓名"}, {10, 2, " 身份证号 "}, {11, 1, "甲"}, {11, 2, "1"}}, Outcome::Sent},
        // Found in columns 9 and 10, but the scan ends at column 2.
        {"columns 9 and 10", {{1, 9, "姓名"}, {1, 10, "身份证号"}, {2, 9, "甲"}}, Outcome::Missing},
        {"no name column", {{1, 1, "身份证号"}, {1, 2, "备注"}, {2, 1, "1"}}, Outcome::Missing},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = workbookPath(QStringLiteral("title%1.xlsx").arg(++index));
        ASSERT_TRUE(MakeBook(path, c.Cells));
        const QByteArray before = FileBytes(path);
        // shown() is compared as a whole list below, so each case starts its dialog script anew
        // before queueing its answer.
        DialogService::UseScript(true);
        server().clearRequests();
        workStarts = workEnds = 0;
        runningChanges.clear();
        // A case that sends rows leaves its summary in the label, and the failing cases expect the
        // label to be empty.
        status->clear();
        DialogService::PushAnswer(DialogService::Yes);

        const int result = run(path, sample::Rules());

        // Holds for the failing cases as well: work that was started has to be ended on the early
        // ways out too.
        expectOneWork();
        if (c.Expected == Outcome::Sent) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(sentNames(), std::vector<QString>{txt("甲")});
            EXPECT_EQ(status->text(), txt("已完成上传"));
        } else {
            EXPECT_EQ(result, -1);
            // The message is the only dialog, so titles and columns are checked before the user is
            // asked to confirm.
            EXPECT_EQ(shown(), QStringList{c.Expected == Outcome::NoTitle ? sample::noTitleMessage()
                                                                         : sample::missingMessage()});
            EXPECT_TRUE(sentNames().empty());
            EXPECT_TRUE(status->text().isEmpty());
        }
        EXPECT_EQ(FileBytes(path), before);
    }
}

TEST_F(ImportFrameTest, ThresholdsAndNumberTitles)
{
    // Row 1 varies; row 2 is a title row in any case and row 3 a data row,
    // so the rows sent tell which row was taken for the titles.
    struct Case {
        // How many cells of a row must be titles before it is taken as the title row. Cells are
        // counted, not different titles: {"姓名", "姓名"} reaches a threshold of 2.
        int Threshold;
        // Whether 序号 and NO count towards the threshold. They are matched trimmed and whatever
        // their case, but as whole texts, so "No." and "序号1" do not count. They bring no name
        // column with them, which is how a row can be taken and then fail.
        bool NumberTitles;
        std::vector<const char*> Row1;
        int TitleRow;  // 0: row 1 taken, but it has no name column
    };
    const QString ideographicSpace = QString(QChar(0x3000));
    // The ~~ titles do not count towards the threshold: "姓名" beside "~~身份证号" gives one, short of
    // 2, and row 2 is taken instead.
    const std::vector<Case> cases = {
        {2, true, {"序号", "姓名"}, 1},
        {2, false, {"序号", "姓名"}, 2},
        {2, true, {" no ", "姓名"}, 1},
        {2, true, {"\tNO", "姓名"}, 1},
        {2, true, {"No.", "姓名"}, 2},
        {2, true, {"序号1", "姓名"}, 2},
        {2, false, {"姓名", "~~身份证号"}, 2},
        {2, false, {"姓名", "姓名"}, 1},
        {2, true, {"序号", "NO"}, 0},
        {1, false, {"序号", ""}, 2},
        {1, true, {"序号", ""}, 0},
        {1, false, {"", "姓名"}, 1},
        {1, false, {"", "~~姓名"}, 2},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "threshold " << c.Threshold << (c.NumberTitles ? " with" : " without")
                                        << " numbers: " << c.Row1[0] << " | " << c.Row1[1]);
        const QString path = workbookPath(QStringLiteral("threshold%1.xlsx").arg(++index));
        {
            XlsxMaker maker(path);
            // Cells given as "" are not written at all, so they are absent from the sheet and not
            // present with an empty text.
            for (int col = 0; col < int(c.Row1.size()); ++col)
                if (*c.Row1[size_t(col)])
                    maker.Text(1, col + 1, QString::fromUtf8(c.Row1[size_t(col)]));
            maker.Row(2, {"身份证号", "姓名"});
            maker.Row(3, {"110101199001011234", "张三"});
            ASSERT_TRUE(maker.Close());
        }
        server().clearRequests();
        DialogService::UseScript(true);
        DialogService::PushAnswer(DialogService::Yes);

        const int result = run(path, sample::Rules(c.Threshold, c.NumberTitles));

        // {"序号", "NO"} reaches 2 with number titles alone, so row 1 is settled on and the search
        // does not go on to the better row 2. The run ends with the message about missing columns.
        if (c.TitleRow == 0) {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(shown(), QStringList{sample::missingMessage()});
            EXPECT_TRUE(sentNames().empty());
        } else {
            EXPECT_EQ(result, 0);
            // With row 1 as titles, row 2 becomes data and its cell under 姓名, the word 姓名 itself,
            // is sent as a name. For {"姓名", "姓名"} this also shows that the second column is used,
            // as the first would have sent 身份证号.
            EXPECT_EQ(sentNames(), c.TitleRow == 1 ? (std::vector<QString>{txt("姓名"), txt("张三")})
                                                   : (std::vector<QString>{txt("张三")}));
        }
    }
    // A full-width space is no trimming character: "　序号" is no number title.
    const QString path = workbookPath("threshold-ideographic.xlsx");
    {
        XlsxMaker maker(path);
        maker.Text(1, 1, ideographicSpace + txt("序号")).Text(1, 2, txt("姓名"));
        maker.Row(2, {"身份证号", "姓名"});
        maker.Row(3, {"1", "张三"});
        ASSERT_TRUE(maker.Close());
    }
    server().clearRequests();
    DialogService::UseScript(true);
    DialogService::PushAnswer(DialogService::Yes);
    // Only 姓名 counts in row 1, one short of the threshold of 2, so row 2 holds the titles and 张三
    // is the single name sent.
    EXPECT_EQ(run(path, sample::Rules(2, true)), 0);
    EXPECT_EQ(sentNames(), std::vector<QString>{txt("张三")});
}

TEST_F(ImportFrameTest, ColumnScanEndsAtTheSecondEmptyCell)
{
    // Each sheet has one data row in row 2 whose name is refused, so its
    // error text shows where the status column is.
    struct Case {
        const char* Name;
        // Writes the sheet to the given path. A function rather than a cell list, because some
        // cases need a loop or raw sheet XML.
        std::function<bool(const QString&)> Make;
        const char* SentName;
        const char* Key;  // a request key and its expected value
        const char* Value;
        // Lies two columns past the one where the scan ended. Titles in 1 to 5 leave 6 and 7
        // empty, so the scan ends at 7 and the results go to 9. Where no second empty cell turns
        // up, the scan ends at column 30 and the results go to 32.
        int StatusColumn;
    };
    const std::vector<Case> cases = {
        {"titles in columns 1 to 5",
         [](const QString& p) {
             return MakeBook(p, {{1, 1, "姓名"}, {1, 2, "身份证号"}, {1, 3, "备注"}, {1, 4, "甲列"}, {1, 5, "乙列"},
                                 {2, 1, "拒一"}, {2, 2, "1"}, {2, 3, "注"}, {2, 5, "五"}});
         },
         "拒一", "note", "注", 9},
        {"empty cells apart; a later name column wins; column 8 never mapped",
         [](const QString& p) {
             // Columns 4 and 7 are the two empty cells, so the scan ends at 7 and 备注 in column 8
             // stays unmapped, hence the empty note. Both 姓名 and name are name titles, and column
             // 5 replaces column 1.
             return MakeBook(p, {{1, 1, "姓名"}, {1, 2, "身份证号"}, {1, 3, "甲列"}, {1, 5, "name"}, {1, 6, "乙列"},
                                 {1, 8, "备注"}, {2, 1, "拒一"}, {2, 2, "1"}, {2, 5, "拒五"}, {2, 8, "注"}});
         },
         "拒五", "note", "", 9},
        {"姓名, empty, 单位, empty, 身份证号: the identity number is not found",
         [](const QString& p) {
             // Column 2 is the first empty cell and column 4 the second, so the scan stops one
             // column short of 身份证号 and an empty idcard is sent. The results go to 4 + 2 = 6.
             return MakeBook(p, {{1, 1, "姓名"}, {1, 3, "单位"}, {1, 5, "身份证号"}, {2, 1, "拒一"}, {2, 5, "110"}});
         },
         "拒一", "idcard", "", 6},
        {"a full scan; column 30 never mapped",
         [](const QString& p) {
             XlsxMaker maker(p);
             maker.Text(1, 1, txt("姓名")).Text(1, 2, txt("身份证号"));
             // Fills columns 3 to 28 so that no empty title cell ends the scan early and its upper
             // limit is what gets tested.
             for (int c = 3; c <= 28; ++c)
                 maker.Text(1, c, QStringLiteral("列%1").arg(c));
             maker.Text(1, 29, txt("末列甲")).Text(1, 30, txt("末列乙"));
             maker.Text(2, 1, txt("拒一")).Text(2, 2, txt("1")).Text(2, 29, txt("二十九")).Text(2, 30, txt("三十"));
             return maker.Close();
         },
         "拒一", "extra", "二十九", 32},
        {"~~ titles are mapped",
         [](const QString& p) {
             // A ~~ title does not help to find the title row, but its column is still read, so
             // two plain titles have to stand beside it here.
             return MakeBook(p, {{1, 1, "姓名"}, {1, 2, "身份证号"}, {1, 3, "~~备注"}, {2, 1, "拒一"}, {2, 3, "注"}});
         },
         "拒一", "note", "注", 7},
        {"error and no-value title cells count as empty",
         [](const QString& p) {
             // First makes a complete workbook whose content does not matter; its sheet is then
             // replaced by the XML below, which holds an error cell and a formula without a stored
             // value.
             if (!MakeBook(p, {{1, 1, "x"}}))
                 return false;
             // B1 and D1 count as the two empty cells, so the scan ends at column 4. C1 is still
             // mapped, E1 is not, which leaves the note empty and puts the results in column 6.
             const QByteArray rows =
                 "<row r=\"1\">" + InlineCell("A1", "姓名") + "<c r=\"B1\" t=\"e\"><v>#N/A</v></c>" +
                 InlineCell("C1", "身份证号") + "<c r=\"D1\"><f>1+1</f></c>" + InlineCell("E1", "备注") +
                 "</row><row r=\"2\">" + InlineCell("A2", "拒一") + InlineCell("C2", "1") + InlineCell("E2", "注") +
                 "</row>";
             return WriteZipEntry(p, "xl/worksheets/sheet1.xml", SheetXml(rows, "A1:E2"));
         },
         "拒一", "note", "", 6},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = workbookPath(QStringLiteral("scan%1.xlsx").arg(++index));
        ASSERT_TRUE(c.Make(path));
        server().clearRequests();
        DialogService::UseScript(true);
        DialogService::PushAnswer(DialogService::Yes);
        // No to the stop question means going on, so the summary counts the failure without saying
        // that the run was ended.
        DialogService::PushAnswer(DialogService::No);

        EXPECT_EQ(run(path, sample::Rules()), 0);

        ASSERT_EQ(sentNames(), std::vector<QString>{txt(c.SentName)});
        EXPECT_EQ(server().requests(sample::kMethod)[0].value(c.Key), c.Value);
        const QString error = txt("拒绝：") + txt(c.SentName);
        EXPECT_EQ(shown(), (QStringList{confirmText(txt("测试名单")), StopQuestion(error)}));
        EXPECT_EQ(status->text(), txt("已完成上传，导入失败1行"));
        const CellMap cells = ReadBackCells(path);
        // Looks through the whole sheet, so a second copy of the error or the heading in another
        // column is caught as well.
        for (const auto& [at, text] : cells) {
            if (text == error || text == txt("导入结果")) {
                EXPECT_EQ(at.second, c.StatusColumn) << "row " << at.first;
            }
        }
        // count() comes first because at() throws on a missing cell; this way a missing one is
        // reported as an empty text beside the expected one.
        EXPECT_EQ(cells.count({2, c.StatusColumn}) ? cells.at({2, c.StatusColumn}) : QString(), error);
        EXPECT_EQ(cells.count({1, c.StatusColumn}) ? cells.at({1, c.StatusColumn}) : QString(), txt("导入结果"));
    }
}

TEST_F(ImportFrameTest, DeclinedConfirmationChangesNothing)
{
    const QString path = workbookPath("名单.xlsx");
    // The first name would be refused, so if rows ran in spite of the No, it would show in the
    // requests, in the dialogs and in the file.
    ASSERT_TRUE(MakeNameList(path, {"拒甲", "乙"}));
    const QByteArray before = FileBytes(path);
    TImportRules rules = sample::Rules();
    bool afterConfirm = false;
    rules.AfterConfirm = [&] { afterConfirm = true; };
    DialogService::PushAnswer(DialogService::No);

    // Declining is a normal end and returns 0; -1 is what the tests expect for missing titles and
    // for a refused second start.
    EXPECT_EQ(run(path, rules), 0);

    EXPECT_FALSE(afterConfirm);
    EXPECT_EQ(shown(), QStringList{confirmText(txt("测试名单"))});
    EXPECT_EQ(status->text(), txt("已终止导入。"));
    EXPECT_TRUE(sentNames().empty());
    EXPECT_TRUE(progress.empty());
    expectOneWork();
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(FilesIn(folder.path()), QStringList{txt("名单.xlsx")});
}

TEST_F(ImportFrameTest, YesToTheStopQuestionEndsTheRun)
{
    const QString path = workbookPath("名单.xlsx");
    ASSERT_TRUE(MakeNameList(path, {"甲", "拒乙", "丙", "拒丁", "戊"}));
    // The same answer has opposite effects in the two dialogs: the first Yes starts the import,
    // the second one ends it.
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::Yes);

    EXPECT_EQ(run(path, sample::Rules()), 0);

    EXPECT_EQ(sentNames(), (std::vector<QString>{txt("甲"), txt("拒乙")}));
    EXPECT_EQ(shown(), (QStringList{confirmText(txt("测试名单")), StopQuestion(txt("拒绝：拒乙"))}));
    // Only row 2 reports progress, as the run ends at the question about row 3.
    EXPECT_EQ(progress, std::vector<int>{2});
    EXPECT_EQ(status->text(), txt("已完成上传，导入失败1行，已在第3行终止"));
    expectOneWork();
    const CellMap cells = ReadBackCells(path);
    // The row that led to the stop still gets its error written, so the user can find it. Row 5
    // would be refused too, but the run does not get there and its cell stays absent.
    EXPECT_EQ(cells.at({3, 7}), txt("拒绝：拒乙"));
    EXPECT_EQ(cells.at({1, 7}), txt("导入结果"));
    EXPECT_FALSE(cells.count({5, 7}));
}

TEST_F(ImportFrameTest, NoToTheStopQuestionAsksNoMore)
{
    const QString path = workbookPath("名单.xlsx");
    ASSERT_TRUE(MakeNameList(path, {"甲", "拒乙", "丙", "拒丁", "拒戊", "己"}));
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    DialogService::PushAnswer(DialogService::Yes);  // would stop, were it asked again

    EXPECT_EQ(run(path, sample::Rules()), 0);

    // All six are sent, the three refused ones included: No silences the question but does not
    // make later rows be left out.
    EXPECT_EQ(sentNames().size(), 6u);
    EXPECT_EQ(shown(), (QStringList{confirmText(txt("测试名单")), StopQuestion(txt("拒绝：拒乙"))}));
    // The row answered No gets no progress and no status text.
    EXPECT_EQ(progress, (std::vector<int>{2, 4, 5, 6, 7}));
    // From the second refusal on, the error goes into the progress text, which takes the place of
    // the question that is no longer asked.
    EXPECT_EQ(progressTexts, (QStringList{txt("第2行导入成功"), txt("第4行导入成功"), txt("正在导入第5行，拒绝：拒丁"),
                                          txt("正在导入第6行，拒绝：拒戊"), txt("第7行导入成功")}));
    // Counts rows 3, 5 and 6, also those for which no question was asked.
    EXPECT_EQ(status->text(), txt("已完成上传，导入失败3行"));
    expectOneWork();
    const CellMap cells = ReadBackCells(path);
    for (int r : {3, 5, 6})
        EXPECT_TRUE(cells.count({r, 7})) << "row " << r;
    EXPECT_EQ(cells.at({5, 7}), txt("拒绝：拒丁"));
    // Rows that succeeded get no cell in the results column, so a filled cell there marks a row to
    // look at.
    for (int r : {2, 4, 7})
        EXPECT_FALSE(cells.count({r, 7})) << "row " << r;
}

TEST_F(ImportFrameTest, AnImportsOwnTextsAndBusyCall)
{
    const QString path = workbookPath("名单.xlsx");
    ASSERT_TRUE(MakeNameList(path, {"甲", "拒乙", "拒丙"}));
    TImportRules rules = sample::Rules();
    rules.Busy = true;
    // Replaces the default success text; the row number passed in is the sheet row.
    rules.SuccessText = [](int r) { return QStringLiteral("正在导入第%1行").arg(r); };
    rules.FailureText = [](int r, const QString& e) { return QStringLiteral("第%1行导入失败，").arg(r) + e; };
    // Two rows are refused, yet the summary stays at the plain text. The errors are still written
    // into the workbook, as the checks at the end show.
    rules.SummaryCountsFailures = false;
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);

    EXPECT_EQ(run(path, rules), 0);

    EXPECT_EQ(sentNames().size(), 3u);
    // Row 3 is missing because it was the one answered at the stop question. Row 4, refused after
    // the No, gets the import's own failure text.
    EXPECT_EQ(progressTexts, (QStringList{txt("正在导入第2行"), txt("第4行导入失败，拒绝：拒丙")}));
    EXPECT_EQ(status->text(), txt("已完成上传"));
    const CellMap cells = ReadBackCells(path);
    EXPECT_EQ(cells.at({3, 7}), txt("拒绝：拒乙"));
    EXPECT_EQ(cells.at({4, 7}), txt("拒绝：拒丙"));
}

TEST_F(ImportFrameTest, EndPassOverAndSkippedRows)
{
    const QString path = workbookPath("名单.xlsx");
    {
        XlsxMaker maker(path);
        maker.Text(1, 1, txt("二〇二六年测试"));  // a caption above the titles
        // The titles stand in row 3, so data starts in row 4 and the heading for the results goes
        // into row 3 and not into row 1.
        maker.Row(3, {"姓名", "身份证号", "备注"});
        maker.Row(4, {"甲", "1"});
        // Passed over without trace: not sent, no progress, no text in the results column and not
        // in the summary's count.
        maker.Row(5, {"略", "2"});
        // Skipped openly: not sent either, but it has progress, the text 跳过此行 in the results
        // column and a place in the summary.
        maker.Row(6, {"跳", "3"});
        maker.Row(7, {"乙", "4"});
        maker.Row(8, {"", "", "只有备注"});  // no name and no identity number: the data end
        // A full row after the end of the data. It must not be sent, which shows that the loop
        // stops at row 8 and does not merely step over it.
        maker.Row(9, {"丙", "5"});
        ASSERT_TRUE(maker.Close());
    }
    DialogService::PushAnswer(DialogService::Yes);

    EXPECT_EQ(run(path, sample::Rules()), 0);

    EXPECT_EQ(sentNames(), (std::vector<QString>{txt("甲"), txt("乙")}));
    EXPECT_EQ(progress, (std::vector<int>{4, 6, 7}));
    EXPECT_EQ(status->text(), txt("已完成上传，跳过1行"));
    expectOneWork();
    const CellMap cells = ReadBackCells(path);
    EXPECT_EQ(cells.at({6, 7}), txt("跳过此行"));
    EXPECT_EQ(cells.at({3, 7}), txt("导入结果"));
    EXPECT_FALSE(cells.count({5, 7}));
    EXPECT_EQ(cells.at({1, 1}), txt("二〇二六年测试"));
}

TEST_F(ImportFrameTest, SummarySaysWhenNoRowWasSent)
{
    struct Case {
        std::vector<const char*> Names;
        const char* Summary;
        bool FileChanged;
    };
    // The three ways to send nothing: no data rows, rows passed over, and rows skipped. Only
    // skipped rows are counted and written to the file, so 跳, 略, 跳 gives 2 and a changed workbook.
    const std::vector<Case> cases = {
        {{}, "已完成上传，未导入任何数据行", false},
        {{"略", "略"}, "已完成上传，未导入任何数据行", false},
        {{"跳", "略", "跳"}, "已完成上传，跳过2行，未导入任何数据行", true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Summary);
        const QString path = workbookPath(QStringLiteral("none%1.xlsx").arg(++index));
        {
            XlsxMaker maker(path);
            maker.Row(1, {"姓名", "身份证号"});
            int r = 2;
            for (const char* n : c.Names)
                maker.Row(r++, {n, "1"});
            ASSERT_TRUE(maker.Close());
        }
        const QByteArray before = FileBytes(path);
        DialogService::UseScript(true);
        DialogService::PushAnswer(DialogService::Yes);

        EXPECT_EQ(run(path, sample::Rules()), 0);

        EXPECT_TRUE(sentNames().empty());
        EXPECT_EQ(status->text(), txt(c.Summary));
        // Compares whether the bytes differ with what the case expects, so a needless save of an
        // unchanged workbook fails just like a lost result text.
        EXPECT_EQ(FileBytes(path) != before, c.FileChanged);
    }
}

TEST_F(ImportFrameTest, ReadErrorsStopOrSkip)
{
    struct Case {
        // Handed to the sample rules as their third argument: true leaves an unreadable row and
        // goes on, false ends the import there.
        bool Skip;
        const char* Cell;  // the name cell of row 3
    };
    // Each setting is tried with an error cell and with a formula that has no stored value, as
    // both have to count as unreadable.
    const std::vector<Case> cases = {
        {false, "<c r=\"A3\" t=\"e\"><v>#N/A</v></c>"},
        {false, "<c r=\"A3\"><f>B3*2</f></c>"},
        {true, "<c r=\"A3\" t=\"e\"><v>#DIV/0!</v></c>"},
        {true, "<c r=\"A3\" t=\"str\"><f>B3&amp;\"x\"</f></c>"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Skip ? "skip: " : "stop: ") << c.Cell);
        const QString path = workbookPath(QStringLiteral("readerror%1.xlsx").arg(++index));
        ASSERT_TRUE(MakeBook(path, {{1, 1, "x"}}));
        // Row 3 has a readable identity number beside the unreadable name, so it cannot pass for
        // the empty row that ends the data. Row 4 shows whether the run went on.
        const QByteArray rows = "<row r=\"1\">" + InlineCell("A1", "姓名") + InlineCell("B1", "身份证号") +
                                "</row><row r=\"2\">" + InlineCell("A2", "甲") + InlineCell("B2", "2") +
                                "</row><row r=\"3\">" + c.Cell + "<c r=\"B3\"><v>3</v></c></row><row r=\"4\">" +
                                InlineCell("A4", "乙") + InlineCell("B4", "4") + "</row>";
        ASSERT_TRUE(WriteZipEntry(path, "xl/worksheets/sheet1.xml", SheetXml(rows, "A1:B4")));
        const QByteArray before = FileBytes(path);
        server().clearRequests();
        DialogService::UseScript(true);
        DialogService::PushAnswer(DialogService::Yes);
        // The progress list is compared as a whole below, so the rows of the case before must not
        // remain in it.
        progress.clear();

        EXPECT_EQ(run(path, sample::Rules(2, false, c.Skip)), 0);

        if (c.Skip) {
            EXPECT_EQ(shown(), QStringList{confirmText(txt("测试名单"))});
            EXPECT_EQ(sentNames(), (std::vector<QString>{txt("甲"), txt("乙")}));
            // The skipped row is left at once: no progress for it.
            EXPECT_EQ(progress, (std::vector<int>{2, 4}));
            EXPECT_EQ(status->text(), txt("已完成上传，跳过1行"));
            const CellMap cells = ReadBackCells(path);
            // Two titles leave columns 3 and 4 empty, so the results column is 4 + 2 = 6.
            EXPECT_EQ(cells.count({3, 6}) ? cells.at({3, 6}) : QString(), txt("数据读取错误，跳过处理"));
        } else {
            EXPECT_EQ(shown(), (QStringList{confirmText(txt("测试名单")), txt("Excel文档读取错误，终止导入")}));
            EXPECT_EQ(sentNames(), std::vector<QString>{txt("甲")});
            EXPECT_EQ(progress, std::vector<int>{2});
            // The unreadable row is not counted as a failed one; the summary only names the row
            // where the run ended.
            EXPECT_EQ(status->text(), txt("已完成上传，已在第3行终止"));
            // Stopping on a read error writes nothing into the workbook, unlike a stop after a
            // refused row, which leaves its error there.
            EXPECT_EQ(FileBytes(path), before);
        }
    }
}

TEST_F(ImportFrameTest, RunsTheSameWithoutAStatusControl)
{
    const QString path = workbookPath("名单.xlsx");
    ASSERT_TRUE(MakeNameList(path, {"甲", "拒乙", "丙", "拒丁"}));
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);

    // The last argument keeps the label out of the run. The label itself still exists in the
    // fixture, and its empty text below shows that nothing reached it by another way.
    EXPECT_EQ(run(path, sample::Rules(), false), 0);

    EXPECT_EQ(sentNames().size(), 4u);
    EXPECT_EQ(shown(), (QStringList{confirmText(txt("测试名单")), StopQuestion(txt("拒绝：拒乙"))}));
    // Row 3 is left out here as well, as it is the one answered at the stop question; progress by
    // row does not depend on the label.
    EXPECT_EQ(progress, (std::vector<int>{2, 4, 5}));
    EXPECT_TRUE(status->text().isEmpty());
    expectOneWork();
    const CellMap cells = ReadBackCells(path);
    EXPECT_EQ(cells.at({3, 7}), txt("拒绝：拒乙"));
    EXPECT_EQ(cells.at({5, 7}), txt("拒绝：拒丁"));
}

TEST_F(ImportFrameTest, ASecondStartIsRefusedWhileOneRuns)
{
    // Started from inside the run: once the workbook is open, right after
    // Yes to the confirmation, and between rows.
    enum class When { WorkStart, AfterConfirm, BetweenRows };
    int index = 0;
    for (const When when : {When::WorkStart, When::AfterConfirm, When::BetweenRows}) {
        SCOPED_TRACE(testing::Message() << "case " << int(when));
        const QString path = workbookPath(QStringLiteral("second%1.xlsx").arg(++index));
        const QString other = workbookPath("other.xlsx");
        ASSERT_TRUE(MakeNameList(path, {"甲", "乙"}));
        ASSERT_TRUE(MakeNameList(other, {"丙"}));
        const QByteArray otherBefore = FileBytes(other);
        server().clearRequests();
        DialogService::UseScript(true);
        workStarts = workEnds = 0;
        runningChanges.clear();
        progress.clear();
        // Starts at neither 0 nor -1, so the -1 expected below shows that the second start was
        // really made and refused.
        int second = 1;
        // Limits each case to one attempt. Progress comes once a row, so without it the
        // BetweenRows case would show the busy message twice.
        bool tried = false;
        auto tryAgain = [&] {
            if (tried)
                return;
            // Set before the call and not after it, so that a callback reached from within the
            // second start would return at once and not start a third.
            tried = true;
            second = DM->RunWorkbookImport(other, sample::Rules(), status.get());
        };
        TImportRules rules = sample::Rules();
        onWorkStart = when == When::WorkStart ? std::function<void()>(tryAgain) : nullptr;
        if (when == When::AfterConfirm)
            rules.AfterConfirm = tryAgain;
        onProgress = when == When::BetweenRows ? std::function<void(int)>([&](int) { tryAgain(); }) : nullptr;
        DialogService::PushAnswer(DialogService::Yes);

        EXPECT_EQ(run(path, rules), 0);

        EXPECT_EQ(second, -1);
        const QString busy = txt("正在导入数据，请等待当前导入完成！");
        // The work starts before the confirmation is asked, so in that case the busy message comes
        // first; in the other two it follows the Yes.
        EXPECT_EQ(shown(), when == When::WorkStart ? (QStringList{busy, confirmText(txt("测试名单"))})
                                                   : (QStringList{confirmText(txt("测试名单")), busy}));
        EXPECT_EQ(sentNames(), (std::vector<QString>{txt("甲"), txt("乙")}));
        EXPECT_EQ(progress, (std::vector<int>{2, 3}));
        EXPECT_EQ(status->text(), txt("已完成上传"));
        // The refused start must leave the counters and the running state of the first import
        // alone, in particular not switch it off early.
        expectOneWork();
        EXPECT_EQ(FileBytes(other), otherBefore);
        // Both callbacks refer to locals of this loop pass, which end with it. Left in place, they
        // would be called by the next run with references to variables that are gone.
        onWorkStart = nullptr;
        onProgress = nullptr;
    }
    // Once it ended, the next import runs.
    const QString path = workbookPath("c.xlsx");
    ASSERT_TRUE(MakeNameList(path, {"丁"}));
    DialogService::UseScript(true);
    DialogService::PushAnswer(DialogService::Yes);
    EXPECT_EQ(run(path, sample::Rules()), 0);
    // The requests were not cleared after the loop, so earlier names are still in the list and
    // only the last one belongs to this import.
    EXPECT_EQ(sentNames().back(), txt("丁"));
}

}  // namespace frametest
