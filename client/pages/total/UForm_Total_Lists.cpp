// The athlete list engine of the statistics page and its list and report menus.
#include "UForm_Total.h"
