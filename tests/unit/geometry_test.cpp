/*
 * Runs planLayout, finishLayout and scaleFactor over tables of expected values, with plain
 * rectangles in place of real windows. A layout row passes through both steps in order: a plan is
 * made from screen, work area, client and settings, the client rectangle is put where the plan
 * asks, and finishLayout receives the plan together with that rectangle. Separate tables cover
 * empty clients, edges beyond 16 bits, moves that end elsewhere, and the factor by itself. The
 * tests share no mutable state, so their order does not matter.
 */
#include "engine/geometry.h"

#include <gtest/gtest.h>

#include <optional>

#include "geometry_printing.h"

namespace {

constexpr Size fullHd{1920, 1080};
// The bottom 40 rows are left out of the work area, as a taskbar would do; this is what the "under
// the taskbar" row relies on.
constexpr Rect fullHdWorkArea{0, 0, 1920, 1040};
// Lets a row say in words that no move is expected; it converts to an empty moveTo.
constexpr std::nullopt_t stays = std::nullopt;

// Right and bottom are exclusive edges, so 640x480 at 600,300 becomes 600,300,1240,780. The sums
// are plain int, which lets rows pass edges beyond the 16-bit range on purpose.
Rect clientAt(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

// Groups the four margins so that one comparison covers them and a failure prints them together.
// The order is left, right, top, bottom, unlike the left, top, right, bottom of Rect.
struct Margins {
  int left, right, top, bottom;
  friend bool operator==(const Margins&, const Margins&) = default;
};

// Has to stand in the same unnamed namespace as Margins, or argument-dependent lookup would not
// find it.
void PrintTo(const Margins& m, std::ostream* out) {
  *out << m.left << "/" << m.right << ", " << m.top << "/" << m.bottom;
}

// Rows fill this by position, so a new or reordered field shifts the meaning of every value after
// it. Fields with a default belong at the end, where rows can leave them out.
struct LayoutCase {
  const char* name;
  Rect client;
  // Rows name just the settings they change. C++20 wants designated initializers in declaration
  // order, so a row has to follow the order of ScalingSettings.
  ScalingSettings settings;
  // Whole factors round the smaller fit down: 640x480 gives min(3, 2.25), hence 2. A fractional
  // factor makes the other side a whole number of pixels: 333x250 fits at 1080 / 250 = 4.32, 333 *
  // 4.32 = 1438.56 rounds to 1439, and the factor becomes 1439 / 333.
  double factor;
  // The part of the client left after cropping. With the overscale crop, 800x600 goes up from
  // factor 1 to 2, where the screen has room for 540 source rows, so 60 rows are cut.
  Size visible;
  // Where the visible part starts inside the client. A centred crop splits the cut evenly, so 60
  // cut rows give 30; an anchor puts the whole cut on the opposite side.
  Point offset;
  // Screen size divided by the factor, rounded up: 1920 / 2.25 = 853.3 gives 854 columns.
  Size source;
  // Source size minus visible size, shared between the two sides: 960 - 640 = 320 gives 160 and
  // 160. Alignment puts all of it on one side, and a visible part larger than the source area gets
  // zero.
  Margins margins;
  // Margin minus crop offset, so that the visible part and not the client corner lands on the
  // margin: insets 10,20,30,40 give 180 - 10 = 170 and 60 - 20 = 40.
  std::optional<Point> moveTo;  // client's top-left when the window must move
  // The visible part before any move, which is the client corner plus the crop offset: 100 + 10
  // and 100 + 20 give 110,120 for the same insets.
  Rect previous;
  Rect region;  // after the move, if any
  // Region corner minus left and top margin: 600 - 160 = 440 and 300 - 30 = 270 for a window that
  // stays. After a move to the planned place both differences are zero.
  Point transformOffset;
  Size screen = fullHd;
  Rect work = fullHdWorkArea;
};

// Plans the layout, moves the client where it is asked to go, finishes the
// layout and checks every field on the way.
void checkLayout(const LayoutCase& c) {
  // The checks below are shared by all rows, so a failure needs the row name to be traceable.
  SCOPED_TRACE(c.name);
  const ScaleLayout plan = planLayout(c.screen, c.work, c.client, c.settings);
  // Allows a few units in the last place, since values such as 1439 / 333 have no exact binary
  // form.
  EXPECT_DOUBLE_EQ(plan.factor, c.factor);
  // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
  // commas inside them would split the macro arguments.
  EXPECT_EQ((Size{plan.visibleWidth, plan.visibleHeight}), c.visible);
  EXPECT_EQ((Point{plan.offsetX, plan.offsetY}), c.offset);
  EXPECT_EQ((Size{plan.sourceWidth, plan.sourceHeight}), c.source);
  EXPECT_EQ((Margins{plan.marginLeft, plan.marginRight, plan.marginTop, plan.marginBottom}),
            c.margins);
  EXPECT_EQ(plan.staysInPlace, !c.moveTo.has_value());
  // A row that stays says nothing about clientTarget, so its value is left unchecked there.
  if (c.moveTo) {
    EXPECT_EQ(plan.clientTarget, *c.moveTo);
  }
  EXPECT_EQ(plan.previousRegion, c.previous);

  // Plays the part of the window manager: the client keeps its size and takes the requested
  // corner, or stays untouched.
  const Rect after =
      c.moveTo ? clientAt(c.moveTo->x, c.moveTo->y, width(c.client), height(c.client)) : c.client;
  // The second step works from the rectangle the window really has, which is why it is passed
  // again beside the plan.
  const ScaleLayout done = finishLayout(plan, after);
  EXPECT_EQ(done.region, c.region);
  EXPECT_EQ(done.transformOffset, c.transformOffset);
}

// Each row: name, client, settings;
//   factor, visible size, offset in the client, source size, margins L/R/T/B;
//   where the client moves to (or stays), previous region, final region, transform offset.
// clang-format off

// On 1920x1080 with the work area 0,0-1920,1040.
const LayoutCase fullHdCases[] = {
    {"640x480 at 600,300", clientAt(600, 300, 640, 480), {},
     2, {640, 480}, {0, 0}, {960, 540}, {160, 160, 30, 30},
     stays, {600, 300, 1240, 780}, {600, 300, 1240, 780}, {440, 270}},
    {"640x480 at 100,100", clientAt(100, 100, 640, 480), {},
     2, {640, 480}, {0, 0}, {960, 540}, {160, 160, 30, 30},
     Point{160, 30}, {100, 100, 740, 580}, {160, 30, 800, 510}, {0, 0}},
    {"800x600 at 0,0", clientAt(0, 0, 800, 600), {},
     1, {800, 600}, {0, 0}, {1920, 1080}, {560, 560, 240, 240},
     Point{560, 240}, {0, 0, 800, 600}, {560, 240, 1360, 840}, {0, 0}},
    {"640x480 at 100,100, fractional", clientAt(100, 100, 640, 480), {.fractional = true},
     2.25, {640, 480}, {0, 0}, {854, 480}, {107, 107, 0, 0},
     Point{107, 0}, {100, 100, 740, 580}, {107, 0, 747, 480}, {0, 0}},
    {"333x250 at 100,100, fractional", clientAt(100, 100, 333, 250), {.fractional = true},
     1439.0 / 333, {333, 250}, {0, 0}, {445, 250}, {56, 56, 0, 0},
     stays, {100, 100, 433, 350}, {100, 100, 433, 350}, {44, 100}},
    {"640x480 at 100,100, maxRatio 1.5", clientAt(100, 100, 640, 480), {.maxRatio = 1.5},
     1.5, {640, 480}, {0, 0}, {1280, 720}, {320, 320, 120, 120},
     Point{320, 120}, {100, 100, 740, 580}, {320, 120, 960, 600}, {0, 0}},
    {"640x480 at 100,100, ratio 3", clientAt(100, 100, 640, 480), {.ratio = 3},
     3, {640, 480}, {0, 0}, {640, 360}, {0, 0, 0, 0},
     stays, {100, 100, 740, 580}, {100, 100, 740, 580}, {100, 100}},
    {"640x480 at 100,100, aligned left and top", clientAt(100, 100, 640, 480),
     {.alignLeft = true, .alignTop = true},
     2, {640, 480}, {0, 0}, {960, 540}, {0, 320, 0, 60},
     stays, {100, 100, 740, 580}, {100, 100, 740, 580}, {100, 100}},
    {"640x480 at 100,100, aligned right and bottom", clientAt(100, 100, 640, 480),
     {.alignRight = true, .alignBottom = true},
     2, {640, 480}, {0, 0}, {960, 540}, {320, 0, 60, 0},
     Point{320, 60}, {100, 100, 740, 580}, {320, 60, 960, 540}, {0, 0}},
    {"800x600 at 100,100, overscale crop", clientAt(100, 100, 800, 600), {.cropOverscale = true},
     2, {800, 540}, {0, 30}, {960, 540}, {80, 80, 0, 0},
     stays, {100, 130, 900, 670}, {100, 130, 900, 670}, {20, 130}},
    {"1280x720 at 0,0, overscale crop", clientAt(0, 0, 1280, 720), {.cropOverscale = true},
     2, {960, 540}, {160, 90}, {960, 540}, {0, 0, 0, 0},
     stays, {160, 90, 1120, 630}, {160, 90, 1120, 630}, {160, 90}},
    {"640x480 at 100,100, crop 600x400 anchored at the top", clientAt(100, 100, 640, 480),
     {.cropWidth = 600, .cropHeight = 400, .cropAnchorTop = true},
     2, {600, 400}, {20, 0}, {960, 540}, {180, 180, 70, 70},
     Point{160, 70}, {120, 100, 720, 500}, {180, 70, 780, 470}, {0, 0}},
    {"640x480 at 100,100, insets 10,20,30,40", clientAt(100, 100, 640, 480),
     {.cropLeft = 10, .cropTop = 20, .cropRight = 30, .cropBottom = 40},
     2, {600, 420}, {10, 20}, {960, 540}, {180, 180, 60, 60},
     Point{170, 40}, {110, 120, 710, 540}, {180, 60, 780, 480}, {0, 0}},
    {"2000x1200 at 0,0", clientAt(0, 0, 2000, 1200), {},
     1, {2000, 1200}, {0, 0}, {1920, 1080}, {0, 0, 0, 0},
     Point{0, 0}, {0, 0, 2000, 1200}, {0, 0, 2000, 1200}, {0, 0}},
    {"320x200 at -50,10", clientAt(-50, 10, 320, 200), {},
     5, {320, 200}, {0, 0}, {384, 216}, {32, 32, 8, 8},
     Point{32, 8}, {-50, 10, 270, 210}, {32, 8, 352, 208}, {0, 0}},
};

// Coordinates count in signed 16 bits here, so 66136 reads as 600 and 65836 as 300. The same wrap
// gives the target 928 in the inset row: 392 - 65000 = -64608, plus 65536. The first row overrides
// the default screen and work area: 1280 / 640 = 2 is below 1024 / 480, so width decides, and the
// 512 - 480 = 32 spare rows split into 16 and 16.
const LayoutCase edgeCases[] = {
    {"fractional on 1280x1024 fills the width", clientAt(100, 100, 640, 480), {.fractional = true},
     2, {640, 480}, {0, 0}, {640, 512}, {0, 0, 16, 16},
     stays, {100, 100, 740, 580}, {100, 100, 740, 580}, {100, 84},
     {1280, 1024}, {0, 0, 1280, 984}},
    {"client taller than the screen", clientAt(0, -100, 1920, 1200), {},
     1, {1920, 1200}, {0, 0}, {1920, 1080}, {0, 0, 0, 0},
     Point{0, 0}, {0, -100, 1920, 1100}, {0, 0, 1920, 1200}, {0, 0}},
    {"on a monitor left of the primary", clientAt(-1500, 200, 640, 480), {},
     2, {640, 480}, {0, 0}, {960, 540}, {160, 160, 30, 30},
     Point{160, 30}, {-1500, 200, -860, 680}, {160, 30, 800, 510}, {0, 0}},
    {"on a monitor right of and below the primary", clientAt(2100, 1200, 640, 480), {},
     2, {640, 480}, {0, 0}, {960, 540}, {160, 160, 30, 30},
     Point{160, 30}, {2100, 1200, 2740, 1680}, {160, 30, 800, 510}, {0, 0}},
    {"partly above the screen", clientAt(600, -20, 640, 480), {},
     2, {640, 480}, {0, 0}, {960, 540}, {160, 160, 30, 30},
     Point{160, 30}, {600, -20, 1240, 460}, {160, 30, 800, 510}, {0, 0}},
    // The source area would fit; only the client's lowest rows lie under the taskbar.
    {"under the taskbar", clientAt(600, 565, 640, 480), {},
     2, {640, 480}, {0, 0}, {960, 540}, {160, 160, 30, 30},
     Point{160, 30}, {600, 565, 1240, 1045}, {160, 30, 800, 510}, {0, 0}},
    // Negative client edges read as large unsigned values, which pass the
    // work-area test; the visible part lies on the screen, so it stays.
    {"partly left of and above the screen, visible part on it", clientAt(-100, -50, 1280, 720),
     {.cropOverscale = true},
     2, {960, 540}, {160, 90}, {960, 540}, {0, 0, 0, 0},
     stays, {60, 40, 1020, 580}, {60, 40, 1020, 580}, {60, 40}},
    {"65536 pixels right of and below the screen wraps onto it", clientAt(66136, 65836, 640, 480),
     {},
     2, {640, 480}, {0, 0}, {960, 540}, {160, 160, 30, 30},
     stays, {600, 300, 1240, 780}, {600, 300, 1240, 780}, {440, 270}},
    // 65000 + 1000 wraps to 464, which is narrower than the client.
    {"inset sum wraps around", clientAt(100, 100, 640, 480), {.cropLeft = 65000, .cropRight = 1000},
     2, {176, 480}, {65000, 0}, {960, 540}, {392, 392, 30, 30},
     Point{928, 30}, {-436, 100, -260, 580}, {392, 30, 568, 510}, {0, 0}},
    {"insets too wide keep the width but shift the region", clientAt(100, 100, 640, 480),
     {.cropLeft = 400, .cropRight = 240},
     2, {640, 480}, {400, 0}, {960, 540}, {160, 160, 30, 30},
     stays, {500, 100, 1140, 580}, {500, 100, 1140, 580}, {340, 70}},
    {"right inset alone keeps the region at the left edge", clientAt(600, 300, 640, 480),
     {.cropRight = 40},
     2, {600, 480}, {0, 0}, {960, 540}, {180, 180, 30, 30},
     stays, {600, 300, 1200, 780}, {600, 300, 1200, 780}, {420, 270}},
    {"crop anchored right and bottom, partly off the screen", clientAt(1500, 300, 640, 480),
     {.cropWidth = 320, .cropHeight = 200, .cropAnchorRight = true, .cropAnchorBottom = true},
     5, {320, 200}, {320, 280}, {384, 216}, {32, 32, 8, 8},
     Point{-288, -272}, {1820, 580, 2140, 780}, {32, 8, 352, 208}, {0, 0}},
    {"crop width only", clientAt(600, 300, 640, 480), {.cropWidth = 600},
     2, {600, 480}, {20, 0}, {960, 540}, {180, 180, 30, 30},
     stays, {620, 300, 1220, 780}, {620, 300, 1220, 780}, {440, 270}},
    {"crop height larger than the client", clientAt(600, 300, 640, 480), {.cropHeight = 500},
     2, {640, 480}, {0, 0}, {960, 540}, {160, 160, 30, 30},
     stays, {600, 300, 1240, 780}, {600, 300, 1240, 780}, {440, 270}},
    // maxRatio caps the fitted factor before the extra step.
    {"overscale crop capped by maxRatio", clientAt(100, 100, 640, 480),
     {.cropOverscale = true, .maxRatio = 1.5},
     2.5, {640, 432}, {0, 24}, {768, 432}, {64, 64, 0, 0},
     stays, {100, 124, 740, 556}, {100, 124, 740, 556}, {36, 124}},
    {"overscale crop anchored left", clientAt(0, 0, 1280, 720),
     {.cropOverscale = true, .cropAnchorLeft = true},
     2, {960, 540}, {0, 90}, {960, 540}, {0, 0, 0, 0},
     stays, {0, 90, 960, 630}, {0, 90, 960, 630}, {0, 90}},
    {"ratio turns the overscale crop off", clientAt(100, 100, 640, 480),
     {.cropOverscale = true, .ratio = 3},
     3, {640, 480}, {0, 0}, {640, 360}, {0, 0, 0, 0},
     stays, {100, 100, 740, 580}, {100, 100, 740, 580}, {100, 100}},
    {"fractional turns the overscale crop off", clientAt(100, 100, 640, 480),
     {.fractional = true, .cropOverscale = true},
     2.25, {640, 480}, {0, 0}, {854, 480}, {107, 107, 0, 0},
     Point{107, 0}, {100, 100, 740, 580}, {107, 0, 747, 480}, {0, 0}},
    {"ratio 1 surrounds the window with the whole screen", clientAt(100, 100, 640, 480),
     {.ratio = 1},
     1, {640, 480}, {0, 0}, {1920, 1080}, {640, 640, 300, 300},
     Point{640, 300}, {100, 100, 740, 580}, {640, 300, 1280, 780}, {0, 0}},
    {"maxRatio caps ratio", clientAt(600, 300, 640, 480), {.ratio = 3, .maxRatio = 2},
     2, {640, 480}, {0, 0}, {960, 540}, {160, 160, 30, 30},
     stays, {600, 300, 1240, 780}, {600, 300, 1240, 780}, {440, 270}},
    // Counted in 16 bits, 1920 - 65520 - 100 would wrap to 1836 columns of
    // room, and the source area would start at 100, past the screen.
    {"client 65520 wide is not taken to fit", {100, 300, 65620, 780}, {},
     1, {65520, 480}, {0, 0}, {1920, 1080}, {0, 0, 300, 300},
     Point{0, 300}, {100, 300, 84, 780}, {0, 300, -16, 780}, {0, 0}},
    // 960 - 745 leaves 215 spare columns and 540 - 401 leaves 139 spare rows.
    {"odd spare pixel goes right and down", clientAt(100, 100, 745, 401), {},
     2, {745, 401}, {0, 0}, {960, 540}, {107, 108, 69, 70},
     Point{107, 69}, {100, 100, 845, 501}, {107, 69, 852, 470}, {0, 0}},
};

// clang-format on

TEST(GeometryLayout, OnFullHdScreen) {
  // The checks in checkLayout are non-fatal, so one failing row does not keep the later ones from
  // running.
  for (const LayoutCase& c : fullHdCases) checkLayout(c);
}

TEST(GeometryLayout, EdgeCases) {
  for (const LayoutCase& c : edgeCases) checkLayout(c);
}

// Needs no expected values, because its rows share one result, the default ScaleLayout.
struct NothingCase {
  const char* name;
  Rect client;
  ScalingSettings settings;
};

// One side of zero is enough for an empty result, whatever ratio, crop or insets ask for. The last
// row gets there by wrapping, since 65536 has no bits set in its low 16.
const NothingCase nothingCases[] = {
    {"zero width", clientAt(100, 100, 0, 480), {}},
    {"zero height", clientAt(100, 100, 640, 0), {}},
    {"zero height with a fixed ratio", clientAt(100, 100, 640, 0), {.ratio = 3}},
    {"zero height under a crop size",
     clientAt(100, 100, 640, 0),
     {.cropWidth = 600, .cropHeight = 400}},
    {"zero width under insets", clientAt(100, 100, 0, 480), {.cropLeft = 10, .cropRight = 10}},
    {"zero width with the overscale crop", clientAt(100, 100, 0, 480), {.cropOverscale = true}},
    {"width of 65536 wraps to zero", clientAt(0, 0, 65536, 480), {}},
};

TEST(GeometryLayout, NothingToApply) {
  for (const NothingCase& c : nothingCases) {
    SCOPED_TRACE(c.name);
    // Comparing the whole record shows that no partial result, such as a factor or a margin, is
    // left behind for an empty client.
    EXPECT_EQ(planLayout(fullHd, fullHdWorkArea, c.client, c.settings), ScaleLayout{});
  }
}

// Edges whose 32-bit differences or sums overflow lay out as the edges with
// the same low 16 bits.
struct FarEdgesCase {
  const char* name;
  Rect client;
  // The reference client: each of its edges has the same low 16 bits as the far one.
  Rect sameIn16Bits;
  ScalingSettings settings;
};

// In the first row -2147483548 is -2^31 + 100 and reads as 100, while 2147418852 reads as 740.
// Their true difference, 4294902400, does not fit 32 bits, yet its low 16 bits are 640. In the
// second row the left edge is 100 below 2^31, so adding the crop offset of 640 - 320 = 320 passes
// the 32-bit maximum.
const FarEdgesCase farEdgesCases[] = {
    {"edges almost 2^32 apart", {-2147483548, 100, 2147418852, 580}, clientAt(100, 100, 640, 480),
     {}},
    {"region start past the 32-bit maximum", {2147483548, 100, -2147483108, 580},
     clientAt(-100, 100, 640, 480),
     {.cropWidth = 320, .cropHeight = 200, .cropAnchorRight = true, .cropAnchorBottom = true}},
};

TEST(GeometryLayout, FarEdgesWrapIn16Bits) {
  for (const FarEdgesCase& c : farEdgesCases) {
    SCOPED_TRACE(c.name);
    const ScaleLayout plan = planLayout(fullHd, fullHdWorkArea, c.client, c.settings);
    const ScaleLayout same = planLayout(fullHd, fullHdWorkArea, c.sameIn16Bits, c.settings);
    // Without this, two empty plans would compare equal and the test would pass without showing
    // anything.
    EXPECT_NE(plan.factor, 0.0);
    EXPECT_EQ(plan, same);
    // Each plan is finished with its own client edges, so the second step has to wrap the far
    // values too.
    EXPECT_EQ(finishLayout(plan, c.client), finishLayout(same, c.sameIn16Bits));
  }
}

struct FinishCase {
  const char* name;
  // Where the window really ended up, which may differ from what the plan asked for.
  Rect clientAfterMove;
  Rect region;
  // Measured against the plan's margins of 160 and 30: a failed move leaves the client at 100,100,
  // which gives 100 - 160 = -60 and 100 - 30 = 70.
  Point transformOffset;
};

// The plan of 640x480 at 100,100, which asks for a move to 160,30.
const FinishCase finishCases[] = {
    {"moved as planned", clientAt(160, 30, 640, 480), {160, 30, 800, 510}, {0, 0}},
    {"move failed", clientAt(100, 100, 640, 480), {100, 100, 740, 580}, {-60, 70}},
    {"moved elsewhere", clientAt(150, 20, 640, 480), {150, 20, 790, 500}, {-10, -10}},
    {"right edge wraps", clientAt(32700, 0, 640, 480), {32700, 0, -32196, 480}, {32540, -30}},
};

TEST(GeometryLayout, FinishedAfterMove) {
  // One plan serves all rows, since finishLayout returns its result and the plan is const.
  const ScaleLayout plan = planLayout(fullHd, fullHdWorkArea, clientAt(100, 100, 640, 480), {});
  for (const FinishCase& c : finishCases) {
    SCOPED_TRACE(c.name);
    const ScaleLayout done = finishLayout(plan, c.clientAfterMove);
    EXPECT_EQ(done.region, c.region);
    EXPECT_EQ(done.transformOffset, c.transformOffset);
    // Putting the plan's values back into the two finished fields lets one comparison cover the
    // rest of the record, without a list of fields to keep up to date.
    ScaleLayout rest = done;
    rest.region = plan.region;
    rest.transformOffset = plan.transformOffset;
    EXPECT_EQ(rest, plan) << "finishing changes nothing else";
  }
}

struct FactorCase {
  const char* name;
  Size screen;
  // Plain int keeps the table free of casts; values have to stay within 16 bits, as the call
  // narrows them.
  int visibleWidth;
  int visibleHeight;
  ScalingSettings settings;
  double factor;
};

// The smaller of the two fits decides: 600x500 gives min(3.2, 2.16), rounded down to 2. Results
// below 1 are raised to 1, also when ratio or maxRatio asks for less, and an empty side gives 0
// even with a fixed ratio.
const FactorCase factorCases[] = {
    {"whole fit rounds down", fullHd, 600, 500, {}, 2},
    {"width limits the whole fit", fullHd, 1000, 300, {}, 1},
    {"region larger than the screen", fullHd, 2000, 1200, {}, 1},
    {"zero width", fullHd, 0, 480, {.ratio = 3}, 0},
    {"zero height", fullHd, 640, 0, {.fractional = true}, 0},
    {"fixed ratio ignores the fit", fullHd, 640, 480, {.ratio = 2.5}, 2.5},
    {"ratio below 1", fullHd, 640, 480, {.ratio = 0.5}, 1},
    {"maxRatio below 1", fullHd, 640, 480, {.maxRatio = 0.5}, 1},
    {"maxRatio above the fit", fullHd, 640, 480, {.maxRatio = 5}, 2},
    {"maxRatio caps a fractional factor", fullHd, 640, 480, {.fractional = true, .maxRatio = 2}, 2},
    {"fractional, height limits", fullHd, 400, 600, {.fractional = true}, 1.8},
    {"fractional, width limits", fullHd, 1000, 400, {.fractional = true}, 1.92},
    {"fractional, same shape as the screen", fullHd, 960, 540, {.fractional = true}, 2},
    // 1920 / 768 = 2.5 exactly: halves round away from zero.
    {"fractional rounds halves up", fullHd, 768, 1, {.fractional = true}, 3},
};

TEST(GeometryFactor, Rules) {
  for (const FactorCase& c : factorCases) {
    SCOPED_TRACE(c.name);
    // The casts make the narrowing explicit; the largest value in the table is 2000, so nothing is
    // lost.
    EXPECT_DOUBLE_EQ(scaleFactor(c.screen, static_cast<std::uint16_t>(c.visibleWidth),
                                 static_cast<std::uint16_t>(c.visibleHeight), c.settings),
                     c.factor);
  }
}

}  // namespace
