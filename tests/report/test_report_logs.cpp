// The operation log reports.
#include "ReportWindowSupport.h"
