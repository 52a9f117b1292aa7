/*
 * Holds the expected texts as two constant aggregates of the same type, English and Russian, so a
 * test can pick a language once and then compare any field. The texts are joined at run time from
 * literals, the named special characters and the shared addresses. Those parts have to stay above
 * the aggregates, because the order of definition is what makes them exist before the texts are
 * built from them. A new field needs a value in both languages, as an initialiser that leaves it
 * out gives an empty string.
 */
#pragma once

// Every text that users see and every address the program opens, in both languages, written
// out by hand once: the unit tests hold the program's text catalogue against them, the
// end-to-end tests what the program shows and opens. UTF-8; the special characters are
// written as bytes, so the expectations do not depend on how the sources spell them.

#include <string>

// Kept apart from the words because a hex escape takes in every hex digit that follows: in one
// literal, the last escape here followed by "bit" would swallow the b. On screen this character
// looks like an ordinary space, so two texts can look equal and still fail a comparison.
inline const std::string nbsp = "\xC2\xA0";
inline const std::string copyright = "\xC2\xA9";
inline const std::string enDash = "\xE2\x80\x93";
inline const std::string emDash = "\xE2\x80\x94";
// The English texts use this in "Can't" and "WON'T", so a search for the ASCII apostrophe finds
// neither.
inline const std::string apostrophe = "\xE2\x80\x99";
inline const std::string leftQuote = "\xE2\x80\x9C";
inline const std::string rightQuote = "\xE2\x80\x9D";
inline const std::string leftGuillemet = "\xC2\xAB";
inline const std::string rightGuillemet = "\xC2\xBB";

// The tray menu items' own texts.
struct MenuTexts {
  std::string scale;
  std::string disableScaling;
  // howToText quotes this label word for word, including the no-break space after the 5, so both
  // have to change together.
  std::string scaleDelayed;
  std::string cancelDelayed;
  std::string restartAsAdministrator;
  std::string openFolder;
  std::string help;
  // The English label has ordinary spaces, while howToTitle and howToInstruction have a no-break
  // space before "use"; they cannot stand in for one another in an exact comparison.
  std::string howToUse;
  // In both languages aboutTitle is this label, an ordinary space and the program name.
  std::string about;
  std::string article;
  std::string petition;
  std::string exit;
};

// The aggregates name the fields in their initialisers, and C++ requires those names in
// declaration order, so moving a field here means moving it in both.
struct ShownTexts {
  MenuTexts menu;
  // Carries the version and the bitness, as versionLine does; windows7Title and windows7Text
  // repeat the version alone. A new version number therefore touches four fields in each language.
  std::string fullTitle;  // the tray icon's tooltip
  // The About window: its caption, then its controls from the top.
  std::string aboutTitle;
  std::string programName;
  std::string versionLine;
  std::string aboutDescription;
  // The years are joined by an en dash in English and an em dash in Russian.
  std::string authorLine;
  std::string aboutDisclaimer;
  std::string webpageButton;
  std::string supportButton;
  // The "How to use" dialog; its text holds the link markup.
  std::string howToTitle;
  std::string howToInstruction;
  // The link holds the address twice, as its target and as its visible text, and both equal
  // pageUrl, so the three have to agree.
  std::string howToText;
  // The message boxes.
  std::string windows7Title;
  // Has no link markup, unlike howToText: each address stands on the line below its label, and
  // they are the ones of pageUrl, articleUrl and petitionUrl.
  std::string windows7Text;
  // The one Aero caption without the "Pixelfold: " prefix, and in both languages that prefix is
  // all that tells it from aeroPromptTitle.
  std::string aeroNeededTitle;
  // aeroPromptText opens with this same sentence, so a search for it finds both messages; only the
  // whole text tells them apart.
  std::string aeroNeededText;
  std::string aeroPromptTitle;
  std::string aeroPromptText;
  std::string aeroFailedTitle;
  std::string aeroFailedText;
  std::string aeroEnabledTitle;
  std::string aeroEnabledText;
  // What the menu, the dialog and the About window's buttons open.
  std::string pageUrl;
  // As with pageUrl and thanksUrl, the English address has an "/en" segment after the site and the
  // Russian one has not.
  std::string articleUrl;
  std::string thanksUrl;
  // The same in both languages, and not built from shownSite like the three before it.
  std::string petitionUrl;
};

// Has no slash at the end, because every path appended to it starts with one and authorLine shows
// it bare.
inline const std::string shownSite = "http://pixelfold.example";
inline const std::string shownPetitionUrl =
    "https://www.change.org/p/nvidia-amd-nvidia-we-need-integer-scaling-via-graphics-driver";

// The compiler joins adjacent literals before any + applies, so neighbours without a + between
// them are one piece. Each + needs a std::string, such as nbsp, on at least one side, since two
// bare literals cannot be added.
inline const ShownTexts englishShown{
    .menu = {.scale = "Scale",
             .disableScaling = "Disable scaling",
             .scaleDelayed = "Scale after 5" + nbsp + "seconds",
             .cancelDelayed = "Cancel delayed scaling",
             .restartAsAdministrator = "Restart as" + nbsp + "administrator",
             .openFolder = "Open Pixelfold folder",
             .help = "Help",
             .howToUse = "How to use",
             .about = "About",
             .article = "Article about integer-ratio scaling",
             .petition = "Petition to" + nbsp + "AMD and" + nbsp + "nVidia",
             .exit = "Exit"},
    .fullTitle = "Pixelfold" + nbsp + "2.18 (64" + nbsp + "bit)",
    .aboutTitle = "About Pixelfold",
    .programName = "Pixelfold",
    .versionLine = "Version" + nbsp + "2.18 (64" + nbsp + "bit)",
    .aboutDescription = "This application is intended for integer-ratio upscaling of" + nbsp +
                        "windowed games with no blur.",
    .authorLine = copyright + nbsp + "2019" + enDash + "2021 Quennel, " + shownSite,
    .aboutDisclaimer = "This program is provided " + leftQuote + "as" + nbsp + "is" + rightQuote +
                       ", without warranty of" + nbsp + "any kind.",
    .webpageButton = "Pixelfold webpage",
    .supportButton = "Support the developer",
    .howToTitle = "Pixelfold: how to" + nbsp + "use",
    .howToInstruction = "How to" + nbsp + "use Pixelfold",
    .howToText =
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
        shownSite + "/en/projects/pixelfold/\">" + shownSite + "/en/projects/pixelfold/</a>",
    .windows7Title = "Pixelfold" + nbsp + "2.18: Windows" + nbsp + "7+ is required",
    .windows7Text = "Pixelfold" + nbsp + "2.18 needs Windows" + nbsp +
                    "7 or newer operating system.\n\n"
                    "Pixelfold webpage:\n" +
                    shownSite +
                    "/en/projects/pixelfold/\n\n"
                    "Article about the" +
                    nbsp + "point:\n" + shownSite +
                    "/en/articles/integer-scaling/\n\n"
                    "Petition to" +
                    nbsp + "AMD and" + nbsp + "nVidia:\n" + shownPetitionUrl,
    .aeroNeededTitle = "Aero is required",
    .aeroNeededText = "The Aero mode of" + nbsp + "Windows must be enabled for scaling.",
    .aeroPromptTitle = "Pixelfold: Aero is required",
    .aeroPromptText =
        "The Aero mode of" + nbsp +
        "Windows must be enabled for scaling. Pixelfold will now try to enable it, the program "
        "will restart as administrator for this.",
    .aeroFailedTitle = "Pixelfold: Can" + apostrophe + "t enable Aero",
    .aeroFailedText =
        "Aero mode is disabled and the attempt to enable it was unsuccessful. "
        "Scaling WON" +
        apostrophe + "T work. The program will now close.",
    .aeroEnabledTitle = "Pixelfold: Aero is successfully enabled",
    .aeroEnabledText =
        "The Aero mode required for scaling was disabled in your system, but the "
        "program has successfully enabled it.",
    .pageUrl = shownSite + "/en/projects/pixelfold/",
    .articleUrl = shownSite + "/en/articles/integer-scaling/",
    .thanksUrl = shownSite + "/en/say-thanks/",
    .petitionUrl = shownPetitionUrl,
};

// The Cyrillic letters stand in the source as themselves, so this file has to be saved and
// compiled as UTF-8 for them to match. The no-break spaces fall in other places than in the
// English texts, often after a short word such as a preposition, and cannot be carried over from
// there.
inline const ShownTexts russianShown{
    .menu = {.scale = "Масштабировать",
             .disableScaling = "Выключить масштабирование",
             .scaleDelayed = "Масштабировать через 5" + nbsp + "секунд",
             .cancelDelayed = "Отменить отложенное масштабирование",
             .restartAsAdministrator = "Перезапустить от" + nbsp + "имени администратора",
             .openFolder = "Открыть папку Pixelfold",
             .help = "Справка",
             .howToUse = "Как пользоваться",
             .about = "О" + nbsp + "программе",
             .article = "Статья о" + nbsp + "целочисленном масштабировании",
             .petition = "Петиция к" + nbsp + "AMD и" + nbsp + "nVidia",
             .exit = "Выход"},
    .fullTitle = "Pixelfold" + nbsp + "2.18 (64" + nbsp + "бит)",
    .aboutTitle = "О" + nbsp + "программе Pixelfold",
    .programName = "Pixelfold",
    .versionLine = "Версия" + nbsp + "2.18 (64" + nbsp + "бит)",
    .aboutDescription = "Программа предназначена для масштабирования оконных игр с" + nbsp +
                        "целочисленным коэффициентом без размытия.",
    .authorLine = copyright + nbsp + "2019" + emDash + "2021 Quennel, " + shownSite,
    .aboutDisclaimer = "Программа предоставляется " + leftGuillemet + "как" + nbsp + "есть" +
                       rightGuillemet + ", без" + nbsp + "каких-либо гарантий.",
    .webpageButton = "Веб-страница Pixelfold",
    .supportButton = "Поддержать автора",
    .howToTitle = "Pixelfold: как пользоваться",
    .howToInstruction = "Как пользоваться Pixelfold",
    .howToText =
        "Для немедленного включения масштабирования нажмите сочетание клавиш Alt+F11 при "
        "активном окне игры. Для" +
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
        shownSite + "/projects/pixelfold/\">" + shownSite + "/projects/pixelfold/</a>",
    .windows7Title = "Pixelfold" + nbsp + "2.18: требуется Windows" + nbsp + "7+",
    .windows7Text = "Программе Pixelfold" + nbsp + "2.18 требуется операционная система Windows" +
                    nbsp + "7 или" + nbsp +
                    "новее.\n\n"
                    "Веб-страница Pixelfold:\n" +
                    shownSite +
                    "/projects/pixelfold/\n\n"
                    "Статья о" +
                    nbsp + "сути вопроса:\n" + shownSite +
                    "/articles/integer-scaling/\n\n"
                    "Петиция к" +
                    nbsp + "AMD и" + nbsp + "nVidia:\n" + shownPetitionUrl,
    .aeroNeededTitle = "Требуется Aero",
    .aeroNeededText = "Для масштабирования должен быть включён Aero-режим Windows.",
    .aeroPromptTitle = "Pixelfold: Требуется Aero",
    .aeroPromptText =
        "Для масштабирования должен быть включён Aero-режим Windows. Pixelfold сейчас "
        "попытается включить его, для этого программа перезапустится от" +
        nbsp + "имени администратора.",
    .aeroFailedTitle = "Pixelfold: Не" + nbsp + "удаётся включить Aero",
    .aeroFailedText = "Режим Aero выключен, и" + nbsp +
                      "попытка его включить была безуспешной. Масштабирование работать НЕ" + nbsp +
                      "БУДЕТ. Программа сейчас завершит свою работу.",
    .aeroEnabledTitle = "Pixelfold: Aero успешно включён",
    .aeroEnabledText = "Режим Aero, необходимый для масштабирования, был у" + nbsp +
                       "вас выключен, но программа его успешно включила.",
    .pageUrl = shownSite + "/projects/pixelfold/",
    .articleUrl = shownSite + "/articles/integer-scaling/",
    .thanksUrl = shownSite + "/say-thanks/",
    .petitionUrl = shownPetitionUrl,
};
