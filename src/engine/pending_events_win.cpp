/*
 * Merges hook reports into one flag per kind of event and signals each through scalingReports,
 * until takeHeldEvents hands them over together.
 */
#include "engine/pending_events_win.h"

#include "engine/scaling_reports.h"

namespace {

struct EventsOfTarget {
  HWND target = nullptr;
  HeldEvents held;
};

EventsOfTarget kept;

bool isTarget(HWND window) { return window != nullptr && window == kept.target; }

}  // namespace

void holdEventsOf(HWND target) {
  // Naming the same target again keeps its waiting events.
  if (target == kept.target) return;
  kept = {target, {}};
}

void noteForegroundChanged(HWND window) {
  kept.held.pending.foregroundChanged = true;
  // Only the latest window is kept: after A and then B, B is handed over.
  kept.held.foreground = window;
  scalingReports.targetEventsWaiting();
}

void noteTargetMoved(HWND window) {
  if (!isTarget(window)) return;
  kept.held.pending.targetMoved = true;
  scalingReports.targetEventsWaiting();
}

void noteTargetDestroyed(HWND window) {
  if (!isTarget(window)) return;
  kept.held.pending.targetDestroyed = true;
  scalingReports.targetEventsWaiting();
}

HeldEvents takeHeldEvents() {
  const HeldEvents held = kept.held;
  kept.held = {};
  return held;
}
