// Tests of the athlete page's reports (squads).
#include "AthleteReportTestSupport.h"
