// On-site documents from the on-site arrangement and results interface.
#include "Report_Form_VCL.h"

void TReportForm::BuildVrsDocument(const QString&, const QString&, const QString&, int, int, int, int) {}
