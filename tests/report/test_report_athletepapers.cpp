// The athlete registration paper.
#include "ReportWindowSupport.h"
