// The youth-athlete registration statistics: the engine, its column sets and the six front ends.
#include "Report_Form_VCL.h"
