#include "engine/cursor_win.h"

#include <optional>

#include "engine/cursor_rules.h"
#include "platform/window_metrics_win.h"

namespace {

// The confinement in force when scaling started; none when the cursor was
// free, which it is given back as: freed, not held to the screen of that
// moment, which a monitor added meanwhile would lie outside of.
struct SavedClip {
  bool taken = false;  // a scaling that set no clip of its own has none to give back
  std::optional<RECT> clip;
};

SavedClip saved;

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
  saved = {true, std::nullopt};
  if (confinesCursor(false, fromRECT(clip), fromRECT(virtualScreen()))) saved.clip = clip;
}

void restoreCursorClip() {
  if (saved.taken) ClipCursor(saved.clip ? &*saved.clip : nullptr);
  saved = {};
}

void releaseCursorClip() {
  ClipCursor(nullptr);
  saved = {};
}

void placeCursor(const Rect& previousRegion, const Rect& region, bool moved) {
  moveCursorTo(cursorPlacement(cursorPosition(), previousRegion, region, moved));
}

void applyCursorClip(const Rect& region, bool clipCursorSetting) {
  RECT current{};
  GetClipCursor(&current);
  if (confinesCursor(clipCursorSetting, fromRECT(current), fromRECT(virtualScreen()))) {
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
