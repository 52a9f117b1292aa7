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

// The texts users see, whole, as they must read after the fill: menu items, captions,
// messages, the About window and the tray tooltip.
struct ShownText {
  const char* name;
  std::string TextCatalogue::*entry;
  std::string english;
  std::string russian;
};

const std::string site = "http://pixelfold.example";

const std::vector<ShownText> shownTexts = {
    {"scaleMenuItemText", &C::scaleMenuItemText, "Scale", "Масштабировать"},
    {"disableScalingMenuItemText", &C::disableScalingMenuItemText, "Disable scaling",
     "Выключить масштабирование"},
    {"scaleDelayedMenuItemText", &C::scaleDelayedMenuItemText, "Scale after 5" + nbsp + "seconds",
     "Масштабировать через 5" + nbsp + "секунд"},
    {"cancelDelayedScalingMenuItemText", &C::cancelDelayedScalingMenuItemText,
     "Cancel delayed scaling", "Отменить отложенное масштабирование"},
    {"restartAsAdminMenuItemText", &C::restartAsAdminMenuItemText,
     "Restart as" + nbsp + "administrator", "Перезапустить от" + nbsp + "имени администратора"},
    {"openFolderMenuItemText", &C::openFolderMenuItemText, "Open Pixelfold folder",
     "Открыть папку Pixelfold"},
    {"helpMenuItemText", &C::helpMenuItemText, "Help", "Справка"},
    {"aboutMenuItemText", &C::aboutMenuItemText, "About", "О" + nbsp + "программе"},
    {"howToUseMenuItemText", &C::howToUseMenuItemText, "How to use", "Как пользоваться"},
    {"articleMenuItemText", &C::articleMenuItemText, "Article about integer-ratio scaling",
     "Статья о" + nbsp + "целочисленном масштабировании"},
    {"petitionMenuItemText", &C::petitionMenuItemText,
     "Petition to" + nbsp + "AMD and" + nbsp + "nVidia",
     "Петиция к" + nbsp + "AMD и" + nbsp + "nVidia"},
    {"exitMenuItemText", &C::exitMenuItemText, "Exit", "Выход"},
    {"fullTitle", &C::fullTitle, "Pixelfold" + nbsp + "2.18 (64" + nbsp + "bit)",
     "Pixelfold" + nbsp + "2.18 (64" + nbsp + "бит)"},

    {"aboutTitle", &C::aboutTitle, "About Pixelfold", "О" + nbsp + "программе Pixelfold"},
    {"versionLine", &C::versionLine, "Version" + nbsp + "2.18 (64" + nbsp + "bit)",
     "Версия" + nbsp + "2.18 (64" + nbsp + "бит)"},
    {"aboutDescription", &C::aboutDescription,
     "This application is intended for integer-ratio upscaling of" + nbsp +
         "windowed games with no blur.",
     "Программа предназначена для масштабирования оконных игр с" + nbsp +
         "целочисленным коэффициентом без размытия."},
    {"authorLine", &C::authorLine, copyright + nbsp + "2019" + enDash + "2021 Quennel, " + site,
     copyright + nbsp + "2019" + emDash + "2021 Quennel, " + site},
    {"aboutDisclaimer", &C::aboutDisclaimer,
     "This program is provided " + leftQuote + "as" + nbsp + "is" + rightQuote +
         ", without warranty of" + nbsp + "any kind.",
     "Программа предоставляется " + leftGuillemet + "как" + nbsp + "есть" + rightGuillemet +
         ", без" + nbsp + "каких-либо гарантий."},
    {"webpageButtonText", &C::webpageButtonText, "Pixelfold webpage", "Веб-страница Pixelfold"},
    {"supportButtonText", &C::supportButtonText, "Support the developer", "Поддержать автора"},

    {"howToTitle", &C::howToTitle, "Pixelfold: how to" + nbsp + "use",
     "Pixelfold: как пользоваться"},
    {"howToInstruction", &C::howToInstruction, "How to" + nbsp + "use Pixelfold",
     "Как пользоваться Pixelfold"},
    {"howToText", &C::howToText,
     "To" + nbsp + "scale immediately, press the Alt+F11 keyboard shortcut when the" + nbsp +
         "game window is active (focused). To" + nbsp +
         "turn scaling off, press Alt+F11 again.\n\n"
         "If the Alt+F11 shortcut does not work in" +
         nbsp + "a" + nbsp +
         "specific game, use delayed scaling with the Ctrl+Alt+F11 keyboard shortcut or with the " +
         leftQuote + "Scale after 5" + nbsp + "seconds" + rightQuote + " item of" + nbsp + "the" +
         nbsp +
         "Pixelfold menu.\n\n"
         "Scaling is turned off automatically when the game closes.\n\n"
         "For details, see the Pixelfold webpage:\n\n"
         "<a href=\"" +
         site + "/en/projects/pixelfold/\">" + site + "/en/projects/pixelfold/</a>",
     "Для немедленного включения масштабирования нажмите сочетание клавиш Alt+F11 при активном "
     "окне игры. Для" +
         nbsp +
         "выключения масштабирования нажмите Alt+F11 повторно.\n\n"
         "Если в" +
         nbsp + "конкретной игре сочетание Alt+F11 не" + nbsp +
         "срабатывает, используйте масштабирование с" + nbsp + "задержкой с" + nbsp +
         "помощью сочетания клавиш Ctrl+Alt+F11 или с" + nbsp + "помощью пункта " + leftGuillemet +
         "Масштабировать через 5" + nbsp + "секунд" + rightGuillemet +
         " меню Pixelfold.\n\n"
         "Масштабирование автоматически выключается при" +
         nbsp + "выходе из" + nbsp +
         "игры.\n\n"
         "Подробную информацию см. на" +
         nbsp +
         "веб-странице Pixelfold:\n\n"
         "<a href=\"" +
         site + "/projects/pixelfold/\">" + site + "/projects/pixelfold/</a>"},

    {"windows7Title", &C::windows7Title,
     "Pixelfold" + nbsp + "2.18: Windows" + nbsp + "7+ is required",
     "Pixelfold" + nbsp + "2.18: требуется Windows" + nbsp + "7+"},
    {"windows7Text", &C::windows7Text,
     "Pixelfold" + nbsp + "2.18 needs Windows" + nbsp +
         "7 or newer operating system.\n\n"
         "Pixelfold webpage:\n" +
         site +
         "/en/projects/pixelfold/\n\n"
         "Article about the" +
         nbsp + "point:\n" + site +
         "/en/articles/integer-scaling/\n\n"
         "Petition to" +
         nbsp + "AMD and" + nbsp +
         "nVidia:\n"
         "https://www.change.org/p/nvidia-amd-nvidia-we-need-integer-scaling-via-graphics-driver",
     "Программе Pixelfold" + nbsp + "2.18 требуется операционная система Windows" + nbsp + "7 или" +
         nbsp +
         "новее.\n\n"
         "Веб-страница Pixelfold:\n" +
         site +
         "/projects/pixelfold/\n\n"
         "Статья о" +
         nbsp + "сути вопроса:\n" + site +
         "/articles/integer-scaling/\n\n"
         "Петиция к" +
         nbsp + "AMD и" + nbsp +
         "nVidia:\n"
         "https://www.change.org/p/nvidia-amd-nvidia-we-need-integer-scaling-via-graphics-driver"},

    {"aeroNeededTitle", &C::aeroNeededTitle, "Aero is required", "Требуется Aero"},
    {"aeroNeededText", &C::aeroNeededText,
     "The Aero mode of" + nbsp + "Windows must be enabled for scaling.",
     "Для масштабирования должен быть включён Aero-режим Windows."},
    {"aeroPromptTitle", &C::aeroPromptTitle, "Pixelfold: Aero is required",
     "Pixelfold: Требуется Aero"},
    {"aeroPromptText", &C::aeroPromptText,
     "The Aero mode of" + nbsp +
         "Windows must be enabled for scaling. Pixelfold will now try to enable it, the program "
         "will restart as administrator for this.",
     "Для масштабирования должен быть включён Aero-режим Windows. Pixelfold сейчас попытается "
     "включить его, для этого программа перезапустится от" +
         nbsp + "имени администратора."},
    {"aeroFailedTitle", &C::aeroFailedTitle, "Pixelfold: Can" + apostrophe + "t enable Aero",
     "Pixelfold: Не" + nbsp + "удаётся включить Aero"},
    {"aeroFailedText", &C::aeroFailedText,
     "Aero mode is disabled and the attempt to enable it was unsuccessful. Scaling WON" +
         apostrophe + "T work. The program will now close.",
     "Режим Aero выключен, и" + nbsp +
         "попытка его включить была безуспешной. Масштабирование "
         "работать НЕ" +
         nbsp + "БУДЕТ. Программа сейчас завершит свою работу."},
    {"aeroEnabledTitle", &C::aeroEnabledTitle, "Pixelfold: Aero is successfully enabled",
     "Pixelfold: Aero успешно включён"},
    {"aeroEnabledText", &C::aeroEnabledText,
     "The Aero mode required for scaling was disabled in your system, but the program has "
     "successfully enabled it.",
     "Режим Aero, необходимый для масштабирования, был у" + nbsp +
         "вас выключен, но программа его успешно включила."},
};

TEST(TextCatalogueBothLanguages, TextsUsersSeeReadWhole) {
  const TextCatalogue english = filledIn(false);
  const TextCatalogue& russian = filledIn(true);
  for (const ShownText& text : shownTexts) {
    EXPECT_EQ(english.*text.entry, text.english) << text.name;
    EXPECT_EQ(russian.*text.entry, text.russian) << text.name;
  }
}

TEST(TextCatalogueBothLanguages, YearsRangeDashPerLanguage) {
  EXPECT_EQ(filledIn(false).yearsRange, "2019" + enDash + "2021");
  EXPECT_EQ(filledIn(true).yearsRange, "2019" + emDash + "2021");
}

TEST(TextCatalogueBothLanguages, RefillingGivesTheSameCatalogue) {
  for (bool russian : {false, true}) {
    const TextCatalogue first = filledIn(russian);
    filledIn(!russian);
    const TextCatalogue& second = filledIn(russian);
    for (auto entry : allEntries) EXPECT_EQ(first.*entry, second.*entry);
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
