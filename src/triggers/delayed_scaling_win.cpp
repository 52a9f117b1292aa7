/*
 * Remembers whether the timer is pending and for which window, so that stopping needs no argument
 * and does nothing when none is pending.
 */
#include "triggers/delayed_scaling_win.h"

namespace {

struct DelayedScaling {
  bool pending = false;
  HWND window = nullptr;
};

DelayedScaling delayed;

}  // namespace

void startDelayedScalingTimer(HWND window, unsigned milliseconds) {
  delayed.pending = true;
  delayed.window = window;
  // SetTimer repeats until killed, so firing once depends on stopDelayedScalingTimer being called
  // when WM_TIMER arrives.
  SetTimer(window, delayedScalingTimerId, milliseconds, nullptr);
}

bool stopDelayedScalingTimer() {
  if (!delayed.pending) return false;
  KillTimer(delayed.window, delayedScalingTimerId);
  delayed.pending = false;
  return true;
}

bool delayedScalingPending() { return delayed.pending; }
