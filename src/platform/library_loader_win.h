#pragma once

#include <windows.h>

#include <string>

// Takes the program's folder and the working folder out of the search for every library
// loaded from now on, by us or by a system library, so that a file of a system library's
// name planted there is never loaded. Call it first thing.
void searchLibrariesInSystemFolderOnly();

// Loads a system library by its UTF-8 name ("Magnification", "user32") from
// the system directory; null on failure. The module is never freed.
HMODULE loadLibraryByName(const std::string& name);

// A function of a loaded library as the given pointer type; null when the
// library is null (GetProcAddress would search our own executable) or lacks it.
template <typename Call>
Call entryPoint(HMODULE library, const std::string& name) {
  if (library == nullptr) return nullptr;
  return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(library, name.c_str())));
}
