#pragma once

// What the About window shows and opens in each language, written out by hand.

#include <string>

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

inline const ExpectedAbout englishAbout{
    .caption = L"About Pixelfold",
    .name = L"Pixelfold",
    .version = L"Version\u00A02.18 (64\u00A0bit)",
    .description =
        L"This application is intended for integer-ratio upscaling of\u00A0windowed "
        L"games with no blur.",
    .author = L"\u00A9\u00A02019\u20132021 Quennel, http://pixelfold.example",
    .disclaimer =
        L"This program is provided \u201Cas\u00A0is\u201D, without warranty "
        L"of\u00A0any kind.",
    .webpageButton = L"Pixelfold webpage",
    .supportButton = L"Support the developer",
    .pageUrl = L"http://pixelfold.example/en/projects/pixelfold/",
    .thanksUrl = L"http://pixelfold.example/en/say-thanks/",
};

inline const ExpectedAbout russianAbout{
    .caption = L"О\u00A0программе Pixelfold",
    .name = L"Pixelfold",
    .version = L"Версия\u00A02.18 (64\u00A0бит)",
    .description =
        L"Программа предназначена для масштабирования оконных игр "
        L"с\u00A0целочисленным коэффициентом без размытия.",
    .author = L"\u00A9\u00A02019\u20142021 Quennel, http://pixelfold.example",
    .disclaimer = L"Программа предоставляется «как\u00A0есть», без\u00A0каких-либо гарантий.",
    .webpageButton = L"Веб-страница Pixelfold",
    .supportButton = L"Поддержать автора",
    .pageUrl = L"http://pixelfold.example/projects/pixelfold/",
    .thanksUrl = L"http://pixelfold.example/say-thanks/",
};
