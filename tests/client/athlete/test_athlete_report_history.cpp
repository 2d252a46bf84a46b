// Tests of the athlete page's reports (history).
#include "AthleteReportTestSupport.h"
