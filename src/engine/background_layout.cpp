#include "engine/background_layout.h"

// The top and bottom bands span the whole width; the side bands only the
// height of the region. A region touching a screen edge leaves that band
// without area.
BandRects bandRects(Size screen, const Rect& region) {
  return {
      .top = {0, 0, screen.width, region.top},
      .bottom = {0, region.bottom, screen.width, screen.height},
      .left = {0, region.top, region.left, region.bottom},
      .right = {region.right, region.top, screen.width, region.bottom},
  };
}
