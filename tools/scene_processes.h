#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "driver_process.h"

// The programs of a demo or benchmark scene: starting them, waiting for their windows, ending
// them.

// A fresh folder where a first run is already marked; an "auto.txt" with the list is written
// there unless it is empty.
std::wstring scalerFolder(const std::string& autoList = {});

// Starts pixelfold.exe, or a program that binds the same stand-in, in a scalerFolder, with its
// magnification record in that folder.
StartedProcess startScaler(const std::wstring& path, const std::wstring& arguments = {},
                           const std::string& autoList = {});

// A top-level window of that class of the process (only a visible one when asked), or null
// when none comes in time.
HWND waitForWindow(const StartedProcess& process, const wchar_t* className, bool mustBeVisible,
                   std::chrono::milliseconds timeout);

// Makes the window the foreground window and waits until that is so.
bool bringToFront(HWND window);

void endProcess(const StartedProcess& process);

// Closes pixelfold.exe as a user would, so that its tray icon goes with it and the next start
// finds the notification area as this one did; ends it when that does not do.
void closePixelfold(const StartedProcess& process);

// The one folder a scene program is given on its command line, if it was given exactly one.
std::optional<std::wstring> folderArgument();
