// Filled by its builder's tests.
#include <gtest/gtest.h>
