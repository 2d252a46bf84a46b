// The coach and judge report exports called in process against the demo
// district SC47: every type code in the window and as an exported file, the
// work callbacks, a failed export, a builder that raises, and file names.
#include "OfficeReadBack.h"
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QDir>
#include <QPdfDocument>
#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>

namespace {

int coachExportStarts = 0, coachExportWorkEnds = 0, coachExportEnds = 0;
QString coachExportPath;
void onCoachExportStart() { ++coachExportStarts; }
void onCoachExportWorkEnd() { ++coachExportWorkEnds; }
void onCoachExportEnd(const char* path)
{
    ++coachExportEnds;
    coachExportPath = FromAnsi(path);
}

}  // namespace

class CoachExports : public ReportExportsTest {
protected:
    void SetUp() override
    {
        ReportExportsTest::SetUp();
        coachExportStarts = coachExportWorkEnds = coachExportEnds = 0;
        coachExportPath.clear();
        ReportSetAfterWorkStart(&onCoachExportStart);
        ReportSetAfterWorkEnd(&onCoachExportWorkEnd);
        ReportSetAfterExportEnd(&onCoachExportEnd);
        ReportSetUserID(AnsiText("SC47"), AnsiText("13800000001"), AnsiText("S0001"), AnsiText("F0001"));
        ReportCreateForm();
        window()->myRVE->DataClient1->RestClient()->SetRequestTimeout(5000);
    }
    void TearDown() override
    {
        ReportSetAfterWorkStart(nullptr);
        ReportExportsTest::TearDown();
    }
    static TReportForm* window() { return TabulonLibrary::Window(); }

    struct Texts {
        Texts(QString year = "2024", QString unit = {}, QString sport = {}, QString school = {}, QString extra = {})
            : year(std::move(year)), unit(std::move(unit)), sport(std::move(sport)), school(std::move(school)),
              extra(std::move(extra))
        {
        }
        QString year, unit, sport, school, extra;
    };
    void call(bool exported, int code, const Texts& t)
    {
        server().clearRequests();
        coachExportPath.clear();
        auto* fn = exported ? &Standard_PDF_Coach_Total : &Standard_Report_Coach_Total;
        fn(code, AnsiText("SC47"), AnsiText(t.year), AnsiText(t.unit), AnsiText(t.sport), AnsiText(t.school),
           AnsiText(t.extra));
    }
    bool sent(const char* pattern)
    {
        const QRegularExpression re(QString::fromUtf8(pattern));
        for (const std::string& s : sqlSent())
            if (re.match(QString::fromStdString(s)).hasMatch())
                return true;
        return false;
    }
    QStringList paragraphs() const { return documentParagraphs(window()->myRVE->rve->document()); }
    // The document title as a file name keeps: blanks become "_".
    static QString fileTitle(const QString& title, const QString& subtitle = QString())
    {
        QString text = subtitle.isEmpty() ? title : title + "_" + subtitle;
        return text.replace(' ', '_');
    }
};

// Every defined code of the head counts, both variants: the builder and its
// kind are told apart by the document title each kind sets and by the
// counting query (only the head counts count men).
TEST_F(CoachExports, CountCodesReachTheirBuilderAndKindInBothVariants)
{
    const QString c1 = "2024年度截止示范区体育局教练员", c3 = "2024年度新增示范区体育局教练员";
    const QString j1 = "2024年度截止示范区体育局裁判员", j3 = "2024年度新增示范区体育局裁判员";
    const QString unit = "  单位：示范区一中  ", sport = "项目：田径";
    struct Row {
        int code;
        Texts texts;
        QString title;
        QString subtitle;
        bool headCount;
    } rows[] = {
        {220, {}, "示范区体育局教练员登记人数统计表", "", false},
        {221, {}, c1 + "申报注册人数统计表", "", false},
        {222, {}, c1 + "成功注册人数统计表", "", false},
        {223, {}, c3 + "注册申报人数统计表", "", false},
        {224, {}, c3 + "注册人数（审核通过）统计表", "", false},
        {220, {"", "示范区一中"}, "示范区体育局教练员登记人数统计表", unit, true},
        {221, {"2024", "", "田径"}, c1 + "注册申报人数统计表", sport, true},
        {222, {"2024", "示范区一中"}, c1 + "注册人数（审核通过）统计表", unit, true},
        {223, {"2024", "", "田径"}, c3 + "注册申报人数统计表", sport, true},
        {224, {"2024", "示范区一中"}, c3 + "注册人数（审核通过）统计表", unit, true},
        // A unit of blanks is a unit; the school id reaches no head count.
        {222, {"2024", " "}, c1 + "注册人数（审核通过）统计表", "  单位：   ", true},
        {221, {"2024", "", "", "SCH01"}, c1 + "申报注册人数统计表", "", false},
        {225, {}, c1 + "注册申报人数统计表", "", true},
        {226, {}, c1 + "注册人数（审核通过）统计表", "", true},
        {227, {}, c3 + "注册申报人数统计表", "", true},
        {228, {"2024", "示范区一中"}, c3 + "注册人数（审核通过）统计表", unit, true},
        {320, {}, "示范区体育局裁判员登记人数统计表", "", false},
        {321, {}, j1 + "注册申报人数统计表", "", false},
        {322, {}, j1 + "注册人数（审核通过）统计表", "", false},
        {323, {}, j3 + "注册申报人数统计表", "", false},
        {324, {}, j3 + "注册人数（审核通过）统计表", "", false},
        {320, {"", "", "田径"}, "示范区体育局裁判员登记人数统计表", sport, true},
        {321, {"2024", "示范区一中"}, j1 + "注册申报人数统计表", unit, true},
        {322, {"2024", "", "田径"}, j1 + "注册人数（审核通过）统计表", sport, true},
        {323, {"2024", "示范区一中"}, j3 + "注册申报人数统计表", unit, true},
        {324, {"2024", "", "田径"}, j3 + "注册人数（审核通过）统计表", sport, true},
        {325, {}, j1 + "注册申报人数统计表", "", true},
        {326, {}, j1 + "注册人数（审核通过）统计表", "", true},
        {327, {}, j3 + "注册申报人数统计表", "", true},
        {328, {}, j3 + "注册人数（审核通过）统计表", "", true},
    };
    for (bool exported : {false, true}) {
        // The exports build in a window never shown.
        if (exported) {
            ReportCloseForm();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << (exported ? "PDF " : "shown ") << r.code << " unit '"
                                            << r.texts.unit.toStdString() << "'");
            call(exported, r.code, r.texts);
            const QString title = fileTitle(r.title, r.subtitle);
            EXPECT_EQ(window()->myRVE->ReportTitle, title);
            EXPECT_EQ(sent(" as Males"), r.headCount);
            EXPECT_EQ(window()->isVisible(), !exported);
            if (exported) {
                EXPECT_EQ(coachExportPath, window()->myRVE->WorkFolder + "/" + title + ".pdf");
                // Two codes may print the same title; the export keeps the
                // earlier file and takes a free name, so the checked one goes.
                QFile::remove(coachExportPath);
            } else
                EXPECT_EQ(window()->lbTitle->text(), title);
        }
    }
    // The window variant calls no work callback; each export one pair.
    EXPECT_EQ(coachExportStarts, int(std::size(rows)));
    EXPECT_EQ(coachExportWorkEnds, int(std::size(rows)));
    EXPECT_EQ(coachExportEnds, int(std::size(rows)));
}

TEST_F(CoachExports, UndefinedCodesGiveTheParameterPaperAndExportIt)
{
    const int shown[] = {212, 219, 229, 309, 313, 319, 329, 330, 2000, 2210, 0, -1};
    const int exported[] = {212, 219, 229, 309, 313, 319, 329, 330, 2000, 1220, 2212};
    for (int code : shown) {
        call(false, code, {});
        EXPECT_EQ(paragraphs().mid(0, 2), QStringList({"报表参数错误", "传入的报表类别未定义！"})) << code;
        EXPECT_TRUE(sqlSent().empty()) << code;
        EXPECT_EQ(window()->lbTitle->text(), "报表参数错误");
    }
    for (int code : exported) {
        call(true, code, {});
        EXPECT_TRUE(sqlSent().empty()) << code;
        // The workbook route writes a paper without a table as a document.
        const QString suffix = code == 2212 ? ".docx" : ".pdf";
        EXPECT_TRUE(IsMessagePaperFile(coachExportPath, window()->myRVE->WorkFolder, "报表参数错误", suffix))
            << code << coachExportPath.toStdString();
        if (suffix == ".pdf") {
            QPdfDocument pdf;
            ASSERT_EQ(pdf.load(coachExportPath), QPdfDocument::Error::None);
            EXPECT_TRUE(pdf.getAllText(0).text().contains("传入的报表类别未定义！")) << code;
        }
    }
}

// The list codes, 310 and 311 with one mapping in both variants. They
// reach the list builders of this library; told apart by title and by the
// state the list query asks for.
TEST_F(CoachExports, ListCodesReachTheListBuildersInBothVariants)
{
    struct Row {
        int code;
        Texts texts;
        const char* title;
        const char* state;  // pattern of the list query's state test, nullptr: not checked
    } rows[] = {
        {210, {}, "2024年度示范区体育局注册教练员名单", "EnrollStatus\\s*>=\\s*'?2"},
        {211, {}, "2024年度示范区体育局注册教练员名单", "EnrollStatus\\s*=\\s*'?4"},
        {310, {}, "2024年度示范区体育局注册裁判员名单", "EnrollStatus\\s*>=\\s*'?2"},
        {311, {}, "2024年度示范区体育局注册裁判员名单", "EnrollStatus\\s*=\\s*'?4"},
        {312, {}, "示范区体育局裁判员登记分类名单", nullptr},
        {331, {"", "", "田径"}, "示范区体育局裁判员执裁简历清单_项目：田径", nullptr},
    };
    for (bool exported : {false, true}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << (exported ? "PDF " : "shown ") << r.code);
            call(exported, r.code, r.texts);
            EXPECT_EQ(window()->myRVE->ReportTitle, QString::fromUtf8(r.title));
            if (r.state) {
                EXPECT_TRUE(sent(r.state));
                // Kind 1 asks for no approved-only list, kind 2 for no declared one.
                EXPECT_FALSE(sent(r.code % 10 == 0 ? "EnrollStatus\\s*=\\s*'?4" : "EnrollStatus\\s*>=\\s*'?2"));
            }
        }
    }
    // The school id reaches the coach lists.
    call(false, 210, {"2024", "", "", "NO-SUCH-SCHOOL"});
    EXPECT_EQ(paragraphs().mid(0, 2), QStringList({"无法生成报表", "传入的体校参数未设置！"}));
    // 2210 is the workbook of 210.
    call(true, 2210, {});
    EXPECT_EQ(coachExportPath, window()->myRVE->WorkFolder + "/2024年度示范区体育局注册教练员名单.xlsx");
    EXPECT_TRUE(QString::fromUtf8(zipPart(coachExportPath, "xl/sharedStrings.xml")).contains("赵一"));
}

TEST_F(CoachExports, WorkbookOfAHeadCount)
{
    call(true, 2222, {"2024", "示范区一中"});
    ASSERT_EQ(coachExportPath,
              window()->myRVE->WorkFolder + "/2024年度截止示范区体育局教练员注册人数（审核通过）统计表___单位：示范区一中__.xlsx");
    const QString strings = QString::fromUtf8(zipPart(coachExportPath, "xl/sharedStrings.xml"));
    for (const char* text : {"国家级教练", "高级教练", "本科", "田径", "篮球", "总计", "单位：示范区一中"})
        EXPECT_TRUE(strings.contains(QString::fromUtf8(text))) << text;
    // The total row: 2 men, 1 woman, 3 coaches.
    int threes = 0;
    for (const auto& [ref, cell] : sheetCells(coachExportPath))
        if (cell.Type != "s" && cell.Type != "inlineStr" && cell.Value == "3")
            ++threes;
    EXPECT_GE(threes, 1);
}

TEST_F(CoachExports, WorkCallbacksFailedExportsAndRaisingBuilders)
{
    // Without an export-end callback the shell opens the file.
    ReportSetAfterExportEnd(nullptr);
    call(true, 322, {});
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(),
              window()->myRVE->WorkFolder + "/2024年度截止示范区体育局裁判员注册人数（审核通过）统计表.pdf");
    ShellOpen::ClearOpened();
    ReportSetAfterExportEnd(&onCoachExportEnd);
    EXPECT_EQ(coachExportStarts, 1);
    EXPECT_EQ(coachExportWorkEnds, 1);

    // Work-start only with both callbacks set.
    ReportSetAfterWorkEnd(nullptr);
    call(true, 222, {"2024", "示范区一中"});
    EXPECT_EQ(coachExportStarts, 1);
    EXPECT_EQ(coachExportEnds, 1);
    EXPECT_FALSE(coachExportPath.isEmpty());
    ReportSetAfterWorkEnd(&onCoachExportWorkEnd);

    // A failed export (status 10): no file handed over, no shell, work-end once.
    const QString folder = window()->myRVE->WorkFolder;
    window()->myRVE->WorkFolder = "/nonexistent/folder";
    call(true, 222, {"2024", "示范区一中"});
    EXPECT_EQ(window()->GetExportStatus(), 10);
    EXPECT_TRUE(coachExportPath.isEmpty());
    EXPECT_EQ(coachExportStarts, 2);
    EXPECT_EQ(coachExportWorkEnds, 2);
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    window()->myRVE->WorkFolder = folder;

    // A builder that raises (here through the title callback): the export
    // ends with work-end once and hands over nothing.
    const int ends = coachExportEnds;
    window()->myRVE->SetOnTitleChanged([](const QString&) { throw std::runtime_error("title"); });
    call(true, 326, {});
    EXPECT_EQ(coachExportStarts, 3);
    EXPECT_EQ(coachExportWorkEnds, 3);
    EXPECT_EQ(coachExportEnds, ends);
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    // Shown: dropped, and the title label still shows the document title.
    window()->lbTitle->clear();
    call(false, 226, {});
    EXPECT_EQ(window()->lbTitle->text(), "2024年度截止示范区体育局教练员注册人数（审核通过）统计表");
    EXPECT_EQ(coachExportStarts, 3);
    EXPECT_EQ(coachExportWorkEnds, 3);
    window()->myRVE->SetOnTitleChanged(&OnFrameTitleChanged);
}

// A unit name that climbs folders stays a file of the report folder.
TEST_F(CoachExports, AUnitNameCannotLeaveTheReportFolder)
{
    runSql("update Info_Staff set Unit = 'a/../b' where OrgID = 'SC47' and StaffID = 'C01';");
    call(true, 222, {"2024", "a/../b"});
    ASSERT_FALSE(coachExportPath.isEmpty());
    const QFileInfo file(coachExportPath);
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.absoluteDir().canonicalPath(), QDir(window()->myRVE->WorkFolder).canonicalPath());
    EXPECT_FALSE(file.fileName().contains('/'));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(coachExportPath), QPdfDocument::Error::None);
    EXPECT_TRUE(pdf.getAllText(0).text().contains("单位：a/../b"));
}
