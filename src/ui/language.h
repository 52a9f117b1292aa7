#pragma once

// The interface language is fixed for the run.
// True when the user's default UI language (GetUserDefaultUILanguage) is
// Russian: the low byte of the language id is 0x19.
bool systemPrefersRussian();

// The pure part of that test, on a language identifier.
bool isRussianLanguageId(unsigned short languageId);
