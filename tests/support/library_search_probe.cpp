/*
 * Loads and at once frees one library that the environment names, if any.
 */
#include "library_search_probe.h"

#include <windows.h>

void probeLibrarySearch() {
  wchar_t name[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"PIXELFOLD_SEARCH_PROBE", name, MAX_PATH);
  // MAX_PATH or more means that the name did not fit.
  if (length == 0 || length >= MAX_PATH) return;
  if (const HMODULE library = LoadLibraryW(name)) FreeLibrary(library);
}
