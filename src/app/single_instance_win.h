#pragma once

#include <windows.h>

#include <string>

// One copy at a time, on the main window's class name. Every mutex handle
// taken here stays open until the process ends: only the name's existence
// counts, the mutex is never owned or waited on.
HANDLE createInstanceMutex(const std::wstring& className);
bool instanceMutexExists(const std::wstring& className);

// Brings the running copy's main window forward if it is shown (ours never is).
void showRunningCopy(const std::wstring& className);

// The first other process whose executable's FileDescription is ours; 0 when none.
DWORD findEarlierCopy();

// Asks every top-level window of the process to close and waits; a process
// still there then is terminated. True when it ended either way.
bool closeEarlierCopy(DWORD processId, DWORD waitMilliseconds);

// The single-instance stage of start-up; false ends the start silently.
bool passSingleInstanceStage(const std::wstring& className, bool elevated);
