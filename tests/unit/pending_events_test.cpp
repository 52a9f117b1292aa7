/*
 * Checks how reported window events are answered one at a time. takeNextReaction receives the
 * pending events by reference together with the facts of that moment, returns one reaction and
 * clears the events it has dealt with. Each case therefore checks both the reaction and what is
 * left. A separate test calls it repeatedly while the facts change in between, since an event left
 * waiting is judged by the later facts.
 */
#include "engine/pending_events.h"

#include <gtest/gtest.h>

namespace {

// The field left is what must still be pending after one call; the name is printed on failure.
struct PendingCase {
  const char* name;
  PendingEvents pending;
  ScalingFacts facts;
  PendingReaction reaction;
  PendingEvents left;
};

constexpr PendingEvents none{};
constexpr PendingEvents foreground{.foregroundChanged = true};
constexpr PendingEvents moved{.targetMoved = true};
constexpr PendingEvents destroyed{.targetDestroyed = true};
constexpr PendingEvents all{
    .foregroundChanged = true, .targetMoved = true, .targetDestroyed = true};
constexpr PendingEvents foregroundAndMove{.foregroundChanged = true, .targetMoved = true};

constexpr ScalingFacts scaled{.scalingMode = true, .scaled = true};
constexpr ScalingFacts scaledAndChanged{
    .scalingMode = true, .scaled = true, .changedSinceLayout = true};
// Suspended means that the scaling mode is on while nothing is scaled; with the mode off as well,
// in ended, every pending event is dropped.
constexpr ScalingFacts suspended{.scalingMode = true};
constexpr ScalingFacts gone{.scalingMode = true, .scaled = true, .targetGone = true};
constexpr ScalingFacts ended{};

// The cases fix the order of precedence: an ended mode, then a destroyed or vanished target, then
// a foreground change, then a move. Only the foreground change leaves something behind, the move
// waiting after it.
const PendingCase pendingCases[] = {
    {"scaling mode ended meanwhile: all dropped", all, ended, PendingReaction::None, none},
    {"the destruction comes first and answers all", all, scaled, PendingReaction::TargetDestroyed,
     none},
    {"the destruction of a suspended target", destroyed, suspended,
     PendingReaction::TargetDestroyed, none},
    {"a vanished target counts as destroyed", moved, gone, PendingReaction::TargetDestroyed, none},
    {"a vanished target with nothing reported", none, gone, PendingReaction::TargetDestroyed, none},
    {"a foreground change", foreground, scaled, PendingReaction::ForegroundChanged, none},
    {"the move waits until the foreground change is answered", foregroundAndMove, scaled,
     PendingReaction::ForegroundChanged, moved},
    {"scaled, the window as the layout left it: its own move", moved, scaled, PendingReaction::None,
     none},
    {"scaled, moved or resized since the layout", moved, scaledAndChanged,
     PendingReaction::TargetMoved, none},
    {"suspended: the reaction tells our own moves by the place", moved, suspended,
     PendingReaction::TargetMoved, none},
    {"nothing reported", none, scaled, PendingReaction::None, none},
};

TEST(PendingEvents, AreActedOnOneByOneAgainstTheStateOfTheirTurn) {
  for (const PendingCase& c : pendingCases) {
    // The call changes its argument, so it works on a copy of the constant case.
    PendingEvents pending = c.pending;
    EXPECT_EQ(takeNextReaction(pending, c.facts), c.reaction) << c.name;
    EXPECT_EQ(pending, c.left) << c.name;
  }
}

// The foreground change suspended the scaling; the move that waited behind it is then judged
// as a move of a suspended game, not dropped as the layout's own.
TEST(PendingEvents, MoveBehindAForegroundChangeIsJudgedAfterIt) {
  PendingEvents pending = foregroundAndMove;
  ASSERT_EQ(takeNextReaction(pending, scaled), PendingReaction::ForegroundChanged);
  EXPECT_EQ(takeNextReaction(pending, suspended), PendingReaction::TargetMoved);
  // The move was used up by the call before, so it is not answered twice.
  EXPECT_EQ(takeNextReaction(pending, suspended), PendingReaction::None);
}

}  // namespace
