#pragma once

#include <windows.h>

#include <string>

// Loads a system library by its UTF-8 name ("Magnification", "user32") from
// the system directory; null on failure. The module is never freed.
HMODULE loadLibraryByName(const std::string& name);
