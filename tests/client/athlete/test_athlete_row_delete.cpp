// Tests of the athlete page (row_delete).
#include "AthleteDemoSupport.h"
