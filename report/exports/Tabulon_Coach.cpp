// The coach and judge report exports: one table of type codes for the
// window and the exported file.
#include "Tabulon_Exports.h"
#include "TabulonLibrary.h"

#include "Report_Form_VCL.h"

using TabulonLibrary::ExportText;

namespace {

// Turns a numeric type code into one of the coach or judge reports, in a visible window or in an
// exported file. Both entry points convert their C strings to QStrings first, then pass them with
// a report window to one dispatcher, which finds the code's range in a table, derives a kind
// number and calls the matching builder. A code that fits no range gets a page with an error text
// instead of a report. The export route takes the workbook choice out of the code before the
// dispatcher sees it.
enum class CoachTotalBuilder { CoachLists, CoachCounts, CoachHeadCounts, JudgeLists, JudgeCounts, JudgeHeadCounts };

// Codes first to last build with kind (code - kindBase). The counts rows
// take the sport-by-unit table only when neither unit nor sport is given.
struct CoachTotalRow {
    // Both ends belong to the range. The ranges do not overlap, so the order of the rows does not
    // matter.
    int first;
    int last;
    // Not always one below first: 220 - 220 starts the counts at kind 0, 225 - 224 starts the head
    // counts at kind 1, and 331 - 327 gives kind 4, which follows the kind 3 of code 312.
    int kindBase;
    CoachTotalBuilder builder;
};

// 310 and 311 build the same list in the window and in the file.
const CoachTotalRow kCoachTotalRows[] = {
    {210, 211, 209, CoachTotalBuilder::CoachLists},      {220, 224, 220, CoachTotalBuilder::CoachCounts},
    {225, 228, 224, CoachTotalBuilder::CoachHeadCounts}, {310, 312, 309, CoachTotalBuilder::JudgeLists},
    {320, 324, 320, CoachTotalBuilder::JudgeCounts},     {325, 328, 324, CoachTotalBuilder::JudgeHeadCounts},
    {331, 331, 327, CoachTotalBuilder::JudgeLists},
};

// Keeps six texts of one type under names, so the builder calls below can be read and checked.
struct CoachTotalTexts {
    QString orgId, yearText, unitName, sportName, schoolId, extraCondition;
};

CoachTotalTexts coachTotalTexts(const char* orgId, const char* yearText, const char* unitName,
                                const char* sportName, const char* schoolId, const char* extraCondition)
{
    // Filled by position: this order must match the member order of CoachTotalTexts. A swap would
    // still compile, as all six are QString.
    return {ExportText(orgId),    ExportText(yearText), ExportText(unitName),
            ExportText(sportName), ExportText(schoolId), ExportText(extraCondition)};
}

void coachTotalBuild(TReportForm& window, int code, const CoachTotalTexts& t)
{
    for (const CoachTotalRow& row : kCoachTotalRows) {
        if (code < row.first || code > row.last)
            continue;
        const int kind = code - row.kindBase;
        // Blanks are a given unit or sport.
        const bool nothingChosen = t.unitName.isEmpty() && t.sportName.isEmpty();
        // Each case returns, so the page after the loop is reached only when no row took the code.
        switch (row.builder) {
        case CoachTotalBuilder::CoachLists:
            // Only this builder receives the school id; the other calls leave it unused.
            window.BuildCoachLists(t.orgId, kind, t.yearText, t.unitName, t.sportName, t.schoolId, t.extraCondition);
            return;
        case CoachTotalBuilder::CoachCounts:
            // The kind is the same for both builders. With a unit or sport given, code 221 makes
            // the same call as code 225: head counts with kind 1.
            if (nothingChosen)
                window.BuildCoachDeclaredStats(t.orgId, kind, t.yearText, t.unitName, t.sportName, t.extraCondition);
            else
                window.BuildCoachHeadCountStats(t.orgId, kind, t.yearText, t.unitName, t.sportName, t.extraCondition);
            return;
        case CoachTotalBuilder::CoachHeadCounts:
            window.BuildCoachHeadCountStats(t.orgId, kind, t.yearText, t.unitName, t.sportName, t.extraCondition);
            return;
        case CoachTotalBuilder::JudgeLists:
            window.BuildJudgeLists(t.orgId, kind, t.yearText, t.unitName, t.sportName, t.extraCondition);
            return;
        case CoachTotalBuilder::JudgeCounts:
            // As for the coaches: code 322 with a unit or sport makes the same call as 326, judge
            // head counts with kind 2.
            if (nothingChosen)
                window.BuildJudgeDeclaredStats(t.orgId, kind, t.yearText, t.unitName, t.sportName, t.extraCondition);
            else
                window.BuildJudgeHeadCountStats(t.orgId, kind, t.yearText, t.unitName, t.sportName, t.extraCondition);
            return;
        case CoachTotalBuilder::JudgeHeadCounts:
            window.BuildJudgeHeadCountStats(t.orgId, kind, t.yearText, t.unitName, t.sportName, t.extraCondition);
            return;
        }
    }
    window.NewTextPaperPage(QStringLiteral("报表参数错误"), QStringLiteral("传入的报表类别未定义！"));
}

}  // namespace

void Standard_Report_Coach_Total(int reportType, const char* orgId, const char* yearText, const char* unitName,
                                 const char* sportName, const char* schoolId, const char* extraCondition)
{
    const CoachTotalTexts texts = coachTotalTexts(orgId, yearText, unitName, sportName, schoolId, extraCondition);
    // The callback borrows reportType and texts by reference, so it must not outlive this call.
    TabulonLibrary::BuildInShownWindow([&](TReportForm& window) {
        coachTotalBuild(window, reportType, texts);
    });
}

void Standard_PDF_Coach_Total(int reportType, const char* orgId, const char* yearText, const char* unitName,
                              const char* sportName, const char* schoolId, const char* extraCondition)
{
    const CoachTotalTexts texts = coachTotalTexts(orgId, yearText, unitName, sportName, schoolId, extraCondition);
    // Above 2000 the workbook route; 2000 itself stays undefined.
    const bool excel = reportType > 2000;
    // 2221 becomes code 221 for the workbook, while 221 stays as it is and goes to PDF.
    const int code = excel ? reportType - 2000 : reportType;
    TabulonLibrary::RunExportJob(
        true, [&](TReportForm& window) { coachTotalBuild(window, code, texts); },
        [&](TReportForm& window) {
            if (excel)
                window.ExportExcel();
            else
                window.ExportPdf();
        });
}
