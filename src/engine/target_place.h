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
