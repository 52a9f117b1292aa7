/*
 * Follows the position of a scaled window through TargetPlaces, the record that keeps the user's
 * place apart from the place our layout chose. noteBeforeLayout and noteLaidOut fill it around a
 * layout, moveBackFrom reads it to return the window, and atPlaceOfOurOwnMoves tells our moves
 * from others. The tables check one function at a time, and the last test runs them in sequence on
 * one record. atNormalPosition is separate: it compares a window with its stored normal rectangle.
 */
#include "engine/target_place.h"

#include <gtest/gtest.h>

#include <optional>

#include "geometry_printing.h"

namespace {

struct NormalPositionCase {
  const char* name;
  Rect workArea;
  bool toolWindow;
  Rect normalPosition;  // as GetWindowPlacement gives it
  bool atNormal;
};

// The window's rectangle on the screen in every case.
const Rect window{300, 200, 956, 719};

// GetWindowPlacement gives workspace coordinates for ordinary windows, counted from the work
// area's corner, but screen coordinates for tool windows. With the taskbar at the top the work
// area starts at y 40, so a stored top of 160 means 160 + 40 = 200 on the screen and matches the
// window. The same numbers for a tool window are taken as they are. Rows with a shifted work area
// are needed, since with the corner at 0, 0 both readings agree.
const NormalPositionCase normalPositionCases[] = {
    {"taskbar at the bottom", {0, 0, 1920, 1040}, false, {300, 200, 956, 719}, true},
    {"taskbar at the top", {0, 40, 1920, 1080}, false, {300, 160, 956, 679}, true},
    {"taskbar at the left", {40, 0, 1920, 1080}, false, {260, 200, 916, 719}, true},
    {"taskbar at the top, restored elsewhere",
     {0, 40, 1920, 1080},
     false,
     {300, 200, 956, 719},
     false},
    {"taskbar at the left, restored elsewhere",
     {40, 0, 1920, 1080},
     false,
     {300, 200, 956, 719},
     false},
    {"tool window, taskbar at the top", {0, 40, 1920, 1080}, true, {300, 200, 956, 719}, true},
    {"tool window, taskbar at the left", {40, 0, 1920, 1080}, true, {300, 200, 956, 719}, true},
    {"tool window, given in workspace coordinates",
     {40, 0, 1920, 1080},
     true,
     {260, 200, 916, 719},
     false},
    {"minimised: restored rectangle of another size",
     {0, 40, 1920, 1080},
     false,
     {300, 160, 900, 600},
     false},
};

TEST(NormalPlacement, ComparedInScreenCoordinates) {
  for (const NormalPositionCase& c : normalPositionCases) {
    EXPECT_EQ(atNormalPosition(window, c.normalPosition, c.workArea, c.toolWindow), c.atNormal)
        << c.name;
  }
}

struct UserPlaceCase {
  const char* name;
  std::optional<Point> remembered;
  std::optional<Point> placedByLayout;
  Point current;
  Point expected;
};

const Point userPut{92, 69};
const Point layoutPut{152, -1};

// The remembered place wins only if there is one and the window still stands exactly where the
// layout put it. In every other row the current position becomes the user's place: a window found
// at 700, 300 was put there by someone else, so that is where it must return.
const UserPlaceCase userPlaceCases[] = {
    {"first scaling", std::nullopt, std::nullopt, userPut, userPut},
    {"first scaling of a new target", std::nullopt, layoutPut, layoutPut, layoutPut},
    {"restored where the layout left it", userPut, layoutPut, layoutPut, userPut},
    {"scaled again after it was moved back", userPut, layoutPut, userPut, userPut},
    {"moved by the user meanwhile", userPut, layoutPut, {700, 300}, {700, 300}},
    {"never laid out", userPut, std::nullopt, {700, 300}, {700, 300}},
};

TEST(UserPlace, IsNeverWhereTheLayoutPutTheTarget) {
  for (const UserPlaceCase& c : userPlaceCases) {
    EXPECT_EQ(userPlaceAfter(c.remembered, c.placedByLayout, c.current), c.expected) << c.name;
  }
}

// The places of one game: the user put it at user, our layout moved it to placed.
const Point user{100, 100};
const Point placed{160, 30};
const Point elsewhere{500, 400};
const Rect atPlaced{160, 30, 816, 549};
const Rect atUser{100, 100, 756, 619};

struct LaidOutCase {
  const char* name;
  TargetPlaces before;
  Rect window;
  bool movedByLayout;
  TargetPlaces after;
};

// The rectangle is recorded in every case, but placedAt survives only if the layout has just moved
// the window or its corner still equals the earlier placedAt. In the last row the corner is 100,
// 100 and not 160, 30, so the stale placedAt must go; kept, it would make a later visit to 160, 30
// look like our own move.
const LaidOutCase laidOutCases[] = {
    {"moved there by the layout",
     {.userPlace = user},
     atPlaced,
     true,
     {.userPlace = user, .placedAt = placed, .laidOut = atPlaced}},
    {"still where our move put it",
     {.userPlace = user, .placedAt = placed},
     atPlaced,
     false,
     {.userPlace = user, .placedAt = placed, .laidOut = atPlaced}},
    {"laid out where it stands, elsewhere",
     {.userPlace = user, .placedAt = placed},
     atUser,
     false,
     {.userPlace = user, .laidOut = atUser}},
};

TEST(TargetPlaces, LaidOutRemembersOurOwnMoveOnlyWhileTheWindowStandsThere) {
  for (const LaidOutCase& c : laidOutCases) {
    // noteLaidOut changes the record in place, so it works on a copy and the table row stays as
    // written.
    TargetPlaces places = c.before;
    noteLaidOut(places, c.window, c.movedByLayout);
    EXPECT_EQ(places, c.after) << c.name;
  }
}

struct ChangedCase {
  const char* name;
  std::optional<Rect> laidOut;
  Rect window;
  bool changed;
};

// The whole rectangle counts, not just its corner: the last row keeps the corner 160, 30 and
// differs only in the right and bottom edges. Without an earlier layout there is nothing to
// compare with, so the answer is false.
const ChangedCase changedCases[] = {
    {"never laid out", std::nullopt, atPlaced, false},
    {"as the layout left it", atPlaced, atPlaced, false},
    {"moved since", atPlaced, atUser, true},
    {"resized in place, as a game that changes its resolution",
     atPlaced,
     {160, 30, 1000, 700},
     true},
};

TEST(TargetPlaces, ChangedSinceLayoutSeesMovesAndResizes) {
  for (const ChangedCase& c : changedCases) {
    EXPECT_EQ(changedSinceLayout({.laidOut = c.laidOut}, c.window), c.changed) << c.name;
  }
}

struct MoveBackCase {
  const char* name;
  std::optional<Point> userPlace;
  Point origin;
  std::optional<Point> moveTo;
};

// A move is due only if the user's place is known and differs from where the window stands.
const MoveBackCase moveBackCases[] = {
    {"where the layout put it", user, placed, user},
    {"already at the user's place", user, user, std::nullopt},
    {"no place of the user's known", std::nullopt, placed, std::nullopt},
};

TEST(TargetPlaces, MoveBackGoesToTheUsersPlaceAndIsRememberedAsOurs) {
  for (const MoveBackCase& c : moveBackCases) {
    TargetPlaces places{.userPlace = c.userPlace, .placedAt = placed};
    EXPECT_EQ(moveBackFrom(places, c.origin), c.moveTo) << c.name;
    // The record must hold the same answer as the return value, also when that is no move at all.
    EXPECT_EQ(places.movedBackTo, c.moveTo) << c.name;
  }
}

struct OwnMoveCase {
  const char* name;
  std::optional<Point> movedBackTo;
  Point origin;
  bool ours;
};

// A move takes time to show, so after a move back both its goal and the place the layout had used
// count as ours. Without a move back neither does, even if the window stands exactly at placedAt.
const OwnMoveCase ownMoveCases[] = {
    {"moved back there", user, user, true},
    {"the move back is still under way", user, placed, true},
    {"moved by the game after the move back", user, elsewhere, false},
    {"scaled, where the layout put it: no move back to tell from", std::nullopt, placed, false},
};

TEST(TargetPlaces, OurOwnMovesAreThoseOfTheMoveBack) {
  for (const OwnMoveCase& c : ownMoveCases) {
    const TargetPlaces places{.userPlace = user, .placedAt = placed, .movedBackTo = c.movedBackTo};
    EXPECT_EQ(atPlaceOfOurOwnMoves(places, c.origin), c.ours) << c.name;
  }
}

// One game through a scaling, a minimise and restore, a drag by the user and the end.
TEST(TargetPlaces, TheUsersPlaceSurvivesOurLayoutsAndFollowsTheUsersDrag) {
  TargetPlaces places;
  // The position has to be noted before the layout moves the window; afterwards the user's own
  // place could no longer be read from it.
  noteBeforeLayout(places, user);
  noteLaidOut(places, atPlaced, true);
  noteBeforeLayout(places, placed);  // restored where the layout left it
  EXPECT_EQ(places.userPlace, user);

  noteBeforeLayout(places, elsewhere);  // dragged there while scaled
  noteLaidOut(places, atPlaced, true);
  // The drag replaced the first place, 100, 100, so the window goes back to 500, 400.
  EXPECT_EQ(moveBackFrom(places, placed), elsewhere);
  EXPECT_TRUE(atPlaceOfOurOwnMoves(places, elsewhere));

  // Scaling again ends the period in which positions are put down to the move back, yet the user's
  // place has to outlive it.
  noteScaledAgain(places);
  EXPECT_FALSE(atPlaceOfOurOwnMoves(places, elsewhere));
  EXPECT_EQ(places.userPlace, elsewhere);
}

}  // namespace
