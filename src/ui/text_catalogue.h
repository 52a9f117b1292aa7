#pragma once

#include <map>
#include <string>

// Every text the program shows and every address it opens, in UTF-8, in the
// language chosen at start-up. Empty until fillCatalogue, read-only after.
// Holds nothing but strings.
struct TextCatalogue {
  // The same in both languages.
  std::string appTitle;
  std::string appVersion;
  std::string buildBits;
  std::string scaleShortcut;
  std::string scaleDelayedShortcut;
  std::string siteUrl;  // no trailing slash
  std::string petitionUrl;

  // Pages of the site in the interface language.
  std::string pageUrl;
  std::string articleUrl;
  std::string thanksUrl;

  std::string rangeDash;

  // Tray menu.
  std::string scaleMenuItemText;
  std::string disableScalingMenuItemText;
  std::string scaleDelayedMenuItemText;
  std::string cancelDelayedScalingMenuItemText;
  std::string restartAsAdminMenuItemText;
  std::string openFolderMenuItemText;
  std::string helpMenuItemText;
  std::string aboutMenuItemText;
  std::string howToUseMenuItemText;
  std::string articleMenuItemText;
  std::string petitionMenuItemText;
  std::string exitMenuItemText;

  // About window.
  std::string aboutTitle;
  std::string authorName;
  std::string aboutDescription;
  std::string aboutDisclaimer;
  std::string webpageButtonText;
  std::string supportButtonText;
  std::string versionLabel;
  std::string bitLabel;

  // "How to use" dialog; the text ends with a hyperlink to pageUrl.
  std::string howToText;
  std::string howToTitle;
  std::string howToInstruction;

  // Shown when the system lacks the magnification service.
  std::string windows7Text;
  std::string windows7Title;

  // Desktop composition messages.
  std::string aeroNeededText;
  std::string aeroNeededTitle;
  std::string aeroPromptText;
  std::string aeroPromptTitle;
  std::string aeroFailedText;
  std::string aeroFailedTitle;
  std::string aeroEnabledText;
  std::string aeroEnabledTitle;

  // Composed by fillCatalogue.
  std::string yearsRange;
  std::string versionLine;
  std::string authorLine;
  std::string fullTitle;  // tray tooltip
};

extern TextCatalogue textCatalogue;

// Called once at start-up, before any window or message exists.
void fillCatalogue(bool russian);

// Keys and their replacements, applied one key after another in byte-wise key
// order. Anything in the text that is not a key stays as written.
using EntityTable = std::map<std::string, std::string>;
using PlaceholderTable = std::map<std::string, std::string>;

void applyTable(std::string& text, const std::map<std::string, std::string>& table);

// Resolves "&nbsp;" and "&copy;"; any other ampersand sequence stays.
std::string applyEntities(std::string text);
