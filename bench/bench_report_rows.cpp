// The report engine's row writer on given rows, then the paint loop's
// layout of the document on A4 bodies (what print, preview and PDF wait for):
// - 10,000 and 20,000 rows x 15 columns (merged, subtotalled, totalled and
//   percentage columns, 100 groups): the build and layout times, the pages
//   and the peak resident memory; goals: the layout at 10,000 rows in at most
//   3 s, at most 120 MB at the peak, and at 20,000 at most 2.1 x the time at
//   10,000;
// - 1,000 and 2,000 rows with a 50 KB JPEG photo each: at 2,000 at most
//   2.2 x the time at 1,000.
// --keep=<folder> writes each table's PDF there (table-N.pdf, photos-N.pdf)
// after its figures, so that a change can be checked to draw the same pages.
#include "BenchGoal.h"
#include "BenchKeepFolder.h"
#include "Json.h"
#include "RVEFrame.h"
#include "RVPagePainter.h"

#include <QApplication>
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

void report(const char* what, int rows, const Figures& f)
{
    std::printf("%-16s %6d rows: build %9.1f ms, layout %9.1f ms, %5d pages, peak memory %7.1f MB\n", what, rows,
                f.buildMs, f.layoutMs, f.pages, f.memoryMb);
}

constexpr double kGoalLayoutSeconds = 3.0;
constexpr double kGoalPeakMb = 120.0;
constexpr double kGoalGrowth = 2.1;
constexpr double kGoalPhotoGrowth = 2.2;

}  // namespace

int main(int argc, char** argv)
{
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
    // The peak is read before the larger table's rows exist.
    const Figures a = run(tableRows(10000), fields, headers, spec, "grp", keep, "table-10000");
    report("table", 10000, a);
    std::printf("table: layout at 10,000 rows = %.2f s (goal at most %.1f s): %s\n", a.layoutMs / 1000,
                kGoalLayoutSeconds, GoalMet(a.layoutMs / 1000, kGoalLayoutSeconds));
    std::printf("table: peak memory at 10,000 rows = %.1f MB (goal at most %.0f MB): %s\n", a.memoryMb, kGoalPeakMb,
                GoalMet(a.memoryMb, kGoalPeakMb));
    const Figures b = run(tableRows(20000), fields, headers, spec, "grp", keep, "table-20000");
    report("table", 20000, b);
    std::printf("table: time at 20,000 / time at 10,000 = %.2f (goal at most %.1f): %s\n", b.total() / a.total(),
                kGoalGrowth, GoalMet(b.total() / a.total(), kGoalGrowth));

    const QString photo = photoBase64();
    const QString photoFields = "name;unit;photo;result";
    const QString photoSpec = "80C;80C;60JC;50R";
    const Figures c = run(photoRows(1000, photo), photoFields, photoFields, photoSpec, "grp", keep, "photos-1000");
    report("photos", 1000, c);
    const Figures d = run(photoRows(2000, photo), photoFields, photoFields, photoSpec, "grp", keep, "photos-2000");
    report("photos", 2000, d);
    std::printf("photos: time at 2,000 / time at 1,000 = %.2f (goal at most %.1f): %s\n", d.total() / c.total(),
                kGoalPhotoGrowth, GoalMet(d.total() / c.total(), kGoalPhotoGrowth));
    return 0;
}
