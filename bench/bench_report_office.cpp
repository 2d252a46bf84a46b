// The report's office files. The workbook of a 50,000-row and a 100,000-row
// table model of 15 columns, each written in a process of its own so that
// its peak resident memory is its own (goals at 100,000: at most 2.2 x the
// time and 1.25 x the peak memory at 50,000). The Word document of a
// 10,000-row and a 20,000-row table report (goal: at most 2.2 x the time).
// The library's workbook export of 100,000 rows of 8 columns (the rows
// written into the report, then the Excel export, as the report window
// does), in a process of its own, against LibreOffice headless converting
// the same rows from CSV into .xlsx (goals: at most 0.5 x the peer's time,
// the export's peak memory under 100 MB); the peer is optional.
#include "BenchGoal.h"
#include "Json.h"
#include "RVEFrame.h"
#include "writers/SheetModel.h"
#include "writers/XlsxWriter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

QString cellOf(int r, int c)
{
    switch (c) {
    case 0:
        return QString::number(r + 1);
    case 1:
        return QStringLiteral("运动员姓名%1").arg(r);
    case 2:
        return QStringLiteral("示范市第%1中学").arg(r % 40);
    case 3:
        return QStringLiteral("11010119900101%1").arg(r % 10000, 4, 10, QLatin1Char('0'));
    default:
        return QString::asprintf("%d.%02d", 10 + (r + c) % 7, (r * c) % 100);
    }
}

// Child: the workbook of rows x 15, cells made as the writer asks for them.
int sheetChild(int rows, const QString& folder)
{
    TSheetModel sheet;
    sheet.Caption = QStringLiteral("成绩册");
    sheet.ColumnCount = 15;
    for (int c = 0; c < 15; ++c) {
        sheet.HeaderTitles << QStringLiteral("列%1").arg(c + 1);
        sheet.ColumnWidths.push_back(80);
    }
    sheet.RowCount = rows;
    sheet.Cell = cellOf;
    sheet.Title = sheet.Caption;
    const auto start = std::chrono::steady_clock::now();
    QString error;
    const bool ok = WriteXlsx(folder + QStringLiteral("/sheet%1.xlsx").arg(rows), sheet, error);
    std::printf("%.1f %ld %d\n", msSince(start), peakKb(), ok ? 1 : 0);
    return ok ? 0 : 1;
}

// The rows of the report tables: eight fields a row.
JsonValue tableRows(int rows)
{
    JsonValue data = JsonValue::array();
    data.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        JsonValue row = JsonValue::object();
        for (int c = 0; c < 8; ++c)
            row.add(QStringLiteral("f%1").arg(c), JsonValue::string(cellOf(i, c)));
        data.append(std::move(row));
    }
    return data;
}

const QString kTableFields = QStringLiteral("f0;f1;f2;f3;f4;f5;f6;f7");
const QString kTableHeaders = QStringLiteral("编号;姓名;单位;证件;成绩1;成绩2;成绩3;成绩4");
const QString kTableSpec = QStringLiteral("40C;90C;110C;140C;50R;50R;50R;50R");

// Child: the rows as the host hands them, then the report's rows and its
// Excel export; the peak is the export's own, above the rows the host holds.
int exportChild(int rows, const QString& folder)
{
    const JsonValue data = tableRows(rows);
    long before = 0;
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    before = line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");  // resets the high-water mark
    clear.close();
    TRVE_Frame frame;
    frame.WorkFolder = folder;
    const auto start = std::chrono::steady_clock::now();
    frame.WriteRowsTable(&data, kTableFields, kTableHeaders, kTableSpec, "", QStringLiteral("导出%1").arg(rows), "", "",
                         0, 1, 30);
    frame.ExportExcelFile();
    const double ms = msSince(start);
    const bool ok = frame.ExportStatus == 9 && frame.ResultFilePath.endsWith(QStringLiteral(".xlsx"));
    std::printf("%.1f %ld %d\n", ms, peakKb() - before, ok ? 1 : 0);
    return ok ? 0 : 1;
}

struct Figure {
    double ms = 0;
    long kb = 0;
};

Figure childFigure(const char* mode, int rows, const QString& folder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(mode), QString::number(rows), folder});
    child.waitForFinished(600000);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (parts.value(2) != "1")
        return {-1, 0};
    return {parts.value(0).toDouble(), parts.value(1).toLong()};
}

// LibreOffice converting the same rows, as CSV, into .xlsx.
double peerMs(int rows, const QString& soffice, const QTemporaryDir& folder)
{
    const QString csv = folder.filePath(QStringLiteral("peer%1.csv").arg(rows));
    {
        QFile file(csv);
        if (!file.open(QIODevice::WriteOnly))
            return -1;
        QByteArray bytes = kTableHeaders.toUtf8().replace(';', ',') + "\n";
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < 8; ++c) {
                if (c)
                    bytes += ',';
                bytes += cellOf(r, c).toUtf8();
            }
            bytes += '\n';
        }
        file.write(bytes);
    }
    const auto start = std::chrono::steady_clock::now();
    QProcess peer;
    // UTF-8, comma-separated, every column as standard, so numbers become numbers.
    peer.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + folder.filePath(QStringLiteral("profile")),
                         QStringLiteral("--headless"), QStringLiteral("--infilter=CSV:44,34,76,1"),
                         QStringLiteral("--convert-to"), QStringLiteral("xlsx"), QStringLiteral("--outdir"),
                         folder.filePath(QStringLiteral("peerout")), csv});
    peer.waitForFinished(600000);
    const double ms = msSince(start);
    return QFile::exists(folder.filePath(QStringLiteral("peerout/peer%1.xlsx").arg(rows))) ? ms : -1;
}

void fill(TRVE_Frame& frame, int rows)
{
    const JsonValue data = tableRows(rows);
    frame.WriteRowsTable(&data, kTableFields, kTableHeaders, kTableSpec, "", QStringLiteral("成绩册%1").arg(rows), "", "",
                         0, 1, 30);
}

double docxMs(int rows, const QString& folder)
{
    TRVE_Frame frame;
    frame.WorkFolder = folder;
    fill(frame, rows);
    // The table placed into the document first, as a shown report window
    // has it: the figure is the Word route's own.
    frame.rve->document();
    const auto start = std::chrono::steady_clock::now();
    frame.ExportDocFile();
    const double ms = msSince(start);
    return frame.ExportStatus == 9 ? ms : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--sheet") == 0)
        return sheetChild(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "--export") == 0)
        return exportChild(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]));

    QTemporaryDir folder;
    const Figure a = childFigure("--sheet", 50000, folder.path());
    std::printf("workbook 50,000 x 15:  %9.1f ms, peak %ld kB\n", a.ms, a.kb);
    const Figure b = childFigure("--sheet", 100000, folder.path());
    std::printf("workbook 100,000 x 15: %9.1f ms, peak %ld kB\n", b.ms, b.kb);
    std::printf("time at 100,000 / time at 50,000 = %.2f (goal at most 2.2): %s\n", b.ms / a.ms, GoalMet(b.ms / a.ms, 2.2));
    std::printf("peak at 100,000 / peak at 50,000 = %.2f (goal at most 1.25): %s\n", double(b.kb) / double(a.kb),
                GoalMet(double(b.kb) / double(a.kb), 1.25));

    docxMs(500, folder.path());  // fonts and caches loaded before the figures
    const double d1 = docxMs(10000, folder.path());
    std::printf("Word document 10,000 rows: %9.1f ms\n", d1);
    const double d2 = docxMs(20000, folder.path());
    std::printf("Word document 20,000 rows: %9.1f ms\n", d2);
    std::printf("time at 20,000 / time at 10,000 = %.2f (goal at most 2.2): %s\n", d2 / d1, GoalMet(d2 / d1, 2.2));

    // The library's export of 100,000 rows, best of three, and the peer's.
    constexpr int kExportRows = 100000;
    Figure own{-1, 0};
    for (int run = 0; run < 3; ++run) {
        const Figure f = childFigure("--export", kExportRows, folder.path());
        if (f.ms >= 0 && (own.ms < 0 || f.ms < own.ms))
            own = f;
    }
    std::printf("library's workbook export, 100,000 rows x 8: %9.1f ms, peak %ld kB above the rows "
                "(goal under 100 MB): %s\n",
                own.ms, own.kb, GoalMet(own.kb / 1024.0, 100));
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        std::printf("LibreOffice (soffice) is missing: no peer figure\n");
        return 0;
    }
    double peer = -1;
    for (int run = 0; run < 3; ++run) {
        const double ms = peerMs(kExportRows, soffice, folder);
        if (ms >= 0 && (peer < 0 || ms < peer))
            peer = ms;
    }
    std::printf("LibreOffice CSV to .xlsx, 100,000 rows x 8: %9.1f ms\n", peer);
    std::printf("ours / LibreOffice = %.2f (goal at most 0.5): %s\n", own.ms / peer, GoalMet(own.ms / peer, 0.5));
    return 0;
}
