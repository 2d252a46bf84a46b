#include "SchoolParaTestSupport.h"
