#pragma once

#include <windows.h>

#include "ui/tray_menu.h"

// The program's face: one icon in the notification area, with the tooltip
// and the popup menu. Blue normally, green while a delayed scaling waits.

// The main window receives the icon's mouse events as this message.
constexpr UINT TrayCallbackMessage = WM_USER + 1;

bool addTrayIcon(HINSTANCE instance, HWND window, bool runningAsAdministrator,
                 const MenuState& state);
bool removeTrayIcon();

// The shell announces its (re)start with this registered message; a shell
// that restarted has forgotten every icon.
UINT taskbarCreatedMessage();
void onTaskbarCreated();

void showWaitingIcon();
void showNormalIcon();

// Re-labels items 1 and 2 after their state changed.
void refreshMenuItems(const MenuState& state);

void onTrayMessage(HWND window, UINT event);
