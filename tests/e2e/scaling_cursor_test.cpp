// The mouse pointer around a scaling: put into what is shown, carried along with a moved game,
// confined to the visible region when asked to or when the game confines it, and given back
// with the confinement it had when the scaling ends.
//
// Wine frees the cursor clip whenever the foreground changes, and scaling changes it twice
// (the bands are shown, then the game is brought to the front): a confinement is seen again
// once the program lays the game out anew on the game's return to the front.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "driver_fixture_game.h"
#include "driver_requests.h"
#include "driver_scaling.h"
#include "driver_session.h"
#include "driver_shortcuts.h"
#include "driver_test_window.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

struct CursorCase {
  const char* name;
  WorkedLayout layout;
  const wchar_t* extraOptions;
  Point before;
  Point whileScaled;
  std::optional<Rect> clipWhileScaled;  // none: free
  Point after;
};

void PrintTo(const CursorCase& cursor, std::ostream* out) { *out << cursor.name; }

class ScalingCursor : public E2eTest, public testing::WithParamInterface<CursorCase> {};

// Where the program last put the pointer, or where it was when the program never moved it.
// Wine can undo a move of the pointer a moment later, so the end is read from the record.
Point pointerLeftAt(const StartedProcess& pixelfold, Point before) {
  const std::vector<CursorMove> moves = readProgramRequests(pixelfold).cursorMoves;
  return moves.empty() ? before : moves.back().place;
}

TEST_P(ScalingCursor, IsPlacedAndConfinedWhileScaledAndPutBackAfterwards) {
  const CursorCase& cursor = GetParam();
  const WorkedLayout& layout = cursor.layout;
  ASSERT_TRUE(workAreaAsWorkedOut());
  ASSERT_NO_FATAL_FAILURE(startProgram(std::wstring(layout.options) + L" " + cursor.extraOptions));
  const FixtureGame game = startFixtureGame(layout.game);
  ASSERT_NE(game.window, nullptr);
  const Point origin = topLeft(windowRect(game.window));
  ASSERT_EQ(cursorClip(), virtualScreen());
  ASSERT_TRUE(placeCursor(cursor.before));

  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, layout.expected));
  EXPECT_TRUE(
      waitFor([&] { return pointerLeftAt(pixelfold, cursor.before) == cursor.whileScaled; }, 2s))
      << testing::PrintToString(pointerLeftAt(pixelfold, cursor.before));
  // The end reads the pointer where the scaling put it.
  ASSERT_TRUE(pointerSettlesAt(cursor.whileScaled)) << testing::PrintToString(cursorPosition());
  // Wine frees a confinement at every change of the foreground, and the scaling brings the
  // game to the front after it set the clip: what the program asked for is read instead. A
  // free cursor is one that the program never confined, or freed.
  const auto clipAskedFor = [&] { return lastClipAskedFor(pixelfold).value_or(std::nullopt); };
  EXPECT_TRUE(waitFor([&] { return clipAskedFor() == cursor.clipWhileScaled; }, 2s))
      << testing::PrintToString(clipAskedFor().value_or(virtualScreen()));

  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, origin));
  EXPECT_EQ(cursorClip(), virtualScreen());
  EXPECT_TRUE(waitFor([&] { return pointerLeftAt(pixelfold, cursor.before) == cursor.after; }, 2s))
      << testing::PrintToString(pointerLeftAt(pixelfold, cursor.before));
}

// Moved: the client area goes from 100,100 to 160,30. With insets 10,20,30,40 the region
// goes from 110,120-710,540 to 180,60-780,480 and the client area to 170,40.
const Rect movedRegion{160, 30, 800, 510};
const Rect movedCropRegion{180, 60, 780, 480};

INSTANTIATE_TEST_SUITE_P(
    Scaling, ScalingCursor,
    testing::Values(
        CursorCase{
            "OutsideGoesToTheCentre", staysInPlace, L"", {50, 50}, {920, 540}, {}, {920, 540}},
        CursorCase{"OutsideAMovedGameGoesToTheCentre",
                   movedToFit,
                   L"",
                   {1500, 900},
                   {480, 270},
                   {},
                   {420, 340}},
        CursorCase{
            "OverAMovedGameMovesWithIt", movedToFit, L"", {300, 250}, {360, 180}, {}, {300, 250}},
        CursorCase{
            "OverAGameThatStaysStays", staysInPlace, L"", {700, 400}, {700, 400}, {}, {700, 400}},
        CursorCase{"OverTheCutOffPartGoesToTheCentre",
                   cropInsets,
                   L"",
                   {105, 105},
                   {480, 270},
                   {},
                   {410, 330}},
        CursorCase{"ClipOptionConfinesToTheRegion",
                   movedToFit,
                   L"-cc",
                   {300, 250},
                   {360, 180},
                   movedRegion,
                   {300, 250}},
        CursorCase{"ClipOptionConfinesToTheCroppedRegion",
                   cropInsets,
                   L"-cc",
                   {300, 250},
                   {370, 190},
                   movedCropRegion,
                   {300, 250}}),
    [](const testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.name); });

class GameConfinement : public E2eTest {};

// A game that confines the cursor to its client area whenever it is activated: Wine frees a
// clip at every foreground change, and scaling makes two, so a game that confined the cursor
// only once (as the fixture does) would have lost it before the program lays it out again on
// its return to the front. The cursor's place is not read: Wine refuses to warp the pointer
// while the game's thread holds the X pointer grab of its clip.
TEST_F(GameConfinement, IsNarrowedToTheRegionAndGivenBackAtTheEnd) {
  ASSERT_NO_FATAL_FAILURE(startProgram(cropInsets.options));
  const Rect ownClip{100, 100, 740, 580};
  const TestWindow game({.client = ownClip, .confinesCursorWhenActive = true});
  ASSERT_NE(game.handle(), nullptr);
  ASSERT_TRUE(placeCursor({300, 250}));
  SetForegroundWindow(game.handle());
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == game.handle(); }, 5s));
  const Point origin = topLeft(windowRect(game.handle()));
  // Wine can free the clip the game set on its activation while that activation settles, so
  // the game confines the cursor once more once it is in front.
  const RECT own = {ownClip.left, ownClip.top, ownClip.right, ownClip.bottom};
  ClipCursor(&own);
  ASSERT_EQ(cursorClip(), ownClip);

  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.handle(), cropInsets.expected));
  EXPECT_TRUE(waitFor([&] { return cursorClip() == cropInsets.expected.region; }, 2s))
      << testing::PrintToString(cursorClip());

  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.handle(), origin));
  EXPECT_EQ(cursorClip(), ownClip);
}

}  // namespace
