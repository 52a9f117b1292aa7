#pragma once

#include <windows.h>

#include <string>

// The auto-reset event the fixture game sets when someone else begins to move one of its
// windows, named after the game's process.
inline std::wstring foreignMoveEventName(DWORD processId) {
  return L"FixtureGameForeignMove-" + std::to_wstring(processId);
}
