#pragma once

// How the scaling lifecycle answers the events it follows. Pure decisions,
// so the reactions can be checked where the window manager cannot show them.

enum class ForegroundReaction {
  Suspend,      // another window in front, or the target partly covered
  LayOutAgain,  // the scaled target in front again
  ScaleAgain,   // the suspended target in front again
};

ForegroundReaction foregroundReaction(bool isTarget, bool clientFullyVisible, bool scaled);

enum class LocationReaction {
  LayOutAgain,  // scaled and moved or resized
  ScaleAgain,   // suspended and back in normal placement
  Consume,      // the move back that suspending made itself
  Suspend,      // minimised or maximised
  Ignore,
};

// atPlaceUnscaleMovedTo: the target stands exactly where taking the scaling
// off moved it back to, and that move has not been reported yet.
LocationReaction locationReaction(bool inNormalPlacement, bool minimisedOrMaximised, bool scaled,
                                  bool atPlaceUnscaleMovedTo);
