// The on-site document exports.
#include "Tabulon_Exports.h"
#include "TabulonLibrary.h"

#include "Report_Form_VCL.h"

using TabulonLibrary::ExportText;

// Both exports write a paper saying the report type is undefined, whatever arguments they get. The
// first shows it in the report window; the second builds it in an export job, where the type
// number picks only the output format.
void Standard_Report_VRS(int, const char*, int, const char*, int, int, int)
{
    TabulonLibrary::Exported([] {
        if (TReportForm* window = TabulonLibrary::ShowForm())
            window->NewTextPaperPage(QStringLiteral("报表参数错误"), QStringLiteral("传入的报表类别未定义！"));
        if (TReportForm* window = TabulonLibrary::Window())
            window->ShowDocumentTitle();
    });
}

void Standard_PDF_VRS(int reportType, const char*, int, const char*, int, int, int)
{
    TabulonLibrary::RunExportJob(
        true,
        [](TReportForm& window) {
            window.NewTextPaperPage(QStringLiteral("报表参数错误"), QStringLiteral("传入的报表类别未定义！"));
        },
        [&](TReportForm& window) {
            // Both bounds are exclusive: 2001 goes to Excel, 2000 to Word, 1000 to PDF.
            if (reportType > 2000)
                window.ExportExcel();
            else if (reportType > 1000)
                window.ExportDoc();
            else
                window.ExportPdf();
        });
}
