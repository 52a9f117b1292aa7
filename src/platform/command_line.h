#pragma once

#include <string>

// What follows the program's name in a command line, as the C run time
// finds it: a name in quotes ends at the closing quote, any other at the
// first blank; the blanks after it are skipped.
std::wstring argumentsAfterProgramName(const std::wstring& commandLine);
