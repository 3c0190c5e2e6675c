#include <gtest/gtest.h>
#include "harness.h"
TEST(Array, Stub) { auto r = run_task("array_c", "1 0\n5\n"); EXPECT_EQ(r.output, "0\n") << describe(r); }
