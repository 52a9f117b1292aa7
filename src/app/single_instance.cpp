/*
 * Holds the rules for a second running copy as plain functions of values the caller has gathered,
 * with no system calls.
 */
#include "app/single_instance.h"

InstanceStep instanceStep(bool elevated, bool mutexExists) {
  if (!mutexExists) return InstanceStep::createMutex;
  return elevated ? InstanceStep::takeOver : InstanceStep::giveWay;
}

std::wstring instanceMutexName(const std::wstring& className) {
  return className + L"_SingleInstance";
}

bool mutexShowsAnotherCopy(bool opened, unsigned long openError) {
  // openError counts only after a failed open: 5 still gives true, while 2 (not found) gives
  // false.
  return opened || openError == accessDeniedError;
}

bool isEarlierCopy(const CopyCandidate& candidate, unsigned long ownProcessId,
                   unsigned long ownSessionId) {
  return candidate.processId != 0 && candidate.processId != ownProcessId &&
         candidate.sessionId == ownSessionId && candidate.fileDescription == ownFileDescription;
}
