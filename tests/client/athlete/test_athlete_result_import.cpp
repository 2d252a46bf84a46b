// The athlete page's result_import tab(s) against the stand-in.
#include "AthleteTestSupport.h"
