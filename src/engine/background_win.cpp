/*
 * Keeps four popup windows that frame a region of the primary screen, with their handles in one
 * shared record. createBackground must succeed first: it makes the bands topmost, hidden and
 * without area. placeBackground then gives them their rectangles, while showing and hiding leave
 * those untouched.
 */
#include "engine/background_win.h"

#include <array>

#include "engine/background_layout.h"
#include "options/scaling_settings.h"
#include "platform/window_class_win.h"
#include "platform/window_metrics_win.h"

namespace {

struct BackgroundWindows {
  HINSTANCE instance = nullptr;
  HWND owner = nullptr;
  WNDPROC procedure = nullptr;
  HWND top = nullptr;
  HWND bottom = nullptr;
  HWND left = nullptr;
  HWND right = nullptr;
  std::array<HWND, 4> bands{};  // top, bottom, left, right; filled once all exist
  bool classRegistered = false;
};

BackgroundWindows background;

constexpr wchar_t bandClassName[] = L"PixelfoldBgWindow";

HWND createBand() {
  // The first band registers the class with the colour set at that moment; later bands reuse it,
  // so changing the setting afterwards does not recolour them here.
  if (!background.classRegistered) {
    background.classRegistered = registerWindowClass(
        background.instance, background.procedure, bandClassName, scalingSettings.backgroundColor);
    if (!background.classRegistered) return nullptr;
  }
  return CreateWindowExW(0, bandClassName, bandClassName, WS_POPUP, 0, 0, 0, 0, background.owner,
                         nullptr, background.instance, nullptr);
}

// Moving or raising a band must not take the activation from the game.
void placeBand(HWND band, const Rect& rect) {
  // SWP_NOZORDER makes the null second argument ignored, which keeps the topmost place given at
  // creation.
  SetWindowPos(band, nullptr, rect.left, rect.top, width(rect), height(rect),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

bool createBackground(HINSTANCE instance, HWND owner, WNDPROC procedure) {
  background.instance = instance;
  background.owner = owner;
  background.procedure = procedure;
  background.top = createBand();
  background.bottom = createBand();
  background.left = createBand();
  background.right = createBand();
  if (!background.top || !background.bottom || !background.left || !background.right) {
    return false;
  }
  background.bands = {background.top, background.bottom, background.left, background.right};
  for (HWND band : background.bands) {
    SetWindowPos(band, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  hideBackground();
  return true;
}

void placeBackground(const Rect& region) {
  // On a 1920x1080 screen, region 480,270 to 1440,810 gives a top band 270 high, a bottom band
  // from 810 down, and side bands 480 wide between them.
  const BandRects rects = bandRects(primaryScreenSize(), region);
  placeBand(background.top, rects.top);
  placeBand(background.bottom, rects.bottom);
  placeBand(background.left, rects.left);
  placeBand(background.right, rects.right);
}

void showBackground() {
  for (HWND band : background.bands) {
    ShowWindow(band, SW_SHOW);
    // Paints the band now instead of when the message loop next gets to it.
    UpdateWindow(band);
  }
}

void hideBackground() {
  for (HWND band : background.bands) ShowWindow(band, SW_HIDE);
}
