// The exports of the older report library: its state, the one report
// window's life, the host's callbacks and the exports that reach the window.
#define QV_FOLIOSET_LIBRARY
#include "Folioset_Exports.h"
#include "FoliosetLibrary.h"

void ReportCreateForm()
{
}

void ReportShowForm()
{
}

void ReportCloseForm()
{
}

void ReportQuitForm()
{
}

void ReportShowString(const char* text)
{
}

void ReportSetTitle(const char* text)
{
}

void ReportSetPrnTitle(const char* title)
{
}

const char* ReportGetDLLVersion()
{
    return nullptr;
}

FoliosetCallback ReportSetAfterFormShow(FoliosetCallback callback)
{
    return callback;
}

FoliosetCallback ReportSetAfterFormHide(FoliosetCallback callback)
{
    return callback;
}

FoliosetCallback ReportSetAfterFormClose(FoliosetCallback callback)
{
    return callback;
}

FoliosetCallback ReportSetAfterWorkStart(FoliosetCallback callback)
{
    return callback;
}

FoliosetCallback ReportSetAfterWorkEnd(FoliosetCallback callback)
{
    return callback;
}

void ReportSetPosition(int32_t left, int32_t top, int32_t width, int32_t height)
{
}

void ReportSetOrgServer(const char* host, int32_t port)
{
}

void ReportSetUserID(const char* orgId, const char* userId, const char* staffId)
{
}

void ReportSetEnrollYear(const char* year)
{
}

void SetPageOrientation(int32_t orientation)
{
}

void SetDetailsPageOrientation(int32_t orientation)
{
}

void ReportMoveToTop()
{
}

void SetShowKeyCells()
{
}

void SetNotShowKeyCells()
{
}

void StandardTable(const char* sql, const char* fields, const char* headers, const char* columnSpec, const char* groupFields, const char* title, const char* subtitle, const char* tableNote, int32_t append, int32_t orientation, int32_t firstColumnWidth)
{
}

void StandardTableArray(const char* rowsJson, const char* fields, const char* headers, const char* columnSpec, const char* groupFields, const char* title, const char* subtitle, const char* tableNote, int32_t append, int32_t orientation, int32_t firstColumnWidth)
{
}

void StandardJumpTable(const char* sql, const char* fields, const char* headers, const char* columnSpec, const char* groupFields, const char* title, const char* subtitle, const char* tableNote, int32_t append, int32_t orientation, int32_t firstColumnWidth, int32_t definitionCode, const char* drillDown)
{
}

void StandardTableWithNext(const char* sql, const char* fields, const char* headers, const char* columnSpec, const char* groupFields, const char* title, const char* subtitle, const char* tableNote, int32_t append, int32_t orientation, int32_t firstColumnWidth)
{
}

void InitDetailsPaper(const char* text1, const char* text2, const char* text3, const char* text4, const char* text5, const char* text6, const char* text7)
{
}

void InitNewPaper(const char* title)
{
}

void AddTextLineToPaper(const char* text, int32_t textStyle, int32_t paragraphStyle)
{
}

void InitNewEmptyTable(const char* columnSpec, int32_t rows, int32_t columns, int32_t cellTextStyle, int32_t borderWidth, int32_t cellBorderMode)
{
}

void InitNewTableWithTitle(const char* title, const char* columnSpec, int32_t cellTextStyle, int32_t borderWidth, int32_t cellBorderMode)
{
}

void WriteTxtToTableRow(const char* const* cells, int32_t count, int32_t rowIndex, int32_t verticalAlignment)
{
}

void AddRowToTable(const char* const* cells, int32_t count, int32_t verticalAlignment)
{
}

void WriteTableToPaper(int32_t headingRows)
{
}

void FinishReport()
{
}

void AddPageBreak()
{
}

void NewTextPaper(const char* title, const char* text)
{
}

void ReportSaveToExcel()
{
}

void ReportSaveToExcelDir(const char* folder)
{
}

void ReportSaveToDoc()
{
}

void ReportSaveToPDF()
{
}

void Create_Game_Report(const char* orgId, const char* gameId, const char* sportId, int32_t documentType, int32_t unused, int32_t scheduleId, int32_t heatNumber)
{
}

void New_Game_Report(const char* orgId, const char* gameId, const char* sportId, const char* documentTitle, int32_t scheduleId, int32_t heatNumber)
{
}

void Print_Standard_AthleteList(const char* orgId, const char* unitName, const char* sportName, const char* extraCondition, const char* enrollYear, const char* title, int32_t kindSelector, int32_t layoutType)
{
}

void Print_Standard_AthleteList_PageBreak(const char* orgId, const char* unitName, const char* sportName, const char* extraCondition, const char* enrollYear, const char* title, int32_t kindSelector, int32_t layoutType, const char* groupFields)
{
}

void Print_Standard_TotalList(const char* orgId, const char* unitName, const char* sportName, const char* extraCondition, const char* enrollYear, const char* title, int32_t declareKind, int32_t layout, int32_t rowKey)
{
}

void PrnAthletePaper(const char* orgId, const char* athleteId, int32_t withPhoto)
{
}

void PrnAthletePaper_WithNext(const char* orgId, const char* athleteId, int32_t withPhoto, int32_t append, int32_t caretToStart)
{
}

void PrnAthletePaper_School(const char* orgId, const char* athleteId, int32_t withPhoto)
{
}

void PrnAthletePaper_School_WithNext(const char* orgId, const char* athleteId, int32_t withPhoto, int32_t append, int32_t caretToStart)
{
}

void PrnAthletePaper_School_Approve(const char* orgId, const char* athleteId, int32_t withPhoto)
{
}

void PrnAthletePaper_School_Approve_WithNext(const char* orgId, const char* athleteId, int32_t withPhoto, int32_t append, int32_t caretToStart)
{
}

void PrnCoachPaper(const char* orgId, const char* staffId, int32_t withPhoto)
{
}

void PrnCoachPaper_Enroll(const char* orgId, const char* staffId, int32_t withPhoto)
{
}

void CreateCoachPlan(const char* orgId, const char* staffId, const char* dateText, int32_t kind)
{
}

void PrintGameList(const char* orgId, int32_t gameId, const char* sportId)
{
}

void PrintGameList_Result(const char* orgId, int32_t gameId, const char* sportId)
{
}

void PrintGameList_VRS(const char* orgId, int32_t gameId, const char* sportId)
{
}

void Print_GameSheet(const char* orgId, int32_t gameId, const char* sportId)
{
}

void Print_GameSheet_Result(const char* orgId, int32_t gameId, const char* sportId)
{
}

void Print_GameSheet_VRS(const char* orgId, int32_t gameId, const char* sportId)
{
}

void Print_GameSheet_NoGroup(const char* orgId, int32_t gameId, const char* sportId)
{
}

void Print_Game_EntryTotal(const char* orgId, int32_t gameId, int32_t deadline, int32_t brief)
{
}

void Print_Game_Judge_EntryTotal(const char* orgId, int32_t gameId, int32_t deadline, int32_t brief)
{
}

void Print_Game_Staff_EntryTotal(const char* orgId, int32_t gameId, int32_t deadline, int32_t brief)
{
}

void Print_Medical_Paper(const char* orgId, const char* athleteId, const char* trainingDate, int32_t newDocument)
{
}

void Print_Gun_Paper(const char* orgId, const char* unitName, const char* year)
{
}

namespace FoliosetLibrary {

TReportForm* Window()
{
    return nullptr;
}

void ResetState() {}

}  // namespace FoliosetLibrary
