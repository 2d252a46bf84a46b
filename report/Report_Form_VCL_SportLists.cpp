// The athlete list and the entry lists of one game sport.
#include "Report_Form_VCL.h"

void TReportForm::BuildSportAthleteList(const QString&, int, const QString&, int) {}
void TReportForm::BuildSportEntriesByDelegation(const QString&, int, const QString&, int) {}
void TReportForm::BuildSportEntriesByEvent(const QString&, int, const QString&, int) {}
