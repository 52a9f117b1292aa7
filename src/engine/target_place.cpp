/*
 * Tells the place the user gave a window from the places our own moves gave it, by comparing exact
 * origins. noteBeforeLayout has to read placedAt before noteLaidOut replaces it, and moveBackFrom
 * later hands out the place those calls kept.
 */
#include "engine/target_place.h"

bool atNormalPosition(const Rect& window, const Rect& normalPosition, const Rect& workArea,
                      bool toolWindow) {
  // With a work area that starts at x = 60, a stored left of 100 means 160 on the screen.
  const Rect normalOnScreen =
      toolWindow ? normalPosition : offsetBy(normalPosition, {workArea.left, workArea.top});
  return window == normalOnScreen;
}

Point userPlaceAfter(std::optional<Point> remembered, std::optional<Point> placedByLayout,
                     Point current) {
  if (remembered && placedByLayout && current == *placedByLayout) return *remembered;
  return current;
}

void noteBeforeLayout(TargetPlaces& places, Point origin) {
  places.userPlace = userPlaceAfter(places.userPlace, places.placedAt, origin);
}

void noteLaidOut(TargetPlaces& places, const Rect& window, bool movedByLayout) {
  const Point origin{window.left, window.top};
  if (movedByLayout) {
    places.placedAt = origin;
  } else if (places.placedAt != origin) {
    // Kept, it would make a later move by the user to that very spot pass for our layout's.
    places.placedAt.reset();
  }
  places.laidOut = window;
}

bool changedSinceLayout(const TargetPlaces& places, const Rect& window) {
  return places.laidOut && window != *places.laidOut;
}

std::optional<Point> moveBackFrom(TargetPlaces& places, Point origin) {
  if (!places.userPlace || origin == *places.userPlace) return std::nullopt;
  places.movedBackTo = places.userPlace;
  return places.userPlace;
}

bool atPlaceOfOurOwnMoves(const TargetPlaces& places, Point origin) {
  if (!places.movedBackTo) return false;
  // An empty placedAt equals no origin.
  return origin == *places.movedBackTo || origin == places.placedAt;
}

void noteScaledAgain(TargetPlaces& places) { places.movedBackTo.reset(); }
