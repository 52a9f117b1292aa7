#pragma once

#include <windows.h>

// What the program under test asks of the window manager that another process cannot see
// under Wine, recorded by the stand-in, which is loaded into it. One line per request, appended
// to the file named by PIXELFOLD_REQUEST_LOG (nothing is recorded without it):
//   <microseconds> <process id> SetWinEventHook <event min> <event max> <process> <thread> <flags>
//   <microseconds> <process id> KeyboardHookInstalled
//   <microseconds> <process id> KeyboardHookRemoved
//   <microseconds> <process id> KeyboardHookReturned <microseconds when it was called>
//   <microseconds> <process id> ClipCursor free
//   <microseconds> <process id> ClipCursor <left> <top> <right> <bottom>
//   <microseconds> <process id> Hotkey <id>   (a WM_HOTKEY its message loop took)
//   <microseconds> <process id> DebugOutput <text>   (a line it wrote with OutputDebugStringW)
// Microseconds of QueryPerformanceCounter (qpc_microseconds.h), system-wide; ids and flags in
// decimal. The recording only observes: every call goes on to the system unchanged.
void recordEventHookRequest(DWORD eventMin, DWORD eventMax, DWORD processId, DWORD threadId,
                            DWORD flags);

// Wraps the program's low-level keyboard hook, its installation and removal, and its cursor
// clips in recording calls.
void recordKeyboardHookAndClipsOfProgram();

// Records each WM_HOTKEY the program's own message loop takes from its queue, so that a test
// can tell a shortcut that arrived and did nothing from one that never arrived.
void recordHotkeysOfProgram();

// Records each line the program writes with OutputDebugStringW, its line break left out.
void recordDebugOutputOfProgram();
