// Placeholder until the builders land.
#include "ReportWindowSupport.h"
