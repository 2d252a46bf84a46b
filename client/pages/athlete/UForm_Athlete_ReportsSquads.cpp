// The coach-tree report menu: coach lists and squad lists of the school.
#include "UForm_Athlete.h"

void TFrmAthlete::createSquadReportItems() {}
