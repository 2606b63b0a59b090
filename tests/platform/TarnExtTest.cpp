/*
 * Checks signed tick differences across the 32-bit wrap: 5 - 0xFFFFFFF0 gives 21.
 */
#include "platform/tarnext/TarnExt.h"

#include <gtest/gtest.h>

TEST(TarnExt, TicksSinceIsAWrappedDifference) {
    TarnSetTickCount(5);
    EXPECT_EQ(TarnTicksSince(0xFFFFFFF0u), 21);
    EXPECT_EQ(TarnTicksSince(10), -5);
    TarnSetTickCount(0);
}
