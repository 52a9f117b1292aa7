#include "engine/magnification.h"

Point fallbackTransformOffset(double factor, int x, int y) {
  return Point{static_cast<int>(-x * factor), static_cast<int>(-y * factor)};
}
