#include "event_hook_shim.h"

#include <windows.h>

#include "hook_request_record.h"
#include "import_slots.h"

namespace {

HWINEVENTHOOK WINAPI systemWideEventHook(DWORD eventMin, DWORD eventMax, HMODULE module,
                                         WINEVENTPROC callback, DWORD processId, DWORD threadId,
                                         DWORD flags) {
  recordHookRequest(eventMin, eventMax, processId, threadId, flags);
  return SetWinEventHook(eventMin, eventMax, module, callback, 0, 0, flags);
}

}  // namespace

void widenEventHooksOfProgram() {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (!user32) return;
  redirectImports(GetModuleHandleW(nullptr), GetProcAddress(user32, "SetWinEventHook"),
                  reinterpret_cast<FARPROC>(reinterpret_cast<void*>(systemWideEventHook)));
}
