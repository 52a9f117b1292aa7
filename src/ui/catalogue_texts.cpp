/*
 * Holds the bilingual source texts as rows that pair a TextCatalogue member with its English and
 * Russian wording. fillCatalogue copies one side of every row into the catalogue, then composes
 * further strings and resolves entities and placeholders, so the wording here is not yet what the
 * user sees. Rows that need no translation or that lead to site pages are built by two small
 * helpers. The strings are made during static initialisation, and the address constants stand
 * above the table because objects in one source file are initialised in order of definition.
 * Nothing here may therefore be read by another file's static initialisers.
 */
#include "ui/catalogue_texts.h"

#include "resources/version.h"

namespace {

using C = TextCatalogue;

// Ends without a slash because the paths given to sitePage begin with one. The same string is a
// catalogue entry and appears at the end of the author line, so a change here is visible to the
// user as well as changing the links.
const std::string siteUrl = "http://pixelfold.example";
// Joined with the rest of the address in the petitionUrl row, which supplies the leading slash.
const std::string petitionHost = "https://www.change.org";

// Stores the text twice, so fillCatalogue can pick a side without a special case for names,
// shortcuts and numbers. The chosen language then makes no difference to the entry.
CatalogueText sameInBoth(std::string TextCatalogue::*entry, const std::string& text) {
  return {entry, text, text};
}

// The English pages of the site live under "/en", the Russian ones at the root.
CatalogueText sitePage(std::string TextCatalogue::*entry, const std::string& path) {
  // English comes first, as in CatalogueText. The path "/say-thanks/" becomes "/en/say-thanks/"
  // after the site address for English and stays "/say-thanks/" for Russian. A page has to exist
  // under the same path in both languages for this helper to fit.
  return {entry, siteUrl + "/en" + path, siteUrl + path};
}

}  // namespace

// Each member has one row, so row order does not matter; with two rows the later would win. A row
// using "&nbsp;" must have its member in entriesWithEntities, or the entity is shown as written.
// Placeholders work only in the open-folder, how-to and Windows 7 texts, which is why the Aero
// messages spell out the program's name. The Aero prompt, failure and success titles get the name
// in front later, and aboutTitle gets it behind. The version numbers are joined without padding: 2
// and 5 give "2.5". The years range, version line, author line and full title have no row because
// fillCatalogue composes them.
const std::vector<CatalogueText> catalogueTexts = {
    sameInBoth(&C::appTitle, "Pixelfold"),
    sameInBoth(&C::appVersion, std::to_string(PIXELFOLD_VERSION_MAJOR) + "." +
                                   std::to_string(PIXELFOLD_VERSION_MINOR)),
    sameInBoth(&C::buildBits, "64"),
    sameInBoth(&C::scaleShortcut, "Alt+F11"),
    sameInBoth(&C::scaleDelayedShortcut, "Ctrl+Alt+F11"),
    sameInBoth(&C::siteUrl, siteUrl),
    sameInBoth(&C::petitionUrl,
               petitionHost + "/p/nvidia-amd-nvidia-we-need-integer-scaling-via-graphics-driver"),

    sitePage(&C::pageUrl, "/projects/pixelfold/"),
    sitePage(&C::articleUrl, "/articles/integer-scaling/"),
    sitePage(&C::thanksUrl, "/say-thanks/"),

    {&C::rangeDash, "–", "—"},

    {&C::scaleMenuItemText, "Scale", "Масштабировать"},
    {&C::disableScalingMenuItemText, "Disable scaling", "Выключить масштабирование"},
    {&C::scaleDelayedMenuItemText, "Scale after 5&nbsp;seconds",
     "Масштабировать через 5&nbsp;секунд"},
    {&C::cancelDelayedScalingMenuItemText, "Cancel delayed scaling",
     "Отменить отложенное масштабирование"},
    {&C::restartAsAdminMenuItemText, "Restart as&nbsp;administrator",
     "Перезапустить от&nbsp;имени администратора"},
    {&C::openFolderMenuItemText, "Open {appTitle} folder", "Открыть папку {appTitle}"},
    {&C::helpMenuItemText, "Help", "Справка"},
    {&C::aboutMenuItemText, "About", "О&nbsp;программе"},
    {&C::howToUseMenuItemText, "How to use", "Как пользоваться"},
    {&C::articleMenuItemText, "Article about integer-ratio scaling",
     "Статья о&nbsp;целочисленном масштабировании"},
    {&C::petitionMenuItemText, "Petition to&nbsp;AMD and&nbsp;nVidia",
     "Петиция к&nbsp;AMD и&nbsp;nVidia"},
    {&C::exitMenuItemText, "Exit", "Выход"},

    {&C::aboutTitle, "About", "О&nbsp;программе"},
    {&C::authorName, "Quennel", "Quennel"},
    {&C::aboutDescription,
     "This application is intended for integer-ratio upscaling of&nbsp;windowed games with no "
     "blur.",
     "Программа предназначена для масштабирования оконных игр с&nbsp;целочисленным "
     "коэффициентом без размытия."},
    {&C::aboutDisclaimer,
     "This program is provided “as&nbsp;is”, without warranty of&nbsp;any kind.",
     "Программа предоставляется «как&nbsp;есть», без&nbsp;каких-либо гарантий."},
    {&C::webpageButtonText, "Pixelfold webpage", "Веб-страница Pixelfold"},
    {&C::supportButtonText, "Support the developer", "Поддержать автора"},
    {&C::versionLabel, "Version", "Версия"},
    {&C::bitLabel, "bit", "бит"},

    {&C::howToText,
     "To&nbsp;scale immediately, press the {scaleShortcut} keyboard shortcut when the&nbsp;game "
     "window is active (focused). To&nbsp;turn scaling off, press {scaleShortcut} again.\n\n"
     "If the {scaleShortcut} shortcut does not work in&nbsp;a&nbsp;specific game, use delayed "
     "scaling with the {scaleDelayedShortcut} keyboard shortcut or with the "
     "“{scaleDelayedMenuItemText}” item of&nbsp;the&nbsp;{appTitle} menu.\n\n"
     "Scaling is turned off automatically when the game closes.\n\n"
     "For details, see the {appTitle} webpage:\n\n"
     "<a href=\"{pageUrl}\">{pageUrl}</a>",
     "Для немедленного включения масштабирования нажмите сочетание клавиш {scaleShortcut} при "
     "активном окне игры. Для&nbsp;выключения масштабирования нажмите {scaleShortcut} "
     "повторно.\n\n"
     "Если в&nbsp;конкретной игре сочетание {scaleShortcut} не&nbsp;срабатывает, используйте "
     "масштабирование с&nbsp;задержкой с&nbsp;помощью сочетания клавиш {scaleDelayedShortcut} "
     "или с&nbsp;помощью пункта «{scaleDelayedMenuItemText}» меню {appTitle}.\n\n"
     "Масштабирование автоматически выключается при&nbsp;выходе из&nbsp;игры.\n\n"
     "Подробную информацию см. на&nbsp;веб-странице {appTitle}:\n\n"
     "<a href=\"{pageUrl}\">{pageUrl}</a>"},
    {&C::howToTitle, "{appTitle}: how to&nbsp;use", "{appTitle}: как пользоваться"},
    {&C::howToInstruction, "How to&nbsp;use {appTitle}", "Как пользоваться {appTitle}"},

    {&C::windows7Text,
     "{appTitle}&nbsp;{appVersion} needs Windows&nbsp;7 or newer operating system.\n\n"
     "{appTitle} webpage:\n{pageUrl}\n\n"
     "Article about the&nbsp;point:\n{articleUrl}\n\n"
     "Petition to&nbsp;AMD and&nbsp;nVidia:\n{petitionUrl}",
     "Программе {appTitle}&nbsp;{appVersion} требуется операционная система Windows&nbsp;7 "
     "или&nbsp;новее.\n\n"
     "Веб-страница {appTitle}:\n{pageUrl}\n\n"
     "Статья о&nbsp;сути вопроса:\n{articleUrl}\n\n"
     "Петиция к&nbsp;AMD и&nbsp;nVidia:\n{petitionUrl}"},
    {&C::windows7Title, "{appTitle}&nbsp;{appVersion}: Windows&nbsp;7+ is required",
     "{appTitle}&nbsp;{appVersion}: требуется Windows&nbsp;7+"},

    {&C::aeroNeededText, "The Aero mode of&nbsp;Windows must be enabled for scaling.",
     "Для масштабирования должен быть включён Aero-режим Windows."},
    {&C::aeroNeededTitle, "Aero is required", "Требуется Aero"},
    {&C::aeroPromptText,
     "The Aero mode of&nbsp;Windows must be enabled for scaling. Pixelfold will now try to "
     "enable it, the program will restart as administrator for this.",
     "Для масштабирования должен быть включён Aero-режим Windows. Pixelfold сейчас попытается "
     "включить его, для этого программа перезапустится от&nbsp;имени администратора."},
    {&C::aeroPromptTitle, "Aero is required", "Требуется Aero"},
    {&C::aeroFailedText,
     "Aero mode is disabled and the attempt to enable it was unsuccessful. Scaling WON’T work. "
     "The program will now close.",
     "Режим Aero выключен, и&nbsp;попытка его включить была безуспешной. Масштабирование "
     "работать НЕ&nbsp;БУДЕТ. Программа сейчас завершит свою работу."},
    {&C::aeroFailedTitle, "Can’t enable Aero", "Не&nbsp;удаётся включить Aero"},
    {&C::aeroEnabledText,
     "The Aero mode required for scaling was disabled in your system, but the program has "
     "successfully enabled it.",
     "Режим Aero, необходимый для масштабирования, был у&nbsp;вас выключен, но программа его "
     "успешно включила."},
    {&C::aeroEnabledTitle, "Aero is successfully enabled", "Aero успешно включён"},
};
