#include "engine/scaling_win.h"

#include <optional>

#include "app/composition_win.h"
#include "app/message_box_win.h"
#include "engine/background_win.h"
#include "engine/cursor_win.h"
#include "engine/eligibility_win.h"
#include "engine/geometry.h"
#include "engine/magnification_win.h"
#include "engine/scaling_rules.h"
#include "engine/window_metrics_win.h"
#include "engine/window_moves_win.h"
#include "options/scaling_settings.h"
#include "triggers/delayed_scaling_win.h"
#include "triggers/event_hooks_win.h"
#include "ui/text_catalogue.h"
#include "ui/tray_icon_win.h"

namespace {

struct ScalingState {
  HWND target = nullptr;  // keeps naming the last target
  bool scaled = false;
  Point savedOrigin;
  bool taskbarHidden = false;
  std::optional<HWND> taskbarWindow;  // looked up once, even when not found
  // Where unscale moved the target back to, until that move is reported.
  std::optional<Point> movedBackTo;
  // A layout is being applied. Moving another thread's window waits for it,
  // and the events of that very move can be delivered meanwhile; the move
  // back when the scaling is taken off is recognised by movedBackTo instead.
  bool changing = false;
};

ScalingState state;

// Marks the application of a layout for as long as it runs; the reactions
// leave the events of our own moves and activation to it.
struct ChangeInProgress {
  bool outer = !state.changing;
  ChangeInProgress() { state.changing = true; }
  ~ChangeInProgress() {
    if (outer) state.changing = false;
  }
};

HWND taskbar() {
  if (!state.taskbarWindow) state.taskbarWindow = FindWindowW(L"Shell_TrayWnd", nullptr);
  return *state.taskbarWindow;
}

bool overlapsTaskbar(const Rect& region) {
  RECT bar{};
  return GetWindowRect(taskbar(), &bar) && intersects(region, fromRECT(bar));
}

void restoreTargetPosition() {
  if (!state.target || isMaximised(state.target) || IsIconic(state.target)) return;
  if (windowOrigin(state.target) != state.savedOrigin) state.movedBackTo = state.savedOrigin;
  moveWindowTo(state.target, state.savedOrigin);
}

bool atPlaceUnscaleMovedTo() {
  return state.movedBackTo && windowOrigin(state.target) == *state.movedBackTo;
}

}  // namespace

void scaleWindow(HWND window) {
  const ChangeInProgress change;
  cancelDelayedScaling();
  if (!isEligibleTarget(window)) return;
  if (!compositionAvailable()) {
    showErrorBox(textCatalogue.aeroNeededText, textCatalogue.aeroNeededTitle);
    return;
  }
  if (scalingSettings.resizeWidth > 0 && scalingSettings.resizeHeight > 0) {
    resizeClientTo(window, scalingSettings.resizeWidth, scalingSettings.resizeHeight);
  }
  // Nothing would change on the screen.
  if (!scalingSettings.backgroundEnabled && scalingSettings.ratio == 1.0) return;
  if (!state.scaled) saveCursorClip();
  state.savedOrigin = windowOrigin(window);
  state.movedBackTo.reset();
  if (!trackingComplete()) startTracking(window);
  applyScaling(window);
  if (scalingSettings.backgroundEnabled) showBackground();
  SetForegroundWindow(window);
  state.target = window;
  state.scaled = true;
  refreshScaleItem();
}

void scaleForegroundWindow() {
  if (HWND window = GetForegroundWindow()) scaleWindow(window);
}

void applyScaling(HWND window) {
  const ChangeInProgress change;
  const Rect client = clientRectOnScreen(window);
  ScaleLayout layout = planLayout(primaryScreenSize(), workArea(), client, scalingSettings);
  if (layout.factor == 0.0) return;
  const bool moved = !layout.staysInPlace && moveClientTo(window, layout.clientTarget);
  layout = finishLayout(layout, moved ? clientRectOnScreen(window) : client);
  if (scalingSettings.backgroundEnabled) placeBackground(layout.region);
  placeCursor(layout.previousRegion, layout.region, moved);
  applyCursorClip(layout.region);
  // Shown again only when the scaling is taken off, never by a re-application.
  if (overlapsTaskbar(layout.region)) {
    state.taskbarHidden = true;
    ShowWindow(taskbar(), SW_HIDE);
  }
  setMagnification(layout.factor, layout.transformOffset.x, layout.transformOffset.y);
}

void unscale() {
  cancelDelayedScaling();
  hideBackground();
  if (state.taskbarHidden) {
    state.taskbarHidden = false;
    // Shown without activation, which would take the keyboard from the game.
    ShowWindow(taskbar(), SW_SHOWNA);
  }
  // Taken before anything moves, so the pointer stays over the same spot.
  const Point cursorOffset = cursorOffsetInClient(state.target);
  restoreCursorClip();
  restoreTargetPosition();
  restoreCursorInClient(state.target, cursorOffset);
  magnificationOff();
  showNormalIcon();
  state.scaled = false;
  refreshScaleItem();
}

void stopScaling() {
  endScalingMode();
  unscale();
}

bool isScaled() { return state.scaled; }

HWND scalingTarget() { return state.target; }

void onForegroundChanged(HWND window) {
  if (state.changing) return;
  const bool isTarget = window == state.target;
  switch (foregroundReaction(isTarget, isTarget && clientFullyVisible(window), state.scaled)) {
    case ForegroundReaction::Suspend:
      unscale();
      break;
    case ForegroundReaction::LayOutAgain:
      applyScaling(window);
      break;
    case ForegroundReaction::ScaleAgain:
      scaleWindow(window);
      break;
  }
}

void onTargetLocationChanged() {
  if (state.changing) return;
  const HWND target = state.target;
  const bool minimisedOrMaximised = IsIconic(target) || isMaximised(target);
  switch (locationReaction(isInNormalPlacement(target), minimisedOrMaximised, state.scaled,
                           atPlaceUnscaleMovedTo())) {
    case LocationReaction::LayOutAgain:
      applyScaling(target);
      break;
    case LocationReaction::ScaleAgain:
      scaleWindow(target);
      ensureForegroundHook();
      break;
    case LocationReaction::Consume:
      state.movedBackTo.reset();
      break;
    case LocationReaction::Suspend:
      removeForegroundHook();
      unscale();
      break;
    case LocationReaction::Ignore:
      break;
  }
}

void onTargetDestroyed() {
  releaseCursorClip();
  stopScaling();
}
