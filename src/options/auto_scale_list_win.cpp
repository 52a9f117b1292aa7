#include "options/auto_scale_list_win.h"

#include <windows.h>

#include <string>

#include "app/process_path_win.h"
#include "common/text_conversion.h"
#include "engine/scaling_win.h"
#include "options/auto_scale_list.h"
#include "triggers/event_hooks_win.h"

namespace {

constexpr wchar_t listFileName[] = L"auto.txt";

struct AutoScaling {
  AutoScaleList list;
  HWINEVENTHOOK showHook = nullptr;  // never removed; the system does it at exit
};

AutoScaling autoScaling;

// Relative, so it is the working folder's file. No file, a folder of that
// name, or a file that cannot be read all give empty text.
std::string readListFile() {
  const HANDLE file = CreateFileW(listFileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string text;
  char chunk[4096];
  DWORD count = 0;
  bool reading = false;
  while ((reading = ReadFile(file, chunk, sizeof chunk, &count, nullptr) != FALSE) && count > 0) {
    text.append(chunk, count);
  }
  CloseHandle(file);
  // A file that fails half way is not taken for a shorter list.
  return reading ? text : std::string();
}

// Called for every object that becomes visible in another process, listed or
// not; scaleWindow refuses what it may not scale, child windows among them.
void CALLBACK onWindowShown(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
  if (isListedPath(autoScaling.list, wideToUtf8(windowProcessImagePath(window)))) {
    scaleWindow(window);
  }
}

}  // namespace

void loadAutoScaleList() {
  autoScaling.list = parseAutoScaleList(readListFile());
  // With nothing to look for, no event is delivered at all.
  if (autoScaling.list.empty()) return;
  autoScaling.showHook = installEventHook(EVENT_OBJECT_SHOW, onWindowShown, 0, 0);
}
