// The candidate query panel and the competition ages.
#include "PageTestSupport.h"
