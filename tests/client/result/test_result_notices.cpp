#include "ResultTestSupport.h"
