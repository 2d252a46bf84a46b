// The report engine's row writer on given rows, then the paint loop's
// layout of the document on A4 bodies (what print, preview and PDF wait for):
// - 10,000 and 20,000 rows x 15 columns (merged, subtotalled, totalled and
//   percentage columns, 100 groups): the build and layout times, the pages
//   and the peak resident memory; goals: the layout at 10,000 rows in at most
//   3 s, at most 120 MB at the peak, and at 20,000 at most 2.1 x the time at
//   10,000;
// - 1,000 and 2,000 rows with a 50 KB JPEG photo each: at 2,000 at most
//   2.2 x the time at 1,000;
// - above the painter's line, the same table in a shown report frame: the
//   first paint (goal at most 0.5 s at 10,000 rows), a scroll to the end then
//   a page up and down, a caret move to the end (Ctrl+End) and a find of the
//   last row's text, each as a ratio to the painter's layout of the same
//   table in the same run (goal at most 1.5), each at 20,000 at most 2.1 x
//   at 10,000, and the peak memory with the frame at 10,000 rows (goal at
//   most 150 MB);
// - the same 10,000 rows in one table without groups, in the frame: the
//   first paint and the scroll as above.
// Each size runs twice, the sizes taking turns, and the best of each is kept,
// so that a slow spell of the machine falls on both; a peak is the first
// run's. It runs under the client's allocator settings, as the report window
// does.
// --keep=<folder> writes each table's PDF there (table-N.pdf, photos-N.pdf)
// after its figures, so that a change can be checked to draw the same pages.
#include "BenchGoal.h"
#include "BenchKeepFolder.h"
#include "ClientAllocator.h"
#include "Json.h"
#include "RVEFrame.h"
#include "RVPagePainter.h"

#include "richview/RichViewEdit.h"

#include <QApplication>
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
#include <string>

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

    // A4 less the 8 mm side margins and 12 mm bands, in the documents'
    // pixels, as the paint loop cuts its pages.
    const double width = (210.0 - 16.0) / 25.4 * kDocumentDpi, height = (297.0 - 24.0) / 25.4 * kDocumentDpi;
    start = std::chrono::steady_clock::now();
    {
        const TRVPagePainter pages({doc}, QSizeF(width, height));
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

void report(const char* what, int rows, const WindowFigures& w)
{
    std::printf("%-16s %6d rows: first paint %9.1f ms, scroll %9.1f ms, caret to end %9.1f ms, find %9.1f ms%s\n",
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

}  // namespace

int main(int argc, char** argv)
{
    UseClientAllocatorSettings();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString keep;
    if (!BenchKeepFolder(argc, argv, keep))
        return 2;

    const QString fields = "region;unit;name;n0;n1;n2;n3;n4;n5;n6;n7;n8;base;n0;remark";
    const QString headers = "片区;代表队;姓名;一;二;三;四;五;六;七;八;九;基数;占比;备注";
    const QString spec = "50KOC;60KC;80C;30TC;30TC;30TC;30TC;30TC;30TC;30TC;30TC;30TC;36TAC;36TPC;40C";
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

    report("window", 10000, wa);
    report("window", 20000, wb);
    std::printf("window: first paint at 10,000 rows = %.2f s (goal at most %.1f s): %s\n", wa.paintMs / 1000,
                kGoalFirstPaintSeconds, GoalMet(wa.paintMs / 1000, kGoalFirstPaintSeconds));
    const struct {
        const char* what;
        double WindowFigures::*ms;
    } windowSteps[] = {{"scroll to the end, page up and down", &WindowFigures::scrollMs},
                       {"caret to the end", &WindowFigures::caretMs},
                       {"find of the last row", &WindowFigures::findMs}};
    for (const auto& step : windowSteps) {
        const double ratio = wa.*step.ms / a.layoutMs;
        std::printf("window: %s / painter's layout at 10,000 rows = %.2f (goal at most %.1f): %s\n", step.what, ratio,
                    kGoalToPainter, GoalMet(ratio, kGoalToPainter));
    }
    for (const auto& step : windowSteps)
        std::printf("window: %s / painter's layout at 20,000 rows = %.2f\n", step.what, wb.*step.ms / b.layoutMs);
    const struct {
        const char* what;
        double WindowFigures::*ms;
    } windowGrowth[] = {{"first paint", &WindowFigures::paintMs},
                        {"scroll", &WindowFigures::scrollMs},
                        {"caret to the end", &WindowFigures::caretMs},
                        {"find", &WindowFigures::findMs}};
    for (const auto& step : windowGrowth) {
        const double growth = wb.*step.ms / std::max(wa.*step.ms, 0.001);
        std::printf("window: %s at 20,000 / at 10,000 = %.2f (goal at most %.1f): %s\n", step.what, growth,
                    kGoalGrowth, GoalMet(growth, kGoalGrowth));
    }
    std::printf("window: peak memory at 10,000 rows = %.1f MB (goal at most %.0f MB): %s\n", windowPeakMb,
                kGoalWindowPeakMb, GoalMet(windowPeakMb, kGoalWindowPeakMb));

    // The same rows in one table, without groups, the sizes as before.
    const Figures one = run(tableRows(10000), fields, headers, spec, "");
    WindowFigures wone = runWindow(tableRows(10000), fields, headers, spec, "", lastName(10000));
    wone.keepBest(runWindow(tableRows(10000), fields, headers, spec, "", lastName(10000)));
    report("one table", 10000, wone);
    std::printf("one table: first paint at 10,000 rows = %.2f s (goal at most %.1f s): %s\n", wone.paintMs / 1000,
                kGoalFirstPaintSeconds, GoalMet(wone.paintMs / 1000, kGoalFirstPaintSeconds));
    const double oneRatio = wone.scrollMs / one.layoutMs;
    std::printf("one table: scroll to the end, page up and down / painter's layout at 10,000 rows = %.2f (goal at most "
                "%.1f): %s\n",
                oneRatio, kGoalToPainter, GoalMet(oneRatio, kGoalToPainter));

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
    return 0;
}
