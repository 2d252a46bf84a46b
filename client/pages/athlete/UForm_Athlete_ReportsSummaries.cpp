// The yearly grade and result summaries, the line-up summary and the result
// classes of the school's athletes.
#include "UForm_Athlete.h"

void TFrmAthlete::createSummaryReportItems() {}
