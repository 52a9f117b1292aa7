#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "driver_process.h"
#include "driver_requests.h"

// What a case of the automatic list needs: copies of programs in folders of chosen names,
// "auto.txt" written byte for byte, and the show hook the program asks for.

// The hook of a non-empty list: show events of all processes and threads, delivered out of
// context, the program's own process skipped, so its own windows never reach the callback.
inline constexpr EventHookRequest showHookRequest{EVENT_OBJECT_SHOW, EVENT_OBJECT_SHOW, 0, 0,
                                                  WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS};

size_t showHookRequestCount(const std::vector<EventHookRequest>& requests);

// Creates the folder with any missing parents and copies the file into it under its own
// name; gives the copy's path, or empty text when that failed.
std::wstring copyInto(const std::wstring& file, const std::wstring& folder);

// A copy of the fixture game in a folder of that name in a fresh one of the case; the case
// fails when it cannot be made.
std::wstring fixtureGameCopyIn(const std::wstring& folder);

std::wstring upperCase(std::wstring text);                     // in full, as the system does it
std::string utf16WithByteOrderMark(const std::wstring& text);  // little-endian
