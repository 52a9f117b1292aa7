#pragma once

#include <windows.h>

// What Wine cannot show from outside: which window-event hooks the program asked for, as it
// asked for them (before event_hook_shim.h widens them). When the environment variable
// PIXELFOLD_HOOK_LOG names a file, every SetWinEventHook of the program appends one line:
//   <lowest event> <highest event> <process id> <thread id> <flags>
// the events in hexadecimal with 0x, the rest in decimal.
void recordHookRequest(DWORD eventMin, DWORD eventMax, DWORD processId, DWORD threadId,
                       DWORD flags);
