// The personal document and operation log exports.
#include "Tabulon_Exports.h"
#include "TabulonLibrary.h"

#include "Report_Form_VCL.h"
