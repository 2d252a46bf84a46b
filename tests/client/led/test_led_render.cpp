#include "Frame_LED.h"
