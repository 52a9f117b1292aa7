#include "event_hook_shim.h"

#include <windows.h>

#include "import_redirect.h"
#include "request_log.h"

namespace {

HWINEVENTHOOK WINAPI systemWideEventHook(DWORD eventMin, DWORD eventMax, HMODULE module,
                                         WINEVENTPROC callback, DWORD processId, DWORD threadId,
                                         DWORD flags) {
  recordEventHookRequest(eventMin, eventMax, processId, threadId, flags);
  return SetWinEventHook(eventMin, eventMax, module, callback, 0, 0, flags);
}

}  // namespace

void widenEventHooksOfProgram() {
  redirectImport(L"user32.dll", "SetWinEventHook", asFarProc(systemWideEventHook));
}
