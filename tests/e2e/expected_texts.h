#pragma once

// What the program shows and opens in each language, written out by hand.

#include <string>

#include "expected_tray_menu.h"

struct ExpectedTaskDialog {
  std::wstring title;
  std::wstring instruction;
  std::wstring contentStart;  // the first sentence
  std::wstring link;          // the address the content ends with, as a link
};

struct LanguageTexts {
  const MenuTexts& menu;
  std::wstring tooltip;
  ExpectedTaskDialog howToUse;
  std::wstring articleUrl;
  std::wstring petitionUrl;
};

inline const std::wstring petitionUrl =
    L"https://www.change.org/p/nvidia-amd-nvidia-we-need-integer-scaling-via-graphics-driver";

inline const LanguageTexts englishTexts{
    .menu = englishMenu,
    .tooltip = L"Pixelfold\u00A02.18 (64\u00A0bit)",
    .howToUse = {.title = L"Pixelfold: how to\u00A0use",
                 .instruction = L"How to\u00A0use Pixelfold",
                 .contentStart = L"To\u00A0scale immediately, press the Alt+F11 keyboard shortcut "
                                 L"when the\u00A0game window is active (focused).",
                 .link = L"http://pixelfold.example/en/projects/pixelfold/"},
    .articleUrl = L"http://pixelfold.example/en/articles/integer-scaling/",
    .petitionUrl = petitionUrl,
};

inline const LanguageTexts russianTexts{
    .menu = russianMenu,
    .tooltip = L"Pixelfold\u00A02.18 (64\u00A0бит)",
    .howToUse = {.title = L"Pixelfold: как пользоваться",
                 .instruction = L"Как пользоваться Pixelfold",
                 .contentStart = L"Для немедленного включения масштабирования нажмите сочетание "
                                 L"клавиш Alt+F11 при активном окне игры.",
                 .link = L"http://pixelfold.example/projects/pixelfold/"},
    .articleUrl = L"http://pixelfold.example/articles/integer-scaling/",
    .petitionUrl = petitionUrl,
};
