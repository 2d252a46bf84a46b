// On-site documents built and exported through the library's exports
// against the stand-in: the start list (kind 1, the whole item) of a relay
// of 200 and of 400 heats x 8 lanes through Standard_PDF_VRS, its times and
// page counts; goal: 400 heats in at most 2.2 x the time of 200. Beside it
// LibreOffice headless converts the same 400-heat list, written as a plain
// ODF table, to PDF; goal: the export in at most 0.2 x LibreOffice's time.
// A missing soffice is said and skipped. The athlete list's figures follow.
#include "BenchGoal.h"
#include "CodePage.h"
#include "DemoMethods.h"
#include "DeploySettings.h"
#include "DevServer.h"
#include "Json.h"
#include "LibreOfficePeer.h"
#include "Tabulon_Exports.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfDocument>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

void PrintAthleteListFigures();

namespace {

constexpr int kOnsiteLanes = 8;
constexpr double kOnsiteGrowthGoal = 2.2;
constexpr double kOnsiteToLibreOfficeGoal = 0.2;

// The demo's seeds as the build copies them beside the program, else in
// the source tree.
QString onsiteDemoFolder()
{
    // The copied folder counts only if scenario.json is in it; otherwise the path is built from
    // this source file's compile-time location, which needs the source tree still in place.
    const QString copied = QCoreApplication::applicationDirPath() + QStringLiteral("/demo");
    if (QFileInfo::exists(copied + QStringLiteral("/scenario.json")))
        return copied;
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../devserver/demo");
}

QString onsiteFileText(const QString& path)
{
    // A file that cannot be opened gives the same empty string as an empty file, so callers cannot
    // tell the two apart.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The demo's seeds in the scenario's order.
std::string onsiteDemoSeed()
{
    // Has to stay alive through the loop below, as seeds points into it.
    const auto scenario = JsonValue::parse(onsiteFileText(onsiteDemoFolder() + "/scenario.json").toStdString());
    // With no parsed scenario or no "seed" entry this is null; the loop then ends at once and the
    // result is empty SQL.
    const JsonValue* seeds = scenario ? scenario->find("seed") : nullptr;
    std::string sql;
    // The newline after each file keeps a last line without one, such as a comment, from running
    // into the next file's first statement.
    for (std::size_t i = 0; seeds && i < seeds->size(); ++i)
        sql += onsiteFileText(onsiteDemoFolder() + "/" + QString::fromStdString(seeds->at(i).valueText())).toStdString()
               + "\n";
    return sql;
}

// Four names joined by '/', the mark at which writeOnsiteOdf splits a cell into paragraphs. Heat
// 12, lane 3 gives team number 1203 and legs 1 to 4; lanes stay below 100, so no two teams share a
// number.
QString onsiteRelayNames(int heat, int lane)
{
    QStringList names;
    for (int leg = 1; leg <= 4; ++leg)
        names << QStringLiteral("队员%1号%2").arg(heat * 100 + lane).arg(leg);
    return names.join('/');
}

// Numbers run on without gaps or repeats from lane to lane: heat 1, lane 1 gives (8 + 1) * 4 + 1 =
// 37 to 40, lane 2 gives 41 to 44, and heat 2, lane 1 follows heat 1, lane 8 (65 to 68) with 69.
QString onsiteRelayNumbers(int heat, int lane)
{
    QStringList numbers;
    for (int leg = 1; leg <= 4; ++leg)
        numbers << QString::number((heat * kOnsiteLanes + lane) * 4 + leg);
    return numbers.join('/');
}

// A relay schedule item of the demo game with its heats and lanes.
std::string onsiteBenchItem(int scheduleId, int heats)
{
    // The schedule id also goes into the event id, which keeps the two bench items apart. The heat
    // count goes into the title and HeatCounts, and the loops below insert exactly that many
    // heats.
    std::string sql = "insert into VRS_Onsite_Schedule (OrgID, GameID, SportID, ScheduleID, MatchID, MatchName, "
                      "GameDate, Session, StartTime, Venue, EventID, GroupID, Gender, EventName, GroupName, "
                      "SportEnroll, Round, RoundNo, EventTitle, EventDistance, HeatCounts) values ('DEMO03', 29, "
                      "'XTJ', "
                      + std::to_string(scheduleId)
                      + ", 9, '测试单元', '2024-06-03', '上午', '08:00', '示范市体育中心田径场', 'XTJB"
                      + std::to_string(scheduleId) + "', 'XTJM', 'M', '4×100米接力', '甲组', '田径', '预赛', 1, '男子甲组4×100米接力"
                      + std::to_string(heats) + "组', 400, " + std::to_string(heats) + ");\n";
    // One insert carries all the rows, so heats has to be at least 1 for the statement to be valid
    // SQL.
    sql += "insert into VRS_Onsite_Entry (OrgID, GameID, ScheduleID, ArrangeID, HeatNo, LaneNo, Delegation, "
           "AthleteNames, AthleteNumbers, Remark) values ";
    // Counts rows across heats, not within one: 200 heats of 8 lanes end at 1600.
    int arrange = 0;
    for (int heat = 1; heat <= heats; ++heat)
        for (int lane = 1; lane <= kOnsiteLanes; ++lane) {
            // Tested before the increment, so only the first row goes without a separator.
            const char* comma = arrange ? ",\n" : "";
            ++arrange;
            // Each chained arg() fills the lowest marker left, so the calls must keep the order of
            // %1 to %5; the last call fills %6 to %8 together. The unit number is the row number
            // modulo 60, so row 60 gets 0 and row 61 gets 1 again.
            sql += comma + QStringLiteral("('DEMO03', 29, %1, %2, %3, %4, '示范市第%5中学', '%6', '%7', '%8')")
                                                 .arg(scheduleId)
                                                 .arg(arrange)
                                                 .arg(heat)
                                                 .arg(lane)
                                                 .arg(arrange % 60)
                                                 .arg(onsiteRelayNames(heat, lane), onsiteRelayNumbers(heat, lane),
                                                      lane == 8 ? QStringLiteral("替补") : QString())
                                                 .toStdString();
        }
    return sql + ";\n";
}

// Path of the latest export, written by the callback and read by onsiteExportStartList. Assigning
// to a std::string copies the characters, so nothing here depends on the callback's pointer
// afterwards.
std::string onsiteExportedPath;
void onOnsiteExportEnd(const char* path) { onsiteExportedPath = path; }

// Starts out as a failed run: -1 ms and no pages. onsiteBestOf returns it unchanged when no run
// succeeds.
struct OnsiteRun {
    double ms = -1;
    int pages = 0;
    QString path;
};

// Gives 0 for a file that does not load, which onsiteExportStartList takes as a failed export.
int onsitePdfPages(const QString& path)
{
    QPdfDocument pdf;
    return pdf.load(path) == QPdfDocument::Error::None ? pdf.pageCount() : 0;
}

// Runs one export and checks it by opening the PDF it reported. The path is read straight after
// the call, so the callback must have run by then.
OnsiteRun onsiteExportStartList(int scheduleId)
{
    // Without this, an export that reports no path would be credited with the file of the run
    // before.
    onsiteExportedPath.clear();
    const auto start = std::chrono::steady_clock::now();
    Standard_PDF_VRS(501, AnsiText(QStringLiteral("DEMO03")), 29, AnsiText(QStringLiteral("XTJ")), 1, scheduleId, -1);
    OnsiteRun run;
    // The clock is read before the PDF is opened, so counting pages does not add to the figure.
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.path = FromAnsi(onsiteExportedPath.c_str());
    run.pages = onsitePdfPages(run.path);
    // A file without readable pages must not win as the fastest run, so its time is thrown away.
    if (run.pages == 0)
        run.ms = -1;
    return run;
}

// Keeps the fastest successful run whole, so time, pages and path belong together. Runs of 120, -1
// and 110 ms give the 110 ms run.
OnsiteRun onsiteBestOf(int scheduleId, int runs)
{
    OnsiteRun best;
    for (int i = 0; i < runs; ++i) {
        const OnsiteRun run = onsiteExportStartList(scheduleId);
        if (run.ms >= 0 && (best.ms < 0 || run.ms < best.ms))
            best = run;
    }
    return best;
}

// Escapes &, < and > so that cell text cannot break the XML around it.
QString onsiteXmlText(const QString& text)
{
    return text.toHtmlEscaped();
}

// The 400-heat start list as a plain ODF text table, its names one under
// the other as the document has them.
bool writeOnsiteOdf(const QString& path, int heats)
{
    // Column widths in 96ths of an inch: 40 becomes 0.417in and 120 becomes 1.250in. There must be
    // as many entries as cells in a row, six here.
    const QStringList widths{"40", "40", "80", "120", "60", "60"};
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
        "office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.text\">"
        "<office:automatic-styles>");
    for (int c = 0; c < widths.size(); ++c)
        xml += QStringLiteral("<style:style style:name=\"co%1\" style:family=\"table-column\">"
                              "<style:table-column-properties style:column-width=\"%2in\"/></style:style>")
                   .arg(c)
                   .arg(widths[c].toDouble() / 96.0, 0, 'f', 3);
    xml += QStringLiteral("</office:automatic-styles><office:body><office:text><text:p>秩序单</text:p>"
                          "<table:table table:name=\"T\">");
    // Refers by name to the styles co0 to co5 written above, so both loops must run over the same
    // list.
    for (int c = 0; c < widths.size(); ++c)
        xml += QStringLiteral("<table:table-column table:style-name=\"co%1\"/>").arg(c);
    const auto row = [](const QStringList& cells) {
        QString out = QStringLiteral("<table:table-row>");
        for (const QString& cell : cells) {
            out += QStringLiteral("<table:table-cell office:value-type=\"string\">");
            // Each '/' starts a new paragraph, so a relay cell becomes four lines. An empty remark
            // still splits into one empty string and gives one empty paragraph.
            for (const QString& line : cell.split('/'))
                out += QStringLiteral("<text:p>") + onsiteXmlText(line) + QStringLiteral("</text:p>");
            out += QStringLiteral("</table:table-cell>");
        }
        return out + QStringLiteral("</table:table-row>");
    };
    // Rows inside table-header-rows are repeated at the top of each page the table runs over.
    xml += QStringLiteral("<table:table-header-rows>") + row({"组次", "道次", "单位", "姓名", "参赛号", "备注"})
           + QStringLiteral("</table:table-header-rows>");
    // Incremented before the modulo, as in onsiteBenchItem, so both lists give the same unit to
    // the same heat and lane.
    int arrange = 0;
    for (int heat = 1; heat <= heats; ++heat)
        for (int lane = 1; lane <= kOnsiteLanes; ++lane)
            xml += row({QString::number(heat), QString::number(lane), QStringLiteral("示范市第%1中学").arg(++arrange % 60),
                        onsiteRelayNames(heat, lane), onsiteRelayNumbers(heat, lane), lane == 8 ? QStringLiteral("替补") : ""});
    xml += QStringLiteral("</table:table></office:text></office:body></office:document>");
    // The file is local, so it is closed and flushed on return, before soffice is started on it.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(xml.toUtf8()) > 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Sends QStandardPaths' writable locations to test folders, so the run leaves the user's own
    // settings and data alone.
    QStandardPaths::setTestModeEnabled(true);
    // Holds the database, the ODF files and LibreOffice's profile, and is deleted when main
    // returns.
    QTemporaryDir folder;
    const std::string database = QDir(folder.path()).filePath(QStringLiteral("bench.db")).toStdString();
    std::string error;
    // The demo's SQL goes first, because the bench items only insert rows and create no tables
    // themselves.
    if (!devserver::Server::seedDatabase(database, onsiteDemoSeed() + onsiteBenchItem(901, 200) + onsiteBenchItem(902, 400),
                                         &error)) {
        std::printf("the stand-in's database could not be seeded: %s\n", error.c_str());
        return 1;
    }
    devserver::Config config;
    config.keys = devserver::Keys::FromSettings();
    config.roles = {devserver::Role::Central, devserver::Role::Org};
    config.sqliteDatabase = database;
    auto server = std::make_unique<devserver::Server>(config);
    // Both sets of methods are registered before the server starts taking requests.
    devserver::registerDemoMethods(*server);
    devserver::registerVrsMethods(*server);
    if (!server->start()) {
        std::printf("the stand-in servers did not start\n");
        return 1;
    }
    const std::string orgPort = server->portText(devserver::Role::Org);
    DeploySettings::Override("Interface", "CentralHost", "127.0.0.1");
    DeploySettings::Override("Interface", "CentralPort", QString::fromStdString(server->portText(devserver::Role::Central)));
    // Runs one more statement on the same database: the Org server's port is read after start(),
    // too late for the first seed.
    devserver::Server::seedDatabase(database, "update Info_Org set APP_Server_Port = '" + orgPort + "';", &error);
    ReportSetOrgServer(AnsiText(QStringLiteral("127.0.0.1")), std::stoi(orgPort));
    ReportSetUserID(AnsiText(QStringLiteral("DEMO03")), AnsiText(QStringLiteral("U0003")),
                    AnsiText(QStringLiteral("S0003")), AnsiText(QStringLiteral("F0003")));
    ReportSetAfterExportEnd(&onOnsiteExportEnd);

    onsiteExportStartList(1);  // fonts, logos and caches loaded before the figures
    const OnsiteRun a = onsiteBestOf(901, 3);
    std::printf("start list, 200 heats x 8 lanes: %9.1f ms, %d pages\n", a.ms, a.pages);
    const OnsiteRun b = onsiteBestOf(902, 3);
    std::printf("start list, 400 heats x 8 lanes: %9.1f ms, %d pages\n", b.ms, b.pages);
    // Both times must be real: two failed runs would otherwise give -1 / -1 = 1.00 and meet the
    // goal.
    if (a.ms > 0 && b.ms > 0)
        std::printf("time at 400 heats / time at 200 heats = %.2f (goal at most %.1f): %s\n", b.ms / a.ms, kOnsiteGrowthGoal,
                    GoalMet(b.ms / a.ms, kOnsiteGrowthGoal));
    else
        std::printf("a start list was not exported: no growth figure\n");
    std::fflush(stdout);

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString odf = folder.filePath(QStringLiteral("startlist400.fodt"));
    if (soffice.isEmpty()) {
        std::printf("LibreOffice (soffice) is missing: no LibreOffice figure\n");
    } else if (!writeOnsiteOdf(odf, 400)) {
        std::printf("the ODF start list could not be written: no LibreOffice figure\n");
    } else {
        // A profile of its own keeps the user's LibreOffice settings, and an instance already
        // running on them, out of the measurement.
        const QString profile = folder.filePath(QStringLiteral("profile"));
        // The first start sets up LibreOffice's profile: a small table, not counted.
        const QString warm = folder.filePath(QStringLiteral("warm.fodt"));
        if (writeOnsiteOdf(warm, 2))
            BenchRunSoffice(soffice, profile, warm, folder.path(), nullptr);
        double best = -1;
        for (int i = 0; i < 3; ++i) {
            double ms = 0;
            if (BenchRunSoffice(soffice, profile, odf, folder.path(), &ms) && (best < 0 || ms < best))
                best = ms;
        }
        if (best > 0 && b.ms > 0) {
            // The PDF is looked up under the source's base name, so startlist400.fodt is expected
            // to give startlist400.pdf in the same folder.
            std::printf("LibreOffice, the 400-heat list as a plain ODF table: %9.1f ms, %d pages\n", best,
                        onsitePdfPages(folder.filePath(QStringLiteral("startlist400.pdf"))));
            std::printf("export / LibreOffice at 400 heats = %.2f (goal at most %.1f): %s\n", b.ms / best,
                        kOnsiteToLibreOfficeGoal, GoalMet(b.ms / best, kOnsiteToLibreOfficeGoal));
        } else {
            std::printf("LibreOffice did not convert the start list: no LibreOffice figure\n");
        }
    }
    std::fflush(stdout);

    // The callback is taken off and the window closed while the server still runs.
    ReportSetAfterExportEnd(nullptr);
    ReportCloseForm();
    server->stop();
    PrintAthleteListFigures();
    return 0;
}
