#include "engine/cursor_rules.h"

namespace {

std::optional<Point> pointAtOffset(Point offset, const Rect& rect) {
  if (offset.x < 0 || offset.x >= width(rect) || offset.y < 0 || offset.y >= height(rect)) {
    return std::nullopt;
  }
  return Point{rect.left + offset.x, rect.top + offset.y};
}

}  // namespace

// A cursor outside the game goes to the middle of what is shown; one over the
// game follows the game when it moves.
std::optional<Point> cursorPlacement(Point cursor, const Rect& previousRegion, const Rect& region,
                                     bool moved) {
  if (!contains(previousRegion, cursor)) return cursorCentre(region);
  if (!moved) return std::nullopt;
  return pointAtOffset({cursor.x - previousRegion.left, cursor.y - previousRegion.top}, region);
}

std::optional<Point> cursorCentre(const Rect& rect) {
  if (isEmpty(rect)) return std::nullopt;
  return Point{rect.left + width(rect) / 2, rect.top + height(rect) / 2};
}

// A clip other than the virtual screen means someone (usually the game)
// confined the cursor, and the game keeps that behaviour while scaled.
bool confinesCursor(bool clipCursorSetting, const Rect& currentClip, const Rect& virtualScreen) {
  if (clipCursorSetting) return true;
  return !isEmpty(currentClip) && currentClip != virtualScreen;
}

ClipGiveBack clipToGiveBack(const std::optional<Rect>& saved, const Rect& asLeft,
                            const Rect& current) {
  if (current != asLeft) return {};
  return {false, saved};
}

std::optional<Point> cursorAtClientOffset(Point offset, const Rect& client) {
  return pointAtOffset(offset, client);
}
