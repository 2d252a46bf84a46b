// The team plans and national-team trainings of the school as table reports.
#include "UForm_Athlete.h"

void TFrmAthlete::createTrainingReportItems() {}
