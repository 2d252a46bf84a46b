// The athlete page's reports: the medical record prints.
#include "UForm_Athlete.h"
