// The athlete page's medical tab(s) against the stand-in.
#include "AthleteTestSupport.h"
