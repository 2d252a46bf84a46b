// Reading a sheet of 10,000 rows x 20 columns through ImportExcelTable, the
// .xlsx written by libxlsxwriter: the time of one read, its peak memory, and
// as ratios of the same run the time per row against a sheet of 1,000 rows
// (near 1 when the read is linear in rows: goal at most 1.1) and the peak
// memory against the sheet's unpacked bytes (goal at most 3: the text, its
// parse and the table read).
#include "BenchGoal.h"
#include "BestTimes.h"
#include "Interface_Function.h"
#include "Workbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Sizes kTitles and bounds the header, alias and key loops. The cells of a data row are written
// one by one as columns 0 to 19, so a change here needs a change there too.
constexpr int kColumns = 20;

// Created on the first call and shared by the writer and all readers; the folder and its sheets
// are deleted when the static object is destroyed at program exit.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString sheetPath(int rows)
{
    return folder().filePath(QStringLiteral("sheet-%1.xlsx").arg(rows));
}

// The order is binding: title c heads the cells that writeSheet puts in column c, and it pairs
// with key "col" plus c + 1.
const char* const kTitles[kColumns] = {"序号", "姓名", "性别", "出生日期", "身份证号", "单位", "项目", "组别",
                                       "道次", "组次", "成绩", "名次", "风速", "备注", "教练", "领队",
                                       "联系电话", "报名时间", "号码", "资格"};
const char* const kUnits[] = {"北京市海淀区体育运动学校代表队", "上海市徐汇区青少年体育中心代表队",
                              "广州市天河区体育运动学校代表队", "深圳市南山区实验中学代表队"};
// Picked by r % 4 like kUnits, so both arrays need four entries, and a unit always appears with
// the same event: row 5 takes entry 1 of each.
const char* const kEvents[] = {"男子甲组100米", "女子乙组200米", "男子丙组跳远", "女子甲组铅球"};

// Writes the sheet once: texts, numbers and dates as a result list holds them.
void writeSheet(int rows)
{
    lxw_workbook_options options = {};
    // In this mode the library writes a row out as soon as a later one begins, so cells must be
    // written row by row from the top. Texts go inline into the sheet part rather than into a
    // shared table, so unpackedSheetBytes counts them.
    options.constant_memory = LXW_TRUE;
    const std::string path = sheetPath(rows).toStdString();
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "成绩");
    // A date cell is stored as a plain number of days; only its format marks it as a date or a
    // time.
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd");
    lxw_format* time = workbook_add_format(book);
    format_set_num_format(time, "yyyy-mm-dd hh:mm:ss");
    for (int c = 0; c < kColumns; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), kTitles[c], nullptr);
    for (int r = 1; r <= rows; ++r) {
        const std::string name = "选手" + std::to_string(r);
        // Adding to 10000000 keeps the number at eight digits, so each id and phone has a fixed
        // length and differs from row to row: row 1 ends in 10000001.
        const std::string id = "11010120" + std::to_string(10000000 + r);
        const std::string phone = "139" + std::to_string(10000000 + r);
        worksheet_write_number(sheet, lxw_row_t(r), 0, r, nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 1, name.c_str(), nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 2, r % 2 ? "男" : "女", nullptr);
        // Day numbers that repeat every 2,000 rows: row 2500 gets 38500.
        worksheet_write_number(sheet, lxw_row_t(r), 3, 38000 + r % 2000, date);
        worksheet_write_string(sheet, lxw_row_t(r), 4, id.c_str(), nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 5, kUnits[r % 4], nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 6, kEvents[r % 4], nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 7, "甲组", nullptr);
        worksheet_write_number(sheet, lxw_row_t(r), 8, 1 + r % 8, nullptr);
        // Integer division moves to the next number at each multiple of 8, just as column 8 starts
        // again at 1: row 7 has 8 and 1, row 8 has 1 and 2.
        worksheet_write_number(sheet, lxw_row_t(r), 9, 1 + r / 8, nullptr);
        worksheet_write_number(sheet, lxw_row_t(r), 10, 10.5 + (r % 300) / 100.0, nullptr);
        worksheet_write_number(sheet, lxw_row_t(r), 11, 1 + r % 8, nullptr);
        worksheet_write_number(sheet, lxw_row_t(r), 12, -1.5 + (r % 30) / 10.0, nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 13, "无", nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 14, "张海波", nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 15, "李领队", nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 16, phone.c_str(), nullptr);
        // The fraction is a time of day in minutes, 1440 to the day: row 720 adds 0.5, which is
        // noon.
        worksheet_write_number(sheet, lxw_row_t(r), 17, 45356 + (r % 1000) / 1440.0, time);
        worksheet_write_number(sheet, lxw_row_t(r), 18, 1000 + r, nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 19, "合格", nullptr);
    }
    // Writes the file and frees the workbook with its sheet and formats, so none of these pointers
    // may be used afterwards.
    workbook_close(book);
}

QString aliasList()
{
    QStringList a;
    for (const char* t : kTitles)
        a << QString::fromUtf8(t);
    return a.join(QLatin1Char(';'));
}

// Gives "col1;col2*;col3" and so on to "col20", as many entries as aliasList and in the same
// order. Only the second key carries the star.
QString keyList()
{
    QStringList k;
    for (int c = 0; c < kColumns; ++c)
        k << QStringLiteral("col%1").arg(c + 1) + (c == 1 ? QStringLiteral("*") : QString());
    return k.join(QLatin1Char(';'));
}

void importRows(benchmark::State& state, int rows)
{
    const QString file = sheetPath(rows);
    const QString aliases = aliasList(), keys = keyList();
    TInterfaceFunc client;
    for (auto _ : state) {
        // A read counts only if it returns 0 and the cursor holds exactly the data rows, without
        // the header. After SkipWithError a range-based loop has to be left by hand, hence the
        // break.
        if (client.ImportExcelTable(file, aliases, keys) != 0 || client.CursorCount() != rows) {
            state.SkipWithError(client.LastErrorText().toStdString().c_str());
            break;
        }
    }
    state.counters["rows"] = rows;
}

// Finds the line that starts with the field and reads the number after it. The field must include
// its colon: for "VmRSS:" the first 7 characters are skipped, atol passes over further blanks and
// stops before "kB". Gives 0 when no line matches or the file can't be opened.
long statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0)
            return std::atol(line.c_str() + n + 1);
    return 0;
}

// The peak resident memory of one read above what was resident before it,
// in kilobytes; the kernel's peak is reset first.
long peakOfOneRead(int rows)
{
    TInterfaceFunc client;
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    // Taken after the client is made, so the client's own construction isn't counted. The stream
    // above sits in its own block so that it is closed, and its text written, before this reading.
    const long before = statusKb("VmRSS:");
    client.ImportExcelTable(sheetPath(rows), aliasList(), keyList());
    return statusKb("VmHWM:") - before;
}

// The size is that of the sheet's XML before compression, taken from the archive's directory
// without unpacking. A result of 0 means the archive or the entry wasn't found, and main then
// prints no memory ratio.
qint64 unpackedSheetBytes(int rows)
{
    int err = 0;
    zip_t* z = zip_open(sheetPath(rows).toUtf8().constData(), ZIP_RDONLY, &err);
    if (!z)
        return 0;
    zip_stat_t st;
    const qint64 size = zip_stat(z, "xl/worksheets/sheet1.xml", 0, &st) == 0 ? qint64(st.size) : 0;
    // Closes the archive without writing anything back; the size has been copied out by then.
    zip_discard(z);
    return size;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Both sheets must be on disk before the memory measurement and the benchmarks, which only
    // read them.
    writeSheet(1000);
    writeSheet(10000);
    // Measured first, in a heap that no earlier read has grown.
    const long peakKb = peakOfOneRead(10000);
    for (int rows : {1000, 10000})
        benchmark::RegisterBenchmark(("BM_ImportExcelTable_" + std::to_string(rows)).c_str(), importRows, rows)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
    benchmark::Initialize(&argc, argv);
    BestTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double small = reporter.Best("BM_ImportExcelTable_1000");
    const double large = reporter.Best("BM_ImportExcelTable_10000");
    const qint64 sheetBytes = unpackedSheetBytes(10000);
    std::printf("10,000 rows x 20 columns: %.1f ms a read, peak memory %.1f MB (sheet part %.1f MB unpacked)\n",
                large, peakKb / 1024.0, sheetBytes / 1048576.0);
    // Dividing each time by its rows makes the two sheets comparable: 500 ms and 50 ms would both
    // be 0.05 ms a row, a ratio of 1. The check keeps a missing figure out of the division.
    if (small > 0 && large > 0)
        std::printf("time per row, 10,000 rows / 1,000 rows = %.3f (goal at most 1.1): %s\n",
                    (large / 10000) / (small / 1000), GoalMet((large / 10000) / (small / 1000), 1.1));
    // The peak is in kilobytes and the sheet in bytes, hence the factor 1024: a peak of 20,480 KB
    // over 10,485,760 bytes gives 2.
    if (sheetBytes > 0)
        std::printf("peak memory / unpacked sheet bytes = %.2f (goal at most 3): %s\n",
                    peakKb * 1024.0 / double(sheetBytes), GoalMet(peakKb * 1024.0 / double(sheetBytes), 3.0));
    benchmark::Shutdown();
    return 0;
}
