// Filled by its page's tests.
#include <gtest/gtest.h>
