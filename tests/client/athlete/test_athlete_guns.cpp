// Tests of the athlete page (guns).
#include "AthleteDemoSupport.h"
