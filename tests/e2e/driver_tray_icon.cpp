#include "driver_tray_icon.h"

#include <windows.h>

#include <chrono>

#include "driver_capture.h"
#include "driver_pixels.h"
#include "driver_wait.h"
#include "driver_windows.h"

namespace {

// The notification area is the taskbar's right end, clear of the task buttons on its left,
// whose highlight is blue as well.
constexpr int notificationAreaWidth = 200;

// The ink of the two icons is 1C5CC8 and 1B8A3A; the taskbar is white or grey.
bool isBlueInk(std::uint32_t pixel) {
  const int red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
  return blue > red + 80 && blue > green + 40;
}

bool isGreenInk(std::uint32_t pixel) {
  const int red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
  return green > red + 60 && green > blue + 40;
}

bool isInk(std::uint32_t pixel) { return isBlueInk(pixel) || isGreenInk(pixel); }

// Empty when the taskbar is hidden.
Rect notificationArea() {
  const HWND taskbar = findTaskbar();
  if (taskbar == nullptr || !IsWindowVisible(taskbar)) return {};
  const Rect bar = windowRect(taskbar);
  return {bar.right - notificationAreaWidth, bar.top, bar.right, bar.bottom};
}

}  // namespace

Rect trayIconArea() { return boundsOfPixels(captureScreen(), notificationArea(), isInk); }

IconColour trayIconColour() {
  const Image screen = captureScreen();
  const int blue = countPixels(screen, notificationArea(), isBlueInk);
  const int green = countPixels(screen, notificationArea(), isGreenInk);
  if (blue == 0 && green == 0) return IconColour::none;
  return blue > green ? IconColour::blue : IconColour::green;
}

// Asked again until the front stays with it, as a user clicks again: Wine carries out an
// activation asked for earlier (the program bringing the game to the front) on the game's
// thread, later, and that can take the front back.
void bringTaskbarToFront() {
  using namespace std::chrono_literals;
  const HWND taskbar = findTaskbar();
  const auto inFront = [&] { return GetForegroundWindow() == taskbar; };
  for (int attempt = 0; attempt < 5; ++attempt) {
    SetForegroundWindow(taskbar);
    if (waitFor(inFront, 1s) && holdsThroughout(inFront, 300ms)) break;
  }
  NotifyWinEvent(EVENT_SYSTEM_FOREGROUND, taskbar, OBJID_WINDOW, CHILDID_SELF);
}
