// The athletes' eligibility checks at the venue: the log and two summaries.
#include "Report_Form_VCL.h"

void TReportForm::BuildVerifyLog(const QString&, int, const QString&, const QString&)
{
}

void TReportForm::BuildVerifySummary(const QString&, int, const QString&, const QString&)
{
}

void TReportForm::BuildVerifyAthleteSummary(const QString&, int, const QString&, const QString&)
{
}

