// Athlete registration reports by code: one table of the codes, their
// builders and kinds; any other code answers with the message paper.
#include "Report_Form_VCL.h"

#include <functional>
#include <vector>

namespace {

// Holds references only, so it is valid just while the BuildAthleteTotalReport call that made it
// is running. A builder must not keep it for later.
struct AthleteTotalArgs {
    const QString& orgId;
    const QString& yearText;
    const QString& unitName;
    const QString& sportName;
    const QString& extraCondition;
};

using AthleteTotalBuild = std::function<void(TReportForm&, const AthleteTotalArgs&)>;

// Ties a report code to a call with its kind already fixed, so the lookup needs to know nothing
// about the builders' differing parameters.
struct AthleteTotalRow {
    int code;
    AthleteTotalBuild build;
};

using ShapeA = void (TReportForm::*)(const QString&, int, const QString&, const QString&, const QString&,
                                     const QString&);
using ShapeC = void (TReportForm::*)(const QString&, const QString&, const QString&, const QString&,
                                     const QString&);

// Fixes the kind when the table is built and leaves the other arguments to the call. The lambda
// keeps extraTail as a bare pointer, so it must point to text that lives as long as the table,
// such as a string literal.
AthleteTotalBuild shapeA(ShapeA builder, int kind, const char* extraTail = "")
{
    // The tail is glued to the end of the host's condition, so it has to begin with " and" and a
    // leading blank, as those of codes 158 and 159 do.
    return [builder, kind, extraTail](TReportForm& w, const AthleteTotalArgs& a) {
        (w.*builder)(a.orgId, kind, a.yearText, a.unitName, a.sportName,
                     a.extraCondition + QString::fromUtf8(extraTail));
    };
}

// The special lists take no year.
AthleteTotalBuild special(int listKind)
{
    // The list kind is the builder's own number and does not follow the report codes: 115 asks for
    // 7, 116 for 11 and 121 for 1.
    return [listKind](TReportForm& w, const AthleteTotalArgs& a) {
        w.BuildSpecialAthleteList(a.orgId, listKind, a.unitName, a.sportName, a.extraCondition);
    };
}

// The second-level unit lists take no kind.
AthleteTotalBuild shapeC(ShapeC builder)
{
    return [builder](TReportForm& w, const AthleteTotalArgs& a) {
        (w.*builder)(a.orgId, a.yearText, a.unitName, a.sportName, a.extraCondition);
    };
}

// A unit gives the by-sport statistics, else a sport the by-unit ones,
// else the summary; a text of blanks counts as given.
AthleteTotalBuild byUnitAndSport(ShapeA bySport, ShapeA byUnit, ShapeA summary, int kind)
{
    // Everything is captured by value because the lambda stays in the static table long after
    // these parameters are gone; references would dangle.
    return [=](TReportForm& w, const AthleteTotalArgs& a) {
        // The unit is tested first, so it wins when both texts are given. For code 130, unit and
        // sport together lead to BuildDeclaredStatsBySport, a sport alone to
        // BuildDeclaredStatsByUnit, and neither to BuildDeclareApproveStats, with kind 0 in each
        // case.
        const ShapeA builder = !a.unitName.isEmpty() ? bySport : !a.sportName.isEmpty() ? byUnit : summary;
        (w.*builder)(a.orgId, kind, a.yearText, a.unitName, a.sportName, a.extraCondition);
    };
}

// The table is built once, on the first call, and the same one is returned afterwards. It must
// stay free of per-report state, because its entries serve every later report.
const std::vector<AthleteTotalRow>& athleteTotalRows()
{
    using W = TReportForm;
    // Codes must be unique, since the search stops at the first match. Gaps such as 146 to 148,
    // 160 to 169 and 189 end at the message page. Codes 140 to 145 and 150 to 155 name their
    // statistics builder outright, while 130 to 135 choose it from the unit and sport texts. Codes
    // 158 and 159 split the double scoring list by whether fCSXMNew contains 项目示范; a row where it
    // is null matches neither condition.
    static const std::vector<AthleteTotalRow> rows{
        {100, shapeA(&W::BuildPendingReviewList, 0)},
        {101, shapeA(&W::BuildPendingReviewList, 1)},
        {102, shapeA(&W::BuildDeclaredSummary, 0)},
        {103, shapeA(&W::BuildDeclaredSummary, 1)},
        {104, shapeA(&W::BuildIncompleteList, 0)},
        {105, shapeA(&W::BuildIncompleteList, 1)},
        {106, shapeA(&W::BuildReturnedList, 0)},
        {107, shapeA(&W::BuildReturnedList, 1)},
        {108, shapeA(&W::BuildApprovedList, 0)},
        {109, shapeA(&W::BuildApprovedList, 1)},
        {110, shapeA(&W::BuildReviewResultList, 0)},
        {111, shapeA(&W::BuildReviewResultList, 1)},
        {112, shapeA(&W::BuildTransferApplicationList, 2)},
        {113, shapeA(&W::BuildExchangeApplicationList, 2)},
        {114, shapeA(&W::BuildDoubleScoringApplicationList, 2)},
        {115, special(7)},
        {116, special(11)},
        {117, special(12)},
        {118, special(13)},
        {119, special(14)},
        {120, shapeA(&W::BuildApprovedList, 2)},
        {121, special(1)},
        {122, special(2)},
        {123, special(3)},
        {124, special(4)},
        {125, special(5)},
        {126, special(6)},
        {127, special(8)},
        {128, special(9)},
        {129, special(10)},
        {130, byUnitAndSport(&W::BuildDeclaredStatsBySport, &W::BuildDeclaredStatsByUnit, &W::BuildDeclareApproveStats,
                             0)},
        {131, byUnitAndSport(&W::BuildDeclaredStatsBySport, &W::BuildDeclaredStatsByUnit, &W::BuildDeclareApproveStats,
                             1)},
        {132, byUnitAndSport(&W::BuildDeclaredStatsBySport, &W::BuildDeclaredStatsByUnit, &W::BuildDeclareApproveStats,
                             -1)},
        {133, byUnitAndSport(&W::BuildQualifiedStatsBySport, &W::BuildQualifiedStatsByUnit,
                             &W::BuildQualifiedCountStats, 0)},
        {134, byUnitAndSport(&W::BuildQualifiedStatsBySport, &W::BuildQualifiedStatsByUnit,
                             &W::BuildQualifiedCountStats, 1)},
        {135, byUnitAndSport(&W::BuildQualifiedStatsBySport, &W::BuildQualifiedStatsByUnit,
                             &W::BuildQualifiedCountStats, -1)},
        {136, shapeA(&W::BuildDeclareApproveStats, 4)},
        {137, shapeA(&W::BuildDeclareApproveStats, 3)},
        {138, shapeA(&W::BuildDeclareApproveStats, 8)},
        {139, shapeA(&W::BuildDeclareApproveStats, 9)},
        {140, shapeA(&W::BuildDeclaredStatsByUnit, 0)},
        {141, shapeA(&W::BuildDeclaredStatsByUnit, 1)},
        {142, shapeA(&W::BuildDeclaredStatsByUnit, -1)},
        {143, shapeA(&W::BuildQualifiedStatsByUnit, 0)},
        {144, shapeA(&W::BuildQualifiedStatsByUnit, 1)},
        {145, shapeA(&W::BuildQualifiedStatsByUnit, -1)},
        {149, shapeA(&W::BuildQualifiedCountStats, 2)},
        {150, shapeA(&W::BuildDeclaredStatsBySport, 0)},
        {151, shapeA(&W::BuildDeclaredStatsBySport, 1)},
        {152, shapeA(&W::BuildDeclaredStatsBySport, -1)},
        {153, shapeA(&W::BuildQualifiedStatsBySport, 0)},
        {154, shapeA(&W::BuildQualifiedStatsBySport, 1)},
        {155, shapeA(&W::BuildQualifiedStatsBySport, -1)},
        {156, shapeA(&W::BuildTransferApplicationList, -1)},
        {157, shapeA(&W::BuildExchangeApplicationList, -1)},
        {158, shapeA(&W::BuildDoubleScoringApplicationList, -1, " and b.fCSXMNew not like '%项目示范%'")},
        {159, shapeA(&W::BuildDoubleScoringApplicationList, -1, " and b.fCSXMNew like '%项目示范%'")},
        {170, shapeA(&W::BuildSchoolQualifiedStatsByUnit, -1)},
        {171, shapeA(&W::BuildSchoolQualifiedStatsBySport, -1)},
        {172, shapeA(&W::BuildSchoolDeclaredSummary, 0)},
        {173, shapeA(&W::BuildSchoolDeclaredSummary, 1)},
        {174, shapeA(&W::BuildSchoolIncompleteList, 0)},
        {175, shapeA(&W::BuildSchoolIncompleteList, 1)},
        {176, shapeA(&W::BuildSchoolReturnedList, 0)},
        {177, shapeA(&W::BuildSchoolReturnedList, 1)},
        {178, shapeA(&W::BuildSchoolApprovedList, 0)},
        {179, shapeA(&W::BuildSchoolApprovedList, 1)},
        {180, shapeA(&W::BuildSchoolReviewResultList, 0)},
        {181, shapeA(&W::BuildSchoolReviewResultList, 1)},
        {182, shapeA(&W::BuildSchoolDeclaredSummary, -1)},
        {183, shapeA(&W::BuildSchoolIncompleteList, -1)},
        {184, shapeA(&W::BuildSchoolPendingList, -1)},
        {185, shapeA(&W::BuildSchoolReturnedList, -1)},
        {186, shapeA(&W::BuildSchoolApprovedList, -1)},
        {187, shapeA(&W::BuildSchoolReviewResultList, -1)},
        {188, shapeA(&W::BuildSchoolNonLocalList, -1)},
        {190, shapeC(&W::BuildSubUnitDeclaredList)},
        {191, shapeC(&W::BuildSubUnitIncompleteList)},
        {192, shapeC(&W::BuildSubUnitEligibleList)},
        {193, shapeC(&W::BuildSubUnitNonLocalList)},
    };
    return rows;
}

}  // namespace

// Finds the row for the code and runs its builder on this form. The exporting flag does not reach
// the builders; it only alters the message shown for an unknown code.
void TReportForm::BuildAthleteTotalReport(int code, const QString& orgId, const QString& yearText,
                                          const QString& unitName, const QString& sportName,
                                          const QString& extraCondition, bool exporting)
{
    for (const AthleteTotalRow& row : athleteTotalRows()) {
        if (row.code != code)
            continue;
        // Binds to this method's own parameters without copying them, so args must not outlive the
        // call.
        const AthleteTotalArgs args{orgId, yearText, unitName, sportName, extraCondition};
        // The lambda captures row and args by reference, so it has to be run before this method
        // returns and must not be queued for later.
        RunReportBuilder([&] { row.build(*this, args); });
        // Leaving here keeps the message page below for codes that matched no row.
        return;
    }
    // Reached only when no row matched. On screen, code 146 shows "146-传入的报表类别未定义！"; when
    // exporting, the text stands without the number.
    const QString text = QStringLiteral("传入的报表类别未定义！");
    NewTextPaperPage(QStringLiteral("报表参数错误"), exporting ? text : QString::number(code) + QLatin1Char('-') + text);
}
