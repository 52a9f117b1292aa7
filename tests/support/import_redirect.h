#pragma once

#include <windows.h>

// Makes the executable's calls through its import table to a function of a system library go
// to a replacement in the stand-in, which is loaded into the program under test.
void redirectImport(const wchar_t* library, const char* function, FARPROC replacement);

template <typename Function>
FARPROC asFarProc(Function* function) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(function));
}
