// The library's StandardTablePDF of 10,000 and 20,000 rows (rows as JSON
// text, GBK texts, through the export job) against ExportPdfByEngine of the
// same rows called on a frame: goals: the export at most 1.1 x the frame's
// time, and the export's time at 20,000 at most 2.2 x its time at 10,000.
#include "BenchGoal.h"
#include "BenchResultRows.h"
#include "CodePage.h"
#include "Json.h"
#include "RVEFrame.h"
#include "Report_Form_VCL.h"
#include "TabulonLibrary.h"
#include "Tabulon_Exports.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double viaExport(int rows)
{
    const std::string json = BenchResultRows(rows).toJson();
    const AnsiText headers(kBenchResultHeaders), title(QStringLiteral("接口%1").arg(rows)), empty{QString()};
    const auto start = std::chrono::steady_clock::now();
    StandardTablePDF(json.c_str(), kBenchResultFields, headers, kBenchResultSpec, empty, title, empty, empty, 0, 0, 30);
    const double ms = msSince(start);
    TReportForm* window = TabulonLibrary::Window();
    return window && window->GetExportStatus() == 9 ? ms : -1;
}

double viaFrame(int rows, const QString& folder)
{
    const JsonValue data = BenchResultRows(rows);
    TRVE_Frame frame;
    frame.WorkFolder = folder;
    const auto start = std::chrono::steady_clock::now();
    frame.WriteRowsTable(&data, kBenchResultFields, kBenchResultHeaders, kBenchResultSpec, "", QStringLiteral("框架%1").arg(rows), "", "", 0, 0, 30);
    frame.ExportPdfByEngine(false);
    const double ms = msSince(start);
    return frame.ExportStatus == 9 ? ms : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    // Neither path delivers to the shell: the export-end callback takes the file.
    ReportSetAfterExportEnd([](const char*) {});
    viaExport(300);  // fonts and caches loaded before the figures
    viaFrame(300, folder.path());
    for (int rows : {10000, 20000}) {
        const double frame = viaFrame(rows, folder.path());
        const double exported = viaExport(rows);
        std::printf("%d rows: export %9.1f ms, frame %9.1f ms, export / frame = %.2f (goal at most 1.1): %s\n", rows,
                    exported, frame, exported / frame, GoalMet(exported / frame, 1.1));
    }
    const double a = viaExport(10000), b = viaExport(20000);
    std::printf("export at 20,000 / export at 10,000 = %.2f (goal at most 2.2): %s\n", b / a, GoalMet(b / a, 2.2));
    ReportCloseForm();
    return 0;
}
