// Tests of the athlete page (team_plans).
#include "AthleteDemoSupport.h"
