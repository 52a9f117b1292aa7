#include "triggers/listed_windows_win.h"

#include <string>

#include "common/text_conversion.h"
#include "platform/event_hook_win.h"
#include "platform/process_path_win.h"

namespace {

struct ListedWindows {
  GameSettingsList games;
  void (*onShown)(HWND window, const ScalingSettings& settings) = nullptr;
  HWINEVENTHOOK showHook = nullptr;  // never removed; the system does it at exit
};

ListedWindows listed;

// Called for every object that becomes visible in another process, listed or
// not; the scaling refuses what it may not scale, child windows among them.
// The one reading of the process's path both finds the game and its settings.
void CALLBACK onWindowShown(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
  const ScalingSettings* settings =
      listedGameSettings(listed.games, wideToUtf8(windowProcessImagePath(window)));
  if (settings) listed.onShown(window, *settings);
}

}  // namespace

void watchListedWindows(const GameSettingsList& games,
                        void (*onListedWindowShown)(HWND window, const ScalingSettings& settings)) {
  if (games.empty()) return;
  listed.games = games;
  listed.onShown = onListedWindowShown;
  listed.showHook = installEventHook(EVENT_OBJECT_SHOW, onWindowShown, 0, 0);
}
