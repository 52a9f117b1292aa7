#pragma once

#include <windows.h>

// Replaces every import slot of the executable that holds the given address, so that the
// executable's own calls of that function reach the replacement.
void redirectImports(HMODULE executable, FARPROC original, FARPROC replacement);
