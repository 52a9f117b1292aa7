/*
 * Wraps the Windows measuring calls and turns their results into the program's own geometry types,
 * with positions in screen coordinates.
 */
#include "platform/window_metrics_win.h"

// Failed calls leave zeroed rectangles, which the geometry treats as nothing
// to scale.

Size primaryScreenSize() {
  RECT desktop{};
  GetWindowRect(GetDesktopWindow(), &desktop);
  return {desktop.right - desktop.left, desktop.bottom - desktop.top};
}

Rect workArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return fromRECT(area);
}

Rect clientRectOnScreen(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  // Client coordinates start at 0,0 inside the window, so both corners have to be converted.
  POINT topLeft{client.left, client.top};
  POINT bottomRight{client.right, client.bottom};
  ClientToScreen(window, &topLeft);
  ClientToScreen(window, &bottomRight);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

Rect windowRect(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return fromRECT(frame);
}

Point windowOrigin(HWND window) {
  const Rect frame = windowRect(window);
  return {frame.left, frame.top};
}

Size frameSize(HWND window) {
  RECT frame{};
  RECT client{};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  // The two rectangles have different origins, so only their extents are compared: 816 outside and
  // 800 inside give 16, both side borders together.
  return {(frame.right - frame.left) - (client.right - client.left),
          (frame.bottom - frame.top) - (client.bottom - client.top)};
}
