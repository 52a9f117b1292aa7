/*
 * Walks the import table of the process's executable in memory and swaps function addresses in it.
 * Each swapped pair is kept, so that the same walk with the two addresses exchanged restores the
 * table. Calls made by other modules are not redirected.
 */
#include "import_redirect.h"

#include <utility>
#include <vector>

namespace {

// The original and the replacement of every redirected function.
std::vector<std::pair<FARPROC, FARPROC>> redirects;

// Replaces every import slot of the executable that holds the given address.
void redirectImports(HMODULE executable, FARPROC original, FARPROC replacement) {
  auto* base = reinterpret_cast<BYTE*>(executable);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return;
  auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
  // The descriptor array and each slot array end with a zero entry, not with a count.
  for (; library->Name != 0; ++library) {
    auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
    for (; slot->u1.Function != 0; ++slot) {
      // Slots are matched by the address the loader stored, not by the function's name.
      if (slot->u1.Function != reinterpret_cast<ULONG_PTR>(original)) continue;
      // The page may be read-only, so it is made writable for the one store and then gets its
      // former protection back.
      DWORD protection = 0;
      VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &protection);
      slot->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, protection, &protection);
    }
  }
}

}  // namespace

void redirectImport(const wchar_t* library, const char* function, FARPROC replacement) {
  const HMODULE module = GetModuleHandleW(library);
  if (!module) return;
  const FARPROC original = GetProcAddress(module, function);
  if (!original) return;
  redirectImports(GetModuleHandleW(nullptr), original, replacement);
  redirects.emplace_back(original, replacement);
}

// Slots are found by the replacement's address, so each replacement must stand for one original
// only.
void undoImportRedirects() {
  for (const auto& [original, replacement] : redirects) {
    redirectImports(GetModuleHandleW(nullptr), replacement, original);
  }
  redirects.clear();
}
