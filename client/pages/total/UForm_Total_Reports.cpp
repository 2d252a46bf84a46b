// The statistical reports of the page's report menu.
#include "UForm_Total.h"
