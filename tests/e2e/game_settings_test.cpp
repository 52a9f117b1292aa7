// A game listed in "auto.txt" with options after "|" is scaled with its own settings, when its
// window is shown and when Alt+F11 or Ctrl+Alt+F11 scales it; any other window with the
// command line's. Every case starts the program with "-ratio 1.5", which differs from each
// game's own choice and from the factor that fits the fixture game (2).

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "driver_auto_scale_list.h"
#include "driver_fixture_game.h"
#include "driver_input.h"
#include "driver_lifecycle.h"
#include "driver_process.h"
#include "driver_scaling.h"
#include "driver_shortcuts.h"
#include "driver_wait.h"
#include "utf8_text.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

const wchar_t commandLine[] = L"-ratio 1.5";
// What the command line's ratio gives the fixture game at its place.
const ExpectedScaling& commandLineScaled = maxRatio.expected;

// 640x480 at 200,200, at the command line's 1.5 and aligned left: source 1280x720, margins
// 0/640 and 120/120, which fit where it is.
const FixtureGameOptions alignedGame{.clientLeft = 200, .clientTop = 200};
const ExpectedScaling alignedLeftScaled{.factor = 1.5,
                                        .transformOffset = {200, 80},
                                        .client = {200, 200, 840, 680},
                                        .region = {200, 200, 840, 680},
                                        .bands = {.top = {0, 0, 1920, 200},
                                                  .bottom = {0, 680, 1920, 1080},
                                                  .left = {0, 200, 200, 680},
                                                  .right = {840, 200, 1920, 680}}};

// The game of the factor 3 dragged to 200,150: still no margins, and it fits there.
const ExpectedScaling ratioThreeDragged{.factor = 3,
                                        .transformOffset = {200, 150},
                                        .client = {200, 150, 840, 630},
                                        .region = {200, 150, 840, 630},
                                        .bands = {.top = {0, 0, 1920, 150},
                                                  .bottom = {0, 630, 1920, 1080},
                                                  .left = {0, 150, 200, 630},
                                                  .right = {840, 150, 1920, 630}}};

class GameSettingsTest : public LifecycleTest {
 protected:
  static FixtureGameOptions gameFrom(const std::wstring& executable,
                                     FixtureGameOptions options = {}) {
    options.executable = executable;
    return options;
  }

  void startProgramWithList(const std::string& fileBytes) {
    const std::wstring folder = freshWorkingDirectory();
    ASSERT_TRUE(writeFileBytes(folder + L"\\auto.txt", fileBytes));
    ASSERT_NO_FATAL_FAILURE(startProgramIn(folder, commandLine));
  }

  void endScalingWithHotkey() {
    ASSERT_TRUE(pressScaleHotkey(pixelfold));
    ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
  }

  // Scaled as its window is shown; then, after Alt+F11 has ended that scaling, by Alt+F11
  // anew, for which the program chooses the settings again; then ended and closed.
  void expectScaledWhenShownAndByHotkey(const std::wstring& executable,
                                        const ExpectedScaling& expected) {
    ASSERT_NO_FATAL_FAILURE(startGame(gameFrom(executable)));
    ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, expected));
    ASSERT_NO_FATAL_FAILURE(endScalingWithHotkey());
    ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(expected));
    ASSERT_NO_FATAL_FAILURE(endScalingWithHotkey());
    ASSERT_TRUE(stopFixtureGame(game));
  }
};

// One run of the program: each listed game with its own factor, and between them a game the
// list does not name, whose window the program does not scale when it is shown (Alt+F11 would
// otherwise end that scaling) and which Alt+F11 scales with the command line's factor.
TEST_F(GameSettingsTest, EachListedGameIsScaledWithItsOwnRatio) {
  const std::wstring quest = fixtureGameCopyIn(L"Quest");
  const std::wstring arcade = fixtureGameCopyIn(L"Arcade");
  ASSERT_NO_FATAL_FAILURE(
      startProgramWithList(utf8Of(quest) + " | -ratio 3\r\n" + utf8Of(arcade) + "|-r 2\r\n"));

  ASSERT_NO_FATAL_FAILURE(expectScaledWhenShownAndByHotkey(quest, fixedRatio.expected));

  ASSERT_NO_FATAL_FAILURE(startGame({}));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(commandLineScaled));
  ASSERT_NO_FATAL_FAILURE(endScalingWithHotkey());
  ASSERT_TRUE(stopFixtureGame(game));

  ASSERT_NO_FATAL_FAILURE(expectScaledWhenShownAndByHotkey(arcade, movedToFit.expected));
}

TEST_F(GameSettingsTest, LineThatOnlyAlignsKeepsTheCommandLinesRatio) {
  const std::wstring aligned = fixtureGameCopyIn(L"Aligned");
  ASSERT_NO_FATAL_FAILURE(startProgramWithList(utf8Of(aligned) + " | -align left\n"));
  ASSERT_NO_FATAL_FAILURE(startGame(gameFrom(aligned, alignedGame)));
  EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, alignedLeftScaled));
  EXPECT_TRUE(recordHoldsOneScaling(pixelfold, alignedLeftScaled));
}

// Ctrl+Alt+F11 chooses them too, for the window in front when the time is up.
TEST_F(GameSettingsTest, DelayedScalingOfAListedGameUsesItsOwnSettings) {
  const std::wstring quest = fixtureGameCopyIn(L"Quest");
  ASSERT_NO_FATAL_FAILURE(startProgramWithList(utf8Of(quest) + " | -ratio 3\n"));
  ASSERT_NO_FATAL_FAILURE(startGame(gameFrom(quest)));
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, fixedRatio.expected));
  ASSERT_NO_FATAL_FAILURE(endScalingWithHotkey());

  ASSERT_TRUE(pressDelayedScalingHotkey(pixelfold));
  // The delay is 5 seconds; the deadline only bounds the wait.
  EXPECT_TRUE(waitFor(
      [&] { return bool(scaledAsExpected(pixelfold, game.window, fixedRatio.expected)); }, 10s));
}

// The settings chosen when the scaling began hold for its re-layouts.
TEST_F(GameSettingsTest, DraggedGameIsLaidOutAgainWithItsOwnSettings) {
  const std::wstring quest = fixtureGameCopyIn(L"Quest");
  ASSERT_NO_FATAL_FAILURE(startProgramWithList(utf8Of(quest) + " | -ratio 3\n"));
  ASSERT_NO_FATAL_FAILURE(startGame(gameFrom(quest)));
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, fixedRatio.expected));

  dragClientTo(game.window, {200, 150});
  EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, ratioThreeDragged));
}

}  // namespace
