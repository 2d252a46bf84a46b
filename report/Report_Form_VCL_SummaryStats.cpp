// Game-wide entry summaries of athletes, team staff and judges.
#include "Report_Form_VCL.h"

void TReportForm::BuildEntrySummaryStats(const QString&, int, int, bool, bool)
{
}

