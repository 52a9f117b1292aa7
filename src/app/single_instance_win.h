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

// An earlier copy found, opened once: the process checked is the process ended.
struct EarlierCopy {
  DWORD processId = 0;
  HANDLE process = nullptr;  // null when there is none
};

// The first other process of our session whose executable's FileDescription
// is ours; the caller closes its handle.
EarlierCopy findEarlierCopy();

// Asks every top-level window of the copy to close and waits; a copy still
// there then is terminated. True when it ended either way, also by itself.
bool closeEarlierCopy(const EarlierCopy& copy, DWORD waitMilliseconds);

// The single-instance stage of start-up; false ends the start silently.
bool passSingleInstanceStage(const std::wstring& className, bool elevated);
