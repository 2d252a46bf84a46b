// The operation log: statistics with drill-down, the list of one
// category, and the archive of one person.
#include "Report_Form_VCL.h"

void TReportForm::BuildOperationStatistics(const QString&, const QString&, const QString&, const QString&) {}

void TReportForm::BuildOperationLogList(const QString&, const QString&, const QString&, const QString&,
                                        const QString&)
{
}

void TReportForm::BuildPersonArchive(const QString&, int, const QString&, bool) {}
