// The athlete list engine: templates, statement, role scopes.
#include "PageTestSupport.h"
