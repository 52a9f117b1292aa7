#include "driver_tray_icon.h"

#include <windows.h>

#include <chrono>

#include "driver_capture.h"
#include "driver_pixels.h"
#include "driver_scaling.h"
#include "driver_wait.h"
#include "driver_windows.h"

using namespace std::chrono_literals;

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

const char* nameOf(IconColour colour) {
  switch (colour) {
    case IconColour::blue:
      return "blue";
    case IconColour::green:
      return "green";
    case IconColour::none:
      break;
  }
  return "no";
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

testing::AssertionResult trayIconShows(IconColour colour) {
  const IconColour shown = trayIconColour();
  if (shown == colour) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the notification area shows " << nameOf(shown)
                                     << " icon, not " << nameOf(colour) << " one";
}

std::optional<Point> pressTrayIcon(MouseButton button) {
  // The screen can lag behind a window that was just hidden over the taskbar.
  Rect icon;
  if (!waitFor([&] { return !isEmpty(icon = trayIconArea()); }, 5s)) return std::nullopt;
  // Put there first, so that the program reads the pointer there when it opens the menu.
  const Point centre = centreOf(icon);
  if (!placeCursor(centre) || !clickAt(centre, button)) return std::nullopt;
  return centre;
}

std::wstring trayTooltip() {
  const Rect icon = trayIconArea();
  if (isEmpty(icon) || !placeCursor(centreOf(icon))) return {};
  DWORD shellProcess = 0;
  GetWindowThreadProcessId(findTaskbar(), &shellProcess);
  std::wstring tip;
  waitFor(
      [&] {
        for (const HWND window : topLevelWindows(shellProcess, L"tooltips_class32")) {
          if (!IsWindowVisible(window)) continue;
          // GetWindowTextW does not ask a window of another process; WM_GETTEXT does.
          wchar_t text[256] = {};
          SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
          tip = text;
          if (!tip.empty()) return true;
        }
        return false;
      },
      5s);
  return tip;
}

void bringTaskbarToFront() {
  NotifyWinEvent(EVENT_SYSTEM_FOREGROUND, findTaskbar(), OBJID_WINDOW, CHILDID_SELF);
}
