#include "engine/background_layout.h"

#include <algorithm>

namespace {

int clampedTo(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// The part of the region on the screen, never inside out. A client larger
// than the screen, a window whose move failed or a region whose right edge
// wrapped around in 16 bits reaches past the screen's edges.
Rect onScreen(Size screen, const Rect& region) {
  const int left = clampedTo(region.left, 0, screen.width);
  const int top = clampedTo(region.top, 0, screen.height);
  return {left, top, clampedTo(region.right, left, screen.width),
          clampedTo(region.bottom, top, screen.height)};
}

}  // namespace

// The top and bottom bands span the whole width; the side bands only the
// height of the region. A region touching or passing a screen edge leaves
// that band without area.
BandRects bandRects(Size screen, const Rect& region) {
  const Rect shown = onScreen(screen, region);
  return {
      .top = {0, 0, screen.width, shown.top},
      .bottom = {0, shown.bottom, screen.width, screen.height},
      .left = {0, shown.top, shown.left, shown.bottom},
      .right = {shown.right, shown.top, screen.width, shown.bottom},
  };
}
