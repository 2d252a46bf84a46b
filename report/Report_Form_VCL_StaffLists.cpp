// The coach and judge lists.
#include "Report_Form_VCL.h"
