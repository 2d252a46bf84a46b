// The athlete page's reports: the result certificate.
#include "UForm_Athlete.h"
