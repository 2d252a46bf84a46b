// School and club summaries, incomplete and pending lists.
#include "Report_Form_VCL.h"

#include "RegListFrame.h"

// The school entries mirror the argument order of the other registration lists, with the integer
// second; their empty bodies return without any effect.
void TReportForm::BuildSchoolDeclaredSummary(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildSchoolIncompleteList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildSchoolPendingList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}
