// The program with and without elevation seen from its tray menu: a copy without elevation
// offers the restart as administrator and asks the shell for it with its own options; an
// elevated copy that takes over from it brings its own icon and offers no restart.

#include <gtest/gtest.h>
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <chrono>
#include <string>
#include <vector>

#include "driver_instances.h"
#include "driver_shell_calls.h"
#include "driver_tray.h"
#include "driver_windows.h"
#include "expected_tray_menu.h"

using namespace std::chrono_literals;

namespace {

class ElevationTest : public TrayTest {
 protected:
  void SetUp() override {
    TrayTest::SetUp();
    startRecord = freshWorkingDirectory() + L"\\starts.txt";
    // Inherited by the copies, and by the copy that the restart asks the shell for.
    SetEnvironmentVariableW(L"PIXELFOLD_START_RECORD", startRecord.c_str());
  }
  void TearDown() override {
    TrayTest::TearDown();
    SetEnvironmentVariableW(L"PIXELFOLD_START_RECORD", nullptr);
  }

  // A copy other than the given one started with exactly that command line.
  testing::AssertionResult anotherCopyStartedWith(DWORD first, const std::wstring& commandLine) {
    for (const CopyStart& start : copiesStarted(startRecord)) {
      if (start.id != first && start.commandLine == commandLine) {
        return testing::AssertionSuccess();
      }
    }
    return testing::AssertionFailure() << "no other copy started with that command line";
  }

  std::wstring startRecord;
};

TEST_F(ElevationTest, CopyWithoutElevationRestartsAsAdministratorWithItsOwnOptions) {
  const std::wstring options = L"-bg gray -nohk";
  pixelfold = startCopy(Token::restricted, options);
  ASSERT_TRUE(runsNormally(pixelfold));
  const std::optional<OpenMenu> menu = openMenu();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(
      eventually(menuShows, menuRecord, idleTrayMenu(englishMenu, false, !startedElevated)));
  ASSERT_TRUE(chooseWithKeyboard(*menu, restartAsAdministratorItem));

  EXPECT_TRUE(eventually(shellWasAskedFor, shellRecord,
                         std::vector<ShellCall>{{.window = 0,
                                                 .verb = L"runas",
                                                 .file = pixelfoldPath(),
                                                 .parameters = options,
                                                 .directory = L"",
                                                 .showCommand = SW_SHOWNORMAL}}));
  // Under Wine the copy that "runas" starts keeps the restricted token, so it gives way to
  // this one instead of replacing it.
  const DWORD first = pixelfold.id;
  EXPECT_TRUE(waitFor(
      [&] {
        return bool(anotherCopyStartedWith(first, L"\"" + pixelfoldPath() + L"\" " + options));
      },
      10s))
      << testing::PrintToString(copiesStarted(startRecord).size()) << " copies started";
  EXPECT_TRUE(runsNormally(pixelfold));
}

TEST_F(ElevationTest, ElevatedCopyTakesOverWithItsOwnIconAndOffersNoRestart) {
  const StartedProcess earlier = startCopy(Token::restricted, L"");
  ASSERT_TRUE(runsNormally(earlier));
  const HWND earlierWindow = findMainWindow(earlier.id);
  ASSERT_TRUE(eventually(trayIconShows, IconColour::blue));

  pixelfold = startCopy(Token::full, L"");
  EXPECT_TRUE(endedAfterItsExitSequence(earlier));
  ASSERT_TRUE(runsNormally(pixelfold));
  // The earlier copy took its icon away itself, and the new one shows its own.
  bool earlierIconDeleted = false;
  for (const NotifyIconCall& call : shellCalls().notifyIcon) {
    earlierIconDeleted =
        earlierIconDeleted || (call.message == NIM_DELETE &&
                               call.window == reinterpret_cast<std::uintptr_t>(earlierWindow));
  }
  EXPECT_TRUE(earlierIconDeleted);
  EXPECT_TRUE(eventually(trayIconShows, IconColour::blue));
  ASSERT_TRUE(openMenu());
  EXPECT_TRUE(eventually(menuShows, menuRecord, idleTrayMenu(englishMenu, true, startedElevated)));
}

}  // namespace
