// Application lists: sport transfers, unit exchanges, double scoring.
#include "Report_Form_VCL.h"

#include "RegListFrame.h"

// The three entries take identical argument lists, text, integer, then four texts, and return at
// once without touching the form or creating a TRegListBuild.
void TReportForm::BuildTransferApplicationList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildExchangeApplicationList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}

void TReportForm::BuildDoubleScoringApplicationList(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
}
