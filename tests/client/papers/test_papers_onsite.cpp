// The on-site page's papers and grid exports, and the report library's refusals, from the window through the real report library.
#include "PaperWalkSupport.h"
