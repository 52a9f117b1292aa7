#pragma once

#include <windows.h>

#include <string>

// The ordered start-up; false ends the program at once (exit code 0).
bool startUp(HINSTANCE instance, const std::string& commandLine);
