// Tests of the athlete page's reports (menus).
#include "AthleteReportTestSupport.h"
