// The exports of the report library: the library's state, the one report
// window's life, the host's callbacks, the wait for an export and the
// delivery of its file, the document-building exports and the text papers.
// No exception leaves an export, and an export called while another one of
// this library runs (a host timer or callback during a wait) does nothing.
#include "Tabulon_Exports.h"
#include "TabulonLibrary.h"

#include "CodePage.h"
#include "DeploySettings.h"
#include "Json.h"
#include "RVEFrame.h"
#include "ReportExportBoundary.h"
#include "Report_Form_VCL.h"
#include "ShellOpen.h"
#include "TargetFile.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

struct ReportLibraryState {
    QPointer<TReportForm> window;
    int left = 0, top = 0, width = 0, height = 0;
    bool autoPosition = true;
    QString dataServerHost = DeploySettings::Value(QStringLiteral("Report"), QStringLiteral("DataServerHost"));
    int dataServerPort = 59090;
    QString orgid, userid = QStringLiteral("Vehicle_Interface"), mstaffid, functionpass;
    int userflag = 0;
    QString unit;
    QString signatureKeyText = DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("SignKey"));
    QString aesKeyText = DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("AesKey"));
    const QByteArray versionText = AnsiText(QStringLiteral("2.1.2024.0306")).c_str();
    ReportWorkProc workStart = nullptr;
    ReportWorkProc workEnd = nullptr;
    ReportExportEndProc exportEnd = nullptr;
    bool running = false;
    QSize screenSize;
};

ReportLibraryState& state()
{
    static ReportLibraryState s;
    return s;
}

template <typename Body>
void exported(Body&& body)
{
    TabulonLibrary::Exported(std::forward<Body>(body));
}

using ReportExportBoundary::CellsOf;
using ReportExportBoundary::RowsOf;

QString text(const char* value)
{
    return ReportExportBoundary::Text(value);
}

void OnReportFormClosed()
{
    state().window = nullptr;
    state().autoPosition = true;
}

TReportForm* CreateReportWindow()
{
    ReportLibraryState& s = state();
    if (s.autoPosition) {
        const QSize screen = TabulonLibrary::ScreenSize();
        s.top = 0;
        s.height = screen.height();
        if (screen.width() <= 800) {
            s.width = screen.width();
            s.left = 0;
        } else {
            s.width = 800;
            s.left = (screen.width() - 800) / 2;
        }
    }
    auto* window = new TReportForm(nullptr);
    s.window = window;
    window->SetOnFormClosed(&OnReportFormClosed);
    window->SetWindowBounds(s.left, s.top, s.width, s.height);
    window->SetCipherKeys(s.signatureKeyText, s.aesKeyText);
    window->ApplyOrgServer(s.dataServerHost, s.dataServerPort);
    window->SetDefaultUser(s.orgid, s.userid, s.mstaffid);
    // A window made again after the user closed one keeps the told role.
    window->SetUserRole(s.userflag, s.unit);
    SetActiveReportForm(window);
    return window;
}

// Pauses of 30 ms with the events processed, user input held back, until
// the status leaves the working values or 1000 re-reads have passed.
int WaitForExport()
{
    ReportLibraryState& s = state();
    if (!s.window)
        return 0;
    int status = s.window->GetExportStatus();
    int pauses = 0;
    while (status > 0 && status < 9) {
        QEventLoop pause;
        QTimer::singleShot(30, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
        if (++pauses > 1000 || !s.window)
            break;
        status = s.window->GetExportStatus();
    }
    return status;
}

void DeliverExportedFile()
{
    ReportLibraryState& s = state();
    const QString path = s.window ? s.window->GetResultFileName() : QString();
    if (s.exportEnd) {
        const AnsiText gbk(path);
        s.exportEnd(gbk.c_str());
    } else if (!path.isEmpty()) {
        OpenSavedFile(path);
    }
}

// The title a document starts with, set as stored text: the title callback
// is the builder's (the shown window shows the title after the build).
void SetTitleOfNewDocument(TRVE_Frame& frame, const QString& title, const QString& sheetTitle)
{
    frame.ReportTitle = title;
    frame.SheetTitle = sheetTitle;
}

// The frame of the exporting exports: work-start only with work-end, the
// hidden window, the identity where asked, a new document, one builder call,
// the route, the wait and delivery, and work-end exactly once. A document
// still empty after the build is a failed export: nothing is delivered.
void RunJob(bool applyIdentity, const std::function<void(TReportForm&)>& build,
            const std::function<void(TReportForm&)>& route)
{
    ReportLibraryState& s = state();
    const ReportWorkProc workEnd = s.workEnd;
    if (s.workStart && workEnd)
        s.workStart();
    try {
        TReportForm* window = s.window ? s.window.data() : CreateReportWindow();
        if (applyIdentity)
            TabulonLibrary::ApplyStoredIdentity(*window);
        // Each job starts from an empty document, so a builder that writes
        // nothing does not export the previous report again.
        window->myRVE->NewReport();
        // Nor under the previous report's title: a paper without a title of
        // its own is exported under a fresh name, not over the last file.
        SetTitleOfNewDocument(*window->myRVE, QString(), QString());
        window->BuildRefusal.clear();
        build(*window);
        if (s.window && !window->myRVE->rve->IsEmptyDocument()) {
            route(*window);
            // A failed route (10) hands on an empty path, so the host hears
            // of the end of every export; the route has told the user why.
            WaitForExport();
            DeliverExportedFile();
        } else if (s.window) {
            // Nothing to export: the user hears why, the host of the end.
            window->TellNothingBuilt();
            if (s.exportEnd)
                s.exportEnd("");
        }
    } catch (...) {
    }
    // The job is done: the host's work-end callback may handle the input it
    // held back meanwhile (the client's wait panel does), and the reports
    // asked for there must run, not be refused as if this job still ran.
    TabulonLibrary::LeaveExport();
    // A shown window now holds the exported paper: its title line says so.
    if (s.window && s.window->isVisible())
        s.window->ShowDocumentTitle();
    if (workEnd)
        workEnd();
}

// A file renamed over another; across file systems copied beside the
// target first, so the target is still replaced in one step.
bool MoveOver(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    TTargetFile staged(to);
    if (!QFile::copy(from, staged.TempPath()) || !staged.Commit())
        return false;
    QFile::remove(from);
    return true;
}

// The save exports wait without the host's callbacks, then open the file.
int SaveAndWait(void (TReportForm::*route)())
{
    ReportLibraryState& s = state();
    (s.window->*route)();
    if (s.window)
        s.window->HideReport();
    return WaitForExport();
}

void TableToFile(const char* rowsJson, const char* fields, const char* headers, const char* columnSpec,
                 const char* extraFields, const char* title, const char* subtitle, const char* heading3, int append,
                 int orientation, int keyColumnWidth, void (TReportForm::*route)())
{
    const QString f = text(fields), h = text(headers), c = text(columnSpec), e = text(extraFields), t = text(title),
                  st = text(subtitle), h3 = text(heading3);
    QString unreadable;
    const std::optional<JsonValue> rows = RowsOf(rowsJson, &unreadable);
    RunJob(
        true,
        [&](TReportForm& window) {
            window.myRVE->RowsFailureReason = unreadable;
            window.ShowRowsTable(rows ? &*rows : nullptr, f, h, c, e, t, st, h3, append, orientation, keyColumnWidth);
            window.myRVE->RowsFailureReason.clear();
        },
        [&](TReportForm& window) { (window.*route)(); });
}

void TextPaperTo(const char* title, const char* body, void (TReportForm::*route)())
{
    const QString t = text(title), b = text(body);
    RunJob(
        false, [&](TReportForm& window) { window.NewTextPaperPage(t, b); },
        [&](TReportForm& window) { (window.*route)(); });
}

void JumpTable(const char* sql, const char* fields, const char* headers, const char* columnSpec,
               const char* extraFields, const char* title, const char* subtitle, const char* heading3,
               int orientation, const char* jumpText, int keyColumnWidth)
{
    const QString q = text(sql), f = text(fields), h = text(headers), c = text(columnSpec), e = text(extraFields),
                  t = text(title), st = text(subtitle), h3 = text(heading3), j = text(jumpText);
    TReportForm* window = TabulonLibrary::ShowForm();
    if (!window)
        return;
    window->ShowJumpTable(q, f, h, c, e, t, st, h3, 0, orientation, keyColumnWidth, 33, j);
    if (state().window)
        state().window->ShowDocumentTitle();
}

// A document primitive: nothing without a window.
template <typename Op>
void onWindow(Op&& op)
{
    exported([&] {
        if (TReportForm* window = state().window)
            op(*window);
    });
}

}  // namespace

namespace TabulonLibrary {

TReportForm* Window()
{
    return state().window;
}

void SetScreenSize(QSize size)
{
    state().screenSize = size;
}

void UseAutomaticPlacement()
{
    state().autoPosition = true;
}

void RunExportJob(bool applyIdentity, const std::function<void(TReportForm&)>& build,
                  const std::function<void(TReportForm&)>& route)
{
    exported([&] { RunJob(applyIdentity, build, route); });
}

bool EnterExport()
{
    ReportLibraryState& s = state();
    if (s.running)
        return false;
    s.running = true;
    return true;
}

void LeaveExport()
{
    state().running = false;
}

TReportForm* ShowForm()
{
    ReportLibraryState& s = state();
    if (s.window)
        s.window->SetWindowBounds(s.left, s.top, s.width, s.height);
    else
        CreateReportWindow();
    s.window->show();
    // A window shown again after its hide stays behind the window the user
    // worked in unless it is brought to the front.
    s.window->raise();
    s.window->activateWindow();
    return s.window;
}

void BuildInShownWindow(const std::function<void(TReportForm&)>& build)
{
    Exported([&] {
        if (TReportForm* window = ShowForm()) {
            TRVE_Frame& frame = *window->myRVE;
            const QString previousTitle = frame.ReportTitle;
            const int revision = frame.rve->Revision();
            const int edits = frame.rve->EditCount();
            const QString previousSheetTitle = frame.SheetTitle;
            SetTitleOfNewDocument(frame, QString(), QString());
            window->BuildRefusal.clear();
            try {
                const TRichViewEdit::TWriting writing(*frame.rve);
                build(*window);
            } catch (...) {
            }
            // The window may have gone during the build (the user's close).
            // A build that wrote nothing leaves the document as it was, and
            // says so, so the old paper is not taken for the new one.
            if (state().window == window) {
                const bool unchanged = frame.rve->EditCount() == edits && frame.rve->Revision() == revision;
                if (unchanged && frame.ReportTitle.isEmpty())
                    SetTitleOfNewDocument(frame, previousTitle, previousSheetTitle);
                if (unchanged || frame.rve->IsEmptyDocument())
                    window->TellNothingBuilt();
            }
        }
        if (TReportForm* window = state().window)
            window->ShowDocumentTitle();
    });
}

void ApplyStoredIdentity(TReportForm& window)
{
    const ReportLibraryState& s = state();
    window.ApplyOrgServer(s.dataServerHost, s.dataServerPort);
    window.SetUserIdentity(s.orgid, s.userid, s.mstaffid, s.functionpass);
    window.SetUserRole(s.userflag, s.unit);
}

QString ExportText(const char* value)
{
    return ReportExportBoundary::Text(value);
}

QSize ScreenSize()
{
    if (state().screenSize.isValid())
        return state().screenSize;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(800, 600);
}

}  // namespace TabulonLibrary

// Window life and settings.

void ReportCreateForm()
{
    exported([] {
        if (!state().window)
            CreateReportWindow();
    });
}

void ReportShowForm()
{
    exported([] { TabulonLibrary::ShowForm(); });
}

void ReportCloseForm()
{
    exported([] {
        if (TReportForm* window = state().window) {
            window->close();
            state().window = nullptr;
        }
    });
}

void ReportSetPosition(int left, int top, int width, int height)
{
    exported([&] {
        ReportLibraryState& s = state();
        s.left = left;
        s.top = top;
        s.width = width;
        s.height = height;
        s.autoPosition = false;
        if (s.window)
            s.window->SetWindowBounds(left, top, width, height);
    });
}

void ReportSetOrgServer(const char* host, int port)
{
    exported([&] {
        ReportLibraryState& s = state();
        s.dataServerHost = text(host);
        s.dataServerPort = port;
        if (s.window)
            s.window->ApplyOrgServer(s.dataServerHost, port);
    });
}

void ReportSetUserID(const char* orgid, const char* userid, const char* staffid, const char* functionpass)
{
    exported([&] {
        ReportLibraryState& s = state();
        s.orgid = text(orgid);
        s.userid = text(userid);
        s.mstaffid = text(staffid);
        s.functionpass = text(functionpass);
        // A new user's role is told anew; until then the staff row decides.
        s.userflag = 0;
        s.unit.clear();
        if (s.window) {
            s.window->SetUserIdentity(s.orgid, s.userid, s.mstaffid, s.functionpass);
            s.window->SetUserRole(s.userflag, s.unit);
        }
    });
}

void ReportSetUserRole(int userflag, const char* unit)
{
    exported([&] {
        ReportLibraryState& s = state();
        s.userflag = userflag;
        s.unit = text(unit);
        if (s.window)
            s.window->SetUserRole(s.userflag, s.unit);
    });
}

void ReportSetAfterWorkStart(ReportWorkProc callback)
{
    exported([&] { state().workStart = callback; });
}

void ReportSetAfterWorkEnd(ReportWorkProc callback)
{
    exported([&] { state().workEnd = callback; });
}

void ReportSetAfterExportEnd(ReportExportEndProc callback)
{
    exported([&] { state().exportEnd = callback; });
}

const char* ReportVersion()
{
    return state().versionText.constData();
}

// Document primitives.

void ReportSetPrnTitle(const char* title)
{
    const QString t = text(title);
    // The window's title line names the paper the host has just titled.
    onWindow([&](TReportForm& w) {
        w.SetPrnTitle(t);
        w.ShowDocumentTitle();
    });
}

void ReportSetPageOrientation(int orientation)
{
    onWindow([&](TReportForm& w) { w.SetOrientation(orientation); });
}

void InitNewPaper(const char* title)
{
    const QString t = text(title);
    onWindow([&](TReportForm& w) {
        w.StartPaper(t);
        w.ShowDocumentTitle();
    });
}

void AddTextLineToPaper(const char* line, int textStyle, int paragraphStyle)
{
    const QString t = text(line);
    onWindow([&](TReportForm& w) { w.AddPaperLineOnForm(t, textStyle, paragraphStyle); });
}

void InitNewEmptyTable(const char* columnSpec, int rows, int cols, int textStyle, int borderWidth, int cellBorderMode)
{
    const QString c = text(columnSpec);
    onWindow([&](TReportForm& w) { w.StartEmptyTableOnForm(c, rows, cols, textStyle, borderWidth, cellBorderMode); });
}

void InitNewTableWithTitle(const char* title, const char* columnSpec, int cellTextStyle, int borderWidth,
                           int cellBorderMode)
{
    const QString h = text(title), c = text(columnSpec);
    onWindow([&](TReportForm& w) { w.StartTitledTableOnForm(h, c, cellTextStyle, borderWidth, cellBorderMode); });
}

void WriteTxtToTableRow(const char* const* cells, int count, int rowIndex, int valign)
{
    const QStringList row = CellsOf(cells, count);
    onWindow([&](TReportForm& w) { w.WriteTableRowOnForm(row, rowIndex, static_cast<unsigned char>(valign)); });
}

void AddRowToTable(const char* const* cells, int count, int verticalAlignment)
{
    const QStringList row = CellsOf(cells, count);
    onWindow([&](TReportForm& w) { w.AppendTableRowOnForm(row, static_cast<unsigned char>(verticalAlignment)); });
}

void WriteTableToPaper(int headingRows)
{
    onWindow([&](TReportForm& w) { w.PlaceTableOnForm(headingRows); });
}

void AddPageBreak()
{
    onWindow([](TReportForm& w) { w.AddPageBreakToReport(); });
}

void FinishReport()
{
    // A paper written line by line shows its own title, as the query tables do.
    onWindow([](TReportForm& w) {
        w.FinishReportOnForm();
        w.ShowDocumentTitle();
    });
}

// Query tables: shown first, the document title shown after.

void StandardCommonTable(const char* sql, const char* fields, const char* headers, const char* columnSpec,
                         const char* heading1, const char* title, const char* heading2, const char* heading3,
                         int writerFlag, int orientation, int firstColumnWidth)
{
    exported([&] {
        const QString q = text(sql), f = text(fields), h = text(headers), c = text(columnSpec), e = text(heading1),
                      t = text(title), st = text(heading2), h3 = text(heading3);
        TabulonLibrary::ShowForm();
        if (TReportForm* window = state().window)
            window->ShowStandardTable(q, f, h, c, e, t, st, h3, writerFlag, orientation, firstColumnWidth);
        if (TReportForm* window = state().window)
            window->ShowDocumentTitle();
    });
}

void Standard_JumpTable(const char* text1, const char* text2, const char* text3, const char* text4,
                        const char* text5, const char* text6, const char* text7, const char* text8, int number,
                        const char* text9)
{
    exported([&] { JumpTable(text1, text2, text3, text4, text5, text6, text7, text8, number, text9, 0); });
}

void StandardJumpTable(const char* sql, const char* fields, const char* headers, const char* columnSpec,
                       const char* extraFields, const char* title, const char* subtitle, const char* heading3,
                       int orientation, const char* jumpText)
{
    exported([&] {
        JumpTable(sql, fields, headers, columnSpec, extraFields, title, subtitle, heading3, orientation, jumpText, 40);
    });
}

void StandardDetailsPaper(const char* text1, const char* text2, const char* text3, const char* text4,
                          const char* text5, const char* text6, const char* text7, int detailsOrientation)
{
    exported([&] {
        const QString sql = text(text1), f = text(text2), h = text(text3), c = text(text4), order = text(text5),
                      t = text(text6), st = text(text7);
        TabulonLibrary::ShowForm();
        if (TReportForm* window = state().window)
            window->ShowDetailsPaper(f, h, c, sql, order, t, st);
        if (TReportForm* window = state().window)
            window->SetDetailsOrientation(detailsOrientation);
    });
}

// Row tables: the export job, the window not shown.

void StandardTablePDF(const char* rowsJson, const char* fields, const char* headers, const char* columnSpec,
                      const char* heading1, const char* title, const char* heading2, const char* heading3,
                      int writerFlag, int orientation, int firstColumnWidth)
{
    exported([&] {
        TableToFile(rowsJson, fields, headers, columnSpec, heading1, title, heading2, heading3, writerFlag,
                    orientation, firstColumnWidth, &TReportForm::ExportPdf);
    });
}

void StandardTableExcel(const char* rowsJson, const char* fields, const char* headers, const char* columnSpec,
                        const char* heading1, const char* title, const char* heading2, const char* heading3,
                        int writerFlag, int orientation, int firstColumnWidth)
{
    exported([&] {
        TableToFile(rowsJson, fields, headers, columnSpec, heading1, title, heading2, heading3, writerFlag,
                    orientation, firstColumnWidth, &TReportForm::ExportExcel);
    });
}

// Save exports: no callbacks; the shell opens the file, or the user hears
// where it was saved when nothing can open it.

namespace {

void SaveAndOpen(void (TReportForm::*route)())
{
    exported([&] {
        if (!state().window)
            return;
        if (SaveAndWait(route) == 10 || !state().window)
            return;
        const QString path = state().window->GetResultFileName();
        if (!path.isEmpty())
            OpenSavedFile(path);
    });
}

}  // namespace

void ReportSaveToPDF()
{
    SaveAndOpen(&TReportForm::ExportPdf);
}

void ReportSaveToDoc()
{
    SaveAndOpen(&TReportForm::ExportDoc);
}

void ReportSaveToExcel()
{
    SaveAndOpen(&TReportForm::ExportExcel);
}

void ReportSaveToPDFFile(const char* path)
{
    const QString target = text(path);
    exported([&] {
        if (!state().window || SaveAndWait(&TReportForm::ExportPdf) != 9 || !state().window)
            return;
        const QString produced = state().window->GetResultFileName();
        if (produced.isEmpty() || target.isEmpty())
            return;
        // The produced file replaces the old one in one step; nothing
        // produced leaves the old file as it was.
        if (produced != target && !MoveOver(produced, target))
            return;
        OpenSavedFile(target);
    });
}

void ReportSaveToExcelDir(const char* folder)
{
    const QString f = text(folder);
    onWindow([&](TReportForm& w) {
        w.ExportExcelToDir(f);
        w.HideReport();
    });
}

// Ready-made text papers.

void NewTextPaper(const char* title, const char* text)
{
    exported([&] { TextPaperTo(title, text, &TReportForm::ExportPdf); });
}

void NewTextDoc(const char* title, const char* text)
{
    exported([&] { TextPaperTo(title, text, &TReportForm::ExportDoc); });
}
