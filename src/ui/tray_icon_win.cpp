#include "ui/tray_icon_win.h"

// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <string>
#include <vector>

#include "common/text_conversion.h"
#include "platform/failure_report_win.h"
#include "resources/resource_ids.h"
#include "ui/text_catalogue.h"

namespace {

constexpr UINT trayIconId = 200;
constexpr UINT appendPosition = 0xFFFFFFFF;

struct TrayIcon {
  NOTIFYICONDATAW data{};  // given to every Shell_NotifyIconW call
  HICON normalIcon = nullptr;
  HICON waitingIcon = nullptr;
  HMENU menu = nullptr;
  bool present = false;  // added and not removed since
};

TrayIcon tray;

void appendEntries(HMENU menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& entry : entries) {
    const std::wstring text = utf8ToWide(entry.text);
    switch (entry.kind) {
      case MenuEntryKind::Item:
        InsertMenuW(menu, appendPosition, MF_BYPOSITION | MF_STRING,
                    static_cast<UINT_PTR>(entry.command), text.c_str());
        break;
      case MenuEntryKind::Separator:
        InsertMenuW(menu, appendPosition, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
        break;
      case MenuEntryKind::Submenu: {
        const HMENU submenu = CreatePopupMenu();
        InsertMenuW(menu, appendPosition, MF_BYPOSITION | MF_POPUP,
                    reinterpret_cast<UINT_PTR>(submenu), text.c_str());
        appendEntries(submenu, entry.entries);
        break;
      }
    }
  }
}

void setItemText(MenuCommand command, const std::string& text) {
  const auto id = static_cast<UINT>(command);
  ModifyMenuW(tray.menu, id, MF_BYCOMMAND | MF_STRING, id, utf8ToWide(text).c_str());
}

// The shell may refuse, or not answer in time: told, and the program goes on.
bool tellShell(DWORD message) {
  const bool told = Shell_NotifyIconW(message, &tray.data) != FALSE;
  if (!told) reportFailure("Shell_NotifyIconW " + std::to_string(message));
  return told;
}

void showIcon(HICON icon) {
  tray.data.hIcon = icon;
  tellShell(NIM_MODIFY);
}

void fillIconData(HWND window) {
  NOTIFYICONDATAW& data = tray.data;
  data.cbSize = sizeof(data);
  data.hWnd = window;
  data.uID = trayIconId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = TrayCallbackMessage;
  data.hIcon = tray.normalIcon;
  // The tooltip is far shorter than the buffer in both languages.
  lstrcpynW(data.szTip, utf8ToWide(textCatalogue.fullTitle).c_str(), ARRAYSIZE(data.szTip));
}

}  // namespace

bool addTrayIcon(HINSTANCE instance, HWND window, bool runningAsAdministrator,
                 const MenuState& state) {
  tray.normalIcon = LoadIconW(instance, MAKEINTRESOURCEW(PIXELFOLD_ICON_TRAY_NORMAL));
  tray.waitingIcon = LoadIconW(instance, MAKEINTRESOURCEW(PIXELFOLD_ICON_TRAY_WAITING));
  fillIconData(window);
  tray.menu = CreatePopupMenu();
  appendEntries(tray.menu, trayMenuLayout(textCatalogue, state, runningAsAdministrator));
  // An elevated copy would not hear a shell of lower integrity otherwise.
  ChangeWindowMessageFilterEx(window, taskbarCreatedMessage(), MSGFLT_ALLOW, nullptr);
  tray.present = tellShell(NIM_ADD);
  return tray.present;
}

bool removeTrayIcon() {
  tray.present = false;
  return tellShell(NIM_DELETE);
}

UINT taskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

// Without this the user could neither reach the menu nor end the program
// after Explorer crashed or was restarted.
void onTaskbarCreated() {
  if (tray.present) tellShell(NIM_ADD);
}

void showWaitingIcon() { showIcon(tray.waitingIcon); }
void showNormalIcon() { showIcon(tray.normalIcon); }

void refreshMenuItems(const MenuState& state) {
  setItemText(MenuCommand::Scale, scaleItemText(textCatalogue, state));
  setItemText(MenuCommand::ScaleDelayed, delayedItemText(textCatalogue, state));
}

// Both buttons open the same menu; there is no default action. The menu
// closes properly only if our window is in front while it is open.
void onTrayMessage(HWND window, UINT event) {
  if (event != WM_LBUTTONDOWN && event != WM_RBUTTONDOWN) return;
  SetForegroundWindow(window);
  POINT cursor{};
  GetCursorPos(&cursor);
  TrackPopupMenu(tray.menu, TPM_BOTTOMALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, window,
                 nullptr);
}
