// The report engine's PDF route on a table report of 10,000 and 20,000 rows
// x 8 columns with a heading row and Chinese texts: the export times and page
// counts; goal: at 20,000 at most 2.2 x the time at 10,000. Side by side, the
// 4,000-row document saved as ODF and converted by LibreOffice headless
// (goal: the route at most 0.2 x the peer's time); the peer is optional.
#include "Json.h"
#include "RVEFrame.h"

#include <QApplication>
#include <QDir>
#include <QPdfDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentWriter>

#include <chrono>
#include <cstdio>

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
    int pages = 0;
};

void fill(TRVE_Frame& frame, int rows)
{
    const JsonValue data = tableRows(rows);
    frame.WriteRowsTable(&data, "no;name;unit;event;round;result;place;remark",
                         "编号;姓名;单位;项目;赛次;成绩;名次;备注", "40C;90C;110C;100C;40C;50R;40C;50C", "",
                         "成绩册", "", "", 0, 0, 30);
}

Run exportRows(int rows, const QString& folder)
{
    TRVE_Frame frame;
    frame.WorkFolder = folder;
    fill(frame, rows);
    frame.SetReportTitle(QStringLiteral("成绩册%1").arg(rows));
    const auto start = std::chrono::steady_clock::now();
    frame.ExportPdfByEngine(false);
    Run run;
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    QPdfDocument pdf;
    if (frame.ExportStatus == 9 && pdf.load(frame.ResultFilePath) == QPdfDocument::Error::None)
        run.pages = pdf.pageCount();
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    exportRows(500, folder.path());  // fonts and caches loaded before the figures
    const Run a = exportRows(10000, folder.path());
    std::printf("PDF route 10,000 rows: %9.1f ms, %d pages\n", a.ms, a.pages);
    const Run b = exportRows(20000, folder.path());
    std::printf("PDF route 20,000 rows: %9.1f ms, %d pages\n", b.ms, b.pages);
    std::printf("time at 20,000 / time at 10,000 = %.2f (goal at most 2.2)\n", b.ms / a.ms);

    const Run own = exportRows(4000, folder.path());
    std::printf("PDF route 4,000 rows: %9.1f ms, %d pages\n", own.ms, own.pages);
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        std::printf("LibreOffice (soffice) is missing: no peer figure\n");
        return 0;
    }
    TRVE_Frame frame;
    fill(frame, 4000);
    const QString odt = folder.filePath(QStringLiteral("peer.odt"));
    QTextDocumentWriter writer(odt, "odf");
    writer.write(frame.rve->document());
    const auto start = std::chrono::steady_clock::now();
    QProcess peer;
    peer.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + folder.filePath(QStringLiteral("profile")),
                         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                         QStringLiteral("--outdir"), folder.path(), odt});
    peer.waitForFinished(600000);
    const double peerMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("LibreOffice 4,000 rows: %9.1f ms\n", peerMs);
    std::printf("route / peer = %.2f (goal at most 0.2)\n", own.ms / peerMs);
    return 0;
}
