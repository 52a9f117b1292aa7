#include "app/composition.h"

CompositionStep compositionStepAtStart(bool fallbackTransform, bool elevated,
                                       const std::function<bool()>& compositionOn) {
  if (compositionAllowsScaling(fallbackTransform, compositionOn)) return CompositionStep::goOn;
  return elevated ? CompositionStep::startCompositionService
                  : CompositionStep::explainAndRestartElevated;
}

bool compositionAllowsScaling(bool fallbackTransform, const std::function<bool()>& compositionOn) {
  return !fallbackTransform || compositionOn();
}
