// Special athlete lists.
#include "Report_Form_VCL.h"

#include "RegListFrame.h"

// An empty builder: it ignores its arguments and writes nothing.
void TReportForm::BuildSpecialAthleteList(const QString&, int, const QString&, const QString&, const QString&)
{
}
