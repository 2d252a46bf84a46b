// Entries of a game sport per event and age group.
#include "Report_Form_VCL.h"

void TReportForm::BuildEventEntryStats(const QString&, int, const QString&, int, bool, bool)
{
}

void TReportForm::BuildEventGroupEntryStats(const QString&, int, const QString&, int, bool, bool)
{
}

