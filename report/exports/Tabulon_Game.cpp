// The competition report exports: shown in the report window, or built in
// the hidden window and exported, the route taken from the type code; and
// the staff and entry forms exported as PDF.
#include "Tabulon_Exports.h"
#include "TabulonLibrary.h"

#include "Report_Form_VCL.h"

using TabulonLibrary::ExportText;

// Produces the competition reports and the entry paperwork of one game. The report pair hands its
// type code to a single builder, in a visible window or in an export job that ends in a workbook
// or PDF. The other functions run an export job around one form builder and end in a PDF. The
// order book and the checked entry form come in three variants each, which differ only in the data
// mode 0, 8 or 9. Arguments are converted up front, and the callbacks borrow those locals by
// reference.
void Standard_Report_Game(int reportType, const char* orgId, int gameId, const char* sportId, int dataSet)
{
    const QString org = ExportText(orgId), sport = ExportText(sportId);
    TabulonLibrary::BuildInShownWindow([&](TReportForm& window) {
        // The last argument is false for the shown window and true in the exported build; the type
        // code is passed on without removing an offset.
        window.BuildGameReport(reportType, org, gameId, sport, dataSet, false);
    });
}

void Standard_PDF_Game(int reportType, const char* orgId, int gameId, const char* sportId, int dataSet)
{
    const QString org = ExportText(orgId), sport = ExportText(sportId);
    // Above 2000 the workbook route; there is no Word route, so 1001 to
    // 2000 stay codes the table does not hold.
    const bool excel = reportType > 2000;
    // 2305 becomes code 305 for the workbook; 1305 is not above 2000, so it stays 1305 and takes
    // the PDF route.
    const int code = excel ? reportType - 2000 : reportType;
    TabulonLibrary::RunExportJob(
        true, [&](TReportForm& window) { window.BuildGameReport(code, org, gameId, sport, dataSet, true); },
        [&](TReportForm& window) {
            if (excel)
                window.ExportExcel();
            else
                window.ExportPdf();
        });
}

void GameSheet_Staff(const char* orgid, int gameId, const char* sportId)
{
    const QString org = ExportText(orgid), sport = ExportText(sportId);
    TabulonLibrary::RunExportJob(
        false,
        [&](TReportForm& window) {
            window.RunReportBuilder([&] { window.BuildStaffEntryForm(org, gameId, sport, 0); });
        },
        [](TReportForm& window) { window.ExportPdf(); });
}

// Takes no sport id: the form is asked for by organisation and game alone.
void GameSheet_Delegation(const char* orgid, int gameId)
{
    const QString org = ExportText(orgid);
    TabulonLibrary::RunExportJob(
        false,
        [&](TReportForm& window) {
            window.RunReportBuilder([&] { window.BuildDelegationStaffForm(org, gameId, 0); });
        },
        [](TReportForm& window) { window.ExportPdf(); });
}

namespace {

// Shared body of the three GameSheet variants. With dataMode 0 the server's entry check may run
// before the form is built; 8 and 9 skip it.
void entryCheckExport(const char* orgid, int gameId, const char* sportId, int dataMode)
{
    const QString org = ExportText(orgid), sport = ExportText(sportId);
    TabulonLibrary::RunExportJob(
        false,
        [&](TReportForm& window) {
            // PrintEntryForm can leave by a thrown ReportBuildStop, for instance when a count
            // query has no answer, so it is run through RunReportBuilder.
            window.RunReportBuilder([&] { window.PrintEntryForm(org, gameId, sport, dataMode); });
        },
        [](TReportForm& window) { window.ExportPdf(); });
}

// Shared body of the three GameList variants; only dataMode differs between them.
void orderBookExport(const char* orgid, int gameId, const char* sportId, int dataMode)
{
    const QString org = ExportText(orgid), sport = ExportText(sportId);
    TabulonLibrary::RunExportJob(
        false,
        [&](TReportForm& window) {
            window.RunReportBuilder([&] { window.BuildOrderBook(org, gameId, sport, dataMode); });
        },
        [](TReportForm& window) { window.ExportPdf(); });
}

}  // namespace

void GameList(const char* orgid, int gameId, const char* sportId)
{
    orderBookExport(orgid, gameId, sportId, 0);
}

void GameList_Result(const char* orgid, int gameId, const char* sportId)
{
    orderBookExport(orgid, gameId, sportId, 9);
}

void GameList_VRS(const char* orgid, int gameId, const char* sportId)
{
    orderBookExport(orgid, gameId, sportId, 8);
}

void GameSheet(const char* orgid, int gameId, const char* sportId)
{
    entryCheckExport(orgid, gameId, sportId, 0);
}

void GameSheet_Result(const char* orgid, int gameId, const char* sportId)
{
    // Mode 9 builds without the entry check, so no check text heads the form.
    entryCheckExport(orgid, gameId, sportId, 9);
}

void GameSheet_VRS(const char* orgid, int gameId, const char* sportId)
{
    // Mode 8 also skips the check, and BuildEntryForm then reads the staff from the test staff
    // table.
    entryCheckExport(orgid, gameId, sportId, 8);
}

// Every group in one form, without the entry check.
void GameSheet_NoGroup(const char* orgid, int gameId, const char* sportId)
{
    const QString org = ExportText(orgid), sport = ExportText(sportId);
    TabulonLibrary::RunExportJob(
        false,
        [&](TReportForm& window) {
            // The empty group key covers the whole sport and the empty text means no notice. The
            // flags say new document, no staff or contact blocks, caret to the top.
            window.RunReportBuilder(
                [&] { window.BuildEntryForm(org, gameId, sport, QString(), QString(), 0, false, false, true); });
        },
        [](TReportForm& window) { window.ExportPdf(); });
}
