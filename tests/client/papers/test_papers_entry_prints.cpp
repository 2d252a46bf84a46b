// The entry page's printed papers (its sport, game, title and athlete menus), from the window through the real report library.
#include "PaperWalkSupport.h"
