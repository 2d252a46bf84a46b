// The staff registration paper of a coach, judge or other staff member.
#include "Report_Form_VCL.h"

void TReportForm::BuildStaffPaper(const QString&, const QString&, bool, bool) {}

void TReportForm::PrintStaffPaperEnroll(const QString& orgId, const QString& staffKey, bool withPhoto)
{
    BuildStaffPaper(orgId, staffKey, withPhoto, true);
}

void TReportForm::PrintStaffPaper(const QString& orgId, const QString& staffKey, bool withPhoto)
{
    BuildStaffPaper(orgId, staffKey, withPhoto, false);
}
