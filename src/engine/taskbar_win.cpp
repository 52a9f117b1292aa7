#include "engine/taskbar_win.h"

#include <windows.h>

#include <string>

#include "platform/window_metrics_win.h"

namespace {

constexpr wchar_t taskbarClass[] = L"Shell_TrayWnd";

struct Taskbar {
  HWND window = nullptr;
  bool hidden = false;
};

Taskbar taskbar;

bool isTaskbar(HWND window) {
  wchar_t name[64] = {};
  return window != nullptr && GetClassNameW(window, name, 64) != 0 &&
         std::wstring(name) == taskbarClass;
}

// A handle kept past a restart of the shell names no window, or in time
// another one; a program started before the shell finds it once it is there.
HWND taskbarWindow() {
  if (!isTaskbar(taskbar.window)) taskbar.window = FindWindowW(taskbarClass, nullptr);
  return taskbar.window;
}

}  // namespace

bool overlapsTaskbar(const Rect& region) {
  RECT bar{};
  return GetWindowRect(taskbarWindow(), &bar) && intersects(region, fromRECT(bar));
}

void hideTaskbar() {
  taskbar.hidden = true;
  ShowWindowAsync(taskbarWindow(), SW_HIDE);
}

void showTaskbarAgain() {
  if (!taskbar.hidden) return;
  taskbar.hidden = false;
  // Shown without activation, which would take the keyboard from the game.
  ShowWindowAsync(taskbarWindow(), SW_SHOWNA);
}

void findTaskbarAgain() {
  taskbar.window = FindWindowW(taskbarClass, nullptr);
  if (taskbar.hidden) ShowWindowAsync(taskbar.window, SW_HIDE);
}
