// Returned, review-result and approved lists.
#include "Report_Form_VCL.h"

#include "RegListFrame.h"

// The three entries are interchangeable in signature and have empty bodies, so calling one runs no
// query and shows no table.
void TReportForm::BuildReturnedList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildReviewResultList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildApprovedList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}
