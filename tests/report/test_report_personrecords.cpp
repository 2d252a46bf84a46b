// Game records, duty records and trainee lists.
#include "ReportWindowSupport.h"
