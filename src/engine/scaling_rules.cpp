#include "engine/scaling_rules.h"

ForegroundReaction foregroundReaction(bool isTarget, bool clientFullyVisible, bool scaled) {
  if (!isTarget || !clientFullyVisible) return ForegroundReaction::Suspend;
  return scaled ? ForegroundReaction::LayOutAgain : ForegroundReaction::ScaleAgain;
}

LocationReaction locationReaction(bool inNormalPlacement, bool minimisedOrMaximised, bool scaled,
                                  bool atPlaceOfOurOwnMoves) {
  if (inNormalPlacement) {
    // Without this, a game that had to be moved would be scaled again as
    // soon as it lost the foreground: the move back is a location change too,
    // and the late event of the layout's own move as well. Not a move of the
    // user's however often it is reported.
    if (atPlaceOfOurOwnMoves) return LocationReaction::Ignore;
    return scaled ? LocationReaction::LayOutAgain : LocationReaction::ScaleAgain;
  }
  if (minimisedOrMaximised) return LocationReaction::Suspend;
  return LocationReaction::Ignore;
}
