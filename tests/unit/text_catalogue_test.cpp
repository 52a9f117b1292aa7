#include "ui/text_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Written as bytes so the expectations do not depend on how the sources spell them.
const std::string nbsp = "\xC2\xA0";
const std::string copyright = "\xC2\xA9";
const std::string enDash = "\xE2\x80\x93";
const std::string emDash = "\xE2\x80\x94";
const std::string apostrophe = "\xE2\x80\x99";
const std::string leftQuote = "\xE2\x80\x9C";
const std::string rightQuote = "\xE2\x80\x9D";
const std::string leftGuillemet = "\xC2\xAB";
const std::string rightGuillemet = "\xC2\xBB";

using C = TextCatalogue;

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

const TextCatalogue& filledIn(bool russian) {
  textCatalogue = {};
  fillCatalogue(russian);
  return textCatalogue;
}

int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::vector<std::string> paragraphs(const std::string& text) {
  std::vector<std::string> result;
  std::string::size_type start = 0;
  for (auto at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", start)) {
    result.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  result.push_back(text.substr(start));
  return result;
}

TEST(TextCatalogueBothLanguages, EveryEntryFilledAndResolved) {
  for (bool russian : {false, true}) {
    const TextCatalogue& c = filledIn(russian);
    for (std::size_t i = 0; i < allEntries.size(); ++i) {
      const std::string& text = c.*allEntries[i];
      SCOPED_TRACE("russian=" + std::to_string(russian) + " entry " + std::to_string(i) + ": " +
                   text);
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(text.find('{'), std::string::npos);
      EXPECT_EQ(text.find('}'), std::string::npos);
      EXPECT_EQ(text.find("&nbsp;"), std::string::npos);
      EXPECT_EQ(text.find("&copy;"), std::string::npos);
      EXPECT_NE(text.back(), '\n');
    }
  }
}

TEST(TextCatalogueBothLanguages, ConstantsDoNotDependOnLanguage) {
  const TextCatalogue english = filledIn(false);
  const TextCatalogue& russian = filledIn(true);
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
  EXPECT_EQ(site.rfind("http://", 0), 0u);
  EXPECT_NE(site.back(), '/');
  EXPECT_EQ(english.pageUrl, site + "/en/projects/pixelfold/");
  EXPECT_EQ(english.articleUrl, site + "/en/articles/integer-scaling/");
  EXPECT_EQ(english.thanksUrl, site + "/en/say-thanks/");
  EXPECT_EQ(russian.pageUrl, site + "/projects/pixelfold/");
  EXPECT_EQ(russian.articleUrl, site + "/articles/integer-scaling/");
  EXPECT_EQ(russian.thanksUrl, site + "/say-thanks/");

  const std::string petitionPath =
      "/p/nvidia-amd-nvidia-we-need-integer-scaling-via-graphics-driver";
  const std::string& petition = english.petitionUrl;
  EXPECT_EQ(petition.rfind("https://", 0), 0u);
  ASSERT_GT(petition.size(), petitionPath.size());
  EXPECT_EQ(petition.substr(petition.size() - petitionPath.size()), petitionPath);
  EXPECT_EQ(petition.find('/', 8), petition.size() - petitionPath.size());
}

TEST(TextCatalogueEnglish, ComposedAndPrefixedEntries) {
  const TextCatalogue& c = filledIn(false);
  EXPECT_EQ(c.aboutTitle, "About Pixelfold");
  EXPECT_EQ(c.aboutMenuItemText, "About");
  EXPECT_EQ(c.openFolderMenuItemText, "Open Pixelfold folder");
  EXPECT_EQ(c.yearsRange, "2019" + enDash + "2021");
  EXPECT_EQ(c.versionLine, "Version" + nbsp + "2.18 (64" + nbsp + "bit)");
  EXPECT_EQ(c.fullTitle, "Pixelfold" + nbsp + "2.18 (64" + nbsp + "bit)");
  EXPECT_EQ(c.authorLine, copyright + nbsp + "2019" + enDash + "2021 Quennel, " + c.siteUrl);
  EXPECT_EQ(c.aeroNeededTitle, "Aero is required");
  EXPECT_EQ(c.aeroPromptTitle, "Pixelfold: Aero is required");
  EXPECT_EQ(c.aeroFailedTitle, "Pixelfold: Can" + apostrophe + "t enable Aero");
  EXPECT_EQ(c.aeroEnabledTitle, "Pixelfold: Aero is successfully enabled");
}

TEST(TextCatalogueEnglish, EntityReplacedEntries) {
  const TextCatalogue& c = filledIn(false);
  EXPECT_EQ(c.scaleDelayedMenuItemText, "Scale after 5" + nbsp + "seconds");
  EXPECT_EQ(c.restartAsAdminMenuItemText, "Restart as" + nbsp + "administrator");
  EXPECT_EQ(c.petitionMenuItemText, "Petition to" + nbsp + "AMD and" + nbsp + "nVidia");
  EXPECT_EQ(c.aboutDescription, "This application is intended for integer-ratio upscaling of" +
                                    nbsp + "windowed games with no blur.");
  EXPECT_EQ(c.aboutDisclaimer, "This program is provided " + leftQuote + "as" + nbsp + "is" +
                                   rightQuote + ", without warranty of" + nbsp + "any kind.");
  EXPECT_EQ(c.aeroNeededText, "The Aero mode of" + nbsp + "Windows must be enabled for scaling.");
  EXPECT_EQ(c.aeroFailedText,
            "Aero mode is disabled and the attempt to enable it was unsuccessful. Scaling WON" +
                apostrophe + "T work. The program will now close.");
}

TEST(TextCatalogueEnglish, PlaceholderSubstitutedEntries) {
  const TextCatalogue& c = filledIn(false);
  EXPECT_EQ(c.windows7Title, "Pixelfold" + nbsp + "2.18: Windows" + nbsp + "7+ is required");
  EXPECT_EQ(c.windows7Text, "Pixelfold" + nbsp + "2.18 needs Windows" + nbsp +
                                "7 or newer operating system.\n\n"
                                "Pixelfold webpage:\n" +
                                c.pageUrl +
                                "\n\n"
                                "Article about the" +
                                nbsp + "point:\n" + c.articleUrl +
                                "\n\n"
                                "Petition to" +
                                nbsp + "AMD and" + nbsp + "nVidia:\n" + c.petitionUrl);
  EXPECT_EQ(c.howToTitle, "Pixelfold: how to" + nbsp + "use");
  EXPECT_EQ(c.howToInstruction, "How to" + nbsp + "use Pixelfold");
  EXPECT_EQ(c.howToText,
            "To" + nbsp + "scale immediately, press the Alt+F11 keyboard shortcut when the" + nbsp +
                "game window is active (focused). To" + nbsp +
                "turn scaling off, press Alt+F11 again.\n\n"
                "If the Alt+F11 shortcut does not work in" +
                nbsp + "a" + nbsp +
                "specific game, use delayed scaling with the Ctrl+Alt+F11 keyboard shortcut or "
                "with the " +
                leftQuote + "Scale after 5" + nbsp + "seconds" + rightQuote + " item of" + nbsp +
                "the" + nbsp +
                "Pixelfold menu.\n\n"
                "Scaling is turned off automatically when the game closes.\n\n"
                "For details, see the Pixelfold webpage:\n\n"
                "<a href=\"" +
                c.pageUrl + "\">" + c.pageUrl + "</a>");
}

TEST(TextCatalogueRussian, ComposedAndPrefixedEntries) {
  const TextCatalogue& c = filledIn(true);
  EXPECT_EQ(c.aboutTitle, "О" + nbsp + "программе Pixelfold");
  EXPECT_EQ(c.aboutMenuItemText, "О" + nbsp + "программе");
  EXPECT_EQ(c.openFolderMenuItemText, "Открыть папку Pixelfold");
  EXPECT_EQ(c.yearsRange, "2019" + emDash + "2021");
  EXPECT_EQ(c.versionLine, "Версия" + nbsp + "2.18 (64" + nbsp + "бит)");
  EXPECT_EQ(c.fullTitle, "Pixelfold" + nbsp + "2.18 (64" + nbsp + "бит)");
  EXPECT_EQ(c.authorLine, copyright + nbsp + "2019" + emDash + "2021 Quennel, " + c.siteUrl);
  EXPECT_EQ(c.aeroNeededTitle, "Требуется Aero");
  EXPECT_EQ(c.aeroPromptTitle, "Pixelfold: Требуется Aero");
  EXPECT_EQ(c.aeroFailedTitle, "Pixelfold: Не" + nbsp + "удаётся включить Aero");
  EXPECT_EQ(c.aeroEnabledTitle, "Pixelfold: Aero успешно включён");
}

TEST(TextCatalogueRussian, PlaceholderSubstitutedEntries) {
  const TextCatalogue& c = filledIn(true);
  EXPECT_EQ(c.windows7Title, "Pixelfold" + nbsp + "2.18: требуется Windows" + nbsp + "7+");
  EXPECT_EQ(c.windows7Text, "Программе Pixelfold" + nbsp +
                                "2.18 требуется операционная система Windows" + nbsp + "7 или" +
                                nbsp +
                                "новее.\n\n"
                                "Веб-страница Pixelfold:\n" +
                                c.pageUrl +
                                "\n\n"
                                "Статья о" +
                                nbsp + "сути вопроса:\n" + c.articleUrl +
                                "\n\n"
                                "Петиция к" +
                                nbsp + "AMD и" + nbsp + "nVidia:\n" + c.petitionUrl);
  EXPECT_EQ(c.howToTitle, "Pixelfold: как пользоваться");
  EXPECT_EQ(c.howToInstruction, "Как пользоваться Pixelfold");

  const std::vector<std::string> parts = paragraphs(c.howToText);
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_EQ(occurrences(parts[0], "Alt+F11"), 2);
  EXPECT_EQ(occurrences(parts[1], "Ctrl+Alt+F11"), 1);
  EXPECT_EQ(occurrences(parts[1], "Alt+F11"), 2);
  EXPECT_NE(parts[1].find(leftGuillemet + "Масштабировать через 5" + nbsp + "секунд" +
                          rightGuillemet + " меню Pixelfold."),
            std::string::npos);
  EXPECT_EQ(parts[2],
            "Масштабирование автоматически выключается при" + nbsp + "выходе из" + nbsp + "игры.");
  EXPECT_EQ(parts[3], "Подробную информацию см. на" + nbsp + "веб-странице Pixelfold:");
  EXPECT_EQ(parts[4], "<a href=\"" + c.pageUrl + "\">" + c.pageUrl + "</a>");
}

TEST(TextCatalogueBothLanguages, RefillingGivesTheSameCatalogue) {
  for (bool russian : {false, true}) {
    const TextCatalogue first = filledIn(russian);
    filledIn(!russian);
    const TextCatalogue& second = filledIn(russian);
    for (auto entry : allEntries) EXPECT_EQ(first.*entry, second.*entry);
  }
}

TEST(CatalogueReplaceAll, Cases) {
  struct Case {
    const char* text;
    const char* key;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {"a-b-a", "a", "x", "x-b-x"},
      {"{k} {k}", "{k}", "<{k}>", "<{k}> <{k}>"},  // the value holds its own key
      {"ab", "a", "aa", "aab"},
      {"aaaa", "aa", "b", "bb"},  // overlapping occurrences: left to right, no overlap
      {"aaa", "aa", "b", "ba"},
      {"text", "", "x", "text"},  // empty key
      {"text", "zz", "x", "text"},
      {"", "a", "x", ""},
      {"abcabc", "abc", "", ""},  // empty value removes
      {"a&nbsp;&nbsp;b", "&nbsp;", "_", "a__b"},
  };
  for (const Case& test : cases) {
    std::string text = test.text;
    replaceAll(text, test.key, test.value);
    EXPECT_EQ(text, test.expected) << "text \"" << test.text << "\" key \"" << test.key << "\"";
  }
}

TEST(CatalogueEntities, OnlyTheTwoKnownEntitiesAreResolved) {
  EXPECT_EQ(applyEntities("&copy;&nbsp;2021"), copyright + nbsp + "2021");
  EXPECT_EQ(applyEntities("Tom &amp; Jerry &lt;&NBSP;&nbsp &copy"),
            "Tom &amp; Jerry &lt;&NBSP;&nbsp &copy");
  EXPECT_EQ(applyEntities("&&nbsp;;"), "&" + nbsp + ";");
}

TEST(CatalogueEntities, IdleMenuTextsAreUnchangedByASecondPass) {
  for (bool russian : {false, true}) {
    const TextCatalogue& c = filledIn(russian);
    EXPECT_EQ(applyEntities(c.scaleMenuItemText), c.scaleMenuItemText);
    EXPECT_EQ(applyEntities(c.scaleDelayedMenuItemText), c.scaleDelayedMenuItemText);
  }
}

TEST(CataloguePlaceholders, KeysAreAppliedInOrderAndUnknownOnesKept) {
  const PlaceholderTable table = {{"{a}", "{b}"}, {"{b}", "B"}, {"{c}", "C"}};
  std::string text = "{a} {b} {c} {d} {appTitle}";
  applyTable(text, table);
  // "{a}" goes first, so the "{b}" it brings in is replaced by the next key.
  EXPECT_EQ(text, "B B C {d} {appTitle}");
}

}  // namespace
