#pragma once

#include <windows.h>

#include <string>
#include <thread>

#include "common/geometry_types.h"

// A top-level window of the test process itself, for what the fixture game cannot be: a window
// of any class name, or a game that confines the cursor to its client area whenever it is
// activated, as many games do. Like the fixture it announces its activation (Wine 8 does not).
// A thread of its own runs it, so that the calls the program makes on it, which Windows hands
// to that thread, are answered while the test waits.
struct TestWindowOptions {
  std::wstring className = L"PixelfoldTestWindow";
  Rect client{100, 100, 740, 580};  // on the screen
  bool confinesCursorWhenActive = false;
};

class TestWindow {
 public:
  explicit TestWindow(TestWindowOptions options);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND handle() const { return window_; }  // null when it could not be created

 private:
  void run();

  TestWindowOptions options_;
  HWND window_ = nullptr;
  std::thread thread_;
};
