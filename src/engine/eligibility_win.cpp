#include "engine/eligibility_win.h"

#include <string>

#include "engine/eligibility.h"
#include "platform/own_process_win.h"
#include "platform/process_path_win.h"

namespace {

// Also refuses the windows of another running copy of the same executable.
bool belongsToProgram(HWND window) { return windowProcessImagePath(window) == programPath(); }

bool hasExcludedClass(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return isExcludedWindowClass(name);
}

bool isRootWindow(HWND window) { return GetAncestor(window, GA_ROOT) == window; }

}  // namespace

// Scaling moves the window and waits for that: a window that does not answer
// would freeze the program with the screen magnified.
bool answersMessages(HWND window) {
  constexpr UINT patienceMs = 500;
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, patienceMs, &result) != 0;
}

bool isMaximised(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  return GetWindowPlacement(window, &placement) && placement.showCmd == SW_SHOWMAXIMIZED;
}

bool isEligibleTarget(HWND window) {
  return !belongsToProgram(window) && IsWindowVisible(window) && !hasExcludedClass(window) &&
         !isMaximised(window) && isRootWindow(window) && answersMessages(window);
}
