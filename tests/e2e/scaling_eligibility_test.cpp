// Windows that may not be scaled: Alt+F11 with one of them in front does nothing at all, and
// the program stays ready to scale a game. Each refusal is followed by Alt+F11 over the
// fixture game; the program handles one request after the other, so once the game shows its
// scaling, the refused request is over, and the record then holds the game's calls alone.
//
// Not here: a child window, which Alt+F11 cannot meet (the foreground window is always a
// top-level window); the root-window rule is for windows handed in by window events.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "driver_fixture_game.h"
#include "driver_magnification.h"
#include "driver_scaling.h"
#include "driver_session.h"
#include "driver_shortcuts.h"
#include "driver_test_window.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

// What a case has at hand to put a window in front that must be refused.
struct Scene {
  const StartedProcess& pixelfold;
  const FixtureGame& game;
  std::optional<TestWindow> window;
};

struct RefusalCase {
  const char* name;
  // Puts the window in front and gives it; the test checks that it is in front.
  HWND (*putInFront)(Scene& scene, const wchar_t* className);
  const wchar_t* className;  // of the test window, where the case makes one
  bool (*isAsIntended)(HWND window);
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.name; }

HWND maximisedGame(Scene& scene, const wchar_t*) {
  ShowWindow(scene.game.window, SW_MAXIMIZE);
  return scene.game.window;
}

// Hiding a window with SetWindowPos leaves it the foreground window.
HWND hiddenWindow(Scene& scene, const wchar_t* className) {
  const HWND window = scene.window.emplace(TestWindowOptions{.className = className}).handle();
  SetForegroundWindow(window);
  SetWindowPos(window, nullptr, 0, 0, 0, 0,
               SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return window;
}

HWND windowOfClass(Scene& scene, const wchar_t* className) {
  const HWND window = scene.window.emplace(TestWindowOptions{.className = className}).handle();
  SetForegroundWindow(window);
  return window;
}

HWND taskbar(Scene&, const wchar_t*) {
  SetForegroundWindow(findTaskbar());
  return findTaskbar();
}

// The program's own main window, shown and given a size from outside: eligible in every
// other respect.
HWND programWindow(Scene& scene, const wchar_t*) {
  const HWND window = findMainWindow(scene.pixelfold.id);
  SetWindowPos(window, nullptr, 1200, 600, 400, 300, SWP_SHOWWINDOW | SWP_NOZORDER);
  SetForegroundWindow(window);
  return window;
}

bool isHidden(HWND window) { return !IsWindowVisible(window); }
bool isMaximisedWindow(HWND window) { return IsZoomed(window) != FALSE; }
bool isShownNormally(HWND window) { return IsWindowVisible(window) && !IsZoomed(window); }

class IneligibleWindow : public E2eTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(IneligibleWindow, IsRefusedSilently) {
  const RefusalCase& refusal = GetParam();
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  const FixtureGame game = startFixtureGame(movedToFit.game);
  ASSERT_NE(game.window, nullptr);
  const Rect gameWindow = windowRect(game.window);

  Scene scene{pixelfold, game, std::nullopt};
  const HWND refused = refusal.putInFront(scene, refusal.className);
  ASSERT_NE(refused, nullptr);
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == refused; }, 5s));
  ASSERT_TRUE(refusal.isAsIntended(refused));
  const Rect refusedWindow = windowRect(refused);
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  // The press is taken in its own time: nothing may come of it before the scene changes.
  EXPECT_TRUE(holdsThroughout(
      [&] { return readMagCalls(pixelfold.magnificationLog).empty(); }, std::chrono::seconds(1)));

  // The game as it was, in front.
  ShowWindow(game.window, SW_RESTORE);
  SetForegroundWindow(game.window);
  ASSERT_TRUE(waitFor([&] { return windowRect(game.window) == gameWindow; }, 5s));
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == game.window; }, 5s));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, movedToFit.expected));
  if (transformsAreRecorded()) {
    EXPECT_TRUE(recordHoldsOneScaling(pixelfold, movedToFit.expected));
  }
  if (refused != game.window) {
    EXPECT_EQ(windowRect(refused), refusedWindow) << "moved";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scaling, IneligibleWindow,
    testing::Values(RefusalCase{"Maximised", maximisedGame, nullptr, isMaximisedWindow},
                    RefusalCase{"Hidden", hiddenWindow, L"PixelfoldTestWindow", isHidden},
                    RefusalCase{"Taskbar", taskbar, nullptr, isShownNormally},
                    RefusalCase{"DesktopWorker", windowOfClass, L"WorkerW", isShownNormally},
                    RefusalCase{"ProgramManager", windowOfClass, L"Progman", isShownNormally},
                    RefusalCase{"SystemCoreWindow", windowOfClass, L"Windows.UI.Core.CoreWindow",
                                isShownNormally},
                    RefusalCase{"ProgramsOwnWindow", programWindow, nullptr, isShownNormally}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

class EligibleWindow : public E2eTest {};

// The counterpart of the refusals of test windows above: a window of the test process, shown
// normally and of an ordinary class, is scaled like any game.
TEST_F(EligibleWindow, TestWindowInFrontIsScaled) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  const TestWindow window({});
  ASSERT_NE(window.handle(), nullptr);
  SetForegroundWindow(window.handle());
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == window.handle(); }, 5s));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, window.handle(), movedToFit.expected));
  if (transformsAreRecorded()) {
    EXPECT_TRUE(recordHoldsOneScaling(pixelfold, movedToFit.expected));
  }
}

}  // namespace
