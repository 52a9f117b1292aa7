#include "engine/cursor_win.h"

#include <optional>

#include "engine/cursor_rules.h"
#include "engine/window_metrics_win.h"
#include "options/scaling_settings.h"

namespace {

// The confinement in force when scaling started; none when the cursor was
// free, which it is given back as: freed, not held to the screen of that
// moment, which a monitor added meanwhile would lie outside of.
std::optional<RECT> savedClip;

// Confining the cursor to the virtual screen frees it.
RECT virtualScreen() {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return RECT{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
              top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

Point cursorPosition() {
  POINT cursor{};
  GetCursorPos(&cursor);
  return Point{cursor.x, cursor.y};
}

void moveCursorTo(const std::optional<Point>& place) {
  if (place) SetCursorPos(place->x, place->y);
}

}  // namespace

void saveCursorClip() {
  RECT clip{};
  GetClipCursor(&clip);
  savedClip.reset();
  if (confinesCursor(false, fromRECT(clip), fromRECT(virtualScreen()))) savedClip = clip;
}

void restoreCursorClip() {
  ClipCursor(savedClip ? &*savedClip : nullptr);
  savedClip.reset();
}

void releaseCursorClip() {
  ClipCursor(nullptr);
  savedClip.reset();
}

void placeCursor(const Rect& previousRegion, const Rect& region, bool moved) {
  moveCursorTo(cursorPlacement(cursorPosition(), previousRegion, region, moved));
}

void applyCursorClip(const Rect& region) {
  RECT current{};
  GetClipCursor(&current);
  if (confinesCursor(scalingSettings.clipCursor, fromRECT(current), fromRECT(virtualScreen()))) {
    const RECT clip = toRECT(region);
    ClipCursor(&clip);
  }
}

Point cursorOffsetInClient(HWND window) {
  const Point cursor = cursorPosition();
  const Rect client = clientRectOnScreen(window);
  return Point{cursor.x - client.left, cursor.y - client.top};
}

void restoreCursorInClient(const Rect& client, Point offset) {
  moveCursorTo(cursorAtClientOffset(offset, client));
}
