// Tests of the athlete page's reports (tests).
#include "AthleteReportTestSupport.h"
