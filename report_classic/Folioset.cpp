// The exports of the older report library: its state, the one report
// window's life, the host's callbacks and the exports that reach the window.
// The exports store settings and build into the window; they never wait for
// an exported file, never show the window on their own and never call a
// host callback themselves (the window's events and query tables do). No
// exception leaves an export, and an export called while another one of
// this library runs (from a host callback) does nothing.
#define QV_FOLIOSET_LIBRARY
#include "Folioset_Exports.h"
#include "FoliosetLibrary.h"

#include "CodePage.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "Json.h"
#include "LocalClock.h"
#include "RVEFrame.h"
#include "ReportExportBoundary.h"
#include "Report_Form_VCL.h"

#include <QApplication>
#include <QByteArray>
#include <QPointer>

#include <optional>

namespace {

// What the library remembers between exports, for the window now open and for the next one. The
// window pointer does not own: a QPointer turns null by itself when the window is deleted. Nothing
// is locked, so the exports belong on the GUI thread, where widgets have to be used anyway.
struct FoliosetState {
    QPointer<TReportForm> window;
    FoliosetCallback afterFormShow = nullptr;
    FoliosetCallback afterFormHide = nullptr;
    // Unlike the other four, this one is called by the library itself and not handed to the
    // window; null means no notice.
    FoliosetCallback afterFormClose = nullptr;
    FoliosetCallback afterWorkStart = nullptr;
    FoliosetCallback afterWorkEnd = nullptr;
    int left = 200, top = 100, width = 190, height = 320;
    // Read from the deploy settings whenever a FoliosetState is built, so at the first use and
    // again in ResetState; ReportSetOrgServer overrides it in between.
    QString dataServerHost = DeploySettings::Value(QStringLiteral("Report"), QStringLiteral("DataServerHost"));
    int dataServerPort = 6818;
    QString orgId, userId = QStringLiteral("Anonymous"), staffId;
    // No export changes the two key texts; FoliosetCreateWindow hands them to each new window.
    QString signatureKeyText = DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("SignKey"));
    QString aesKeyText = DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("AesKey"));
    // True while an export body runs. FoliosetExported refuses a nested call by it, and
    // OnFoliosetFormDestroyed decides by it when the host is told.
    bool running = false;
    // The window closed inside an export: the host hears of it once the
    // export is done, so what it asks for then is not refused as nested.
    bool closeToTell = false;
};

FoliosetState& foliosetState()
{
    static FoliosetState s;
    return s;
}

// Made once when the library is loaded; the host reads it while loaded.
// Held in a struct of this unit so that only the exports leave the library.
struct FoliosetStaticTexts {
    // QByteArray copies the characters, so they outlive the AnsiText temporary.
    QByteArray version = QByteArray(AnsiText(QStringLiteral("1.3.2024.0301")).c_str());
};

const QByteArray& FoliosetVersionText()
{
    // One object serves all calls: the pointer that ReportGetDLLVersion hands out stays the same,
    // and valid until the library's statics are destroyed.
    static const FoliosetStaticTexts texts;
    return texts.version;
}

QString FoliosetText(const char* value)
{
    return ReportExportBoundary::Text(value);
}

// Only the low byte counts. 1 and -1 (byte 255) are true and 0 is false, but 256 is false too
// because its low byte is 0.
bool FoliosetFlag(int32_t flag)
{
    return static_cast<unsigned char>(flag) != 0;
}

// The window is a widget: a host without a QApplication gets no window.
bool FoliosetHasWidgets()
{
    // The cast also gives null for a plain QCoreApplication and when there is no application
    // object at all.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// One export at a time; nothing thrown leaves the library.
template <typename Body>
void FoliosetExported(Body&& body)
{
    FoliosetState& s = foliosetState();
    // A nested call is dropped, not queued. If a body lets events run, a host callback may call in
    // again, and the outer body could still be using a window that the inner one closes.
    if (s.running)
        return;
    s.running = true;
    try {
        body();
    } catch (...) {
    }
    // Reached after an exception as well, since the catch swallows it; left true, the flag would
    // block every later export.
    s.running = false;
    // Done only after running is false, so that exports called from the host's callback work. The
    // mark is cleared before the call: otherwise an export inside the callback would find it still
    // set and call the callback again.
    if (s.closeToTell) {
        s.closeToTell = false;
        if (s.afterFormClose)
            s.afterFormClose();
    }
}

// An export that needs the window: nothing without one.
template <typename Op>
void FoliosetOnWindow(Op&& op)
{
    FoliosetExported([&] {
        // Looked up inside the guard, so a dropped nested call does not touch the window. op gets
        // a plain reference: a body that may close the window must not use it afterwards.
        if (TReportForm* window = foliosetState().window)
            op(*window);
    });
}

// The window's form-closed slot: the library forgets its window first, so
// the host's callback never sees a window that is going away.
void OnFoliosetFormDestroyed()
{
    // There are two ways to the host. If the window goes away while an export runs, the callback
    // waits until FoliosetExported has finished the body; if it goes away between exports, for
    // instance closed by the user, the host is told at once.
    FoliosetState& s = foliosetState();
    s.window = nullptr;
    if (s.running)
        s.closeToTell = true;
    else if (s.afterFormClose)
        s.afterFormClose();
}

// Makes the window without showing it and replays what was stored before it existed. A setting
// kept in FoliosetState has to be passed on here as well as in its setter, or it would reach only
// the open window or only a new one. Callers check first that there is no window, since the stored
// pointer is simply overwritten. Returns null without a QApplication.
TReportForm* FoliosetCreateWindow()
{
    FoliosetState& s = foliosetState();
    if (!FoliosetHasWidgets())
        return nullptr;
    auto* window = new TReportForm(nullptr);
    s.window = window;
    // The host's close callback is not passed here: the handler reads it from the state at closing
    // time, so a later change needs no call to the window.
    window->SetOnFormClosed(&OnFoliosetFormDestroyed);
    // The callbacks go in before the window is shown, so the first show already finds them; those
    // the host has not set go in as null.
    window->SetFormShowCallback(s.afterFormShow);
    window->SetFormHideCallback(s.afterFormHide);
    window->SetFormWorkStartCallback(s.afterWorkStart);
    window->SetFormWorkEndCallback(s.afterWorkEnd);
    window->SetWindowBounds(s.left, s.top, s.width, s.height);
    window->ApplyOrgServer(s.dataServerHost, s.dataServerPort);
    window->SetDefaultUser(s.orgId, s.userId, s.staffId);
    SetActiveReportForm(window);
    window->SetCipherKeys(s.signatureKeyText, s.aesKeyText);
    return window;
}

// The year of the annual documents: the date text's first four characters;
// without a date text the current year.
QString FoliosetCoachPlanYear(const QString& dateText)
{
    // "2024-09-01" gives "2024", and a shorter text such as "24" is taken as it is. Only an empty
    // text falls back to the current year; digits are not checked.
    const QString year = dateText.left(4);
    return year.isEmpty() ? QString::number(LocalClock::Today().year()) : year;
}

}  // namespace

// Window, settings and callbacks.

void ReportCreateForm()
{
    FoliosetExported([] {
        // A second call keeps the existing window. Once that window is gone, the call makes a new
        // one from the stored settings.
        if (!foliosetState().window)
            FoliosetCreateWindow();
    });
}

void ReportShowForm()
{
    FoliosetExported([] {
        FoliosetState& s = foliosetState();
        // Makes the window when there is none, so a host may skip ReportCreateForm. The result is
        // still null without a QApplication.
        TReportForm* window = s.window ? s.window.data() : FoliosetCreateWindow();
        if (window)
            window->show();
    });
}

void ReportCloseForm()
{
    // Keeps the library's pointer, unlike ReportQuitForm, so ReportShowForm shows the same window
    // again as long as it lives.
    FoliosetOnWindow([](TReportForm& w) { w.HideReport(); });
}

void ReportQuitForm()
{
    FoliosetOnWindow([](TReportForm& w) {
        w.QuitReportForm();
        // Cleared here too, in case the form-closed handler has not run yet. From now on the
        // exports find no window, and ReportCreateForm or ReportShowForm makes a new one. Nothing
        // after QuitReportForm may use w.
        foliosetState().window = nullptr;
    });
}

void ReportShowString(const char* text)
{
    // Texts are converted before the guard, here and in the exports below, so even a dropped call
    // has read the host's strings.
    const QString t = FoliosetText(text);
    FoliosetOnWindow([&](TReportForm& w) { w.ShowTitleString(t); });
}

void ReportSetTitle(const char* text)
{
    const QString t = FoliosetText(text);
    // The same window call as in ReportShowString, so the two exports have the same effect. The
    // title is not stored: without a window it is lost.
    FoliosetOnWindow([&](TReportForm& w) { w.ShowTitleString(t); });
}

void ReportSetPrnTitle(const char* title)
{
    const QString t = FoliosetText(title);
    FoliosetOnWindow([&](TReportForm& w) { w.SetPrnTitle(t); });
}

const char* ReportGetDLLVersion()
{
    // Runs outside the guard, so it also answers from within a host callback and without a window.
    // The library keeps the bytes; the host must not free them.
    return FoliosetVersionText().constData();
}

FoliosetCallback ReportSetAfterFormShow(FoliosetCallback callback)
{
    FoliosetExported([&] {
        // Stored for later windows and passed on to the open one. Null is a normal value: a new
        // window gets it while the host has set nothing.
        foliosetState().afterFormShow = callback;
        if (TReportForm* window = foliosetState().window)
            window->SetFormShowCallback(callback);
    });
    // The argument comes back, not the callback it replaced; the four setters below do the same.
    return callback;
}

FoliosetCallback ReportSetAfterFormHide(FoliosetCallback callback)
{
    FoliosetExported([&] {
        foliosetState().afterFormHide = callback;
        if (TReportForm* window = foliosetState().window)
            window->SetFormHideCallback(callback);
    });
    return callback;
}

FoliosetCallback ReportSetAfterFormClose(FoliosetCallback callback)
{
    // The window keeps the library's own form-closed handler, which calls
    // this one after forgetting the window.
    FoliosetExported([&] { foliosetState().afterFormClose = callback; });
    return callback;
}

FoliosetCallback ReportSetAfterWorkStart(FoliosetCallback callback)
{
    FoliosetExported([&] {
        foliosetState().afterWorkStart = callback;
        if (TReportForm* window = foliosetState().window)
            window->SetFormWorkStartCallback(callback);
    });
    return callback;
}

FoliosetCallback ReportSetAfterWorkEnd(FoliosetCallback callback)
{
    FoliosetExported([&] {
        foliosetState().afterWorkEnd = callback;
        if (TReportForm* window = foliosetState().window)
            window->SetFormWorkEndCallback(callback);
    });
    return callback;
}

void ReportSetPosition(int32_t left, int32_t top, int32_t width, int32_t height)
{
    FoliosetExported([&] {
        FoliosetState& s = foliosetState();
        // Kept even without a window: FoliosetCreateWindow applies the four values later. They are
        // stored as given, with no range check here.
        s.left = left;
        s.top = top;
        s.width = width;
        s.height = height;
        if (s.window)
            s.window->SetWindowBounds(left, top, width, height);
    });
}

void ReportSetOrgServer(const char* host, int32_t port)
{
    const QString h = FoliosetText(host);
    FoliosetExported([&] {
        FoliosetState& s = foliosetState();
        s.dataServerHost = h;
        s.dataServerPort = port;
        if (s.window)
            s.window->ApplyOrgServer(h, port);
    });
}

void ReportSetUserID(const char* orgId, const char* userId, const char* staffId)
{
    const QString o = FoliosetText(orgId), u = FoliosetText(userId), st = FoliosetText(staffId);
    FoliosetExported([&] {
        FoliosetState& s = foliosetState();
        // All three ids are replaced together, so the starting "Anonymous" holds only until the
        // first call that gets through.
        s.orgId = o;
        s.userId = u;
        s.staffId = st;
        if (s.window)
            s.window->SetDefaultUser(o, u, st);
    });
}

void ReportSetEnrollYear(const char* year)
{
    const QString y = FoliosetText(year);
    // Not stored in the state: called before there is a window, the year is lost and a later
    // window does not get it. The same goes for the orientation, caret and key cell exports below.
    FoliosetOnWindow([&](TReportForm& w) { w.SetEnrollYearOnForm(y); });
}

void SetPageOrientation(int32_t orientation)
{
    FoliosetOnWindow([&](TReportForm& w) { w.SetOrientation(orientation); });
}

void SetDetailsPageOrientation(int32_t orientation)
{
    FoliosetOnWindow([&](TReportForm& w) { w.SetDetailsOrientation(orientation); });
}

void ReportMoveToTop()
{
    FoliosetOnWindow([](TReportForm& w) { w.MoveCaretToTop(); });
}

void SetShowKeyCells()
{
    FoliosetOnWindow([](TReportForm& w) { w.ShowKeyCellsOn(); });
}

void SetNotShowKeyCells()
{
    FoliosetOnWindow([](TReportForm& w) { w.ShowKeyCellsOff(); });
}

// Tables from SQL or rows, and the details paper. The SQL is the host's.

void StandardTable(const char* sql, const char* fields, const char* headers, const char* columnSpec,
                   const char* groupFields, const char* title, const char* subtitle, const char* tableNote,
                   int32_t append, int32_t orientation, int32_t firstColumnWidth)
{
    const QString q = FoliosetText(sql), f = FoliosetText(fields), h = FoliosetText(headers),
                  c = FoliosetText(columnSpec), g = FoliosetText(groupFields), t = FoliosetText(title),
                  st = FoliosetText(subtitle), n = FoliosetText(tableNote);
    // The lambda captures the texts by reference, which holds because FoliosetOnWindow runs it
    // before returning.
    FoliosetOnWindow([&](TReportForm& w) {
        w.ShowStandardTable(q, f, h, c, g, t, st, n, append, orientation, firstColumnWidth);
    });
}

void StandardTableArray(const char* rowsJson, const char* fields, const char* headers, const char* columnSpec,
                        const char* groupFields, const char* title, const char* subtitle, const char* tableNote,
                        int32_t append, int32_t orientation, int32_t firstColumnWidth)
{
    const QString f = FoliosetText(fields), h = FoliosetText(headers), c = FoliosetText(columnSpec),
                  g = FoliosetText(groupFields), t = FoliosetText(title), st = FoliosetText(subtitle),
                  n = FoliosetText(tableNote);
    FoliosetOnWindow([&](TReportForm& w) {
        QString unreadable;
        // The rows come as JSON text and are parsed inside the guard, so a call without a window
        // skips the parsing.
        const std::optional<JsonValue> rows = ReportExportBoundary::RowsOf(rowsJson, &unreadable);
        // The reason travels beside the call: ShowRowsTable sees missing rows only as a null
        // pointer, so the frame must hold the text before it starts. It is cleared afterwards so
        // that it does not stay for a later table.
        w.myRVE->RowsFailureReason = unreadable;
        // The pointer leads into the local optional and is valid only during this call.
        w.ShowRowsTable(rows ? &*rows : nullptr, f, h, c, g, t, st, n, append, orientation, firstColumnWidth);
        w.myRVE->RowsFailureReason.clear();
    });
}

void StandardJumpTable(const char* sql, const char* fields, const char* headers, const char* columnSpec,
                       const char* groupFields, const char* title, const char* subtitle, const char* tableNote,
                       int32_t append, int32_t orientation, int32_t firstColumnWidth, int32_t definitionCode,
                       const char* drillDown)
{
    const QString q = FoliosetText(sql), f = FoliosetText(fields), h = FoliosetText(headers),
                  c = FoliosetText(columnSpec), g = FoliosetText(groupFields), t = FoliosetText(title),
                  st = FoliosetText(subtitle), n = FoliosetText(tableNote), d = FoliosetText(drillDown);
    FoliosetOnWindow([&](TReportForm& w) {
        w.ShowJumpTable(q, f, h, c, g, t, st, n, append, orientation, firstColumnWidth, definitionCode, d);
    });
}

void StandardTableWithNext(const char* sql, const char* fields, const char* headers, const char* columnSpec,
                           const char* groupFields, const char* title, const char* subtitle, const char* tableNote,
                           int32_t append, int32_t orientation, int32_t firstColumnWidth)
{
    const QString q = FoliosetText(sql), f = FoliosetText(fields), h = FoliosetText(headers),
                  c = FoliosetText(columnSpec), g = FoliosetText(groupFields), t = FoliosetText(title),
                  st = FoliosetText(subtitle), n = FoliosetText(tableNote);
    // The caret stays at the end, so the host can append the next table.
    FoliosetOnWindow([&](TReportForm& w) {
        w.ShowStandardTableEx(q, f, h, c, g, t, st, n, append, orientation, firstColumnWidth, 0);
    });
}

void InitDetailsPaper(const char* text1, const char* text2, const char* text3, const char* text4,
                      const char* text5, const char* text6, const char* text7)
{
    const QString t1 = FoliosetText(text1), t2 = FoliosetText(text2), t3 = FoliosetText(text3),
                  t4 = FoliosetText(text4), t5 = FoliosetText(text5), t6 = FoliosetText(text6),
                  t7 = FoliosetText(text7);
    FoliosetOnWindow([&](TReportForm& w) { w.ShowDetailsPaper(t1, t2, t3, t4, t5, t6, t7); });
}

// Paper and table primitives.

void InitNewPaper(const char* title)
{
    const QString t = FoliosetText(title);
    // The paper and table exports keep nothing in FoliosetState; they only hand their arguments to
    // the window. The order of the calls is up to the host and is not checked here, and without a
    // window each call is dropped by itself.
    FoliosetOnWindow([&](TReportForm& w) { w.StartPaper(t); });
}

void AddTextLineToPaper(const char* text, int32_t textStyle, int32_t paragraphStyle)
{
    const QString t = FoliosetText(text);
    FoliosetOnWindow([&](TReportForm& w) { w.AddPaperLineOnForm(t, textStyle, paragraphStyle); });
}

void InitNewEmptyTable(const char* columnSpec, int32_t rows, int32_t columns, int32_t cellTextStyle,
                       int32_t borderWidth, int32_t cellBorderMode)
{
    const QString c = FoliosetText(columnSpec);
    FoliosetOnWindow([&](TReportForm& w) {
        w.StartEmptyTableOnForm(c, rows, columns, cellTextStyle, borderWidth, cellBorderMode);
    });
}

void InitNewTableWithTitle(const char* title, const char* columnSpec, int32_t cellTextStyle, int32_t borderWidth,
                           int32_t cellBorderMode)
{
    const QString t = FoliosetText(title), c = FoliosetText(columnSpec);
    FoliosetOnWindow([&](TReportForm& w) { w.StartTitledTableOnForm(t, c, cellTextStyle, borderWidth, cellBorderMode); });
}

void WriteTxtToTableRow(const char* const* cells, int32_t count, int32_t rowIndex, int32_t verticalAlignment)
{
    // The host's array has no length of its own, so count must match the pointers it holds. Like
    // the texts, the cells are read before the guard.
    const QStringList row = ReportExportBoundary::CellsOf(cells, count);
    FoliosetOnWindow([&](TReportForm& w) {
        // Only the low byte of the alignment is passed on: 258 arrives as 2. AddRowToTable cuts it
        // in the same way.
        w.WriteTableRowOnForm(row, rowIndex, static_cast<unsigned char>(verticalAlignment));
    });
}

void AddRowToTable(const char* const* cells, int32_t count, int32_t verticalAlignment)
{
    const QStringList row = ReportExportBoundary::CellsOf(cells, count);
    FoliosetOnWindow([&](TReportForm& w) { w.AppendTableRowOnForm(row, static_cast<unsigned char>(verticalAlignment)); });
}

void WriteTableToPaper(int32_t headingRows)
{
    FoliosetOnWindow([&](TReportForm& w) { w.PlaceTableOnForm(headingRows); });
}

void FinishReport()
{
    FoliosetOnWindow([](TReportForm& w) { w.FinishReportOnForm(); });
}

void AddPageBreak()
{
    FoliosetOnWindow([](TReportForm& w) { w.AddPageBreakToReport(); });
}

void NewTextPaper(const char* title, const char* text)
{
    const QString t = FoliosetText(title), b = FoliosetText(text);
    FoliosetOnWindow([&](TReportForm& w) { w.NewTextPaperPage(t, b); });
}

// Exports of the window's document: started, never waited for.

void ReportSaveToExcel()
{
    // Nothing comes back to the host from the save exports: without a window, or inside another
    // export, they end silently.
    FoliosetOnWindow([](TReportForm& w) { w.ExportExcel(); });
}

void ReportSaveToExcelDir(const char* folder)
{
    const QString f = FoliosetText(folder);
    FoliosetOnWindow([&](TReportForm& w) { w.ExportExcelToDir(f); });
}

void ReportSaveToDoc()
{
    FoliosetOnWindow([](TReportForm& w) { w.ExportDoc(); });
}

void ReportSaveToPDF()
{
    FoliosetOnWindow([](TReportForm& w) { w.ExportPdf(); });
}

// Report builders.

void Create_Game_Report(const char* orgId, const char* gameId, const char* sportId, int32_t documentType,
                        int32_t unused, int32_t scheduleId, int32_t heatNumber)
{
    // The game id is a text here, while the order book and entry form exports further down take it
    // as a number.
    const QString o = FoliosetText(orgId), g = FoliosetText(gameId), sp = FoliosetText(sportId);
    // The parameter named unused is passed on all the same, so its value does reach
    // BuildVrsDocument.
    FoliosetOnWindow([&](TReportForm& w) { w.BuildVrsDocument(o, g, sp, documentType, unused, scheduleId, heatNumber); });
}

void New_Game_Report(const char* orgId, const char* gameId, const char* sportId, const char* documentTitle,
                     int32_t scheduleId, int32_t heatNumber)
{
    const QString o = FoliosetText(orgId), g = FoliosetText(gameId), sp = FoliosetText(sportId),
                  t = FoliosetText(documentTitle);
    FoliosetOnWindow([&](TReportForm& w) { w.BuildGameReportWithTitles(o, g, sp, t, scheduleId, heatNumber); });
}

void Print_Standard_AthleteList(const char* orgId, const char* unitName, const char* sportName,
                                const char* extraCondition, const char* enrollYear, const char* title,
                                int32_t kindSelector, int32_t layoutType)
{
    const QString o = FoliosetText(orgId), u = FoliosetText(unitName), sp = FoliosetText(sportName),
                  e = FoliosetText(extraCondition), y = FoliosetText(enrollYear), t = FoliosetText(title);
    FoliosetOnWindow([&](TReportForm& w) { w.RunStandardAthleteList(o, u, sp, e, y, t, kindSelector, layoutType); });
}

void Print_Standard_AthleteList_PageBreak(const char* orgId, const char* unitName, const char* sportName,
                                          const char* extraCondition, const char* enrollYear, const char* title,
                                          int32_t kindSelector, int32_t layoutType, const char* groupFields)
{
    const QString o = FoliosetText(orgId), u = FoliosetText(unitName), sp = FoliosetText(sportName),
                  e = FoliosetText(extraCondition), y = FoliosetText(enrollYear), t = FoliosetText(title),
                  g = FoliosetText(groupFields);
    // The same arguments as in Print_Standard_AthleteList, with the group fields added at the end.
    FoliosetOnWindow([&](TReportForm& w) { w.RunAthleteListPaged(o, u, sp, e, y, t, kindSelector, layoutType, g); });
}

void Print_Standard_TotalList(const char* orgId, const char* unitName, const char* sportName,
                              const char* extraCondition, const char* enrollYear, const char* title,
                              int32_t declareKind, int32_t layout, int32_t rowKey)
{
    const QString o = FoliosetText(orgId), u = FoliosetText(unitName), sp = FoliosetText(sportName),
                  e = FoliosetText(extraCondition), y = FoliosetText(enrollYear), t = FoliosetText(title);
    FoliosetOnWindow([&](TReportForm& w) {
        w.BuildRegistrationStatsTable(o, u, sp, e, y, t, declareKind, layout, rowKey);
    });
}

void PrnAthletePaper(const char* orgId, const char* athleteId, int32_t withPhoto)
{
    const QString o = FoliosetText(orgId), a = FoliosetText(athleteId);
    FoliosetOnWindow([&](TReportForm& w) { w.PrintAthletePaper(o, a, FoliosetFlag(withPhoto)); });
}

void PrnAthletePaper_WithNext(const char* orgId, const char* athleteId, int32_t withPhoto, int32_t append,
                              int32_t caretToStart)
{
    const QString o = FoliosetText(orgId), a = FoliosetText(athleteId);
    FoliosetOnWindow([&](TReportForm& w) {
        // Here the host chooses append and caretToStart, each read as a low-byte flag;
        // PrnAthletePaper leaves both to PrintAthletePaper. The school and approve pairs below are
        // split in the same way.
        w.BuildAthletePaper(o, a, FoliosetFlag(withPhoto), FoliosetFlag(append), FoliosetFlag(caretToStart));
    });
}

void PrnAthletePaper_School(const char* orgId, const char* athleteId, int32_t withPhoto)
{
    const QString o = FoliosetText(orgId), a = FoliosetText(athleteId);
    FoliosetOnWindow([&](TReportForm& w) { w.PrintAthleteSchoolPaper(o, a, FoliosetFlag(withPhoto)); });
}

void PrnAthletePaper_School_WithNext(const char* orgId, const char* athleteId, int32_t withPhoto, int32_t append,
                                     int32_t caretToStart)
{
    const QString o = FoliosetText(orgId), a = FoliosetText(athleteId);
    FoliosetOnWindow([&](TReportForm& w) {
        w.BuildAthleteSchoolPaper(o, a, FoliosetFlag(withPhoto), FoliosetFlag(append), FoliosetFlag(caretToStart));
    });
}

void PrnAthletePaper_School_Approve(const char* orgId, const char* athleteId, int32_t withPhoto)
{
    const QString o = FoliosetText(orgId), a = FoliosetText(athleteId);
    FoliosetOnWindow([&](TReportForm& w) { w.PrintAthleteApprovePaper(o, a, FoliosetFlag(withPhoto)); });
}

void PrnAthletePaper_School_Approve_WithNext(const char* orgId, const char* athleteId, int32_t withPhoto,
                                             int32_t append, int32_t caretToStart)
{
    const QString o = FoliosetText(orgId), a = FoliosetText(athleteId);
    FoliosetOnWindow([&](TReportForm& w) {
        w.BuildAthleteApprovePaper(o, a, FoliosetFlag(withPhoto), FoliosetFlag(append), FoliosetFlag(caretToStart));
    });
}

void PrnCoachPaper(const char* orgId, const char* staffId, int32_t withPhoto)
{
    const QString o = FoliosetText(orgId), st = FoliosetText(staffId);
    FoliosetOnWindow([&](TReportForm& w) { w.PrintStaffPaper(o, st, FoliosetFlag(withPhoto)); });
}

void PrnCoachPaper_Enroll(const char* orgId, const char* staffId, int32_t withPhoto)
{
    const QString o = FoliosetText(orgId), st = FoliosetText(staffId);
    FoliosetOnWindow([&](TReportForm& w) { w.PrintStaffPaperEnroll(o, st, FoliosetFlag(withPhoto)); });
}

void CreateCoachPlan(const char* orgId, const char* staffId, const char* dateText, int32_t kind)
{
    const QString o = FoliosetText(orgId), st = FoliosetText(staffId), d = FoliosetText(dateText);
    // FoliosetExported instead of FoliosetOnWindow, because the message for kinds 4, 6 and 7,
    // which says that they are not provided yet, comes even when there is no window.
    FoliosetExported([&] {
        if (kind == 4 || kind == 6 || kind == 7) {
            DialogService::ShowMessage(QStringLiteral("暂未提供！"));
            return;
        }
        TReportForm* window = foliosetState().window;
        if (!window)
            return;
        switch (kind) {
        case 1:
            // The yearly kinds, 1 and 5, get a year cut from the date text, "2024" for
            // "2024-09-01", or the current year for an empty one. Kinds 2 and 3 get the text
            // whole.
            window->BuildCoachYearPlan(o, st, FoliosetCoachPlanYear(d));
            break;
        case 2:
            window->BuildCoachWeekPlan(o, st, d);
            break;
        case 3:
            window->BuildCoachLessonPlan(o, st, d);
            break;
        case 5:
            window->BuildCoachYearSummary(o, st, FoliosetCoachPlanYear(d));
            break;
        // An unknown kind such as 0 or 8 returns before the export; with a break it would export
        // whatever the window holds at that time.
        default:
            return;
        }
        // Fetched again instead of reusing window: if the window was deleted during the build, the
        // stored pointer is null by now, while the local one would dangle.
        if (TReportForm* w = foliosetState().window)
            w->ExportDoc();
    });
}

namespace {

// The order book and the entry form of one sport, by data mode.
using FoliosetSportBuilder = void (TReportForm::*)(const QString&, int, const QString&, int);

// Shared by six exports: BuildOrderBook and PrintEntryForm take the same parameters, so a member
// pointer picks the document and dataMode the variant. A builder with other parameters does not
// fit, which is why Print_GameSheet_NoGroup makes its own call.
void FoliosetSportDocument(const char* orgId, int32_t gameId, const char* sportId, FoliosetSportBuilder build,
                           int dataMode)
{
    const QString o = FoliosetText(orgId), sp = FoliosetText(sportId);
    // The brackets around w.*build are needed, since the call would otherwise bind first.
    FoliosetOnWindow([&](TReportForm& w) { (w.*build)(o, gameId, sp, dataMode); });
}

// The game's entry statistics of athletes (0), judges (27) or staff (10).
void FoliosetEntryTotal(const char* orgId, int32_t gameId, int kind, int32_t deadline, int32_t brief)
{
    const QString o = FoliosetText(orgId);
    FoliosetOnWindow([&](TReportForm& w) {
        w.BuildEntrySummaryStats(o, gameId, kind, FoliosetFlag(deadline), FoliosetFlag(brief));
    });
}

}  // namespace

void PrintGameList(const char* orgId, int32_t gameId, const char* sportId)
{
    // The mode tells the three order book exports apart: 0 here, 9 for PrintGameList_Result and 8
    // for PrintGameList_VRS. The entry forms use the same three numbers.
    FoliosetSportDocument(orgId, gameId, sportId, &TReportForm::BuildOrderBook, 0);
}

void PrintGameList_Result(const char* orgId, int32_t gameId, const char* sportId)
{
    FoliosetSportDocument(orgId, gameId, sportId, &TReportForm::BuildOrderBook, 9);
}

void PrintGameList_VRS(const char* orgId, int32_t gameId, const char* sportId)
{
    FoliosetSportDocument(orgId, gameId, sportId, &TReportForm::BuildOrderBook, 8);
}

void Print_GameSheet(const char* orgId, int32_t gameId, const char* sportId)
{
    FoliosetSportDocument(orgId, gameId, sportId, &TReportForm::PrintEntryForm, 0);
}

void Print_GameSheet_Result(const char* orgId, int32_t gameId, const char* sportId)
{
    FoliosetSportDocument(orgId, gameId, sportId, &TReportForm::PrintEntryForm, 9);
}

void Print_GameSheet_VRS(const char* orgId, int32_t gameId, const char* sportId)
{
    FoliosetSportDocument(orgId, gameId, sportId, &TReportForm::PrintEntryForm, 8);
}

void Print_GameSheet_NoGroup(const char* orgId, int32_t gameId, const char* sportId)
{
    const QString o = FoliosetText(orgId), sp = FoliosetText(sportId);
    FoliosetOnWindow([&](TReportForm& w) {
        // The host's three values are joined by fixed ones: two empty texts, a 0, and three flags
        // of which only the last is set.
        w.BuildEntryForm(o, gameId, sp, QString(), QString(), 0, false, false, true);
    });
}

void Print_Game_EntryTotal(const char* orgId, int32_t gameId, int32_t deadline, int32_t brief)
{
    // deadline and brief are numbers only in the signature; FoliosetEntryTotal turns them into
    // flags by their low byte.
    FoliosetEntryTotal(orgId, gameId, 0, deadline, brief);
}

void Print_Game_Judge_EntryTotal(const char* orgId, int32_t gameId, int32_t deadline, int32_t brief)
{
    FoliosetEntryTotal(orgId, gameId, 27, deadline, brief);
}

void Print_Game_Staff_EntryTotal(const char* orgId, int32_t gameId, int32_t deadline, int32_t brief)
{
    FoliosetEntryTotal(orgId, gameId, 10, deadline, brief);
}

void Print_Medical_Paper(const char* orgId, const char* athleteId, const char* trainingDate, int32_t newDocument)
{
    const QString o = FoliosetText(orgId), a = FoliosetText(athleteId), d = FoliosetText(trainingDate);
    FoliosetOnWindow([&](TReportForm& w) { w.BuildMedicalCard(o, a, d, FoliosetFlag(newDocument)); });
}

void Print_Gun_Paper(const char* orgId, const char* unitName, const char* year)
{
    const QString o = FoliosetText(orgId), u = FoliosetText(unitName), y = FoliosetText(year);
    // The year goes on as the host wrote it; the fallback to the current year in
    // FoliosetCoachPlanYear does not apply here.
    FoliosetOnWindow([&](TReportForm& w) { w.BuildGunOrderPlan(o, u, y); });
}

namespace FoliosetLibrary {

TReportForm* Window()
{
    // Null when there is no window. The pointer is lent and read outside the guard, and it goes
    // stale once the window is deleted.
    return foliosetState().window;
}

void ResetState()
{
    // Not to be called from within an export: its body may still hold a reference to the window
    // deleted here.
    FoliosetState& s = foliosetState();
    // Deleted at once: no close event, no host callback, no event loop.
    if (TReportForm* window = s.window)
        delete window;
    // Puts every field back, the guard flags included, and reads the deploy settings again; the
    // host's callbacks have to be set anew.
    s = FoliosetState();
}

}  // namespace FoliosetLibrary
