// School and club review-result, approved, returned and non-local lists.
#include "Report_Form_VCL.h"

#include "RegListFrame.h"

void TReportForm::BuildSchoolReturnedList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildSchoolApprovedList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildSchoolReviewResultList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildSchoolNonLocalList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}
