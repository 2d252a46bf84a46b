// Tests of the athlete page's reports (medical).
#include "AthleteReportTestSupport.h"
