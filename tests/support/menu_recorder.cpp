/*
 * A thread of its own polls for the process's popup menu windows, asks each for its menu handle,
 * picks the menu that no other open one contains and turns its entries into text. The file is
 * rewritten only when that text differs from the last one written or the file is gone, and is
 * deleted once no menu is found.
 */
#include "menu_recorder.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "record_file.h"
#include "utf8_text.h"

namespace {

constexpr wchar_t menuRecordVariable[] = L"PIXELFOLD_MENU_LOG";

BOOL CALLBACK collectOpenMenuWindow(HWND window, LPARAM found) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  wchar_t className[16] = {};
  if (processId == GetCurrentProcessId() && IsWindowVisible(window) &&
      GetClassNameW(window, className, 16) > 0 && lstrcmpW(className, L"#32768") == 0) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  }
  return TRUE;
}

// The open menu's window answers on the program's thread, which runs the menu's loop.
HMENU menuOfWindow(HWND window) {
  DWORD_PTR menu = 0;
  // The wait ends after 200 ms, so a busy program cannot block the recorder; without an answer the
  // handle stays null and describeOpenMenu skips the window.
  SendMessageTimeoutW(window, MN_GETHMENU, 0, 0, SMTO_ABORTIFHUNG, 200, &menu);
  return reinterpret_cast<HMENU>(menu);
}

// Searches at every depth. For an invalid handle GetMenuItemCount gives -1, so the loop does not
// run and the answer is false.
bool containsSubmenu(HMENU menu, HMENU submenu) {
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    const HMENU child = GetSubMenu(menu, position);
    if (child != nullptr && (child == submenu || containsSubmenu(child, submenu))) return true;
  }
  return false;
}

std::string rectText(const RECT& rect) {
  char text[64];
  std::snprintf(text, sizeof text, "%ld %ld %ld %ld", rect.left, rect.top, rect.right, rect.bottom);
  return text;
}

void describeEntries(HMENU menu, int depth, std::string& out) {
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    wchar_t text[256] = {};
    // Set up afresh for each entry, because GetMenuItemInfoW overwrites cch with the length of the
    // text.
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 256;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) continue;
    RECT rect = {};
    GetMenuItemRect(nullptr, menu, static_cast<UINT>(position), &rect);
    const char* kind = (info.fType & MFT_SEPARATOR) != 0 ? "separator"
                       : info.hSubMenu != nullptr        ? "submenu"
                                                         : "item";
    char head[64];
    std::snprintf(head, sizeof head, "%d\t%s\t%u\t%x\t", depth, kind, info.wID, info.fState);
    out += head + rectText(rect) + "\t" + utf8Of(text) + "\n";
    if (info.hSubMenu != nullptr) describeEntries(info.hSubMenu, depth + 1, out);
  }
}

// Empty when no menu is open. The open submenus have windows of their own; the menu that
// holds them is the one the program opened.
std::string describeOpenMenu() {
  std::vector<HWND> windows;
  EnumWindows(collectOpenMenuWindow, reinterpret_cast<LPARAM>(&windows));
  std::vector<HMENU> menus;
  for (const HWND window : windows) menus.push_back(menuOfWindow(window));
  for (size_t i = 0; i < windows.size(); ++i) {
    if (menus[i] == nullptr) continue;
    // With menu A open and its submenu B open too, B is found inside A and passed over, while A is
    // in no other and gets described.
    const bool isSubmenu = std::any_of(menus.begin(), menus.end(), [&](HMENU other) {
      return other != nullptr && other != menus[i] && containsSubmenu(other, menus[i]);
    });
    if (isSubmenu) continue;
    RECT rect = {};
    GetWindowRect(windows[i], &rect);
    std::string out = "window " + rectText(rect) + "\n";
    describeEntries(menus[i], 0, out);
    return out;
  }
  return {};
}

DWORD WINAPI watchMenus(LPVOID) {
  const std::wstring path = recordPath(menuRecordVariable, L"open-menu.txt");
  std::string written;
  for (;;) {
    // A reader holding the file open makes the change fail; it is tried again next time.
    const std::string shown = describeOpenMenu();
    const bool present = GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (shown.empty()) {
      if (present) DeleteFileW(path.c_str());
      // Forgotten even if the deletion failed, so that the next menu is written although it may
      // show the same text.
      written.clear();
    } else if ((shown != written || !present) && replaceRecord(path, shown)) {
      // Updated only after a successful write; otherwise the next pass would take the text for
      // written.
      written = shown;
    }
    Sleep(20);
  }
}

}  // namespace

void startMenuRecorder() {
  // Without a buffer the call returns the size needed, so zero means that the variable is not set.
  if (GetEnvironmentVariableW(menuRecordVariable, nullptr, 0) == 0) return;
  // The thread runs as long as the process, so the library must never be unloaded under it.
  HMODULE self = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<LPCWSTR>(reinterpret_cast<void*>(watchMenus)), &self);
  // Runs inside DllMain, where nothing may wait for the new thread: it cannot start before the
  // loader is done.
  const HANDLE thread = CreateThread(nullptr, 0, watchMenus, nullptr, 0, nullptr);
  if (thread != nullptr) CloseHandle(thread);
}
