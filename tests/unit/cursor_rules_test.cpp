/*
 * Checks the rules for the mouse cursor around a scaled game: where it goes after a layout, the
 * centre it falls back to, when it is confined, where a saved client offset puts it, and which
 * clip is given back at the end. The functions under test take plain rectangles and return a
 * decision, so no real cursor is moved. Right and bottom edges are excluded throughout, and an
 * empty optional means that the cursor stays where it is.
 */
#include "engine/cursor_rules.h"

#include <gtest/gtest.h>

#include <optional>

#include "geometry_printing.h"

namespace {

// Converts to an empty optional of whatever type a case expects. It is unrelated to the leftAlone
// member of ClipGiveBack.
constexpr std::nullopt_t leftAlone = std::nullopt;

struct PlacementCase {
  const char* name;
  Point cursor;
  Rect previous;
  Rect region;
  bool moved;
  std::optional<Point> placed;
};

const Rect before{100, 100, 740, 580};
const Rect after{160, 30, 800, 510};

// A cursor outside the previous rectangle goes to the centre of the region, moved or not. One
// inside keeps its offset if the window moved: {110, 120} is {10, 20} into before, which gives
// {170, 50} in after. If that offset does not fit the new region, the cursor is left alone rather
// than centred: {500, 150} is 400 to the right, but the region is only 300 wide. A previous
// rectangle without area contains no point, so the centre applies.
const PlacementCase placementCases[] = {
    {"in the margin, window moved", {50, 50}, before, after, true, Point{480, 270}},
    {"in the margin, window stayed", {50, 50}, after, after, false, Point{480, 270}},
    {"on the excluded right edge", {740, 300}, before, after, true, Point{480, 270}},
    {"on the excluded bottom edge", {300, 580}, before, after, false, Point{480, 270}},
    {"over the game, window moved", {110, 120}, before, after, true, Point{170, 50}},
    {"at the game's top-left, window moved", {100, 100}, before, after, true, Point{160, 30}},
    {"at the game's last pixel, window moved", {739, 579}, before, after, true, Point{799, 509}},
    {"over the game, window stayed", {110, 120}, before, before, false, leftAlone},
    {"offset beyond a narrower region", {500, 150}, before, {160, 30, 460, 330}, true, leftAlone},
    {"offset below a lower region", {110, 500}, before, {160, 30, 460, 330}, true, leftAlone},
    {"in the margin, region without area", {50, 50}, before, {160, 30, 160, 510}, true, leftAlone},
    {"previous without area", {100, 100}, {100, 100, 100, 100}, after, true, Point{480, 270}},
};

TEST(CursorPlacement, AfterLayout) {
  for (const PlacementCase& c : placementCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cursorPlacement(c.cursor, c.previous, c.region, c.moved), c.placed);
  }
}

struct CentreCase {
  const char* name;
  Rect rect;
  std::optional<Point> centre;
};

// For {0, 0, 641, 481} the halves 320.5 and 240.5 round down to {320, 240}. A negative size counts
// as no area, just as zero does: {20, 0, 17, 10} is -3 wide.
const CentreCase centreCases[] = {
    {"even size", {160, 30, 800, 510}, Point{480, 270}},
    {"odd size rounds down", {0, 0, 641, 481}, Point{320, 240}},
    {"one pixel", {5, 7, 6, 8}, Point{5, 7}},
    {"negative coordinates", {-800, -600, -160, -120}, Point{-480, -360}},
    {"zero width", {10, 10, 10, 50}, leftAlone},
    {"zero height", {10, 10, 50, 10}, leftAlone},
    {"zero size", {0, 0, 0, 0}, leftAlone},
    {"negative width", {20, 0, 17, 10}, leftAlone},
    {"negative height", {0, 20, 10, 17}, leftAlone},
};

TEST(CursorCentre, OfRectangle) {
  for (const CentreCase& c : centreCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cursorCentre(c.rect), c.centre);
  }
}

struct ClipCase {
  const char* name;
  bool setting;
  Rect currentClip;
  Rect virtualScreen;
  bool confines;
};

const Rect screen{0, 0, 1920, 1080};
// The second monitor lies to the left of the primary one, so the virtual screen starts at a
// negative x.
const Rect twoMonitors{-1280, 0, 1920, 1080};
const Rect gameClip{100, 100, 740, 580};

// With the option on, the cursor is confined whatever the clip is. With it off, the present clip
// decides: it has to have an area and differ from the virtual screen, because a free cursor
// reports the whole virtual screen as its clip. The same 1920x1080 clip therefore means free on
// one monitor and confined on two.
const ClipCase clipCases[] = {
    {"option on, cursor free", true, screen, screen, true},
    {"option on, no clip", true, {}, screen, true},
    {"option on, cursor confined", true, gameClip, screen, true},
    {"option off, cursor free", false, screen, screen, false},
    {"option off, free on two monitors", false, twoMonitors, twoMonitors, false},
    {"option off, confined by the game", false, gameClip, screen, true},
    {"option off, confined to the primary monitor", false, screen, twoMonitors, true},
    {"option off, no clip", false, {}, screen, false},
    {"option off, clip without width", false, {100, 100, 100, 580}, screen, false},
    {"option off, clip without height", false, {100, 100, 740, 100}, screen, false},
};

TEST(CursorConfinement, WhenApplyingLayout) {
  for (const ClipCase& c : clipCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(confinesCursor(c.setting, c.currentClip, c.virtualScreen), c.confines);
  }
}

struct OffsetCase {
  const char* name;
  Point offset;
  Rect client;
  std::optional<Point> placed;
};

const Rect client{200, 100, 840, 580};

// The client is 640x480, so {639, 479} is the last offset that fits. An offset outside it is
// dropped, not moved to the nearest edge.
const OffsetCase offsetCases[] = {
    {"inside", {10, 20}, client, Point{210, 120}},
    {"top-left corner", {0, 0}, client, Point{200, 100}},
    {"last pixel", {639, 479}, client, Point{839, 579}},
    {"right edge", {640, 0}, client, leftAlone},
    {"bottom edge", {0, 480}, client, leftAlone},
    {"left of the client", {-1, 0}, client, leftAlone},
    {"above the client", {0, -1}, client, leftAlone},
    {"client without area", {0, 0}, {200, 100, 200, 100}, leftAlone},
};

TEST(CursorRestore, AtClientOffset) {
  for (const OffsetCase& c : offsetCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cursorAtClientOffset(c.offset, c.client), c.placed);
  }
}

}  // namespace

namespace {

struct GiveBackCase {
  const char* name;
  std::optional<Rect> saved;  // none: the cursor was free when the scaling began
  Rect asLeft;                // the clip in force as the scaling last left it
  Rect current;
  ClipGiveBack expected;
};

const Rect shownRegion{160, 30, 800, 510};
const Rect otherProgramsClip{1500, 700, 1820, 940};

// The saved state is given back if current still equals asLeft; otherwise somebody else has
// changed the clip since, and {} is expected. {false, std::nullopt} is a different decision: the
// cursor is to be set free, as it was at the start.
const GiveBackCase giveBackCases[] = {
    {"the game's clip, narrowed by the scaling and still in force",
     gameClip,
     shownRegion,
     shownRegion,
     {false, gameClip}},
    {"the game freed its clip on losing the front", gameClip, shownRegion, screen, {}},
    {"another program confined the cursor meanwhile", gameClip, shownRegion, otherProgramsClip, {}},
    {"free at the start and never confined: freed again",
     std::nullopt,
     screen,
     screen,
     {false, std::nullopt}},
    {"free at the start, confined by another program meanwhile",
     std::nullopt,
     screen,
     otherProgramsClip,
     {}},
    {"free at the start, confined by the clip option and still so",
     std::nullopt,
     shownRegion,
     shownRegion,
     {false, std::nullopt}},
};

TEST(CursorConfinement, GivenBackOnlyWhileStillAsTheScalingLeftIt) {
  for (const GiveBackCase& c : giveBackCases) {
    const ClipGiveBack decision = clipToGiveBack(c.saved, c.asLeft, c.current);
    EXPECT_EQ(decision.leftAlone, c.expected.leftAlone) << c.name;
    EXPECT_EQ(decision.clip, c.expected.clip) << c.name;
  }
}

}  // namespace
