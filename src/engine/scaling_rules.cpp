#include "engine/scaling_rules.h"

ForegroundReaction foregroundReaction(bool isTarget, bool clientFullyVisible, bool scaled) {
  if (!isTarget || !clientFullyVisible) return ForegroundReaction::Suspend;
  return scaled ? ForegroundReaction::LayOutAgain : ForegroundReaction::ScaleAgain;
}

LocationReaction locationReaction(bool inNormalPlacement, bool minimisedOrMaximised, bool scaled,
                                  bool atPlaceUnscaleMovedTo) {
  if (inNormalPlacement) {
    // Without this, a game that had to be moved would be scaled again as
    // soon as it lost the foreground: the move back is a location change too.
    // It is checked first because the event can arrive while the move is
    // still under way, before the scaling is marked off.
    if (atPlaceUnscaleMovedTo) return LocationReaction::Consume;
    return scaled ? LocationReaction::LayOutAgain : LocationReaction::ScaleAgain;
  }
  if (minimisedOrMaximised) return LocationReaction::Suspend;
  return LocationReaction::Ignore;
}
