// The report engine's row writer on given rows, then the document's layout
// at the A4 body width:
// - 10,000 and 20,000 rows x 15 columns (merged, subtotalled, totalled and
//   percentage columns, 100 groups): the build and layout times and the peak
//   resident memory; goal: at 20,000 at most 2.2 x the time at 10,000;
// - 1,000 and 2,000 rows with a 50 KB JPEG photo each: the same growth goal.
#include "BenchGoal.h"
#include "Json.h"
#include "RVEFrame.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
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
            const QString& groups)
{
    Figures out;
    TRVE_Frame frame;
    auto start = std::chrono::steady_clock::now();
    frame.WriteRowsTable(&rows, fields, headers, spec, groups, "成绩统计", "全部组别", "", 0, 0, 30);
    out.buildMs = msSince(start);

    // A4 less the 8 mm side margins, at the screen's 96 dots per inch, as
    // the view lays it out: one long page of that width.
    QTextDocument* doc = frame.rve->document();
    const double width = (210.0 - 16.0) / 25.4 * 96.0, height = (297.0 - 24.0) / 25.4 * 96.0;
    start = std::chrono::steady_clock::now();
    doc->setTextWidth(width);
    const double laidOut = doc->documentLayout()->documentSize().height();
    out.layoutMs = msSince(start);
    out.pages = static_cast<int>(std::ceil(laidOut / height));
    out.memoryMb = peakMemoryMb();
    return out;
}

void report(const char* what, int rows, const Figures& f)
{
    std::printf("%-16s %6d rows: build %9.1f ms, layout %9.1f ms, %5d A4 bodies, peak memory %7.1f MB\n", what, rows,
                f.buildMs, f.layoutMs, f.pages, f.memoryMb);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QString fields = "region;unit;name;n0;n1;n2;n3;n4;n5;n6;n7;n8;base;n0;remark";
    const QString headers = "片区;代表队;姓名;一;二;三;四;五;六;七;八;九;基数;占比;备注";
    const QString spec = "50KOC;60KC;80C;30TC;30TC;30TC;30TC;30TC;30TC;30TC;30TC;30TC;36TAC;36TPC;40C";
    const JsonValue small = tableRows(10000);
    const JsonValue large = tableRows(20000);
    // One warm-up run, so the fonts and caches are loaded before the figures.
    run(tableRows(500), fields, headers, spec, "grp");
    const Figures a = run(small, fields, headers, spec, "grp");
    report("table", 10000, a);
    const Figures b = run(large, fields, headers, spec, "grp");
    report("table", 20000, b);
    std::printf("table: time at 20,000 / time at 10,000 = %.2f (goal at most 2.2): %s\n", b.total() / a.total(),
                GoalMet(b.total() / a.total(), 2.2));

    const QString photo = photoBase64();
    const QString photoFields = "name;unit;photo;result";
    const QString photoSpec = "80C;80C;60JC;50R";
    const Figures c = run(photoRows(1000, photo), photoFields, photoFields, photoSpec, "grp");
    report("photos", 1000, c);
    const Figures d = run(photoRows(2000, photo), photoFields, photoFields, photoSpec, "grp");
    report("photos", 2000, d);
    std::printf("photos: time at 2,000 / time at 1,000 = %.2f (goal at most 2.2): %s\n", d.total() / c.total(),
                GoalMet(d.total() / c.total(), 2.2));
    return 0;
}
