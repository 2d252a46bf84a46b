// A judge's duty record and a coach's trainees.
#include "ReportWindowSupport.h"
