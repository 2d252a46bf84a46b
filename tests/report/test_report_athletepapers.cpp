// The athlete registration paper and game records.
#include "ReportWindowSupport.h"
