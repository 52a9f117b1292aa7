#include "engine/following_win.h"

#include "engine/pending_events_win.h"
#include "engine/scaling_reports.h"
#include "platform/event_hook_win.h"

namespace {

struct TrackingHooks {
  HWINEVENTHOOK locationHook = nullptr;
  HWINEVENTHOOK destroyHook = nullptr;
  HWINEVENTHOOK foregroundHook = nullptr;
  // An installation was made and not undone, even when it gave no handle,
  // so a failing hook is not retried until scaling mode ends.
  bool locationHookSet = false;
  bool destroyHookSet = false;
  bool foregroundHookSet = false;
  bool scalingMode = false;
  DWORD followedThreadId = 0;  // the thread the location and destroy hooks report on
};

TrackingHooks hooks;

void CALLBACK onLocationEvent(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG childId, DWORD, DWORD) {
  if (childId == CHILDID_SELF) noteTargetMoved(window);
}

void CALLBACK onDestroyEvent(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG childId, DWORD, DWORD) {
  if (childId == CHILDID_SELF) noteTargetDestroyed(window);
}

void CALLBACK onForegroundEvent(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
  noteForegroundChanged(window);
}

void installForegroundHook() {
  hooks.foregroundHook = installEventHook(EVENT_SYSTEM_FOREGROUND, onForegroundEvent, 0, 0);
  hooks.foregroundHookSet = true;
}

// The location and destroy hooks report on one thread only: a target of
// another thread needs them anew.
void stopFollowingThread() {
  removeEventHook(hooks.locationHook);
  hooks.locationHookSet = false;
  removeEventHook(hooks.destroyHook);
  hooks.destroyHookSet = false;
}

void setScalingMode(bool on) {
  if (hooks.scalingMode == on) return;
  hooks.scalingMode = on;
  scalingReports.scalingModeChanged(on);
}

}  // namespace

void startTracking(HWND window) {
  DWORD processId = 0;
  const DWORD threadId = GetWindowThreadProcessId(window, &processId);
  if (threadId != hooks.followedThreadId) stopFollowingThread();
  hooks.followedThreadId = threadId;
  if (!hooks.locationHookSet) {
    hooks.locationHook =
        installEventHook(EVENT_OBJECT_LOCATIONCHANGE, onLocationEvent, threadId, processId);
    hooks.locationHookSet = true;
  }
  if (!hooks.destroyHookSet) {
    hooks.destroyHook = installEventHook(EVENT_OBJECT_DESTROY, onDestroyEvent, threadId, processId);
    hooks.destroyHookSet = true;
  }
  if (!hooks.foregroundHookSet) installForegroundHook();
  setScalingMode(true);
}

void endScalingMode() {
  stopFollowingThread();
  hooks.followedThreadId = 0;
  removeEventHook(hooks.foregroundHook);
  hooks.foregroundHookSet = false;
  leaveEventHookCom();
  setScalingMode(false);
}

void removeForegroundHook() {
  removeEventHook(hooks.foregroundHook);
  hooks.foregroundHookSet = false;
}

void ensureForegroundHook() {
  if (!hooks.foregroundHookSet) installForegroundHook();
}

bool scalingModeOn() { return hooks.scalingMode; }
