#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// What the test desktop's own shell is asked to open by others. While a DesktopShellRecorder
// lives, the shell hands every web address and folder it opens to shell_open_recorder.exe,
// which notes the target and the process that started it, instead of a browser or a folder
// window.

struct DesktopShellOpening {
  DWORD startedBy = 0;  // the process that ran the recorder
  std::wstring target;
};

class DesktopShellRecorder {
 public:
  explicit DesktopShellRecorder(const std::wstring& record);
  ~DesktopShellRecorder();
  DesktopShellRecorder(const DesktopShellRecorder&) = delete;
  DesktopShellRecorder& operator=(const DesktopShellRecorder&) = delete;

 private:
  struct Handler {
    std::wstring key;
    std::optional<std::wstring> before;  // the command it had; none: the key was not there
  };
  std::vector<Handler> handlers;
};

std::vector<DesktopShellOpening> readDesktopShellOpenings(const std::wstring& record);

// The process of the desktop's own shell: the one that owns the taskbar.
DWORD desktopShellProcess();

// Has the desktop's own shell process opened exactly these, in this order.
testing::AssertionResult desktopShellOpened(const std::wstring& record,
                                            const std::vector<std::wstring>& targets);
