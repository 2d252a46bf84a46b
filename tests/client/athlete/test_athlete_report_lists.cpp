// Tests of the athlete page's reports (lists).
#include "AthleteReportTestSupport.h"
