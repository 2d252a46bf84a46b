// The sports-school papers of one athlete: profile, join and leave
// application, medical record card.
#include "Report_Form_VCL.h"

void TReportForm::BuildAthleteSchoolPaper(const QString&, const QString&, bool, bool, bool) {}

void TReportForm::BuildAthleteApprovePaper(const QString&, const QString&, bool, bool, bool) {}

void TReportForm::PrintAthleteApprovePaper(const QString& orgId, const QString& athleteId, bool withPhoto)
{
    BuildAthleteApprovePaper(orgId, athleteId, withPhoto, false, true);
}

void TReportForm::BuildMedicalCard(const QString&, const QString&, const QString&, bool) {}
