// The client's report binding against the real report library
// libTabulon.so beside the program: every export resolves, the binding
// runs, the version decodes, a PDF export of rows comes back through the
// export-end callback to the client, with the work callbacks once each, and
// the report window comes back after a user's use, hide and close.
#include "ReportWindowProbe.h"
#include "DataModuleTestSupport.h"

#include "DialogService.h"
#include "Frame_StringGrid.h"
#include "LibraryLoader.h"
#include "ShellOpen.h"
#include "Workbook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

class ReportLibraryBinding : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        LibraryLoader::UseFolder(QCoreApplication::applicationDirPath());
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
        DialogService::UseScript(true);
        dm->Login.orgid = "DEMO01";
        dm->Login.userid = "U0001";
        dm->Login.staffid = "S0001";
        dm->Login.functionpass = "F0001";
    }
    void TearDown() override
    {
        dm->CloseReportModule();
        LibraryLoader::UseFolder(QString());
        ShellOpen::ClearOpened();
        ShellOpen::UseScript(false);
        DataModuleTest::TearDown();
    }
};

TEST_F(ReportLibraryBinding, BindsAndExportsRowsAsPdf)
{
    int starts = 0, ends = 0;
    dm->SetOnWorkStart([&] { ++starts; });
    dm->SetOnWorkEnd([&] { ++ends; });
    dm->LoadReportModule();
    ASSERT_TRUE(dm->ReportModuleBound());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(dm->TabulonVersion, "2.1.2024.0306");

    // Every export of the library resolves; the entries the builders add
    // later and Standard_TotalList stay unbound.
    QLibrary library(QCoreApplication::applicationDirPath() + "/libTabulon.so");
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    const char* exported[] = {
        "ReportCreateForm", "ReportShowForm", "ReportCloseForm", "ReportSetAfterWorkStart", "ReportSetAfterWorkEnd",
        "ReportSetAfterExportEnd", "ReportVersion", "ReportSetPosition", "ReportSetOrgServer", "ReportSetUserID",
        "ReportSaveToExcel", "ReportSaveToExcelDir", "ReportSaveToDoc", "ReportSaveToPDF", "ReportSaveToPDFFile",
        "StandardTablePDF", "StandardTableExcel", "StandardCommonTable", "StandardJumpTable", "Standard_JumpTable",
        "StandardDetailsPaper", "NewTextDoc", "NewTextPaper", "AddPageBreak", "FinishReport", "InitNewPaper",
        "WriteTableToPaper", "AddTextLineToPaper", "AddRowToTable", "WriteTxtToTableRow", "InitNewTableWithTitle",
        "InitNewEmptyTable", "ReportSetPrnTitle", "ReportSetPageOrientation", "Standard_PDF_Game",
        "Standard_Report_VRS", "Standard_Report_Game", "Standard_PDF_VRS", "GameSheet_Staff", "GameSheet_Delegation",
        "GameSheet", "GameSheet_Result", "GameSheet_VRS", "GameSheet_NoGroup", "GameList", "GameList_Result",
        "GameList_VRS", "Standard_Report_Coach_Total", "Standard_PDF_Coach_Total", "Standard_Report_Athlete_Coach", "Standard_PDF_Athlete_Coach",
        "Standard_Report_Log_Total", "Standard_PDF_Log_Total", "AthletePaper", "AthletePaper_School",
        "AthletePaper_School_Approve", "CoachPaper", "CoachPaper_Enroll", "AthleteLog", "CoachLog", "JudgeLog",
        "UserLog", "Standard_Report_Athlete_Total", "Standard_PDF_Athlete_Total", "Standard_AthleteList",
        "Standard_AthleteList_PageBreak", "Standard_AthleteList_Report"};
    for (const char* name : exported)
        EXPECT_TRUE(library.resolve(name)) << name;
    EXPECT_FALSE(library.resolve("Standard_TotalList"));
    EXPECT_FALSE(library.resolve("TDocModel"));

    const JsonValue rows = *JsonValue::parse(std::string_view(R"([{"a":"1","b":"张三"},{"a":"2","b":"李四"}])"));
    dm->ExportTableToPdf(&rows, "a;b", "名次;姓名", "40C;80L", "", "绑定导出", "", "", 0, 0, 0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    const QString pdf = ShellOpen::OpenedUrls()[0].toLocalFile();
    EXPECT_TRUE(pdf.endsWith("/绑定导出.pdf")) << pdf.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
}

// The grid's Excel button: the workbook has the "序号" column the grid's
// PDF has, numbered as the document numbers its rows, once.
TEST_F(ReportLibraryBinding, GridExcelExportHasTheRowNumbers)
{
    dm->LoadReportModule();
    ASSERT_TRUE(dm->ReportModuleBound());
    TfrmStringGrid grid;
    const JsonValue rows = *JsonValue::parse(std::string_view(
        R"([{"rowno":"1","name":"张三","score":"10.50"},{"rowno":"2","name":"李四","score":"11.00"},)"
        R"({"rowno":"3","name":"王五","score":"9.8"}])"));
    ASSERT_EQ(grid.ShowJsonRows(&rows, "rowno;name;score", "序号;姓名;成绩", "40;160;80", "成绩单", 24), 1);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    ASSERT_FALSE(grid.btnToExcel->isHidden());
    QTest::mouseClick(grid.btnToExcel, Qt::LeftButton);
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    const QString file = ShellOpen::OpenedUrls()[0].toLocalFile();
    EXPECT_TRUE(file.endsWith("/成绩单.xlsx")) << file.toStdString();
    TWorkbook book;
    ASSERT_TRUE(book.Open(file)) << book.ErrorText().toStdString();
    const QList<QStringList> expected{{"成绩单", "", ""},
                                      {"序号", "姓名", "成绩"},
                                      {"1", "张三", "10.5"},
                                      {"2", "李四", "11"},
                                      {"3", "王五", "9.8"}};
    ASSERT_EQ(book.LastRow(), expected.size());
    EXPECT_EQ(book.LastColumn(), 3);
    for (int r = 0; r < expected.size(); ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(book.CellText(r + 1, c + 1), expected[r][c]) << r << " " << c;
}

// The report window of the real library led through the binding as a user
// leads it: a report used with the library's own dialogs (另存为,
// 保存为EXCEL, 打印预览), hidden with ⊖ and closed by its title; every later
// print item shows its document at once, where the main window placed the
// first one.
namespace {

const QRect kReportMainWindow(100, 50, 900, 700);

}  // namespace

class ReportWindowLifeClient : public ReportLibraryBinding {
protected:
    void SetUp() override
    {
        ReportLibraryBinding::SetUp();
        server().answerSql(devserver::Role::Org, "from Medals",
                           devserver::Reply::rows(parsedJson(R"([{"a":"1","b":"甲"},{"a":"2","b":"乙"}])")));
        saveAs = filePath("另存为.docx");
        QObject::connect(&dialogs, &QTimer::timeout, [this] { dialogAnswers.answer(saveAs); });
        dialogs.start(20);
        const QRect& place = kReportMainWindow;
        dm->SetMainWindowRect(place.x(), place.y(), place.width(), place.height());
        dm->LoadReportModule();
    }
    void TearDown() override
    {
        dialogs.stop();
        ReportLibraryBinding::TearDown();
    }

    static QString shownTitle(QWidget* window) { return window->findChild<QLabel*>("lbTitle")->text(); }
    static QString shownText(QWidget* window)
    {
        auto* document = window->findChild<QTextBrowser*>("rve");
        return document ? document->toPlainText() : QString();
    }
    static void click(QWidget* window, const char* button)
    {
        auto* b = window->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void table(const QString& title)
    {
        dm->ShowCommonTable("select a,b from Medals", "a;b", "名次;单位", "40C;80L", "", title, "", "", 0, 0, 0);
    }
    // The report stands shown with its title and rows; until the user closes
    // the window, at the main window's place.
    void expectShown(const QString& title, const char* where, bool atMainWindow = true)
    {
        QWidget* w = VisibleReportWindow();
        ASSERT_NE(w, nullptr) << where;
        EXPECT_EQ(shownTitle(w), title) << where;
        EXPECT_TRUE(shownText(w).contains("乙")) << where;
        if (atMainWindow) {
            EXPECT_EQ(w->geometry(), kReportMainWindow) << where;
        }
    }

    QTimer dialogs;
    TReportDialogAnswerer dialogAnswers;
    QString saveAs;
};

TEST_F(ReportWindowLifeClient, PrintItemsShowAtOnceAfterTheWindowWasUsedHiddenAndClosed)
{
    ASSERT_TRUE(dm->ReportModuleBound());
    table("金牌奖计算表");
    expectShown("金牌奖计算表", "first");
    QWidget* w = VisibleReportWindow();
    ASSERT_NE(w, nullptr);
    click(w, "btnSaveAs");
    EXPECT_TRUE(QFileInfo::exists(saveAs));
    click(w, "btnToExcel");
    click(w, "btnPreview");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    click(w, "btnHide");
    EXPECT_EQ(VisibleReportWindow(), nullptr);

    table("团体总分计算表");
    expectShown("团体总分计算表", "after the hide");
    w = VisibleReportWindow();
    ASSERT_NE(w, nullptr);
    QTest::mouseDClick(w->findChild<QLabel*>("lbTitle"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(VisibleReportWindow(), nullptr);

    // The publishing tree's drill-down table, then a plain one again.
    dm->ShowJumpTableReport("select a,b from Medals", "a;b", "名次;单位", "40C;80L", "", "金牌奖发布表", "", "", 1,
                            "a.X=%a%");
    expectShown("金牌奖发布表", "after the close", false);
    table("团体总分统计表");
    expectShown("团体总分统计表", "once more", false);
}
