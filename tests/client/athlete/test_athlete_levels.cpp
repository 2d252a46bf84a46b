// The athlete page's levels tab(s) against the stand-in.
#include "AthleteTestSupport.h"
