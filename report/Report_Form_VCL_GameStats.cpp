// Head counts of a game sport's delegations: staff and athletes, by age group.
#include "Report_Form_VCL.h"

void TReportForm::BuildUnitEntryStats(const QString&, int, const QString&, int, bool, bool)
{
}

void TReportForm::BuildUnitEntryStatsByGroup(const QString&, int, const QString&, int, bool, bool)
{
}

