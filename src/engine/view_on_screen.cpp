#include "engine/view_on_screen.h"

#include <algorithm>

namespace {

int clampedTo(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// The source area's start on one axis, so that it lies on the screen when it
// fits there at all.
int startOnScreen(int start, int sourceLength, int screenLength) {
  return clampedTo(start, 0, std::max(0, screenLength - sourceLength));
}

}  // namespace

ScaleLayout keepViewOnScreen(ScaleLayout layout, Size screen) {
  Rect& region = layout.region;
  region.left = clampedTo(region.left, 0, screen.width);
  region.top = clampedTo(region.top, 0, screen.height);
  region.right = clampedTo(region.right, region.left, screen.width);
  region.bottom = clampedTo(region.bottom, region.top, screen.height);
  layout.transformOffset = {
      startOnScreen(layout.transformOffset.x, layout.sourceWidth, screen.width),
      startOnScreen(layout.transformOffset.y, layout.sourceHeight, screen.height)};
  return layout;
}
