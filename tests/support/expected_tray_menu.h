#pragma once

// The tray menu as a user must read it, with the texts of shown_texts.h: the unit tests hold
// the program's menu table against it, the end-to-end tests the menu that the program opens.

#include <ostream>
#include <string>
#include <vector>

#include "shown_texts.h"

// The ids the items send with WM_COMMAND.
enum MenuItemId : unsigned {
  scaleItem = 1,
  scaleDelayedItem = 2,
  restartAsAdministratorItem = 3,
  openFolderItem = 4,
  aboutItem = 5,
  howToUseItem = 6,
  articleItem = 9,
  petitionItem = 10,
  exitItem = 11,
};

enum class MenuLineKind { item, separator, submenu };

struct MenuLine {
  int depth = 0;  // 1 inside the Help submenu
  MenuLineKind kind = MenuLineKind::item;
  unsigned id = 0;   // of items only
  std::string text;  // UTF-8
  friend bool operator==(const MenuLine&, const MenuLine&) = default;
};

inline void PrintTo(const MenuLine& line, std::ostream* out) {
  static const char* const kinds[] = {"item", "separator", "submenu"};
  *out << line.depth << " " << kinds[static_cast<int>(line.kind)] << " " << line.id << " \""
       << line.text << "\"";
}

inline const MenuTexts& englishMenu = englishShown.menu;
inline const MenuTexts& russianMenu = russianShown.menu;

// The shortcut column: a tab, then the shortcut.
inline std::string withScaleShortcut(const std::string& text) { return text + "\tAlt+F11"; }
inline std::string withDelayedShortcut(const std::string& text) { return text + "\tCtrl+Alt+F11"; }

// The whole menu, with the given texts of items 1 and 2; an elevated copy has no item 3.
inline std::vector<MenuLine> expectedTrayMenu(const MenuTexts& texts, const std::string& first,
                                              const std::string& second, bool elevated = false) {
  const auto item = [](int depth, unsigned id, const std::string& text) {
    return MenuLine{depth, MenuLineKind::item, id, text};
  };
  const auto separator = [](int depth) { return MenuLine{depth, MenuLineKind::separator, 0, {}}; };
  std::vector<MenuLine> menu = {item(0, scaleItem, first), item(0, scaleDelayedItem, second),
                                separator(0)};
  if (!elevated) menu.push_back(item(0, restartAsAdministratorItem, texts.restartAsAdministrator));
  menu.insert(menu.end(), {
                              item(0, openFolderItem, texts.openFolder),
                              separator(0),
                              {0, MenuLineKind::submenu, 0, texts.help},
                              item(1, howToUseItem, texts.howToUse),
                              item(1, aboutItem, texts.about),
                              separator(1),
                              item(1, articleItem, texts.article),
                              item(1, petitionItem, texts.petition),
                              separator(0),
                              item(0, exitItem, texts.exit),
                          });
  return menu;
}

// The menu as it first opens: nothing scaled, nothing waiting.
inline std::vector<MenuLine> idleTrayMenu(const MenuTexts& texts, bool hotkeys = true,
                                          bool elevated = false) {
  return expectedTrayMenu(texts, hotkeys ? withScaleShortcut(texts.scale) : texts.scale,
                          hotkeys ? withDelayedShortcut(texts.scaleDelayed) : texts.scaleDelayed,
                          elevated);
}
