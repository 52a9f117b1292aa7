// Every command of the tray menu, chosen from the open menu as a user does, with the keyboard
// or the mouse; what it opens is read from the shell record, what it shows from the screen.

#include <gtest/gtest.h>
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "driver_instances.h"
#include "driver_scaling.h"
#include "driver_shell_calls.h"
#include "driver_task_dialog.h"
#include "driver_tray.h"
#include "driver_tray_icon.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "expected_texts.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

constexpr bool withMouse = true;
constexpr bool withKeyboard = false;

class MenuCommandTest : public TrayTest {};

TEST_F(MenuCommandTest, ScaleOutsideScalingModeShowsHowToUseAndScalesNothing) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_NO_FATAL_FAILURE(chooseFromMenu(scaleItem, withKeyboard));
  EXPECT_TRUE(eventually(dialogShows, pixelfold.id, englishTexts.howToUse));
  ASSERT_NO_FATAL_FAILURE(closeDialog());
  ASSERT_NO_FATAL_FAILURE(expectScalingModeEnded(game.window, staysInPlace.expected));
}

// Scaled at start rather than with Alt+F11: under Wine a game can take the Alt of that
// shortcut alone and enter its menu mode, which holds the pointer so that it cannot reach the
// taskbar.
TEST_F(MenuCommandTest, ScaleInScalingModeEndsIt) {
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_NO_FATAL_FAILURE(startProgram(L"-scale"));
  ASSERT_TRUE(waitFor(
      [&] { return bool(scaledAsExpected(pixelfold, game.window, staysInPlace.expected)); }, 10s))
      << describeScaling(pixelfold, game.window);
  bringTaskbarToFront();
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));

  ASSERT_TRUE(openMenu());
  EXPECT_TRUE(
      eventually(menuShows, menuRecord,
                 expectedTrayMenu(englishMenu, englishMenu.disableScaling,
                                  withDelayedShortcut(englishMenu.scaleDelayed), startedElevated)));
  ASSERT_TRUE(chooseWithMouse(menuRecord, scaleItem));
  ASSERT_TRUE(eventually(noMenuOpen, pixelfold.id));
  // Seen in the menu, so the command has been carried out.
  ASSERT_TRUE(openMenu());
  EXPECT_TRUE(eventually(menuShows, menuRecord, idleTrayMenu(englishMenu, true, startedElevated)));
  ASSERT_TRUE(pressEscapeInMenu());
  ASSERT_TRUE(eventually(noMenuOpen, pixelfold.id));

  ASSERT_NO_FATAL_FAILURE(expectScalingModeEnded(game.window, staysInPlace.expected));
}

TEST_F(MenuCommandTest, ScaleAfterFiveSecondsScalesTheWindowInFrontThen) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_NO_FATAL_FAILURE(chooseFromMenu(scaleDelayedItem, withKeyboard));
  EXPECT_TRUE(eventually(trayIconShows, IconColour::green));
  // Meanwhile the user goes back to the game.
  SetForegroundWindow(game.window);
  EXPECT_TRUE(waitFor(
      [&] { return bool(scaledAsExpected(pixelfold, game.window, staysInPlace.expected)); }, 10s))
      << describeScaling(pixelfold, game.window);
  // The bands cover the taskbar; reaching for it puts the desktop back.
  bringTaskbarToFront();
  EXPECT_TRUE(eventually(trayIconShows, IconColour::blue));
}

TEST_F(MenuCommandTest, ScaleAfterFiveSecondsChosenAgainCancels) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_NO_FATAL_FAILURE(chooseFromMenu(scaleDelayedItem, withMouse));
  ASSERT_TRUE(eventually(trayIconShows, IconColour::green));
  ASSERT_NO_FATAL_FAILURE(chooseFromMenu(scaleDelayedItem, withMouse));
  EXPECT_TRUE(eventually(trayIconShows, IconColour::blue));
  SetForegroundWindow(game.window);
  // Well past the moment the first choice would have scaled.
  EXPECT_TRUE(holdsThroughout([&] { return callCount() == 0; }, 6500ms));
  ASSERT_TRUE(openMenu());
  EXPECT_TRUE(eventually(menuShows, menuRecord, idleTrayMenu(englishMenu, true, startedElevated)));
}

struct ShellCommandCase {
  const char* name;
  const wchar_t* options;
  unsigned id;
  bool withMouse;
  std::wstring file;
  int showCommand;
};

void PrintTo(const ShellCommandCase& c, std::ostream* out) { *out << c.name; }

class ShellCommand : public MenuCommandTest,
                     public testing::WithParamInterface<ShellCommandCase> {};

// Under Wine every copy is elevated: it has the desktop's own shell open the address, as the
// signed-in user, and opens nothing itself.
TEST_P(ShellCommand, AsksTheShellToOpenItsAddress) {
  const ShellCommandCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(startProgram(c.options));
  ASSERT_NO_FATAL_FAILURE(chooseFromMenu(c.id, c.withMouse));
  EXPECT_TRUE(
      eventually(desktopShellOpened, desktopShellRecord, std::vector<std::wstring>{c.file}));
  EXPECT_TRUE(shellCalls().opened.empty());
  EXPECT_TRUE(isRunning(pixelfold));
}

// A copy without elevation opens it itself, with the user's own rights.
TEST_P(ShellCommand, CopyWithoutElevationOpensItsAddressItself) {
  const ShellCommandCase& c = GetParam();
  pixelfold = startCopy(Token::restricted, c.options);
  ASSERT_TRUE(runsNormally(pixelfold));
  ASSERT_NO_FATAL_FAILURE(chooseFromMenu(c.id, c.withMouse));
  EXPECT_TRUE(eventually(shellWasAskedFor, shellRecord,
                         std::vector<ShellCall>{shellOpens(c.file, c.showCommand)}));
  EXPECT_TRUE(desktopShellOpened(desktopShellRecord, {}));
  EXPECT_TRUE(isRunning(pixelfold));
}

INSTANTIATE_TEST_SUITE_P(Menu, ShellCommand,
                         testing::Values(
                             // The working folder of the program is another one.
                             ShellCommandCase{"OpenFolder", L"", openFolderItem, withMouse,
                                              binDirectory(), SW_SHOWDEFAULT},
                             ShellCommandCase{"Article", L"", articleItem, withKeyboard,
                                              englishTexts.articleUrl, SW_SHOWNORMAL},
                             ShellCommandCase{"Petition", L"", petitionItem, withMouse,
                                              englishTexts.petitionUrl, SW_SHOWNORMAL},
                             ShellCommandCase{"RussianArticle", L"-locale ru", articleItem,
                                              withMouse, russianTexts.articleUrl, SW_SHOWNORMAL},
                             ShellCommandCase{"RussianPetition", L"-locale ru", petitionItem,
                                              withKeyboard, russianTexts.petitionUrl,
                                              SW_SHOWNORMAL}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HowToUseCase {
  const char* name;
  const wchar_t* options;
  const LanguageTexts& texts;
  bool withMouse;
};

void PrintTo(const HowToUseCase& c, std::ostream* out) { *out << c.name; }

class HowToUseCommand : public MenuCommandTest, public testing::WithParamInterface<HowToUseCase> {};

TEST_P(HowToUseCommand, ShowsTheDialogOfTheLanguage) {
  ASSERT_NO_FATAL_FAILURE(startProgram(GetParam().options));
  ASSERT_NO_FATAL_FAILURE(chooseFromMenu(howToUseItem, GetParam().withMouse));
  EXPECT_TRUE(eventually(dialogShows, pixelfold.id, GetParam().texts.howToUse));
  ASSERT_NO_FATAL_FAILURE(closeDialog());
  EXPECT_TRUE(isRunning(pixelfold));
}

INSTANTIATE_TEST_SUITE_P(Menu, HowToUseCommand,
                         testing::Values(HowToUseCase{"English", L"", englishTexts, withMouse},
                                         HowToUseCase{"Russian", L"-locale ru", russianTexts,
                                                      withKeyboard}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuCommandTest, IdsOfNoCommandDoNothing) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  const HWND mainWindow = findMainWindow(pixelfold.id);
  for (const WPARAM id : {0u, 7u, 8u, 12u, 0xFFFFu}) PostMessageW(mainWindow, WM_COMMAND, id, 0);
  // Handled after the ones before it, and seen on the screen.
  PostMessageW(mainWindow, WM_COMMAND, howToUseItem, 0);
  ASSERT_TRUE(eventually(dialogShows, pixelfold.id, englishTexts.howToUse));
  EXPECT_EQ(shownWindowCount(pixelfold.id, nullptr), 1);
  EXPECT_TRUE(shellCalls().opened.empty());
  EXPECT_TRUE(desktopShellOpened(desktopShellRecord, {}));
  EXPECT_EQ(callCount(), 0u);
  EXPECT_TRUE(trayIconShows(IconColour::blue));
}

struct ExitCase {
  const char* name;
  enum class Way { menuWithKeyboard, menuWithMouse, closedByLaterCopy } way;
};

void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class WayOut : public MenuCommandTest, public testing::WithParamInterface<ExitCase> {};

TEST_P(WayOut, TakesTheIconAwayAndEndsWithCodeZero) {
  using Way = ExitCase::Way;
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_TRUE(eventually(trayIconShows, IconColour::blue));
  switch (GetParam().way) {
    case Way::menuWithKeyboard:
    case Way::menuWithMouse:
      ASSERT_NO_FATAL_FAILURE(chooseFromMenu(exitItem, GetParam().way == Way::menuWithMouse));
      break;
    case Way::closedByLaterCopy:
      PostMessageW(findMainWindow(pixelfold.id), WM_CLOSE, 0, 0);
      break;
  }
  EXPECT_EQ(waitForExit(pixelfold, 10s), std::optional<DWORD>(0));
  EXPECT_TRUE(eventually(trayIconShows, IconColour::none));
  // Taken away by the program itself: Windows would leave the icon of an ended program behind
  // until the pointer passes over it.
  const std::vector<NotifyIconCall> calls = shellCalls().notifyIcon;
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().message, static_cast<unsigned>(NIM_DELETE));
  EXPECT_EQ(calls.back().id, 200u);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, WayOut,
    testing::Values(ExitCase{"ExitWithKeyboard", ExitCase::Way::menuWithKeyboard},
                    ExitCase{"ExitWithMouse", ExitCase::Way::menuWithMouse},
                    ExitCase{"ClosedByLaterCopy", ExitCase::Way::closedByLaterCopy}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
