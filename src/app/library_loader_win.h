#pragma once

#include <windows.h>

#include <string>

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
