/*
 * Checks that the fallback offset is coordinate times factor, negated, cut toward zero and held
 * within the 32-bit range on both axes.
 */
#include "engine/magnification.h"

#include <gtest/gtest.h>

struct FallbackOffsetCase {
  double factor;
  int x, y;
  Point expected;
};

TEST(FallbackTransformOffset, NegatesAndTruncatesTowardZero) {
  // The minimum is written as -2147483647 - 1 because 2147483648 itself does not fit an int.
  const FallbackOffsetCase cases[] = {
      {2.5, 10, 20, {-25, -50}},
      {2.0, 0, 0, {0, 0}},
      {2.25, 107, 3, {-240, -6}},  // 240.75 and 6.75 are cut, not rounded
      {3.0, -5, -1, {15, 3}},
      {4.3213, 44, 100, {-190, -432}},
      {1e12, 100, -100, {-2147483647 - 1, 2147483647}},  // saturates instead of overflowing
  };
  for (const auto& c : cases) {
    const Point offset = fallbackTransformOffset(c.factor, c.x, c.y);
    EXPECT_EQ(offset.x, c.expected.x) << c.factor << " " << c.x;
    EXPECT_EQ(offset.y, c.expected.y) << c.factor << " " << c.y;
  }
}
