// The statistics page: opening, filters, menus, lists and reports.
#include "PageTestSupport.h"
