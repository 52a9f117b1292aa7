/*
 * Hands finished layouts to keepViewOnScreen and checks the two results it must keep on the
 * screen: the region, cut at the screen's edges, and the transform offset, held where the whole
 * source area still fits. The cases cover windows that did not move to where the layout wanted
 * them.
 */
#include "engine/view_on_screen.h"

#include <gtest/gtest.h>

#include "geometry_printing.h"

namespace {

constexpr Size screen{1920, 1080};

// A layout at factor 2 (source area 960x540) finished at the given region and offset.
ScaleLayout finished(const Rect& region, Point transformOffset) {
  ScaleLayout layout;
  layout.factor = 2;
  layout.sourceWidth = 960;
  layout.sourceHeight = 540;
  layout.region = region;
  layout.transformOffset = transformOffset;
  return layout;
}

struct ViewCase {
  const char* name;
  Rect region;
  Point offset;
  Rect expectedRegion;
  Point expectedOffset;
};

// With a 960x540 source area the offset may run from 0 to 960 (1920 - 960) across and from 0 to
// 540 (1080 - 540) down, so 1340 becomes 960. Region and offset are limited separately: near the
// corner only the offset changes. A region wholly off the right collapses to zero width at 1920
// instead of turning inside out.
const ViewCase viewCases[] = {
    {"placed as planned", {160, 30, 800, 510}, {0, 0}, {160, 30, 800, 510}, {0, 0}},
    {"stays where it fits", {600, 300, 1240, 780}, {440, 270}, {600, 300, 1240, 780}, {440, 270}},
    {"refused the move near the corner",
     {100, 100, 740, 580},
     {-60, 70},
     {100, 100, 740, 580},
     {0, 70}},
    {"refused the move past the right edge",
     {1500, 300, 2140, 780},
     {1340, 270},
     {1500, 300, 1920, 780},
     {960, 270}},
    {"refused the move past the bottom edge",
     {600, 900, 1240, 1380},
     {440, 870},
     {600, 900, 1240, 1080},
     {440, 540}},
    {"refused the move left of and above the screen",
     {-300, -200, 340, 280},
     {-460, -230},
     {0, 0, 340, 280},
     {0, 0}},
    {"entirely right of the screen",
     {2000, 300, 2640, 780},
     {1840, 270},
     {1920, 300, 1920, 780},
     {960, 270}},
};

TEST(ViewOnScreen, KeepsTheRegionAndTheSourceAreaOnTheScreen) {
  for (const ViewCase& c : viewCases) {
    const ScaleLayout kept = keepViewOnScreen(finished(c.region, c.offset), screen);
    EXPECT_EQ(kept.region, c.expectedRegion) << c.name;
    EXPECT_EQ(kept.transformOffset, c.expectedOffset) << c.name;
  }
}

TEST(ViewOnScreen, SourceAreaAsLargeAsTheScreenStartsAtItsCorner) {
  ScaleLayout layout = finished({560, 240, 1360, 840}, {-20, 15});
  // At factor 1 the source area fills the screen, which leaves 0 as the sole valid offset on both
  // axes.
  layout.factor = 1;
  layout.sourceWidth = 1920;
  layout.sourceHeight = 1080;
  EXPECT_EQ(keepViewOnScreen(layout, screen).transformOffset, (Point{0, 0}));
}

}  // namespace
