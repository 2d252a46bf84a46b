// Tests of the athlete page's reports (training).
#include "AthleteReportTestSupport.h"
