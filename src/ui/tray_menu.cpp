/*
 * Builds the tray menu as plain data, a tree of entries that the window code turns into a real
 * popup menu. The layout takes its first two labels from the same functions that later relabel
 * those items in the open program, so both paths give the same wording. Nothing is kept between
 * calls: each result depends only on the texts and flags passed in.
 */
#include "ui/tray_menu.h"

namespace {

std::string withShortcut(const std::string& text, const std::string& shortcut,
                         bool hotkeysEnabled) {
  return hotkeysEnabled ? text + "\t" + shortcut : text;
}

MenuEntry item(MenuCommand command, const std::string& text) {
  return {MenuEntryKind::Item, command, text, {}};
}

// The empty command is 0, which no MenuCommand value uses, so a separator can't be mistaken for an
// item.
MenuEntry separator() { return {MenuEntryKind::Separator, {}, {}, {}}; }

MenuEntry submenu(const std::string& text, const std::vector<MenuEntry>& entries) {
  return {MenuEntryKind::Submenu, {}, text, entries};
}

}  // namespace

// Ending scaling mode has no shortcut of its own: both shortcuts end it.
std::string scaleItemText(const TextCatalogue& texts, const MenuState& state) {
  if (state.scalingModeOn) return texts.disableScalingMenuItemText;
  return withShortcut(applyEntities(texts.scaleMenuItemText), texts.scaleShortcut,
                      state.hotkeysEnabled);
}

std::string delayedItemText(const TextCatalogue& texts, const MenuState& state) {
  const std::string text = state.delayedScalingPending
                               ? texts.cancelDelayedScalingMenuItemText
                               : applyEntities(texts.scaleDelayedMenuItemText);
  // The shortcut follows either wording, so cancelling a waiting scaling shows the same keys as
  // starting one.
  return withShortcut(text, texts.scaleDelayedShortcut, state.hotkeysEnabled);
}

std::vector<MenuEntry> trayMenuLayout(const TextCatalogue& texts, const MenuState& state,
                                      bool runningAsAdministrator) {
  std::vector<MenuEntry> menu = {
      item(MenuCommand::Scale, scaleItemText(texts, state)),
      item(MenuCommand::ScaleDelayed, delayedItemText(texts, state)),
      separator(),
  };
  // Leaves nine top-level entries, or eight when elevated. The state changes labels only, never
  // which entries exist, so relabelling by command id is enough after a state change.
  if (!runningAsAdministrator) {
    menu.push_back(item(MenuCommand::RestartAsAdministrator, texts.restartAsAdminMenuItemText));
  }
  menu.push_back(item(MenuCommand::OpenFolder, texts.openFolderMenuItemText));
  menu.push_back(separator());
  const std::vector<MenuEntry> help = {
      item(MenuCommand::HowToUse, texts.howToUseMenuItemText),
      item(MenuCommand::About, texts.aboutMenuItemText),
      separator(),
      item(MenuCommand::Article, texts.articleMenuItemText),
      item(MenuCommand::Petition, texts.petitionMenuItemText),
  };
  menu.push_back(submenu(texts.helpMenuItemText, help));
  menu.push_back(separator());
  menu.push_back(item(MenuCommand::Exit, texts.exitMenuItemText));
  return menu;
}
