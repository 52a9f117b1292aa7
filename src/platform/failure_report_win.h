#pragma once

#include <string>

// A failure the program ignores or ends on, told to a debugger or to a tool
// that shows debug output: one line with what failed and the system's error
// code. It writes no file, and costs next to nothing when nobody listens.
void reportFailure(const std::string& what);  // with GetLastError of the moment
void reportFailure(const std::string& what, unsigned long error);
