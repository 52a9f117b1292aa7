#pragma once

// What the program shows and opens in each language: the texts of shown_texts.h as Windows
// calls give them.

#include <string>

#include "expected_tray_menu.h"
#include "shown_texts.h"
#include "utf8_text.h"

struct ExpectedTaskDialog {
  std::wstring title;
  std::wstring instruction;
  std::wstring content;  // with its link markup
  std::wstring link;     // the address of the link
};

struct LanguageTexts {
  const MenuTexts& menu;
  std::wstring tooltip;
  ExpectedTaskDialog howToUse;
  std::wstring articleUrl;
  std::wstring petitionUrl;
};

inline LanguageTexts languageTexts(const ShownTexts& shown) {
  return {.menu = shown.menu,
          .tooltip = wideOfUtf8(shown.fullTitle),
          .howToUse = {.title = wideOfUtf8(shown.howToTitle),
                       .instruction = wideOfUtf8(shown.howToInstruction),
                       .content = wideOfUtf8(shown.howToText),
                       .link = wideOfUtf8(shown.pageUrl)},
          .articleUrl = wideOfUtf8(shown.articleUrl),
          .petitionUrl = wideOfUtf8(shown.petitionUrl)};
}

inline const LanguageTexts englishTexts = languageTexts(englishShown);
inline const LanguageTexts russianTexts = languageTexts(russianShown);
