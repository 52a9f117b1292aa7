/*
 * Converts one language's UTF-8 texts to wide strings once, into a constant per language that
 * tests can compare with what they read from the window.
 */
#pragma once

// What the About window shows and opens in each language: the texts of shown_texts.h as
// Windows calls give them.

#include <string>

#include "shown_texts.h"
#include "utf8_text.h"

struct ExpectedAbout {
  std::wstring caption;
  std::wstring name;
  std::wstring version;
  std::wstring description;
  std::wstring author;
  std::wstring disclaimer;
  std::wstring webpageButton;
  std::wstring supportButton;
  std::wstring pageUrl;
  std::wstring thanksUrl;
};

// Designated initializers must keep the order in which ExpectedAbout declares its fields, so a new
// field goes in the same place in both.
inline ExpectedAbout expectedAbout(const ShownTexts& shown) {
  return {.caption = wideOfUtf8(shown.aboutTitle),
          .name = wideOfUtf8(shown.programName),
          .version = wideOfUtf8(shown.versionLine),
          .description = wideOfUtf8(shown.aboutDescription),
          .author = wideOfUtf8(shown.authorLine),
          .disclaimer = wideOfUtf8(shown.aboutDisclaimer),
          .webpageButton = wideOfUtf8(shown.webpageButton),
          .supportButton = wideOfUtf8(shown.supportButton),
          .pageUrl = wideOfUtf8(shown.pageUrl),
          .thanksUrl = wideOfUtf8(shown.thanksUrl)};
}

// Being inline, each constant is one object shared by the source files that include this header.
inline const ExpectedAbout englishAbout = expectedAbout(englishShown);
inline const ExpectedAbout russianAbout = expectedAbout(russianShown);
