// The report window's life as a user leads it: a report used (另存为,
// 保存为EXCEL, 打印预览), hidden with ⊖, closed by its title and shown again,
// in the orders a user can take, then a new report: the window comes to the
// front at once with the new document, where the host placed it (after a
// close, at the automatic place until the host places it again).
#include "OfficeReadBack.h"
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "FileDialogService.h"
#include "PreviewFrm.h"
#include "QueuedUserInput.h"
#include "WaitUntil.h"
#include "Workbook.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>

namespace {

const QRect kHostPlace(120, 40, 900, 700);
const QRect kAutomaticPlace(560, 0, 800, 1080);

// The dialogs the preview opens, answered as a user would: the page setup
// closed, the preview left by its 关闭 button.
void answerPreviewDialogs()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* setup = qobject_cast<QPageSetupDialog*>(modal))
        setup->reject();
    else if (auto* preview = qobject_cast<TPreview_Form*>(modal))
        preview->RzBitBtn5->click();
}

int reportWorkEnds = 0;
// A report the host asks for from its work-end callback, as the client's
// wait panel does with a click it held back during the export.
void showReportOnWorkEnd()
{
    ++reportWorkEnds;
    StandardCommonTable(AnsiText("select a,b from Medals"), AnsiText("a;b"), AnsiText("名次;单位"),
                        AnsiText("40C;80L"), AnsiText(""), AnsiText("导出之后"), AnsiText(""), AnsiText(""), 0, 0,
                        0);
}

}  // namespace

class ReportWindowLife : public ReportExportsTest {
protected:
    void SetUp() override
    {
        ReportExportsTest::SetUp();
        FileDialogService::UseScript(true);
        ASSERT_TRUE(files.isValid());
        server().answerSql(devserver::Role::Org, "from Medals",
                           devserver::Reply::rows(reportRows(R"([{"a":"1","b":"甲"},{"a":"2","b":"乙"}])")));
        host.setWindowTitle("主窗口");
        host.setGeometry(0, 0, 1200, 800);
        host.show();
        ReportSetPosition(kHostPlace.x(), kHostPlace.y(), kHostPlace.width(), kHostPlace.height());
        QObject::connect(&dialogs, &QTimer::timeout, &answerPreviewDialogs);
        dialogs.start(20);
    }
    void TearDown() override
    {
        dialogs.stop();
        ReportSetAfterWorkEnd(nullptr);
        ReportExportsTest::TearDown();
    }
    static TReportForm* window() { return TabulonLibrary::Window(); }
    static void table(const char* title)
    {
        StandardCommonTable(AnsiText("select a,b from Medals"), AnsiText("a;b"), AnsiText("名次;单位"),
                            AnsiText("40C;80L"), AnsiText(""), AnsiText(title), AnsiText(""), AnsiText(""), 0, 0, 0);
    }

    // One thing a user does with the window, by its control.
    void use(char step)
    {
        TReportForm* w = window();
        ASSERT_TRUE(step == 'M' || step == 'V' || (w && w->isVisible())) << step;
        switch (step) {
        case 'S':
            FileDialogService::PushAnswer(files.filePath(QString("另存%1.docx").arg(++saved)), 1);
            QTest::mouseClick(w->myRVE->btnSaveAs, Qt::LeftButton);
            EXPECT_TRUE(QFileInfo::exists(files.filePath(QString("另存%1.docx").arg(saved))));
            break;
        case 'X':
            ShellOpen::ClearOpened();
            QTest::mouseClick(w->myRVE->btnToExcel, Qt::LeftButton);
            EXPECT_EQ(ShellOpen::OpenedUrls().size(), 1);
            break;
        case 'P':
            QTest::mouseClick(w->myRVE->btnPreview, Qt::LeftButton);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            break;
        case 'H':
            QTest::mouseClick(w->btnHide, Qt::LeftButton);
            EXPECT_FALSE(w->isVisible());
            break;
        case 'C':
            DialogService::PushAnswer(DialogService::Yes);
            QTest::mouseDClick(w->lbTitle, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(window(), nullptr);
            closed = true;
            break;
        case 'V':
            ReportShowForm();
            break;
        case 'M':
            // The user goes back to the main window.
            host.activateWindow();
            EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &host; }));
            break;
        }
    }

    // The new report stands in front, with its document, at the host's place.
    void expectNewReportShown(const std::string& where)
    {
        table("新报表");
        TReportForm* w = window();
        ASSERT_NE(w, nullptr) << where;
        EXPECT_TRUE(w->isVisible()) << where;
        EXPECT_EQ(w->lbTitle->text(), "新报表") << where;
        EXPECT_EQ(documentTables(w->myRVE->rve->document()).size(), 1u) << where;
        EXPECT_TRUE(w->myRVE->rve->document()->toPlainText().contains("乙")) << where;
        EXPECT_EQ(w->geometry(), closed ? kAutomaticPlace : kHostPlace) << where;
        EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == w; })) << where;
    }

    QWidget host;
    QTimer dialogs;
    QTemporaryDir files;
    int saved = 0;
    bool closed = false;
};

TEST_F(ReportWindowLife, ComesBackAtOnceAfterEveryOrderOfUse)
{
    // Each order of the three uses, then the window hidden, closed, or
    // hidden, shown again and closed; the user back in the main window.
    std::string uses = "PSX";
    std::vector<std::string> orders;
    do {
        for (const char* tail : {"HM", "CM", "HMVCM", "HMVPHM"})
            orders.push_back(uses + tail);
    } while (std::next_permutation(uses.begin(), uses.end()));
    // Hidden or closed before any use, and a preview right after showing again.
    for (const char* order : {"HM", "CM", "HMVPCM", "PHMVXCM"})
        orders.push_back(order);
    for (const std::string& order : orders) {
        SCOPED_TRACE(order);
        ReportSetPosition(kHostPlace.x(), kHostPlace.y(), kHostPlace.width(), kHostPlace.height());
        closed = false;
        table("第一");
        ASSERT_TRUE(window() && window()->isVisible());
        for (const char step : order)
            use(step);
        expectNewReportShown(order);
    }
}

// A click the user makes while a report's rows come (during the wait for
// them) is held until the rows are written: the export it starts holds the
// whole table, and starts after the call that wrote it returned.
TEST_F(ReportWindowLife, AClickWhileTheRowsComeActsOnTheWrittenReport)
{
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < 300; ++i) {
        JsonValue row = JsonValue::object();
        row.add("a", QString::number(i + 1));
        row.add("b", QStringLiteral("运动员%1").arg(i));
        rows.append(std::move(row));
    }
    server().answerSql(devserver::Role::Org, "from Results", devserver::Reply::rows(rows));
    table("第一");
    TReportForm* w = window();
    ASSERT_TRUE(w && w->isVisible());
    ShellOpen::ClearOpened();
    bool writing = true, queuedWhileWriting = false, actedWhileWriting = false;
    QObject::connect(w->myRVE->btnToExcel, &QPushButton::clicked, w, [&] { actedWhileWriting = writing; });
    QTimer::singleShot(0, w, [&] {
        queuedWhileWriting = writing;
        QueueUserClick(w->myRVE->btnToExcel);
    });
    StandardCommonTable(AnsiText("select a,b from Results"), AnsiText("a;b"), AnsiText("名次;姓名"),
                        AnsiText("40C;80L"), AnsiText(""), AnsiText("成绩表"), AnsiText(""), AnsiText(""), 0, 0, 0);
    writing = false;
    ASSERT_TRUE(queuedWhileWriting);
    EXPECT_FALSE(actedWhileWriting);
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    ASSERT_TRUE(waitUntil([] { return !ShellOpen::OpenedUrls().isEmpty(); }));
    const QString workbook = ShellOpen::OpenedUrls()[0].toLocalFile();
    EXPECT_TRUE(workbook.endsWith("成绩表.xlsx")) << workbook.toStdString();
    EXPECT_TRUE(QString::fromUtf8(zipPart(workbook, "xl/sharedStrings.xml")).contains("运动员299"));
}

// After the user's close by the title the next report is placed
// automatically, until the host hands its place again.
TEST_F(ReportWindowLife, CloseByTheTitlePlacesTheNextAutomatically)
{
    table("第一");
    EXPECT_EQ(window()->geometry(), kHostPlace);
    window()->move(300, 300);
    use('C');
    table("第二");
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->geometry(), kAutomaticPlace);
    ReportSetPosition(kHostPlace.x(), kHostPlace.y(), kHostPlace.width(), kHostPlace.height());
    EXPECT_EQ(window()->geometry(), kHostPlace);

    // No to the question keeps the window open.
    DialogService::PushAnswer(DialogService::No);
    QTest::mouseDClick(window()->lbTitle, Qt::LeftButton);
    EXPECT_TRUE(window() && window()->isVisible());
}

// A report asked for from the host's work-end callback runs: the export
// that called back is done.
TEST_F(ReportWindowLife, ReportAskedForAtTheEndOfAnExportRuns)
{
    reportWorkEnds = 0;
    ReportSetAfterWorkEnd(&showReportOnWorkEnd);
    NewTextPaper(AnsiText("通知"), AnsiText("正文"));
    EXPECT_EQ(reportWorkEnds, 1);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->lbTitle->text(), "导出之后");
    EXPECT_EQ(documentTables(window()->myRVE->rve->document()).size(), 1u);
}

// 另存为 with each type, the proposed name taken as the dialog returns it:
// the file has the type's suffix and content, and the user is told where it
// went (opened where it can be, else named).
TEST_F(ReportWindowLife, SaveAsWritesEachTypeUnderItsOwnSuffix)
{
    table("成绩表");
    TReportForm* w = window();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->myRVE->btnSaveAs->text(), "另存为");
    const QString base = files.filePath("成绩表");
    struct Case {
        int choice;
        QString suffix;
        bool opened;
    } cases[] = {{1, "docx", true}, {2, "htm", false}, {3, "xlsx", true}, {4, "rvf", false}, {5, "rtf", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        ShellOpen::ClearOpened();
        DialogService::ClearShownTexts();
        FileDialogService::ClearRequests();
        FileDialogService::PushAnswer(base, c.choice);
        QTest::mouseClick(w->myRVE->btnSaveAs, Qt::LeftButton);
        ASSERT_EQ(FileDialogService::Requests().size(), 1);
        EXPECT_EQ(FileDialogService::Requests()[0].FileName, "成绩表");
        const QString written = base + "." + c.suffix;
        ASSERT_TRUE(QFileInfo::exists(written)) << QDir(files.path()).entryList(QDir::Files).join(",").toStdString();
        if (c.opened) {
            ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
            EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), written);
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        } else {
            EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{"文件已保存：\r" + QDir::toNativeSeparators(written)});
        }
    }
    // Only the five files, each of its own type.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"成绩表.docx", "成绩表.htm", "成绩表.rtf", "成绩表.rvf", "成绩表.xlsx"}));
    EXPECT_TRUE(xmlRunTexts(zipPart(base + ".docx", "word/document.xml")).contains("乙"));
    const QString html = QString::fromUtf8(fileBytes(base + ".htm"));
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\"") && html.contains("乙"));
    TWorkbook book;
    ASSERT_TRUE(book.Open(base + ".xlsx"));
    EXPECT_TRUE(book.CellText(4, 2) == "乙" || book.CellText(4, 3) == "乙") << book.CellText(4, 2).toStdString();
    const QByteArray rvf = fileBytes(base + ".rvf");
    EXPECT_TRUE(rvf.startsWith("{\"format\":\"Quorvane.RVF\"") && rvf.contains("乙"));
    const QByteArray rtf = fileBytes(base + ".rtf");
    EXPECT_TRUE(rtf.startsWith("{\\rtf1") && rtf.contains("\\u20057?"));
}
