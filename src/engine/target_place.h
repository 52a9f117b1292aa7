#pragma once

#include <optional>

#include "common/geometry_types.h"

// Where a target stands: in its normal placement or not, and the place the
// user gave it, which ending the scaling returns it to.

// rcNormalPosition is in workspace coordinates, offset by the work area's
// origin, unless the window is a tool window; the window rectangle is in
// screen coordinates. workArea: of the window's monitor, relative to that
// monitor's top-left corner.
bool atNormalPosition(const Rect& window, const Rect& normalPosition, const Rect& workArea,
                      bool toolWindow);

// The user's place after the target was seen at current: the remembered one
// while the target stands where the last layout put it (it came back from a
// minimise, or is scaled again), otherwise where it is now.
Point userPlaceAfter(std::optional<Point> remembered, std::optional<Point> placedByLayout,
                     Point current);

// The places of one target that the scaling remembers, so that it gives the
// window back where the user had it and tells our own moves from the game's.
struct TargetPlaces {
  // Where the user had the window (its origin), which ending the scaling
  // returns it to; never a place of our own layouts.
  std::optional<Point> userPlace = std::nullopt;
  std::optional<Point> placedAt = std::nullopt;  // where our own move put it, while it stands there
  // The window's rectangle as the last layout left it, moved or not.
  std::optional<Rect> laidOut = std::nullopt;
  // Where taking the scaling off moved it back to, until it is scaled again:
  // the events of that move may come late and more than once.
  std::optional<Point> movedBackTo = std::nullopt;
  friend bool operator==(const TargetPlaces&, const TargetPlaces&) = default;
};

// Every layout starts here, so a move of the user's is seen whichever event
// brings the layout, and also when its own event comes late.
void noteBeforeLayout(TargetPlaces& places, Point origin);
// The window's rectangle once the layout is done, and whether its move put it there.
void noteLaidOut(TargetPlaces& places, const Rect& window, bool movedByLayout);
bool changedSinceLayout(const TargetPlaces& places, const Rect& window);
// Where the end of the scaling moves a window that stands at origin: the
// user's place, unless it is there already. Remembered as a move of ours.
std::optional<Point> moveBackFrom(TargetPlaces& places, Point origin);
// Where the move back put it, or where our layout had it while that move is
// under way.
bool atPlaceOfOurOwnMoves(const TargetPlaces& places, Point origin);
// The same target is scaled again: the move back is history.
void noteScaledAgain(TargetPlaces& places);
