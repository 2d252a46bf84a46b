// The athlete registration paper.
#include "Report_Form_VCL.h"

void TReportForm::BuildAthletePaper(const QString&, const QString&, bool, bool, bool) {}

// Differs from PrintAthleteSchoolPaper only in the builder it calls; both pass false and true as
// the last two flags.
void TReportForm::PrintAthletePaper(const QString& orgId, const QString& athleteId, bool withPhoto)
{
    BuildAthletePaper(orgId, athleteId, withPhoto, false, true);
}

void TReportForm::PrintAthleteSchoolPaper(const QString& orgId, const QString& athleteId, bool withPhoto)
{
    BuildAthleteSchoolPaper(orgId, athleteId, withPhoto, false, true);
}
