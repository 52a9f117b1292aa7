#pragma once

#include <string>

// What start-up does about another running copy, which the instance mutex
// announces: a copy without elevation gives way to it; an elevated copy takes
// over from it, which is how a restart as administrator replaces the copy that
// asked for it.
enum class InstanceStep {
  createMutex,  // no other copy: announce this one and go on
  giveWay,      // bring the running copy forward and end
  takeOver,     // close the earlier copy, keep the opened mutex, go on
};

InstanceStep instanceStep(bool elevated, bool mutexExists);

// What opening the instance mutex tells: it was opened, or the system refused
// it to us (an elevated copy holds it), or it is not there. The system's
// error code of a failed open: 5 for access denied.
constexpr unsigned long accessDeniedError = 5;
bool mutexShowsAnotherCopy(bool opened, unsigned long openError);

// What start-up knows of another process that could be an earlier copy.
struct CopyCandidate {
  unsigned long processId = 0;
  unsigned long sessionId = 0;
  std::wstring fileDescription;  // of its executable; empty when it cannot be read
};

// Our own executable carries exactly this FileDescription; letter case counts.
inline constexpr wchar_t ownFileDescription[] = L"Pixelfold by Quennel";

// Only a process of our own session, other than ourselves, that runs our
// program: another session's copy is not ours to end, nor reachable by the
// WM_CLOSE that asks it to go.
bool isEarlierCopy(const CopyCandidate& candidate, unsigned long ownProcessId,
                   unsigned long ownSessionId);

// The class name followed by "_SingleInstance". No namespace prefix, so the
// name is local to the logon.
std::wstring instanceMutexName(const std::wstring& className);
