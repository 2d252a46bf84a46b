// The athlete page's report menus, from the window through the real report library.
#include "PaperWalkSupport.h"
