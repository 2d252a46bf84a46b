#pragma once
// The exports of the report library Tabulon as the client resolves them, in
// the client's resolution order. The client reads its entry table from this
// list and the library defines its exports against it.
//
// Boundary conventions:
// - Texts are zero-terminated code-page-936 (GBK) texts, never null; an empty
//   text is "". They live until the export returns; the library copies what
//   it keeps. ReportVersion's result stays valid after the call.
// - Table rows (StandardTablePDF, StandardTableExcel) cannot cross a C
//   boundary as the client's JSON objects, so they cross as one
//   zero-terminated UTF-8 text: the compact JSON of the rows array (one
//   object per row, keys = field names; "[]" when the caller has none). The
//   library parses it; the caller keeps its rows.
// - AddRowToTable takes the row as an array of count GBK cell texts, copied
//   by the library; only the low 8 bits of the alignment are read.
// - WriteTxtToTableRow takes its row the same way.
// - One calling convention on this platform. No C++ exception leaves an
//   export: every export catches what its work throws.
//
// X(name, result, params): an export with its signature; the client calls
// some and only resolves others. R(name): resolved and kept, its signature
// given by the report builders that export it. Standard_TotalList is
// resolved although the library does not export it.

#include "ExportMacros.h"

extern "C" {
// Work start and end: called around an export or a ready-made report.
typedef void (*ReportWorkProc)();
// Export end: the produced file's GBK path.
typedef void (*ReportExportEndProc)(const char* path);
}

#define TABULON_EXPORTS(X, R)                                                                             \
    X(ReportCreateForm, void, ())                                                                         \
    X(ReportShowForm, void, ())                                                                           \
    X(ReportCloseForm, void, ())                                                                          \
    X(ReportSetAfterWorkStart, void, (ReportWorkProc callback))                                           \
    X(ReportSetAfterWorkEnd, void, (ReportWorkProc callback))                                             \
    X(ReportSetAfterExportEnd, void, (ReportExportEndProc callback))                                      \
    X(ReportVersion, const char*, ())                                                                     \
    X(ReportSetPosition, void, (int left, int top, int width, int height))                                \
    X(ReportSetOrgServer, void, (const char* host, int port))                                             \
    X(ReportSetUserID, void, (const char* orgid, const char* userid, const char* staffid,                 \
                              const char* functionpass))                                                  \
    X(ReportSetUserRole, void, (int userflag, const char* unit))                                          \
    X(ReportSaveToExcel, void, ())                                                                        \
    X(ReportSaveToExcelDir, void, (const char* folder))                                                   \
    X(ReportSaveToDoc, void, ())                                                                          \
    X(ReportSaveToPDF, void, ())                                                                          \
    X(StandardTablePDF, void, (const char* rowsJson, const char* fields, const char* headers,             \
                               const char* columnSpec, const char* heading1, const char* title,           \
                               const char* heading2, const char* heading3, int writerFlag, int orientation, \
                               int firstColumnWidth))                                                     \
    X(StandardTableExcel, void, (const char* rowsJson, const char* fields, const char* headers,           \
                                 const char* columnSpec, const char* heading1, const char* title,         \
                                 const char* heading2, const char* heading3, int writerFlag,              \
                                 int orientation, int firstColumnWidth))                                  \
    X(StandardCommonTable, void, (const char* sql, const char* fields, const char* headers,               \
                                  const char* columnSpec, const char* heading1, const char* title,        \
                                  const char* heading2, const char* heading3, int writerFlag,             \
                                  int orientation, int firstColumnWidth))                                 \
    X(StandardJumpTable, void, (const char* sql, const char* fields, const char* headers,                 \
                                const char* columnSpec, const char* extraFields, const char* title,       \
                                const char* subtitle, const char* heading3, int orientation,              \
                                const char* jumpText))                                                    \
    X(Standard_JumpTable, void, (const char* text1, const char* text2, const char* text3,                 \
                                 const char* text4, const char* text5, const char* text6,                 \
                                 const char* text7, const char* text8, int number, const char* text9))    \
    X(StandardDetailsPaper, void, (const char* text1, const char* text2, const char* text3,               \
                                   const char* text4, const char* text5, const char* text6,               \
                                   const char* text7, int detailsOrientation))                            \
    X(NewTextDoc, void, (const char* title, const char* text))                                            \
    X(NewTextPaper, void, (const char* title, const char* text))                                          \
    X(AthletePaper, void, (const char* orgid, const char* personId))                                      \
    X(AthletePaper_School, void, (const char* orgid, const char* personId))                               \
    X(AthletePaper_School_Approve, void, (const char* orgid, const char* personId))                       \
    X(CoachPaper, void, (const char* orgid, const char* personId))                                        \
    X(CoachPaper_Enroll, void, (const char* orgid, const char* personId))                                 \
    X(AthleteLog, void, (const char* orgid, const char* personId))                                        \
    X(CoachLog, void, (const char* orgid, const char* personId))                                          \
    X(JudgeLog, void, (const char* orgid, const char* personId))                                          \
    X(UserLog, void, (const char* orgid, const char* personId))                                           \
    X(GameList, void, (const char* orgid, int gameId, const char* sportId))                               \
    X(GameList_Result, void, (const char* orgid, int gameId, const char* sportId))                        \
    X(GameList_VRS, void, (const char* orgid, int gameId, const char* sportId))                           \
    X(GameSheet, void, (const char* orgid, int gameId, const char* sportId))                              \
    X(GameSheet_Result, void, (const char* orgid, int gameId, const char* sportId))                       \
    X(GameSheet_VRS, void, (const char* orgid, int gameId, const char* sportId))                          \
    X(GameSheet_NoGroup, void, (const char* orgid, int gameId, const char* sportId))                      \
    X(GameSheet_Staff, void, (const char* orgid, int gameId, const char* sportId))                        \
    X(GameSheet_Delegation, void, (const char* orgid, int gameId))                                        \
    X(Standard_AthleteList, void, (const char* orgId, const char* unitName, const char* sportName,        \
                                   const char* extraCondition, const char* enrollYear, const char* title, \
                                   int kindSelector, int layoutType))                                     \
    X(Standard_AthleteList_PageBreak, void, (const char* orgId, const char* unitName,                     \
                                             const char* sportName, const char* extraCondition,           \
                                             const char* enrollYear, const char* title, int kindSelector, \
                                             int layoutType, const char* groupFields))                    \
    R(Standard_TotalList)                                                                                 \
    X(Standard_AthleteList_Report, void, (const char* orgId, const char* unitName,                        \
                                          const char* sportName, const char* extraCondition,              \
                                          const char* enrollYear, const char* title, int kindSelector,    \
                                          int layoutType, const char* groupFields))                       \
    X(Standard_Report_Game, void, (int reportType, const char* orgId, int gameId, const char* sportId,    \
                                   int dataSet))                                                          \
    X(Standard_Report_Athlete_Total, void, (int reportType, const char* orgId, const char* enrollYear,    \
                                            const char* unitName, const char* sportName,                  \
                                            const char* extraCondition))                                  \
    X(Standard_Report_Coach_Total, void, (int reportType, const char* orgId, const char* yearText,        \
                                          const char* unitName, const char* sportName,                    \
                                          const char* schoolId, const char* extraCondition))              \
    X(Standard_Report_Athlete_Coach, void, (int reportType, const char* orgId, const char* personId))     \
    X(Standard_Report_VRS, void, (int reportType, const char* orgId, int gameId, const char* sportId,     \
                                  int option, int scheduleId, int heatNumber))                            \
    X(Standard_Report_Log_Total, void, (int reportType, const char* text1, const char* text2,             \
                                        const char* text3, const char* text4, const char* text5))         \
    X(Standard_PDF_Game, void, (int reportType, const char* orgId, int gameId, const char* sportId,       \
                                int dataSet))                                                             \
    X(Standard_PDF_Athlete_Total, void, (int reportType, const char* orgId, const char* enrollYear,       \
                                         const char* unitName, const char* sportName,                     \
                                         const char* extraCondition))                                     \
    X(Standard_PDF_Coach_Total, void, (int reportType, const char* orgId, const char* yearText,           \
                                       const char* unitName, const char* sportName, const char* schoolId, \
                                       const char* extraCondition))                                       \
    X(Standard_PDF_Athlete_Coach, void, (int reportType, const char* orgId, const char* personId))        \
    X(Standard_PDF_VRS, void, (int reportType, const char* orgId, int gameId, const char* sportId,        \
                               int option, int scheduleId, int heatNumber))                               \
    X(Standard_PDF_Log_Total, void, (int reportType, const char* text1, const char* text2,                \
                                     const char* text3, const char* text4, const char* text5))            \
    X(AddPageBreak, void, ())                                                                             \
    X(FinishReport, void, ())                                                                             \
    X(InitNewPaper, void, (const char* title))                                                            \
    X(WriteTableToPaper, void, (int headingRows))                                                         \
    X(AddTextLineToPaper, void, (const char* text, int textStyle, int paragraphStyle))                    \
    X(AddRowToTable, void, (const char* const* cells, int count, int verticalAlignment))                  \
    X(WriteTxtToTableRow, void, (const char* const* cells, int count, int rowIndex, int valign))          \
    X(InitNewTableWithTitle, void, (const char* title, const char* columnSpec, int cellTextStyle,         \
                                    int borderWidth, int cellBorderMode))                                 \
    X(InitNewEmptyTable, void, (const char* columnSpec, int rows, int cols, int textStyle,                \
                                int borderWidth, int cellBorderMode))                                     \
    X(ReportSetPrnTitle, void, (const char* title))                                                       \
    X(ReportSetPageOrientation, void, (int orientation))

TABULON_EXPORTS(QV_DECLARE_EXPORT, QV_DECLARE_NOTHING)

// Exported by the library for other hosts; the client does not resolve it.
QV_EXPORT void ReportSaveToPDFFile(const char* path);

// One entry per name of the list, empty until resolved.
struct TabulonEntries {
    TABULON_EXPORTS(QV_ENTRY_TYPED, QV_ENTRY_UNTYPED)
};
