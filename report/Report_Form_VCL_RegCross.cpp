// The qualified and declaration cross tables of youth-athlete registration.
#include "Report_Form_VCL.h"
