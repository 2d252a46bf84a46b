// Tests of the athlete page (training).
#include "AthleteDemoSupport.h"
