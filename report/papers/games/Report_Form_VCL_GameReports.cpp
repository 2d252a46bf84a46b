// Ready-made competition reports by type code: one table for the shown and
// the exported report, and the rule for a build that stops half-way.
#include "Report_Form_VCL.h"

#include "DialogService.h"
#include "RVEFrame.h"
#include "richview/RichViewEdit.h"

#include <functional>
#include <vector>

namespace {

// Holds references to BuildGameReport's own parameters, so it is valid only during that call; a
// builder must not keep it for later.
struct GameReportArgs {
    const QString& orgId;
    int gameId;
    const QString& sportId;
    int dataMode;
};

// Ties a type code to the form method that builds it. A row with exported false is skipped when
// exporting, as if its code did not exist.
struct GameReportRow {
    int code;
    std::function<void(TReportForm&, const GameReportArgs&)> build;
    bool exported;  // offered by the exporting export
};

// Every code of the competition reports; any other code answers with the
// message paper.
const std::vector<GameReportRow>& gameReportRows()
{
    using W = TReportForm;
    using A = GameReportArgs;
    // The entry summaries: the data mode as kind, or a fixed kind (staff 10,
    // judges 27) over the normal tables.
    const auto summary = [](int kind, bool end, bool simple) {
        // The three settings are captured by value because the lambda stays in the static table
        // after summary has returned. A negative kind means the data mode: in mode 9, code 5
        // passes 9 while code 9 passes its fixed 10.
        return [kind, end, simple](W& w, const A& a) {
            w.BuildEntrySummaryStats(a.orgId, a.gameId, kind < 0 ? a.dataMode : kind, end, simple);
        };
    };
    // Built on the first call and reused afterwards. The lookup stops at the first matching row,
    // so a code may appear once only. Codes 11 and 20 have no row and lead to the message paper.
    static const std::vector<GameReportRow> rows{
        {1, [](W& w, const A& a) { w.PrintEntryForm(a.orgId, a.gameId, a.sportId, a.dataMode); }, true},
        {2, [](W& w, const A& a) { w.BuildOrderBook(a.orgId, a.gameId, a.sportId, a.dataMode); }, true},
        {3, [](W& w, const A& a) { w.BuildStaffEntryForm(a.orgId, a.gameId, a.sportId, a.dataMode); }, true},
        {4, [](W& w, const A& a) { w.BuildDelegationStaffForm(a.orgId, a.gameId, a.dataMode); }, true},
        {5, summary(-1, false, true), true},
        {6, summary(-1, false, false), true},
        {7, summary(-1, true, true), true},
        {8, summary(-1, true, false), true},
        {9, summary(10, false, true), true},
        {10, summary(27, false, true), true},
        {12, [](W& w, const A& a) { w.BuildSportAthleteList(a.orgId, a.gameId, a.sportId, a.dataMode); }, true},
        {13, [](W& w, const A& a) { w.BuildSportEntriesByDelegation(a.orgId, a.gameId, a.sportId, a.dataMode); }, true},
        {14, [](W& w, const A& a) { w.BuildSportEntriesByEvent(a.orgId, a.gameId, a.sportId, a.dataMode); }, true},
        {15, [](W& w, const A& a) { w.BuildEntryFormChecked(a.orgId, a.gameId, a.sportId, a.dataMode, true); }, true},
        {16, [](W& w, const A& a) { w.BuildEventEntryStats(a.orgId, a.gameId, a.sportId, a.dataMode, false, true); },
         false},
        {17, [](W& w, const A& a) { w.BuildUnitEntryStats(a.orgId, a.gameId, a.sportId, a.dataMode, false, true); },
         false},
        {18,
         [](W& w, const A& a) { w.BuildEventGroupEntryStats(a.orgId, a.gameId, a.sportId, a.dataMode, false, true); },
         false},
        {19,
         [](W& w, const A& a) { w.BuildUnitEntryStatsByGroup(a.orgId, a.gameId, a.sportId, a.dataMode, false, true); },
         false},
        {21, [](W& w, const A& a) { w.BuildVerifyLog(a.orgId, a.gameId, a.sportId, QString()); }, true},
        {22, [](W& w, const A& a) { w.BuildVerifyLog(a.orgId, a.gameId, QString(), QStringLiteral("XX")); }, true},
        {23, [](W& w, const A& a) { w.BuildVerifyLog(a.orgId, a.gameId, QString(), QStringLiteral("YY")); }, true},
        {24, [](W& w, const A& a) { w.BuildVerifySummary(a.orgId, a.gameId, a.sportId, QString()); }, true},
        {25, [](W& w, const A& a) { w.BuildVerifySummary(a.orgId, a.gameId, QString(), QStringLiteral("XX")); }, true},
        {26, [](W& w, const A& a) { w.BuildVerifySummary(a.orgId, a.gameId, QString(), QStringLiteral("YY")); }, true},
        {27, [](W& w, const A& a) { w.BuildVerifyAthleteSummary(a.orgId, a.gameId, a.sportId, QString()); }, true},
        {28, [](W& w, const A& a) { w.BuildVerifyAthleteSummary(a.orgId, a.gameId, QString(), QStringLiteral("XX")); },
         true},
        {29, [](W& w, const A& a) { w.BuildVerifyAthleteSummary(a.orgId, a.gameId, QString(), QStringLiteral("YY")); },
         true},
    };
    return rows;
}

}  // namespace

// True says that the code was found, not that a report was written: a builder that refused or
// stopped still returns true, with its reason in BuildRefusal or in the document.
bool TReportForm::BuildGameReport(int code, const QString& orgId, int gameId, const QString& sportId, int dataMode,
                                  bool exporting)
{
    for (const GameReportRow& row : gameReportRows()) {
        if (row.code != code || (exporting && !row.exported))
            continue;
        const GameReportArgs args{orgId, gameId, sportId, dataMode};
        // Capturing by reference works because RunReportBuilder calls the builder before it
        // returns, while args is still on the stack.
        RunReportBuilder([&] { row.build(*this, args); });
        return true;
    }
    NewTextPaperPage(QStringLiteral("报表参数错误"), QStringLiteral("传入的报表类别未定义！"));
    return false;
}

// Catches ReportBuildStop and nothing else; any other exception passes on to the caller.
void TReportForm::RunReportBuilder(const std::function<void()>& build)
{
    // Taken before the build, so content left by an earlier report is not mistaken for output of
    // this one.
    const int edits = myRVE->rve->EditCount();
    try {
        build();
    } catch (const ReportBuildStop& stop) {
        // Both tests are needed. An unchanged count means this build wrote nothing, even if an
        // older report is still on the page; an empty document after edits, say after a mere
        // clearing, holds nothing worth a note. Both cases become a refusal.
        if (myRVE->rve->EditCount() != edits && !myRVE->rve->IsEmptyDocument())
            FinishHalfDocument(stop.Reason);
        else
            RefuseBuild(stop.Reason);
    }
}

// The first reason wins, since later ones usually follow from it. An old reason stays until
// BuildRefusal is emptied.
void TReportForm::RefuseBuild(const QString& reason)
{
    if (BuildRefusal.isEmpty())
        BuildRefusal = reason;
}

// A reason made of blanks counts as none and gives the general text.
void TReportForm::TellNothingBuilt()
{
    const QString reason = BuildRefusal.trimmed().isEmpty() ? QStringLiteral("没有可写入报表的数据") : BuildRefusal;
    DialogService::ShowMessage(QStringLiteral("未生成报表：") + reason);
}

void TReportForm::FinishHalfDocument(const QString& reason)
{
    // The table being filled when the build stopped goes in first, so the
    // note stands under what was written.
    myRVE->PlaceTable(0);
    myRVE->AddPaperLine(QStringLiteral("报表未完整生成：") + reason, 11, 0);
    // The exception skipped the builder's own closing steps, so the document is closed here, after
    // the note is in.
    myRVE->FinishDocument();
}
