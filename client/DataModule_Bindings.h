#pragma once
// The data module's report and fingerprint library bindings: handles and
// entry tables, private to the data module's units.

#include "DataModule.h"

struct TDM::ReportBinding {
};

struct TDM::FingerBinding {
};
