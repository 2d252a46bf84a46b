// Second-level unit lists.
#include "Report_Form_VCL.h"

#include "RegListFrame.h"

// Empty list builders of the report form: each takes five strings, ignores them and returns at
// once, so a call leaves the document as it was.
void TReportForm::BuildSubUnitDeclaredList(const QString&, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildSubUnitIncompleteList(const QString&, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildSubUnitEligibleList(const QString&, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildSubUnitNonLocalList(const QString&, const QString&, const QString&, const QString&, const QString&)
{
}
