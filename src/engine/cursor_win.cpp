#include "engine/cursor_win.h"

#include <optional>

#include "engine/cursor_rules.h"
#include "platform/window_metrics_win.h"

namespace {

struct SavedClip {
  bool taken = false;  // a scaling that set no clip of its own has none to give back
  // The confinement in force when scaling started; none when the cursor was
  // free, which it is given back as: freed, not held to the screen of that
  // moment, which a monitor added meanwhile would lie outside of.
  std::optional<Rect> clip;
  Rect asLeft;  // the clip in force as the scaling last left it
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

Rect clipInForce() {
  RECT clip{};
  GetClipCursor(&clip);
  return fromRECT(clip);
}

// None frees the cursor. The system may narrow a clip to the screen: what
// counts afterwards is what it holds.
void setClip(const std::optional<Rect>& clip) {
  const RECT rect = clip ? toRECT(*clip) : RECT{};
  ClipCursor(clip ? &rect : nullptr);
  saved.asLeft = clipInForce();
}

void giveBack(const std::optional<Rect>& clip) {
  if (saved.taken) {
    const ClipGiveBack decision = clipToGiveBack(clip, saved.asLeft, clipInForce());
    if (!decision.leftAlone) setClip(decision.clip);
  }
  saved = {};
}

}  // namespace

void saveCursorClip() {
  const Rect clip = clipInForce();
  saved = {true, std::nullopt, clip};
  if (confinesCursor(false, clip, fromRECT(virtualScreen()))) saved.clip = clip;
}

void restoreCursorClip() { giveBack(saved.clip); }

// The game's own confinement is meaningless without the game: freed, if it
// is still ours.
void releaseCursorClip() { giveBack(std::nullopt); }

void freeCursorInHaste() {
  if (saved.taken) ClipCursor(nullptr);
}

void placeCursor(const Rect& previousRegion, const Rect& region, bool moved) {
  moveCursorTo(cursorPlacement(cursorPosition(), previousRegion, region, moved));
}

void applyCursorClip(const Rect& region, bool clipCursorSetting) {
  if (confinesCursor(clipCursorSetting, clipInForce(), fromRECT(virtualScreen()))) {
    setClip(region);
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
