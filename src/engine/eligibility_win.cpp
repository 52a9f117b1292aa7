#include "engine/eligibility_win.h"

#include <string>

#include "app/app_state_win.h"
#include "app/process_path_win.h"
#include "engine/eligibility.h"

namespace {

// Also refuses the windows of another running copy of the same executable.
bool belongsToProgram(HWND window) { return windowProcessImagePath(window) == modulePath; }

bool hasExcludedClass(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return isExcludedWindowClass(name);
}

bool isRootWindow(HWND window) { return GetAncestor(window, GA_ROOT) == window; }

}  // namespace

bool isMaximised(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  return GetWindowPlacement(window, &placement) && placement.showCmd == SW_SHOWMAXIMIZED;
}

bool isEligibleTarget(HWND window) {
  return !belongsToProgram(window) && IsWindowVisible(window) && !hasExcludedClass(window) &&
         !isMaximised(window) && isRootWindow(window);
}
