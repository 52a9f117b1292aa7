#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/geometry_types.h"
#include "driver_process.h"

// The stand-in's record of what the program asked of the window manager and of the keys it was
// given (request_log.h in tests/support): the window-event hooks it asked for, the
// installations and removals of its low-level keyboard hook and each call of it, the hotkeys
// its thread took, its cursor clips, the places it put the cursor and its lines of debug
// output.

struct EventHookRequest {
  DWORD event = 0;      // the lower bound; the program asks for one event per hook
  DWORD lastEvent = 0;  // the upper bound
  DWORD processId = 0;
  DWORD threadId = 0;
  DWORD flags = 0;
  friend bool operator==(const EventHookRequest&, const EventHookRequest&) = default;
};

void PrintTo(const EventHookRequest& request, std::ostream* out);

struct KeyboardHookCall {
  std::int64_t called = 0;               // microseconds, on the clock of the magnification record
  std::optional<std::int64_t> returned;  // none while the call goes on
  DWORD key = 0;                         // virtual-key code
  bool up = false;                       // a release
  // The keys as the hook reads them.
  bool altDown = false;
  bool ctrlDown = false;
  bool deleteDown = false;
};

struct HotkeyTaken {
  std::int64_t microseconds = 0;
  UINT modifiers = 0;  // MOD_ flags
  UINT key = 0;
};

struct KeyboardHookChange {
  std::int64_t microseconds = 0;
  bool installed = false;  // false: removed
};

struct ClipRequest {
  std::int64_t microseconds = 0;
  std::optional<Rect> clip;  // none: ClipCursor(NULL), the cursor freed
};

struct CursorMove {
  std::int64_t microseconds = 0;
  Point place;
};

struct ProgramRequests {
  std::vector<EventHookRequest> eventHooks;  // in the order they were asked for
  std::vector<KeyboardHookChange> keyboardHookChanges;
  std::vector<KeyboardHookCall> keyboardHookCalls;  // in the order they began
  std::vector<HotkeyTaken> hotkeys;
  std::vector<ClipRequest> clips;
  std::vector<CursorMove> cursorMoves;
  std::vector<std::string> debugLines;  // what it wrote with OutputDebugStringW
};

// The requests of the program's process in its record (a test that loads the stand-in into
// itself records its own beside them); a line that does not parse fails the current test.
ProgramRequests readProgramRequests(const StartedProcess& pixelfold);

// The last request for a hook of that event, if any.
std::optional<EventHookRequest> lastEventHookRequest(const ProgramRequests& requests, DWORD event);

// Whether the low-level keyboard hook is installed after the last change recorded.
bool keyboardHookInstalled(const ProgramRequests& requests);

// The confinement the program asked for last, if it asked for any; none inside: freed.
std::optional<std::optional<Rect>> lastClipAskedFor(const StartedProcess& pixelfold);
