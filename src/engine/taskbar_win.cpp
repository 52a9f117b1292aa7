#include "engine/taskbar_win.h"

#include <windows.h>

#include <optional>

#include "platform/window_metrics_win.h"

namespace {

struct Taskbar {
  std::optional<HWND> window;  // looked up once, even when not found
  bool hidden = false;
};

Taskbar taskbar;

HWND taskbarWindow() {
  if (!taskbar.window) taskbar.window = FindWindowW(L"Shell_TrayWnd", nullptr);
  return *taskbar.window;
}

}  // namespace

bool overlapsTaskbar(const Rect& region) {
  RECT bar{};
  return GetWindowRect(taskbarWindow(), &bar) && intersects(region, fromRECT(bar));
}

void hideTaskbar() {
  taskbar.hidden = true;
  ShowWindow(taskbarWindow(), SW_HIDE);
}

void showTaskbarAgain() {
  if (!taskbar.hidden) return;
  taskbar.hidden = false;
  // Shown without activation, which would take the keyboard from the game.
  ShowWindow(taskbarWindow(), SW_SHOWNA);
}
