#pragma once
// The workbook layer's limits as the deployment settings give them, for every
// reader of a user's workbook.
#include "Workbook.h"

// [Workbook] of the deployment settings: PartMegabytes (64), TotalMegabytes
// (256), MostCells (4000000), XlsMemoryMegabytes (512), XlsSeconds (60); a
// missing or non-positive value keeps the default.
WorkbookLimits WorkbookLimitsFromSettings();
