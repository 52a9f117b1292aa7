/*
 * Turns the bilingual source rows into the finished strings of the global textCatalogue.
 * fillCatalogue copies the chosen language, composes titles and lines from those entries, resolves
 * entities, and fills placeholders last. Each step reads what earlier ones wrote, so their order
 * is part of the result.
 */
#include "ui/text_catalogue.h"

#include <vector>

#include "options/text_ops.h"
#include "ui/catalogue_texts.h"

TextCatalogue textCatalogue;

namespace {

using C = TextCatalogue;

const std::string noBreakSpace = "\xC2\xA0";
const std::string copyrightSign = "\xC2\xA9";
const std::string firstYear = "2019";
const std::string lastYear = "2021";

const EntityTable entityTable = {
    {"&copy;", copyrightSign},
    {"&nbsp;", noBreakSpace},
};

// The entries written with entities; no other entry holds one in either
// language.
const std::vector<std::string TextCatalogue::*> entriesWithEntities = {
    &C::scaleDelayedMenuItemText,
    &C::restartAsAdminMenuItemText,
    &C::aboutMenuItemText,
    &C::articleMenuItemText,
    &C::petitionMenuItemText,
    &C::exitMenuItemText,
    &C::aboutTitle,
    &C::versionLine,
    &C::authorName,
    &C::aboutDescription,
    &C::authorLine,
    &C::aboutDisclaimer,
    &C::howToText,
    &C::howToTitle,
    &C::howToInstruction,
    &C::windows7Text,
    &C::windows7Title,
    &C::aeroNeededText,
    &C::aeroNeededTitle,
    &C::aeroPromptTitle,
    &C::aeroPromptText,
    &C::aeroFailedTitle,
    &C::aeroFailedText,
    &C::aeroEnabledTitle,
    &C::aeroEnabledText,
};

PlaceholderTable windows7Placeholders(const TextCatalogue& c) {
  return {
      {"{appTitle}", c.appTitle}, {"{appVersion}", c.appVersion},   {"{articleUrl}", c.articleUrl},
      {"{pageUrl}", c.pageUrl},   {"{petitionUrl}", c.petitionUrl},
  };
}

// Filled after the entity pass, so the delayed-scaling item's text brings a
// real no-break space with it.
PlaceholderTable howToPlaceholders(const TextCatalogue& c) {
  // The table holds copies of the strings, so replacing text in the entries cannot change the
  // replacements.
  return {
      {"{appTitle}", c.appTitle},
      {"{pageUrl}", c.pageUrl},
      {"{scaleDelayedMenuItemText}", c.scaleDelayedMenuItemText},
      {"{scaleDelayedShortcut}", c.scaleDelayedShortcut},
      {"{scaleShortcut}", c.scaleShortcut},
  };
}

void applyTableToEntries(TextCatalogue& c, const std::vector<std::string TextCatalogue::*>& entries,
                         const std::map<std::string, std::string>& table) {
  for (auto entry : entries) applyTable(c.*entry, table);
}

// "Version 2.18 (64 bit)" and "Pixelfold 2.18 (64 bit)".
std::string withVersionAndBits(const TextCatalogue& c, const std::string& head) {
  // Uses the real no-break space, not the entity, because fullTitle is not among
  // entriesWithEntities.
  return head + noBreakSpace + c.appVersion + " (" + c.buildBits + noBreakSpace + c.bitLabel + ")";
}

}  // namespace

void applyTable(std::string& text, const std::map<std::string, std::string>& table) {
  for (const auto& [key, value] : table) replaceAll(text, key, value);
}

std::string applyEntities(std::string text) {
  applyTable(text, entityTable);
  return text;
}

void fillCatalogue(bool russian) {
  TextCatalogue& c = textCatalogue;
  for (const CatalogueText& text : catalogueTexts) {
    // Overwrites every listed entry, so the prefixes added below start from the source text even
    // on another call.
    c.*text.entry = russian ? text.russian : text.english;
  }

  // Done apart from the placeholder tables, as this menu item needs just the one name.
  replaceAll(c.openFolderMenuItemText, "{appTitle}", c.appTitle);

  // Gives "2019–2021" in English and the same years with a long dash in Russian.
  c.yearsRange = firstYear + c.rangeDash + lastYear;

  const std::string prefix = c.appTitle + ": ";
  c.aeroPromptTitle = prefix + c.aeroPromptTitle;
  c.aeroFailedTitle = prefix + c.aeroFailedTitle;
  c.aeroEnabledTitle = prefix + c.aeroEnabledTitle;

  c.aboutTitle = c.aboutTitle + " " + c.appTitle;

  c.versionLine = withVersionAndBits(c, c.versionLabel);
  // The entities written here are resolved by the pass below, which includes authorLine.
  c.authorLine = "&copy;&nbsp;" + c.yearsRange + " " + c.authorName + ", " + c.siteUrl;
  c.fullTitle = withVersionAndBits(c, c.appTitle);

  // Entities go first, so the values substituted below are never rescanned.
  applyTableToEntries(c, entriesWithEntities, entityTable);
  applyTableToEntries(c, {&C::windows7Text, &C::windows7Title}, windows7Placeholders(c));
  // Must follow the entity pass, which has already put the no-break space into the menu item text
  // quoted here.
  applyTableToEntries(c, {&C::howToText, &C::howToTitle, &C::howToInstruction},
                      howToPlaceholders(c));
}
