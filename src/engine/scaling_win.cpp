#include "engine/scaling_win.h"

#include "engine/background_win.h"
#include "engine/cursor_win.h"
#include "engine/eligibility_win.h"
#include "engine/following_win.h"
#include "engine/geometry.h"
#include "engine/magnification_win.h"
#include "engine/pending_events_win.h"
#include "engine/scaling_reports.h"
#include "engine/scaling_rules.h"
#include "engine/target_place.h"
#include "engine/taskbar_win.h"
#include "engine/view_on_screen.h"
#include "engine/window_moves_win.h"
#include "platform/window_metrics_win.h"

namespace {

struct ScalingState {
  // Forgotten when scaling mode ends: a handle kept past that could name
  // another window by the time anything moves it.
  HWND target = nullptr;
  bool scaled = false;
  TargetPlaces places;
  ScalingSettings settings;  // the target's, from the start of its scaling
};

ScalingState state;

void setScaled(bool scaled) {
  if (state.scaled == scaled) return;
  state.scaled = scaled;
  scalingReports.scaledChanged(scaled);
}

// The place the user gave a window is kept while it is scaled again; a new
// target starts from where it stands.
void startFollowing(HWND window, const ScalingSettings& settings) {
  if (window != state.target) {
    state.target = window;
    state.settings = settings;
    state.places = {};
    holdEventsOf(window);
  }
  noteScaledAgain(state.places);
}

void forgetTarget() {
  state.target = nullptr;
  state.places = {};
  holdEventsOf(nullptr);
}

bool isOwnWindow(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processId == GetCurrentProcessId();
}

// The window that came to the front since the scaling began, if any. No
// switch: the window in front from before (a shown game not yet activated),
// a band we just showed, or none while the game's thread is still taking the
// activation.
HWND frontTakenMeanwhile(HWND window, HWND frontBefore) {
  const HWND front = GetForegroundWindow();
  const bool taken = front && front != window && front != frontBefore && !isOwnWindow(front);
  return taken ? front : nullptr;
}

// A switch to another window, a move or the end of the window made before the
// hooks were there is never reported: noted now, it is acted on once this
// scaling is done.
void noteWhatTheHooksMissed(HWND window, HWND frontBefore) {
  if (!IsWindow(window)) {
    noteTargetDestroyed(window);
    return;
  }
  if (const HWND front = frontTakenMeanwhile(window, frontBefore)) noteForegroundChanged(front);
  if (changedSinceLayout(state.places, windowRect(window))) noteTargetMoved(window);
}

// The first layout of a scaling comes right after the game answered; a later
// one asks before it waits on a move. A game that does not answer is laid
// out where it stands, as one that refuses the move.
void applyScaling(HWND window, bool answerSeen) {
  // One reading of where the window is, for the user's place and the layout
  // alike: the game may move itself meanwhile.
  const Rect frame = windowRect(window);
  const Rect client = clientRectOnScreen(window);
  noteBeforeLayout(state.places, {frame.left, frame.top});
  ScaleLayout layout = planLayout(primaryScreenSize(), workArea(), client, state.settings);
  if (layout.factor == 0.0) return;
  const bool moveMade = !layout.staysInPlace && (answerSeen || answersMessages(window)) &&
                        moveClientTo(window, layout.clientTarget);
  const Rect placed = moveMade ? clientRectOnScreen(window) : client;
  // A move the window refused reports success all the same.
  const bool moved = placed != client;
  layout = keepViewOnScreen(finishLayout(layout, placed), primaryScreenSize());
  noteLaidOut(state.places, offsetBy(frame, {placed.left - client.left, placed.top - client.top}),
              moved);
  if (state.settings.backgroundEnabled) placeBackground(layout.region);
  // Shown again only when the scaling is taken off, never by a re-application.
  if (overlapsTaskbar(layout.region)) hideTaskbar();
  setMagnification(layout.factor, layout.transformOffset.x, layout.transformOffset.y);
  // The pointer is no part of the picture: it can wait until the picture is there.
  if (!state.scaled) saveCursorClip();
  placeCursor(layout.previousRegion, layout.region, moved);
  applyCursorClip(layout.region, state.settings.clipCursor);
}

// Moved without waiting for the game, which may not answer: the move is
// carried out once it does. Gives how far the window is to move.
Point restoreTargetPosition() {
  const HWND target = state.target;
  if (!target || isMaximised(target) || IsIconic(target)) return {};
  const Point origin = windowOrigin(target);
  const std::optional<Point> back = moveBackFrom(state.places, origin);
  if (!back) return {};
  moveWindowTo(target, *back);
  return {back->x - origin.x, back->y - origin.y};
}

// With nothing scaled there is nothing to put back: the confinement and the
// delayed scaling then belong to whatever the user does meanwhile.
void unscale() {
  if (!state.scaled) return;
  // First, before anything that could wait on another program.
  magnificationOff();
  hideBackground();
  showTaskbarAgain();
  // Taken before anything moves, so the pointer stays over the same spot: the
  // move back is not waited for, and may or may not be done when it is read.
  const Rect client = clientRectOnScreen(state.target);
  const Point cursorOffset = cursorOffsetInClient(state.target);
  restoreCursorClip();
  const Point moveBy = restoreTargetPosition();
  restoreCursorInClient(offsetBy(client, moveBy), cursorOffset);
  setScaled(false);
}

void onForegroundChanged(HWND window) {
  // The events come late: a window that has lost the front again meanwhile
  // is not scaled and brought back, which would take the front from the
  // window that has it, whose own event follows.
  if (window != GetForegroundWindow()) return;
  const bool isTarget = window == state.target;
  switch (foregroundReaction(isTarget, isTarget && clientFullyVisible(window), state.scaled)) {
    case ForegroundReaction::Suspend:
      unscale();
      break;
    case ForegroundReaction::LayOutAgain:
      applyScaling(window, false);
      break;
    case ForegroundReaction::ScaleAgain:
      scaleWindow(window, state.settings);
      break;
  }
}

void onTargetLocationChanged() {
  const HWND target = state.target;
  const bool minimisedOrMaximised = IsIconic(target) || isMaximised(target);
  switch (locationReaction(isInNormalPlacement(target), minimisedOrMaximised, state.scaled,
                           atPlaceOfOurOwnMoves(state.places, windowOrigin(target)))) {
    case LocationReaction::LayOutAgain:
      applyScaling(target, false);
      break;
    case LocationReaction::ScaleAgain:
      scaleWindow(target, state.settings);
      ensureForegroundHook();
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
  // The game's own confinement is meaningless without the game.
  if (state.scaled) releaseCursorClip();
  stopScaling();
}

ScalingFacts currentFacts() {
  const HWND target = state.target;
  return {.scalingMode = scalingModeOn(),
          .scaled = state.scaled,
          .targetGone = target != nullptr && !IsWindow(target),
          .changedSinceLayout =
              target != nullptr && changedSinceLayout(state.places, windowRect(target))};
}

}  // namespace

void scaleWindow(HWND window, const ScalingSettings& chosen) {
  if (!isEligibleTarget(window)) return;
  if (!compositionAvailable()) {
    scalingReports.refusedForWantOfComposition();
    return;
  }
  // Scaled again, the target goes on with the settings its scaling began with.
  const ScalingSettings settings = window == state.target ? state.settings : chosen;
  if (settings.resizeWidth > 0 && settings.resizeHeight > 0) {
    resizeClientTo(window, settings.resizeWidth, settings.resizeHeight);
  }
  // Nothing would change on the screen.
  if (!settings.backgroundEnabled && settings.ratio == 1.0) return;
  // One scaling at a time: a window scaled before is given back first.
  if (state.scaled && window != state.target) unscale();
  // Read before the layout, which may wait on the game for a long time: a
  // window the user brings to the front meanwhile is seen as a switch.
  const HWND frontBefore = GetForegroundWindow();
  // Named before the layout, so that its destruction meanwhile is seen.
  startFollowing(window, settings);
  applyScaling(window, true);
  // A switch the user made while the layout waited stands: neither the bands
  // nor the game come over it, and the scaling is taken off once it is done.
  if (!frontTakenMeanwhile(window, frontBefore)) {
    if (settings.backgroundEnabled) showBackground();
    SetForegroundWindow(window);
  }
  // Only once the picture is there: the events of our own moves are told
  // apart by where the window stands, and a target gone meanwhile is seen by
  // its handle.
  startTracking(window);
  noteWhatTheHooksMissed(window, frontBefore);
  setScaled(true);
}

void stopScaling() {
  endScalingMode();
  unscale();
  forgetTarget();
}

bool isScaled() { return state.scaled; }

void actOnPendingEvents() {
  HeldEvents held = takeHeldEvents();
  for (;;) {
    switch (takeNextReaction(held.pending, currentFacts())) {
      case PendingReaction::None:
        return;
      case PendingReaction::TargetDestroyed:
        onTargetDestroyed();
        break;
      case PendingReaction::ForegroundChanged:
        onForegroundChanged(held.foreground);
        break;
      case PendingReaction::TargetMoved:
        onTargetLocationChanged();
        break;
    }
  }
}

void giveBackInHaste() {
  showTaskbarAgain();
  freeCursorInHaste();
}
