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

  // A copy other than the given one started with exactly that command line, in that folder.
  testing::AssertionResult anotherCopyStartedWith(DWORD first, const std::wstring& commandLine,
                                                  const std::wstring& folder) {
    for (const CopyStart& start : copiesStarted(startRecord)) {
      if (start.id != first && start.commandLine == commandLine && start.workingFolder == folder) {
        return testing::AssertionSuccess();
      }
    }
    return testing::AssertionFailure() << "no other copy started with that command line there";
  }

  std::wstring startRecord;
};

struct RestartCase {
  const char* name;
  const wchar_t* options;
};

void PrintTo(const RestartCase& restart, std::ostream* out) { *out << restart.name; }

class Restart : public ElevationTest, public testing::WithParamInterface<RestartCase> {};

// In its own working folder, where its first-run marker and auto.txt are, with its options
// as they were given, letters outside ASCII too.
TEST_P(Restart, CopyWithoutElevationRestartsAsAdministratorWithItsOwnOptions) {
  const std::wstring options = GetParam().options;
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
                                                 .directory = pixelfold.workingDirectory,
                                                 .showCommand = SW_SHOWNORMAL}}));
  // Under Wine the copy that "runas" starts keeps the restricted token, so it gives way to
  // this one instead of replacing it.
  const DWORD first = pixelfold.id;
  EXPECT_TRUE(waitFor(
      [&] {
        return bool(anotherCopyStartedWith(first, L"\"" + pixelfoldPath() + L"\" " + options,
                                           pixelfold.workingDirectory));
      },
      10s))
      << testing::PrintToString(copiesStarted(startRecord).size()) << " copies started";
  EXPECT_TRUE(runsNormally(pixelfold));
}

INSTANTIATE_TEST_SUITE_P(
    Elevation, Restart,
    testing::Values(RestartCase{"PlainOptions", L"-bg gray -nohk"},
                    RestartCase{"LettersOutsideAscii",
                                L"-bg gray -nohk -title \u0418\u0433\u0440\u0430 \u00e9t\u00e9"}),
    [](const testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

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
