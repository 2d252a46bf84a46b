#include "WorkbookImportChoice.h"
