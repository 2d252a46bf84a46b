// The standard athlete list: its layouts, filters and grouped entries.
#include "Report_Form_VCL.h"

// The four entries share a run of text arguments followed by integers. Their bodies are empty and
// their parameters unnamed, so a call returns at once and leaves the form unchanged.
void TReportForm::RunStandardAthleteList(const QString&, const QString&, const QString&, const QString&,
                                         const QString&, const QString&, int, int)
{
}

void TReportForm::RunAthleteListPaged(const QString&, const QString&, const QString&, const QString&,
                                      const QString&, const QString&, int, int, const QString&)
{
}

void TReportForm::BuildAthleteListPerUnit(const QString&, const QString&, const QString&, const QString&,
                                          const QString&, const QString&, int, int, const QString&, int)
{
}

// Here the integer stands second, unlike the entries above, so arguments cannot be passed on in
// the same order.
void TReportForm::BuildAthleteList(const QString&, int, const QString&, const QString&, const QString&,
                                   const QString&, const QString&, int)
{
}
