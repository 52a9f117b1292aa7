#pragma once

// How the scaling lifecycle answers the events it follows. Pure decisions,
// so the reactions can be checked where the window manager cannot show them.

enum class ForegroundReaction { Unscale, Reapply, Scale };

ForegroundReaction foregroundReaction(bool isTarget, bool clientFullyVisible, bool scaled);

enum class LocationReaction {
  Reapply,     // scaled and moved or resized: lay it out again
  ScaleAgain,  // suspended and back in normal placement
  Consume,     // the move back that taking the scaling off made itself
  Suspend,     // minimised or maximised
  Ignore,
};

// atPlaceUnscaleMovedTo: the target stands exactly where taking the scaling
// off moved it back to, and that move has not been reported yet.
LocationReaction locationReaction(bool inNormalPlacement, bool minimisedOrMaximised, bool scaled,
                                  bool atPlaceUnscaleMovedTo);
