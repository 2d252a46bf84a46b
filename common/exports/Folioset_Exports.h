#pragma once
// The exports of the older report library Folioset, in the order its hosts
// know them. Hosts read their entry table from this list and the library
// defines its exports against it.
//
// Boundary conventions:
// - A text argument is a zero-terminated code-page-936 (GBK) text; a null
//   pointer reads as the empty text. It is copied on entry: the library
//   keeps no pointer of the host's.
// - ReportGetDLLVersion returns a GBK text that stays valid while the
//   library is loaded.
// - A table row (WriteTxtToTableRow, AddRowToTable) is an array of count
//   GBK cell texts. The rows of StandardTableArray are one zero-terminated
//   UTF-8 text: the compact JSON of the rows array (one object per row, keys
//   = field names); a text that does not parse is no rows.
// - A flag is an int of which only the low byte counts (256 is off);
//   integers are 32-bit.
// - Callbacks take nothing and return nothing; their setters return the
//   callback they were given.
// - No C++ exception leaves an export. The window is a Qt widget: without
//   the host's QApplication the window exports do nothing.
//
// X(name, result, params): an export with its C signature.
//
// A library defines QV_FOLIOSET_LIBRARY before including this header: its
// exports are then declared extern "C". Folioset and Tabulon share names
// with other signatures, so a unit sees the declarations of one at most.

#include "ExportMacros.h"

#include <cstdint>

extern "C" {
typedef void (*FoliosetCallback)();
}

#define FOLIOSET_EXPORTS(X)                                                                                   \
    X(ReportCreateForm, void, ())                                                                             \
    X(ReportShowForm, void, ())                                                                               \
    X(ReportCloseForm, void, ())                                                                              \
    X(ReportQuitForm, void, ())                                                                               \
    X(ReportShowString, void, (const char* text))                                                             \
    X(ReportSetTitle, void, (const char* text))                                                               \
    X(ReportSetPrnTitle, void, (const char* title))                                                           \
    X(ReportGetDLLVersion, const char*, ())                                                                   \
    X(ReportSetAfterFormShow, FoliosetCallback, (FoliosetCallback callback))                                  \
    X(ReportSetAfterFormHide, FoliosetCallback, (FoliosetCallback callback))                                  \
    X(ReportSetAfterFormClose, FoliosetCallback, (FoliosetCallback callback))                                 \
    X(ReportSetAfterWorkStart, FoliosetCallback, (FoliosetCallback callback))                                 \
    X(ReportSetAfterWorkEnd, FoliosetCallback, (FoliosetCallback callback))                                   \
    X(ReportSetPosition, void, (int32_t left, int32_t top, int32_t width, int32_t height))                    \
    X(ReportSetOrgServer, void, (const char* host, int32_t port))                                             \
    X(ReportSetUserID, void, (const char* orgId, const char* userId, const char* staffId))                    \
    X(ReportSetEnrollYear, void, (const char* year))                                                          \
    X(SetPageOrientation, void, (int32_t orientation))                                                        \
    X(SetDetailsPageOrientation, void, (int32_t orientation))                                                 \
    X(ReportMoveToTop, void, ())                                                                              \
    X(SetShowKeyCells, void, ())                                                                              \
    X(SetNotShowKeyCells, void, ())                                                                           \
    X(StandardTable, void, (const char* sql, const char* fields, const char* headers, const char* columnSpec, \
                            const char* groupFields, const char* title, const char* subtitle,                  \
                            const char* tableNote, int32_t append, int32_t orientation,                        \
                            int32_t firstColumnWidth))                                                         \
    X(StandardTableArray, void, (const char* rowsJson, const char* fields, const char* headers,               \
                                 const char* columnSpec, const char* groupFields, const char* title,          \
                                 const char* subtitle, const char* tableNote, int32_t append,                 \
                                 int32_t orientation, int32_t firstColumnWidth))                              \
    X(StandardJumpTable, void, (const char* sql, const char* fields, const char* headers,                     \
                                const char* columnSpec, const char* groupFields, const char* title,           \
                                const char* subtitle, const char* tableNote, int32_t append,                  \
                                int32_t orientation, int32_t firstColumnWidth, int32_t definitionCode,        \
                                const char* drillDown))                                                       \
    X(StandardTableWithNext, void, (const char* sql, const char* fields, const char* headers,                 \
                                    const char* columnSpec, const char* groupFields, const char* title,       \
                                    const char* subtitle, const char* tableNote, int32_t append,              \
                                    int32_t orientation, int32_t firstColumnWidth))                           \
    X(InitDetailsPaper, void, (const char* text1, const char* text2, const char* text3, const char* text4,    \
                               const char* text5, const char* text6, const char* text7))                      \
    X(InitNewPaper, void, (const char* title))                                                                \
    X(AddTextLineToPaper, void, (const char* text, int32_t textStyle, int32_t paragraphStyle))                \
    X(InitNewEmptyTable, void, (const char* columnSpec, int32_t rows, int32_t columns, int32_t cellTextStyle, \
                                int32_t borderWidth, int32_t cellBorderMode))                                 \
    X(InitNewTableWithTitle, void, (const char* title, const char* columnSpec, int32_t cellTextStyle,         \
                                    int32_t borderWidth, int32_t cellBorderMode))                             \
    X(WriteTxtToTableRow, void, (const char* const* cells, int32_t count, int32_t rowIndex,                   \
                                 int32_t verticalAlignment))                                                  \
    X(AddRowToTable, void, (const char* const* cells, int32_t count, int32_t verticalAlignment))              \
    X(WriteTableToPaper, void, (int32_t headingRows))                                                         \
    X(FinishReport, void, ())                                                                                 \
    X(AddPageBreak, void, ())                                                                                 \
    X(NewTextPaper, void, (const char* title, const char* text))                                              \
    X(ReportSaveToExcel, void, ())                                                                            \
    X(ReportSaveToExcelDir, void, (const char* folder))                                                       \
    X(ReportSaveToDoc, void, ())                                                                              \
    X(ReportSaveToPDF, void, ())                                                                              \
    X(Create_Game_Report, void, (const char* orgId, const char* gameId, const char* sportId,                  \
                                 int32_t documentType, int32_t unused, int32_t scheduleId, int32_t heatNumber))  \
    X(New_Game_Report, void, (const char* orgId, const char* gameId, const char* sportId,                     \
                              const char* documentTitle, int32_t scheduleId, int32_t heatNumber))             \
    X(Print_Standard_AthleteList, void, (const char* orgId, const char* unitName, const char* sportName,      \
                                         const char* extraCondition, const char* enrollYear,                  \
                                         const char* title, int32_t kindSelector, int32_t layoutType))        \
    X(Print_Standard_AthleteList_PageBreak, void, (const char* orgId, const char* unitName,                   \
                                                   const char* sportName, const char* extraCondition,         \
                                                   const char* enrollYear, const char* title,                 \
                                                   int32_t kindSelector, int32_t layoutType,                  \
                                                   const char* groupFields))                                  \
    X(Print_Standard_TotalList, void, (const char* orgId, const char* unitName, const char* sportName,        \
                                       const char* extraCondition, const char* enrollYear, const char* title, \
                                       int32_t declareKind, int32_t layout, int32_t rowKey))                  \
    X(PrnAthletePaper, void, (const char* orgId, const char* athleteId, int32_t withPhoto))                   \
    X(PrnAthletePaper_WithNext, void, (const char* orgId, const char* athleteId, int32_t withPhoto,           \
                                       int32_t append, int32_t caretToStart))                                 \
    X(PrnAthletePaper_School, void, (const char* orgId, const char* athleteId, int32_t withPhoto))            \
    X(PrnAthletePaper_School_WithNext, void, (const char* orgId, const char* athleteId, int32_t withPhoto,    \
                                              int32_t append, int32_t caretToStart))                          \
    X(PrnAthletePaper_School_Approve, void, (const char* orgId, const char* athleteId, int32_t withPhoto))    \
    X(PrnAthletePaper_School_Approve_WithNext, void, (const char* orgId, const char* athleteId,               \
                                                      int32_t withPhoto, int32_t append,                      \
                                                      int32_t caretToStart))                                  \
    X(PrnCoachPaper, void, (const char* orgId, const char* staffId, int32_t withPhoto))                       \
    X(PrnCoachPaper_Enroll, void, (const char* orgId, const char* staffId, int32_t withPhoto))                \
    X(CreateCoachPlan, void, (const char* orgId, const char* staffId, const char* dateText, int32_t kind))    \
    X(PrintGameList, void, (const char* orgId, int32_t gameId, const char* sportId))                          \
    X(PrintGameList_Result, void, (const char* orgId, int32_t gameId, const char* sportId))                   \
    X(PrintGameList_VRS, void, (const char* orgId, int32_t gameId, const char* sportId))                      \
    X(Print_GameSheet, void, (const char* orgId, int32_t gameId, const char* sportId))                        \
    X(Print_GameSheet_Result, void, (const char* orgId, int32_t gameId, const char* sportId))                 \
    X(Print_GameSheet_VRS, void, (const char* orgId, int32_t gameId, const char* sportId))                    \
    X(Print_GameSheet_NoGroup, void, (const char* orgId, int32_t gameId, const char* sportId))                \
    X(Print_Game_EntryTotal, void, (const char* orgId, int32_t gameId, int32_t deadline, int32_t brief))      \
    X(Print_Game_Judge_EntryTotal, void, (const char* orgId, int32_t gameId, int32_t deadline, int32_t brief)) \
    X(Print_Game_Staff_EntryTotal, void, (const char* orgId, int32_t gameId, int32_t deadline, int32_t brief)) \
    X(Print_Medical_Paper, void, (const char* orgId, const char* athleteId, const char* trainingDate,         \
                                  int32_t newDocument))                                                       \
    X(Print_Gun_Paper, void, (const char* orgId, const char* unitName, const char* year))

#if defined(QV_FOLIOSET_LIBRARY)
FOLIOSET_EXPORTS(QV_DECLARE_EXPORT)
#endif

// A host's table: one pointer per export, empty while unresolved.
struct FoliosetEntries {
    FOLIOSET_EXPORTS(QV_ENTRY_TYPED)
};
