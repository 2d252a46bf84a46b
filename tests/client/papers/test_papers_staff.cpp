// The staff, school parameter and personal pages' papers, from the window through the real report library.
#include "PaperWalkSupport.h"
