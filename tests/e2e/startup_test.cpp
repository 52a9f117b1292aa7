// Starting and ending the program: the hidden main window, the first-run marker, and the
// Windows 7 message when the magnification service is missing.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "driver_input.h"
#include "driver_magnification.h"
#include "driver_process.h"
#include "driver_session.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "shown_texts.h"
#include "utf8_text.h"

using namespace std::chrono_literals;

namespace {

class StartupTest : public E2eTest {};

// Returns null when no main window turns up within 10 seconds. The result of the wait is dropped
// because the captured variable already tells both outcomes apart, so callers must check it before
// use.
HWND waitForMainWindow(const StartedProcess& pixelfold) {
  HWND window = nullptr;
  waitFor([&] { return (window = findMainWindow(pixelfold.id)) != nullptr; }, 10s);
  return window;
}

TEST_F(StartupTest, FirstStartCreatesHiddenMainWindowAndEmptyMarker) {
  const StartedProcess pixelfold = startPixelfold(L"");
  ASSERT_NE(pixelfold.handle, nullptr);
  const HWND mainWindow = waitForMainWindow(pixelfold);
  ASSERT_NE(mainWindow, nullptr);
  EXPECT_EQ(topLevelWindows(pixelfold.id, L"PixelfoldMainWindow").size(), 1u);
  EXPECT_EQ(windowText(mainWindow), L"Pixelfold");
  EXPECT_FALSE(IsWindowVisible(mainWindow));

  const std::wstring marker = pixelfold.workingDirectory + L"\\settings";
  // The marker has to be seen before the close is posted; its size is read only after the exit,
  // when the program can no longer write to it.
  EXPECT_TRUE(waitFor([&] { return fileExists(marker); }, 10s));

  PostMessageW(mainWindow, WM_CLOSE, 0, 0);
  EXPECT_EQ(waitForExit(pixelfold, 10s), std::optional<DWORD>(0));
  EXPECT_EQ(fileSize(marker), std::optional<long long>(0));
}

TEST_F(StartupTest, ScaleOptionCreatesNoMarker) {
  const StartedProcess pixelfold = startPixelfold(L"-scale");
  ASSERT_NE(pixelfold.handle, nullptr);
  const HWND mainWindow = waitForMainWindow(pixelfold);
  ASSERT_NE(mainWindow, nullptr);

  // The marker would be written during start-up, before any posted message is handled.
  PostMessageW(mainWindow, WM_CLOSE, 0, 0);
  EXPECT_EQ(waitForExit(pixelfold, 10s), std::optional<DWORD>(0));
  // Checked after the exit, so a late write cannot slip past.
  EXPECT_FALSE(fileExists(pixelfold.workingDirectory + L"\\settings"));
}

// Starts the program without the magnification service and reads its one message box.
void expectWindows7Message(const std::wstring& options, const ShownTexts& texts) {
  // The skip, like the fatal assertions below, returns from this helper only: a step added after
  // the call in a test would still run.
  if (!transformsAreRecorded()) GTEST_SKIP() << "the system's own service cannot be taken away";
  // Declared before the start and kept until the function returns, so it outlasts the waits for
  // the box and for the exit.
  const ScopedStandinRemoval removal;
  ASSERT_TRUE(removal.removed);
  const StartedProcess pixelfold = startPixelfold(options);
  ASSERT_NE(pixelfold.handle, nullptr);

  bool mainWindowSeen = false;
  HWND box = nullptr;
  const bool boxShown = waitFor(
      [&] {
        // Once true it stays true, so a main window that appears and goes again before the last
        // poll still counts.
        mainWindowSeen = mainWindowSeen || findMainWindow(pixelfold.id) != nullptr;
        const std::vector<HWND> boxes = messageBoxes(pixelfold.id);
        box = boxes.empty() ? nullptr : boxes.front();
        return box != nullptr && IsWindowVisible(box);
      },
      10s);
  ASSERT_TRUE(boxShown);
  EXPECT_EQ(messageBoxes(pixelfold.id).size(), 1u);
  EXPECT_EQ(windowText(box), wideOfUtf8(texts.windows7Title));
  EXPECT_EQ(messageBoxText(box), wideOfUtf8(texts.windows7Text));

  // The box asks for the foreground itself; Enter presses its OK button.
  ASSERT_TRUE(waitFor([&] { return takesKeys(box); }, 5s));
  pressKey(VK_RETURN);
  std::optional<DWORD> exitCode;
  waitFor(
      [&] {
        mainWindowSeen = mainWindowSeen || findMainWindow(pixelfold.id) != nullptr;
        // A zero timeout only asks whether the process has ended, which lets each poll look for
        // the main window as well. If it never ends, the empty optional differs from 0 and the
        // check below fails.
        exitCode = waitForExit(pixelfold, 0ms);
        return exitCode.has_value();
      },
      10s);
  EXPECT_EQ(exitCode, std::optional<DWORD>(0));
  EXPECT_FALSE(mainWindowSeen);
}

TEST_F(StartupTest, WithoutMagnificationShowsWindows7MessageAndEnds) {
  expectWindows7Message(L"", englishShown);
}

TEST_F(StartupTest, WithoutMagnificationShowsRussianWindows7Message) {
  expectWindows7Message(L"-locale ru", russianShown);
}

}  // namespace
