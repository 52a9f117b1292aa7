#pragma once

#include <functional>

// At start, only the fallback transform asks about desktop composition.

enum class CompositionStep {
  goOn,
  explainAndRestartElevated,  // only an elevated copy can switch it on
  startCompositionService,
};

CompositionStep compositionStepAtStart(bool fallbackTransform, bool elevated,
                                       const std::function<bool()>& compositionOn);
