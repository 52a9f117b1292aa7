/*
 * Installs and removes window-event hooks, with one flag recording that COM was joined for them.
 * Installing and leaving belong on the same thread, since COM is initialised per thread and the
 * flag is not.
 */
#include "platform/event_hook_win.h"

#include <objbase.h>

#include <string>

#include "platform/failure_report_win.h"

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
  // The event is both ends of the range, so no neighbouring event is reported.
  const HWINEVENTHOOK hook = SetWinEventHook(event, event, nullptr, callback, processId, threadId,
                                             WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
  if (!hook) reportFailure("the window-event hook of event " + std::to_string(event));
  return hook;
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
