#include "options/option_measurements_win.h"

#include <windows.h>

#include "platform/language_win.h"

namespace {

Size desktopWindowSize() {
  RECT rect{};
  if (!GetWindowRect(GetDesktopWindow(), &rect)) return Size{};
  return Size{rect.right - rect.left, rect.bottom - rect.top};
}

// Without a screen device context the answer is 0, which makes "system"
// give the neutral ratio 0.0.
int screenLogicalDpiX() {
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return 0;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace

OptionMeasurements measureForOptions() {
  return {desktopWindowSize(), screenLogicalDpiX(), systemPrefersRussian()};
}
