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
  Suspend,      // minimised or maximised
  Ignore,
};

// atPlaceOfOurOwnMoves: the target stands where taking the scaling off moved
// it back to, or still where the layout had it while that move is under way.
LocationReaction locationReaction(bool inNormalPlacement, bool minimisedOrMaximised, bool scaled,
                                  bool atPlaceOfOurOwnMoves);
