/*
 * Checks that windows of the Windows shell, such as the taskbar and the desktop, are recognised by
 * their class name.
 */
#include "engine/eligibility.h"

#include <gtest/gtest.h>

TEST(ExcludedWindowClass, ShellClassesExactlyAfterTrimming) {
  struct Case {
    const wchar_t* className;
    bool excluded;
  };
  // Worker is shorter than WorkerW and Progman2 longer than Progman, so matching a mere prefix
  // would fail here.
  const Case cases[] = {
      {L"Shell_TrayWnd", true},
      {L"WorkerW", true},
      {L"Progman", true},
      {L"Windows.UI.Core.CoreWindow", true},
      {L" Progman\t\r\n", true},  // trimmed before comparing
      {L"progman", false},        // letter case counts
      {L"SHELL_TRAYWND", false},
      {L"Progman2", false},
      {L"Worker", false},
      {L"FixtureGame", false},
      {L"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isExcludedWindowClass(c.className), c.excluded);
  }
}
