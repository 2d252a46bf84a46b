#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"
