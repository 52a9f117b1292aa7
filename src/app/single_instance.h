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

// The class name followed by "_SingleInstance". No namespace prefix, so the
// name is local to the logon.
std::wstring instanceMutexName(const std::wstring& className);
