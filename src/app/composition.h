#pragma once

#include <functional>

// Only the fallback transform needs desktop composition, so the question
// whether it is on is asked only then.

enum class CompositionStep {
  goOn,
  explainAndRestartElevated,  // only an elevated copy can switch it on
  startCompositionService,
};

CompositionStep compositionStepAtStart(bool fallbackTransform, bool elevated,
                                       const std::function<bool()>& compositionOn);

bool compositionAllowsScaling(bool fallbackTransform, const std::function<bool()>& compositionOn);
