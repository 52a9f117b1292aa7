#pragma once

#include <optional>

#include "common/geometry_types.h"

// Decisions of the cursor handling; the Windows side only carries them out.
// An empty result means the cursor is left where it is.

// Where a layout application puts the cursor.
std::optional<Point> cursorPlacement(Point cursor, const Rect& previousRegion, const Rect& region,
                                     bool moved);

// The centre a rectangle's cursor goes to; none for a rectangle without area.
std::optional<Point> cursorCentre(const Rect& rect);

// Whether a layout application confines the cursor to the region.
bool confinesCursor(bool clipCursorSetting, const Rect& currentClip, const Rect& virtualScreen);

// Where the cursor goes to keep its offset inside the client; none when the
// offset lies outside it.
std::optional<Point> cursorAtClientOffset(Point offset, const Rect& client);
