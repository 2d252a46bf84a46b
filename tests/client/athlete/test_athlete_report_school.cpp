// Tests of the athlete page's reports (school).
#include "AthleteReportTestSupport.h"
