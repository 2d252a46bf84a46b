// The coach and judge report exports.
#include "TabulonLibrary.h"
