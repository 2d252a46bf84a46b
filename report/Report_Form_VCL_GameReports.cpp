// Ready-made competition reports by type code: one table for the shown and
// the exported report, and the rule for a build that stops half-way.
#include "Report_Form_VCL.h"

#include "RVEFrame.h"
#include "richview/RichViewEdit.h"

#include <array>

namespace {

struct GameReportArgs {
    const QString& orgId;
    int gameId;
    const QString& sportId;
    int dataMode;
};

struct GameReportRow {
    int code;
    void (*build)(TReportForm&, const GameReportArgs&);
    bool exported;  // offered by the exporting export
};

// The codes whose builders the library holds; every other code answers
// with the message paper.
const std::array<GameReportRow, 7>& gameReportRows()
{
    static const std::array<GameReportRow, 7> rows{{
        {1,
         [](TReportForm& w, const GameReportArgs& a) { w.PrintEntryForm(a.orgId, a.gameId, a.sportId, a.dataMode); },
         true},
        {3,
         [](TReportForm& w, const GameReportArgs& a) { w.BuildStaffEntryForm(a.orgId, a.gameId, a.sportId, a.dataMode); },
         true},
        {4, [](TReportForm& w, const GameReportArgs& a) { w.BuildDelegationStaffForm(a.orgId, a.gameId, a.dataMode); },
         true},
        {12,
         [](TReportForm& w, const GameReportArgs& a) {
             w.BuildSportAthleteList(a.orgId, a.gameId, a.sportId, a.dataMode);
         },
         true},
        {13,
         [](TReportForm& w, const GameReportArgs& a) {
             w.BuildSportEntriesByDelegation(a.orgId, a.gameId, a.sportId, a.dataMode);
         },
         true},
        {14,
         [](TReportForm& w, const GameReportArgs& a) {
             w.BuildSportEntriesByEvent(a.orgId, a.gameId, a.sportId, a.dataMode);
         },
         true},
        {15,
         [](TReportForm& w, const GameReportArgs& a) {
             w.BuildEntryFormChecked(a.orgId, a.gameId, a.sportId, a.dataMode, true);
         },
         true},
    }};
    return rows;
}

}  // namespace

bool TReportForm::BuildGameReport(int code, const QString& orgId, int gameId, const QString& sportId, int dataMode,
                                  bool exporting)
{
    for (const GameReportRow& row : gameReportRows()) {
        if (row.code != code || (exporting && !row.exported))
            continue;
        const GameReportArgs args{orgId, gameId, sportId, dataMode};
        RunReportBuilder([&] { row.build(*this, args); });
        return true;
    }
    NewTextPaperPage(QStringLiteral("报表参数错误"), QStringLiteral("传入的报表类别未定义！"));
    return false;
}

void TReportForm::RunReportBuilder(const std::function<void()>& build)
{
    const int edits = myRVE->rve->EditCount();
    try {
        build();
    } catch (const ReportBuildStop& stop) {
        if (myRVE->rve->EditCount() != edits && !myRVE->rve->IsEmptyDocument())
            FinishHalfDocument(stop.Reason);
    }
}

void TReportForm::FinishHalfDocument(const QString& reason)
{
    // The table being filled when the build stopped goes in first, so the
    // note stands under what was written.
    myRVE->PlaceTable(0);
    myRVE->AddPaperLine(QStringLiteral("报表未完整生成：") + reason, 11, 0);
    myRVE->FinishDocument();
}
