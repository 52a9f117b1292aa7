#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// The program's calls of the shell, as the stand-in inside the program records them
// (shell_recorder.h).

// A ShellExecuteW call: what the program asked the shell to open.
struct ShellCall {
  std::uint64_t window = 0;  // 0: no window
  std::wstring verb;         // empty for none, like the texts below
  std::wstring file;
  std::wstring parameters;
  std::wstring directory;
  int showCommand = 0;
  friend bool operator==(const ShellCall&, const ShellCall&) = default;
};

// A Shell_NotifyIconW call and the fields of its record that the program sets.
struct NotifyIconCall {
  unsigned message = 0;  // NIM_ADD, NIM_MODIFY, NIM_DELETE
  unsigned size = 0;
  std::uint64_t window = 0;
  unsigned id = 0;
  unsigned flags = 0;
  unsigned callbackMessage = 0;
  std::wstring tip;
  friend bool operator==(const NotifyIconCall&, const NotifyIconCall&) = default;
};

struct ShellRecord {
  std::vector<ShellCall> opened;  // in the order they were made, like the calls below
  std::vector<NotifyIconCall> notifyIcon;
};

void PrintTo(const ShellCall& call, std::ostream* out);
void PrintTo(const NotifyIconCall& call, std::ostream* out);

// No file yet gives no calls. A line that does not parse fails the current test.
ShellRecord readShellRecord(const std::wstring& path);

// ShellExecuteW(no window, "open", file, no parameters, no directory, show command).
ShellCall shellOpens(const std::wstring& file, int showCommand);

// Has the program asked the shell to open exactly these, in this order.
testing::AssertionResult shellWasAskedFor(const std::wstring& path,
                                          const std::vector<ShellCall>& expected);
