// Tests of the athlete page's reports (summaries).
#include "AthleteReportTestSupport.h"
