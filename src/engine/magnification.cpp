#include "engine/magnification.h"

#include <algorithm>
#include <limits>

namespace {

// A fixed ratio from the command line can be huge; the product must still
// fit the call's 32-bit arguments.
int negatedProduct(int value, double factor) {
  constexpr double low = std::numeric_limits<int>::min();
  constexpr double high = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(-value * factor, low, high));
}

}  // namespace

Point fallbackTransformOffset(double factor, int x, int y) {
  return Point{negatedProduct(x, factor), negatedProduct(y, factor)};
}

bool compositionAllowsScaling(bool fallbackTransform, const std::function<bool()>& compositionOn) {
  return !fallbackTransform || compositionOn();
}
