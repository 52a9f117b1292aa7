#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "driver_process.h"

// What a case of the automatic list needs: copies of programs in folders of chosen names,
// "auto.txt" written byte for byte, and the window-event hooks the program asked for.

// One SetWinEventHook of the program as it asked for it, read from the stand-in's record
// (tests/support/hook_request_record.h).
struct HookRequest {
  DWORD eventMin = 0;
  DWORD eventMax = 0;
  DWORD processId = 0;
  DWORD threadId = 0;
  DWORD flags = 0;
  friend bool operator==(const HookRequest&, const HookRequest&) = default;
};

void PrintTo(const HookRequest& request, std::ostream* out);

// The hook of a non-empty list: show events of all processes and threads, delivered out of
// context, the program's own process skipped, so its own windows never reach the callback.
inline constexpr HookRequest showHookRequest{EVENT_OBJECT_SHOW, EVENT_OBJECT_SHOW, 0, 0,
                                             WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS};

// The requests of the process in the order made; a line that does not parse fails the case.
std::vector<HookRequest> readHookRequests(const StartedProcess& process);
size_t showHookRequestCount(const std::vector<HookRequest>& requests);

// Creates the folder with any missing parents and copies the file into it under its own
// name; gives the copy's path, or empty text when that failed.
std::wstring copyInto(const std::wstring& file, const std::wstring& folder);

std::wstring upperCase(std::wstring text);                     // in full, as the system does it
std::string utf16WithByteOrderMark(const std::wstring& text);  // little-endian
