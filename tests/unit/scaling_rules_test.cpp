/*
 * Checks the two rules that choose what to do when the foreground window or the target's location
 * changes. Both take plain flags and return a reaction, so the tables need no real windows.
 */
#include "engine/scaling_rules.h"

#include <gtest/gtest.h>

TEST(ForegroundReaction, FollowsTargetAndVisibility) {
  struct Case {
    bool isTarget, fullyVisible, scaled;
    ForegroundReaction expected;
  };
  // Whether scaling is on matters only when the target is in front and fully visible; otherwise
  // the answer is to suspend.
  const Case cases[] = {
      {false, true, true, ForegroundReaction::Suspend},   // another window in front
      {false, true, false, ForegroundReaction::Suspend},  // suspended: suspend again
      {true, false, true, ForegroundReaction::Suspend},   // target partly covered
      {true, false, false, ForegroundReaction::Suspend},
      {true, true, true, ForegroundReaction::LayOutAgain},
      {true, true, false, ForegroundReaction::ScaleAgain},  // target back in front
  };
  for (const auto& c : cases) {
    EXPECT_EQ(foregroundReaction(c.isTarget, c.fullyVisible, c.scaled), c.expected)
        << c.isTarget << c.fullyVisible << c.scaled;
  }
}

TEST(LocationReaction, OurOwnMovesAreNotAReasonToScale) {
  struct Case {
    bool normal, minimisedOrMaximised, scaled, atOurOwnPlace;
    LocationReaction expected;
  };
  // For a normal window the place is asked first: at our own place the event is ignored, scaled or
  // not, or taking the scaling off would start it again. Elsewhere the scaled flag picks between a
  // new layout and scaling again. A minimised or maximised window suspends whatever the other two
  // flags say, and a window in neither state is ignored.
  const Case cases[] = {
      {true, false, true, false, LocationReaction::LayOutAgain},
      // The move back reported while taking the scaling off is still running.
      {true, false, true, true, LocationReaction::Ignore},
      {true, false, false, true, LocationReaction::Ignore},
      {true, false, false, false, LocationReaction::ScaleAgain},  // moved by the user
      {false, true, true, false, LocationReaction::Suspend},
      {false, true, false, true, LocationReaction::Suspend},
      {false, false, true, false, LocationReaction::Ignore},
      {false, false, false, true, LocationReaction::Ignore},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(locationReaction(c.normal, c.minimisedOrMaximised, c.scaled, c.atOurOwnPlace),
              c.expected)
        << c.normal << c.minimisedOrMaximised << c.scaled << c.atOurOwnPlace;
  }
}
