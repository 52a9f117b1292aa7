/*
 * Checks the two decisions that depend on desktop composition: what to do at start, and whether
 * scaling may go ahead. A counting callable stands in for the system's answer, so the tests see
 * both the decision and whether the question was put at all. Without the fallback transform the
 * answer must not even be asked for.
 */
#include "app/composition.h"

#include <gtest/gtest.h>

#include "engine/magnification.h"

namespace {

// The composition question as the system would answer it, counting how often it was asked.
struct CompositionQuestion {
  bool on = false;
  int asked = 0;
  bool operator()() {
    ++asked;
    return on;
  }
};

}  // namespace

TEST(CompositionStepAtStart, OnlyTheFallbackTransformAsksAndNeedsComposition) {
  struct Case {
    bool fallback, compositionOn, elevated;
    CompositionStep expected;
    bool asked;
  };
  const Case cases[] = {
      // Bound directly: composition is never asked, whatever it is.
      {false, false, false, CompositionStep::goOn, false},
      {false, false, true, CompositionStep::goOn, false},
      {false, true, false, CompositionStep::goOn, false},
      {false, true, true, CompositionStep::goOn, false},
      {true, true, false, CompositionStep::goOn, true},
      {true, true, true, CompositionStep::goOn, true},
      {true, false, false, CompositionStep::explainAndRestartElevated, true},
      {true, false, true, CompositionStep::startCompositionService, true},
  };
  for (const auto& c : cases) {
    // A new question for each case, so that the count starts at zero.
    CompositionQuestion question{c.compositionOn, 0};
    // std::ref keeps the count in this object even if the callable is taken by value. The call
    // takes elevated second, while the table lists it last.
    EXPECT_EQ(compositionStepAtStart(c.fallback, c.elevated, std::ref(question)), c.expected)
        << c.fallback << c.compositionOn << c.elevated;
    EXPECT_EQ(question.asked, c.asked ? 1 : 0) << c.fallback << c.compositionOn << c.elevated;
  }
}

TEST(CompositionAllowsScaling, OnlyTheFallbackTransformAsksAndNeedsComposition) {
  struct Case {
    bool fallback, compositionOn, allowed, asked;
  };
  // All four combinations; scaling is refused just when the fallback is in use and composition is
  // off.
  const Case cases[] = {
      {false, false, true, false},
      {false, true, true, false},
      {true, false, false, true},
      {true, true, true, true},
  };
  for (const auto& c : cases) {
    CompositionQuestion question{c.compositionOn, 0};
    EXPECT_EQ(compositionAllowsScaling(c.fallback, std::ref(question)), c.allowed)
        << c.fallback << c.compositionOn;
    EXPECT_EQ(question.asked, c.asked ? 1 : 0) << c.fallback << c.compositionOn;
  }
}
