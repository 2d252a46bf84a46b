// The user operation log of code 402 (the personal archive, kind 3) of
// 10,000 and of 20,000 log rows of one user, built and exported to PDF as
// the PDF export runs it; and one drill-down click of the operation
// statistics listing 5,000 and 10,000 operations. Against a stand-in of its
// own on a database seeded here. Goal per pair: the larger in at most
// 2.2 x the time of the smaller.
#include "BenchGoal.h"
#include "BenchLogSeed.h"
#include "CodePage.h"
#include "SeededStandIn.h"
#include "RVEFrame.h"
#include "Report_Form_VCL.h"
#include "VRS_Function.h"
#include "Tabulon_Exports.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstdio>
#include <string>

namespace {

constexpr double kPersonalGrowthGoal = 2.2;

QString personalExported;

void personalExportEnd(const char* path)
{
    personalExported = FromAnsi(path);
}

// "P10" and "P20": one user with 10,000 and 20,000 logged operations;
// "D5" and "D10": 5,000 and 10,000 changes of one field by one function in
// one unit, the operations one count of the statistics stands for.
std::string personalSeed()
{
    return OperationLogSeed({{"P10", "万条体育局", 10000},
                             {"P20", "两万条体育局", 20000},
                             {"D5", "五千条体育局", 5000, true},
                             {"D10", "一万条体育局", 10000, true}});
}

struct PersonalRun {
    double ms = -1;
    int count = -1;  // pages of the PDF, or rows listed by the click
};

// The user's log of one organisation through the PDF export.
PersonalRun personalArchive(const QString& org)
{
    personalExported.clear();
    ReportSetUserID(AnsiText(org), "U1", "U1", "F1");
    QElapsedTimer clock;
    clock.start();
    Standard_PDF_Athlete_Coach(402, AnsiText(org), "U1");
    PersonalRun run;
    run.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    run.count = personalExported.isEmpty() ? -1 : PdfPageCount(personalExported);
    return run;
}

int personalDetailsRows(TReportForm& window)
{
    for (QTextFrame* frame : window.myRVE->rveDetails->document()->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table->rows() - 1;
    return 0;
}

// One click on the first count of the statistics (the period's total).
PersonalRun personalClick(TReportForm& window, const QString& org)
{
    window.SetUserIdentity(org, QStringLiteral("U1"), QStringLiteral("U1"), QStringLiteral("F1"));
    window.BuildOperationStatistics(org, QString(), QStringLiteral("2024"), QString());
    QElapsedTimer clock;
    clock.start();
    window.myRVE->rveJump(0);
    PersonalRun run;
    run.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    run.count = personalDetailsRows(window);
    return run;
}

template <typename Measure>
void personalFigures(const char* name, const char* unit, const int sizes[2], Measure measure)
{
    PersonalRun best[2];
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 2; ++i) {
            const PersonalRun run = measure(i);
            if (run.ms >= 0 && run.count > 0 && (best[i].ms < 0 || run.ms < best[i].ms))
                best[i] = run;
        }
    for (int i = 0; i < 2; ++i)
        std::printf("%s of %d rows: %9.1f ms (best of 3), %d %s\n", name, sizes[i], best[i].ms, best[i].count, unit);
    if (best[0].ms > 0 && best[1].ms > 0) {
        const double ratio = best[1].ms / best[0].ms;
        std::printf("%s at %d / at %d = %.2f (goal at most %.1f): %s\n", name, sizes[1], sizes[0], ratio,
                    kPersonalGrowthGoal, GoalMet(ratio, kPersonalGrowthGoal));
    } else {
        std::printf("%s: a run produced nothing, no growth figure\n", name);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    SeededStandIn standIn;
    if (!standIn.Start(personalSeed(), "personal documents"))
        return 1;
    ReportSetOrgServer("127.0.0.1", standIn.Port());
    ReportSetAfterExportEnd(&personalExportEnd);

    const QString archives[2] = {QStringLiteral("P10"), QStringLiteral("P20")};
    const int archiveSizes[2] = {10000, 20000};
    personalArchive(archives[0]);  // fonts and caches loaded before the figures
    personalFigures("user operation log (402) to PDF", "pages", archiveSizes,
                    [&](int i) { return personalArchive(archives[i]); });
    ReportSetAfterExportEnd(nullptr);
    ReportCloseForm();

    TReportForm window;
    window.ApplyOrgServer(QStringLiteral("127.0.0.1"), standIn.Port());
    window.myRVE->DataClient1->RestClient()->SetRequestTimeout(120000);
    window.resize(1200, 800);
    window.show();
    const QString clicks[2] = {QStringLiteral("D5"), QStringLiteral("D10")};
    const int clickSizes[2] = {5000, 10000};
    personalClick(window, clicks[0]);
    personalFigures("drill-down click", "operations listed", clickSizes,
                    [&](int i) { return personalClick(window, clicks[i]); });

    standIn.Stop();
    return 0;
}
