// The coach and judge head counts.
#include "Report_Form_VCL.h"
