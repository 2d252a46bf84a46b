// The report library binding: loading on first use, the binding steps, the
// thin wrappers every page reaches the library through, and the export-end
// callback.
#include "DataModule.h"
#include "DataModule_Bindings.h"

#include "CodePage.h"
#include "DialogService.h"
#include "EntryCall.h"
#include "LibraryLoader.h"
#include "ShellOpen.h"
#include "TargetFile.h"

#include <QDir>
#include <QFileInfo>

#include <string>
#include <utility>
#include <vector>

namespace {

// Shown when binding breaks off after the library has loaded, whether by an exception or by a port
// text that is no number. The exception's own text is not shown in that case.
const QString kStartFailed = QStringLiteral("通用报表模块启动失败！");

// A wrapper's export call; the library reports its own failures, so only an
// exception's message is shown, as the application would show it.
template <typename Call>
void reportCall(Call&& call)
{
    // Guarded turns an exception into a false result and fills text. A failure that leaves text
    // empty is passed over in silence, and the caller gets no result either way, so a page cannot
    // learn from a wrapper whether its export succeeded.
    QString text;
    if (!LibraryCall::Guarded(call, text) && !text.isEmpty())
        DialogService::ShowMessage(text);
}

// A wrapper binds when unbound, then calls the export if the library has it.
template <typename Binding, typename Fn, typename... Args>
void boundCall(Binding& binding, TDM& dm, Fn TabulonEntries::*entry, Args&&... args)
{
    // entry is a pointer to a member of TabulonEntries, so one template serves every export
    // whatever its signature. The arguments are built by the wrapper before this runs and live
    // until its whole statement ends. Pointers into AnsiText or std::string temporaries therefore
    // stay valid during the export, but not after it.
    if (const auto call = binding.bound(dm, entry))
        reportCall([&] { call(std::forward<Args>(args)...); });
}

}  // namespace

// Reached through the bare pointer that LoadReportModule hands to the library. The call carries
// nothing that names a receiver, so the receiver is looked up here, and the signal is dropped when
// there is none.
void TDM::ReportBinding::WorkStarted()
{
    if (DM)
        DM->NotifyWorkStart();
}

void TDM::ReportBinding::WorkEnded()
{
    if (DM)
        DM->NotifyWorkEnd();
}

// The path arrives in the ANSI code page and is converted before use. OpenExportedFile then
// ignores a blank path or a file that does not exist, so an export that ends without a file opens
// nothing.
void TDM::ReportBinding::ExportEnded(const char* path)
{
    TDM::OpenExportedFile(FromAnsi(path));
}

// Binds once. A set library pointer means the steps were already tried, even if they broke off
// halfway, and the call returns at once. When loading itself fails the pointer stays null, nothing
// is shown here, and the next call tries to load again.
void TDM::LoadReportModule()
{
    ReportBinding& binding = *Report;
    if (binding.library)
        return;
    binding.library = LibraryLoader::Load(QStringLiteral("Tabulon"));
    if (!binding.library)
        return;

    TabulonEntries& entries = binding.entries;
    // No line below names this pointer outright; only the macro expansion in the resolving step
    // can read it. Keep the names library and entries as they are, or check the macro before
    // renaming them.
    QLibrary* library = binding.library.get();
    QString text;
    bool portIsNumber = true;
    const bool done = LibraryCall::Guarded(
        [&] {
            // Resolving comes first because each later step reads the pointers it fills in. One
            // guard covers the whole sequence, so an exception in any step skips all the steps
            // after it.
            TABULON_EXPORTS(QV_RESOLVE_ENTRY, QV_RESOLVE_ENTRY)
            CallIf(entries.ReportCreateForm);
            if (entries.ReportVersion)
                TabulonVersion = FromAnsi(entries.ReportVersion());
            // The callback is registered only if a handler is already assigned when binding
            // happens. As the steps run once, a handler assigned to OnWorkStart afterwards is not
            // picked up by this function; assign it before the first report call. The same holds
            // for OnWorkEnd below.
            if (entries.ReportSetAfterWorkStart && OnWorkStart)
                entries.ReportSetAfterWorkStart(&ReportBinding::WorkStarted);
            if (entries.ReportSetAfterWorkEnd && OnWorkEnd)
                entries.ReportSetAfterWorkEnd(&ReportBinding::WorkEnded);
            CallIf(entries.ReportSetAfterExportEnd, &ReportBinding::ExportEnded);
            // A port text that is no number fails the binding as a conversion error would.
            portIsNumber = binding.TellSession(LibrarySessionRecord());
            // This leaves only the lambda, so Guarded still reports success. That is why
            // portIsNumber is kept outside and tested separately at the end. The window position
            // is not sent in this case.
            if (!portIsNumber)
                return;
            CallIf(entries.ReportSetPosition, MainWindowRect.left, MainWindowRect.top, MainWindowRect.width,
                   MainWindowRect.height);
        },
        text);
    // The partial binding stays; it is not repeated.
    if (!done || !portIsNumber)
        DialogService::ShowMessage(kStartFailed);
}

// If the library's close call throws, the binding is left in place, nothing is shown, and
// ReportModuleBound stays true. After a normal close the library pointer is null, so the next
// LoadReportModule runs all the binding steps again, including creating the form.
void TDM::CloseReportModule()
{
    ReportBinding& binding = *Report;
    if (!binding.library)
        return;
    if (binding.entries.ReportCloseForm) {
        QString text;
        if (!LibraryCall::Guarded([&] { binding.entries.ReportCloseForm(); }, text))
            return;
    }
    // Forgotten, not unloaded; the entries keep their pointers.
    binding.library.reset();
}

// True once the library has loaded, also when a later binding step failed. It does not tell
// whether a given export exists.
bool TDM::ReportModuleBound() const
{
    return Report->library != nullptr;
}

void TDM::SetMainWindowRect(int left, int top, int width, int height)
{
    // Stored even when nothing is bound, because LoadReportModule sends this rectangle as its last
    // step. Moving the window therefore never loads the library by itself, unlike the report
    // wrappers.
    MainWindowRect = {left, top, width, height};
    // The library pointer has to be tested as well as the entry: after CloseReportModule the entry
    // is still non-null although the module counts as closed.
    if (Report->library && Report->entries.ReportSetPosition)
        reportCall([&] { Report->entries.ReportSetPosition(left, top, width, height); });
}

void TDM::OpenExportedFile(const QString& path)
{
    const QString file = path.trimmed();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    OpenWrittenFile(file);
}

namespace {

bool openedOrToldWhere(bool opened, const QString& path)
{
    // The file is already written at this point and only opening it failed, so the message tells
    // the user where to find it. The result is passed through unchanged.
    if (!opened)
        DialogService::ShowMessage(QStringLiteral("文件已保存：\r") + QDir::toNativeSeparators(path));
    return opened;
}

}  // namespace

bool TDM::OpenWrittenFile(const QString& path, bool renamed)
{
    // A file under its expected name opens quietly, and a message appears only if opening fails. A
    // renamed one is announced before it opens, so a failed open adds no second message and shows
    // only in the return value.
    if (!renamed)
        return openedOrToldWhere(ShellOpen::OpenFile(path), path);
    // The user looks for the name they know: they hear the one it took.
    DialogService::ShowMessage(TTargetFile::KeptNotice(path));
    return ShellOpen::OpenFile(path);
}

// Takes a snapshot of the folder's direct entries, one text per entry, for OpenWrittenFolder to
// compare with later. Take it before the export starts; taken afterwards, it would already hold
// the new files and nothing would seem written.
TDM::TFolderMark TDM::MarkFolder(const QString& folder)
{
    TFolderMark mark{folder, {}};
    // A file written over another is a new file with new times; a file
    // written into a folder below changes that folder's times.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // Name, kind, size and both times go into one text, so a change in any of them makes a
    // different set member. If a.pdf grows from 1200 to 1300 bytes, "a.pdf|f|1200|..." becomes
    // "a.pdf|f|1300|...", which the earlier snapshot lacks. Being a set, the result does not
    // depend on listing order.
    for (const QFileInfo& entry : entries)
        mark.Entries.insert(QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(entry.fileName(), entry.isDir() ? QStringLiteral("d") : QStringLiteral("f"))
                                .arg(entry.size())
                                .arg(entry.lastModified().toMSecsSinceEpoch())
                                .arg(entry.birthTime().toMSecsSinceEpoch()));
    return mark;
}

bool TDM::OpenWrittenFolder(const TFolderMark& before)
{
    const QSet<QString> now = MarkFolder(before.Folder).Entries;
    // contains() with a set asks whether all current entries were there before. With {A, B}
    // before, {A} now counts as not written, since a deletion adds nothing, while {A, B, C} or a
    // changed B counts as written.
    const bool written = !now.isEmpty() && !before.Entries.contains(now);
    const bool opened = ShellOpen::OpenFolder(before.Folder);
    // The message says that files were saved, so it is used only if something new was found.
    // Otherwise a failed open is reported by the return value alone.
    return written ? openedOrToldWhere(opened, before.Folder) : opened;
}

// Maps the variants of a report type to one base number: 5, 1005 and 2005 all give 5. The larger
// range must be tested first, or 2005 would end as 1005. Both tests are strict, so 1000 stays
// 1000. One step is taken at most.
int TDM::ReducedReportType(int reportType)
{
    if (reportType > 2000)
        return reportType - 2000;
    if (reportType > 1000)
        return reportType - 1000;
    return reportType;
}

// The wrappers built on boundCall share this behaviour: the first one used loads the library, and
// if loading fails or the export is missing, nothing happens and the caller is not told.
void TDM::ShowReportForm()
{
    boundCall(*Report, *this, &TabulonEntries::ReportShowForm);
}

void TDM::SetReportPrintTitle(const QString& title)
{
    boundCall(*Report, *this, &TabulonEntries::ReportSetPrnTitle, AnsiText(title));
}

void TDM::SetReportOrientation(int orientation)
{
    boundCall(*Report, *this, &TabulonEntries::ReportSetPageOrientation, orientation);
}

void TDM::InitReportPaper(const QString& title)
{
    boundCall(*Report, *this, &TabulonEntries::InitNewPaper, AnsiText(title));
}

void TDM::AddReportTextLine(const QString& text, int textStyle, int paragraphStyle)
{
    boundCall(*Report, *this, &TabulonEntries::AddTextLineToPaper, AnsiText(text), textStyle, paragraphStyle);
}

void TDM::InitReportTable(const QString& title, const QString& columnSpec, int cellTextStyle, int borderWidth,
                          int cellBorderMode)
{
    boundCall(*Report, *this, &TabulonEntries::InitNewTableWithTitle, AnsiText(title), AnsiText(columnSpec),
              cellTextStyle, borderWidth, cellBorderMode);
}

// Does not go through boundCall because the cells must first be laid out as an array of C strings.
// Binding is tried before that, so no text is converted when the export cannot be called.
void TDM::AddReportTableRow(const QStringList& row, quint8 verticalAlignment)
{
    const auto call = Report->bound(*this, &TabulonEntries::AddRowToTable);
    if (!call)
        return;
    // cells owns the converted texts and texts only points into them, so both must live until the
    // call returns. The pointers are taken in a second loop, once cells has its final size;
    // growing the vector in between could move the objects and leave pointers dangling.
    std::vector<AnsiText> cells;
    cells.reserve(static_cast<std::size_t>(row.size()));
    for (const QString& cell : row)
        cells.emplace_back(cell);
    // A trailing null keeps the array pointer valid for an empty row.
    std::vector<const char*> texts;
    for (const AnsiText& cell : cells)
        texts.push_back(cell.c_str());
    texts.push_back(nullptr);
    // The count is that of the cells, without the closing null: a row of three passes four
    // pointers and the number 3.
    reportCall([&] { call(texts.data(), static_cast<int>(cells.size()), verticalAlignment); });
}

void TDM::WriteReportTable(int headingRows)
{
    boundCall(*Report, *this, &TabulonEntries::WriteTableToPaper, headingRows);
}

void TDM::AddReportPageBreak()
{
    boundCall(*Report, *this, &TabulonEntries::AddPageBreak);
}

void TDM::FinishReportPaper()
{
    boundCall(*Report, *this, &TabulonEntries::FinishReport);
}

void TDM::SaveReportToExcel()
{
    boundCall(*Report, *this, &TabulonEntries::ReportSaveToExcel);
}

void TDM::SaveReportToExcelDir(const QString& folder)
{
    boundCall(*Report, *this, &TabulonEntries::ReportSaveToExcelDir, AnsiText(folder));
}

void TDM::ShowCommonTable(const QString& sql, const QString& fields, const QString& headers,
                          const QString& columnSpec, const QString& heading1, const QString& title,
                          const QString& heading2, const QString& heading3, int writerFlag, int orientation,
                          int firstColumnWidth)
{
    boundCall(*Report, *this, &TabulonEntries::StandardCommonTable, AnsiText(sql), AnsiText(fields),
              AnsiText(headers), AnsiText(columnSpec), AnsiText(heading1), AnsiText(title), AnsiText(heading2),
              AnsiText(heading3), writerFlag, orientation, firstColumnWidth);
}

// Leaves heading1 and heading3 empty and fixes the writer flag at 0 and the first column width at
// 32. Callers needing other values use ShowCommonTable. The ExportTableTo...Short and
// ExportQueryToPdfShort forms use the same fixed values, so change them together.
void TDM::ShowCommonTableShort(const QString& sql, const QString& fields, const QString& headers,
                               const QString& columnSpec, const QString& title, const QString& heading2,
                               int orientation)
{
    ShowCommonTable(sql, fields, headers, columnSpec, QString(), title, heading2, QString(), 0, orientation, 32);
}

// Differs from ShowCommonTableShort only in passing heading1 on.
void TDM::ShowCommonTableBrief(const QString& sql, const QString& fields, const QString& headers,
                               const QString& columnSpec, const QString& heading1, const QString& title,
                               const QString& heading2, int orientation)
{
    ShowCommonTable(sql, fields, headers, columnSpec, heading1, title, heading2, QString(), 0, orientation, 32);
}

namespace {

// The rows cross as the compact JSON text of the array (UTF-8).
std::string rowsText(const JsonValue* rows)
{
    // A null pointer crosses as an empty array, so the library gets valid JSON text and an export
    // without rows is still called.
    return rows ? rows->toJson() : std::string("[]");
}

}  // namespace

void TDM::ExportTableToPdf(const JsonValue* rows, const QString& fields, const QString& headers,
                           const QString& columnSpec, const QString& heading1, const QString& title,
                           const QString& heading2, const QString& heading3, int writerFlag, int orientation,
                           int firstColumnWidth)
{
    // Two encodings meet in this call: the rows are UTF-8, while the headings and column texts go
    // through AnsiText. The string behind c_str() is a temporary that lasts until this statement
    // ends, which covers the export.
    boundCall(*Report, *this, &TabulonEntries::StandardTablePDF, rowsText(rows).c_str(), AnsiText(fields),
              AnsiText(headers), AnsiText(columnSpec), AnsiText(heading1), AnsiText(title), AnsiText(heading2),
              AnsiText(heading3), writerFlag, orientation, firstColumnWidth);
}

void TDM::ExportTableToPdfShort(const JsonValue* rows, const QString& fields, const QString& headers,
                                const QString& columnSpec, const QString& title, const QString& heading2,
                                int orientation)
{
    ExportTableToPdf(rows, fields, headers, columnSpec, QString(), title, heading2, QString(), 0, orientation, 32);
}

void TDM::ExportTableToExcel(const JsonValue* rows, const QString& fields, const QString& headers,
                             const QString& columnSpec, const QString& heading1, const QString& title,
                             const QString& heading2, const QString& heading3, int writerFlag, int orientation,
                             int firstColumnWidth)
{
    boundCall(*Report, *this, &TabulonEntries::StandardTableExcel, rowsText(rows).c_str(), AnsiText(fields),
              AnsiText(headers), AnsiText(columnSpec), AnsiText(heading1), AnsiText(title), AnsiText(heading2),
              AnsiText(heading3), writerFlag, orientation, firstColumnWidth);
}

void TDM::ExportTableToExcelShort(const JsonValue* rows, const QString& fields, const QString& headers,
                                  const QString& columnSpec, const QString& title, const QString& heading2,
                                  int orientation)
{
    ExportTableToExcel(rows, fields, headers, columnSpec, QString(), title, heading2, QString(), 0, orientation,
                       32);
}

// Runs the query here and hands the rows to the same export as ExportTableToPdf. Unlike that
// method, it refuses an empty result with a message instead of sending "[]".
void TDM::ExportQueryToPdf(const QString& sql, const QString& fields, const QString& headers,
                           const QString& columnSpec, const QString& heading1, const QString& title,
                           const QString& heading2, const QString& heading3, int writerFlag, int orientation,
                           int firstColumnWidth)
{
    // Binding comes before the query, so no request is sent to the server when the library cannot
    // be loaded.
    if (!Report->library)
        LoadReportModule();
    if (!Report->library)
        return;
    // The rows belong to the query's reply; they are not freed here.
    const JsonValue* rows = QuerySql(fields, sql);
    // Null means the query failed and the call's error text is shown; an empty array means it ran
    // but found nothing. The order matters, because the emptiness test dereferences the pointer.
    if (!rows) {
        DialogService::ShowMessage(CallErrorText());
        return;
    }
    if (rows->empty()) {
        DialogService::ShowMessage(QStringLiteral("没有查询数据！"));
        return;
    }
    // The library is known to be loaded here, so the entry is read directly. If the export is
    // missing, the fetched rows go unused and no message appears.
    if (const auto call = Report->entries.StandardTablePDF)
        reportCall([&] {
            call(rows->toJson().c_str(), AnsiText(fields), AnsiText(headers), AnsiText(columnSpec),
                 AnsiText(heading1), AnsiText(title), AnsiText(heading2), AnsiText(heading3), writerFlag,
                 orientation, firstColumnWidth);
        });
}

void TDM::ExportQueryToPdfShort(const QString& sql, const QString& fields, const QString& headers,
                                const QString& columnSpec, const QString& title, const QString& heading2,
                                int orientation)
{
    ExportQueryToPdf(sql, fields, headers, columnSpec, QString(), title, heading2, QString(), 0, orientation, 32);
}

// The order of the arguments is the export's: number stands between the eighth and ninth text.
void TDM::ShowJumpTableReport(const QString& text1, const QString& text2, const QString& text3,
                              const QString& text4, const QString& text5, const QString& text6,
                              const QString& text7, const QString& text8, int number, const QString& text9)
{
    boundCall(*Report, *this, &TabulonEntries::Standard_JumpTable, AnsiText(text1), AnsiText(text2), AnsiText(text3),
              AnsiText(text4), AnsiText(text5), AnsiText(text6), AnsiText(text7), AnsiText(text8), number,
              AnsiText(text9));
}

void TDM::ShowDetailsPaperReport(const QString& text1, const QString& text2, const QString& text3,
                                 const QString& text4, const QString& text5, const QString& text6,
                                 const QString& text7, int detailsOrientation)
{
    boundCall(*Report, *this, &TabulonEntries::StandardDetailsPaper, AnsiText(text1), AnsiText(text2),
              AnsiText(text3), AnsiText(text4), AnsiText(text5), AnsiText(text6), AnsiText(text7), detailsOrientation);
}

void TDM::ExportTextPaper(const QString& title, const QString& text)
{
    boundCall(*Report, *this, &TabulonEntries::NewTextPaper, AnsiText(title), AnsiText(text));
}

void TDM::ExportTextDoc(const QString& title, const QString& text)
{
    boundCall(*Report, *this, &TabulonEntries::NewTextDoc, AnsiText(title), AnsiText(text));
}

void TDM::ExportAthleteList(const QString& orgId, const QString& unitName, const QString& sportName,
                            const QString& extraCondition, const QString& enrollYear, const QString& title,
                            int kindSelector, int layoutType)
{
    boundCall(*Report, *this, &TabulonEntries::Standard_AthleteList, AnsiText(orgId), AnsiText(unitName),
              AnsiText(sportName), AnsiText(extraCondition), AnsiText(enrollYear), AnsiText(title), kindSelector,
              layoutType);
}

void TDM::ShowAthleteListReport(const QString& orgId, const QString& unitName, const QString& sportName,
                                const QString& extraCondition, const QString& enrollYear, const QString& title,
                                int kindSelector, int layoutType, const QString& groupFields)
{
    boundCall(*Report, *this, &TabulonEntries::Standard_AthleteList_Report, AnsiText(orgId), AnsiText(unitName),
              AnsiText(sportName), AnsiText(extraCondition), AnsiText(enrollYear), AnsiText(title), kindSelector,
              layoutType, AnsiText(groupFields));
}

// The type is reduced before the call, so 5, 1005 and 2005 ask the library for the same report.
// Some other report wrappers pass the type unreduced; check which kind an export expects before
// copying one.
void TDM::ShowGameReport(int reportType, const QString& orgId, int gameId, const QString& sportId, int dataSet)
{
    boundCall(*Report, *this, &TabulonEntries::Standard_Report_Game, ReducedReportType(reportType), AnsiText(orgId),
              gameId, AnsiText(sportId), dataSet);
}

void TDM::ShowLogTotalReport(int reportType, const QString& text1, const QString& text2, const QString& text3,
                             const QString& text4, const QString& text5)
{
    boundCall(*Report, *this, &TabulonEntries::Standard_Report_Log_Total, ReducedReportType(reportType),
              AnsiText(text1), AnsiText(text2), AnsiText(text3), AnsiText(text4), AnsiText(text5));
}

void TDM::ShowAthleteTotalReport(int reportType, const QString& orgId, const QString& enrollYear,
                                 const QString& unit, const QString& sport, const QString& extraCondition)
{
    boundCall(*Report, *this, &TabulonEntries::Standard_Report_Athlete_Total, ReducedReportType(reportType),
              AnsiText(orgId), AnsiText(enrollYear), AnsiText(unit), AnsiText(sport), AnsiText(extraCondition));
}

void TDM::ExportAthleteTotalReport(int reportType, const QString& orgId, const QString& enrollYear,
                                   const QString& unit, const QString& sport, const QString& extraCondition)
{
    // The library reads the 2000 itself: the type goes as given.
    boundCall(*Report, *this, &TabulonEntries::Standard_PDF_Athlete_Total, reportType, AnsiText(orgId),
              AnsiText(enrollYear), AnsiText(unit), AnsiText(sport), AnsiText(extraCondition));
}

void TDM::ShowCoachTotalReport(int reportType, const QString& text1, const QString& text2, const QString& text3,
                               const QString& text4, const QString& text5, const QString& text6)
{
    boundCall(*Report, *this, &TabulonEntries::Standard_Report_Coach_Total, ReducedReportType(reportType),
              AnsiText(text1), AnsiText(text2), AnsiText(text3), AnsiText(text4), AnsiText(text5), AnsiText(text6));
}

void TDM::ShowAthleteCoachReport(int reportType, const QString& orgId, const QString& personId)
{
    // This family takes the type as given.
    boundCall(*Report, *this, &TabulonEntries::Standard_Report_Athlete_Coach, reportType, AnsiText(orgId),
              AnsiText(personId));
}

void TDM::ExportVrsReportPdf(int reportType, const QString& orgId, int gameId, const QString& sportId,
                             int scheduleId, int heatNumber)
{
    // Short on-site codes name the 500 range; the library reduces the larger ones itself.
    const int type = reportType < 100 ? reportType + 500 : reportType;
    // With the mapping above, 12 goes out as 512, while 100 and higher pass unchanged. The 1 after
    // the sport is fixed here and callers cannot set it.
    boundCall(*Report, *this, &TabulonEntries::Standard_PDF_VRS, type, AnsiText(orgId), gameId, AnsiText(sportId), 1,
              scheduleId, heatNumber);
}
