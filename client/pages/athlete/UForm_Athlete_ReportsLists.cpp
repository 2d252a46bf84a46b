// The athlete page's reports: the athlete and declare lists.
#include "UForm_Athlete.h"
