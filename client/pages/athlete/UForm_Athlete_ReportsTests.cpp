// Templates and records of the physical tests and outline assessments.
#include "UForm_Athlete.h"

void TFrmAthlete::createTestReportControls() {}
