// Tests of the athlete page (team_menu).
#include "AthleteDemoSupport.h"
