// An athlete's game records, a judge's duty record and the athletes a
// coach trains.
#include "Report_Form_VCL.h"

void TReportForm::BuildJudgeDutyRecord(const QString&, const QString&) {}

void TReportForm::BuildCoachTraineeList(const QString&, int, const QString&) {}

void TReportForm::BuildAthleteGameRecords(const QString&, int, const QString&) {}
