// The on-site document exports: shown in the report window, or built in the
// hidden window and exported, the route taken from the type code.
#include "Tabulon_Exports.h"
#include "TabulonLibrary.h"

#include "Report_Form_VCL.h"

using TabulonLibrary::ExportText;

namespace {

// Types 501 to 504, 509 and 510 are the on-site documents; every other type
// writes the message paper.
void buildVrsByType(TReportForm& window, int reportType, const QString& orgId, int gameId, const QString& sportText,
                    int option, int scheduleId, int heatNo)
{
    // A list of single types, not a range: 505 to 508 lie between accepted types and still get the
    // message page.
    switch (reportType) {
    case 501:
    case 502:
    case 503:
    case 504:
    case 509:
    case 510:
        window.RunReportBuilder([&] {
            // The document number is the type less 500, so 509 asks for document 9. The game id is
            // passed as text.
            window.BuildVrsDocument(orgId, QString::number(gameId), sportText, reportType - 500, option, scheduleId,
                                    heatNo);
        });
        return;
    default:
        window.NewTextPaperPage(QStringLiteral("报表参数错误"), QStringLiteral("传入的报表类别未定义！"));
    }
}

}  // namespace

// No route offset is taken off here: 1501 or 2501 shown in the window ends at the message page.
void Standard_Report_VRS(int reportType, const char* orgId, int gameId, const char* sportText, int option,
                         int scheduleId, int heatNo)
{
    const QString org = ExportText(orgId), sport = ExportText(sportText);
    TabulonLibrary::BuildInShownWindow([&](TReportForm& window) {
        // Runs before the build, so the document is built with whatever this call sets.
        TabulonLibrary::ApplyStoredIdentity(window);
        buildVrsByType(window, reportType, org, gameId, sport, option, scheduleId, heatNo);
    });
}

void Standard_PDF_VRS(int reportType, const char* orgId, int gameId, const char* sportText, int option,
                      int scheduleId, int heatNo)
{
    const QString org = ExportText(orgId), sport = ExportText(sportText);
    enum class Route { Pdf, Word, Excel };
    // The higher limit is tested first, because a code above 2000 is also above 1000.
    const Route route = reportType > 2000 ? Route::Excel : reportType > 1000 ? Route::Word : Route::Pdf;
    // 2503 gives Excel with type 503, 1510 gives Word with 510, and 501 stays a PDF. 2000 itself
    // counts as Word with type 1000, which is no document and gets the message page.
    const int type = route == Route::Excel ? reportType - 2000 : route == Route::Word ? reportType - 1000 : reportType;
    TabulonLibrary::RunExportJob(
        true,
        [&](TReportForm& window) { buildVrsByType(window, type, org, gameId, sport, option, scheduleId, heatNo); },
        [&](TReportForm& window) {
            switch (route) {
            case Route::Excel:
                window.ExportExcel();
                break;
            case Route::Word:
                window.ExportDoc();
                break;
            case Route::Pdf:
                window.ExportPdf();
                break;
            }
        });
}
