// The first start in a folder greets the user with the "How to use" dialog before anything
// else runs; the marker file "settings" keeps later starts there quiet.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "driver_process.h"
#include "driver_shell_calls.h"
#include "driver_shortcuts.h"
#include "driver_task_dialog.h"
#include "driver_tray.h"
#include "driver_tray_icon.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "expected_texts.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

class FirstRunTest : public TrayTest {
 protected:
  // Starts the program in the folder, which holds no marker, and waits for its greeting.
  void startGreeted(const std::wstring& folder, const std::wstring& options) {
    pixelfold = startPixelfoldIn(folder, options);
    ASSERT_NE(pixelfold.handle, nullptr);
    ASSERT_TRUE(waitFor([&] { return shownDialog(pixelfold.id) != nullptr; }, 10s))
        << "no dialog at the first start";
  }

  std::wstring marker() const { return pixelfold.workingDirectory + L"\\settings"; }
};

struct LanguageCase {
  const char* name;
  const wchar_t* options;
  const LanguageTexts& texts;
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class FirstRunIn : public FirstRunTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(FirstRunIn, ShowsHowToUseWhoseLinkOpensTheWebPage) {
  const LanguageTexts& texts = GetParam().texts;
  ASSERT_NO_FATAL_FAILURE(startGreeted(freshWorkingDirectory(), GetParam().options));
  EXPECT_TRUE(eventually(dialogShows, pixelfold.id, texts.howToUse));
  EXPECT_EQ(fileSize(marker()), std::optional<long long>(0));
  EXPECT_TRUE(eventually(trayIconShows, IconColour::blue));

  const HWND dialog = shownDialog(pixelfold.id);
  ASSERT_TRUE(clickDialogLink(dialog));
  // Elevated, as every copy under Wine: the desktop's own shell opens it.
  EXPECT_TRUE(eventually(desktopShellOpened, desktopShellRecord,
                         std::vector<std::wstring>{texts.howToUse.link}))
      << "the program opened " << shellCalls().opened.size() << " itself";
  EXPECT_TRUE(holdsThroughout([&] { return shownDialog(pixelfold.id) == dialog; }, 500ms));
  ASSERT_NO_FATAL_FAILURE(closeDialog());
  EXPECT_TRUE(isRunning(pixelfold));
}

INSTANTIATE_TEST_SUITE_P(FirstRun, FirstRunIn,
                         testing::Values(LanguageCase{"English", L"", englishTexts},
                                         LanguageCase{"Russian", L"-locale ru", russianTexts}),
                         [](const auto& info) { return std::string(info.param.name); });

// The dialog's own loop runs before the program's: the shortcuts pressed meanwhile are lost,
// and once it is closed they work.
TEST_F(FirstRunTest, ShortcutsDoNothingWhileTheDialogIsOpen) {
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_NO_FATAL_FAILURE(startGreeted(freshWorkingDirectory(), L""));
  SetForegroundWindow(game.window);
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(pressDelayedScalingHotkey(pixelfold));
  EXPECT_TRUE(holdsThroughout(
      [&] { return callCount() == 0 && trayIconColour() == IconColour::blue; }, 1s));

  ASSERT_NO_FATAL_FAILURE(closeDialog());
  SetForegroundWindow(game.window);
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(staysInPlace.expected));
}

TEST_F(FirstRunTest, SecondStartInTheFolderShowsNoDialog) {
  const std::wstring folder = freshWorkingDirectory();
  ASSERT_NO_FATAL_FAILURE(startGreeted(folder, L""));
  ASSERT_NO_FATAL_FAILURE(closeDialog());
  PostMessageW(findMainWindow(pixelfold.id), WM_CLOSE, 0, 0);
  ASSERT_EQ(waitForExit(pixelfold, 10s), std::optional<DWORD>(0));

  pixelfold = startPixelfoldIn(folder, L"");
  // The dialog would be open by the time the program waits for input.
  ASSERT_TRUE(waitUntilIdle(pixelfold));
  EXPECT_TRUE(holdsThroughout([&] { return bool(noDialogShows(pixelfold.id)); }, 500ms));
  EXPECT_TRUE(eventually(trayIconShows, IconColour::blue));
  EXPECT_EQ(fileSize(folder + L"\\settings"), std::optional<long long>(0));
}

struct QuietStartCase {
  const char* name;
  const wchar_t* options;
  bool settingsFolder;  // a folder named "settings" is there before the start
};

void PrintTo(const QuietStartCase& c, std::ostream* out) { *out << c.name; }

class QuietStart : public FirstRunTest, public testing::WithParamInterface<QuietStartCase> {};

TEST_P(QuietStart, ShowsNoDialogAndLeavesTheFolderAsItWas) {
  const std::wstring folder = freshWorkingDirectory();
  const std::wstring settings = folder + L"\\settings";
  if (GetParam().settingsFolder) {
    ASSERT_TRUE(CreateDirectoryW(settings.c_str(), nullptr));
  }
  pixelfold = startPixelfoldIn(folder, GetParam().options);
  ASSERT_TRUE(waitUntilIdle(pixelfold));
  EXPECT_TRUE(holdsThroughout([&] { return bool(noDialogShows(pixelfold.id)); }, 500ms));
  EXPECT_TRUE(eventually(trayIconShows, IconColour::blue));
  const DWORD attributes = GetFileAttributesW(settings.c_str());
  if (GetParam().settingsFolder) {
    EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
  } else {
    EXPECT_EQ(attributes, INVALID_FILE_ATTRIBUTES);
  }
}

INSTANTIATE_TEST_SUITE_P(FirstRun, QuietStart,
                         testing::Values(QuietStartCase{"FolderNamedSettings", L"", true},
                                         QuietStartCase{"ScaleOption", L"-scale", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
