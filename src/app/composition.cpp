/*
 * Picks the start-up step: whether composition allows scaling is settled first, and elevation only
 * matters when it does not.
 */
#include "app/composition.h"

#include "engine/magnification.h"

CompositionStep compositionStepAtStart(bool fallbackTransform, bool elevated,
                                       const std::function<bool()>& compositionOn) {
  if (compositionAllowsScaling(fallbackTransform, compositionOn)) return CompositionStep::goOn;
  return elevated ? CompositionStep::startCompositionService
                  : CompositionStep::explainAndRestartElevated;
}
