#pragma once

#include <string>
#include <vector>

#include "ui/text_catalogue.h"

// The ids the tray menu's items send with WM_COMMAND; 7 and 8 are not used.
enum class MenuCommand : unsigned {
  Scale = 1,
  ScaleDelayed = 2,
  RestartAsAdministrator = 3,
  OpenFolder = 4,
  About = 5,
  HowToUse = 6,
  Article = 9,
  Petition = 10,
  Exit = 11,
};

// What the first two items show.
struct MenuState {
  bool scalingModeOn = false;
  bool delayedScalingPending = false;
  bool hotkeysEnabled = true;
};

// A tab puts the shortcut in the menu's right-aligned column.
std::string scaleItemText(const TextCatalogue& texts, const MenuState& state);
std::string delayedItemText(const TextCatalogue& texts, const MenuState& state);

enum class MenuEntryKind { Item, Separator, Submenu };

struct MenuEntry {
  MenuEntryKind kind = MenuEntryKind::Item;
  MenuCommand command{};           // items only
  std::string text;                // items and submenus
  std::vector<MenuEntry> entries;  // submenus only
};

// The tray menu from top to bottom. Restarting as administrator is offered
// only to a copy that is not elevated.
std::vector<MenuEntry> trayMenuLayout(const TextCatalogue& texts, const MenuState& state,
                                      bool runningAsAdministrator);
