/*
 * Asks Windows for the user's interface language and tests its id.
 */
#include "ui/language_win.h"

#include <windows.h>

#include "ui/language.h"

bool systemPrefersRussian() { return isRussianLanguageId(GetUserDefaultUILanguage()); }
