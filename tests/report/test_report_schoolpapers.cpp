// The sports-school papers.
#include "ReportWindowSupport.h"
