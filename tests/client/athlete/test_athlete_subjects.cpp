// The athlete page's subjects tab(s) against the stand-in.
#include "AthleteTestSupport.h"
