// The personal document and operation log exports.
#include "ReportWindowSupport.h"
