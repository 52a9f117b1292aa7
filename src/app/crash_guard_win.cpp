/*
 * Chains a process-wide exception filter: the desktop is given back before the filter that was
 * installed earlier, if any, decides.
 */
#include "app/crash_guard_win.h"

#include <windows.h>

#include "engine/scaling_win.h"

namespace {

LPTOP_LEVEL_EXCEPTION_FILTER earlierFilter = nullptr;

LONG WINAPI giveBackAndCrash(EXCEPTION_POINTERS* exception) {
  giveBackInHaste();
  return earlierFilter ? earlierFilter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void installCrashGuard() { earlierFilter = SetUnhandledExceptionFilter(giveBackAndCrash); }
