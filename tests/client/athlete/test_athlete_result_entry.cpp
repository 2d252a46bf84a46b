// The athlete page's result_entry tab(s) against the stand-in.
#include "AthleteTestSupport.h"
