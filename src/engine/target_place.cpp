#include "engine/target_place.h"

bool atNormalPosition(const Rect& window, const Rect& normalPosition, const Rect& workArea,
                      bool toolWindow) {
  const Rect normalOnScreen =
      toolWindow ? normalPosition : offsetBy(normalPosition, {workArea.left, workArea.top});
  return window == normalOnScreen;
}

Point userPlaceAfter(std::optional<Point> remembered, std::optional<Point> placedByLayout,
                     Point current) {
  if (remembered && placedByLayout && current == *placedByLayout) return *remembered;
  return current;
}
