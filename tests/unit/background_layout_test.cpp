/*
 * Checks how the part of a screen outside a game's region is split into four bands. The top and
 * bottom bands run the full width of the screen, and the left and right ones fill the rows between
 * them, so the bands never overlap. The region is first limited to the screen, and a side with
 * nothing to cover gets a band without area.
 */
#include "engine/background_layout.h"

#include <gtest/gtest.h>

#include "geometry_printing.h"

namespace {

struct BandCase {
  const char* name;
  Size screen;
  Rect region;
  BandRects bands;
};

// Rectangles are left, top, right, bottom, with the last two excluded. A region at {2100, 1200}
// has its top limited to 1080, so the top band takes the whole screen and the others are empty. An
// edge that lies before its opposite is raised to it: with left 600 and right -200 the right band
// starts at 600, where the left one ends, and the row stays covered without a gap.
const BandCase bandCases[] = {
    {"region inside the screen",
     {1920, 1080},
     {160, 30, 800, 510},
     {.top = {0, 0, 1920, 30},
      .bottom = {0, 510, 1920, 1080},
      .left = {0, 30, 160, 510},
      .right = {800, 30, 1920, 510}}},
    {"region filling the screen",
     {1920, 1080},
     {0, 0, 1920, 1080},
     {.top = {0, 0, 1920, 0},
      .bottom = {0, 1080, 1920, 1080},
      .left = {0, 0, 0, 1080},
      .right = {1920, 0, 1920, 1080}}},
    {"region at the top-left corner",
     {1920, 1080},
     {0, 0, 640, 480},
     {.top = {0, 0, 1920, 0},
      .bottom = {0, 480, 1920, 1080},
      .left = {0, 0, 0, 480},
      .right = {640, 0, 1920, 480}}},
    {"region at the bottom-right corner of a smaller screen",
     {1280, 1024},
     {640, 544, 1280, 1024},
     {.top = {0, 0, 1280, 544},
      .bottom = {0, 1024, 1280, 1024},
      .left = {0, 544, 640, 1024},
      .right = {1280, 544, 1280, 1024}}},
    {"client larger than the screen",
     {1920, 1080},
     {0, 0, 2000, 1200},
     {.top = {0, 0, 1920, 0},
      .bottom = {0, 1080, 1920, 1080},
      .left = {0, 0, 0, 1080},
      .right = {1920, 0, 1920, 1080}}},
    {"region past the left and top edges",
     {1920, 1080},
     {-50, -20, 590, 460},
     {.top = {0, 0, 1920, 0},
      .bottom = {0, 460, 1920, 1080},
      .left = {0, 0, 0, 460},
      .right = {590, 0, 1920, 460}}},
    {"region past the right and bottom edges",
     {1920, 1080},
     {1500, 900, 2140, 1380},
     {.top = {0, 0, 1920, 900},
      .bottom = {0, 1080, 1920, 1080},
      .left = {0, 900, 1500, 1080},
      .right = {1920, 900, 1920, 1080}}},
    {"region on another monitor: the top band covers the screen",
     {1920, 1080},
     {2100, 1200, 2740, 1680},
     {.top = {0, 0, 1920, 1080},
      .bottom = {0, 1080, 1920, 1080},
      .left = {0, 1080, 1920, 1080},
      .right = {1920, 1080, 1920, 1080}}},
    {"right edge wrapped around in 16 bits",
     {1920, 1080},
     {600, 300, -200, 780},
     {.top = {0, 0, 1920, 300},
      .bottom = {0, 780, 1920, 1080},
      .left = {0, 300, 600, 780},
      .right = {600, 300, 1920, 780}}},
    {"bottom edge above the top edge",
     {1920, 1080},
     {600, 700, 1240, 100},
     {.top = {0, 0, 1920, 700},
      .bottom = {0, 700, 1920, 1080},
      .left = {0, 700, 600, 700},
      .right = {1240, 700, 1920, 700}}},
};

TEST(BandRects, AroundTheRegion) {
  for (const BandCase& c : bandCases) {
    // Adds the case name to a failure of any of the four comparisons below.
    SCOPED_TRACE(c.name);
    const BandRects bands = bandRects(c.screen, c.region);
    EXPECT_EQ(bands.top, c.bands.top);
    EXPECT_EQ(bands.bottom, c.bands.bottom);
    EXPECT_EQ(bands.left, c.bands.left);
    EXPECT_EQ(bands.right, c.bands.right);
  }
}

}  // namespace
