// The order book of one game sport and the contact list that closes it.
#include "Report_Form_VCL.h"

void TReportForm::BuildOrderBook(const QString&, int, const QString&, int)
{
}

void TReportForm::BuildContactList(const QString&, int, const QString&, int, bool)
{
}

