// The staff entry form of a game sport and the delegation staff form.
#include "Report_Form_VCL.h"

void TReportForm::BuildStaffEntryForm(const QString&, int, const QString&, int) {}
void TReportForm::BuildDelegationStaffForm(const QString&, int, int) {}
