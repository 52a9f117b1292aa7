#include "event_hook_shim.h"

#include <windows.h>

#include "hook_request_record.h"

namespace {

HWINEVENTHOOK WINAPI systemWideEventHook(DWORD eventMin, DWORD eventMax, HMODULE module,
                                         WINEVENTPROC callback, DWORD processId, DWORD threadId,
                                         DWORD flags) {
  recordHookRequest(eventMin, eventMax, processId, threadId, flags);
  return SetWinEventHook(eventMin, eventMax, module, callback, 0, 0, flags);
}

// Replaces every import slot of the executable that holds the given address.
void redirectImports(HMODULE executable, FARPROC original, FARPROC replacement) {
  auto* base = reinterpret_cast<BYTE*>(executable);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return;
  auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
  for (; library->Name != 0; ++library) {
    auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
    for (; slot->u1.Function != 0; ++slot) {
      if (slot->u1.Function != reinterpret_cast<ULONG_PTR>(original)) continue;
      DWORD protection = 0;
      VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &protection);
      slot->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, protection, &protection);
    }
  }
}

}  // namespace

void widenEventHooksOfProgram() {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (!user32) return;
  redirectImports(GetModuleHandleW(nullptr), GetProcAddress(user32, "SetWinEventHook"),
                  reinterpret_cast<FARPROC>(reinterpret_cast<void*>(systemWideEventHook)));
}
