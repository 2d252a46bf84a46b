// The client's report binding against the real report library
// libTabulon.so beside the program: every export resolves, the binding
// runs, the version decodes, and a PDF export of rows comes back through the
// export-end callback to the client, with the work callbacks once each.
// Only paths that show no dialog of the library are taken.
#include "DataModuleTestSupport.h"

#include "DialogService.h"
#include "LibraryLoader.h"
#include "ShellOpen.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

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
        "InitNewEmptyTable", "ReportSetPrnTitle", "ReportSetPageOrientation"};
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
