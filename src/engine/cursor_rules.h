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

// What the end of a scaling does about the cursor's confinement.
struct ClipGiveBack {
  bool leftAlone = true;
  std::optional<Rect> clip;  // when not left alone: none frees the cursor
  friend bool operator==(const ClipGiveBack&, const ClipGiveBack&) = default;
};

// The confinement saved at the start (none: the cursor was free) is given
// back only while the clip in force is still as the scaling left it: one that
// someone changed meanwhile (a game that freed its own clip on losing the
// front, another program that confined the cursor) is no longer ours.
ClipGiveBack clipToGiveBack(const std::optional<Rect>& saved, const Rect& asLeft,
                            const Rect& current);

// Where the cursor goes to keep its offset inside the client; none when the
// offset lies outside it.
std::optional<Point> cursorAtClientOffset(Point offset, const Rect& client);
