#include "ReportTestSupport.h"
