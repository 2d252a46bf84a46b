#include "Report_Form_VCL.h"
