// The personal document and operation log exports: one table of type codes
// for the window and the exported file, and the single-paper exports.
#include "Tabulon_Exports.h"
#include "TabulonLibrary.h"

#include "Report_Form_VCL.h"
#include "Tabulon_Text.h"

using TabulonLibrary::ExportText;

namespace {

// Builds the papers, archives and lists of one person, and the operation log reports. The coded
// exports look their type code up in a row table or a switch and fill either the visible window or
// an export job that ends in a workbook or PDF. The named exports need no code: each binds one
// print method or archive kind and runs a PDF job. The coded person exports cut the person text at
// a bar and use its fields, while the named ones pass the text on whole.
enum class PersonBuilder {
    AthletePaper,
    Archive,
    GameRecords,
    SchoolPaper,
    ApprovePaper,
    MedicalCard,
    StaffPaper,
    Trainees,
    DutyRecord
};

// Not every builder reads every field: kind matters to Archive, GameRecords and Trainees, and
// fullLog to Archive alone. The others ignore both.
struct PersonRow {
    int code;
    PersonBuilder builder;
    int kind;
    bool fullLog;
    bool windowOnly;  // the exported file has no such code
};

// Each code appears once. 161 and 164 build the same archive and differ only in fullLog, and 201
// and 301 lead to the same staff paper. The archive kinds do not follow the codes: 401 is kind 4
// and 402 is kind 3.
const PersonRow kPersonRows[] = {
    {160, PersonBuilder::AthletePaper, 0, false, false}, {161, PersonBuilder::Archive, 0, false, false},
    {162, PersonBuilder::GameRecords, 1, false, false},  {163, PersonBuilder::GameRecords, 2, false, false},
    {164, PersonBuilder::Archive, 0, true, false},       {165, PersonBuilder::SchoolPaper, 0, false, false},
    {166, PersonBuilder::ApprovePaper, 0, false, false}, {195, PersonBuilder::MedicalCard, 0, false, true},
    {201, PersonBuilder::StaffPaper, 0, false, false},   {202, PersonBuilder::Archive, 1, false, false},
    {203, PersonBuilder::Trainees, 1, false, false},     {204, PersonBuilder::Trainees, 3, false, false},
    {301, PersonBuilder::StaffPaper, 0, false, false},   {302, PersonBuilder::Archive, 2, false, false},
    {330, PersonBuilder::DutyRecord, 0, false, false},   {401, PersonBuilder::Archive, 4, false, false},
    {402, PersonBuilder::Archive, 3, false, false},
};

struct PersonTexts {
    QString orgId;
    QString person;  // the person text's first field
    QString second;  // its second field: the medical record's date
};

PersonTexts personTexts(const char* orgId, const char* personId)
{
    // Fields count from 0: the text "7|x" gives person "7" and second "x".
    const QString text = ExportText(personId);
    const QString separator = QStringLiteral("|");
    // Both exports pass the first field: an id joined with more stays the id.
    return {ExportText(orgId), GetSeparatedField(text, separator, 0), GetSeparatedField(text, separator, 1)};
}

void personBuild(TReportForm& window, int code, bool exported, const PersonTexts& t)
{
    for (const PersonRow& row : kPersonRows) {
        // A windowOnly row counts as no match in an export, so code 195 shows the medical card in
        // the window but gives the message page in a file.
        if (row.code != code || (exported && row.windowOnly))
            continue;
        switch (row.builder) {
        case PersonBuilder::AthletePaper:
            // The true is the photo flag, as in paperExport.
            window.PrintAthletePaper(t.orgId, t.person, true);
            return;
        case PersonBuilder::Archive:
            window.BuildPersonArchive(t.orgId, row.kind, t.person, row.fullLog);
            return;
        case PersonBuilder::GameRecords:
            window.BuildAthleteGameRecords(t.orgId, row.kind, t.person);
            return;
        case PersonBuilder::SchoolPaper:
            window.PrintAthleteSchoolPaper(t.orgId, t.person, true);
            return;
        case PersonBuilder::ApprovePaper:
            window.PrintAthleteApprovePaper(t.orgId, t.person, true);
            return;
        case PersonBuilder::MedicalCard:
            // The only builder that reads the second field of the person text.
            window.BuildMedicalCard(t.orgId, t.person, t.second, true);
            return;
        case PersonBuilder::StaffPaper:
            window.PrintStaffPaperEnroll(t.orgId, t.person, true);
            return;
        case PersonBuilder::Trainees:
            window.BuildCoachTraineeList(t.orgId, row.kind, t.person);
            return;
        case PersonBuilder::DutyRecord:
            window.BuildJudgeDutyRecord(t.orgId, t.person);
            return;
        }
    }
    // Reached when no row matched, since every case above returns.
    window.NewTextPaperPage(QStringLiteral("报表参数错误"), QStringLiteral("传入的报表类别未定义！"));
}

// Names for the numbered text arguments of the log exports. logTexts fills them by position, so
// the order here is the order of text1 to text5.
struct LogTexts {
    QString orgId, category, unit, start, end;
};

LogTexts logTexts(const char* text1, const char* text2, const char* text3, const char* text4, const char* text5)
{
    return {ExportText(text1), ExportText(text2), ExportText(text3), ExportText(text4), ExportText(text5)};
}

// False for a code the table does not hold.
bool logBuild(TReportForm& window, int code, const LogTexts& t)
{
    // Leaves the message page to the caller, because the window's message names the rejected code
    // and the exported one does not.
    switch (code) {
    case 408:
        window.BuildOperationLogList(t.orgId, t.category, t.unit, t.start, t.end);
        return true;
    case 409:
        // The statistics take no category, so text2 has no effect for this code.
        window.BuildOperationStatistics(t.orgId, t.unit, t.start, t.end);
        return true;
    default:
        return false;
    }
}

// Above 2000 the workbook route; 2000 itself stays undefined.
void exportByCode(int reportType, const std::function<void(TReportForm&, int)>& build)
{
    const bool excel = reportType > 2000;
    // build gets the code without the offset: 2408 reaches it as 408 and ends in a workbook, 408
    // ends in a PDF.
    const int code = excel ? reportType - 2000 : reportType;
    TabulonLibrary::RunExportJob(
        true, [&](TReportForm& window) { build(window, code); },
        [&](TReportForm& window) {
            if (excel)
                window.ExportExcel();
            else
                window.ExportPdf();
        });
}

// The code is not split on this route, so 2408 is an unknown code in the window although it is a
// valid one for the export.
void shownInWindow(const std::function<void(TReportForm&)>& build)
{
    TabulonLibrary::BuildInShownWindow(build);
}

// A paper or archive of one person exported as PDF, without the stored
// server and identity applied again.
void personExport(const char* orgid, const char* personId,
                  const std::function<void(TReportForm&, const QString&, const QString&)>& build)
{
    // The person text goes on uncut, unlike in personTexts, so a caller passes the bare id.
    const QString org = ExportText(orgid), person = ExportText(personId);
    TabulonLibrary::RunExportJob(
        false, [&](TReportForm& window) { window.RunReportBuilder([&] { build(window, org, person); }); },
        [](TReportForm& window) { window.ExportPdf(); });
}

// The single papers always carry the photo.
void paperExport(const char* orgid, const char* personId,
                 void (TReportForm::*print)(const QString&, const QString&, bool))
{
    // print may point to any TReportForm method that takes organisation, person and photo flag. It
    // is captured by value, so the inner callback holds its own copy of the pointer.
    personExport(orgid, personId,
                 [print](TReportForm& w, const QString& org, const QString& person) { (w.*print)(org, person, true); });
}

// The last builder argument is the full log flag, fixed to false: AthleteLog therefore makes the
// call of code 161, not that of 164.
void archiveExport(const char* orgid, const char* personId, int kind)
{
    personExport(orgid, personId, [kind](TReportForm& w, const QString& org, const QString& person) {
        w.BuildPersonArchive(org, kind, person, false);
    });
}

}  // namespace

void Standard_Report_Athlete_Coach(int reportType, const char* orgId, const char* personId)
{
    const PersonTexts texts = personTexts(orgId, personId);
    shownInWindow([&](TReportForm& window) {
        // Comes before the build, so whatever it sets is in place when the builder runs. The log
        // window further down builds without this call.
        TabulonLibrary::ApplyStoredIdentity(window);
        personBuild(window, reportType, false, texts);
    });
}

void Standard_PDF_Athlete_Coach(int reportType, const char* orgId, const char* personId)
{
    const PersonTexts texts = personTexts(orgId, personId);
    // The true marks an export, which shuts out the window-only codes.
    exportByCode(reportType, [&](TReportForm& window, int code) { personBuild(window, code, true, texts); });
}

void Standard_Report_Log_Total(int reportType, const char* text1, const char* text2, const char* text3,
                               const char* text4, const char* text5)
{
    const LogTexts texts = logTexts(text1, text2, text3, text4, text5);
    shownInWindow([&](TReportForm& window) {
        // The shown message starts with the code as it was passed, so 410 gives a text that begins
        // with "410-".
        if (!logBuild(window, reportType, texts))
            window.NewTextPaperPage(QStringLiteral("报表参数错误"),
                                    QString::number(reportType) + QStringLiteral("-传入的报表类别未定义！"));
    });
}

void Standard_PDF_Log_Total(int reportType, const char* text1, const char* text2, const char* text3,
                            const char* text4, const char* text5)
{
    const LogTexts texts = logTexts(text1, text2, text3, text4, text5);
    exportByCode(reportType, [&](TReportForm& window, int code) {
        // code is the value after the offset was taken off; the message leaves it out.
        if (!logBuild(window, code, texts))
            window.NewTextPaperPage(QStringLiteral("报表参数错误"), QStringLiteral("传入的报表类别未定义！"));
    });
}

// Prints the same paper as type code 160.
void AthletePaper(const char* orgid, const char* personId)
{
    paperExport(orgid, personId, &TReportForm::PrintAthletePaper);
}

// Prints the same paper as type code 165.
void AthletePaper_School(const char* orgid, const char* personId)
{
    paperExport(orgid, personId, &TReportForm::PrintAthleteSchoolPaper);
}

// Prints the same paper as type code 166.
void AthletePaper_School_Approve(const char* orgid, const char* personId)
{
    paperExport(orgid, personId, &TReportForm::PrintAthleteApprovePaper);
}

// Has no type code in the table above; the staff codes 201 and 301 print the enroll version
// instead.
void CoachPaper(const char* orgid, const char* personId)
{
    paperExport(orgid, personId, &TReportForm::PrintStaffPaper);
}

// Prints the same paper as type codes 201 and 301.
void CoachPaper_Enroll(const char* orgid, const char* personId)
{
    paperExport(orgid, personId, &TReportForm::PrintStaffPaperEnroll);
}

// These four use archive kinds 0 to 3, like codes 161, 202, 302 and 402; kind 4 is reached only
// through code 401.
void AthleteLog(const char* orgid, const char* personId) { archiveExport(orgid, personId, 0); }
void CoachLog(const char* orgid, const char* personId) { archiveExport(orgid, personId, 1); }
void JudgeLog(const char* orgid, const char* personId) { archiveExport(orgid, personId, 2); }
void UserLog(const char* orgid, const char* personId) { archiveExport(orgid, personId, 3); }
