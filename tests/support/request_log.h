#pragma once

#include <windows.h>

// What the program under test asks of the window manager, and the key presses it is given,
// that another process cannot see under Wine, recorded by the stand-in, which is loaded into
// it. One line per request or input, appended to the file named by PIXELFOLD_REQUEST_LOG
// (nothing is recorded without it):
//   <microseconds> <process id> SetWinEventHook <event min> <event max> <process> <thread> <flags>
//   <microseconds> <process id> KeyboardHookInstalled
//   <microseconds> <process id> KeyboardHookRemoved
//   <microseconds> <process id> KeyboardHookCalled <key> <up> <alt> <ctrl> <delete>
//   <microseconds> <process id> KeyboardHookReturned <microseconds when it was called>
//   <microseconds> <process id> Hotkey <modifiers> <key>
//   <microseconds> <process id> ClipCursor free
//   <microseconds> <process id> ClipCursor <left> <top> <right> <bottom>
//   <microseconds> <process id> SetCursorPos <x> <y>
//   <microseconds> <process id> DebugOutput <text>   (a line it wrote with OutputDebugStringW)
// A call of the keyboard hook is recorded as it begins, with the virtual-key code, 1 for a
// release, and for each of Alt, Ctrl and Delete 1 when the hook would read it down; and again
// when it returns. A hotkey is recorded when the program's thread takes its WM_HOTKEY from the
// queue, whichever loop takes it. Microseconds of QueryPerformanceCounter (qpc_microseconds.h),
// system-wide; ids, codes and flags in decimal. The recording only observes: every call goes on
// to the system unchanged.
void recordEventHookRequest(DWORD eventMin, DWORD eventMax, DWORD processId, DWORD threadId,
                            DWORD flags);

// Wraps the program's low-level keyboard hook, its installation and removal, its cursor clips
// and the places it puts the cursor in recording calls.
void recordKeyboardHookAndCursorOfProgram();

// Records the hotkeys that reach the calling thread, the program's main thread, which loads
// the stand-in; and stops that again.
void recordHotkeysOfThisThread();
void stopRecordingHotkeys();

// Records each line the program writes with OutputDebugStringW, its line break left out.
void recordDebugOutputOfProgram();
