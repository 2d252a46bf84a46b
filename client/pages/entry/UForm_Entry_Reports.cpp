// Builds the report menus and the reports by number.
#include "UForm_Entry.h"
