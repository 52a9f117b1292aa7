#include "triggers/event_hooks_win.h"

#include <objbase.h>

#include "engine/scaling_win.h"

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
  bool comInitialised = false;
  DWORD followedThreadId = 0;  // the thread the location and destroy hooks report on
};

TrackingHooks hooks;

bool isTargetItself(HWND window, LONG childId) {
  return window == scalingTarget() && childId == CHILDID_SELF;
}

void CALLBACK onLocationEvent(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG childId, DWORD, DWORD) {
  if (isTargetItself(window, childId)) onTargetLocationChanged();
}

void CALLBACK onDestroyEvent(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG childId, DWORD, DWORD) {
  if (isTargetItself(window, childId)) onTargetDestroyed();
}

void CALLBACK onForegroundEvent(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
  onForegroundChanged(window);
}

void installForegroundHook() {
  hooks.foregroundHook = installEventHook(EVENT_SYSTEM_FOREGROUND, onForegroundEvent, 0, 0);
  hooks.foregroundHookSet = true;
}

}  // namespace

HWINEVENTHOOK installEventHook(DWORD event, WINEVENTPROC callback, DWORD threadId,
                               DWORD processId) {
  if (!hooks.comInitialised) {
    CoInitialize(nullptr);
    hooks.comInitialised = true;
  }
  return SetWinEventHook(event, event, nullptr, callback, processId, threadId,
                         WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
}

bool removeEventHook(HWINEVENTHOOK& hook) {
  const bool removed = UnhookWinEvent(hook);
  hook = nullptr;
  return removed;
}

namespace {

// The location and destroy hooks report on one thread only: a target of
// another thread needs them anew.
void stopFollowingThread() {
  removeEventHook(hooks.locationHook);
  hooks.locationHookSet = false;
  removeEventHook(hooks.destroyHook);
  hooks.destroyHookSet = false;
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
  hooks.scalingMode = true;
}

void endScalingMode() {
  stopFollowingThread();
  hooks.followedThreadId = 0;
  removeEventHook(hooks.foregroundHook);
  hooks.foregroundHookSet = false;
  // Only undo our own CoInitialize: the exit sequence can get here twice.
  if (hooks.comInitialised) CoUninitialize();
  hooks.comInitialised = false;
  hooks.scalingMode = false;
}

void removeForegroundHook() {
  removeEventHook(hooks.foregroundHook);
  hooks.foregroundHookSet = false;
}

void ensureForegroundHook() {
  if (!hooks.foregroundHookSet) installForegroundHook();
}

bool scalingModeOn() { return hooks.scalingMode; }
