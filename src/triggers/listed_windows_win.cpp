#include "triggers/listed_windows_win.h"

#include <string>

#include "common/text_conversion.h"
#include "platform/event_hook_win.h"
#include "platform/process_path_win.h"

namespace {

struct ListedWindows {
  AutoScaleList list;
  void (*onShown)(HWND window) = nullptr;
  HWINEVENTHOOK showHook = nullptr;  // never removed; the system does it at exit
};

ListedWindows listed;

// Called for every object that becomes visible in another process, listed or
// not; the scaling refuses what it may not scale, child windows among them.
void CALLBACK onWindowShown(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
  if (isListedPath(listed.list, wideToUtf8(windowProcessImagePath(window)))) {
    listed.onShown(window);
  }
}

}  // namespace

void watchListedWindows(const AutoScaleList& list, void (*onListedWindowShown)(HWND window)) {
  if (list.empty()) return;
  listed.list = list;
  listed.onShown = onListedWindowShown;
  listed.showHook = installEventHook(EVENT_OBJECT_SHOW, onWindowShown, 0, 0);
}
