// Pending-review, declaration-summary and incomplete lists.
#include "Report_Form_VCL.h"

#include "RegListFrame.h"

// Three entries with one shared signature, so a caller can switch between them freely; each
// returns immediately and changes nothing on the form.
void TReportForm::BuildPendingReviewList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildDeclaredSummary(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildIncompleteList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}
