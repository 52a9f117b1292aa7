#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "driver_process.h"

// The programs of a demo or benchmark scene: starting them, waiting for their windows, ending
// them.

// Starts pixelfold.exe, or a program that binds the same stand-in, in a fresh folder where a
// first run is already marked, with its magnification record in that folder; an "auto.txt"
// with the list is written there first unless it is empty.
StartedProcess startScaler(const std::wstring& path, const std::wstring& arguments = {},
                           const std::string& autoList = {});

// A top-level window of that class of the process (only a visible one when asked), or null
// when none comes in time.
HWND waitForWindow(const StartedProcess& process, const wchar_t* className, bool mustBeVisible,
                   std::chrono::milliseconds timeout);

// Makes the window the foreground window and waits until that is so.
bool bringToFront(HWND window);

void endProcess(const StartedProcess& process);

// The one folder a scene program is given on its command line, if it was given exactly one.
std::optional<std::wstring> folderArgument();
