/*
 * Walks the pixels of an area that pass a colour test, to bound or to count them; the area is
 * first cut to the image, so it may reach outside.
 */
#include "driver_pixels.h"

#include <algorithm>

namespace {

template <typename Visit>
void forEachPixel(const Image& image, const Rect& area, PixelTest test, Visit visit) {
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, image.height); ++y) {
    for (int x = std::max(area.left, 0); x < std::min(area.right, image.width); ++x) {
      if (test(pixelAt(image, x, y))) visit(x, y);
    }
  }
}

}  // namespace

Rect boundsOfPixels(const Image& image, const Rect& area, PixelTest test) {
  Rect bounds;
  forEachPixel(image, area, test, [&](int x, int y) {
    // Right and bottom are exclusive, hence the + 1: pixels at (3, 4) and (5, 4) give {3, 4, 6,
    // 5}.
    bounds = isEmpty(bounds) ? Rect{x, y, x + 1, y + 1}
                             : Rect{std::min(bounds.left, x), std::min(bounds.top, y),
                                    std::max(bounds.right, x + 1), std::max(bounds.bottom, y + 1)};
  });
  return bounds;
}

int countPixels(const Image& image, const Rect& area, PixelTest test) {
  int count = 0;
  forEachPixel(image, area, test, [&](int, int) { ++count; });
  return count;
}
