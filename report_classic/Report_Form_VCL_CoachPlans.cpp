// A coach's training-plan forms: the lesson plan, the week plan, the annual
// plan and the annual summary.
#include "Report_Form_VCL.h"

void TReportForm::BuildCoachLessonPlan(const QString& orgId, const QString& staffId, const QString& dateText) {}

void TReportForm::BuildCoachWeekPlan(const QString& orgId, const QString& staffId, const QString& dateText) {}

void TReportForm::BuildCoachYearPlan(const QString& orgId, const QString& staffId, const QString& yearText) {}

void TReportForm::BuildCoachYearSummary(const QString& orgId, const QString& staffId, const QString& yearText) {}
