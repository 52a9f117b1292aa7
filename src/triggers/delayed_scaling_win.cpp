#include "triggers/delayed_scaling_win.h"

#include <windows.h>

#include "app/app_state_win.h"
#include "engine/scaling_win.h"
#include "ui/tray_icon_win.h"

namespace {

struct DelayedScaling {
  bool pending = false;
};

DelayedScaling delayed;

constexpr UINT_PTR delayedScalingTimerId = 201;
constexpr unsigned delayedHotkeyDelayMs = 5000;

void CALLBACK onDelayedScalingTimer(HWND, UINT, UINT_PTR, DWORD) {
  cancelDelayedScaling();  // so the timer fires once
  scaleForegroundWindow();
}

// The timer before the icon: telling the shell waits for it, and a scaling
// begun meanwhile cancels the delayed one, which must find a timer to kill.
void startTimer(unsigned milliseconds) {
  delayed.pending = true;
  SetTimer(mainWindow, delayedScalingTimerId, milliseconds, onDelayedScalingTimer);
  showWaitingIcon();
  refreshDelayedItem();
}

}  // namespace

void armDelayedScaling(unsigned milliseconds) { startTimer(milliseconds); }

void toggleDelayedScaling() {
  if (delayed.pending) {
    cancelDelayedScaling();
  } else {
    startTimer(delayedHotkeyDelayMs);
  }
}

void cancelDelayedScaling() {
  if (!delayed.pending) return;
  KillTimer(mainWindow, delayedScalingTimerId);
  delayed.pending = false;
  showNormalIcon();
  refreshDelayedItem();
}

bool delayedScalingPending() { return delayed.pending; }
