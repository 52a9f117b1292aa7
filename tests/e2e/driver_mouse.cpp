#include "driver_mouse.h"

#include <windows.h>

namespace {

// Absolute positions run from 0 to 65536 over the primary screen.
LONG absolute(int coordinate, int screenSize) {
  return static_cast<LONG>((coordinate * 65536LL + screenSize / 2) / screenSize);
}

}  // namespace

bool clickAt(Point place, MouseButton button) {
  const bool left = button == MouseButton::left;
  INPUT inputs[3] = {};
  inputs[0].type = INPUT_MOUSE;
  inputs[0].mi.dx = absolute(place.x, GetSystemMetrics(SM_CXSCREEN));
  inputs[0].mi.dy = absolute(place.y, GetSystemMetrics(SM_CYSCREEN));
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].type = INPUT_MOUSE;
  inputs[1].mi.dwFlags = left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
  inputs[2].type = INPUT_MOUSE;
  inputs[2].mi.dwFlags = left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
  return SendInput(3, inputs, sizeof(INPUT)) == 3;
}

Point centreOf(const Rect& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
