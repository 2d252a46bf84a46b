// The staff registration paper.
#include "ReportWindowSupport.h"
