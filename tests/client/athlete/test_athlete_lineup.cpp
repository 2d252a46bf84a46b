// Tests of the athlete page (lineup).
#include "AthleteDemoSupport.h"
