/*
 * Fills the text catalogue in English and Russian and compares the result with texts written out
 * by hand. Tables of member pointers let one loop visit many fields, either for general rules such
 * as no leftover placeholder or for exact wording. The last tests leave the catalogue and call the
 * two substitution steps, applyEntities and applyTable, on small texts of their own.
 */
#include "ui/text_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "filled_catalogue.h"
#include "shown_texts.h"

namespace {

using C = TextCatalogue;

// A member pointer names a field without a catalogue, so the same list serves both languages and
// the refill test. The position in this list is the entry number shown when a check fails. A new
// string field needs a line here and a higher count in the assertion below.
const std::vector<std::string TextCatalogue::*> allEntries = {
    &C::appTitle,
    &C::appVersion,
    &C::buildBits,
    &C::scaleShortcut,
    &C::scaleDelayedShortcut,
    &C::siteUrl,
    &C::petitionUrl,
    &C::pageUrl,
    &C::articleUrl,
    &C::thanksUrl,
    &C::rangeDash,
    &C::scaleMenuItemText,
    &C::disableScalingMenuItemText,
    &C::scaleDelayedMenuItemText,
    &C::cancelDelayedScalingMenuItemText,
    &C::restartAsAdminMenuItemText,
    &C::openFolderMenuItemText,
    &C::helpMenuItemText,
    &C::aboutMenuItemText,
    &C::howToUseMenuItemText,
    &C::articleMenuItemText,
    &C::petitionMenuItemText,
    &C::exitMenuItemText,
    &C::aboutTitle,
    &C::authorName,
    &C::aboutDescription,
    &C::aboutDisclaimer,
    &C::webpageButtonText,
    &C::supportButtonText,
    &C::versionLabel,
    &C::bitLabel,
    &C::howToText,
    &C::howToTitle,
    &C::howToInstruction,
    &C::windows7Text,
    &C::windows7Title,
    &C::aeroNeededText,
    &C::aeroNeededTitle,
    &C::aeroPromptText,
    &C::aeroPromptTitle,
    &C::aeroFailedText,
    &C::aeroFailedTitle,
    &C::aeroEnabledText,
    &C::aeroEnabledTitle,
    &C::yearsRange,
    &C::versionLine,
    &C::authorLine,
    &C::fullTitle,
};

// The record holds nothing but strings, so a field missing from the list
// above shows up as a size mismatch.
static_assert(sizeof(TextCatalogue) == 48 * sizeof(std::string));

TEST(TextCatalogueBothLanguages, EveryEntryFilledAndResolved) {
  for (bool russian : {false, true}) {
    const TextCatalogue& c = filledIn(russian);
    for (std::size_t i = 0; i < allEntries.size(); ++i) {
      const std::string& text = c.*allEntries[i];
      // The trace adds language, entry number and text to a failure, which would otherwise not
      // tell which round of the two loops it came from.
      SCOPED_TRACE("russian=" + std::to_string(russian) + " entry " + std::to_string(i) + ": " +
                   text);
      EXPECT_FALSE(text.empty());
      // A brace left in a text means a placeholder that no key replaced, and the entity searches
      // below do the same for the second substitution.
      EXPECT_EQ(text.find('{'), std::string::npos);
      EXPECT_EQ(text.find('}'), std::string::npos);
      EXPECT_EQ(text.find("&nbsp;"), std::string::npos);
      EXPECT_EQ(text.find("&copy;"), std::string::npos);
      EXPECT_NE(text.back(), '\n');
    }
  }
}

TEST(TextCatalogueBothLanguages, ConstantsDoNotDependOnLanguage) {
  // The English catalogue is copied before the Russian one is asked for, so the comparison holds
  // even if both calls hand out the same object. The last one filled can stay a reference.
  const TextCatalogue english = filledIn(false);
  const TextCatalogue& russian = filledIn(true);
  // Comparing the two languages alone would also pass if both were wrong in the same way, so most
  // of these values are checked against literals below.
  for (auto entry : {&C::appTitle, &C::appVersion, &C::buildBits, &C::scaleShortcut,
                     &C::scaleDelayedShortcut, &C::siteUrl, &C::petitionUrl, &C::authorName}) {
    EXPECT_EQ(english.*entry, russian.*entry);
  }
  EXPECT_EQ(english.appTitle, "Pixelfold");
  EXPECT_EQ(english.appVersion, "2.18");
  EXPECT_EQ(english.buildBits, "64");
  EXPECT_EQ(english.scaleShortcut, "Alt+F11");
  EXPECT_EQ(english.scaleDelayedShortcut, "Ctrl+Alt+F11");
}

TEST(TextCatalogueBothLanguages, AddressesPerLanguage) {
  const TextCatalogue english = filledIn(false);
  const TextCatalogue& russian = filledIn(true);
  const std::string site = english.siteUrl;
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(site.rfind("http://", 0), 0u);
  // The site address must not end in a slash, because page addresses are expected to continue it
  // with one; otherwise the slash would double.
  EXPECT_NE(site.back(), '/');
  // The pairs hold pointers, so each catalogue is checked against its expected texts without being
  // copied.
  for (const auto& [catalogue, shown] :
       {std::pair{&english, &englishShown}, std::pair{&russian, &russianShown}}) {
    EXPECT_EQ(catalogue->pageUrl, shown->pageUrl);
    EXPECT_EQ(catalogue->articleUrl, shown->articleUrl);
    EXPECT_EQ(catalogue->thanksUrl, shown->thanksUrl);
    EXPECT_EQ(catalogue->petitionUrl, shown->petitionUrl);
    EXPECT_EQ(catalogue->pageUrl.rfind(site + "/", 0), 0u);
  }

  const std::string petitionPath =
      "/p/nvidia-amd-nvidia-we-need-integer-scaling-via-graphics-driver";
  const std::string& petition = english.petitionUrl;
  EXPECT_EQ(petition.rfind("https://", 0), 0u);
  // This has to stop the test when it fails: the sizes are unsigned, so the subtraction below
  // would wrap to a huge number and substr would throw.
  ASSERT_GT(petition.size(), petitionPath.size());
  EXPECT_EQ(petition.substr(petition.size() - petitionPath.size()), petitionPath);
  // The search starts at 8, just past the scheme and its two slashes. The first slash found must
  // be the one that opens the path, so nothing but the host may stand in between.
  EXPECT_EQ(petition.find('/', 8), petition.size() - petitionPath.size());
}

// The texts users see, whole, as they must read after the fill: menu items, captions,
// messages, the About window and the tray tooltip.
struct ShownText {
  const char* name;
  std::string TextCatalogue::*entry;
  std::string ShownTexts::*shown;
};

// A member pointer's type includes its class, so texts kept in MenuTexts need a row type of their
// own. They are reached through the menu member of ShownTexts.
struct ShownMenuText {
  const char* name;
  std::string TextCatalogue::*entry;
  std::string MenuTexts::*shown;
};

const std::vector<ShownMenuText> shownMenuTexts = {
    {"scaleMenuItemText", &C::scaleMenuItemText, &MenuTexts::scale},
    {"disableScalingMenuItemText", &C::disableScalingMenuItemText, &MenuTexts::disableScaling},
    {"scaleDelayedMenuItemText", &C::scaleDelayedMenuItemText, &MenuTexts::scaleDelayed},
    {"cancelDelayedScalingMenuItemText", &C::cancelDelayedScalingMenuItemText,
     &MenuTexts::cancelDelayed},
    {"restartAsAdminMenuItemText", &C::restartAsAdminMenuItemText,
     &MenuTexts::restartAsAdministrator},
    {"openFolderMenuItemText", &C::openFolderMenuItemText, &MenuTexts::openFolder},
    {"helpMenuItemText", &C::helpMenuItemText, &MenuTexts::help},
    {"aboutMenuItemText", &C::aboutMenuItemText, &MenuTexts::about},
    {"howToUseMenuItemText", &C::howToUseMenuItemText, &MenuTexts::howToUse},
    {"articleMenuItemText", &C::articleMenuItemText, &MenuTexts::article},
    {"petitionMenuItemText", &C::petitionMenuItemText, &MenuTexts::petition},
    {"exitMenuItemText", &C::exitMenuItemText, &MenuTexts::exit},
};

// The names on both sides need not agree: appTitle, for one, is compared with programName.
const std::vector<ShownText> shownTexts = {
    {"fullTitle", &C::fullTitle, &ShownTexts::fullTitle},
    {"aboutTitle", &C::aboutTitle, &ShownTexts::aboutTitle},
    {"appTitle", &C::appTitle, &ShownTexts::programName},
    {"versionLine", &C::versionLine, &ShownTexts::versionLine},
    {"aboutDescription", &C::aboutDescription, &ShownTexts::aboutDescription},
    {"authorLine", &C::authorLine, &ShownTexts::authorLine},
    {"aboutDisclaimer", &C::aboutDisclaimer, &ShownTexts::aboutDisclaimer},
    {"webpageButtonText", &C::webpageButtonText, &ShownTexts::webpageButton},
    {"supportButtonText", &C::supportButtonText, &ShownTexts::supportButton},
    {"howToTitle", &C::howToTitle, &ShownTexts::howToTitle},
    {"howToInstruction", &C::howToInstruction, &ShownTexts::howToInstruction},
    {"howToText", &C::howToText, &ShownTexts::howToText},
    {"windows7Title", &C::windows7Title, &ShownTexts::windows7Title},
    {"windows7Text", &C::windows7Text, &ShownTexts::windows7Text},
    {"aeroNeededTitle", &C::aeroNeededTitle, &ShownTexts::aeroNeededTitle},
    {"aeroNeededText", &C::aeroNeededText, &ShownTexts::aeroNeededText},
    {"aeroPromptTitle", &C::aeroPromptTitle, &ShownTexts::aeroPromptTitle},
    {"aeroPromptText", &C::aeroPromptText, &ShownTexts::aeroPromptText},
    {"aeroFailedTitle", &C::aeroFailedTitle, &ShownTexts::aeroFailedTitle},
    {"aeroFailedText", &C::aeroFailedText, &ShownTexts::aeroFailedText},
    {"aeroEnabledTitle", &C::aeroEnabledTitle, &ShownTexts::aeroEnabledTitle},
    {"aeroEnabledText", &C::aeroEnabledText, &ShownTexts::aeroEnabledText},
};

TEST(TextCatalogueBothLanguages, TextsUsersSeeReadWhole) {
  const TextCatalogue english = filledIn(false);
  const TextCatalogue& russian = filledIn(true);
  // Each row is checked in both languages, so a text mended in one and forgotten in the other
  // still fails.
  for (const ShownMenuText& text : shownMenuTexts) {
    EXPECT_EQ(english.*text.entry, englishShown.menu.*text.shown) << text.name;
    EXPECT_EQ(russian.*text.entry, russianShown.menu.*text.shown) << text.name;
  }
  for (const ShownText& text : shownTexts) {
    EXPECT_EQ(english.*text.entry, englishShown.*text.shown) << text.name;
    EXPECT_EQ(russian.*text.entry, russianShown.*text.shown) << text.name;
  }
}

// The same two years are joined by an en dash in English and an em dash in Russian.
TEST(TextCatalogueBothLanguages, YearsRangeDashPerLanguage) {
  EXPECT_EQ(filledIn(false).yearsRange, "2019" + enDash + "2021");
  EXPECT_EQ(filledIn(true).yearsRange, "2019" + emDash + "2021");
}

TEST(TextCatalogueBothLanguages, RefillingGivesTheSameCatalogue) {
  for (bool russian : {false, true}) {
    const TextCatalogue first = filledIn(russian);
    // Filling the other language in between would show any text that a new fill fails to
    // overwrite. The first result is a copy for that reason: as a reference it might be compared
    // with itself.
    filledIn(!russian);
    const TextCatalogue& second = filledIn(russian);
    for (auto entry : allEntries) EXPECT_EQ(first.*entry, second.*entry);
  }
}

TEST(CatalogueEntities, OnlyTheTwoKnownEntitiesAreResolved) {
  EXPECT_EQ(applyEntities("&copy;&nbsp;2021"), copyright + nbsp + "2021");
  // Nothing here may change: the first two entities are not among the known ones, capitals do not
  // match, and the last two lack their semicolon.
  EXPECT_EQ(applyEntities("Tom &amp; Jerry &lt;&NBSP;&nbsp &copy"),
            "Tom &amp; Jerry &lt;&NBSP;&nbsp &copy");
  // Only the complete entity in the middle is taken out; the ampersand before it and the semicolon
  // after it stay.
  EXPECT_EQ(applyEntities("&&nbsp;;"), "&" + nbsp + ";");
}

// Resolving a finished text again must do nothing, so these texts may pass through applyEntities
// more than once.
TEST(CatalogueEntities, IdleMenuTextsAreUnchangedByASecondPass) {
  for (bool russian : {false, true}) {
    const TextCatalogue& c = filledIn(russian);
    EXPECT_EQ(applyEntities(c.scaleMenuItemText), c.scaleMenuItemText);
    EXPECT_EQ(applyEntities(c.scaleDelayedMenuItemText), c.scaleDelayedMenuItemText);
  }
}

TEST(CataloguePlaceholders, KeysAreAppliedInOrderAndUnknownOnesKept) {
  // The order of the rows matters, so the table has to keep it. After the first key the text
  // starts "{b} {b}", and the second key turns both into "B". With the first two rows swapped, the
  // "{b}" brought in by "{a}" would remain.
  const PlaceholderTable table = {{"{a}", "{b}"}, {"{b}", "B"}, {"{c}", "C"}};
  std::string text = "{a} {b} {c} {d} {appTitle}";
  applyTable(text, table);
  // "{a}" goes first, so the "{b}" it brings in is replaced by the next key.
  EXPECT_EQ(text, "B B C {d} {appTitle}");
}

}  // namespace
