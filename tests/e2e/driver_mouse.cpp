/*
 * Clicks at screen positions through SendInput and keeps separate clicks from merging into a
 * double click. Each click is remembered with its place, button and time, and a later one that
 * would pair with it first sleeps until the double-click time has passed. The list is shared
 * without a lock, so clicks must come from one thread.
 */
#include "driver_mouse.h"

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Click {
  Point place;
  MouseButton button;
  Clock::time_point at;
};

// The clicks of the last double-click time, which a click at their place would pair with.
std::vector<Click> recentClicks;

std::chrono::milliseconds doubleClickTime() {
  return std::chrono::milliseconds(GetDoubleClickTime());
}

bool pairsWith(const Click& earlier, Point place, MouseButton button) {
  // The system's metrics give the whole width and height of the double-click area, so half of each
  // counts on either side: a width of 4 pairs clicks up to 2 pixels apart.
  return earlier.button == button &&
         std::abs(earlier.place.x - place.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(earlier.place.y - place.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

void waitOutDoubleClick(Point place, MouseButton button) {
  std::erase_if(recentClicks,
                [](const Click& click) { return Clock::now() - click.at > doubleClickTime(); });
  for (const Click& earlier : recentClicks) {
    if (pairsWith(earlier, place, button))
      std::this_thread::sleep_until(earlier.at + doubleClickTime());
  }
}

// Absolute positions run from 0 to 65536 over the primary screen.
LONG absolute(int coordinate, int screenSize) {
  // Adding half the screen size rounds to the nearest step: 4 on a 1920 wide screen is 136.53 and
  // becomes 137. The product is 64 bits wide, so it cannot overflow.
  return static_cast<LONG>((coordinate * 65536LL + screenSize / 2) / screenSize);
}

}  // namespace

bool clickAt(Point place, MouseButton button) {
  waitOutDoubleClick(place, button);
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
  // Sent in one call, the move, press and release cannot be interleaved with other input.
  const bool sent = SendInput(3, inputs, sizeof(INPUT)) == 3;
  // Noted even when sending failed, since part of the click may have arrived.
  recentClicks.push_back({place, button, Clock::now()});
  return sent;
}

Point centreOf(const Rect& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
