#pragma once

#include <windows.h>

// Makes the executable's calls through its import table to a function of a system library go
// to a replacement in the stand-in, which is loaded into the program under test.
void redirectImport(const wchar_t* library, const char* function, FARPROC replacement);

// Points the import table back at the system's functions. For a process that unloads the
// stand-in (a test loads it to check it), whose calls would otherwise lead into freed code.
void undoImportRedirects();

template <typename Function>
FARPROC asFarProc(Function* function) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(function));
}
