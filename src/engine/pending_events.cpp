#include "engine/pending_events.h"

PendingReaction takeNextReaction(PendingEvents& pending, const ScalingFacts& facts) {
  const PendingEvents events = pending;
  pending = {};
  // Ended meanwhile: nothing is followed any more.
  if (!facts.scalingMode) return PendingReaction::None;
  // The destroy event can come too late, or not at all before the handle is
  // gone: a vanished target counts as destroyed.
  if (events.targetDestroyed || facts.targetGone) return PendingReaction::TargetDestroyed;
  if (events.foregroundChanged) {
    pending.targetMoved = events.targetMoved;
    return PendingReaction::ForegroundChanged;
  }
  // Suspended, the reaction tells a move of the game's from our own moves by
  // where the window stands; scaled, a window still as the layout left it
  // reports only the layout's own move.
  if (events.targetMoved && (!facts.scaled || facts.changedSinceLayout)) {
    return PendingReaction::TargetMoved;
  }
  return PendingReaction::None;
}
