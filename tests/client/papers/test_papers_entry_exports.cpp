// The entry page's workbook, card and judge exports, from the window through the real report library.
#include "PaperWalkSupport.h"
