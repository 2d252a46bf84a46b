// The report's office files. The workbook of a 50,000-row and a 100,000-row
// table model of 15 columns, each written in a process of its own so that
// its peak resident memory is its own (goals at 100,000: at most 2.2 x the
// time and 1.25 x the peak memory at 50,000). The Word document of a
// 10,000-row and a 20,000-row table report (goal: at most 2.2 x the time).
// Side by side, LibreOffice headless converting the 10,000-row HTML workbook
// of the template writer into .xlsx against our conversion of the same
// table (goal: at most 0.05 x the peer's time); the peer is optional.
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

struct Figure {
    double ms = 0;
    long kb = 0;
};

Figure sheetFigure(int rows, const QString& folder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--sheet"), QString::number(rows), folder});
    child.waitForFinished(600000);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    return {parts.value(0).toDouble(), parts.value(1).toLong()};
}

void fill(TRVE_Frame& frame, int rows)
{
    JsonValue data = JsonValue::array();
    data.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        JsonValue row = JsonValue::object();
        for (int c = 0; c < 8; ++c)
            row.add(QStringLiteral("f%1").arg(c), JsonValue::string(cellOf(i, c)));
        data.append(std::move(row));
    }
    frame.WriteRowsTable(&data, "f0;f1;f2;f3;f4;f5;f6;f7", "编号;姓名;单位;证件;成绩1;成绩2;成绩3;成绩4",
                         "40C;90C;110C;140C;50R;50R;50R;50R", "", QStringLiteral("成绩册%1").arg(rows), "", "", 0, 1,
                         30);
}

double docxMs(int rows, const QString& folder)
{
    TRVE_Frame frame;
    frame.WorkFolder = folder;
    fill(frame, rows);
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

    QTemporaryDir folder;
    const Figure a = sheetFigure(50000, folder.path());
    std::printf("workbook 50,000 x 15:  %9.1f ms, peak %ld kB\n", a.ms, a.kb);
    const Figure b = sheetFigure(100000, folder.path());
    std::printf("workbook 100,000 x 15: %9.1f ms, peak %ld kB\n", b.ms, b.kb);
    std::printf("time at 100,000 / time at 50,000 = %.2f (goal at most 2.2)\n", b.ms / a.ms);
    std::printf("peak at 100,000 / peak at 50,000 = %.2f (goal at most 1.25)\n", double(b.kb) / double(a.kb));

    docxMs(500, folder.path());  // fonts and caches loaded before the figures
    const double d1 = docxMs(10000, folder.path());
    std::printf("Word document 10,000 rows: %9.1f ms\n", d1);
    const double d2 = docxMs(20000, folder.path());
    std::printf("Word document 20,000 rows: %9.1f ms\n", d2);
    std::printf("time at 20,000 / time at 10,000 = %.2f (goal at most 2.2)\n", d2 / d1);

    // The template writer's 10,000-row HTML workbook, and our conversion of
    // the same table.
    TRVE_Frame frame;
    frame.WorkFolder = folder.path();
    fill(frame, 10000);
    const QString base = folder.filePath(QStringLiteral("peer"));
    frame.WriteTableAsExcelHtml(base, frame.ReportTitle, 0);
    auto start = std::chrono::steady_clock::now();
    frame.WriteTableAsExcelHtml(folder.filePath(QStringLiteral("own")), frame.ReportTitle, 1);
    const double ownMs = msSince(start);
    std::printf("our HTML workbook and conversion, 10,000 rows: %9.1f ms\n", ownMs);
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        std::printf("LibreOffice (soffice) is missing: no peer figure\n");
        return 0;
    }
    start = std::chrono::steady_clock::now();
    QProcess peer;
    peer.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + folder.filePath(QStringLiteral("profile")),
                         QStringLiteral("--headless"), QStringLiteral("--infilter=HTML (StarCalc)"),
                         QStringLiteral("--convert-to"), QStringLiteral("xlsx"), QStringLiteral("--outdir"),
                         folder.filePath(QStringLiteral("peerout")), base + QStringLiteral(".htm")});
    peer.waitForFinished(600000);
    const double peerMs = msSince(start);
    std::printf("LibreOffice 10,000 rows: %9.1f ms\n", peerMs);
    std::printf("ours / peer = %.3f (goal at most 0.05)\n", ownMs / peerMs);
    return 0;
}
