// The athlete page's batch tab(s) against the stand-in.
#include "AthleteTestSupport.h"
