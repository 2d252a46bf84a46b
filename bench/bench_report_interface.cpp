// The library's StandardTablePDF of 10,000 and 20,000 rows (rows as JSON
// text, GBK texts, through the export job) against ExportPdfByEngine of the
// same rows called on a frame: goals: the export at most 1.1 x the frame's
// time, and the export's time at 20,000 at most 2.2 x its time at 10,000.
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

JsonValue tableRows(int count)
{
    JsonValue rows = JsonValue::array();
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        row.add("no", QString::number(i + 1));
        row.add("name", QStringLiteral("运动员姓名%1").arg(i));
        row.add("unit", QStringLiteral("示范市第%1中学").arg(i % 40));
        row.add("event", QStringLiteral("男子甲组100米"));
        row.add("result", QString::asprintf("%d.%02d", 10 + i % 3, i % 100));
        row.add("place", QString::number(i % 8 + 1));
        rows.append(std::move(row));
    }
    return rows;
}

const char* kFields = "no;name;unit;event;result;place";
const QString kHeaders = QStringLiteral("编号;姓名;单位;项目;成绩;名次");
const char* kSpec = "40C;90C;110C;100C;50R;40C";

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double viaExport(int rows)
{
    const std::string json = tableRows(rows).toJson();
    const AnsiText headers(kHeaders), title(QStringLiteral("接口%1").arg(rows)), empty{QString()};
    const auto start = std::chrono::steady_clock::now();
    StandardTablePDF(json.c_str(), kFields, headers, kSpec, empty, title, empty, empty, 0, 0, 30);
    const double ms = msSince(start);
    TReportForm* window = TabulonLibrary::Window();
    return window && window->GetExportStatus() == 9 ? ms : -1;
}

double viaFrame(int rows, const QString& folder)
{
    const JsonValue data = tableRows(rows);
    TRVE_Frame frame;
    frame.WorkFolder = folder;
    const auto start = std::chrono::steady_clock::now();
    frame.WriteRowsTable(&data, kFields, kHeaders, kSpec, "", QStringLiteral("框架%1").arg(rows), "", "", 0, 0, 30);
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
        std::printf("%d rows: export %9.1f ms, frame %9.1f ms, export / frame = %.2f (goal at most 1.1)\n", rows,
                    exported, frame, exported / frame);
    }
    const double a = viaExport(10000), b = viaExport(20000);
    std::printf("export at 20,000 / export at 10,000 = %.2f (goal at most 2.2)\n", b / a);
    ReportCloseForm();
    return 0;
}
