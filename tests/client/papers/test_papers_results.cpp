// The publishing and result pages' papers, from the window through the real report library.
#include "PaperWalkSupport.h"
