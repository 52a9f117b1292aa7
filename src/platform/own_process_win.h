#pragma once

#include <string>

// What our own process was started with.

// The full path of our own executable, read once.
const std::wstring& programPath();
// The arguments of our command line, read whole in UTF-16.
std::wstring ownArguments();
// The working folder; empty when it cannot be read.
std::wstring workingFolder();
