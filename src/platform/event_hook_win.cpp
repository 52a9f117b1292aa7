#include "platform/event_hook_win.h"

#include <objbase.h>

namespace {

struct EventHookCom {
  bool initialised = false;
};

EventHookCom com;

}  // namespace

HWINEVENTHOOK installEventHook(DWORD event, WINEVENTPROC callback, DWORD threadId,
                               DWORD processId) {
  if (!com.initialised) {
    CoInitialize(nullptr);
    com.initialised = true;
  }
  return SetWinEventHook(event, event, nullptr, callback, processId, threadId,
                         WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
}

bool removeEventHook(HWINEVENTHOOK& hook) {
  const bool removed = UnhookWinEvent(hook);
  hook = nullptr;
  return removed;
}

void leaveEventHookCom() {
  if (com.initialised) CoUninitialize();
  com.initialised = false;
}
