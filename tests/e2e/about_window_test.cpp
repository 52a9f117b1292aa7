// The About window, chosen from the tray menu as a user does, at the desktop's usual DPI in
// English and at 144 DPI in Russian; read from its window and its controls, and what its
// buttons open from the shell record.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "driver_about.h"
#include "driver_dpi.h"
#include "driver_input.h"
#include "driver_lifecycle.h"
#include "driver_mouse.h"
#include "driver_scaling.h"
#include "driver_shell_calls.h"
#include "driver_tray.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "expected_about.h"

using namespace std::chrono_literals;

namespace {

constexpr bool withMouse = true;

struct AboutCase {
  const char* name;
  const wchar_t* options;
  const ExpectedAbout& texts;
  DWORD dpi;
};

void PrintTo(const AboutCase& c, std::ostream* out) { *out << c.name; }

enum class Corner { topLeft, bottomRight };

testing::AssertionResult touchesCorner(HWND window, Corner corner) {
  const Rect outer = windowRect(window);
  const Rect area = currentWorkArea();
  const bool touches = corner == Corner::topLeft
                           ? outer.left == area.left && outer.top == area.top
                           : outer.right == area.right && outer.bottom == area.bottom;
  if (touches) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "the window is at " << testing::PrintToString(outer) << " in the work area "
          << testing::PrintToString(area);
  return failure;
}

// Wine can deliver a press sent right after an earlier click at the pointer's old place, so
// the pointer is put there first.
bool pointAndClick(Point place) { return placeCursor(place) && clickAt(place); }

class AboutWindowTest : public TrayTest, public testing::WithParamInterface<AboutCase> {
 protected:
  void SetUp() override {
    TrayTest::SetUp();
    // Wine reads the DPI when a program starts.
    logPixels.emplace(GetParam().dpi);
    ASSERT_TRUE(logPixels->set) << "cannot set the desktop's DPI";
    ASSERT_NO_FATAL_FAILURE(startProgram(GetParam().options));
  }

  void TearDown() override {
    TrayTest::TearDown();
    logPixels.reset();
  }

  testing::AssertionResult aboutShowsAsLaidOut() const {
    return aboutShows(pixelfold.id, GetParam().texts, GetParam().dpi / 96.0);
  }

  // Chosen with the mouse, so the pointer rests on the menu above the tray icon, in the lower
  // right quarter of the screen. Gives the window once it shows.
  HWND chooseAbout() {
    chooseFromMenu(aboutItem, withMouse);
    return shownAbout();
  }

  // The menu opens at the pointer, as the shell asks for it when the icon is pressed there,
  // and the item is chosen with the keyboard, so the pointer stays where it is.
  HWND chooseAboutWithPointerAt(Point place) {
    EXPECT_TRUE(placeCursor(place));
    PostMessageW(findMainWindow(pixelfold.id), trayCallbackMessage, trayIconId, WM_LBUTTONDOWN);
    std::optional<OpenMenu> menu;
    waitFor([&] { return (menu = readOpenMenu(menuRecord)).has_value(); }, 5s);
    if (!menu) {
      ADD_FAILURE() << "no menu opened at " << testing::PrintToString(place);
      return nullptr;
    }
    EXPECT_TRUE(chooseWithKeyboard(*menu, aboutItem));
    EXPECT_TRUE(eventually(noMenuOpen, pixelfold.id));
    return shownAbout();
  }

  HWND shownAbout() {
    EXPECT_TRUE(eventually([&] { return aboutShowsAsLaidOut(); }));
    const HWND about = findAboutWindow(pixelfold.id);
    EXPECT_TRUE(eventually(inFront, about));
    return about;
  }

  std::optional<ScopedLogPixels> logPixels;
};

TEST_P(AboutWindowTest, OpensInTheCornerNearThePointerAndItsCloseBoxHidesIt) {
  const HWND about = chooseAbout();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(touchesCorner(about, Corner::bottomRight));

  const std::optional<Point> closeBox = closeBoxOf(about);
  ASSERT_TRUE(closeBox) << "the About window has no close box";
  ASSERT_TRUE(pointAndClick(*closeBox));
  EXPECT_TRUE(eventually(aboutHidden, pixelfold.id));
  EXPECT_TRUE(isRunning(pixelfold));

  // The same window again, with the same contents, now in the other corner.
  EXPECT_EQ(chooseAboutWithPointerAt({300, 400}), about);
  EXPECT_TRUE(touchesCorner(about, Corner::topLeft));
}

TEST_P(AboutWindowTest, ChosenAgainWhileShownStaysWhereItIs) {
  const HWND about = chooseAbout();
  ASSERT_NE(about, nullptr);
  // Dragged away by the user; a new placement would take it back into the corner.
  dragClientTo(about, {400, 300});
  const Rect dragged = windowRect(about);

  ASSERT_TRUE(openMenu());
  // The menu's owner, the program's main window, took the foreground, so the About window's
  // coming back to the front below is the command's doing.
  EXPECT_FALSE(inFront(about));
  ASSERT_TRUE(chooseWithMouse(menuRecord, aboutItem));
  EXPECT_TRUE(eventually(inFront, about));
  EXPECT_EQ(windowRect(about), dragged);
  EXPECT_TRUE(aboutShowsAsLaidOut());
}

TEST_P(AboutWindowTest, EscapeHidesItWhileItIsActive) {
  const HWND about = chooseAbout();
  ASSERT_NE(about, nullptr);
  ASSERT_TRUE(waitFor([&] { return takesKeys(about); }, 5s));
  pressKey(VK_ESCAPE);
  EXPECT_TRUE(eventually(aboutHidden, pixelfold.id));
  EXPECT_TRUE(isRunning(pixelfold));
}

TEST_P(AboutWindowTest, EscapeWhileAnotherWindowOfTheProgramIsActiveLeavesIt) {
  const HWND about = chooseAbout();
  ASSERT_NE(about, nullptr);
  // The menu's owner, the program's main window, is the active one now.
  ASSERT_TRUE(openMenu());
  ASSERT_TRUE(pressEscapeInMenu());
  // The menu closing on it shows that the key reached the program.
  ASSERT_TRUE(eventually(noMenuOpen, pixelfold.id));
  EXPECT_TRUE(holdsThroughout([&] { return IsWindowVisible(about) != FALSE; }, 500ms));
}

TEST_P(AboutWindowTest, ButtonsOpenTheWebpageAndTheThanksPage) {
  const HWND about = chooseAbout();
  ASSERT_NE(about, nullptr);
  // Elevated, as every copy under Wine: the desktop's own shell opens them.
  const std::wstring webpage = GetParam().texts.pageUrl;
  const std::wstring thanks = GetParam().texts.thanksUrl;
  ASSERT_TRUE(pointAndClick(centreOf(windowRect(GetDlgItem(about, 6)))));
  EXPECT_TRUE(
      eventually(desktopShellOpened, desktopShellRecord, std::vector<std::wstring>{webpage}));
  ASSERT_TRUE(pointAndClick(centreOf(windowRect(GetDlgItem(about, 7)))));
  EXPECT_TRUE(eventually(desktopShellOpened, desktopShellRecord,
                         std::vector<std::wstring>{webpage, thanks}));
  EXPECT_TRUE(aboutShowsAsLaidOut());
}

INSTANTIATE_TEST_SUITE_P(Tray, AboutWindowTest,
                         testing::Values(AboutCase{"EnglishAt96Dpi", L"", englishAbout, 96},
                                         AboutCase{"RussianAt144Dpi", L"-locale ru", russianAbout,
                                                   144}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
