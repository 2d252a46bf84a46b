// The report library's exports called in process: window life and
// placement, settings, the export job with its callbacks, the wait and the
// delivery, the document-building exports and the text papers.
#include "OfficeReadBack.h"
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"
#include "VrsTestSupport.h"

#include "CodePage.h"
#include "DialogService.h"
#include "RVPagePainter.h"
#include "FileDialogService.h"
#include "Report_Form_VCL.h"
#include "ShellOpen.h"
#include "TabulonLibrary.h"
#include "Workbook.h"
#include "Tabulon_Exports.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

int workStarts = 0, workEnds = 0, exportEnds = 0;
std::string lastExportPath;
void onWorkStart() { ++workStarts; }
void onWorkEnd() { ++workEnds; }
void onExportEnd(const char* path)
{
    ++exportEnds;
    lastExportPath = path;
}
// Another export from inside the callback of a running one.
void onExportEndCallingAgain(const char* path)
{
    onExportEnd(path);
    NewTextPaper(AnsiText("再次"), AnsiText("正文"));
}

// Three folders an export cannot write into, with the reason each one gets:
// read-only, missing, and one where the target's name is taken by a folder.
struct UnwritableFolders {
    explicit UnwritableFolders(const QString& takenName)
    {
        readOnly = scratch.path() + "/只读";
        taken = scratch.path() + "/占用";
        ready = scratch.isValid() && QDir().mkpath(readOnly)
                && QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner)
                && QDir().mkpath(taken) && QFile::link(scratch.path() + "/别处.txt", taken + "/" + takenName);
        // A file of other content at the name would be kept and the export
        // written beside it; a link there is never written through.
        cases = {{readOnly, "目标文件夹只读，不能写入"},
                 {scratch.path() + "/没有的文件夹", "目标文件夹不存在"},
                 {taken, "目标文件是一个链接，不能写入"}};
    }
    ~UnwritableFolders() { QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    struct Case {
        QString folder;
        const char* reason;
    };
    QTemporaryDir scratch;
    QString readOnly, taken;
    bool ready = false;
    std::vector<Case> cases;
};

}  // namespace

class ReportLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::UseScript(true);
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
        FileDialogService::UseScript(true);
        workStarts = workEnds = exportEnds = 0;
        lastExportPath.clear();
        ReportSetAfterWorkStart(nullptr);
        ReportSetAfterWorkEnd(nullptr);
        ReportSetAfterExportEnd(nullptr);
        TabulonLibrary::SetScreenSize(QSize(1920, 1080));
        TabulonLibrary::UseAutomaticPlacement();
    }
    void TearDown() override
    {
        ReportCloseForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TabulonLibrary::SetScreenSize(QSize());
    }
    TReportForm* window() const { return TabulonLibrary::Window(); }
    QString workFolder() const { return window()->myRVE->WorkFolder; }
};

TEST_F(ReportLibrary, AutomaticPlacementByScreen)
{
    struct Case {
        QSize screen;
        QRect placed;
    } cases[] = {{{1920, 1080}, {560, 0, 800, 1080}}, {{800, 600}, {0, 0, 800, 600}}, {{640, 480}, {0, 0, 640, 480}},
                 {{1025, 768}, {112, 0, 800, 768}}};
    for (const Case& c : cases) {
        TabulonLibrary::SetScreenSize(c.screen);
        ReportCreateForm();
        ASSERT_TRUE(window());
        EXPECT_EQ(window()->geometry(), c.placed) << c.screen.width();
        EXPECT_FALSE(window()->isVisible());
        ReportCloseForm();
        EXPECT_FALSE(window());
    }
}

TEST_F(ReportLibrary, StoredPositionAndTheUsersClose)
{
    ReportSetPosition(10, 20, 700, 500);
    ReportCreateForm();
    EXPECT_EQ(window()->geometry(), QRect(10, 20, 700, 500));
    // ReportCreateForm on an existing window does nothing.
    TReportForm* first = window();
    ReportCreateForm();
    EXPECT_EQ(window(), first);

    // A window the user moved goes back when shown.
    window()->move(300, 300);
    ReportShowForm();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->geometry(), QRect(10, 20, 700, 500));
    ReportSetPosition(5, 6, 640, 480);
    EXPECT_EQ(window()->geometry(), QRect(5, 6, 640, 480));

    // The user closes the window: the next one is placed automatically.
    window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window());
    ReportShowForm();
    EXPECT_EQ(window()->geometry(), QRect(560, 0, 800, 1080));
}

TEST_F(ReportLibrary, VersionStaysReadable)
{
    const char* version = ReportVersion();
    EXPECT_EQ(FromAnsi(version), "2.1.2024.0306");
    ReportCreateForm();
    EXPECT_STREQ(ReportVersion(), version);
    EXPECT_EQ(FromAnsi(version), "2.1.2024.0306");
}

TEST_F(ReportLibrary, SettingsReachWindowsMadeLater)
{
    ReportSetOrgServer(AnsiText("10.0.0.7"), 6100);
    ReportSetUserID(AnsiText("ORG1"), AnsiText("用户1"), AnsiText("S1"), AnsiText("pass1"));
    for (auto create : {&ReportCreateForm, &ReportShowForm}) {
        create();
        TRVE_Frame* frame = window()->myRVE;
        EXPECT_EQ(frame->DataServerHost, "10.0.0.7");
        EXPECT_EQ(frame->DataServerPort, 6100);
        EXPECT_EQ(frame->DataClient2->GetServerPort(), "6100");
        EXPECT_EQ(frame->SessionOrgId, "ORG1");
        EXPECT_EQ(frame->SessionUserId, "用户1");
        EXPECT_EQ(frame->SessionStaffId, "S1");
        // A new window sends the default staff key until the host's
        // identity is applied again.
        EXPECT_EQ(frame->SessionFunctionPass, frame->DefaultStaffKeyText);
        ReportCloseForm();
    }
    // An existing window takes a new identity at once.
    ReportCreateForm();
    ReportSetUserID(AnsiText("ORG2"), AnsiText("u2"), AnsiText("S2"), AnsiText("pass2"));
    EXPECT_EQ(window()->myRVE->SessionFunctionPass, "pass2");
    EXPECT_EQ(window()->myRVE->SessionOrgId, "ORG2");
}

TEST_F(ReportLibrary, TextPapersBeforeAnyWindow)
{
    ReportSetAfterWorkStart(&onWorkStart);
    ReportSetAfterWorkEnd(&onWorkEnd);
    ReportSetAfterExportEnd(&onExportEnd);
    NewTextPaper(AnsiText("比赛通知"), AnsiText(""));
    ASSERT_TRUE(window());
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(workStarts, 1);
    EXPECT_EQ(workEnds, 1);
    ASSERT_EQ(exportEnds, 1);
    const QString pdfPath = FromAnsi(lastExportPath.c_str());
    EXPECT_EQ(pdfPath, workFolder() + "/比赛通知.pdf");
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(pdfPath), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), 1);
    EXPECT_TRUE(pdf.getAllText(0).text().remove('\n').remove('\r').contains("比赛通知"));
    EXPECT_EQ(window()->myRVE->PageOrientation, 0);

    ReportCloseForm();
    NewTextDoc(AnsiText("通知文档"), AnsiText("请各单位按时报到。"));
    ASSERT_EQ(exportEnds, 2);
    const QString docPath = FromAnsi(lastExportPath.c_str());
    EXPECT_EQ(docPath, workFolder() + "/通知文档.docx");
    EXPECT_EQ(xmlRunTexts(zipPart(docPath, "word/document.xml")), "通知文档请各单位按时报到。");
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
}

TEST_F(ReportLibrary, WorkCallbacksAndDelivery)
{
    struct Case {
        ReportWorkProc start, end;
        int starts, ends;
    } cases[] = {{&onWorkStart, nullptr, 0, 0}, {nullptr, &onWorkEnd, 0, 1}, {&onWorkStart, &onWorkEnd, 1, 1}};
    for (const Case& c : cases) {
        workStarts = workEnds = 0;
        ReportSetAfterWorkStart(c.start);
        ReportSetAfterWorkEnd(c.end);
        NewTextPaper(AnsiText("回调"), AnsiText("x"));
        EXPECT_EQ(workStarts, c.starts);
        EXPECT_EQ(workEnds, c.ends);
    }
    // Without an export-end callback the shell opens the file.
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 3);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), workFolder() + "/回调.pdf");
}

TEST_F(ReportLibrary, JobEndsOnceAfterAThrowAndAFailedRouteSaysWhy)
{
    ReportSetAfterWorkStart(&onWorkStart);
    ReportSetAfterWorkEnd(&onWorkEnd);
    ReportSetAfterExportEnd(&onExportEnd);
    bool routed = false;
    TabulonLibrary::RunExportJob(
        false, [](TReportForm&) { throw std::runtime_error("builder"); }, [&](TReportForm&) { routed = true; });
    EXPECT_FALSE(routed);
    EXPECT_EQ(workStarts, 1);
    EXPECT_EQ(workEnds, 1);
    EXPECT_EQ(exportEnds, 0);

    // A route that fails ends in 10: the job returns at once, the user reads
    // why, and the host's callback hears of the end with an empty path.
    const UnwritableFolders unwritable("失败.pdf");
    ASSERT_TRUE(unwritable.ready);
    ReportCreateForm();
    int ends = workEnds;
    for (const auto& c : unwritable.cases) {
        SCOPED_TRACE(c.folder.toStdString());
        exportEnds = 0;
        lastExportPath = "unchanged";
        DialogService::ClearShownTexts();
        window()->myRVE->WorkFolder = c.folder;
        QElapsedTimer timer;
        timer.start();
        NewTextPaper(AnsiText("失败"), AnsiText("x"));
        EXPECT_LT(timer.elapsed(), 5000);
        EXPECT_EQ(window()->GetExportStatus(), 10);
        EXPECT_EQ(exportEnds, 1);
        EXPECT_EQ(lastExportPath, "");
        EXPECT_EQ(workEnds, ++ends);
        EXPECT_EQ(DialogService::ShownTexts(),
                  QStringList{"生成PDF文档出错：" + QString::fromUtf8(c.reason) + "！\r" + c.folder + "/失败.pdf"});
        EXPECT_FALSE(QFileInfo(c.folder + "/失败.pdf").isFile());
    }
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
}

// The workbook and Word routes name the same causes as the PDF route, and
// write nothing (no HTML of the workbook either) where they cannot write.
TEST_F(ReportLibrary, WorkbookAndWordRoutesNameWhyTheyCannotWrite)
{
    ReportSetAfterExportEnd(&onExportEnd);
    const UnwritableFolders unwritable("名单.xlsx");
    ASSERT_TRUE(unwritable.ready);
    const QString& taken = unwritable.taken;
    const char* rows = R"([{"a":"1","b":"张三"}])";
    ReportCreateForm();
    for (const auto& c : unwritable.cases) {
        SCOPED_TRACE(c.folder.toStdString());
        window()->myRVE->WorkFolder = c.folder;
        DialogService::ClearShownTexts();
        lastExportPath = "unchanged";
        StandardTableExcel(rows, AnsiText("a;b"), AnsiText("名次;姓名"), AnsiText("40C;80L"), AnsiText(""),
                           AnsiText("名单"), AnsiText(""), AnsiText(""), 0, 0, 0);
        EXPECT_EQ(window()->GetExportStatus(), 10);
        EXPECT_EQ(lastExportPath, "");
        EXPECT_EQ(DialogService::ShownTexts(),
                  QStringList{"生成Excel文档出错：" + QString::fromUtf8(c.reason) + "！\r" + c.folder + "/名单.xlsx"});
        if (c.folder != taken)
            EXPECT_TRUE(QDir(c.folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(c.folder + "/名单.htm"));

        // A paper without a table takes the Word route.
        if (c.folder == taken)
            continue;
        DialogService::ClearShownTexts();
        lastExportPath = "unchanged";
        Standard_PDF_Game(2011, AnsiText("O1"), 12, AnsiText("S1"), 3);
        EXPECT_EQ(lastExportPath, "");
        ASSERT_EQ(DialogService::ShownTexts().size(), 1);
        const QString said = DialogService::ShownTexts().first();
        EXPECT_TRUE(said.startsWith("生成Word文档出错：" + QString::fromUtf8(c.reason) + "！\r" + c.folder + "/报表参数错误-"))
            << said.toStdString();
        EXPECT_TRUE(QDir(c.folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
}

TEST_F(ReportLibrary, SecondExportDuringOneIsRefused)
{
    ReportSetAfterExportEnd(&onExportEndCallingAgain);
    NewTextPaper(AnsiText("第一"), AnsiText("x"));
    EXPECT_EQ(exportEnds, 1);
    EXPECT_FALSE(QFileInfo::exists(workFolder() + "/再次.pdf"));
    EXPECT_EQ(window()->myRVE->ReportTitle, "第一");
}

// A builder that writes nothing after an earlier report: the earlier one is
// not exported again, and the job ends as a failed export.
TEST_F(ReportLibrary, JobStartsFromAnEmptyDocument)
{
    ReportSetAfterWorkStart(&onWorkStart);
    ReportSetAfterWorkEnd(&onWorkEnd);
    ReportSetAfterExportEnd(&onExportEnd);
    NewTextPaper(AnsiText("上一份"), AnsiText("旧内容"));
    ASSERT_EQ(exportEnds, 1);
    const QString earlier = FromAnsi(lastExportPath.c_str());
    ASSERT_TRUE(QFile::remove(earlier));

    bool routed = false;
    TabulonLibrary::RunExportJob(
        false, [](TReportForm&) {}, [&](TReportForm& w) {
            routed = true;
            w.ExportPdf();
        });
    EXPECT_FALSE(routed);
    EXPECT_EQ(workStarts, 2);
    EXPECT_EQ(workEnds, 2);
    // The host hears of the end without a file; the user hears why.
    EXPECT_EQ(exportEnds, 2);
    EXPECT_EQ(lastExportPath, "");
    EXPECT_EQ(DialogService::ShownTexts().value(0), "未生成报表：没有可写入报表的数据");
    EXPECT_FALSE(window()->myRVE->rve->toPlainText().contains("旧内容"));
    EXPECT_FALSE(QFileInfo::exists(earlier));
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());

    // A build that writes still delivers, without the earlier text.
    TabulonLibrary::RunExportJob(
        false, [](TReportForm& w) { w.NewTextPaperPage("这一份", "新内容"); },
        [](TReportForm& w) { w.ExportPdf(); });
    EXPECT_EQ(workEnds, 3);
    ASSERT_EQ(exportEnds, 3);
    const QString path = FromAnsi(lastExportPath.c_str());
    EXPECT_EQ(path, workFolder() + "/这一份.pdf");
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    const QString printed = pdf.getAllText(0).text();
    EXPECT_TRUE(printed.contains("新内容"));
    EXPECT_FALSE(printed.contains("旧内容"));

    // A build of one query table is no empty document, and the workbook is
    // written from its rows without placing the table into the document.
    JsonValue rows = JsonValue::array();
    for (const char* name : {"张三", "李四"}) {
        JsonValue row = JsonValue::object();
        row.add("name", name);
        rows.append(std::move(row));
    }
    TabulonLibrary::RunExportJob(
        false,
        [&](TReportForm& w) { w.myRVE->WriteRowsTable(&rows, "name", "姓名", "80C", "", "名单", "", "", 0, 1, 30); },
        [](TReportForm& w) { w.ExportExcel(); });
    ASSERT_EQ(exportEnds, 4);
    EXPECT_TRUE(FromAnsi(lastExportPath.c_str()).endsWith(".xlsx"));
    EXPECT_TRUE(window()->myRVE->rve->HasWaitingTables());
}

// A message paper without a title of its own after a titled report: the
// export gets a name of its own and leaves the earlier file as it was, and
// the shown window drops the earlier title over the new paper.
TEST_F(ReportLibrary, UntitledPaperDoesNotTakeThePreviousTitle)
{
    ReportSetAfterExportEnd(&onExportEnd);
    NewTextPaper(AnsiText("成绩公告"), AnsiText("第一份正文"));
    ASSERT_EQ(exportEnds, 1);
    const QString earlier = FromAnsi(lastExportPath.c_str());
    ASSERT_EQ(earlier, workFolder() + "/成绩公告.pdf");
    QFile first(earlier);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray firstBytes = first.readAll();
    first.close();

    // The check-log without a sport or a day writes only its message line.
    Standard_PDF_Game(21, AnsiText("O1"), 12, AnsiText(""), 3);
    ASSERT_EQ(exportEnds, 2);
    const QString later = FromAnsi(lastExportPath.c_str());
    EXPECT_NE(later, earlier);
    EXPECT_FALSE(QFileInfo(later).completeBaseName().contains("成绩公告")) << later.toStdString();
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(later), QPdfDocument::Error::None);
    EXPECT_TRUE(pdf.getAllText(0).text().contains("需要指定项目或者日期查询"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), firstBytes);

    Standard_Report_VRS(505, AnsiText("O1"), 12, AnsiText("S1"), 1, 77, 0);
    ASSERT_TRUE(window()->isVisible());
    ASSERT_EQ(window()->lbTitle->text(), "报表参数错误");
    Standard_Report_Game(21, AnsiText("O1"), 12, AnsiText(""), 3);
    EXPECT_EQ(documentParagraphs(window()->myRVE->rve->document()).first(), "需要指定项目或者日期查询");
    EXPECT_NE(window()->lbTitle->text(), "报表参数错误");
    EXPECT_NE(window()->myRVE->ReportTitle, "报表参数错误");
}

// A type code without a builder: the message paper is shown, or exported
// on the route of its code (the Excel route writes a paper without a table
// as a Word file).
TEST_F(ReportLibrary, ReadyMadeReportsWithoutBuilders)
{
    ReportSetAfterWorkStart(&onWorkStart);
    ReportSetAfterWorkEnd(&onWorkEnd);
    ReportSetAfterExportEnd(&onExportEnd);
    Standard_Report_VRS(505, AnsiText("O1"), 12, AnsiText("S1"), 1, 77, 0);
    ASSERT_TRUE(window());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(documentParagraphs(window()->myRVE->rve->document()),
              (QStringList{"报表参数错误", "传入的报表类别未定义！", ""}));
    EXPECT_EQ(workStarts, 0);
    EXPECT_EQ(workEnds, 0);
    EXPECT_EQ(exportEnds, 0);
    ReportCloseForm();

    const struct {
        int type;
        const char* file;
    } cases[] = {{11, ".pdf"}, {1011, ".pdf"}, {2011, ".docx"}};
    QStringList files;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Standard_PDF_Game(c.type, AnsiText("O1"), 12, AnsiText("S1"), 3);
        ++n;
        EXPECT_EQ(workStarts, n);
        EXPECT_EQ(workEnds, n);
        ASSERT_EQ(exportEnds, n);
        EXPECT_FALSE(window()->isVisible());
        // Each paper keeps a file of its own.
        const QString path = FromAnsi(lastExportPath.c_str());
        EXPECT_TRUE(IsMessagePaperFile(path, workFolder(), "报表参数错误", c.file)) << path.toStdString();
        EXPECT_FALSE(files.contains(path));
        files << path;
        for (const QString& earlier : files)
            EXPECT_TRUE(QFileInfo::exists(earlier)) << earlier.toStdString();
        EXPECT_EQ(documentParagraphs(window()->myRVE->rve->document()),
                  (QStringList{"报表参数错误", "传入的报表类别未定义！", ""}));
    }
}

TEST_F(ReportLibrary, RowTablesThroughTheJob)
{
    ReportSetAfterExportEnd(&onExportEnd);
    const char* rows = R"([{"a":"1","b":"张三"},{"a":"2","b":"李四"}])";
    StandardTableExcel(rows, AnsiText("a;b"), AnsiText("名次;姓名"), AnsiText("40C;80L"), AnsiText(""),
                       AnsiText("名单"), AnsiText(""), AnsiText(""), 0, 0, 0);
    ASSERT_EQ(exportEnds, 1);
    EXPECT_EQ(FromAnsi(lastExportPath.c_str()), workFolder() + "/名单.xlsx");
    EXPECT_FALSE(window()->isVisible());
    // The row tables hand the window the stored identity, function pass included.
    ReportCloseForm();
    ReportSetUserID(AnsiText("ORG9"), AnsiText("u9"), AnsiText("S9"), AnsiText("pass9"));
    StandardTableExcel(rows, AnsiText("a;b"), AnsiText("名次;姓名"), AnsiText("40C;80L"), AnsiText(""),
                       AnsiText("名单"), AnsiText(""), AnsiText(""), 0, 0, 0);
    ASSERT_EQ(exportEnds, 2);
    EXPECT_EQ(window()->myRVE->SessionFunctionPass, "pass9");
    EXPECT_EQ(window()->myRVE->SessionOrgId, "ORG9");

    // Rows that do not parse are no rows: the engine's message paper, which
    // names the step that failed, read from the exported file.
    const struct {
        const char* rows;
        const char* reason;
    } unreadable[] = {
        {"[{bad", "原因：传入的报表数据在第2字节处无法解析"},
        {"{not json", "原因：传入的报表数据在第1字节处无法解析"},
        {R"({"a":"1"})", "原因：传入的报表数据不是数据行的数组"},
        {nullptr, "原因：未传入报表数据"},
    };
    int ends = 2;
    for (const auto& u : unreadable) {
        SCOPED_TRACE(u.reason);
        StandardTablePDF(u.rows, AnsiText("a"), AnsiText("名次"), AnsiText("40C"), AnsiText(""), AnsiText("坏行"),
                         AnsiText(""), AnsiText(""), 0, 0, 0);
        ASSERT_EQ(exportEnds, ++ends);
        const QString path = FromAnsi(lastExportPath.c_str());
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None) << path.toStdString();
        const QString printed = pdf.getAllText(0).text();
        EXPECT_TRUE(printed.contains("获取数据失败!")) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QString::fromUtf8(u.reason))) << printed.toStdString();
    }
    // Rows of the server's own reply still name the server's step.
    EXPECT_TRUE(window()->myRVE->RowsFailureReason.isEmpty());
}

// A table written into the shown window, as the query tables write their rows
// once they came, is the document, and draws the pages, of the same table
// written into a hidden window, as the export job writes it: one table, and
// groups, each with the subtotals of its merged columns.
namespace {

// Sorted by group, region and unit, as a query orders them: the region and
// unit columns are merged (a subtotal where they change), the number columns
// totalled, the last but one a percentage of the base column.
JsonValue groupedResultRows(int count, int perGroup)
{
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < count; ++i) {
        const int inGroup = i % perGroup;
        JsonValue row = JsonValue::object();
        row.add("grp", QStringLiteral("第%1组").arg(i / perGroup + 1));
        row.add("region", QStringLiteral("片区%1").arg(inGroup / 20));
        row.add("unit", QStringLiteral("代表队%1").arg(inGroup / 5));
        row.add("name", QStringLiteral("运动员姓名%1").arg(i));
        for (int c = 0; c < 4; ++c)
            row.add("n" + std::to_string(c), QString::number((i * 7 + c * 13) % 97));
        row.add("base", QString::number(100 + i % 50));
        row.add("remark", QString::fromUtf8(i % 3 ? "达标" : "破纪录"));
        rows.append(std::move(row));
    }
    return rows;
}

void writeGroupedResults(TReportForm& window, const JsonValue& rows, const QString& groups)
{
    window.ShowRowsTable(&rows, "region;unit;name;n0;n1;n2;n3;base;n0;remark",
                         "片区;代表队;姓名;一;二;三;四;基数;占比;备注", "50KOC;60KC;80C;30TC;30TC;30TC;30TC;36TAC;36TPC;40C",
                         groups, "成绩统计", "全部组别", "", 0, 0, 30);
}

// Each table's cells where they start: place, spans and text, one line each.
QStringList tableCellLines(QTextDocument* doc)
{
    QStringList lines;
    for (QTextTable* table : documentTables(doc)) {
        lines << QStringLiteral("table %1 x %2").arg(table->rows()).arg(table->columns());
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() == r && cell.column() == c)
                    lines << QStringLiteral("%1,%2 %3x%4 %5")
                                 .arg(r)
                                 .arg(c)
                                 .arg(cell.rowSpan())
                                 .arg(cell.columnSpan())
                                 .arg(cellText(table, r, c));
            }
    }
    return lines;
}

QImage printedPage(const TRVPagePainter& pages, int page, QSizeF body)
{
    QImage image(body.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    pages.DrawPage(painter, page);
    return image;
}

}  // namespace

TEST_F(ReportLibrary, RowsWrittenIntoTheShownWindowMakeTheHiddenWindowsDocument)
{
    const JsonValue rows = groupedResultRows(360, 60);
    const struct {
        const char* groups;
        std::size_t tables;
    } cases[] = {{"", 1}, {"grp", 6}};
    // A4 less its margins and bands, in the documents' pixels.
    const QSizeF body((210.0 - 16.0) / 25.4 * kDocumentDpi, (297.0 - 24.0) / 25.4 * kDocumentDpi);
    for (const auto& test : cases) {
        SCOPED_TRACE(*test.groups ? "groups" : "one table");
        TReportForm hidden;
        writeGroupedResults(hidden, rows, test.groups);
        TReportForm* shown = TabulonLibrary::ShowForm();
        ASSERT_TRUE(shown->isVisible());
        writeGroupedResults(*shown, rows, test.groups);
        shown->ShowDocumentTitle();
        EXPECT_FALSE(hidden.isVisible());

        QTextDocument* shownDoc = shown->myRVE->rve->document();
        QTextDocument* hiddenDoc = hidden.myRVE->rve->document();
        ASSERT_EQ(documentTables(hiddenDoc).size(), test.tables);
        EXPECT_TRUE(hiddenDoc->toPlainText().contains("运动员姓名359"));
        EXPECT_EQ(shownDoc->toPlainText(), hiddenDoc->toPlainText());
        const QStringList shownCells = tableCellLines(shownDoc), hiddenCells = tableCellLines(hiddenDoc);
        // The subtotals and the total are in what is compared.
        EXPECT_FALSE(hiddenCells.filter("[小计]").isEmpty());
        EXPECT_FALSE(hiddenCells.filter("总计").isEmpty());
        ASSERT_EQ(shownCells.size(), hiddenCells.size());
        for (qsizetype i = 0; i < hiddenCells.size(); ++i)
            ASSERT_EQ(shownCells[i], hiddenCells[i]) << "line " << i;

        const TRVPagePainter shownPages({shownDoc}, body), hiddenPages({hiddenDoc}, body);
        ASSERT_EQ(shownPages.PageCount(), hiddenPages.PageCount());
        ASSERT_GE(hiddenPages.PageCount(), 6);
        for (int page = 0; page < hiddenPages.PageCount(); ++page)
            EXPECT_EQ(printedPage(shownPages, page, body), printedPage(hiddenPages, page, body)) << "page " << page;
        ReportCloseForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ReportLibrary, PrimitivesNeedAWindowAndForwardInOrder)
{
    InitNewPaper(AnsiText("无窗口"));
    EXPECT_FALSE(window());
    ReportCreateForm();
    TRVE_Frame* frame = window()->myRVE;
    InitNewPaper(AnsiText("证书"));
    EXPECT_EQ(frame->ReportTitle, "证书");
    AddTextLineToPaper(AnsiText("成绩证书"), 5, 1);
    InitNewTableWithTitle(AnsiText("项目;成绩"), AnsiText("100C;80C"), 3, 1, 3);
    const AnsiText a("100米"), b("10.5");
    const char* cells[] = {a, b};
    // Only the low byte of the alignment counts: 257 is 1, the middle.
    AddRowToTable(cells, 2, 257);
    WriteTableToPaper(1);
    ReportSetPageOrientation(1);
    FinishReport();
    EXPECT_EQ(frame->PageOrientation, 1);
    const auto tables = documentTables(frame->rve->document());
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(cellText(tables[0], 1, 0), "100米");
    EXPECT_EQ(tables[0]->cellAt(1, 0).format().toTableCellFormat().verticalAlignment(),
              QTextCharFormat::AlignMiddle);
    EXPECT_EQ(documentParagraphs(frame->rve->document()).value(0), "成绩证书");

    InitNewEmptyTable(AnsiText("40C;40C;40C;40C"), 3, 4, 2, 1, 0);
    ASSERT_TRUE(frame->CurrentTable.Item);
    EXPECT_EQ(frame->CurrentTable.Item->RowCount(), 3);
    EXPECT_EQ(frame->CurrentTable.Item->ColCount(), 4);
    const AnsiText x("x");
    const char* one[] = {x, x, x, x};
    WriteTxtToTableRow(one, 4, 3, 300);
    EXPECT_EQ(frame->CurrentTable.Item->RowCount(), 4);
    ReportSetPrnTitle(AnsiText("新 标题"));
    EXPECT_EQ(frame->ReportTitle, "新_标题");
}

// Rows written into a table by row number are in the workbook where the
// table shows them: a new row, a rewritten row, a row past the end after
// the last.
TEST_F(ReportLibrary, WorkbookHoldsTheRowsWrittenByNumber)
{
    ReportCreateForm();
    InitNewPaper(AnsiText("名单"));
    InitNewTableWithTitle(AnsiText("项目;成绩"), AnsiText("100C;80C"), 3, 1, 3);
    const AnsiText a("100米"), b("10.50"), c("200米"), d("21.30"), e("跳远"), f("6.05");
    const char* first[] = {a, b};
    const char* rewritten[] = {c, d};
    const char* later[] = {e, f};
    AddRowToTable(first, 2, 1);
    WriteTxtToTableRow(later, 2, 2, 0);
    WriteTxtToTableRow(rewritten, 2, 1, 0);
    WriteTxtToTableRow(later, 2, 4, 0);
    WriteTableToPaper(1);
    FinishReport();
    ReportSaveToExcel();
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    const QString file = ShellOpen::OpenedUrls()[0].toLocalFile();
    EXPECT_EQ(file, workFolder() + "/名单.xlsx");
    TWorkbook book;
    ASSERT_TRUE(book.Open(file)) << book.ErrorText().toStdString();
    const QList<QStringList> expected{
        {"名单", ""}, {"项目", "成绩"}, {"200米", "21.3"}, {"跳远", "6.05"}, {"跳远", "6.05"}};
    ASSERT_EQ(book.LastRow(), expected.size());
    for (int r = 0; r < expected.size(); ++r)
        for (int col = 0; col < 2; ++col)
            EXPECT_EQ(book.CellText(r + 1, col + 1), expected[r][col]) << r << " " << col;
}

TEST_F(ReportLibrary, HidingTakesEveryLevelOfTheWaitCursor)
{
    ReportCreateForm();
    TReportForm* w = window();
    for (const int levels : {0, 1, 3}) {
        SCOPED_TRACE(levels);
        ReportShowForm();
        ASSERT_TRUE(w->isVisible());
        for (int i = 0; i < levels; ++i)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        w->HideReport();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        ReportShowForm();
        for (int i = 0; i < levels; ++i)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        QTest::mouseClick(w->btnHide, Qt::LeftButton);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

TEST_F(ReportLibrary, WindowFacade)
{
    ReportCreateForm();
    TReportForm* w = window();
    EXPECT_EQ(w->windowTitle(), "报表管理模块");
    EXPECT_EQ(w->plTitle->height(), 25);
    EXPECT_EQ(w->btnHide->size(), QSize(31, 23));
    EXPECT_EQ(w->myRVE->btnSaveAs->text(), "另存为");
    EXPECT_EQ(w->myRVE->btnToPDF->text(), "Change Options");
    EXPECT_EQ(w->myRVE->btnToPDF_Details->text(), "Change Options");
    EXPECT_EQ(w->lbTitle->font().family(), "黑体");
    EXPECT_EQ(w->lbTitle->font().pixelSize(), 16);
    EXPECT_EQ(CurrentReportForm, w);

    w->SetWindowBounds(100, 50, 800, 600);
    EXPECT_EQ(w->geometry(), QRect(100, 50, 800, 600));

    // Bracketing: start only with end; end once after the table.
    struct Case {
        TReportFormCallback start, end;
        int starts, ends;
    } cases[] = {{&onWorkStart, nullptr, 0, 0}, {nullptr, &onWorkEnd, 0, 1}, {&onWorkStart, &onWorkEnd, 1, 1}};
    for (const Case& c : cases) {
        workStarts = workEnds = 0;
        w->SetFormWorkStartCallback(c.start);
        w->SetFormWorkEndCallback(c.end);
        const JsonValue rows = reportRows(R"([{"a":"1"}])");
        w->ShowRowsTable(&rows, "a", "名次", "40C", "", "括号", "", "", 0, 0, 0);
        EXPECT_EQ(workStarts, c.starts);
        EXPECT_EQ(workEnds, c.ends);
    }
    w->SetFormWorkStartCallback(nullptr);
    w->SetFormWorkEndCallback(nullptr);

    w->myRVE->ExportStatus = 3;
    w->myRVE->ResultFilePath = "/tmp/x.xlsx";
    EXPECT_EQ(w->GetResultFileName(), "");
    w->myRVE->ExportStatus = 9;
    EXPECT_EQ(w->GetResultFileName(), "/tmp/x.xlsx");

    // The title label: No keeps the window, Yes closes it once.
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::No);
    QTest::mouseDClick(w->lbTitle, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"是否确认关闭退出？"});
    EXPECT_EQ(window(), w);
    DialogService::PushAnswer(DialogService::Yes);
    QTest::mouseDClick(w->lbTitle, Qt::LeftButton);
    EXPECT_FALSE(window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ReportLibrary, NameTables)
{
    struct Case {
        int index;
        QString coach;
    } coaches[] = {{-1, ""}, {0, ""}, {1, "省级运动队教练"}, {2, "市级运动队教练"}, {3, "县区级运动队教练"},
                   {4, "行业体育协会教练"}, {5, "体育俱乐部教练"}, {6, "职业联赛俱乐部教练"},
                   {7, "体育运动学校教练"}, {8, "高等院校教练"}, {9, "传统校教练"}, {10, ""}, {18, ""},
                   {19, "其他教练"}, {20, ""}, {21, ""}, {22, ""}};
    for (const Case& c : coaches)
        EXPECT_EQ(CoachCategoryName(c.index), c.coach) << c.index;
    EXPECT_EQ(SumFieldName(0), "SumField1");
    EXPECT_EQ(SumFieldName(29), "SumField30");
    EXPECT_EQ(SumFieldName(30), "");
    EXPECT_EQ(SumFieldName(36), "");
    EXPECT_EQ(SumFieldName(37), "");
    EXPECT_EQ(SumFieldName(-1), "");
}

TEST_F(ReportLibrary, SaveExports)
{
    // Without a window: nothing.
    ReportSaveToPDF();
    EXPECT_FALSE(window());

    ReportShowForm();
    InitNewPaper(AnsiText("保存"));
    AddTextLineToPaper(AnsiText("正文"), 0, 0);
    FinishReport();
    ASSERT_TRUE(window()->isVisible());
    ReportSaveToPDF();
    EXPECT_FALSE(window()->isVisible());
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), workFolder() + "/保存.pdf");
    ReportSaveToDoc();
    ReportSaveToExcel();
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 3);
    EXPECT_EQ(ShellOpen::OpenedUrls()[1].toLocalFile(), workFolder() + "/保存.docx");
    EXPECT_EQ(ShellOpen::OpenedUrls()[2].toLocalFile(), workFolder() + "/保存.docx");

    // Onto an existing file: replaced and opened; nothing produced keeps it.
    QTemporaryDir other;
    const QString target = other.path() + "/指定.pdf";
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ReportSaveToPDFFile(AnsiText(target));
    EXPECT_TRUE(fileBytes(target).startsWith("%PDF"));
    EXPECT_EQ(ShellOpen::OpenedUrls().constLast().toLocalFile(), target);
    QFile again(target);
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.write("old");
    again.close();
    window()->myRVE->WorkFolder = "/nonexistent/folder";
    ReportSaveToPDFFile(AnsiText(target));
    EXPECT_EQ(fileBytes(target), "old");
    EXPECT_EQ(ShellOpen::OpenedUrls().size(), 4);

    // Into a folder: a cancelled dialog writes nothing, the window is hidden.
    ReportShowForm();
    FileDialogService::ClearRequests();
    FileDialogService::PushCancel();
    ReportSaveToExcelDir(AnsiText(other.path()));
    ASSERT_EQ(FileDialogService::Requests().size(), 1);
    EXPECT_EQ(FileDialogService::Requests()[0].InitialDir, other.path());
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files), QStringList{"指定.pdf"});
    EXPECT_EQ(ShellOpen::OpenedUrls().size(), 4);
}

class ReportLibraryServer : public VrsTest {
protected:
    void SetUp() override
    {
        VrsTest::SetUp();
        DialogService::UseScript(true);
        ShellOpen::UseScript(true);
        TabulonLibrary::SetScreenSize(QSize(1920, 1080));
        TabulonLibrary::UseAutomaticPlacement();
        ReportSetAfterExportEnd(nullptr);
        ReportSetOrgServer(AnsiText(host()), portText(devserver::Role::Org).toInt());
    }
    void TearDown() override
    {
        ReportCloseForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        VrsTest::TearDown();
    }
    // The function pass the window's first data client sends with an
    // on-site request, as the stand-in received it.
    QString sentFunctionPass()
    {
        TSQLServerFunc* client = TabulonLibrary::Window()->myRVE->DataClient1.get();
        client->RestClient()->SetRequestTimeout(5000);
        client->BindOrgGameSport("DEMO01", "1", "TJ", "TJ-2024-5F3A");
        server().clearRequests();
        client->GetEventSchedule(1, 1);
        const auto sent = titled("get_event_schedule");
        return sent.empty() ? QString("<none>") : QString::fromStdString(sent.back().value("functionpass"));
    }
};

TEST_F(ReportLibraryServer, QueryTablesAndTheFunctionPassSent)
{
    server().answerSql(devserver::Role::Org, "from Medals",
                       devserver::Reply::rows(reportRows(R"([{"a":"1","b":"甲"},{"a":"2","b":"乙"}])")));
    ReportSetUserID(AnsiText("ORG1"), AnsiText("u1"), AnsiText("S1"), AnsiText("given-pass"));
    ReportCloseForm();
    // A new window sends the frame's default staff key as its function pass
    // until the host's identity reaches it.
    StandardCommonTable(AnsiText("select a,b from Medals"), AnsiText("a;b"), AnsiText("名次;单位"),
                        AnsiText("40C;80L"), AnsiText(""), AnsiText("奖牌"), AnsiText(""), AnsiText(""), 0, 0, 0);
    ASSERT_TRUE(TabulonLibrary::Window());
    TRVE_Frame* frame = TabulonLibrary::Window()->myRVE;
    EXPECT_TRUE(TabulonLibrary::Window()->isVisible());
    EXPECT_EQ(TabulonLibrary::Window()->lbTitle->text(), "奖牌");
    EXPECT_EQ(sentFunctionPass(), frame->DefaultStaffKeyText);
    ReportSetUserID(AnsiText("ORG1"), AnsiText("u1"), AnsiText("S1"), AnsiText("given-pass"));
    StandardCommonTable(AnsiText("select a,b from Medals"), AnsiText("a;b"), AnsiText("名次;单位"),
                        AnsiText("40C;80L"), AnsiText(""), AnsiText("奖牌2"), AnsiText(""), AnsiText(""), 1, 0, 0);
    EXPECT_EQ(sentFunctionPass(), "given-pass");
    EXPECT_EQ(documentTables(frame->rve->document()).size(), 2u);
    StandardCommonTable(AnsiText("select a,b from Medals"), AnsiText("a;b"), AnsiText("名次;单位"),
                        AnsiText("40C;80L"), AnsiText(""), AnsiText("奖牌3"), AnsiText(""), AnsiText(""), 0, 0, 0);
    EXPECT_EQ(documentTables(frame->rve->document()).size(), 1u);

    // The jump tables differ in the key column's width only.
    Standard_JumpTable(AnsiText("select a,b from Medals"), AnsiText("a;b"), AnsiText("名次;单位"),
                       AnsiText("40C;80L"), AnsiText(""), AnsiText("跳转"), AnsiText(""), AnsiText(""), 0,
                       AnsiText("a.X=%a%"));
    EXPECT_EQ(frame->FirstColumnWidth, 0);
    StandardJumpTable(AnsiText("select a,b from Medals"), AnsiText("a;b"), AnsiText("名次;单位"),
                      AnsiText("40C;80L"), AnsiText(""), AnsiText("跳转"), AnsiText(""), AnsiText(""), 0,
                      AnsiText("a.X=%a%"));
    EXPECT_EQ(frame->FirstColumnWidth, 40);

    // The details query given first becomes the engine's details query.
    StandardDetailsPaper(AnsiText("select * from Details"), AnsiText("x;y"), AnsiText("甲;乙"), AnsiText("40C;40C"),
                         AnsiText(" order by x"), AnsiText("明细"), AnsiText("副"), 1);
    EXPECT_EQ(frame->DrillDownSql, "select * from Details");
    EXPECT_EQ(frame->DrillDownSqlSuffix, " order by x");
    EXPECT_EQ(frame->DetailsDefinition.Title, "明细");
    EXPECT_EQ(frame->DetailsOrientation, 1);
}

// A window that showed a table, then a report that found nothing or could
// not get its rows: every export of the window and of the library writes
// the paper that now stands there and hands it to the user, as it does in a
// fresh window; none ends without a word.
TEST_F(ReportLibraryServer, EveryExportAfterATableWritesTheEmptyReportThatFollows)
{
    server().answerSql(devserver::Role::Org, "from Medals",
                       devserver::Reply::rows(reportRows(R"([{"a":"1","b":"甲"},{"a":"2","b":"乙"}])")));
    server().answerSql(devserver::Role::Org, "from NoMedals", devserver::Reply::rows(reportRows("[]")));
    server().answerSql(devserver::Role::Org, "from LostMedals", devserver::Reply::error(-3, "数据库忙"));
    FileDialogService::UseScript(true);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto table = [](const char* from, const QString& title) {
        StandardCommonTable(AnsiText(QStringLiteral("select a,b from ") + QString::fromLatin1(from)), AnsiText("a;b"),
                            AnsiText("名次;单位"), AnsiText("40C;80L"), AnsiText(""), AnsiText(title), AnsiText(""),
                            AnsiText(""), 0, 0, 0);
    };
    const auto click = [](const char* button) {
        auto* b = TabulonLibrary::Window()->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    };
    // How the user learns of the file: opened, named in a message (nothing
    // here opens that kind), or chosen in the export's own dialog.
    enum class Handed { Opened, Named, Chosen };
    struct Route {
        const char* name;
        const char* suffix;
        int choice;  // the save dialog's choice, 0 for no dialog
        Handed handed;
        std::function<void()> run;
    } routes[] = {
        {"保存为EXCEL", ".xlsx", 0, Handed::Opened, [&] { click("btnToExcel"); }},
        {"另存为 Word", ".docx", 1, Handed::Opened, [&] { click("btnSaveAs"); }},
        {"另存为 HTML", ".htm", 2, Handed::Named, [&] { click("btnSaveAs"); }},
        {"另存为 EXCEL", ".xlsx", 3, Handed::Opened, [&] { click("btnSaveAs"); }},
        {"另存为 RVF", ".rvf", 4, Handed::Named, [&] { click("btnSaveAs"); }},
        {"另存为 RTF", ".rtf", 5, Handed::Named, [&] { click("btnSaveAs"); }},
        {"转换为PDF", ".pdf", 0, Handed::Opened, [&] { click("btnToPDF"); }},
        {"复制到Word", ".docx", 1, Handed::Opened, [&] { click("btnCopyToWord"); }},
        // The library's Excel export takes a paper without a table to Word.
        {"ReportSaveToExcel", ".docx", 0, Handed::Opened, [] { ReportSaveToExcel(); }},
        {"ReportSaveToDoc", ".docx", 0, Handed::Opened, [] { ReportSaveToDoc(); }},
        {"ReportSaveToPDF", ".pdf", 0, Handed::Opened, [] { ReportSaveToPDF(); }},
        {"ReportSaveToExcelDir", ".xlsx", 1, Handed::Chosen, [&] { ReportSaveToExcelDir(AnsiText(folder.path())); }},
    };
    const struct {
        const char* from;
        const char* text;
    } seconds[] = {{"NoMedals", "无查询数据"}, {"LostMedals", "获取数据失败"}};
    int n = 0;
    for (const auto& second : seconds)
        for (const Route& route : routes) {
            SCOPED_TRACE(std::string(second.from) + " " + route.name);
            const QString title = QStringLiteral("空表%1").arg(++n);
            table("Medals", QStringLiteral("奖牌%1").arg(n));
            ASSERT_TRUE(TabulonLibrary::Window());
            TRVE_Frame& frame = *TabulonLibrary::Window()->myRVE;
            frame.WorkFolder = folder.path();
            ASSERT_EQ(documentTables(frame.rve->document()).size(), 1u);
            table(second.from, title);
            ASSERT_TRUE(frame.rve->document()->toPlainText().contains(QString::fromUtf8(second.text)));
            const QString target = folder.path() + "/" + title + QString::fromLatin1(route.suffix);
            if (route.choice)
                FileDialogService::PushAnswer(target, route.choice);
            ShellOpen::ClearOpened();
            DialogService::ClearShownTexts();
            route.run();
            EXPECT_TRUE(QFileInfo(target).isFile()) << QDir(folder.path()).entryList().join(",").toStdString();
            if (!QFileInfo(target).isFile())
                continue;
            const QList<QUrl> opened = route.handed == Handed::Opened ? QList<QUrl>{QUrl::fromLocalFile(target)}
                                                                     : QList<QUrl>{};
            EXPECT_EQ(ShellOpen::OpenedUrls(), opened);
            const QStringList said = route.handed == Handed::Named
                                         ? QStringList{"文件已保存：\r" + QDir::toNativeSeparators(target)}
                                         : QStringList{};
            EXPECT_EQ(DialogService::ShownTexts(), said);
            if (QString::fromLatin1(route.suffix) == ".xlsx") {
                QStringList texts;
                for (const auto& [ref, text] : sheetTexts(target))
                    texts << text;
                EXPECT_TRUE(texts.join('|').contains(QString::fromUtf8(second.text))) << texts.join('|').toStdString();
            }
        }
}
