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
#include "engine/target_place.h"
#include "engine/view_on_screen.h"
#include "engine/window_metrics_win.h"
#include "engine/window_moves_win.h"
#include "options/scaling_settings.h"
#include "triggers/delayed_scaling_win.h"
#include "triggers/event_hooks_win.h"
#include "triggers/hotkeys_win.h"
#include "ui/text_catalogue.h"
#include "ui/tray_icon_win.h"

namespace {

struct ScalingState {
  // Forgotten when scaling mode ends: a handle kept past that could name
  // another window by the time anything moves it.
  HWND target = nullptr;
  bool scaled = false;
  // Where the user had the window (its origin), which ending the scaling
  // returns it to; never a place of our own layouts.
  std::optional<Point> savedOrigin;
  std::optional<Point> placedAt;  // where our own move put the target, while it stands there
  // Where the last layout left it, moved or not, to tell whether a move
  // reported during a change was only ours.
  std::optional<Point> laidOutAt;
  bool taskbarHidden = false;
  std::optional<HWND> taskbarWindow;  // looked up once, even when not found
  // Where unscale moved the target back to, until it is scaled again: the
  // events of that move may come late and more than once.
  std::optional<Point> movedBackTo;
  // A layout is being applied. Moving another thread's window waits for it,
  // and the events of that very move can be delivered meanwhile; the move
  // back when the scaling is taken off is recognised by movedBackTo instead.
  bool changing = false;
  // Reported while a layout was applied; acted on once it is done, so that
  // neither is lost nor cuts into the layout half-way.
  std::optional<HWND> foregroundDuringChange;
  bool destroyedDuringChange = false;
  bool movedDuringChange = false;
};

ScalingState state;

void actOnEventsOfTheChange();

bool movedSinceLayout() {
  return state.laidOutAt && windowOrigin(state.target) != *state.laidOutAt;
}

// Marks the application of a layout for as long as it runs; the reactions
// leave the events of our own moves to it and keep the others for its end.
struct ChangeInProgress {
  bool outer = !state.changing;
  ChangeInProgress() { state.changing = true; }
  ~ChangeInProgress() {
    if (!outer) return;
    state.changing = false;
    actOnEventsOfTheChange();
  }
  ChangeInProgress(const ChangeInProgress&) = delete;
  ChangeInProgress& operator=(const ChangeInProgress&) = delete;
};

// The destroy event can come too late to be seen during the layout, or not
// at all before the handle is gone: a vanished target counts as destroyed.
void actOnEventsOfTheChange() {
  const bool destroyed =
      state.destroyedDuringChange || (state.target != nullptr && !IsWindow(state.target));
  const std::optional<HWND> foreground = state.foregroundDuringChange;
  const bool moved = state.movedDuringChange;
  state.destroyedDuringChange = false;
  state.foregroundDuringChange.reset();
  state.movedDuringChange = false;
  // Ended meanwhile (its hooks are gone): nothing is followed any more.
  if (!scalingModeOn()) return;
  if (destroyed) {
    onTargetDestroyed();
    return;
  }
  if (foreground) onForegroundChanged(*foreground);
  // The game may have moved itself meanwhile. Suspended, the reaction tells
  // that from our own moves by where the window stands; scaled, a window
  // still where the layout left it has nothing to lay out again.
  if (moved && (!state.scaled || movedSinceLayout())) onTargetLocationChanged();
}

HWND taskbar() {
  if (!state.taskbarWindow) state.taskbarWindow = FindWindowW(L"Shell_TrayWnd", nullptr);
  return *state.taskbarWindow;
}

bool overlapsTaskbar(const Rect& region) {
  RECT bar{};
  return GetWindowRect(taskbar(), &bar) && intersects(region, fromRECT(bar));
}

void showTaskbarAgain() {
  if (!state.taskbarHidden) return;
  state.taskbarHidden = false;
  // Shown without activation, which would take the keyboard from the game.
  ShowWindow(taskbar(), SW_SHOWNA);
}

// Moved without waiting for the game, which may not answer: the move is
// carried out once it does. Gives how far the window is to move.
Point restoreTargetPosition() {
  const HWND target = state.target;
  if (!target || !state.savedOrigin || isMaximised(target) || IsIconic(target)) return {};
  const Point origin = windowOrigin(target);
  if (origin == *state.savedOrigin) return {};
  state.movedBackTo = state.savedOrigin;
  moveWindowTo(target, *state.savedOrigin);
  return {state.savedOrigin->x - origin.x, state.savedOrigin->y - origin.y};
}

// Every layout starts here, so a move of the user's is seen whichever event
// brings the layout, and also when its own event comes late.
void noteUserPlace(Point origin) {
  state.savedOrigin = userPlaceAfter(state.savedOrigin, state.placedAt, origin);
}

// The place the user gave a window is kept while it is scaled again; a new
// target starts from where it stands.
void startFollowing(HWND window) {
  if (window != state.target) {
    state.target = window;
    state.savedOrigin.reset();
    state.placedAt.reset();
    state.laidOutAt.reset();
  }
  state.movedBackTo.reset();
}

void forgetTarget() {
  state.target = nullptr;
  state.savedOrigin.reset();
  state.placedAt.reset();
  state.laidOutAt.reset();
  state.movedBackTo.reset();
}

bool isOwnWindow(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processId == GetCurrentProcessId();
}

// A switch to another window or a move made before the hooks were there is
// never reported: kept for the end of the change. No switch: the window in
// front from before (a shown game not yet activated), a band we just showed,
// or none while the game's thread is still taking the activation.
void noteWhatTheHooksMissed(HWND window, HWND frontBefore) {
  const HWND front = GetForegroundWindow();
  if (front && front != window && front != frontBefore && !isOwnWindow(front)) {
    state.foregroundDuringChange = front;
  }
  if (movedSinceLayout()) state.movedDuringChange = true;
}

bool atPlaceOfOurOwnMoves() {
  if (!state.movedBackTo) return false;
  const Point origin = windowOrigin(state.target);
  return origin == *state.movedBackTo || origin == state.placedAt;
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
  // Named before the layout, so that its destruction meanwhile is seen.
  startFollowing(window);
  applyScaling(window);
  // Read after the picture, off the way from the key to it, but before
  // anything of ours comes to the front.
  const HWND frontBefore = GetForegroundWindow();
  if (scalingSettings.backgroundEnabled) showBackground();
  SetForegroundWindow(window);
  // Only once the picture is there: the events of our own moves are left to
  // the layout anyway, and a target gone meanwhile is seen by its handle
  // when the change ends.
  startTracking(window);
  noteWhatTheHooksMissed(window, frontBefore);
  // Without it only Ctrl+Alt+Delete goes unnoticed: no reason to refuse the
  // scaling, and the next one tries again.
  refreshKeyboardHook();
  state.scaled = true;
  refreshScaleItem();
}

void scaleForegroundWindow() {
  if (HWND window = GetForegroundWindow()) scaleWindow(window);
}

void applyScaling(HWND window) {
  const ChangeInProgress change;
  // One reading of where the window is, for the user's place and the layout
  // alike: the game may move itself meanwhile.
  const Point origin = windowOrigin(window);
  const Rect client = clientRectOnScreen(window);
  noteUserPlace(origin);
  ScaleLayout layout = planLayout(primaryScreenSize(), workArea(), client, scalingSettings);
  if (layout.factor == 0.0) return;
  const bool moveMade = !layout.staysInPlace && moveClientTo(window, layout.clientTarget);
  const Rect placed = moveMade ? clientRectOnScreen(window) : client;
  // A move the window refused reports success all the same.
  const bool moved = placed != client;
  layout = keepViewOnScreen(finishLayout(layout, placed), primaryScreenSize());
  // Where our own moves left the window, for as long as it stands there.
  if (moved) {
    state.placedAt =
        Point{origin.x + placed.left - client.left, origin.y + placed.top - client.top};
  } else if (state.placedAt != origin) {
    state.placedAt.reset();
  }
  state.laidOutAt = moved ? state.placedAt : origin;
  if (scalingSettings.backgroundEnabled) placeBackground(layout.region);
  // Shown again only when the scaling is taken off, never by a re-application.
  if (overlapsTaskbar(layout.region)) {
    state.taskbarHidden = true;
    ShowWindow(taskbar(), SW_HIDE);
  }
  setMagnification(layout.factor, layout.transformOffset.x, layout.transformOffset.y);
  // The pointer is no part of the picture: it can wait until the picture is there.
  if (!state.scaled) saveCursorClip();
  placeCursor(layout.previousRegion, layout.region, moved);
  applyCursorClip(layout.region);
}

// With nothing scaled there is nothing to put back: the confinement and the
// delayed scaling then belong to whatever the user does meanwhile.
void unscale() {
  if (!state.scaled) return;
  // Telling the shell about the icon waits for it, and events are delivered meanwhile: they
  // must find the scaling off, or wait until it is.
  const ChangeInProgress change;
  cancelDelayedScaling();
  hideBackground();
  showTaskbarAgain();
  // Taken before anything moves, so the pointer stays over the same spot.
  const Point cursorOffset = cursorOffsetInClient(state.target);
  restoreCursorClip();
  const Point moveBy = restoreTargetPosition();
  restoreCursorInClient(offsetBy(clientRectOnScreen(state.target), moveBy), cursorOffset);
  magnificationOff();
  state.scaled = false;
  showNormalIcon();
  refreshScaleItem();
}

void stopScaling() {
  endScalingMode();
  refreshKeyboardHook();
  unscale();
  forgetTarget();
  // Also when it was only suspended, which unscale leaves alone.
  refreshScaleItem();
}

void giveBackInHaste() {
  showTaskbarAgain();
  if (state.scaled) ClipCursor(nullptr);
}

bool isScaled() { return state.scaled; }

HWND scalingTarget() { return state.target; }

void onForegroundChanged(HWND window) {
  if (state.changing) {
    state.foregroundDuringChange = window;
    return;
  }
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
      applyScaling(window);
      break;
    case ForegroundReaction::ScaleAgain:
      scaleWindow(window);
      break;
  }
}

void onTargetLocationChanged() {
  if (state.changing) {
    state.movedDuringChange = true;
    return;
  }
  const HWND target = state.target;
  const bool minimisedOrMaximised = IsIconic(target) || isMaximised(target);
  switch (locationReaction(isInNormalPlacement(target), minimisedOrMaximised, state.scaled,
                           atPlaceOfOurOwnMoves())) {
    case LocationReaction::LayOutAgain:
      applyScaling(target);
      break;
    case LocationReaction::ScaleAgain:
      scaleWindow(target);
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
  if (state.changing) {
    state.destroyedDuringChange = true;
    return;
  }
  // The game's own confinement is meaningless without the game.
  if (state.scaled) releaseCursorClip();
  stopScaling();
}
