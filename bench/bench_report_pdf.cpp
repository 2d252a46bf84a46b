// The report engine's PDF route on a table report of 10,000 and 20,000 rows
// x 8 columns with a heading row and Chinese texts: the export times and page
// counts, each also with the table's placement into the document before it; goals: at most ReportLab's time at 10,000 rows and 1.2 x its time at
// 4,000, and at 20,000 at most 2.2 x the time at 10,000. Side by side, two
// peers write the same table to PDF (the script report_pdf_peers.py beside
// this file): LibreOffice headless converting a plain ODF table of 4,000 rows,
// and ReportLab's LongTable with the heading repeated and WenQuanYi Zen Hei
// embedded, at 4,000 and 10,000 rows. A missing peer is skipped with a line
// saying so. --keep=<folder> keeps the route's PDFs there (rows-N.pdf), so
// that a change can be checked to draw the same pages.
#include "BenchGoal.h"
#include "BenchKeepFolder.h"
#include "Json.h"
#include "RVEFrame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <tuple>
#include <utility>

namespace {

JsonValue tableRows(int count)
{
    JsonValue rows = JsonValue::array();
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        row.add("no", QString::number(i + 1));
        row.add("name", QStringLiteral("运动员姓名%1").arg(i));
        row.add("unit", QStringLiteral("示范市第%1中学").arg(i % 40));
        row.add("event", QStringLiteral("男子甲组100米"));
        row.add("round", QStringLiteral("决赛"));
        row.add("result", QString::asprintf("%d.%02d", 10 + i % 3, i % 100));
        row.add("place", QString::number(i % 8 + 1));
        row.add("remark", i % 5 ? QStringLiteral("达标") : QStringLiteral("破纪录"));
        rows.append(std::move(row));
    }
    return rows;
}

struct Run {
    double ms = 0;
    double placeMs = 0;
    double withPlacement() const { return placeMs + ms; }
    int pages = 0;
};

void fill(TRVE_Frame& frame, int rows)
{
    const JsonValue data = tableRows(rows);
    frame.WriteRowsTable(&data, "no;name;unit;event;round;result;place;remark",
                         "编号;姓名;单位;项目;赛次;成绩;名次;备注", "40C;90C;110C;100C;40C;50R;40C;50C", "",
                         "成绩册", "", "", 0, 0, 30);
}

Run exportRows(int rows, const QString& folder, const QString& keep = QString())
{
    TRVE_Frame frame;
    frame.WorkFolder = folder;
    fill(frame, rows);
    frame.SetReportTitle(QStringLiteral("成绩册%1").arg(rows));
    // The table placed into the document first, as a shown report window
    // has it: the route's own figure, and beside it the placement too, which
    // a user who exports without looking at the window waits for as well.
    Run run;
    auto start = std::chrono::steady_clock::now();
    frame.rve->document();
    run.placeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    start = std::chrono::steady_clock::now();
    frame.ExportPdfByEngine(false);
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    QPdfDocument pdf;
    if (frame.ExportStatus == 9 && pdf.load(frame.ResultFilePath) == QPdfDocument::Error::None)
        run.pages = pdf.pageCount();
    if (!keep.isEmpty() && frame.ExportStatus == 9) {
        const QString kept = QDir(keep).filePath(QStringLiteral("rows-%1.pdf").arg(rows));
        QFile::remove(kept);
        QFile::copy(frame.ResultFilePath, kept);
    }
    return run;
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int pdfPages(const QString& path)
{
    QPdfDocument pdf;
    return pdf.load(path) == QPdfDocument::Error::None ? pdf.pageCount() : 0;
}

// Runs a peer to its end; false when it failed or wrote nothing.
bool runPeer(const QString& program, const QStringList& arguments, const QString& output, double* ms = nullptr)
{
    QFile::remove(output);
    const auto start = std::chrono::steady_clock::now();
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(program, arguments);
    const bool finished = peer.waitForFinished(600000);
    if (ms)
        *ms = msSince(start);
    return finished && peer.exitStatus() == QProcess::NormalExit && peer.exitCode() == 0 && QFile::exists(output);
}

// The goals as ratios measured in one run, so they hold on a loaded machine
// too: the route at most as slow as ReportLab at 10,000 rows and 1.2 x at
// 4,000; against LibreOffice as 6 s for 10,000 rows was to its 9.5 s for 4,000.
constexpr double kGoalToReportLab10k = 1.0;
constexpr double kGoalToReportLab4k = 1.2;
constexpr double kGoalToLibreOffice = 6000 * 0.4 / 9500;

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString keep;
    if (!BenchKeepFolder(argc, argv, keep))
        return 2;
    QTemporaryDir folder;
    exportRows(500, folder.path());  // fonts and caches loaded before the figures
    const Run a = exportRows(10000, folder.path(), keep);
    std::printf("PDF route 10,000 rows: %9.1f ms, %d pages\n", a.ms, a.pages);
    const Run b = exportRows(20000, folder.path(), keep);
    std::printf("PDF route 20,000 rows: %9.1f ms, %d pages\n", b.ms, b.pages);
    std::printf("time at 20,000 / time at 10,000 = %.2f (goal at most 2.2, %s)\n", b.ms / a.ms,
                GoalMet(b.ms / a.ms, 2.2));
    for (const auto& [rows, run] : {std::pair{10000, a}, std::pair{20000, b}})
        std::printf("placement and PDF route %d rows: %9.1f ms (placement %.1f ms)\n", rows, run.withPlacement(),
                    run.placeMs);
    std::printf("with placement: time at 20,000 / time at 10,000 = %.2f (goal at most 2.2, %s)\n",
                b.withPlacement() / a.withPlacement(), GoalMet(b.withPlacement() / a.withPlacement(), 2.2));
    const Run own = exportRows(4000, folder.path(), keep);
    std::printf("PDF route 4,000 rows: %9.1f ms, %d pages\n", own.ms, own.pages);
    std::fflush(stdout);

    const QString script = QStringLiteral(REPORT_PDF_PEERS);
    // The system's Python holds Debian's python3-reportlab; a Python of the
    // user's path may not.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString odt = folder.filePath(QStringLiteral("peer.odt"));
    if (python.isEmpty() || soffice.isEmpty()) {
        std::printf("LibreOffice (soffice) or python3 is missing: no LibreOffice figure\n");
    } else if (!runPeer(python, {script, QStringLiteral("odt"), QStringLiteral("4000"), odt}, odt)) {
        std::printf("the plain ODF table for LibreOffice could not be written: no LibreOffice figure\n");
    } else {
        const QString pdf = folder.filePath(QStringLiteral("peer.pdf"));
        double ms = 0;
        const QStringList arguments{
            QStringLiteral("-env:UserInstallation=file://") + folder.filePath(QStringLiteral("profile")),
            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
            QStringLiteral("--outdir"), folder.path(), odt};
        // The first start sets up LibreOffice's profile: a small table, not counted.
        const QString warm = folder.filePath(QStringLiteral("warm.odt"));
        if (runPeer(python, {script, QStringLiteral("odt"), QStringLiteral("10"), warm}, warm))
            runPeer(soffice, {arguments[0], arguments[1], arguments[2], arguments[3], arguments[4], arguments[5], warm},
                    folder.filePath(QStringLiteral("warm.pdf")));
        if (runPeer(soffice, arguments, pdf, &ms)) {
            std::printf("LibreOffice, plain table, 4,000 rows: %9.1f ms, %d pages\n", ms, pdfPages(pdf));
            std::printf("route / LibreOffice at 4,000 = %.2f (goal at most %.2f, %s)\n", own.ms / ms,
                        kGoalToLibreOffice, GoalMet(own.ms / ms, kGoalToLibreOffice));
        } else {
            std::printf("LibreOffice did not convert the table: no LibreOffice figure\n");
        }
    }
    std::fflush(stdout);

    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import reportlab")});
    const bool reportlab = !python.isEmpty() && probe.waitForFinished(60000) && probe.exitCode() == 0;
    if (!reportlab || !QFile::exists(QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"))) {
        std::printf("ReportLab (python3-reportlab) or WenQuanYi Zen Hei is missing: no ReportLab figure\n");
        return 0;
    }
    for (const auto& [rows, route, placed] :
         {std::tuple{4000, own.ms, own.withPlacement()}, std::tuple{10000, a.ms, a.withPlacement()}}) {
        const QString pdf = folder.filePath(QStringLiteral("reportlab.pdf"));
        double ms = 0;
        if (!runPeer(python, {script, QStringLiteral("pdf"), QString::number(rows), pdf}, pdf, &ms)) {
            std::printf("ReportLab did not write the table of %d rows\n", rows);
            continue;
        }
        std::printf("ReportLab LongTable, %d rows: %9.1f ms, %d pages\n", rows, ms, pdfPages(pdf));
        const double goal = rows == 10000 ? kGoalToReportLab10k : kGoalToReportLab4k;
        std::printf("route / ReportLab at %s = %.2f (goal at most %.1f, %s)\n", rows == 10000 ? "10,000" : "4,000",
                    route / ms, goal, GoalMet(route / ms, goal));
        std::printf("placement and route / ReportLab at %s = %.2f (goal at most %.1f, %s)\n",
                    rows == 10000 ? "10,000" : "4,000", placed / ms, goal, GoalMet(placed / ms, goal));
    }
    return 0;
}
