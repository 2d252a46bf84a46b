// The athlete page's record papers: medical, history, tests, training, teams and school items, from the window through the real report library.
#include "PaperWalkSupport.h"
