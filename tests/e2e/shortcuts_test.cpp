// The shortcuts as a user presses them: Alt+F11, the delayed scaling of Ctrl+Alt+F11 and of
// the start option, the keyboard hook standing in for a shortcut another program holds,
// Ctrl+Alt+Delete, when that hook is there, and no shortcuts at all.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "driver_fixture_game.h"
#include "driver_input.h"
#include "driver_lifecycle.h"
#include "driver_requests.h"
#include "driver_scaling.h"
#include "driver_shortcuts.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds timeLeftUntil(Clock::time_point moment) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(moment - Clock::now());
}

class ShortcutTest : public LifecycleTest {
 protected:
  // Nothing reacts to the foreground any more: the game, in front again after another window,
  // is not scaled.
  void expectScalingModeEndedForTheGame(const ExpectedScaling& expected,
                                        std::chrono::milliseconds observation) {
    const FixtureGame other = startFixtureGame(otherWindow);
    ASSERT_NE(other.window, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectScalingModeEnded(game.window, expected, observation));
  }
};

// The delay is 5 seconds. The 3 and 8 seconds below are bounds of observation and waiting,
// wide enough for a loaded machine; they do not measure the delay.
constexpr auto surelyNotYet = 3s;
constexpr auto surelyDone = 8s;

TEST_F(ShortcutTest, DelayedScalingTakesTheWindowInFrontWhenTheTimeIsUp) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_TRUE(pressDelayedScalingHotkey(pixelfold));
  const Clock::time_point pressed = Clock::now();
  // Not the window in front at the press: the one in front when the time is up.
  const FixtureGame other = startFixtureGame(otherWindow);
  ASSERT_NE(other.window, nullptr);

  EXPECT_TRUE(
      holdsThroughout([&] { return callCount() == 0; }, timeLeftUntil(pressed + surelyNotYet)));
  EXPECT_TRUE(
      waitFor([&] { return bool(scaledAsExpected(pixelfold, other.window, otherWindowScaled)); },
              timeLeftUntil(pressed + surelyDone)));
  EXPECT_EQ(topLeft(windowRect(game.window)), gameOrigin);
}

TEST_F(ShortcutTest, DelayedScalingPressedAgainIsCancelled) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_TRUE(pressDelayedScalingHotkey(pixelfold));
  ASSERT_TRUE(pressDelayedScalingHotkey(pixelfold));

  // Well past the moment the first press would have scaled.
  EXPECT_TRUE(holdsThroughout([&] { return callCount() == 0; }, 7s));
  EXPECT_TRUE(isRunning(pixelfold));
}

struct OptionCase {
  const char* name;
  const wchar_t* options;
};

void PrintTo(const OptionCase& option, std::ostream* out) { *out << option.name; }

class ScaleOption : public ShortcutTest, public testing::WithParamInterface<OptionCase> {};

TEST_P(ScaleOption, ScalesTheWindowInFrontAfterStart) {
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_NO_FATAL_FAILURE(startProgram(GetParam().options));
  EXPECT_TRUE(waitFor(
      [&] { return bool(scaledAsExpected(pixelfold, game.window, staysInPlace.expected)); }, 10s))
      << describeScaling(pixelfold, game.window);
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, ScaleOption,
                         testing::Values(OptionCase{"DefaultDelay", L"-scale"},
                                         OptionCase{"GivenDelay", L"-scale 900"}),
                         [](const testing::TestParamInfo<OptionCase>& info) {
                           return std::string(info.param.name);
                         });

struct EndingCase {
  const char* name;
  bool withCtrl;  // Ctrl+Alt+F11 rather than Alt+F11
  // Long enough to see that the shortcut armed no delayed scaling either.
  std::chrono::milliseconds observation;
};

void PrintTo(const EndingCase& ending, std::ostream* out) { *out << ending.name; }

class EndingShortcut : public ShortcutTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(EndingShortcut, EndsScalingAndScalingMode) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(movedToFit.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));
  if (GetParam().withCtrl) {
    ASSERT_TRUE(pressDelayedScalingHotkey(pixelfold));
  } else {
    ASSERT_TRUE(pressScaleHotkey(pixelfold));
  }
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
  ASSERT_NO_FATAL_FAILURE(
      expectScalingModeEndedForTheGame(movedToFit.expected, GetParam().observation));
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, EndingShortcut,
                         testing::Values(EndingCase{"AltF11", false, 1s},
                                         EndingCase{"CtrlAltF11", true, 6500ms}),
                         [](const testing::TestParamInfo<EndingCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ShortcutTest, HookActsOnF11ReleasedWithAltWhenAnotherProgramHoldsAltF11) {
  const ScopedHotkey held(1, MOD_ALT | MOD_NOREPEAT, VK_F11);
  ASSERT_TRUE(held.registered);
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));

  // Alt let go before F11: the press reaches the holder, the release is no shortcut.
  ASSERT_TRUE(
      pressChordReleasingModifiersFirst({VK_MENU}, VK_F11, [&] { return tookOwnHotkey(held.id); }));
  EXPECT_TRUE(holdsThroughout([&] { return callCount() == 0; }, 1s));

  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, staysInPlace.expected));
}

struct HookNeedCase {
  const char* name;
  UINT heldElsewhere;  // the modifiers of the F11 shortcut another program holds; 0: none
  bool hookWhileIdle;
};

void PrintTo(const HookNeedCase& need, std::ostream* out) { *out << need.name; }

class KeyboardHookNeed : public ShortcutTest, public testing::WithParamInterface<HookNeedCase> {
 protected:
  bool hookInstalled() const { return keyboardHookInstalled(readProgramRequests(pixelfold)); }
  // Installed or removed in the handler that scales or ends, once its picture is there.
  bool hookBecomes(bool installed) const {
    return waitFor([&] { return hookInstalled() == installed; }, 2s);
  }
};

// Every key press on the machine waits for a low-level keyboard hook.
TEST_P(KeyboardHookNeed, IsInstalledOnlyWhileItHasAJob) {
  std::optional<ScopedHotkey> held;
  if (GetParam().heldElsewhere != 0) {
    held.emplace(1, GetParam().heldElsewhere | MOD_NOREPEAT, VK_F11);
    ASSERT_TRUE(held->registered);
  }
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(movedToFit.game));
  EXPECT_EQ(hookInstalled(), GetParam().hookWhileIdle) << "idle after start";

  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));
  EXPECT_TRUE(hookBecomes(true)) << "scaled";
  // Suspended, scaling mode goes on: Ctrl+Alt+Delete must still end it.
  const FixtureGame other = startFixtureGame(otherWindow);
  ASSERT_NE(other.window, nullptr);
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
  EXPECT_TRUE(hookInstalled()) << "suspended";

  SetForegroundWindow(game.window);
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, movedToFit.expected));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
  EXPECT_TRUE(hookBecomes(GetParam().hookWhileIdle)) << "idle after the scaling ended";
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, KeyboardHookNeed,
    testing::Values(HookNeedCase{"BothShortcutsRegistered", 0, false},
                    HookNeedCase{"AltF11HeldElsewhere", MOD_ALT, true},
                    HookNeedCase{"CtrlAltF11HeldElsewhere", MOD_CONTROL | MOD_ALT, true}),
    [](const testing::TestParamInfo<HookNeedCase>& info) { return std::string(info.param.name); });

struct HeldKeysCase {
  const char* name;
  std::vector<WORD> held;
  bool endsScaling;
};

void PrintTo(const HeldKeysCase& held, std::ostream* out) { *out << held.name; }

class KeysHeldWhileReleasingAnother : public ShortcutTest,
                                      public testing::WithParamInterface<HeldKeysCase> {};

TEST_P(KeysHeldWhileReleasingAnother, EndScalingOnlyForCtrlAltDelete) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(movedToFit.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));

  ASSERT_TRUE(pressChordSeenByKeyboardHook(pixelfold, GetParam().held, 'A'));
  if (GetParam().endsScaling) {
    ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
    ASSERT_NO_FATAL_FAILURE(expectScalingModeEndedForTheGame(movedToFit.expected, 1s));
  } else {
    EXPECT_TRUE(holdsThroughout(
        [&] { return bool(scaledAsExpected(pixelfold, game.window, movedToFit.expected)); }, 1s));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, KeysHeldWhileReleasingAnother,
    testing::Values(HeldKeysCase{"CtrlAltDelete", {VK_CONTROL, VK_MENU, VK_DELETE}, true},
                    HeldKeysCase{"CtrlAlt", {VK_CONTROL, VK_MENU}, false},
                    HeldKeysCase{"AltDelete", {VK_MENU, VK_DELETE}, false},
                    HeldKeysCase{"CtrlDelete", {VK_CONTROL, VK_DELETE}, false}),
    [](const testing::TestParamInfo<HeldKeysCase>& info) { return std::string(info.param.name); });

TEST_F(ShortcutTest, NoHotkeysOptionLeavesBothShortcutsToOthers) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L"-nohk"));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  const ScopedHotkey scale(1, MOD_ALT | MOD_NOREPEAT, VK_F11);
  const ScopedHotkey delayed(2, MOD_CONTROL | MOD_ALT | MOD_NOREPEAT, VK_F11);
  EXPECT_TRUE(scale.registered);
  EXPECT_TRUE(delayed.registered);

  ASSERT_TRUE(pressChord({VK_MENU}, VK_F11, [&] { return tookOwnHotkey(scale.id); }));
  // Nor does a keyboard hook stand in for the shortcut on its release.
  EXPECT_TRUE(holdsThroughout([&] { return callCount() == 0; }, 1s));
}

TEST_F(ShortcutTest, NoHotkeysOptionWatchesNoKeys) {
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_NO_FATAL_FAILURE(startProgram(L"-nohk -scale"));
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, staysInPlace.expected));
  ASSERT_TRUE(pressCtrlAltDeleteUnwatched());
  EXPECT_TRUE(holdsThroughout(
      [&] { return bool(scaledAsExpected(pixelfold, game.window, staysInPlace.expected)); }, 1s));
}

}  // namespace
