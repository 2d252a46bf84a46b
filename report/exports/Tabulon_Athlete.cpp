// The athlete registration report exports: the coded reports shown or
// exported, and the standard athlete list exported or shown.
#include "Tabulon_Exports.h"
#include "TabulonLibrary.h"

#include "Report_Form_VCL.h"

using TabulonLibrary::ExportText;

namespace {

// The texts are converted once, before the job starts, so the build step reads these strings and
// not the host's pointers.
struct AthleteTotalTexts {
    QString orgId, yearText, unitName, sportName, extraCondition;
};

AthleteTotalTexts athleteTotalTexts(const char* orgId, const char* enrollYear, const char* unitName,
                                    const char* sportName, const char* extraCondition)
{
    // Filled by position: the order must match the fields of AthleteTotalTexts. All five are
    // QString, so two swapped values would still compile.
    return {ExportText(orgId), ExportText(enrollYear), ExportText(unitName), ExportText(sportName),
            ExportText(extraCondition)};
}

struct AthleteListTexts {
    QString orgId, unitName, sportName, extraCondition, enrollYear, title, groupFields;
};

// The parameters follow the order of the list exports, where the year comes fifth, not second as
// in the totals. Without groupFields the null default becomes an empty text.
AthleteListTexts athleteListTexts(const char* orgId, const char* unitName, const char* sportName,
                                  const char* extraCondition, const char* enrollYear, const char* title,
                                  const char* groupFields = nullptr)
{
    return {ExportText(orgId),      ExportText(unitName), ExportText(sportName), ExportText(extraCondition),
            ExportText(enrollYear), ExportText(title),    ExportText(groupFields)};
}

}  // namespace

// Shows a coded report in the report window. reportType goes to the builder unchanged: the offset
// of 2000 that picks a workbook in Standard_PDF_Athlete_Total has no meaning here. While another
// export runs, the call does nothing.
void Standard_Report_Athlete_Total(int reportType, const char* orgId, const char* enrollYear, const char* unitName,
                                   const char* sportName, const char* extraCondition)
{
    const AthleteTotalTexts t = athleteTotalTexts(orgId, enrollYear, unitName, sportName, extraCondition);
    TabulonLibrary::BuildInShownWindow([&](TReportForm& window) {
        window.BuildAthleteTotalReport(reportType, t.orgId, t.yearText, t.unitName, t.sportName,
                                       t.extraCondition, false);
    });
}

// Exports a coded report to a file without showing the window; one number carries both the report
// code and the file format.
void Standard_PDF_Athlete_Total(int reportType, const char* orgId, const char* enrollYear, const char* unitName,
                                const char* sportName, const char* extraCondition)
{
    const AthleteTotalTexts t = athleteTotalTexts(orgId, enrollYear, unitName, sportName, extraCondition);
    // Above 2000 the workbook route, once; 2000 itself is an undefined code.
    const bool excel = reportType > 2000;
    // 2003 builds report 3 and saves a workbook, 3 builds the same report as a PDF, and 2000 stays
    // 2000 and takes the PDF route.
    const int code = excel ? reportType - 2000 : reportType;
    // Both steps capture the locals by reference, which holds because RunExportJob runs them
    // before it returns.
    TabulonLibrary::RunExportJob(
        true,
        [&](TReportForm& window) {
            window.BuildAthleteTotalReport(code, t.orgId, t.yearText, t.unitName, t.sportName, t.extraCondition,
                                           true);
        },
        [&](TReportForm& window) {
            // Reached only when the build left a document that is not empty; otherwise the job
            // tells the user and reports the end to the host with an empty path.
            if (excel)
                window.ExportExcel();
            else
                window.ExportPdf();
        });
}

void Standard_AthleteList(const char* orgId, const char* unitName, const char* sportName, const char* extraCondition,
                          const char* enrollYear, const char* title, int kindSelector, int layoutType)
{
    const AthleteListTexts t = athleteListTexts(orgId, unitName, sportName, extraCondition, enrollYear, title);
    // true hands the stored server, user and role to the window before the build, so a window that
    // is already open also works with the latest settings.
    TabulonLibrary::RunExportJob(
        true,
        [&](TReportForm& window) {
            window.RunReportBuilder([&] {
                window.RunStandardAthleteList(t.orgId, t.unitName, t.sportName, t.extraCondition, t.enrollYear,
                                              t.title, kindSelector, layoutType);
            });
        },
        [](TReportForm& window) { window.ExportPdf(); });
}

// The same PDF job as Standard_AthleteList, but built by RunAthleteListPaged, which also receives
// groupFields.
void Standard_AthleteList_PageBreak(const char* orgId, const char* unitName, const char* sportName,
                                    const char* extraCondition, const char* enrollYear, const char* title,
                                    int kindSelector, int layoutType, const char* groupFields)
{
    const AthleteListTexts t =
        athleteListTexts(orgId, unitName, sportName, extraCondition, enrollYear, title, groupFields);
    TabulonLibrary::RunExportJob(
        true,
        [&](TReportForm& window) {
            window.RunReportBuilder([&] {
                window.RunAthleteListPaged(t.orgId, t.unitName, t.sportName, t.extraCondition, t.enrollYear,
                                           t.title, kindSelector, layoutType, t.groupFields);
            });
        },
        [](TReportForm& window) { window.ExportPdf(); });
}

// Shown, not exported: no callbacks, and the window keeps the server and
// identity it has.
void Standard_AthleteList_Report(const char* orgId, const char* unitName, const char* sportName,
                                 const char* extraCondition, const char* enrollYear, const char* title,
                                 int kindSelector, int layoutType, const char* groupFields)
{
    const AthleteListTexts t =
        athleteListTexts(orgId, unitName, sportName, extraCondition, enrollYear, title, groupFields);
    // A window first made by this call gets the stored server, user and role from
    // CreateReportWindow, but not the functionpass, which only the export jobs and ReportSetUserID
    // hand over. An exception from the builder ends in BuildInShownWindow, and the title line is
    // still refreshed.
    TabulonLibrary::BuildInShownWindow([&](TReportForm& window) {
        window.RunReportBuilder([&] {
            window.RunAthleteListPaged(t.orgId, t.unitName, t.sportName, t.extraCondition, t.enrollYear,
                                       t.title, kindSelector, layoutType, t.groupFields);
        });
    });
}
