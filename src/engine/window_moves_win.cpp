#include "engine/window_moves_win.h"

#include "engine/target_place.h"
#include "platform/window_metrics_win.h"

namespace {
// Moving the game must not activate it: moved back while another window
// comes to the front, it would take the front back.
constexpr UINT moveFlags = SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE;
}  // namespace

bool moveClientTo(HWND window, Point clientTopLeft) {
  const Point origin = windowOrigin(window);
  const Rect client = clientRectOnScreen(window);
  return SetWindowPos(window, nullptr, origin.x + clientTopLeft.x - client.left,
                      origin.y + clientTopLeft.y - client.top, 0, 0, moveFlags) != FALSE;
}

void moveWindowTo(HWND window, Point topLeft) {
  SetWindowPos(window, nullptr, topLeft.x, topLeft.y, 0, 0, moveFlags | SWP_ASYNCWINDOWPOS);
}

void resizeClientTo(HWND window, int width, int height) {
  const Size frame = frameSize(window);
  SetWindowPos(window, nullptr, 0, 0, width + frame.width, height + frame.height,
               SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

namespace {

// The work area of the window's monitor, relative to that monitor.
Rect workAreaOfMonitor(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return offsetBy(fromRECT(monitor.rcWork), {-monitor.rcMonitor.left, -monitor.rcMonitor.top});
}

}  // namespace

bool isInNormalPlacement(HWND window) {
  RECT current{};
  GetWindowRect(window, &current);
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(window, &placement);
  const bool toolWindow = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
  return atNormalPosition(fromRECT(current), fromRECT(placement.rcNormalPosition),
                          workAreaOfMonitor(window), toolWindow);
}

// A client area that another window covers in part is not worth scaling.
bool clientFullyVisible(HWND window) {
  HDC context = GetDC(window);
  RECT clip{};
  const int kind = GetClipBox(context, &clip);
  ReleaseDC(window, context);
  RECT client{};
  GetClientRect(window, &client);
  return kind == SIMPLEREGION && EqualRect(&clip, &client);
}
