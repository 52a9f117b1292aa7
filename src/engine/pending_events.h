#pragma once

// The events of the followed target wait until the request before them is
// done; then they are acted on one by one, each against the state the one
// before it left.

struct PendingEvents {
  bool foregroundChanged = false;  // to the last window reported
  bool targetMoved = false;        // moved or resized
  bool targetDestroyed = false;
  friend bool operator==(const PendingEvents&, const PendingEvents&) = default;
};

// What the scaling knows when the next event's turn comes.
struct ScalingFacts {
  bool scalingMode = false;
  bool scaled = false;
  bool targetGone = false;  // its handle names no window any more
  // The target's window is no longer where, or no longer the size, the last
  // layout left it.
  bool changedSinceLayout = false;
};

enum class PendingReaction { None, TargetDestroyed, ForegroundChanged, TargetMoved };

// The reaction to carry out next, taking out of pending the events it
// answers and those that need no answer.
PendingReaction takeNextReaction(PendingEvents& pending, const ScalingFacts& facts);
