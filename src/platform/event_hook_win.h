#pragma once

#include <windows.h>

// Out-of-context window-event hooks on one event, skipping our own process.
// The thread joins COM at the first installation after it left it.
HWINEVENTHOOK installEventHook(DWORD event, WINEVENTPROC callback, DWORD threadId, DWORD processId);
// The handle is forgotten whether or not the system could remove the hook.
bool removeEventHook(HWINEVENTHOOK& hook);
// Only undoes our own CoInitialize, so it is harmless to repeat.
void leaveEventHookCom();
