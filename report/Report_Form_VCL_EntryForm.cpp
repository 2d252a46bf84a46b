// The entry form of one sport.
#include "Report_Form_VCL.h"

bool TReportForm::BuildEntryForm(const QString&, int, const QString&, const QString&, const QString&, int, bool, bool,
                                 bool)
{
    return false;
}
