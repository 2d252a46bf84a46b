// The report engine's row writer on given rows, then the paint loop's
// layout of the document on A4 bodies (what print, preview and PDF wait for):
// - 10,000 and 20,000 rows x 15 columns (merged, subtotalled, totalled and
//   percentage columns, 100 groups): the build and layout times, the pages
//   and the peak resident memory; goals: the layout at 10,000 rows in at most
//   3 s, at most 120 MB at the peak, and at 20,000 at most 2.1 x the time at
//   10,000;
// - 1,000 and 2,000 rows with a 50 KB JPEG photo each: at 2,000 at most
//   2.2 x the time at 1,000;
// - in the library's own order, as every report the client opens: the report
//   window shown first, then the rows written into it by the call the query
//   tables make after their query (one table and 100 groups, 15 and 9
//   columns, 500 to 20,000 rows), and the user operation log paper through
//   the shown-window export against a stand-in of its own; each driven as a
//   user drives it, through the event loop: the call until the window
//   answers a key posted right after it (goal at most 1.5 x the painter's
//   layout of the same document, or 0.3 s where that is more), the opening
//   time a row against each smaller size (at most 1.3 x), the first paint
//   that shows the first rows (at most 0.5 s), a drag of the scroll bar's
//   handle to the end (at most 0.5 s, and 2.1 x from 10,000 to 20,000 rows),
//   PageUp, PageDown and Ctrl+End (at most 50 ms each), a find of the last
//   row (at most 0.2 s, growth 2.1), and the peak memory at 10,000 grouped
//   rows (at most 150 MB, growth 2.1), each size's peak read in a process
//   of its own;
// - the same first paint in the order of a hidden window written, then
//   shown, as the event loop brings it;
// - the earlier lines of a hidden window written, shown, then painted by a
//   forced repaint, driven through the scroll bar's actions: the first paint
//   (goal at most 0.5 s at 10,000 rows), a scroll to the end then a page up
//   and down, a caret move to the end (Ctrl+End) and a find of the last
//   row's text, each as a ratio to the painter's layout of the same table in
//   the same run (goal at most 1.5), each at 20,000 at most 2.1 x at 10,000,
//   and the peak memory with the frame at 10,000 rows (goal at most 150 MB);
//   the same 10,000 rows in one table without groups: the first paint and
//   the scroll as above.
// Each size runs in turn, the sizes taking turns, repeated (twice unless
// --rounds= says), and the best of each figure is kept, so that a slow spell
// of the machine falls on every size; a peak of the earlier lines, which run
// first, is the first run's. It runs
// under the client's allocator settings, as the report window does.
// --sizes=500,10000 runs those sizes of the library's order only; --quick
// runs 500, 1,200 and 10,000 rows once, in the library's order only.
// --keep=<folder> writes each table's PDF there (table-N.pdf, photos-N.pdf)
// after its figures, so that a change can be checked to draw the same pages.
#include "BenchGoal.h"
#include "BenchKeepFolder.h"
#include "BenchLogSeed.h"
#include "BenchProcess.h"
#include "ClientAllocator.h"
#include "CodePage.h"
#include "Json.h"
#include "RVEFrame.h"
#include "RVPagePainter.h"
#include "ReportWindowDrive.h"
#include "Report_Form_VCL.h"
#include "SeededStandIn.h"
#include "TabulonLibrary.h"
#include "Tabulon_Exports.h"

#include "richview/RichViewEdit.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QKeyEvent>
#include <QTextCursor>
#include <QScrollBar>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kGroups = 100;

double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

JsonValue text(const std::string& value)
{
    return JsonValue::string(value);
}

// Rows sorted by group, region and unit, as a query would order them.
JsonValue tableRows(int count)
{
    JsonValue rows = JsonValue::array();
    rows.reserve(count);
    const int perGroup = count / kGroups;
    for (int i = 0; i < count; ++i) {
        const int group = i / perGroup;
        const int inGroup = i % perGroup;
        JsonValue row = JsonValue::object();
        row.add("grp", text("第" + std::to_string(group + 1) + "组"));
        row.add("region", text("片区" + std::to_string(inGroup / 20)));
        row.add("unit", text("代表队" + std::to_string(inGroup / 5)));
        row.add("name", text("运动员姓名" + std::to_string(i)));
        for (int c = 0; c < 9; ++c)
            row.add("n" + std::to_string(c), text(std::to_string((i * 7 + c * 13) % 97)));
        row.add("base", text(std::to_string(100 + i % 50)));
        row.add("remark", text(i % 3 ? "达标" : "破纪录"));
        rows.append(std::move(row));
    }
    return rows;
}

QString photoBase64()
{
    // Noise does not compress: about 50 KB of JPEG.
    QImage image(220, 160, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    QByteArray bytes;
    for (int quality = 95; quality > 10; quality -= 5) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", quality);
        if (bytes.size() <= 52 * 1024)
            break;
    }
    std::printf("photo: %lld bytes of JPEG\n", static_cast<long long>(bytes.size()));
    return QString::fromLatin1(bytes.toBase64());
}

JsonValue photoRows(int count, const QString& photo)
{
    JsonValue rows = JsonValue::array();
    rows.reserve(count);
    const std::string base64 = photo.toStdString();
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        row.add("grp", text("第" + std::to_string(i / (count / 10) + 1) + "组"));
        row.add("name", text("运动员姓名" + std::to_string(i)));
        row.add("unit", text("代表队" + std::to_string(i % 40)));
        row.add("photo", text(base64));
        row.add("result", text(std::to_string(10 + i % 7) + ".25"));
        rows.append(std::move(row));
    }
    return rows;
}

// The body the paint loop cuts its pages to, in the documents' pixels: A4
// less the 8 mm side margins and 12 mm bands, upright or on its side.
QSizeF pageBody(bool landscape)
{
    const double mm = kDocumentDpi / 25.4;
    return landscape ? QSizeF((297.0 - 16.0) * mm, (210.0 - 24.0) * mm) : QSizeF((210.0 - 16.0) * mm, (297.0 - 24.0) * mm);
}

struct Figures {
    double buildMs = 0, layoutMs = 0, memoryMb = 0;
    int pages = 0;
    double total() const { return buildMs + layoutMs; }
    // The peak stays the first run's: the process's peak only grows.
    void keepBest(const Figures& other)
    {
        buildMs = std::min(buildMs, other.buildMs);
        layoutMs = std::min(layoutMs, other.layoutMs);
    }
};

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Figures run(const JsonValue& rows, const QString& fields, const QString& headers, const QString& spec,
            const QString& groups, const QString& keep = QString(), const QString& name = QString())
{
    Figures out;
    TRVE_Frame frame;
    auto start = std::chrono::steady_clock::now();
    frame.WriteRowsTable(&rows, fields, headers, spec, groups, "成绩统计", "全部组别", "", 0, 0, 30);
    out.buildMs = msSince(start);
    // The table placed into the document, as a shown report window has it.
    const QTextDocument* doc = frame.rve->document();

    start = std::chrono::steady_clock::now();
    {
        const TRVPagePainter pages({doc}, pageBody(false));
        out.pages = pages.PageCount();
        out.layoutMs = msSince(start);
        out.memoryMb = peakMemoryMb();
    }
    if (!keep.isEmpty()) {
        QTemporaryDir folder;
        frame.WorkFolder = folder.path();
        frame.SetReportTitle(name);
        frame.ExportPdfByEngine(false);
        const QString kept = QDir(keep).filePath(name + QStringLiteral(".pdf"));
        QFile::remove(kept);
        if (frame.ExportStatus != 9 || !QFile::copy(frame.ResultFilePath, kept))
            std::fprintf(stderr, "%s: no PDF kept\n", qPrintable(name));
    }
    return out;
}

struct WindowFigures {
    double paintMs = 0, scrollMs = 0, caretMs = 0, findMs = 0, memoryMb = 0;
    bool found = false;
    void keepBest(const WindowFigures& other)
    {
        paintMs = std::min(paintMs, other.paintMs);
        scrollMs = std::min(scrollMs, other.scrollMs);
        caretMs = std::min(caretMs, other.caretMs);
        findMs = std::min(findMs, other.findMs);
        found = found && other.found;
    }
};

// Paints what is pending now, as the event loop would next.
void paintView(TRichViewEdit& view)
{
    QCoreApplication::processEvents();
    view.viewport()->repaint();
}

// The table in a shown frame, as the report window shows it, driven as a user
// does: the scroll bar's actions and the keyboard.
WindowFigures runWindow(const JsonValue& rows, const QString& fields, const QString& headers, const QString& spec,
                        const QString& groups, const QString& lastText)
{
    WindowFigures out;
    TRVE_Frame frame;
    frame.resize(1200, 800);
    frame.WriteRowsTable(&rows, fields, headers, spec, groups, "成绩统计", "全部组别", "", 0, 0, 30);
    TRichViewEdit& view = *frame.rve;
    // The first paint: the window shown and its view painted once, before
    // anything the view left for later.
    auto start = std::chrono::steady_clock::now();
    frame.show();
    QCoreApplication::sendPostedEvents();
    view.viewport()->repaint();
    out.paintMs = msSince(start);

    // At the end once the document's last line is in sight: a range that
    // grows while the rest is laid out is followed to its end, as a user
    // dragging the bar would.
    QScrollBar* bar = view.verticalScrollBar();
    start = std::chrono::steady_clock::now();
    QTextCursor end(view.document());
    end.movePosition(QTextCursor::End);
    for (int tries = 0; tries < 1000; ++tries) {
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        paintView(view);
        if (bar->value() == bar->maximum() && view.viewport()->rect().intersects(view.cursorRect(end)))
            break;
    }
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    paintView(view);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    paintView(view);
    out.scrollMs = msSince(start);

    // The caret moves in an editable document, as the modify button makes it.
    view.SetReadOnly(false);
    view.MoveCaretToStart();
    paintView(view);
    start = std::chrono::steady_clock::now();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::sendEvent(&view, &press);
    paintView(view);
    out.caretMs = msSince(start);
    out.found = view.textCursor().atEnd();
    view.SetReadOnly(true);

    view.MoveCaretToStart();
    paintView(view);
    start = std::chrono::steady_clock::now();
    out.found = view.find(lastText) && out.found;
    paintView(view);
    out.findMs = msSince(start);
    out.memoryMb = peakMemoryMb();
    return out;
}

const char* const kOldOrder = "hidden window, shown after, forced repaint";

void report(const char* what, int rows, const WindowFigures& w)
{
    std::printf("%s, %6d rows: first paint %9.1f ms, scroll %9.1f ms, caret to end %9.1f ms, find %9.1f ms%s\n",
                what, rows, w.paintMs, w.scrollMs, w.caretMs, w.findMs, w.found ? "" : " (caret or find did NOT reach the end)");
}

void report(const char* what, int rows, const Figures& f)
{
    std::printf("%-16s %6d rows: build %9.1f ms, layout %9.1f ms, %5d pages, peak memory %7.1f MB\n", what, rows,
                f.buildMs, f.layoutMs, f.pages, f.memoryMb);
}

constexpr double kGoalLayoutSeconds = 3.0;
constexpr double kGoalPeakMb = 120.0;
constexpr double kGoalGrowth = 2.1;
constexpr double kGoalPhotoGrowth = 2.2;
constexpr double kGoalFirstPaintSeconds = 0.5;
constexpr double kGoalToPainter = 1.5;
constexpr double kGoalWindowPeakMb = 150.0;

constexpr double kGoalOpenFloorSeconds = 0.3;
constexpr double kGoalCliff = 1.3;
constexpr double kGoalDragSeconds = 0.5;
constexpr double kGoalKeyMs = 50.0;
constexpr double kGoalFindSeconds = 0.2;

const char* const kLibraryOrder = "library order";

struct Shape {
    const char* name;
    QString fields, headers, spec, groups;
};

const std::vector<Shape>& tableShapes()
{
    static const QString fields15 = "region;unit;name;n0;n1;n2;n3;n4;n5;n6;n7;n8;base;n0;remark";
    static const QString headers15 = "片区;代表队;姓名;一;二;三;四;五;六;七;八;九;基数;占比;备注";
    static const QString spec15 = "50KOC;60KC;80C;30TC;30TC;30TC;30TC;30TC;30TC;30TC;30TC;30TC;36TAC;36TPC;40C";
    static const QString fields9 = "region;unit;name;n0;n1;n2;base;n0;remark";
    static const QString headers9 = "片区;代表队;姓名;一;二;三;基数;占比;备注";
    static const QString spec9 = "50KOC;60KC;80C;30TC;30TC;30TC;36TAC;36TPC;40C";
    static const std::vector<Shape> shapes = {
        {"one table, 15 columns", fields15, headers15, spec15, ""},
        {"100 groups, 15 columns", fields15, headers15, spec15, "grp"},
        {"one table, 9 columns", fields9, headers9, spec9, ""},
        {"100 groups, 9 columns", fields9, headers9, spec9, "grp"},
    };
    return shapes;
}

QString lastRowName(int rows)
{
    return QStringLiteral("运动员姓名%1").arg(rows - 1);
}

// The library's one window as the client has it when it opens a report:
// made when the library was bound, placed over the client's main window,
// not shown. The previous report's window goes first, untimed, so that no
// opening pays for the document before it.
TReportForm& freshReportWindow()
{
    ReportCloseForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ReportCreateForm();
    ReportSetPosition(0, 0, 1366, 768);
    QCoreApplication::processEvents();
    return *TabulonLibrary::Window();
}

TWindowEntry reportWindowEntry(const std::function<void()>& call, const QString& lastText)
{
    TWindowEntry entry;
    entry.View = []() -> QTextEdit* {
        TReportForm* window = TabulonLibrary::Window();
        return window ? window->myRVE->rve : nullptr;
    };
    entry.Call = call;
    entry.SetEditable = [](bool on) {
        if (TReportForm* window = TabulonLibrary::Window())
            window->myRVE->rve->SetReadOnly(!on);
    };
    entry.LastText = lastText;
    return entry;
}

// The query table's call after its query: the window shown, the rows
// written into it, then the document's title shown, as the library's query
// tables do once their rows came.
TWindowFigures openTableShown(const JsonValue& rows, const Shape& shape, int count)
{
    freshReportWindow();
    return DriveReportWindow(reportWindowEntry(
        [&] {
            TabulonLibrary::Exported([&] {
                TabulonLibrary::ShowForm();
                if (TReportForm* window = TabulonLibrary::Window())
                    window->ShowRowsTable(&rows, shape.fields, shape.headers, shape.spec, shape.groups, "成绩统计",
                                          "全部组别", "", 0, 0, 30);
                if (TReportForm* window = TabulonLibrary::Window())
                    window->ShowDocumentTitle();
            });
        },
        lastRowName(count)));
}

struct HiddenFirstPaint {
    double writeMs = 0, paintMs = 0;
    void keepBest(const HiddenFirstPaint& other)
    {
        writeMs = std::min(writeMs, other.writeMs);
        paintMs = std::min(paintMs, other.paintMs);
    }
};

// The rows written into a hidden frame, then the frame shown: the first
// paint of the first rows as the event loop brings it, from the show.
HiddenFirstPaint hiddenThenShownFirstPaint(const JsonValue& rows, const Shape& shape)
{
    HiddenFirstPaint out;
    TRVE_Frame frame;
    frame.resize(1200, 800);
    auto start = std::chrono::steady_clock::now();
    frame.WriteRowsTable(&rows, shape.fields, shape.headers, shape.spec, shape.groups, "成绩统计", "全部组别", "", 0,
                         0, 30);
    out.writeMs = msSince(start);
    QElapsedTimer clock;
    TWindowWatch watch(*frame.rve, clock);
    clock.start();
    frame.show();
    watch.WaitFor([&] { return watch.FirstRowsPaintMs >= 0; });
    out.paintMs = watch.FirstRowsPaintMs;
    return out;
}

// The user operation log paper (402) of organisation L<rows>: rows logged
// operations of one user, built by the shown-window export against the
// stand-in; its last row is the oldest operation.
constexpr int kLogPaper = 402;

QString logOrg(int rows)
{
    return QStringLiteral("L%1").arg(rows);
}

struct PaperFigures {
    TWindowFigures shown;
    double painterMs = 0;
    int pages = 0;
    void keepBest(const PaperFigures& other)
    {
        if (!other.shown.ShowedRows)
            return;
        if (!shown.ShowedRows) {
            *this = other;
            return;
        }
        shown.KeepBest(other.shown);
        painterMs = std::min(painterMs, other.painterMs);
    }
};

PaperFigures openPaperShown(int rows)
{
    freshReportWindow();
    ReportSetUserID(AnsiText(logOrg(rows)), "U1", "U1", "F1");
    PaperFigures out;
    out.shown = DriveReportWindow(reportWindowEntry(
        [&] { Standard_Report_Athlete_Coach(kLogPaper, AnsiText(logOrg(rows)), "U1"); },
        QStringLiteral("13900000001")));
    // The painter's layout of the same document, on the paper's landscape
    // pages; a copy, so that nothing of the view's layout is read.
    const std::unique_ptr<QTextDocument> copy(TabulonLibrary::Window()->myRVE->rve->document()->clone());
    const auto start = std::chrono::steady_clock::now();
    const TRVPagePainter pages({copy.get()}, pageBody(true));
    out.pages = pages.PageCount();
    out.painterMs = msSince(start);
    return out;
}

void printFigures(const std::string& what, int rows, double painterMs, const TWindowFigures& w)
{
    std::printf("%s, %d rows: painter's layout %.1f ms; call until the window answers %.1f ms (client thread %.1f "
                "ms), first paint %.1f ms, drag to the end %.1f ms, PageUp %.1f ms, PageDown %.1f ms, Ctrl+End %.1f "
                "ms, find %.1f ms%s\n",
                what.c_str(), rows, painterMs, w.OpenMs, w.OpenCpuMs, w.FirstPaintMs, w.DragMs, w.PageUpMs,
                w.PageDownMs, w.CtrlEndMs, w.FindMs,
                !w.ShowedRows ? " (NO rows shown: no figures)"
                : w.Reached   ? ""
                              : " (the drag, Ctrl+End or find did NOT reach the end)");
}

// The goals of one size: openMs is the call until the window answers, in the
// time that counts for the goal.
void printGoals(const std::string& what, int rows, double painterMs, double openMs, const char* openWhat,
                const TWindowFigures& w)
{
    const double openLimit = std::max(kGoalToPainter * painterMs, kGoalOpenFloorSeconds * 1000);
    std::printf("%s, %d rows: %s %.1f ms = %.2f x the painter's layout of %.1f ms (goal at most %.1f x, or %.1f s "
                "where that is more: %.1f ms): %s\n",
                what.c_str(), rows, openWhat, openMs, openMs / std::max(painterMs, 0.001), painterMs, kGoalToPainter,
                kGoalOpenFloorSeconds, openLimit, GoalMet(openMs, openLimit));
    std::printf("%s, %d rows: first paint of the first rows %.2f s (goal at most %.1f s): %s\n", what.c_str(), rows,
                w.FirstPaintMs / 1000, kGoalFirstPaintSeconds, GoalMet(w.FirstPaintMs / 1000, kGoalFirstPaintSeconds));
    std::printf("%s, %d rows: drag of the scroll bar to the end %.2f s (goal at most %.1f s): %s\n", what.c_str(), rows,
                w.DragMs / 1000, kGoalDragSeconds, GoalMet(w.DragMs / 1000, kGoalDragSeconds));
    const struct {
        const char* key;
        double ms;
    } keys[] = {{"PageUp", w.PageUpMs}, {"PageDown", w.PageDownMs}, {"Ctrl+End", w.CtrlEndMs}};
    for (const auto& key : keys)
        std::printf("%s, %d rows: %s %.1f ms (goal at most %.0f ms): %s\n", what.c_str(), rows, key.key, key.ms,
                    kGoalKeyMs, GoalMet(key.ms, kGoalKeyMs));
    std::printf("%s, %d rows: find of the last row %.3f s (goal at most %.1f s): %s\n", what.c_str(), rows,
                w.FindMs / 1000, kGoalFindSeconds, GoalMet(w.FindMs / 1000, kGoalFindSeconds));
}

// Per row against each smaller size of the same shape: the worst pair.
void printCliffs(const std::string& what, const std::vector<int>& sizes, const std::function<double(int)>& openMs)
{
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        const double perRow = openMs(sizes[i]) / sizes[i];
        double worst = 0;
        int against = sizes[0];
        for (std::size_t j = 0; j < i; ++j) {
            const double ratio = perRow / std::max(openMs(sizes[j]) / sizes[j], 1e-9);
            if (ratio > worst) {
                worst = ratio;
                against = sizes[j];
            }
        }
        std::printf("%s: opening a row at %d rows (%.3f ms) / at %d rows (%.3f ms) = %.2f (goal at most %.1f): %s\n",
                    what.c_str(), sizes[i], perRow, against, openMs(against) / against, worst, kGoalCliff,
                    GoalMet(worst, kGoalCliff));
    }
}

void printGrowth(const std::string& what, const char* figure, double at10000, double at20000)
{
    const double growth = at20000 / std::max(at10000, 0.001);
    std::printf("%s: %s at 20,000 rows %.1f / at 10,000 rows %.1f = %.2f (goal at most %.1f): %s\n", what.c_str(),
                figure, at20000, at10000, growth, kGoalGrowth, GoalMet(growth, kGoalGrowth));
}

constexpr int kGroupedShape = 1;

// A process of its own: the warm-up, then one opening of the grouped
// 15-column table with its drag, keys and find; prints the peak. The peak is
// the process's own high-water mark: the ru_maxrss of a process started by
// another keeps the starter's resident size from before its exec.
int peakProcess(int rows)
{
    const Shape& shape = tableShapes()[kGroupedShape];
    openTableShown(tableRows(500), shape, 500);
    openTableShown(tableRows(rows), shape, rows);
    std::printf("peak %d %.1f\n", rows, BenchStatusKb("VmHWM") / 1024.0);
    return 0;
}

// The peak of a process that opened the table of rows, or -1.
double peakOfProcess(int rows)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak=%1").arg(rows)});
    if (!child.waitForFinished(-1))
        return -1;
    const QStringList words = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().split(' ');
    return words.size() == 3 && words[0] == "peak" ? words[2].toDouble() : -1;
}

struct LibraryRun {
    std::vector<int> sizes;
    int rounds = 2;
};

void runLibraryOrder(const LibraryRun& plan)
{
    const std::vector<Shape>& shapes = tableShapes();
    struct SizeFigures {
        Figures painter;
        TWindowFigures shown;
        HiddenFirstPaint hidden;
    };
    std::map<std::pair<std::size_t, int>, SizeFigures> tables;
    std::map<int, PaperFigures> papers;

    std::vector<TLogOrg> orgs;
    for (int rows : plan.sizes)
        orgs.push_back({logOrg(rows).toStdString(), "日志" + std::to_string(rows) + "条体育局", rows});
    SeededStandIn standIn;
    const bool paper = standIn.Start(OperationLogSeed(orgs), "user operation log");
    if (paper)
        ReportSetOrgServer("127.0.0.1", standIn.Port());

    // The fonts and caches loaded, and the window made once, before the figures.
    openTableShown(tableRows(500), shapes[kGroupedShape], 500);
    for (int round = 0; round < plan.rounds; ++round)
        for (int rows : plan.sizes) {
            for (std::size_t s = 0; s < shapes.size(); ++s) {
                const JsonValue data = tableRows(rows);
                SizeFigures now{run(data, shapes[s].fields, shapes[s].headers, shapes[s].spec, shapes[s].groups),
                                openTableShown(data, shapes[s], rows), hiddenThenShownFirstPaint(data, shapes[s])};
                auto [it, first] = tables.try_emplace({s, rows}, now);
                if (!first) {
                    it->second.painter.keepBest(now.painter);
                    it->second.shown.KeepBest(now.shown);
                    it->second.hidden.keepBest(now.hidden);
                }
                std::fprintf(stderr, "round %d, %s, %d rows: %.0f ms to idle\n", round + 1, shapes[s].name, rows,
                             now.shown.OpenMs);
            }
            if (paper) {
                const PaperFigures now = openPaperShown(rows);
                auto [it, first] = papers.try_emplace(rows, now);
                if (!first)
                    it->second.keepBest(now);
                std::fprintf(stderr, "round %d, paper %d, %d rows: %.0f ms to idle\n", round + 1, kLogPaper, rows,
                             now.shown.OpenMs);
            }
        }
    ReportCloseForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (paper)
        standIn.Stop();

    const bool growth = std::count(plan.sizes.begin(), plan.sizes.end(), 10000)
                        && std::count(plan.sizes.begin(), plan.sizes.end(), 20000);
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        const std::string what = std::string(kLibraryOrder) + ", " + shapes[s].name;
        for (int rows : plan.sizes) {
            const SizeFigures& f = tables.at({s, rows});
            printFigures(what, rows, f.painter.layoutMs, f.shown);
        }
        for (int rows : plan.sizes) {
            const SizeFigures& f = tables.at({s, rows});
            printGoals(what, rows, f.painter.layoutMs, f.shown.OpenMs, "call until the window answers", f.shown);
        }
        printCliffs(what, plan.sizes, [&](int rows) { return tables.at({s, rows}).shown.OpenMs; });
        if (growth) {
            const TWindowFigures& a = tables.at({s, 10000}).shown;
            const TWindowFigures& b = tables.at({s, 20000}).shown;
            printGrowth(what, "drag to the end (ms)", a.DragMs, b.DragMs);
            printGrowth(what, "find of the last row (ms)", a.FindMs, b.FindMs);
        }
        const std::string hidden = std::string("hidden window written, then shown, ") + shapes[s].name;
        for (int rows : plan.sizes) {
            const HiddenFirstPaint& h = tables.at({s, rows}).hidden;
            std::printf("%s, %d rows: first paint of the first rows from the show %.2f s, the write before it %.1f ms "
                        "(goal at most %.1f s): %s\n",
                        hidden.c_str(), rows, h.paintMs / 1000, h.writeMs, kGoalFirstPaintSeconds,
                        GoalMet(h.paintMs / 1000, kGoalFirstPaintSeconds));
        }
        std::fflush(stdout);
    }

    if (paper) {
        // The stand-in answers in this process: the goal counts the client
        // thread's own time, without the waits for its answers.
        const std::string what = std::string(kLibraryOrder) + ", user operation log paper (" +
                                 std::to_string(kLogPaper) + ") through the shown window, 10 columns";
        for (int rows : plan.sizes)
            printFigures(what, rows, papers.at(rows).painterMs, papers.at(rows).shown);
        for (int rows : plan.sizes) {
            const PaperFigures& p = papers.at(rows);
            printGoals(what, rows, p.painterMs, p.shown.OpenCpuMs, "call until the window answers, client thread",
                       p.shown);
        }
        printCliffs(what, plan.sizes, [&](int rows) { return papers.at(rows).shown.OpenCpuMs; });
        if (growth) {
            printGrowth(what, "drag to the end (ms)", papers.at(10000).shown.DragMs, papers.at(20000).shown.DragMs);
            printGrowth(what, "find of the last row (ms)", papers.at(10000).shown.FindMs,
                        papers.at(20000).shown.FindMs);
        }
    }

    if (std::count(plan.sizes.begin(), plan.sizes.end(), 10000)) {
        const std::string what = std::string(kLibraryOrder) + ", " + shapes[kGroupedShape].name;
        const double at10000 = peakOfProcess(10000);
        std::printf("%s: peak memory at 10,000 rows after the opening, drag, keys and find, in a process of its own "
                    "= %.1f MB (goal at most %.0f MB): %s\n",
                    what.c_str(), at10000, kGoalWindowPeakMb, GoalMet(at10000, kGoalWindowPeakMb));
        if (growth)
            printGrowth(what, "peak memory in a process of its own (MB)", at10000, peakOfProcess(20000));
    }
    std::fflush(stdout);
}

// --sizes=a,b,... and --quick choose what runs; false for a size that is no
// number.
bool readPlan(int argc, char** argv, LibraryRun& plan, bool& libraryOnly, int& peak)
{
    plan.sizes = {500, 1200, 2000, 5000, 10000, 20000};
    libraryOnly = false;
    peak = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--quick")) {
            plan.sizes = {500, 1200, 10000};
            plan.rounds = 1;
            libraryOnly = true;
        } else if (arg.startsWith(QLatin1String("--sizes="))) {
            plan.sizes.clear();
            for (const QString& size : arg.mid(8).split(',')) {
                bool ok = false;
                plan.sizes.push_back(size.toInt(&ok));
                if (!ok || plan.sizes.back() < kGroups)
                    return false;
            }
            std::sort(plan.sizes.begin(), plan.sizes.end());
            libraryOnly = true;
        } else if (arg.startsWith(QLatin1String("--rounds="))) {
            plan.rounds = std::max(1, arg.mid(9).toInt());
        } else if (arg.startsWith(QLatin1String("--peak="))) {
            peak = arg.mid(7).toInt();
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    UseClientAllocatorSettings();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QString keep;
    if (!BenchKeepFolder(argc, argv, keep))
        return 2;
    LibraryRun plan;
    bool libraryOnly = false;
    int peak = 0;
    if (!readPlan(argc, argv, plan, libraryOnly, peak)) {
        std::fprintf(stderr, "--sizes= takes row counts of at least %d, separated by commas\n", kGroups);
        return 2;
    }
    if (peak > 0)
        return peakProcess(peak);
    if (libraryOnly) {
        runLibraryOrder(plan);
        return 0;
    }

    // The earlier lines first: their peaks are the process's.
    const Shape& grouped = tableShapes()[kGroupedShape];
    const QString &fields = grouped.fields, &headers = grouped.headers, &spec = grouped.spec;
    // One warm-up run, so the fonts and caches are loaded before the figures.
    run(tableRows(500), fields, headers, spec, "grp");
    runWindow(tableRows(500), fields, headers, spec, "grp", "运动员姓名499");
    const auto lastName = [](int rows) { return QStringLiteral("运动员姓名%1").arg(rows - 1); };
    // The peak is read before the larger table's rows exist.
    Figures a = run(tableRows(10000), fields, headers, spec, "grp", keep, "table-10000");
    WindowFigures wa = runWindow(tableRows(10000), fields, headers, spec, "grp", lastName(10000));
    const double windowPeakMb = wa.memoryMb;
    Figures b = run(tableRows(20000), fields, headers, spec, "grp", keep, "table-20000");
    WindowFigures wb = runWindow(tableRows(20000), fields, headers, spec, "grp", lastName(20000));
    // The sizes take turns, so that a slow spell of the machine falls on both.
    wa.keepBest(runWindow(tableRows(10000), fields, headers, spec, "grp", lastName(10000)));
    wb.keepBest(runWindow(tableRows(20000), fields, headers, spec, "grp", lastName(20000)));
    a.keepBest(run(tableRows(10000), fields, headers, spec, "grp"));
    b.keepBest(run(tableRows(20000), fields, headers, spec, "grp"));

    report(kOldOrder, 10000, wa);
    report(kOldOrder, 20000, wb);
    std::printf("%s: first paint at 10,000 rows = %.2f s (goal at most %.1f s): %s\n", kOldOrder, wa.paintMs / 1000,
                kGoalFirstPaintSeconds, GoalMet(wa.paintMs / 1000, kGoalFirstPaintSeconds));
    const struct {
        const char* what;
        double WindowFigures::*ms;
    } windowSteps[] = {{"scroll to the end, page up and down", &WindowFigures::scrollMs},
                       {"caret to the end", &WindowFigures::caretMs},
                       {"find of the last row", &WindowFigures::findMs}};
    for (const auto& step : windowSteps) {
        const double ratio = wa.*step.ms / a.layoutMs;
        std::printf("%s: %s / painter's layout at 10,000 rows = %.2f (goal at most %.1f): %s\n", kOldOrder, step.what,
                    ratio, kGoalToPainter, GoalMet(ratio, kGoalToPainter));
    }
    for (const auto& step : windowSteps)
        std::printf("%s: %s / painter's layout at 20,000 rows = %.2f\n", kOldOrder, step.what,
                    wb.*step.ms / b.layoutMs);
    const struct {
        const char* what;
        double WindowFigures::*ms;
    } windowGrowth[] = {{"first paint", &WindowFigures::paintMs},
                        {"scroll", &WindowFigures::scrollMs},
                        {"caret to the end", &WindowFigures::caretMs},
                        {"find", &WindowFigures::findMs}};
    for (const auto& step : windowGrowth) {
        const double growth = wb.*step.ms / std::max(wa.*step.ms, 0.001);
        std::printf("%s: %s at 20,000 / at 10,000 = %.2f (goal at most %.1f): %s\n", kOldOrder, step.what, growth,
                    kGoalGrowth, GoalMet(growth, kGoalGrowth));
    }
    std::printf("%s: peak memory at 10,000 rows = %.1f MB (goal at most %.0f MB): %s\n", kOldOrder, windowPeakMb,
                kGoalWindowPeakMb, GoalMet(windowPeakMb, kGoalWindowPeakMb));

    // The same rows in one table, without groups, the sizes as before.
    const Figures one = run(tableRows(10000), fields, headers, spec, "");
    WindowFigures wone = runWindow(tableRows(10000), fields, headers, spec, "", lastName(10000));
    wone.keepBest(runWindow(tableRows(10000), fields, headers, spec, "", lastName(10000)));
    const std::string oneLabel = std::string(kOldOrder) + ", one table";
    report(oneLabel.c_str(), 10000, wone);
    std::printf("%s: first paint at 10,000 rows = %.2f s (goal at most %.1f s): %s\n", oneLabel.c_str(),
                wone.paintMs / 1000, kGoalFirstPaintSeconds, GoalMet(wone.paintMs / 1000, kGoalFirstPaintSeconds));
    const double oneRatio = wone.scrollMs / one.layoutMs;
    std::printf("%s: scroll to the end, page up and down / painter's layout at 10,000 rows = %.2f (goal at most "
                "%.1f): %s\n",
                oneLabel.c_str(), oneRatio, kGoalToPainter, GoalMet(oneRatio, kGoalToPainter));

    report("table", 10000, a);
    std::printf("table: layout at 10,000 rows = %.2f s (goal at most %.1f s): %s\n", a.layoutMs / 1000,
                kGoalLayoutSeconds, GoalMet(a.layoutMs / 1000, kGoalLayoutSeconds));
    std::printf("table: peak memory at 10,000 rows = %.1f MB (goal at most %.0f MB): %s\n", a.memoryMb, kGoalPeakMb,
                GoalMet(a.memoryMb, kGoalPeakMb));
    report("table", 20000, b);
    std::printf("table: time at 20,000 / time at 10,000 = %.2f (goal at most %.1f): %s\n", b.total() / a.total(),
                kGoalGrowth, GoalMet(b.total() / a.total(), kGoalGrowth));
    std::fflush(stdout);

    const QString photo = photoBase64();
    const QString photoFields = "name;unit;photo;result";
    const QString photoSpec = "80C;80C;60JC;50R";
    Figures c = run(photoRows(1000, photo), photoFields, photoFields, photoSpec, "grp", keep, "photos-1000");
    Figures d = run(photoRows(2000, photo), photoFields, photoFields, photoSpec, "grp", keep, "photos-2000");
    c.keepBest(run(photoRows(1000, photo), photoFields, photoFields, photoSpec, "grp"));
    d.keepBest(run(photoRows(2000, photo), photoFields, photoFields, photoSpec, "grp"));
    report("photos", 1000, c);
    report("photos", 2000, d);
    std::printf("photos: time at 2,000 / time at 1,000 = %.2f (goal at most %.1f): %s\n", d.total() / c.total(),
                kGoalPhotoGrowth, GoalMet(d.total() / c.total(), kGoalPhotoGrowth));
    std::fflush(stdout);

    runLibraryOrder(plan);
    return 0;
}
