// Test stand-in of the report library: every export records its call and
// keeps the callbacks it is given, so tests can fire them.
// RECORDER_WITHOUT_ORG_SERVER leaves ReportSetOrgServer out.
#include "Recorder.h"
#include "Tabulon_Exports.h"

namespace {

struct Callbacks {
    ReportWorkProc workStart = nullptr;
    ReportWorkProc workEnd = nullptr;
    ReportExportEndProc exportEnd = nullptr;
};

Callbacks& callbacks()
{
    static Callbacks c;
    return c;
}

}  // namespace

QV_EXPORT void Recorder_Reset()
{
    record() = Record();
    callbacks() = Callbacks();
}

// Fire the stored callbacks as an export would; 0 when none is stored.
QV_EXPORT int Recorder_FireWorkStart()
{
    return fireIfSet(callbacks().workStart);
}

QV_EXPORT int Recorder_FireWorkEnd()
{
    return fireIfSet(callbacks().workEnd);
}

QV_EXPORT int Recorder_FireExportEnd(const char* gbkPath)
{
    return fireIfSet(callbacks().exportEnd, gbkPath);
}

void ReportCreateForm() { called("ReportCreateForm"); }
void ReportShowForm() { called("ReportShowForm"); }
void ReportCloseForm() { called("ReportCloseForm"); }

void ReportSetAfterWorkStart(ReportWorkProc callback)
{
    called("ReportSetAfterWorkStart", ::callback(callback));
    callbacks().workStart = callback;
}

void ReportSetAfterWorkEnd(ReportWorkProc callback)
{
    called("ReportSetAfterWorkEnd", ::callback(callback));
    callbacks().workEnd = callback;
}

void ReportSetAfterExportEnd(ReportExportEndProc callback)
{
    called("ReportSetAfterExportEnd", ::callback(callback));
    callbacks().exportEnd = callback;
}

const char* ReportVersion()
{
    called("ReportVersion");
    // "报表 2.3" in GBK: the client must decode it.
    return "\xb1\xa8\xb1\xed 2.3";
}

void ReportSetPosition(int left, int top, int width, int height)
{
    called("ReportSetPosition", joined({number(left), number(top), number(width), number(height)}));
}

#ifndef RECORDER_WITHOUT_ORG_SERVER
void ReportSetOrgServer(const char* host, int port)
{
    called("ReportSetOrgServer", joined({text(host), number(port)}));
}
#endif

void ReportSetUserID(const char* orgid, const char* userid, const char* staffid, const char* functionpass)
{
    called("ReportSetUserID", joined({text(orgid), text(userid), text(staffid), text(functionpass)}));
}

void ReportSetUserRole(int userflag, const char* unit)
{
    called("ReportSetUserRole", joined({number(userflag), text(unit)}));
}

void ReportSaveToExcel() { called("ReportSaveToExcel"); }
void ReportSaveToExcelDir(const char* folder) { called("ReportSaveToExcelDir", text(folder)); }

namespace {

std::string tableArgs(const char* first, const char* fields, const char* headers, const char* columnSpec,
                      const char* heading1, const char* title, const char* heading2, const char* heading3,
                      int writerFlag, int orientation, int firstColumnWidth)
{
    return joined({first, text(fields), text(headers), text(columnSpec), text(heading1), text(title),
                   text(heading2), text(heading3), number(writerFlag), number(orientation),
                   number(firstColumnWidth)});
}

}  // namespace

// Rows arrive as UTF-8 JSON text and are recorded as received.
void StandardTablePDF(const char* rowsJson, const char* fields, const char* headers, const char* columnSpec,
                      const char* heading1, const char* title, const char* heading2, const char* heading3,
                      int writerFlag, int orientation, int firstColumnWidth)
{
    called("StandardTablePDF", tableArgs(rowsJson ? rowsJson : "<null>", fields, headers, columnSpec, heading1,
                                         title, heading2, heading3, writerFlag, orientation, firstColumnWidth));
}

void StandardTableExcel(const char* rowsJson, const char* fields, const char* headers, const char* columnSpec,
                        const char* heading1, const char* title, const char* heading2, const char* heading3,
                        int writerFlag, int orientation, int firstColumnWidth)
{
    called("StandardTableExcel", tableArgs(rowsJson ? rowsJson : "<null>", fields, headers, columnSpec, heading1,
                                           title, heading2, heading3, writerFlag, orientation, firstColumnWidth));
}

void StandardCommonTable(const char* sql, const char* fields, const char* headers, const char* columnSpec,
                         const char* heading1, const char* title, const char* heading2, const char* heading3,
                         int writerFlag, int orientation, int firstColumnWidth)
{
    called("StandardCommonTable", tableArgs(text(sql).c_str(), fields, headers, columnSpec, heading1, title,
                                            heading2, heading3, writerFlag, orientation, firstColumnWidth));
}

void Standard_JumpTable(const char* text1, const char* text2, const char* text3, const char* text4,
                        const char* text5, const char* text6, const char* text7, const char* text8, int number,
                        const char* text9)
{
    called("Standard_JumpTable", joined({text(text1), text(text2), text(text3), text(text4), text(text5),
                                         text(text6), text(text7), text(text8), ::number(number), text(text9)}));
}

void StandardDetailsPaper(const char* text1, const char* text2, const char* text3, const char* text4,
                          const char* text5, const char* text6, const char* text7, int detailsOrientation)
{
    called("StandardDetailsPaper", joined({text(text1), text(text2), text(text3), text(text4), text(text5),
                                           text(text6), text(text7), number(detailsOrientation)}));
}

void NewTextDoc(const char* title, const char* body) { called("NewTextDoc", joined({text(title), text(body)})); }
void NewTextPaper(const char* title, const char* body) { called("NewTextPaper", joined({text(title), text(body)})); }

void Standard_AthleteList(const char* orgId, const char* unitName, const char* sportName, const char* extraCondition,
                          const char* enrollYear, const char* title, int kindSelector, int layoutType)
{
    called("Standard_AthleteList", joined({text(orgId), text(unitName), text(sportName), text(extraCondition),
                                           text(enrollYear), text(title), number(kindSelector),
                                           number(layoutType)}));
}

void Standard_AthleteList_Report(const char* orgId, const char* unitName, const char* sportName,
                                 const char* extraCondition, const char* enrollYear, const char* title,
                                 int kindSelector, int layoutType, const char* groupFields)
{
    called("Standard_AthleteList_Report",
           joined({text(orgId), text(unitName), text(sportName), text(extraCondition), text(enrollYear), text(title),
                   number(kindSelector), number(layoutType), text(groupFields)}));
}

void Standard_Report_Game(int reportType, const char* orgId, int gameId, const char* sportId, int dataSet)
{
    called("Standard_Report_Game",
           joined({number(reportType), text(orgId), number(gameId), text(sportId), number(dataSet)}));
}

void Standard_Report_Athlete_Total(int reportType, const char* orgId, const char* enrollYear, const char* unitName,
                                   const char* sportName, const char* extraCondition)
{
    called("Standard_Report_Athlete_Total", joined({number(reportType), text(orgId), text(enrollYear),
                                                    text(unitName), text(sportName), text(extraCondition)}));
}

void Standard_PDF_Athlete_Total(int reportType, const char* orgId, const char* enrollYear, const char* unitName,
                                const char* sportName, const char* extraCondition)
{
    called("Standard_PDF_Athlete_Total", joined({number(reportType), text(orgId), text(enrollYear), text(unitName),
                                                 text(sportName), text(extraCondition)}));
}

void Standard_Report_Coach_Total(int reportType, const char* orgId, const char* yearText, const char* unitName,
                                 const char* sportName, const char* schoolId, const char* extraCondition)
{
    called("Standard_Report_Coach_Total", joined({number(reportType), text(orgId), text(yearText), text(unitName),
                                                  text(sportName), text(schoolId), text(extraCondition)}));
}

void Standard_PDF_Coach_Total(int reportType, const char* orgId, const char* yearText, const char* unitName,
                              const char* sportName, const char* schoolId, const char* extraCondition)
{
    called("Standard_PDF_Coach_Total", joined({number(reportType), text(orgId), text(yearText), text(unitName),
                                               text(sportName), text(schoolId), text(extraCondition)}));
}

void Standard_Report_Athlete_Coach(int reportType, const char* orgId, const char* personId)
{
    called("Standard_Report_Athlete_Coach", joined({number(reportType), text(orgId), text(personId)}));
}

void Standard_PDF_Athlete_Coach(int reportType, const char* orgId, const char* personId)
{
    called("Standard_PDF_Athlete_Coach", joined({number(reportType), text(orgId), text(personId)}));
}

void Standard_Report_Log_Total(int reportType, const char* text1, const char* text2, const char* text3,
                               const char* text4, const char* text5)
{
    called("Standard_Report_Log_Total", joined({number(reportType), text(text1), text(text2), text(text3),
                                                text(text4), text(text5)}));
}

void Standard_PDF_Log_Total(int reportType, const char* text1, const char* text2, const char* text3,
                            const char* text4, const char* text5)
{
    called("Standard_PDF_Log_Total", joined({number(reportType), text(text1), text(text2), text(text3),
                                             text(text4), text(text5)}));
}

void Standard_PDF_Game(int reportType, const char* orgId, int gameId, const char* sportId, int dataSet)
{
    called("Standard_PDF_Game",
           joined({number(reportType), text(orgId), number(gameId), text(sportId), number(dataSet)}));
}

void Standard_Report_VRS(int reportType, const char* orgId, int gameId, const char* sportId, int option,
                         int scheduleId, int heatNumber)
{
    called("Standard_Report_VRS", joined({number(reportType), text(orgId), number(gameId), text(sportId),
                                          number(option), number(scheduleId), number(heatNumber)}));
}

void Standard_PDF_VRS(int reportType, const char* orgId, int gameId, const char* sportId, int option,
                      int scheduleId, int heatNumber)
{
    called("Standard_PDF_VRS", joined({number(reportType), text(orgId), number(gameId), text(sportId),
                                       number(option), number(scheduleId), number(heatNumber)}));
}

void AddPageBreak() { called("AddPageBreak"); }
void FinishReport() { called("FinishReport"); }
void InitNewPaper(const char* title) { called("InitNewPaper", text(title)); }
void WriteTableToPaper(int headingRows) { called("WriteTableToPaper", number(headingRows)); }

void AddTextLineToPaper(const char* line, int textStyle, int paragraphStyle)
{
    called("AddTextLineToPaper", joined({text(line), number(textStyle), number(paragraphStyle)}));
}

// Cells joined by ";", then the count and the whole alignment argument.
void AddRowToTable(const char* const* cells, int count, int verticalAlignment)
{
    std::string row;
    for (int i = 0; i < count; ++i)
        row += (i ? ";" : "") + text(cells[i]);
    called("AddRowToTable", joined({row, number(count), number(verticalAlignment)}));
}

void InitNewTableWithTitle(const char* title, const char* columnSpec, int cellTextStyle, int borderWidth,
                           int cellBorderMode)
{
    called("InitNewTableWithTitle", joined({text(title), text(columnSpec), number(cellTextStyle),
                                            number(borderWidth), number(cellBorderMode)}));
}

void ReportSetPrnTitle(const char* title) { called("ReportSetPrnTitle", text(title)); }
void ReportSetPageOrientation(int orientation) { called("ReportSetPageOrientation", number(orientation)); }

// Exports the client resolves but does not call.
void ReportSaveToDoc() { called("ReportSaveToDoc"); }
void ReportSaveToPDF() { called("ReportSaveToPDF"); }

void StandardJumpTable(const char* sql, const char* fields, const char* headers, const char* columnSpec,
                       const char* extraFields, const char* title, const char* subtitle, const char* heading3,
                       int orientation, const char* jumpText)
{
    called("StandardJumpTable", joined({text(sql), text(fields), text(headers), text(columnSpec), text(extraFields),
                                        text(title), text(subtitle), text(heading3), number(orientation),
                                        text(jumpText)}));
}

void WriteTxtToTableRow(const char* const* cells, int count, int rowIndex, int valign)
{
    std::string row;
    for (int i = 0; i < count; ++i)
        row += (i ? ";" : "") + text(cells[i]);
    called("WriteTxtToTableRow", joined({row, number(count), number(rowIndex), number(valign)}));
}

void InitNewEmptyTable(const char* columnSpec, int rows, int cols, int textStyle, int borderWidth, int cellBorderMode)
{
    called("InitNewEmptyTable", joined({text(columnSpec), number(rows), number(cols), number(textStyle),
                                        number(borderWidth), number(cellBorderMode)}));
}

#define RECORDED_PERSON_PAPER(name) \
    void name(const char* orgid, const char* personId) { called(#name, joined({text(orgid), text(personId)})); }
RECORDED_PERSON_PAPER(AthletePaper)
RECORDED_PERSON_PAPER(AthletePaper_School)
RECORDED_PERSON_PAPER(AthletePaper_School_Approve)
RECORDED_PERSON_PAPER(CoachPaper)
RECORDED_PERSON_PAPER(CoachPaper_Enroll)
RECORDED_PERSON_PAPER(AthleteLog)
RECORDED_PERSON_PAPER(CoachLog)
RECORDED_PERSON_PAPER(JudgeLog)
RECORDED_PERSON_PAPER(UserLog)

#define RECORDED_GAME_PAPER(name)                                          \
    void name(const char* orgid, int gameId, const char* sportId)          \
    {                                                                      \
        called(#name, joined({text(orgid), number(gameId), text(sportId)})); \
    }
RECORDED_GAME_PAPER(GameList)
RECORDED_GAME_PAPER(GameList_Result)
RECORDED_GAME_PAPER(GameList_VRS)
RECORDED_GAME_PAPER(GameSheet)
RECORDED_GAME_PAPER(GameSheet_Result)
RECORDED_GAME_PAPER(GameSheet_VRS)
RECORDED_GAME_PAPER(GameSheet_NoGroup)
RECORDED_GAME_PAPER(GameSheet_Staff)

void GameSheet_Delegation(const char* orgid, int gameId)
{
    called("GameSheet_Delegation", joined({text(orgid), number(gameId)}));
}

void Standard_AthleteList_PageBreak(const char* orgId, const char* unitName, const char* sportName,
                                    const char* extraCondition, const char* enrollYear, const char* title,
                                    int kindSelector, int layoutType, const char* groupFields)
{
    called("Standard_AthleteList_PageBreak",
           joined({text(orgId), text(unitName), text(sportName), text(extraCondition), text(enrollYear), text(title),
                   number(kindSelector), number(layoutType), text(groupFields)}));
}
